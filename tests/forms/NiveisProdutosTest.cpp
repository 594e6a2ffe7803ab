// The levels dialog over the product module: the tree of the company's
// family codes (the parent kept by the database), the level of the code
// given preselected, the search, and the answer with its final ".".
#include "forms/produtos/NiveisProdutos.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TNos = std::vector<std::string>;

// The nodes in tree order, each indented by its level.
TNos Linhas(const TTreeView& Arvore) {
  // GetNext steps down into a node's children before its next sibling, so the result is the tree
  // read top to bottom; a node at level 1 comes out as "  01.002 - Dois".
  TNos L;
  for (const TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    L.push_back(std::string(2 * No->Level(), ' ') + No->Text());
  return L;
}

std::string Selecionado(const TTreeView& Arvore) { return Arvore.Selected() ? Arvore.Selected()->Text() : ""; }

class NiveisProdutos : public ::testing::Test {
protected:
  // Opens the dialog on the code; Acao is what the user does.
  std::string Abre(const std::string& Codigo, std::function<void(TNiveisProdutos&)> Acao) {
    // Set before the call below, which opens the dialog and returns its answer only when it has
    // closed; tests must therefore read the tree inside Acao, while the form exists.
    Driver.QuandoAbrir([Acao](TCustomForm& Form) { Acao(dynamic_cast<TNiveisProdutos&>(Form)); });
    return AbreNiveisProdutos(nullptr, Codigo);
  }

  // Escopo names the column that takes the 1, the company or the group. Chave goes on counting
  // between calls, so keys do not repeat: after eight company products the group's one gets PK 9.
  void Produtos(const std::vector<std::pair<std::string, std::string>>& Codigos, const char* Escopo = "FK_EMPRESAS") {
    std::vector<std::string> Comandos;
    for (const auto& [Codigo, Descricao] : Codigos)
      Comandos.push_back("insert into PRODUTOS (PK, " + std::string(Escopo) + ", CODIGOPRODUTO, DESCRICAO) values (" +
                         std::to_string(++Chave) + ", 1, '" + Codigo + "', '" + Descricao + "')");
    Sessao.Executa(Comandos);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Driver;
  int Chave = 0;
};

}  // namespace

TEST_F(NiveisProdutos, SemNivelArvoreVaziaERespostaVazia) {
  Produtos({{"0001", "Parafuso"}});
  TNos Nos{"x"};
  EXPECT_EQ(Abre("01.", [&](TNiveisProdutos& F) {
              Nos = Linhas(*F.TVNiveis);
              F.BtnConfirma->Click();
            }),
            "");
  // Nos started with "x", so an empty list shows that the dialog really opened and had no nodes;
  // 0001 lacks the final "." and is a product, not a level.
  EXPECT_TRUE(Nos.empty());
}

TEST_F(NiveisProdutos, ArvoreDosNiveisComOPaiDoBanco) {
  Produtos({{"10.", "Dez"},
            {"03.004.0001", "Item"},
            {"03.004.", "Quatro"},  // before its parent: adopted when the parent comes
            {"01.005.", "Cinco"},
            {"01.002.", "Dois"},
            {"01.002.0001", "Produto"},
            {"03.   ", "Três"},
            {"01.", "Um"}});
  Produtos({{"05.", "Do Grupo"}}, "FK_GRUPOEMPRESAS");
  // Company 2's code 07. must not appear in the tree. PK 99 is set by hand, clear of the keys that
  // Chave hands out.
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
                  "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (99, 2, '07.', 'Outra')"});
  TNos Nos;
  std::string Marcado;
  // The trailing blanks of the code do not hinder the match and do not come back in the answer.
  const std::string Resposta = Abre("10.   ", [&](TNiveisProdutos& F) {
    Nos = Linhas(*F.TVNiveis);
    Marcado = Selecionado(*F.TVNiveis);
    F.BtnConfirma->Click();
  });
  EXPECT_EQ(Nos, (TNos{"01 - Um", "  01.002 - Dois", "  01.005 - Cinco", "03 - Três", "  03.004 - Quatro",
                       "05 - Do Grupo", "10 - Dez"}));
  EXPECT_EQ(Marcado, "10 - Dez");
  EXPECT_EQ(Resposta, "10.");
}

TEST_F(NiveisProdutos, EscolhaPesquisaECancelamento) {
  Produtos({{"01.", "Ferragens"}, {"01.002.", "Parafusos"}, {"02.", "Tintas"}, {"02.001.", "Tinta Parede"}});
  const struct {
    const char* Caso;
    const char* Codigo;
    std::function<void(TNiveisProdutos&)> Acao;
    const char* Selecionado;
    const char* Resposta;
  } Casos[] = {
      {"código sem nível: o primeiro", "99.", [](TNiveisProdutos& F) { F.BtnConfirma->Click(); }, "01 - Ferragens",
       "01."},
      {"vazio: o primeiro", "", [](TNiveisProdutos& F) { F.BtnConfirma->Click(); }, "01 - Ferragens", "01."},
      {"nível do código", "01.002.    ", [](TNiveisProdutos& F) { F.BtnConfirma->Click(); }, "01.002 - Parafusos",
       "01.002."},
      {"pesquisa sem caixa", "",
       [](TNiveisProdutos& F) {
         // From the first node, 01 - Ferragens, the first search stops at 02 - Tintas; the second
         // moves on to 02.001 - Tinta Parede.
         F.ECPesquisa->SetText("TINTA");
         F.BtnPesquisa->Click();
         F.BtnPesquisa->Click();  // the same text goes on after the selected node
         F.BtnConfirma->Click();
       },
       "02.001 - Tinta Parede", "02.001."},
      {"cancela", "01.", [](TNiveisProdutos& F) { F.BtnCancela->Click(); }, "01 - Ferragens", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Marcado;
    const std::string Resposta = Abre(C.Codigo, [&](TNiveisProdutos& F) {
      // The action runs first and the selection is read after it, so the search case sees the node
      // it moved to; a cancel leaves 01 - Ferragens selected though the answer is empty.
      C.Acao(F);
      Marcado = Selecionado(*F.TVNiveis);
    });
    EXPECT_EQ(Marcado, C.Selecionado);
    EXPECT_EQ(Resposta, C.Resposta);
  }
}

// Blanks around the code and its final "." are dropped, and an inner blank ends it: "01. 02."
// gives 01. A code without "." stays as it is.
TEST(NiveisProdutosCodigo, CodigoMostrado) {
  const struct {
    const char* Codigo;
    const char* Mostrado;
  } Casos[] = {{"10.", "10"}, {"  01.02.  ", "01.02"}, {"01. 02.", "01"}, {"ABC", "ABC"}, {"", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(CodigoNivelMostrado(C.Codigo), C.Mostrado);
  }
}
