// A tree view drawn offscreen: the Qt tree shows the model's nodes, their
// colours, open branches and selection, and clicks, double clicks, branches
// closed and keys reach the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTreeWidget>
#include <cstdlib>

#include "platform/ui/TreeView.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {
QTreeWidget* Vista() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* V = W->findChild<QTreeWidget*>(); V && W->isVisible()) return V;
  return nullptr;
}
}  // namespace

TEST(ArvoreQt, VistaSegueOModeloEDevolveOsCliques) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TForm Form(nullptr);
  Form.SetName("Arvore");
  Form.SetCaption("Árvore");
  Form.SetClientWidth(240);
  Form.SetClientHeight(160);
  auto* Arvore = new TTreeView(&Form);
  Arvore->SetName("TVAreas");
  Arvore->SetParent(&Form);
  Arvore->SetBounds(8, 8, 224, 144);
  TTreeNodes& Itens = Arvore->Items();
  TTreeNode* Vendas = Itens.AddChildObject(nullptr, "Vendas", 1);
  TTreeNode* Loja = Itens.AddChildObject(Vendas, "Loja", 3);
  Itens.AddChildObject(nullptr, "Compras", 2);
  Arvore->FullExpand();
  Arvore->SetSelected(Loja);
  Loja->SetColor(clRed);
  std::vector<int64_t> Duplos;
  Arvore->OnDblClick = [&](TComponent*) { Duplos.push_back(Arvore->Selected()->Data()); };

  Form.Show();
  QTreeWidget* V = Vista();
  ASSERT_NE(V, nullptr);
  ASSERT_EQ(V->topLevelItemCount(), 2);
  QTreeWidgetItem* ItemVendas = V->topLevelItem(0);
  EXPECT_EQ(ItemVendas->text(0), QString("Vendas"));
  ASSERT_EQ(ItemVendas->childCount(), 1);
  EXPECT_EQ(ItemVendas->child(0)->text(0), QString("Loja"));
  // A node's own colour; the others keep the view's.
  EXPECT_EQ(ItemVendas->child(0)->foreground(0).color(), QColor(255, 0, 0));
  EXPECT_EQ(ItemVendas->foreground(0).style(), Qt::NoBrush);
  EXPECT_TRUE(ItemVendas->isExpanded());
  EXPECT_EQ(V->currentItem(), ItemVendas->child(0));

  // A click selects in the model; a double click reaches OnDblClick.
  emit V->itemClicked(V->topLevelItem(1), 0);
  EXPECT_EQ(Arvore->Selected()->Text(), "Compras");
  emit V->itemDoubleClicked(ItemVendas, 0);
  EXPECT_EQ(Duplos, std::vector<int64_t>{1});
  EXPECT_EQ(V->currentItem(), ItemVendas);

  // Keys go to the model, which the view follows.
  V->setFocus();
  QKeyEvent Baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(V, &Baixo);
  EXPECT_EQ(Arvore->Selected(), Loja);
  EXPECT_EQ(V->currentItem(), ItemVendas->child(0));

  // A branch closed in the view closes in the model, which selects it.
  ItemVendas->setExpanded(false);
  EXPECT_FALSE(Vendas->Expanded());
  EXPECT_EQ(Arvore->Selected(), Vendas);
  EXPECT_EQ(V->currentItem(), ItemVendas);

  // New nodes in the model: the view is built again.
  Itens.AddChildObject(nullptr, "Administração", 4);
  Arvore->CustomSort([](const TTreeNode& A, const TTreeNode& B) { return A.Text().compare(B.Text()); });
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/ArvoreQt.png";
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  ASSERT_EQ(V->topLevelItemCount(), 3);
  EXPECT_EQ(V->topLevelItem(0)->text(0), QString("Administração"));
  EXPECT_EQ(V->currentItem()->text(0), QString("Vendas"));
  const QImage Imagem(QString::fromStdString(Arquivo));
  EXPECT_EQ(Imagem.width(), 240);
  EXPECT_EQ(Imagem.height(), 160);
  Form.Close();
}
