// The reduced sales order form drawn offscreen on its products tab with two
// items, kept as a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// The order is read from the database like a stored one: the test seeds it, reloads the settings,
// opens key 50, brings the products tab forward and only then looks at labels, items and picture.
TEST(TelaPedidoVendaReduzidoQt, ProdutosEmPng) {
  // Has to precede the renderer, as Qt chooses its platform plugin when the application object is
  // constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The settings rows are matched by company, so a row that already exists is updated instead of
  // doubled. The items add up to the order: 2 at 25 make 50, 4 at 2.5 make 10, and both order
  // totals are 60. The last update needs the company's settings row and operation 20, so it stays
  // at the end.
  Sessao.Executa({
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'MERCADO CENTRAL', 'S', 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
      " (80, '080', 'TUBO PVC 25MM', 'S', 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
      " (800, 80, '080', 'TUBO PVC 25MM', 'TUBO PVC 25MM', 'S')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
      " (82, '082', 'JOELHO PVC 25MM', 'S', 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
      " (820, 82, '082', 'JOELHO PVC 25MM', 'JOELHO PVC 25MM', 'S')",
      "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
      " FK_SITUACAOPEDIDO, FK_TIPOFRETE, DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (50, 57, 1, 10, 20, 30, 1, 2,"
      " '2025-03-07', 60, 60)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
      " VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (501, 50, 1, 800, 2, 25, 25, 50, 'TUBO PVC 25MM')",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
      " VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (502, 50, 2, 820, 4, 2.5, 2.5, 10, 'JOELHO PVC 25MM')",
      "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4 where FK_EMPRESAS = 1",
  });
  // Comes after the inserts and before the form is created; a reload placed earlier would miss the
  // values written by the last update.
  RecarregaConfiguracaoLoja();
  // The 30 is the price table inserted above, whose key and code are both 30 and which the order
  // refers to as well.
  GravaIniCliente("Client", "TabelaPreco", "30");
  auto Tela = std::make_unique<TCadPedidoVendaReduzido>(nullptr);
  ASSERT_TRUE(Tela->Abre(50));
  Tela->Show();
  auto* Pagina = TDriverSemJanela::Procura<TTabSheet>(*Tela, "TabProdutos");
  // The tab is reached through its own page control, so the test does not depend on its position.
  // Without this step the picture would show whichever page the form opens on.
  Pagina->PageControl()->SetActivePage(Pagina);
  QWidget* W = nullptr;
  // Only the start of the title is compared, so text after it does not matter. The loop has no
  // break: if several visible windows matched, the last one would be used.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle().startsWith(QString::fromUtf8("Pedido de Saída Reduzido"))) W = J;
  ASSERT_NE(W, nullptr);
  // Captions are gathered from every nested label, whether visible or not, and repeated ones
  // collapse into one entry.
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Cliente", "Vendedor", "Total a Pagar", "Qtd. Itens", "Produto", "Valor Unit.Bruto"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Items 501 and 502 are the two lines of order 50; this catches a form that opens with its
  // captions but without its detail rows.
  EXPECT_EQ(Tela->Registro.cdsItensPedidoVenda.RecordCount(), 2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaPedidoVendaReduzido.png";
  // Clears the previous run's picture so that the checks below can only succeed on a file written
  // now.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(*Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela->Close();
}
