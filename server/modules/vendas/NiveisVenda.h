#pragma once
// The levels of the order and quotation packets that the order and
// quotation modules share with the remote sales module, which reads a
// reduced order and quotation.
#include <string>

// The order's items with their product's read-only fields and the values
// taken from the order's price table, customer and own ICMS operation.
// Reduced: without the detail text, the ordered quantity and the read-only
// fields the order form alone uses.
inline std::string SqlItensPedidoVenda(bool Completo) {
  return std::string(
             "select I.Pk, I.ValorIpi, I.ValorIcms, I.ValorTotal, I.DescontoProporcional, I.DescontoPercentual,\n"
             "  I.AliquotaIcms, I.AliquotaIpi, I.ValorUnitario, I.ValorUnitarioBruto, I.FK_PedidoVenda, I.Quantidade,\n"
             "  I.CodigoItem, I.FK_GradeProdutos, I.FK_UnidadeMedida, I.FK_NaturezaFiscal, I.DescricaoProduto,\n"
             "  I.ReducaoIcms, I.BaseIcms, I.BaseIpi, I.PesoBruto, I.PesoLiquido, I.FreteProporcional,\n"
             "  I.SeguroProporcional, I.DespAcessoriaProporcional, I.BaseIcmsSubstTrib, I.ValorIcmsSubstTrib,\n"
             "  I.IvaSubstTrib, I.FK_SituacaoTributariaIcms, I.FK_SituacaoTributariaIpi, I.AliquotaIcmsSubstTrib,\n"
             "  I.ReducaoIcmsSubstTrib, I.CalculaSTPorCargaMedia, I.BaseFCPST, I.PercFCPST, I.ValorFCPST,\n"
             "  I.PercIcmsDiferido, I.ValorIcmsDiferido, I.ValorIcmsOperacao, I.STDigitada, I.BaseIcmsUFDestino,\n"
             "  I.AliquotaFCPUFDestino, I.AliquotaIcmsUFDestino, I.AliquotaIcmsInterestadual,\n"
             "  I.PercPartilhaInterestadual, I.ValorFCPUFDestino, I.ValorIcmsInterestUFDestino,\n"
             "  I.ValorIcmsInterestUFRemetente, I.CSTIBSCBS, I.CClassTrib, I.BaseIBSCBS, I.AliquotaIBSUF, I.ValorIBSUF,\n"
             "  I.AliquotaIBSMun, I.ValorIBSMun, I.AliquotaCBS, I.ValorCBS, I.PercReducaoIBS, I.PercReducaoCBS,\n"
             "  I.AliqEfetIBSUF, I.AliqEfetIBSMun, I.AliqEfetCBS, I.PercDiferimento, I.ValorDiferimentoIBSUF,\n"
             "  I.ValorDiferimentoIBSMun, I.ValorDiferimentoCBS, I.ValorDevTribIBSUF, I.ValorDevTribIBSMun,\n"
             "  I.ValorDevTribCBS, I.ValorIBS, I.CSTIS, I.CClassTribIS, I.BaseIS, I.AliquotaIS, I.ValorIS,\n") +
         (Completo ? "  I.Detalhamento, I.QuantidadePedido,\n"
                     "  G.CodigoProduto, G.CodigoBarra, PR.FK_TipoProduto, PR.ControlaNumeroSerie, PR.PercDescontoMaximo,\n"
                     "  PR.QtdeEmbalagem, PR.FK_UnidadeEmbalagem, PR.CalculaComissao, U.CodigoUnidade,\n"
                     "  UP.CodigoUnidade as CodigoUnidPedido, N.CodigoNatureza, N.IncorporaNoTotal, N.Faturamento,\n"
                     "  N.GeraFinanceiro,\n"
                   : "  G.CodigoProduto, PR.FK_TipoProduto, U.CodigoUnidade, N.CodigoNatureza, N.IncorporaNoTotal,\n") +
         "  (select first 1 PV.PercentualComissao from PrecoVenda PV\n"
         "    where PV.FK_TabelaPrecoVenda = P.FK_TabelaPreco and PV.FK_Produtos = G.FK_Produtos\n"
         "    order by PV.Pk) as PercentualComissao,\n"
         "  (select first 1 GP.Pk from GradesPossiveisProduto GP where GP.FK_Produto = G.FK_Produtos\n"
         "    order by GP.Pk) as PkGradesPossiveisProduto,\n"
         "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
         "    where CP.FK_Produtos = G.FK_Produtos and CP.FK_Entidades = P.FK_Entidades\n"
         "    order by CP.Pk) as CodigoProdutoCliente,\n"
         "  ST.nAliquotaIcms as AliquotaIcmsOpPropria, ST.nReducaoIcms as ReducaoIcmsOpPropria\n"
         "from ItensPedidoVenda I\n"
         "  join PedidoVenda P on P.Pk = I.FK_PedidoVenda\n"
         "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
         "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
         "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n" +
         (Completo ? "  left outer join UnidadeMedida UP on UP.Pk = PR.FK_UnidadePedido\n" : "") +
         "  left outer join NaturezaFiscal N on N.Pk = I.FK_NaturezaFiscal\n"
         "  left outer join P_SitTributIcmsPorEstado(P.FK_Empresas, P.FK_OpNotaFiscal, P.FK_Entidades,\n"
         "    I.FK_GradeProdutos) ST on 1 = 1\n"
         "where I.FK_PEDIDOVENDA = :Pk";
}

inline const char* const SqlEntregaPedido =
    "select cast(E.Pk as integer) as Pk, E.FK_ItensPedidoVenda, E.CodigoEntrega,\n"
    "  E.QuantidadePrevista, E.DataPrevista, E.EntregaConfirmada, E.DataConfirmacao,\n"
    "  E.FK_VendedorPedidoVenda, E.FK_TipoSaidaProduto\n"
    "from EntregaPedidoVenda E\n"
    "where E.FK_ITENSPEDIDOVENDA = :Pk";

// A seller's commission per item of the order.
inline const char* const SqlItensVendedorPedido =
    "select IV.Pk, IV.FK_VendedorPedidoVenda,\n"
    "  cast(IV.FK_ItensPedidoVenda as integer) as FK_ItensPedidoVenda, IV.BaseComissao,\n"
    "  IV.PercentualComissao, IV.ValorComissao, I.DescricaoProduto, I.CodigoItem, G.CodigoProduto\n"
    "from ItensVendedorPedido IV\n"
    "  left outer join ItensPedidoVenda I on I.Pk = IV.FK_ItensPedidoVenda\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "where IV.FK_VENDEDORPEDIDOVENDA = :Pk";

// The order's payment definition; ComTroco with the change the cash sale asks for.
inline std::string SqlTituloPedido(bool ComTroco) {
  return std::string("select T.Pk, T.FK_PedidoVenda, T.FK_TipoPagamentoRecebimento, T.FK_CondicaoPagamento,\n"
                     "  T.NumeroParcelas, T.ParcelasAPartirPedido, T.ValorTotal, T.FK_ClassFinanceira") +
         (ComTroco ? ", T.TrocoPara" : "") +
         "\n"
         "from DefinicaoTituloPedido T\n"
         "where T.FK_PEDIDOVENDA = :Pk";
}

inline const char* const SqlParcelasPedido =
    "select DP.Pk, DP.FK_DefinicaoTituloPedido, DP.NumeroParcela, DP.QtdeDiasParcela, DP.Valor,\n"
    "  DP.DataVencimento, DP.FK_TipoPagamentoRecebimento, TP.Descricao\n"
    "from DefinicaoParcelasPedido DP\n"
    "  left outer join TipoPagamentoRecebimento TP on TP.Pk = DP.FK_TipoPagamentoRecebimento\n"
    "where DP.FK_DEFINICAOTITULOPEDIDO = :Pk";

// The quotation's items with their product's read-only fields and the rate
// and reduction of the company's own ICMS operation towards the customer.
inline const char* const SqlItensOrcamento =
    "select I.Pk, I.FK_Orcamento, I.Quantidade, I.ValorUnitario, I.ValorUnitarioBruto, I.ValorTotalItem,\n"
    "  I.PercDescontoItem, I.FK_GradeProduto, I.FK_UnidadeMedida, I.CodigoItem, I.DescricaoProduto, I.BaseIpi,\n"
    "  I.AliquotaIpi, I.ValorIpi, I.BaseIcms, I.AliquotaIcms, I.ValorIcms, I.QuantidadeDiasEntrega,\n"
    "  I.ValorUnitarioMoeda, I.ValorTotalMoeda, I.ReducaoIcms, I.BaseIcmsSubstTrib, I.ValorIcmsSubstTrib,\n"
    "  I.IvaSubstTrib, I.AliquotaIcmsSubstTrib, I.ReducaoIcmsSubstTrib, I.FK_SituacaoTributariaIpi,\n"
    "  I.FK_SituacaoTributariaIcms, I.Detalhamento, I.DescontoProporcional, I.FreteProporcional,\n"
    "  I.SeguroProporcional, I.CalculaSTPorCargaMedia, I.BaseFCPST, I.PercFCPST, I.ValorFCPST,\n"
    "  U.CodigoUnidade, G.CodigoProduto, PR.FK_TipoProduto, PR.ControlaNumeroSerie, PR.PercDescontoMaximo,\n"
    "  PR.QtdeEmbalagem, PR.FK_UnidadeEmbalagem,\n"
    "  ST.nAliquotaIcms as AliquotaIcmsOpPropria, ST.nReducaoIcms as ReducaoIcmsOpPropria\n"
    "from ItensOrcamento I\n"
    "  join Orcamento O on O.Pk = I.FK_Orcamento\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join P_SitTributIcmsPorEstado(O.FK_Empresas, O.FK_OpNotaFiscal, O.FK_Entidades,\n"
    "    I.FK_GradeProduto) ST on 1 = 1\n"
    "where I.FK_ORCAMENTO = :Pk";

inline const char* const SqlDefinicaoPagtoOrcamento =
    "select cast(D.Pk as integer) as Pk, D.FK_Orcamento, D.FK_TipoPagamentoRecebimento,\n"
    "  D.NumeroParcela, D.Valor, D.QtdeDias, T.Descricao\n"
    "from DefinicaoPagtoOrcamento D\n"
    "  left outer join TipoPagamentoRecebimento T on T.Pk = D.FK_TipoPagamentoRecebimento\n"
    "where D.FK_ORCAMENTO = :Pk";
