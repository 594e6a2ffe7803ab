/*
 * Checks how a company's stored settings shape the product controls of a form: the description a
 * lookup shows, the widths of an item grid, and the decimals of edits and dataset fields. The
 * suite writes the settings and one product to the database, then creates the shared data module
 * and reloads the configuration, which the adjusting functions draw on. Each test builds plain
 * controls, makes one kind of adjustment and reads back the properties it changed.
 */
#include "Lib/controls/LibFuncoesLojaControles.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/ui/Forms.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Company 1 shows the short description on entries only, sells with three
// decimal places and has a product code mask of 3 + 3 + 4 positions.
class ProdutosNaLoja : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DESCRICAOREDUZIDAENTRADA, DESCRICAOREDUZIDASAIDA,"
        " CASASDECIMAISQTDESAIDA) values (1, 1, 'S', 'N', 3)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 3, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (7, 1, 'S', '10.20.3000', 'PARAFUSO SEXTAVADO ZINCADO', 'PARAF SEXT')",
    });
    // The configuration is loaded only after the inserts, since a reload before them would miss
    // the rows the tests count on.
    CriaDMKovraLoja();
    RecarregaConfiguracaoLoja();
  }
  static void TearDownTestSuite() {
    // Released before the session, in the reverse order of creation, so the module never outlives
    // the connection it was set up with.
    LiberaDMKovraLoja();
    Sessao.reset();
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> ProdutosNaLoja::Sessao;

// Type E follows DESCRICAOREDUZIDAENTRADA, which is 'S', and shows the alternative description.
// Type S follows DESCRICAOREDUZIDASAIDA, which is 'N', and shows the full one.
TEST_F(ProdutosNaLoja, LookupMostraADescricaoDoTipo) {
  const struct {
    const char* Tipo;
    const char* Campo;
    const char* Mostrada;
  } Casos[] = {
      {"E", "DESCRICAOALTERNATIVA", "PARAF SEXT"},
      {"S", "DESCRICAO", "PARAFUSO SEXTAVADO ZINCADO"},
      {"E", "DESCRICAOALTERNATIVA", "PARAF SEXT"},  // and back again
  };
  TForm Form(nullptr);
  auto* Lookup = new TKvDbLookupComboBox(&Form);
  Lookup->SetParent(&Form);
  auto* Descricao = new TEdit(&Form);
  Descricao->SetParent(&Form);
  Lookup->AtribuiEditAssociado(Descricao);
  // The product selection's named lookup, which reads both descriptions.
  Lookup->ListNomeTabelas = "PRODUTOS;";
  Lookup->AtribuiLookup("ProdutosDaOperacao");
  Lookup->AtribuiProviderName(ProvedorLookups);
  Lookup->Params.CreateParam(TFieldType::ftInteger, "FK_OPNOTAFISCAL").Value = TValor::Inteiro32(-1);
  Lookup->AtribuiKeyField("PK");
  Lookup->AtribuiKeyFieldDisplay("CODIGOPRODUTO");
  Lookup->KeyFieldAssociado = "Descricao";
  // Starts in mixed case and with the full description, so the first case has to recognize the
  // field regardless of case and replace it.
  Lookup->ListField = "Produtos.CodigoProduto;Produtos.Descricao;";
  Lookup->AtribuiRemoteServer(&DMClient()->ShCLib);
  Form.FinalizaCarga();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    AjustaDescricaoLookupProduto(*Lookup, C.Tipo, "produtos");
    // The list is rewritten in upper case with the table name given, keeping the code first and
    // the closing semicolon.
    EXPECT_EQ(Lookup->ListField, std::string("PRODUTOS.CODIGOPRODUTO;PRODUTOS.") + C.Campo + ";");
    // The same key is assigned in every case, so the text can only follow if the assignment reads
    // the description again through the new list.
    Lookup->AtribuiValorChave(TValor::Inteiro32(7));
    EXPECT_EQ(Descricao->Text(), C.Mostrada);
  }
}

TEST_F(ProdutosNaLoja, ColunasDaGradeDeItens) {
  TForm Form(nullptr);
  auto* Grade = new TKvDbGrid(&Form);
  Grade->SetParent(&Form);
  // These add up to 490, a total the adjustment has to keep while it moves width between columns.
  const int Larguras[] = {30, 80, 200, 50, 60, 70};
  for (int Largura : Larguras) Grade->AdicionaColuna("C" + std::to_string(Largura))->Width = Largura;
  // The short title is there to be replaced, so the check on "Quantidade" can't pass by accident.
  Grade->Columns()[3]->Title = "Qtde";
  AjustaColunasGradeItens(*Grade);
  const auto& C = Grade->Columns();
  EXPECT_EQ(C[0]->Width, 30);
  // The level sizes 3 + 3 + 4 include the separating dots, which makes ten characters in all.
  EXPECT_EQ(C[1]->Width, 90);  // "99.99.9999"
  EXPECT_EQ(C[3]->Width, 77);
  EXPECT_EQ(C[3]->Title, "Quantidade");
  // The description column takes up the difference: the code grew by 10 and the quantity by 27, so
  // 200 shrinks to 163.
  EXPECT_EQ(C[2]->Width, 490 - 30 - 130 - 90 - 77);
  // Only the sum of the last two is fixed, 60 + 70, because the description's width depends on
  // nothing finer.
  EXPECT_EQ(C[4]->Width + C[5]->Width, 130);
}

// Three decimals for quantities, values not set (2): the edits' pictures,
// and the fields' formats kept as the dataset opens again; a name the form
// or the dataset lacks passed over.
TEST_F(ProdutosNaLoja, CasasDecimaisDosItens) {
  TForm Form(nullptr);
  auto* Quantidade = new TKvEditNum(&Form);
  Quantidade->SetName("EdQuantidade");
  auto* Valor = new TKvEditNum(&Form);
  Valor->SetName("EdValor");
  TClientDataSet Itens;
  Itens.FieldDefs = {{.Name = "QUANTIDADE", .DataType = TFieldType::ftFloat},
                     {.Name = "VALORUNITARIO", .DataType = TFieldType::ftFloat}};
  Itens.CreateDataSet();
  AplicaCasasDecimaisSaida(Form, {.EditsQuantidade = {"EdQuantidade"},
                                  .EditsValor = {"EdValor", "EdOutro"},
                                  .Campos = {{.DataSet = &Itens,
                                              .Quantidades = {"QUANTIDADE"},
                                              .Valores = {"VALORUNITARIO", "VALOROUTRO"}}}});
  // Both pictures have eleven digits, so the third decimal costs one digit before the comma: eight
  // whole digits here against nine for the value.
  EXPECT_EQ(Quantidade->Picture(), "99.999.999,999");
  EXPECT_EQ(Valor->Picture(), "999.999.999,99");
  // The decimals are applied once, before the loop. The second pass looks at fields created anew
  // by CreateDataSet, so the formats must have been put back on opening. Unlike the pictures,
  // display formats use a comma for thousands and a point for decimals.
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    EXPECT_EQ(Itens.FieldByName("QUANTIDADE").DisplayFormat, "#,##0.000");
    EXPECT_EQ(Itens.FieldByName("VALORUNITARIO").DisplayFormat, "#,##0.00");
    Itens.Close();
    Itens.CreateDataSet();
  }
}

}  // namespace
