// "Baixa de Títulos Pendentes do Cliente": the receipt of a customer's marked
// installments. The settlement record opens new; each payment type brings its
// panel forward; confirming spreads the amount over the installments, adds the
// cash movement at a cash register and saves it all in one server transaction.
#include "forms/faturamento/BaixaTitulosPendentes.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/financeiro/BaixaParcelas.h"

// Runs a modal dialog over a single settlement row whose nested datasets hold the cheque, card and
// settled-installment rows. AbreBaixaTitulosPendentes hands the form the customer, the total and
// the list of installments before opening it, because the new row is filled from them as it is
// inserted. While the dialog is open, a change of payment type, amount or discount goes through
// AtualizaPagamento, which drops the cheque or card rows the current type doesn't use and
// refreshes the others. Confirma then posts what is pending, adds the installment rows, saves, and
// leaves in FRecebido the amount the caller gets back. FPkLoteMovimento at zero means no cash
// register, and so no cash movement.
extern const DefinicaoTela BaixaTitulosPendentes;

namespace {

// Serves both as the input mask of the money edits and as the text their width is measured from.
constexpr const char* PictureBaixa = "999.999.999,99";
// Values of FK_TIPOPAGAMENTORECEBIMENTO that have a panel or a rule of their own here. Debit
// shares the credit card's panel, and a type without a panel falls back to the one listed under 0.
constexpr int TipoDinheiro = 1, TipoCheque = 2, TipoCartaoCredito = 3, TipoCartaoDebito = 4, TipoDeposito = 5,
              TipoCredito = 11;

// Goes from Currency to decimal without passing through a floating-point number, so the cents
// shown are the exact ones.
std::string TextoValorBaixa(Currency Valor) {
  return FormataNumero("#,##0.00", TValor::Decimal(TDecimal::DeCurrency(Valor)));
}

// Tells whether a field may be written now; callers test it before calling Edit, or to leave alone
// a row that is halfway through a change.
bool EmEdicaoBaixa(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// Does nothing on a closed dataset or one that is only browsing, so callers can post a whole chain
// of datasets without first checking which of them has pending changes.
void PostaBaixa(TClientDataSet& D) {
  if (D.Active() && EmEdicaoBaixa(D)) D.Post();
}

// The datasets are members while the controls belong to the component tree, which is why the
// destructor has to order their end by hand.
class TBaixaTitulosPendentes : public TTelaGenerica {
public:
  // The base constructor has already built the fields and buttons from the table, so the panels
  // can be placed around them and the confirm button given its own action.
  explicit TBaixaTitulosPendentes(TComponent* Dono) : TTelaGenerica(Dono, BaixaTitulosPendentes) {
    cdsMovimentoCaixa.RemoteServer = &Modulo();
    cdsMovimentoCaixa.ProviderName = "dspMovimentoCaixa";
    // An internal calculated field, held by the client row alone: PreencheCartao leaves the
    // administrator's days there before the transfers are generated from the row.
    cdsControleCartao.CriaCampo("calcDiasRepasse", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
    cdsParcelasPagasBaixa.SetIndexFieldNames("DOCUMENTOPARCELA");
    // Stands in for the caller's list when the form is opened without Prepara. It has the four
    // fields DistribuiParcelas reads and no rows, so that method finds nothing marked instead of
    // following a null pointer.
    FSemParcelas.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                              {.Name = "DOCUMENTOPARCELA", .DataType = TFieldType::ftString, .Size = 20},
                              {.Name = "VALOREMABERTOPARCELA", .DataType = TFieldType::ftFloat},
                              {.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1}};
    FSemParcelas.CreateDataSet();
    // The handler already installed is kept and run first; replacing it outright would lose what
    // the base form does on opening. The nested datasets can be bound only now, since their fields
    // exist once the settlement is open.
    auto Abertura = DataSet().AfterOpen;
    DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
      if (Abertura) Abertura(D);
      LigaAninhados();
    };
    // Chained in the same way, so the values NovaBaixa writes come after those of the earlier
    // handler and win over them.
    auto Novo = DataSet().AfterInsert;
    DataSet().AfterInsert = [this, Novo](TClientDataSet& D) {
      if (Novo) Novo(D);
      NovaBaixa();
    };
    CriaPaineis();
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  }
  // Members are destroyed before the base class's destructor runs, so controls left for the base
  // to delete would still point at datasets already gone. The loop ends because a deleted
  // component leaves its owner's list.
  ~TBaixaTitulosPendentes() override {
    // The controls go before the datasets they show.
    while (!Components().empty()) delete Components().back();
  }

  // Must run before the form opens, since NovaBaixa reads FTotal as the row is inserted. Parcelas
  // is kept by address, not copied: it has to stay alive and open until the dialog closes.
  void Prepara(int PkLoteMovimento, int PkCliente, std::string NomeCliente, std::string DescricaoCaixa,
               Currency TotalSelecionado, TKvClientDataSet& Parcelas) {
    FPkLoteMovimento = PkLoteMovimento;
    FPkCliente = PkCliente;
    FNomeCliente = std::move(NomeCliente);
    FDescricaoCaixa = std::move(DescricaoCaixa);
    FTotal = TotalSelecionado;
    FParcelas = &Parcelas;
  }

  void Mostra();
  // Zero until Confirma has saved; afterwards the amount settled with the discount still included,
  // not the smaller sum the customer handed over.
  Currency Resposta() const { return FRecebido; }

  // All of these live inside the settlement row and are saved with it, except cdsMovimentoCaixa,
  // which has its own provider and joins the transaction in Grava.
  TKvClientDataSet cdsParcelasPagasBaixa, cdsControleCheque, cdsHistoricoCheque, cdsControleCartao,
      cdsParcelasControleCartao, cdsMovimentoCaixa;
  TDataSource dsControleCheque{&cdsControleCheque}, dsControleCartao{&cdsControleCartao},
      dsParcelasControleCartao{&cdsParcelasControleCartao};

private:
  // A field of the settlement's current row; the dataset must be open.
  TField& Baixa(const char* Campo) { return DataSet().FieldByName(Campo); }
  int TipoPagamento() { return Baixa("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(); }
  Currency ValorPago() { return Baixa("VALORPAGOBAIXA").AsCurrency(); }
  // The discount exists only in its edit, so this reads the control. With 200.00 in "Valor Pago"
  // and 10.00 here, ValorAPagar gives 190.00, the figure used for the cheque, the card sale and
  // the cash movement.
  Currency Desconto() const { return ENValorDesconto->LeAsCurrency(); }
  // "Valor Pago" less the discount: what the customer hands over.
  Currency ValorAPagar() { return ValorPago() - Desconto(); }

  void LigaAninhados();
  void NovaBaixa();
  void CriaPaineis();
  TGroupBox* Painel(const char* Nome, const char* Caption, int Topo);
  TKvDbEditChar* TextoCheque(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption, int Tamanho);
  TKvDbEditDate* DataCheque(TDisposicao& D, const char* Nome, const char* Campo, const char* Caption);
  TKvDbLookupComboBox* LookupComDescricao(TDisposicao& D, const char* Nome, const char* Lookup, TDataSource* Fonte,
                                          const char* Campo, const char* Caption);
  void CriaDescontos();
  void CriaDinheiro(TGroupBox& G);
  void CriaCheque(TGroupBox& G);
  void CriaCartao(TGroupBox& G);
  void CriaDeposito(TGroupBox& G);
  void CriaCredito(TGroupBox& G);
  void ChequeResumido();

  void MudaTipo();
  void AtualizaPagamento();
  void PreencheCheque();
  void EscreveHistoricoCheque();
  void EscreveObservacaoCheque();
  void PreencheCartao();
  void GeraRepasses();
  void EscolheCredito();

  void Confirma();
  void DistribuiParcelas();
  void LancaMovimentoCaixa();
  bool Grava();

  // FTipoMostrado starts at a value no empty field gives (an empty type reads as 0), so the first
  // MudaTipo on an editable row counts as a change of type.
  int FPkLoteMovimento = 0, FPkCliente = 0, FEmitenteAnterior = 0, FTipoMostrado = -1;
  std::string FNomeCliente, FDescricaoCaixa;
  Currency FTotal, FRecebido;
  // Declared before FParcelas, whose initial value is this dataset's address.
  TKvClientDataSet FSemParcelas;
  TKvClientDataSet* FParcelas = &FSemParcelas;
  std::vector<std::pair<int, TGroupBox*>> FPaineis;  // by payment type; 0 the others
  TKvEditNum *ENValorDesconto = nullptr, *ENPercDesconto = nullptr, *ENValorRecebidoGrande = nullptr;
  TEdit* EDTroco = nullptr;
  TKvEditChar* EDObservacaoCheque = nullptr;
  TKvDbEditChar* DbEDEmitente = nullptr;
  TKvDbLookupComboBox *DbLCBBanco = nullptr, *DBLCBEmitenteCheque = nullptr, *DbLCBContaCorrente = nullptr,
                      *DBLCBAdmCartao = nullptr, *DBLCBCredito = nullptr;
  TKvDbEditNum* DBENParcCartao = nullptr;
  TKvDbCheckBox* DBCBParcPelaAdm = nullptr;
  TLabel *LbAgenciaConta = nullptr, *LbBancoConta = nullptr, *LbDataCredito = nullptr;
  std::map<std::string, TLabel*> FRotulos;  // the captions beside the controls, by the control's name
};

// The database keys the settled installments, cheque history and card transfers.
void TBaixaTitulosPendentes::LigaAninhados() {
  // Masters are bound before their details: the cheque's history and the card's transfers are
  // fields of cdsControleCheque and cdsControleCartao, and can be looked up only after those two
  // are attached to the settlement.
  cdsParcelasPagasBaixa.SetDataSetField(&Baixa("QParcelasPagas"));
  cdsControleCheque.SetDataSetField(&Baixa("QControleCheques"));
  cdsHistoricoCheque.SetDataSetField(&cdsControleCheque.FieldByName("QHistoricoCheque"));
  cdsControleCartao.SetDataSetField(&Baixa("QControleCartao"));
  cdsParcelasControleCartao.SetDataSetField(&cdsControleCartao.FieldByName("QParcelasControleCartao"));
  // The rows added here leave PK empty, and a required field left empty would make their Post
  // fail.
  for (TKvClientDataSet* D : {&cdsParcelasPagasBaixa, &cdsHistoricoCheque, &cdsParcelasControleCartao})
    D->FieldByName("PK").Required = false;
}

void TBaixaTitulosPendentes::NovaBaixa() {
  // Runs at insertion, before the user sees the form. The whole selected total is proposed as the
  // amount, dated today; the user may lower the amount but not raise it above FTotal.
  Baixa("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  Baixa("VALORPAGOBAIXA").SetAsCurrency(FTotal);
  Baixa("DATABAIXA").SetAsDateTime(Date());
}

// Each payment type's panel in one place under the fields, one shown at a time.
void TBaixaTitulosPendentes::CriaPaineis() {
  // Comes before the measuring below, so that the discount edits count among the controls the
  // panels must clear.
  CriaDescontos();
  // Finds the lowest bottom edge among the controls already on the data panel and starts the
  // payment panels 8 pixels under it. With the last field ending at 92, Topo is 100.
  int Topo = 0;
  for (const TControl* C : PanelDados().Controls()) Topo = std::max(Topo, C->Top() + C->Height());
  Topo += 8;
  // The order matters: the calls below pick each panel by its index here, so a panel inserted in
  // the middle shifts the ones after it.
  FPaineis = {{0, Painel("GrpComplemento", "Complemento", Topo)},
              {TipoDinheiro, Painel("GrpDinheiro", "Dinheiro", Topo)},
              {TipoCheque, Painel("GrpCheque", "Cheque", Topo)},
              {TipoCartaoCredito, Painel("GrpCartao", "Cartão de Débito/Crédito", Topo)},
              {TipoDeposito, Painel("GrpDeposito", "Depósito em Conta", Topo)},
              {TipoCredito, Painel("GrpCredito", "Crédito", Topo)}};
  CriaDinheiro(*FPaineis[1].second);
  CriaCheque(*FPaineis[2].second);
  CriaCartao(*FPaineis[3].second);
  CriaDeposito(*FPaineis[4].second);
  CriaCredito(*FPaineis[5].second);
  // Takes the furthest right and bottom edges over all the panels, hidden ones included, so a
  // single size fits whichever is shown.
  int Largura = 0, Altura = 0;
  for (const auto& [Tipo, G] : FPaineis) {
    for (TControl* C : G->Controls()) {
      Largura = std::max(Largura, C->Left() + C->Width());
      Altura = std::max(Altura, C->Top() + C->Height());
      C->FinalizaCarga();
    }
  }
  // The same bounds for each panel keep the form from moving when the type changes. If the
  // furthest edges are 500 and 230, each panel becomes 508 by 238.
  for (const auto& [Tipo, G] : FPaineis) G->SetBounds(8, Topo, Largura + 8, Altura + 8);
  auto& Tipos = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_TIPOPAGAMENTORECEBIMENTO"));
  // The lookup raises this each time it shows its row, not just on a new choice; MudaTipo tells
  // the two apart through FTipoMostrado.
  Tipos.OnAfterDisplayEdits = [this](TComponent*) { MudaTipo(); };
  const auto& Botoes = dynamic_cast<TControl&>(*FindComponent("PanelBotoes"));
  // The width only grows, while the height is set outright to fit the panels and the button bar:
  // Topo 100, Altura 230 and buttons of 40 give 386.
  SetClientWidth(std::max(ClientWidth(), Largura + 32));
  SetClientHeight(Topo + Altura + 16 + Botoes.Height());
  AlinhaControles();
}

// Created hidden and disabled; MudaTipo alone decides which panel appears and whether it accepts
// input. The final size is given once the contents of all the panels are known.
TGroupBox* TBaixaTitulosPendentes::Painel(const char* Nome, const char* Caption, int Topo) {
  auto* G = CriaEm<TGroupBox>(*this, PanelDados(), Nome);
  G->SetCaption(Caption);
  G->SetTop(Topo);
  G->SetVisible(false);
  G->SetEnabled(false);
  return G;
}

// "Valor Desconto" and "% Desc." beside "Valor Pago"; neither is stored.
void TBaixaTitulosPendentes::CriaDescontos() {
  auto& Valor = dynamic_cast<TKvDbEditNum&>(*ControleDoCampo("VALORPAGOBAIXA"));
  TDisposicao D(PanelDados());
  // Placement starts from the amount's own edit, so the two discount edits follow it on the same
  // row wherever the table puts it.
  D.AoLadoDe(Valor);
  ENValorDesconto = Cria<TKvEditNum>(*this, "ENValorDesconto");
  ENValorDesconto->AtribuiPicture(PictureBaixa);
  D.Campo("Valor Desconto", *ENValorDesconto, LarguraDe(PictureBaixa));
  ENPercDesconto = Cria<TKvEditNum>(*this, "ENPercDesconto");
  ENPercDesconto->AtribuiPicture("999,99");
  D.Campo("% Desc.", *ENPercDesconto, LarguraDe("999,99"));
  // These two sit directly on the data panel, outside the loop in CriaPaineis that calls
  // FinalizaCarga for the controls inside the payment panels.
  for (TKvEditNum* E : {ENValorDesconto, ENPercDesconto}) {
    E->Kovra()->AplicaPadroesForm();
    E->FinalizaCarga();
  }

  // Compares what is typed in the edit with the total of the marked installments. An equal amount
  // passes, and a lower one is accepted as a partial settlement.
  Valor.SetOnValida([this, &Valor](TComponent*, bool& Valido) {
    if (Valor.LeAsCurrency() <= FTotal) return;
    Mensagem("Valor a receber não pode ser maior que o valor pendente.", 1);
    Valido = false;
  });
  // A new amount also changes the cheque's or the card's value, so they are brought up to date as
  // soon as the edit is left with a different content.
  AoSairComOutroValor(Valor, DataSet(), "VALORPAGOBAIXA", [this](const std::string&) { AtualizaPagamento(); });
  // Shared by both discount edits so they obey one limit: a discount equal to the amount is still
  // allowed, leaving nothing to pay.
  const auto RecusaDesconto = [this](Currency DescontoDigitado, bool& Valido) {
    if (DescontoDigitado <= ValorPago()) return;
    Mensagem("Valor do desconto não pode ser maior que o valor a receber", 1);
    Valido = false;
  };
  ENValorDesconto->SetOnValida(
      [this, RecusaDesconto](TComponent*, bool& Valido) { RecusaDesconto(ENValorDesconto->LeAsCurrency(), Valido); });
  // The percentage is turned into money before the test: 10 over an amount of 250.00 is checked as
  // 25.00.
  ENPercDesconto->SetOnValida([this, RecusaDesconto](TComponent*, bool& Valido) {
    RecusaDesconto(Currency::DeReal(ValorPago().ParaReal() * ENPercDesconto->LeAsFloat() / 100), Valido);
  });
  // Nothing is refreshed when the text is the one found on entering, so merely tabbing through
  // doesn't rewrite the cheque or the card.
  ENValorDesconto->OnExit = [this](TComponent*) {
    if (ENValorDesconto->Text() != ENValorDesconto->TextoEntrada()) AtualizaPagamento();
  };
  // The percentage takes effect only through the value edit, the one Desconto() reads. For 333.33
  // at 7.50 the product is 24.99975, rounded to two places as 25.00, and the payment is refreshed
  // after that value is in place.
  ENPercDesconto->OnExit = [this](TComponent*) {
    if (ENPercDesconto->LeAsFloat() == ENPercDesconto->ValorEntrada()) return;
    ENValorDesconto->AtribuiAsFloat(Arredonda(2, ValorPago().ParaReal() * ENPercDesconto->LeAsFloat() / 100));
    AtualizaPagamento();
  };
}

// These edits belong to no dataset: they help the operator count the money, and what is saved
// comes from the amount and the discount.
void TBaixaTitulosPendentes::CriaDinheiro(TGroupBox& G) {
  TDisposicao D(G, 120, 8);
  D.Em(8, 20);
  ENValorRecebidoGrande = Cria<TKvEditNum>(*this, "ENValorRecebidoGrande");
  ENValorRecebidoGrande->AtribuiPicture(PictureBaixa);
  ENValorRecebidoGrande->Font()->SetSize(12);
  ENValorRecebidoGrande->SetHeight(28);
  ENValorRecebidoGrande->Kovra()->AplicaPadroesForm();
  ENValorRecebidoGrande->Kovra()->SetObrigatorio(true);
  D.Campo("VALOR RECEBIDO", *ENValorRecebidoGrande, LarguraDe(PictureBaixa, *ENValorRecebidoGrande->Font()));
  EDTroco = Cria<TEdit>(*this, "EDTroco");
  // Display only and out of the tab order; its text is written when the amount received is left.
  EDTroco->SetReadOnly(true);
  EDTroco->SetTabStop(false);
  EDTroco->Font()->SetSize(12);
  EDTroco->SetHeight(28);
  D.Linha().Campo("TROCO", *EDTroco, LarguraDe(PictureBaixa, *EDTroco->Font()));
  // Proposes the exact sum due on entering, but only over a zero, so an amount already typed
  // survives coming back to the edit.
  ENValorRecebidoGrande->OnEnter = [this](TComponent*) {
    if (ENValorRecebidoGrande->LeAsCurrency() == Currency()) ENValorRecebidoGrande->AtribuiAsCurrency(ValorAPagar());
  };
  // Receiving more than is due is accepted and becomes change; receiving less is refused, because
  // a smaller payment is entered in "Valor Pago" instead.
  ENValorRecebidoGrande->SetOnValida([this](TComponent*, bool& Valido) {
    if (ENValorRecebidoGrande->LeAsCurrency() >= ValorAPagar()) return;
    Mensagem("O valor recebido não pode ser inferior ao valor a pagar.", 1);
    Valido = false;
  });
  // With 190.00 to pay and 200.00 received the change shows 10.00. An amount below what is due
  // clears the text rather than showing a negative change.
  ENValorRecebidoGrande->OnExit = [this](TComponent*) {
    const Currency Recebido = ENValorRecebidoGrande->LeAsCurrency();
    EDTroco->SetText(Recebido >= ValorAPagar() ? TextoValorBaixa(Recebido - ValorAPagar()) : "");
  };
}

// An edit bound to the cheque's row and required. The width stops at 20 characters even when
// Tamanho allows more, so a longer field scrolls unless the caller widens it. The caption's label
// is kept under the control's name for ChequeResumido to hide or enlarge.
TKvDbEditChar* TBaixaTitulosPendentes::TextoCheque(TDisposicao& D, const char* Nome, const char* Campo,
                                                   const char* Caption, int Tamanho) {
  auto* E = Cria<TKvDbEditChar>(*this, Nome);
  E->AtribuiDataSource(&dsControleCheque);
  E->AtribuiDataField(Campo);
  E->SetMaxLength(Tamanho);
  E->Kovra()->AplicaPadroesForm();
  E->Kovra()->SetObrigatorio(true);
  FRotulos[Nome] = D.Campo(Caption, *E, LarguraDe(std::min(Tamanho, 20)));
  return E;
}

// The date counterpart of TextoCheque: required, with a four-digit year, and measured with one
// digit more than a date has, to leave some slack.
TKvDbEditDate* TBaixaTitulosPendentes::DataCheque(TDisposicao& D, const char* Nome, const char* Campo,
                                                  const char* Caption) {
  auto* E = Cria<TKvDbEditDate>(*this, Nome);
  E->SetAnoQuatroCasa(true);
  E->AtribuiDataSource(&dsControleCheque);
  E->AtribuiDataField(Campo);
  E->Kovra()->AplicaPadroesForm();
  E->Kovra()->SetObrigatorio(true);
  FRotulos[Nome] = D.Campo(Caption, *E, LarguraDe("00/00/00000", *E->Font()));
  return E;
}

// The combo with the lookup's description in an edit beside it.
TKvDbLookupComboBox* TBaixaTitulosPendentes::LookupComDescricao(TDisposicao& D, const char* Nome, const char* Lookup,
                                                                TDataSource* Fonte, const char* Campo,
                                                                const char* Caption) {
  // A null Fonte leaves the combo unbound: its choice is stored in no field and has to be read
  // with ChaveEscolhida, as the drawer and credit combos do.
  auto* Combo = new TKvDbLookupComboBox(this);
  Combo->SetName(Nome);
  ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
  if (Fonte) {
    Combo->AtribuiDataSource(Fonte);
    Combo->AtribuiDataField(Campo);
  }
  Combo->Kovra()->AplicaPadroesForm();
  FRotulos[Nome] = D.Campo(Caption, *Combo, 90);
  // The description's name drops the first four characters of the combo's: "DbLCBBanco" gives
  // "EdBBanco" and "DBLCBEmitenteCheque" gives "EdBEmitenteCheque". ChequeResumido finds the edits
  // by these names, so renaming a combo means changing its lists too.
  auto* Descricao = Cria<TEdit>(*this, std::string("Ed") + (Nome + 4));
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, LarguraDe(30));
  Combo->AtribuiEditAssociado(Descricao);
  return Combo;
}

// Apart from the drawer lookup and the observation, the edits write straight to cdsControleCheque,
// whose row AtualizaPagamento creates when the cheque type is chosen.
void TBaixaTitulosPendentes::CriaCheque(TGroupBox& G) {
  TDisposicao D(G, 80, 8);
  D.Em(8, 20);
  DbLCBBanco = LookupComDescricao(D, "DbLCBBanco", "Bancos", &dsControleCheque, "FK_BANCOS", "Banco");
  DbLCBBanco->Kovra()->SetObrigatorio(true);
  D.Linha();
  TextoCheque(D, "DbEDNumeroCheque", "CHEQUE", "Nº Cheque", 20);
  DataCheque(D, "DbEDBomPara", "DATAPARADEPOSITO", "Bom Para");
  D.Linha();
  TextoCheque(D, "DbEDAgenciaCheque", "AGENCIA", "Agência", 20);
  TextoCheque(D, "DbEDContaCheque", "CONTA", "Conta", 20);
  auto* Emissao = DataCheque(D, "DbEDEmissaoCheque", "DATAEMISSAO", "Emissão");
  D.Linha();
  // Unbound: picking an entity only supplies the name for the "Emitente" edit, which can still be
  // typed over.
  DBLCBEmitenteCheque = LookupComDescricao(D, "DBLCBEmitenteCheque", "EmitentesCheque", nullptr, "", "Entidade");
  D.Linha();
  DbEDEmitente = TextoCheque(D, "DbEDEmitente", "EMITENTE", "Emitente", 40);
  // TextoCheque capped the width at 20 characters; the name holds 40, so it is widened here.
  DbEDEmitente->SetWidth(LarguraDe(40));
  D.Linha();
  // Not bound to the cheque's row, because the text belongs to the history row of status 1.
  EDObservacaoCheque = Cria<TKvEditChar>(*this, "EDObservacaoCheque");
  EDObservacaoCheque->SetMaxLength(60);
  EDObservacaoCheque->Kovra()->AplicaPadroesForm();
  FRotulos["EDObservacaoCheque"] = D.Campo("Observação", *EDObservacaoCheque, LarguraDe(40));

  // A new cheque starts with just its key and company, and an empty issue date marks it as not yet
  // filled. The first bank chosen fills the dates, value and drawer; a later change of bank leaves
  // them as they are.
  AoSairComOutroValor(*DbLCBBanco, cdsControleCheque, "FK_BANCOS", [this](const std::string&) {
    if (cdsControleCheque.FieldByName("DATAEMISSAO").IsNull()) PreencheCheque();
  });
  // Carries the issue date over to the current history row. It requires the cheque itself to be in
  // edit, so that merely displaying a row changes nothing.
  Emissao->OnChange = [this, Emissao](TComponent*) {
    if (!EmEdicaoBaixa(cdsControleCheque) || !cdsHistoricoCheque.Active() || cdsHistoricoCheque.IsEmpty()) return;
    const TDateTime Data = Emissao->LeValorData();
    // With no date in the edit, the one already in the history stays.
    if (Data == 0) return;
    cdsHistoricoCheque.Edit();
    cdsHistoricoCheque.FieldByName("DATAOCORRENCIA").SetAsDateTime(Data);
    cdsHistoricoCheque.Post();
  };
  // Raised also when the combo just shows its row again, so the previous key is remembered. A new
  // choice replaces the drawer's name; the same choice only fills a blank one, which lets a name
  // corrected by hand survive.
  DBLCBEmitenteCheque->OnAfterDisplayEdits = [this](TComponent*) {
    const int Escolhido = ChaveEscolhida(*DBLCBEmitenteCheque);
    const bool Mudou = Escolhido != FEmitenteAnterior;
    FEmitenteAnterior = Escolhido;
    if (Escolhido == 0 || !cdsControleCheque.Active() || cdsControleCheque.IsEmpty()) return;
    TField& Emitente = cdsControleCheque.FieldByName("EMITENTE");
    if (!Mudou && !Utf8::Apara(Emitente.AsString()).empty()) return;
    if (!EmEdicaoBaixa(cdsControleCheque)) cdsControleCheque.Edit();
    // Cut to 40 characters, the limit of the "EMITENTE" edit.
    Emitente.SetAsString(Utf8::Copia(DBLCBEmitenteCheque->Dados().FieldByName("NOME").AsString(), 0, 40));
  };
  // The text reaches the history only when it changed; if the row doesn't exist yet,
  // EscreveHistoricoCheque reads this edit again when it creates it.
  EDObservacaoCheque->OnExit = [this](TComponent*) {
    if (EDObservacaoCheque->Text() != EDObservacaoCheque->TextoEntrada()) EscreveObservacaoCheque();
  };
}

// Only bank, number and good-for date, larger.
void TBaixaTitulosPendentes::ChequeResumido() {
  // Description edits such as "EdBBanco" have no caption recorded, so a missing name gives null
  // and the callers skip the label.
  const auto Rotulo = [this](const char* Nome) -> TLabel* {
    const auto R = FRotulos.find(Nome);
    return R == FRotulos.end() ? nullptr : R->second;
  };
  // The controls are hidden, not destroyed, since other handlers still use them. Each name must
  // match one created by CriaCheque.
  for (const char* Nome : {"DbEDAgenciaCheque", "DbEDContaCheque", "DbEDEmissaoCheque", "DBLCBEmitenteCheque",
                           "EdBEmitenteCheque", "DbEDEmitente", "EDObservacaoCheque"}) {
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetVisible(false);
    if (TLabel* L = Rotulo(Nome)) L->SetVisible(false);
  }
  for (const char* Nome : {"DbLCBBanco", "EdBBanco", "DbEDNumeroCheque", "DbEDBomPara"}) {
    dynamic_cast<TControl&>(*FindComponent(Nome)).Font()->SetSize(12);
    if (TLabel* L = Rotulo(Nome)) L->Font()->SetSize(12);
  }
}

// One panel serves credit and debit cards; the type in the settlement row decides which
// administrators, days and rates apply.
void TBaixaTitulosPendentes::CriaCartao(TGroupBox& G) {
  TDisposicao D(G, 110, 8);
  D.Em(8, 20);
  DBLCBAdmCartao = LookupComDescricao(D, "DBLCBAdmCartao", "AdmCartaoBaixa", &dsControleCartao, "FK_ADMCARTAOCREDITO",
                                      "Administradora");
  DBLCBAdmCartao->Kovra()->SetObrigatorio(true);
  D.Linha();
  DBENParcCartao = Cria<TKvDbEditNum>(*this, "DBENParcCartao");
  DBENParcCartao->AtribuiDataSource(&dsControleCartao);
  DBENParcCartao->AtribuiDataField("NUMEROPARCELAS");
  DBENParcCartao->AtribuiPicture("99");
  DBENParcCartao->SetAceitaNegativos(false);
  DBENParcCartao->Kovra()->AplicaPadroesForm();
  DBENParcCartao->Kovra()->SetObrigatorio(true);
  D.Campo("Parc.", *DBENParcCartao, LarguraDe("999"));
  DBCBParcPelaAdm = Cria<TKvDbCheckBox>(*this, "DBCBParcPelaAdm");
  DBCBParcPelaAdm->SetCaption("Parcelado pela Administradora");
  DBCBParcPelaAdm->SetValueChecked("S");
  DBCBParcPelaAdm->SetValueUnchecked("N");
  DBCBParcPelaAdm->AtribuiDataSource(&dsControleCartao);
  DBCBParcPelaAdm->AtribuiDataField("PARCPELAADMINISTRADORA");
  D.Campo("", *DBCBParcPelaAdm, LarguraMarcado("Parcelado pela Administradora"));
  auto* Aprovacao = Cria<TKvDbEditChar>(*this, "DbEDAprovacao");
  Aprovacao->AtribuiDataSource(&dsControleCartao);
  Aprovacao->AtribuiDataField("APROVACAO");
  Aprovacao->SetMaxLength(15);
  Aprovacao->Kovra()->AplicaPadroesForm();
  D.Campo("Aprovação", *Aprovacao, LarguraDe(15));
  D.Linha();
  // Shows the transfers that GeraRepasses produces from the card's row.
  auto* Repasses = new TKvDbGrid(this);
  Repasses->SetName("DBGParcelasCartao");
  Repasses->SetHeight(110);
  Repasses->SetDataSource(&dsParcelasControleCartao);
  for (const auto& [Campo, Titulo] : {std::pair{"NUMEROPARCELA", "Parcela"},
                                      {"DATAREPASSE", "Repasse"},
                                      {"VALORPARCELA", "Valor"},
                                      {"VALORRECEBER", "A Receber"}})
    Repasses->AdicionaColuna(Campo)->Title = Titulo;
  D.Campo("", *Repasses, 420);

  // Set right before the lookup runs its query, because the type may have switched between credit
  // and debit since the last time: credit asks with "C", debit with "D".
  DBLCBAdmCartao->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBAdmCartao->Params.ParamByName("sCartao").Value =
        TValor::Texto(TipoPagamento() == TipoCartaoCredito ? "C" : "D");
  };
  // The days and the rate depend on the administrator, so choosing another one recalculates the
  // sale and its transfers.
  AoSairComOutroValor(*DBLCBAdmCartao, cdsControleCartao, "FK_ADMCARTAOCREDITO",
                      [this](const std::string&) { PreencheCartao(); });
  // A single installment can't be split by the administrator, so the mark goes back to "N" and its
  // box is disabled; with 2 or more the box opens again. The flag is settled before
  // PreencheCartao, which regenerates the transfers from it.
  AoSairComOutroValor(*DBENParcCartao, cdsControleCartao, "NUMEROPARCELAS", [this](const std::string&) {
    if (cdsControleCartao.FieldByName("NUMEROPARCELAS").AsInteger() == 1) {
      if (!EmEdicaoBaixa(cdsControleCartao)) cdsControleCartao.Edit();
      cdsControleCartao.FieldByName("PARCPELAADMINISTRADORA").SetAsString("N");
    }
    DBCBParcPelaAdm->SetEnabled(cdsControleCartao.FieldByName("NUMEROPARCELAS").AsInteger() != 1);
    PreencheCartao();
  });
  // Matches the single installment a new card row starts with.
  DBCBParcPelaAdm->SetEnabled(false);
  // The mark changes how the amount is transferred but not the rate looked up, so only the
  // transfers are generated again.
  DBCBParcPelaAdm->OnClick = [this](TComponent*) { GeraRepasses(); };
}

// Bound to the settlement itself through FK_CONTACORRENTE, so a deposit needs no nested row.
void TBaixaTitulosPendentes::CriaDeposito(TGroupBox& G) {
  TDisposicao D(G, 110, 8);
  D.Em(8, 20);
  DbLCBContaCorrente =
      CriaLookup(this, "DbLCBContaCorrente", "ContasCorrentesAtivas", FonteDados(), "FK_CONTACORRENTE");
  DbLCBContaCorrente->Kovra()->AplicaPadroesForm();
  DbLCBContaCorrente->Kovra()->SetObrigatorio(true);
  D.Campo("Conta Corrente", *DbLCBContaCorrente, 120);
  D.Linha();
  LbAgenciaConta = Cria<TLabel>(*this, "LbAgenciaConta");
  D.Campo("Agência", *LbAgenciaConta, LarguraDe(40));
  D.Linha();
  LbBancoConta = Cria<TLabel>(*this, "LbBancoConta");
  D.Campo("Banco", *LbBancoConta, LarguraDe(40));
  // The labels come from the lookup's current row, which means nothing without a choice, so they
  // are emptied when the account is cleared.
  DbLCBContaCorrente->OnAfterDisplayEdits = [this](TComponent*) {
    const bool Escolhida = ChaveEscolhida(*DbLCBContaCorrente) != 0;
    TClientDataSet& Conta = DbLCBContaCorrente->Dados();
    LbAgenciaConta->SetCaption(Escolhida ? Conta.FieldByName("NOMEAGENCIA").AsString() : "");
    LbBancoConta->SetCaption(Escolhida ? Conta.FieldByName("CODIGOBANCO").AsString() + " - " +
                                             Conta.FieldByName("DESCRICAOBANCO").AsString()
                                       : "");
  };
}

// The chosen return is stored in no field of the settlement: its balance sets the amount in
// EscolheCredito, and DistribuiParcelas writes its key on each installment row.
void TBaixaTitulosPendentes::CriaCredito(TGroupBox& G) {
  TDisposicao D(G, 110, 8);
  D.Em(8, 20);
  DBLCBCredito = LookupComDescricao(D, "DBLCBCredito", "DevolucoesComSaldo", nullptr, "", "Crédito");
  DBLCBCredito->Kovra()->SetObrigatorio(true);
  D.Linha();
  LbDataCredito = Cria<TLabel>(*this, "LbDataCredito");
  D.Campo("Data", *LbDataCredito, LarguraDe("00/00/00000"));
  DBLCBCredito->OnAfterDisplayEdits = [this](TComponent*) { EscolheCredito(); };
}

// Runs when the form is shown, after the settlement has been opened.
void TBaixaTitulosPendentes::Mostra() {
  if (CampoConfiguracaoLoja("DadosCompletosChequeCaixa").AsString() == "N") ChequeResumido();
  // Opened even with no cash register involved, because Grava passes this dataset to the
  // transaction whether or not a movement was added.
  cdsMovimentoCaixa.Close();
  cdsMovimentoCaixa.FetchParams();
  cdsMovimentoCaixa.Abre();
  // Puts forward the panel of the type the new row starts with and prepares its details.
  MudaTipo();
}

// The type's panel in front, the only one enabled while the settlement is edited.
void TBaixaTitulosPendentes::MudaTipo() {
  // Panel for the type: 4 (debit) uses the panel of 3 (credit), 1 uses its own, and 10, which has
  // none, shows the one under 0. A panel is enabled only while the settlement row can be written.
  const int Tipo = TipoPagamento();
  const int Painel = Tipo == TipoCartaoDebito ? TipoCartaoCredito : Tipo;
  const bool Editando = EmEdicaoBaixa(DataSet());
  const bool Conhecido =
      std::any_of(FPaineis.begin(), FPaineis.end(), [&](const auto& P) { return P.first == Painel; });
  for (const auto& [De, G] : FPaineis) {
    const bool Este = De == (Conhecido ? Painel : 0);
    G->SetVisible(Este);
    G->SetEnabled(Este && Editando);
  }
  // With a credit the amount comes from the balance of the chosen return, so it isn't typed; any
  // other type makes the edit writable again.
  auto& Valor = dynamic_cast<TKvDbEditNum&>(*ControleDoCampo("VALORPAGOBAIXA"));
  Valor.SetReadOnly(Tipo == TipoCredito);
  Valor.SetTabStop(Tipo != TipoCredito);
  // These types take no bank account. One chosen earlier under another type is cleared, or it
  // would be saved with the settlement, and the combo is redrawn to match the emptied field.
  const bool SemConta = Tipo == TipoCartaoCredito || Tipo == TipoCartaoDebito || Tipo == 10 || Tipo == TipoCredito;
  DbLCBContaCorrente->SetEnabled(!SemConta);
  if (SemConta && Editando && !Baixa("FK_CONTACORRENTE").IsNull()) {
    Baixa("FK_CONTACORRENTE").Clear();
    DbLCBContaCorrente->AtualizaExibicao();
  }
  // The lookup shows its row again as it is validated: only another type updates the details.
  if (!Editando || Tipo == FTipoMostrado) return;
  // Recorded before the update, so that a lookup event raised in the meantime finds the type
  // already handled and stops.
  FTipoMostrado = Tipo;
  AtualizaPagamento();
  // Focus moves only on a visible form, since this also runs while the dialog is being prepared.
  if (Tipo == TipoCredito && Showing()) FocusControl(DBLCBCredito);
}

// The cheque or the card brought up to the settlement's values, the other
// kinds of details dropped.
void TBaixaTitulosPendentes::AtualizaPagamento() {
  // The nested datasets are bound as the settlement opens; before that there is nothing to update.
  if (!cdsControleCheque.Active()) return;
  // Details are posted before their master, the history ahead of the cheque, so that no
  // half-edited row remains when rows are deleted or filled below.
  PostaBaixa(cdsHistoricoCheque);
  PostaBaixa(cdsControleCheque);
  PostaBaixa(cdsControleCartao);
  const int Tipo = TipoPagamento();
  // Going from cheque to card, or to cash, removes what the former type created; otherwise it
  // would be saved with the settlement. Credit and debit share the card's row, so switching
  // between them keeps it.
  if (Tipo != TipoCheque) ApagaTodosRegistros(cdsControleCheque);
  if (Tipo != TipoCartaoCredito && Tipo != TipoCartaoDebito) ApagaTodosRegistros(cdsControleCartao);
  if (Tipo == TipoCheque) {
    // A new cheque gets only its key and company here; the rest waits for the bank to be chosen.
    // An existing one takes the current amount at once.
    if (cdsControleCheque.IsEmpty()) {
      cdsControleCheque.Append();
      cdsControleCheque.FieldByName("PK").SetAsInteger(LeGenerator("G_ControleCheque"));
      cdsControleCheque.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    } else {
      PreencheCheque();
    }
    // The cheque is posted before its history rows are written beneath it, since they copy its PK.
    PostaBaixa(cdsControleCheque);
    EscreveHistoricoCheque();
  } else if (Tipo == TipoCartaoCredito || Tipo == TipoCartaoDebito) {
    // An existing card is recalculated for the new amount or kind. A new one starts as a single
    // installment with no administrator, and its rate and transfers come when one is chosen.
    if (!cdsControleCartao.IsEmpty()) return PreencheCartao();
    cdsControleCartao.Append();
    cdsControleCartao.FieldByName("PK").SetAsInteger(LeGenerator("G_ControleCartao"));
    cdsControleCartao.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(Baixa("PK").AsInteger());
    cdsControleCartao.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    cdsControleCartao.FieldByName("DATALANCAMENTO").SetAsDateTime(Date());
    cdsControleCartao.FieldByName("PARCPELAADMINISTRADORA").SetAsString("N");
    cdsControleCartao.FieldByName("NUMEROPARCELAS").SetAsInteger(1);
    cdsControleCartao.Post();
    DBCBParcPelaAdm->SetEnabled(false);
  }
}

// Fills the cheque from the settlement: both dates take the settlement's date, the value is the
// amount less the discount, and the drawer is the customer's name cut to 40 characters. Leaves the
// row in edit; callers that need it stored post it.
void TBaixaTitulosPendentes::PreencheCheque() {
  if (!EmEdicaoBaixa(cdsControleCheque)) cdsControleCheque.Edit();
  for (const char* Campo : {"DATAEMISSAO", "DATAPARADEPOSITO"})
    cdsControleCheque.FieldByName(Campo).SetAsDateTime(Baixa("DATABAIXA").AsDateTime());
  cdsControleCheque.FieldByName("VALOR").SetAsCurrency(ValorAPagar());
  cdsControleCheque.FieldByName("EMITENTE").SetAsString(Utf8::Copia(FNomeCliente, 0, 40));
  // Zero means no customer was given, and the key is left empty rather than pointing at entity 0.
  if (FPkCliente != 0) cdsControleCheque.FieldByName("FK_ENTIDADES").SetAsInteger(FPkCliente);
  if (EmEdicaoBaixa(cdsHistoricoCheque))
    cdsHistoricoCheque.FieldByName("DATAOCORRENCIA").SetAsDateTime(Baixa("DATABAIXA").AsDateTime());
}

// Status 1 with the panel's observation; at a cash register also status 2,
// received at that register.
void TBaixaTitulosPendentes::EscreveHistoricoCheque() {
  // A history row halfway through an edit is left alone, as moving to another status would disturb
  // it.
  if (EmEdicaoBaixa(cdsHistoricoCheque)) return;
  // Looks for the status first and edits its row if there is one. As this runs after each change
  // of amount, appending blindly would pile up repeated rows for the same cheque.
  const auto Escreve = [this](int Status, const std::string& Observacao) {
    if (cdsHistoricoCheque.Locate("FK_STATUSCHEQUE", {TValor::Inteiro32(Status)}, {}))
      cdsHistoricoCheque.Edit();
    else
      cdsHistoricoCheque.Append();
    cdsHistoricoCheque.FieldByName("FK_CONTROLECHEQUE").SetAsInteger(cdsControleCheque.FieldByName("PK").AsInteger());
    cdsHistoricoCheque.FieldByName("FK_STATUSCHEQUE").SetAsInteger(Status);
    cdsHistoricoCheque.FieldByName("DATAOCORRENCIA").SetAsDateTime(Baixa("DATABAIXA").AsDateTime());
    cdsHistoricoCheque.FieldByName("OBSERVACAO").SetAsString(Observacao);
    cdsHistoricoCheque.Post();
  };
  Escreve(1, EDObservacaoCheque->Text());
  if (FPkLoteMovimento != 0) Escreve(2, "Recebido no Caixa: " + FDescricaoCaixa);
}

// Updates just the row of status 1 and leaves the register's text in status 2 untouched. If that
// row doesn't exist yet, it quietly returns.
void TBaixaTitulosPendentes::EscreveObservacaoCheque() {
  if (!cdsHistoricoCheque.Active() || EmEdicaoBaixa(cdsHistoricoCheque) ||
      !cdsHistoricoCheque.Locate("FK_STATUSCHEQUE", {TValor::Inteiro32(1)}, {}))
    return;
  cdsHistoricoCheque.Edit();
  cdsHistoricoCheque.FieldByName("OBSERVACAO").SetAsString(EDObservacaoCheque->Text());
  cdsHistoricoCheque.Post();
}

// The administrator's days and rate for the kind of card and number of
// installments, the sale's values, then the administrator's transfers.
void TBaixaTitulosPendentes::PreencheCartao() {
  // Without a card row there is nothing to calculate, as when an edit is left after the type has
  // changed.
  if (!cdsControleCartao.Active() || cdsControleCartao.IsEmpty()) return;
  if (!EmEdicaoBaixa(cdsControleCartao)) cdsControleCartao.Edit();
  const bool Credito = TipoPagamento() == TipoCartaoCredito;
  auto Adm = ConsultaTela("Faturamento.TaxasAdministradora");
  // An empty or zero count is looked up as 1 installment.
  Adm->Params.ParamByName("NUMEROPARCELAS").Value =
      TValor::Inteiro32(std::max(cdsControleCartao.FieldByName("NUMEROPARCELAS").AsInteger(), 1));
  Adm->Params.ParamByName("PK").Value =
      TValor::Inteiro32(cdsControleCartao.FieldByName("FK_ADMCARTAOCREDITO").AsInteger());
  Adm->Abre();
  // If the administrator has no row for this number of installments, days and rate become zero, so
  // figures from an earlier choice don't linger.
  const bool Tem = !Adm->IsEmpty();
  const int Dias = Tem ? Adm->FieldByName(Credito ? "QTDEDIASCREDITO" : "QTDEDIASDEBITO").AsInteger() : 0;
  const Currency Taxa =
      Tem ? Adm->FieldByName(Credito ? "PERCTAXACREDITO" : "PERCTAXADEBITO").AsCurrency() : Currency();
  cdsControleCartao.FieldByName("CARTAODEBITOCREDITO").SetAsString(Credito ? "C" : "D");
  cdsControleCartao.FieldByName("DATALANCAMENTO").SetAsDateTime(Baixa("DATABAIXA").AsDateTime());
  // The sale is the amount after the discount: 200.00 less 10.00 is recorded as 190.00.
  cdsControleCartao.FieldByName("VALORVENDA").SetAsCurrency(ValorAPagar());
  cdsControleCartao.FieldByName("TAXAADMINISTRATIVA").SetAsCurrency(Taxa);
  cdsControleCartao.FieldByName("EMCAIXA").SetAsString(FPkLoteMovimento != 0 ? "S" : "N");
  // Must be in place before GeraRepasses, which posts the row and passes it on to have the
  // transfers generated.
  cdsControleCartao.FieldByName("calcDiasRepasse").SetAsInteger(Dias);
  GeraRepasses();
}

// Called on its own by the checkbox and as the last step of PreencheCartao. The card's row is
// posted first, so the transfers are generated from stored values and not from a pending edit.
void TBaixaTitulosPendentes::GeraRepasses() {
  if (!cdsControleCartao.Active() || cdsControleCartao.IsEmpty()) return;
  PostaBaixa(cdsControleCartao);
  GeraParcelasRepasseCartao(cdsControleCartao, cdsParcelasControleCartao);
}

// The return's date; its balance, up to the total, is what is paid.
void TBaixaTitulosPendentes::EscolheCredito() {
  // Also raised when the lookup merely shows its row. The date label follows in any case, but the
  // amount changes only while the settlement is being edited.
  const bool Escolhido = ChaveEscolhida(*DBLCBCredito) != 0;
  TClientDataSet& Devolucao = DBLCBCredito->Dados();
  LbDataCredito->SetCaption(Escolhido ? FormatDateTime("dd/mm/yyyy", Devolucao.FieldByName("DATA").AsDateTime()) : "");
  if (!Escolhido || !EmEdicaoBaixa(DataSet())) return;
  const Currency Saldo = Devolucao.FieldByName("SALDO").AsCurrency();
  // A zero balance leaves the amount as it was instead of proposing a settlement of nothing.
  if (Saldo == Currency()) return;
  // With 200.00 selected, a balance of 80.00 settles 80.00 and a balance of 500.00 settles 200.00,
  // so the limit of the amount edit also holds here, where its validation doesn't run.
  Baixa("VALORPAGOBAIXA").SetAsCurrency(std::min(Saldo, FTotal));
  AtualizaPagamento();
}

// Once the required fields are filled the dialog closes, saved or not.
void TBaixaTitulosPendentes::Confirma() {
  // A required field left empty stops here, with the dialog still open and nothing posted.
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  // Same order as in AtualizaPagamento, details before masters. The settlement row itself is
  // posted last, in Grava, after the installment rows have been added under it.
  PostaBaixa(cdsHistoricoCheque);
  PostaBaixa(cdsControleCheque);
  PostaBaixa(cdsControleCartao);
  DistribuiParcelas();
  // Outside a cash register the movement dataset goes to the save with no new row.
  if (FPkLoteMovimento != 0) LancaMovimentoCaixa();
  const bool Gravou = Grava();
  // A failed save gives zero, so the caller isn't told of an amount that was never stored.
  FRecebido = Gravou ? ValorPago() : Currency();
  SetModalResult(Gravou ? mrOk : mrCancel);
}

// The marked installments in DOCUMENTOPARCELA order, one row each while the amount lasts.
void TBaixaTitulosPendentes::DistribuiParcelas() {
  // The document number is needed only for sorting; the distribution itself works with the key and
  // the open balance.
  struct TMarcada {
    std::string Documento;
    RegrasBaixa::TParcelaAberta Parcela;
  };
  std::vector<TMarcada> Marcadas;
  TKvClientDataSet& P = *FParcelas;
  // The list belongs to the caller, so its position is put back after the walk. An empty list has
  // no position to restore.
  const int Posicao = P.RecNo();
  for (P.First(); !P.Eof(); P.Next())
    if (P.FieldByName("CalcMarcado").AsString() == "X")
      Marcadas.push_back(
          {P.FieldByName("DOCUMENTOPARCELA").AsString(),
           {.Pk = P.FieldByName("PK").AsInteger(), .Aberto = P.FieldByName("VALOREMABERTOPARCELA").AsCurrency()}});
  if (Posicao > 0) P.SetRecNo(Posicao);
  // Decides which installments are paid first when the amount doesn't cover them all. Documents
  // are compared as text, and equal ones keep the order of the caller's list.
  std::stable_sort(Marcadas.begin(), Marcadas.end(),
                   [](const TMarcada& A, const TMarcada& B) { return A.Documento < B.Documento; });
  std::vector<RegrasBaixa::TParcelaAberta> Parcelas;
  for (const TMarcada& M : Marcadas) Parcelas.push_back(M.Parcela);
  const bool Credito = TipoPagamento() == TipoCredito;
  // The key of the return is read only for a credit: the combo may still hold a choice made before
  // the type was changed.
  const int Devolucao = Credito ? ChaveEscolhida(*DBLCBCredito) : 0;
  for (const RegrasBaixa::TParcelaBaixada& L :
       RegrasBaixa::DistribuiBaixa(Parcelas, ValorPago(), Desconto(), Credito)) {
    // Each result becomes a row nested in the settlement. PK stays empty, as LigaAninhados allows,
    // while the installment and settlement keys are written here.
    cdsParcelasPagasBaixa.Append();
    const auto Valor = [this](const char* Campo, Currency V) { cdsParcelasPagasBaixa.FieldByName(Campo).SetAsCurrency(V); };
    cdsParcelasPagasBaixa.FieldByName("FK_PARCELAPAGARRECEBER").SetAsInteger(L.Pk);
    cdsParcelasPagasBaixa.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(Baixa("PK").AsInteger());
    if (FPkCliente != 0) cdsParcelasPagasBaixa.FieldByName("FK_ENTIDADES").SetAsInteger(FPkCliente);
    if (Devolucao != 0) cdsParcelasPagasBaixa.FieldByName("FK_DEVOLUCAOVENDA").SetAsInteger(Devolucao);
    Valor("VALORBAIXA", L.ValorBaixa);
    Valor("VALORPARCELA", L.ValorParcela);
    Valor("VALORPARCELAPAGO", L.ValorParcela);
    Valor("VALORDESCONTO", L.ValorDesconto);
    // Marks whether this row settles the installment in full, as decided by the distribution.
    cdsParcelasPagasBaixa.FieldByName("BAIXATOTAL").SetAsString(L.BaixaTotal ? "S" : "N");
    cdsParcelasPagasBaixa.Post();
  }
}

// Needs the dataset opened by Mostra. The row is only posted locally; it reaches the server
// together with the settlement in Grava, so neither is saved without the other.
void TBaixaTitulosPendentes::LancaMovimentoCaixa() {
  cdsMovimentoCaixa.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsMovimentoCaixa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(LeGenerator("G_MovimentoCaixa"));
  Campo("FK_BAIXAPAGARRECEBER").SetAsInteger(Baixa("PK").AsInteger());
  Campo("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(TipoPagamento());
  Campo("FK_TIPOMOVIMENTO").SetAsInteger(2);
  Campo("FK_LOTEMOVIMENTOCAIXA").SetAsInteger(FPkLoteMovimento);
  // What enters the register is the amount less the discount, unlike the settlement's own field,
  // which keeps the full amount.
  Campo("VALOR").SetAsCurrency(ValorAPagar());
  Campo("DATA").SetAsDateTime(Baixa("DATABAIXA").AsDateTime());
  Campo("HORA").SetAsString(HoraParaTexto(Now()));
  // The prefix takes 18 of the 60 characters, which leaves 42 for the customer's name.
  Campo("DESCRICAOHISTORICO").SetAsString(Utf8::Copia("Recbto.Pendente - " + FNomeCliente, 0, 60));
  cdsMovimentoCaixa.Post();
}

// The settlement with its rows, then the cash movement, in one server
// transaction rolled back on any error.
bool TBaixaTitulosPendentes::Grava() {
  // Posts the master now that its nested rows are complete, so the transaction carries a finished
  // record.
  PostaBaixa(DataSet());
  try {
    return DataSet().GravaComTransacao({&cdsMovimentoCaixa});
  } catch (const std::exception& E) {
    // The error is shown here and turned into false, so Confirma can close the dialog with a
    // cancelled result instead of letting the exception through.
    Mensagem(E.what(), 1);
  }
  return false;
}

// Takes the definition by value and returns it renamed, so the table below can wrap a CamposTela
// call and change nothing but the control's name.
DefinicaoCampo CampoBaixa(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// The table's events receive the generic form; the cast by reference throws if the form is of
// another class, rather than giving a null to work on.
TBaixaTitulosPendentes& TelaBaixaTitulos(TTelaGenerica& Tela) { return dynamic_cast<TBaixaTitulosPendentes&>(Tela); }

}  // namespace

// Returns the settled amount, or zero when the form doesn't open, is cancelled or fails to save,
// so a caller can take zero as nothing received. The form lives on the stack and reads Parcelas
// until ShowModal returns.
Currency AbreBaixaTitulosPendentes(TComponent* Dono, int PkLoteMovimento, int PkCliente, const std::string& NomeCliente,
                                   const std::string& DescricaoCaixa, Currency TotalSelecionado,
                                   TKvClientDataSet& Parcelas) {
  TBaixaTitulosPendentes Tela(Dono);
  Tela.Prepara(PkLoteMovimento, PkCliente, NomeCliente, DescricaoCaixa, TotalSelecionado, Parcelas);
  if (!Tela.Abre(0)) return Currency();
  Tela.ShowModal();
  return Tela.Resposta();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// By name it opens with nothing marked.
extern const DefinicaoTela BaixaTitulosPendentes{
    .Classe = "TBaixaTitulosPendentes",
    .Caption = "Baixa de Títulos Pendentes do Cliente",
    .Rotina = "AbreBaixaTitulosPendentes",
    .Argumentos = "",
    .Modulo = "DMConTitulosPendente",
    .Provedor = "dspCadBaixaTitulosReceber",
    .DataSet = "cdsBaixaTituloReceber",
    .Tipo = TTipoTela::Dialogo,
    .Barra = {.Generator = "G_BaixaPagarReceber"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {CampoBaixa(
                   CamposTela::Lookup("FK_TIPOPAGAMENTORECEBIMENTO", "Tipo Recebimento", "TiposPagamentoBaixa", true),
                   "DbLCBTipoRecebimento"),
               CampoBaixa(CamposTela::Obrigatorio(CamposTela::Numero("VALORPAGOBAIXA", "Valor Pago", PictureBaixa)),
                          "DbENValorReceber"),
               CampoBaixa(CamposTela::Texto("OBSERVACAO", "Observação", 120, false, 60), "DbEDObservacao")},
    .Padroes = {{"SUPRIMEINSERTMVTOBANCO", "S"},
                {"PAGARRECEBER", "R"},
                {"DESCRICAOHISTORICO", "RECEBIMENTO DE TITULO(S) PENDENTES"}},
    .Eventos = {{"TBaixaTitulosPendentes", "OnShow", [](TTelaGenerica& Tela) { TelaBaixaTitulos(Tela).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TBaixaTitulosPendentes(Dono); },
};
#pragma GCC diagnostic pop
