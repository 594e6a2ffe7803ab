/*
 * Supplies the SQL text for a master and detail lookup over incoming invoices. The same item
 * condition goes into both statements: inside the exists of the invoice list and in the where of
 * the item list. With equal parameter values, an invoice is therefore listed only when the item
 * list has rows to show for it. The window sums run over the rows left by the where clause,
 * whatever part of them has been fetched. Both queries name the same transaction, and the item
 * provider ties its invoice parameter to NOTAFISCALENTRADA.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The item filters over the incoming invoice item I: the description, the
// grid product, cost centre and production order.
std::string FiltrosItemEntrada(const std::string& I) {
  // The alias is pasted in as a prefix, so "I" gives I.DescricaoProduto, and the statement that
  // receives the text must declare that alias for ItensNotaEntrada. In each pair the parameter
  // name comes first, without a colon, and the column second. The two differ for the product: the
  // parameter is iFK_GradeProdutos, the column FK_GradeProduto. The condition is tested on one
  // item row at a time, so values found on different items of an invoice are not added up to a
  // match.
  return ItemDescritoComChaves(I + ".DescricaoProduto", {{"iFK_GradeProdutos", I + ".FK_GradeProduto"},
                                                        {"iFK_CentroCusto", I + ".FK_CentroCusto"},
                                                        {"iFK_OrdemProducao", I + ".FK_OrdemProducao"}});
}

}  // namespace

// The incoming invoices of a company or its group by the query's filters,
// each with at least one item that matches the item filters (read in
// packets, each row with the totals of them all), and those items.
extern const DefinicaoModulo DMConNotaEntrada{
    .Classe = "TRDMConNotaEntrada",
    .Transacoes = {{"TrConNotaEntrada"}},
    .Queries =
        {{.Nome = "QConNotaEntrada",
          .Sql = "select N.SerieNota, N.CodigoNota, N.DataEmissao, N.ValorMercadorias, N.TotalIpi, N.TotalIcms,\n"
                 "  N.ValorTotal, N.Pk, E.Nome as NomeFornecedor,\n"
                 "  sum(N.ValorMercadorias) over () as MercadoriasDaConsulta, sum(N.TotalIpi) over () as IpiDaConsulta,\n"
                 "  sum(N.TotalIcms) over () as IcmsDaConsulta, sum(N.ValorTotal) over () as TotalDaConsulta\n"
                 "from NotaFiscalEntrada N\n"
                 "  left outer join Empresas EM on EM.Pk = N.FK_Empresas\n"
                 "  left outer join Entidades E on E.Pk = N.FK_Entidades\n"
                 "  left outer join OpNotaFiscal OP on OP.Pk = N.FK_OpNotaFiscal\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                 "  and " + Periodo("N.DataLancamento", "dEntradaInicial", "dEntradaFinal") + "\n"
                 "  and " + PedidoDoFornecedor("N.PedidoFornecedor") + "\n"
                 "  and " + SenaoZero("iFK_NotaFiscal", "N.Pk = :iFK_NotaFiscal") + "\n"
                 "  and " + SenaoZero("iFK_Entidades", "N.FK_Entidades = :iFK_Entidades") + "\n"
                 "  and " + SenaoZero("iFk_OpNotaFiscal", "N.FK_OpNotaFiscal = :iFk_OpNotaFiscal") + "\n"
                 "  and exists(select 1 from ItensNotaEntrada I where I.FK_NotaFiscalEntrada = N.Pk\n"
                 "    and " + FiltrosItemEntrada("I") + ")\n"
                 "order by N.DataEmissao, N.CodigoNota, N.Pk",
          .Transacao = "TrConNotaEntrada"},
         {.Nome = "QConNotaEntradaItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as descricao, I.QuantidadeItem, I.ValorUnitario,\n"
                 "  I.ValorIpi, I.ValorTotal, U.CodigoUnidade, CC.Descricao as DescricaoCentrocusto\n"
                 "from ItensNotaEntrada I\n"
                 "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left outer join CentroCusto CC on CC.Pk = I.FK_CentroCusto\n"
                 "where I.FK_NotaFiscalEntrada = :iFK_NotaFiscalEntrada\n"
                 "  and " + FiltrosItemEntrada("I"),
          .Transacao = "TrConNotaEntrada"}},
    .Provedores = {{.Nome = "dspConNotaEntrada", .DataSet = "QConNotaEntrada", .SomenteLeitura = true},
                   {.Nome = "dspConNotaEntradaItens", .DataSet = "QConNotaEntradaItens", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalEntrada", "NOTAFISCALENTRADA"}}}},
};
