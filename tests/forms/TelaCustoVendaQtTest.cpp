// The cost comparison selection drawn offscreen in each of its three modes,
// kept as PNG pictures beside the test program: the labels of the mode, the
// hidden inputs drawing nothing, the window as tall as its visible rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "forms/faturamento/SelRelatoriosVendas.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Seeds no rows: the form is built straight from the mode number, shown, and then inspected
// through the Qt widgets behind it rather than through its own members. One table row per mode
// carries the window title's ending, the picture's name and the captions expected and not
// expected. The loop leaves each window's height behind for a comparison made after all the modes
// have run.
TEST(TelaCustoVendaQt, TresModosEmPng) {
  // Qt reads this variable when the application object is created, so it has to be set before
  // anything can create one.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  const struct {
    int Modo;
    const char *Nome, *Arquivo;
    std::set<std::string> Mostrados, Ocultos;
  } Modos[] = {
      {0, "Produtos", "/TelaCustoVendaProdutos.png", {"Fornecedor", "Grupo de Produto", "Menor que"},
       {"Fornecedor Final", "Tipo de Grupo de Produto", "Grupo de Produto Final"}},
      {1, "Fornecedores", "/TelaCustoVendaFornecedores.png", {"Fornecedor Inicial", "Fornecedor Final", "Grupo de Produto"},
       {"Menor que", "Tipo de Grupo de Produto", "Grupo de Produto Final"}},
      {2, "Grupo de Produtos", "/TelaCustoVendaGrupos.png",
       {"Fornecedor", "Tipo de Grupo de Produto", "Grupo de Produto Inicial", "Grupo de Produto Final"},
       {"Fornecedor Final", "Menor que"}},
  };
  int Alturas[3] = {};
  for (const auto& M : Modos) {
    SCOPED_TRACE(M.Nome);
    TSelConsultaCustoVenda Tela(nullptr, M.Modo);
    Tela.Show();
    QWidget* W =
        JanelaVisivel(QString::fromUtf8("Seleção Consulta Comparativo de Preços de Custo e Venda por ") +
                      QString::fromUtf8(M.Nome));
    ASSERT_NE(W, nullptr);
    // A hidden label still exists as a child widget, so the visibility filter is what makes the
    // absent captions meaningful.
    std::set<std::string> Rotulos;
    for (QLabel* L : W->findChildren<QLabel*>())
      if (L->isVisible()) Rotulos.insert(L->text().toStdString());
    for (const std::string& R : M.Mostrados) EXPECT_TRUE(Rotulos.count(R)) << R;
    for (const std::string& R : M.Ocultos) EXPECT_FALSE(Rotulos.count(R)) << R;
    Alturas[M.Modo] = W->height();
    const std::string Arquivo = std::string(PASTA_SAIDA) + M.Arquivo;
    // An earlier run's picture would satisfy the load check below even if nothing were written
    // now.
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
    Tela.Close();
  }
  // Mode 1 lists three visible captions and mode 2 four, so the window of mode 2 must be the
  // taller.
  EXPECT_LT(Alturas[1], Alturas[2]);
}
