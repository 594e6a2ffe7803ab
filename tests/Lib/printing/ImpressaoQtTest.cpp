// The print set-up dialog and the report viewer showing a page, drawn
// offscreen and kept as PNG pictures beside the test program.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "Ferramentas.h"
#include "Filas.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {
// Deletes any earlier PNG first, so a stale file from a previous run cannot satisfy the check.
// Loading the file back with QImage proves that it decodes as a picture, not merely that it
// exists.
void Grava(TRenderizadorQt& Renderizador, TCustomForm& Form, const char* Nome) {
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/" + Nome;
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
}
}  // namespace

TEST(ImpressaoQt, DialogoDeConfiguracaoEVisualizadorEmPng) {
  // Qt chooses its platform plugin from this variable when the application object is created, so
  // it is set before the renderer and the forms.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TFilasTeste Filas;
  TLibConfigImpressao Config(nullptr, ObtemImpressora());
  Config.CarregaImpressoras();
  Config.AtualizaImpressora();
  Config.RBTudo->SetChecked(true);
  Config.RBCompactaSim->SetChecked(true);
  Config.EDCopias->SetText("1");
  Config.Show();
  Grava(Renderizador, Config, "ConfigImpressao.png");
  Config.Close();

  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "Vendas.ndr";
  // The report goes to a .ndr file that the viewer opens further down. Its 40 lines stay below the
  // 64 passed as the last argument, so the viewer must count one page.
  TKvRave::Inicia("", 6, false, Arquivo, 6, 64);
  for (int N = 0; N < 40; ++N) {
    TKvRave::Obtem().AdicionaLinha("Vendas do mês - linha " + std::to_string(N), {}, {}, {});
    TKvRave::Obtem().FinalizaLinha();
  }
  TKvRave::Obtem().Executa();
  std::string Arquivos;
  TKvRave::Termina(Arquivos);
  TFVisualizacao Visualizador(nullptr);
  // Both fields are set before Show, so that the viewer already has its file when it opens.
  Visualizador.AbertoComArquivo = true;
  Visualizador.Arquivo = Arquivo;
  Visualizador.Show();
  EXPECT_EQ(Visualizador.Paginas(), 1);
  Grava(Renderizador, Visualizador, "Visualizacao.png");
  Visualizador.Close();
}
