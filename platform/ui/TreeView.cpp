/*
 * Builds a tree of nodes owned by their parents, keeps one of them selected and moves that
 * selection by keys and clicks. Walks over the whole tree follow GetNext, while the arrow keys
 * work on the flat list from NosVisiveis. Changes of selection go through SetSelected, which
 * raises OnChange, except in Clear. Adding, clearing, sorting and recolouring raise FVersao;
 * expanding and collapsing do not.
 */
#include "platform/ui/TreeView.h"

#include <algorithm>

KV_DEFINE_CLASSE(TTreeView, TWinControl, )

TTreeNode::TTreeNode(TTreeView& Arvore, TTreeNode* Pai, std::string Texto, int64_t Dado)
    : FArvore(Arvore), FParent(Pai), FText(std::move(Texto)), FData(Dado) {}

int TTreeNode::Level() const {
  int Nivel = 0;
  for (const TTreeNode* P = FParent; P; P = P->FParent) ++Nivel;
  return Nivel;
}

void TTreeNode::SetColor(TColor Valor) {
  FColor = Valor;
  ++FArvore.FVersao;
}

void TTreeNode::SetExpanded(bool Valor) {
  FExpanded = Valor;
  if (Valor) return;
  // Climbs from the selected node; if this one is above it, the selection moves here rather than
  // staying on a hidden node.
  for (const TTreeNode* P = FArvore.Selected(); P; P = P->FParent)
    if (P->FParent == this) return FArvore.SetSelected(this);
}

TTreeNode* TTreeNode::GetNext() const {
  if (!FFilhos.empty()) return FFilhos.front().get();
  // With no children, climbs until some level has a next sibling: with A holding B and C, then D,
  // the node after C is D. The last node gives null.
  for (const TTreeNode* No = this; No; No = No->FParent) {
    const auto& Irmaos = No->FParent ? No->FParent->FFilhos : FArvore.FItems.FRaizes;
    const auto It = std::find_if(Irmaos.begin(), Irmaos.end(), [No](const auto& I) { return I.get() == No; });
    if (It + 1 != Irmaos.end()) return (It + 1)->get();
  }
  return nullptr;
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Pai, const std::string& Texto, int64_t Dado) {
  auto& Lista = Pai ? Pai->FFilhos : FRaizes;
  // The list holds pointers, so a node keeps its address when the list grows or is sorted.
  Lista.push_back(std::make_unique<TTreeNode>(FArvore, Pai, Texto, Dado));
  ++FArvore.FVersao;
  return Lista.back().get();
}

void TTreeNodes::Clear() {
  // Dropped before the nodes are freed, so it never dangles; OnChange is not called.
  FArvore.FSelected = nullptr;
  FRaizes.clear();
  ++FArvore.FVersao;
}

int TTreeNodes::Count() const {
  int Total = 0;
  for (const TTreeNode* No = GetFirstNode(); No; No = No->GetNext()) ++Total;
  return Total;
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

void TTreeView::SetSelected(TTreeNode* No) {
  if (No == FSelected) return;
  FSelected = No;
  if (OnChange) OnChange(this, No);
}

void TTreeView::FullExpand() {
  for (TTreeNode* No = FItems.GetFirstNode(); No; No = No->GetNext()) No->FExpanded = true;
}

void TTreeView::CustomSort(const std::function<int(const TTreeNode& A, const TTreeNode& B)>& Compara) {
  const auto Ordena = [&Compara](std::vector<std::unique_ptr<TTreeNode>>& Lista) {
    std::stable_sort(Lista.begin(), Lista.end(), [&Compara](const auto& A, const auto& B) { return Compara(*A, *B) < 0; });
  };
  Ordena(FItems.FRaizes);
  // Each node's children are sorted before GetNext steps into them, so the walk still reaches
  // every node once.
  for (TTreeNode* No = FItems.GetFirstNode(); No; No = No->GetNext()) Ordena(No->FFilhos);
  ++FVersao;
}

std::vector<TTreeNode*> TTreeView::NosVisiveis() const {
  std::vector<TTreeNode*> Lista;
  const std::function<void(const std::vector<std::unique_ptr<TTreeNode>>&)> Acrescenta = [&](const auto& Nos) {
    for (const auto& No : Nos) {
      Lista.push_back(No.get());
      // A node comes before its children; below a collapsed node nothing is listed, even branches
      // still marked expanded.
      if (No->FExpanded) Acrescenta(No->FFilhos);
    }
  };
  Acrescenta(FItems.FRaizes);
  return Lista;
}

void TTreeView::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  using namespace Teclas;
  if (Key == VK_UP || Key == VK_DOWN) {
    const std::vector<TTreeNode*> Lista = NosVisiveis();
    if (Lista.empty()) return;
    const auto It = std::find(Lista.begin(), Lista.end(), FSelected);
    // With nothing selected, or a selection inside a collapsed branch, either key starts at the
    // first node.
    if (It == Lista.end()) return SetSelected(Lista.front());
    if (Key == VK_UP && It != Lista.begin()) SetSelected(*(It - 1));
    if (Key == VK_DOWN && It + 1 != Lista.end()) SetSelected(*(It + 1));
  } else if (Key == VK_LEFT && FSelected) {
    if (FSelected->FExpanded && FSelected->Count() > 0) FSelected->SetExpanded(false);
    else if (FSelected->FParent) SetSelected(FSelected->FParent);
  } else if (Key == VK_RIGHT && FSelected && FSelected->Count() > 0) {
    if (!FSelected->FExpanded) FSelected->SetExpanded(true);
    else SetSelected(FSelected->Item(0));
  }
}

bool TTreeView::QuerTecla(uint16_t Key) const {
  return Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT || Key == Teclas::VK_UP || Key == Teclas::VK_DOWN;
}

void TTreeView::ClicaNo(TTreeNode* No, bool Duplo) {
  // Selected first, so the click handlers already find this node in Selected().
  SetSelected(No);
  if (!Duplo) Click();
  else if (OnDblClick) OnDblClick(this);
}
