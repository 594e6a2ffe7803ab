// The counter sale's payments by cheque, credit or debit card and by the
// credit a sales return left: each kind's detail group, when the payment
// joins the list, the credit chosen before receiving, and the cheque and card
// controls the save writes beside each settlement.
#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"

namespace {

namespace RCP = RegrasCaixaExpresso;

// A store option counts as on only when its field holds exactly "S"; an empty field or other text
// is off.
bool LojaUsa(const char* Campo) { return CampoConfiguracaoLoja(Campo).AsString() == "S"; }

std::string TextoCredito(const TDecimal& Valor) { return FormataNumero("#,##0.00", TValor::Decimal(Valor)); }

TEdit* EditExibicao(TComponent& Dono, const char* Nome) {
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

// Tamanho equals the Size of the matching field in cdsTempRecebtos, such as 10 for Agencia and 60
// for Observacao. Change both together, so that what can be typed still fits the payment record.
TKvEditChar* EditPagamento(TComponent& Dono, const char* Nome, int Tamanho) {
  auto* E = Cria<TKvEditChar>(Dono, Nome);
  E->SetMaxLength(Tamanho);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

TKvEditDate* DataPagamento(TComponent& Dono, const char* Nome) {
  auto* E = Cria<TKvEditDate>(Dono, Nome);
  E->SetAnoQuatroCasa(true);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

// A date of zero or below, which is how a cleared date edit reads, is stored as null and not as a
// real day.
void CampoData(TField& Campo, TDateTime Data) {
  if (Data > 0)
    Campo.SetAsDateTime(Data);
  else
    Campo.Clear();
}

// The label takes the control's name behind "Lb", so "ECAgencia" gives "LbECAgencia". A null label
// is accepted and left alone.
void NomeiaRotulo(TLabel* Rotulo, const std::string& Campo) {
  if (Rotulo) Rotulo->SetName("Lb" + Campo);
}

TKvDbLookupComboBox* LookupPagamento(TComponent& Dono, TDisposicao& D, const char* Nome, const char* Lookup,
                                     const char* Caption, int LarguraDescricao) {
  auto* Combo = CriaCaixaSelecao(&Dono, Nome, Lookup);
  Combo->AtribuiBotaoAdicional(false);
  Combo->Kovra()->AplicaPadroesForm();
  NomeiaRotulo(D.Campo(Caption, *Combo, 90), Nome);
  // Nome + 5 skips the five letters of the prefix: "DbLCBBanco" leaves "Banco" and the description
  // edit becomes "EdBBanco". A lookup passed here therefore needs a name with a five-letter
  // prefix.
  auto* Descricao = EditExibicao(Dono, (std::string("EdB") + (Nome + 5)).c_str());
  D.Campo("", *Descricao, LarguraDescricao);
  Combo->AtribuiEditAssociado(Descricao);
  return Combo;
}

}  // namespace

// Called by CriaRecebimento after it has made PCaixa, ENValorPago and GBComplemento, because all
// three are used here. It builds the cheque, card and credit groups, stacks them with the cash
// group in one panel and connects the events by which each kind of payment enters the list.
void TCaixaExpresso::CriaGruposPagamento(TDisposicao& D) {
  GBCheques = CriaEm<TGroupBox>(*this, *PCaixa, "GBCheques");
  GBCheques->SetCaption("Cheque");
  {
    // Its rows close together: the complete cheque fits the receiving panel.
    TDisposicao G(*GBCheques, 70, 4, 2);
    G.Em(8, 16);
    DbLCBBanco = LookupPagamento(*this, G, "DbLCBBanco", "Bancos", "Banco", LarguraDe(30));
    G.Linha();
    ECAgencia = EditPagamento(*this, "ECAgencia", 10);
    NomeiaRotulo(G.Campo("Agência", *ECAgencia, LarguraDe(10)), "ECAgencia");
    ECConta = EditPagamento(*this, "ECConta", 15);
    NomeiaRotulo(G.Campo("Conta", *ECConta, LarguraDe(15)), "ECConta");
    G.Linha();
    ECNumeroCheque = EditPagamento(*this, "ECNumeroCheque", 15);
    NomeiaRotulo(G.Campo("Nº Cheque", *ECNumeroCheque, LarguraDe(10)), "ECNumeroCheque");
    EDEmissaoCheque = DataPagamento(*this, "EDEmissaoCheque");
    NomeiaRotulo(G.Campo("Emissão", *EDEmissaoCheque, LarguraDe("99/99/9999")), "EDEmissaoCheque");
    EDDataParaDeposito = DataPagamento(*this, "EDDataParaDeposito");
    NomeiaRotulo(G.Campo("Bom Para", *EDDataParaDeposito, LarguraDe("99/99/9999")), "EDDataParaDeposito");
    G.Linha();
    DBLCBEmitenteCheque = LookupPagamento(*this, G, "DBLCBEmitenteCheque", "EmitentesCheque", "Entidade", LarguraDe(30));
    // The registered issuer is optional, as the issuer's name can also be typed in ECEmitente
    // below.
    DBLCBEmitenteCheque->Kovra()->SetObrigatorio(false);
    G.Linha();
    ECEmitente = EditPagamento(*this, "ECEmitente", 40);
    NomeiaRotulo(G.Campo("Emitente", *ECEmitente, LarguraDe(40)), "ECEmitente");
    G.Linha();
    ECObservacao = EditPagamento(*this, "ECObservacao", 60);
    NomeiaRotulo(G.Campo("Observação", *ECObservacao, LarguraDe(40)), "ECObservacao");
    // Only the height matters here, taken from the rows laid out so far plus a margin of 8. The
    // width stays 0 until the widest group is known.
    GBCheques->SetBounds(0, 0, 0, G.Altura() + 8);
  }
  GBCartao = CriaEm<TGroupBox>(*this, *PCaixa, "GBCartao");
  GBCartao->SetCaption("Cartão de Débito/Crédito");
  {
    TDisposicao G(*GBCartao, 100);
    G.Em(8, 20);
    DbLCBAdmCartao = LookupPagamento(*this, G, "DbLCBAdmCartao", "AdmCartaoBaixa", "Administradora", LarguraDe(30));
    G.Linha();
    ENParcCartao = Cria<TKvEditNum>(*this, "ENParcCartao");
    ENParcCartao->AtribuiPicture("99");
    ENParcCartao->Kovra()->AplicaPadroesForm();
    G.Campo("Parcelas", *ENParcCartao, LarguraDe("999"));
    ECAprovacaoCartao = EditPagamento(*this, "ECAprovacaoCartao", 15);
    G.Campo("Aprovação", *ECAprovacaoCartao, LarguraDe(15));
    G.Linha();
    CBParcPelaAdm = Cria<TKvCheckBox>(*this, "CBParcPelaAdm");
    CBParcPelaAdm->SetCaption("Pela Administradora");
    G.Campo("", *CBParcPelaAdm, LarguraMarcado("Pela Administradora"));
    GBCartao->SetBounds(0, 0, 0, G.Altura() + 8);
  }
  GBCredito = CriaEm<TGroupBox>(*this, *PCaixa, "GBCredito");
  GBCredito->SetCaption("Crédito");
  {
    TDisposicao G(*GBCredito, 80);
    G.Em(8, 20);
    DBLCBCredito = LookupPagamento(*this, G, "DBLCBCredito", "DevolucoesComSaldo", "Devolução", LarguraDe(30));
    G.Linha();
    EDDataCredito = EditExibicao(*this, "EDDataCredito");
    G.Campo("Data", *EDDataCredito, LarguraDe("99/99/9999"));
    GBCredito->SetBounds(0, 0, 0, G.Altura() + 8);
  }
  // The groups share one place; the chosen kind's is the one shown.
  int Largura = 0, Altura = 0;
  // Finds one size that fits all four groups. The width is the rightmost edge of the controls plus
  // 8: a control at left 300 with width 120 asks for 428. The height is that of the tallest group.
  for (TGroupBox* G : {GBComplemento, GBCheques, GBCartao, GBCredito}) {
    for (TControl* C : G->Controls()) {
      Largura = std::max(Largura, C->Left() + C->Width() + 8);
      C->FinalizaCarga();
    }
    Altura = std::max(Altura, G->Height());
  }
  auto* PGrupos = CriaEm<TPanel>(*this, *PCaixa, "PGruposPagamento");
  PGrupos->SetBevelOuter(bvNone);
  for (TGroupBox* G : {GBComplemento, GBCheques, GBCartao, GBCredito}) {
    // Moves each group from PCaixa to the shared panel at the same place and size, so that
    // swapping the visible one does not shift the layout.
    G->SetParent(PGrupos);
    G->SetBounds(0, 0, Largura, Altura);
  }
  PGrupos->SetBounds(0, 0, Largura, Altura);
  D.Campo("", *PGrupos, Largura);
  // A cheque's or card's value is followed by its group.
  PGrupos->SetTabOrder(ENValorPago->TabOrder() + 1);

  // Choosing another type swaps the group at once and empties the fields of the groups that go out
  // of sight.
  DbLCBTipoRecebimento->OnAfterDisplayEdits = [this](TComponent*) { MostraGrupoPagamento(); };
  EDDataParaDeposito->SetOnValida([this](TComponent*, bool& Valido) { ValidaBomPara(Valido); });
  // The last field of a group adds the payment; the focus then goes where the
  // payments stand, not on through the group.
  ECObservacao->SetOnValida([this](TComponent*, bool& Valido) {
    // With DadosCompletosChequeCaixa on, the cheque joins here, after its last field; with it off,
    // ValidaBomPara has already added it at the deposit date. The two tests are opposites, so one
    // cheque is not added twice.
    if (LojaUsa("DadosCompletosChequeCaixa") && IncluiPagamentoDoGrupo()) Valido = false;
  });
  // The parameter is set just before the lookup's query runs, so the administrators follow the
  // type chosen at that moment: "C" for a credit card and "D" for anything else.
  DbLCBAdmCartao->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBAdmCartao->Params.ParamByName("sCartao").Value =
        TValor::Texto(ChaveEscolhida(*DbLCBTipoRecebimento) == RCP::CartaoCredito ? "C" : "D");
  };
  CBParcPelaAdm->SetOnValida([this](TComponent*, bool& Valido) {
    if (IncluiPagamentoDoGrupo()) Valido = false;
  });
  DBLCBCredito->OnAfterDisplayEdits = [this](TComponent*) { EscolheCredito(); };
  // Leaving the credit lookup with a return chosen is what adds the payment; the credit group has
  // no confirming field of its own.
  DBLCBCredito->SetOnValida([this](TComponent*, bool& Valido) { ValidaCredito(Valido); });
  // Runs last because it shows, hides and empties controls of every group, which must all exist by
  // now.
  MostraGrupoPagamento();
}

// Builds the part of the sale panel where a return's credit can be chosen before receiving. The
// choice is held in FCreditoInicial, and BtnRecebimentoClick turns it into the first payment.
void TCaixaExpresso::CriaCreditoInicial(TDisposicao& D) {
  ENTotalCredito = EditExibicao(*this, "ENTotalCredito");
  D.Campo("Total Crédito(s)", *ENTotalCredito, LarguraDe("999.999.999,99"));
  ENSaldoCredito = EditExibicao(*this, "ENSaldoCredito");
  // The width allows for a minus sign, since the balance is negative while the credit is smaller
  // than the sale.
  D.Campo("Saldo Crédito(s)", *ENSaldoCredito, LarguraDe("-999.999.999,99"));
  D.Linha();
  DbLCBCreditoInicial = CriaCaixaSelecao(this, "DbLCBCreditoInicial", "DevolucoesComSaldo");
  DbLCBCreditoInicial->AtribuiBotaoAdicional(false);
  DbLCBCreditoInicial->Kovra()->AplicaPadroesForm();
  DbLCBCreditoInicial->Kovra()->SetObrigatorio(false);
  D.Campo("Crédito", *DbLCBCreditoInicial, 90);
  ECIdentificacaoInicial = EditExibicao(*this, "ECIdentificacaoInicial");
  D.Campo("", *ECIdentificacaoInicial, LarguraDe(20));
  DbLCBCreditoInicial->AtribuiEditAssociado(ECIdentificacaoInicial);
  EDDataCreditoInicial = EditExibicao(*this, "EDDataCreditoInicial");
  D.Campo("Data Crédito", *EDDataCreditoInicial, LarguraDe("99/99/9999"));
  auto* Cancela = CriaEm<TBitBtn>(*this, *PVenda, "BtnCancelaCredito");
  Cancela->SetCaption("Cancela");
  Cancela->SetHeight(25);
  D.Campo("", *Cancela, LarguraTexto("Cancela") + 24);
  auto* Devolucao = CriaEm<TBitBtn>(*this, *PVenda, "BtnDevolucao");
  Devolucao->SetCaption("Devolução");
  Devolucao->SetHeight(25);
  D.Campo("", *Devolucao, LarguraTexto("Devolução") + 24);
  DbLCBCreditoInicial->OnAfterDisplayEdits = [this](TComponent*) { EscolheCreditoInicial(); };
  Cancela->OnClick = [this](TComponent*) { CancelaCreditoInicial(); };
  Devolucao->OnClick = [this](TComponent*) { BtnDevolucaoClick(); };
  // There is nothing to cancel yet; EscolheCreditoInicial enables the button once a credit is
  // chosen.
  Cancela->SetEnabled(false);
}

// Tells whether the payment waits for its detail group before joining the list. A return's credit
// answers false although it has a group, because ValidaCredito adds it. The cheque and card
// conditions must stay equal to those in MostraGrupoPagamento, or a payment would wait for a group
// that is not shown.
bool TCaixaExpresso::PagamentoComGrupo(int Tipo) const {
  return (Tipo == RCP::Cheque && LojaUsa("UsaControleChequeCaixa")) ||
         ((Tipo == RCP::CartaoCredito || Tipo == RCP::CartaoDebito) && LojaUsa("UsaControleCartaoCaixa"));
}

void TCaixaExpresso::MostraGrupoPagamento() {
  const int Tipo = ChaveEscolhida(*DbLCBTipoRecebimento);
  // The cash group is the fallback: it also serves when no type is chosen, and for a cheque or
  // card whose control the store does not use.
  TGroupBox* Frente = GBComplemento;
  if (Tipo == RCP::Cheque && LojaUsa("UsaControleChequeCaixa"))
    Frente = GBCheques;
  else if ((Tipo == RCP::CartaoCredito || Tipo == RCP::CartaoDebito) && LojaUsa("UsaControleCartaoCaixa"))
    Frente = GBCartao;
  else if (Tipo == RCP::Credito)
    Frente = GBCredito;
  for (TGroupBox* G : {GBComplemento, GBCheques, GBCartao, GBCredito}) {
    G->SetVisible(G == Frente);
    // Disabled as well as hidden, so the fields of the other groups cannot take the focus.
    G->SetEnabled(G == Frente);
  }
  // The value is closed when there is no type to receive, and for a credit, whose amount
  // EscolheCredito takes from the return.
  ENValorPago->SetEnabled(Tipo != RCP::SemTipo && Tipo != RCP::Credito);
  // The fields of the other kinds' groups start empty.
  if (Frente != GBCheques) {
    // The group in front is not emptied, so calling this again for the same type keeps what was
    // typed. Once the type is cleared, as after each payment, the three detail groups are all
    // emptied and nothing passes to the next payment.
    for (TKvEditChar* E : {ECAgencia, ECConta, ECNumeroCheque, ECEmitente, ECObservacao}) E->SetText("");
    for (TKvEditDate* E : {EDEmissaoCheque, EDDataParaDeposito}) E->AtribuiValorData(0);
    DbLCBBanco->AtribuiText("");
    DBLCBEmitenteCheque->AtribuiText("");
  }
  if (Frente != GBCartao) {
    DbLCBAdmCartao->AtribuiText("");
    ECAprovacaoCartao->SetText("");
    // Installments go back to 1, not to empty, so a card paid at once needs no typing.
    ENParcCartao->AtribuiAsFloat(1);
    CBParcPelaAdm->SetChecked(false);
  }
  if (Frente != GBCredito) {
    DBLCBCredito->AtribuiText("");
    EDDataCredito->SetText("");
  }
}

void TCaixaExpresso::LimpaGruposPagamento() {
  DbLCBTipoRecebimento->AtribuiText("");
  // Called directly, so the groups are emptied without depending on the lookup's event to fire for
  // a text set by code.
  MostraGrupoPagamento();
}

void TCaixaExpresso::AjustaLayoutCheque() { AjustaLayoutChequeCaixa(*this); }

// Checks the deposit date against the issue date and, when the store does not ask for complete
// cheque data, adds the cheque right here.
void TCaixaExpresso::ValidaBomPara(bool& Valido) {
  const TDateTime Emissao = EDEmissaoCheque->LeValorData(), Deposito = EDDataParaDeposito->LeValorData();
  // Compared only when both dates are given. Issued on the 10th for deposit on the 9th is refused;
  // the same day is accepted.
  if (Emissao > 0 && Deposito > 0 && Emissao > Deposito) {
    Mensagem(MensagemDataDepositoCheque, 1);
    Valido = false;
    return;
  }
  if (!LojaUsa("DadosCompletosChequeCaixa") && IncluiPagamentoDoGrupo()) Valido = false;
}

// Answers true when it has dealt with the entry, even if the payment was refused, and has placed
// the focus itself; the caller then sets Valido to false so the focus does not move on. It answers
// false when there is nothing to do here: not receiving, or a type without a controlled group.
bool TCaixaExpresso::IncluiPagamentoDoGrupo() {
  const int Tipo = ChaveEscolhida(*DbLCBTipoRecebimento);
  if (FEstado != TEstadoCaixa::Recebendo || !PagamentoComGrupo(Tipo)) return false;
  // Without a value no payment is added; the focus goes back to the amount while the group keeps
  // its fields.
  if (ENValorPago->LeAsBCD().EhZero()) {
    FocusControl(ENValorPago);
    return true;
  }
  // Checked again although ValidaValorPago did so when the amount was left: what counts is the
  // open amount now, when the payment really joins.
  const RCP::TPagamento P = RCP::ValidaPagamento(TotalVenda(), TotalRecebido(), Tipo, ENValorPago->LeAsBCD());
  if (!P.Aceito) {
    Mensagem(P.Mensagem, 1);
    // A refused amount is replaced by what is still open, as a valid starting point.
    ENValorPago->AtribuiAsBCD(P.EmAberto);
    FocusControl(ENValorPago);
    return true;
  }
  // This order matters: IncluiRecebimento copies the group's fields to the record, and
  // AposIncluirRecebimento clears them through PreparaRecebimento.
  IncluiRecebimento(P.ValorPago);
  AposIncluirRecebimento();
  return true;
}

// Fills the detail fields of the record that IncluiRecebimento has just appended and will post;
// the record must be open for editing. Types without details, such as cash, leave these fields as
// they are.
void TCaixaExpresso::PreencheDetalhesPagamento(int Tipo) {
  TKvClientDataSet& R = cdsTempRecebtos;
  if (Tipo == RCP::Cheque) {
    // With no bank chosen the key is 0 and the field is left unset, so no reference to a bank 0 is
    // stored. The issuer and the card administrator follow the same rule.
    if (const int Banco = ChaveEscolhida(*DbLCBBanco); Banco != 0) R.FieldByName("FK_Bancos").SetAsInteger(Banco);
    R.FieldByName("Agencia").SetAsString(ECAgencia->Text());
    R.FieldByName("ContaCorrente").SetAsString(ECConta->Text());
    R.FieldByName("Cheque").SetAsString(ECNumeroCheque->Text());
    CampoData(R.FieldByName("DataEmissaoCheque"), EDEmissaoCheque->LeValorData());
    CampoData(R.FieldByName("BomPara"), EDDataParaDeposito->LeValorData());
    if (const int Emitente = ChaveEscolhida(*DBLCBEmitenteCheque); Emitente != 0)
      R.FieldByName("FK_EntidadeCheque").SetAsInteger(Emitente);
    R.FieldByName("EmitenteCheque").SetAsString(ECEmitente->Text());
    R.FieldByName("Observacao").SetAsString(ECObservacao->Text());
  } else if (Tipo == RCP::CartaoCredito || Tipo == RCP::CartaoDebito) {
    if (const int Adm = ChaveEscolhida(*DbLCBAdmCartao); Adm != 0) R.FieldByName("FK_AdmCartao").SetAsInteger(Adm);
    R.FieldByName("Aprovacao").SetAsString(ECAprovacaoCartao->Text());
    // At least one installment is stored: 0 becomes 1, while 3 stays 3.
    R.FieldByName("ParcelasCartao").SetAsInteger(std::max(static_cast<int>(ENParcCartao->LeAsInteger()), 1));
    R.FieldByName("ParcPelaAdministradora").SetAsString(CBParcPelaAdm->Checked() ? "S" : "N");
  } else if (Tipo == RCP::Credito) {
    // The return as its lookup shows it (its validation adds this payment).
    R.FieldByName("FK_DevolucaoVenda").SetAsInteger(DBLCBCredito->Dados().FieldByName("PK").AsInteger());
    // This is the return's whole balance, while ValorPago holds only the part used. With a balance
    // of 150.00 on a sale of 100.00, the record keeps 150.00 here and 100.00 as paid.
    // FTotalCredito is added to and reduced by this field.
    R.FieldByName("SaldoCredito").SetAsBCD(DBLCBCredito->Dados().FieldByName("SALDO").AsBCD().ComEscala(2));
  }
}

// The return's date; its balance, up to what is open, is what it pays.
void TCaixaExpresso::EscolheCredito() {
  const bool Escolhido = ChaveEscolhida(*DBLCBCredito) != 0;
  TClientDataSet& Devolucao = DBLCBCredito->Dados();
  EDDataCredito->SetText(Escolhido ? FormatDateTime("dd/mm/yyyy", Devolucao.FieldByName("DATA").AsDateTime()) : "");
  // The date is shown in every state, but the value is filled in only during a receipt.
  if (!Escolhido || FEstado != TEstadoCaixa::Recebendo) return;
  const TDecimal Saldo = Devolucao.FieldByName("SALDO").AsBCD().ComEscala(2);
  // The smaller of balance and open amount: on a sale of 100.00 with 30.00 received, a balance of
  // 150.00 proposes 70.00 and one of 50.00 proposes 50.00. A zero balance leaves the value
  // untouched.
  if (!Saldo.EhZero()) ENValorPago->AtribuiAsBCD(std::min(Saldo, TotalVenda() - TotalRecebido()));
}

// Adds the chosen return as a payment, refusing one that is already in the list.
// BtnRecebimentoClick also calls it directly for the initial credit. With no return chosen it
// changes nothing and the field counts as valid.
void TCaixaExpresso::ValidaCredito(bool& Valido) {
  const int Devolucao = ChaveEscolhida(*DBLCBCredito);
  if (FEstado != TEstadoCaixa::Recebendo || Devolucao == 0) return;
  // The search moves the cursor the grid shows, so the place is kept and restored. On an empty
  // list the bookmark is not valid and the return to it is skipped.
  const TBookmark Marca = cdsTempRecebtos.GetBookmark();
  bool Usado = false;
  for (cdsTempRecebtos.First(); !cdsTempRecebtos.Eof() && !Usado; cdsTempRecebtos.Next())
    Usado = cdsTempRecebtos.FieldByName("FK_DevolucaoVenda").AsInteger() == Devolucao;
  if (cdsTempRecebtos.BookmarkValid(Marca)) cdsTempRecebtos.GotoBookmark(Marca);
  if (Usado) {
    Mensagem(MensagemCreditoJaUtilizado, 1);
    Valido = false;
    return;
  }
  AtualizaCredito();
  const TDecimal Valor = ENValorPago->LeAsBCD().ComEscala(2);
  IncluiRecebimento(Valor);
  // After the Post the new payment is the current record, so SaldoCredito here is the balance of
  // the return just added. Moving the cursor between the two lines would add another record's
  // credit.
  FTotalCredito = FTotalCredito + cdsTempRecebtos.FieldByName("SaldoCredito").AsBCD();
  AtualizaCredito();
  // Emptied so that leaving the lookup again does not offer the same return a second time.
  DBLCBCredito->AtribuiText("");
  EDDataCredito->SetText("");
  if (!RCP::RecebimentoConcluido(TotalVenda(), TotalRecebido())) {
    // With an amount still open, cash is proposed for the rest and the type can be changed;
    // otherwise the confirmation is opened and focused.
    PreparaRecebimento(RCP::Dinheiro);
    FocusControl(DbLCBTipoRecebimento);
  } else {
    PreparaRecebimento(0);
    Botao("BtnConfirma").SetEnabled(true);
    FocusControl(&Botao("BtnConfirma"));
  }
  // False even though the payment was taken: it keeps the focus where the lines above have put it.
  Valido = false;
}

void TCaixaExpresso::AtualizaCredito() {
  ENTotalCredito->SetText(TextoCredito(FTotalCredito));
  // The balance is credit minus sale: 150.00 on a sale of 100.00 shows 50.00, and 30.00 shows
  // -70.00. Without any credit it shows zero, not the whole sale as a negative.
  ENSaldoCredito->SetText(TextoCredito(FTotalCredito.EhZero() ? TDecimal() : FTotalCredito - TotalVenda()));
}

// Brings the initial credit's key, date, identification and total in line with the lookup. An
// empty lookup resets them all, which is how CancelaCreditoInicial works. Unlike ValidaCredito, it
// replaces FTotalCredito and does not add to it.
void TCaixaExpresso::EscolheCreditoInicial() {
  FCreditoInicial = ChaveEscolhida(*DbLCBCreditoInicial);
  TClientDataSet& Devolucao = DbLCBCreditoInicial->Dados();
  const bool Escolhido = FCreditoInicial != 0;
  EDDataCreditoInicial->SetText(Escolhido ? FormatDateTime("dd/mm/yyyy", Devolucao.FieldByName("DATA").AsDateTime())
                                          : "");
  ECIdentificacaoInicial->SetText(Escolhido ? Devolucao.FieldByName("IDENTIFICACAO").AsString() : "");
  FTotalCredito = Escolhido ? Devolucao.FieldByName("SALDO").AsBCD().ComEscala(2) : TDecimal();
  AtualizaCredito();
  Botao("BtnCancelaCredito").SetEnabled(Escolhido);
  // RetornaParaVenda calls this before the state is back to Aberto, so the focus moves only if the
  // sale panel is already enabled.
  if (Escolhido && PVenda->Enabled()) FocusControl(DBLCBCodProduto);
}

void TCaixaExpresso::CancelaCreditoInicial() {
  DbLCBCreditoInicial->AtribuiText("");
  // Run explicitly after the text is cleared, so the key and the total are reset at once;
  // BtnRecebimentoClick depends on that.
  EscolheCreditoInicial();
}

void TCaixaExpresso::BtnDevolucaoClick() {
  // On no return, answering the one saved.
  const int Devolucao = AbreRotinaNomeada("AbreCadDevolucaoVenda", this, std::vector<TValorRotina>{0, 1});
  // A zero or negative answer means no saved return, and the credit chosen before stays.
  if (Devolucao <= 0) return;
  DbLCBCreditoInicial->AtribuiValorChave(TValor::Inteiro32(Devolucao));
  EscolheCreditoInicial();
}

// Gathers the current record of cdsTempRecebtos for the cheque and card controls.
// GeraBaixasRecebimento calls it while walking the list, so the cursor must be on the payment
// being settled.
TPagamentoCaixa TCaixaExpresso::PagamentoAtual() {
  TKvClientDataSet& R = cdsTempRecebtos;
  // Value() hands the field over as it is, so a bank, issuer or date left unset can reach the
  // control as null and not as zero.
  const auto V = [&R](const char* Campo) { return R.FieldByName(Campo).Value(); };
  return {.Tipo = R.FieldByName("FK_TipoPagamentoRecebimento").AsInteger(),
          .Valor = R.FieldByName("ValorPago").AsBCD().ComEscala(2),
          .Banco = V("FK_Bancos"),
          .Entidade = V("FK_EntidadeCheque"),
          .Agencia = V("Agencia"),
          .Conta = V("ContaCorrente"),
          .Cheque = V("Cheque"),
          .DataEmissao = V("DataEmissaoCheque"),
          .BomPara = V("BomPara"),
          .Emitente = V("EmitenteCheque"),
          .Observacao = R.FieldByName("Observacao").AsString(),
          .AdmCartao = R.FieldByName("FK_AdmCartao").AsInteger(),
          .ParcelasCartao = R.FieldByName("ParcelasCartao").AsInteger(),
          .Aprovacao = R.FieldByName("Aprovacao").AsString(),
          .ParcPelaAdministradora = R.FieldByName("ParcPelaAdministradora").AsString()};
}
