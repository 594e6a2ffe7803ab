/*
 * Defines one module of read-only stock queries that all run in the transaction TrEstoqueProdutos.
 * The product list yields grid item keys, and the posting queries then compare such a key with
 * M.FK_GradeProduto, together with one stock and one company. The two helpers below serve those
 * posting queries: one builds the SQL for the last exit and the last entry, the other builds the
 * provider entries, so that the three posting providers share the same master keys. Renaming a
 * parameter in the SQL therefore means renaming it in the key list too.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The latest posting of one direction of the grid item in the stock and
// company, dated up to :dDataLcto; its quantity in the product's stock unit.
std::string UltimoMovimentoItensEstoque(const char* Direcao) {
  // The latest row comes from the descending order cut by "first 1". The three key columns in that
  // order are fixed by the where clause, so the date decides, then OrdemParaSaldo, then Pk. With
  // postings on 10 March of order 1 and 2 and a limit of 15 March, the one of order 2 is returned.
  // A posting dated on the limit itself counts, and the result is empty when none qualifies.
  // Direcao becomes part of the SQL text and is not bound, so pass only a fixed "E" or "S".
  return std::string(
             "select first 1 M.DataLancamento, M.Quantidade, M.TipoEntradaSaida, U.CodigoUnidade,\n"
             "  L.ValorUnitario, L.ValorIpi, L.ValorIcms, L.ValorDesconto, L.ValorDespTransp\n"
             "from MovimentoEstoque M\n"
             "  join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
             "  join GradeProduto G on G.Pk = M.FK_GradeProduto\n"
             "  join Produtos P on P.Pk = G.FK_Produtos\n"
             "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
             "where M.FK_GradeProduto = :Fk_GradeProduto and M.FK_Estoque = :Fk_Estoque\n"
             "  and M.FK_Empresas = :Fk_Empresa and M.DataLancamento <= :dDataLcto\n"
             "  and M.TipoEntradaSaida = '") +
         Direcao +
         "'\n"
         "order by M.FK_GradeProduto desc, M.FK_Estoque desc, M.FK_Empresas desc, M.DataLancamento desc,\n"
         "  M.OrdemParaSaldo desc, M.Pk desc";
}

// Query must be the name of a query defined in the same module, as it becomes the provider's
// DataSet.
DefinicaoProvedor ProvedorMovimentosItensEstoque(const char* Nome, const char* Query) {
  // The key names repeat the parameters :Fk_GradeProduto and :Fk_Estoque of the posting queries.
  // Those queries also bind :Fk_Empresa, which has no entry here.
  return {.Nome = Nome,
          .DataSet = Query,
          .SomenteLeitura = true,
          .ChavesMestre = {{"Fk_GradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}, {"Fk_Estoque", "ESTOQUE"}}};
}

}  // namespace

// The stock items query: the active grid items of the products by the
// filters, the balances of the current one per stock, its postings in one
// stock and company by period, and the last entry and exit up to a date.
extern const DefinicaoModulo DMConItensEstoque{
    .Classe = "TRDMConItensEstoque",
    .Transacoes = {{"TrEstoqueProdutos"}},
    .Queries = {{.Nome = "QProdutos",
                 .Sql = "select G.Pk, G.CodigoProduto, G.Descricao, P.PrecoCusto, P.MinimoEstoque, P.MaximoEstoque\n"
                        "from GradeProduto G\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "where P.Ativo = 'S' and G.Ativo = 'S'\n"
                        "  and " + FiltroProdutoEstoque("P") + "\n"
                        "order by G.Descricao, G.Pk",
                 .Transacao = "TrEstoqueProdutos"},
                {.Nome = "QMovimentoEstoque",
                 .Sql = "select M.Pk, M.DataLancamento, M.Quantidade, M.OrdemParaSaldo, L.ValorUnitario, L.ValorIpi,\n"
                        "  L.ValorIcms, L.ValorDesconto, L.ValorDespTransp, O.Descricao, U.CodigoUnidade\n"
                        "from MovimentoEstoque M\n"
                        "  join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
                        "  join OpFisicaEstoque O on O.Pk = L.FK_OpFisicaEstoque\n"
                        "  join GradeProduto G on G.Pk = M.FK_GradeProduto\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                        "where M.FK_GradeProduto = :Fk_GradeProduto and M.FK_Empresas = :Fk_Empresa\n"
                        "  and M.FK_Estoque = :Fk_Estoque\n"
                        "  and " + PeriodoPeloIndice("M.DataLancamento", "DataInicial", "DataFinal") + "\n"
                        "order by M.DataLancamento, M.OrdemParaSaldo, M.Pk",
                 .Transacao = "TrEstoqueProdutos"},
                {.Nome = "QSaldosEstoque", .Sql = SqlSaldosEstoques, .Transacao = "TrEstoqueProdutos"},
                {.Nome = "qUltimoMovtoEstoqueSaida", .Sql = UltimoMovimentoItensEstoque("S"), .Transacao = "TrEstoqueProdutos"},
                {.Nome = "qUltimoMovtoEstoqueEntrada",
                 .Sql = UltimoMovimentoItensEstoque("E"),
                 .Transacao = "TrEstoqueProdutos"}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   ProvedorMovimentosItensEstoque("dspMovimentoEstoque", "QMovimentoEstoque"),
                   {.Nome = "dspSaldosEstoque",
                    .DataSet = "QSaldosEstoque",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesSaldosEstoques()},
                   ProvedorMovimentosItensEstoque("dspUltimoMovtoEstoqueSaida", "qUltimoMovtoEstoqueSaida"),
                   ProvedorMovimentosItensEstoque("dsUltimoMovtoEstoqueEntrada", "qUltimoMovtoEstoqueEntrada")},
};
