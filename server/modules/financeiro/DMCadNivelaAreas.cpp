#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Area levels by select kind on their code within the company scope.
extern const DefinicaoModulo DMCadNivelaAreas{
    .Classe = "TRDMCadNivelAreas",
    .Transacoes = {{"trNivelAreas"}},
    .Atualizacoes = {{.Nome = "updNivelArea", .Tabela = "NIVELAREAS"}},
    .Queries = {{.Nome = "QNivelArea",
                 .Sql = "select N.Pk, N.FK_GrupoEmpresas, N.FK_Empresas, N.Codigo, N.Descricao\n"
                        "from NivelAreas N\n" +
                        CondicaoTipoSelect("NivelAreas", "N", "Codigo", true),
                 .Transacao = "trNivelAreas",
                 .Atualizacao = "updNivelArea"}},
    .Provedores = {{.Nome = "dspCadNivelAreas", .DataSet = "QNivelArea"}},
};
