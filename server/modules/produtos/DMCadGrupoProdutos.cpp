#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Product groups by select kind within the company scope, with the name of
// their group type.
extern const DefinicaoModulo DMCadGrupoProdutos{
    .Classe = "TRDMCadGrupoProdutos",
    .Transacoes = {{"trGrupoProdutos"}},
    .Atualizacoes = {{.Nome = "updGrupoProdutos", .Tabela = "GRUPOPRODUTOS"}},
    .Queries = {{.Nome = "QGrupoProdutos",
                 .Sql = "select G.Pk, G.Codigo, G.FK_GrupoEmpresas, G.Descricao, G.Totalizador, G.FK_Empresas,\n"
                        "  G.FK_TiposGrupoProdutos, T.Nome as DescricaoTipoGrupo\n"
                        "from GrupoProdutos G\n"
                        "  left outer join TiposGrupoProduto T on T.Pk = G.FK_TiposGrupoProdutos\n" +
                        CondicaoTipoSelect("GrupoProdutos", "G", "Codigo", true),
                 .Transacao = "trGrupoProdutos",
                 .Atualizacao = "updGrupoProdutos"}},
    .Provedores = {{.Nome = "dspCadGrupoProdutos", .DataSet = "QGrupoProdutos"}},
};
