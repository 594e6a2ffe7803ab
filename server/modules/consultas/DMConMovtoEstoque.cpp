#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The stock movement query: the grid items of the products by the filters,
// the balances of the current one per stock, and its postings in one stock
// (of the company or, consolidated, of its group) by period and direction.
extern const DefinicaoModulo DMConMovtoEstoque{
    .Classe = "TRDMConMovtoEstoque",
    .Transacoes = {{"TrConMovtoEstoque"}},
    .Queries = {{.Nome = "QProdutos",
                 .Sql = "select G.Pk, G.CodigoProduto, G.Descricao, U.CodigoUnidade\n"
                        "from GradeProduto G\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                        "where " + FiltroProdutoEstoque("P") + "\n"
                        "order by G.CodigoProduto, G.Pk",
                 .Transacao = "TrConMovtoEstoque"},
                {.Nome = "QMovimento",
                 .Sql = "select " + ColunasPostagens + "\n"
                        "from MovimentoEstoque M\n"
                        "  join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
                        "  join Empresas EM on EM.Pk = M.FK_Empresas\n"
                        "where M.FK_GradeProduto = :iFK_GradeProduto\n"
                        "  and M.FK_Estoque = :iFk_Estoque\n"
                        "  and " + EmpresaOuGrupo("EM") + "\n"
                        "  and " + PeriodoPeloIndice("M.DataLancamento", "dDataInicial", "dDataFinal") + "\n"
                        "  and ((cast(:sSaidas as varchar(1)) = 'S' and M.TipoEntradaSaida = 'S')\n"
                        "    or (cast(:sEntradas as varchar(1)) = 'S' and M.TipoEntradaSaida = 'E'))\n"
                        "order by M.DataLancamento, M.OrdemParaSaldo, M.Pk",
                 .Transacao = "TrConMovtoEstoque"},
                {.Nome = "QSaldosEstoque", .Sql = SqlSaldosEstoques}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspMovimento",
                    .DataSet = "QMovimento",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_GradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}},
                                     {"iFk_Estoque", "ESTOQUE"}}},
                   {.Nome = "dspSaldosEstoque",
                    .DataSet = "QSaldosEstoque",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesSaldosEstoques()}},
};
