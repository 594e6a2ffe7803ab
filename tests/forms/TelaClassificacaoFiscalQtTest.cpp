// The NCM classification screen drawn offscreen on its page of lines per
// pair of states, kept as a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens a classification that has two lines per pair of states, turns to the second page and
// writes the form into a picture. The rows go in before the form opens, since opening record 1 is
// what loads them. The page is chosen before the picture is taken, because the picture shows the
// page then active.
TEST(TelaClassificacaoFiscalQt, LinhasPorEstadoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Both lines hang on classification 1 and share origin 35; they differ in the destination, 33
  // and 31, and in which rate they fill, 40 in the one and 33.33 in the other.
  Sessao.Executa({
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO, PREIMPRESSANANOTA, FK_ORIGEMMERCADORIA,"
      " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
      " values (1, '8471.30.12', 'COMPUTADORES PORTATEIS', 'N', 1, 1, 1, 1, 1)",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
      " FK_ESTADOSDESTINO, CEST, FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB, CALCULASTPORCARGAMEDIA)"
      " values (1, 1, 35, 33, '21.053.00', 2, 40, 'N')",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
      " FK_ESTADOSDESTINO, CEST, FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, CALCULASTPORCARGAMEDIA)"
      " values (2, 1, 35, 31, '21.053.00', 3, 33.33, 'N')",
  });
  const DefinicaoTela& D = TelaDaClasse("TCadClassificacaoFiscalIPI");
  std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(1));
  Tela->Show();
  ASSERT_EQ(Tela->Detalhe("PorEstado")->DataSet.RecordCount(), 2);
  auto* Paginas = TDriverSemJanela::Procura<TPageControl>(*Tela, "PageControl");
  ASSERT_NE(Paginas, nullptr);
  // Page indexes start at zero, so 1 is the second page.
  Paginas->SetActivePageIndex(1);

  QWidget* W = nullptr;
  // The title must match in full, and a window still hidden does not count.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Classificação Fiscal IPI - Consulta")) W = J;
  ASSERT_NE(W, nullptr);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaClassificacaoFiscal.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(*Tela, Arquivo));
  // Reading the file back shows that it holds a picture Qt can decode, not merely that something
  // was written.
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela->Close();
}
