// The product registration drawn offscreen on its main page, kept as a PNG
// picture beside the test program: the code with its level-list button, the
// description and the main page's captions with their accents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

TEST(TelaProdutosQt, PaginaPrincipalEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.Executa({
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,"
      " CODIGOBARRA, FK_TIPOPRODUTO, ATIVO, DATACADASTRO, DIMENSAO)"
      " values (1, 1, '01.002.0001', 'Parafuso sextavado aço inox M6 x 20', 'Parafuso sextavado M6', 'PS-M6',"
      " 7891000100103, 1, 'S', '2026-12-01', '6 x 20 mm')",
  });
  RecarregaConfiguracaoLoja();
  TCadProdutos Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Prepara(false);
  Tela.Show();

  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Produtos - Consulta")) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Descrição", "Descrição Reduzida", "Código de Barras", "Referência",
                              "Tipo do Produto", "Código do Serviço", "Dimensão"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // The code's picture keeps the code shown.
  EXPECT_EQ(dynamic_cast<TKvCustomEditChar&>(*Tela.ControleDoCampo("CodigoProduto")).Text(), "01.002.0001");
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProdutosPrincipal.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
