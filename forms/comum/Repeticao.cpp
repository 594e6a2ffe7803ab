/*
 * Lays out rows of edits under fixed column titles and finds them again by row and column name.
 * The constructor places the titles and an empty scroll box; Adiciona then appends one row per
 * call, scrolling the box so that positions come out right, and Controle reads the edits back.
 * Titles, edits and lookup all follow the column order of the definition, which is held by
 * reference and must outlive the object.
 */
#include "forms/comum/Repeticao.h"

#include <algorithm>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/ScrollBox.h"

namespace {

constexpr int TopoPrimeiraRepeticao = 8;
constexpr int LinhasVisiveisRepeticao = 8;
constexpr int MargemRepeticao = 7;  // left of the first column and between columns
constexpr int AlturaTituloRepeticao = 16;
constexpr int LarguraRolagemRepeticao = 20;  // the vertical scroll bar's room

// The edit of the column's kind; a read-only one takes no typing nor the
// focus, an editable one passes the focus on with Enter.
TWinControl* CriaEditRepeticao(TComponent& Dono, const DefinicaoColunaRepeticao& C, const std::string& Nome) {
  TCustomEdit* Edit = nullptr;
  TKovraProp* Kovra = nullptr;
  if (C.Tipo == TTipoCampo::Data) {
    auto* E = Cria<TKvEditDate>(Dono, Nome);
    Kovra = E->Kovra();
    Edit = E;
  } else if (C.Tipo == TTipoCampo::Texto) {
    // An empty picture leaves a text edit as created, while the numeric branch below, which takes
    // the remaining kinds, assigns its picture unconditionally.
    auto* E = Cria<TKvEditChar>(Dono, Nome);
    if (!C.Picture.empty()) E->AtribuiPicture(C.Picture);
    Kovra = E->Kovra();
    Edit = E;
  } else {
    auto* E = Cria<TKvEditNum>(Dono, Nome);
    E->AtribuiPicture(C.Picture);
    Kovra = E->Kovra();
    Edit = E;
  }
  Edit->SetReadOnly(C.SoLeitura);
  Edit->SetTabStop(!C.SoLeitura);
  Kovra->SetTabEnter(!C.SoLeitura);
  return Edit;
}

}  // namespace

TRepeticao::TRepeticao(TComponent& Dono, TWinControl& Container, const DefinicaoRepeticao& Definicao, int Topo)
    : FDono(Dono), FDefinicao(Definicao) {
  // The box starts at 8 and its edits at 7 inside it, so titles start at 15 to line up. Columns
  // 100 and 60 wide put titles at 15 and 122 and end at 189, giving a box 201 wide.
  int Esquerda = 8 + MargemRepeticao;
  for (const DefinicaoColunaRepeticao& C : Definicao.Colunas) {
    auto* Titulo = CriaEm<TLabel>(Dono, Container, "Lb" + C.Nome);
    Titulo->SetCaption(C.Titulo);
    Titulo->Font()->SetBold(true);
    Titulo->SetBounds(Esquerda, Topo, C.Largura, AlturaTituloRepeticao);
    Esquerda += C.Largura + MargemRepeticao;
  }
  FCaixa = CriaEm<TScrollBox>(Dono, Container, "Sb" + Definicao.Nome);
  FCaixa->SetBounds(8, Topo + AlturaTituloRepeticao + 2, Esquerda - 8 + LarguraRolagemRepeticao,
                    TopoPrimeiraRepeticao + Definicao.Passo * LinhasVisiveisRepeticao);
}

int TRepeticao::Fundo() const { return FCaixa->Top() + FCaixa->Height(); }

int TRepeticao::Direita() const { return FCaixa->Left() + FCaixa->Width(); }

// With a Passo of 25, rows 0 to 7 go at 8, 33 and so on to 183. Row 8 also goes at 183, after the
// scroll has lifted row 7 to 158. The definition needs at least one column, as the last row's
// place is read from its first edit.
int TRepeticao::Adiciona() {
  const int Indice = Quantidade();
  const int Topo = TopoPrimeiraRepeticao + FDefinicao.Passo * std::min(Indice, LinhasVisiveisRepeticao - 1);
  // The row before sits right above the new one, wherever the box had scrolled.
  if (Indice > 0) FCaixa->ScrollBy(Topo - FDefinicao.Passo - FLinhas.back().front()->Top());
  std::vector<TWinControl*>& Linha = FLinhas.emplace_back();
  int Esquerda = MargemRepeticao;
  for (const DefinicaoColunaRepeticao& C : FDefinicao.Colunas) {
    // Names count from 1 though indexes count from 0: index 1 of a column gets the suffix 2.
    TWinControl* Edit = CriaEditRepeticao(FDono, C, C.Nome + std::to_string(Indice + 1));
    Edit->SetParent(FCaixa);
    Edit->SetBounds(Esquerda, Topo, C.Largura, Edit->Height());
    // The box shows the row whose edit takes the focus, a row above the
    // box coming down to the first row's place.
    Edit->OnEnter = [this, Edit](TComponent*) {
      // Top moves with the scrolling: an edit at -42 needs a scroll of 50 to land at 8. The
      // handler holds this object's address, so an object with rows must not be moved.
      if (Edit->Top() < TopoPrimeiraRepeticao) FCaixa->ScrollBy(TopoPrimeiraRepeticao - Edit->Top());
      else FCaixa->ScrollInView(*Edit);
    };
    Linha.push_back(Edit);
    Esquerda += C.Largura + MargemRepeticao;
  }
  return Indice;
}

TWinControl* TRepeticao::Controle(int Linha, const std::string& Coluna) const {
  if (Linha < 0 || Linha >= Quantidade()) return nullptr;
  // The column's position in the definition is also its edit's position in the row, because
  // Adiciona pushes them in that order.
  for (size_t I = 0; I < FDefinicao.Colunas.size(); ++I)
    if (FDefinicao.Colunas[I].Nome == Coluna) return FLinhas[static_cast<size_t>(Linha)][I];
  return nullptr;
}

void TTelaGenerica::CriaRepeticoes(int& Topo, int& Direita) {
  for (const DefinicaoRepeticao& R : FDefinicao.Repeticoes) {
    // Topo moves down past each box, so the next block starts below it.
    const TRepeticao& Criada = FRepeticoes.emplace_back(*this, *FPanelDados, R, Topo + 4);
    Topo = Criada.Fundo() + 6;
    Direita = std::max(Direita, Criada.Direita());
  }
}

TRepeticao* TTelaGenerica::Repeticao(const std::string& Nome) {
  for (TRepeticao& R : FRepeticoes)
    if (R.Definicao().Nome == Nome) return &R;
  return nullptr;
}
