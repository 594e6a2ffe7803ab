// The items of a quotation picked for an order, headless over a test server
// and driven by keys and clicks: what is offered and marked, the quantity
// typed, the customers refused by the store's settings, the grid check and
// what the confirmation hands to the caller's datasets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Runs the quotation picker without a window system: each test seeds rows and settings, hands an
// action to Abre, and that action drives the form by keys and clicks while it is open. Abre
// recreates the caller's datasets, registers the action for the window about to open and returns
// the picker's answer once it has closed. Checks on the form therefore sit inside the action, and
// checks on what was handed over come after Abre, against Dados. Settings have to be written
// through Configura before Abre, so that the form opens with them.
class SelecaoItensOrcamento : public ::testing::Test {
protected:
  void SetUp() override {
    // Rows go in parents first, so each key exists before another row names it. The "update or
    // insert" lines write over a row that the session may already hold, matched by company or by
    // key. Customers 10, 12 and 16 differ only in block type and situation, so a refusal can come
    // from nothing else. Product 2 alone is tied to a grid type, which makes item 4 the only grid
    // item.
    Sessao.Executa(
        {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
         "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
         "insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
         "update or insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'INATIVO') matching (PK)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO)"
         " values (12, 12, 'BLOQUEADO', 'S', 1, 2)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_SITUACAO)"
         " values (16, 16, 'INATIVO', 'S', 1, 2)",
         "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
         "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'C1', 'CAMISA')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 2, 'C1-P')",
         "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'Tamanho', 1)",
         "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 2, 1)"});
    // Quotation 10 (situation 2, 7 delivery days) of four items: 1 never
    // ordered, 2 ordered in full, 3 ordered in part, 4 a grid product with
    // its own 3 days; quotations in the other situations are not offered;
    // 12 is of the blocked customer, 16 of the inactive one.
    for (const auto& [Pk, Cliente, Situacao] :
         {std::tuple{10, 10, 2}, {11, 10, 4}, {12, 12, 2}, {13, 10, 1}, {14, 10, 3}, {15, 10, 5}, {16, 16, 2}})
      Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO,"
                      " DATAEMISSAO, DATAVALIDADE, QUANTIDADEDIASENTREGA, TOTALPAGAR, REFERENCIA) values (" +
                      std::to_string(Pk) + ", 1, " + std::to_string(Cliente) + ", " + std::to_string(Pk) + ", " +
                      std::to_string(Situacao) + ", '2026-03-01', '2026-03-11', 7, 100, 'REF " +
                      std::to_string(Pk) + "')"});
    // What an item still offers is its quantity less what ITENSORCAMITENSPEDVENDA links to orders:
    // item 102 has 5 - 5 = 0, item 103 has 8 - 3 = 5, and 101 and 104, without links, keep 10 and
    // 4. Changing a quantity here shifts the texts expected from Itens in several tests. Both
    // serial numbers hang on item 101, and the two instalments, 40 and 60, make up the quotation's
    // total of 100.
    Sessao.Executa(
        {"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
         " DESCRICAOPRODUTO) values (101, 10, 1, 1, 10, 2, 'PARAFUSO')",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (102, 10, 2, 1, 5)",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (103, 10, 3, 1, 8)",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
         " QUANTIDADEDIASENTREGA) values (104, 10, 4, 2, 4, 3)",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (121, 12, 1, 1, 1)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 1)",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (1, 1, 1)",
         "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (102, 1, 5)",
         "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (103, 1, 3)",
         "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR) values (1, 1, 'S-1', 'A')",
         "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR) values (2, 1, 'S-2', 'B')",
         "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSORCAMENTO,"
         " FK_NUMEROSERIEPRODUTO) values (1, 1, 1, 101, 1)",
         "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSORCAMENTO,"
         " FK_NUMEROSERIEPRODUTO) values (2, 1, 1, 101, 2)",
         "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, VALOR, QTDEDIAS) values (1, 10, 1, 40, 30)",
         "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, VALOR, QTDEDIAS) values (2, 10, 2, 60, 60)"});
  }
  // Ajuste is pasted into the statement as a whole assignment, column and quoted value. The update
  // changes nothing unless company 1 already has a row in Tabela, which is why SetUp writes one in
  // both settings tables. The reload has to follow the update, or it would read the old value.
  void Configura(const std::string& Ajuste, const char* Tabela = "CONFIGURACAOLOJA") {
    Sessao.Executa({std::string("update ") + Tabela + " set " + Ajuste + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Puts the ordinary opener back after each test. The one set by GravaRotinas refers to a vector
  // local to a test, so if it stayed, a later opening would write into a destroyed object.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // The routines opened by name, recorded with their values; each answers Resposta.
  void GravaRotinas(std::vector<std::string>& Abertas, int Resposta = 0) {
    // Abertas is held by reference and must outlive every opening made through this function. Each
    // call becomes one text, the name followed by its values: AbreCadOrcamento with 0 and 10 gives
    // "AbreCadOrcamento 0 10". A value that is not an int is read as a string, and std::get throws
    // if it is neither.
    DefineAberturaRotinas([&Abertas, Resposta](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Texto = Rotina;
      for (const TValorRotina& Valor : V)
        Texto += " " + (std::holds_alternative<int>(Valor) ? std::to_string(std::get<int>(Valor)) : std::get<std::string>(Valor));
      Abertas.push_back(Texto);
      return Resposta;
    });
  }
  // Chooses a quotation the way a user does: the old text is erased, the code typed, and Tab
  // leaves the combo before any test reads the chosen key. The focus is then no longer on the
  // combo, so a test that wants to press a key there has to click it again.
  static void Escolhe(TSelecaoItensOrcamento& F, const std::string& Codigo) {
    Driver::Clica(*F.DBLCBOrcamento->Edit());
    Driver::Pressiona(Teclas::VK_END);
    // Ten backspaces from the end clear a text of up to ten characters, well over the two-digit
    // codes used here; the surplus ones find nothing to erase.
    for (int I = 0; I < 10; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Codigo);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The items offered: item number, available, selected and mark.
  static std::string Itens(TSelecaoItensOrcamento& F) {
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensOrcamento;
    // The walk below ends past the last row, so the row is remembered and restored. Without that,
    // the next key in a test would act on another item than the one it had moved to.
    const int Linha = I.RecNo();
    // An unmarked item carries a blank as its mark, so it ends in a space and the separator adds a
    // second one: "1:10/0  3:5/0 ". The double and trailing spaces in the expected texts are
    // significant.
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : " ") + I.FieldByName("CODIGOITEM").AsString() + ":" +
               I.FieldByName("QtdeDisponivel").AsString() + "/" + I.FieldByName("QtdeSelecionada").AsString() +
               I.FieldByName("Marcado").AsString();
    I.SetRecNo(Linha);
    return Texto;
  }
  // Linha is the position in the grid counted from 1, not the item number. As item 2 is not
  // offered, row 2 is item 3 and row 3 is item 4. Home goes to the first row and Down is pressed
  // Linha - 1 times. The click first gives the grid the focus.
  static void VaiParaItem(TSelecaoItensOrcamento& F, int Linha) {
    Driver::Clica(*F.DBGItens);
    Driver::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) Driver::Pressiona(Teclas::VK_DOWN);
  }
  // Each row of the dataset as its fields' texts joined by ",".
  static std::vector<std::string> Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
    // The rows come in the dataset's own order, so the comparisons also check the order in which
    // the picker wrote them. An open dataset without rows gives an empty vector, and the dataset
    // is left past its last row.
    std::vector<std::string> Todas;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L;
      for (const char* C : Campos) L += (L.empty() ? "" : ",") + D.FieldByName(C).AsString();
      Todas.push_back(L);
    }
    return Todas;
  }
  // True means the picker was confirmed, false that it was left without confirming. Recreating
  // Dados first keeps rows of an earlier pass in the same test out of the next result. The action
  // is registered before the call because the call comes back only after the form has closed, so
  // the action itself has to close it. The cast to a reference throws if another form opens
  // instead.
  bool Abre(const std::function<void(TSelecaoItensOrcamento&)>& Acao) {
    Dados.Recria();
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TSelecaoItensOrcamento&>(F)); });
    return AbreSelecaoItensOrcamento(nullptr, Dados.cdsDadosOrcamento, Dados.cdsDadosItensOrcamento,
                                     &Dados.cdsNumeroSerieOrcamento, &Dados.cdsDadosItensPorGrade,
                                     &Dados.cdsDadosMD_ItensOrcamento, &Dados.cdsDadosDesmembroItens,
                                     Dados.cdsDadosDefPagto);
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // window driver, the message script and the datasets, and outlives them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Texts shown to the user gather here over the whole test, across several openings of the
  // picker, so a check on a single opening has to compare with the count taken before it.
  TRoteiroInteracao Roteiro;
  TDadosOrcamentoPedido Dados;
};

// Only quotations 10 and 11 (situations 2 and 4) and the blocked one's 12
// are listed; "&Pesquisa" without a quotation chosen reads no items.
TEST_F(SelecaoItensOrcamento, ListaOrcamentosEmSituacao2Ou4) {
  // Quotations 13, 14 and 15 share the customer of 10 and 11, so the situation alone decides.
  // Quotation 11 has no items and its dataset still opens: Active tells that the search ran, not
  // that it found rows.
  const struct {
    const char* Codigo;
    bool Listado;
  } Casos[] = {{"10", true}, {"11", true}, {"13", false}, {"14", false}, {"15", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    Abre([&](TSelecaoItensOrcamento& F) {
      Escolhe(F, C.Codigo);
      // A code that is not in the list leaves the combo without a choice, which reads as key 0.
      EXPECT_EQ(ChaveEscolhida(*F.DBLCBOrcamento) != 0, C.Listado);
      Driver::Clica(*F.BtnPesquisa);
      EXPECT_EQ(F.cdsItensOrcamento.Active(), C.Listado);
      Driver::Clica(*F.BtnSair);
    });
  }
}

// With FiltraVendasDoVendedor only the quotations of the user's seller 41
// are listed; without it those of every seller.
TEST_F(SelecaoItensOrcamento, OrcamentosDoVendedorDoUsuario) {
  // Seller 41 is tied to the session's own user and seller 42 to none. Quotations 10 and 11, both
  // listed by situation, then differ in seller only.
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, FK_USUARIOS) values (41, 41, 'ANA',"
                  " 'S', 1, " + std::to_string(KvAmbiente().iPkUsuario) + ")",
                  "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (42, 42, 'RUI', 'S', 1)",
                  "update ORCAMENTO set FK_VENDEDORES = 41 where PK = 10",
                  "update ORCAMENTO set FK_VENDEDORES = 42 where PK = 11"});
  // Quotation 10 appears under both settings, which shows that "S" narrows the list instead of
  // emptying it; 11 changes with the setting alone.
  const struct {
    const char *Filtra, *Codigo;
    bool Listado;
  } Casos[] = {{"S", "10", true}, {"S", "11", false}, {"N", "10", true}, {"N", "11", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Filtra) + " " + C.Codigo);
    Configura(std::string("FILTRAVENDASDOVENDEDOR = '") + C.Filtra + "'", "CONFIGURACAOVENDAS");
    Abre([&](TSelecaoItensOrcamento& F) {
      Escolhe(F, C.Codigo);
      EXPECT_EQ(ChaveEscolhida(*F.DBLCBOrcamento) != 0, C.Listado);
      Driver::Clica(*F.BtnSair);
    });
  }
}

// Ctrl-Enter on the quotation opens the form TipoTelaOrcamento names on
// the chosen quotation, without customer, and takes the key it answers;
// "C&liente" opens the customer registration.
TEST_F(SelecaoItensOrcamento, FormularioDoOrcamentoECadastroDoCliente) {
  const struct {
    const char* Tipo;
    std::string Aberta;
  } Casos[] = {{"N", "AbreCadOrcamento 0 10"}, {"R", "AbreCadOrcamentoReduzido 0 10"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Configura(std::string("TIPOTELAORCAMENTO = '") + C.Tipo + "'", "CONFIGURACAOVENDAS");
    std::vector<std::string> Abertas;
    // The recorder answers 11 for every routine. That is another listed quotation than the 10
    // typed, so finding 11 in the combo proves that it took the answer and did not merely keep its
    // choice.
    GravaRotinas(Abertas, 11);
    Abre([&](TSelecaoItensOrcamento& F) {
      Escolhe(F, "10");
      // Escolhe left the combo with Tab, so the click brings the focus back before Ctrl-Enter.
      Driver::Clica(*F.DBLCBOrcamento->Edit());
      Driver::Pressiona(Teclas::VK_RETURN, ssCtrl);
      EXPECT_EQ(ChaveEscolhida(*F.DBLCBOrcamento), 11);
      Driver::Clica(*F.BtnCliente);
      Driver::Clica(*F.BtnSair);
    });
    // Comparing the whole vector checks the order and also that nothing else was opened. The
    // recorded texts show 0 where no customer is passed, followed by the quotation's key.
    EXPECT_EQ(Abertas, (std::vector<std::string>{C.Aberta, "AbreCadClientes 0"}));
  }
}

// The blocked customer's quotation 12 and the inactive one's 16, each
// refused with its message unless its setting lets it through (16, without
// items, then lists none).
TEST_F(SelecaoItensOrcamento, ClienteBloqueadoOuInativoPelaConfiguracao) {
  // Mensagem is filled in for the accepted cases too: there it is the text that must not have been
  // shown.
  const struct {
    const char *Codigo, *Ajuste, *Mensagem;
    bool Recusado;
  } Casos[] = {{"12", "LANCARPEDIDOCLIENTEBLOQUEADO = 'N'", "Cliente Bloqueado.", true},
               {"12", "LANCARPEDIDOCLIENTEBLOQUEADO = 'S'", "Cliente Bloqueado.", false},
               {"16", "REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "Cliente Inativo.", true},
               {"16", "REATIVARCLIENTESAUTOMATICAMENTE = 'S'", "Cliente Inativo.", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ajuste);
    Configura(C.Ajuste);
    // Messages of earlier passes are still in the script. In the second pass the last text is
    // still the "Cliente Bloqueado." of the first, so without this count the accepted case would
    // look refused.
    const size_t Antes = Roteiro.Textos().size();
    Abre([&](TSelecaoItensOrcamento& F) {
      Escolhe(F, C.Codigo);
      Driver::Clica(*F.BtnPesquisa);
      EXPECT_EQ(F.cdsItensOrcamento.Active(), !C.Recusado);
      if (!C.Recusado) {
        // Quotation 12 has the single item 121. Quotation 16 has none, so its dataset is open with
        // zero rows, unlike a refusal, which leaves it closed.
        EXPECT_EQ(F.cdsItensOrcamento.RecordCount(), std::string(C.Codigo) == "12" ? 1 : 0);
      }
      Driver::Clica(*F.BtnSair);
    });
    const std::vector<std::string> Textos = Roteiro.Textos();
    const bool Disse = Textos.size() > Antes && Textos.back() == C.Mensagem;
    EXPECT_EQ(Disse, C.Recusado);
  }
}

// After "&Pesquisa": items 1, 3 and 4 offered (2 went into an order in full),
// every one marked with what is still available. A quantity above that is
// typed on item 3, item 1 unmarked after its quantity changed; confirmed,
// only items 3 and 4 go, 3 with 9 and 7 days, 4 with its own 3 days.
TEST_F(SelecaoItensOrcamento, MarcaQuantidadeEConfirma) {
  // With grid entry off, the grid button is hidden and grid item 4 is confirmed without any
  // quantities per attribute; with "S" the same item would hold the confirmation back.
  Configura("LANCAITENSPEDIDOVENDAPORGRADE = 'N'");
  const bool Confirmado = Abre([&](TSelecaoItensOrcamento& F) {
    EXPECT_EQ(F.Caption(), "Selecao dos do Orcamento");
    EXPECT_FALSE(F.BtnQuantidadeGrade->Visible());
    Escolhe(F, "10");
    Driver::Clica(*F.BtnPesquisa);
    EXPECT_EQ(Itens(F), "1:10/10X 3:5/5X 4:4/4X");
    VaiParaItem(F, 2);
    // The handler is registered before the key because the quantity dialog opens and closes within
    // the key press. The typed 9 replaces the 5 shown instead of being added to its digits, and it
    // is accepted although only 5 are available.
    Janelas.QuandoAbrir([](TCustomForm& Valor) {
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      EXPECT_EQ(D.Caption(), "Quantidade");
      Driver::Digita("9");
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
    VaiParaItem(F, 1);
    Janelas.QuandoAbrir([](TCustomForm& Valor) {
      Driver::Digita("2");
      Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
    });
    // The button leads to the same dialog as Enter, on the grid's current row.
    Driver::Clica(*F.BtnAlteraQuantidade);
    EXPECT_EQ(Itens(F), "1:10/2X 3:5/9X 4:4/4X");
    // The click on the button took the focus, so the grid is clicked again before the space bar.
    // Unmarking sets the selected quantity back to 0, and the 2 typed before is lost.
    Driver::Clica(*F.DBGItens);
    Driver::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "1:10/0  3:5/9X 4:4/4X");
    Driver::Clica(*F.BtnConfirma);
  });
  ASSERT_TRUE(Confirmado);
  EXPECT_EQ(Linhas(Dados.cdsDadosOrcamento, {"CalcPKOrcamento", "CalcFK_Entidades", "CalcNumeroOrcamento",
                                             "CalcReferencia", "CalcDiasEntrega", "CalcValorTotal"}),
            (std::vector<std::string>{"10,10,10,REF 10,7,100"}));
  // Item 103 has no delivery days of its own and falls back on the 7 of its quotation, while 104
  // keeps its 3. Item 101 is absent because it was unmarked.
  EXPECT_EQ(Linhas(Dados.cdsDadosItensOrcamento,
                   {"CalcPKItem", "CalcFK_GradeProduto", "CalcQuantidade", "CalcQuantidadeDiasEntrega"}),
            (std::vector<std::string>{"103,1,9,7", "104,2,4,3"}));
  EXPECT_TRUE(Linhas(Dados.cdsDadosItensPorGrade, {"Quantidade"}).empty());
  // The serial numbers seeded belong to item 101 only, so they stay behind with it.
  EXPECT_TRUE(Linhas(Dados.cdsNumeroSerieOrcamento, {"CalcNumeroSerie"}).empty());
  // The payment terms go over whole, even though only part of the items was taken.
  EXPECT_EQ(Linhas(Dados.cdsDadosDefPagto, {"CalcNumeroParcela", "CalcQtdeDias", "CalcValor"}),
            (std::vector<std::string>{"1,30,40", "2,60,60"}));
}

// The marks by the keypad's "-" and "+", the buttons and the space bar.
TEST_F(SelecaoItensOrcamento, MarcasPorTeclasEBotoes) {
  // Each step starts from the marks the previous one left, so their order matters: marking row 2
  // gives item 3 alone only because the step before cleared everything, and the space bar on row 3
  // then adds item 4 to it. At the end items are marked, yet leaving through BtnSair answers
  // false.
  ASSERT_FALSE(Abre([&](TSelecaoItensOrcamento& F) {
    Escolhe(F, "10");
    Driver::Clica(*F.BtnPesquisa);
    Driver::Clica(*F.DBGItens);
    const struct {
      std::function<void()> Acao;
      const char* Itens;
    } Passos[] = {
        {[] { Driver::Pressiona(109); }, "1:10/0  3:5/0  4:4/0 "},
        {[] { Driver::Pressiona(107); }, "1:10/10X 3:5/5X 4:4/4X"},
        {[&] { Driver::Clica(*F.BtnDesmarcaTodos); }, "1:10/0  3:5/0  4:4/0 "},
        {[&] { VaiParaItem(F, 2); Driver::Clica(*F.BtnMarca); }, "1:10/0  3:5/5X 4:4/0 "},
        {[&] { VaiParaItem(F, 3); Driver::Pressiona(Teclas::VK_SPACE); }, "1:10/0  3:5/5X 4:4/4X"},
        {[&] { Driver::Clica(*F.BtnMarcaTodos); }, "1:10/10X 3:5/5X 4:4/4X"},
    };
    for (const auto& P : Passos) {
      P.Acao();
      EXPECT_EQ(Itens(F), P.Itens);
    }
    Driver::Clica(*F.BtnSair);
  }));
}

// Item 1 carries its two serial numbers; "[ - ] Desmarca Todos" then space on item 1 alone.
TEST_F(SelecaoItensOrcamento, NumerosDeSerieDoItem) {
  ASSERT_TRUE(Abre([&](TSelecaoItensOrcamento& F) {
    Escolhe(F, "10");
    Driver::Clica(*F.BtnPesquisa);
    Driver::Clica(*F.BtnDesmarcaTodos);
    VaiParaItem(F, 1);
    Driver::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "1:10/10X 3:5/0  4:4/0 ");
    Driver::Clica(*F.BtnConfirma);
  }));
  // Both serial numbers go along with a quantity of 10: their count is not matched against the
  // quantity.
  EXPECT_EQ(Linhas(Dados.cdsDadosItensOrcamento, {"CalcPKItem", "CalcQuantidade"}),
            (std::vector<std::string>{"101,10"}));
  EXPECT_EQ(Linhas(Dados.cdsNumeroSerieOrcamento,
                   {"CalcFK_ItensOrcamento", "CalcFK_NumeroSerieProduto", "CalcNumeroSerie", "CalcIdentificador"}),
            (std::vector<std::string>{"101,1,S-1,A", "101,2,S-2,B"}));
}

// With grid entry on, "&Quantidade Por Grade" on grid item 4 (4 units)
// opens the grid dialog for that grid item and quantity over the picker's
// grid rows. Cancelled without rows, "&Confirma" opens it again and stops
// ("C&ancela" then returns to the quotation); 2 + 2 typed there confirm and
// go to the caller with the item.
TEST_F(SelecaoItensOrcamento, GradeQueNaoFechaParaAConfirmacao) {
  Configura("LANCAITENSPEDIDOVENDAPORGRADE = 'S'");
  // These two attributes belong to grid type 1, the one tied to product 2, and become the two rows
  // to fill in the dialog. They are needed by this test only, hence not part of SetUp.
  Sessao.Executa({"insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
                  " values (1, 1, 1, 'Pequeno', 'P')",
                  "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
                  " values (2, 1, 2, 'Medio', 'M')"});
  // The first pass cancels the grid dialog and must end unconfirmed; the second fills it in and
  // must confirm.
  for (const bool Lanca : {false, true}) {
    SCOPED_TRACE(Lanca);
    int Aberturas = 0;
    // Kept under a name because the first pass registers it twice, once for the grid button and
    // once for the confirmation. Aberturas counts its runs, which is how the test tells whether
    // the confirmation asked for the grid again.
    const std::function<void(TCustomForm&)> Dialogo = [&](TCustomForm& Janela) {
      auto& G = dynamic_cast<TLancalQtdesGradePedidoVenda&>(Janela);
      ++Aberturas;
      EXPECT_EQ(G.LbValorTotalItem->Caption(), "4,000");  // the store sets no decimals: 3
      if (!Lanca) return Driver::Clica(*G.BtnCancela);
      Driver::Clica(*G.DBGSelQtdeGradeProduto);
      Driver::Pressiona(Teclas::VK_HOME);
      // No Down is pressed between the two entries: once a value is confirmed, the next Enter
      // already acts on the following attribute. The expected rows, 2 for attribute 1 and 2 for
      // attribute 2, depend on this.
      for (int Atributo = 0; Atributo < 2; ++Atributo) {
        Janelas.QuandoAbrir([](TCustomForm& Valor) {
          Driver::Digita("2");
          Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        Driver::Pressiona(Teclas::VK_RETURN);
      }
      Driver::Clica(*G.BtnConfirma);
    };
    const bool Confirmado = Abre([&](TSelecaoItensOrcamento& F) {
      EXPECT_TRUE(F.BtnQuantidadeGrade->Visible());
      Escolhe(F, "10");
      Driver::Clica(*F.BtnPesquisa);
      VaiParaItem(F, 3);
      Janelas.QuandoAbrir(Dialogo);
      Driver::Clica(*F.BtnQuantidadeGrade);
      // Without grid rows the confirmation opens the dialog a second time, so its handler must be
      // waiting. In the other pass the 2 + 2 typed match the item's 4 units, and the confirmation
      // goes through without asking.
      if (!Lanca) Janelas.QuandoAbrir(Dialogo);
      Driver::Clica(*F.BtnConfirma);
      if (Lanca) return;
      // mrNone shows that the picker is still open after the refused confirmation. BtnCancela then
      // closes the items and enables the quotation panel again, and only Esc closes the form.
      EXPECT_EQ(F.ModalResult(), mrNone);
      Driver::Clica(*F.BtnCancela);
      EXPECT_FALSE(F.cdsItensOrcamento.Active());
      EXPECT_TRUE(F.PSelecao->Enabled());
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    EXPECT_EQ(Confirmado, Lanca);
    EXPECT_EQ(Aberturas, Lanca ? 1 : 2);
    if (Lanca) {
      // Rows exist for item 104 only; items 101 and 103, confirmed with it, are of a product
      // without a grid.
      EXPECT_EQ(Linhas(Dados.cdsDadosItensPorGrade, {"FK_ItensOrcamento", "FK_AtributosTipoGrade", "Quantidade"}),
                (std::vector<std::string>{"104,1,2", "104,2,2"}));
    }
  }
}

}  // namespace
