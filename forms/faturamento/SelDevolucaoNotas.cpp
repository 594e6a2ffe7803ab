/*
 * Runs a two-level dialog in which invoices are listed as lines and the items of each are marked
 * with a quantity to give back. The items of all listed invoices sit together in cdsItens, and a
 * filter on the invoice column shows those of the current line. The state of cdsNotasDevolvidas is
 * the mode switch: outside dsBrowse a line is being edited, and only then can items be marked or
 * quantities changed. Calls run in a fixed order: Prepara, MostraEntidade when shown, the user's
 * edits, Conforma, and finally GravaSelecao, which rewrites the caller's selection. Every
 * provider, parameter and column name that differs between kinds of return comes from FLado.
 */
#include "forms/faturamento/SelDevolucaoNotas.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ItensDevolucao.h"
#include "platform/base/Decimal.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Wires the datasets to the server module, creates the item dataset and then builds the controls,
// whose grids are bound to those datasets. No invoice is read yet; that waits for MostraEntidade,
// after Prepara has stored the input.
TSelDevolucaoNotas::TSelDevolucaoNotas(TComponent* Dono, const DefinicaoTela& Definicao, const LadoDevolucao& Lado)
    : TTelaGenerica(Dono, Definicao), FLado(Lado) {
  ShCNotaFiscal.ChildName = Lado.Modulo;
  if (TDMClient* Cliente = DMClient()) ShCNotaFiscal.ParentConnection = &Cliente->SCGeralLoja;
  cdsNotasDevolvidas.RemoteServer = &ShCNotaFiscal;
  cdsNotasDevolvidas.ProviderName = Lado.ProvedorNotas;
  // A size above 0 makes a text column of that length and 0 a float one: {"CalcChaveNFe", 54}
  // becomes a 54-character string, {"CalcValorTotal", 0} a number. As internal calculated fields
  // they are kept in the client dataset, so SaiNota and ReconstroiSelecao can write them on a
  // line.
  for (const auto& [Nome, Tamanho] : Lado.CalculadosLinha)
    cdsNotasDevolvidas.CriaCampo(Nome, Tamanho > 0 ? TFieldType::ftString : TFieldType::ftFloat,
                                 TFieldKind::fkInternalCalc, Tamanho);
  // Each move to another invoice line switches the item filter to it. Code that walks the invoices
  // therefore changes the filter as it goes, and must not count on an earlier setting.
  cdsNotasDevolvidas.AfterScroll = [this](TClientDataSet&) { FiltraItens(); };
  cdsLeItensNota.RemoteServer = &ShCNotaFiscal;
  cdsLeItensNota.ProviderName = Lado.ProvedorItens;
  Lado.CriaItens(cdsItens);
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  // Set each time the list is about to be queried, because Prepara runs after this constructor.
  // Anything other than "C" is treated as supplier.
  DBLCBEntidade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEntidade->Params.ParamByName("sClienteFornecedor").Value =
        TValor::Texto(FClienteFornecedor == "C" ? "C" : "F");
  };
  TWinControl* Edit = DBLCBEntidade->Edit();
  // The handler already on the edit is kept and run first, so the key is read after the control
  // has done its own work; the exit handler below is chained the same way.
  auto Entra = Edit->OnEnter;
  Edit->OnEnter = [this, Entra](TComponent* S) {
    if (Entra) Entra(S);
    // Remembered so that SaiEntidade can tell a real change from a mere visit, and can put the old
    // entity back.
    FEntidadeAoEntrar = ChaveEscolhida(*DBLCBEntidade);
  };
  auto Sai = Edit->OnExit;
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    SaiEntidade();
  };
  // The field panel moves to the top so that the panel made by CriaLinhas, aligned to the client
  // area, takes the rest.
  PanelDados().SetAlign(alTop);
  CriaLinhas();
  // Lets the form see keys before the focused control does; Tecla then narrows them to the items
  // grid.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
}

// The grids belong to the form and are destroyed by the base class, after the members of this
// class are gone. Unbinding them here keeps them from reaching dead datasets, and clearing
// AfterScroll keeps FiltraItens from running while the members are being destroyed.
TSelDevolucaoNotas::~TSelDevolucaoNotas() {
  DBGNotas->SetDataSource(nullptr);
  DBGItens->SetDataSource(nullptr);
  cdsNotasDevolvidas.AfterScroll = nullptr;
}

void TSelDevolucaoNotas::CriaLinhas() {
  auto* Painel = CriaEm<TPanel>(*this, *this, "PNotas");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 70);
  DbLCBNota = CriaCaixaSelecao(this, "DbLCBNota", FLado.LookupNotas);
  // Company and entity are read afresh at each query, so the invoices offered follow the entity
  // chosen at that moment.
  DbLCBNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBNota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    DbLCBNota->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBEntidade));
    ParametrosNota();
  };
  TWinControl* Edit = DbLCBNota->Edit();
  Edit->OnEnter = [this](TComponent*) { FNotaAoEntrar = ChaveEscolhida(*DbLCBNota); };
  Edit->OnExit = [this](TComponent*) { SaiNota(); };
  D.Campo("Nota", *DbLCBNota, 100);
  for (auto [Destino, Nome, Caption] : {std::tuple{&BtnInclueNota, "BtnInclueNota", "Inclui"},
                                        {&BtnAlteraNota, "BtnAlteraNota", "Altera"},
                                        {&BtnExclueNota, "BtnExclueNota", "Exclui"},
                                        {&BtnGravaNota, "BtnGravaNota", "Grava"},
                                        {&BtnCancelaNota, "BtnCancelaNota", "Cancela"}}) {
    *Destino = Botao(*this, Nome, Caption);
    D.Campo("", **Destino, 70);
  }
  BtnInclueNota->OnClick = [this](TComponent*) { InclueNota(); };
  BtnAlteraNota->OnClick = [this](TComponent*) { AlteraNota(); };
  BtnExclueNota->OnClick = [this](TComponent*) { ExclueNota(); };
  BtnGravaNota->OnClick = [this](TComponent*) { GravaNota(); };
  BtnCancelaNota->OnClick = [this](TComponent*) { CancelaNota(); };
  DBGNotas = new TKvDbGrid(this);
  DBGNotas->SetName("DBGNotas");
  DBGNotas->SetHeight(120);
  DBGNotas->SetDataSource(&dsNotasDevolvidas);
  for (const auto& [Campo, Titulo] : FLado.ColunasNotas)
    DBGNotas->AdicionaColuna(Campo)->Title = Titulo;
  D.Linha().Campo("", *DBGNotas, 880);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(180);
  DBGItens->SetDataSource(&dsItens);
  for (const auto& [Campo, Titulo] : FLado.ColunasItens)
    DBGItens->AdicionaColuna(Campo)->Title = Titulo;
  // Marked() is asked for the current row of cdsItens, so marked items stand out while the grid
  // draws them.
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGItens->OnDblClick = [this](TComponent*) { MarcaDesmarcaItem(); };
  D.Linha().Campo("", *DBGItens, 880);
  BtnMarcaDesmarcaItens =
      Botao(*this, "BtnMarcaDesmarcaItens", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarcaItem(); });
  D.Linha().Campo("", *BtnMarcaDesmarcaItens, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { MarcaTodosItens(Marca); });
  BtnAlteraQtdeItens =
      Botao(*this, "BtnAlteraQtdeItens", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtdeItens, 180);
  // These two buttons already exist on the generic screen; they are looked up by name and given
  // this dialog's own handlers.
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnConfirma->OnClick = [this](TComponent*) { Conforma(); };
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  // 900 leaves room around the 880-wide grids; a form that is already wider keeps its width.
  SetClientWidth(std::max(ClientWidth(), 900));
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// Only stores its arguments. Selected is kept by address, so it must live until GravaSelecao has
// run.
void TSelDevolucaoNotas::Prepara(const std::string& ClienteFornecedor, TKvClientDataSet& Selected, int PkNota,
                                 int DecimaisQtde) {
  FClienteFornecedor = ClienteFornecedor;
  FSelected = &Selected;
  FPkNota = PkNota;
  FDecimaisQtde = DecimaisQtde;
}

// When shown: the entity of the selection, the invoices already given back
// by the saved invoice (none when a selection is given), then the selection
// marked over them.
void TSelDevolucaoNotas::MostraEntidade() {
  TWinControl* Entidade = ControleDoCampo("FK_Entidades");
  // The label is found through the control it gives focus to, as it is not reachable by the
  // field's name here.
  for (TControl* C : Entidade->Parent()->Controls())
    if (auto* Rotulo = dynamic_cast<TLabel*>(C); Rotulo && Rotulo->FocusControl() == Entidade)
      Rotulo->SetCaption(FClienteFornecedor == "C" ? "Cliente" : "Fornecedor");
  // A selection with rows wins over the saved invoice: the user is reopening choices not yet
  // saved, and those are what must reappear.
  const bool ComSelecao = FSelected && FSelected->Active() && !FSelected->IsEmpty();
  if (ComSelecao) {
    // The entity is taken from the first row only; GravaSelecao writes the same entity on all the
    // rows it makes.
    FSelected->First();
    DataSet().FieldByName("FK_Entidades").SetAsInteger(FSelected->FieldByName(FLado.SelecaoEntidade).AsInteger());
    DBLCBEntidade->AtualizaExibicao();
    CabecalhoDaSelecao(*FSelected);
  }
  cdsNotasDevolvidas.Close();
  if (cdsNotasDevolvidas.Params.Count() == 0) cdsNotasDevolvidas.FetchParams();
  // With a selection the query gets key 0, and the lines are then added by ReconstroiSelecao; with
  // none it gets the key given to Prepara.
  cdsNotasDevolvidas.Params.ParamByName(FLado.ParametroNotas).Value = TValor::Inteiro32(ComSelecao ? 0 : FPkNota);
  cdsNotasDevolvidas.Abre();
  cdsItens.ApagaTodos();
  // Items come in unmarked with quantity 0; marks come afterwards, from the selection or from the
  // user.
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    CarregaItensNota(cdsNotasDevolvidas.FieldByName("PK").AsInteger(), false);
  if (ComSelecao) ReconstroiSelecao();
  // ReconstroiSelecao leaves the items unfiltered, so the cursor goes to the first line and the
  // filter is set again. The explicit call also covers an empty list, where there is no line to
  // move to.
  cdsNotasDevolvidas.First();
  FiltraItens();
  // Loading is not a change: confirming an untouched dialog makes GravaSelecao answer false and
  // leave the selection alone.
  FAlterado = false;
  HabilitaLinhas();
  FocusControl(DBLCBEntidade->Edit());
}

// Turns the flat selection back into lines and marked items. An invoice with three selected items
// has three rows here but gets one line: the first row adds it, and Locate finds it for the other
// two.
void TSelDevolucaoNotas::ReconstroiSelecao() {
  TKvClientDataSet& S = *FSelected;
  S.SetIndexFieldNames(std::string(FLado.SelecaoNota) + ";" + FLado.SelecaoGrade);
  for (S.First(); !S.Eof(); S.Next()) {
    const int Nota = S.FieldByName(FLado.SelecaoNota).AsInteger();
    if (!cdsNotasDevolvidas.Locate("PK", {TValor::Inteiro32(Nota)}, 0)) {
      cdsNotasDevolvidas.Append();
      cdsNotasDevolvidas.FieldByName("PK").SetAsInteger(Nota);
      // The invoice's header columns come from the selection row itself, so no lookup of the
      // invoice is needed.
      for (const auto& [Linha, Selecao] : FLado.LinhaSelecao)
        cdsNotasDevolvidas.FieldByName(Linha).SetValue(S.FieldByName(Selecao).Value());
      cdsNotasDevolvidas.Post();
      CarregaItensNota(Nota, false);
    }
    // Appending a line or loading its items leaves a filter on, so it is switched off before the
    // whole item set is searched.
    cdsItens.SetFiltered(false);
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next())
      if (cdsItens.FieldByName(FLado.CampoNota).AsInteger() == Nota &&
          cdsItens.FieldByName(FLado.CampoGrade).AsInteger() == S.FieldByName(FLado.SelecaoGrade).AsInteger()) {
        cdsItens.Edit();
        cdsItens.FieldByName("CalcMarcado").SetAsString("X");
        // The quantity chosen earlier replaces the 0 set on loading: with 6 still to give back and
        // 2 selected, the item shows 2 of 6.
        cdsItens.FieldByName("CalcQtdeDevolver").SetAsFloat(S.FieldByName("CalcQuantidade").AsFloat());
        cdsItens.Post();
        break;
      }
  }
}

// The invoice's items still to give back, each with its remainder as its
// quantity, marked with it or unmarked with 0.
void TSelDevolucaoNotas::CarregaItensNota(int PkNota, bool Marcados) {
  // Clearing first makes a reload replace the invoice's items instead of doubling them.
  ApagaItensDaNota(PkNota);
  cdsLeItensNota.Close();
  if (cdsLeItensNota.Params.Count() == 0) cdsLeItensNota.FetchParams();
  cdsLeItensNota.Params.ParamByName(FLado.ParametroItens).Value = TValor::Inteiro32(PkNota);
  cdsLeItensNota.Abre();
  for (cdsLeItensNota.First(); !cdsLeItensNota.Eof(); cdsLeItensNota.Next()) {
    // A side whose table leaves this column name empty has no returned quantity to subtract, so
    // the full item quantity remains.
    const TDecimal Devolvida =
        *FLado.CampoDevolvida ? cdsLeItensNota.FieldByName(FLado.CampoDevolvida).AsBCD() : TDecimal();
    // Decimal arithmetic keeps fractional quantities exact. With 10 on the item and 4 given back,
    // 6 remain: marked loading proposes 6 with "X", unmarked loading 0 with a blank. With all 10
    // given back the rest is 0 and the item is left out.
    const TDecimal Resto = cdsLeItensNota.FieldByName("QuantidadeItem").AsBCD() - Devolvida;
    if (Resto <= TDecimal()) continue;
    cdsItens.Append();
    for (const char* Campo : FLado.CamposItem) cdsItens.FieldByName(Campo).SetValue(cdsLeItensNota.FieldByName(Campo).Value());
    cdsItens.FieldByName("QUANTIDADEITEM").SetAsBCD(Resto);
    if (*FLado.CampoDevolvida) cdsItens.FieldByName("QTDEITEMDEVOLVIDA").SetAsBCD(Devolvida);
    cdsItens.FieldByName("CalcQtdeDevolver").SetAsBCD(Marcados ? Resto : TDecimal());
    cdsItens.FieldByName("CalcMarcado").SetAsString(Marcados ? "X" : " ");
    cdsItens.Post();
  }
  cdsLeItensNota.Close();
  // Puts back the filter that ApagaItensDaNota switched off, on the key the current line holds
  // now.
  FiltraItens();
}

// The filter must be off, or items of an invoice other than the current one would not be found. It
// stays off on return; the callers set it again afterwards.
void TSelDevolucaoNotas::ApagaItensDaNota(int PkNota) {
  cdsItens.SetFiltered(false);
  // Deleting already brings the next row under the cursor, so Next is called only when a row is
  // kept; otherwise every other match would be skipped.
  for (cdsItens.First(); !cdsItens.Eof();)
    if (cdsItens.FieldByName(FLado.CampoNota).AsInteger() == PkNota)
      cdsItens.Delete();
    else
      cdsItens.Next();
}

void TSelDevolucaoNotas::FiltraItens() {
  if (!cdsItens.Active()) return;
  // Without any line, or on a new line that has no invoice yet, the key is 0. A line with key 57
  // gives, on the incoming side, the filter "FK_NOTAFISCALENTRADA = 57".
  const int Nota = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty()
                       ? cdsNotasDevolvidas.FieldByName("PK").AsInteger()
                       : 0;
  cdsItens.SetFilter(std::string(FLado.CampoNota) + " = " + std::to_string(Nota));
  cdsItens.SetFiltered(true);
}

// Takes a snapshot of the listed keys for the duplicate tests. It has to be called before Append
// or Edit: walking the dataset would leave the line being edited, so during an edit it only
// empties the list.
void TSelDevolucaoNotas::ListaNotas() {
  FNotasListadas.clear();
  if (!cdsNotasDevolvidas.Active() || EditandoLinha()) return;
  // The walk moves the cursor, so the row number is kept and restored; an empty list has none to
  // restore.
  const int Linha = cdsNotasDevolvidas.RecNo();
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    FNotasListadas.push_back(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  if (Linha > 0) cdsNotasDevolvidas.SetRecNo(Linha);
}

bool TSelDevolucaoNotas::EditandoLinha() const {
  return cdsNotasDevolvidas.Active() && cdsNotasDevolvidas.State() != TDataSetState::dsBrowse;
}

// Called after each change of state so that the buttons match it: in browse the line commands are
// open, and during an edit only the invoice picker, save, cancel and the item commands.
void TSelDevolucaoNotas::HabilitaLinhas() {
  const bool Editando = EditandoLinha();
  const bool ComLinha = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty();
  DbLCBNota->SetEnabled(Editando);
  BtnInclueNota->SetEnabled(!Editando);
  BtnAlteraNota->SetEnabled(!Editando && ComLinha);
  BtnExclueNota->SetEnabled(!Editando && ComLinha);
  BtnGravaNota->SetEnabled(Editando);
  BtnCancelaNota->SetEnabled(Editando);
  for (TButton* B : {BtnMarcaDesmarcaItens, BtnMarcaTodosItens, BtnDesmarcaTodosItens, BtnAlteraQtdeItens})
    B->SetEnabled(Editando);
}

void TSelDevolucaoNotas::SaiEntidade() {
  const int Entidade = ChaveEscolhida(*DBLCBEntidade);
  // No question is asked when the entity is the same or no line depends on it; the key is still
  // remembered, for the next comparison.
  if (Entidade == FEntidadeAoEntrar || !cdsNotasDevolvidas.Active() || cdsNotasDevolvidas.IsEmpty()) {
    FEntidadeAoEntrar = Entidade;
    return;
  }
  if (Mensagem(FLado.PerguntaTroca, 3) == ResultadoModal::Sim) {
    while (!cdsNotasDevolvidas.IsEmpty()) ExclueNota();
    FEntidadeAoEntrar = Entidade;
    return;
  }
  // On refusal the previous entity is written back. The parameter dataset must be in edit state to
  // accept it, and the picker is refreshed to show it.
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  P.FieldByName("FK_Entidades").SetAsInteger(FEntidadeAoEntrar);
  DBLCBEntidade->AtualizaExibicao();
  MantemFoco();
}

// A changed invoice on the line being edited: its data, and its items marked.
void TSelDevolucaoNotas::SaiNota() {
  const int Nota = ChaveEscolhida(*DbLCBNota);
  // Leaving the field without a change keeps the marks and quantities already set for the line's
  // items.
  if (!EditandoLinha() || Nota == FNotaAoEntrar) return;
  // An invoice of another line keeps its items; the line is refused when posted.
  if (Nota != FNotaDaLinha && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0) {
    cdsNotasDevolvidas.FieldByName("PK").SetAsInteger(Nota);
    FNotaAoEntrar = Nota;
    return;
  }
  FNotaAoEntrar = Nota;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  TKvClientDataSet& Escolhida = DbLCBNota->Dados();
  const int Anterior = L.FieldByName("PK").AsInteger();
  if (Anterior != 0 && Anterior != Nota) {
    ApagaItensDaNota(Anterior);
  }
  // The key is written before the items are loaded, because the filter set at the end of
  // CarregaItensNota is read from it.
  L.FieldByName("PK").SetAsInteger(Nota);
  if (Nota != 0 && Escolhida.Active() && !Escolhida.IsEmpty()) {
    for (const auto& [Linha, Campo] : FLado.LinhaEscolhida)
      L.FieldByName(Linha).SetValue(Escolhida.FieldByName(Campo).Value());
  }
  // Items of a newly chosen invoice start marked with all that remains, the opposite of the
  // loading in MostraEntidade: a full return needs no further marking.
  CarregaItensNota(Nota, true);
  cdsItens.SetFilter(std::string(FLado.CampoNota) + " = " + std::to_string(Nota));
}

// The entity must be filled first, since the invoices offered depend on it. FNotaDaLinha at 0 says
// the line has no invoice of its own, and filtering after Append empties the items grid until one
// is chosen.
void TSelDevolucaoNotas::InclueNota() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  ListaNotas();
  cdsNotasDevolvidas.Append();
  DbLCBNota->AtribuiValorChave(TValor());
  FNotaAoEntrar = FNotaDaLinha = 0;
  FiltraItens();
  HabilitaLinhas();
  FocusControl(DbLCBNota->Edit());
}

void TSelDevolucaoNotas::AlteraNota() {
  if (!ValidaCamposObrigatorios(PanelDados()) || cdsNotasDevolvidas.IsEmpty()) return;
  ListaNotas();
  // FNotaDaLinha keeps the invoice the line had when the edit began, so that saving it unchanged
  // does not count as a repetition.
  FNotaAoEntrar = FNotaDaLinha = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Edit();
  HabilitaLinhas();
  FocusControl(DBGItens);
}

// A line posted, refused for an invoice already listed.
void TSelDevolucaoNotas::GravaNota() {
  if (!EditandoLinha()) return;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  const int Nota = L.FieldByName("PK").AsInteger();
  if (Nota == 0) {
    Mensagem("Campo de preenchimento Obrigatório.", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  if (std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > (L.State() == TDataSetState::dsInsert ? 0 : 1) ||
      (L.State() == TDataSetState::dsEdit && Nota != FNotaDaLinha &&
       std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0)) {
    Mensagem("Código repetido !!!", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  L.Post();
  // Any posted line counts as a change, even if its items ended up as they were.
  FAlterado = true;
  // Comes after Post because the snapshot is taken only in browse state.
  ListaNotas();
  HabilitaLinhas();
  FocusControl(DBGNotas);
}

void TSelDevolucaoNotas::CancelaNota() {
  if (!EditandoLinha()) return;
  // State and key are read before Cancel, which discards both.
  const bool Inserindo = cdsNotasDevolvidas.State() == TDataSetState::dsInsert;
  const int Nota = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Cancel();
  // The items loaded for an abandoned new line go with it, unless a line already listed has the
  // same invoice and so owns them.
  if (Inserindo && Nota != 0 && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) == 0) {
    ApagaItensDaNota(Nota);
  }
  FiltraItens();
  HabilitaLinhas();
}

void TSelDevolucaoNotas::ExclueNota() {
  if (!cdsNotasDevolvidas.Active() || cdsNotasDevolvidas.IsEmpty() || EditandoLinha()) return;
  // The items go first, while the line is still there to give its key.
  ApagaItensDaNota(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  cdsNotasDevolvidas.Delete();
  FAlterado = true;
  FiltraItens();
  HabilitaLinhas();
}

bool TSelDevolucaoNotas::Marcado() const { return ItensDevolucao::Marcado(cdsItens); }

void TSelDevolucaoNotas::MarcaDesmarcaItem() {
  // The grid's double click arrives here whether or not the buttons are enabled, so the mode is
  // tested again.
  if (EditandoLinha()) ItensDevolucao::Marca(cdsItens, !Marcado());
}

void TSelDevolucaoNotas::MarcaTodosItens(bool Marca) {
  if (EditandoLinha()) ItensDevolucao::MarcaTodos(cdsItens, Marca);
}

void TSelDevolucaoNotas::AlteraQuantidade() {
  if (EditandoLinha())
    ItensDevolucao::AlteraQuantidade(this, cdsItens,
                                     FDecimaisQtde);
}

void TSelDevolucaoNotas::Conforma() {
  // A line still open is saved first. If GravaNota refuses it, for a missing or repeated invoice,
  // the line stays in edit and the dialog stays open with the message already shown.
  if (EditandoLinha()) GravaNota();
  if (EditandoLinha()) return;
  FConfirmado = true;
  SetModalResult(mrOk);
}

// Unless the dialog was confirmed, something changed and a selection was given, nothing is
// touched. Otherwise the selection is replaced as a whole, one row per marked item: an invoice
// with two marked items and one unmarked gives two rows repeating its header columns, and one with
// none marked gives no row.
bool TSelDevolucaoNotas::GravaSelecao() {
  if (!FConfirmado || !FAlterado || !FSelected) return false;
  TKvClientDataSet& S = *FSelected;
  S.ApagaTodos();
  cdsItens.SetFiltered(false);
  const int Entidade = ChaveEscolhida(*DBLCBEntidade);
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next()) {
    const auto L = [this](const char* Campo) -> const TField& { return cdsNotasDevolvidas.FieldByName(Campo); };
    const int Nota = L("PK").AsInteger();
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
      const auto I = [this](const char* Campo) -> const TField& { return cdsItens.FieldByName(Campo); };
      // Moving to each line filters the items through AfterScroll, but the invoice is compared
      // here too, so the result does not hang on that filter.
      if (I(FLado.CampoNota).AsInteger() != Nota || I("CalcMarcado").AsString() != "X") continue;
      S.Append();
      for (const auto& [Linha, Selecao] : FLado.LinhaSelecao) S.FieldByName(Selecao).SetValue(L(Linha).Value());
      S.FieldByName(FLado.SelecaoNota).SetAsInteger(Nota);
      S.FieldByName(FLado.SelecaoItem).SetAsInteger(I("PK").AsInteger());
      S.FieldByName(FLado.SelecaoEntidade).SetAsInteger(Entidade);
      // Here the chosen quantity leaves the dialog: on the incoming side CalcQtdeDevolver is
      // written as CalcQuantidade, the column ReconstroiSelecao reads back when the dialog is
      // reopened.
      for (const auto& [Selecao, Item] : FLado.SelecaoItens) S.FieldByName(Selecao).SetValue(I(Item).Value());
      S.Post();
    }
  }
  FiltraItens();
  return true;
}

void TSelDevolucaoNotas::Tecla(uint16_t& Key, TShiftState Shift) {
  // Keys with Shift, Ctrl or Alt held, or pressed outside the items grid, keep their usual effect.
  if (Shift != TShiftState{} || ActiveControl() != DBGItens) return;
  ItensDevolucao::Tecla(this, cdsItens, FDecimaisQtde,
                        EditandoLinha(), Key);
}
