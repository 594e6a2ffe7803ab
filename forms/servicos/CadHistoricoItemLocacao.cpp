// The rented item's links to invoice items, one kind each: a shipment or
// own return (outgoing invoices of the store's rental operations) or a
// customer return (incoming invoices), offered only among the company's
// items of the rented variant that no other link names; each link saved in
// its own transaction, the totals and balances summed again.
#include "forms/servicos/CadHistoricoItemLocacao.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Disposicao.h"

// Ties one rented item to the invoice items that shipped it or brought it back, and shows how much
// is still to be sent and returned. A table with a row per kind of link drives the lookups, the
// options, the copied fields and the calculated grid columns. AbreCadHistoricoItemLocacao builds
// the form, loads the links and then sets the totals and the options; after that, dataset events
// and toolbar clicks call the form's methods. A link's kind is read from which of its three
// foreign keys is not 0, so choosing another kind during an edit empties the fields of the rest.
// FCabecalho, copied at construction, gives the item's key for the query and the rented quantity
// for the balances.
extern const DefinicaoTela CadHistoricoItemLocacao;

namespace {

using TTipoHistorico = TCadHistoricoItemLocacao::TTipoVinculo;

// Per kind: the link's column, its lookup and option, and the copied fields.
struct TCamposVinculo {
  // Foreign key to the invoice item: a value other than 0 gives the link this kind. Combo() also
  // finds the lookup by this name, through ControleDoCampo.
  const char* Coluna;
  const char* Combo;
  // Component name given to the radio button that CriaOpcoes makes for this kind.
  const char* Opcao;
  const char* Caption;
  // From here down, CopiaItemNota fills the columns from the invoice item and EscolheTipo clears
  // them together with Coluna, so a column added to the table belongs in both of those lists.
  const char* Data;
  const char* Quantidade;
  const char* Nota;
  const char* Item;
  // The invoice's key, used to open it; Nota is the code the grid shows.
  const char* PkNota;
};
// Indexed by TTipoVinculo, so the rows must stand in the enum's order:
// CamposVinculo[tvRetornoPropria] is row 1.
constexpr TCamposVinculo CamposVinculo[] = {
    {"FK_ITENSNOTAREMESSA", "DBLCBNotaRemessa", "RBNotaRemessa", "Nota Remessa", "DATANFREMESSA", "QTIDEREMESSA",
     "CODIGONOTANFREMESSA", "CODITEMINFREMESSA", "PKNFREMESSA"},
    {"FK_ITENSNOTARETORNOPROPRIA", "DBLCBNotaRetornoPropria", "RBNotaRetornoPropria", "N.Retorno Própria",
     "DATANFRETORNOPROPRIA", "QTIDERETORNOPROPRIA", "CODIGONOTANFRETORNOPROPRIA", "CODITEMINFRETORNOPROPRIA",
     "PKNFRETORNOPROPRIA"},
    {"FK_ITENSNOTARETORNOCLIENTE", "DBLCBNotaRetornoCliente", "RBNotaRetornoCliente", "N.Retorno Cliente",
     "DATANFRETORNOCLIENTE", "QTIDERETORNOCLIENTE", "CODIGONOTANFRETORNOCLIENTE", "CODITEMINFRETORNOCLIENTE",
     "PKNFRETORNOCLIENTE"}};
// The loops that stop at the first kind filled follow this order, so a shipment comes before an
// own return, and that before a customer return.
constexpr TTipoHistorico TiposVinculo[] = {TTipoHistorico::tvRemessa, TTipoHistorico::tvRetornoPropria,
                                           TTipoHistorico::tvRetornoCliente};

// A TColor is written blue, green, red: 0xCACAFF has red at FF over CA for the other two, a light
// red, while 0xF8FED3 has red lowest at D3, a light cyan.
constexpr TColor CorSaldoPendenteHistorico = 0xCACAFF, CorSaldoZeradoHistorico = 0xF8FED3;

// The handlers in the definition receive the base form. Casting a reference throws std::bad_cast
// on a form of another class, where a pointer would come back null.
TCadHistoricoItemLocacao& Historico(TTelaGenerica& Tela) { return dynamic_cast<TCadHistoricoItemLocacao&>(Tela); }

// A missing column and a null both count as 0, so the sums and the calculated columns need no
// tests of their own.
TDecimal QuantidadeHistorico(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsBCD() : TDecimal();
}

// The kind the link has: the first of its items set; none, a customer return.
TTipoHistorico TipoDoVinculoHistorico(const TClientDataSet& D) {
  for (TTipoHistorico T : TiposVinculo)
    if (InteiroDaLinhaAtual(D, CamposVinculo[T].Coluna) != 0) return T;
  // Agrees with the kind NovoVinculo starts with, so a new link with no item chosen yet keeps its
  // option when the buttons are adjusted.
  return TTipoHistorico::tvRetornoCliente;
}

// The first of the kinds' values not 0 (remittance, own return, customer return).
TValor PrimeiroDosTiposHistorico(const TClientDataSet& Linha, const char* TCamposVinculo::*Campo) {
  // Campo points to a member of TCamposVinculo, so one loop serves both the invoice code and the
  // item number. With &TCamposVinculo::Item and an own return of item 3, CODITEMINFREMESSA gives
  // nothing and CODITEMINFRETORNOPROPRIA gives 3.
  for (TTipoHistorico T : TiposVinculo) {
    const TField& F = Linha.FieldByName(CamposVinculo[T].*Campo);
    if (!F.IsNull() && F.AsInteger() != 0) return F.Value();
  }
  // An empty TValor, not a 0, tells that no kind has a value.
  return TValor();
}

// A read-only figure of the header or the totals.
template <class T>
T* CriaMostradorHistorico(TCadHistoricoItemLocacao& Tela, const char* Nome) {
  // The form is passed as owner and no caller deletes the control; the caller places it
  // afterwards.
  auto* C = new T(&Tela);
  C->SetName(Nome);
  C->SetReadOnly(true);
  C->SetTabStop(false);
  C->SetColor(clBtnFace);
  return C;
}

}  // namespace

// The header and the options are built before the handlers are wired, and FinalizaCarga comes
// last. Where a handler is wrapped, the one already there is kept in the closure and runs first,
// so what the base screen does at that point still happens.
TCadHistoricoItemLocacao::TCadHistoricoItemLocacao(TComponent* Dono, const TCabecalhoHistoricoLocacao& Cabecalho)
    : TTelaGenerica(Dono, CadHistoricoItemLocacao), FCabecalho(Cabecalho) {
  // The item's key is given at each opening, so the rereading after a visit to an invoice needs no
  // setup of its own.
  DataSet().BeforeOpen = [this, Antes = DataSet().BeforeOpen](TClientDataSet& D) {
    if (Antes) Antes(D);
    D.Params.ParamByName("iPkItensLocacao").Value = TValor::Inteiro32(FCabecalho.ItemLocacao);
  };
  CriaCabecalho();
  CriaOpcoes();
  for (TTipoHistorico T : TiposVinculo) {
    TKvDbLookupComboBox& C = Combo(T);
    // The parameters are set again each time the lookup is about to query, because the current
    // link changes while the form stays open.
    C.OnBeforeAtivaSelect = [this, &C, Antes = C.OnBeforeAtivaSelect](TComponent* S) {
      if (Antes) Antes(S);
      const auto Atribui = [&C](const char* Nome, TValor Valor) {
        // FindParam lets the three lookups share this code: a parameter that a lookup's query does
        // not have is passed over.
        if (TParam* P = C.Params.FindParam(Nome)) P->Value = std::move(Valor);
      };
      Atribui("FK_GRADEPRODUTO", TValor::Inteiro32(FCabecalho.GradeProduto));
      // With the current link's key the query can tell the item this link already holds from those
      // held by other links. It goes empty while the dataset is closed or the link has no key.
      Atribui("PKVINCULO", DataSet().Active() && !DataSet().FieldByName("PK").IsNull()
                               ? TValor::Inteiro32(DataSet().FieldByName("PK").AsInteger())
                               : TValor());
      // A rental without an end offers no shipment.
      Atribui("DATATERMINO", FCabecalho.Termino != 0 ? TValor::Data(FCabecalho.Termino) : TValor());
      // 0 means no date here, but as a TDateTime it is a real day at the end of 1899, so an empty
      // value is sent in its place.
      Atribui("DATAINICIO", FCabecalho.Inicio != 0 ? TValor::Data(FCabecalho.Inicio) : TValor());
    };
    // Copying as the lookup shows its text keeps the link's date, quantity and invoice in step
    // with the item displayed, also when the text has been emptied.
    C.OnAfterDisplayEdits = [this, T, Antes = C.OnAfterDisplayEdits](TComponent* S) {
      if (Antes) Antes(S);
      CopiaItemNota(T);
    };
    // The invoice of the item shown, then the links and totals read again.
    C.OnClickBtnAdicional = [this, T](TComponent*, int& Chave) {
      Chave = 0;
      const TClientDataSet& Dados = Combo(T).Dados();
      const int Nota = InteiroDaLinhaAtual(Dados, "PKNF");
      // A blank text counts as no item even if the lookup's dataset still stands on a row.
      if (Nota == 0 || Utf8::Apara(Combo(T).LeText()).empty()) return;
      AbreNotaDoTipo(T, Nota);
      // Closing the dataset in the middle of an edit would lose the row being edited, so the links
      // are read again only when none is open.
      if (BarraLista().EditandoItem()) return;
      // The key is kept across the closing so that the same link can be found again; 0, no current
      // link, skips the search.
      const int Atual = DataSet().Pk();
      DataSet().Close();
      DataSet().Abre();
      if (Atual) DataSet().Locate("PK", {TValor::Inteiro32(Atual)}, 0);
      CalculaTotaisHistorico();
    };
  }
  // Entering and leaving an edit both end in AjustaBotoes, as the options work during an edit and
  // the invoice button outside it.
  BarraLista().OnAfterModoEdicao = [this, Antes = BarraLista().OnAfterModoEdicao](TComponent* S) {
    if (Antes) Antes(S);
    AjustaBotoes();
  };
  BarraLista().OnAfterModoConsulta = [this, Antes = BarraLista().OnAfterModoConsulta](TComponent* S) {
    if (Antes) Antes(S);
    AjustaBotoes();
  };
  // "Nota Fiscal" after the toolbar.
  TKvToolBarDetalhe& Barra = BarraLista();
  auto* IrNota = new TBitBtn(this);
  IrNota->SetName("BtnIrNota");
  IrNota->SetParent(Barra.Parent());
  IrNota->SetCaption("Nota Fiscal");
  IrNota->SetBounds(Barra.Left() + Barra.Width() + 12, Barra.Top(), LarguraDe("Nota Fiscal") + 24, Barra.Height());
  IrNota->OnClick = [this](TComponent*) { AbreNota(); };
  Grid().OnDblClick = [this](TComponent*) {
    // Ignored during an edit, just as the invoice button is disabled then.
    if (!BarraLista().EditandoItem()) AbreNota();
  };
  AlinhaControles();
  FinalizaCarga();
}

// Lays out the read-only rows, measures their height and pushes what stood in the panel down by
// it, the panel and the form growing by the same amount. The texts come from FCabecalho and are
// written once; the two totals and two balances stay for CalculaTotaisHistorico to fill.
void TCadHistoricoItemLocacao::CriaCabecalho() {
  // The rental's and the item's rows, then the totals, over what the screen built.
  TWinControl& Painel = PanelDados();
  // Taken before a row is added, so the loop further down moves the earlier controls and leaves
  // the new rows where they are.
  const std::vector<TControl*> Construidos = Painel.Controls();
  const int Largura = LarguraDe(10);
  TDisposicao L(Painel, 0, 8, 6);
  L.Em(8, 8);
  const auto Texto = [this, &L](const char* Nome, const std::string& Caption, const std::string& Valor, int W) {
    TEdit* E = CriaMostradorHistorico<TEdit>(*this, Nome);
    E->SetText(Valor);
    L.Campo(Caption, *E, W);
  };
  // Code 0 stands for no contract and shows as an empty text.
  const auto Codigo = [](int C) { return C ? std::to_string(C) : std::string(); };
  const auto Data = [](TDateTime D) { return D != 0 ? FormatDateTime("dd/mm/yyyy", D) : std::string(); };
  Texto("EdCodigoLocacao", "Locação", Codigo(FCabecalho.CodigoLocacao), Largura);
  Texto("EdCodigoCliente", "Cliente", FCabecalho.CodigoCliente, Largura);
  Texto("EdNomeCliente", "", FCabecalho.NomeCliente, LarguraDe(40));
  L.Linha();
  Texto("EdDescricaoItem", "Produto", FCabecalho.Descricao, LarguraDe(40));
  // With no end, the text stops after " a ".
  Texto("EdPeriodoLocacao", "Período", Data(FCabecalho.Inicio) + " a " + Data(FCabecalho.Termino), LarguraDe(24));
  L.Linha();
  Texto("EdStatusRenovacao", "Status Renovação", FCabecalho.StatusRenovacao, LarguraDe(16));
  Texto("EdCodigoOrigem", "Contrato Origem da Renovação", Codigo(FCabecalho.CodigoOrigem), Largura);
  Texto("EdPeriodoOrigem", "", FCabecalho.PeriodoOrigem, LarguraDe(24));
  L.Linha();
  Texto("EdCodigoRenovada", "Contrato Renovado de Locação", Codigo(FCabecalho.CodigoRenovada), Largura);
  Texto("EdPeriodoRenovada", "", FCabecalho.PeriodoRenovada, LarguraDe(24));
  L.Linha();
  const auto Numero = [this, &L](const char* Nome, const char* Caption, const char* Picture) {
    TKvEditNum* E = CriaMostradorHistorico<TKvEditNum>(*this, Nome);
    E->AtribuiPicture(Picture);
    L.Campo(Caption, *E, LarguraDe(14));
    return E;
  };
  // Shown without decimals because QtdeLocada is an int; the sums next to it carry six.
  Numero("EnQtdeLocada", "Qtde Locada", "99.999.999")->AtribuiAsInteger(FCabecalho.QtdeLocada);
  EnQtdeTotalRemessa = Numero("EnQtdeTotalRemessa", "Qtde Total Remessa", "99.999.999,999999");
  EnQtdeTotalRetorno = Numero("EnQtdeTotalRetorno", "Qtde Total Retorno", "99.999.999,999999");
  L.Linha();
  EnSaldoRemeter = Numero("EnSaldoRemeter", "Saldo a Remeter", "99.999.999,999999");
  EnSaldoRetornar = Numero("EnSaldoRetornar", "Saldo a Retornar", "99.999.999,999999");
  // The balances can fall below 0: 10 rented and 12 shipped leave -2 to send.
  EnSaldoRemeter->SetAceitaNegativos(true);
  EnSaldoRetornar->SetAceitaNegativos(true);
  const int Descida = L.Altura();
  // The toolbar, aligned to the top, placed under the rows instead.
  for (TControl* C : Construidos) {
    // The alignment goes first, since an aligned control would be put back at the top whatever Top
    // it is given.
    if (C->Align() == alTop) C->SetAlign(alNone);
    C->SetTop(C->Top() + Descida);
  }
  Painel.SetHeight(Painel.Height() + Descida);
  SetClientHeight(ClientHeight() + Descida);
  int Direita = 0;
  // The width never shrinks: it becomes the larger of the present one and the rightmost control's
  // edge plus 8.
  for (TControl* C : Painel.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  SetClientWidth(std::max(ClientWidth(), Direita + 8));
}

// Each kind's option before its lookup.
void TCadHistoricoItemLocacao::CriaOpcoes() {
  // The options go into the parent of the shipment lookup and take Top from their own lookup,
  // which relies on the three lookups sharing that parent.
  TWinControl& Campos = *Combo(TTipoHistorico::tvRemessa).Parent();
  int Largura = 0;
  // The widest caption sets one shift for all, so the lookups stay in a column.
  for (TTipoHistorico T : TiposVinculo) Largura = std::max(Largura, LarguraMarcado(CamposVinculo[T].Caption));
  // Done before the options exist, or the new buttons would be shifted along with the lookups.
  for (TControl* C : Campos.Controls()) C->SetLeft(C->Left() + Largura + 8);
  for (TTipoHistorico T : TiposVinculo) {
    TKvDbLookupComboBox& C = Combo(T);
    auto* R = new TRadioButton(this);
    R->SetName(CamposVinculo[T].Opcao);
    R->SetParent(&Campos);
    R->SetCaption(CamposVinculo[T].Caption);
    R->SetBounds(8, C.Top(), Largura, C.Height());
    // The handler also runs when EscolheTipo checks an option by code; the FEscolhendo guard ends
    // that second call at once.
    R->OnClick = [this, T](TComponent*) {
      if (BarraLista().EditandoItem()) EscolheTipo(T);
    };
    // Null until this point, which is why VinculoMudado and AjustaBotoes test the pointers.
    FOpcoes[T] = R;
  }
  Campos.SetWidth(Campos.Width() + Largura + 8);
  SetClientWidth(std::max(ClientWidth(), Campos.Left() + Campos.Width() + 8));
}

// Searches by the column's name, not by the control's. The column must be among the definition's
// fields, as the control found is used directly.
TKvDbLookupComboBox& TCadHistoricoItemLocacao::Combo(TTipoVinculo Tipo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(CamposVinculo[Tipo].Coluna));
}

// To be called once CriaOpcoes has run.
TRadioButton& TCadHistoricoItemLocacao::Opcao(TTipoVinculo Tipo) { return *FOpcoes[Tipo]; }

// Sums over a copy of the links, so the grid keeps its row and no scroll handler runs. With 10
// rented, 8 shipped, 3 in own returns and 1 returned by the customer, it shows 8 and 4, with 2 to
// send and 4 to return. A closed dataset gives totals of 0 and leaves the whole rented quantity to
// send.
void TCadHistoricoItemLocacao::CalculaTotaisHistorico() {
  TDecimal Remessa(0, 6), Retorno(0, 6);
  TKvClientDataSet& D = DataSet();
  if (D.Active()) {
    TClientDataSet Copia;
    D.CopiaDadosPara(Copia, true);
    for (Copia.First(); !Copia.Eof(); Copia.Next()) {
      Remessa += QuantidadeHistorico(Copia, "QTIDEREMESSA");
      Retorno += QuantidadeHistorico(Copia, "QTIDERETORNOPROPRIA") + QuantidadeHistorico(Copia, "QTIDERETORNOCLIENTE");
    }
  }
  // What is to be returned is counted from the quantity shipped, not from the quantity rented.
  const TDecimal Remeter = TDecimal(FCabecalho.QtdeLocada, 0) - Remessa, Retornar = Remessa - Retorno;
  EnQtdeTotalRemessa->AtribuiAsBCD(Remessa);
  EnQtdeTotalRetorno->AtribuiAsBCD(Retorno);
  EnSaldoRemeter->AtribuiAsBCD(Remeter);
  EnSaldoRetornar->AtribuiAsBCD(Retornar);
  // The test is for 0, so a negative balance also takes the pending colour.
  EnSaldoRemeter->SetColor(Remeter.EhZero() ? CorSaldoZeradoHistorico : CorSaldoPendenteHistorico);
  EnSaldoRetornar->SetColor(Retornar.EhZero() ? CorSaldoZeradoHistorico : CorSaldoPendenteHistorico);
}

// Leaves one kind active: its option checked, its lookup open for typing during an edit, the
// others unchecked, disabled and grey. Going from a shipment to a customer return on a new link
// empties FK_ITENSNOTAREMESSA and the fields copied beside it, while merely showing a saved link
// writes nothing to it.
void TCadHistoricoItemLocacao::EscolheTipo(TTipoVinculo Tipo) {
  // Checking an option clicks it.
  if (FEscolhendo) return;
  FEscolhendo = true;
  // Fields may be written only in these states, and the clearing below depends on that.
  const bool Editando = DataSet().State() == TDataSetState::dsInsert || DataSet().State() == TDataSetState::dsEdit;
  for (TTipoHistorico T : TiposVinculo) {
    TKvDbLookupComboBox& C = Combo(T);
    if (T == Tipo) {
      FOpcoes[T]->SetChecked(true);
      HabilitaEdicao(&C, Editando);
      C.SetColor(clWindow);
      continue;
    }
    FOpcoes[T]->SetChecked(false);
    HabilitaEdicao(&C, false);
    C.SetColor(clBtnFace);
    if (!Editando) continue;
    const TCamposVinculo& V = CamposVinculo[T];
    // The key and its copied fields go together: a quantity left from the former kind would still
    // be summed by CalculaTotaisHistorico.
    for (const char* Campo : {V.Coluna, V.Data, V.Quantidade, V.Nota, V.Item, V.PkNota})
      DataSet().FieldByName(Campo).Clear();
    C.AtualizaExibicao();
  }
  FEscolhendo = false;
}

// Runs as the links scroll, which may come before the constructor has made the options and the
// totals, hence the test on both.
void TCadHistoricoItemLocacao::VinculoMudado() {
  if (!FOpcoes[0] || !EnSaldoRemeter) return;
  EscolheTipo(TipoDoVinculoHistorico(DataSet()));
}

// The rented item's key ties the new link to this history. The dataset is already in insert at
// this event, so EscolheTipo also empties the fields of the two other kinds.
void TCadHistoricoItemLocacao::NovoVinculo() {
  DataSet().FieldByName("FK_ITENSLOCACAO").SetAsInteger(FCabecalho.ItemLocacao);
  EscolheTipo(TTipoHistorico::tvRetornoCliente);
}

void TCadHistoricoItemLocacao::CopiaItemNota(TTipoVinculo Tipo) {
  TKvClientDataSet& D = DataSet();
  // Browsing the links displays the lookups too; the saved fields are left alone then.
  if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
  const TCamposVinculo& V = CamposVinculo[Tipo];
  TKvDbLookupComboBox& C = Combo(Tipo);
  const TClientDataSet& Item = C.Dados();
  // The text shown, a row in the lookup's dataset and that row's key must all agree with the
  // link's column. Without the key test, a row left from an earlier choice could supply its date
  // and quantity. When one of them fails, the copied fields are cleared.
  const bool Mostra = !Utf8::Apara(C.LeText()).empty() && Item.Active() && !Item.IsEmpty() &&
                      InteiroDaLinhaAtual(Item, "PK") == InteiroDaLinhaAtual(D, V.Coluna);
  const std::pair<const char*, const char*> Copias[] = {{V.Data, "DATAEMISSAO"},
                                                        {V.Quantidade, "QUANTIDADEITEM"},
                                                        {V.Nota, "CODIGONOTA"},
                                                        {V.Item, "CODITEM"},
                                                        {V.PkNota, "PKNF"}};
  for (const auto& [Campo, Origem] : Copias) {
    TField& F = D.FieldByName(Campo);
    if (Mostra)
      F.SetValue(Item.FieldByName(Origem).Value());
    else
      F.Clear();
  }
}

// Customer returns are incoming invoices, the two other kinds outgoing ones. Nota is the invoice's
// key, not its printed code.
void TCadHistoricoItemLocacao::AbreNotaDoTipo(TTipoVinculo Tipo, int Nota) {
  AbreRotinaNomeada(Tipo == TTipoHistorico::tvRetornoCliente ? "AbreCadNotaFiscalEntrada" : "AbreCadNotaFiscalSaida",
                    this, Nota);
}

// Stops at the first kind whose item is set, even if that kind has no invoice key; with no item
// set, nothing opens.
void TCadHistoricoItemLocacao::AbreNota() {
  TKvClientDataSet& D = DataSet();
  for (TTipoHistorico T : TiposVinculo)
    if (InteiroDaLinhaAtual(D, CamposVinculo[T].Coluna) != 0) {
      if (const int Nota = InteiroDaLinhaAtual(D, CamposVinculo[T].PkNota)) AbreNotaDoTipo(T, Nota);
      return;
    }
}

// Ends in EscolheTipo because a change of mode also changes whether the current kind's lookup may
// be typed in.
void TCadHistoricoItemLocacao::AjustaBotoes() {
  const bool Editando = BarraLista().EditandoItem();
  // The mode handlers are wired before this button is created; the pointer cast lets a null pass.
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnIrNota"))) B->SetEnabled(!Editando);
  for (TTipoHistorico T : TiposVinculo)
    if (FOpcoes[T]) FOpcoes[T]->SetEnabled(Editando);
  if (FOpcoes[0]) EscolheTipo(TipoDoVinculoHistorico(DataSet()));
}

// The totals and the options are set here for the first display; later they follow saves,
// deletions and scrolls. The unique_ptr destroys the form on both ways out, whether the opening
// fails or the modal form is closed.
void AbreCadHistoricoItemLocacao(TComponent* Dono, const TCabecalhoHistoricoLocacao& Cabecalho) {
  std::unique_ptr<TCadHistoricoItemLocacao> Tela(new TCadHistoricoItemLocacao(Dono, Cabecalho));
  if (!Tela->Abre(0)) return;
  Tela->CalculaTotaisHistorico();
  Tela->VinculoMudado();
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

// The column and the control's name come from the same table row, so the lookup always fits what
// Combo() and EscolheTipo expect.
DefinicaoCampo NotaDoVinculoHistorico(TTipoHistorico Tipo, const char* Lookup) {
  // Its caption is its option's, beside it.
  DefinicaoCampo C = CamposTela::Lookup(CamposVinculo[Tipo].Coluna, "", Lookup);
  C.Nome = CamposVinculo[Tipo].Combo;
  return C;
}

}  // namespace

// Altering is turned off, so a wrong link is deleted and made again. The grid relies on calculated
// columns because a link fills the fields of its own kind and leaves the others empty, and
// separate columns per kind would be mostly blank.
extern const DefinicaoTela CadHistoricoItemLocacao{
    .Classe = "TCadHistoricoItemLocacao",
    .Caption = "Histórico de Locação",
    .Rotina = "AbreCadHistoricoItemLocacao",
    .Modulo = "DMCadLocacao",
    .Provedor = "dspItensNotaItensLocacao",
    .DataSet = "cdsItensNotaItensLocacao",
    .Tipo = TTipoTela::Lista,
    .Barra = {.Generator = "G_ITENSNOTASITENSLOCACAO", .Altera = false},
    .Campos = {NotaDoVinculoHistorico(TTipoHistorico::tvRemessa, "ItensNotaRemessaLocacao"),
               NotaDoVinculoHistorico(TTipoHistorico::tvRetornoPropria, "ItensNotaRetornoPropriaLocacao"),
               NotaDoVinculoHistorico(TTipoHistorico::tvRetornoCliente, "ItensNotaRetornoClienteLocacao")},
    .Colunas = {{.Campo = "CalcData", .Titulo = "Data", .Largura = 10},
                {.Campo = "CalcNotaPropriaCliente", .Titulo = "Nota", .Largura = 7},
                {.Campo = "CalcCodigoNota", .Titulo = "Número", .Largura = 9},
                {.Campo = "CalcCodItem", .Titulo = "Item", .Largura = 5},
                {.Campo = "QtideRemessa", .Titulo = "Qtde Remessa", .Largura = 12},
                {.Campo = "CalcQtideRetorno", .Titulo = "Qtde Retorno", .Largura = 12}},
    .Eventos = {{"cdsItensNotaItensLocacao", "AfterScroll", [](TTelaGenerica& T) { Historico(T).VinculoMudado(); }},
                {"cdsItensNotaItensLocacao", "AfterInsert", [](TTelaGenerica& T) { Historico(T).NovoVinculo(); }},
                {"BtnExclue", "OnClick",
                 [](TTelaGenerica&) {
                   Mensagem(
                       "Opção para Exclusão apenas do vínculo/relacionamento\r\"do ítem locado\" com o \"ítem da "
                       "nota fiscal\" ?",
                       0);
                 }},
                {"BtnGrava", "OnAfterClick", [](TTelaGenerica& T) { Historico(T).CalculaTotaisHistorico(); }},
                {"BtnExclue", "OnAfterClick", [](TTelaGenerica& T) { Historico(T).CalculaTotaisHistorico(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      return new TCadHistoricoItemLocacao(Dono, TCabecalhoHistoricoLocacao{});
    },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          TCabecalhoHistoricoLocacao C;
          // Opened by its routine name, the form gets the item's key from the first value, 0 when
          // there is none; the rest of the header keeps its defaults.
          C.ItemLocacao = Valores.empty() ? 0 : Valores[0];
          AbreCadHistoricoItemLocacao(Dono, C);
          return 0;
        },
    .Calculados =
        {{.Campo = "CalcData",
          .Tamanho = 10,
          .Calcula =
              [](const TClientDataSet& L) {
                // A link has the date of one kind, so the first that is not null is its own; a
                // link without an item gets an empty text.
                for (TTipoHistorico T : TiposVinculo)
                  if (const TField& F = L.FieldByName(CamposVinculo[T].Data); !F.IsNull())
                    return TValor::Texto(FormatDateTime("dd/mm/yyyy", F.AsDateTime()));
                return TValor::Texto("");
              }},
         {.Campo = "CalcNotaPropriaCliente",
          .Tamanho = 7,
          .Calcula =
              [](const TClientDataSet& L) {
                // Tells the issuer from the quantities, not from the keys: shipments and own
                // returns are the store's invoices, so 5 in QTIDERETORNOPROPRIA gives "Própria".
                const auto NaoZero = [&L](const char* C) { return !QuantidadeHistorico(L, C).EhZero(); };
                if (NaoZero("QTIDEREMESSA") || NaoZero("QTIDERETORNOPROPRIA")) return TValor::Texto("Própria");
                return TValor::Texto(NaoZero("QTIDERETORNOCLIENTE") ? "Cliente" : "");
              }},
         {.Campo = "CalcCodigoNota",
          .Tipo = TFieldType::ftInteger,
          .Calcula = [](const TClientDataSet& L) { return PrimeiroDosTiposHistorico(L, &TCamposVinculo::Nota); }},
         {.Campo = "CalcCodItem",
          .Tipo = TFieldType::ftInteger,
          .Calcula = [](const TClientDataSet& L) { return PrimeiroDosTiposHistorico(L, &TCamposVinculo::Item); }},
         {.Campo = "CalcQtideRetorno",
          .Tipo = TFieldType::ftBCD,
          .Tamanho = 6,
          .Calcula =
              [](const TClientDataSet& L) {
                const TDecimal Propria = QuantidadeHistorico(L, "QTIDERETORNOPROPRIA");
                // The customer's return is taken when the own one is 0, so a shipment, having
                // neither, gives 0.
                return TValor::Decimal(Propria.EhZero() ? QuantidadeHistorico(L, "QTIDERETORNOCLIENTE") : Propria);
              }}},
};
