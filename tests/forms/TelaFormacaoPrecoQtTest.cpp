// The product's price formation drawn offscreen on its formation page, a
// formation searched and worked out, kept as a PNG picture beside the test
// program: the groups of the chain and their values as the form shows them.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadFormacaoPrecoProduto.h"
#include "platform/data/Field.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "regras/produtos/FormacaoPreco.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Searches a product by its code, which puts the form in edit mode, fills the inputs in the form's
// dataset and runs the calculation steps explicitly. The results are then looked for as formatted
// text in the visible Qt line edits, not in the dataset, so the binding and the number format are
// tested too. The edit is abandoned at the end.
TEST(TelaFormacaoPrecoQt, PaginaDaFormacaoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO,"
                  " ALIQUOTAICMS) values (1, 1, 'ARM01', 'ARMARIO', 'S', 1, 12)"});
  // Runs after the insert and before the form is built, so the form starts from the configuration
  // as it now stands in the database.
  RecarregaConfiguracaoLoja();
  TCadFormacaoPrecoProduto Tela(nullptr);
  Tela.Show();
  Tela.DBLCProduto->AtribuiText("ARM01");
  Tela.BtnPesquisa->Click();
  ASSERT_TRUE(Tela.Editando());
  TClientDataSet& F = Tela.cdsFormacaoPreco;
  F.FieldByName("ValorGGF").SetAsString("100");
  F.FieldByName("PercMargemLucro").SetAsString("20");
  F.FieldByName("PercComissao").SetAsString("8");
  F.FieldByName("PercImpSobreLucro").SetAsString("0");
  // The steps build on one another: the direct cost first, then the margins over it, and the sale
  // price last.
  Tela.Calculo().Executa({TPassoFormacao::CalculaCustoDireto, TPassoFormacao::CalculaMargens,
                          TPassoFormacao::RecalculaVenda});
  // Pages count from 0, so this is the third one. It is selected before the widgets are read,
  // because the visibility filters below skip what lies on other pages.
  Tela.PgFormacao->SetActivePageIndex(2);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaFormacaoPreco.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  QWidget* W = JanelaVisivel(QString::fromUtf8("Formação de Preço - Produto"));
  ASSERT_NE(W, nullptr);
  std::set<std::string> Rotulos, Valores;
  for (QLabel* L : W->findChildren<QLabel*>())
    if (L->isVisible()) Rotulos.insert(L->text().toStdString());
  for (QLineEdit* E : W->findChildren<QLineEdit*>())
    if (E->isVisible()) Valores.insert(E->text().trimmed().toStdString());
  for (const char* R : {"Custo Direto", "% Margem Lucro", "Preço de Venda Final", "Custo Total do Cliente"})
    EXPECT_TRUE(Rotulos.count(R)) << R;
  // With a cost of 100, a margin of 25 is 20% of 125. Commission of 8% and the product's ICMS of
  // 12% take 20% of the price, and 125 / 0.80 = 156.25. The text uses the decimal comma.
  for (const char* V : {"100,00", "25,00", "156,25"}) EXPECT_TRUE(Valores.count(V)) << V;
  Tela.Cancela();
}
