// The graphic form layout editor drawn offscreen on its fields page, kept as
// a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/cadastros/CadConfigFormulariosGrafica.h"
#include "platform/ui/Controles.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens a graphic layout with one loop and two fixed text fields, shows its fields page and checks
// labels, field count and picture. The rows form a chain, layout 1 to loop 11 to fields 21 and 22,
// and opening the layout must bring in the whole of it. The type is assigned before the record is
// opened and the page is chosen before the form is shown, so the window comes up in its final
// state for the picture.
TEST(TelaConfigFormulariosGraficaQt, CamposDeNotaEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The two fields sit on the same line at columns 5 and 40; the first is 30 long and ends at 35,
  // so they do not overlap.
  Sessao.Executa({
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO,"
      " RETRATO, NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA, LINHAFOLHA, COLUNAFOLHA, NOMEFONTEFOLHA, CORFONTEFOLHA,"
      " TAMANHOFONTEFOLHA, FONTENEGRITOFOLHA, FONTEITALICOFOLHA, FONTESUBLINHADOFOLHA)"
      " values (1, 1, 'Nota fiscal A4', 1, 4, 'S', 'S', 1, 14, 0, 285, 170, 'Arial', 'clBlack', 9, 'N', 'N', 'N')",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
      " DISTANCIAENTRELINHAS, ALTURABANDA) values (11, 1, 2, 90, 120, 4.5, 4)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, ALTURA, COMPRIMENTO, TEXTOFIXO,"
      " OCORRENCIA, QUEBRALINHA, ALINHAMENTO, ROTACAO, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE,"
      " CORFONTE, TAMANHOFONTE, FONTENEGRITO, FONTEITALICO, FONTESUBLINHADO)"
      " values (21, 11, 0, 5, 4, 30, 'Código', 1, 'N', 'E', 0, 2, 1, 'Arial', 'clBlack', 9, 'S', 'N', 'N')",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, ALTURA, COMPRIMENTO, TEXTOFIXO,"
      " OCORRENCIA, QUEBRALINHA, ALINHAMENTO, ROTACAO, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE,"
      " CORFONTE, TAMANHOFONTE, FONTENEGRITO, FONTEITALICO, FONTESUBLINHADO)"
      " values (22, 11, 0, 40, 4, 90, 'Descrição', 1, 'S', 'E', 0, 2, 1, 'Arial', 'clBlack', 9, 'N', 'N', 'N')",
  });
  TCadConfigFormulariosGrafica Tela(nullptr);
  // Set between construction and opening; the window title looked for below is the one expected
  // with type 3.
  Tela.AtribuiTipo(3);
  ASSERT_TRUE(Tela.Abre(1));
  // The reference cast throws if the component is not a page control, while the pointer cast
  // yields null for a component that is not a tab sheet.
  dynamic_cast<TPageControl&>(*Tela.FindComponent("PageControl"))
      .SetActivePage(dynamic_cast<TTabSheet*>(Tela.FindComponent("TabCampos")));
  Tela.Show();

  QWidget* W = nullptr;
  // Only the start of the title is compared, so whatever the form adds after it does not matter.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Configuração de Notas de Saída Gráfica")))
      W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  // A set, because the same caption may stand on several labels and only its presence is asked.
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "N.Vias", "Superior", "Configuração do Formulário seguinte", "Topo",
                              "Comprim.", "Alinhamento", "Pos.Inicial", "Ocorrência", "Área para Impressão",
                              "Formato de Impressão do Campo", "Texto Fixo"}) {
    SCOPED_TRACE(Caption);
    // The count is 1 or 0 here, and the trace above names the caption that failed.
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Fields are two levels below the layout, so this also shows that the loop's own details were
  // loaded.
  EXPECT_EQ(Tela.DataSetPorNome("cdsCamposFormularioSelecionados")->RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfigFormulariosGrafica.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
