// A new product from an invoice item or from a barcode: the prefilled form,
// the classification created for an unknown NCM, the CEST search, the
// supplier's row, the answer of the saved grid item, and the routing to the
// reduced and counter-sale screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/SelProdutosPorEAN.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A one-level alphanumeric mask of 6; unit 9 "PC"; supplier 7; NCM 3815.00.00
// known with its CEST row; product 101 has the barcode 7891000100103.
class ProdutoDoItem : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, CASASDECIMAISVALORES) values (1, 1, 'N', 2)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, DESTINOCODPRODIMPORTAXML) values (1, 1, 'C')",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 6, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (7, 1, 7, 'AÇO SA', 'S')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (101, '3815.00.00', 'ADITIVOS')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '3815', 'Aditivos')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO)"
        " values (101, 1, 'PRF001', 'PARAFUSO', 'PARAF', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA) values (111, 101, 'PRF001', 7891000100103)",
    });
    // The settings are reloaded after the inserts, and a test that updates CONFIGURACAOGERAL
    // reloads them again before it calls the code under test.
    RecarregaConfiguracaoLoja();
  }
  TField& Campo(TCadProdutos& T, const char* Nome) { return T.DataSet().FieldByName(Nome); }
  // Each test varies just the code, NCM, CEST and barcode. The description is 19 characters plus
  // 60 X's, 79 in all, long enough to show where the shorter alternative description is cut.
  int Cadastra(const std::string& Codigo, const std::string& NCM, const std::string& CEST,
               const std::string& Barras = "7891000300107") {
    // After the barcode come unit 9, then the NCM and CEST, origin 2, ICMS situation 5, cost 12.5
    // and supplier 7. The form checks below look for these same numbers.
    return CadastraProdutoDoItemXML(nullptr, Codigo, "ADITIVO PARA MOTOR " + std::string(60, 'X'), Barras, 9, NCM, CEST,
                                    2, 5, 12.5, 7);
  }

  // Members are destroyed in reverse order, so the session is built first and outlives the window
  // driver and the script of answers.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The prefilled form saved answers its grid item; the code in upper case,
// the unknown NCM created before the form shows, the CEST found for it.
TEST_F(ProdutoDoItem, ItemDaNotaGravado) {
  std::string Classificacoes;
  // The handler is registered before Cadastra because the form opens inside that call. A failed
  // ASSERT here leaves just the lambda: the form is then not saved and the checks after Cadastra
  // still run.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutos&>(F);
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    // Read while the form is still open and before BtnGrava, so the list proves that the
    // classification does not depend on the product being saved. It is kept in an outer variable
    // to be compared after the call.
    Classificacoes = Sessao.Valor("select list(CODIGO, ' ') from CLASSIFICACAOFISCALIPI");
    // Destination 'C' from SetUp puts the item's code here in upper case, while the supplier's row
    // below keeps it as given, "adt001".
    EXPECT_EQ(Campo(T, "CodigoProduto").AsString(), "ADT001");
    EXPECT_EQ(Campo(T, "Descricao").AsString(), "ADITIVO PARA MOTOR " + std::string(60, 'X'));
    // The alternative description holds 60 characters: the 19 of the prefix and 41 of the 60 X's.
    EXPECT_EQ(Campo(T, "DescricaoAlternativa").AsString(), "ADITIVO PARA MOTOR " + std::string(41, 'X'));
    EXPECT_EQ(Campo(T, "CodigoBarra").AsString(), "7891000300107");
    // A 13-digit barcode gives type 2; the 8-digit one in the last test gives type 3.
    EXPECT_EQ(Campo(T, "FK_TipoCodigoBarras").AsInteger(), 2);
    EXPECT_NEAR(Campo(T, "PrecoCusto").AsFloat(), 12.5, 1e-9);
    // The CEST passed is "..-", mask punctuation without digits, so it counts as not given. The
    // search takes the row whose NCM is 3815, the first four digits of 38150000.
    EXPECT_EQ(Campo(T, "CEST").AsString(), "0100100");
    for (const char* Unidade : {"FK_UnidadeCompra", "FK_UnidadeEstoque", "FK_UnidadeSaida"})
      EXPECT_EQ(Campo(T, Unidade).AsInteger(), 9) << Unidade;
    EXPECT_EQ(Campo(T, "FK_OrigemMercadoria").AsInteger(), 2);
    EXPECT_EQ(Campo(T, "FK_SituacaoTributariaIcms").AsInteger(), 5);
    // Asserted rather than expected, since the next two checks read the current row of this
    // dataset.
    ASSERT_EQ(T.cdsFornecedorProduto.RecordCount(), 1);
    EXPECT_EQ(T.cdsFornecedorProduto.FieldByName("FK_Entidades").AsInteger(), 7);
    EXPECT_EQ(T.cdsFornecedorProduto.FieldByName("Referencia").AsString(), "adt001");
    TDriverSemJanela::Clica(*dynamic_cast<TButton*>(T.FindComponent("BtnGrava")));
  });
  const int Item = Cadastra("adt001", "38150000", "..-");
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  // The code without dots does not match the stored 3815.00.00, so a second row is created with
  // the code as it came.
  EXPECT_EQ(Classificacoes, "3815.00.00 38150000");
  // Zero is the answer for an unsaved form, and the query below needs a real key of GRADEPRODUTO.
  ASSERT_GT(Item, 0);
  // The grid item active, so that the lookups of active items find it.
  EXPECT_EQ(
      Sessao.Valor("select P.CODIGOPRODUTO || ' ' || P.FK_CLASSIFICACAOFISCALIPI || ' ' || G.CODIGOBARRA || ' ' ||"
                   " G.ATIVO || P.ATIVO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = " +
                   std::to_string(Item)),
      "ADT001 " + Sessao.Valor("select PK from CLASSIFICACAOFISCALIPI where CODIGO = '38150000'") +
          " 7891000300107 SS");
  EXPECT_EQ(Sessao.Valor("select REFERENCIA from FORNECEDORPRODUTO where FK_ENTIDADES = 7"), "adt001");
}

// "R" puts the supplier's code into the reference; a CEST given is kept; an
// item without GTIN has no barcode; leaving without saving answers 0.
TEST_F(ProdutoDoItem, SemGravarResponde0) {
  Sessao.Executa({"update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = 'R'"});
  RecarregaConfiguracaoLoja();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutos&>(F);
    EXPECT_EQ(Campo(T, "Referencia").AsString(), "adt001");
    // Trimmed before comparing, so a code made up of blanks also counts as empty.
    EXPECT_EQ(Utf8::Apara(Campo(T, "CodigoProduto").AsString()), "");
    EXPECT_EQ(Campo(T, "CEST").AsString(), "0100500");
    // Here the NCM is written exactly as stored, so the existing classification 101 is used.
    EXPECT_EQ(Campo(T, "FK_ClassificacaoFiscalIPI").AsInteger(), 101);
    // The text "SEM GTIN" is not kept as a barcode; the field reads as 0.
    EXPECT_EQ(Campo(T, "CodigoBarra").AsLargeInt(), 0);
    TDriverSemJanela::Clica(*dynamic_cast<TButton*>(T.FindComponent("BtnCancela")));
    F.Close();
  });
  // The answer is queued before the call because the cancel question comes up while Cadastra is
  // still running.
  Roteiro.Responde("Sim");
  EXPECT_EQ(Cadastra("adt001", "3815.00.00", "0100500", "SEM GTIN"), 0);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja Cancelar a Operação ?"});
  // The one product left is 101 from SetUp.
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS"), "1");
}

// The reduced screen takes every value, the counter-sale one all but the supplier.
TEST_F(ProdutoDoItem, TelasReduzidaEECF) {
  std::vector<std::string> Chamadas;
  // Index 8 is the ninth value, the cost as text. It is the last of the nine sent to the
  // counter-sale screen, and the reduced one gets a tenth, the supplier. std::get throws if the
  // value is not held as a string.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.push_back(Rotina + " " + std::to_string(Valores.size()) + " " + std::get<std::string>(Valores[8]));
    // An arbitrary key that Cadastra must hand back unchanged.
    return 42;
  });
  for (const char* Tipo : {"R", "E"}) {
    Sessao.Executa({std::string("update CONFIGURACAOGERAL set TIPOTELAPRODUTO = '") + Tipo + "'"});
    RecarregaConfiguracaoLoja();
    EXPECT_EQ(Cadastra("adt001", "38150000", ""), 42);
  }
  // The handler holds a reference to the local Chamadas, so it is removed before the test ends.
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Chamadas, (std::vector<std::string>{"CadastraProdutoReduzidoDoItemXML 10 12.5",
                                                "CadastraProdutoECFDoItemXML 9 12.5"}));
}

// A barcode of a product of the group moves to it; a reference table's
// starts a new product with its description, barcode, type and NCM.
TEST_F(ProdutoDoItem, PelaCodigoDeBarras) {
  Sessao.ConfiguraTabelas({
      "create table PRODUTOSREFERENCIA (EAN varchar(14), DESCRICAO varchar(60), NCM varchar(10))",
      "insert into PRODUTOSREFERENCIA values ('78900017', 'LEITE INTEGRAL', '3815.00.00')",
      "create procedure P_PRODUTOSPOREAN (SPESQUISA varchar(14))"
      " returns (SCODIGOBARRA varchar(14), SDESCRICAO varchar(60), SNCM varchar(10)) as begin"
      " for select EAN, DESCRICAO, NCM from PRODUTOSREFERENCIA where EAN = :SPESQUISA"
      " into :SCODIGOBARRA, :SDESCRICAO, :SNCM do suspend; end",
  });
  // The form starts on 102, so that arriving at 101 shows a real move.
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA,"
                  " FK_TIPOPRODUTO) values (102, 1, 'ARM001', 'ARAME', 'ARAME', 1)"});
  auto Tela = std::make_unique<TCadProdutos>(nullptr);
  ASSERT_TRUE(Tela->Abre(102));
  Tela->Prepara(false);
  Tela->Show();
  auto* Item = dynamic_cast<TMenuItem*>(Tela->FindComponent("imCriaProdutoPeloCodigoBarras"));
  ASSERT_NE(Item, nullptr);
  EXPECT_EQ(Item->Caption(), "Pela Código de Barras");
  // The handler is set before the menu click, which opens the search form. If the search itself
  // already set a modal result, the confirm button is not clicked.
  const auto Pesquisa = [&](const char* Codigo) {
    Janelas.QuandoAbrir([Codigo](TCustomForm& F) {
      auto& Form = dynamic_cast<TSelProdutosPorEAN&>(F);
      Form.EdCodigoBarras->SetText(Codigo);
      Form.BtnPesquisa->Click();
      if (Form.ModalResult() == mrNone) Form.BtnConfirma->Click();
    });
    Item->Click();
  };
  Pesquisa("7891000100103");
  EXPECT_EQ(Tela->DataSet().Pk(), 101);
  // An existing product is just shown, not put into edit or insert.
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  Pesquisa("78900017");
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Tela->DataSet().FieldByName("Descricao").AsString(), "LEITE INTEGRAL");
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoBarra").AsString(), "78900017");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_TipoCodigoBarras").AsInteger(), 3);
  // The reference row's NCM, 3815.00.00, leads to classification 101, and its CEST is then found
  // as for an invoice item.
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_ClassificacaoFiscalIPI").AsInteger(), 101);
  EXPECT_EQ(Tela->DataSet().FieldByName("CEST").AsString(), "0100100");
}

}  // namespace
