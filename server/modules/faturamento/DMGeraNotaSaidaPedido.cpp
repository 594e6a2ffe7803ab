#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/vendas/DetalhesItemVenda.h"

// Reads what the invoice generation from sales orders offers: the orders of
// one customer (or one order by key) with the items still to invoice, their
// grid rows, serial numbers and return information, the orders' sellers and
// installment plans, and the return information of quotations and orders
// for a return invoice. Nothing here writes.
namespace {

// CalcServico and CalcFK_OpNotaFiscalFaturar repeat the packet's parameters
// on every order, so that the nested items read them as their own
// parameters. An order qualifies by key, or by company, customer, operation
// and a situation open to invoicing (1 only when the company does not
// approve orders), and only while the procedure offers an item of it.
// SaldoCredito: the credit of the row's type-11 installments less what
// invoices already used of the order's (nothing used counts 0); empty
// without type-11 installments.
const std::string SqlPedidos =
    "select cast(:sServico as varchar(1)) as CalcServico,\n"
    "  cast(:iFK_OpNotaFiscalFaturar as integer) as CalcFK_OpNotaFiscalFaturar,\n"
    "  P.Pk, P.NumeroPedidoVenda, P.DataEmissao, P.NumeroPedidoCliente, P.FK_TipoCalculoIcms, P.FK_TipoFrete,\n"
    "  P.FK_TabelaPreco, P.FK_IntegradorMarketplace, P.ValorFrete, P.ValorSeguro, P.Volumes, P.Especie,\n"
    "  P.ValorDespAcessoria, P.DescontoPercentual, P.DescontoValor, P.PesoBruto, P.PesoLiquido,\n"
    "  P.FK_EntidadesTransportadora, P.FreteSeguroDespAcessBaseIpi, P.ValorIcmsZFM, P.EnderecoEntrega,\n"
    "  P.NumeroEntrega, P.ComplementoEnderecoEntrega, P.BairroEntrega, P.CidadeEntrega, P.UFEntrega, P.CEPEntrega,\n"
    "  P.CnpjEntrega, P.CodigoMunicipioEntrega, P.Mensagem, P.FaturaPorDesmembramento,\n"
    "  DT.FK_ClassFinanceira, DT.FK_CondicaoPagamento, DT.FK_TipoPagamentoRecebimento, DT.ParcelasAPartirPedido,\n"
    "  DT.NumeroParcelas,\n"
    "  cast(abs((select sum(DP.Valor) from DefinicaoParcelasPedido DP\n"
    "            where DP.FK_DefinicaoTituloPedido = DT.Pk and DP.FK_TipoPagamentoRecebimento = 11))\n"
    "       - abs(coalesce((select sum(NP.CreditoUtilizado) from NotasPedidoVenda NP\n"
    "                       where NP.FK_PedidoVenda = P.Pk), 0)) as numeric(18,2)) as SaldoCredito\n"
    "from PedidoVenda P\n"
    "  left outer join DefinicaoTituloPedido DT on DT.FK_PedidoVenda = P.Pk\n"
    "where (P.Pk = :iPk\n"
    "       or (P.FK_Empresas = :iFK_Empresas and P.FK_Entidades = :iFK_Entidades\n"
    "           and P.FK_OpNotaFiscal = :iFK_OpNotaFiscal\n"
    "           and (P.FK_SituacaoPedido in (2, 6, 7)\n"
    "                or (P.FK_SituacaoPedido = 1\n"
    "                    and coalesce((select first 1 C.AprovacaoPedidoVenda from ConfiguracaoLoja C\n"
    "                                  where C.FK_Empresas = P.FK_Empresas order by C.Pk), 'N') <> 'S'))))\n"
    "  and exists(select 1 from P_ItensPedidoVendaParaFaturar(P.Pk, :iFK_OpNotaFiscalFaturar,\n"
    "    P.FaturaPorDesmembramento, :sServico))\n"
    "order by P.NumeroPedidoVenda, DT.Pk";

constexpr const char* ColunasDoProcedimento =
    "I.iFk_GradeProduto, I.iFk_DesmembroItensPedVenda, I.iCodigoItem, I.iFK_UnidadeMedida, I.iCodigoBarra,\n"
    "  I.iFK_NaturezaFiscal, I.iFK_SituacaoTributariaIcms, I.iFK_SituacaoTributariaIpi, I.iFK_TipoProduto,\n"
    "  I.iCodigoServico, I.iFK_OrigemMercadoria, I.iFK_MensagemProduto, I.iFK_EnquadramentoIPI,\n"
    "  I.iFK_SituacaoTributariaSimples, I.iFK_TipoCalculoPisCofins, I.iFK_SituacaoTributariaPis,\n"
    "  I.iFK_SituacaoTributariaCofins, I.iFK_ProdutosFCI, I.sProdutoPrincipal, I.sCodigoProduto, I.sReferencia,\n"
    "  I.sControlaLoteProduto, I.sControlaNumeroSerie, I.sControlaEstoque, I.sDescricaoProduto, I.sTributadoInss,\n"
    "  I.sDetalhamento, I.cClassificacaoFiscalIpi, I.sReferenciaMensagemProduto, I.sCEST, I.sCalculaSTPorCargaMedia,\n"
    "  I.sCodigoFCI, I.nValorUnitarioBruto, I.nValorUnitario, I.nQuantidade, I.nPesoBruto, I.nPesoLiquido,\n"
    "  I.nValorUnitarioPis, I.nValorUnitarioCofins, I.nAliquotaIpi, I.nAliquotaIcms, I.nReducaoIcms,\n"
    "  I.nBaseIcmsSubstTrib, I.nAliquotaIcmsSubstTrib, I.nReducaoIcmsSubstTrib, I.nIvaSubstTrib,\n"
    "  I.nValorIcmsSubstTrib, I.nPercFCPST, I.nDescontoProporcional, I.nFreteProporcional, I.nSeguroProporcional,\n"
    "  I.nDespAcessoriaProporcional, I.nAliquotaPis, I.nAliquotaCofins, I.nAliquotaIcmsOpPropria,\n"
    "  I.nReducaoIcmsOpPropria, I.nBaseIcmsSTAnterior, I.nPercIcmsSTAnterior, I.nValorIcmsSTAnterior,\n"
    "  I.nBaseFCPSTAnterior, I.nPercFCPSTAnterior, I.nValorFCPSTAnterior, I.nValorIcmsSubstituto, I.nAliquotaFCP,\n"
    "  I.nAliquotaIcmsInterestadual, I.nAliquotaIcmsUFDestino, I.nPercentualTotalImpostos, I.nConteudoImportacao";

// The order's rows of the procedure under the master's two parameters, with
// the order item, the unit, the nature with its stock posting and message
// kind, the customer's own code of the product and its first grid (0 when
// it has none).
const std::string SqlItensPedido =
    std::string("select ") + ColunasDoProcedimento + ",\n"
    "  IP.Pk, IP.DescontoPercentual, U.CodigoUnidade, NF.Faturamento, NF.DestacaDadosFCINF, NF.IncorporaNoTotal,\n"
    "  NF.LancaMatPrimaBenef, NF.GeraFinanceiro, NF.FK_MensagemPadrao as FK_MensagemNatureza, OP.FK_EstoqueLcto1,\n"
    "  MN.FK_TipoMensagem as FK_TipoMensagemNatureza,\n"
    "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
    "     join GradeProduto G on G.FK_Produtos = CP.FK_Produtos\n"
    "   where G.Pk = I.iFk_GradeProduto and CP.FK_Entidades = P.FK_Entidades order by CP.Pk) as CodigoProdutoCliente,\n"
    "  coalesce((select first 1 GP.Pk from GradesPossiveisProduto GP\n"
    "              join GradeProduto G on G.FK_Produtos = GP.FK_Produto\n"
    "            where G.Pk = I.iFk_GradeProduto order by GP.Pk), 0) as PkGradesPossiveisProduto\n"
    "from PedidoVenda P\n"
    "  join P_ItensPedidoVendaParaFaturar(P.Pk, :CalcFK_OpNotaFiscalFaturar, P.FaturaPorDesmembramento,\n"
    "    :CalcServico) I on 1 = 1\n"
    "  left outer join ItensPedidoVenda IP on IP.Pk = I.iFK_ItensPedidoVenda\n"
    "  left outer join UnidadeMedida U on U.Pk = I.iFK_UnidadeMedida\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.iFK_NaturezaFiscal\n"
    "  left outer join OpFisicaEstoque OP on OP.Pk = NF.FK_OpFisicaEstoque\n"
    "  left outer join MensagemPadrao MN on MN.Pk = NF.FK_MensagemPadrao\n"
    "where P.Pk = :Pk\n"
    "order by I.iCodigoItem, I.iFk_DesmembroItensPedVenda";

// The return information of the items of a quotation or an order (Itens and
// Documento: its item table and link), with the product's and the nature's
// data; Condicao selects the document.
std::string SqlInformacoesDevolucao(const std::string& Itens, const std::string& Extras,
                                    const std::string& Condicao) {
  return "select D.Pk, D.FK_ItensPedidoVenda, D.FK_ItensOrcamento, D.FK_ItensNotaEntrada, D.FK_ItensNotaFiscalSaida,\n"
         "  D.FK_SituacaoTributariaIcms, D.FK_SituacaoTributariaIpi, D.FK_SituacaoTributariaPis,\n"
         "  D.FK_SituacaoTributariaCofins, D.FK_NaturezaFiscal, D.FK_GradeProduto,\n"
         "  D.CodigoProduto as CodigoProdutoCliente, D.DescricaoProduto, D.NCM, D.Quantidade, D.ValorUnitario,\n"
         "  PR.CodigoProduto, PR.FK_UnidadeSaida as FK_UnidadeMedida, PR.FK_TipoProduto, PR.FK_OrigemMercadoria,\n"
         "  PR.FK_EnquadramentoIpi, PR.FK_TipoCalculoPisCofins, U.CodigoUnidade,\n"
         "  PR.FK_MensagemPadrao as FK_MensagemProduto, MP.Referencia as ReferenciaMensagemProduto,\n"
         "  NF.FK_MensagemPadrao as FK_MensagemNatureza, MN.FK_TipoMensagem as FK_TipoMensagemNatureza,\n"
         "  NF.IncorporaNoTotal, NF.LancaMatPrimaBenef, NF.GeraFinanceiro, NF.Faturamento, NF.DestacaDadosFCINF,\n"
         "  SI.FK_SituacaoTributariaSimples" + Extras + "\n"
         "from InformacoesNFDevolucao D\n"
         "  join " + Itens + "\n"
         "  left outer join GradeProduto G on G.Pk = D.FK_GradeProduto\n"
         "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
         "  left outer join UnidadeMedida U on U.Pk = PR.FK_UnidadeSaida\n"
         "  left outer join MensagemPadrao MP on MP.Pk = PR.FK_MensagemPadrao\n"
         "  left outer join NaturezaFiscal NF on NF.Pk = D.FK_NaturezaFiscal\n"
         "  left outer join MensagemPadrao MN on MN.Pk = NF.FK_MensagemPadrao\n"
         "  left outer join SituacaoTributariaIcms SI on SI.Pk = D.FK_SituacaoTributariaIcms\n"
         "where " + Condicao;
}

// The quotations ("O") or the orders ("P") of a company that may carry
// return information: one key or all (iPk 0), one customer or all
// (iFK_Entidades 0).
std::string SqlDocumentoDevolucao(const char* Tipo, const std::string& Colunas, const std::string& Tabela) {
  return "select " + Colunas + ", D.DataEmissao, D.FK_Entidades, D.FK_TipoFrete, D.Volumes, D.ValorFrete,\n"
         "  D.ValorSeguro, D.ValorDespAcessoria, D.Especie, D.Mensagem, D.FK_EntidadesTransportadora, D.PesoBruto,\n"
         "  D.PesoLiquido, E.Nome\n"
         "from " + Tabela + " D\n"
         "  left outer join Entidades E on E.Pk = D.FK_Entidades\n"
         "where cast(:sOrcamentoPedido as varchar(1)) = '" + Tipo + "' and D.FK_Empresas = :iFK_Empresas\n"
         "  and (cast(:iPk as integer) = 0 or D.Pk = :iPk)\n"
         "  and (cast(:iFK_Entidades as integer) = 0 or D.FK_Entidades = :iFK_Entidades)";
}

const std::string SqlGeraNFInfDevolucao =
    "select * from (\n" +
    SqlDocumentoDevolucao("O",
                          "D.Pk as FK_Orcamento, cast(0 as integer) as FK_PedidoVenda, D.Codigo,\n"
                          "  cast('' as varchar(20)) as NumeroPedidoCliente",
                          "(select O.*, cast(0 as numeric(18,2)) as ValorDespAcessoria from Orcamento O)") +
    "\nunion all\n" +
    SqlDocumentoDevolucao("P",
                          "cast(0 as integer) as FK_Orcamento, D.Pk as FK_PedidoVenda,\n"
                          "  D.NumeroPedidoVenda as Codigo, D.NumeroPedidoCliente",
                          "PedidoVenda") +
    ") R\norder by R.Codigo";

}  // namespace

extern const DefinicaoModulo DMGeraNotaSaidaPedido{
    .Classe = "TRDMGeraNotaSaidaPedido",
    .Transacoes = {{"TrGeraNotaSaidaPedido"}, {"TrGeraNFInfDevolucao"}},
    .Queries =
        {{.Nome = "QPedidos", .Sql = SqlPedidos, .Transacao = "TrGeraNotaSaidaPedido"},
         {.Nome = "QItensPedido",
          .Sql = SqlItensPedido,
          .Transacao = "TrGeraNotaSaidaPedido",
          .Mestre = "QPedidos",
          .FieldLink = "FK_PEDIDOVENDA"},
         {.Nome = "QItensPorGrade",
          .Sql = "select cast(IG.Pk as integer) as Pk, IG.FK_ItensPedidoVenda, IG.FK_AtributosTipoGrade, IG.Quantidade,\n"
                 "  IG.Quantidade as QuantidadeOriginal, A.Descricao as DescricaoAtributo,\n"
                 "  T.DescricaoReduzida as DescricaoTipoGrade\n"
                 "from ItensPedidoVendaPorGrade IG\n"
                 "  left outer join AtributosTiposGrade A on A.Pk = IG.FK_AtributosTipoGrade\n"
                 "  left outer join TiposGrade T on T.Pk = A.FK_TiposGrade\n"
                 "where IG.FK_ITENSPEDIDOVENDA = :Pk\n"
                 "order by IG.Pk",
          .Transacao = "TrGeraNotaSaidaPedido",
          .Mestre = "QItensPedido",
          .FieldLink = "FK_ITENSPEDIDOVENDA"},
         {.Nome = "QMovtoNumeroSerie",
          .Sql = SqlNumeroSerie("FK_ItensPedidoVenda"),
          .Transacao = "TrGeraNotaSaidaPedido",
          .Mestre = "QItensPedido",
          .FieldLink = "FK_ITENSPEDIDOVENDA"},
         {.Nome = "QInformacoesNFDevolucao",
          .Sql = SqlInformacoesDevolucao("ItensPedidoVenda IP on IP.Pk = D.FK_ItensPedidoVenda", "",
                                         "IP.FK_PedidoVenda = :Pk"),
          .Transacao = "TrGeraNotaSaidaPedido",
          .Mestre = "QPedidos",
          .FieldLink = "FK_PEDIDOVENDA"},
         {.Nome = "QItensVendedores",
          .Sql = "select VP.FK_Vendedor, VP.PercentualComissao as PercentualComissaoVend, IV.PercentualComissao,\n"
                 "  IV.ValorComissao, IV.BaseComissao, IV.FK_ItensPedidoVenda\n"
                 "from VendedorPedidoVenda VP\n"
                 "  join ItensVendedorPedido IV on IV.FK_VendedorPedidoVenda = VP.Pk\n"
                 "where VP.FK_PedidoVenda = :FK_PEDIDOVENDA\n"
                 "order by VP.Pk, IV.Pk"},
         {.Nome = "QDefParcelas",
          .Sql = "select DP.NumeroParcela, DP.QtdeDiasParcela, DP.Valor, DP.FK_TipoPagamentoRecebimento\n"
                 "from DefinicaoParcelasPedido DP\n"
                 "  join DefinicaoTituloPedido DT on DT.Pk = DP.FK_DefinicaoTituloPedido\n"
                 "where DT.FK_PedidoVenda = :FK_PedidoVenda\n"
                 "order by DT.Pk, DP.NumeroParcela, DP.Pk"},
         {.Nome = "QGeraNFInfDevolucao", .Sql = SqlGeraNFInfDevolucao, .Transacao = "TrGeraNFInfDevolucao"},
         {.Nome = "QItensInfDevolucao",
          .Sql = SqlInformacoesDevolucao("ItensOrcamento IT on IT.Pk = D.FK_ItensOrcamento",
                                         ",\n  G.CodigoProduto as CodigoProdutoSistema, IT.CodigoItem",
                                         "IT.FK_Orcamento = :FK_Orcamento") +
                 "\nunion all\n" +
                 SqlInformacoesDevolucao("ItensPedidoVenda IT on IT.Pk = D.FK_ItensPedidoVenda",
                                         ",\n  G.CodigoProduto as CodigoProdutoSistema, IT.CodigoItem",
                                         "IT.FK_PedidoVenda = :FK_PedidoVenda"),
          .Transacao = "TrGeraNFInfDevolucao",
          .Mestre = "QGeraNFInfDevolucao",
          .FieldLink = "FK_PEDIDOVENDA"}},
    .Provedores = {{.Nome = "dspGeraNotaSaidaPedido", .DataSet = "QPedidos", .SomenteLeitura = true},
                   {.Nome = "dspItensVendedores", .DataSet = "QItensVendedores", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PEDIDOVENDA", "PEDIDOVENDA"}}},
                   {.Nome = "dspDefParcelas", .DataSet = "QDefParcelas", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PedidoVenda", "PEDIDOVENDA"}}},
                   {.Nome = "dspGeraNFInfDevolucao", .DataSet = "QGeraNFInfDevolucao", .SomenteLeitura = true}},
};
