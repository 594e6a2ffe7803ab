// What the cheque and the card selections of a withdrawal share: the marks
// of the caller's rows, the keys, the highlight and the total of the rows
// marked.
#include "forms/balcao/SelecaoSangria.h"

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaDadosChamador.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Controles.h"

namespace {

constexpr const char* PictureTotalSangria = "9.999.999.999.999,99";

}  // namespace

// Only the exact text "X" counts, so a blank and a mark never written both mean unmarked.
bool MarcadoSangria(const TClientDataSet& Lista) { return Lista.FieldByName("CalcMarcado").AsString() == "X"; }

TDecimal TotalMarcadoSangria(TClientDataSet& Lista, const std::string& Coluna) {
  TDecimal Total;
  // A closed list totals zero, and the test comes before the bookmark and the walk, which need an
  // open one.
  if (!Lista.Active()) return Total;
  Lista.DisableControls();
  // The walk moves the caller's own cursor, so the position is saved, and restored before the grid
  // may repaint. The validity test covers a list with no row to return to.
  const TBookmark Linha = Lista.GetBookmark();
  for (Lista.First(); !Lista.Eof(); Lista.Next())
    if (MarcadoSangria(Lista)) Total = Total + Lista.FieldByName(Coluna).AsBCD();
  if (Lista.BookmarkValid(Linha)) Lista.GotoBookmark(Linha);
  Lista.EnableControls();
  return Total.ComEscala(2);
}

TSelecaoSangria::TSelecaoSangria(TComponent* Dono, const DefinicaoTela& Definicao, std::string ColunaValor)
    : TTelaGenerica(Dono, Definicao), FColunaValor(std::move(ColunaValor)) {
  // The grid is found by name, made from the definition's dataset without its "cds" prefix:
  // "cdsSangriaCartao" gives "GrdSangriaCartao". The base constructor must already have created
  // it, since it is used straight away.
  std::string Nome = Definicao.DataSet;
  if (Nome.rfind("cds", 0) == 0) Nome = Nome.substr(3);
  FGrid = dynamic_cast<TKvDbGrid*>(FindComponent("Grd" + Nome));
  FGrid->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = MarcadoSangria(Lista()); };
  FGrid->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // The total under the grid, at its right edge.
  ENTotalSelecionado = CriaEm<TKvEditNum>(*this, PanelDados(), "ENTotalSelecionado");
  ENTotalSelecionado->AtribuiPicture(PictureTotalSangria);
  ENTotalSelecionado->SetReadOnly(true);
  ENTotalSelecionado->SetTabStop(false);
  const int Largura = LarguraDe(PictureTotalSangria);
  const int Topo = FGrid->Top() + FGrid->Height() + 4;
  ENTotalSelecionado->SetBounds(FGrid->Left() + FGrid->Width() - Largura, Topo, Largura, 21);
  auto* Rotulo = CriaEm<TLabel>(*this, PanelDados(), "LbTotalSelecionado");
  Rotulo->SetCaption("Total Selecionado");
  Rotulo->SetBounds(ENTotalSelecionado->Left() - LarguraDe("Total Selecionado") - 4, Topo + 3,
                    LarguraDe("Total Selecionado"), 13);
  // Room for the total: the 4 of gap below the grid plus the 21 of the box.
  SetClientHeight(ClientHeight() + 25);
  // The capture copies the handler the form already had before this assignment replaces it. Keys
  // not used for marking, and every key while Shift is non-zero or the list is closed, still go to
  // that handler.
  OnKeyDown = [this, Anterior = OnKeyDown](TComponent* Sender, uint16_t& Key, TShiftState Shift) {
    if (Shift == 0 && Lista().Active()) {
      if (Key == Teclas::VK_SPACE && ActiveControl() != FindComponent("BtnMarca")) {
        MarcaDesmarca();
        Key = 0;
        return;
      }
      if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT) {
        MarcaTodos(Key == Teclas::VK_ADD);
        Key = 0;
        return;
      }
    }
    if (Anterior) Anterior(Sender, Key, Shift);
  };
  SetKeyPreview(true);
}

// The caller's own dataset, not a copy, so marks are written straight into its rows.
TClientDataSet& TSelecaoSangria::Lista() { return *FonteDados().DataSet(); }

void TSelecaoSangria::Inicia() {
  Lista().First();
  MarcaTodos(true);
}

void TSelecaoSangria::Marca(bool Valor) {
  Lista().Edit();
  Lista().FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  Lista().Post();
}

void TSelecaoSangria::MarcaDesmarca() {
  if (Lista().IsEmpty()) return;
  Marca(!MarcadoSangria(Lista()));
  Totaliza();
}

// Marca is used rather than MarcaDesmarca so that the total is computed once at the end, not once
// a row. An empty list needs no test: the loop does nothing and the total becomes zero.
void TSelecaoSangria::MarcaTodos(bool Valor) {
  TClientDataSet& L = Lista();
  L.DisableControls();
  const TBookmark Linha = L.GetBookmark();
  for (L.First(); !L.Eof(); L.Next()) Marca(Valor);
  if (L.BookmarkValid(Linha)) L.GotoBookmark(Linha);
  L.EnableControls();
  Totaliza();
}

void TSelecaoSangria::Totaliza() { ENTotalSelecionado->AtribuiAsBCD(TotalMarcadoSangria(Lista(), FColunaValor)); }

std::vector<DefinicaoEvento> EventosSelecaoSangria(const std::string& Classe) {
  // The handlers work only on a TSelecaoSangria; on another screen the reference cast throws
  // std::bad_cast. Each handler keeps its own copy of this lambda, as the local one ends with the
  // function.
  const auto Selecao = [](TTelaGenerica& Tela) -> TSelecaoSangria& { return dynamic_cast<TSelecaoSangria&>(Tela); };
  return {{Classe, "OnShow", [Selecao](TTelaGenerica& Tela) { Selecao(Tela).Inicia(); }},
          {"BtnMarca", "OnClick", [Selecao](TTelaGenerica& Tela) { Selecao(Tela).MarcaDesmarca(); }},
          {"BtnMarcaTodos", "OnClick", [Selecao](TTelaGenerica& Tela) { Selecao(Tela).MarcaTodos(true); }},
          {"BtnDesmarcaTodos", "OnClick", [Selecao](TTelaGenerica& Tela) { Selecao(Tela).MarcaTodos(false); }}};
}

void AbreSelecaoSangria(DefinicaoTela Definicao, TComponent* Dono, TKvClientDataSet& Lista,
                        const std::string& ColunaValor) {
  // The factory refers to this function's own copy of the definition, so it may be called only
  // while this function is running. ColunaValor is copied into it.
  Definicao.Fabrica = [&Definicao, ColunaValor](TComponent* D) -> TTelaGenerica* {
    return new TSelecaoSangria(D, Definicao, ColunaValor);
  };
  AbreDialogoDados(Definicao, Dono, Lista, false);
}
