// The production order label form drawn offscreen with an order's two
// origin rows searched and the first one marked into labels, kept as a PNG
// picture beside the test program.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/producao/EmissaoEtiquetasOrdemProducao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Builds the form through the class registry as the program would, opens it on one production
// order, and then works it by mouse and keyboard: search, focus the grid, mark a row with the
// space bar. The label count is checked before the picture is taken, so the picture shows a state
// already known to be right. The search has to come before the marking, because it is what opens
// the items' dataset.
TEST(TelaEtiquetasOrdemProducaoQt, OrigensMarcadasEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The rows go in parents first: product, grade, sales order, its item, the delivery, the
  // production order and then its origins. Origin 81 points to the delivery, while origin 82 has
  // none.
  Sessao.Executa(
      {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
       " values (31, 21, 'P01', 'ARMÁRIO', 'S')",
       "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
       " values (60, 1, 9010, 3, 1, '2026-03-01')",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
       " values (61, 60, 1, 31, 3)",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA) values (62, 61, '2026-03-20')",
       "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
       " FK_STATUSORDEMPRODUCAO) values (71, 1, 710, '2026-03-02', 31, 'ARMÁRIO', 3, 1)",
       "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (81, 71, 62, 3)",
       "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, QUANTIDADE) values (82, 71, 1)",
       "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
       " matching (FK_EMPRESAS)"});
  // The label setting was written by plain SQL just above, so the shop's configuration is read
  // again before the form is created.
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasOrdemProducao").Fabrica(nullptr));
  // A cast to a reference throws if the registry builds another class, so the test stops here
  // instead of using a wrong form.
  auto& F = dynamic_cast<TEmissaoEtiquetasOrdemProducao&>(*Tela);
  // Set before Abre, so that the order is already known when the form opens.
  F.OrdemInicial = 71;
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  TDriverSemJanela::Clica(*F.BtnPesquisa);
  ASSERT_TRUE(F.cdsItens.Active());
  // The space key goes to the focused control, so the grid must take the focus first.
  F.FocusControl(F.DBGItens);
  TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
  // One marked row gives three labels, the quantity of origin 81. Marking origin 82 instead would
  // give 1, and both rows 4.
  EXPECT_EQ(F.TotalEtiquetas(), 3);
  ASSERT_NE(JanelaVisivel("Emissão de Etiquetas de Ordem de Producao"), nullptr);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaEtiquetasOrdemProducao.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(F, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  F.Close();
}
