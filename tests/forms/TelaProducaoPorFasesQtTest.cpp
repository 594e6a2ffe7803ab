// The production by phase board drawn offscreen with orders of two and five
// phases in their status colours, kept as a PNG picture beside the test
// program.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// The board opens from inside the click on the selection form, so its checks live in a handler
// registered beforehand instead of following the click.
TEST(TelaProducaoPorFasesQt, QuadroColoridoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The second order's limit in 2099 stays in the future whenever the test runs, while the first
  // has a limit in March 2026.
  Sessao.Executa({"insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'PINTURA', 1)",
                  "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DATALIMITEPRODUCAO,"
                  " DESCRICAOPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO) values (800, 1, 80, '2026-03-02',"
                  " '2026-03-10', 'MESA DE JANTAR', 10, 1)",
                  "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DATALIMITEPRODUCAO,"
                  " DESCRICAOPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO) values (801, 1, 81, '2026-03-03',"
                  " '2099-03-10', 'BANCO', 100, 1)"});
  // One status for each phase row in key order: the first two belong to order 800 and the other
  // five to order 801, and together they cover statuses 1 to 5.
  const int Status[] = {4, 2, 2, 1, 3, 5, 4};
  // The first two rows get codes 1 and 2, then numbering restarts: I = 2 gives key 812, order 801,
  // code 1 and status 2, and I = 6 gives key 816 with code 5.
  for (int I = 0; I < 7; ++I)
    Sessao.Executa(
        {"insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO,"
         " FK_STATUSFASEPRODUCAO, PRODUCAOHORA, FATORCONVERSAO) values (" +
         std::to_string(810 + I) + ", " + (I < 2 ? "800" : "801") + ", 70, " + std::to_string(I < 2 ? I + 1 : I - 1) +
         ", " + std::to_string(Status[I]) + ", 20, 1)"});
  // Phase 812 is the first of order 801, so 10.6 of its 100 pieces count as produced.
  Sessao.Executa(
      {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
       " values (840, 812, '2026-03-04', 10.6)"});
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  // Without this flag the test would pass unnoticed if the board never opened, since its checks
  // would not run.
  bool Desenhou = false;
  Janelas.QuandoAbrir([](TCustomForm&) {});  // the wait window
  // Registered second because the wait window opens first. The cast to a reference throws if
  // another kind of form arrives.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    EXPECT_EQ(Tela.Grid().Columns().size(), 11u);
    // Moves the current cell one row down and six columns right, so the picture is taken away from
    // the grid's starting cell.
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    for (int I = 0; I < 6; ++I) TDriverSemJanela::Pressiona(Teclas::VK_RIGHT);
    const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProducaoPorFases.png";
    std::filesystem::remove(Arquivo);
    // EXPECT is used throughout the handler because an ASSERT would return before the board is
    // closed.
    EXPECT_TRUE(Renderizador.GravaImagem(F, Arquivo));
    EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
    EXPECT_LE(F.Width(), 1366);
    EXPECT_LE(F.Height(), 768);
    Desenhou = true;
    F.Close();
  });
  std::unique_ptr<TTelaGenerica> Selecao(TelaDaClasse("TSelConProducaoPorFases").Fabrica(nullptr));
  ASSERT_TRUE(Selecao->Abre(0));
  Selecao->Show();
  // Both handlers must be in place by now, as this click is what opens the wait window and the
  // board.
  TDriverSemJanela::Clica(*dynamic_cast<TControl*>(Selecao->FindComponent("BtnConfirma")));
  EXPECT_TRUE(Desenhou);
}
