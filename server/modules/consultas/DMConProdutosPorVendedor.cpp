/*
 * Builds the SQL of three read-only queries that narrow from the sellers to one seller's invoices
 * and then to that seller's items of one invoice. The invoice and item queries share the same two
 * condition builders over the same joins, so with equal filter values an invoice is listed only if
 * the item query has at least one row for it. A condition changed in just one of them would list
 * invoices that open empty. The company, status and period conditions stand only in the invoice
 * query; the item query takes its invoice by key.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The grid item, brand and product group over the item I and its product P.
std::string FiltrosItem(const std::string& I, const std::string& P) {
  // The text has no "and" at either end, so the caller supplies the one before it. Each name given
  // to SenaoZero is also the parameter inside its condition; the two have to change together, or
  // the zero test would look at another filter. Note the singular iFK_GradeProduto against the
  // plural column: FiltrosItem("I", "P") starts from I.FK_GradeProdutos = :iFK_GradeProduto. The P
  // passed in must be the product already joined through the item's grid row.
  return SenaoZero("iFK_GradeProduto", I + ".FK_GradeProdutos = :iFK_GradeProduto") + "\n  and " +
         SenaoZero("iFK_Marcas", P + ".FK_Marcas = :iFK_Marcas") + "\n  and " +
         FiltroGrupoProduto("iFK_GrupoProdutos", P + ".Pk");
}

// The item I is one of the seller :iFK_Vendedor's in its invoice.
std::string ItemDoVendedor(const std::string& I) {
  // Testing with exists keeps one row per item even when several link rows tie it to the same
  // seller; a join would repeat the item. An item shared by two sellers passes for either of them.
  // Unlike the other filters, the seller has no "unless 0" case, and a null :iFK_Vendedor matches
  // nothing. IV and VN are taken inside the subquery, so the alias passed in must be neither of
  // them.
  return "exists(select 1 from ItensVendedorNota IV\n"
         "    join VendedorNotaFiscal VN on VN.Pk = IV.FK_VendedorNotaFiscal\n"
         "    where IV.FK_ItensNotaFiscalSaida = " + I + ".Pk and VN.FK_Vendedor = :iFK_Vendedor)";
}

}  // namespace

// Products by seller: the sellers of the company scope, the company's
// invoices in which one of them has items (cancelled and denied ones left
// out) and that seller's items of one invoice.
extern const DefinicaoModulo DMConProdutosPorVendedor{
    .Classe = "TRDMConProdutosPorVendedor",
    .Transacoes = {{"TrConProdutosVendedor"}},
    .Queries = {{.Nome = "QVendedores",
                 .Sql = "select V.Pk, V.Codigo, V.Nome, V.PercentualComissao, T.Descricao as DescricaoTipoComissao,\n"
                        "  S.Descricao as NomeEstado\n"
                        "from Vendedor V\n"
                        "  left join TipoComissao T on T.Pk = V.FK_TipoComissao\n"
                        "  left join Estados S on S.Pk = V.FK_Estados\n"
                        "where (V.FK_Empresas = :iFK_Empresas or V.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                        "  and " + SenaoZero("iFK_Vendedor", "V.Pk = :iFK_Vendedor") + "\n"
                        "  and " + SenaoZero("iFK_TipoComissao", "V.FK_TipoComissao = :iFK_TipoComissao") + "\n"
                        "  and " + SenaoZero("iFK_Estados", "V.FK_Estados = :iFK_Estados") + "\n"
                        "order by V.Codigo, V.Pk"},
                {.Nome = "QNotasVendedor",
                 .Sql = "select N.Pk, N.CodigoNota, S.CodSerieNota, N.DataEmissao, E.Nome\n"
                        "from NotaFiscalSaida N\n"
                        "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                        "  left join Entidades E on E.Pk = N.FK_Entidades\n"
                        "where N.FK_Empresas = :iFK_Empresas\n"
                        "  and " + std::string(NotaValida) + "\n"
                        "  and " + SenaoZero("iFK_Entidades", "N.FK_Entidades = :iFK_Entidades") + "\n"
                        "  and " + SenaoZero("iFK_OpNotaFiscal", "N.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
                        "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                        "  and exists(select 1 from ItensNotaFiscalSaida I\n"
                        "    join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "    join Produtos P on P.Pk = G.FK_Produtos\n"
                        "    where I.FK_NotaFiscalSaida = N.Pk and " + ItemDoVendedor("I") + "\n"
                        "      and " + FiltrosItem("I", "P") + ")\n"
                        "order by N.DataEmissao, N.CodigoNota, N.Pk"},
                {.Nome = "QProdutosVendedor",
                 .Sql = "select P.Pk as FK_Produtos, G.CodigoProduto, I.DescricaoProduto as Descricao, I.QuantidadeItem,\n"
                        "  U.CodigoUnidade, I.ValorUnitario, I.ValorIpi, I.ValorTotal, I.ValorIcms\n"
                        "from ItensNotaFiscalSaida I\n"
                        "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                        "where I.FK_NotaFiscalSaida = :iFk_NotaFiscalSaida\n"
                        "  and " + ItemDoVendedor("I") + "\n"
                        "  and " + FiltrosItem("I", "P") + "\n"
                        "order by I.CodItem, I.Pk",
                 .Transacao = "TrConProdutosVendedor"}},
    .Provedores = {{.Nome = "dspVendedores", .DataSet = "QVendedores", .SomenteLeitura = true},
                   {.Nome = "dspNotasVendedor",
                    .DataSet = "QNotasVendedor",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Vendedor", "VENDEDOR"}}},
                   {.Nome = "dspProdutosVendedor",
                    .DataSet = "QProdutosVendedor",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_NotaFiscalSaida", "NOTAFISCALSAIDA"}, {"iFK_Vendedor", "VENDEDOR"}}}},
};
