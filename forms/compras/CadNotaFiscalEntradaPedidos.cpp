// The incoming invoice generated from purchase orders: the order dialog's
// five datasets copied into a new invoice (header, items with their lots,
// serial numbers and deliveries, order links with the credit used, and the
// title with the installments of the orders' plans).
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNotaEntradaPedido.h"
#include "platform/data/Field.h"

namespace GNE = GeracaoNotaEntrada;

namespace {

// The item columns of the invoice taken from the order item's.
const std::pair<const char*, const char*> CamposItemDoPedido[] = {
    {"CODIGOPRODUTO", "CalcCodigoProduto"},
    {"CONTROLALOTEPRODUTO", "CalcControlaLoteProduto"},
    {"CONTROLANUMEROSERIE", "CalcControlaNumeroSerie"},
    {"FK_GRADEPRODUTO", "CalcFK_GradeProduto"},
    {"FK_UNIDADEMEDIDA", "CalcFK_UnidadeMedida"},
    {"QUANTIDADEITEM", "CalcQuantidade"},
    {"VALORUNITARIO", "CalcValorUnitario"},
    {"VALORUNITARIOBRUTO", "CalcValorUnitarioBruto"},
    {"QTDEPEDIDO", "CalcQuantidade"},
    {"DESCRICAOPRODUTO", "CalcDescricaoProduto"},
    {"FK_SITUACAOTRIBUTARIAIPI", "CalcFK_SituacaoTributariaIpi"},
    {"FK_ENQUADRAMENTOIPI", "CalcFK_EnquadramentoIpi"},
    {"ALIQUOTAIPI", "CalcAliquotaIpi"},
    {"FK_SITUACAOTRIBUTARIAICMS", "CalcFK_SituacaoTributariaIcms"},
    {"ALIQUOTAICMS", "CalcAliquotaIcms"},
    {"REDUCAOICMS", "CalcReducaoIcms"},
    {"PERCENTUALDESCONTO", "CalcPercentualDesconto"},
    {"FK_CENTROCUSTO", "CalcFK_CentroCusto"},
    {"BASEICMSSUBSTTRIB", "CalcBaseIcmsSubstTrib"},
    {"VALORICMSSUBSTTRIB", "CalcValorIcmsSubstTrib"},
    {"ALIQUOTAICMSSUBSTTRIB", "CalcAliquotaIcmsSubstTrib"},
    {"REDUCAOICMSSUBSTTRIB", "CalcReducaoIcmsSubstTrib"},
    {"IVASUBSTTRIB", "CalcIvaSubstTrib"},
    {"FK_ORDEMPRODUCAO", "CalcFK_OrdemProducao"},
    {"PERCFCPST", "CalcPercFCPST"},
};

// The header columns taken from the current order row.
const std::pair<const char*, const char*> CamposNotaDoPedido[] = {
    {"FK_OPNOTAFISCAL", "CalcFK_OpNotaFiscal"},
    {"FK_ENTIDADES", "CalcFK_Entidades"},
    {"PEDIDOFORNECEDOR", "CalcSeuPedido"},
    {"FK_TIPOCALCULOICMS", "CalcFK_TipoCalculoIcms"},
    {"FRETESEGURODESPACESSBASEIPI", "CalcFreteSeguroDespAcessBaseIpi"},
    {"FK_CENTROCUSTO", "CalcFK_CentroCusto"},
    {"FK_TIPOFRETE", "CalcFK_TipoFrete"},
    {"VALORFRETE", "CalcValorFrete"},
    {"VALORSEGURO", "CalcValorSeguro"},
    {"VALORDESPACESSORIA", "CalcValorDespAcessoria"},
    {"SUBSTTRIBPORTOTAIS", "CalcSubstTribPorTotais"},
    {"BASEICMSSUBTRIBUT", "CalcBaseIcmsSubstTrib"},
    {"VALORICMSSUBTRIBUT", "CalcValorIcmsSubstTrib"},
};

// A key of 0 or none leaves the column empty; other values are copied as they are.
void CopiaDoPedido(TField& Para, const TField& De) {
  // The destination's name decides: a column starting with FK_ treats 0 as no key, while any other
  // column keeps it. An order item with cost centre 0 leaves FK_CENTROCUSTO empty, but a quantity
  // of 0 is written as 0.
  const bool Chave = Para.FieldName().rfind("FK_", 0) == 0;
  if (De.IsNull() || (Chave && De.AsInteger() == 0)) {
    // An empty order value also removes whatever the new record already held in this column, so a
    // default filled in on insertion does not survive the copy.
    if (!Para.IsNull()) Para.Clear();
    return;
  }
  Para.SetValue(De.Value());
}

// Finds the lookup by its component name at run time and refreshes what it shows. A name that is
// not on the form, or that belongs to another kind of control, is passed over silently, so
// renaming the control stops the refresh without an error.
void MostraLookupDaNota(TCadNotaFiscalEntrada& T, const char* Nome) {
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome))) L->AtualizaExibicao();
}

}  // namespace

// Creates the working datasets on first use and then hands out the same object. The dialog call,
// the load and the titles each come here and so see the same rows.
TDadosGeracaoEntrada& TCadNotaFiscalEntrada::DadosPedidos() {
  if (!FDadosPedidos) FDadosPedidos = std::make_shared<TDadosGeracaoEntrada>();
  return *FDadosPedidos;
}

// Runs the whole generation: empties the working datasets, lets the dialog fill them, starts a new
// invoice through the toolbar and loads it from them. If the load finds nothing to generate, the
// insertion just started is cancelled.
void TCadNotaFiscalEntrada::GeraNotaDePedidos() {
  TDadosGeracaoEntrada& Trabalho = DadosPedidos();
  GNE::TDados Dados = Trabalho.Dados();
  for (TClientDataSet* D : {&Dados.Pedidos, &Dados.Itens, &Dados.Lotes, &Dados.NumerosSerie, &Dados.DefParcelas})
    RecriaCdsMemoria(*D);
  // Stays false while the dialog is open and after it is dismissed. RetomaInclusaoEmLote does
  // nothing while it is true.
  NotaGeradaDePedido = false;
  if (!AbreGeraNotaEntradaPedido(this, Dados)) return;
  NotaGeradaDePedido = true;
  // Batch inclusion is switched off for the generated invoice and the fact is remembered, so that
  // RetomaInclusaoEmLote can switch it back on. The mark is set only if the mode was on, so a user
  // who was not in batch mode is not put into it.
  if (Barra().InclusaoEmLote()) {
    FRetomaInclusaoEmLote = true;
    Barra().SetInclusaoEmLote(false);
  }
  if (TCustomButton* Inclue = Barra().BotaoInclue()) Inclue->Click();
  // The click may not end in an insertion. Without this test the order data could be written over
  // an invoice that is merely being shown.
  if (DataSet().State() != TDataSetState::dsInsert) return;
  // One list serves both disabling and enabling, so a dataset added here is covered on the normal
  // path and on the exception path alike.
  const std::vector<TKvClientDataSet*> Suspensos{&DataSet(),           &cdsItensNota(),      &cdsEntregaPedido,
                                                 &cdsMovtoLoteProduto, &cdsMovtoNumeroSerie, &cdsNotasPedidoCompra,
                                                 &cdsTitulosPagar,     &cdsParcelasPagar};
  for (TKvClientDataSet* D : Suspensos) D->DisableControls();
  bool Gerou = false;
  try {
    Gerou = CarregaDadosPedidos();
  } catch (...) {
    // The controls must be enabled again before the exception leaves, or the screen would stay
    // detached from these datasets.
    for (TKvClientDataSet* D : Suspensos) D->EnableControls();
    throw;
  }
  for (TKvClientDataSet* D : Suspensos) D->EnableControls();
  if (Gerou) return;
  auto* Cancela = dynamic_cast<TBtnCancela*>(Barra().BotaoCancela());
  if (!Cancela) return;
  // The confirmation is turned off for this one click, since the user did not ask to cancel, and
  // turned on again afterwards.
  Cancela->ConfirmaCancelamento = false;
  Cancela->Click();
  Cancela->ConfirmaCancelamento = true;
}

// Turns batch inclusion back on after a generated invoice. It waits until NotaGeradaDePedido is
// false and clears its own mark first, so the mode is restored once per generation.
void TCadNotaFiscalEntrada::RetomaInclusaoEmLote() {
  if (NotaGeradaDePedido || !FRetomaInclusaoEmLote) return;
  FRetomaInclusaoEmLote = false;
  Barra().SetInclusaoEmLote(true);
}

// Fills the inserted invoice in a fixed order: header, items with their lots, serial numbers and
// deliveries, totals, order links, title. It returns false when there are no orders or no items;
// the header may already be filled by then, and the caller cancels the insertion.
bool TCadNotaFiscalEntrada::CarregaDadosPedidos() {
  TDadosGeracaoEntrada& Trabalho = DadosPedidos();
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& W = Trabalho.cdsItensPedido;
  TKvClientDataSet& N = DataSet();
  if (P.IsEmpty()) return false;
  // Discounts are added up over all the orders and their numbers joined with a slash: orders 10
  // and 12 give "10/12".
  TDecimal Descontos;
  std::string Numeros;
  for (P.First(); !P.Eof(); P.Next()) {
    Descontos += P.FieldByName("CalcValorDesconto").AsBCD();
    Numeros += (Numeros.empty() ? "" : "/") + P.FieldByName("CalcNumeroPedido").AsString();
  }
  // The rest from the last order.
  P.Last();
  // Reads the row the cursor is on, so freight, insurance and expenses are not summed: orders with
  // freight 30 and 50 give an invoice with 50.
  for (const auto& [Para, De] : CamposNotaDoPedido) CopiaDoPedido(N.FieldByName(Para), P.FieldByName(De));
  MostraLookupDaNota(*this, "DbLCBOpNotaFiscal");
  MostraLookupDaNota(*this, "DbLCBFornecedores");
  // Called after the copy, when the operation's key is already in the header.
  AplicaOperacao();
  // A single order keeps its percentage along with its value. Percentages of several orders cannot
  // be merged, so they become zero and the summed value stands alone: 10.00 and 5.50 give 15.50.
  if (P.RecordCount() == 1) {
    N.FieldByName("PERCDESCONTO").SetAsBCD(P.FieldByName("CalcPercDesconto").AsBCD());
    N.FieldByName("VALORDESCONTO").SetAsBCD(P.FieldByName("CalcValorDesconto").AsBCD().ComEscala(2));
  } else {
    N.FieldByName("PERCDESCONTO").SetAsBCD(TDecimal());
    N.FieldByName("VALORDESCONTO").SetAsBCD(Descontos.ComEscala(2));
  }
  N.FieldByName("PEDIDOSCOMPRA").SetAsString(Numeros);

  TKvClientDataSet& I = cdsItensNota();
  TKvClientDataSet& L = Trabalho.cdsDadosLotesItemPedido;
  TKvClientDataSet& S = Trabalho.cdsDadosNuneroSerieItemPedido;
  // The items enter the invoice in the order of this key, not in the order of the dialog. The
  // index is removed after the loop, before the test for no items can return.
  W.SetIndexFieldNames("CalcFK_GradeProduto");
  int Itens = 0;
  for (W.First(); !W.Eof(); W.Next()) {
    I.Append();
    // The key is drawn here, before posting, because the lot, serial number and delivery rows
    // below refer to the item by it.
    I.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSNOTAENTRADA"));
    I.FieldByName("FK_NOTAFISCALENTRADA").SetValue(N.FieldByName("PK").Value());
    for (const auto& [Para, De] : CamposItemDoPedido) CopiaDoPedido(I.FieldByName(Para), W.FieldByName(De));
    CompletaItemGerado();
    // Taken while the new item is still the record being edited; the lots below use it. A result
    // of 0 leaves their stock column unset.
    const int Estoque = EstoqueNaturezaItem();
    I.Post();
    ++Itens;
    const int Item = I.FieldByName("PK").AsInteger();
    const int ItemPedido = W.FieldByName("CalcPk").AsInteger();
    // The lots of all the order items share one dataset, so it is read from the start for each
    // item and the rows of other items are skipped. The serial numbers below work the same way.
    for (L.First(); !L.Eof(); L.Next()) {
      if (L.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() != ItemPedido) continue;
      cdsMovtoLoteProduto.Append();
      cdsMovtoLoteProduto.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(Item);
      for (const char* Campo : {"FK_LOTEPRODUTO", "QUANTIDADE", "NUMERO", "VALIDADE", "OBSERVACAO", "ENTRADASAIDA"})
        cdsMovtoLoteProduto.FieldByName(Campo).SetValue(L.FieldByName(Campo).Value());
      if (Estoque != 0) cdsMovtoLoteProduto.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
      cdsMovtoLoteProduto.FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
      cdsMovtoLoteProduto.Post();
    }
    for (S.First(); !S.Eof(); S.Next()) {
      if (S.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() != ItemPedido) continue;
      cdsMovtoNumeroSerie.Append();
      cdsMovtoNumeroSerie.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
      cdsMovtoNumeroSerie.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(Item);
      for (const char* Campo : {"FK_GRADEPRODUTO", "FK_NUMEROSERIEPRODUTO", "NUMEROSERIE"})
        cdsMovtoNumeroSerie.FieldByName(Campo).SetValue(S.FieldByName(Campo).Value());
      cdsMovtoNumeroSerie.Post();
    }
    // Each item gets one delivery row, which ties the invoiced quantity to the order and order
    // item it came from.
    cdsEntregaPedido.Append();
    cdsEntregaPedido.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(Item);
    cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(W.FieldByName("CalcPkItensPedido").AsInteger());
    cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").SetAsBCD(W.FieldByName("CalcQuantidade").AsBCD());
    cdsEntregaPedido.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(W.FieldByName("CalcFK_PedidoCompra").AsInteger());
    cdsEntregaPedido.Post();
  }
  W.SetIndexFieldNames("");
  if (Itens == 0) return false;
  if (TKvToolBarDetalhe* Barra = Detalhe("ItensNota")->Barra) Barra->RenumeraItens(0, 0);
  CalculaTotaisNota(false);
  // These links must exist before TitulosDosPedidos runs, because it sums the credit from them.
  for (P.First(); !P.Eof(); P.Next()) {
    cdsNotasPedidoCompra.Append();
    cdsNotasPedidoCompra.FieldByName("FK_NOTAFISCALENTRADA").SetValue(N.FieldByName("PK").Value());
    cdsNotasPedidoCompra.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(P.FieldByName("CalcPk").AsInteger());
    cdsNotasPedidoCompra.FieldByName("CREDITOUTILIZADO").SetAsBCD(P.FieldByName("CalcCreditoUtilizado").AsBCD());
    cdsNotasPedidoCompra.Post();
  }
  // The loop above ended past the last row. The title takes its payment terms from the current
  // order, so the cursor goes back to the last one, the same that supplied the header.
  P.Last();
  TitulosDosPedidos();
  return true;
}

// Builds the title from the current order row and the installment plan. It expects the order
// cursor to be positioned and the order links to be posted.
void TCadNotaFiscalEntrada::TitulosDosPedidos() {
  TDadosGeracaoEntrada& Trabalho = DadosPedidos();
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& Plano = Trabalho.cdsDadosDefParcelas;
  TKvClientDataSet& Ti = cdsTitulosPagar;
  TKvClientDataSet& N = DataSet();
  // Without an open title dataset the invoice is still generated, just with no title.
  if (!Ti.Active()) return;
  // An insertion already pending is reused instead of appending a second title.
  if (Ti.IsEmpty() && Ti.State() != TDataSetState::dsInsert)
    Ti.Append();
  else if (!Ti.EmEdicao())
    Ti.Edit();
  CopiaDoPedido(Ti.FieldByName("FK_CONDICAOPAGAMENTO"), P.FieldByName("CalcFK_CondicaoPagamento"));
  CopiaDoPedido(Ti.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO"), P.FieldByName("CalcFK_TipoPagamento"));
  Ti.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(P.FieldByName("CalcNumeroParcelas").AsInteger());
  // The title's dates: the order's issue when its plan counts from the order.
  const bool DoPedido = P.FieldByName("CalcAPartirPedido").AsString() == "S";
  const TDateTime Emissao =
      DoPedido ? P.FieldByName("CalcDataEmissao").AsDateTime() : N.FieldByName("DATAEMISSAO").AsDateTime();
  // Called after each GeraTituloPagar, so the dates chosen above are the ones that remain. It
  // checks for a row and reopens it for editing because that call may leave the title in another
  // state.
  const auto DatasDoTitulo = [&Ti, Emissao] {
    if (!Ti.Active() || (Ti.IsEmpty() && Ti.State() != TDataSetState::dsInsert)) return;
    if (!Ti.EmEdicao()) Ti.Edit();
    for (const char* Data : {"DATALANCAMENTO", "DATAEMISSAO"}) Ti.FieldByName(Data).SetAsDateTime(Emissao);
  };
  // With this setting off the credit stays zero, and the credit block further down is skipped even
  // if the orders used some.
  const bool Antecipacao = CampoConfiguracaoLoja("GeraTituloAntecipacaoPedido").AsString() == "S";
  TDecimal Credito;
  if (Antecipacao)
    for (cdsNotasPedidoCompra.First(); !cdsNotasPedidoCompra.Eof(); cdsNotasPedidoCompra.Next())
      Credito += cdsNotasPedidoCompra.FieldByName("CREDITOUTILIZADO").AsBCD();
  std::vector<GNE::TLinhaPlano> Linhas;
  for (Plano.First(); !Plano.Eof(); Plano.Next())
    Linhas.push_back({.Numero = Plano.FieldByName("CalcNumeroParcela").AsInteger(),
                      .Dias = Plano.FieldByName("CalcQtdeDiasParcela").AsInteger(),
                      .Valor = Plano.FieldByName("CalcValor").AsBCD(),
                      .TipoPagamento = Plano.FieldByName("CalcFK_TipoPagamentoRecebimento").AsInteger()});
  // This is the function of the GNE namespace, which turns the plan's lines into installments; the
  // method of the same name called further down receives its result.
  const std::vector<GNE::TParcelaPlano> Parcelas = GNE::ParcelasDoPlano(Linhas, Antecipacao);
  // Credit used replaces what was copied from the order: the count becomes the number of
  // installments actually computed, and the payment condition is emptied. If the order states 3
  // installments and 2 are computed, the title gets 2.
  if (Credito > TDecimal()) {
    Ti.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(static_cast<int>(Parcelas.size()));
    Ti.FieldByName("VALORCREDITO").SetAsBCD(Credito.ComEscala(2));
    Ti.FieldByName("FK_CONDICAOPAGAMENTO").Clear();
  }
  GeraTituloPagar(true, TDecimal());
  DatasDoTitulo();
  // With no plan lines converted, the installments are left as the first GeraTituloPagar call made
  // them.
  if (!Parcelas.empty()) ParcelasDoPlano(Parcelas);
  // The payment condition may have been cleared above, so its lookup is refreshed.
  MostraLookupDaNota(*this, "DbLCBCondicaoPagamento");
  GeraTituloPagar(false, TDecimal());
  DatasDoTitulo();
}
