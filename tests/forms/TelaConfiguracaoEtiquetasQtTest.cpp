// The label layout editors drawn offscreen, kept as PNG pictures beside
// the test program: the text layout with its label and page groups and its
// fields, the thermal layout with its Eltron panel, fields and items, and
// the graphic layout with its fields and items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Three tests, one for each kind of label layout, take the same path: insert a label type and a
// layout with its details, build the form through its factory, open record 1, find its window by
// title, check captions and write a picture. They differ in the form class, in the printer
// standard stored with the layout and in the details. Each has its own session and its own picture
// file, so none relies on rows or pictures of another.
TEST(TelaConfiguracaoEtiquetasQt, LayoutDeTextoComCamposEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Field 11 takes its content from a column and field 12 from a fixed text, so both ways of
  // filling a field are on the screen.
  Sessao.Executa({
      "insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
      " 'select P.PK, P.DESCRICAO from PRODUTOS P where P.PK = :iPk')",
      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
      " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR)"
      " values (1, 1, 'Gôndola de preços', 1, 1, 8, 40, 2, 66, 6, 'S', 2, 0)",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values (11, 1, 1, 0, 'DESCRICAO')",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, TEXTOFIXO) values (12, 1, 3, 0, 'Preço')",
  });
  // The pointer owns the form until the test ends; the reference below only saves dereferencing
  // it.
  std::unique_ptr<TTelaGenerica> Janela(TelaDaClasse("TCadConfiguracaoEtiquetas").Fabrica(nullptr));
  TTelaGenerica& Tela = *Janela;
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
  // The other layout forms have titles that begin alike, so this prefix is enough only because one
  // such form is open in each test.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Etiquetas"))) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Descrição", "Tipo da Etiqueta", "Altura", "Largura", "Colunas",
                              "Margem Superior", "Linhas por Página", "Texto Fixo", "Expressão a Interpretar"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Both fields name layout 1, the record opened, and must arrive as its details.
  EXPECT_EQ(Tela.DataSetPorNome("cdsCamposEtiqueta")->RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoEtiquetas.png";
  // Without this an old picture could hide a failure to write the new one.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}

// The thermal form shows a panel that suits the printer standard, so here the labels are checked
// both for what must appear and for what must stay hidden.
TEST(TelaConfiguracaoEtiquetasQt, LayoutTermicoComPainelEltronEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Standard 3 is stored with the layout, along with a temperature of 7. One field goes by an
  // expression, and one image row of type 3 has a width and a line thickness but no file name.
  Sessao.Executa({
      "insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
      " 'select P.PK, P.DESCRICAO from PRODUTOS P where P.PK = :iPk')",
      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
      " COLUNAS, TEMPERATURA, ESPACOENTRECARREIRAS, MARGEMESQUERDA) values (1, 1, 'Gôndola térmica', 1, 3, 184, 272, 3, 7,"
      " 24, 0)",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, FONTE,"
      " EXPRESSAO) values (11, 1, 1, 10, 15, 2, 'DESCRICAO')",
      "insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, TOPO, ESQUERDA, LARGURA,"
      " ESPESSURALINHA) values (21, 1, 3, 5, 0, 200, 2)",
  });
  std::unique_ptr<TTelaGenerica> Janela(TelaDaClasse("TLibCadConfigEtiquetasCodBarras").Fabrica(nullptr));
  TTelaGenerica& Tela = *Janela;
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Etiquetas de Código"))) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  // Only visible labels count here, unlike in the other two tests: a label inside a hidden panel
  // still exists as a child and would spoil the negative check below. It also requires the window
  // to be shown first.
  for (QLabel* L : W->findChildren<QLabel*>())
    if (L->isVisible()) Rotulos.insert(L->text());
  // Captions are compared to the letter, including the space at the end of the first one.
  for (const char* Caption : {"Padrãop da Impressora: ", "Escuridão (**)", "Linhas entre Etiquetas", "Topo",
                              "Formato de Impressão do Campo", "Nome Arquivo Imagem", "Tipo Campo",
                              "EVITE temperaturas elevadas sem necessidade."}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // This caption must not be visible with standard 3; it is the only check that would notice
  // another standard's controls being shown as well.
  EXPECT_FALSE(Rotulos.count(QString::fromUtf8("Avanço")));
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfigEtiquetasCodBarras.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}

// The graphic form takes fractional measures, a font and colours, so its rows carry values such as
// 25.4 by 63.5, Arial and clBlack, which the other two layouts do not have.
TEST(TelaConfiguracaoEtiquetasQt, LayoutGraficoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The item of type 6 starts at 0.5 and is 62 wide and 24 high, so it ends at 62.5 and 24.5, just
  // inside the label of 63.5 by 25.4. The field at 2.5 and 3 starts within it.
  Sessao.Executa({
      "insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
      " 'select P.PK, P.DESCRICAO from PRODUTOS P where P.PK = :iPk')",
      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
      " COLUNAS, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA, CARREIRASPORPAGINA, PAPELCARTA)"
      " values (1, 1, 'Gôndola A4', 1, 2, 25.4, 63.5, 3, 10, 10, 5, 10, 'N')",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, ALINHAMENTO,"
      " NOMEFONTE, CORFONTE, TAMANHOFONTE, CAMPO) values (11, 1, 1, 2.5, 3, 'E', 'Arial', 'clBlack', 9, 'DESCRICAO')",
      "insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, TOPO, ESQUERDA, ALTURA, LARGURA,"
      " ESPESSURALINHA, COR, CORBORDA, ORDEM) values (21, 1, 6, 0.5, 0.5, 24, 62, 0.3, 'clBlack', 'clBlack', 1)",
  });
  std::unique_ptr<TTelaGenerica> Janela(TelaDaClasse("TCadConfiguracaoEtiquetasGrafica").Fabrica(nullptr));
  TTelaGenerica& Tela = *Janela;
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
  // The longer prefix tells this form's title from that of the text layout.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Etiquetas - Gráfica"))) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  // Hidden labels are taken too, so the captions below need only exist somewhere in the window.
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Carreiras por Página", "Papel", "Alinhamento", "Comprimento", "Cor Borda", "Ordem",
                              "Exemplo", "AaBbYyZz", "Tipo Interno"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoEtiquetasGrafica.png";
  std::filesystem::remove(Arquivo);
  // Stops the test when writing fails, as reading the file back would then add nothing.
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
