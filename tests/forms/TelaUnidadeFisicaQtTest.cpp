// The unit screen drawn offscreen with both conversion boxes filled, kept as
// a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens the unit screen on a unit that has a conversion on either side and checks that each detail
// loads its one row and that both group boxes are in the window. The units are inserted before the
// conversions that refer to them, and all rows before the screen is opened. The picture is saved
// last, with the screen still showing.
TEST(TelaUnidadeFisicaQt, ConversoesDosDoisLadosEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (1, 1, 'CX',"
      " 'CAIXA', 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (2, 1, 'UN',"
      " 'UNIDADE', 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (3, 1, 'DZ',"
      " 'DÚZIA', 'N')",
      "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR) values (1, 1, 3, 2)",
      "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR) values (2, 3, 2, 12)",
  });
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadUnidadeFisica"));
  // Unit 3, DZ, is the reduced side of conversion 1 (from CX, factor 2) and the increased side of
  // conversion 2 (to UN, factor 12), which gives one row in each detail.
  ASSERT_TRUE(Tela.Abre(3));
  Tela.Show();
  EXPECT_EQ(Tela.Detalhe("Acrescidas")->DataSet.RecordCount(), 1);
  EXPECT_EQ(Tela.Detalhe("Reduzidas")->DataSet.RecordCount(), 1);

  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Unidade Física - Consulta")) W = J;
  // The search for group boxes below needs a window, and W is null if no visible one has the
  // title.
  ASSERT_NE(W, nullptr);
  std::set<QString> Grupos;
  for (QGroupBox* G : W->findChildren<QGroupBox*>()) Grupos.insert(G->title());
  EXPECT_TRUE(Grupos.count("Acrescidas"));
  EXPECT_TRUE(Grupos.count("Reduzidas"));
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaUnidadeFisica.png";
  // Clears the picture of an earlier run, so that the one loaded below was written by this run.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
