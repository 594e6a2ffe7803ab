// The region screen drawn offscreen in its form view and its grid view, kept
// as PNG pictures beside the test program: captions with their accents,
// labels in one column, the tab order from top to bottom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Fills the region table with twelve rows and drives one generic screen through its form view and
// then its grid view, saving a picture of each. The form checks read the Qt labels for the layout
// and the screen's own controls for the tab order. The grid is drawn last and stays showing, so
// the closing checks read its rows and headings from the Qt table.
TEST(TelaRegiaoQt, VisaoFormEVisaoGridEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  std::vector<std::string> Regioes;
  for (int I = 1; I <= 12; ++I)
    Regioes.push_back("insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO, OBSERVACAO) values (" +
                      std::to_string(I) + ", 1, " + std::to_string(I * 10) + ", 'REGIÃO " + std::to_string(I) +
                      "', 'Observação da região')");
  Sessao.Executa(Regioes);
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadRegiao"));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();

  QWidget* W = JanelaVisivel("Região - Consulta");
  ASSERT_NE(W, nullptr);
  std::map<QString, QLabel*> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos[L->text()] = L;
  for (const char* Caption : {"Código", "Descrição", "Observação"}) {
    SCOPED_TRACE(Caption);
    // Stops before the lookups below, since operator[] on a missing caption would insert a null
    // pointer that is then dereferenced.
    ASSERT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
    // The x of a widget is relative to its parent, so equal values mean one column for labels that
    // share a parent.
    EXPECT_EQ(Rotulos[QString::fromUtf8(Caption)]->x(), Rotulos[QString::fromUtf8("Código")]->x());
  }
  std::vector<TWinControl*> Ordem;
  Tela.PanelDados().GetTabOrderList(Ordem);
  // Starts below zero so that the first field may stand at position 0; each field must then come
  // later in the list than the one before, though other controls may lie between them.
  int Topo = -1;
  for (const char* Campo : {"CodRegiao", "Descricao", "Observacao"}) {
    SCOPED_TRACE(Campo);
    TWinControl* C = Tela.ControleDoCampo(Campo);
    const auto Posicao = std::find(Ordem.begin(), Ordem.end(), C) - Ordem.begin();
    EXPECT_GT(Posicao, Topo);
    Topo = static_cast<int>(Posicao);
  }

  const struct {
    const char* Arquivo;
    bool Grid;
  } Vistas[] = {{"/TelaRegiaoForm.png", false}, {"/TelaRegiaoGrid.png", true}};
  for (const auto& V : Vistas) {
    SCOPED_TRACE(V.Arquivo);
    if (V.Grid) {
      Tela.Barra().CarregaListaPesquisa();  // what the reload button does under its wait window
      Tela.Barra().BotaoGrid()->Click();
    }
    // One of the two is visible at a time: the panel in the first view, the grid in the second.
    EXPECT_EQ(Tela.Grid().Visible(), V.Grid);
    EXPECT_EQ(Tela.PanelDados().Visible(), !V.Grid);
    const std::string Arquivo = std::string(PASTA_SAIDA) + V.Arquivo;
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  }
  QTableView* Tabela = W->findChild<QTableView*>();
  ASSERT_NE(Tabela, nullptr);
  EXPECT_EQ(Tabela->model()->rowCount(), 12);
  // Sections count from 0, so 1 is the second column.
  EXPECT_EQ(Tabela->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descrição"));
  Tela.Close();
}
