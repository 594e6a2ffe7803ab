/*
 * Describes the purchase order as data: SQL constants feed the query definitions, the queries that
 * can be written name an update definition, and the providers publish queries under names of their
 * own. The nest hangs together by keys, since a detail's :Pk stands for the key of the row above
 * it, from order to item to delivery and from order to payment definition to installment. The
 * nest, the requisitions, the last price and the financial procedure share trPedidoCompra, while
 * the copy of an order has a transaction of its own. The one check written here as a function is
 * the delta check of dspRequisicaoCompra.
 */
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/compras/LigacaoRequisicao.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The purchase order as one nest (header, items with their delivery
// schedules, the payment definition with its installments) and the services
// the order forms call around it: the last purchase price of a product from
// a supplier, the bought components of quoted sales items still to order,
// the order's advance title, the open requisitions that may become items and
// the copy of an order.
namespace {

// Builds the definition of one detail level, leaving to the caller what differs between levels.
// Nome, Atualizacao, Mestre and FieldLink are all plain text, and text also converts to the
// std::string of Sql, so two arguments in the wrong order still compile: check the order against
// this signature when adding a level. Mestre names a query of this module and FieldLink the column
// that holds its key, the same column the detail's where clause compares with :Pk.
DefinicaoQuery DetalhePedidoCompra(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                   const char* FieldLink) {
  // The members are named in the order DefinicaoQuery declares them, which the language demands of
  // designated initializers, so they don't follow the order of the parameters. The transaction is
  // fixed because the header query names trPedidoCompra too, which keeps header and details under
  // one transaction. Sql arrives by value and is moved, so its text is not copied a second time
  // here.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trPedidoCompra",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// One order or all of one company, with the quotations its items came from.
const std::string SqlPedidoCompra =
    "select P.Pk, P.FK_CentroCusto, P.FK_ClassFinanceira, P.FK_CondicaoPagamento, P.FK_Empresas, P.FK_Entidades,\n"
    "  P.FK_EntidadesContato, P.FK_OpNotaFiscal, P.FK_SituacaoPedido, P.FK_TipoCalculoIcms, P.FK_TipoFrete,\n"
    "  P.FK_Usuarios, P.BaseFCPST, P.BaseIcms, P.BaseIcmsSubstTrib, P.BaseIpi, P.CodigoPedido, P.Contato,\n"
    "  P.DataEmissao, P.DataEntrega, P.DescontoPercentual, P.DescontoValor, P.EncargoFinanceiro,\n"
    "  P.FreteSeguroDespAcessBaseIpi, P.Mensagem, P.NumeroOrcamento, P.PedidoFornecedor, P.PesoBruto,\n"
    "  P.SubstTribPorTotais, P.TotalBruto, P.TotalIcms, P.TotalIpi, P.TotalLiquido, P.ValorAbatimentos,\n"
    "  P.ValorDespAcessoria, P.ValorEncargoFinan, P.ValorFCPST, P.ValorFrete, P.ValorIcmsSubstTrib, P.ValorIR,\n"
    "  P.ValorOutrosImpServ, P.ValorPagar, P.ValorSeguro,\n"
    "  E.Nome as NomeFornecedor, S.Descricao as DescricaoSituacaoPedido, U.Nome as NomeUsuario,\n"
    "  (select cResult from Proc_CotacoesPedidoCompra(P.Pk)) as CotacoesPedido\n"
    "from PedidoCompra P\n"
    "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
    "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
    "  left outer join Usuarios U on U.Pk = P.FK_Usuarios\n"
    "where " + ChaveOuTodas("P") + "\n"
    "  and P.FK_Empresas = :FK_Empresas";

// The items of the order :Pk. The product's type is reached in two steps, from the item to its
// variant and from the variant to the product, so an item without a variant has no type either;
// the outer joins still return it. Two keys read here decide what other lists offer:
// FK_ComposicaoItemOrcamento takes a component off SqlComposicaoItemOrcamento, whatever quantity
// the item has, and FK_ItensFornecedorCotacao is what the purchase needs module looks for to drop
// an approved quotation already ordered. No order is asked for, so the sequence of the rows is the
// database's choice.
const char* const SqlItensPedidoCompra =
    "select I.Pk, I.FK_CentroCusto, I.FK_ComposicaoItemOrcamento, I.FK_GradeProdutos, I.FK_ItensFornecedorCotacao,\n"
    "  I.FK_NaturezaFiscal, I.FK_OrdemProducao, I.FK_PedidoCompra, I.FK_SituacaoTributariaIcms,\n"
    "  I.FK_SituacaoTributariaIpi, I.FK_UnidadeMedida, I.AliquotaIcms, I.AliquotaIcmsSubstTrib, I.AliquotaIpi,\n"
    "  I.BaseFCPST, I.BaseIcms, I.BaseIcmsSubstTrib, I.BaseIpi, I.CodigoItem, I.DescontoProporcional,\n"
    "  I.DescricaoProduto, I.DespAcessoriaProporcional, I.FreteProporcional, I.IvaSubstTrib, I.PercentualDesconto,\n"
    "  I.PercFCPST, I.PesoBruto, I.Quantidade, I.ReducaoIcms, I.ReducaoIcmsSubstTrib, I.SeguroProporcional,\n"
    "  I.ValorFCPST, I.ValorIcms, I.ValorIcmsSubstTrib, I.ValorIpi, I.ValorTotal, I.ValorUnitario,\n"
    "  I.ValorUnitarioBruto,\n"
    "  G.CodigoProduto, PR.FK_TipoProduto, U.CodigoUnidade, N.CodigoNatureza, N.IncorporaNoTotal,\n"
    "  N.Descricao as DescricaoNatureza\n"
    "from ItensPedidoCompra I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join NaturezaFiscal N on N.Pk = I.FK_NaturezaFiscal\n"
    "where I.FK_PEDIDOCOMPRA = :Pk";

// The key is read as an expression: a row the client sends without one is
// keyed by the table's trigger.
const char* const SqlPrazoEntregaCompra =
    "select cast(E.Pk as integer) as Pk, E.FK_ItensPedidoCompra, E.CodigoEntrega, E.QuantidadePrevista,\n"
    "  E.DataPrevista\n"
    "from EntregaPedidoCompra E\n"
    "where E.FK_ITENSPEDIDOCOMPRA = :Pk";

// The payment type's description is what the installments generated take.
const char* const SqlTituloPedidoCompra =
    "select T.Pk, T.FK_PedidoCompra, T.FK_TipoPagamentoRecebimento, T.FK_CondicaoPagamento, T.NumeroParcelas,\n"
    "  T.ParcelasAPartirPedido, T.ValorTotal, T.FK_ClassFinanceira, TP.Descricao as CalcTipoPagamento\n"
    "from DefinicaoTituloPedido T\n"
    "  left outer join TipoPagamentoRecebimento TP on TP.Pk = T.FK_TipoPagamentoRecebimento\n"
    "where T.FK_PEDIDOCOMPRA = :Pk";

// Here :Pk is the key of the payment definition, not of the order: a definition with key 40 and
// three installments gives the three rows whose FK_DEFINICAOTITULOPEDIDO is 40. Descricao comes
// from the payment type of the installment itself, which may differ from the type of the
// definition above it, and is null when the installment has none. The rows come in no promised
// order, so code that needs them in sequence has to go by NumeroParcela.
const char* const SqlParcelasPedidoCompra =
    "select DP.Pk, DP.FK_DefinicaoTituloPedido, DP.FK_TipoPagamentoRecebimento, DP.DataVencimento,\n"
    "  DP.NumeroParcela, DP.QtdeDiasParcela, DP.Valor, TP.Descricao\n"
    "from DefinicaoParcelasPedido DP\n"
    "  left outer join TipoPagamentoRecebimento TP on TP.Pk = DP.FK_TipoPagamentoRecebimento\n"
    "where DP.FK_DEFINICAOTITULOPEDIDO = :Pk";

// The components bought (not produced) of quotation items that became sales
// order items of the company, that no purchase order item covers yet; the
// quantity is the component's times the sales item's.
const char* const SqlComposicaoItemOrcamento =
    "select C.Pk, C.FK_GradeProduto, C.FK_UnidadeMedida, C.FK_CustoItemOrcamento, C.DescricaoProduto,\n"
    "  C.ValorCustoUnitario, U.CodigoUnidade, G.CodigoProduto,\n"
    "  cast(C.Quantidade * IPV.Quantidade as numeric(18,6)) as Quantidade\n"
    "from ComposicaoItemOrcamento C\n"
    "  left outer join ItensPedidoCompra IPC on IPC.FK_ComposicaoItemOrcamento = C.Pk\n"
    "  left outer join CustoItemOrcamento CI on CI.Pk = C.FK_CustoItemOrcamento\n"
    "  left outer join ItensOrcamItensPedVenda L on L.FK_ItensOrcamento = CI.FK_ItensOrcamento\n"
    "  left outer join ItensPedidoVenda IPV on IPV.Pk = L.FK_ItensPedidoVenda\n"
    "  left outer join PedidoVenda PV on PV.Pk = IPV.FK_PedidoVenda\n"
    "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
    "where IPC.FK_ComposicaoItemOrcamento is null\n"
    "  and L.Pk is not null\n"
    "  and PV.FK_Empresas = :iFK_Empresas\n"
    "  and C.GeraOrdemProducao = 'N'\n"
    "  and (coalesce(cast(:iFK_GradeProduto as integer), 0) = 0 or C.FK_GradeProduto = :iFK_GradeProduto)\n"
    "  and (coalesce(cast(:iFK_PedidoVenda as integer), 0) = 0 or IPV.FK_PedidoVenda = :iFK_PedidoVenda)\n"
    "order by C.Pk";

// The company's requisitions neither quoted nor ordered, by limit date (the
// empty date leaves it open), product, type, brand and group (0: any).
const std::string SqlRequisicaoCompraPedido =
    "select R.Pk, R.FK_CentroCusto, R.FK_GradeProduto, R.FK_ItensPedidoCompra, R.Codigo, R.Data, R.DataLimite,\n"
    "  R.Quantidade, R.DescricaoProduto, G.CodigoProduto\n"
    "from RequisicaoCompra R\n"
    "  join GradeProduto G on G.Pk = R.FK_GradeProduto\n"
    "  join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "where R.FK_Empresas = :iFK_Empresas\n"
    "  and R.FK_ItensCotacao is null and R.FK_ItensPedidoCompra is null\n"
    "  and (coalesce(cast(:dLimite as date), date '1899-12-30') = date '1899-12-30' or R.DataLimite <= :dLimite)\n"
    "  and (coalesce(cast(:iFK_GradeProduto as integer), 0) = 0 or R.FK_GradeProduto = :iFK_GradeProduto)\n"
    "  and (coalesce(cast(:iFK_TipoProduto as integer), 0) = 0 or PR.FK_TipoProduto = :iFK_TipoProduto)\n"
    "  and (coalesce(cast(:iFK_Marcas as integer), 0) = 0 or PR.FK_Marcas = :iFK_Marcas)\n"
    "  and " + FiltroGrupoProduto("iFk_GrupoProduto", "PR.Pk", true) + "\n"
    "order by R.Codigo";

// The order links requisitions to its items; a requisition is linked only to
// an item of an order of its own company.
const TLigacaoRequisicao LigacaoRequisicaoPedido{
    .Coluna = "FK_ITENSPEDIDOCOMPRA",
    .SqlOutraEmpresa = "select 1 from ITENSPEDIDOCOMPRA I\n"
                       "  join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA\n"
                       "where I.PK = :ITEM and not exists (select 1 from REQUISICAOCOMPRA R\n"
                       "  where R.PK = :REQUISICAO and R.FK_EMPRESAS = P.FK_EMPRESAS)",
    .SoExistentes = "O pedido de compra somente liga requisições existentes aos seus itens.",
    .OutraEmpresa = "A requisição somente é ligada a um item de pedido de compra da sua empresa."};

// Gives the shared link check the shape a provider's ConfereDelta takes, with the order's own
// rules filled in. The SqlOutraEmpresa of those rules searches for the mismatch, not for the
// match: with an item of an order of company 1 and a requisition of company 2 it returns a row,
// and with both of company 1 it returns none. Keep that sense when changing the query, or the
// meaning of its answer is reversed.
void RequisicaoLigadaAoPedidoDaEmpresa(const TDelta& Delta, TKvDataBase& Banco) {
  // Nothing is returned and nothing is caught here, so an exception raised by the check goes
  // straight on to whoever is applying the delta. The database is the caller's, handed on as it
  // came.
  ConfereLigacaoRequisicao(LigacaoRequisicaoPedido, Delta, Banco);
}

}  // namespace

// The word extern gives this constant external linkage, which a const at namespace scope lacks by
// default. The std::string constants it copies are initialized from top to bottom, so they must
// stay above it. The parts find each other by text alone: DataSet, Mestre, Atualizacao and
// Transacao repeat a Nome, and a misspelt one still compiles. QFinanceiroPeloPedido must keep
// trPedidoCompra, since only that transaction sees the order's rows before they are committed. In
// QComposicaoItemOrcamento a component quantity of 2.5 for a sales item of 4 is offered as 10.
extern const DefinicaoModulo DMCadPedidoCompra{
    .Classe = "TRDMCadPedidoCompra",
    .Transacoes = {{"trPedidoCompra"}, {"TrDuplicaPedido"}},
    .Atualizacoes = {{.Nome = "updPedidoCompra", .Tabela = "PEDIDOCOMPRA"},
                     {.Nome = "updItensPedido", .Tabela = "ITENSPEDIDOCOMPRA"},
                     {.Nome = "updPrazoEntrega", .Tabela = "ENTREGAPEDIDOCOMPRA"},
                     {.Nome = "updTituloPedido", .Tabela = "DEFINICAOTITULOPEDIDO"},
                     {.Nome = "updParcelasPedido", .Tabela = "DEFINICAOPARCELASPEDIDO"},
                     {.Nome = "updRequisicaoCompra", .Tabela = "REQUISICAOCOMPRA"}},
    .Queries =
        {{.Nome = "QPedidoCompra", .Sql = SqlPedidoCompra, .Transacao = "trPedidoCompra", .Atualizacao = "updPedidoCompra"},
         DetalhePedidoCompra("QItensPedido", "updItensPedido", SqlItensPedidoCompra, "QPedidoCompra", "FK_PEDIDOCOMPRA"),
         DetalhePedidoCompra("QPrazoEntrega", "updPrazoEntrega", SqlPrazoEntregaCompra, "QItensPedido",
                             "FK_ITENSPEDIDOCOMPRA"),
         DetalhePedidoCompra("QTituloPedido", "updTituloPedido", SqlTituloPedidoCompra, "QPedidoCompra",
                             "FK_PEDIDOCOMPRA"),
         DetalhePedidoCompra("QParcelasPedido", "updParcelasPedido", SqlParcelasPedidoCompra, "QTituloPedido",
                             "FK_DEFINICAOTITULOPEDIDO"),
         {.Nome = "qUltimoPrecoCompra",
          .Sql = "select F.PrecoUltimaCompra, F.AliquotaIpi\n"
                 "from FornecedorProduto F\n"
                 "where F.FK_Entidades = :Fk_Entidades and F.FK_Produtos = :Fk_Produtos",
          .Transacao = "trPedidoCompra"},
         {.Nome = "QComposicaoItemOrcamento", .Sql = SqlComposicaoItemOrcamento},
         {.Nome = "QFinanceiroPeloPedido",
          .Sql = "select cResult from P_FinanceiroPedidoCompra(:IFK_PedidoCompra)",
          .Transacao = "trPedidoCompra"},
         {.Nome = "QRequisicaoCompra",
          .Sql = SqlRequisicaoCompraPedido,
          .Transacao = "trPedidoCompra",
          .Atualizacao = "updRequisicaoCompra"},
         {.Nome = "QDuplicaPedido",
          .Sql = "select iPkPedidoGerado from P_DuplicaPedidoCompra(:iPkPedidoOrigem)",
          .Transacao = "TrDuplicaPedido"}},
    .Provedores = {{.Nome = "dspCadPedidoCompra", .DataSet = "QPedidoCompra"},
                   {.Nome = "dspUltimoPrecoCompra", .DataSet = "qUltimoPrecoCompra", .SomenteLeitura = true},
                   {.Nome = "dspComposicaoItemOrcamento", .DataSet = "QComposicaoItemOrcamento", .SomenteLeitura = true},
                   // Run by the order's save, in its transaction, before the commit.
                   {.Nome = "dspFinanceiroPeloPedido",
                    .DataSet = "QFinanceiroPeloPedido",
                    .ChavesMestre = {{"IFK_PedidoCompra", "PEDIDOCOMPRA"}},
                    .Operacao = TipoDireito::Inclui},
                   {.Nome = "dspRequisicaoCompra",
                    .DataSet = "QRequisicaoCompra",
                    .ConfereDelta = RequisicaoLigadaAoPedidoDaEmpresa},
                   {.Nome = "dspDuplicaPedido",
                    .DataSet = "QDuplicaPedido",
                    .ChavesMestre = {{"iPkPedidoOrigem", "PEDIDOCOMPRA"}},
                    .Operacao = TipoDireito::Inclui}},
};
