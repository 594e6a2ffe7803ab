// The text label layout editor drawn offscreen, kept as a PNG picture beside
// the test program: the layout with its label and page groups and its fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/forms/SessaoTelas.h"

namespace {
int Argc = 1;
char NomePrograma[] = "teste";
char* Argv[] = {NomePrograma, nullptr};
}  // namespace

TEST(TelaConfiguracaoEtiquetasQt, LayoutDeTextoComCamposEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQt Renderizador(Argc, Argv);
  TSessaoTelas Sessao;
  Sessao.Executa({
      "insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
      " 'select P.PK, P.DESCRICAO from PRODUTOS P where P.PK = :iPk')",
      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
      " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR)"
      " values (1, 1, 'Gôndola de preços', 1, 1, 8, 40, 2, 66, 6, 'S', 2, 0)",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO) values (11, 1, 1, 0, 'DESCRICAO')",
      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, TEXTOFIXO) values (12, 1, 3, 0, 'Preço')",
  });
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfiguracaoEtiquetas"));
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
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
  EXPECT_EQ(Tela.DataSetPorNome("cdsCamposEtiqueta")->RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoEtiquetas.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
