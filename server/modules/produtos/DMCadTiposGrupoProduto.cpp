#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Product group types by select kind within the company scope.
extern const DefinicaoModulo DMCadTiposGrupoProduto{
    .Classe = "TRDMCadTiposGrupoProdutos",
    .Transacoes = {{"TrTiposGrupoProduto"}},
    .Atualizacoes = {{.Nome = "updTiposGrupoProduto", .Tabela = "TIPOSGRUPOPRODUTO"}},
    .Queries = {{.Nome = "QTiposGrupoProduto",
                 .Sql = "select T.Pk, T.FK_GrupoEmpresas, T.FK_Empresas, T.Codigo, T.Nome\n"
                        "from TiposGrupoProduto T\n" +
                        CondicaoTipoSelect("TiposGrupoProduto", "T", "Codigo", true),
                 .Transacao = "TrTiposGrupoProduto",
                 .Atualizacao = "updTiposGrupoProduto"}},
    .Provedores = {{.Nome = "dspTiposGrupoProduto", .DataSet = "QTiposGrupoProduto"}},
};
