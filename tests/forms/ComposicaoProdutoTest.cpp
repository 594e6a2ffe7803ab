// The composition tree over the product module: components in code order
// under each product, depth first; a leaf; a component under two parents;
// a product that contains itself stopped at 100 levels with its partial
// tree; quantities with the configured decimals; a node opening its product.
#include "forms/produtos/ComposicaoProduto.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TNos = std::vector<std::string>;

// The nodes in tree order, each indented by its level.
TNos Nos(const TTreeView& Arvore) {
  TNos L;
  for (const TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    L.push_back(std::string(2 * No->Level(), ' ') + No->Text());
  return L;
}

// Product N has the single grid item N (code and description as given).
class ComposicaoProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'PC', 'Peça')",
                    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (2, 'KG', 'Quilo')"});
  }
  void Produto(int Pk, const std::string& Codigo, const std::string& Descricao) {
    const std::string K = std::to_string(Pk);
    Sessao.Executa({"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (" + K + ", 1, '" +
                        Codigo + "', '" + Descricao + "')",
                    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (" + K + ", " + K +
                        ", '" + Codigo + "', '" + Descricao + "')"});
  }
  void Componente(int Produto, int Item, const std::string& Quantidade, int Unidade) {
    Sessao.Executa({"insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE, FK_UNIDADEMEDIDA)"
                    " values (" + std::to_string(++Chave) + ", " + std::to_string(Produto) + ", " +
                    std::to_string(Item) + ", " + Quantidade + ", " + std::to_string(Unidade) + ")"});
  }

  TSessaoTelas Sessao;
  int Chave = 0;
};

}  // namespace

TEST(QuantidadeComposicao, DecimaisELargura) {
  const struct {
    double Quantidade;
    int Decimais;
    const char* Texto;
  } Casos[] = {
      {2.5, 3, "2.500"}, {2.5, 0, "2"}, {3, 2, "3.00"}, {123456.5, 3, "123456.500"}, {1234567.5, 3, "##########"},
  };
  for (const auto& C : Casos) EXPECT_EQ(QuantidadeComposicao(C.Quantidade, C.Decimais), C.Texto) << C.Quantidade;
}

TEST_F(ComposicaoProduto, ArvoreEmOrdemDeCodigoComFolhasEComponenteRepetido) {
  Produto(1, "0001", "Mesa");
  Produto(2, "0002", "Tampo");
  Produto(3, "0003", "Parafuso");
  Produto(4, "0004", "Madeira");
  Componente(1, 3, "8", 1);
  Componente(1, 2, "1", 1);
  Componente(2, 4, "2.5", 2);
  Componente(2, 3, "4", 1);
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISQTDEENTRADA)"
                  " values (1, 1, 1, 3)"});
  CriaDMKovraLoja();
  RecarregaConfiguracaoLoja();
  TComposicaoProduto F(nullptr);
  F.LeCasasDecimais();
  LiberaDMKovraLoja();
  EXPECT_EQ(F.CasasDecimais, 3);
  F.MontaArvore(1, "0001 - Mesa");
  EXPECT_EQ(Nos(*F.TVComposicao), (TNos{"0001 - Mesa",
                                        "  Qtd: 1.000 - PC - 0002 - Tampo",
                                        "    Qtd: 4.000 - PC - 0003 - Parafuso",
                                        "    Qtd: 2.500 - KG - 0004 - Madeira",
                                        "  Qtd: 8.000 - PC - 0003 - Parafuso"}));
  ASSERT_NE(F.TVComposicao->Selected(), nullptr);
  EXPECT_EQ(F.TVComposicao->Selected()->Text(), "0001 - Mesa");

  // Enter on a node opens its product's registration.
  std::vector<std::vector<TValorRotina>> Chamadas;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreCadProdutos") Chamadas.push_back(Valores);
    return 0;
  });
  F.TVComposicao->SetSelected(F.TVComposicao->Items().GetFirstNode()->Item(0)->Item(1));
  uint16_t Tecla = Teclas::VK_RETURN;
  F.TVComposicao->OnKeyDown(F.TVComposicao, Tecla, {});
  EXPECT_EQ(Chamadas, (std::vector<std::vector<TValorRotina>>{{4, 1}}));

  // A product chosen again is built again.
  F.MontaArvore(2, "0002 - Tampo");
  EXPECT_EQ(Nos(*F.TVComposicao).size(), 3u);
}

TEST_F(ComposicaoProduto, ProdutoQueSeContemParaEmCemNiveis) {
  Produto(1, "0001", "Anel");
  Produto(2, "0002", "Elo");
  Componente(1, 2, "1", 1);
  Componente(2, 1, "1", 1);
  TComposicaoProduto F(nullptr);
  try {
    F.MontaArvore(1, "0001 - Anel");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Recursividade atingida em 100 vezes");
  }
  const TNos Arvore = Nos(*F.TVComposicao);
  ASSERT_EQ(Arvore.size(), 101u);
  EXPECT_EQ(Arvore[100], std::string(200, ' ') + "Qtd: 1 - PC - 0001 - Anel");
}

// The lookup lists only products with a composition; showing one builds
// its tree, emptying it clears the tree.
TEST_F(ComposicaoProduto, ProdutoEscolhidoNaCaixaMontaAArvore) {
  Produto(1, "0001", "Mesa");
  Produto(2, "0002", "Tampo");
  Componente(1, 2, "1", 1);
  TComposicaoProduto F(nullptr);
  F.DBLCBProduto->AtribuiTextoELocaliza("0002");
  EXPECT_TRUE(!F.DBLCBProduto->Dados().Active() || F.DBLCBProduto->Dados().IsEmpty());
  EXPECT_TRUE(Nos(*F.TVComposicao).empty());
  F.DBLCBProduto->AtribuiTextoELocaliza("0001");
  EXPECT_EQ(Nos(*F.TVComposicao), (TNos{"0001 - Mesa", "  Qtd: 1 - PC - 0002 - Tampo"}));
  F.DBLCBProduto->AtribuiTextoELocaliza("");
  EXPECT_TRUE(Nos(*F.TVComposicao).empty());
}
