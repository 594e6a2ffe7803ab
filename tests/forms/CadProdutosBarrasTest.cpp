// The product form's barcodes: check digits by type, the type by the
// length, uniqueness, the barcode built from the code's levels and the
// change carried to the items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The mask 99.999.9999 whose first and third levels compose barcodes, with
// the families 01. and 01.002.; products 1 (01.002.0001, barcode
// 7891000100103) and 2 (01.002.0002, no barcode, internal type) with their items.
class BarrasProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, 'N')",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (1, 1, 1, 3, 'N', 'S')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (2, 1, 2, 4, 'N', 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO, COMPOECODIGOBARRA)"
        " values (3, 1, 3, 4, 'N', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (8, 1, 'CX', 'Caixa', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (5, 1, '01.', 'FAMILIA', 'FAMILIA')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_PRODUTONIVELPAI)"
        " values (6, 1, '01.002.', 'SUBFAMILIA', 'SUBFAMILIA', 5)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, CODIGOBARRA, FK_PRODUTONIVELPAI)"
        " values (1, 1, '01.002.0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 2, 7891000100103, 6)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_PRODUTONIVELPAI)"
        " values (2, 1, '01.002.0002', 'ARAME', 'ARM', 1, 9, 9, 9, 1, 6)",
        "update PRODUTOS set FK_UNIDADEEMBALAGEM = 8, QTDEEMBALAGEM = 10 where PK = 2",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA)"
        " values (11, 1, '01.002.0001', 'PARAFUSO', 7891000100103)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (21, 2, '01.002.0002', 'ARAME')",
    });
    RecarregaConfiguracaoLoja();
  }
  void Altera(int Chave) {
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Prepara(false);
    Tela->Show();
    TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  }
  TField& Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome); }
  // The value typed in the field and the field left for the description;
  // whether the focus left it.
  bool Sai(const char* Nome, const std::string& Valor) {
    Tela->FocusControl(Tela->ControleDoCampo(Nome));
    if (!Valor.empty()) Campo(Nome).SetAsString(Valor);
    Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
    return Tela->ActiveControl() != Tela->ControleDoCampo(Nome);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadProdutos> Tela;
};

TEST_F(BarrasProduto, TrezeDigitosTornamOTipoEan13EODigitoPassaASerVerificado) {
  Altera(2);
  EXPECT_FALSE(Tela->BtnDigitoCodigoBarra->Enabled());
  EXPECT_TRUE(Sai("CodigoBarra", "7891000100109"));
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(Campo("FK_TipoCodigoBarras").AsInteger(), 2);
  EXPECT_FALSE(Sai("FK_TipoCodigoBarras", ""));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código de Barras com dígito EAN13 inválido"});
}

TEST_F(BarrasProduto, DigitoEUnicidadeDoCodigoDeBarras) {
  Sessao.Executa({"update PRODUTOS set FK_TIPOCODIGOBARRAS = 2, CODIGOBARRA = 7891000100110 where PK = 2"});
  Altera(2);
  EXPECT_TRUE(Tela->BtnDigitoCodigoBarra->Enabled());
  EXPECT_FALSE(Sai("CodigoBarra", "7891000100119"));
  EXPECT_EQ(Roteiro.Textos().back(), "Código de Barras com dígito EAN13 inválido");
  // Product 1's barcode: another product has it.
  EXPECT_FALSE(Sai("CodigoBarra", "7891000100103"));
  EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
  EXPECT_TRUE(Sai("CodigoBarra", "7891000200117"));
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

TEST_F(BarrasProduto, EmbalagemDeCatorzeDigitosEDun14) {
  Altera(2);
  EXPECT_TRUE(Sai("CodigoBarraEmbalagem", "17891000100100"));
  EXPECT_EQ(Campo("Fk_TipoCodigoBarrasEmbalagem").AsInteger(), 4);
  EXPECT_FALSE(Sai("CodigoBarraEmbalagem", "17891000100101"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Código de Barras com dígito DUN14 inválido"});
  EXPECT_TRUE(Sai("CodigoBarraEmbalagem", "7891000100110"));
  EXPECT_EQ(Campo("Fk_TipoCodigoBarrasEmbalagem").AsInteger(), 2);
}

// The package barcode's type is required while the package unit differs
// from the stock unit (product 2); without a package unit it is not asked.
TEST_F(BarrasProduto, TipoDoCodigoDeBarrasDaEmbalagemObrigatorio) {
  const struct {
    int Produto;
    bool Exigido;
  } Casos[] = {{2, true}, {1, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Produto);
    Altera(C.Produto);
    Roteiro.Responde("Não");
    TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnGrava")->Click();
    EXPECT_EQ(Tela->ActiveControl() == Tela->ControleDoCampo("Fk_TipoCodigoBarrasEmbalagem"), C.Exigido);
    if (C.Exigido) {
      EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
    }
  }
}

// An EAN-13 product without barcode gets the levels 01 and 0002 of its
// code with the check digit; one with a barcode keeps it.
TEST_F(BarrasProduto, CodigoDeBarrasMontadoPelosNiveisDoCodigo) {
  Sessao.Executa({"update PRODUTOS set FK_TIPOCODIGOBARRAS = 2 where PK = 2"});
  Altera(2);
  EXPECT_TRUE(Sai("CodigoProduto", ""));
  EXPECT_EQ(Campo("CodigoBarra").AsString(), "100021");
  EXPECT_TRUE(Sai("CodigoProduto", "01.002.0003"));
  EXPECT_EQ(Campo("CodigoBarra").AsString(), "100021");
}

// The items follow the product barcode: an EAN-13 item gets the new digits
// with its check digit computed again.
TEST_F(BarrasProduto, ItensSeguemOCodigoDeBarras) {
  Altera(1);
  EXPECT_TRUE(Sai("CodigoBarra", "7891000100110"));
  Tela->cdsGradeProduto.First();
  EXPECT_EQ(Tela->cdsGradeProduto.FieldByName("CodigoBarra").AsString(), "7891000100110");
  EXPECT_TRUE(Sai("CodigoBarra", "7891000200117"));
  EXPECT_EQ(Tela->cdsGradeProduto.FieldByName("CodigoBarra").AsString(), "7891000200117");
}

}  // namespace
