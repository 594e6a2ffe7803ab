#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Quotation types by select kind on their code, within the company scope;
// a new type reaches the database without a key, which its trigger gives.
extern const DefinicaoModulo DMCadTipoOrcamento{
    .Classe = "TRDMTipoOrcamento",
    .Transacoes = {{"TrTipoOrcamento"}},
    .Atualizacoes = {{.Nome = "updTipoOrcamento", .Tabela = "TIPOORCAMENTO"}},
    .Queries = {{.Nome = "QTipoOrcamento",
                 .Sql = "select cast(T.Pk as integer) as Pk, T.FK_Empresas, T.FK_GrupoEmpresas, T.Codigo, T.Descricao\n"
                        "from TipoOrcamento T\n" +
                        CondicaoTipoSelect("TipoOrcamento", "T", "Codigo", true),
                 .Transacao = "TrTipoOrcamento",
                 .Atualizacao = "updTipoOrcamento"}},
    .Provedores = {{.Nome = "dspTipoOrcamento", .DataSet = "QTipoOrcamento"}},
};
