#include "platform/ui/TreeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"

namespace {

// The nodes in tree order, each indented by its level.
std::vector<std::string> Linhas(const TTreeView& Arvore) {
  std::vector<std::string> L;
  for (const TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    L.push_back(std::string(2 * No->Level(), ' ') + No->Text());
  return L;
}

// B, A (A2 (A2x), A1), C: added out of order.
void Preenche(TTreeView& Arvore) {
  TTreeNodes& Itens = Arvore.Items();
  Itens.AddChildObject(nullptr, "B", 2);
  TTreeNode* A = Itens.AddChildObject(nullptr, "A", 1);
  Itens.AddChildObject(Itens.AddChildObject(A, "A2", 12), "A2x", 121);
  Itens.AddChildObject(A, "A1", 11);
  Itens.AddChildObject(nullptr, "C", 3);
}

}  // namespace

TEST(TreeView, OrdemDaArvoreEOrdenacaoEmTodosOsNiveis) {
  TForm Form(nullptr);
  auto* Arvore = new TTreeView(&Form);
  Arvore->SetParent(&Form);
  Preenche(*Arvore);
  EXPECT_EQ(Linhas(*Arvore), (std::vector<std::string>{"B", "A", "  A2", "    A2x", "  A1", "C"}));
  EXPECT_EQ(Arvore->Items().Count(), 6);
  const uint64_t Versao = Arvore->Versao();
  Arvore->CustomSort([](const TTreeNode& X, const TTreeNode& Y) { return X.Text().compare(Y.Text()); });
  EXPECT_EQ(Linhas(*Arvore), (std::vector<std::string>{"A", "  A1", "  A2", "    A2x", "B", "C"}));
  EXPECT_GT(Arvore->Versao(), Versao);
  Arvore->SetSelected(Arvore->Items().GetFirstNode());
  Arvore->Items().Clear();
  EXPECT_EQ(Arvore->Selected(), nullptr);
  EXPECT_EQ(Arvore->Items().Count(), 0);
}

// Keys pressed on the focused tree of a form shown: the arrows stay in the
// tree and move its selection among the nodes shown.
TEST(TreeView, SetasMovemASelecaoEntreOsNosVisiveis) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* Arvore = new TTreeView(&Form);
  Arvore->SetParent(&Form);
  auto* Botao = new TButton(&Form);
  Botao->SetParent(&Form);
  Preenche(*Arvore);
  Arvore->Items().GetFirstNode()->GetNext()->SetExpanded(true);  // A open, A2 closed
  std::vector<std::string> Mudancas;
  Arvore->OnChange = [&](TComponent*, TTreeNode* No) { Mudancas.push_back(No ? No->Text() : "-"); };
  const struct {
    uint16_t Tecla;
    const char* Selecionado;
  } Passos[] = {
      {Teclas::VK_DOWN, "B"},   // none selected: the first node
      {Teclas::VK_DOWN, "A"},
      {Teclas::VK_DOWN, "A2"},  // A2x is hidden
      {Teclas::VK_DOWN, "A1"},
      {Teclas::VK_UP, "A2"},
      {Teclas::VK_RIGHT, "A2"},  // opens A2
      {Teclas::VK_DOWN, "A2x"},
      {Teclas::VK_LEFT, "A2"},  // to the parent
      {Teclas::VK_LEFT, "A2"},  // closes A2
      {Teclas::VK_LEFT, "A"},
      {Teclas::VK_UP, "B"},
      {Teclas::VK_UP, "B"},  // already the first
  };
  Driver.QuandoAbrir([&](TCustomForm&) {
    ASSERT_EQ(Form.ActiveControl(), Arvore);
    for (const auto& P : Passos) {
      TDriverSemJanela::Pressiona(P.Tecla);
      ASSERT_NE(Arvore->Selected(), nullptr);
      EXPECT_EQ(Arvore->Selected()->Text(), P.Selecionado);
      EXPECT_EQ(Form.ActiveControl(), Arvore);
    }
    // Closing the branch that holds the selection selects the branch.
    TTreeNode* A = Arvore->Items().GetFirstNode()->GetNext();
    Arvore->ClicaNo(A->Item(0)->Item(0), false);
    A->SetExpanded(false);
    EXPECT_EQ(Arvore->Selected(), A);
    Form.SetModalResult(mrOk);
  });
  Form.ShowModal();
  EXPECT_EQ(Mudancas, (std::vector<std::string>{"B", "A", "A2", "A1", "A2", "A2x", "A2", "A", "B", "A2x", "A"}));
}
