// The text form layout editor drawn offscreen, kept as a PNG picture beside
// the test program: an invoice layout with its groups, an area and its fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens an invoice form layout in the editor, drawn by the Qt renderer without a display, and
// checks that its captions and field rows are there. The rows inserted through the session feed
// the screen, whose window is then found among Qt's own widgets so that its labels can be read.
// The picture comes last, while the screen is still open to be drawn.
TEST(TelaConfiguracaoFormulariosQt, LayoutDeNotaComCamposEmPng) {
  // Qt reads this variable when its application object is built, so it is set ahead of the
  // renderer.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.Executa({
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO,"
      " TAMANHOFORMULARIO, LINHASPORPOLEGADA, LINHAFOLHA, COLUNAFOLHA, LINHAPORTCAT, COLUNAPORTCAT, NFSPRENUMERADA,"
      " LOOPVARIAVEL, EJECTNOFINAL, NUMERODEVIAS) values (1, 1, 'Nota fiscal contínua', 1, 4, 'N', 66, 6, 2, 70, 60, 1,"
      " 'N', 'N', 'S', 1)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL)"
      " values (11, 1, 2, 20, 40)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, OCORRENCIA,"
      " COMPACTADO, FK_AREALOOPIMPRIMIR) values (21, 11, 1, 0, 'Código', 1, 'S', 2)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, OCORRENCIA,"
      " COMPACTADO, FK_AREALOOPIMPRIMIR) values (22, 11, 1, 12, 'Descrição', 1, 'S', 2)",
  });
  TCadConfiguracaoFormularios Tela(nullptr);
  Tela.AtribuiTipo(3);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();

  QWidget* W = nullptr;
  // Qt lists hidden top-level widgets too, hence the visibility check; only the beginning of the
  // title has to match.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Notas de Saída"))) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Linhas Formulario", "N.Vias", "Salto de Linha", "Tipo Loop", "Linha Inicial",
                              "Pos.Inicial", "Ocorr.", "Área para Impressão", "Texto Fixo", "Tab.Disp.", "Imagem"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Rows 21 and 22, both in group 11 of layout 1.
  EXPECT_EQ(Tela.DataSetPorNome("cdsCamposFormularioSelecionados")->RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoFormularios.png";
  // A picture left by an earlier run would otherwise satisfy the check on the saved image.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
