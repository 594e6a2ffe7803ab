/*
 * Lets the user mark attributes of a grid type and copies the newly marked ones into a product's
 * rows. The marks live in a client-side column of cdsAtributos and reach the product's dataset
 * only through Grava. AbreSelecaoAtributosGrade keeps the needed order: build the form, Carrega,
 * show it, then Grava if it was confirmed. Tecla handles the keyboard and shares the search text
 * and the flag FLetra with MudaPesquisa and the buttons. A second dialog saves a new attribute and
 * appends it to the list still open in the first.
 */
#include "forms/produtos/SelecaoAtributosGrade.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelecaoAtributosGrade, TForm, )

namespace {

constexpr uint16_t PageUp = 33;

// "X" alone means marked; a blank or an empty field counts as unmarked.
bool Marcado(const TClientDataSet& D) { return D.FieldByName("CalcMarcado").AsString() == "X"; }

// In the order in which the grid columns are added, so the selected column's index picks the field
// for both the sort and the search.
const char* const ColunasAtributos[] = {"CalcMarcado", "Descricao"};

}  // namespace

TSelecaoAtributosGrade::TSelecaoAtributosGrade(TComponent* AOwner, int TipoGrade)
    : TForm(AOwner), FTipoGrade(TipoGrade) {
  SetName("SelecaoAtributosGrade");
  SetCaption("Seleção de Atributos da Grade");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // Lets the form's OnKeyDown, and so Tecla, see the keys before the focused grid does.
  SetKeyPreview(true);

  FModulo.ChildName = "DMSelecaoAtributosGrade";
  // Without a client module the form is still built, but its connection gets no parent.
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  cdsAtributos.RemoteServer = &FModulo;
  cdsAtributos.ProviderName = "dspSelAtributosTipoGrade";
  // An internally calculated field is stored with the client's rows, so it can be edited and used
  // as a sort key. It has to be created before the dataset opens.
  cdsAtributos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsAtributos.SetDataSet(&cdsAtributos);

  LbPesquisa = new TLabel(this);
  LbPesquisa->SetName("LbPesquisa");
  LbPesquisa->Font()->SetColor(clBlue);
  LbPesquisa->SetVisible(false);
  DBGAtributos = new TKvDbGrid(this);
  DBGAtributos->SetName("DBGAtributos");
  DBGAtributos->SetHeight(240);
  DBGAtributos->SetDataSource(&dsAtributos);
  DBGAtributos->AdicionaColuna("CalcMarcado")->Title = "Marcado";
  DBGAtributos->AdicionaColuna("Descricao")->Title = "Descrição";
  // Starts on the description, so that typing searches descriptions and not marks.
  DBGAtributos->SetSelectedIndex(1);
  DBGAtributos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // A click may move to another row, which the search text would no longer describe.
  DBGAtributos->OnClick = [this](TComponent*) { MudaPesquisa(""); };
  DBGAtributos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(cdsAtributos); };

  BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca");
  BtnMarca->OnClick = [this](TComponent*) { MarcaDesmarca(); };
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos");
  BtnMarcaTodos->OnClick = [this](TComponent*) { MarcaTodos(true); };
  BtnDesmarcaTodos = Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos");
  BtnDesmarcaTodos->OnClick = [this](TComponent*) { MarcaTodos(false); };
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  // Suprimido is asked first because a letter typed for the search can also press a button through
  // its accelerator. The mark buttons skip the question, as their captions have no accelerator.
  BtnConfirma->OnClick = [this](TComponent*) {
    if (!Suprimido()) SetModalResult(mrOk);
  };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) {
    if (!Suprimido()) SetModalResult(mrCancel);
  };
  BtnNovo = Botao(*this, "BtnNovo", "&Novo Atributo");
  BtnNovo->OnClick = [this](TComponent*) {
    if (!Suprimido()) AbreNovoAtributo();
  };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *LbPesquisa, 300);
  Disposicao.Linha().Campo("", *DBGAtributos, 420);
  Disposicao.Linha().Campo("", *BtnMarca, 170);
  Disposicao.Campo("", *BtnMarcaTodos, 120);
  Disposicao.Campo("", *BtnDesmarcaTodos, 120);
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  Disposicao.Campo("", *BtnNovo, 110);
  SetClientWidth(436);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBGAtributos);
  FinalizaCarga();
}

// The members are destroyed before the base class gets to the controls it owns, so the grid is cut
// off from dsAtributos, and that from the dataset, while they all still exist.
TSelecaoAtributosGrade::~TSelecaoAtributosGrade() {
  DBGAtributos->SetDataSource(nullptr);
  dsAtributos.SetDataSet(nullptr);
}

// The parameters must be fetched before the grid type can be set, and the type set before opening.
// The product's rows are only walked, which leaves their cursor at the end. A product attribute
// missing from the list is passed over.
void TSelecaoAtributosGrade::Carrega(TClientDataSet& AtributosDoProduto) {
  cdsAtributos.Close();
  cdsAtributos.FetchParams();
  cdsAtributos.Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(FTipoGrade);
  cdsAtributos.Abre();
  cdsAtributos.SetIndexFieldNames("Descricao");
  for (AtributosDoProduto.First(); !AtributosDoProduto.Eof(); AtributosDoProduto.Next())
    if (cdsAtributos.Locate("Pk", {AtributosDoProduto.FieldByName("FK_AtributosTiposGrade").Value()}, 0)) Marca(true);
  cdsAtributos.First();
}

// Works on the current row, so callers position the dataset first. A row already in the wanted
// state is left alone, sparing an edit and a post.
void TSelecaoAtributosGrade::Marca(bool Valor) {
  if (Marcado(cdsAtributos) == Valor) return;
  cdsAtributos.Edit();
  cdsAtributos.FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  cdsAtributos.Post();
}

// An inactive or empty list has no current row to toggle.
void TSelecaoAtributosGrade::MarcaDesmarca() {
  if (cdsAtributos.Active() && !cdsAtributos.IsEmpty()) Marca(!Marcado(cdsAtributos));
}

void TSelecaoAtributosGrade::MarcaTodos(bool Valor) {
  if (!cdsAtributos.Active() || cdsAtributos.IsEmpty()) return;
  // The loop runs the cursor to the end, so the position is noted before it and put back after.
  const int Linha = cdsAtributos.RecNo();
  for (cdsAtributos.First(); !cdsAtributos.Eof(); cdsAtributos.Next()) Marca(Valor);
  cdsAtributos.SetRecNo(Linha);
}

// Unmarked rows are skipped and never deleted from the product. If the product has attributes 1
// and 2 and the marks are on 2 and 3, only 3 is appended and the product ends with 1, 2 and 3. The
// rows are posted to the caller's dataset; applying them is left to the caller.
void TSelecaoAtributosGrade::Grava(TClientDataSet& AtributosDoProduto) {
  for (cdsAtributos.First(); !cdsAtributos.Eof(); cdsAtributos.Next()) {
    if (!Marcado(cdsAtributos)) continue;
    const TValor Pk = cdsAtributos.FieldByName("Pk").Value();
    // This search by attribute key is what prevents duplicates. It comes before the generator
    // call, so no key is drawn for a row already present.
    if (AtributosDoProduto.Locate("FK_AtributosTiposGrade", {Pk}, 0)) continue;
    AtributosDoProduto.Append();
    AtributosDoProduto.FieldByName("Pk").SetAsInteger(LeGenerator("G_ATRIBUTOSGRADEPOSSIVEIS"));
    AtributosDoProduto.FieldByName("FK_AtributosTiposGrade").SetValue(Pk);
    for (const char* Campo : {"Codigo", "Descricao", "DescricaoReduzida"})
      AtributosDoProduto.FieldByName(Campo).SetValue(cdsAtributos.FieldByName(Campo).Value());
    AtributosDoProduto.Post();
  }
}

// Works once per letter: reading the flag clears it, so the next real click on the button goes
// through.
bool TSelecaoAtributosGrade::Suprimido() {
  if (!FLetra) return false;
  FLetra = false;
  return true;
}

// Shortens the text from the end until some row starts with it. With "AZUL" in the list and "AZ"
// typed, an added "X" finds nothing, so the text falls back to "AZ". A blank text skips the search
// and leaves the cursor where it is. Dropping single bytes is enough because Tecla adds only codes
// from 32 to 122.
void TSelecaoAtributosGrade::MudaPesquisa(std::string Texto) {
  const std::string Coluna = ColunasAtributos[DBGAtributos->SelectedIndex() == 0 ? 0 : 1];
  while (!Utf8::Apara(Texto).empty() && cdsAtributos.Active() &&
         !cdsAtributos.Locate(Coluna, {TValor::Texto(Texto)}, loCaseInsensitive | loPartialKey))
    Texto.pop_back();
  FPesquisa = Texto;
  LbPesquisa->SetCaption(FPesquisa);
  LbPesquisa->SetVisible(!Utf8::Apara(FPesquisa).empty());
}

// Setting Key to 0 consumes the key; where it is left alone, the focused control still gets it.
// The command keys are tested before the search characters, since the space and others fall in the
// same range of codes.
void TSelecaoAtributosGrade::Tecla(uint16_t& Key, TShiftState Shift) {
  // The cast keeps just the low byte of the key, so the range test is needed to rule out larger
  // codes that would look like one of these letters.
  const bool Letra = std::string("ACDIOR").find(static_cast<char>(Key)) != std::string::npos && Key >= 'A' &&
                     Key <= 'Z' && !(Shift & ssAlt);
  FLetra = false;
  // Ctrl+O switches between the mark and description columns, moving the selection and the sort
  // together. The search text belonged to the other column and is cleared.
  if (Shift == ssCtrl && Key == 'O') {
    DBGAtributos->SetSelectedIndex(DBGAtributos->SelectedIndex() == 0 ? 1 : 0);
    cdsAtributos.SetIndexFieldNames(ColunasAtributos[DBGAtributos->SelectedIndex()]);
    MudaPesquisa("");
    Key = 0;
    return;
  }
  if (Shift == 0 && Key == Teclas::VK_SPACE) {
    MudaPesquisa("");
    // With BtnMarca focused, the key is left for the button, whose own press toggles the mark.
    // Toggling here too would undo it.
    if (ActiveControl() != BtnMarca) {
      MarcaDesmarca();
      Key = 0;
    }
    return;
  }
  if (Shift == 0 && (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)) {
    MudaPesquisa("");
    MarcaTodos(Key == Teclas::VK_ADD);
    Key = 0;
    return;
  }
  // Codes 33 to 40 are the paging, Home, End and arrow keys. They end the search but are not
  // consumed, so the grid still moves.
  if (Key == Teclas::VK_ESCAPE || (Key >= PageUp && Key <= Teclas::VK_DOWN)) return MudaPesquisa("");
  // Consumed even when there is no search text to shorten.
  if (Shift == 0 && Key == Teclas::VK_BACK) {
    if (!FPesquisa.empty()) MudaPesquisa(FPesquisa.substr(0, FPesquisa.size() - 1));
    Key = 0;
    return;
  }
  if (Key < 32 || Key > 122) return MudaPesquisa("");
  // With Ctrl, Alt or Shift held, the key adds nothing to the search and passes on, and the text
  // typed so far is kept.
  if (Shift != 0) return;
  MudaPesquisa(FPesquisa + static_cast<char>(Key >= 'a' && Key <= 'z' ? Key - 32 : Key));
  // Set even if MudaPesquisa has just dropped the letter for lack of a match, since the button
  // press may follow all the same.
  FLetra = Letra;
  Key = 0;
}

// The result isn't needed, because the dialog appends the new row to cdsAtributos itself. The
// focus returns to the grid for further typing.
void TSelecaoAtributosGrade::AbreNovoAtributo() {
  AbreCadNovoAtributoGrade(this, FTipoGrade, cdsAtributos);
  FocusControl(DBGAtributos);
}

// Cancelling leaves the product's rows as they were, apart from the cursor that Carrega moved.
void AbreSelecaoAtributosGrade(TComponent* Dono, TClientDataSet& Atributos, int TipoGrade) {
  std::unique_ptr<TSelecaoAtributosGrade> Form(new TSelecaoAtributosGrade(Dono, TipoGrade));
  Form->Carrega(Atributos);
  if (ExibeModal(*Form) == mrOk) Form->Grava(Atributos);
}

namespace {

// A new attribute of the grid type in its own transaction: the code follows
// the type's highest and cannot be changed.
class TCadNovoAtributoGrade : public TForm {
public:
  // Opens the type's attributes, finds the highest code and starts a new row at once, so the
  // fields edit that row. Codes 1, 2 and 5 lead to 6, and a type without attributes starts at 1.
  // Lista is kept by reference and must outlive the form.
  TCadNovoAtributoGrade(TComponent* AOwner, int TipoGrade, TClientDataSet& Lista) : TForm(AOwner), FLista(Lista) {
    SetName("CadNovoAtributoGrade");
    SetCaption("Novo Atributo Grade");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    FModulo.ChildName = "DMCadTiposGrade";
    if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
    cdsNovo.RemoteServer = &FModulo;
    cdsNovo.ProviderName = "dspNovoAtributo";
    dsNovo.SetDataSet(&cdsNovo);
    cdsNovo.FetchParams();
    cdsNovo.Params.ParamByName("PK").Value = TValor::Inteiro32(TipoGrade);
    cdsNovo.Abre();
    int Maior = 0;
    for (cdsNovo.First(); !cdsNovo.Eof(); cdsNovo.Next()) Maior = std::max(Maior, cdsNovo.FieldByName("Codigo").AsInteger());
    cdsNovo.Append();
    // The key is drawn while the dialog is being built, so cancelling uses one up.
    cdsNovo.FieldByName("Pk").SetAsInteger(LeGenerator("G_ATRIBUTOSTIPOGRADE"));
    cdsNovo.FieldByName("Codigo").SetAsInteger(Maior + 1);
    cdsNovo.FieldByName("FK_TiposGrade").SetAsInteger(TipoGrade);

    TDisposicao Disposicao(*this, 110, 12);
    auto* Codigo = new TKvDbEditNum(this);
    Codigo->SetName("DBEDCodigo");
    Codigo->AtribuiPicture("999999");
    Codigo->AtribuiDataSource(&dsNovo);
    Codigo->AtribuiDataField("Codigo");
    Codigo->AtribuiReadOnly(true);
    Codigo->SetTabStop(false);
    Disposicao.Linha().Campo("Código", *Codigo, 60);
    // Makes a required text field bound to the new row. The width allows 8 per character plus 8,
    // so 30 characters give 248 and 10 give 88.
    const auto Texto = [&](const char* Nome, const char* Campo, const char* Caption, int Tamanho) {
      auto* E = new TKvDbEditChar(this);
      E->SetName(Nome);
      E->SetMaxLength(Tamanho);
      E->AtribuiDataSource(&dsNovo);
      E->AtribuiDataField(Campo);
      E->Kovra()->SetObrigatorio(true);
      Disposicao.Linha().Campo(Caption, *E, Tamanho * 8 + 8);
      return E;
    };
    Texto("DBEDDescricao", "Descricao", "Descrição", 30);
    // On entry, a blank short description is proposed from the first ten characters of the
    // description: "Azul Marinho Claro" gives "Azul Marin". One already filled in is kept.
    Texto("DBEDDescricaoReduzida", "DescricaoReduzida", "Descrição Reduzida", 10)->OnEnter = [this](TComponent*) {
      if (Utf8::Apara(cdsNovo.FieldByName("DescricaoReduzida").AsString()).empty() &&
          !cdsNovo.FieldByName("Descricao").IsNull())
        cdsNovo.FieldByName("DescricaoReduzida").SetAsString(Utf8::Copia(cdsNovo.FieldByName("Descricao").AsString(), 0, 10));
    };
    BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
    BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
    auto* Cancela = Botao(*this, "BtnCancela", "C&ancela");
    Cancela->SetCancel(true);
    Cancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
    Disposicao.Linha().Campo("", *BtnConfirma, 90);
    Disposicao.Campo("", *Cancela, 90);
    SetClientWidth(400);
    SetClientHeight(Disposicao.Altura());
  }
  // Deletes the controls while cdsNovo and dsNovo, to which the fields are bound, still exist;
  // left to the base class, they would go after both. The loop relies on a deleted component
  // leaving Components().
  ~TCadNovoAtributoGrade() override {
    while (!Components().empty()) delete Components().back();
  }

  // The list receives the row only after it has been applied on the server, so a failed save
  // leaves the list unchanged.
  void Confirma() {
    if (!ValidaCamposObrigatorios(*this)) return;
    if (cdsNovo.State() != TDataSetState::dsBrowse) cdsNovo.Post();
    // On failure the row returns to editing and the dialog stays open, so the user can correct it
    // and confirm again.
    if (!AplicaComTransacao(cdsNovo)) return cdsNovo.Edit();
    FLista.Append();
    for (const char* Campo : {"Pk", "Codigo", "Descricao", "DescricaoReduzida"})
      FLista.FieldByName(Campo).SetValue(cdsNovo.FieldByName(Campo).Value());
    FLista.FieldByName("CalcMarcado").SetAsString(" ");
    FLista.Post();
    SetModalResult(mrOk);
  }

  TKvClientDataSet cdsNovo;
  TDataSource dsNovo;
  TButton* BtnConfirma;

private:
  TClientDataSet& FLista;
  TKvSharedConnection FModulo;
};

}  // namespace

// True comes only from Confirma, after the save and the append to Lista.
bool AbreCadNovoAtributoGrade(TComponent* Dono, int TipoGrade, TClientDataSet& Lista) {
  std::unique_ptr<TCadNovoAtributoGrade> Form(new TCadNovoAtributoGrade(Dono, TipoGrade, Lista));
  return ExibeModal(*Form) == mrOk;
}
