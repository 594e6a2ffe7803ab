// The reduced product screen drawn offscreen on its main page, kept as a PNG
// picture beside the test program: the short description, the group,
// supplier and unit combos and the two price rows with their tables' names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/ui/Forms.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Builds a small product database, opens the reduced product screen on record 1 and checks its
// window, its labels and the picture saved from it. The steps depend on their order: the rows go
// in first, the store settings are reloaded, and then the screen is made by its definition's
// factory, opened, prepared and shown. The window is then found by its title among Qt's top-level
// widgets, and the labels are read from there.
extern const DefinicaoTela CadProdutosReduzido;

TEST(TelaProdutosReduzidoQt, PaginaPrincipalEmPng) {
  // Qt reads this variable when the application object is constructed, so it is set before
  // anything here that needs Qt; the 1 replaces a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.Executa({
      "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 2)",
      "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, TIPOTELAPRODUTO) values (1, 1, 'R')",
      "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'Varejo')",
      "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,"
      " CODIGOBARRA, FK_TIPOPRODUTO, ATIVO, DATACADASTRO, FK_UNIDADEESTOQUE, PRECOCUSTO)"
      " values (1, 1, '000123', 'Parafuso sextavado M6', 'Parafuso sextavado M6', 'PS-M6', 7891000100103, 1, 'S',"
      " '2026-12-01', 9, 2.5)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (1, 1, 1, 3.75, 50)",
  });
  // Comes after the inserts, so that the settings are read again with the rows just added and
  // before the screen is built.
  RecarregaConfiguracaoLoja();
  const std::unique_ptr<TTelaGenerica> Forma(CadProdutosReduzido.Fabrica(nullptr));
  // The cast to a reference throws std::bad_cast if the factory returns another class, which ends
  // the test here.
  auto& Tela = dynamic_cast<TCadProdutos&>(*Forma);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Prepara(false);
  Tela.Show();
  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Produtos - Consulta")) W = J;
  // W stays null when no visible window has the title, and the search for labels below
  // dereferences it.
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Descrição Reduzida", "Código Barra", "Referência", "Grupo",
                              "Unidade de Medida", "Fornecedor", "% Lucro 1", "Preço de Venda 2"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProdutosReduzido.png";
  // A picture left by an earlier run would let the load check below pass; removing a file that
  // does not exist is no error.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
