// The counter-sale receipts' screen over the server: the receipts of the
// current company only, with their net total and items, browsed without any
// way to change them.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class ConCupomFiscal : public ::testing::Test {
protected:
  void SetUp() override {
    // Receipt 10 has a customer, a register, a discount and two items. Receipt 11 leaves all of
    // these null, and receipt 12 belongs to company 9.
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (500, 500, 'CONSUMIDOR', 'S', 1)",
        "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 3, 'FRENTE')",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_CAIXA, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS,"
        " VALORDESCONTO, STATUSCUPOM) values (1, 1, 1, 500, 10, '2026-03-10', 50, 5, 'A')",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, TOTALMERCADORIAS)"
        " values (2, 1, 11, '2026-03-11', 20)",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, TOTALMERCADORIAS)"
        " values (3, 9, 12, '2026-03-12', 70)",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORTOTAL) values (1, 1, 1, 'CAFÉ', 2, 15, 30)",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORTOTAL) values (2, 1, 2, 'AÇÚCAR', 1, 20, 20)",
    });
    // The screen is created without an owner, so the unique_ptr is what deletes it.
    Tela.reset(TelaDaClasse("TConCupomFiscal").Fabrica(nullptr));
    // A fatal failure in SetUp keeps the test body from running on a screen that is not open.
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Declared last and so destroyed first, while the session and the driver still exist.
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(ConCupomFiscal, SoOsDaEmpresaComTotalEItens) {
  TKvClientDataSet& D = Tela->DataSet();
  // The ASSERT returns from the lambda and not from the test; it is there so that a missing button
  // is not dereferenced.
  const auto Clica = [this](const char* Nome) {
    auto* B = TDriverSemJanela::Procura<TCustomButton>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    B->Click();
  };
  Clica("BtnUltimo");
  // The last receipt being 11 shows that receipt 12 of the other company is not listed. Its
  // discount is null, and the net total still comes out as 20.
  EXPECT_EQ(D.FieldByName("CODIGO").AsString() + "=" + D.FieldByName("TOTALLIQUIDO").AsString(), "11=20");
  Clica("BtnPrimeiro");
  // 50 of goods less the discount of 5 gives 45.
  EXPECT_EQ(D.FieldByName("CODIGO").AsString() + "=" + D.FieldByName("TOTALLIQUIDO").AsString(), "10=45");
  EXPECT_EQ(D.FieldByName("NOME").AsString(), "CONSUMIDOR");
  EXPECT_EQ(D.FieldByName("CODIGOCAIXA").AsString(), "3");
  // The cursor is on receipt 10 at this point, the one with items. The detail follows the current
  // receipt, so reading it while on receipt 11 would give no items.
  TKvClientDataSet& Itens = Tela->Detalhe("Itens")->DataSet;
  std::string Descricoes;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) Descricoes += Itens.FieldByName("DESCRICAOPRODUTO").AsString() + " ";
  EXPECT_EQ(Descricoes, "CAFÉ AÇÚCAR ");
  // The text after << is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Only the moves, the search, the refresh and the two views are offered, on
// the receipt and on its items.
TEST_F(ConCupomFiscal, SoNavegacao) {
  const struct {
    const char* Botao;
    bool Visivel;
  } Casos[] = {
      {"BtnGrava", false},     {"BtnCancela", false},       {"BtnAltera", false},  {"BtnRetornaRegistro", false},
      {"BtnFiltro", false},    {"BtnPrimeiro", true},       {"BtnUltimo", true},   {"BtnPesquisa", true},
      {"BtnAtualiza", true},   {"BtnGrid", true},           {"BtnEdit", true},     {"BtnInclueItens", false},
      {"BtnGravaItens", false}, {"BtnAlteraItens", false},  {"BtnExclueItens", false},
      {"BtnPosteriorItens", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Botao);
    auto* B = TDriverSemJanela::Procura<TControl>(*Tela, C.Botao);
    // A button that was not created counts as not offered: it passes where false is expected and
    // fails where true is.
    if (!B) {
      EXPECT_FALSE(C.Visivel);
      continue;
    }
    EXPECT_EQ(B->Visible(), C.Visivel);
  }
  // Including and excluding a receipt is held to a stricter rule than the table above: the buttons
  // must not exist, hidden or not.
  EXPECT_EQ(TDriverSemJanela::Procura<TControl>(*Tela, "BtnInclue"), nullptr);
  EXPECT_EQ(TDriverSemJanela::Procura<TControl>(*Tela, "BtnExclue"), nullptr);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

}  // namespace
