// The full quotation form's shell: what a new quotation gets from the
// store's settings, "Altera" and "Exclue" by the quotation's situation, the
// number within the company, the customer handed in, the seller filter and
// the choice of the quotation form.
#include "forms/vendas/CadOrcamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcamento = TDriverSemJanela;

// Company 1 and company 2, customers 10 and 11, operation 20, price table 30.
class Orcamento : public ::testing::Test {
protected:
  void SetUp() override {
    // Company 2 and customer 11 are there to tell apart what belongs to company 1 and customer 10.
    // No quotation is made here; the tests that need one add it with Cotacao.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (10, 10)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (11, 11)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
    });
    // Comes after the inserts: an update finds nothing to change until the configuration row
    // exists.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20");
    // The price table comes from the station's client settings, not from the database, and is what
    // a new quotation shows as table 30.
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Puts the normal opening of routines back. One test replaces it with a function that writes to
  // a local vector, which must not be called once that test has ended.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // Atribuicao goes into the SQL as written, so text values bring their own quotes. The reload is
  // part of it: without one the forms would go on with the settings loaded before.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Inserts a quotation directly, without items, for customer 10, operation 20 and table 30,
  // issued today and valid for 30 days. Pk and Numero are separate so that the same number can be
  // tried across companies.
  void Cotacao(int Pk, int Numero, int Empresa, int Situacao) {
    Sessao.Executa({"insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
                    " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Numero) + ", " + std::to_string(Empresa) +
                    ", 10, 20, 30, " + std::to_string(Situacao) + ", current_date, current_date + 30)"});
  }
  // The form opened by its routine, Acao run on it, then closed.
  void NaTela(int Cliente, int Chave, std::function<void(TCadOrcamento&)> Acao) {
    bool Abriu = false;
    // Has to be in place before the form is opened below, since the window is handled within that
    // call.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast to a reference throws if the routine opened another class of form, so no test
      // runs on the wrong one.
      Acao(dynamic_cast<TCadOrcamento&>(F));
      // Follows Acao in every case, which is why the tests save or cancel a pending change before
      // they return.
      F.Close();
    });
    AbreCadOrcamento(nullptr, Cliente, Chave);
    // Fails the test if the form did not open, since none of the checks in Acao would have run.
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadOrcamento& Tela, const std::string& Botao) {
    auto* B = DriverOrcamento::Procura<TControl>(Tela, Botao);
    // Returns from the helper, not from the test; the button's name goes into the report.
    ASSERT_NE(B, nullptr) << Botao;
    DriverOrcamento::Clica(*B);
  }
  // The text typed into the field's control, which is left with Tab.
  static void Digita(TCadOrcamento& Tela, const std::string& Campo, const std::string& Texto) {
    // The control is found by the name of its field, not by the component's own name as in Clica.
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    DriverOrcamento::Clica(*C);
    // Selecting after the click makes the typed text replace the old one instead of being inserted
    // into it. A control that is no TCustomEdit receives the text without this.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverOrcamento::Digita(Texto);
    DriverOrcamento::Pressiona(Teclas::VK_TAB);
  }
  // The code typed into the lookup's edit, which is left with Tab.
  static void DigitaCodigo(TCadOrcamento& Tela, const std::string& Campo, const std::string& Codigo) {
    // For lookups, which take the code and not the key: the contact with code 1, for example, ends
    // up in the field as 61.
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
    ASSERT_NE(Combo, nullptr) << Campo;
    DriverOrcamento::Clica(*Combo->Edit());
    Combo->SelecionaTexto();
    DriverOrcamento::Digita(Codigo);
    DriverOrcamento::Pressiona(Teclas::VK_TAB);
  }
  // The page of that name brought to the front, as its tab clicked.
  static void MostraAba(TCadOrcamento& Tela, const char* Aba) {
    auto* Folha = DriverOrcamento::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Folha, nullptr) << Aba;
    // Set directly, without a click on the tab itself; the controls on the page are then ready to
    // be used.
    Folha->PageControl()->SetActivePage(Folha);
  }
  // Antes is the number of messages noted before an action. Nothing is remembered here, so the
  // same mark can be used again to cover a longer stretch.
  std::vector<std::string> NovasMensagens(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Today + Dias moved past Saturdays and Sundays, forward or (Passo -1) back.
  static TDateTime DiaUtilApos(int Dias, int Passo = 1) {
    // DayOfWeek counts from Sunday as 1 to Saturday as 7. If the sum falls on a Saturday, Passo 1
    // goes on to Monday and Passo -1 goes back to Friday.
    TDateTime Data = Date() + Dias;
    while (DayOfWeek(Data) == 1 || DayOfWeek(Data) == 7) Data += Passo;
    return Data;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(Orcamento, NovoOrcamentoComOsPadroesDaLoja) {
  // Each row gives the settings to apply, the field to look at and its expected text. The settings
  // pile up: customer 11 set as the default in one row is still in force in the rows after it,
  // which is harmless because each row reads a single field.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Campo;
    std::string Esperado;
  } Casos[] = {
      {"situação", {}, "FK_SITUACAOORCAMENTO", "2"},
      {"frete 0 e 2", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = null where FK_EMPRESAS = 1"}, "FK_TIPOFRETE",
       "2"},
      {"frete 3", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = 3 where FK_EMPRESAS = 1"}, "FK_TIPOFRETE", "3"},
      {"cliente padrão", {"update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11 where FK_EMPRESAS = 1"},
       "FK_ENTIDADES", "11"},
      {"operação", {}, "FK_OPNOTAFISCAL", "20"},
      {"tabela da estação", {}, "FK_TABELAPRECO", "30"},
      {"empresa", {}, "FK_EMPRESAS", "1"},
      {"usuário", {}, "FK_USUARIOS", std::to_string(KvAmbiente().iPkUsuario)},
      {"dias de entrega", {"update CONFIGURACAOLOJA set QTDEDIASPRAZOENTREGAORCAMENTO = 7 where FK_EMPRESAS = 1"},
       "QUANTIDADEDIASENTREGA", "7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    // No expected value is "?", so a step that ended early cannot pass by chance.
    std::string Valor = "?";
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      ASSERT_EQ(Tela.Barra().Modo(), 1);
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAEMISSAO").AsDateTime(), Date());
      // The key is there from the start of the insertion, before any save.
      EXPECT_NE(Tela.DataSet().FieldByName("PK").AsInteger(), 0);
      Valor = Tela.DataSet().FieldByName(C.Campo).AsString();
      // The answer is queued before the click, because cancelling a changed quotation asks for
      // confirmation while the click is being handled.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Valor, C.Esperado);
  }
}

TEST_F(Orcamento, ValidadeNoProximoDiaUtil) {
  // With Saturday and Sunday both set as non-working, the validity must land on a day from Monday
  // to Friday.
  Configura("CONFIGURACAOLOJA", "SABADOUTILENTREGA = 'N', DOMINGOUTILENTREGA = 'N'");
  // The offsets 0 to 6 reach every day of the week whatever day the test runs, so Saturday and
  // Sunday are both covered. Run on a Wednesday, 3 gives Saturday and 4 gives Sunday, and both
  // must move to Monday. 10 goes past a whole week.
  for (int Dias : {0, 1, 2, 3, 4, 5, 6, 10}) {
    SCOPED_TRACE(Dias);
    Configura("CONFIGURACAOLOJA", "QTDEDIASVALIDADEORCAMENTO = " + std::to_string(Dias));
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAVALIDADE").AsDateTime(), DiaUtilApos(Dias));
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(Orcamento, AlteraEExcluePelaSituacao) {
  // The two permissions are separate: situation 3 can be deleted but not changed, while 4 and 5
  // allow neither.
  const struct {
    int Situacao;
    bool Altera, Exclui;
  } Casos[] = {{1, true, true}, {2, true, true}, {3, false, true}, {4, false, false}, {5, false, false}};
  int Pk = 100;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Situacao);
    // Every case gets a quotation of its own, 101 to 105, since some of them are deleted on the
    // way.
    ++Pk;
    Cotacao(Pk, Pk, 1, C.Situacao);
    // The refusal quotes the situation's description, so it is read from the database rather than
    // repeated here.
    const std::string Descricao =
        Sessao.Valor("select DESCRICAO from SITUACAOORCAMENTO where PK = " + std::to_string(C.Situacao));
    NaTela(0, Pk, [&](TCadOrcamento& Tela) {
      size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnAltera");
      if (C.Altera) {
        EXPECT_EQ(Tela.Barra().Modo(), 2);
        // Entering the change puts the quotation in situation 2, also in the first case, which was
        // stored with 1.
        EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOORCAMENTO").AsInteger(), 2);
        // The change is given up so that the deletion below starts from browsing.
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      } else {
        // A refused change leaves the form browsing, with a single message naming the situation.
        EXPECT_EQ(Tela.Barra().Modo(), 0);
        EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{
                                             "Orçamento não pode ser alterado, pois sua situação é: \r\n" + Descricao});
      }
      // Marked again, so that the message of the refused change is not counted with those of the
      // deletion.
      Antes = Roteiro.Textos().size();
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclue");
      if (!C.Exclui) {
        EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{
                                             "Orçamento não pode ser excluído, pois sua situação é: \r\n" + Descricao});
      }
    });
    // Read from the database after the form has closed: 0 rows if the deletion was allowed, 1 if
    // it was refused.
    EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTO where PK = " + std::to_string(Pk)), C.Exclui ? "0" : "1");
  }
}

// Another quotation's number in the company is refused as the edit is left,
// the focus kept; another company's is this company's to use and saves.
TEST_F(Orcamento, NumeroDeOutroOrcamentoDaEmpresa) {
  // The default customer fills the new quotation, so the test does not need to choose one before
  // saving.
  Configura("CONFIGURACAOLOJA", "FK_CLIENTEDEFAULTVENDA = 10");
  // Number 41 is taken in company 1 and 42 in company 2; the key is what tells the two numbers'
  // owners apart.
  Cotacao(201, 41, 1, 2);
  Cotacao(202, 42, 2, 2);
  // The item needs a product with a price in table 30, the table a new quotation gets.
  Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
                  " values (80, '080', 'TUBO', 'S', 1, 1)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values"
                  " (800, 80, '080', 'TUBO', 'S')",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)"});
  NaTela(0, 0, [&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // Kept to compare with the active control after each attempt.
    TWinControl* Numero = Tela.ControleDoCampo("Codigo");
    size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "Codigo", "41");
    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Código já existe"});
    EXPECT_EQ(Tela.ActiveControl(), Numero);
    // This new mark leaves out the refusal of 41. It stays in use until after the save, so
    // everything from typing 42 onwards has to be silent.
    Antes = Roteiro.Textos().size();
    Digita(Tela, "Codigo", "42");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    EXPECT_NE(Tela.ActiveControl(), Numero);
    // A quotation is saved with an item.
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnInclueItensOrcamento");
    DriverOrcamento::Clica(*Tela.DBLCFK_GradeProduto->Edit());
    DriverOrcamento::Digita("080");
    DriverOrcamento::Pressiona(Teclas::VK_TAB);
    Clica(Tela, "BtnGravaItensOrcamento");
    // Saving an item starts the next one; it is dropped here so that the quotation is not saved
    // with an empty item pending.
    Clica(Tela, "BtnCancelaItensOrcamento");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    // Searched by company and number, since company 2 has a quotation 42 as well.
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where FK_EMPRESAS = 1 and CODIGO = 42"), "2");
    // Reached if the save was refused: the change is dropped so that the form can still be closed.
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
  });
}

// A user linked to a seller, with FiltraVendasDoVendedor "S", browses only
// that seller's quotations of the company; the seller of a new quotation is
// his and cannot be changed.
TEST_F(Orcamento, VendedorDoUsuario) {
  // ANA, 40, is linked to the current user and BIA, 41, is not.
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (41, 41, 'BIA', 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, FK_USUARIOS, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', " +
                      std::to_string(KvAmbiente().iPkUsuario) + ", 1)"});
  // Quotations 301 and 304 are the user's in company 1, 302 is the other seller's, and 303 is the
  // user's but in company 2.
  for (const auto& [Pk, Empresa, Vendedor] : {std::tuple{301, 1, 40}, std::tuple{302, 1, 41}, std::tuple{303, 2, 40},
                                              std::tuple{304, 1, 40}}) {
    Cotacao(Pk, Pk, Empresa, 2);
    Sessao.Executa({"update ORCAMENTO set FK_VENDEDORES = " + std::to_string(Vendedor) +
                    " where PK = " + std::to_string(Pk)});
  }
  // 303 is missing from both lists because it belongs to the other company; the filter makes its
  // difference with 302 alone.
  const struct {
    const char* Filtra;
    const char* Lidos;
  } Casos[] = {{"N", "301 302 304"}, {"S", "301 304"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Filtra);
    Configura("CONFIGURACAOVENDAS", std::string("FILTRAVENDASDOVENDEDOR = '") + C.Filtra + "'");
    std::string Lidos;
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Tela.Barra().CarregaListaPesquisa();
      TKvClientDataSet& L = Tela.Barra().ListaPesquisa();
      std::vector<int> Chaves;
      for (L.First(); !L.Eof(); L.Next()) Chaves.push_back(L.FieldByName("PK").AsInteger());
      // Sorted by key, so that the comparison does not depend on the order in which the list was
      // loaded.
      std::sort(Chaves.begin(), Chaves.end());
      for (int K : Chaves) Lidos += (Lidos.empty() ? "" : " ") + std::to_string(K);
      Clica(Tela, "BtnInclue");
      MostraAba(Tela, "TabDadosAdicionais");
      // Expected under both settings: FILTRAVENDASDOVENDEDOR rules the list, while the seller of a
      // new quotation follows from the user's link.
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_VENDEDORES").AsInteger(), 40);
      // Seller 41 exists, so it is not for want of a match that the field must stay at 40.
      DigitaCodigo(Tela, "FK_Vendedores", "41");
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_VENDEDORES").AsInteger(), 40);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Lidos, C.Lidos);
  }
}

// The header's delivery days changed from 5 to 7: the items that had 5 take
// 7, an item with 9 keeps it; left unchanged, nothing changes.
TEST_F(Orcamento, DiasEntregaPassamAosItens) {
  Cotacao(401, 401, 1, 2);
  // Items 1 and 3 agree with the header's 5 days and item 2 has 9 of its own.
  Sessao.Executa({"update ORCAMENTO set QUANTIDADEDIASENTREGA = 5 where PK = 401",
                  "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADEDIASENTREGA) values (1, 401, 1, 5)",
                  "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADEDIASENTREGA) values (2, 401, 2, 9)",
                  "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADEDIASENTREGA) values (3, 401, 3, 5)"});
  NaTela(0, 401, [&](TCadOrcamento& Tela) {
    TKvClientDataSet& Itens = Tela.Registro.cdsItensOrcamento;
    // Reads the form's own items, not the database, so it shows changes that are not yet saved. It
    // moves the cursor and leaves it after the last item.
    const auto Dias = [&Itens] {
      std::string Texto;
      for (Itens.First(); !Itens.Eof(); Itens.Next())
        Texto += (Texto.empty() ? "" : " ") + Itens.FieldByName("QUANTIDADEDIASENTREGA").AsString();
      return Texto;
    };
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDadosAdicionais");
    // The same value is typed and left: going through the edit without changing it must not touch
    // the items.
    Digita(Tela, "QuantidadeDiasEntrega", "5");
    EXPECT_EQ(Dias(), "5 9 5");
    // From 5 to 7: the first and third items had the old value and follow, the second keeps its 9.
    Digita(Tela, "QuantidadeDiasEntrega", "7");
    EXPECT_EQ(Dias(), "7 9 7");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // Checks after the save that the items were stored along with the header. The inner query orders
  // them by number, so the list reads as it did on the form.
  EXPECT_EQ(Sessao.Valor("select list(QUANTIDADEDIASENTREGA, ' ') from (select QUANTIDADEDIASENTREGA from"
                         " ITENSORCAMENTO where FK_ORCAMENTO = 401 order by CODIGOITEM)"),
            "7 9 7");
}

// A validity before the emission is refused with the focus kept; a picked
// contact brings its name and department.
TEST_F(Orcamento, ValidadeEContato) {
  Cotacao(501, 501, 1, 2);
  Sessao.Executa({"insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, DEPARTAMENTO)"
                  " values (61, 10, 1, 'MARIA', 'COMPRAS')"});
  NaTela(0, 501, [&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    // Working days: a weekend's would be asked about first.
    const std::string Anterior = FormatDateTime("dd/mm/yyyy", DiaUtilApos(-1, -1));
    size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "DataValidade", Anterior);
    EXPECT_EQ(NovasMensagens(Antes),
              std::vector<std::string>{"A data de validade do orçamento não pode ser inferior a data de emissão."});
    // The focus stays on the refused date, so the user cannot go on before correcting it.
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("DataValidade"));
    // An accepted date is typed before changing pages, since the refused one is still in the edit.
    Digita(Tela, "DataValidade", FormatDateTime("dd/mm/yyyy", DiaUtilApos(40)));
    MostraAba(Tela, "TabDadosAdicionais");
    DigitaCodigo(Tela, "FK_EntidadesContato", "1");
    // Code 1 is the contact's number within customer 10; the field takes its key, and the name and
    // department are copied to the quotation.
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADESCONTATO").AsInteger(), 61);
    EXPECT_EQ(Tela.DataSet().FieldByName("CONTATO").AsString(), "MARIA");
    EXPECT_EQ(Tela.DataSet().FieldByName("DEPARTAMENTOCONTATO").AsString(), "COMPRAS");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The tab "Definição do Pagamento" shows for an operation that makes
// receivables and defines the plan on the order, and only then.
TEST_F(Orcamento, AbaDoPagamentoPelaOperacao) {
  Cotacao(601, 601, 1, 2);
  // The third row shows that defining the plan is not enough on its own: without receivables the
  // tab stays hidden.
  const struct {
    const char *GeraFinanceiro, *DefineParcelamento;
    bool Visivel;
  } Casos[] = {{"S", "S", true}, {"S", "N", false}, {"N", "S", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.GeraFinanceiro) + C.DefineParcelamento);
    Sessao.Executa({std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + C.GeraFinanceiro +
                    "', DEFINEPARCELAMENTOPEDIDO = '" + C.DefineParcelamento + "' where PK = 20"});
    // The form is opened again for each case, after the operation was changed, so that it reads
    // the new values.
    NaTela(0, 601, [&](TCadOrcamento& Tela) {
      auto* Aba = DriverOrcamento::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento");
      ASSERT_NE(Aba, nullptr);
      EXPECT_EQ(Aba->TabVisible(), C.Visivel);
    });
  }
}

// An operation that does not define the plan on the order, chosen in a
// change: the condition, installments and payment type cleared and the plan
// rows deleted with the save; one that does keeps them.
TEST_F(Orcamento, OperacaoSemParcelamentoLimpaOPagamento) {
  // Operation 20 is changed to one with a plan, so both quotations start from a state in which
  // their installments make sense.
  Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S' where PK = 20",
                  "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
                  " DEFINEPARCELAMENTOPEDIDO) values (21, 21, 'BRINDE', 'S', 1, 'N', 'N')",
                  "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
                  " DEFINEPARCELAMENTOPEDIDO) values (22, 22, 'PRAZO', 'S', 1, 'S', 'S')"});
  // The text "null" is how Sessao.Valor gives an empty column.
  const struct {
    const char* Operacao;
    const char* Parcelas;
    const char* Linhas;
  } Casos[] = {{"22", "3", "2"}, {"21", "null", "0"}};
  int Pk = 650;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Operacao);
    // Quotations 651 and 652, one per case, so that rows deleted in one cannot affect the count in
    // the other.
    ++Pk;
    Cotacao(Pk, Pk, 1, 2);
    const std::string Chave = std::to_string(Pk);
    // The item's key is the quotation's with a 0 added, 6510 for 651. The header says 3
    // installments while there are 2 rows, so a plan made again from the header would give another
    // count.
    Sessao.Executa({"update ORCAMENTO set NUMEROPARCELAS = 3, TOTALPAGAR = 100 where PK = " + Chave,
                    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
                    " VALORTOTALITEM) values (" + Chave + "0, " + Chave + ", 1, 1, 100, 100)",
                    "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (" +
                        Chave + ", 1, 30, 50)",
                    "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (" +
                        Chave + ", 2, 60, 50)"});
    NaTela(0, Pk, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnAltera");
      // The operation's code equals its key in these rows, so the value typed is also the key it
      // selects.
      DigitaCodigo(Tela, "FK_OpNotaFiscal", C.Operacao);
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    // Both are read after saving, since the rows are removed from the database with the save and
    // not on leaving the operation.
    EXPECT_EQ(Sessao.Valor("select NUMEROPARCELAS from ORCAMENTO where PK = " + Chave), C.Parcelas);
    EXPECT_EQ(Sessao.Valor("select count(*) from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + Chave), C.Linhas);
  }
}

// The record: a new item takes its key from G_ItensOrcamentos, the items are
// in the order of their numbers and the serial numbers are counted.
TEST_F(Orcamento, RegistroDoOrcamento) {
  Cotacao(701, 701, 1, 2);
  // Keys and numbers run in opposite directions: key 12 has number 1. Reading by key would show
  // number 2 first. The serials do the same, with "A" on the higher key 92.
  Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (11, 701, 2)",
                  "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (12, 701, 1)",
                  "insert into NUMEROSERIEPRODUTO (PK, NUMEROSERIE) values (91, 'B')",
                  "insert into NUMEROSERIEPRODUTO (PK, NUMEROSERIE) values (92, 'A')",
                  "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_NUMEROSERIEPRODUTO, FK_ITENSORCAMENTO)"
                  " values (81, 1, 91, 12)",
                  "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_NUMEROSERIEPRODUTO, FK_ITENSORCAMENTO)"
                  " values (82, 1, 92, 12)"});
  NaTela(0, 701, [&](TCadOrcamento& Tela) {
    TRegistroOrcamento& R = Tela.Registro;
    // The serial numbers read below are those of the current item, so the first item, key 12 with
    // both serials, has to be selected before.
    R.cdsItensOrcamento.First();
    EXPECT_EQ(R.cdsItensOrcamento.FieldByName("CODIGOITEM").AsInteger(), 1);
    EXPECT_EQ(R.cdsMovtoNumeroSerie.FieldByName("NUMEROSERIE").AsString(), "A");
    EXPECT_EQ(R.cdsMovtoNumeroSerie.FieldByName("CalcTotalNumeroSerie").AsInteger(), 2);
    Clica(Tela, "BtnAltera");
    // A step of 0 reads the generator without advancing it. It is read right before the append,
    // since any key taken in between would spoil the comparison.
    const std::string Gerador = Sessao.Valor("select gen_id(G_ITENSORCAMENTOS, 0) from RDB$DATABASE");
    R.cdsItensOrcamento.Append();
    EXPECT_EQ(R.cdsItensOrcamento.FieldByName("PK").AsInteger(), std::stoi(Gerador) + 1);
    // The item is dropped, but the value it took from the generator is not given back.
    R.cdsItensOrcamento.Cancel();
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Leaving the customer: a blocked one refused (the focus kept) or only
// warned about; an inactive one refused unless customers are reactivated.
TEST_F(Orcamento, ClienteBloqueadoOuInativo) {
  // Customer 12 is blocked, with a reason and a note that go into the message, and 13 is inactive.
  Sessao.Executa({"insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
                  "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO,"
                  " OBSERVACAOBLOQUEIO) values (12, 12, 'BLOQUEADO', 'S', 1, 2, 'Ligar antes')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_SITUACAO)"
                  " values (13, 13, 'PARADO', 'S', 1, 2)"});
  // Three parts separated by a lone carriage return: the notice, the description of the blocking
  // type and the customer's own note.
  const std::string Bloqueado = "Cliente Bloqueado.\rMotivo: Inadimplente\rLigar antes";
  // A blocked customer brings the same message under both settings; what changes is whether the
  // focus is held. The last row takes an active customer under the strict setting, to show that it
  // is left alone. Settings of earlier rows remain in force for the later ones.
  const struct {
    const char* Ajuste;
    const char* Codigo;
    std::vector<std::string> Mensagens;
    bool Recusado;
  } Casos[] = {{"ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'", "12", {Bloqueado}, true},
               {"ACEITACLIENTEBLOQUEADOORCAMENTO = 'S'", "12", {Bloqueado}, false},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "13", {"Cliente Inativo."}, true},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'S'", "13", {}, false},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "10", {}, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Ajuste) + " " + C.Codigo);
    Configura("CONFIGURACAOLOJA", C.Ajuste);
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      // Marked after the insertion has started, so its own messages would not be counted as the
      // customer's.
      const size_t Antes = Roteiro.Textos().size();
      DigitaCodigo(Tela, "FK_Entidades", C.Codigo);
      EXPECT_EQ(NovasMensagens(Antes), C.Mensagens);
      auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Entidades"));
      // A refusal keeps the lookup active; otherwise the Tab must have moved on to another
      // control.
      EXPECT_EQ(Tela.ActiveControl() == Combo, C.Recusado);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The situation is the user's to change only while no order was made from
// the quotation.
TEST_F(Orcamento, NovaSituacaoSoSemPedidos) {
  Cotacao(901, 901, 1, 2);
  Cotacao(902, 902, 1, 2);
  // The order belongs to quotation 902. Its number 41 is what the quotation shows in
  // PEDIDOSORCAMENTO, not its key 951.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_ORCAMENTO,"
                  " FK_SITUACAOPEDIDO, DATAEMISSAO) values (951, 41, 1, 10, 902, 1, current_date)"});
  const struct {
    int Chave;
    const char* Pedidos;
    int Situacao;
  } Casos[] = {{901, "", 1}, {902, "41", 2}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chave);
    NaTela(0, C.Chave, [&](TCadOrcamento& Tela) {
      EXPECT_EQ(Tela.DataSet().FieldByName("PEDIDOSORCAMENTO").AsString(), C.Pedidos);
      Clica(Tela, "BtnAltera");
      DigitaCodigo(Tela, "FK_SituacaoOrcamento", "1");
      // Quotation 901 takes the typed situation 1, while 902, which has an order, stays at 2.
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOORCAMENTO").AsInteger(), C.Situacao);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(Orcamento, ClienteRecebidoIniciaNovoOrcamento) {
  // Customer 11 with key 0: the form starts the new quotation by itself, without "BtnInclue", and
  // with the customer filled in.
  NaTela(11, 0, [&](TCadOrcamento& Tela) {
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 11);
    // The insertion is already open although nothing was typed, so it has to be cancelled before
    // the form closes.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(Orcamento, EscolhaDaTelaPorTipoTelaOrcamento) {
  // With no type set the two entries differ: the button opens the full form and the other call the
  // reduced one. With 'N' or 'R' both open the same form.
  const struct {
    const char* Tipo;
    const char *Botao, *Outros;
  } Casos[] = {{"null", "AbreCadOrcamento", "AbreCadOrcamentoReduzido"},
               {"'N'", "AbreCadOrcamento", "AbreCadOrcamento"},
               {"'R'", "AbreCadOrcamentoReduzido", "AbreCadOrcamentoReduzido"}};
  std::vector<std::string> Abertas;
  // Takes the place of the real opening: it notes the routine's name and returns 0, so no window
  // appears. TearDown puts the real one back.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>&) {
    Abertas.push_back(Rotina);
    return 0;
  });
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    // Tipo brings its own quotes, so that null reaches the database as a null and not as text.
    Configura("CONFIGURACAOVENDAS", std::string("TIPOTELAORCAMENTO = ") + C.Tipo);
    Abertas.clear();
    AbreBotaoOrcamento(nullptr);
    AbreTelaOrcamento(nullptr, 10, 0);
    // The order matters: the button's routine was recorded first, then that of the call with
    // customer 10.
    EXPECT_EQ(Abertas, (std::vector<std::string>{C.Botao, C.Outros}));
  }
}

}  // namespace
