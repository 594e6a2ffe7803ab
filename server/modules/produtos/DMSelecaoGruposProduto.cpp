#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The product groups of the company scope by code, for the group selection.
extern const DefinicaoModulo DMSelecaoGruposProduto{
    .Classe = "TRDMSelecaoGruposProduto",
    .Queries = {{.Nome = "QGruposProduto",
                 .Sql = "select G.Pk, G.Codigo, G.Descricao, G.Totalizador, G.FK_TiposGrupoProdutos,\n"
                        "  T.Nome as DescricaoTipoGrupo\n"
                        "from GrupoProdutos G\n"
                        "  left outer join TiposGrupoProduto T on T.Pk = G.FK_TiposGrupoProdutos\n"
                        "where " + EscopoEmpresa("G") + "\n"
                        "order by G.Codigo"}},
    .Provedores = {{.Nome = "dspGruposProduto", .DataSet = "QGruposProduto", .SomenteLeitura = true}},
};
