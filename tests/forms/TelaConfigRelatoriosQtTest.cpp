// The report layout editor drawn offscreen, kept as a PNG picture beside the
// test program: the layout's fields, the sort entries, the areas and, under
// them, the items and accumulators of the area shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/cadastros/CadConfigRelatorios.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens a report layout with one sort entry, one area, two items and one accumulator, then checks
// labels, item count and picture. The rows hang together as query 1, layout 1 and area 1, with the
// items and the accumulator under the area. Opening the layout must therefore fill the lower lists
// through the area, which is what the count of items proves before the picture is taken.
TEST(TelaConfigRelatoriosQt, LayoutComAreaItensEAcumuladoresEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Inserted parents first, so that every row finds the one its foreign key names. The items are
  // the query's two columns, and the accumulator adds up the second, VALOR.
  Sessao.Executa({
      "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Vendas por vendedor',"
      " 'select VENDEDOR, VALOR from VENDAS')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO, FK_SELECTSRELATORIOS, LINHASPORPOLEGADA, PAISAGEM,"
      " IMPRIMECOMPACTADO, FLAGSISTEMA) values (1, 1, 'Vendas por vendedor', 1, 6, 'N', 'S', 'N')",
      "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
      " values (1, 1, 1, 'VENDEDOR', 'S', 'N')",
      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
      " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1, 1, 1, 4, 1, 'N', 'S')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA, NOMECAMPO, FK_TIPOCAMPO)"
      " values (1, 1, 1, 1, 'VENDEDOR', 2)",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
      " FK_TIPOCAMPO) values (2, 1, 1, 40, 'VALOR', 9, 2, 2)",
      "insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPORESUMO, NOME, EXPRESSAOAACUMULAR)"
      " values (1, 1, 1, 'TOTAL', 'VALOR')",
  });
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
  // The title is compared by its beginning only, and hidden windows are passed over.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Relatorios"))) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  // Labels are gathered from the whole window, whether visible or not, with repeated captions kept
  // once.
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Descrição", "Tipo Relatório", "Campo Ordenação", "Tipo da Área",
                              "Linhas Altura", "Texto Fixo", "Expressão"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Both items belong to area 1, the layout's only area, so it is the current one without any move
  // of the cursor.
  EXPECT_EQ(Tela.DataSetPorNome("cdsCamposRelatorios")->RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfigRelatorios.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  // A null image means that the file is missing or cannot be decoded.
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
