/*
 * Runs a modal list whose marks live in an extra client-side column, then passes the marked keys
 * to a server provider and hands back the keys it answers. AbreGeraPedidoOrcamento drives the
 * order: build the form, Abre, Carrega, ShowModal, and then the result dataset, whose being open
 * is the sign of success. The total box is shared state and not just display, since Confirma reads
 * it to decide whether there is anything to send; a change of marks therefore ends in Totaliza.
 * Reading the list again loses the marks, so Atualiza collects them first and puts them back. Keys
 * reach Teclas before the grid and either press a button or feed the search text that Pesquisa
 * matches against the selected column.
 */
#include "forms/balcao/GeraPedidoOrcamento.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/balcao/AlteraDadosOrcamento.h"
#include "forms/balcao/SelecaoSangria.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/Escopo.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/MudaStatusVenda.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/EmissaoDocumento.h"

// Declared ahead because the constructor passes it to the base class while its definition stands
// at the end. The extern is needed in both places: a const at namespace scope would otherwise have
// internal linkage.
extern const DefinicaoTela GeraPedidoOrcamento;

namespace {

constexpr const char* PictureTotalOrcamentos = "9.999.999.999,99";
// Zero-based position of NOME in the column list built by the constructor: CalcMarcado is 0,
// CODIGO 1, and so on up to NOME at 5. Moving or inserting a column before it means changing this
// number, or Carrega sorts by another one.
constexpr int ColunaNomeCliente = 5;
constexpr TColor CorZebraOrcamentos = 16773081;
constexpr uint16_t TeclaDivideNumerico = 111, TeclaOrdena = 'O';

// Tells Pesquisa to accept digits alone in the column and to set the search label against its
// right edge.
bool CampoNumericoOrcamento(const TField& F) {
  switch (F.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return true;
    default: return false;
  }
}

// Columns of these types are left out of the incremental search: Pesquisa returns before moving
// the row.
bool CampoDataOrcamento(const TField& F) {
  return F.DataType() == TFieldType::ftDate || F.DataType() == TFieldType::ftTime ||
         F.DataType() == TFieldType::ftDateTime;
}

}  // namespace

TGeraPedidoOrcamento::TGeraPedidoOrcamento(TComponent* Dono) : TTelaGenerica(Dono, GeraPedidoOrcamento) {
  SetKeyPreview(true);
  ShCGeraPedidoOrcamento.ChildName = "DMGeraOrcamentoPeloPedido";
  if (TDMClient* Cliente = DMClient()) ShCGeraPedidoOrcamento.ParentConnection = &Cliente->SCGeralLoja;
  cdsSelecaoOrcamentos.RemoteServer = &ShCGeraPedidoOrcamento;
  cdsSelecaoOrcamentos.ProviderName = "dspSelecaoOrcamentos";
  // An internally calculated field keeps its value in the client's own row, so Marca can edit and
  // post it like a data field although the provider does not supply it.
  cdsSelecaoOrcamentos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsSelecaoOrcamentos.AfterOpen = [](TClientDataSet& D) {
    D.FieldByName("DATAEMISSAO").DisplayFormat = "dd/mm/yy";
    D.FieldByName("TOTALPAGAR").DisplayFormat = "#0.00";
  };
  cdsGeraPedidosOrcamento.RemoteServer = &ShCGeraPedidoOrcamento;
  cdsGeraPedidosOrcamento.ProviderName = "dspGeraOrcamentosPedido";
  dsSelecaoOrcamentos.SetDataSet(&cdsSelecaoOrcamentos);

  TDisposicao D(PanelDados(), 0, 8, 6);
  DBGSelecaoOrcamentos = CriaEm<TKvDbGrid>(*this, PanelDados(), "DBGSelecaoOrcamentos");
  DBGSelecaoOrcamentos->SetDataSource(&dsSelecaoOrcamentos);
  DBGSelecaoOrcamentos->ColorZebrado = CorZebraOrcamentos;
  DBGSelecaoOrcamentos->SetHeight(360);
  const int Largura =
      PoeColunas(*DBGSelecaoOrcamentos, {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                                         {.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                                         {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 9},
                                         {.Campo = "TOTALPAGAR", .Titulo = "Valor", .Largura = 12},
                                         {.Campo = "CODIGOCLIENTE", .Titulo = "Cliente", .Largura = 8},
                                         {.Campo = "NOME", .Titulo = "Nome Cliente", .Largura = 30},
                                         {.Campo = "REFERENCIA", .Titulo = "Referência", .Largura = 16},
                                         {.Campo = "OBSERVACAO", .Titulo = "Observação", .Largura = 16}});
  DBGSelecaoOrcamentos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // The highlight uses the same test as Marcados and MarcaDesmarca, so a highlighted row is one
  // that will be sent.
  DBGSelecaoOrcamentos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = MarcadoSangria(cdsSelecaoOrcamentos);
  };
  // The typed text belongs to the column it was typed over. A click, a title click or a change of
  // column drops it, so the next key starts a new search.
  DBGSelecaoOrcamentos->OnClick = [this](TComponent*) { LimpaPesquisa(); };
  DBGSelecaoOrcamentos->OnTitleClick = [this](TColumn*) { LimpaPesquisa(); };
  DBGSelecaoOrcamentos->OnColunaSelecionada = [this] { LimpaPesquisa(); };
  D.Campo("", *DBGSelecaoOrcamentos, Largura);
  // The label is a child of the grid, so the bounds PoeRotuloPesquisa computes are in the grid's
  // coordinates.
  LbPesquisa = CriaEm<TLabel>(*this, *DBGSelecaoOrcamentos, "LbPesquisa");
  LbPesquisa->SetAutoSize(false);
  LbPesquisa->Font()->SetColor(clBlue);
  LbPesquisa->SetColor(clBtnFace);
  LbPesquisa->SetVisible(false);

  auto* BtnMarca =
      Botao(*this, "BtnMarcaDesmarca", "[ESPAÇO] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarca, 170);
  BotoesMarcaTodos(*this, D, "", [this](bool Valor) { MarcaTodos(Valor); });
  ENTotalOrcamento = CriaEm<TKvEditNum>(*this, PanelDados(), "ENTotalOrcamento");
  ENTotalOrcamento->AtribuiPicture(PictureTotalOrcamentos);
  ENTotalOrcamento->SetReadOnly(true);
  ENTotalOrcamento->SetTabStop(false);
  D.Campo("Total Orcamentos", *ENTotalOrcamento, LarguraDe(PictureTotalOrcamentos))->SetName("LbTotalOrcamentos");
  // Each gives the focus back to the list.
  const auto NoGrid = [this](std::function<void()> Acao) {
    // The handler holds its own copy of Acao, because it runs long after the constructor's locals
    // are gone.
    return [this, Acao](TComponent*) {
      LimpaPesquisa();
      Acao();
      if (DBGSelecaoOrcamentos->CanFocus()) FocusControl(DBGSelecaoOrcamentos);
    };
  };
  auto* BtnSituacao = Botao(*this, "BtnCancelaPedido", "Sit.&Orçamento", NoGrid([this] {
    // Zero stands for no current row; the dialog is then not opened and the list is not read
    // again.
    if (Atual() == 0) return;
    AbreMudaStatusOrcamento(this, Atual());
    Atualiza();
  }));
  auto* BtnCadastro = Botao(*this, "BtnOrcamento", "Cad.O&rçamento", NoGrid([this] {
    AbreTelaOrcamento(this, 0, Atual());
    Atualiza();
  }));
  auto* BtnImprime = Botao(*this, "BtnEmiteOrcamento", "&Imprime Orçamento", NoGrid([this] {
    // Printing works on the marked rows and not on the current one, and is skipped when none is
    // marked. The list is not read again afterwards, unlike after the other three buttons.
    const std::string Lista = Marcados();
    if (!Lista.empty()) AbreSelEmissaoOrcamento(this, 0, Lista, false);
  }));
  auto* BtnAltera = Botao(*this, "BtnAlteraDadosOrcamento", "Al&tera Dados Orçamento", NoGrid([this] {
    AbreAlteraDadosOrcamento(this, Atual());
    Atualiza();
  }));
  D.Linha().Campo("", *BtnSituacao, 110);
  D.Campo("", *BtnCadastro, 110);
  D.Campo("", *BtnImprime, 130);
  D.Campo("", *BtnAltera, 160);

  // Both closing buttons already exist once the base constructor has run; here they are found by
  // name and given this form's handlers.
  TControl* BtnConfirma = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) {
    LimpaPesquisa();
    Confirma();
    // mrNone means Confirma did not finish and the form stays open, so the keyboard goes back to
    // the list.
    if (ModalResult() == mrNone && DBGSelecaoOrcamentos->CanFocus()) FocusControl(DBGSelecaoOrcamentos);
  };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) {
    LimpaPesquisa();
    SetModalResult(mrCancel);
  };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Teclas(Key, Shift); };
  SetClientWidth(std::max(ClientWidth(), DBGSelecaoOrcamentos->Left() + DBGSelecaoOrcamentos->Width() + 8));
  // Adds to the layout's height whatever the form keeps outside the data panel. With a client
  // height of 300 and a panel of 260, 40 is added to D.Altura().
  SetClientHeight(D.Altura() + (ClientHeight() - PanelDados().Height()));
  SetActiveControl(DBGSelecaoOrcamentos);
}

// The data source and datasets are members and are destroyed before the base class, while the grid
// is a component owned by the form. Detaching it here keeps it from reaching a data source that no
// longer exists.
TGeraPedidoOrcamento::~TGeraPedidoOrcamento() { DBGSelecaoOrcamentos->SetDataSource(nullptr); }

// The parameters must be fetched before the company scope can be assigned to them, and both come
// before the opening that uses them. Marks are not carried over; Atualiza is the method that does
// that.
void TGeraPedidoOrcamento::Carrega() {
  cdsSelecaoOrcamentos.Close();
  cdsSelecaoOrcamentos.FetchParams();
  AtribuiParamsEscopo(cdsSelecaoOrcamentos.Params, TEscopoEmpresa::Empresa);
  cdsSelecaoOrcamentos.Reabre();
  DBGSelecaoOrcamentos->OrdenaPorIndiceColuna(ColunaNomeCliente);
  Totaliza();
}

// Answers 0 for a closed or empty list, which callers use as the sign of no quotation.
int TGeraPedidoOrcamento::Atual() const {
  if (!cdsSelecaoOrcamentos.Active() || cdsSelecaoOrcamentos.IsEmpty()) return 0;
  return cdsSelecaoOrcamentos.FieldByName("PK").AsInteger();
}

// Works on the current row and leaves the total alone, so that loops can mark many rows and call
// Totaliza once at the end.
void TGeraPedidoOrcamento::Marca(bool Valor) {
  cdsSelecaoOrcamentos.Edit();
  cdsSelecaoOrcamentos.FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  cdsSelecaoOrcamentos.Post();
}

void TGeraPedidoOrcamento::MarcaDesmarca() {
  if (Atual() == 0) return;
  Marca(!MarcadoSangria(cdsSelecaoOrcamentos));
  Totaliza();
}

void TGeraPedidoOrcamento::MarcaTodos(bool Valor) {
  if (Atual() == 0) return;
  // Keeps the grid from following the cursor through the rows; EnableControls must come after the
  // bookmark has put the cursor back, so the user sees no jump.
  cdsSelecaoOrcamentos.DisableControls();
  const TBookmark Linha = cdsSelecaoOrcamentos.GetBookmark();
  for (cdsSelecaoOrcamentos.First(); !cdsSelecaoOrcamentos.Eof(); cdsSelecaoOrcamentos.Next()) Marca(Valor);
  if (cdsSelecaoOrcamentos.BookmarkValid(Linha)) cdsSelecaoOrcamentos.GotoBookmark(Linha);
  cdsSelecaoOrcamentos.EnableControls();
  Totaliza();
}

// Recomputes the sum from the rows instead of adjusting the old one, so it holds after marking,
// unmarking or a reload.
void TGeraPedidoOrcamento::Totaliza() {
  ENTotalOrcamento->AtribuiAsBCD(TotalMarcadoSangria(cdsSelecaoOrcamentos, "TOTALPAGAR"));
}

// With rows 12, 35 and 40 and the first and last marked, the result is "12;40;". The cursor
// returns to its row, so callers may use Atual afterwards.
std::string TGeraPedidoOrcamento::Marcados() {
  std::string Lista;
  if (!cdsSelecaoOrcamentos.Active()) return Lista;
  cdsSelecaoOrcamentos.DisableControls();
  const TBookmark Linha = cdsSelecaoOrcamentos.GetBookmark();
  for (cdsSelecaoOrcamentos.First(); !cdsSelecaoOrcamentos.Eof(); cdsSelecaoOrcamentos.Next())
    if (MarcadoSangria(cdsSelecaoOrcamentos)) Lista += cdsSelecaoOrcamentos.FieldByName("PK").AsString() + ";";
  if (cdsSelecaoOrcamentos.BookmarkValid(Linha)) cdsSelecaoOrcamentos.GotoBookmark(Linha);
  cdsSelecaoOrcamentos.EnableControls();
  return Lista;
}

// The current key and the marked ones must be read before Reabre, which replaces the rows holding
// them. A key that Locate no longer finds has left the list and its mark goes with it.
void TGeraPedidoOrcamento::Atualiza() {
  const int Voltar = Atual();
  const std::vector<std::string> Chaves = ChavesDaLista(Marcados());
  cdsSelecaoOrcamentos.DisableControls();
  cdsSelecaoOrcamentos.Reabre();
  for (const std::string& Chave : Chaves)
    if (cdsSelecaoOrcamentos.Locate("PK", {TValor::Inteiro32(std::stoi(Chave))}, 0)) Marca(true);
  // Marking moved the cursor, so it is placed again here: on the former quotation if still listed,
  // else on the first row.
  if (Voltar == 0 || !cdsSelecaoOrcamentos.Locate("PK", {TValor::Inteiro32(Voltar)}, 0)) cdsSelecaoOrcamentos.First();
  cdsSelecaoOrcamentos.EnableControls();
  Totaliza();
}

void TGeraPedidoOrcamento::Confirma() {
  // A total of zero ends the confirmation without a message, whether no row is marked or the
  // marked ones add up to zero.
  if (ENTotalOrcamento->LeAsBCD().EhZero()) return;
  const std::string Lista = Marcados();
  ExecutaAguardandoMetodo(this, "Gerando Pedido", [this, Lista] {
    // Closing first makes the Active test below speak for this attempt and not for an earlier one.
    // FetchParams has to precede the two assignments, which look the parameters up by name.
    cdsGeraPedidosOrcamento.Close();
    cdsGeraPedidosOrcamento.FetchParams();
    cdsGeraPedidosOrcamento.Params.ParamByName("cFK_Orcamentos").Value = TValor::Texto(Lista);
    cdsGeraPedidosOrcamento.Params.ParamByName("nDescOrcamento").Value = TValor::Decimal(TDecimal(0, 2));
    cdsGeraPedidosOrcamento.Abre();
  });
  if (cdsGeraPedidosOrcamento.Active()) SetModalResult(mrOk);
}

// The server's answer is one text field holding the whole list, so reading the current row is
// enough.
std::string TGeraPedidoOrcamento::PedidosGerados() const {
  if (!cdsGeraPedidosOrcamento.Active() || cdsGeraPedidosOrcamento.IsEmpty()) return {};
  return cdsGeraPedidosOrcamento.FieldByName("cPkPedidos").AsString();
}

// The tests run in order of priority: sorting, navigation, buttons, then search text. Setting Key
// to 0 marks the key as used, so the grid does not act on it as well.
void TGeraPedidoOrcamento::Teclas(uint16_t& Key, TShiftState Shift) {
  using namespace ::Teclas;
  if ((Shift & ssCtrl) && (Key == TeclaOrdena || Key == TeclaDivideNumerico)) {
    LimpaPesquisa();
    DBGSelecaoOrcamentos->OrdenaPelaProximaColuna();
    Key = 0;
    return;
  }
  // The range covers Page Up, Page Down, End, Home and the four arrows, codes 33 to 40. Key is
  // left as it is, so the grid still moves. The test must precede the search, whose own range
  // includes these codes.
  if (Key >= VK_PRIOR && Key <= VK_DOWN) return LimpaPesquisa();
  if (Shift == 0) {
    TControl* Acao = nullptr;
    if (Key == VK_ESCAPE)
      Acao = dynamic_cast<TControl*>(FindComponent("BtnCancela"));
    else if (Key == VK_SPACE)
      Acao = dynamic_cast<TControl*>(FindComponent("BtnMarcaDesmarca"));
    else if (Key == VK_ADD)
      Acao = dynamic_cast<TControl*>(FindComponent("BtnMarcaTodos"));
    else if (Key == VK_SUBTRACT)
      Acao = dynamic_cast<TControl*>(FindComponent("BtnDesmarcaTodos"));
    if (Acao) {
      LimpaPesquisa();
      Key = 0;
      // Calls the button's own handler, so the key and the mouse take the same path.
      if (Acao->OnClick) Acao->OnClick(Acao);
      return;
    }
  }
  // The incremental search over the selected column: the keys' characters
  // (so letters in upper case), Backspace taking the last one back; with Alt
  // a letter is a button's accelerator and leaves the search alone.
  if (Shift == 0 && Key >= VK_SPACE && Key <= 'z') {
    FPesquisa += static_cast<char>(Key);
    Key = 0;
  } else if (Shift == 0 && Key == VK_BACK) {
    if (!FPesquisa.empty()) FPesquisa.pop_back();
    Key = 0;
  } else if (Shift == ssAlt) {
    return;
  } else {
    // Other keys, and combinations such as Ctrl or Shift with a letter, end the search; Pesquisa
    // then hides the label because the text is empty.
    FPesquisa.clear();
  }
  Pesquisa();
}

void TGeraPedidoOrcamento::LimpaPesquisa() {
  FPesquisa.clear();
  LbPesquisa->SetCaption("");
  LbPesquisa->SetVisible(false);
}

// Tries the text typed so far on the selected column and takes back the last character when it
// leads nowhere.
void TGeraPedidoOrcamento::Pesquisa() {
  const auto Mostra = [this] {
    LbPesquisa->SetCaption(FPesquisa);
    // Text made only of spaces leaves the label hidden.
    LbPesquisa->SetVisible(!Utf8::Apara(FPesquisa).empty());
  };
  Mostra();
  const int Indice = DBGSelecaoOrcamentos->SelectedIndex();
  auto& Colunas = DBGSelecaoOrcamentos->Columns();
  if (FPesquisa.empty() || !cdsSelecaoOrcamentos.Active() || Indice < 0 || Indice >= static_cast<int>(Colunas.size()))
    return;
  TField* Campo = cdsSelecaoOrcamentos.FindField(Colunas[static_cast<size_t>(Indice)]->FieldName);
  if (!Campo) return;
  const bool Numerico = CampoNumericoOrcamento(*Campo);
  // Testing the last character is enough, as the earlier ones passed here when they were typed.
  // "12A" goes back to "12" and the row does not move.
  if (Numerico && (FPesquisa.back() < '0' || FPesquisa.back() > '9')) {
    FPesquisa.pop_back();
    Mostra();
    return;
  }
  if (CampoDataOrcamento(*Campo)) return;
  const std::string Procurado = Utf8::Maiusculas(FPesquisa);
  const TBookmark Linha = cdsSelecaoOrcamentos.GetBookmark();
  bool Achou = false;
  cdsSelecaoOrcamentos.DisableControls();
  // Starts at the first row, so the match is the first one in the present sort order. rfind with
  // position 0 tests the prefix alone: "MAR" finds "MARIA" but not "ANA MARIA". On success the
  // cursor stays on the match.
  for (cdsSelecaoOrcamentos.First(); !cdsSelecaoOrcamentos.Eof(); cdsSelecaoOrcamentos.Next())
    if (Utf8::Maiusculas(Campo->AsString()).rfind(Procurado, 0) == 0) {
      Achou = true;
      break;
    }
  if (!Achou && cdsSelecaoOrcamentos.BookmarkValid(Linha)) cdsSelecaoOrcamentos.GotoBookmark(Linha);
  cdsSelecaoOrcamentos.EnableControls();
  if (!Achou) {
    // If "MAR" was found and "MARX" is not, the text returns to "MAR" and agrees again with the
    // row restored above.
    FPesquisa.pop_back();
    Mostra();
  }
  if (LbPesquisa->Visible()) PoeRotuloPesquisa(Numerico);
}

// Expects the selected column's index to be valid, which Pesquisa has checked before calling.
void TGeraPedidoOrcamento::PoeRotuloPesquisa(bool Numerico) {
  auto& Colunas = DBGSelecaoOrcamentos->Columns();
  const int Indice = DBGSelecaoOrcamentos->SelectedIndex();
  int Esquerda = 0;
  // Each visible column before the selected one counts its width plus one pixel of grid line:
  // widths 20 and 60 give 82.
  for (int I = 0; I < Indice; ++I)
    if (Colunas[static_cast<size_t>(I)]->Visible) Esquerda += Colunas[static_cast<size_t>(I)]->Width + 1;
  const int LarguraColuna = Colunas[static_cast<size_t>(Indice)]->Width;
  const int Altura = DBGSelecaoOrcamentos->RowHeight();
  // The added one skips the title row: with rows 18 high and LinhaAtual at 2, the label's top is
  // 54.
  const int Topo = Altura * (DBGSelecaoOrcamentos->LinhaAtual() + 1);
  LbPesquisa->AjustaTamanho();
  const int Largura = std::min(LbPesquisa->Width(), LarguraColuna);
  // Numbers end five pixels before the column's right edge. With the column at 82 and 90 wide and
  // a label of 30, the left is 82 + 90 - 5 - 30 = 137.
  LbPesquisa->SetBounds(Numerico ? Esquerda + LarguraColuna - 5 - Largura : Esquerda, Topo, Largura, Altura);
}

bool AbreGeraPedidoOrcamento(TComponent* Dono, std::string& Pedidos) {
  std::unique_ptr<TGeraPedidoOrcamento> Tela(new TGeraPedidoOrcamento(Dono));
  if (!Tela->Abre(0)) return false;
  Tela->Carrega();
  Tela->ShowModal();
  // Success is read from the result dataset and not from the modal result; Pedidos is written only
  // past this point.
  if (!Tela->cdsGeraPedidosOrcamento.Active()) return false;
  Pedidos = Tela->PedidosGerados();
  return true;
}

extern const DefinicaoTela GeraPedidoOrcamento{
    .Classe = "TGeraPedidoOrcamento",
    .Caption = "Gera Pedido pelo Orçamento",
    .Rotina = "AbreGeraPedidoOrcamento",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraPedidoOrcamento(Dono); },
    // Opened by the cash register, which takes the orders' keys; from the
    // catalogue, for none.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          std::string Pedidos;
          AbreGeraPedidoOrcamento(Dono, Pedidos);
          return 0;
        },
};
