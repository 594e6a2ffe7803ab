// The receipt of a counter sale: the payments until they cover the sale, the
// change of money beyond it, and the confirmation that stores the sale, its
// settled title, the payments' controls and its cash movements in one transaction.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"

namespace {

namespace RCR = RegrasCaixaExpresso;

// Used both as the mask of the amount and as the sample text for the width of the amount and
// change boxes.
const char* const PictureRecebimento = "999.999.999,99";
// The same history text goes to the title and to its settlements.
const char* const HistoricoRecebimento = "Recebimento Caixa";
const char* const TituloImpressaoVenda = "Impressão de Nota Fiscal";

std::string TextoValorRecebimento(const TDecimal& Valor) { return FormataNumero("#,##0.00", TValor::Decimal(Valor)); }

}  // namespace

// Builds the receiving panel below the sale panel, which must exist already since its bounds are
// read. The cash group and the value edit come before CriaGruposPagamento, which uses both. The
// payments live in cdsTempRecebtos, a memory list shown by the grid and walked again when the sale
// is saved.
void TCaixaExpresso::CriaRecebimento() {
  PCaixa = CriaEm<TPanel>(*this, PanelDados(), "PCaixa");
  TDisposicao D(*PCaixa, 110);
  D.Em(8, 8);
  DbLCBTipoRecebimento = CriaCaixaSelecao(this, "DbLCBTipoRecebimento", "TiposPagamentoCaixa");
  DbLCBTipoRecebimento->AtribuiBotaoAdicional(false);
  // The type may stay empty: PreparaRecebimento(0) leaves it so between payments and once the sale
  // is covered.
  DbLCBTipoRecebimento->Kovra()->SetObrigatorio(false);
  DbLCBTipoRecebimento->Kovra()->AplicaPadroesForm();
  D.Campo("Tipo Recebimento", *DbLCBTipoRecebimento, 90);
  auto* Descricao = Cria<TEdit>(*this, "EdTipoRecebimento");
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, LarguraDe(20));
  DbLCBTipoRecebimento->AtribuiEditAssociado(Descricao);
  ENValorPago = Cria<TKvEditNum>(*this, "ENValorPago");
  ENValorPago->AtribuiPicture(PictureRecebimento);
  ENValorPago->Kovra()->AplicaPadroesForm();
  D.Campo("Valor", *ENValorPago, LarguraDe(PictureRecebimento));
  D.Linha();
  GBComplemento = CriaEm<TGroupBox>(*this, *PCaixa, "GBComplemento");
  GBComplemento->SetCaption("Dinheiro");
  TDisposicao G(*GBComplemento, 60);
  G.Em(8, 20);
  ENTroco = Cria<TEdit>(*this, "ENTroco");
  ENTroco->SetReadOnly(true);
  ENTroco->SetTabStop(false);
  // The label is kept because it is shown and hidden together with the change edit.
  LbTroco = G.Campo("TROCO", *ENTroco, LarguraDe(PictureRecebimento));
  LbTroco->SetName("LbTroco");
  GBComplemento->SetBounds(0, 0, LarguraDe(PictureRecebimento) + 90, G.Altura() + 8);
  // The payments' toolbar on a panel of its own (it locks its parent's
  // controls): the current payment deleted, and the navigation.
  auto* PBarra = CriaEm<TPanel>(*this, *PCaixa, "PBarRecebimento");
  PBarra->SetBevelOuter(bvNone);
  TBarRecebimento = CriaEm<TKvToolBarDetalhe>(*this, *PBarra, "TBarRecebimento");
  TBarRecebimento->SetAlign(alNone);
  auto* Exclui = CriaEm<TBtnExclueDetalhe>(*this, *TBarRecebimento, "BtnExclueRecebimento");
  // The credit a deleted payment took ("Não" keeps it).
  Exclui->OnAfterConfirma = [this](TComponent*) {
    // Taken while the payment is still the current record; after the deletion its SaldoCredito
    // could no longer be read. ExcluiuRecebimento then subtracts it from the credit total.
    FCreditoExcluido = cdsTempRecebtos.FieldByName("SaldoCredito").AsBCD();
  };
  Exclui->OnAfterClick = [this](TComponent*) { ExcluiuRecebimento(); };
  // Deleting apart, each click on the bar or on the grid returns the focus to the type, ready for
  // the next payment.
  const TNotifyEvent FocaTipo = [this](TComponent*) { FocusControl(DbLCBTipoRecebimento); };
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarRecebimento, "BtnPrimeiroRecebimento")->OnAfterClick = FocaTipo;
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarRecebimento, "BtnAnteriorRecebimento")->OnAfterClick = FocaTipo;
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarRecebimento, "BtnPosteriorRecebimento")->OnAfterClick = FocaTipo;
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarRecebimento, "BtnUltimoRecebimento")->OnAfterClick = FocaTipo;
  TBarRecebimento->SetBounds(0, 0, 150, 30);
  PBarra->SetBounds(0, 0, 150, 30);
  D.Campo("", *PBarra, 150);
  D.Linha();
  DbGTiposRecebimento = Cria<TKvDbGrid>(*this, "DbGTiposRecebimento");
  DbGTiposRecebimento->SetDataSource(&dsTempRecebtos);
  const int Largura = PoeColunas(*DbGTiposRecebimento,
                                 {{.Campo = "DescricaoTipoPagamento", .Titulo = "Tipo Recebimento", .Largura = 20},
                                  {.Campo = "ValorPago", .Titulo = "Valor", .Largura = 14}});
  DbGTiposRecebimento->SetHeight(100);
  DbGTiposRecebimento->OnClick = FocaTipo;
  D.Campo("", *DbGTiposRecebimento, Largura);
  // The kinds' groups beside the payments.
  CriaGruposPagamento(D);
  // The bar is tied to the list and the grid only now that the grid exists.
  TBarRecebimento->SetDataSet(&cdsTempRecebtos);
  TBarRecebimento->SetGrid(DbGTiposRecebimento);
  TBarRecebimento->ModoConsulta();
  PCaixa->SetBounds(0, PVenda->Top() + PVenda->Height(), PVenda->Width(), D.Altura() + 8);
  for (TControl* C : PCaixa->Controls()) C->FinalizaCarga();

  // These definitions become the list's fields when BtnRecebimentoClick calls CreateDataSet. The
  // text sizes match the edits' maximum lengths, and both money fields keep two decimals.
  cdsTempRecebtos.FieldDefs = {{.Name = "FK_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                               {.Name = "ValorPago", .DataType = TFieldType::ftBCD, .Size = 2},
                               {.Name = "DescricaoTipoPagamento", .DataType = TFieldType::ftString, .Size = 60},
                               {.Name = "FK_Bancos", .DataType = TFieldType::ftInteger},
                               {.Name = "Agencia", .DataType = TFieldType::ftString, .Size = 10},
                               {.Name = "ContaCorrente", .DataType = TFieldType::ftString, .Size = 15},
                               {.Name = "Cheque", .DataType = TFieldType::ftString, .Size = 15},
                               {.Name = "DataEmissaoCheque", .DataType = TFieldType::ftDate},
                               {.Name = "BomPara", .DataType = TFieldType::ftDate},
                               {.Name = "FK_EntidadeCheque", .DataType = TFieldType::ftInteger},
                               {.Name = "EmitenteCheque", .DataType = TFieldType::ftString, .Size = 40},
                               {.Name = "Observacao", .DataType = TFieldType::ftString, .Size = 60},
                               {.Name = "FK_AdmCartao", .DataType = TFieldType::ftInteger},
                               {.Name = "Aprovacao", .DataType = TFieldType::ftString, .Size = 15},
                               {.Name = "ParcelasCartao", .DataType = TFieldType::ftInteger},
                               {.Name = "ParcPelaAdministradora", .DataType = TFieldType::ftString, .Size = 1},
                               {.Name = "FK_DevolucaoVenda", .DataType = TFieldType::ftInteger},
                               {.Name = "SaldoCredito", .DataType = TFieldType::ftBCD, .Size = 2}};
  ENValorPago->SetOnValida([this](TComponent*, bool& Valido) { ValidaValorPago(Valido); });
  Botao("BtnConfirma").OnClick = [this](TComponent*) { BtnConfirmaClick(); };
  // Cancelling passes true and starts the sale anew; going back to the sale passes false and keeps
  // it with its initial credit.
  Botao("BtnCancela").OnClick = [this](TComponent*) { RetornaParaVenda(true); };
  // Without the Cancel property the Esc key does not press this button, so a receipt is not
  // dropped by a stray key.
  Botao("BtnCancela").SetCancel(false);
  Botao("BtnVoltaVenda").OnClick = [this](TComponent*) { RetornaParaVenda(false); };
}

// Opens a receipt: checks for a pending withdrawal and for the user's right, creates an empty
// payment list, enters Recebendo and proposes the first payment, which is the initial credit if
// there is one and cash otherwise.
void TCaixaExpresso::BtnRecebimentoClick() {
  // The copy is taken now because CancelaCreditoInicial zeroes FCreditoInicial further down.
  // RetornaParaVenda uses it to put the credit back when the user returns to the sale.
  FCopiaCreditoInicial = FCreditoInicial;
  if (SangriaPendente()) return;
  if (!Caixa.TemDireitoOperacaoCaixa(RCR::Recebimento, KvAmbiente().iPkUsuario)) {
    Mensagem(MensagemSemDireitoRecebimento, 1);
    return;
  }
  // Closed and created again so that no payment of an earlier receipt stays in the list.
  cdsTempRecebtos.Close();
  cdsTempRecebtos.CreateDataSet();
  // Must come before the credit is handled: EscolheCredito fills in the value and ValidaCredito
  // adds the payment only in this state.
  EntraEstado(TEstadoCaixa::Recebendo);
  // The initial credit cannot be changed during the receipt; RetornaParaVenda opens it again.
  DbLCBCreditoInicial->SetEnabled(false);
  if (FCreditoInicial == 0) {
    PreparaRecebimento(RCR::Dinheiro);
    FocusControl(DbLCBTipoRecebimento);
    return;
  }
  // The initial credit is the first payment.
  const int Credito = FCreditoInicial;
  PreparaRecebimento(RCR::Credito);
  DBLCBCredito->AtribuiValorChave(TValor::Inteiro32(Credito));
  // Called directly so that the value holds the smaller of balance and open amount before
  // ValidaCredito reads it.
  EscolheCredito();
  // Resets FTotalCredito before ValidaCredito adds the balance to it. Without this a credit of
  // 150.00 would be counted twice, as 300.00.
  CancelaCreditoInicial();
  bool Valido = true;
  // The call is made for the payment it adds; the flag only steers the focus of a field being left
  // and is not used here.
  ValidaCredito(Valido);
}

// Readies the fields for another payment; 0 leaves the type empty. The proposed value is always
// the amount still open, so a payment must be in the list before this is called or the proposal
// would ignore it.
void TCaixaExpresso::PreparaRecebimento(int TipoPagamento) {
  if (TipoPagamento == 0)
    DbLCBTipoRecebimento->AtribuiText("");
  else
    DbLCBTipoRecebimento->AtribuiValorChave(TValor::Inteiro32(TipoPagamento));
  MostraGrupoPagamento();
  ENValorPago->AtribuiAsBCD(TotalVenda() - TotalRecebido());
  // The change shows only while there is one.
  const std::string Troco = ENTroco->Text();
  // The edit's own text is the only record of the change, compared with zero in the same format.
  // That is why the change stays in view after the payment that caused it, until the text is
  // emptied.
  const bool ComTroco = !Troco.empty() && Troco != TextoValorRecebimento(TDecimal());
  LbTroco->SetVisible(ComTroco);
  ENTroco->SetVisible(ComTroco);
}

// Sums the payments in the list; a closed list gives zero, which is the case outside a receipt.
TDecimal TCaixaExpresso::TotalRecebido() const {
  std::vector<TDecimal> Pagos;
  // The const is lifted only because reading the list moves its cursor; the records are not
  // changed.
  auto& Recebidos = const_cast<TKvClientDataSet&>(cdsTempRecebtos);
  if (!Recebidos.Active()) return TDecimal();
  const TBookmark Marca = Recebidos.GetBookmark();
  for (Recebidos.First(); !Recebidos.Eof(); Recebidos.Next()) Pagos.push_back(Recebidos.FieldByName("ValorPago").AsBCD());
  // Puts the cursor back, since the grid and the delete button work on the current payment.
  // Callers take the total before IncluiRecebimento opens a new record, so this walk does not meet
  // one half filled.
  if (Recebidos.BookmarkValid(Marca)) Recebidos.GotoBookmark(Marca);
  return RCR::TotalRecebido(Pagos);
}

// Runs when the amount is left. A cash payment, or another without a controlled group, joins the
// list here.
void TCaixaExpresso::ValidaValorPago(bool& Valido) {
  const int Tipo = ChaveEscolhida(*DbLCBTipoRecebimento);
  // With no type or a zero amount the field counts as valid and nothing is added, so the user can
  // pass through it.
  if (FEstado != TEstadoCaixa::Recebendo || Tipo == 0 || ENValorPago->LeAsBCD().EhZero()) return;
  const RCR::TPagamento P = RCR::ValidaPagamento(TotalVenda(), TotalRecebido(), Tipo, ENValorPago->LeAsBCD());
  if (!P.Aceito) {
    Mensagem(P.Mensagem, 1);
    // The refused amount gives way to the one still open, and Valido keeps the focus on the field.
    ENValorPago->AtribuiAsBCD(P.EmAberto);
    Valido = false;
    return;
  }
  // A cheque or card under control joins after its detail group, next in the tab order.
  if (PagamentoComGrupo(Tipo)) return;
  // The text is set before AposIncluirRecebimento, because PreparaRecebimento decides from it
  // whether the change stays visible. The change is only shown; the list receives P.ValorPago, not
  // the amount typed.
  ENTroco->SetText(TextoValorRecebimento(P.Troco));
  LbTroco->SetVisible(!P.Troco.EhZero());
  ENTroco->SetVisible(!P.Troco.EhZero());
  IncluiRecebimento(P.ValorPago);
  AposIncluirRecebimento();
}

// Shared by the direct payments and those of the cheque and card groups. It clears the entry, then
// allows the confirmation only if the list now covers the sale.
void TCaixaExpresso::AposIncluirRecebimento() {
  PreparaRecebimento(0);
  const bool Concluido = RCR::RecebimentoConcluido(TotalVenda(), TotalRecebido());
  Botao("BtnConfirma").SetEnabled(Concluido);
  // The cast gives both branches a common control type; the focus goes to the confirmation when
  // the receipt is complete and to the next type otherwise.
  FocusControl(Concluido ? static_cast<TWinControl*>(&Botao("BtnConfirma")) : DbLCBTipoRecebimento);
}

// A payment deleted: the receipt open again for what is left.
void TCaixaExpresso::ExcluiuRecebimento() {
  FTotalCredito = FTotalCredito - FCreditoExcluido;
  // Zeroed after use, so a later click whose deletion is not confirmed subtracts nothing.
  FCreditoExcluido = TDecimal();
  AtualizaCredito();
  // With the payment gone the sale may no longer be covered, so the confirmation is judged again
  // from the remaining list.
  Botao("BtnConfirma").SetEnabled(RCR::RecebimentoConcluido(TotalVenda(), TotalRecebido()));
  LbTroco->SetVisible(false);
  ENTroco->SetVisible(false);
  // Emptied before PreparaRecebimento, which would otherwise find the old change in the text and
  // show it again.
  ENTroco->SetText("");
  PreparaRecebimento(0);
  FocusControl(DbLCBTipoRecebimento);
}

// Adds one payment of the chosen type. Valor comes from the caller because the accepted amount can
// differ from the typed one. The type lookup and the group's fields must still hold their choice,
// so they are cleared only after this returns.
void TCaixaExpresso::IncluiRecebimento(const TDecimal& Valor) {
  const int Tipo = ChaveEscolhida(*DbLCBTipoRecebimento);
  cdsTempRecebtos.Append();
  cdsTempRecebtos.FieldByName("FK_TipoPagamentoRecebimento").SetAsInteger(Tipo);
  // Goes between Append and Post, as it writes to the record being inserted.
  PreencheDetalhesPagamento(Tipo);
  cdsTempRecebtos.FieldByName("ValorPago").SetAsBCD(Valor);
  cdsTempRecebtos.FieldByName("DescricaoTipoPagamento")
      .SetAsString(DbLCBTipoRecebimento->Dados().FieldByName("DESCRICAO").AsString());
  cdsTempRecebtos.Post();
}

void TCaixaExpresso::BtnConfirmaClick() {
  // Tested again although the button is enabled only for a complete receipt, so that the save does
  // not depend on the button's state.
  if (!RCR::RecebimentoConcluido(TotalVenda(), TotalRecebido())) {
    Mensagem(RCR::MensagemRecebimentoNaoConcluido, 1);
    return;
  }
  // The key is kept before the save, since the printing below needs it for the stored invoice.
  const int Nota = Venda("Pk").AsInteger();
  bool Gravada = false;
  // The save runs under the waiting notice and its result comes back through the captured
  // reference, so it must have finished when this call returns.
  ExecutaAguardandoMetodo(this, TextoConcluindoRecebimento, [this, &Gravada] { Gravada = GravaVenda(); });
  // After a failed save the receipt stays open with its payments, and the user can confirm again.
  if (!Gravada) return;
  ImprimeVenda(Nota);
  RetornaParaVenda(true);
  // The cash just received may have passed the withdrawal limit, so it is checked once the counter
  // is ready for the next sale.
  SangriaPendente();
}

// The stored sale, and the invoices a pre-numbered form split it into after
// it, printed on the series' form when the store prints on saving.
void TCaixaExpresso::ImprimeVenda(int Nota) {
  const int Formulario = cdsDadosCaixa.FieldByName("Fk_ConfiguracaoFormularios").AsInteger();
  // The sale's own invoice comes first; those made by the split follow it.
  std::vector<std::string> Lista{std::to_string(Nota)};
  if (cdsDadosCaixa.FieldByName("NFSPreNumerada").AsString() == "S") {
    std::string Codigos, Chaves;
    const bool Desmembrou = DesmembraNotaFiscalFormulario(this, Formulario, Nota, Codigos, Chaves);
    // Takes the keys apart at each semicolon and skips empty pieces: "101;102;" adds 101 and 102
    // after the sale. A split that answers false adds nothing.
    for (std::string Resto = Chaves; Desmembrou && !Resto.empty();)
      if (const std::string Chave = SeparaToken(Resto, ';'); !Chave.empty()) Lista.push_back(Chave);
  }
  // Tested after the split, so a pre-numbered form is split even in a store that does not print on
  // saving.
  if (CampoConfiguracaoLoja("EmiteNotaSaidaNaGravacao").AsString() != "S") return;
  ImprimeFormularios(this, TituloImpressaoVenda, Lista, Formulario, 1, true, false, true, nullptr, false, false);
}

// Creates the sale's receivable as one title with a single installment dated today for the full
// total. GeraBaixasRecebimento must follow, because it settles the installment left as the current
// record here.
void TCaixaExpresso::GeraTituloReceber() {
  const TDecimal Total = TotalVenda();
  const TDateTime Hoje = Date();
  TKvClientDataSet& T = cdsTitulosPagarReceber;
  T.Append();
  // The key is drawn now, not at the save, because the installment refers to it and the
  // settlements refer to the installment's own key.
  T.FieldByName("PK").SetAsInteger(LeGenerator("G_TituloPagarReceber"));
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  // A batch without a document type leaves the field unset and does not store a 0.
  if (const int Documento = cdsDadosCaixa.FieldByName("FK_TipoDocumento").AsInteger(); Documento != 0)
    T.FieldByName("FK_TipoDocumento").SetAsInteger(Documento);
  T.FieldByName("FK_ENTIDADES").SetAsInteger(Venda("FK_Entidades").AsInteger());
  T.FieldByName("DATAEMISSAO").SetAsDateTime(Hoje);
  T.FieldByName("DATALANCAMENTO").SetAsDateTime(Hoje);
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(1);
  T.FieldByName("PAGARRECEBER").SetAsString("R");
  T.FieldByName("DESCRICAOHISTORICO").SetAsString(HistoricoRecebimento);
  T.FieldByName("VALORORIGINAL").SetAsBCD(Total);
  T.FieldByName("VALORTOTAL").SetAsBCD(Total);
  // The title is marked as cash whatever the payments were; each payment's real type goes to its
  // settlement and cash movement.
  T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(RCR::Dinheiro);
  T.Post();
  TKvClientDataSet& P = cdsParcelasPagarReceber;
  P.Append();
  P.FieldByName("PK").SetAsInteger(LeGenerator("G_ParcPagarReceber"));
  P.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(T.FieldByName("PK").AsInteger());
  P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(RCR::Dinheiro);
  // Due, forecast, penalty and discount dates are all today, since the title is received at the
  // moment it is created.
  for (const char* Data : {"DATAVENCIMENTO", "DATAPREVISAO", "DATAPRAZOMULTA", "DATAPRAZODESCONTO"})
    P.FieldByName(Data).SetAsDateTime(Hoje);
  // The installment starts with its full total open, before the settlements are generated.
  for (const char* Valor : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"}) P.FieldByName(Valor).SetAsBCD(Total);
  P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
  P.Post();
}

// Walks the payments once and, for each, generates the settlement when its type has one, the
// cheque or card control beside it, and a cash movement in every case. It must run after
// GeraTituloReceber and with Baixas open.
void TCaixaExpresso::GeraBaixasRecebimento() {
  TKvClientDataSet& R = cdsTempRecebtos;
  const int Parcela = cdsParcelasPagarReceber.FieldByName("PK").AsInteger();
  int Linha = 0;
  // Keeps the last settlement's number from one payment to the next, which is why the cash
  // movement tests the type again: an unsettled payment would otherwise carry the number of the
  // one before it.
  int Baixa = 0;
  for (R.First(); !R.Eof(); R.Next()) {
    ++Linha;
    const int Tipo = R.FieldByName("FK_TipoPagamentoRecebimento").AsInteger();
    const TDecimal Valor = R.FieldByName("ValorPago").AsBCD().ComEscala(2);
    if (RCR::TemBaixa(Tipo)) {
      Baixa = Baixas.NovaBaixa(Tipo, Valor, Date(), HistoricoRecebimento);
      // The last argument is true only on the final row of the list: with three payments, when
      // Linha reaches 3. The devolution key goes along, so a credit payment is tied to the return
      // it uses.
      Baixas.ParcelaPaga(Parcela, Venda("FK_Entidades").AsInteger(), R.FieldByName("FK_DevolucaoVenda").Value(), Valor,
                         Valor, Linha == R.RecordCount());
      // The control follows its settlement and is made only if the store uses it, the same
      // condition that showed the detail group.
      if (Tipo == RCR::Cheque && CampoConfiguracaoLoja("UsaControleChequeCaixa").AsString() == "S")
        Baixas.ControleCheque(PagamentoAtual(), cdsDadosCaixa.FieldByName("Descricao").AsString(), Date());
      else if ((Tipo == RCR::CartaoCredito || Tipo == RCR::CartaoDebito) &&
               CampoConfiguracaoLoja("UsaControleCartaoCaixa").AsString() == "S")
        Baixas.ControleCartao(PagamentoAtual(), Date());
    }
    // A payment that is not settled carries no settlement.
    Caixa.GravaMovimentoCaixa(RCR::Recebimento, KvAmbiente().iPkUsuario, "Recebimento", Valor, 0, Tipo,
                              RCR::TemBaixa(Tipo) ? Baixa : 0);
  }
}

// In the save's transaction, the stored invoice read again with the number
// the database gave it and its digital authentication written, for a series of model 22.
void TCaixaExpresso::AutenticaVenda(int Nota) {
  // Sales without digital authentication leave at once, and the save goes on.
  if (!FAutenticacaoDigital) return;
  cdsAutenticacaoDigital.Close();
  cdsAutenticacaoDigital.FetchParams();
  // The query takes its keys as text. The parameter is set after FetchParams and before Open, as
  // the query reads it when it opens.
  cdsAutenticacaoDigital.Params.ParamByName("sPksNota").Value = TValor::Texto(std::to_string(Nota));
  cdsAutenticacaoDigital.Open();
  GeraAutenticacaoDigital(cdsAutenticacaoDigital);
  // No error is tolerated. The exception leaves the save through GravaComTransacao and is caught
  // in GravaVenda, so a sale whose authentication cannot be written counts as not saved.
  if (cdsAutenticacaoDigital.ApplyUpdates(0) != 0)
    throw std::runtime_error(MensagemGravacaoRecusada(cdsAutenticacaoDigital));
}

// Generates all the records that depend on the sale in memory, then stores them in one
// transaction. It answers true only when everything was saved; on failure it puts the memory back
// so that another confirmation starts from the same point.
bool TCaixaExpresso::GravaVenda() {
  Baixas.Abre();
  cdsItensVendedorPedidoAux.Close();
  cdsItensVendedorPedidoAux.Open();
  // Read before GeraBaixasRecebimento writes the cash movements, so DesfazMovimentos can bring the
  // balance back to it.
  const TDecimal Saldo = Caixa.Saldo();
  // The sale as it is before the save: a failed save goes back to it, the
  // title, installment, commissions and settlements each confirmation adds undone.
  const int AntesDaGravacao = cdsNotaFiscalSaida.SavePoint();
  // The order is fixed: the title creates the installment, and the settlements need the
  // installment's key.
  GeraComissaoVendedor();
  GeraTituloReceber();
  GeraBaixasRecebimento();
  bool Gravada = false;
  try {
    // The sale's datasets, the commissions, the settlements and the cash movements go together,
    // and AutenticaVenda runs inside the same transaction. The sale's key is copied into the
    // callback when it is created, so it does not depend on the current record later.
    Gravada = cdsNotaFiscalSaida.GravaComTransacao({&cdsItensVendedorPedidoAux, &Baixas.cdsBaixaPagarReceber,
                                                    &Caixa.cdsMovimentoCaixa},
                                                   [this, Nota = Venda("Pk").AsInteger()] { AutenticaVenda(Nota); });
    if (!Gravada) Mensagem(MensagemGravacaoRecusada(cdsNotaFiscalSaida), 1);
  } catch (const std::exception& E) {
    // A thrown error is shown and leaves Gravada false, so it takes the same way back as a refused
    // save.
    Mensagem(E.what(), 1);
  }
  if (Gravada) return true;
  // Restores the sale. The settlements and the commissions are closed, to be opened afresh by the
  // next attempt, and the cash movements are undone separately because they belong to Caixa.
  // Leaving any of these out would let a second confirmation add its records on top of the first
  // ones.
  cdsNotaFiscalSaida.SetSavePoint(AntesDaGravacao);
  BtnRecebimento->SetEnabled(false);
  ENTotalVenda->SetText(TextoValorRecebimento(TotalVenda()));
  Baixas.Fecha();
  cdsItensVendedorPedidoAux.Close();
  Caixa.DesfazMovimentos(Saldo);
  return false;
}

// Leaves the receipt. True, after a save or a cancel, opens a new sale without credit; false
// returns to the same sale so it can be changed, with the initial credit it had.
void TCaixaExpresso::RetornaParaVenda(bool AposGravarOuCancelar) {
  // With the list closed TotalRecebido gives zero, so the steps below no longer count the
  // abandoned payments.
  cdsTempRecebtos.Close();
  Baixas.Fecha();
  LimpaGruposPagamento();
  // The initial credit as it was before receiving, none after a save or a cancel.
  FTotalCredito = TDecimal();
  DbLCBCreditoInicial->SetEnabled(true);
  if (!AposGravarOuCancelar && FCopiaCreditoInicial != 0) {
    // The key is restored from the copy made when the receipt began, and EscolheCreditoInicial
    // rebuilds the date, the total and the buttons from it.
    DbLCBCreditoInicial->AtribuiValorChave(TValor::Inteiro32(FCopiaCreditoInicial));
    EscolheCreditoInicial();
  } else {
    CancelaCreditoInicial();
  }
  ENValorPago->AtribuiAsFloat(0);
  ENTroco->SetText("");
  ENTroco->SetVisible(false);
  LbTroco->SetVisible(false);
  if (AposGravarOuCancelar) ReabreVenda();
  // The state changes only after the sale is ready; the discounts, the receive button and the
  // focus are then set on top of it.
  EntraEstado(TEstadoCaixa::Aberto);
  HabilitaDescontos();
  // A sale can be received only if it is open and has at least one item, so a newly opened one
  // keeps the button disabled.
  BtnRecebimento->SetEnabled(cdsNotaFiscalSaida.Active() && !cdsItensNotaFiscalSaida.IsEmpty());
  FocusControl(DBLCBCodProduto);
}
