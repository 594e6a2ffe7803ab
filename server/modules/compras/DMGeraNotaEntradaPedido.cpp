#include <string>

#include "server/modules/Modulos.h"

namespace {

// What the order item I has received so far (0 before any delivery).
const char* const RecebidoDoItem =
    "abs(coalesce((select sum(E.QuantidadeEntregue) from EntregaPedCompraRealizado E\n"
    "    where E.FK_ItensPedidoCompra = I.Pk), 0))";

}  // namespace

// The purchase orders an incoming invoice may be generated from, with the
// items still to receive and the orders' installment definitions.
extern const DefinicaoModulo DMGeraNotaEntradaPedido{
    .Classe = "TRDMGeraNotaEntradaPedido",
    .Transacoes = {{"TrGeraNotaEntradaPedido"}},
    .Queries =
        {// One order of the company (:Pk), or, with :Pk 0, the company's
         // orders of the supplier and operation that may be received: in 2
         // or 6, or in 1 when the company needs no approval. Credit: the
         // advance installments (payment type 11) less what invoices used.
         {.Nome = "QPedidos",
          .Sql = "select P.Pk, P.CodigoPedido, P.DataEmissao, P.PedidoFornecedor, P.FK_TipoCalculoIcms, P.FK_TipoFrete,\n"
                 "  P.ValorFrete, P.ValorSeguro, P.ValorDespAcessoria, P.DescontoPercentual, P.DescontoValor,\n"
                 "  P.FK_CentroCusto, P.FreteSeguroDespAcessBaseIpi, P.SubstTribPorTotais, P.BaseIcmsSubstTrib,\n"
                 "  P.ValorIcmsSubstTrib, DT.FK_ClassFinanceira, DT.FK_CondicaoPagamento, DT.FK_TipoPagamentoRecebimento,\n"
                 "  DT.ParcelasAPartirPedido, DT.NumeroParcelas,\n"
                 "  cast(abs(coalesce((select sum(DP.Valor) from DefinicaoParcelasPedido DP\n"
                 "      where DP.FK_DefinicaoTituloPedido = DT.Pk and DP.FK_TipoPagamentoRecebimento = 11), 0))\n"
                 "    - abs(coalesce((select sum(NP.CreditoUtilizado) from NotasPedidoCompra NP\n"
                 "      where NP.FK_PedidoCompra = P.Pk), 0)) as numeric(18,2)) as SaldoCredito\n"
                 "from PedidoCompra P\n"
                 "  left outer join ConfiguracaoLoja CL on CL.FK_Empresas = P.FK_Empresas\n"
                 "  left outer join DefinicaoTituloPedido DT on DT.FK_PedidoCompra = P.Pk\n"
                 "where P.FK_Empresas = :FK_Empresas\n"
                 "  and (P.Pk = :Pk\n"
                 "    or (cast(:Pk as integer) = 0 and P.FK_Entidades = :FK_Entidades\n"
                 "      and P.FK_OpNotaFiscal = :FK_OpNotaFiscal\n"
                 "      and (P.FK_SituacaoPedido in (2, 6)\n"
                 "        or (P.FK_SituacaoPedido = 1 and coalesce(CL.AprovacaoPedidoCompra, 'N') = 'N'))))\n"
                 "order by P.CodigoPedido",
          .Transacao = "TrGeraNotaEntradaPedido"},
         // The items of each order still to receive (nothing delivered yet:
         // the whole quantity), with the quantity left; read with the order,
         // never inserted.
         {.Nome = "QItensPedido",
          .Sql = "select I.Pk, I.CodigoItem, I.DescricaoProduto, I.ValorUnitario, I.FK_GradeProdutos, I.FK_UnidadeMedida,\n"
                 "  I.FK_SituacaoTributariaIcms, I.FK_SituacaoTributariaIpi, I.FK_CentroCusto, I.ValorUnitarioBruto,\n"
                 "  I.AliquotaIpi, I.AliquotaIcms, I.PercentualDesconto, I.ReducaoIcms, I.ValorIcmsSubstTrib,\n"
                 "  I.BaseIcmsSubstTrib, I.IvaSubstTrib, I.AliquotaIcmsSubstTrib, I.ReducaoIcmsSubstTrib, I.PercFCPST,\n"
                 "  I.FK_OrdemProducao, G.CodigoProduto, U.CodigoUnidade, PR.ControlaLoteProduto,\n"
                 "  PR.ControlaNumeroSerie, PR.ControlaEstoque, NF.IncorporaNoTotal, NF.GeraFinanceiro,\n"
                 "  OP.FK_EstoqueLcto1, cast(I.Quantidade - " + std::string(RecebidoDoItem) + " as numeric(18,6)) as Quantidade\n"
                 "from ItensPedidoCompra I\n"
                 "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
                 "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left outer join OpFisicaEstoque OP on OP.Pk = NF.FK_OpFisicaEstoque\n"
                 "where I.FK_PedidoCompra = :Pk and I.Quantidade > " + RecebidoDoItem,
          .Transacao = "TrGeraNotaEntradaPedido",
          .Mestre = "QPedidos"},
         {.Nome = "QDefParcelas",
          .Sql = "select DP.NumeroParcela, DP.QtdeDiasParcela, DP.Valor, DP.FK_TipoPagamentoRecebimento\n"
                 "from DefinicaoTituloPedido DT\n"
                 "  join DefinicaoParcelasPedido DP on DP.FK_DefinicaoTituloPedido = DT.Pk\n"
                 "where DT.FK_PedidoCompra = :FK_PedidoCompra\n"
                 "order by DP.NumeroParcela",
          .Transacao = "TrGeraNotaEntradaPedido"}},
    .Provedores = {{.Nome = "dspGerNotaEntradaPedido", .DataSet = "QPedidos", .SomenteLeitura = true},
                   {.Nome = "dspDefParcelas", .DataSet = "QDefParcelas", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PedidoCompra", "PEDIDOCOMPRA"}}}},
};
