/*
 * Runs a modal search and returns the PK of the confirmed row. Prepara builds fields, columns and
 * menu once and opens an empty result. Each filter is a row of cdsFiltros plus a token such as
 * [Filtro01] in the expression of ECFiltros, while the selection controls show one filter at a
 * time; GuardaFiltro must store them before another is shown. Pesquisa turns the rows into
 * parameters and conditions and sends them through the form dataset's provider. cdsPesquisa
 * receives both the field names and the results, so each opening replaces its parameters.
 */
#include "Lib/controls/CLibPesquisa.h"

#include <algorithm>
#include <cctype>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibComboBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibInsertMode.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/funcoes/PesquisaSql.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TLibEditFiltros, TKvEditChar, )
KV_DEFINE_CLASSE(TLibPesquisa, TForm, )

namespace {

const char* const NenhumaOcorrencia = "Nenhuma ocorrência encontrada.";

// A missing field counts as text, here and in CampoTexto, so a search on it still gets a string
// parameter.
TTipoColunaPesquisa TipoDoCampo(const TField* Campo) {
  return Campo ? TipoColunaPesquisa(Campo->DataType()) : TTipoColunaPesquisa::Texto;
}

bool CampoTexto(const TField* Campo) {
  return !Campo || Campo->DataType() == TFieldType::ftString || Campo->DataType() == TFieldType::ftMemo;
}

// Two digits keep the tokens at one length up to 99: 3 gives "Filtro03" and 12 gives "Filtro12".
// TokenEm and the renumbering in RemoveFiltro depend on that.
std::string NomeFiltro(int Codigo) { return "Filtro" + std::string(Codigo < 10 ? "0" : "") + std::to_string(Codigo); }
std::string Token(int Codigo) { return "[" + NomeFiltro(Codigo) + "]"; }

bool Identificador(const std::string& Nome) {
  return !Nome.empty() &&
         std::all_of(Nome.begin(), Nome.end(), [](unsigned char C) { return std::isalnum(C) || C == '_'; });
}

}  // namespace

// ---- The expression edit ----

TLibEditFiltros::TLibEditFiltros(TComponent* AOwner) : TKvEditChar(AOwner) { SetAutoSelect(false); }

// Returns the start of the token that covers a character position, or -1. In "[Filtro01] and
// [Filtro02]" positions 0 to 9 give 0, 12 gives -1 and 20 gives 15. Positions count characters,
// not bytes, hence the UTF-32 copy.
int TLibEditFiltros::TokenEm(int Posicao) const {
  const std::u32string T = Utf8::ParaUtf32(Text());
  for (int Inicio = std::max(0, Posicao - (TamanhoToken - 1)); Inicio <= Posicao; ++Inicio) {
    const size_t I = static_cast<size_t>(Inicio);
    if (I + TamanhoToken <= T.size() && T[I] == U'[' && T[I + TamanhoToken - 1] == U']' &&
        T.compare(I + 1, 6, U"Filtro") == 0)
      return Inicio;
  }
  return -1;
}

void TLibEditFiltros::SelecionaTokenNoCursor() {
  if (SelLength() > 0) return;
  // The caret right before a token is outside it.
  const int Inicio = TokenEm(SelStart());
  if (Inicio < 0 || Inicio == SelStart()) return;
  SetSelStart(Inicio);
  SetSelLength(TamanhoToken);
  if (OnMostraToken) OnMostraToken(this);
}

void TLibEditFiltros::Click() {
  TKvEditChar::Click();
  SelecionaTokenNoCursor();
}

void TLibEditFiltros::KeyDown(uint16_t& Key, TShiftState Shift) {
  // True only when the selection is exactly one whole token.
  const bool TokenSelecionado = SelLength() == TamanhoToken && TokenEm(SelStart()) == SelStart();
  // Pasting is swallowed, by Ctrl+V and by Shift+Insert, because it would bypass the token checks
  // of KeyPress.
  if ((Key == 'V' && Shift == ssCtrl) || (Key == Teclas::VK_INSERT && Shift == ssShift)) {
    Key = 0;
    return;
  }
  if (Key == Teclas::VK_DELETE && Shift == 0) {
    if (TokenSelecionado) {
      Key = 0;
      // The whole filter goes, not just its text, so the row, the combo and the numbering stay in
      // step with the expression.
      if (OnApagaToken) OnApagaToken(this);
      return;
    }
    // Delete in front of a token would remove its "[" and leave text that no longer matches a
    // filter. Backspace right behind a token is stopped below for the same reason.
    if (SelLength() == 0 && TokenEm(SelStart()) == SelStart()) {
      Key = 0;
      return;
    }
  }
  if (Key == Teclas::VK_BACK && SelLength() == 0 && SelStart() > 0 && TokenEm(SelStart() - 1) >= 0) {
    Key = 0;
    return;
  }
  if (Key == Teclas::VK_LEFT && Shift == 0 && TokenSelecionado) {
    // Dropping the selection leaves the caret before the token, which counts as outside it, so
    // typing is possible there.
    SetSelLength(0);
    Key = 0;
    return;
  }
  // The base handles the key first; the caret is then looked at where it ended up, and a token it
  // landed in is selected whole.
  TKvEditChar::KeyDown(Key, Shift);
  if (Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT || Key == Teclas::VK_HOME || Key == Teclas::VK_END)
    SelecionaTokenNoCursor();
}

void TLibEditFiltros::KeyPress(char32_t& Key) {
  if (Key >= U' ') {
    if (SelLength() > 0) {
      const int Inicio = SelStart(), Fim = SelStart() + SelLength();
      // A typed character replaces the selection, so it is refused when any selected position lies
      // in a token. Selecting 12 to 17 in "[Filtro01] and [Filtro02]" touches the token at 15.
      for (int P = Inicio; P < Fim; ++P)
        if (TokenEm(P) >= 0 && TokenEm(P) + TamanhoToken > Inicio) {
          Key = 0;
          return;
        }
    }
    // Overwriting here would eat the token's "[". The mode belongs to the whole program, so it
    // stays on insert for the other edits too.
    if (SelLength() == 0 && TokenEm(SelStart()) == SelStart()) ModoInsercao().AtribuiModo(true);
  }
  TKvEditChar::KeyPress(Key);
}

// ---- The dialog ----

TLibPesquisa::TLibPesquisa(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibPesquisa");
  SetCaption("Pesquisa");
  SetPosition(poScreenCenter);
  // The form has to see the keys itself, since FormKeyDown gives Enter, Escape and Ctrl+O their
  // meaning in the dialog.
  SetKeyPreview(true);
  SetClientWidth(640);
  OnKeyDown = [this](TComponent* S, uint16_t& Key, TShiftState Shift) { FormKeyDown(S, Key, Shift); };

  auto Cria = [this]<class T>(T* C, const char* Nome) {
    C->SetName(Nome);
    return C;
  };

  PanelFiltros = Cria(new TPanel(this), "PanelFiltros");
  PanelFiltros->SetParent(this);
  PanelFiltros->SetAlign(alTop);
  BtnAdicionaFiltro = Cria(new TButton(this), "BtnAdicionaFiltro");
  BtnAdicionaFiltro->SetCaption("+");
  BtnAdicionaFiltro->SetBounds(0, 0, 23, 23);
  BtnRemoveFiltro = Cria(new TButton(this), "BtnRemoveFiltro");
  BtnRemoveFiltro->SetCaption("-");
  BtnRemoveFiltro->SetBounds(0, 0, 23, 23);
  CBFiltros = Cria(new TKvComboBox(this), "CBFiltros");
  CBFiltros->SetBounds(0, 0, 90, 21);
  ECFiltros = Cria(new TLibEditFiltros(this), "ECFiltros");
  ECFiltros->SetBounds(0, 0, 460, 21);
  TDisposicao Filtros(*PanelFiltros, 0, 6, 4);
  Filtros.Campo("", *BtnAdicionaFiltro);
  Filtros.Campo("", *BtnRemoveFiltro);
  Filtros.Campo("", *CBFiltros);
  Filtros.Campo("", *ECFiltros);
  PanelFiltros->SetHeight(Filtros.Altura());

  PanelSelecao = Cria(new TPanel(this), "PanelSelecao");
  PanelSelecao->SetParent(this);
  PanelSelecao->SetAlign(alTop);
  LBCampos = Cria(new TKvListBox(this), "LBCampos");
  LBCampos->SetBounds(0, 0, 200, 110);
  RGModoPesquisa = Cria(new TKvRadioGroup(this), "RGModoPesquisa");
  RGModoPesquisa->SetCaption("&Modo de Pesquisa");
  RGModoPesquisa->SetColumns(2);
  // The position of an item is the mode number stored in ModoPesquisa and sent in the request.
  // ValorDoFiltro relies on 1 being the start match and 2 the partial match, so the order must not
  // change.
  RGModoPesquisa->SetItems({"Exatamente Igual", "Pelo Inicio da Expressão  ", "Por Partes da Expressão  ", "Diferente",
                            "Maior que", "Maior ou Igual", "Menor que", "Menor ou Igual"});
  RGModoPesquisa->SetBounds(0, 0, 390, 110);
  CBIgnoraCaixa = Cria(new TKvCheckBox(this), "CBIgnoraCaixa");
  CBIgnoraCaixa->SetCaption("Ignorar Maiúsculas/Minúsculas");
  CBIgnoraCaixa->SetBounds(0, 0, 200, 17);
  CBIgnoraCaixa->SetChecked(true);
  CBAvancada = Cria(new TKvCheckBox(this), "CBAvancada");
  CBAvancada->SetCaption("Avançada");
  CBAvancada->SetBounds(0, 0, 90, 17);
  LblFiltroAtivado = Cria(new TLabel(this), "LblFiltroAtivado");
  LblFiltroAtivado->SetCaption("*** Filtro Ativado ***");
  LblFiltroAtivado->Font()->SetColor(clRed);
  LblFiltroAtivado->SetVisible(false);
  auto* GBExpressao = Cria(new TGroupBox(this), "GBExpressao");
  GBExpressao->SetCaption("&Expressão de Pesquisa");
  ECPesquisa = Cria(new TKvEditChar(this), "ECPesquisa");
  ECPesquisa->SetBounds(0, 0, 330, 21);
  ECPesquisa->SetMaxLength(200);
  BtnPesquisa = Cria(new TButton(this), "BtnPesquisa");
  BtnPesquisa->SetCaption("&Pesquisa");
  BtnConfirma = Cria(new TButton(this), "BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnCancelar = Cria(new TButton(this), "BtnCancelar");
  BtnCancelar->SetCaption("C&ancelar");
  for (TButton* B : {BtnPesquisa, BtnConfirma, BtnCancelar}) B->SetBounds(0, 0, 75, 25);
  TDisposicao Expressao(*GBExpressao, 0, 8, 6);
  Expressao.Campo("", *ECPesquisa);
  Expressao.Campo("", *BtnPesquisa);
  Expressao.Campo("", *BtnConfirma);
  Expressao.Campo("", *BtnCancelar);
  GBExpressao->SetBounds(0, 0, 620, Expressao.Altura());

  auto* LblCampos = Cria(new TLabel(this), "LblCampos");
  LblCampos->SetCaption("Campos &Disponíveis para Pesquisa");
  LblCampos->SetFocusControl(LBCampos);
  TDisposicao Selecao(*PanelSelecao, 0, 8, 6);
  Selecao.Campo("", *LblCampos);
  Selecao.Linha().Campo("", *LBCampos);
  Selecao.Campo("", *RGModoPesquisa);
  Selecao.Linha().Campo("", *CBIgnoraCaixa);
  Selecao.Campo("", *CBAvancada);
  Selecao.Campo("", *LblFiltroAtivado);
  Selecao.Linha().Campo("", *GBExpressao);
  PanelSelecao->SetHeight(Selecao.Altura());

  GridResultado = Cria(new TKvDbGrid(this), "GridResultado");
  GridResultado->SetParent(this);
  GridResultado->SetAlign(alClient);
  GridResultado->SetDataSource(&FFonte);
  GridResultado->SetHeight(220);
  FMenu = new TPopupMenu(this);
  GridResultado->SetPopupMenu(FMenu);
  SetClientHeight(PanelFiltros->Height() + PanelSelecao->Height() + GridResultado->Height());

  // Codigo counts from 1 without gaps, while Campo is an index from 0 into FCaptions and FNomes.
  // The 200 characters of Expressao match the MaxLength of ECPesquisa.
  cdsFiltros.FieldDefs = {{.Name = "Codigo", .DataType = TFieldType::ftInteger},
                          {.Name = "Campo", .DataType = TFieldType::ftInteger},
                          {.Name = "Expressao", .DataType = TFieldType::ftString, .Size = 200},
                          {.Name = "ModoPesquisa", .DataType = TFieldType::ftInteger},
                          {.Name = "IgnoreCase", .DataType = TFieldType::ftString, .Size = 1}};

  BtnAdicionaFiltro->OnClick = [this](TComponent*) { AdicionaFiltro(); };
  BtnRemoveFiltro->OnClick = [this](TComponent*) { RemoveFiltro(); };
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancelar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  CBAvancada->OnClick = [this](TComponent*) { AlternaAvancada(); };
  CBFiltros->OnChange = [this](TComponent*) {
    if (CBFiltros->ItemIndex() >= 0) MostraFiltro(CBFiltros->ItemIndex() + 1);
  };
  ECFiltros->OnApagaToken = [this](TComponent*) { RemoveFiltro(); };
  ECFiltros->OnMostraToken = [this](TComponent*) {
    const int Inicio = ECFiltros->TokenEm(ECFiltros->SelStart());
    const std::u32string T = Utf8::ParaUtf32(ECFiltros->Text());
    // The two digits stand 7 and 8 characters after the "[", so "[Filtro12]" gives 1 * 10 + 2 =
    // 12. The event comes right after the token was selected, so Inicio is its start.
    MostraFiltro((static_cast<int>(T[static_cast<size_t>(Inicio) + 7]) - '0') * 10 +
                 (static_cast<int>(T[static_cast<size_t>(Inicio) + 8]) - '0'));
  };
  // Leaving any of the four controls stores the filter, so choosing another in the combo or the
  // expression finds the typed values already saved.
  for (TWinControl* C : std::initializer_list<TWinControl*>{LBCampos, ECPesquisa, RGModoPesquisa, CBIgnoraCaixa})
    C->OnExit = [this](TComponent*) { GuardaFiltro(); };
  LBCampos->OnClick = [this](TComponent*) { OrdenaPelaColuna(LBCampos->ItemIndex()); };
  GridResultado->OnDblClick = [this](TComponent*) { Confirma(); };
  GridResultado->OnTitleClick = [this](TColumn* Coluna) {
    auto& Colunas = GridResultado->Columns();
    for (size_t I = 0; I < Colunas.size(); ++I)
      if (Colunas[I].get() == Coluna) OrdenaPelaColuna(static_cast<int>(I));
  };
}

TLibPesquisa::~TLibPesquisa() {
  // The controls go before the datasets they show.
  while (!Components().empty()) delete Components().back();
}

// Returns 0 after a cancel, because Prepara clears the key and Confirma sets it. Confirming an
// empty result gives 0 as well.
int TLibPesquisa::Executa() {
  Prepara();
  ShowModal();
  FUltimoCampo = LBCampos->ItemIndex();
  return FPkEscolhida;
}

void TLibPesquisa::Prepara() {
  FPkEscolhida = 0;
  // Taken before MontaCampos, which opens the same dataset with an empty parameter list.
  FParamsBase = cdsPesquisa.Params;
  if (!FCamposMontados) {
    FCamposMontados = true;
    // The order matters: the list and the columns come from the names found here, and the menu
    // gets one item for each column.
    MontaCampos();
    LBCampos->Items() = FCaptions;
    LBCampos->SetItemIndex(FUltimoCampo < static_cast<int>(FCaptions.size()) ? FUltimoCampo : 0);
    MontaColunas();
    MarcaOrdem();
    MontaMenu();
  }
  // MontaCampos leaves the dataset closed, so the first run gets here. A later run with the result
  // still open keeps its rows.
  if (!cdsPesquisa.Active()) AbreVazio();
  PanelFiltros->SetVisible(CBAvancada->Checked());
  IniciaFiltros();
  LblFiltroAtivado->SetVisible(FiltroAtivado);
  SetActiveControl(ECPesquisa);
  ECPesquisa->SelectAll();
}

// ---- Search fields and columns ----

TPedidoPesquisa TLibPesquisa::Pedido(TPedidoPesquisa::TTipo Tipo) const {
  TPedidoPesquisa P;
  P.Tipo = Tipo;
  P.Extras = FExtras;
  // FExtras is filled only when ModelagemDinamica exists, so a non-empty list also means that the
  // pointer can be used.
  if (!FExtras.empty()) P.Finalidade = ModelagemDinamica->Finalidade();
  return P;
}

void TLibPesquisa::AbreNoServidor(const TPedidoPesquisa& Pedido, const TParams& Params) {
  // Provider, command and parameters are all replaced while the dataset is closed. DataSetForm
  // must be set by now, as its provider answers the request.
  cdsPesquisa.Close();
  cdsPesquisa.ProviderName = DataSetForm->ProviderName;
  cdsPesquisa.CommandText = CodificaPedidoPesquisa(Pedido);
  cdsPesquisa.Params = Params;
  cdsPesquisa.Open();
}

void TLibPesquisa::MontaCampos() {
  // The server names the select item of each entry ("D.Documento", "Descricao").
  std::vector<std::pair<std::string, std::string>> Entradas;
  TPedidoPesquisa Campos = Pedido(TPedidoPesquisa::TTipo::Campos);
  Campos.Extras.clear();
  size_t Inicio = 0;
  // CamposPesquisa lists entries as name, "|" and caption, parted by ";".
  // "D.Documento|Número;Descricao" gives D.Documento with the caption Número, then Descricao with
  // an empty caption. An entry with neither part ends the list.
  while (Inicio < CamposPesquisa.size()) {
    size_t Fim = CamposPesquisa.find(';', Inicio);
    if (Fim == std::string::npos) Fim = CamposPesquisa.size();
    const std::string Entrada = CamposPesquisa.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    const size_t Barra = Entrada.find('|');
    const std::string Nome = Utf8::Apara(Entrada.substr(0, Barra));
    const std::string Caption = Barra == std::string::npos ? std::string() : Entrada.substr(Barra + 1);
    if (Nome.empty() && Caption.empty()) break;
    Entradas.push_back({Nome, Caption});
    Campos.Campos.push_back(Nome);
  }
  AbreNoServidor(Campos, TParams());
  for (const auto& [Nome, Caption] : Entradas) {
    // An entry the server does not return is left out of both lists, so FCaptions and FNomes keep
    // matching index for index.
    if (!cdsPesquisa.Locate("ENTRADA", {TValor::Texto(Nome)}, 0)) continue;
    FCaptions.push_back(Caption);
    FNomes.push_back(Utf8::Maiusculas(cdsPesquisa.FieldByName("NOME").AsString()));
  }
  cdsPesquisa.Close();
  if (!FCaptions.empty() && ModelagemDinamica && ModelagemDinamica->TemCampos()) MontaCamposDinamicos();
}

void TLibPesquisa::MontaCamposDinamicos() {
  TKvClientDataSet& D = ModelagemDinamica->Definicoes;
  for (D.First(); !D.Eof(); D.Next()) {
    if (D.FieldByName("Cria").AsString() != "S") continue;
    const std::string NomeCampo = Utf8::Apara(D.FieldByName("NomeCampo").AsString());
    // A name is sent in the request as it stands, so one with anything but letters, digits and
    // underscores is skipped.
    if (!Identificador(NomeCampo)) continue;
    FCaptions.push_back(D.FieldByName("Descricao").AsString());
    FNomes.push_back(Utf8::Maiusculas(NomeCampo));
    // User fields go into all three lists: the first two make them searchable like the others, and
    // FExtras tells ListadoNaConsulta to keep them out of the plain columns.
    FExtras.push_back(NomeCampo);
  }
  D.First();
}

void TLibPesquisa::MontaColunas() {
  // A saved layout takes the place of the default columns, so a column's index need not match its
  // index in FNomes.
  if (Configuracao && Configuracao->CarregaLayoutGrid(GridResultado, TKvConfiguracaoPadraoForm::TTipoGrid::Pesquisa))
    return;
  for (size_t I = 0; I < FNomes.size(); ++I) {
    TColumn* Coluna = GridResultado->AdicionaColuna(FNomes[I]);
    Coluna->Title = FCaptions[I];
    Coluna->Width = 120;
  }
}

void TLibPesquisa::MontaMenu() {
  TMenuItem* Raiz = FMenu->Items();
  auto Item = [&](const std::string& Caption, TNotifyEvent Clique) {
    auto* I = new TMenuItem(FMenu);
    I->SetCaption(Caption);
    I->OnClick = std::move(Clique);
    Raiz->Add(I);
    return I;
  };
  auto Layout = [this](bool Grava) {
    if (Configuracao) {
      if (Grava) Configuracao->GravaLayoutGrid(GridResultado, TKvConfiguracaoPadraoForm::TTipoGrid::Pesquisa);
      else Configuracao->CarregaLayoutGrid(GridResultado, TKvConfiguracaoPadraoForm::TTipoGrid::Pesquisa);
    }
    // Saving or loading may leave the check marks behind the columns, so they are set again by
    // title before the menu reopens.
    for (TMenuItem* I : FMenu->Items()->Items())
      for (const auto& C : GridResultado->Columns())
        if (C->Title == I->Caption()) I->SetChecked(C->Visible);
    FMenu->Popup(FMenu->PopupX(), FMenu->PopupY());
  };
  // Layout is captured by copy because it is a local that is gone when the item is clicked.
  Item("Salva Configuração", [Layout](TComponent*) { Layout(true); });
  Item("Carrega Configuração", [Layout](TComponent*) { Layout(false); });
  Item("-", nullptr);
  for (const auto& Coluna : GridResultado->Columns()) {
    TMenuItem* I = Item(Coluna->Title, nullptr);
    I->SetChecked(Coluna->Visible);
    I->OnClick = [this, I](TComponent*) {
      // The column is looked up by title at each click instead of being kept as a pointer, which a
      // loaded layout could make stale. With equal titles the first column is switched.
      for (const auto& C : GridResultado->Columns())
        if (C->Title == I->Caption()) {
          I->SetChecked(!I->Checked());
          C->Visible = I->Checked();
          break;
        }
      // The menu is shown again at the same place, so several columns can be switched in a row.
      FMenu->Popup(FMenu->PopupX(), FMenu->PopupY());
    };
  }
}

TParams TLibPesquisa::ParametrosPesquisa(int TipoSelect) const {
  TParams P = FParamsBase;
  // The value is set only if the caller's parameters include this one; none is added.
  if (TParam* T = P.FindParam("TipoSelect")) T->Value = TValor::Inteiro32(TipoSelect);
  return P;
}

void TLibPesquisa::AbreVazio() {
  TPedidoPesquisa Vazio = Pedido(TPedidoPesquisa::TTipo::Pesquisa);
  // Opening without a search gives the grid its columns and lets ValorDoFiltro ask a column's type
  // before the first search.
  Vazio.Vazio = true;
  for (const std::string& Nome : FNomes)
    if (ListadoNaConsulta(Nome)) Vazio.Campos.push_back(Nome);
  AbreNoServidor(Vazio, ParametrosPesquisa(0));
  cdsPesquisa.RecriaVazio();
}

// ---- Filters ----

void TLibPesquisa::IniciaFiltros() {
  if (!cdsFiltros.Active()) {
    cdsFiltros.CreateDataSet();
    // The order by Codigo lets NovoFiltro find the highest number in the last row, and makes
    // Pesquisa read the filters in order.
    cdsFiltros.SetIndexFieldNames("Codigo");
    ECFiltros->SetText("");
    CBFiltros->Items().clear();
    // Starts with filter 1 and the default selection. With several filters already there, the
    // current one is shown again instead.
    NovoFiltro();
  } else if (cdsFiltros.RecordCount() > 1) {
    MostraFiltro(CodigoAtual());
  }
}

void TLibPesquisa::LimpaSelecao() {
  LBCampos->SetItemIndex(FCaptions.empty() ? -1 : 0);
  ECPesquisa->SetText("");
  RGModoPesquisa->AtribuiItemIndex(ModoInicial);
  CBIgnoraCaixa->SetChecked(true);
}

void TLibPesquisa::NovoFiltro() {
  cdsFiltros.Last();
  const int Codigo = cdsFiltros.IsEmpty() ? 1 : cdsFiltros.FieldByName("Codigo").AsInteger() + 1;
  // The controls are cleared before GuardaFiltro below, so the new row starts with the defaults
  // and not with the previous filter's values.
  LimpaSelecao();
  cdsFiltros.Append();
  cdsFiltros.FieldByName("Codigo").SetValue(TValor::Inteiro32(Codigo));
  cdsFiltros.Post();
  // The second filter turns "[Filtro01]" into "[Filtro01] and [Filtro02]"; the user may change the
  // operator between them.
  ECFiltros->SetText(Codigo == 1 ? Token(1) : ECFiltros->Text() + " and " + Token(Codigo));
  CBFiltros->Items().push_back(NomeFiltro(Codigo));
  // Selected before storing, because GuardaFiltro writes to the row the combo points at.
  CBFiltros->SetItemIndex(Codigo - 1);
  GuardaFiltro();
}

void TLibPesquisa::AdicionaFiltro() {
  // NovoFiltro clears the controls, so what they hold has to be stored first.
  GuardaFiltro();
  NovoFiltro();
}

// The combo counts from 0 and the filters from 1; without a selection the result is 0, which
// matches no row.
int TLibPesquisa::CodigoAtual() const { return CBFiltros->ItemIndex() + 1; }

void TLibPesquisa::GuardaFiltro() {
  if (!cdsFiltros.Active() || !cdsFiltros.Locate("Codigo", {TValor::Inteiro32(CodigoAtual())}, 0)) return;
  cdsFiltros.Edit();
  cdsFiltros.FieldByName("Campo").SetValue(TValor::Inteiro32(LBCampos->ItemIndex()));
  cdsFiltros.FieldByName("Expressao").SetValue(TValor::Texto(ECPesquisa->Text()));
  cdsFiltros.FieldByName("ModoPesquisa").SetValue(TValor::Inteiro32(RGModoPesquisa->ItemIndex()));
  cdsFiltros.FieldByName("IgnoreCase").SetValue(TValor::Texto(CBIgnoraCaixa->Checked() ? "S" : "N"));
  cdsFiltros.Post();
}

void TLibPesquisa::MostraFiltro(int Codigo) {
  if (!cdsFiltros.Locate("Codigo", {TValor::Inteiro32(Codigo)}, 0)) return;
  LBCampos->SetItemIndex(cdsFiltros.FieldByName("Campo").AsInteger());
  ECPesquisa->SetText(cdsFiltros.FieldByName("Expressao").AsString());
  RGModoPesquisa->AtribuiItemIndex(cdsFiltros.FieldByName("ModoPesquisa").AsInteger());
  CBIgnoraCaixa->SetChecked(cdsFiltros.FieldByName("IgnoreCase").AsString() == "S");
  CBFiltros->SetItemIndex(Codigo - 1);
  const std::string Texto = ECFiltros->Text();
  const size_t P = Texto.find(Token(Codigo));
  // If the token is not in the expression, the filter's values are still shown but nothing is
  // selected.
  if (P == std::string::npos) return;
  // find gives a byte offset and the edit counts characters; an accented letter before the token
  // takes two bytes but one position.
  ECFiltros->SetSelStart(static_cast<int>(Utf8::Tamanho(Texto.substr(0, P))));
  ECFiltros->SetSelLength(TLibEditFiltros::TamanhoToken);
}

void TLibPesquisa::RemoveFiltro() {
  const int Total = cdsFiltros.RecordCount();
  // At least one filter stays, since the selection controls need a row to be stored in.
  if (Total <= 1) {
    Mensagem("Filtro não pode ser eliminado.", 2);
    return;
  }
  const int Codigo = CodigoAtual();
  std::string Texto = ECFiltros->Text();
  const std::string T = Token(Codigo);
  if (const size_t P = Texto.find(T); P != std::string::npos) {
    if (Codigo == 1) {
      // The first filter has no operator before it, so the text up to the next token goes:
      // "[Filtro01] and [Filtro02]" becomes "[Filtro02]", which is then renumbered.
      const size_t Proximo = Texto.find('[', P + T.size());
      Texto.erase(P, (Proximo == std::string::npos ? Texto.size() : Proximo) - P);
    } else {
      // For the others the operator before the token goes with it. Removing 2 from "[Filtro01] and
      // [Filtro02] or [Filtro03]" leaves "[Filtro01] or [Filtro03]", and the loop below turns 03
      // into 02.
      const size_t Anterior = Texto.rfind(']', P);
      const size_t Inicio = Anterior == std::string::npos ? 0 : Anterior + 1;
      Texto.erase(Inicio, P + T.size() - Inicio);
    }
  }
  if (cdsFiltros.Locate("Codigo", {TValor::Inteiro32(Codigo)}, 0)) cdsFiltros.Delete();
  // Goes upwards so that number C - 1 is already free when C takes it; Total is the count from
  // before the deletion.
  for (int C = Codigo + 1; C <= Total; ++C) {
    if (const size_t P = Texto.find(Token(C)); P != std::string::npos) Texto.replace(P, T.size(), Token(C - 1));
    if (!cdsFiltros.Locate("Codigo", {TValor::Inteiro32(C)}, 0)) continue;
    cdsFiltros.Edit();
    cdsFiltros.FieldByName("Codigo").SetValue(TValor::Inteiro32(C - 1));
    cdsFiltros.Post();
  }
  ECFiltros->SetText(Texto);
  CBFiltros->Items().clear();
  for (int C = 1; C < Total; ++C) CBFiltros->Items().push_back(NomeFiltro(C));
  // Shows the filter that took over the number, or the new last one: after removing 3 of 3, filter
  // 2.
  MostraFiltro(std::min(Codigo, Total - 1));
}

void TLibPesquisa::AlternaAvancada() {
  PanelFiltros->SetVisible(CBAvancada->Checked());
  if (CBAvancada->Checked()) return;
  // Leaving the advanced mode discards all the filters; IniciaFiltros then builds a single blank
  // one.
  cdsFiltros.Close();
  IniciaFiltros();
}

// ---- The search ----

bool TLibPesquisa::ValorDoFiltro(int Campo, const std::string& Digitado, int Modo, bool IgnoraCaixa,
                                 const std::string& Parametro, TParams& Params) const {
  // An index of -1, from a list without a selection, ends here and makes the whole search invalid.
  if (Campo < 0 || Campo >= static_cast<int>(FNomes.size())) return false;
  const std::string& Nome = FNomes[static_cast<size_t>(Campo)];
  const TField* DoForm = DataSetForm ? DataSetForm->FindField(Nome) : nullptr;
  // A user field is not in the form's dataset: the search's own column tells its type.
  const TTipoColunaPesquisa Tipo = TipoDoCampo(DoForm                 ? DoForm
                                               : cdsPesquisa.Active() ? cdsPesquisa.FindField(Nome)
                                                                      : nullptr);
  // A partial match needs text, so a date searched by its start or by a part is sent as a string
  // pattern and not as a date.
  const bool ComoTexto =
      Tipo == TTipoColunaPesquisa::Texto || (Tipo == TTipoColunaPesquisa::Data && (Modo == 1 || Modo == 2));
  std::string Valor = Utf8::Apara(Digitado);
  // Only a text column, or one the result does not have, gets the value in capitals.
  if (ComoTexto && IgnoraCaixa && CampoTexto(cdsPesquisa.Active() ? cdsPesquisa.FindField(Nome) : nullptr))
    Valor = Utf8::Maiusculas(Valor);
  if (Valor.empty()) {
    // A number or a date has no empty text: only its null is looked for.
    if (ComoTexto) Params.CreateParam(TFieldType::ftString, Parametro).Value = TValor::Texto("");
    return true;
  }
  if (ComoTexto) {
    // "SIL" becomes "SIL%" in mode 1 and "%SIL%" in mode 2; the other modes send the text as
    // typed.
    if (Modo == 1) Valor += "%";
    if (Modo == 2) Valor = "%" + Valor + "%";
    Params.CreateParam(TFieldType::ftString, Parametro).Value = TValor::Texto(Valor);
    return true;
  }
  if (Tipo == TTipoColunaPesquisa::Data) {
    // Dots are accepted as separators, so "01.02.2024" is read as "01/02/2024". An invalid date
    // does not stop the search: it is sent as the date value 0.
    std::replace(Valor.begin(), Valor.end(), '.', '/');
    Params.CreateParam(TFieldType::ftDate, Parametro).Value =
        TValor::Data(EhDataValida(Valor) ? TextoParaData(Valor) : 0);
    return true;
  }
  // "12,5" is parsed as "12.5". Text that cannot be parsed refuses the filter, and since the right
  // side is evaluated first no parameter is left behind.
  std::replace(Valor.begin(), Valor.end(), ',', '.');
  try {
    Params.CreateParam(TFieldType::ftBCD, Parametro).Value = TValor::Decimal(TDecimal::DeTexto(Valor));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TLibPesquisa::Pesquisa() {
  // Covers a search started while the shown filter is not stored yet.
  GuardaFiltro();
  TParams Params = ParametrosPesquisa(4);
  if (TParam* P = Params.FindParam("Pk")) P->Value = TValor::Inteiro32(0);
  TPedidoPesquisa Busca = Pedido(TPedidoPesquisa::TTipo::Pesquisa);
  bool Valido = true;
  for (cdsFiltros.First(); !cdsFiltros.Eof(); cdsFiltros.Next()) {
    const int Campo = cdsFiltros.FieldByName("Campo").AsInteger();
    int Modo = cdsFiltros.FieldByName("ModoPesquisa").AsInteger();
    // A mode outside the eight items, such as -1 for none checked, counts as the exact match.
    if (Modo < 0 || Modo > 7) Modo = 0;
    const bool IgnoraCaixa = cdsFiltros.FieldByName("IgnoreCase").AsString() == "S";
    // The call stands before the && so that it still runs for the filters after a refused one. The
    // parameter's name comes from the filter's position, so it must be taken before the push_back.
    Valido = ValorDoFiltro(Campo, cdsFiltros.FieldByName("Expressao").AsString(), Modo, IgnoraCaixa,
                           NomeParamFiltro(Busca.Filtros.size()), Params) &&
             Valido;
    // FNomes is indexed only while Valido holds, as ValorDoFiltro has then checked the range.
    Busca.Filtros.push_back({Valido ? FNomes[static_cast<size_t>(Campo)] : std::string(), Modo, IgnoraCaixa});
  }
  // The expression is read as the server reads it: one refused asks nothing.
  Busca.Expressao = ECFiltros->Text();
  // One dummy condition per filter will do, as only whether the expression is accepted matters
  // here.
  Valido = Valido && MontaExpressaoFiltros(Busca.Expressao, std::vector<std::string>(Busca.Filtros.size(), "C"));
  if (Valido) {
    for (const auto& C : GridResultado->Columns())
      if (ListadoNaConsulta(C->FieldName)) Busca.Campos.push_back(C->FieldName);
    AbreNoServidor(Busca, Params);
    // The fields belong to the result just opened, so the formats of the form's numbers and dates
    // are copied after each search.
    for (int I = 0; I < cdsPesquisa.FieldCount(); ++I) {
      TField& Campo = cdsPesquisa.Fields(I);
      const TField* Original = DataSetForm ? DataSetForm->FindField(Campo.FieldName()) : nullptr;
      if (Original && TipoDoCampo(Original) != TTipoColunaPesquisa::Texto)
        Campo.DisplayFormat = Original->DisplayFormat;
    }
    // The new result has to be given the chosen order again.
    MarcaOrdem();
  } else {
    // A refused search empties the result without asking the server, and then reports no
    // occurrence like a search that found nothing.
    cdsPesquisa.RecriaVazio();
  }
  const int Linhas = cdsPesquisa.RecordCount();
  SetCaption("Pesquisa - " + std::to_string(Linhas) + " registro(s) encontrado(s)");
  if (!Valido || Linhas == 0) {
    Mensagem(NenhumaOcorrencia, 2);
    if (ECPesquisa->CanFocus()) FocusControl(ECPesquisa);
    ECPesquisa->SelectAll();
    return;
  }
  OrdenaPelaColuna(GridResultado->SelectedIndex());
  if (GridResultado->CanFocus()) FocusControl(GridResultado);
}

bool TLibPesquisa::ListadoNaConsulta(const std::string& Nome) const {
  auto Igual = [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, Nome); };
  // Tested first because user fields are in FNomes too; they travel in the request's Extras
  // instead.
  if (std::any_of(FExtras.begin(), FExtras.end(), Igual)) return false;
  if (std::any_of(FNomes.begin(), FNomes.end(), Igual)) return true;
  const TField* Campo = DataSetForm ? DataSetForm->FindField(Nome) : nullptr;
  // Beyond the search fields, a layout's column is asked for only if it is a stored field of the
  // form's dataset; calculated, lookup and nested dataset fields are not.
  return Campo && Campo->FieldKind() == TFieldKind::fkData && Campo->DataType() != TFieldType::ftDataSet;
}

void TLibPesquisa::Confirma() {
  if (!cdsPesquisa.Active()) return;
  FPkEscolhida = cdsPesquisa.IsEmpty() ? 0 : cdsPesquisa.FieldByName("PK").AsInteger();
  SetModalResult(mrOk);
}

// ---- Sorting and keys ----

void TLibPesquisa::OrdenaPelaColuna(int Indice) {
  if (Indice < 0 || Indice >= static_cast<int>(GridResultado->Columns().size())) return;
  FColunaOrdem = Indice;
  MarcaOrdem();
}

void TLibPesquisa::MarcaOrdem() {
  auto& Colunas = GridResultado->Columns();
  // The titles are coloured even while the result is closed; the order itself needs an open
  // dataset that has the column's field.
  for (size_t I = 0; I < Colunas.size(); ++I)
    Colunas[I]->CorTitulo = static_cast<int>(I) == FColunaOrdem ? clBlue : clBlack;
  if (FColunaOrdem >= static_cast<int>(Colunas.size()) || !cdsPesquisa.Active()) return;
  const std::string& Campo = Colunas[static_cast<size_t>(FColunaOrdem)]->FieldName;
  if (cdsPesquisa.FindField(Campo)) cdsPesquisa.SetIndexFieldNames(Campo);
}

void TLibPesquisa::FormKeyDown(TComponent*, uint16_t& Key, TShiftState Shift) {
  if ((Key == 'O' || Key == 'o') && Shift == ssCtrl) {
    const int N = static_cast<int>(GridResultado->Columns().size());
    // With three columns the order goes 0, 1, 2 and back to 0.
    if (N > 0) OrdenaPelaColuna((FColunaOrdem + 1) % N);
    Key = 0;
    return;
  }
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
  } else if (Key == Teclas::VK_RETURN) {
    TWinControl* Ativo = ActiveControl();
    // A focused button keeps Enter for its own click, and in the expression edit Enter neither
    // searches nor confirms.
    if (dynamic_cast<TButton*>(Ativo) || Ativo == ECFiltros) return;
    Key = 0;
    if (Ativo == ECPesquisa) {
      // Moving the focus first runs the exit step of ECPesquisa, so the typed text is stored
      // before the search starts.
      FocusControl(BtnPesquisa);
      BtnPesquisa->Click();
    } else {
      Confirma();
    }
  }
}
