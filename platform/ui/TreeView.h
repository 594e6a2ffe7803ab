#pragma once
// The tree view: nodes holding a text, in a colour of their own or the
// view's, and an integer, each with its children, shown expanded or
// collapsed, one of them selected. The arrows move the
// selection among the nodes shown and open and close branches; the back end
// hands clicks and double clicks on a node back to the view.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

class TTreeView;

class TTreeNode {
public:
  TTreeNode(TTreeView& Arvore, TTreeNode* Pai, std::string Texto, int64_t Dado);
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return FText; }
  int64_t Data() const { return FData; }
  // The text's colour; clDefault leaves the view's own.
  TColor Color() const { return FColor; }
  void SetColor(TColor Valor);
  TTreeNode* Parent() const { return FParent; }
  int Count() const { return static_cast<int>(FFilhos.size()); }
  TTreeNode* Item(int Indice) const { return FFilhos[static_cast<size_t>(Indice)].get(); }
  // 0 at the top of the tree.
  int Level() const;
  bool Expanded() const { return FExpanded; }
  // Collapsing the branch of the selected node selects this one.
  void SetExpanded(bool Valor);
  // Tree order: the first child, else the next sibling of this node or of its nearest parent that has one.
  TTreeNode* GetNext() const;

private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeView& FArvore;
  TTreeNode* FParent;
  std::string FText;
  int64_t FData;
  TColor FColor = clDefault;
  bool FExpanded = false;
  std::vector<std::unique_ptr<TTreeNode>> FFilhos;
};

class TTreeNodes {
public:
  explicit TTreeNodes(TTreeView& Arvore) : FArvore(Arvore) {}
  // A last child of Pai; a null Pai adds at the top of the tree.
  TTreeNode* AddChildObject(TTreeNode* Pai, const std::string& Texto, int64_t Dado);
  // Every node goes; none is selected.
  void Clear();
  // The nodes at every level.
  int Count() const;
  TTreeNode* GetFirstNode() const { return FRaizes.empty() ? nullptr : FRaizes.front().get(); }

private:
  friend class TTreeNode;
  friend class TTreeView;
  TTreeView& FArvore;
  std::vector<std::unique_ptr<TTreeNode>> FRaizes;
};

using TTVChangedEvent = std::function<void(TComponent* Sender, TTreeNode* Node)>;

class TTreeView : public TWinControl {
  KV_CLASSE
public:
  explicit TTreeView(TComponent* AOwner);

  TTreeNodes& Items() { return FItems; }
  const TTreeNodes& Items() const { return FItems; }
  TTreeNode* Selected() const { return FSelected; }
  // OnChange when the selection changes.
  void SetSelected(TTreeNode* No);
  void FullExpand();
  // The children of every node, at every level, in the order of Compara (below 0: A first).
  void CustomSort(const std::function<int(const TTreeNode& A, const TTreeNode& B)>& Compara);

  // Up and Down move among the nodes shown; Left collapses or goes to the
  // parent, Right expands or goes to the first child.
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool QuerTecla(uint16_t Key) const override;
  // Used by the back ends: a click on a node selects it; a double click also reaches OnDblClick.
  void ClicaNo(TTreeNode* No, bool Duplo);
  // Grows with each change of the nodes or their order, so that a back end knows when to read them again.
  uint64_t Versao() const { return FVersao; }

  TTVChangedEvent OnChange;

private:
  friend class TTreeNode;
  friend class TTreeNodes;
  std::vector<TTreeNode*> NosVisiveis() const;
  TTreeNodes FItems{*this};
  TTreeNode* FSelected = nullptr;
  uint64_t FVersao = 0;
};
