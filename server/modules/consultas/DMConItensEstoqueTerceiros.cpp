/*
 * Defines three read-only queries that narrow from entity to grid item to posting, all in one
 * transaction. The entity and product lists read the same table through one shared condition, so a
 * change to that condition moves both lists together. The postings come from MovimentoEstoque with
 * a where clause of their own, in which stock, company, entity and grid item must all match. The
 * three providers share one list of master keys.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The rows of other parties' stock of the company and stock, of the entity
// and grid item unless 0, over the alias T.
std::string EstoqueTerceirosDaConsulta() {
  // Company and stock are plain comparisons, so a 0 there does not widen the search, while a 0 for
  // the entity or grid item drops that condition. With iFK_Entidades 0 and iFK_GradeProduto 25,
  // the entity list holds each entity that has a row for item 25 in that stock. No quantity is
  // tested, so a row counts whatever its balance. The text has neither a leading "where" nor a
  // final line break, as both callers add them and one appends further conditions.
  return "T.FK_Empresas = :iFK_Empresas and T.FK_Estoque = :iFK_Estoque\n"
         "  and " + SenaoZero("iFK_Entidades", "T.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFK_GradeProduto", "T.FK_GradeProduto = :iFK_GradeProduto");
}

// Returns a new list on each call, one for each of the three providers, so a key added here
// reaches all of them.
std::vector<DefinicaoChaveMestre> ChavesItensEstoqueTerceiros() {
  // Only the stock, entity and grid item are listed. The company, and the product type, brand and
  // group filters of QProdutos, are bound by the SQL without an entry here. The grid item's entry
  // also carries a nested pair that ties its FK_PRODUTOS to PRODUTOS, which the other two do not
  // have.
  return {{"iFK_Estoque", "ESTOQUE"},
          {"iFK_Entidades", "ENTIDADES"},
          {"iFK_GradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}};
}

}  // namespace

// Other parties' stock: the entities with goods in a stock of the company,
// their grid items with today's balance, and the postings of one grid item
// with that entity by period.
extern const DefinicaoModulo DMConItensEstoqueTerceiros{
    .Classe = "TRDMConItensEstoqueTerceiros",
    .Transacoes = {{"TrConItensEstoqueTerceiros"}},
    .Queries = {{.Nome = "QEntidades",
                 .Sql = "select distinct E.Pk, E.Codigo, E.Nome, E.NomeReduzido\n"
                        "from ProdutosEstoqueTerceiros T\n"
                        "  join Entidades E on E.Pk = T.FK_Entidades\n"
                        "where " + EstoqueTerceirosDaConsulta() + "\n"
                        "order by E.Nome, E.Pk",
                 .Transacao = "TrConItensEstoqueTerceiros"},
                {.Nome = "QProdutos",
                 .Sql = "select distinct G.Pk, G.FK_Produtos, G.CodigoProduto, G.Descricao, U.CodigoUnidade,\n"
                        "  (select S.nSaldoAtual from P_SaldoEstoqueProdutoTerceiros(current_date, G.Pk, T.FK_Entidades,\n"
                        "    T.FK_Estoque, T.FK_Empresas) S) as SaldoAtual\n"
                        "from ProdutosEstoqueTerceiros T\n"
                        "  join GradeProduto G on G.Pk = T.FK_GradeProduto\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                        "where " + EstoqueTerceirosDaConsulta() + "\n"
                        "  and G.Ativo = 'S'\n"
                        "  and " + ComecaCom("P.CodigoProduto", "sCodigoFamilia") + "\n"
                        "  and " + SenaoZero("iFK_TipoProduto", "P.FK_TipoProduto = :iFK_TipoProduto") + "\n"
                        "  and " + SenaoZero("iFK_Marcas", "P.FK_Marcas = :iFK_Marcas") + "\n"
                        "  and " + FiltroGrupoProduto("iFk_GrupoProduto", "P.Pk") + "\n"
                        "order by G.CodigoProduto, G.Pk",
                 .Transacao = "TrConItensEstoqueTerceiros"},
                {.Nome = "QMovimentoEstoque",
                 .Sql = "select " + ColunasPostagens + "\n"
                        "from MovimentoEstoque M\n"
                        "  join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
                        "where M.FK_GradeProduto = :iFk_GradeProduto and M.FK_Empresas = :iFk_Empresas\n"
                        "  and M.FK_Estoque = :iFk_Estoque and M.FK_EntidadesTerceiros = :iFk_Entidades\n"
                        "  and " + PeriodoPeloIndice("M.DataLancamento", "dInicial", "dFinal") + "\n"
                        "order by M.DataLancamento, M.OrdemParaSaldo, M.Pk",
                 .Transacao = "TrConItensEstoqueTerceiros"}},
    .Provedores = {{.Nome = "dspEntidades",
                    .DataSet = "QEntidades",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesItensEstoqueTerceiros()},
                   {.Nome = "dspProdutos",
                    .DataSet = "QProdutos",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesItensEstoqueTerceiros()},
                   {.Nome = "dspMovimentoEstoque",
                    .DataSet = "QMovimentoEstoque",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesItensEstoqueTerceiros()}},
};
