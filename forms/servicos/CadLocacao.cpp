// The rental: its items and billing periods as details, the periods made
// monthly, at the end or where they are missing (regras/servicos), the
// locks of a billed rental, the dates' checks, the renewal made from a
// rental and marked on its origin in the save's transaction, and the
// shipment and return invoices opened for it.
#include "forms/servicos/CadLocacao.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/servicos/CadHistoricoItemLocacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Disposicao.h"

// Runs the rental form: a master dataset with two nested details, the items and the billing
// periods. The definition at the end binds dataset events, toolbar clicks and date exits to the
// methods of TCadLocacao; the checks among them show a message and make the caller stop the button
// or keep the focus. Loops over the details work on copies, so the user's current row does not
// move. The period rules are fed by PeriodosAtuais, and CriaPeriodo writes what they return. A
// renewal spans several steps: CriaLocacaoRenovada sets OrigemPendente, the save's BeforeCommit
// marks the origin with it, and the end of the save or of the edit sets it back to 0.
extern const DefinicaoTela CadLocacao;

namespace {

// A closed dataset, a missing column and a null all read as 0, which the whole form takes as no
// key.
int ChaveLocacao(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// The time of day is dropped so that dates compare by whole days: 10.75 reads as 10. As with the
// keys, 0 stands for no date.
TDateTime DataLocacao(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? std::floor(F->AsDateTime()) : 0;
}

// Throws std::bad_cast on a form of another class, so the handlers in the definition can use the
// result directly.
TCadLocacao& Locacao(TTelaGenerica& Tela) { return dynamic_cast<TCadLocacao&>(Tela); }

// The control must exist and be a lookup: it is dereferenced before the cast.
TKvDbLookupComboBox& ComboLocacao(TWinControl* Controle) { return dynamic_cast<TKvDbLookupComboBox&>(*Controle); }

std::string DataCurta(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

}  // namespace

// Finishes what the definition built: points the remote datasets at their providers, wraps
// handlers of the customer, product and mode changes, adds the days, the situation and the item's
// balances, and hooks the save. Where a handler was already set, it is kept in the closure and
// called first.
TCadLocacao::TCadLocacao(TComponent* Dono) : TTelaGenerica(Dono, CadLocacao) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpParte);
  // Prices come from the module DMProcedures, reached through the client's shared connection.
  // Without a TDMClient the parent connection is left unset.
  if (TDMClient* Cliente = DMClient()) ShcProcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShcProcedures.ChildName = "DMProcedures";
  cdsPrecoVendaProduto.RemoteServer = &ShcProcedures;
  cdsPrecoVendaProduto.ProviderName = "dspPrecoVendaProduto";
  for (auto [D, Provedor] : {std::pair{&cdsItensNotaItensLocacao, "dspItensNotaItensLocacao"},
                             std::pair{&cdsUpdateLocacaoRenovada, "dspUpdateLocacaoRenovada"}}) {
    // These two are served by the form's own module, the one named in the definition, unlike the
    // prices.
    D->RemoteServer = &Modulo();
    D->ProviderName = Provedor;
  }
  TDetalhe& P = *Detalhe("Periodos");
  // Another customer typed on a rental that may not change it: the previous one put back.
  auto& Cliente = ComboLocacao(ControleDoCampo("FK_ENTIDADES"));
  // Shared because the two closures below must see the same value, and it has to outlive this
  // constructor.
  auto Anterior = std::make_shared<TValor>();
  // Taken on entry, since by the exit the field already holds the customer just typed.
  Cliente.Edit()->OnEnter = [this, Anterior, Entra = Cliente.Edit()->OnEnter](TComponent* S) {
    if (Entra) Entra(S);
    *Anterior = DataSet().Active() ? DataSet().FieldByName("FK_Entidades").Value() : TValor();
  };
  Cliente.Edit()->OnExit = [this, &Cliente, Anterior, Sai = Cliente.Edit()->OnExit](TComponent* S) {
    if (Sai) Sai(S);
    // Leaving the field with the same customer ends here, which spares the checks, the last of
    // which may query the server once per item.
    if (!DataSet().EmEdicao() || DataSet().FieldByName("FK_Entidades").Value() == *Anterior) return;
    if (!ConfereCliente()) Cliente.AtribuiValorChave(*Anterior);
  };
  // Valido is only ever lowered here, so a refusal decided elsewhere stands.
  ComboLocacao(ControleDoCampo("FK_STATUSRENOVACAO")).SetOnValida([this](TComponent*, bool& Valido) {
    if (!ConfereStatus()) Valido = false;
  });
  auto& Produto = ComboLocacao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  // The lookup's own exit runs first, so ProdutoDeixado finds the product already settled.
  Produto.OnExit = [this, Anterior = Produto.OnExit](TComponent* S) {
    if (Anterior) Anterior(S);
    ProdutoDeixado();
  };
  // The periods as they were when a period's edit starts.
  for (TNotifyEvent* Modo : {&P.Barra->OnAfterModoEdicao})
    *Modo = [this, Anterior = *Modo](TComponent* S) {
      if (Anterior) Anterior(S);
      // Rebuilt as each edit of a period starts, for PeriodoSobreposto to compare the typed dates
      // with. The period being edited is left out by its key, otherwise it would overlap itself;
      // during an insert the key is not looked at and all the copied rows are taken.
      FPeriodosAntes.clear();
      TClientDataSet Copia;
      Periodos().CopiaDadosPara(Copia, true);
      const int Atual = Periodos().Pk();
      for (Copia.First(); !Copia.Eof(); Copia.Next())
        if (ChaveLocacao(Copia, "PK") != Atual || Periodos().State() == TDataSetState::dsInsert)
          FPeriodosAntes.push_back({DataLocacao(Copia, "DATAINICIAL"), DataLocacao(Copia, "DATAFINAL")});
    };
  for (TNotifyEvent* Modo : {&Barra().OnAfterModoEdicao, &Barra().OnAfterModoConsulta})
    *Modo = [this, Anterior = *Modo](TComponent* S) {
      if (Anterior) Anterior(S);
      // Mode 0 is consultation. Coming back to it, also by cancelling, drops the pending origin,
      // so a later save of some other rental cannot mark it as renewed.
      if (Barra().Modo() == 0) OrigemPendente = 0;
      AjustaBotoes();
    };
  // Both look up controls by name and place new ones beside them, so they need the definition's
  // controls to be there already.
  CriaDiasESituacao();
  CriaSaldosItem();
  // BeforeCommit belongs to the concrete save button, hence the cast, which throws if the toolbar
  // holds another kind.
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  Grava.BeforeCommit = [this, &Grava, Antes = Grava.BeforeCommit](TComponent* S) {
    if (Antes) Antes(S);
    // An ordinary save has no origin pending and needs nothing more.
    if (OrigemPendente == 0) return;
    // The parameter list comes from the provider, so it is fetched before iPkLocacao is looked up
    // by name.
    cdsUpdateLocacaoRenovada.FetchParams();
    cdsUpdateLocacaoRenovada.Params.ParamByName("iPkLocacao").Value = TValor::Inteiro32(OrigemPendente);
    try {
      cdsUpdateLocacaoRenovada.Execute();
    } catch (const std::exception& E) {
      // The error is shown and the save interrupted, so the new rental is not committed while its
      // origin stays unmarked.
      Mensagem(E.what(), 1);
      Grava.InterrompeProcesso();
    }
  };
}

// "Itens" and "Periodos" are the names given to the details in the definition; they have to change
// together.
TKvClientDataSet& TCadLocacao::Itens() { return Detalhe("Itens")->DataSet; }
TKvClientDataSet& TCadLocacao::Periodos() { return Detalhe("Periodos")->DataSet; }

// One billed period is enough. Going through Periodos() itself would fire its scroll event, and
// PeriodoMudado would forget the values remembered for the period on screen.
bool TCadLocacao::TemNotaLocacao() {
  TClientDataSet Copia;
  Periodos().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    if (ChaveLocacao(Copia, "FK_NOTAFISCALSAIDA") != 0) return true;
  return false;
}

// Asks the server, item by item, whether there are links to invoice items, and stops at the first
// found. A rental of 20 items without links costs 20 queries, which is why ConfereCliente tests
// this last.
bool TCadLocacao::TemNotaRemessaRetorno() {
  TClientDataSet Copia;
  Itens().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next()) {
    const int Item = ChaveLocacao(Copia, "PK");
    // An item without a key cannot be named by a link, so there is nothing to ask.
    if (Item == 0) continue;
    TKvClientDataSet& L = cdsItensNotaItensLocacao;
    // The dataset must be closed for the next opening to query with the new key.
    L.Close();
    L.FetchParams();
    L.Params.ParamByName("iPkItensLocacao").Value = TValor::Inteiro32(Item);
    L.Open();
    const bool Tem = !L.IsEmpty();
    // The answer is kept in Tem first, as the rows are gone after the closing.
    L.Close();
    if (Tem) return true;
  }
  return false;
}

// Looks forward, to the rental made from this one; PKLOCACAOORIGEM is the key looking back.
bool TCadLocacao::TemRenovacao() { return ChaveLocacao(DataSet(), "PKLOCACAORENOVADA") != 0; }

// The customer's own payment condition comes first, then the store's configured one, and 0 when
// neither is set. ConferePeriodosNovos refuses to create periods on that 0.
int TCadLocacao::CondicaoPadrao() {
  const TClientDataSet& C = ComboLocacao(ControleDoCampo("FK_ENTIDADES")).Dados();
  // The lookup's row is used only if its key is the rental's customer; otherwise a condition could
  // be taken from a customer that is no longer chosen.
  const bool Lido = C.Active() && !C.IsEmpty() && ChaveLocacao(C, "PK") == ChaveLocacao(DataSet(), "FK_ENTIDADES");
  // A row that does not match and a customer without a condition both give 0 here and go on to the
  // store's.
  if (const int Condicao = Lido ? ChaveLocacao(C, "FK_CONDICAOPAGAMENTO") : 0) return Condicao;
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField("FK_CondicaoPagamento");
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// Sorted by start date, so back() is the period that begins last; the checks and both ways of
// creating periods take it as the last one.
std::vector<TPeriodoLocacao> TCadLocacao::PeriodosAtuais() {
  std::vector<TPeriodoLocacao> R;
  TClientDataSet Copia;
  Periodos().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    R.push_back({DataLocacao(Copia, "DATAINICIAL"), DataLocacao(Copia, "DATAFINAL")});
  std::sort(R.begin(), R.end(), [](const auto& A, const auto& B) { return A.Inicial < B.Inicial; });
  return R;
}

// Nothing is stored about gaps: they are worked out again from the rental's dates and the present
// periods at each call.
bool TCadLocacao::ExistemPeriodosFaltantes() {
  return !PeriodosFaltantesLocacao(DataLocacao(DataSet(), "DATAINICIO"), DataLocacao(DataSet(), "DATATERMINO"),
                                   PeriodosAtuais())
              .empty();
}

// The list of gaps is complete before the loop starts, so the periods added do not disturb it.
// They are created exempt: filling a gap never charges the customer by itself. The callers make
// sure the rental is being edited.
void TCadLocacao::PreenchePeriodosFaltantes() {
  for (const TPeriodoLocacao& P : PeriodosFaltantesLocacao(DataLocacao(DataSet(), "DATAINICIO"),
                                                           DataLocacao(DataSet(), "DATATERMINO"), PeriodosAtuais()))
    CriaPeriodo(true, P.Inicial, P.Final);
}

// Appending fires NovoPeriodo, which sets the period as charged with the default payment condition
// and type, before the lines below run. A charged period keeps those defaults; an exempt one is
// then changed to "S" and loses both.
void TCadLocacao::CriaPeriodo(bool Isento, TDateTime Inicial, TDateTime Final) {
  TKvClientDataSet& P = Periodos();
  P.Append();
  // The same generator that the definition names for this detail, read here because the row is
  // appended by code.
  P.FieldByName("Pk").SetAsInteger(LeGenerator("G_PERIODOCOBRANCA"));
  P.FieldByName("DataInicial").SetAsDateTime(Inicial);
  if (Isento) {
    // Writing the flag also fires MarcaNaoCobrado, which clears the payment fields during an edit;
    // clearing them here as well keeps the result independent of that handler.
    P.FieldByName("NaoCobrado").SetAsString("S");
    P.FieldByName("FK_CondicaoPagamento").Clear();
    P.FieldByName("FK_TipoPagamentoRecebimento").Clear();
  }
  P.FieldByName("DataFinal").SetAsDateTime(Final);
  // The post fires AfterPost, so the situation text is refreshed after each period created.
  P.Post();
}

// Common to the monthly periods and the one at the end. The tests go from the payment condition to
// the dates and then to the last period, and the first to fail shows its message and ends the
// check. Equal start and end dates pass, as a rental of one day.
bool TCadLocacao::ConferePeriodosNovos() {
  if (CondicaoPadrao() == 0) {
    Mensagem("Não definida Condição de Pagamento padrão do sistema nem do cliente.", 1);
    return false;
  }
  const TDateTime Inicio = DataLocacao(DataSet(), "DATAINICIO"), Termino = DataLocacao(DataSet(), "DATATERMINO");
  if (Inicio == 0 || Termino == 0) {
    Mensagem("Datas de Início e Término não podem ser vazias.", 1);
    return false;
  }
  if (Inicio > Termino) {
    Mensagem("Data de Início maior que a Data de Término.", 1);
    return false;
  }
  const std::vector<TPeriodoLocacao> Atuais = PeriodosAtuais();
  // The last period must end after the rental starts: with a start on day 10, a last period ending
  // on day 10 is refused and one ending on day 11 passes.
  if (!Atuais.empty() && Inicio >= Atuais.back().Final) {
    Mensagem("Data Final do Último Período deve ser superior a Data Início.", 1);
    return false;
  }
  return true;
}

// Creates charged periods from the rule's list. The rule is given the end of the last period, or 0
// when there is none, so that it can carry on from there.
void TCadLocacao::CriaPeriodosMensais() {
  if (!DataSet().EmEdicao() || !ConferePeriodosNovos()) return;
  const std::vector<TPeriodoLocacao> Atuais = PeriodosAtuais();
  for (const TPeriodoLocacao& P :
       PeriodosMensaisLocacao(DataLocacao(DataSet(), "DATAINICIO"), DataLocacao(DataSet(), "DATATERMINO"),
                              Atuais.empty() ? 0 : Atuais.back().Final))
    CriaPeriodo(false, P.Inicial, P.Final);
}

// One charged period covers whatever remains. For a rental from day 1 to day 30 with periods up to
// day 20, it runs from 21 to 30; with no periods at all, from 1 to 30.
void TCadLocacao::CriaPeriodoAoFinal() {
  if (!DataSet().EmEdicao() || !ConferePeriodosNovos()) return;
  const std::vector<TPeriodoLocacao> Atuais = PeriodosAtuais();
  const TDateTime Termino = DataLocacao(DataSet(), "DATATERMINO");
  // Already covered up to the end: going on would start a period the day after the rental is over.
  if (!Atuais.empty() && Atuais.back().Final == Termino) return;
  CriaPeriodo(false, Atuais.empty() ? DataLocacao(DataSet(), "DATAINICIO") : Atuais.back().Final + 1, Termino);
}

// Runs after the insert, so a renewal gets these values too and CriaLocacaoRenovada then replaces
// the start. Status 1 is the undefined one, the status a rental must have before it can be
// renewed.
void TCadLocacao::NovaLocacao() {
  TKvClientDataSet& L = DataSet();
  L.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  L.FieldByName("DataInicio").SetAsDateTime(Date());
  L.FieldByName("FK_StatusRenovacao").SetAsInteger(1);
  // A suggestion only: no end date is written until the days field is left. The pointer is tested
  // because the event may come before the field is created.
  if (EnDias) EnDias->AtribuiAsInteger(30);
}

// Makes room to the right of the end date before placing the days there; the situation of the
// periods is a read-only text beside the origin.
void TCadLocacao::CriaDiasESituacao() {
  // After the end, the carrier moved right; after the origin, the periods' situation.
  auto& Termino = dynamic_cast<TControl&>(*FindComponent("DBEDTermino"));
  TWinControl& Painel = *Termino.Parent();
  const int Largura = 96;
  // Picks the controls on the end date's row and to its right, by overlap of their vertical spans.
  // With the end date at top 40 and height 20, a control at top 50 is moved and one at top 60 is
  // not.
  for (TControl* C : Painel.Controls())
    if (C->Top() < Termino.Top() + Termino.Height() && C->Top() + C->Height() > Termino.Top() &&
        C->Left() > Termino.Left())
      C->SetLeft(C->Left() + Largura);
  EnDias = new TKvEditNum(this);
  EnDias->SetName("EnDias");
  EnDias->AtribuiPicture("99999");
  TDisposicao(Painel, 0).AoLadoDe(Termino).Campo("Dias", *EnDias, 50)->SetName("LbDias");
  // Puts the days right after the end date in the tab order, although the control was created
  // later than its neighbours.
  EnDias->SetTabOrder(dynamic_cast<TWinControl&>(Termino).TabOrder() + 1);
  EnDias->OnExit = [this](TComponent*) { DiasDeixados(); };
  auto& Origem = dynamic_cast<TControl&>(*FindComponent("EdBLocacaoOrigem"));
  EdSituacaoPeriodos = new TEdit(this);
  EdSituacaoPeriodos->SetName("EdSituacaoPeriodos");
  EdSituacaoPeriodos->SetHeight(Termino.Height());
  TDisposicao(Painel, 0).AoLadoDe(Origem).Campo("Períodos", *EdSituacaoPeriodos, 230)->SetName("LbSituacaoPeriodos");
  EdSituacaoPeriodos->SetReadOnly(true);
  EdSituacaoPeriodos->SetTabStop(false);
  // Deleting a period does not post one, so the AfterPost event in the definition would miss it.
  Periodos().AfterDelete = [this, Anterior = Periodos().AfterDelete](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    AtualizaSituacaoPeriodos();
  };
}

// The tuples hold the address of the member to fill, the name and the caption, so the four fields
// are made by the same steps, in the order they appear. MostraSaldosItem gives them their values.
void TCadLocacao::CriaSaldosItem() {
  // Beside the history button: what the item shipped and got back, and its balances.
  auto& Historico = dynamic_cast<TControl&>(*FindComponent("BtnHistoricoLocacao"));
  TDisposicao Linha(*Historico.Parent(), 0);
  Linha.AoLadoDe(Historico);
  for (auto [Edit, Nome, Caption] : {std::tuple{&EnQtdRemessa, "ECQtdRemessa", "Qtde Remessa"},
                                     std::tuple{&EnQtdRetorno, "ECQtdRetorno", "Qtde Retorno"},
                                     std::tuple{&EnSaldoRemessa, "ECSaldoRemessa", "Saldo Remessa"},
                                     std::tuple{&EnSaldoRetorno, "ECSaldoRetorno", "Saldo Retorno"}}) {
    auto* E = new TKvEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture("99.999.999,999999");
    // Shipping more than was rented, or getting back more than was shipped, takes a balance below
    // 0.
    E->SetAceitaNegativos(true);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    Linha.Campo(Caption, *E, LarguraDe(14));
    *Edit = E;
  }
}

// Uses the sums that come with the item's row, so scrolling the items asks nothing of the server.
// For 10 rented, 6 shipped, 1 in own returns and 2 from the customer, the balances are 4 to ship
// and 3 to return. Until CriaSaldosItem has run there is nothing to fill.
void TCadLocacao::MostraSaldosItem() {
  if (!EnSaldoRemessa) return;
  TKvClientDataSet& I = Itens();
  const auto Valor = [&I](const char* Campo) {
    // A rental without items and a null sum both give 0, so the fields show zeros in the colour of
    // nothing left.
    const TField* F = I.Active() && !I.IsEmpty() ? I.FindField(Campo) : nullptr;
    return F && !F->IsNull() ? F->AsBCD() : TDecimal();
  };
  const TDecimal Remessa = Valor("QTDREMESSA");
  const TDecimal Retorno = Valor("QTDRETORNONFPROPRIA") + Valor("QTDRETORNONFCLIENTE");
  const TDecimal SaldoRemessa = Valor("QUANTIDADE") - Remessa, SaldoRetorno = Remessa - Retorno;
  EnQtdRemessa->AtribuiAsBCD(Remessa);
  EnQtdRetorno->AtribuiAsBCD(Retorno);
  EnSaldoRemessa->AtribuiAsBCD(SaldoRemessa);
  EnSaldoRetorno->AtribuiAsBCD(SaldoRetorno);
  // Light red while something is left, light cyan when nothing is.
  EnSaldoRemessa->SetColor(SaldoRemessa.EhZero() ? 0xF0FEA5 : 0xBFBFFF);
  // The test is for 0, so a negative balance is red as well.
  EnSaldoRetorno->SetColor(SaldoRetorno.EhZero() ? 0xF0FEA5 : 0xBFBFFF);
}

// Counts both the first and the last day: from day 1 to day 30 gives 30. DiasDeixados makes the
// inverse calculation.
void TCadLocacao::MostraDias() {
  if (!EnDias) return;
  const TDateTime Inicio = DataLocacao(DataSet(), "DATAINICIO"), Termino = DataLocacao(DataSet(), "DATATERMINO");
  // With a date missing the field is emptied, except on a new rental that already has its start:
  // there the 30 suggested by NovaLocacao stays until the user decides.
  if (Inicio != 0 && Termino != 0)
    EnDias->AtribuiAsInteger(static_cast<int64_t>(Termino - Inicio) + 1);
  else if (DataSet().State() != TDataSetState::dsInsert || Inicio == 0)
    EnDias->SetText("");
  // Refreshed on both outcomes, since the missing periods depend on the same two dates.
  AtualizaSituacaoPeriodos();
}

// Turns the days typed into an end date, the first day included: a start on day 10 and 5 days end
// on day 14. Outside an edit, without a start or with less than one day, the date is left as it
// is.
void TCadLocacao::DiasDeixados() {
  const TDateTime Inicio = DataLocacao(DataSet(), "DATAINICIO");
  const int64_t Dias = EnDias->LeAsInteger();
  if (!DataSet().EmEdicao() || Inicio == 0 || Dias < 1) return;
  DataSet().FieldByName("DataTermino").SetAsDateTime(Inicio + static_cast<double>(Dias - 1));
  AtualizaSituacaoPeriodos();
}

// Joins two independent facts, gaps and exempt periods, in one text, so "Faltante com período(s)
// ISENTOS" is possible. Either of them gives the field its highlight colour.
void TCadLocacao::AtualizaSituacaoPeriodos() {
  // The dataset events may come before the field is created.
  if (!EdSituacaoPeriodos) return;
  const bool Faltante = ExistemPeriodosFaltantes();
  bool Isento = false;
  if (Periodos().Active()) {
    TClientDataSet Copia;
    Periodos().CopiaDadosPara(Copia, true);
    // One exempt period settles it, so the loop ends there.
    for (Copia.First(); !Copia.Eof() && !Isento; Copia.Next())
      Isento = Copia.FieldByName("NaoCobrado").AsString() == "S";
  }
  EdSituacaoPeriodos->SetText(std::string(Faltante ? "Faltante" : "Completo") +
                              (Isento ? " com período(s) ISENTOS" : ""));
  EdSituacaoPeriodos->SetColor(Faltante || Isento ? clInfoBk : clWindow);
}

// Opens the payment fields of a charged period or the reason of an exempt one. During an edit it
// also empties the fields that no longer apply and remembers what they held, so ticking the box by
// mistake and unticking it brings the payment condition and type back. Called on scrolling and on
// each change of the flag.
void TCadLocacao::MarcaNaoCobrado() {
  TKvClientDataSet& P = Periodos();
  if (!P.Active()) return;
  const std::map<std::string, TWinControl*>& C = Detalhe("Periodos")->Controles;
  const bool Isento = P.FieldByName("NaoCobrado").AsString() == "S";
  HabilitaEdicao(C.at("FK_CONDICAOPAGAMENTO"), !Isento);
  HabilitaEdicao(C.at("FK_TIPOPAGAMENTORECEBIMENTO"), !Isento);
  HabilitaEdicao(C.at("MOTIVOISENCAO"), Isento);
  // While browsing, only the controls change; no field is written.
  if (!P.EmEdicao()) return;
  TField& Condicao = P.FieldByName("FK_CondicaoPagamento");
  TField& Tipo = P.FieldByName("FK_TipoPagamentoRecebimento");
  TField& Motivo = P.FieldByName("MotivoIsencao");
  if (Isento) {
    // Remembered only when there is a value: a second call with the fields already emptied must
    // not replace what was kept with 0.
    if (const int Valor = ChaveLocacao(P, "FK_CondicaoPagamento")) FCondicaoLembrada = Valor;
    if (const int Valor = ChaveLocacao(P, "FK_TipoPagamentoRecebimento")) FTipoLembrado = Valor;
    Condicao.Clear();
    Tipo.Clear();
    // A reason typed before the box was unticked comes back; with none remembered, the field stays
    // as it is.
    if (!FMotivoLembrado.empty()) Motivo.SetAsString(FMotivoLembrado);
  } else {
    if (!Motivo.AsString().empty()) FMotivoLembrado = Motivo.AsString();
    Motivo.Clear();
    // 0 means nothing was remembered, and the field then keeps its value, such as the default from
    // NovoPeriodo.
    if (FCondicaoLembrada) Condicao.SetAsInteger(FCondicaoLembrada);
    if (FTipoLembrado) Tipo.SetAsInteger(FTipoLembrado);
  }
}

// The remembered values belong to a single period. They are dropped before MarcaNaoCobrado runs,
// or the condition of the former period could be written into this one.
void TCadLocacao::PeriodoMudado() {
  FMotivoLembrado.clear();
  FCondicaoLembrada = FTipoLembrado = 0;
  MarcaNaoCobrado();
}

// Runs after the insert, so the items copied for a renewal get 1 first and their own quantity just
// after.
void TCadLocacao::NovoItem() { Itens().FieldByName("Quantidade").SetAsBCD(TDecimal(1, 0)); }

// Gives the defaults both to periods typed by hand and to those CriaPeriodo appends. The condition
// may fall back on the store's, but the payment type comes from the customer alone and stays empty
// when the customer has none.
void TCadLocacao::NovoPeriodo() {
  TKvClientDataSet& P = Periodos();
  P.FieldByName("NaoCobrado").SetAsString("N");
  if (const int Condicao = CondicaoPadrao()) P.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
  const TClientDataSet& C = ComboLocacao(ControleDoCampo("FK_ENTIDADES")).Dados();
  // As in CondicaoPadrao, the lookup's row counts only when it is the rental's customer.
  if (C.Active() && !C.IsEmpty() && ChaveLocacao(C, "PK") == ChaveLocacao(DataSet(), "FK_ENTIDADES"))
    if (const int Tipo = ChaveLocacao(C, "FK_TIPOPAGAMENTORECEBIMENTO"))
      P.FieldByName("FK_TipoPagamentoRecebimento").SetAsInteger(Tipo);
}

// Completes the item from the product chosen: the description, and the sale price as the unit
// value for shipment and return. The rental value itself is left to the user.
void TCadLocacao::ProdutoDeixado() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveLocacao(I, "FK_GRADEPRODUTO");
  // Nothing is looked up while browsing or before a product is chosen.
  if (!I.EmEdicao() || Grade == 0) return;
  auto& Combo = ComboLocacao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  const TClientDataSet& G = Combo.Dados();
  // A description already typed is kept, and the product's is used only if the lookup stands on
  // the product chosen. The price below differs: it is replaced whenever one is found.
  if (I.FieldByName("Descricao").AsString().empty() && G.Active() && !G.IsEmpty() && ChaveLocacao(G, "PK") == Grade)
    I.FieldByName("Descricao").SetAsString(G.FieldByName("DESCRICAO").AsString());
  TKvClientDataSet& Preco = cdsPrecoVendaProduto;
  Preco.Close();
  Preco.FetchParams();
  // Without a price table configured for the store, 0 is sent as its key.
  const TField* Tabela = DMKovraLoja()->cdsConfiguracaoLoja.FindField("FK_TabelaPrecoVenda1");
  Preco.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Preco.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  Preco.Params.ParamByName("FK_TABELAPRECOVENDA").Value =
      TValor::Inteiro32(Tabela && !Tabela->IsNull() ? Tabela->AsInteger() : 0);
  const int Cliente = ChaveLocacao(DataSet(), "FK_ENTIDADES");
  // A rental with no customer yet sends an empty value, not key 0.
  Preco.Params.ParamByName("FK_CLIENTES").Value = Cliente ? TValor::Inteiro32(Cliente) : TValor();
  Preco.Params.ParamByName("DDATABASE").Value = TValor::Data(DataFaturamentoAtual());
  Preco.Open();
  // When no price is found, the value already in the item stays.
  if (!Preco.IsEmpty()) I.FieldByName("VlrUnitRemessaRetorno").SetAsBCD(Preco.FieldByName("PRECOPRODUTO").AsBCD());
}

// A rental still being inserted passes at once. For the others the tests go from the cheapest to
// the dearest: a field of the rental, a copy of the periods, then a query per item. The else chain
// stops at the first reason, so one message is shown.
bool TCadLocacao::ConfereCliente() {
  if (!DataSet().EmEdicao() || DataSet().State() == TDataSetState::dsInsert) return true;
  const char* Recusa = nullptr;
  if (TemRenovacao())
    Recusa = "Cliente com renovação especificada não pode ser alterado.";
  else if (TemNotaLocacao())
    Recusa = "Cliente não pode ser alterado pois a Locação já tem Nota Fiscal associada.";
  else if (TemNotaRemessaRetorno())
    Recusa = "Locação já possui Notas de Remessa/Retorno associadas.";
  if (!Recusa) return true;
  Mensagem(Recusa, 1);
  return false;
}

// The messages name the statuses: 1 undefined, 2 without renewal, 3 renewed. With a renewal in
// place 1 and 2 are refused, without one 3 is; other values pass, among them 0 for none chosen.
bool TCadLocacao::ConfereStatus() {
  const int Status = ChaveLocacao(DataSet(), "FK_STATUSRENOVACAO");
  const char* Recusa = nullptr;
  if (TemRenovacao() && Status == 1)
    Recusa = "Status não pode ser \"Indefinido\" pois já tem Renovação de Locação especificada";
  else if (TemRenovacao() && Status == 2)
    Recusa = "Status não pode ser \"Sem Renovação\", pois já tem Renovação de Locação especificada";
  else if (!TemRenovacao() && Status == 3)
    Recusa = "Status não pode ser \"Renovada\" pois não tem Renovação de Locação especificada";
  if (!Recusa) return true;
  Mensagem(Recusa, 1);
  return false;
}

// An empty end is accepted. Otherwise the end may not come before the start, before the end of a
// period or before the last shipment, and it must fall before the start of the renewed rental.
bool TCadLocacao::ConfereTermino(TDateTime Termino) {
  if (Termino == 0) return true;
  const char* Recusa = nullptr;
  const std::vector<TPeriodoLocacao> Atuais = PeriodosAtuais();
  TDateTime UltimoFinal = 0;
  // PeriodosAtuais is sorted by start, so the latest end has to be searched for.
  for (const TPeriodoLocacao& P : Atuais) UltimoFinal = std::max(UltimoFinal, P.Final);
  // Equality is treated differently along the chain: an end on the very day of the start passes,
  // but for a renewed rental starting on day 31 an end on day 31 is refused and day 30 passes. The
  // shipment date is asked of the server only when the tests before it have passed.
  if (DataLocacao(DataSet(), "DATAINICIO") > Termino)
    Recusa = "Data Térmnino menor que Data Inicial";
  else if (UltimoFinal > Termino)
    Recusa = "Existe Data Final nos períodos de cobrança maior que esta Data Térmnino";
  else if (const TDateTime Remessa = DataDasNotas("dspUltimaDataRemessa", "ULTIMADATAREMESSA");
           Remessa > Termino)
    Recusa = "Existe Nota de Remessa Associada a esta locação\r\ncom Data maior que esta Data Término";
  else if (TemRenovacao() && Termino >= DataLocacao(DataSet(), "DATAINICIOLOCACAORENOVADA"))
    Recusa = "Data Término maior ou igual à Data de Inicio da Locação Renovada";
  if (!Recusa) return true;
  Mensagem(Recusa, 1);
  return false;
}

// Asks a provider for one date about the rental. 0 covers a rental without a key, no row and a
// null, and the callers read it as no such invoice. The dataset is local, so one question leaves
// nothing behind for the next.
TDateTime TCadLocacao::DataDasNotas(const char* Provedor, const char* Campo) {
  const int Pk = ChaveLocacao(DataSet(), "PK");
  if (Pk == 0) return 0;
  TKvClientDataSet D;
  D.RemoteServer = &Modulo();
  D.ProviderName = Provedor;
  D.FetchParams();
  D.Params.ParamByName("iPkLocacao").Value = TValor::Inteiro32(Pk);
  D.Open();
  return D.IsEmpty() ? 0 : DataLocacao(D, Campo);
}

// An empty start passes. No period may begin before the start: with the first period on day 5, a
// start on day 6 is refused and one on day 5 passes that test.
bool TCadLocacao::ConfereInicio(TDateTime Inicio) {
  if (Inicio == 0) return true;
  std::string Recusa;
  // 0 means no period seen yet, so a rental without periods skips the first test.
  TDateTime PrimeiroInicial = 0;
  for (const TPeriodoLocacao& P : PeriodosAtuais())
    if (PrimeiroInicial == 0 || P.Inicial < PrimeiroInicial) PrimeiroInicial = P.Inicial;
  if (PrimeiroInicial != 0 && PrimeiroInicial < Inicio) {
    Recusa = "Existe Data Inicial nos períodos de cobrança menor que esta Data Inicial";
  } else if (const TDateTime Propria = DataDasNotas("dspPrimeiraDataRetornoPropria", "PRIMEIRADATARETORNOPROPRIA")) {
    if (Inicio > Propria)
      Recusa = "Existe Nota de Retorno Própria Associada a esta locação\r\ncom data menor que esta Data de Início";
  } else if (const TDateTime Cliente = DataDasNotas("dspPrimeiraDataRetornoCliente", "PRIMEIRADATARETORNOCLIENTE")) {
    if (Inicio > Cliente)
      Recusa = "Existe Nota de Retorno de Cliente Associada a esta locação\r\ncom data menor que esta Data de Início";
  }
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

// Gives the text of the refusal, or an empty one when the date is free. Both ends belong to a
// period: with one from day 1 to day 10, day 10 is refused and day 11 is free. The comparison is
// with FPeriodosAntes, the list made when the edit started, sorted in a copy so that the earliest
// period hit is the one named.
std::string TCadLocacao::PeriodoSobreposto(TDateTime Data) {
  std::vector<TPeriodoLocacao> Outros = FPeriodosAntes;
  std::sort(Outros.begin(), Outros.end(), [](const auto& A, const auto& B) { return A.Inicial < B.Inicial; });
  for (const TPeriodoLocacao& P : Outros)
    if (P.Inicial <= Data && Data <= P.Final)
      return "Data está dentro de outro período de cobrança já cadastrado: " + DataCurta(P.Inicial) + " a " +
             DataCurta(P.Final);
  return {};
}

// The rental's first day itself is accepted. A date before it gets its own message, and the
// overlap is then not tested.
bool TCadLocacao::ConfereInicialPeriodo(TDateTime Data) {
  if (Data == 0) return true;
  std::string Recusa;
  if (Data < DataLocacao(DataSet(), "DATAINICIO"))
    Recusa = "Data Inicial do período de cobrança não pode ser menor que a Data Inicial da locação";
  else
    Recusa = PeriodoSobreposto(Data);
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

bool TCadLocacao::ConfereFinalPeriodo(TDateTime Data) {
  if (Data == 0) return true;
  const TDateTime Termino = DataLocacao(DataSet(), "DATATERMINO");
  std::string Recusa;
  // A period of one day passes, as its end may equal its start. While the rental has no end date,
  // no period end is accepted, which is why Termino == 0 is tested along with the comparison.
  if (Data < DataLocacao(Periodos(), "DATAINICIAL"))
    Recusa = "Data Final menor que Data Inicio.";
  else if (Termino == 0 || Data > Termino)
    Recusa = "Data Final do período de cobrança não pode ser maior que a Data Final da locação";
  else
    Recusa = PeriodoSobreposto(Data);
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

// Adding an item asks for more than altering or deleting one: a customer first, then the same
// lock.
bool TCadLocacao::ConfereInclusaoItem() {
  if (ChaveLocacao(DataSet(), "FK_ENTIDADES") == 0) {
    Mensagem("Cliente não definido.", 1);
    return false;
  }
  return ConfereItemComNota();
}

// A rental invoice on one period locks all the items, since billing is made from their quantities
// and values.
bool TCadLocacao::ConfereItemComNota() {
  if (!TemNotaLocacao()) return true;
  Mensagem("Locação já tem Notas Fiscais de Locação Associadas.", 1);
  return false;
}

// This lock is per period: a billed one leaves the others open to change. Exclui chooses only the
// wording of the message.
bool TCadLocacao::ConferePeriodoComNota(bool Exclui) {
  if (ChaveLocacao(Periodos(), "FK_NOTAFISCALSAIDA") == 0) return true;
  Mensagem(Exclui ? "Periodo Cobrança não pode ser excluido\r\npois já existe Nota Fiscal correspondente."
                  : "Periodo Cobrança não pode ser alterado\r\npois já existe Nota Fiscal correspondente.",
           2);
  return false;
}

// Unlike the other checks, it does not stop at the first reason: a message is shown for each, so
// the user learns everything that holds the rental before trying again.
bool TCadLocacao::ConfereExclusao() {
  bool Exclui = true;
  if (ChaveLocacao(DataSet(), "FK_STATUSRENOVACAO") == 3) {
    Mensagem("Locação já possui Renovação definida.", 1);
    Exclui = false;
  }
  if (TemNotaLocacao()) {
    Mensagem("Locação já possui Notas de Locação associadas.", 1);
    Exclui = false;
  }
  if (TemNotaRemessaRetorno()) {
    Mensagem("Locação já possui Notas de Remessa/Retorno associadas.", 1);
    Exclui = false;
  }
  return Exclui;
}

// A rental without items is refused, but missing periods are only asked about: yes fills them as
// exempt, and another answer saves the rental with its gaps.
bool TCadLocacao::ConfereGravacao() {
  if (!Itens().Active() || Itens().IsEmpty()) {
    Mensagem("Locação sem itens cadastrados.", 1);
    return false;
  }
  if (ExistemPeriodosFaltantes() && Mensagem("Existem Períodos de Cobrança Faltantes, deseja preencher?", 3) == mrYes)
    PreenchePeriodosFaltantes();
  return true;
}

// Starts a new rental from the current one, with its customer, contact and items, and leaves it
// open for the user to complete and save. Everything needed is read before the inclusion, because
// from then on the dataset stands on the new row.
void TCadLocacao::CriaLocacaoRenovada() {
  TKvClientDataSet& L = DataSet();
  if (L.EmEdicao() || L.IsEmpty()) return;
  const TDateTime Termino = DataLocacao(L, "DATATERMINO");
  if (Termino == 0) return static_cast<void>(Mensagem("Data Término desta locação não definida", 1));
  if (ChaveLocacao(L, "FK_ENTIDADES") == 0)
    return static_cast<void>(Mensagem("Entidade desta locação não definida", 1));
  // The button is enabled only for this status too, so no message is given.
  if (ChaveLocacao(L, "FK_STATUSRENOVACAO") != 1) return;
  const int Origem = L.Pk(), Cliente = ChaveLocacao(L, "FK_ENTIDADES");
  const std::string Contato = L.FieldByName("Contato").AsString();
  // Kept as TValor, the values go back with SetValue and need no conversion by type.
  struct TItemOrigem {
    TValor Grade, Descricao, Quantidade, Valor, Remessa;
  };
  std::vector<TItemOrigem> ItensOrigem;
  TClientDataSet Copia;
  // Once the new rental is inserted, the items dataset shows the new rental's items, so those of
  // the origin must be in memory by then.
  Itens().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    ItensOrigem.push_back({Copia.FieldByName("FK_GRADEPRODUTO").Value(), Copia.FieldByName("DESCRICAO").Value(),
                           Copia.FieldByName("QUANTIDADE").Value(), Copia.FieldByName("VALORUNITARIO").Value(),
                           Copia.FieldByName("VLRUNITREMESSARETORNO").Value()});
  // Clicking the button runs the toolbar's whole inclusion, where a plain Append would skip its
  // steps.
  Barra().BotaoInclue()->Click();
  // If the inclusion did not go ahead, the dataset is not in edit and nothing may be written.
  if (!L.EmEdicao()) return;
  // Set only when the insert is under way, because a change to mode 0 resets it; BeforeCommit
  // reads it in the save.
  OrigemPendente = Origem;
  L.FieldByName("FK_OrigemRenovacao").SetAsInteger(Origem);
  L.FieldByName("FK_Entidades").SetAsInteger(Cliente);
  // Replaces today's date set by NovaLocacao. An origin that ends on day 30 gives a renewal from
  // day 31, so the two never share a day.
  L.FieldByName("DataInicio").SetAsDateTime(Termino + 1);
  L.FieldByName("Contato").SetAsString(Contato);
  TKvClientDataSet& I = Itens();
  for (const TItemOrigem& O : ItensOrigem) {
    I.Append();
    // The items are appended by code, so the key is taken here, from the generator the definition
    // names for them.
    I.FieldByName("Pk").SetAsInteger(LeGenerator("G_ITENSLOCACAO"));
    I.FieldByName("FK_GradeProduto").SetValue(O.Grade);
    I.FieldByName("Descricao").SetValue(O.Descricao);
    I.FieldByName("Quantidade").SetValue(O.Quantidade);
    I.FieldByName("ValorUnitario").SetValue(O.Valor);
    I.FieldByName("VlrUnitRemessaRetorno").SetValue(O.Remessa);
    I.Post();
  }
  // The end date is not copied from the origin, so the focus goes to the field the user has to
  // fill.
  if (TWinControl* Fim = ControleDoCampo("DATATERMINO"); Fim && Fim->CanFocus()) FocusControl(Fim);
  AjustaBotoes();
}

// The origin was marked within the save just done; forgetting it keeps the next save from marking
// it again.
void TCadLocacao::LocacaoGravada() { OrigemPendente = 0; }

// Opens the outgoing invoice form for this rental. The store's default operation must be
// configured for the chosen direction; a missing column, a null and 0 are all refused with a
// message.
void TCadLocacao::AbreNotaRemessaRetorno(bool Remessa) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Remessa ? "FK_OpNotaFiscalRemessaLocacao"
                                                                         : "Fk_OpNotaFiscalRetornoLocacao");
  if (!F || F->IsNull() || F->AsInteger() == 0) {
    Mensagem(Remessa ? "Operação padrão de Remessa de Locação não definida."
                     : "Operação padrão de Retorno de Locação não definida.",
             1);
    return;
  }
  const int Chave = DataSet().Pk();
  // The rental's key goes second in the list and the direction third, 1 for a shipment and 2 for a
  // return.
  AbreRotinaNomeada("AbreCadNotaFiscalSaida", this, std::vector<TValorRotina>{0, Chave, Remessa ? 1 : 2});
  // The key was kept before the other form opened, so the screen returns to the same rental.
  Barra().LocalizaPk(Chave);
}

// Works on the current period: its invoice is opened by key, and a period not billed yet gets a
// message.
void TCadLocacao::AbreNotaLocacao() {
  const int Nota = ChaveLocacao(Periodos(), "FK_NOTAFISCALSAIDA");
  if (Nota == 0) return static_cast<void>(Mensagem("Não há Nota Fiscal de Locação associada a este período.", 1));
  AbreRotinaNomeada("AbreCadNotaFiscalServico", this, Nota);
  Barra().LocalizaPk(DataSet().Pk());
}

// Gathers the header by value, so the history form never reaches back into this one. It does not
// open during an edit or without a current item.
void TCadLocacao::AbreHistoricoItem() {
  TKvClientDataSet& L = DataSet();
  TKvClientDataSet& I = Itens();
  const int Item = ChaveLocacao(I, "PK");
  if (L.EmEdicao() || Item == 0) return;
  const auto Periodo = [&L](const char* Inicio, const char* Termino) {
    const TDateTime A = DataLocacao(L, Inicio), B = DataLocacao(L, Termino);
    // Two missing dates give an empty text; a single missing one leaves its side of the " a "
    // blank.
    return A == 0 && B == 0 ? std::string() : (A ? DataCurta(A) : "") + " a " + (B ? DataCurta(B) : "");
  };
  TCabecalhoHistoricoLocacao C;
  C.ItemLocacao = Item;
  C.GradeProduto = ChaveLocacao(I, "FK_GRADEPRODUTO");
  const TField& Quantidade = I.FieldByName("QUANTIDADE");
  // The header takes a whole number, so the quantity is brought to scale 0 before its units are
  // read; a null goes as 0.
  C.QtdeLocada = Quantidade.IsNull() ? 0 : static_cast<int>(Quantidade.AsBCD().ComEscala(0).Unidades());
  C.CodigoLocacao = ChaveLocacao(L, "CODIGO");
  C.CodigoCliente = Utf8::Apara(ComboLocacao(ControleDoCampo("FK_ENTIDADES")).LeText());
  C.NomeCliente = L.FieldByName("NOMEENTIDADE").AsString();
  C.Descricao = I.FieldByName("DESCRICAO").AsString();
  C.Inicio = DataLocacao(L, "DATAINICIO");
  C.Termino = DataLocacao(L, "DATATERMINO");
  C.StatusRenovacao = L.FieldByName("STATUSRENOVACAO").AsString();
  C.CodigoOrigem = ChaveLocacao(L, "CODIGOLOCACAOORIGEM");
  C.PeriodoOrigem = Periodo("DATAINICIOLOCACAOORIGEM", "DATATERMINOLOCACAOORIGEM");
  C.CodigoRenovada = ChaveLocacao(L, "CODIGOLOCACAORENOVADA");
  C.PeriodoRenovada = Periodo("DATAINICIOLOCACAORENOVADA", "DATATERMINOLOCACAORENOVADA");
  AbreCadHistoricoItemLocacao(this, C);
  // The rental is located first and the item after it, since moving the rental also moves its
  // items.
  Barra().LocalizaPk(L.Pk());
  I.Locate("PK", {TValor::Inteiro32(Item)}, 0);
}

// The buttons leave this rental or start another one, so they work only in consultation, when
// nothing is unsaved; the days field is the opposite and is typed during an edit. The last three
// also need something to act on: status 1 to renew, or the key of the rental to go to.
void TCadLocacao::AjustaBotoes() {
  const bool Consulta = Barra().Modo() == 0;
  const auto Habilita = [this](const char* Nome, bool Sim) {
    // A button not found, because it is not built yet, is passed over.
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Sim);
  };
  if (EnDias) EnDias->SetReadOnly(Consulta);
  Habilita("BtnCriaNotaRemessa", Consulta);
  Habilita("BtnCriaNotaRetorno", Consulta);
  Habilita("BtnHistoricoLocacao", Consulta);
  Habilita("BtnCriaLocacaoRenovada", Consulta && ChaveLocacao(DataSet(), "FK_STATUSRENOVACAO") == 1);
  Habilita("BtnIrOrigemRenovacao", Consulta && ChaveLocacao(DataSet(), "PKLOCACAOORIGEM") != 0);
  Habilita("BtnIrLocacaoRenovada", Consulta && ChaveLocacao(DataSet(), "PKLOCACAORENOVADA") != 0);
}

// The unique_ptr destroys the form both when the opening fails and after the modal form is closed.
void AbreCadLocacao(TComponent* Dono, int Chave) {
  std::unique_ptr<TCadLocacao> Tela(new TCadLocacao(Dono));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

// Takes the field by value and gives it back with its control's name, so it can wrap the calls
// that build fields. Events and FindComponent rely on these names.
DefinicaoCampo NomeLocacao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// The rentals this one may renew, by its customer, key and start; its hint the rule.
DefinicaoCampo OrigemDaRenovacao() {
  DefinicaoCampo C =
      NomeLocacao(Lookup("FK_OrigemRenovacao", "Origem da Renovação", "LocacoesOrigemRenovacao"), "DBLCBLocacaoOrigem");
  // Given by name alone; they bear the names of the rental's own columns for its customer, key and
  // start.
  C.ParametrosLookup = {{.Parametro = "FK_ENTIDADES"}, {.Parametro = "PK"}, {.Parametro = "DATAINICIO"}};
  C.Dica = "Locação da mesma empresa, períodos compativeis e sem outra renovação.";
  return C;
}

// A date of the dataset checked as its edit is left while edited: refused, the focus stays;
// the rental's own dates then show its days.
DefinicaoEvento SaidaDeData(const char* Edit, const char* DataSet, const char* Campo,
                            bool (TCadLocacao::*Confere)(TDateTime)) {
  // Confere is a pointer to one of the four date checks, so the same handler serves the rental and
  // the periods. The closure keeps the char pointers as they are, so they must outlive the form,
  // as string literals do.
  return {Edit, "OnExit", [DataSet, Campo, Confere](TTelaGenerica& T) {
            TKvClientDataSet* D = T.DataSetPorNome(DataSet);
            if (!D || !D->EmEdicao()) return;
            // The value tested is read from the dataset, without its time. Only a date of the
            // rental itself goes on to MostraDias, because a period's dates do not change the
            // number of days.
            if (!(Locacao(T).*Confere)(DataLocacao(*D, Campo)))
              T.MantemFoco();
            else if (D == &T.DataSet())
              Locacao(T).MostraDias();
          }};
}

// The toolbar's action stopped when the check refuses.
DefinicaoEvento Recusa(const char* Botao, bool (TCadLocacao::*Confere)()) {
  // For checks without arguments; the period buttons pass a flag to theirs and have handlers of
  // their own.
  return {Botao, "OnClick", [Botao, Confere](TTelaGenerica& T) {
            if (!(Locacao(T).*Confere)()) InterrompeBotao(T, Botao);
          }};
}

}  // namespace

// The names here are used elsewhere as strings: the constructor looks for "DBEDTermino" and
// "BtnHistoricoLocacao", AjustaBotoes for the buttons, Itens() and Periodos() for the details. A
// name changed here must be changed there.
extern const DefinicaoTela CadLocacao{
    .Classe = "TCadLocacao",
    .Caption = "Locação",
    .Rotina = "AbreCadLocacao",
    .Modulo = "DMCadLocacao",
    .Provedor = "dspLocacao",
    .DataSet = "cdsLocacao",
    .Barra = {.Nome = "TBarLocacao",
              .Tabela = "LOCACAO",
              .Generator = "G_LOCACAO",
              .Numeracao = "CONTRATOS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "NomeEntidade|Cliente;Codigo|Código;DataInicio|Data de Início;"
                                "DataTermino|Data de Término;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeLocacao({.Campo = "Codigo",
                            .Caption = "Código",
                            .Tipo = TTipoCampo::Numero,
                            .Digitos = 9,
                            .MensagemCodigoExiste = "Código já existe",
                            .CodigoNaEmpresa = true},
                           "DBENCodigo"),
               NomeLocacao(Lookup("FK_Entidades", "Cliente", "ClientesDaLocacao", true, true), "DBLCBCliente"),
               NomeLocacao(Lookup("FK_StatusRenovacao", "Status Renovação", "StatusRenovacao", true),
                           "DBLCBStatusRenovavao"),
               NomeLocacao(Texto("Contato", "Contato", 30, true), "DBEDContato"),
               OrigemDaRenovacao(),
               NomeLocacao(Obrigatorio(Data("DataInicio", "Início")), "DBEDInicio"),
               NomeLocacao(Data("DataTermino", "Término", true), "DBEDTermino"),
               NomeLocacao(Lookup("FK_EntidadesTransportadora", "Transportadora", "Transportadoras", false, true),
                           "DbLCBTransportadora"),
               NomeLocacao(Memo("Observacao", "Observação", 8192, 60), "DBMMObservacao"),
               NomeLocacao(Memo("ObservacaoNotaFiscal", "Observação Nota Fiscal", 8192, 60, true),
                           "DBMMObservacaoNotaFiscal")},
    .Paginas = {{.Nome = "TabItensLocacao",
                 .Caption = "Itens Locação",
                 .Botoes = {{"BtnHistoricoLocacao", "Histórico do Produto nesta Locação"}}},
                {.Nome = "TabPeriodos",
                 .Caption = "Períodos Cobrança / Notas Locação Emitidas",
                 .Botoes = {{"BtnCriaPeriodoAoFinal", "Cria Período ao Final"},
                            {"BtnCriaPeriodosMensais", "Cria Novos Períodos Mensais"},
                            {"BtnChecaPeriodosFaltantes", "Checa Períodos Faltantes"},
                            {"BtnIrNotaFiscalLocacao", "Ir NF.Locação"}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "DataInicio", .Titulo = "Início", .Largura = 10},
                {.Campo = "DataTermino", .Titulo = "Término", .Largura = 10},
                {.Campo = "NomeEntidade", .Titulo = "Cliente", .Largura = 35},
                {.Campo = "Contato", .Titulo = "Contato", .Largura = 20},
                {.Campo = "StatusRenovacao", .Titulo = "Status Renovação", .Largura = 15}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens Locação",
                  .DataSet = "cdsItensLocacao",
                  .CampoAninhado = "QItensLocacao",
                  .Pagina = "TabItensLocacao",
                  .Generator = "G_ITENSLOCACAO",
                  .CampoChave = "FK_GradeProduto",
                  .AceitaRepetidos = true,
                  .Campos = {NomeLocacao(Lookup("FK_GradeProduto", "Produto", "GradeProdutosLocacao", true),
                                         "DbLCBProduto"),
                             NomeLocacao(Obrigatorio(Texto("Descricao", "Descrição", 500, false, 60)), "DBEDDescricao"),
                             NomeLocacao(Obrigatorio(Numero("Quantidade", "Quantidade", "99.999.999,999999")),
                                         "DBENQuantidade"),
                             NomeLocacao(Obrigatorio(Numero("ValorUnitario", "Valor Locação", "99.999.999,999999", true)),
                                         "DBENValorUnitario"),
                             NomeLocacao(Obrigatorio(Numero("VlrUnitRemessaRetorno", "Valor Remessa/Retorno",
                                                            "99.999.999.999,99", true)),
                                         "DBENVlrUnitRemessaRetorno")},
                  .Colunas = {{.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "CodUnidadeMedida", .Titulo = "Unidade", .Largura = 6},
                              {.Campo = "ValorUnitario", .Titulo = "Valor Locação", .Largura = 12},
                              {.Campo = "CalcValorTotalItem", .Titulo = "Valor Total", .Largura = 12},
                              {.Campo = "QtdRemessa", .Titulo = "Qtde Remessa", .Largura = 10}},
                  // Shown only: the quantity as a whole number times the value at 2 decimals; billing
                  // takes quantity times value as they stand.
                  .Calculados = {{.Campo = "CalcValorTotalItem",
                                  .Tipo = TFieldType::ftBCD,
                                  .Tamanho = 2,
                                  .Formato = "#,##0.00",
                                  .Calcula =
                                      [](const TClientDataSet& Linha) {
                                        const TField& Q = Linha.FieldByName("Quantidade");
                                        const TField& V = Linha.FieldByName("ValorUnitario");
                                        // A null factor leaves the total empty, not 0.
                                        if (Q.IsNull() || V.IsNull()) return TValor();
                                        // A quantity of 3 at 10.25 gives 30.75.
                                        return TValor::Decimal(
                                            TDecimal::Produto(Q.AsBCD().ComEscala(0), V.AsBCD().ComEscala(2), 2));
                                      }}}},
                 {.Nome = "Periodos",
                  .Caption = "Períodos Cobrança",
                  .DataSet = "cdsPeriodoLocacao",
                  .CampoAninhado = "QPeriodoCobranca",
                  .Pagina = "TabPeriodos",
                  .Generator = "G_PERIODOCOBRANCA",
                  .CampoChave = "DataInicial",
                  .Campos = {NomeLocacao(Obrigatorio(Data("DataInicial", "Data Inicial")), "DBEDInicialPeriodoCobranca"),
                             NomeLocacao(Obrigatorio(Data("DataFinal", "Data Final", true)), "DBEDFinalPeriodoCobranca"),
                             NomeLocacao(SimNao("NaoCobrado", "Não Cobrado", true), "DBCKNaoCobrado"),
                             NomeLocacao(Texto("MotivoIsencao", "Motivo Isenção", 200, true, 30), "DBEDMotivoIsencao"),
                             NomeLocacao(Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                                         "DbLCBCondicaoPagamento"),
                             NomeLocacao(Lookup("FK_TipoPagamentoRecebimento", "Tipo Pagamento",
                                                "TipoPagamentoContasReceber", false, true),
                                         "DbLCBTipoPagamento")},
                  .Colunas = {{.Campo = "DataInicial", .Titulo = "Data Inicial", .Largura = 10},
                              {.Campo = "DataFinal", .Titulo = "Data Final", .Largura = 10},
                              {.Campo = "TipoPagamentoRecebimento", .Titulo = "Tipo Pagamento", .Largura = 15},
                              {.Campo = "CondicaoPagamento", .Titulo = "Condição Pagamento", .Largura = 20},
                              {.Campo = "CodigoNota", .Titulo = "Nota", .Largura = 9},
                              {.Campo = "DataEmissaoNF", .Titulo = "Data Nota", .Largura = 10}},
                  // Exempt periods in red, the others in black (the selected one in the grid's own colours).
                  .CoresGrid = [](const TClientDataSet& Linha, const std::string&, bool Selecionada) {
                    // Tested before the selection, so an exempt period stays red even when
                    // selected.
                    if (Linha.FieldByName("NaoCobrado").AsString() == "S") return TCoresLinha{.CorFonte = clRed};
                    return Selecionada ? TCoresLinha{} : TCoresLinha{.CorFonte = clBlack};
                  }}},
    .Botoes = {{"BtnCriaNotaRemessa", "NF Remessa"},
               {"BtnCriaNotaRetorno", "NF Retorno Própria"},
               {"BtnCriaLocacaoRenovada", "Cria Locação Renovada"},
               {"BtnIrOrigemRenovacao", "Ir Origem"},
               {"BtnIrLocacaoRenovada", "Ir Renovada"}},
    .Eventos = {{"cdsLocacao", "AfterInsert", [](TTelaGenerica& T) { Locacao(T).NovaLocacao(); }},
                {"cdsLocacao", "AfterScroll",
                 [](TTelaGenerica& T) {
                   // The buttons depend on the status and renewal of the rental reached, the days
                   // on its dates, so both follow the scroll.
                   Locacao(T).AjustaBotoes();
                   Locacao(T).MostraDias();
                 }},
                {"cdsPeriodoLocacao", "AfterPost", [](TTelaGenerica& T) { Locacao(T).AtualizaSituacaoPeriodos(); }},
                {"cdsPeriodoLocacao", "AfterScroll", [](TTelaGenerica& T) { Locacao(T).PeriodoMudado(); }},
                {"cdsPeriodoLocacao", "NaoCobrado.OnChange", [](TTelaGenerica& T) { Locacao(T).MarcaNaoCobrado(); }},
                // The box writes its field as it is clicked, not only when it is left.
                {"DBCKNaoCobrado", "OnClick",
                 [](TTelaGenerica& T) {
                   auto& Caixa = dynamic_cast<TKvDbCheckBox&>(*T.FindComponent("DBCKNaoCobrado"));
                   // The write fires NaoCobrado.OnChange, so MarcaNaoCobrado switches the payment
                   // and reason fields at the click.
                   Caixa.AtribuiMarcado(Caixa.Checked());
                 }},
                {"cdsItensLocacao", "AfterInsert", [](TTelaGenerica& T) { Locacao(T).NovoItem(); }},
                {"cdsItensLocacao", "AfterScroll", [](TTelaGenerica& T) { Locacao(T).MostraSaldosItem(); }},
                SaidaDeData("DBEDInicio", "cdsLocacao", "DataInicio", &TCadLocacao::ConfereInicio),
                SaidaDeData("DBEDTermino", "cdsLocacao", "DataTermino", &TCadLocacao::ConfereTermino),
                SaidaDeData("DBEDInicialPeriodoCobranca", "cdsPeriodoLocacao", "DataInicial",
                            &TCadLocacao::ConfereInicialPeriodo),
                SaidaDeData("DBEDFinalPeriodoCobranca", "cdsPeriodoLocacao", "DataFinal",
                            &TCadLocacao::ConfereFinalPeriodo),
                {"cdsPeriodoLocacao", "AfterInsert", [](TTelaGenerica& T) { Locacao(T).NovoPeriodo(); }},
                Recusa("BtnInclueItens", &TCadLocacao::ConfereInclusaoItem),
                Recusa("BtnAlteraItens", &TCadLocacao::ConfereItemComNota),
                Recusa("BtnExclueItens", &TCadLocacao::ConfereItemComNota),
                {"BtnAlteraPeriodos", "OnClick",
                 [](TTelaGenerica& T) {
                   if (!Locacao(T).ConferePeriodoComNota(false)) InterrompeBotao(T, "BtnAlteraPeriodos");
                 }},
                {"BtnExcluePeriodos", "OnClick",
                 [](TTelaGenerica& T) {
                   if (!Locacao(T).ConferePeriodoComNota(true)) InterrompeBotao(T, "BtnExcluePeriodos");
                 }},
                Recusa("BtnExclue", &TCadLocacao::ConfereExclusao),
                {"BtnGrava", "BeforePost",
                 [](TTelaGenerica& T) {
                   // Tied to the moment before the post, so the periods the user agrees to add
                   // still go into this save.
                   if (!Locacao(T).ConfereGravacao()) InterrompeBotao(T, "BtnGrava");
                 }},
                {"BtnGrava", "OnAfterClick", [](TTelaGenerica& T) { Locacao(T).LocacaoGravada(); }},
                {"BtnCriaPeriodosMensais", "OnClick", [](TTelaGenerica& T) { Locacao(T).CriaPeriodosMensais(); }},
                {"BtnCriaPeriodoAoFinal", "OnClick", [](TTelaGenerica& T) { Locacao(T).CriaPeriodoAoFinal(); }},
                {"BtnChecaPeriodosFaltantes", "OnClick",
                 [](TTelaGenerica& T) {
                   // Fills the gaps at once, without the question asked on saving; outside an edit
                   // no period could be added.
                   if (Locacao(T).DataSet().EmEdicao()) Locacao(T).PreenchePeriodosFaltantes();
                 }},
                {"BtnIrNotaFiscalLocacao", "OnClick", [](TTelaGenerica& T) { Locacao(T).AbreNotaLocacao(); }},
                {"BtnHistoricoLocacao", "OnClick", [](TTelaGenerica& T) { Locacao(T).AbreHistoricoItem(); }},
                {"BtnCriaNotaRemessa", "OnClick", [](TTelaGenerica& T) { Locacao(T).AbreNotaRemessaRetorno(true); }},
                {"BtnCriaNotaRetorno", "OnClick", [](TTelaGenerica& T) { Locacao(T).AbreNotaRemessaRetorno(false); }},
                {"BtnCriaLocacaoRenovada", "OnClick", [](TTelaGenerica& T) { Locacao(T).CriaLocacaoRenovada(); }},
                {"BtnIrOrigemRenovacao", "OnClick",
                 [](TTelaGenerica& T) {
                   // With no origin the key is 0 and the screen stays where it is.
                   if (const int Pk = ChaveLocacao(T.DataSet(), "PKLOCACAOORIGEM")) T.Barra().LocalizaPk(Pk);
                 }},
                {"BtnIrLocacaoRenovada", "OnClick",
                 [](TTelaGenerica& T) {
                   if (const int Pk = ChaveLocacao(T.DataSet(), "PKLOCACAORENOVADA")) T.Barra().LocalizaPk(Pk);
                 }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadLocacao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first value is the rental's key; without one, 0 is passed on to Abre.
          AbreCadLocacao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
