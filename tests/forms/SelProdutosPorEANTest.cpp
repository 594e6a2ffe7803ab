// The product of a barcode: a grid item's product answered at once, else
// the reference tables' rows, one of them marked at once when alone.
#include "forms/produtos/SelProdutosPorEAN.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Product 1 of the group has an item with barcode 7891000100103; product
// 2 of another group one with 7891000200100. The reference tables know
// 7891000100103 and 7891000200100 once and 7890000000017 twice.
class SelProdutosPorEAN : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'PARAFUSO')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 2, '0002', 'ARAME')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA) values (11, 1, '0001', 7891000100103)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA) values (21, 2, '0002', 7891000200100)",
    });
    Sessao.ConfiguraTabelas({
        "create table PRODUTOSREFERENCIA (EAN varchar(14), DESCRICAO varchar(60), NCM varchar(10))",
        "insert into PRODUTOSREFERENCIA values ('7891000100103', 'PARAFUSO SEXTAVADO', '73181500')",
        "insert into PRODUTOSREFERENCIA values ('7891000200100', 'ARAME GALVANIZADO', '72172090')",
        "insert into PRODUTOSREFERENCIA values ('7890000000017', 'LEITE INTEGRAL', '04012010')",
        "insert into PRODUTOSREFERENCIA values ('7890000000017', 'LEITE UHT', '04012090')",
        "create procedure P_PRODUTOSPOREAN (SPESQUISA varchar(14))"
        " returns (SCODIGOBARRA varchar(14), SDESCRICAO varchar(60), SNCM varchar(10)) as begin"
        " for select EAN, DESCRICAO, NCM from PRODUTOSREFERENCIA where EAN = :SPESQUISA order by DESCRICAO"
        " into :SCODIGOBARRA, :SDESCRICAO, :SNCM do suspend; end",
    });
  }
  // The lookup, when it opens, gets the barcode typed and searched, then Acao.
  void QuandoAbrir(const std::string& Codigo, std::function<void(TSelProdutosPorEAN&)> Acao) {
    Janelas.QuandoAbrir([Codigo, Acao](TCustomForm& F) {
      auto& Form = dynamic_cast<TSelProdutosPorEAN&>(F);
      Form.EdCodigoBarras->SetText(Codigo);
      Form.BtnPesquisa->Click();
      if (Form.ModalResult() == mrNone) Acao(Form);
    });
  }
  bool Abre(const std::string& Codigo, std::function<void(TSelProdutosPorEAN&)> Acao) {
    QuandoAbrir(Codigo, std::move(Acao));
    Produto = -1;
    CodigoBarras = NCM = Descricao = "";
    return AbreSelProdutosPorEAN(nullptr, Produto, CodigoBarras, NCM, Descricao);
  }
  static std::string Marcados(TSelProdutosPorEAN& F) {
    std::string R;
    auto& D = F.cdsProdutosPorEAN;
    for (D.First(); !D.Eof(); D.Next()) R += D.FieldByName("CalcMarcado").AsString() == "X" ? "X" : "-";
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  int Produto = -1;
  std::string CodigoBarras, NCM, Descricao;
};

TEST_F(SelProdutosPorEAN, ItemDaEmpresaOuTabelasDeReferencia) {
  // The group's item: its product at once.
  EXPECT_TRUE(Abre("7891000100103", [](TSelProdutosPorEAN&) { FAIL() << "a lista não devia esperar"; }));
  EXPECT_EQ(Produto, 1);
  EXPECT_EQ(Descricao, "");

  // Another group's item: the reference row, marked and confirmed.
  std::string Marca;
  EXPECT_TRUE(Abre("7891000200100", [&](TSelProdutosPorEAN& F) {
    Marca = Marcados(F);
    EXPECT_EQ(F.ActiveControl(), F.BtnConfirma);
    F.BtnConfirma->Click();
  }));
  EXPECT_EQ(Marca, "X");
  EXPECT_EQ(Produto, 0);
  EXPECT_EQ(CodigoBarras, "7891000200100");
  EXPECT_EQ(Descricao, "ARAME GALVANIZADO");
  EXPECT_EQ(NCM, "72172090");

  // Two rows: none marked; a double-click marks the clicked one alone.
  EXPECT_TRUE(Abre("7890000000017", [&](TSelProdutosPorEAN& F) {
    EXPECT_EQ(Marcados(F), "--");
    F.cdsProdutosPorEAN.First();
    F.DBGProdutos->OnDblClick(F.DBGProdutos);
    F.cdsProdutosPorEAN.Last();
    F.DBGProdutos->OnDblClick(F.DBGProdutos);
    EXPECT_EQ(Marcados(F), "-X");
    F.cdsProdutosPorEAN.Last();
    F.BtnConfirma->Click();
  }));
  EXPECT_EQ(Descricao, "LEITE UHT");
  EXPECT_EQ(NCM, "04012090");

  // No barcode reads nothing; cancelling answers false.
  EXPECT_FALSE(Abre("0", [](TSelProdutosPorEAN& F) {
    EXPECT_FALSE(F.cdsProdutosPorEAN.Active());
    F.BtnCancela->Click();
  }));
  EXPECT_EQ(Produto, -1);
}

// By name through the catalogue, as another area reaches it: the key and the
// three texts come back in the values given; a cancel answers nothing.
TEST_F(SelProdutosPorEAN, PeloCatalogoDevolveChaveETextos) {
  const struct {
    const char* Codigo;
    bool Confirma;
    int Resposta;
    std::vector<TValorRotina> Valores;
  } Casos[] = {
      {"7891000100103", true, 1, {1, "", "", ""}},
      {"7891000200100", true, 1, {0, "7891000200100", "72172090", "ARAME GALVANIZADO"}},
      {"7891000200100", false, 0, {0, "", "", ""}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Codigo) + (C.Confirma ? " confirmado" : " cancelado"));
    QuandoAbrir(C.Codigo, [&C](TSelProdutosPorEAN& F) { (C.Confirma ? F.BtnConfirma : F.BtnCancela)->Click(); });
    std::vector<TValorRotina> Valores{0, "", "", ""};
    EXPECT_EQ(AbreRotinaNomeadaValores("AbreSelProdutosPorEAN", nullptr, Valores), C.Resposta);
    EXPECT_EQ(Valores, C.Valores);
  }
  // A wrong count, or a routine that answers no values, is a caller's fault.
  std::vector<TValorRotina> Poucos{0};
  EXPECT_THROW(AbreRotinaNomeadaValores("AbreSelProdutosPorEAN", nullptr, Poucos), std::logic_error);
  std::vector<TValorRotina> Data{0};
  EXPECT_THROW(AbreRotinaNomeadaValores("AbreDataFaturamento", nullptr, Data), std::logic_error);
}

}  // namespace
