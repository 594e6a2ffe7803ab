#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The subjects of customer service by select kind on their code within the
// company scope, with the code check in that scope.
extern const DefinicaoModulo DMCadAssuntoAtendimento{
    .Classe = "TRDMCadAssuntoAtendimento",
    .Transacoes = {{"TrAssuntoAtendimento"}},
    .Atualizacoes = {{.Nome = "updAssuntoAtendimento", .Tabela = "ASSUNTOATENDIMENTO"}},
    .Queries = {{.Nome = "QAssuntoAtendimento",
                 .Sql = "select A.Pk, A.Codigo, A.Descricao, A.FK_Empresas, A.FK_GrupoEmpresas\n"
                        "from AssuntoAtendimento A\n" +
                        CondicaoTipoSelect("AssuntoAtendimento", "A", "Codigo", true),
                 .Transacao = "TrAssuntoAtendimento",
                 .Atualizacao = "updAssuntoAtendimento"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("AssuntoAtendimento", "Codigo", true),
                 .Transacao = "TrAssuntoAtendimento"}},
    .Provedores = {{.Nome = "dspCadAssuntoAtendimento", .DataSet = "QAssuntoAtendimento"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
