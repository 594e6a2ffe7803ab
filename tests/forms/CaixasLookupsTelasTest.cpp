// The selection boxes of the product, sales and invoice dialogs read their
// named lookups: a code of company 1 (or of its group) typed in the box as a
// user types it finds its row, the same kind of row of company 2 is not found.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/ConNotasSaida.h"
#include "forms/produtos/ComposicaoProduto.h"
#include "forms/produtos/DuplicaProduto.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/EmissaoEtiquetasPedidoVenda.h"
#include "forms/vendas/MudaStatusVenda.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 2 outside company 1's group, and a row of each kind for each: the
// rows of company 1 (products and items of its group) coded 1xx, those of
// company 2 coded 2xx.
class CaixasLookupsTelas : public ::testing::Test {
protected:
  // Both companies get parallel rows whose owner differs: products by FK_GRUPOEMPRESAS 1 against
  // FK_EMPRESAS 2, documents by FK_EMPRESAS 1 against 2. Grid items carry no owner of their own
  // and reach it through FK_PRODUTOS, so 951 belongs to the group through product 901 and 952 to
  // company 2 through 902.
  void SetUp() override {
    // Parents come before the rows that refer to them, such as product 901 before item 951 and
    // customer 10 before the orders. That customer is shared by the documents of both companies,
    // and item 953 is a component of both 901 and 902, so neither a missing customer nor a missing
    // composition can explain why a company 2 row is not found.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (901, 1, 'C101', 'MESA', 'MESA', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (902, 2, 'C201', 'CADEIRA', 'CADEIRA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (951, 901, 'G101', 'MESA', 'MESA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (952, 902, 'G201', 'CADEIRA', 'CADEIRA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (903, 1, 'C103', 'PE', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (953, 903, 'G103', 'PE', 'S')",
        "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (1, 901, 953, 1)",
        "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (2, 902, 953, 1)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (801, 1, 10, 101)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (802, 2, 10, 201)",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO)"
        " values (811, 1, 10, 101, 2)",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO)"
        " values (812, 2, 10, 201, 2)",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (821, 1, 10, 101)",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (822, 2, 10, 201)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO)"
        " values (831, 1, 101, 'PEDIDO', 5, 'N')",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO)"
        " values (832, 2, 201, 'PEDIDO FILIAL', 5, 'N')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, NOMECLIENTE)"
        " values (861, 1, 10, 101, 'MARIA')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, NOMECLIENTE)"
        " values (862, 2, 10, 201, 'MARIA')",
    });
    CriaSelecaoGrade(Selecao);
  }

  // The text typed in the box and Tab; the key of the row it found, 0 for none.
  static int Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    // The click puts the focus on the box's edit, because the key presses below name no target
    // control.
    Driver::Clica(*Caixa.Edit());
    // The same box is typed in twice per case. Without clearing it, the second code could be
    // joined to the first, as in "C101C201", which matches no row and would give the expected 0
    // for the wrong reason.
    Caixa.Edit()->SelectAll();
    Driver::Pressiona(Teclas::VK_DELETE);
    Driver::Digita(Texto);
    // Leaving the box ends the entry; its dataset is read right after, so the search has to be
    // finished by the time this call returns.
    Driver::Pressiona(Teclas::VK_TAB);
    TKvClientDataSet& D = Caixa.Dados();
    // The order of the tests matters: the dataset must be open before its rows or fields are
    // looked at. A closed dataset, an empty one and one without a PK field all give 0, so a 0
    // alone does not prove that the lookup ran.
    return D.Active() && !D.IsEmpty() && D.FindField("PK") ? D.FieldByName("PK").AsInteger() : 0;
  }

  // Members are destroyed in reverse order, so the session declared first outlives the dataset,
  // the driver and the script.
  TSessaoTelas Sessao;
  TKvClientDataSet Selecao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Each table row is one box on one freshly built form. The company 1 code goes first: its nonzero
// key proves that the box searches at all, which gives meaning to the 0 expected next.
TEST_F(CaixasLookupsTelas, ACaixaAchaOCodigoDaEmpresaENaoODeOutra) {
  const struct {
    const char* Tela;
    // A factory, not a ready form, so that each form is built inside the loop and only one exists
    // at a time.
    std::function<std::unique_ptr<TForm>(TKvClientDataSet& Selecao)> Cria;
    const char* Caixa;
    const char *Codigo, *OutraEmpresa;
    // Expected PK, not the code typed. "101" must give 801 for an order, 811 for a quote, 821 for
    // a return, 831 for a form layout and 861 for an invoice, so a box reading the wrong table
    // fails.
    int Chave;
    // What the user does before the box takes a code.
    std::function<void(TForm&)> Prepara;
  } Casos[] = {
      {"ComposicaoProduto", [](TKvClientDataSet&) { return std::make_unique<TComposicaoProduto>(nullptr); },
       "DBLCBProduto", "C101", "C201", 901, nullptr},
      {"DuplicaProduto",
       [](TKvClientDataSet&) { return std::make_unique<TDuplicaProduto>(nullptr, "XX.999.9999", false); },
       "DBLCBProduto", "C101", "C201", 901, nullptr},
      {"SelImpEtiquetaProdutos", [](TKvClientDataSet&) { return std::make_unique<TSelImpEtiquetaProdutos>(nullptr); },
       "DBLCGradeProduto", "G101", "G201", 951,
       [](TForm& F) { Driver::Procura<TBtnInclueDetalhe>(F, "BtnInclue")->Click(); }},
      {"SelQtdesGradeProdutos",
       [](TKvClientDataSet& Selecao) {
         // The one case that uses Selecao; the other factories ignore it. As a fixture member it
         // outlives the form.
         return std::make_unique<TSelQtdesGradeProdutos>(nullptr, Selecao, -1, 0, false, "E", 0, 0, nullptr, false,
                                                         false, 0);
       },
       "DBLCBProduto", "C101", "C201", 901, nullptr},
      {"SelEmissaoPedidoVenda",
       [](TKvClientDataSet&) { return std::make_unique<TSelEmissaoPedidoVenda>(nullptr, 0, "", false); },
       "DbLCBCodigoInicial", "101", "201", 801, nullptr},
      {"SelEmissaoPedidoVenda configuração",
       [](TKvClientDataSet&) { return std::make_unique<TSelEmissaoPedidoVenda>(nullptr, 0, "", false); },
       "DbLCBConfiguracao", "101", "201", 831, nullptr},
      {"SelEmissaoOrcamento",
       [](TKvClientDataSet&) { return std::make_unique<TSelEmissaoOrcamento>(nullptr, 0, "", false); },
       "DbLCBCodigoInicial", "101", "201", 811, nullptr},
      {"SelEmissaoComprovanteDevolucao",
       [](TKvClientDataSet&) { return std::make_unique<TSelEmissaoComprovanteDevolucao>(nullptr, 0, "", false); },
       "DbLCBCodigoFinal", "101", "201", 821, nullptr},
      {"MudaStatusPedidoVenda", [](TKvClientDataSet&) { return std::make_unique<TMudaStatusPedidoVenda>(nullptr); },
       "DbLCBPedidoVenda", "101", "201", 801, nullptr},
      {"MudaStatusOrcamento", [](TKvClientDataSet&) { return std::make_unique<TMudaStatusOrcamento>(nullptr); },
       "DbLCBOrcamento", "101", "201", 811, nullptr},
      {"EmissaoEtiquetasPedidoVenda",
       [](TKvClientDataSet&) { return std::make_unique<TEmissaoEtiquetasPedidoVenda>(nullptr, 0); }, "DbLCBPedidoVenda",
       "101", "201", 801, nullptr},
      {"SelConsultaNotasSaida", [](TKvClientDataSet&) { return std::make_unique<TSelConsultaNotasSaida>(nullptr); },
       "DBLCNota", "101", "201", 861, nullptr},
  };
  for (const auto& C : Casos) {
    // Names the box as well as the form, since a failure inside the loop would otherwise not tell
    // which row it came from.
    SCOPED_TRACE(std::string(C.Tela) + " " + C.Caixa);
    std::unique_ptr<TForm> F = C.Cria(Selecao);
    F->Show();
    // An empty function tests false, so rows with nullptr go straight to typing; only the label
    // selection has to press its include button first.
    if (C.Prepara) C.Prepara(*F);
    auto* Caixa = Driver::Procura<TKvDbLookupComboBox>(*F, C.Caixa);
    // A box that is not found ends the whole test, leaving the later rows unchecked, while a wrong
    // key below lets the loop go on.
    ASSERT_NE(Caixa, nullptr);
    EXPECT_EQ(Digita(*Caixa, C.Codigo), C.Chave);
    // Typed in the same box without reopening the form, so the row found just before must also be
    // gone from its dataset.
    EXPECT_EQ(Digita(*Caixa, C.OutraEmpresa), 0);
  }
}
