// The tests' screen with items drawn offscreen while its layout is edited,
// kept as a PNG picture beside the test program: the items' group box with
// its toolbar, the item's captioned fields and the grid of the items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/TelaItensTeste.h"

TEST(TelaItensQt, ItensEmEdicaoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  PreparaItens(Sessao, 3);
  TTelaGenerica Tela(nullptr, TelaItensTeste());
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Layouts - Consulta")) W = J;
  ASSERT_NE(W, nullptr);
  Tela.Barra().BotaoAltera()->Click();
  ASSERT_EQ(Tela.Barra().Modo(), 2);
  QGroupBox* Grupo = nullptr;
  for (QGroupBox* G : W->findChildren<QGroupBox*>())
    if (G->title() == QString::fromUtf8("Áreas")) Grupo = G;
  ASSERT_NE(Grupo, nullptr);
  std::map<QString, QLabel*> Rotulos;
  for (QLabel* L : Grupo->findChildren<QLabel*>()) Rotulos[L->text()] = L;
  for (const char* Caption : {"Ordem", "Tipo de área", "Altura da linha"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // The fields under one another start in one column.
  EXPECT_EQ(Rotulos[QString::fromUtf8("Ordem")]->x(), Rotulos[QString::fromUtf8("Tipo de área")]->x());
  QTableView* Itens = Grupo->findChild<QTableView*>();
  ASSERT_NE(Itens, nullptr);
  EXPECT_EQ(Itens->model()->rowCount(), 3);
  EXPECT_EQ(Itens->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Tipo de área"));

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaItensForm.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Sim");
  Tela.Barra().BotaoCancela()->Click();
  EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  Tela.Close();
}
