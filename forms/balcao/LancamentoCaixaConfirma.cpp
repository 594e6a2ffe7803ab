// "&Confirma" of the cash register: the orders rewritten with their share of
// the discount, their commissions recomputed, their invoices made by the
// database when they are invoiced now, the titles with their histories and
// installments, one settlement per settled payment with its paid
// installments and its cheque or card control, one movement per payment with
// the orders it received, the invoices' messages and authentication, all in
// one server transaction; then the invoices printed and the selection back.
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/faturamento/MacrosAutenticacaoNotas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/balcao/CaixaExpresso.h"
#include "regras/balcao/PedidosRecebidos.h"
#include "regras/balcao/RecebimentoCaixa.h"

namespace {

namespace RPR = RegrasPedidosRecebidos;
namespace RCC = RegrasCaixaExpresso;

constexpr const char* TituloImpressaoRecebimento = "Impressão de Nota Fiscal";

bool LojaSimConfirma(const char* Campo) { return CampoConfiguracaoLoja(Campo).AsString() == "S"; }

// Kinds for which this is true get no settlement in GeraBaixasRecebimento, only a cash movement
// with settlement 0, and AtualizaParcelasTitulos keeps the kind on the installment itself.
bool SemBaixaNoCaixa(int Tipo) { return !RCC::TemBaixa(Tipo); }

// The values of a list of values each followed by ";".
std::vector<std::string> ValoresDaLista(std::string Lista) {
  // ExtraiToken takes the leading value off the list on each turn, which is what ends the loop, so
  // the list is received by value and the caller's text stays whole. Empty values are dropped:
  // "12;;15;" gives 12 and 15.
  std::vector<std::string> Valores;
  while (!Lista.empty())
    if (std::string V = ExtraiToken(Lista, U';'); !V.empty()) Valores.push_back(V);
  return Valores;
}

// Runs a provider's query or procedure with fresh parameters. The dataset is closed first because
// an open one would keep its old rows, FetchParams brings the parameter list that ParamByName
// searches, and the values must be set before Open sends them.
void AbreComParametros(TKvClientDataSet& D, const std::vector<std::pair<const char*, TValor>>& Parametros) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Parametros) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

}  // namespace

void TLancamentoCaixa::CriaConfirmacao() {
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {
      {&cdsAtualizaPedidos, "dspAtualizaPedidosCaixa"},
      {&cdsProcRecalculaComissoes, "dspProcRecalculaComissoes"},
      {&cdsProcGeraNotasSaidaPedido, "dspProcGeraNotasSaidaPedido"},
      {&cdsCalculaMensagens, "dspCalculaMensagens"},
      {&cdsAutenticacaoDigital, "dspAutenticacaoDigital"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &Modulo();
    D->ProviderName = Provedor;
  }
  // The items come nested in each order's row, so their dataset is bound to that field again at
  // every opening. From then on it shows the items of the order the cursor is on, which
  // AtualizaPedidosRecebidos counts on.
  cdsAtualizaPedidos.AfterOpen = [this](TClientDataSet&) {
    cdsAtualizaItensPedido.SetDataSetField(&cdsAtualizaPedidos.FieldByName("QAtualizaItensPedidos"));
  };
  Botao("BtnConfirma").OnClick = [this](TComponent*) { BtnConfirmaClick(); };
}

void TLancamentoCaixa::BtnConfirmaClick() {
  if (!FRecebendo || !VerificaRecebimentoCompleto()) return;
  // Asked before the transaction starts, so that none waits on the answer.
  const bool ConfirmaEntrega = LojaSimConfirma("UsaConfirmacaoEntrega");
  // The question is asked only in stores that confirm deliveries, since the first test
  // short-circuits the second. Without confirmation the invoices are made now; with it, only the
  // answer Nao makes them now, and another answer leaves them for later.
  FGeraNotasAgora = !ConfirmaEntrega || Mensagem(PerguntaEntregaPosterior, 3, bmSim) == ResultadoModal::Nao;
  bool Concluido = false;
  ExecutaAguardandoMetodo(this, ConfirmaEntrega ? TextoConcluindoRecebimento : TextoGerandoNotaFiscal,
                          [this, &Concluido] { Concluido = ConcluiRecebimento(); });
  if (!Concluido) return;
  // The receipt is written: whatever printing does, the form goes back to the selection.
  if (FGeraNotasAgora) {
    try {
      ImprimeNotasRecebimento();
    } catch (const std::exception& E) {
      Mensagem(MensagemImpressaoNaoRealizada + std::string(E.what()), 1);
    }
  }
  RetornaParaSelecao();
  LimpaPedidosSelecionados();
  MostraSaldoCaixa();
  SangriaPendente();
}

bool TLancamentoCaixa::VerificaRecebimentoCompleto() {
  if (Valor(cdsTempTitulosReceber, "ValorTotal").EhZero()) {
    Mensagem(MensagemRecebimentoNaoRealizado, 1);
    return false;
  }
  TKvClientDataSet& P = cdsTempParcelasReceber;
  // Each installment must be paid to the exact amount: 99,90 paid of 100,00 fails, and so would
  // 100,10. The walk stops at the first difference, and the controls are disabled so that the grid
  // does not follow the cursor meanwhile.
  bool Completo = true;
  P.DisableControls();
  for (P.First(); !P.Eof() && Completo; P.Next())
    Completo = Valor(P, "CalcValorBaixado") == Valor(P, "VALORTOTAL");
  P.First();
  P.EnableControls();
  if (!Completo) Mensagem(MensagemValoresEmAberto, 1);
  return Completo;
}

void TLancamentoCaixa::Aplica(TKvClientDataSet& D) {
  // An inactive dataset has nothing pending and is skipped. ApplyUpdates(0) tolerates no rejected
  // record and returns the number of errors, and turning that into an exception is what sends
  // ConcluiRecebimento to its rollback instead of on to the next step.
  if (D.Active() && D.ApplyUpdates(0) != 0) throw std::runtime_error(MensagemGravacaoRecusada(D));
}

// Writes the whole receipt or nothing. The steps signal failure by throwing; the one handler
// undoes the work and shows the message, and the result stays false. A new step that merely
// returned an error code would be committed unnoticed.
bool TLancamentoCaixa::ConcluiRecebimento() {
  std::string Lista;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    Lista += cdsPedidosVenda.FieldByName("CalcPK").AsString() + ";";
  FChavesNotas.clear();
  FNumerosNotas.clear();
  FPagoParcela.clear();
  // Balance and save point are taken before the first change, because DesfazRecebimento needs the
  // state from before this attempt. FPagoParcela is emptied above for a like reason: amounts left
  // by a failed attempt would count installments as already paid.
  const TDecimal Saldo = Caixa.Saldo();
  const int MarcaTitulos = cdsTitulosPagarReceber.SavePoint();
  const std::vector<TKvClientDataSet*> Retidos{&cdsTitulosPagarReceber, &Caixa.cdsMovimentoCaixa};
  bool Concluido = false;
  try {
    AbreComParametros(cdsAtualizaPedidos, {{"sListaPks", TValor::Texto(Lista)}});
    ConfereSePodemSerRecebidos();
    Baixas.Abre();
    cdsPedidosPorMovimentoCaixa.SetDataSetField(&Caixa.cdsMovimentoCaixa.FieldByName("QPedidosPorMovimento"));
    // GravaMovimentoRecebimento appends these rows without filling PK, and a required field left
    // empty would make Post fail.
    cdsPedidosPorMovimentoCaixa.FieldByName("PK").Required = false;
    cdsTitulosPagarReceber.IniciaTransacao();
    for (TKvClientDataSet* D : Retidos) D->RetemGravacoes();
    FRetendo = true;
    AtualizaPedidosRecebidos();
    // The orders must be on the server before the next two steps: the commission and invoice
    // procedures receive order keys and no amounts, so the new discounts and totals reach them
    // only through the database.
    Aplica(cdsAtualizaPedidos);
    RecalculaComissoesPedidos();
    if (FGeraNotasAgora) GeraNotasPedidos();
    AtualizaHistoricoTitulos();
    GeraBaixasRecebimento();
    // The order follows the references: paid installments point at the titles' installments, and a
    // movement carries the key of its settlement.
    Aplica(cdsTitulosPagarReceber);
    Aplica(Baixas.cdsBaixaPagarReceber);
    Aplica(Caixa.cdsMovimentoCaixa);
    // Each invoice's macros by the state of its own billing address.
    CalculaMensagensNotas(cdsCalculaMensagens, FChavesNotas, 1);
    if (FAutenticacaoDigital) AutenticaNotas(cdsAutenticacaoDigital, FChavesNotas);
    cdsTitulosPagarReceber.ConfirmaTransacao();
    // Released only after the commit has succeeded. A commit that throws still finds the changes
    // retained, and DesfazRecebimento can restore them.
    for (TKvClientDataSet* D : Retidos) D->LiberaGravacoes();
    FRetendo = false;
    Concluido = true;
  } catch (const std::exception& E) {
    DesfazRecebimento(MarcaTitulos, Saldo);
    Mensagem(E.what(), 1);
  }
  cdsAtualizaPedidos.Close();
  Baixas.Fecha();
  return Concluido;
}

// Everything as before the confirmation: the titles' and movements' changes
// back, the transaction rolled back, the plan and payments kept.
void TLancamentoCaixa::DesfazRecebimento(int MarcaTitulos, const TDecimal& Saldo) {
  // Retaining begins with the transaction: without it nothing reached the server.
  const bool Iniciada = FRetendo;
  // Updates already applied no longer count as pending, so they are restored first; only then can
  // the save point below take the titles back to the mark.
  if (Iniciada)
    for (TKvClientDataSet* D : {&cdsTitulosPagarReceber, &Caixa.cdsMovimentoCaixa}) D->RestauraGravacoes();
  FRetendo = false;
  cdsTitulosPagarReceber.SetSavePoint(MarcaTitulos);
  Caixa.DesfazMovimentos(Saldo);
  if (cdsAtualizaPedidos.Active()) cdsAtualizaPedidos.CancelUpdates();
  if (Baixas.cdsBaixaPagarReceber.Active()) Baixas.cdsBaixaPagarReceber.CancelUpdates();
  FChavesNotas.clear();
  FNumerosNotas.clear();
  if (!Iniciada) return;
  try {
    // Swallowed so that the caller goes on to show the original error, which is the one that tells
    // the user what stopped the receipt.
    cdsTitulosPagarReceber.DesfazTransacao();
  } catch (const std::exception&) {
    // The server already ended the transaction.
  }
}

// An order changed since it was selected (cancelled, invoiced, received
// elsewhere) is no longer read: the receipt stops before writing anything.
void TLancamentoCaixa::ConfereSePodemSerRecebidos() {
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    if (!cdsAtualizaPedidos.Locate("PK", {cdsPedidosVenda.FieldByName("CalcPK").Value()}, 0))
      throw std::runtime_error(
          MensagemPedidoNaoRecebivel(cdsPedidosVenda.FieldByName("CalcNumeroPedidoVenda").AsString()));
}

// The selected orders read into plain records, rewritten by the rule and written back.
void TLancamentoCaixa::AtualizaPedidosRecebidos() {
  TKvClientDataSet &P = cdsAtualizaPedidos, &I = cdsAtualizaItensPedido;
  const auto Dec = [](TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); };
  // The orders are all gathered before the rule runs, since it works on them together. R refers to
  // the newest record and would dangle after a further emplace_back, so it is used only within its
  // own turn.
  std::vector<RPR::TPedidoRecebido> Pedidos;
  for (P.First(); !P.Eof(); P.Next()) {
    RPR::TPedidoRecebido& R = Pedidos.emplace_back();
    R.PK = P.FieldByName("PK").AsInteger();
    R.FK_SituacaoPedido = P.FieldByName("FK_SITUACAOPEDIDO").AsInteger();
    R.FK_TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger();
    R.DescontoValor = Dec(P, "DESCONTOVALOR");
    R.DescontoPercentual = Dec(P, "DESCONTOPERCENTUAL");
    R.TotalLiquido = Dec(P, "TOTALLIQUIDO");
    R.TotalBruto = Dec(P, "TOTALBRUTO");
    R.BaseIcms = Dec(P, "BASEICMS");
    R.BaseIpi = Dec(P, "BASEIPI");
    R.TotalIcms = Dec(P, "TOTALICMS");
    R.TotalIpi = Dec(P, "TOTALIPI");
    R.ValorFrete = Dec(P, "VALORFRETE");
    R.ValorSeguro = Dec(P, "VALORSEGURO");
    R.ValorDespAcessoria = Dec(P, "VALORDESPACESSORIA");
    R.ValorIr = Dec(P, "VALORIR");
    R.ValorOutrosImpServ = Dec(P, "VALOROUTROSIMPSERV");
    R.FreteSeguroDespAcessBaseIpi = P.FieldByName("FRETESEGURODESPACESSBASEIPI").AsString();
    for (I.First(); !I.Eof(); I.Next())
      R.Itens.push_back({.CodigoItem = I.FieldByName("CODIGOITEM").AsInteger(),
                         .FK_TipoProduto = I.FieldByName("FK_TIPOPRODUTO").AsInteger(),
                         .FK_SituacaoTributariaIcms = I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger(),
                         .FK_SituacaoTributariaIpi = I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").AsInteger(),
                         .Quantidade = Dec(I, "QUANTIDADE"),
                         .ValorUnitario = Dec(I, "VALORUNITARIO"),
                         .ValorTotal = Dec(I, "VALORTOTAL"),
                         .DescontoProporcional = Dec(I, "DESCONTOPROPORCIONAL"),
                         .FreteProporcional = Dec(I, "FRETEPROPORCIONAL"),
                         .SeguroProporcional = Dec(I, "SEGUROPROPORCIONAL"),
                         .DespAcessoriaProporcional = Dec(I, "DESPACESSORIAPROPORCIONAL"),
                         .AliquotaIcms = Dec(I, "ALIQUOTAICMS"),
                         .ReducaoIcms = Dec(I, "REDUCAOICMS"),
                         .BaseIcms = Dec(I, "BASEICMS"),
                         .ValorIcms = Dec(I, "VALORICMS"),
                         .AliquotaIpi = Dec(I, "ALIQUOTAIPI"),
                         .BaseIpi = Dec(I, "BASEIPI"),
                         .ValorIpi = Dec(I, "VALORIPI")});
  }
  std::vector<RPR::TPedidoSelecionado> Selecao;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    Selecao.push_back({.Pk = cdsPedidosVenda.FieldByName("CalcPK").AsInteger(),
                       .ValorDescontoPedido = Valor(cdsPedidosVenda, "CalcValorDescontoPedido"),
                       .ValorDescontoTitulo = Valor(cdsPedidosVenda, "CalcValorDescontoTitulo")});
  const RPR::TConfiguracaoRecebimento Configuracao{
      .SimplesNacional = CampoConfiguracaoLoja("SimplesNacional").AsString(),
      .CalculaBaseIcmsDiferido = CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString()};
  // The rule changes Pedidos in place. The write-back below depends on orders and items keeping
  // their number and sequence, because rows and records are matched by position and not by key.
  RPR::AtualizaPedidosRecebidos(Pedidos, Selecao, Configuracao, FGeraNotasAgora);
  size_t N = 0;
  for (P.First(); !P.Eof(); P.Next(), ++N) {
    const RPR::TPedidoRecebido& R = Pedidos[N];
    P.Edit();
    P.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(R.FK_SituacaoPedido);
    // Only these amounts and the situation go back to the order. Freight, insurance, expenses and
    // the other values were read as input for the rule and keep what the database holds.
    const std::pair<const char*, const TDecimal*> Valores[] = {
        {"DESCONTOVALOR", &R.DescontoValor}, {"DESCONTOPERCENTUAL", &R.DescontoPercentual},
        {"TOTALLIQUIDO", &R.TotalLiquido},   {"TOTALBRUTO", &R.TotalBruto},
        {"BASEICMS", &R.BaseIcms},           {"BASEIPI", &R.BaseIpi},
        {"TOTALICMS", &R.TotalIcms},         {"TOTALIPI", &R.TotalIpi}};
    for (const auto& [Campo, V] : Valores) P.FieldByName(Campo).SetAsBCD(*V);
    P.Post();
    size_t M = 0;
    for (I.First(); !I.Eof(); I.Next(), ++M) {
      const RPR::TItemPedidoRecebido& Item = R.Itens[M];
      I.Edit();
      const std::pair<const char*, const TDecimal*> ValoresItem[] = {
          {"DESCONTOPROPORCIONAL", &Item.DescontoProporcional},
          {"BASEIPI", &Item.BaseIpi},
          {"VALORIPI", &Item.ValorIpi},
          {"BASEICMS", &Item.BaseIcms},
          {"VALORICMS", &Item.ValorIcms},
          {"VALORTOTAL", &Item.ValorTotal}};
      for (const auto& [Campo, V] : ValoresItem) I.FieldByName(Campo).SetAsBCD(V->ComEscala(2));
      I.Post();
    }
  }
}

// Only orders that took a share of the receipt's discount.
void TLancamentoCaixa::RecalculaComissoesPedidos() {
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    if (!Valor(cdsPedidosVenda, "CalcValorDescontoTitulo").EhZero())
      AbreComParametros(cdsProcRecalculaComissoes,
                        {{"iFK_Pedido", TValor::Inteiro32(cdsPedidosVenda.FieldByName("CalcPK").AsInteger())}});
}

// One invoice per order in the selection's order: anything else stops the receipt.
void TLancamentoCaixa::GeraNotasPedidos() {
  // The keys are joined in the selection's order, for example "31;34;", because
  // AtualizaHistoricoTitulos later matches the returned invoices to the orders by position.
  std::string Pedidos;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    Pedidos += cdsPedidosVenda.FieldByName("CalcPK").AsString() + ";";
  AbreComParametros(cdsProcGeraNotasSaidaPedido, {{"sFK_Pedidos", TValor::Texto(Pedidos)},
                                                  {"iFK_SerieNota", TValor::Inteiro32(LeSerieNota())},
                                                  {"dEmissao", TValor::Data(EDDataEmissao->LeValorData())}});
  if (!cdsProcGeraNotasSaidaPedido.IsEmpty()) {
    FChavesNotas = cdsProcGeraNotasSaidaPedido.FieldByName("sFK_Notas").AsString();
    FNumerosNotas = cdsProcGeraNotasSaidaPedido.FieldByName("sNumeroNotas").AsString();
  }
  cdsProcGeraNotasSaidaPedido.Close();
  const size_t Quantidade = static_cast<size_t>(cdsPedidosVenda.RecordCount());
  // With three orders, "81;82;" as keys yields two values and throws, which rolls the receipt
  // back. Accepting a short list would leave the last titles without an invoice or give a title
  // its neighbour's.
  if (ValoresDaLista(FChavesNotas).size() != Quantidade || ValoresDaLista(FNumerosNotas).size() != Quantidade)
    throw std::runtime_error(MensagemNotasNaoGeradas);
}

// The titles stand in the selected orders' order: each takes its invoice, or
// its order's number when the store confirms deliveries or nothing is invoiced now.
void TLancamentoCaixa::AtualizaHistoricoTitulos() {
  const bool ComNotas = FGeraNotasAgora && !LojaSimConfirma("UsaConfirmacaoEntrega");
  std::string Chaves = FChavesNotas, Numeros = FNumerosNotas;
  TKvClientDataSet& T = cdsTitulosPagarReceber;
  cdsPedidosVenda.First();
  // Titles and orders advance together and no key is compared, so both must have the same
  // sequence. Each title also takes one value off the two lists, which are local copies:
  // FChavesNotas stays whole for the messages, the authentication and the printing.
  for (T.First(); !T.Eof(); T.Next(), cdsPedidosVenda.Next()) {
    T.Edit();
    if (ComNotas) {
      const std::string Chave = ExtraiToken(Chaves, U';'), Numero = ExtraiToken(Numeros, U';');
      T.FieldByName("DESCRICAOHISTORICO").SetAsString("TITULO A RECEBER REFERENTE N.FISCAL " + Numero);
      T.FieldByName("DOCUMENTO").SetAsString(Numero);
      T.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(static_cast<int>(StrToInteiro(Chave)));
    } else {
      const std::string Numero = cdsPedidosVenda.FieldByName("CalcNumeroPedidoVenda").AsString();
      T.FieldByName("DESCRICAOHISTORICO").SetAsString("RECEBIMENTO CAIXA PEDIDO " + Numero);
      T.FieldByName("DOCUMENTO").SetAsString(Numero);
    }
    T.Post();
    AtualizaParcelasTitulos();
  }
}

// The current title's installments: document "/" the number in three
// digits, the dates the receipt set, the kinds without settlement kept.
void TLancamentoCaixa::AtualizaParcelasTitulos() {
  const std::string Documento = Utf8::Apara(cdsTitulosPagarReceber.FieldByName("DOCUMENTO").AsString());
  TKvClientDataSet &P = cdsParcelasPagarReceber, &M = cdsTempParcelasReceber;
  for (P.First(); !P.Eof(); P.Next()) {
    const int Numero = P.FieldByName("NUMERODAPARCELA").AsInteger();
    P.Edit();
    // Document 1234 and installment 2 give "1234/002".
    P.FieldByName("DOCUMENTOPARCELA").SetAsString(Documento + "/" + StrZero(3, 0, Numero));
    // LocalizaParcela also leaves the receipt's installment as the current row of M, which the
    // next lines read. When the number is not found, the dates and the kind stay as the title had
    // them.
    if (LocalizaParcela(Numero)) {
      P.FieldByName("DATAVENCIMENTO").SetValue(M.FieldByName("DATAVENCIMENTO").Value());
      P.FieldByName("DATAPREVISAO").SetValue(M.FieldByName("DATAPREVISAO").Value());
      const int Tipo = M.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
      // A kind with a settlement is recorded by that settlement, so it is cleared from the
      // installment. Zero means no kind was chosen and is cleared too.
      if (SemBaixaNoCaixa(Tipo) && Tipo != 0)
        P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
      else
        P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").Clear();
    }
    P.Post();
  }
}

void TLancamentoCaixa::GeraBaixasRecebimento() {
  // One number is drawn for the whole receipt and shared by the rows that link its movements to
  // the orders, which is what keeps several payments together as one receipt.
  FNumeroRecebimento = LeGenerator("G_NumeroRecebimentoCaixa");
  TKvClientDataSet& R = cdsTempBaixas;
  const TDateTime Data = EDDataEmissao->LeValorData();
  R.DisableControls();
  for (R.First(); !R.Eof(); R.Next()) {
    const int Tipo = R.FieldByName("CalcFK_TipoPagamento").AsInteger();
    const int Parcela = R.FieldByName("CalcNumeroParcela").AsInteger();
    const TDecimal ValorPago = Valor(R, "CalcValorParcela");
    int Baixa = 0;
    if (!SemBaixaNoCaixa(Tipo)) {
      // The settlement comes first: ParcelaPaga and the cheque and card controls receive no
      // settlement key, so they rely on the one just made. Its history is filled in afterwards, as
      // the documents are known only once the value has been spread.
      Baixa = Baixas.NovaBaixa(Tipo, ValorPago, Data, "");
      const std::string Documentos = GeraParcelasPagas(Parcela, ValorPago);
      TKvClientDataSet& B = Baixas.cdsBaixaPagarReceber;
      B.Edit();
      B.FieldByName("DESCRICAOHISTORICO").SetAsString("RECBTO TITULO(S): " + Documentos);
      B.Post();
      if (Tipo == RCC::Cheque)
        Baixas.ControleCheque(PagamentoRecebido(), cdsDadosCaixa.FieldByName("Descricao").AsString(), Data);
      else if (Tipo == RCC::CartaoCredito || Tipo == RCC::CartaoDebito)
        Baixas.ControleCartao(PagamentoRecebido(), Data);
    }
    GravaMovimentoRecebimento(Tipo, ValorPago, Parcela, Baixa);
  }
  R.First();
  R.EnableControls();
}

// The row's value spread over the titles' installments of its number by what
// each has open; an installment is settled by the row that completes it.
std::string TLancamentoCaixa::GeraParcelasPagas(int Parcela, const TDecimal& ValorPago) {
  struct TParcelaTitulo {
    int Pk = 0, Entidade = 0;
    TDecimal Total;
    std::string Documento;
  };
  std::vector<TParcelaTitulo> Parcelas;
  std::vector<TDecimal> EmAberto;
  TKvClientDataSet &T = cdsTitulosPagarReceber, &P = cdsParcelasPagarReceber;
  for (T.First(); !T.Eof(); T.Next())
    for (P.First(); !P.Eof(); P.Next())
      if (P.FieldByName("NUMERODAPARCELA").AsInteger() == Parcela) {
        const TParcelaTitulo& Nova = Parcelas.emplace_back(
            TParcelaTitulo{.Pk = P.FieldByName("PK").AsInteger(),
                           .Entidade = T.FieldByName("FK_ENTIDADES").AsInteger(),
                           .Total = Valor(P, "VALORTOTAL"),
                           .Documento = Utf8::Apara(P.FieldByName("DOCUMENTOPARCELA").AsString())});
        // The open amount is the total less what earlier rows of this receipt paid. Indexing
        // FPagoParcela creates a zero entry for an installment not met before, so the first
        // payment sees the full total.
        EmAberto.push_back(Nova.Total - FPagoParcela[Nova.Pk]);
      }
  const std::vector<TDecimal> Cotas = RegrasRecebimentoCaixa::RateiaPagamentoParcelas(ValorPago, EmAberto);
  std::string Documentos;
  for (size_t N = 0; N < Parcelas.size(); ++N) {
    const TParcelaTitulo& Pt = Parcelas[N];
    TDecimal& Pago = FPagoParcela[Pt.Pk];
    // The state before this share decides who settles the installment. With 30 already paid of
    // 100, a share of 70 reaches the total and passes true; a later row with a share of zero finds
    // it settled and passes false, so it is not settled twice.
    const bool JaQuitada = Pago == Pt.Total;
    Pago += Cotas[N];
    Baixas.ParcelaPaga(Pt.Pk, Pt.Entidade, cdsTempBaixas.FieldByName("CalcFK_DevolucaoVenda").Value(), Cotas[N],
                       Pt.Total, !JaQuitada && Pago == Pt.Total);
    Documentos += (Documentos.empty() ? "" : ", ") + Pt.Documento;
  }
  return Documentos;
}

// Reads the current row of cdsTempBaixas, so it is valid only while GeraBaixasRecebimento stands
// on that payment. The bank and cheque fields go as raw values, so an empty one is not turned into
// 0 or blank text here.
TPagamentoCaixa TLancamentoCaixa::PagamentoRecebido() {
  TKvClientDataSet& R = cdsTempBaixas;
  const auto V = [&R](const char* Campo) { return R.FieldByName(Campo).Value(); };
  return {.Tipo = R.FieldByName("CalcFK_TipoPagamento").AsInteger(),
          .Valor = Valor(R, "CalcValorParcela"),
          .Banco = V("CalcFK_Bancos"),
          .Entidade = V("CalcFK_EntidadeCheque"),
          .Agencia = V("CalcAgencia"),
          .Conta = V("CalcContaCorrente"),
          .Cheque = V("CalcCheque"),
          .DataEmissao = V("CalcDataEmissaoCheque"),
          .BomPara = V("CalcBomPara"),
          .Emitente = V("CalcEmitenteCheque"),
          .Observacao = R.FieldByName("CalcObservacao").AsString(),
          .AdmCartao = R.FieldByName("CalcFK_AdmCartao").AsInteger(),
          .ParcelasCartao = R.FieldByName("CalcParcelasCartao").AsInteger(),
          .Aprovacao = R.FieldByName("CalcAprovacao").AsString(),
          .ParcPelaAdministradora = R.FieldByName("CalcParcPelaAdministradora").AsString()};
}

// The payment's movement, with its settlement when it has one, and per order the receipt it belongs to.
void TLancamentoCaixa::GravaMovimentoRecebimento(int Tipo, const TDecimal& ValorPago, int Parcela, int Baixa) {
  // Orders 101 and 102 with installment 2 are described as "Pedido: 101/102 Parc:2". The new
  // movement must stay the current record afterwards, because its PK is read next and the rows
  // appended below are nested in it.
  Caixa.GravaMovimentoCaixa(RCC::Recebimento, KvAmbiente().iPkUsuario,
                            "Pedido: " + NumerosPedidosSelecionados() + " Parc:" + std::to_string(Parcela), ValorPago,
                            0, Tipo, SemBaixaNoCaixa(Tipo) ? 0 : Baixa);
  const int Movimento = Caixa.cdsMovimentoCaixa.FieldByName("PK").AsInteger();
  TKvClientDataSet& M = cdsPedidosPorMovimentoCaixa;
  // Each payment is linked to each selected order, whichever titles its value went to: two
  // payments for three orders leave six rows with the same receipt number.
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next()) {
    M.Append();
    M.FieldByName("NUMERORECEBIMENTO").SetAsInteger(FNumeroRecebimento);
    M.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidosVenda.FieldByName("CalcPK").AsInteger());
    M.FieldByName("FK_MOVIMENTOCAIXA").SetAsInteger(Movimento);
    M.Post();
  }
}

std::string TLancamentoCaixa::NumerosPedidosSelecionados() {
  // Leaves the selection's cursor at its end, so a caller that needs a certain order must position
  // it again, as the loop in GravaMovimentoRecebimento does.
  std::string Numeros;
  for (cdsPedidosVenda.First(); !cdsPedidosVenda.Eof(); cdsPedidosVenda.Next())
    Numeros += (Numeros.empty() ? "" : "/") + cdsPedidosVenda.FieldByName("CalcNumeroPedidoVenda").AsString();
  return Numeros;
}

void TLancamentoCaixa::ImprimeNotasRecebimento() {
  // The keys are those of the receipt just written, since ConcluiRecebimento empties them when it
  // starts. A store that does not issue on saving still has its invoices made, but they are not
  // printed here.
  if (!LojaSimConfirma("EmiteNotaSaidaNaGravacao") || FChavesNotas.empty()) return;
  ImprimeFormularios(this, TituloImpressaoRecebimento, ValoresDaLista(FChavesNotas),
                     cdsDadosCaixa.FieldByName("Fk_ConfiguracaoFormularios").AsInteger(), 1, true, false, true,
                     nullptr, false, false);
}
