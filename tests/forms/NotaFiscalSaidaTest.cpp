// The outgoing invoice form's frame on a real database: a new invoice's
// values by the settings, the manual insert's refusal, the change and delete
// locks with the fiscal service's answers, the save's refusals with their
// tabs and focus, a save that reaches every follow-up, a failure inside the
// transaction, the banner and the list's filter.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "forms/faturamento/SelDevolucaoNSEntrada.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
namespace RNS = RegrasNotaSaida;

// Company 1; customers 10 (contributor) and 11 (final consumer); operations
// 20 (sale, bills), 21 (complementary, purpose 2), 22 (installments
// obligatory); series 30 (model 01 with form layout 1), 31 (model 55,
// without layout), 32 (model 01 without layout); seller 40; grid product 50.
class NotaFiscalSaida : public ::testing::Test {
protected:
  // Runs before each test, after the members are built. The settings rows are written with "update
  // or insert ... matching", so a row that exists already is reused and later updates by company
  // find exactly one to change. The operations differ in what the tests switch on: 20 bills and
  // carries ISS 2.5, 21 has purpose 2, 22 demands installments. Keys and typed codes differ for
  // the series: key 30 is code 1, 31 is code 2 and 32 is code 3.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'CONSUMIDOR', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'S', 'N')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, PERCENTUALISS, RETEMISS) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S', 2.5, 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF)"
        " values (21, 21, 'COMPLEMENTO', 'S', 1, 1, 2)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO) values (22, 22, 'A PRAZO', 'S', 1, 1, 1, 'S', 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO) values"
        " (31, 2, 'NF-E', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '55'), 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (32, 3, 'SEM FORMULARIO', 1, 1, 'S')",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', 'S', 1)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
    });
    // Comes after the inserts, because Configura updates a row that must exist and the default
    // operation 20 must be there to be pointed at. With NOTASAIDASEMPEDIDO at 'S' the tests can
    // press BtnInclue without an order; NotaManualSoComNotaSaidaSemPedido sets it back to 'N' to
    // see the refusal.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S'");
    // The station's own defaults: price table "0" leaves the invoice without a table, and series
    // "30" is a key, not the code a user types. Tests that type no series get series 30, which has
    // a form layout and so passes the layout check at saving.
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The routines are shared by the whole program, while the tests put in lambdas that hold
  // references to their own local counters. Emptying them here keeps a later test from calling
  // into variables that are gone.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // Changes one or more columns of company 1 and then reloads the settings, since the form works
  // with the loaded copy. Tabela must have the column FK_EMPRESAS; CONFIGURACAOFINANCEIRO is keyed
  // by FK_EMPRESA, so the tests update it through Sessao.Executa and call
  // RecarregaConfiguracaoLoja themselves.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // An invoice of the database with the columns given (after PK, FK_EMPRESAS, series and operation).
  void NotaGravada(int Pk, int Serie, const std::string& Colunas = "", const std::string& Valores = "") {
    // Both extra texts are pasted behind fixed lists, so each must start with a comma, as in ",
    // NOTAEMITIDA" with ", 'S'". The invoice number equals the key, the customer is 10 and the
    // date is today. STATUSNOTA is already in the list with 'N', so a test that needs another
    // status updates the row afterwards. An address of type 2 goes in with the invoice.
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                    " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA" +
                    Colunas + ") values (" + std::to_string(Pk) + ", 1, " + std::to_string(Serie) + ", 20, " +
                    std::to_string(Pk) + ", 10, current_date, 'N'" + Valores + ")",
                    "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, ENDERECO, NUMERO, BAIRRO,"
                    " CIDADE, UF) values (" + std::to_string(Pk) + ", 2, '80010-000', 'RUA XV', '100', 'CENTRO',"
                    " 'CURITIBA', 'PR')"});
  }
  // Opens the form and runs Acao in it, then closes it. The handler is registered before the form
  // opens because it is called during the opening call. An ASSERT that fails in Acao leaves just
  // that lambda, so the form is still closed and the test goes on below. The dynamic_cast to a
  // reference throws if another window comes up first.
  void NaTela(int Chave, const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, Chave, 0, "");
    // Without this check a form that did not open would let the test pass, since none of the
    // expectations inside Acao would have run.
    EXPECT_TRUE(Abriu);
  }
  // Finds the control by name anywhere in the form and clicks it. ASSERT needs a function that
  // returns void and leaves this helper alone, so after a missing button the caller continues with
  // its next step and the failure names the button.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  // Writes the item straight into the dataset, without the item page: product 50, quantity 2,
  // total 20.00. It reads the key of the current invoice, so the form must already be inserting or
  // changing one. GERAFINANCEIRO is not set here; tests about the title build their items
  // themselves.
  static void Item(TCadNotaFiscalSaida& Tela, int CodItem) {
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(CodItem);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(50);
    I.FieldByName("CODIGOPRODUTO").SetAsString("P1");
    I.FieldByName("QUANTIDADEITEM").SetAsFloat(2);
    I.FieldByName("VALORTOTAL").SetAsFloat(20);
    I.Post();
  }
  // The tab picked.
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    // The page control is taken from the sheet itself, so the name of the sheet is enough even
    // though the form has more than one set of pages.
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The code typed into a lookup, which is left with Tab.
  static void DigitaCodigo(TWinControl* Controle, const std::string& Codigo) {
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle);
    ASSERT_NE(L, nullptr);
    // The click goes to the edit inside the lookup, and selecting its text makes the code replace
    // what was there instead of being added to it. Leaving with Tab is part of the step: the tests
    // look at the chosen key and its effects right after this call.
    Driver::Clica(*L->Edit());
    L->Edit()->SelectAll();
    Driver::Digita(Codigo);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // A seller added through the sellers' toolbar.
  static void Vendedor(TCadNotaFiscalSaida& Tela, const std::string& Codigo) {
    // Goes through the toolbar rather than the dataset, so the seller passes through the same
    // steps as for a user. The code typed is the seller's CODIGO; for the seller of the fixture
    // code and key are both 40.
    MostraAba(Tela, "TSVendedores");
    Clica(Tela, "BtnInclueVendedores");
    DigitaCodigo(Tela.Detalhe("Vendedores")->Controles.at("FK_VENDEDOR"), Codigo);
    Clica(Tela, "BtnGravaVendedores");
    // The next seller's insert, left.
    Clica(Tela, "BtnCancelaVendedores");
    // Saving a seller starts the insert of another one, which the cancel has just dropped. These
    // two checks make sure that what is left is the saved seller in browse and with a key, since
    // the seller's items added by the tests depend on it.
    ASSERT_EQ(Tela.cdsVendedores().State(), TDataSetState::dsBrowse);
    ASSERT_FALSE(Tela.cdsVendedores().FieldByName("PK").IsNull());
  }
  // The text typed into a control, which is left with Tab.
  static void DigitaTexto(TWinControl* Controle, const std::string& Texto) {
    ASSERT_NE(Controle, nullptr);
    Driver::Clica(*Controle);
    // Selecting is possible for edits; another kind of control is typed into as it stands after
    // the click.
    if (auto* E = dynamic_cast<TCustomEdit*>(Controle)) E->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // A new invoice of the customer (10 unless given): items of 600.00 and
  // 400.00 (billing by Faturam's letters, the first only unless given), goods
  // of 1000.00 in a total of 1150.00, and the terms (60 unless given) typed on
  // the Financeiro page.
  void NotaComCondicao(TCadNotaFiscalSaida& Tela, const std::string& Cliente = "10", const std::string& Faturam = "SN",
                       const std::string& Condicao = "60") {
    // The plan "30-50;60-50;" gives two installments of 50 % each. "matching (PK)" lets the helper
    // run several times in one test, once for each case of a loop. The terms carry no payment
    // type, so a title begun by them for a customer without one ends up with type 6, as
    // TituloPelaCondicaoDePagamento checks.
    Sessao.Executa({"update or insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, NUMEROPARCELAS,"
                    " PARCELAMENTO, UTILIZATITULOSRECEBER, FK_TIPOPAGAMENTORECEBIMENTO) values (60, 60, 'A PRAZO', 1, 2,"
                    " '30-50;60-50;', 'S', null) matching (PK)"});
    // The helper presses the include button itself, so the form must be browsing when it is
    // called. It leaves the invoice unsaved, with the Financeiro page shown.
    Clica(Tela, "BtnInclue");
    const int Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    DigitaCodigo(Tela.ControleDoCampo("FK_ENTIDADES"), Cliente);
    // Each letter of Faturam tells whether one item bills. The default "SN" makes the 600.00 bill
    // and the 400.00 not; "SS" bills 1000.00 and "NN" nothing. The text needs two letters, one for
    // each item; an empty one would make the second substr throw.
    for (const auto& [Codigo, Valor, Financeiro] :
         {std::tuple{1, 600.0, Faturam.substr(0, 1)}, std::tuple{2, 400.0, Faturam.substr(1, 1)}}) {
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      I.Append();
      I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Pk);
      I.FieldByName("CODITEM").SetAsInteger(Codigo);
      I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(50);
      I.FieldByName("CODIGOPRODUTO").SetAsString("P1");
      I.FieldByName("QUANTIDADEITEM").SetAsFloat(1);
      I.FieldByName("VALORTOTAL").SetAsFloat(Valor);
      I.FieldByName("GERAFINANCEIRO").SetAsString(Financeiro);
      I.Post();
    }
    // The totals are typed on their own page after the items are posted. Their difference, 1150 -
    // 1000 = 150.00, is the part of the invoice that is financed beside the items that bill.
    MostraAba(Tela, "TSTotais");
    DigitaTexto(Tela.ControleDoCampo("TOTALMERCADORIAS"), "1000");
    DigitaTexto(Tela.ControleDoCampo("TOTALNOTASAIDA"), "1150");
    MostraAba(Tela, "TSFinanceiro");
    // The terms come last, with customer, items and totals in place, because typing them creates
    // the title from those values: 150.00 of difference plus the billing 600.00 gives the 750.00
    // on which the tests below build. With an empty Condicao nothing is typed and the title is
    // left for the test to begin.
    DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"), Condicao);
  }
  // Gives the last text shown so far, or an empty one when there was none. A message stays the
  // last until another follows, so a test that expects silence compares the number of texts before
  // and after its step instead.
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }
  // Reads one whole number, a count or the value of a column such as FK_SITUACAOPEDIDO. The query
  // must give a row with a number, because stoi throws on an empty text.
  int Contagem(const std::string& Sql) { return std::stoi(Sessao.Valor(Sql)); }

  // The order of these members is the order in which they are built, and the reverse of the order
  // in which they are destroyed: the session is there before the window driver and the script of
  // answers, and goes after both.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(NotaFiscalSaida, NovaNotaComOsValoresDaConfiguracao) {
  // The adjustments are not undone between cases, so the order of the rows counts. "cliente
  // padrão" adjusts nothing and expects customer 11 because the row before it set that default,
  // and the empty departure date must be checked before the row that switches the date on. Rows
  // that leave out the last two values use no price table and series 30. The ISS is compared as
  // displayed, with a decimal comma: "2,5".
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Campo;
    std::string Esperado;
    const char* TabelaEstacao = "0";
    const char* SerieEstacao = "30";
  } Casos[] = {
      {"frete 0 e 2", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = null where FK_EMPRESAS = 1"},
       "FK_TIPOFRETE", "2"},
      {"frete 3", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = 3 where FK_EMPRESAS = 1"}, "FK_TIPOFRETE", "3"},
      {"sem data de saída", {}, "DATASAIDA", ""},
      {"data de saída", {"update CONFIGURACAOFATURAMENTO set ATRIBUIDATASAIDANF = 'S' where FK_EMPRESAS = 1"},
       "DATASAIDA", FormatDateTime("dd/mm/yyyy", Date())},
      {"série da estação", {}, "FK_SERIENOTA", "30"},
      {"operação", {}, "FK_OPNOTAFISCAL", "20"},
      {"ISS da operação", {}, "PERCENTUALISS", "2,5"},
      {"finalidade", {}, "FK_FINALIDADEEMISSAONF", "1"},
      {"status", {}, "STATUSNOTA", "N"},
      {"entrada ou saída", {}, "ENTRADASAIDA", "S"},
      {"estoque", {}, "INIBELCTOESTOQUE", "N"},
      {"serviço no município", {}, "SERVICONOMUNICIPIO", "S"},
      {"empresa", {}, "FK_EMPRESAS", "1"},
      {"cálculo sem cliente", {"update CONFIGURACAOLOJA set FK_TIPOCALCULOICMSDEFAULT = 3 where FK_EMPRESAS = 1"},
       "FK_TIPOCALCULOICMS", "3"},
      {"consumidor final da indústria",
       {"update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11 where FK_EMPRESAS = 1",
        "update EMPRESAS set TIPOEMPRESA = 'I' where PK = 1"},
       "FK_TIPOCALCULOICMS", "1"},
      {"cliente padrão", {}, "FK_ENTIDADES", "11"},
      {"sem tabela da estação", {}, "FK_TABELAPRECOVENDA", ""},
      {"tabela da estação",
       {"insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (5, 1, 5, 'VAREJO', 'S')"},
       "FK_TABELAPRECOVENDA", "5", "5"},
      {"sem série da estação", {}, "FK_SERIENOTA", "", "0", "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    // Both station values are written again for every case, so a case that sets price table 5 or
    // no series does not pass it on to the next one, unlike the adjustments in the database.
    GravaIniCliente("Client", "TabelaPreco", C.TabelaEstacao);
    GravaIniCliente("Client", "SerieNota", C.SerieEstacao);
    RecarregaConfiguracaoLoja();
    // A value that no case expects. If the lambda stops at its ASSERT before reading the field,
    // the comparison below fails, also for the cases that expect an empty text.
    std::string Valor = "?";
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnInclue");
      // The toolbar's mode as the tests read it: 0 browsing, 1 inserting, 2 changing. It is
      // asserted first because the fields say nothing about a new invoice if the insert did not
      // begin.
      ASSERT_EQ(Tela.Barra().Modo(), 1);
      EXPECT_NE(Tela.DataSet().FieldByName("PK").AsInteger(), 0);
      Valor = Tela.DataSet().FieldByName(C.Campo).AsString();
      // Cancelling asks for confirmation inside the click, so the answer has to be queued before
      // it. The same pair ends most of the tests and lets the form close without a pending
      // invoice.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Valor, C.Esperado);
  }
}

TEST_F(NotaFiscalSaida, NotaManualSoComNotaSaidaSemPedido) {
  // Overrides the 'S' set by SetUp, so the same button that serves the other tests is refused
  // here.
  Configura("CONFIGURACAOLOJA", "NOTASAIDASEMPEDIDO = 'N'");
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(UltimaMensagem(), "Não se pode lançar Nota Fiscal sem Pedido de Venda.");
    // The refusal must leave the form browsing; a message followed by an insert would be just as
    // wrong as no message.
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    // A generation inserts its invoice.
    Tela.NotaGeradaDePedido = true;
    // The setting is still 'N': the flag NotaGeradaDePedido alone lets the insert through. That is
    // how an invoice built from an order gets past the check meant for one entered by hand.
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(NotaFiscalSaida, AlteracaoEExclusaoPelosBloqueios) {
  // The lambda below answers for the fiscal service and counts its calls. It reads both variables
  // by reference, so each case sets its answer and clears the counter before opening the form.
  int Consultas = 0;
  RNS::TSituacaoConsulta Resposta = RNS::TSituacaoConsulta::Falhou;
  RotinasNotaSaida().ConsultaNFe = [&](int, const std::string&) {
    ++Consultas;
    return RNS::TConsultaNFe{Resposta, "Servidor da NF-e fora do ar."};
  };
  // The rows follow the rule step by step. A cancelled or denied invoice is refused by its status.
  // Of another model, being printed is enough to lock it; of model 55 it depends on how it was
  // issued: printed with form 1 is free, with 2 or 5 it is locked. The service is asked once for a
  // model-55 invoice that has a key, and a failed query locks it just as a found one does. "{}" is
  // used where the expected count of 0 shows that no answer is needed.
  const struct {
    const char* Caso;
    int Serie;
    const char* Status;
    std::string Colunas, Valores;
    RNS::TSituacaoConsulta Resposta;
    std::string Recusa;  // empty: changed
    int Consultas;
  } Casos[] = {
      {"cancelada", 30, "C", "", "", {}, "Esta Nota Fiscal foi Cancelada não podendo ser alterada.", 0},
      {"denegada", 30, "D", "", "", {}, "Esta Nota Fiscal foi Denegada não podendo ser alterada.", 0},
      {"livre de outro modelo", 30, "N", "", "", {}, "", 0},
      {"impressa de outro modelo", 30, "N", ", NOTAEMITIDA", ", 'S'", {},
       "Nota Fiscal já foi impressa não podendo ser alterada.", 0},
      {"55 sem chave", 31, "N", "", "", {}, "", 0},
      {"55 impressa normal", 31, "N", ", FORMAEMISSAONFE, NOTAEMITIDA", ", 1, 'S'", {}, "", 0},
      {"55 transmitida", 31, "T", "", "", {}, "Esta NF-e já foi transmitida.", 0},
      {"55 em formulário 2", 31, "N", ", FORMAEMISSAONFE, NOTAEMITIDA", ", 2, 'S'", {},
       RNS::MensagemFormularioSeguranca, 0},
      {"55 em formulário 5", 31, "N", ", FORMAEMISSAONFE, NOTAEMITIDA", ", 5, 'S'", {},
       RNS::MensagemFormularioSeguranca, 0},
      {"55 DPEC", 31, "N", ", PROTOCOLODPEC", ", '1'", {}, "Esta NF-e já foi transmitida em Contingência DPEC.", 0},
      {"55 chave encontrada", 31, "N", ", CHAVENFE", ", '3519'", RNS::TSituacaoConsulta::Encontrada,
       RNS::MensagemConstaNoServidor, 1},
      {"55 chave não encontrada", 31, "N", ", CHAVENFE", ", '3519'", RNS::TSituacaoConsulta::NaoEncontrada, "", 1},
      {"55 consulta falhou", 31, "N", ", CHAVENFE", ", '3519'", RNS::TSituacaoConsulta::Falhou,
       "Servidor da NF-e fora do ar.", 1},
  };
  int Pk = 100;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Each case gets an invoice of its own, 101 onwards, so a row left by an earlier case cannot
    // decide the next one.
    ++Pk;
    NotaGravada(Pk, C.Serie, C.Colunas, C.Valores);
    // The status is set by an update because NotaGravada writes 'N' in its fixed columns, and
    // naming the column twice in the insert is not possible.
    Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = '" + std::string(C.Status) +
                    "' where PK = " + std::to_string(Pk)});
    Resposta = C.Resposta;
    Consultas = 0;
    NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
      // The number of texts before the click. A permitted change must add none; UltimaMensagem
      // could not tell, since it would still give an older text.
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnAltera");
      if (C.Recusa.empty()) {
        EXPECT_EQ(Tela.Barra().Modo(), 2);
        EXPECT_EQ(Roteiro.Textos().size(), Antes);
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      } else {
        EXPECT_EQ(Tela.Barra().Modo(), 0);
        EXPECT_EQ(UltimaMensagem(), C.Recusa);
      }
    });
    // Checked after the form has closed, so a query made while opening, changing or cancelling
    // counts as well.
    EXPECT_EQ(Consultas, C.Consultas);
  }
}

// Installments no longer open lock the change (a printed model-55 invoice's
// too) and the deletion; a printed invoice of another model is deleted.
TEST_F(NotaFiscalSaida, ParcelasBaixadasEExclusao) {
  // By itself this invoice could be changed: model 55, printed with form 1, without a key. The
  // installment of 10.00 with 0 left open is what locks it, so the message can come from nothing
  // else.
  NotaGravada(201, 31, ", FORMAEMISSAONFE, NOTAEMITIDA", ", 1, 'S'");
  Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_EMPRESAS, PAGARRECEBER)"
                  " values (301, 201, 1, 'R')",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                  " VALOREMABERTOPARCELA) values (401, 301, 1, 10, 0)"});
  NotaGravada(202, 30, ", NOTAEMITIDA", ", 'S'");
  NaTela(201, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(UltimaMensagem(), RNS::MensagemParcelasBaixadas);
    // The deletion is tried on the same invoice without queueing an answer, since the refusal must
    // come before any question whether to delete.
    Clica(Tela, "BtnExclue");
    EXPECT_EQ(UltimaMensagem(), RNS::MensagemParcelasBaixadas);
    // Moves to the invoice of the other model in the same form. It has no title and is printed,
    // which would refuse a change but not the deletion; the "Sim" answers the question the
    // deletion asks.
    Tela.Barra().VaiParaRegistro(202, true);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  // Both counts are needed: the first shows that the permitted deletion reached the database, the
  // second that the refused one did not.
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = 202"), 0);
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = 201"), 1);
}

// The active tab's name; empty when none.
std::string AbaAtiva(TTelaGenerica& Tela, const char* Aba) {
  // Aba names any sheet of the set of pages wanted, and the result is the sheet shown in that same
  // set. Comparing the result with Aba therefore tells whether this sheet is in front. A missing
  // sheet gives an empty text instead of a crash.
  auto* Pagina = Driver::Procura<TTabSheet>(Tela, Aba);
  if (!Pagina || !Pagina->PageControl() || !Pagina->PageControl()->ActivePage()) return "";
  return Pagina->PageControl()->ActivePage()->Name();
}

TEST_F(NotaFiscalSaida, RecusasDaGravacaoComAbaEFoco) {
  // Each row breaks one rule and keeps the others, so that its message is the one that stops the
  // save. Operation and series are typed codes: "3" is the series with key 32, which has no form
  // layout. An empty Aba or Foco means the case does not check it, because not every refusal here
  // leads to a page.
  const struct {
    const char* Caso;
    std::string Configuracao;  // of CONFIGURACAOLOJA
    const char* Operacao;      // typed; empty: the new invoice's
    const char* Serie;         // typed; empty: the station's
    bool ComItem;
    std::string Mensagem;
    const char* Aba;   // empty: not checked
    const char* Foco;  // empty: not checked
  } Casos[] = {
      {"sem itens", "", "", "", false, "Não existem itens para a Nota.", "", ""},
      {"complementar sem referenciada", "", "21", "", true, "Não existe Nota Referenciada.", "TSNFsReferenciadas", ""},
      {"devolução sem referenciada", "", "23", "", true, "Não existe Nota Referenciada.", "TSNFsReferenciadas", ""},
      {"vendedor obrigatório", "VARIOSVENDEDORESNOTAPEDIDO = 'S', VENDEDOROBRIGATORIOPEDIDONOTA = 'S'", "", "", true,
       "Vendedor obrigatório", "TSVendedores", "BtnInclueVendedores"},
      {"parcelamento obrigatório", "", "22", "", true, "Não foi defindo o parcelamento dos títulos.", "TSFinanceiro",
       "DbLCBCondicaoPagamento"},
      {"série sem formulário", "", "", "3", true,
       "Configuração de formulário de Nota Fiscal de Saída não definida para esta Série de Nota.", "", ""},
  };
  // A return operation with purpose 4, needed by this test alone. It is inserted once before the
  // loop, since all cases share the database.
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF) values (23, 23, 'DEVOLUCAO', 'S', 1, 1, 4)"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Both seller settings are set back first, because a case's own settings stay in the database.
    // Without this the obligatory seller would also stop the cases that follow it.
    Configura("CONFIGURACAOLOJA", "VARIOSVENDEDORESNOTAPEDIDO = 'N', VENDEDOROBRIGATORIOPEDIDONOTA = 'N'");
    if (!C.Configuracao.empty()) Configura("CONFIGURACAOLOJA", C.Configuracao);
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnInclue");
      // Taking a return operation asks before dropping the items.
      const bool Devolucao = std::string(C.Operacao) == "23";
      // Both answers are prepared before the code is typed: the question and the selection window
      // come up inside DigitaCodigo. The window is cancelled, so the invoice stays a return
      // without a referenced invoice, which is the state the save must refuse.
      if (Devolucao) {
        Roteiro.Responde("Sim");
        // The return selection it opens, left.
        Janelas.QuandoAbrir(
            [](TCustomForm& F) { Driver::Clica(*dynamic_cast<TSelDevolucaoNSEntrada&>(F).BtnCancela); });
      }
      if (*C.Operacao) DigitaCodigo(Tela.ControleDoCampo("FK_OPNOTAFISCAL"), C.Operacao);
      if (Devolucao) {
        EXPECT_EQ(UltimaMensagem(), "Os Itens serão eliminados, deseja realmente alterar o Tipo de Nota ?");
      }
      if (*C.Serie) DigitaCodigo(Tela.ControleDoCampo("FK_SERIENOTA"), C.Serie);
      // The item goes in after the operation, because changing to the return operation removes the
      // items; added before, it would be gone and the save would stop at "Não existem itens para a
      // Nota." instead.
      if (C.ComItem) Item(Tela, 1);
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
      // Still inserting: a refused save leaves the user in the invoice to correct it.
      EXPECT_EQ(Tela.Barra().Modo(), 1);
      if (*C.Aba) {
        EXPECT_EQ(AbaAtiva(Tela, C.Aba), C.Aba);
      }
      if (*C.Foco) {
        ASSERT_NE(Tela.ActiveControl(), nullptr);
        EXPECT_EQ(Tela.ActiveControl()->Name(), C.Foco);
      }
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
  // One count for all cases at the end; any of the refused saves that had written its invoice
  // would show here.
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA"), 0);
}

// A saved invoice: its title without installments dropped (not obligatory),
// its import declarations dropped (no import), its messages with a blank
// after them, the seller's item linked and the seller tied to the title; the
// order it delivers recomputed.
TEST_F(NotaFiscalSaida, GravaComOsPassosDaTransacao) {
  Configura("CONFIGURACAOLOJA", "VARIOSVENDEDORESNOTAPEDIDO = 'S'");
  // The order starts in situation 2 with one item of quantity 2. The delivery added below is also
  // 2, so the save has to move the order on as fully delivered. The fiscal nature 60 is marked as
  // billing and is given to the order's item and to the invoice's.
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (60, 1, '5.101', 'S')",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
                  " values (70, 1, 10, 501, 2)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
                  " values (71, 70, 1, 2, 60)"});
  int Pk = 0;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EnderecoFaturamentoCompleto(Tela);
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    Tela.DataSet().FieldByName("MENSAGEMADICIONAL").SetAsString("OBS");
    Item(Tela, 1);
    // Read after the item has been posted, when it has its key. The seller's item below refers to
    // the item by this key, which is the link checked in the database at the end.
    const int PkItem = Tela.cdsItensNotaFiscalSaida.FieldByName("PK").AsInteger();
    Tela.cdsItensNotaFiscalSaida.Edit();
    Tela.cdsItensNotaFiscalSaida.FieldByName("FK_NATUREZAFISCAL").SetAsInteger(60);
    Tela.cdsItensNotaFiscalSaida.Post();
    TKvClientDataSet& E = Tela.cdsEntregaPedido;
    // The delivery ties the current invoice item to item 71 of order 70. It names the order as
    // well as the order's item, as the recalculation works order by order.
    E.Append();
    E.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(71);
    E.FieldByName("FK_PEDIDOVENDA").SetAsInteger(70);
    E.FieldByName("QUANTIDADEENTREGUE").SetAsFloat(2);
    E.Post();
    Vendedor(Tela, "40");
    TKvClientDataSet& IV = Tela.cdsItensPorVendedor;
    // Added after the seller was saved through the toolbar, so the row belongs to that seller.
    IV.Append();
    IV.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(PkItem);
    IV.FieldByName("VALORCOMISSAO").SetAsFloat(1);
    IV.Post();
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    // A title without any installment. Operation 20 does not make installments obligatory, so the
    // save must go through and leave this title out; with operation 22 the same state is refused
    // in RecusasDaGravacaoComAbaEFoco.
    Titulo.Append();
    Titulo.Post();
    // A declaration on an operation that is no import. TituloComParcelasEDeclaracaoDaImportacao
    // has the opposite case, where the declaration is kept.
    TKvClientDataSet& DI = Tela.cdsDeclaracaoImportacao;
    DI.Append();
    DI.FieldByName("NUMERO").SetAsString("DI-1");
    DI.Post();
    Clica(Tela, "BtnGrava");
    // When the save was refused the form is still inserting and would ask on closing. Cancelling
    // here lets the form end, and the counts below then report what is missing.
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
  });
  ASSERT_NE(Pk, 0);
  const std::string Nota = std::to_string(Pk);
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + Nota + " and NOTASERVICO = 'N'"
                     " and MENSAGEMADICIONAL = 'OBS '"), 1);
  EXPECT_EQ(Contagem("select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + Nota), 0);
  EXPECT_EQ(Contagem("select count(*) from DECLARACAOIMPORTACAO where FK_NOTAFISCALSAIDA = " + Nota), 0);
  // The join goes from the seller's item through the invoice item to the invoice, so the count is
  // 1 when the saved key really leads to an item of this invoice.
  EXPECT_EQ(Contagem("select count(*) from ITENSVENDEDORNOTA IV join ITENSNOTAFISCALSAIDA I"
                     " on I.PK = IV.FK_ITENSNOTAFISCALSAIDA where I.FK_NOTAFISCALSAIDA = " + Nota), 1);
  // Contagem reads the situation itself, not a number of rows: from 2 before the save to 5 with
  // all of the 2 units delivered.
  EXPECT_EQ(Contagem("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 70"), 5);
}

// A failure inside the transaction (the seller's item names an item that is
// not there) leaves the database as it was and the invoice in edit with
// what the user typed.
TEST_F(NotaFiscalSaida, FalhaNaTransacaoDesfazTudo) {
  Configura("CONFIGURACAOLOJA", "VARIOSVENDEDORESNOTAPEDIDO = 'S'");
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    // A value entered by the user that no default gives, so finding it again after the failed save
    // shows that the edit was kept and not started anew.
    Tela.DataSet().FieldByName("PEDIDOCLIENTE").SetAsString("PC-9");
    Item(Tela, 1);
    Vendedor(Tela, "40");
    TKvClientDataSet& IV = Tela.cdsItensPorVendedor;
    IV.Append();
    IV.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(999999);
    IV.Post();
    Clica(Tela, "BtnGrava");
    // Mode 1 together with the typed text and the one item: the user can correct the invoice and
    // save again without entering anything twice.
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("PEDIDOCLIENTE").AsString(), "PC-9");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 1);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // The invoice and each of its details entered here are counted separately. A single row in one
  // of these tables would mean that part of the save had stayed behind.
  for (const char* Tabela : {"NOTAFISCALSAIDA", "ITENSNOTAFISCALSAIDA", "VENDEDORNOTAFISCAL", "ITENSVENDEDORNOTA"})
    EXPECT_EQ(Contagem(std::string("select count(*) from ") + Tabela), 0) << Tabela;
}

// The banner and the literals of a saved invoice; the list restricted by
// the saved filter only while the filter button is on.
TEST_F(NotaFiscalSaida, FaixaLiteraisEFiltroDaLista) {
  // Two invoices that differ in everything the test looks at: 501 is cancelled, in series 30 and
  // 40 days old, while 502 is normal, in series 31 and of today. Each filter below can therefore
  // let exactly one of them through.
  NotaGravada(501, 30, ", FK_FINALIDADEEMISSAONF, FORMAEMISSAONFE", ", 2, 4");
  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'C', DATAEMISSAO = current_date - 40 where PK = 501"});
  NotaGravada(502, 31, ", FK_FINALIDADEEMISSAONF", ", 1");
  NaTela(501, [&](TCadNotaFiscalSaida& Tela) {
    auto* Faixa = Driver::Procura<TCustomEdit>(Tela, "DBECPedidos");
    ASSERT_NE(Faixa, nullptr);
    EXPECT_EQ(Faixa->Text(), "Nota Cancelada");
    EXPECT_EQ(Faixa->Color(), 8421631);
    // The cancelled status has its text in a calculated field as well as in the banner. The next
    // check expects the blank at the end of "Contingência ", so the texts must be compared as they
    // are, without trimming.
    EXPECT_EQ(Tela.DataSet().FieldByName("CalcNfeTransitidaLiteral").AsString(), "Nota Cancelada");
    EXPECT_EQ(Tela.DataSet().FieldByName("CalcFormaEmissaoNFeLiteral").AsString(), "Contingência ");
    // Moving to the normal invoice in the same form must clear the text and also give the colour
    // back; otherwise the banner of the cancelled one would stay over the next.
    Tela.Barra().VaiParaRegistro(502, true);
    EXPECT_EQ(Faixa->Text(), "");
    EXPECT_EQ(Faixa->Color(), clBtnFace);
  });
  // A period of 30 days leaves out 501, which is 40 days old, and keeps 502. The 0 as series means
  // no restriction by series, so the single row comes from the period alone.
  GravaFiltroEmpresa("FiltroNFSaida", "iUltimosDias", 30);
  GravaFiltroEmpresa("FiltroNFSaida", "iPkSerieNF", 0);
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    // The saved filter must arrive as the parameter of the query, as a 32-bit integer of 30,
    // before the list is even loaded.
    EXPECT_EQ(Tela.DataSet().Params.ParamByName("iUltimosDias").Value, TValor::Inteiro32(30));
    Tela.Barra().CarregaListaPesquisa();
    EXPECT_EQ(Tela.Barra().ListaPesquisa().RecordCount(), 1);
  });
  // One series only; and nothing restricted with the filter off.
  GravaFiltroEmpresa("FiltroNFSaida", "iUltimosDias", 0);
  // Now the period is 0 and does not restrict, and series 30 leaves only 501, although it is the
  // older one. The filter is stored before the form opens, as the form takes it over on opening.
  GravaFiltroEmpresa("FiltroNFSaida", "iPkSerieNF", 30);
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Tela.Barra().CarregaListaPesquisa();
    EXPECT_EQ(Tela.Barra().ListaPesquisa().RecordCount(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 501);
    // Switching the button off does not by itself change the data: the data is opened again and
    // the list loaded again, and then both invoices are there even though the filter stays saved.
    dynamic_cast<TBtnFiltro*>(Tela.Barra().BotaoFiltro())->FiltroAtivo = false;
    Tela.Barra().ReabreDados();
    Tela.Barra().CarregaListaPesquisa();
    EXPECT_EQ(Tela.Barra().ListaPesquisa().RecordCount(), 2);
  });
}

// The order of the invoice recomputed at every save and at the deletion: a
// change that takes every item of the order out still reaches it.
TEST_F(NotaFiscalSaida, PedidosRecalculadosNaAlteracaoENaExclusao) {
  // The order has 4 units and begins in situation 2. The test follows it through four saves: 1
  // unit delivered gives 6, the delivery removed gives 2 again, all 4 delivered gives 5, and
  // deleting the invoice returns it to 2.
  Configura("CONFIGURACAOLOJA", "APROVACAOPEDIDOVENDA = 'S'");
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (60, 1, '5.101', 'S')",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
                  " values (70, 1, 10, 501, 2)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
                  " values (71, 70, 1, 4, 60)"});
  // Adds a delivery of the order's item 71 to the item that is current in the invoice. The invoice
  // item is not named, so the helper is called with the right one current.
  const auto Entrega = [](TCadNotaFiscalSaida& Tela, double Quantidade) {
    TKvClientDataSet& E = Tela.cdsEntregaPedido;
    E.Append();
    E.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(71);
    E.FieldByName("FK_PEDIDOVENDA").SetAsInteger(70);
    E.FieldByName("QUANTIDADEENTREGUE").SetAsFloat(Quantidade);
    E.Post();
  };
  const auto Situacao = [this] { return Contagem("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 70"); };
  int Pk = 0;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EnderecoFaturamentoCompleto(Tela);
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    Item(Tela, 1);
    Entrega(Tela, 1);
    Clica(Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // Delivered 1 of 4, so the order is in a situation of its own, neither untouched at 2 nor
  // complete at 5.
  EXPECT_EQ(Situacao(), 6);
  NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    // The orders of the invoice are noted when the change begins, as keys each followed by a
    // semicolon. At that moment the delivery still exists; after the item is deleted below,
    // nothing in the invoice leads to order 70 any more and this list is what still names it.
    EXPECT_EQ(Tela.PedidosDaNota, "70;");
    // Removes the item that had the delivery and puts in another without one. The invoice needs an
    // item to be saved, so deleting alone would end in a refusal.
    Tela.cdsItensNotaFiscalSaida.Delete();
    Item(Tela, 2);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Situacao(), 2);
  NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    // The change gives the remaining item a delivery of all 4 units, so this save must take the
    // order from 2 to 5.
    Entrega(Tela, 4);
    Clica(Tela, "BtnGrava");
  });
  EXPECT_EQ(Situacao(), 5);
  NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Pk)), 0);
  // With the invoice gone its deliveries no longer count, and the order can be delivered anew.
  EXPECT_EQ(Situacao(), 2);
}

// The buttons by the mode, F12 on the stock button, the rental generated
// on opening, the item limit: each through its entry of the routines.
TEST_F(NotaFiscalSaida, ModosTeclasELocacao) {
  int Estoque = 0, Locacao = 0;
  std::string Tipo;
  // Both routines are set before the form opens, because the rental one is called by the opening
  // itself. They record what they were called with, so the test can check the call and its
  // arguments.
  RotinasNotaSaida().ConsultaEstoqueItem = [&](TCadNotaFiscalSaida&) { ++Estoque; };
  RotinasNotaSaida().GeraNotaRemessaRetornoLocacao = [&](TCadNotaFiscalSaida&, int Pk, const std::string& T) {
    Locacao = Pk;
    Tipo = T;
  };
  Configura("CONFIGURACAOLOJA", "MAXIMOITENSPORVENDA = 2");
  // Expects the control to exist: a wrong name here would end the test program instead of giving a
  // failed check.
  const auto Habilitado = [](TTelaGenerica& Tela, const char* Nome) {
    return Driver::Procura<TControl>(Tela, Nome)->Enabled();
  };
  bool Abriu = false;
  // NaTela is not used, because it opens the form without a rental. Here the opening call needs
  // the key 7 and the kind "RETORNO", so the handler and the check that it ran are repeated.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    EXPECT_TRUE(Tela.CalculoTributosLiberado);
    EXPECT_FALSE(Habilitado(Tela, "BtnEstoque"));
    EXPECT_TRUE(Habilitado(Tela, "BtnGeraNota"));
    // F12 while browsing. The stock button is disabled then, and the key must follow the button,
    // so the counter stays at 0; during the insert the same key counts 1.
    Driver::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Estoque, 0);
    Clica(Tela, "BtnInclue");
    EXPECT_TRUE(Habilitado(Tela, "BtnEstoque"));
    EXPECT_FALSE(Habilitado(Tela, "BtnGeraNota"));
    EXPECT_FALSE(Habilitado(Tela, "BtnDadosCliente"));
    EXPECT_FALSE(Habilitado(Tela, "BtnNFe"));
    Driver::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Estoque, 1);
    Item(Tela, 1);
    // With a maximum of 2 the limit is not reached at one item and is reached at the second, so it
    // tells whether another item may still be added rather than whether there are too many.
    EXPECT_FALSE(Tela.AtingiuMaximoItens());
    Item(Tela, 2);
    EXPECT_TRUE(Tela.AtingiuMaximoItens());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    // The flag set during a cancel has to be down again afterwards, and the buttons for browsing
    // are back.
    EXPECT_FALSE(Tela.CancelandoEdicao);
    EXPECT_TRUE(Habilitado(Tela, "BtnDadosCliente"));
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 7, "RETORNO");
  EXPECT_TRUE(Abriu);
  // The key and the kind given to the opening call reach the routine unchanged, without any button
  // having been pressed.
  EXPECT_EQ(Locacao, 7);
  EXPECT_EQ(Tipo, "RETORNO");
}

// The settings that shape the form when it shows.
TEST_F(NotaFiscalSaida, ConfiguracoesAoMostrar) {
  // All the settings are switched together, first to 'N' and then to 'S', and the form is opened
  // for each state because it reads them on showing. Both states are needed: the checks compare
  // with C.Sim, so a control that ignored its setting would fail in one of the two.
  const struct {
    const char* Configuracao;
    bool Sim;
  } Casos[] = {{"N", false}, {"S", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao);
    const std::string S = std::string("'") + C.Configuracao + "'";
    Configura("CONFIGURACAOLOJA", "VARIOSVENDEDORESNOTAPEDIDO = " + S + ", CALCULACOMISSAOPORITEM = " + S);
    Configura("CONFIGURACAOFATURAMENTO", "EDITADATAEMISSAONF = " + S + ", TOTALIZAPESONF = " + S);
    // These two go around Configura: the finance row is found by FK_EMPRESA, and the general
    // settings of company 1 may have no row yet. The reload below is therefore needed, or the form
    // would open with the old values.
    Sessao.Executa({"update CONFIGURACAOFINANCEIRO set INTEGRACOMCONTABILIDADE = " + S + " where FK_EMPRESA = 1",
                    "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, UTILIZACODIGOPRODUTOCLIENTE) values (1, 1, " +
                        S + ") matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      auto* Historico = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", "FK_HISTORICOS"));
      ASSERT_NE(Historico, nullptr);
      EXPECT_EQ(Historico->Kovra()->Obrigatorio(), C.Sim);
      EXPECT_EQ(Driver::Procura<TTabSheet>(Tela, "TSVendedores")->TabVisible(), C.Sim);
      // The seller grid has a height of 195 with the settings off and another one with them on;
      // which one is not fixed here.
      EXPECT_EQ(Driver::Procura<TControl>(Tela, "GrdVendedores")->Height() == 195, !C.Sim);
      EXPECT_EQ(dynamic_cast<TKvDbEditNum*>(Tela.ControleDoCampo("TOTALPESOBRUTO"))->LeReadOnly(), C.Sim);
      // Opposite in sense to the weight above it: the issue date is open for editing when the
      // setting is on, while the gross weight is closed.
      EXPECT_EQ(dynamic_cast<TKvDbEditDate*>(Tela.ControleDoCampo("DATAEMISSAO"))->LeReadOnly(), !C.Sim);
      for (const char* Nome : {"LbCodigoProdutoCliente", "DBECCodigoProdutoCliente"})
        EXPECT_EQ(Driver::Procura<TControl>(Tela, Nome)->Visible(), C.Sim) << Nome;
    });
  }
}

// The item grid's code column fits the product mask and its quantity column
// the quantity decimals; the description takes what is left.
TEST_F(NotaFiscalSaida, ColunasDosItensPelaMascaraEPelasCasasDecimais) {
  bool Variavel = false;
  std::string Mascara;
  // Fills both variables by reference. The mask is taken from the system instead of being written
  // here, so the expected width follows the mask in use.
  CarregaMascaraProduto(Variavel, Mascara);
  std::vector<int> Larguras[2];
  // The form is opened once without decimals and once with 3, and the widths of all columns are
  // collected under index 0 and 1. Comparing the two runs avoids fixing widths that depend on the
  // layout.
  for (const int Casas : {0, 3}) {
    SCOPED_TRACE(Casas);
    Configura("CONFIGURACAOLOJA", "CASASDECIMAISQTDESAIDA = " + std::to_string(Casas));
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      auto* Grade = Driver::Procura<TKvDbGrid>(Tela, "DbGItens");
      ASSERT_NE(Grade, nullptr);
      for (const auto& Coluna : Grade->Columns()) Larguras[Casas != 0].push_back(Coluna->Width);
      // 9 pixels for each character of the mask; a mask of 10 characters, for example, gives 90.
      EXPECT_EQ(Grade->Columns()[1]->Width, 9 * static_cast<int>(Mascara.size()));
    });
  }
  // Asserted before the widths are read by index below, which would reach outside the vectors if a
  // run had collected fewer columns.
  ASSERT_EQ(Larguras[0].size(), 6u);
  ASSERT_EQ(Larguras[1].size(), 6u);
  // Three decimals widen the quantity by 3 x 9 = 27 pixels, and the description gives up the same
  // 27, so the whole grid keeps its width. The first column is compared as one that neither
  // setting touches.
  EXPECT_EQ(Larguras[1][3] - Larguras[0][3], 27);
  EXPECT_EQ(Larguras[1][2] - Larguras[0][2], -27);
  EXPECT_EQ(Larguras[1][0], Larguras[0][0]);
}

// What editing a saved invoice changes and browsing undoes: the discount
// for all items by DescontoPorItem (shown too), the current item's discount
// kept for new items, the installments' navigation out of the tab order and
// the item description's length by the series' model.
TEST_F(NotaFiscalSaida, EdicaoPelasConfiguracoesEPelaSerie) {
  // Series 30 is of model 01 and allows descriptions of 2048 characters, series 31 of model 55
  // allows 120. The discount setting is switched along with the series just to cover both values
  // in two runs.
  const struct {
    const char* DescontoPorItem;
    int Serie;
    int Descricao;
  } Casos[] = {{"S", 30, 2048}, {"N", 31, 120}};
  // True when both the first and the last navigation button can be reached with Tab; those two are
  // taken for the whole row of buttons. The check for leaving the order uses the negation, so one
  // of them out is enough there.
  const auto NaOrdem = [](TTelaGenerica& Tela) {
    return Driver::Procura<TWinControl>(Tela, "BtnPrimeiroParcelasReceber")->TabStop() &&
           Driver::Procura<TWinControl>(Tela, "BtnUltimoParcelasReceber")->TabStop();
  };
  int Pk = 700;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Serie) + " " + C.DescontoPorItem);
    Configura("CONFIGURACAOLOJA", std::string("DESCONTOPORITEM = '") + C.DescontoPorItem + "'");
    NotaGravada(++Pk, C.Serie);
    // The discount 7.5 is saved with the item, so that beginning a change has a value to pick up
    // as the last discount used. It is compared as a decimal, not as a floating-point number.
    Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                    " QUANTIDADEITEM, VALORTOTAL, PERCENTUALDESCONTO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Pk) + ", 1, 50, 'P1', 1, 10, 7.5)"});
    const bool Desconto = *C.DescontoPorItem == 'S';
    NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
      auto* BotaoDesconto = Driver::Procura<TControl>(Tela, "BtnDescontoItens");
      // Two separate rules: the setting decides whether the button is seen, also while browsing,
      // and the mode decides whether it can be pressed. With the setting off it stays disabled
      // during the change as well.
      EXPECT_EQ(BotaoDesconto->Visible(), Desconto);
      EXPECT_TRUE(NaOrdem(Tela));
      Clica(Tela, "BtnAltera");
      ASSERT_EQ(Tela.Barra().Modo(), 2);
      EXPECT_EQ(BotaoDesconto->Enabled(), Desconto);
      EXPECT_EQ(Tela.UltimoDescontoItem, TDecimal::DeTexto("7.5"));
      EXPECT_FALSE(NaOrdem(Tela));
      EXPECT_EQ(Driver::Procura<TCustomEdit>(Tela, "DBECDescricaoProduto")->MaxLength(), C.Descricao);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      // Back in browse the change's effects are undone: the discount button is disabled in both
      // cases and the navigation buttons take part in the tab order again.
      EXPECT_FALSE(BotaoDesconto->Enabled());
      EXPECT_TRUE(NaOrdem(Tela));
    });
  }
}

// The item's quantities, values and unit are required only on a normal
// invoice or a return of goods: by the saved invoice's purpose when a change
// begins, and by the operation chosen.
TEST_F(NotaFiscalSaida, ValoresDoItemObrigatoriosPelaFinalidade) {
  // Collects the required flag of the five controls in a fixed order. A control that is missing or
  // has no such property adds nothing, so the list gets shorter and the comparison with five
  // values fails instead of passing unnoticed.
  const auto Obrigatorios = [](TTelaGenerica& Tela) {
    std::vector<bool> Sim;
    for (const char* Nome :
         {"DbENQuantidadeItem", "DbENValorUnitarioBruto", "DBENQuantidadeEstoque", "DBENValorTotal", "DbLCBUnidade"}) {
      auto* Controle = Driver::Procura<TControl>(Tela, Nome);
      EXPECT_NE(Controle, nullptr) << Nome;
      if (Controle && KovraDe(*Controle)) Sim.push_back(KovraDe(*Controle)->Obrigatorio());
    }
    return Sim;
  };
  const std::vector<bool> Todos(5, true), Nenhum(5, false);
  // Purposes 1 and 4 need the values, 2 and 3 do not. Each is saved in an invoice of its own, so
  // what is tested is the purpose read from the database when the change begins, not the
  // operation, which is 20 in all four.
  const struct {
    int Finalidade;
    bool Obrigatorio;
  } Casos[] = {{1, true}, {2, false}, {3, false}, {4, true}};
  int Pk = 750;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Finalidade);
    NotaGravada(++Pk, 30, ", FK_FINALIDADEEMISSAONF", ", " + std::to_string(C.Finalidade));
    NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnAltera");
      ASSERT_EQ(Tela.Barra().Modo(), 2);
      EXPECT_EQ(Obrigatorios(Tela), C.Obrigatorio ? Todos : Nenhum);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
  // The second way to the same rule, without a saved invoice: the new one starts with operation 20
  // of purpose 1 and all five are required; typing operation 21 sets purpose 2 and none is any
  // more. The fields must follow at once, before any save.
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Obrigatorios(Tela), Todos);
    Roteiro.Responde("Sim");
    DigitaCodigo(Tela.ControleDoCampo("FK_OPNOTAFISCAL"), "21");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(), 2);
    EXPECT_EQ(Obrigatorios(Tela), Nenhum);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// An item deleted during a change takes along the incoming items picked
// for it to give back, unless a generation is building the invoice; the
// picked items are closed once the invoice is browsed again.
TEST_F(NotaFiscalSaida, ItemDevolvidoLevaOItemDeEntradaEscolhido) {
  // Two items of an incoming invoice. The outgoing item gives back 71 alone, so 72 shows whether
  // the deletion takes just the linked one or empties the whole selection.
  Sessao.Executa({"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (7, 1, 77)",
                  "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (71, 7, 1)",
                  "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (72, 7, 2)"});
  const struct {
    bool Exclui;
    const char* Restantes;
  } Casos[] = {{true, "72"}, {false, "71 72"}};
  int Pk = 800;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Exclui);
    NotaGravada(++Pk, 30);
    // The item and its link to incoming item 71 are saved beforehand, since the deletion finds the
    // incoming item through this link.
    Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                    " QUANTIDADEITEM, VALORTOTAL) values (" + std::to_string(Pk) + ", " + std::to_string(Pk) +
                        ", 1, 50, 'P1', 1, 10)",
                    "insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (" +
                        std::to_string(Pk) + ", 71, 1)"});
    NaTela(Pk, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnAltera");
      ASSERT_EQ(Tela.Barra().Modo(), 2);
      TKvClientDataSet& Entrada = Tela.cdsItensNotasEntrada();
      // Nothing has been picked yet, so the list of picked items is still closed; RecriaCdsMemoria
      // makes it ready in memory and the loop fills it as the selection would.
      EXPECT_FALSE(Entrada.Active());
      RecriaCdsMemoria(Entrada);
      for (const int Item : {71, 72}) {
        Entrada.Append();
        Entrada.FieldByName("CalcPkNotaEntrada").SetAsInteger(7);
        Entrada.FieldByName("CalcPkItensNota").SetAsInteger(Item);
        Entrada.Post();
      }
      // True is the user's deletion, which takes 71 along and leaves "72". False is what a
      // generation sets while it builds the invoice: the same deletion then leaves both picked
      // items in place.
      Tela.ExcluiItemEntradaDevolvido = C.Exclui;
      MostraAba(Tela, "TSItens");
      // Answers the question about deleting the item; the deletion goes through the button,
      // because the link to the incoming items is handled there and not merely in the dataset.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclueItensNota");
      EXPECT_TRUE(Tela.cdsItensNotaFiscalSaida.IsEmpty());
      std::string Restantes;
      // Walks the whole list and joins the keys with blanks, so the comparison shows which items
      // are left and in what order, not just how many.
      for (Entrada.First(); !Entrada.Eof(); Entrada.Next())
        Restantes += (Restantes.empty() ? "" : " ") + Entrada.FieldByName("CalcPkItensNota").AsString();
      EXPECT_EQ(Restantes, C.Restantes);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      EXPECT_FALSE(Entrada.Active());
    });
  }
}

// Installments keep the title, and an import operation its declarations.
TEST_F(NotaFiscalSaida, TituloComParcelasEDeclaracaoDaImportacao) {
  // An import operation that also makes installments obligatory. Both details that
  // GravaComOsPassosDaTransacao sees dropped must survive here, the title because it has an
  // installment and the declaration because of the import.
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO, OPERACAOIMPORTACAO)"
                  " values (23, 23, 'IMPORTACAO', 'S', 1, 1, 1, 'S', 'S', 'S')"});
  int Pk = 0;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EnderecoFaturamentoCompleto(Tela);
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    DigitaCodigo(Tela.ControleDoCampo("FK_OPNOTAFISCAL"), "23");
    Item(Tela, 1);
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    Titulo.Append();
    // The operation's installments are required.
    Titulo.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(1);
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    // One installment of 20.00, the same as the total of the item, entered after the title has
    // been posted so that it belongs to it.
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    P.FieldByName("VALORPARCELA").SetAsFloat(20);
    P.FieldByName("VALOREMABERTOPARCELA").SetAsFloat(20);
    P.Post();
    // The import's declaration is started with its defaults.
    TKvClientDataSet& DI = Tela.cdsDeclaracaoImportacao;
    // The declaration is already being inserted, begun when the import operation was typed.
    // Another Append would start a second one, so the test checks the state and fills the row that
    // is there.
    ASSERT_EQ(DI.State(), TDataSetState::dsInsert);
    DI.FieldByName("NUMERO").SetAsString("DI-1");
    DI.Post();
    // The defaults are read after the post and were not entered by the test, which gave just the
    // number.
    EXPECT_EQ(DI.FieldByName("COMPLETASIMPLIFICADA").AsString(), "C");
    EXPECT_EQ(DI.FieldByName("FK_FORMAIMPORTACAO").AsInteger(), 1);
    Clica(Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  const std::string Nota = std::to_string(Pk);
  // Restricted to 'R' because the table also holds titles to pay; the invoice must have made one
  // to receive.
  EXPECT_EQ(Contagem("select count(*) from TITULOPAGARRECEBER where PAGARRECEBER = 'R' and FK_NOTAFISCALSAIDA = " + Nota), 1);
  EXPECT_EQ(Contagem("select count(*) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                     " where T.FK_NOTAFISCALSAIDA = " + Nota), 1);
  EXPECT_EQ(Contagem("select count(*) from DECLARACAOIMPORTACAO where FK_NOTAFISCALSAIDA = " + Nota), 1);
}

// With EmiteNotaSaidaNaGravacao, a saved model-55 invoice presses the NF-e
// button and another model's the print button; without it neither.
TEST_F(NotaFiscalSaida, EmissaoNaGravacao) {
  int NFe = 0, Impressao = 0;
  // The routines count their calls instead of issuing or printing, so the test can see which of
  // the two buttons the save pressed.
  RotinasNotaSaida().EmiteNFe = [&](TCadNotaFiscalSaida&) { ++NFe; };
  RotinasNotaSaida().ImprimeNota = [&](TCadNotaFiscalSaida&) { ++Impressao; };
  // The series are codes: "2" is the model-55 series and "1" the one of model 01. The first row
  // has the setting off and must call neither, although its series is the one that calls NF-e in
  // the second row.
  const struct {
    const char* Emite;
    const char* Serie;
    int NFe, Impressao;
  } Casos[] = {{"N", "2", 0, 0}, {"S", "2", 1, 0}, {"S", "1", 0, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Emite) + C.Serie);
    Configura("CONFIGURACAOLOJA", std::string("EMITENOTASAIDANAGRAVACAO = '") + C.Emite + "'");
    NFe = Impressao = 0;
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnInclue");
      EnderecoFaturamentoCompleto(Tela);
      DigitaCodigo(Tela.ControleDoCampo("FK_SERIENOTA"), C.Serie);
      Item(Tela, 1);
      // The setting acts as part of this click: nothing else is pressed before the counters are
      // compared, so a call can come from the save alone.
      Clica(Tela, "BtnGrava");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(NFe, C.NFe);
    EXPECT_EQ(Impressao, C.Impressao);
  }
}

// A save on a pre-numbered layout of one item per form splits an invoice of
// three items into three; the print that follows opens "Impressão Nota
// Saida" once on the range from the original to the last invoice created,
// and the print button, back on the original, on the original alone.
TEST_F(NotaFiscalSaida, ImpressaoDasNotasDesmembradas) {
  // Printing on save is switched on, so one click on the save button splits the invoice, numbers
  // the parts and opens the print dialog.
  Configura("CONFIGURACAOLOJA", "EMITENOTASAIDANAGRAVACAO = 'S'");
  // The layout has one line in the loop of the items, so each form takes one item. The three items
  // entered below therefore need three forms and become three invoices, the original and two new
  // ones. The form field 'I.CODIGOPRODUTO' is looked up by name because its key is not known here.
  Sessao.Executa({"update CONFIGURACAOFORMULARIOS set FK_FINALIDADEFORMULARIO = 4, TAMANHOFORMULARIO = 66,"
                  " LINHASPORPOLEGADA = 6, NFSPRENUMERADA = 'S', LOOPVARIAVEL = 'N', EJECTNOFINAL = 'N',"
                  " GRAFICO = 'N', RETRATO = 'S', NUMERODEVIAS = 1 where PK = 1",
                  "update SERIENOTA set SEQUENCIAL = 'S' where PK = 30",
                  "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
                  " LINHAFINAL, QUANTIDADELINHAS) values (11, 1, 1, 0, 0, 1)",
                  "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
                  " LINHAFINAL, QUANTIDADELINHAS) values (12, 1, 2, 20, 20, 1)",
                  "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
                  " LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS,"
                  " DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO) values (121,"
                  " 12, (select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on"
                  " T.PK = D.FK_TABELASDISPONIVEIS where T.FK_FINALIDADEFORMULARIO = 4 and"
                  " D.NOMEINTERNO = 'I.CODIGOPRODUTO'), 1, 2, 6, 'N', 'N', 'N', 'N', 'N', 0, 0, 'N', 1, 1, 1)"});
  std::vector<std::string> Faixas;
  // Prepares the handler for one print dialog: it notes the range as "first-last", trimmed, and
  // cancels, so nothing is printed. It has to be called once before each dialog that is expected.
  const auto Dialogo = [&] {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* D = dynamic_cast<TSelEmissaoNotaSaida*>(&F);
      ASSERT_NE(D, nullptr) << F.Caption();
      Faixas.push_back(Utf8::Apara(D->DbLCBNotaInicial->LeText()) + "-" + Utf8::Apara(D->DbLCBNotaFinal->LeText()));
      Driver::Clica(*D->BtnCancela);
    });
  };
  int Pk = 0;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    EnderecoFaturamentoCompleto(Tela);
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    for (int CodItem : {1, 2, 3}) Item(Tela, CodItem);
    // The save opens two windows one after the other, and the handlers are registered in that
    // order. The first is a waiting window that goes on by its timer, which is fired by hand here,
    // and the second is the print dialog.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Dialogo();
    Clica(Tela, "BtnGrava");
    // Ends an insert that the save left open, so the steps that follow start from browsing.
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    // After the split the form may stand on another of the three invoices. Going to the first and
    // checking its key makes sure the next dialog is opened for the original.
    Clica(Tela, "BtnPrimeiro");
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Pk);
    Dialogo();
    Clica(Tela, "BtnImprime");
  });
  ASSERT_NE(Pk, 0);
  const std::string Original = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA where PK = " + std::to_string(Pk));
  // The highest number among the other invoices is the last one created, as the new numbers follow
  // that of the original.
  const std::string Ultima =
      Sessao.Valor("select max(CODIGONOTA) from NOTAFISCALSAIDA where PK <> " + std::to_string(Pk));
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA"), 3);
  // Were both numbers equal, the two expected ranges would be the same text and the last
  // comparison could not tell them apart.
  EXPECT_NE(Original, Ultima);
  EXPECT_EQ(Faixas, (std::vector<std::string>{Original + "-" + Ultima, Original + "-" + Original}));
}

}  // namespace

// The title through the Financeiro page: the value to finance (the total
// less goods plus the items that bill), the terms typed giving their
// installments, a discount spread over them, and the title and its
// installments read back after the save.
TEST_F(NotaFiscalSaida, TituloPelaCondicaoDePagamento) {
  // A document number of 6 digits, and the discount field of the title switched on, because it is
  // typed into below. No "where" is needed: the update reaches every row of the finance settings.
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set TAMANHONUMEROTITULO = 6, USAVALORDESCONTOTITULO = 'S'"});
  RecarregaConfiguracaoLoja();
  int Pk = 0;
  std::vector<std::string> Valores, Documentos;
  std::string Tipo;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    EnderecoFaturamentoCompleto(Tela);
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    // Worked out from the invoice: 1150.00 less 1000.00 of goods leaves 150.00, and the one item
    // that bills adds 600.00. The item of 400.00 is left out because its letter is "N".
    EXPECT_EQ(Tela.ValorFinanciadoNota(), TDecimal(750, 0)) << Tela.ValorFinanciadoNota().ParaTexto();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    EXPECT_EQ(P.RecordCount(), 2);
    EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat(), 750);
    EXPECT_TRUE(Driver::Procura<TControl>(Tela, "GrdParcelasReceber")->Enabled());
    EXPECT_TRUE(Driver::Procura<TControl>(Tela, "BtnParcelas")->Enabled());
    // The discount lowers the title from 750.00 to 700.00, and the two installments of 50 % go
    // from 375.00 to 350.00 each. The values are checked after the save, as the database holds
    // them.
    DigitaTexto(Tela.ControleDaLinha("TitulosReceber", "VALORDESCONTO"), "50");
    // Read before the payment type is changed on the line that follows: neither the customer nor
    // the terms 60 name a type, so the title must have begun with 6.
    Tipo = Tela.cdsTitulosReceber().FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString();
    // The installments of the old payment type take the new one.
    DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_TIPOPAGAMENTORECEBIMENTO"), "2");
    Clica(Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Tipo, "6");
  // Ordered by the number of the installment, so the first document belongs to installment 1. The
  // total and the payment type are compared on every row, while values and documents are gathered
  // and compared as lists, which also catches a missing or extra installment.
  for (const std::vector<std::string>& L :
       Sessao.Linhas("select P.DOCUMENTOPARCELA, P.VALORPARCELA, T.VALORTOTAL, P.FK_TIPOPAGAMENTORECEBIMENTO"
                     " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                     " where T.FK_NOTAFISCALSAIDA = " +
                     std::to_string(Pk) + " order by P.NUMERODAPARCELA")) {
    Documentos.push_back(L[0]);
    Valores.push_back(L[1]);
    EXPECT_EQ(L[2], "700.00");
    EXPECT_EQ(L[3], "2");
  }
  EXPECT_EQ(Valores, (std::vector<std::string>{"350.00", "350.00"}));
  ASSERT_EQ(Documentos.size(), 2u);
  // Only the end of the text is compared, the part that says first of two; what comes before
  // depends on the number the new invoice was given.
  EXPECT_EQ(Documentos[0].substr(Documentos[0].size() - 4), "-1/2");
}

// A discount and a credit that take the whole title are refused, the field
// back to its value on entering and keeping the focus.
TEST_F(NotaFiscalSaida, AbatimentosQueZeramOTituloRecusados) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set USAVALORDESCONTOTITULO = 'S', USAVALORCREDITOTITULO = 'S'"});
  RecarregaConfiguracaoLoja();
  // The steps build on each other within one title of 750.00. A discount of 750 would leave 0 and
  // is refused; 500 leaves 250.00; a credit of 250 would again leave 0 and is refused; 249 leaves
  // 1.00, the smallest step in whole units that passes.
  const struct {
    const char *Campo, *Texto;
    bool Recusado;
    double Total;
  } Casos[] = {
      {"VALORDESCONTO", "750", true, 750},
      {"VALORDESCONTO", "500", false, 250},
      {"VALORCREDITO", "250", true, 250},
      {"VALORCREDITO", "249", false, 1},
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    TKvClientDataSet& T = Tela.cdsTitulosReceber();
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Campo) + " " + C.Texto);
      // The value in the field before typing. A refused amount must not stay in the title, so the
      // field has to return to exactly this one.
      const double Antes = T.FieldByName(C.Campo).AsFloat();
      const size_t Mostradas = Roteiro.Textos().size();
      TWinControl* Edit = Tela.ControleDaLinha("TitulosReceber", C.Campo);
      DigitaTexto(Edit, C.Texto);
      if (C.Recusado) {
        EXPECT_EQ(UltimaMensagem(), "Valor Total do Título deve ser maior que zero.");
        // The focus stays in the refused field, although it was left with Tab, so the user can
        // correct the amount there.
        EXPECT_EQ(Tela.ActiveControl(), Edit);
        EXPECT_EQ(T.FieldByName(C.Campo).AsFloat(), Antes);
      } else {
        EXPECT_EQ(Roteiro.Textos().size(), Mostradas) << UltimaMensagem();
      }
      EXPECT_EQ(T.FieldByName("VALORTOTAL").AsFloat(), C.Total);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The value to finance again after the currency field: no billing item and
// no taxes drop the title and disable its installments; a currency's rate
// divides the value.
TEST_F(NotaFiscalSaida, TituloPeloValorFinanciadoEPelaMoeda) {
  // Currency 1 has no value recorded and currency 2 has 5 from 2020-01-01, a date before the
  // invoice's, so the rate is found for an invoice of today.
  Sessao.Executa({"insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, INDICEMOEDA) values (1, 1, 'R$', 'REAL', 'M')",
                  "insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, INDICEMOEDA) values (2, 2, 'US$', 'DOLAR', 'M')",
                  "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (1, 2, '2020-01-01', 5)"});
  // The total is typed down to 1000.00, equal to the goods, so no difference is financed and the
  // billing items alone count. "NN" gives 0 and no title; "SN" gives 600.00, kept as it is without
  // a rate; "SS" gives 1000.00, divided by the rate of 5 to 200.
  const struct {
    const char *Caso, *Faturam, *Moeda;
    double Original;  // 0: no title
  } Casos[] = {
      {"no billing item", "NN", "1", 0},
      {"a currency without a rate", "SN", "1", 600},
      {"a rate of 5", "SS", "2", 200},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      NotaComCondicao(Tela, "10", C.Faturam);
      MostraAba(Tela, "TSTotais");
      DigitaTexto(Tela.ControleDoCampo("TOTALNOTASAIDA"), "1000");
      MostraAba(Tela, "TSFinanceiro");
      // The title exists by now, made from the total of 1150.00. Typing the currency is what makes
      // the form work out the value again with the new total, so the total has to be changed
      // before it.
      DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_MOEDAS"), C.Moeda);
      const TKvClientDataSet& T = Tela.cdsTitulosReceber();
      // Title and installments go together: with nothing to finance both are empty, and the
      // controls for the installments are disabled so none can be entered without a title.
      EXPECT_EQ(T.IsEmpty(), C.Original == 0);
      if (C.Original != 0) {
        EXPECT_EQ(T.FieldByName("VALORORIGINAL").AsFloat(), C.Original);
      }
      EXPECT_EQ(Tela.cdsParcelasReceber().IsEmpty(), C.Original == 0);
      for (const char* Controle : {"BtnParcelas", "GrdParcelasReceber"})
        EXPECT_EQ(Driver::Procura<TControl>(Tela, Controle)->Enabled(), C.Original != 0) << Controle;
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// A title begun by its number of installments takes its payment type and
// terms from the customer, then the store's terms, then the terms' own type,
// and at last type 6.
TEST_F(NotaFiscalSaida, TipoECondicaoSugeridos) {
  // Terms 62 carry payment type 4 and terms 63 none. The difference shows where a type came from:
  // 4 can reach the title through the store's terms alone, and 3 through the customer.
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER,"
                  " FK_TIPOPAGAMENTORECEBIMENTO) values (62, 62, 'DA LOJA', 1, 'S', 4)",
                  "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER)"
                  " values (63, 63, 'DO CLIENTE', 1, 'S')"});
  // In the second row the customer's terms 63 win over the store's 62 and have no type, so the
  // title takes 6 and not the 4 of the store's terms: a type is taken from the terms chosen, not
  // from those passed over. The values are texts because they are pasted into SQL, where "null"
  // clears the column.
  const struct {
    const char *Caso, *TipoCliente, *CondicaoCliente, *CondicaoLoja;
    int Tipo, Condicao;
  } Casos[] = {
      {"the customer's", "3", "63", "62", 3, 63},
      {"the customer's terms without a type", "null", "63", "62", 6, 63},
      {"the store's terms and their type", "null", "null", "62", 4, 62},
      {"none", "null", "null", "null", 6, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({std::string("update CLIENTES set FK_TIPOPAGAMENTORECEBIMENTO = ") + C.TipoCliente + " where PK = 10",
                    std::string("update ENTIDADES set FK_CONDICAOPAGAMENTO = ") + C.CondicaoCliente + " where PK = 10"});
    Configura("CONFIGURACAOLOJA", std::string("FK_CONDICAOPAGAMENTO = ") + C.CondicaoLoja);
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      // The empty terms leave the title without a beginning, so that the number of installments
      // typed below is what starts it and calls for the suggestions.
      NotaComCondicao(Tela, "10", "SN", "");
      bool Dialogo = false;
      // Typing the number of installments opens the dialog, so the handler is registered before.
      // Cancelling the dialog must leave the title with the suggested type and terms and its 2
      // installments.
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        Dialogo = true;
        Driver::Clica(*dynamic_cast<TFParcelamentoFinanceiros&>(F).BtnCancela);
      });
      DigitaTexto(Tela.ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"), "2");
      EXPECT_TRUE(Dialogo);
      const TKvClientDataSet& T = Tela.cdsTitulosReceber();
      EXPECT_EQ(T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), C.Tipo);
      // A title without terms has an empty field, which reads as 0; that is the value expected in
      // the last row.
      EXPECT_EQ(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), C.Condicao);
      EXPECT_EQ(Tela.cdsParcelasReceber().RecordCount(), 2);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The number typed into the header: the title's document and its
// installments' follow it, padded to the title's size; an invoice without a
// title takes any free number.
TEST_F(NotaFiscalSaida, NumeroLevaODocumentoDoTitulo) {
  // The size of 6 is a minimum: 123 is filled with zeros to "000123", while the 7 digits of
  // 1234567 are kept whole and not cut.
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set TAMANHONUMEROTITULO = 6"});
  RecarregaConfiguracaoLoja();
  const struct {
    const char* Numero;
    std::vector<std::string> Documentos;
  } Casos[] = {{"123", {"000123-1/2", "000123-2/2"}}, {"1234567", {"1234567-1/2", "1234567-2/2"}}};
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    // First an invoice without a title: the number is accepted without any text shown. The check
    // that no text exists at all works because this is the first thing the test does.
    DigitaTexto(Tela.ControleDoCampo("CODIGONOTA"), "77");
    EXPECT_EQ(Tela.DataSet().FieldByName("CODIGONOTA").AsInteger(), 77);
    EXPECT_TRUE(Roteiro.Textos().empty()) << UltimaMensagem();
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    NotaComCondicao(Tela);
    const size_t Mostradas = Roteiro.Textos().size();
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Numero);
      DigitaTexto(Tela.ControleDoCampo("CODIGONOTA"), C.Numero);
      // The title holds the number without the part for the installment, so "-1/2" is added here
      // to compare it with the document of the first one.
      EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("DOCUMENTO").AsString() + "-1/2", C.Documentos[0]);
      std::vector<std::string> Documentos;
      TKvClientDataSet& P = Tela.cdsParcelasReceber();
      // Both installments must follow the new number, the one that is current as well as the
      // other, so the whole list is walked.
      for (P.First(); !P.Eof(); P.Next()) Documentos.push_back(P.FieldByName("DOCUMENTOPARCELA").AsString());
      EXPECT_EQ(Documentos, C.Documentos);
    }
    EXPECT_EQ(Roteiro.Textos().size(), Mostradas) << UltimaMensagem();
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// A history with a class and both templates, typed into the title: its
// description, one class line of the whole title and the templates' lines;
// the description changed by hand reaches every line.
TEST_F(NotaFiscalSaida, HistoricoPreencheAsApropriacoes) {
  // History 95 is typed by its code 7 and points to class 71, cost-centre template 83 with two
  // halves, and area template 93 with 40 % and 60 %. The three settings must be on for the three
  // lists to be used.
  Sessao.Executa({
      "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
      " UTILIZARATEIOCENTROCUSTO = 'S'",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '010101', 'VENDAS')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (81, 1, 1, 'LOJA')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (82, 1, 2, 'FABRICA')",
      "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (83, 1, 1, 'METADES')",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (1, 81, 83, 50)",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (2, 82, 83, 50)",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (91, 1, 1, 'COMERCIAL')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (92, 1, 2, 'INDUSTRIAL')",
      "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (1, 91, 93, 40)",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (2, 92, 93, 60)",
      "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER, FK_CLASSFINANCEIRA,"
      " FK_RATEIOCENTROCUSTO, FK_RATEIOAREASEMPRESA) values (95, 1, 7, 'VENDA A PRAZO', 'S', 71, 83, 93)"});
  RecarregaConfiguracaoLoja();
  // Gives each line as target key, percentage, value and history text, in the order of the
  // dataset, which is left after its last line.
  const auto Linhas = [](TKvClientDataSet& D, const char* Chave) {
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName(Chave).AsString() + " " + D.FieldByName("PERCENTUAL").AsString() + " " +
                  D.FieldByName("VALOR").AsString() + " " + D.FieldByName("DESCRICAOHISTORICO").AsString());
    return R;
  };
  using TLinhas = std::vector<std::string>;
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    // One code fills everything that is checked next. On the title of 750.00 the class takes 100
    // %, the cost centres 50 % or 375.00 each, and the areas 40 % or 300.00 and 60 % or 450.00;
    // each list adds up to the whole title.
    DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_HISTORICOS"), "7");
    TKvClientDataSet& T = Tela.cdsTitulosReceber();
    EXPECT_EQ(T.FieldByName("DESCRICAOHISTORICO").AsString(), "VENDA A PRAZO");
    EXPECT_EQ(T.FieldByName("FK_RATEIOCENTROCUSTO").AsInteger(), 83);
    EXPECT_EQ(T.FieldByName("FK_RATEIOAREASEMPRESA").AsInteger(), 93);
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoClassFinanceira(), "FK_CLASSFINANCEIRA"), (TLinhas{"71 100 750 VENDA A PRAZO"}));
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoCentroCustos(), "FK_CENTROCUSTO"),
              (TLinhas{"81 50 375 VENDA A PRAZO", "82 50 375 VENDA A PRAZO"}));
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoAreas(), "FK_AREAS"),
              (TLinhas{"91 40 300 VENDA A PRAZO", "92 60 450 VENDA A PRAZO"}));
    // Changing the text must leave percentages and values as they were, which is why the lines are
    // compared in full and not by their text alone.
    DigitaTexto(Tela.ControleDaLinha("TitulosReceber", "DESCRICAOHISTORICO"), "VENDA 12");
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoClassFinanceira(), "FK_CLASSFINANCEIRA"), (TLinhas{"71 100 750 VENDA 12"}));
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoAreas(), "FK_AREAS"), (TLinhas{"91 40 300 VENDA 12", "92 60 450 VENDA 12"}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The lines typed into a list over a title of 750.00: a new line takes the
// rest, a value typed gives its percentage, a total above the title's is
// refused, a full list takes no more lines; a list whose template was chosen
// takes no hand change unless the store allows it.
TEST_F(NotaFiscalSaida, LinhasDeApropriacaoDigitadas) {
  // ALTERARATEIOLANCAMENTO at 'N' forbids changes by hand under a template. Template 93 has no
  // percentages here, so choosing it writes no area lines and the three buttons are tried on an
  // empty list.
  Sessao.Executa({
      "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
      " ALTERARATEIOLANCAMENTO = 'N'",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '1', 'VENDAS')",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (72, 1, '2', 'SERVICOS')",
      "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')"});
  RecarregaConfiguracaoLoja();
  const std::string Lista = "ApropriacaoClassFinanceira";
  // A value typed into a line's edit, left by the click that follows.
  const auto DigitaValor = [](TWinControl* Edit, const std::string& Texto) {
    Driver::Clica(*Edit);
    dynamic_cast<TCustomEdit*>(Edit)->SelectAll();
    Driver::Digita(Texto);
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    TKvClientDataSet& C = Tela.cdsApropriacaoClassFinanceira();
    const auto Linha = [&C] { return C.FieldByName("PERCENTUAL").AsString() + " " + C.FieldByName("VALOR").AsString(); };
    // The detail gives access to the controls of a line by field name, and the buttons of the list
    // are named after it, as in "BtnInclue" followed by the list's name.
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Lista);
    MostraAba(Tela, "TSApropClassFinanceira");
    Clica(Tela, "BtnInclue" + Lista);
    // The first line offers the whole title. Typing 500 over it turns the percentage into 500 /
    // 750 = 66,666667, which the list at the end shows.
    EXPECT_EQ(Linha(), "100 750");
    DigitaCodigo(D.Controles.at("FK_CLASSFINANCEIRA"), "1");
    DigitaValor(D.Controles.at("VALOR"), "500");
    Clica(Tela, "BtnGrava" + Lista);
    // The next line, begun by the save, holds the rest; more than it is refused.
    ASSERT_EQ(C.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Linha(), "33,333333 250");
    DigitaCodigo(D.Controles.at("FK_CLASSFINANCEIRA"), "2");
    // With 500.00 already saved, 300.00 would make 800.00 on a title of 750.00. The line stays in
    // insert with the focus on the value, so the amount can be corrected without entering the
    // class again.
    DigitaValor(D.Controles.at("VALOR"), "300");
    Clica(Tela, "BtnGrava" + Lista);
    EXPECT_EQ(UltimaMensagem(), "Total das Apropriações é maior que o Valor do Título");
    EXPECT_EQ(Tela.ActiveControl(), D.Controles.at("VALOR"));
    EXPECT_EQ(C.State(), TDataSetState::dsInsert);
    // 500.00 and 250.00 are exactly the title. This save begins no further line, since nothing is
    // left, and the list is back in browse.
    DigitaValor(D.Controles.at("VALOR"), "250");
    Clica(Tela, "BtnGrava" + Lista);
    EXPECT_EQ(C.State(), TDataSetState::dsBrowse);
    Clica(Tela, "BtnInclue" + Lista);
    EXPECT_EQ(UltimaMensagem(), "O Título já está totalmente Apropriado.");
    EXPECT_EQ(C.State(), TDataSetState::dsBrowse);
    std::vector<std::string> Linhas;
    for (C.First(); !C.Eof(); C.Next()) Linhas.push_back(Linha());
    EXPECT_EQ(Linhas, (std::vector<std::string>{"66,666667 500", "33,333333 250"}));
    // An area template chosen: no hand change to the area lines.
    MostraAba(Tela, "TSApropAreas");
    DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_RATEIOAREASEMPRESA"), "1");
    for (const char* Botao : {"BtnInclueApropriacaoAreas", "BtnAlteraApropriacaoAreas", "BtnExclueApropriacaoAreas"}) {
      SCOPED_TRACE(Botao);
      // The message has to be answered, so "Ok" is queued before each click. None of the three
      // buttons may move the list out of browse.
      Roteiro.Responde("Ok");
      Clica(Tela, Botao);
      EXPECT_EQ(UltimaMensagem(), "Não poderá ser feita nenhum tipo de alteração nos Rateios");
      EXPECT_EQ(Tela.cdsApropriacaoAreas().State(), TDataSetState::dsBrowse);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The financial class typed as digits takes the company's class mask (a dot
// typed where the mask has one kept), a character the mask refuses or beyond
// its end left out, and finds its class.
TEST_F(NotaFiscalSaida, ClasseFinanceiraDigitadaPelaMascara) {
  // The class is stored with its dots, "01.02.003", so it is found only if the typed digits have
  // been brought into that form.
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', MASCARACLASSFINANCEIRA = '99.99.999'",
                  "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
                  " values (73, 1, '01.02.003', 'REVENDA')"});
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    TKvClientDataSet& C = Tela.cdsApropriacaoClassFinanceira();
    auto* Classe =
        dynamic_cast<TKvDbLookupComboBox*>(Tela.Detalhe("ApropriacaoClassFinanceira")->Controles.at("FK_CLASSFINANCEIRA"));
    ASSERT_NE(Classe, nullptr);
    MostraAba(Tela, "TSApropClassFinanceira");
    Clica(Tela, "BtnInclueApropriacaoClassFinanceira");
    Driver::Clica(*Classe->Edit());
    Classe->Edit()->SelectAll();
    // The strings are typed one after another into the same edit, and Texto is all that stands
    // there afterwards. After "01" the letter is dropped, the next digit brings the dot with it to
    // give "01.0", a dot typed at its place is kept once as in "01.02.", and the 4 after the full
    // "01.02.003" has no place left.
    const struct {
      const char* Digitado;
      const char* Texto;
    } Casos[] = {{"0", "0"},        {"1", "01"},         {"A", "01"},         {"0", "01.0"},
                 {"2.", "01.02."},  {"0", "01.02.0"},    {"03", "01.02.003"}, {"4", "01.02.003"}};
    for (const auto& Caso : Casos) {
      SCOPED_TRACE(Caso.Digitado);
      Driver::Digita(Caso.Digitado);
      EXPECT_EQ(Classe->LeText(), Caso.Texto);
    }
    // Leaving the field turns the text into the key of the class and puts its code on the line.
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(C.FieldByName("FK_CLASSFINANCEIRA").AsInteger(), 73);
    EXPECT_EQ(C.FieldByName("CODIGOCLASSIFICACAO").AsString(), "01.02.003");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Each list's checks at saving stop the save with their message.
TEST_F(NotaFiscalSaida, ApropriacoesConferidasNaGravacao) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set APROPCENTROCUSTOOBRIGATORIO = 'S', UTILIZACLASSFINANCEIRA = 'S',"
                  " UTILIZARATEIOAREAS = 'S', UTILIZARATEIOCENTROCUSTO = 'S'"});
  RecarregaConfiguracaoLoja();
  // The refusal's tab shown and its include button focused.
  const auto NaAba = [](TCadNotaFiscalSaida& Tela, const char* Aba, const char* Inclui) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    EXPECT_EQ(Pagina->PageControl()->ActivePage(), Pagina);
    EXPECT_EQ(Tela.ActiveControl(), Driver::Procura<TControl>(Tela, Inclui));
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Item(Tela, 1);
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    // Title, installment and class line are written straight into the datasets. That gets a line
    // of 90.00 on a title of 100.00 into the form, so the check at saving has something to find.
    Titulo.Append();
    Titulo.FieldByName("VALORTOTAL").SetAsFloat(100);
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    P.FieldByName("VALORPARCELA").SetAsFloat(100);
    P.Post();
    TKvClientDataSet& C = Tela.cdsApropriacaoClassFinanceira();
    C.Append();
    C.FieldByName("PERCENTUAL").SetAsFloat(90);
    C.FieldByName("VALOR").SetAsFloat(90);
    C.Post();
    Clica(Tela, "BtnGrava");
    // 90.00 against 100.00. The obligatory cost centre is missing too, but the classes are checked
    // first and the save stops at the first problem.
    EXPECT_EQ(UltimaMensagem(), "Total de Apropriações em Classificações Financeiras diferente do valor do Título");
    NaAba(Tela, "TSApropClassFinanceira", "BtnInclueApropriacaoClassFinanceira");
    C.Edit();
    // Just the value is corrected and the percentage stays at 90, yet this check is passed: it
    // compares the sum of the values with the title and not the percentages. The save then stops
    // at the next one, the cost centres.
    C.FieldByName("VALOR").SetAsFloat(100);
    C.Post();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(UltimaMensagem(), "Apropriações em Centro de Custo obrigatórias");
    NaAba(Tela, "TSApropCentroCusto", "BtnInclueApropriacaoCentroCustos");
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

namespace {

// The apportionment registrations of the tests below, the three lists shown:
// classes 71 (1 VENDAS) and 73 (3. RECEITAS, a group heading); cost centres
// 81 (1 LOJA), 82 (2 FABRICA) and 84 (4 DEPOSITO, customer 11's) with the
// template 83 (1, halves of 81 and 82); areas 91 (1 COMERCIAL), 92 (2
// INDUSTRIAL) and 94 (3 LOGISTICA) with the templates 93 (1: 40 % of 91, 60 %
// of 92) and 96 (2: all of 94).
class ApropriacoesNotaSaida : public NotaFiscalSaida {
protected:
  // The base comes first, as the update needs the finance row it creates and cost centre 84 refers
  // to customer 11. Unlike LinhasDeApropriacaoDigitadas, changes by hand under a template are
  // allowed. The reload at the end makes the form see the three lists.
  void SetUp() override {
    NotaFiscalSaida::SetUp();
    Sessao.Executa({
        "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
        " UTILIZARATEIOCENTROCUSTO = 'S', ALTERARATEIOLANCAMENTO = 'S'",
        "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '1', 'VENDAS')",
        // A code ending in an empty group: the database marks it a group heading.
        "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (73, 1, '3.', 'RECEITAS')",
        "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (81, 1, 1, 'LOJA')",
        "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (82, 1, 2, 'FABRICA')",
        "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, FK_ENTIDADES)"
        " values (84, 1, 4, 'DEPOSITO', 11)",
        "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (83, 1, 1, 'METADES')",
        "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (1, 81, 83, 50)",
        "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (2, 82, 83, 50)",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (91, 1, 1, 'COMERCIAL', 'S')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (92, 1, 2, 'INDUSTRIAL', 'S')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (94, 1, 3, 'LOGISTICA', 'S')",
        "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')",
        "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (96, 1, 2, 'LOGISTICA')",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (1, 91, 93, 40)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (2, 92, 93, 60)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (3, 94, 96, 100)",
    });
    RecarregaConfiguracaoLoja();
  }
  // Each line: its target's key, code and description, percentage and value.
  static std::vector<std::string> Linhas(TKvClientDataSet& D, const std::string& Alvo, const std::string& Codigo,
                                         const std::string& Descricao) {
    // Walks the dataset from its first line and leaves it at the end, so a test that needs a
    // current line afterwards has to move to it. Percentage and value come as displayed, without
    // trailing zeros: "40 300".
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName(Alvo).AsString() + " " + D.FieldByName(Codigo).AsString() + " " +
                  D.FieldByName(Descricao).AsString() + " " + D.FieldByName("PERCENTUAL").AsString() + " " +
                  D.FieldByName("VALOR").AsString());
    return R;
  }
  static std::vector<std::string> LinhasAreas(TCadNotaFiscalSaida& Tela) {
    return Linhas(Tela.cdsApropriacaoAreas(), "FK_AREAS", "CODIGOAREAS", "DESCRICAOAREAS");
  }
  // The code and description are fields of the line itself, filled from the chosen cost centre, so
  // comparing them also checks that they were brought in.
  static std::vector<std::string> LinhasCentroCusto(TCadNotaFiscalSaida& Tela) {
    return Linhas(Tela.cdsApropriacaoCentroCustos(), "FK_CENTROCUSTO", "CODIGOCENTROCUSTO", "DESCRICAOCENTROCUSTO");
  }
  // Queues the answer before the click that asks for it. It is called as the last step inside
  // NaTela, so that the form closes without an open edit.
  void Cancela(TCadNotaFiscalSaida& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
};

using TLinhasApropriacao = std::vector<std::string>;

}  // namespace

// The area template typed into the title of 750.00: over no lines it is
// applied at once; over lines it is asked about, "Sim" replacing them and
// "Não" putting the previous template back. The cost-centre template keeps
// only its key.
TEST_F(ApropriacoesNotaSaida, ModeloDeAreasPerguntaAntesDeSubstituir) {
  const char* Pergunta = "Deseja realmente alterar o Rateio por Areas da Empresa ?";
  // Three steps on the same title, each starting from the one before. The first finds no lines and
  // applies template 93 without a question, the second replaces its lines by those of 96, and the
  // third is answered "Não" and must leave template, displayed code and lines as the second left
  // them.
  const struct {
    const char* Codigo;
    const char* Resposta;  // null: nothing asked
    int Modelo;
    const char* Exibido;
    TLinhasApropriacao Areas;
  } Passos[] = {
      {"1", nullptr, 93, "1", {"91 1 COMERCIAL 40 300", "92 2 INDUSTRIAL 60 450"}},
      {"2", "Sim", 96, "2", {"94 3 LOGISTICA 100 750"}},
      {"1", "Não", 96, "2", {"94 3 LOGISTICA 100 750"}},
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    MostraAba(Tela, "TSApropAreas");
    auto* Modelo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", "FK_RATEIOAREASEMPRESA"));
    ASSERT_NE(Modelo, nullptr);
    for (const auto& P : Passos) {
      SCOPED_TRACE(P.Codigo + std::string(" ") + (P.Resposta ? P.Resposta : "-"));
      const size_t Antes = Roteiro.Textos().size();
      if (P.Resposta) Roteiro.Responde(P.Resposta);
      DigitaCodigo(Modelo, P.Codigo);
      const std::vector<std::string> Textos = Roteiro.Textos();
      // Compares just the texts that this step added. For the first step this is an empty list, so
      // a question asked without need would fail the test.
      EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
                P.Resposta ? std::vector<std::string>{Pergunta} : std::vector<std::string>{});
      EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("FK_RATEIOAREASEMPRESA").AsInteger(), P.Modelo);
      // The key in the title and the code in the lookup are checked separately: after "Não" the
      // field must show "2" again and not the "1" just typed.
      EXPECT_EQ(Modelo->LeText(), P.Exibido);
      EXPECT_EQ(LinhasAreas(Tela), P.Areas);
    }
    MostraAba(Tela, "TSApropCentroCusto");
    // Typed by itself, the cost-centre template stores key 83 and asks nothing, and the list stays
    // empty. In HistoricoPreencheAsApropriacoes the same template arrives through the history and
    // does write its two lines.
    const size_t Antes = Roteiro.Textos().size();
    DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_RATEIOCENTROCUSTO"), "1");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
    EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("FK_RATEIOCENTROCUSTO").AsInteger(), 83);
    EXPECT_EQ(LinhasCentroCusto(Tela), TLinhasApropriacao{});
    Cancela(Tela);
  });
}

// The row chosen in a new line's lookup gives the line its code and
// description; a class that is a group heading is refused and keeps the focus.
TEST_F(ApropriacoesNotaSaida, LinhaNovaTomaOCodigoEADescricaoDoEscolhido) {
  // The three lists take the same steps, so one loop serves them. The class list first tries code
  // "3.", whose class 73 is a group heading; the others have no such case and leave it null.
  const struct {
    const char* Lista;
    const char* Aba;
    const char* Alvo;
    const char* Recusado;  // typed first and refused; null: none
    const char* Codigo;
    TLinhasApropriacao Esperadas;
  } Casos[] = {
      {"ApropriacaoClassFinanceira", "TSApropClassFinanceira", "FK_CLASSFINANCEIRA", "3.", "1",
       {"71 1 VENDAS 100 750"}},
      {"ApropriacaoAreas", "TSApropAreas", "FK_AREAS", nullptr, "2", {"92 2 INDUSTRIAL 100 750"}},
      {"ApropriacaoCentroCustos", "TSApropCentroCusto", "FK_CENTROCUSTO", nullptr, "2", {"82 2 FABRICA 100 750"}},
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Lista);
      const std::string Lista = C.Lista;
      TWinControl* Alvo = Tela.Detalhe(Lista)->Controles.at(C.Alvo);
      MostraAba(Tela, C.Aba);
      Clica(Tela, "BtnInclue" + Lista);
      if (C.Recusado) {
        DigitaCodigo(Alvo, C.Recusado);
        EXPECT_EQ(UltimaMensagem(), "Lançamento não permitido em título de grupo.");
        // The focus is on the edit inside the lookup, ready for another code, which the next step
        // types over the refused one.
        EXPECT_EQ(Tela.ControleFocado(), dynamic_cast<TKvDbLookupComboBox&>(*Alvo).Edit());
      }
      DigitaCodigo(Alvo, C.Codigo);
      // The line was left at its first offer, 100 % and 750.00, so saving it uses up the title and
      // no further line is begun. The list is in browse when it is read.
      Clica(Tela, "BtnGrava" + Lista);
      TKvClientDataSet& D = Tela.Detalhe(Lista)->DataSet;
      // The lines name their code and description after the target and not after the list:
      // CODIGOAREAS, for example, or DESCRICAOCLASSIFICACAO.
      const std::string Tabela = Lista == "ApropriacaoClassFinanceira" ? "CLASSIFICACAO"
                                 : Lista == "ApropriacaoAreas"         ? "AREAS"
                                                                       : "CENTROCUSTO";
      EXPECT_EQ(Linhas(D, C.Alvo, "CODIGO" + Tabela, "DESCRICAO" + Tabela), C.Esperadas);
    }
    Cancela(Tela);
  });
}

// The area lookup's query button opens the tree of the areas; the area
// chosen there lands in the line with its code and description.
TEST_F(ApropriacoesNotaSaida, ConsultaDaAreaEscolheNaArvore) {
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    MostraAba(Tela, "TSApropAreas");
    Clica(Tela, "BtnInclueApropriacaoAreas");
    auto* Area = dynamic_cast<TKvDbLookupComboBox*>(Tela.Detalhe("ApropriacaoAreas")->Controles.at("FK_AREAS"));
    ASSERT_NE(Area, nullptr);
    bool Abriu = false;
    // Registered before the button is clicked, as the selection opens inside the click. The loop
    // goes through all the nodes, at whatever level, and clicks the one with the wanted name
    // before confirming.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Selecao = dynamic_cast<TSelAreaEmpresa&>(F);
      Abriu = true;
      for (TTreeNode* No = Selecao.TVAreasEmpresa->Items().GetFirstNode(); No; No = No->GetNext())
        if (No->Text() == "INDUSTRIAL") Selecao.TVAreasEmpresa->ClicaNo(No, false);
      Driver::Clica(*Selecao.BtnConfirma);
    });
    Driver::Clica(*Area->BotaoConsulta());
    EXPECT_TRUE(Abriu);
    // The lookup shows the code of area 92 and not its key; the key is checked on the saved line
    // below.
    EXPECT_EQ(Area->LeText(), "2");
    Clica(Tela, "BtnGravaApropriacaoAreas");
    EXPECT_EQ(LinhasAreas(Tela), (TLinhasApropriacao{"92 2 INDUSTRIAL 100 750"}));
    Cancela(Tela);
  });
}

// A new line's percentage typed: 33.3333 % of 750.00 gives 250.00, and
// leaving that value as it came keeps the typed percentage.
TEST_F(ApropriacoesNotaSaida, ValorDeixadoComoVeioMantemOPercentual) {
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    MostraAba(Tela, "TSApropAreas");
    Clica(Tela, "BtnInclueApropriacaoAreas");
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe("ApropriacaoAreas");
    DigitaCodigo(D.Controles.at("FK_AREAS"), "1");
    // 33,3333 % of 750.00 is 249.99975, rounded to 250.00. Worked out backwards, 250 / 750 would
    // give 33,333333, a different number from the one typed.
    DigitaTexto(D.Controles.at("PERCENTUAL"), "33,3333");
    EXPECT_EQ(D.DataSet.FieldByName("VALOR").AsString(), "250");
    // Types the value that is already there. Since it is no change, the percentage must not be
    // worked out from it again, and the saved line keeps 33,3333.
    DigitaTexto(D.Controles.at("VALOR"), "250");
    Clica(Tela, "BtnGravaApropriacaoAreas");
    EXPECT_EQ(LinhasAreas(Tela), (TLinhasApropriacao{"91 1 COMERCIAL 33,3333 250"}));
    Cancela(Tela);
  });
}

// The customer's own cost centre gives the new title one line of the whole
// value, which the save keeps; a customer without one, none.
TEST_F(ApropriacoesNotaSaida, CentroDeCustoDoCliente) {
  // Cost centre 84 belongs to customer 11, so that customer's title gets it for the full 750.00,
  // and customer 10 shows the empty case. The saved rows are written differently from the lines in
  // the form because the database gives the value with two decimals.
  const struct {
    const char* Cliente;
    TLinhasApropriacao CentrosCusto;
    TLinhasApropriacao Gravadas;  // key, company, percentage and value
  } Casos[] = {{"11", {"84 4 DEPOSITO 100 750"}, {"84 1 100 750.00"}}, {"10", {}, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cliente);
    int Pk = 0;
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      NotaComCondicao(Tela, C.Cliente);
      Pk = Tela.DataSet().FieldByName("PK").AsInteger();
      // The line is there as soon as the terms have created the title, without the cost-centre
      // page having been opened.
      EXPECT_EQ(LinhasCentroCusto(Tela), C.CentrosCusto);
      EnderecoFaturamentoCompleto(Tela);
      Clica(Tela, "BtnGrava");
      Cancela(Tela);
    });
    TLinhasApropriacao Gravadas;
    // Reads the lines from the database through the title of this invoice. For customer 10 the
    // query finds nothing, and the empty list is the expected result.
    for (const std::vector<std::string>& L :
         Sessao.Linhas("select A.FK_CENTROCUSTO, A.FK_EMPRESAS, A.PERCENTUAL, A.VALOR from APROPRIACAOCENTROCUSTO A"
                       " join TITULOPAGARRECEBER T on T.PK = A.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                       std::to_string(Pk)))
      Gravadas.push_back(L[0] + " " + L[1] + " " + L[2] + " " + L[3]);
    EXPECT_EQ(Gravadas, C.Gravadas);
  }
}

// The six checks at saving, each on a title of 750.00: a list the store
// makes obligatory left empty, or lines typed that do not reach the title's
// value, stop the save with the list's tab shown and its include button
// focused.
TEST_F(ApropriacoesNotaSaida, ConferenciasDaGravacaoNaAbaDaLista) {
  // Two rows for each list. With an Obrigatoria the list is left empty and the missing lines are
  // refused; with an Alvo the setting is off but a line of 500.00 on 750.00 is entered, so even a
  // list that is not obligatory must add up once it has lines.
  const struct {
    const char *Obrigatoria, *Lista, *Alvo, *Aba, *Mensagem;
  } Casos[] = {
      {"APROPCLASSFINANOBRIGATORIO", "ApropriacaoClassFinanceira", "", "TSApropClassFinanceira",
       "Apropriações em Classificações Financeiras obrigatórias"},
      {"", "ApropriacaoClassFinanceira", "FK_CLASSFINANCEIRA", "TSApropClassFinanceira",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {"APROPCENTROCUSTOOBRIGATORIO", "ApropriacaoCentroCustos", "", "TSApropCentroCusto",
       "Apropriações em Centro de Custo obrigatórias"},
      {"", "ApropriacaoCentroCustos", "FK_CENTROCUSTO", "TSApropCentroCusto",
       "Total de Apropriações em Centro de Custos diferente do valor do Título"},
      {"APROPAREAOBRIGATORIO", "ApropriacaoAreas", "", "TSApropAreas", "Apropriações em Áreas obrigatórias"},
      {"", "ApropriacaoAreas", "FK_AREAS", "TSApropAreas",
       "Total de Apropriações em Áreas da Empresa diferente do valor do Título"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    // All three are set to 'N' first, so that the one setting of the case is the only one on and
    // the message cannot come from another list.
    Sessao.Executa({"update CONFIGURACAOFINANCEIRO set APROPCLASSFINANOBRIGATORIO = 'N', APROPCENTROCUSTOOBRIGATORIO = 'N',"
                    " APROPAREAOBRIGATORIO = 'N'"});
    if (*C.Obrigatoria) Sessao.Executa({std::string("update CONFIGURACAOFINANCEIRO set ") + C.Obrigatoria + " = 'S'"});
    RecarregaConfiguracaoLoja();
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      NotaComCondicao(Tela);
      const std::string Lista = C.Lista;
      MostraAba(Tela, C.Aba);
      if (*C.Alvo) {
        TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Lista);
        Clica(Tela, "BtnInclue" + Lista);
        DigitaCodigo(D.Controles.at(C.Alvo), "1");
        // The value typed, left by the click that follows.
        Driver::Clica(*D.Controles.at("VALOR"));
        dynamic_cast<TCustomEdit*>(D.Controles.at("VALOR"))->SelectAll();
        Driver::Digita("500");
        Clica(Tela, "BtnGrava" + Lista);
        // Saving the 500.00 leaves 250.00, so another line has been begun. It is cancelled,
        // because the test needs the list with its single, incomplete line.
        ASSERT_EQ(D.DataSet.State(), TDataSetState::dsInsert) << UltimaMensagem();
        // The next line, begun by the save, left.
        Clica(Tela, "BtnCancela" + Lista);
        ASSERT_EQ(D.DataSet.RecordCount(), 1);
      }
      // Moves away from the list's page first. Otherwise the page would already be in front and
      // the check below would not show that the refusal brought it there.
      MostraAba(Tela, "TSPrincipal");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
      auto* Pagina = Driver::Procura<TTabSheet>(Tela, C.Aba);
      ASSERT_NE(Pagina, nullptr);
      EXPECT_EQ(Pagina->PageControl()->ActivePage(), Pagina);
      EXPECT_EQ(Tela.ActiveControl(), Driver::Procura<TControl>(Tela, "BtnInclue" + Lista));
      EXPECT_EQ(Tela.Barra().Modo(), 1);
      Cancela(Tela);
    });
  }
}

// An issue date typed into the header re-dates the title and the lines
// dated on the old issue date.
TEST_F(ApropriacoesNotaSaida, EmissaoMudadaRedataAsLinhas) {
  // Opens the issue date for editing; with 'N' the field is read-only, as ConfiguracoesAoMostrar
  // checks.
  Configura("CONFIGURACAOFATURAMENTO", "EDITADATAEMISSAONF = 'S'");
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    // Customer 11 is taken for its own cost centre, which gives the title a line dated on the
    // issue date without typing one.
    NotaComCondicao(Tela, "11");
    TKvClientDataSet& Linhas = Tela.cdsApropriacaoCentroCustos();
    ASSERT_EQ(Linhas.RecordCount(), 1);
    const TDateTime Emissao = Tela.DataSet().FieldByName("DATAEMISSAO").AsDateTime();
    EXPECT_EQ(Linhas.FieldByName("DATA").AsDateTime(), Emissao);
    MostraAba(Tela, "TSPrincipal");
    // Three days later is a date that neither the title nor its line can have had before, so
    // finding it in both shows that they followed the header.
    DigitaTexto(Tela.ControleDoCampo("DATAEMISSAO"), FormatDateTime("dd/mm/yyyy", Emissao + 3));
    EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("DATAEMISSAO").AsDateTime(), Emissao + 3);
    Linhas.First();
    EXPECT_EQ(Linhas.FieldByName("DATA").AsDateTime(), Emissao + 3);
    Cancela(Tela);
  });
}

// The title's bank account shows its bank, agency and account beside it and
// its portfolios; another account asks for the portfolio again, and lists
// its own; a portfolio emptied under an account is refused.
TEST_F(NotaFiscalSaida, ContaECarteiraDoTitulo) {
  // Two accounts of the same agency, each with a portfolio of its own: 11 with code 1 under
  // account 5, and 12 with code 2 under account 6. No portfolio serves both, so changing the
  // account must invalidate the choice.
  Sessao.Executa({
      "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO) values (1, 1, 'BANCO UM')",
      "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, NOMEAGENCIA) values (1, 1, '1234', 'CENTRO')",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE) values (5, 1, 1, '5555')",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE) values (6, 1, 1, '7777')",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, MENSAGEMBOLETO) values (11, 5, 1, 'SIMPLES')",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, MENSAGEMBOLETO) values (12, 6, 2, 'COBRANCA')",
  });
  // The steps run on one title in this order. Changing to account 7777 clears portfolio 11, asks
  // for a new one and then accepts code 2. Emptying the portfolio is refused, and the last step
  // types it again to leave the field. The text beside the account shows the bank's code 1 filled
  // to "001".
  const struct {
    const char* Campo;
    const char* Texto;  // typed over the field's text
    const char* Mensagem;  // shown; null: none
    int Conta, Carteira;
    const char* TextoConta;
  } Passos[] = {
      {"FK_CONTACORRENTE", "5555", nullptr, 5, 0, "001 - 1234 - 5555"},
      {"FK_CARTEIRASCONTACORRENTE", "1", nullptr, 5, 11, "001 - 1234 - 5555"},
      // The portfolio of the other account is not among this one's.
      {"FK_CONTACORRENTE", "7777", "Informe o Código da Carteira novamente.", 6, 0, "001 - 1234 - 7777"},
      {"FK_CARTEIRASCONTACORRENTE", "2", nullptr, 6, 12, "001 - 1234 - 7777"},
      {"FK_CARTEIRASCONTACORRENTE", "", "Carteira não definida.", 6, 12, "001 - 1234 - 7777"},
      {"FK_CARTEIRASCONTACORRENTE", "2", nullptr, 6, 12, "001 - 1234 - 7777"},
  };
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    NotaComCondicao(Tela);
    TKvClientDataSet& T = Tela.cdsTitulosReceber();
    auto* Conta = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", "FK_CONTACORRENTE"));
    ASSERT_NE(Conta, nullptr);
    for (const auto& P : Passos) {
      SCOPED_TRACE(std::string(P.Campo) + " " + P.Texto);
      const size_t Antes = Roteiro.Textos().size();
      auto* L = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", P.Campo));
      ASSERT_NE(L, nullptr);
      Driver::Clica(*L->Edit());
      L->Edit()->SelectAll();
      // The text is selected at this point, so the delete key empties the field; typing an empty
      // text would have left it as it was.
      if (*P.Texto) Driver::Digita(P.Texto);
      else Driver::Pressiona(Teclas::VK_DELETE);
      Driver::Pressiona(Teclas::VK_TAB);
      const std::vector<std::string> Textos = Roteiro.Textos();
      EXPECT_EQ(Textos.size() > Antes ? Textos.back() : "", P.Mensagem ? P.Mensagem : "");
      // A refused portfolio keeps the focus in its edit and the field is not compared at that
      // moment. The message about the account is no refusal: the account changes and the portfolio
      // is checked to be empty, which reads as 0.
      const bool Recusada = P.Mensagem && std::string(P.Campo) == "FK_CARTEIRASCONTACORRENTE";
      if (Recusada) {
        EXPECT_EQ(Tela.ControleFocado(), L->Edit());
      } else {
        EXPECT_EQ(T.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger(), P.Carteira);
      }
      EXPECT_EQ(T.FieldByName("FK_CONTACORRENTE").AsInteger(), P.Conta);
      EXPECT_EQ(Conta->EditAssociado()->Text(), P.TextoConta);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

namespace {

// A title of 300.00 in three installments of 100.00 (terms 61, no plan) and
// its installment dialog opened by the button "Parcelas".
class ParcelamentoNotaSaida : public NotaFiscalSaida {
protected:
  // Terms 61 give the number of installments without a plan of days and percentages, so 300.00 is
  // divided evenly into three of 100.00.
  void SetUp() override {
    NotaFiscalSaida::SetUp();
    Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, NUMEROPARCELAS,"
                    " UTILIZATITULOSRECEBER) values (61, 61, 'TRES VEZES', 1, 3, 'S')"});
  }
  struct TParcela {
    TDateTime Vencimento, Previsao;
    double Valor;
  };
  // Copies the installments out of the dataset, so the state before the dialog can be compared
  // with the one after it, when the dataset itself has changed.
  static std::vector<TParcela> Parcelas(TCadNotaFiscalSaida& Tela) {
    std::vector<TParcela> R;
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    for (P.First(); !P.Eof(); P.Next())
      R.push_back({P.FieldByName("DATAVENCIMENTO").AsDateTime(), P.FieldByName("DATAPREVISAO").AsDateTime(),
                   static_cast<double>(P.FieldByName("VALORPARCELA").AsFloat())});
    return R;
  }
  // The dialog handed to Acao, then confirmed (closed by "C&ancelar" when it stays
  // open); the installments before and after it.
  void NoDialogo(const std::function<void(TFParcelamentoFinanceiros&)>& Acao, bool Confirma) {
    // Each call makes a new invoice and cancels it at the end, so calls in one test do not affect
    // each other. The item of 300.00 that bills is all there is to finance, as no totals are
    // typed.
    NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnInclue");
      DigitaCodigo(Tela.ControleDoCampo("FK_ENTIDADES"), "10");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      I.Append();
      I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
      I.FieldByName("CODITEM").SetAsInteger(1);
      I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(50);
      I.FieldByName("QUANTIDADEITEM").SetAsFloat(1);
      I.FieldByName("VALORTOTAL").SetAsFloat(300);
      I.FieldByName("GERAFINANCEIRO").SetAsString("S");
      I.Post();
      MostraAba(Tela, "TSFinanceiro");
      DigitaCodigo(Tela.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"), "61");
      // Emissao and Antes are filled before the dialog opens, so the steps passed as Acao can work
      // out their dates from them.
      Emissao = Tela.cdsTitulosReceber().FieldByName("DATAEMISSAO").AsDateTime();
      Antes = Parcelas(Tela);
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto& D = dynamic_cast<TFParcelamentoFinanceiros&>(F);
        Acao(D);
        if (Confirma) Driver::Clica(*D.BtnConfirma);
        // A refused confirmation leaves the result at mrNone and the dialog open. It is cancelled
        // then, and also when no confirmation was wanted, because the click on "Parcelas" does not
        // return before the dialog is closed.
        if (D.ModalResult() == mrNone) Driver::Clica(*D.BtnCancela);
      });
      Clica(Tela, "BtnParcelas");
      // Read after the dialog and before the invoice is cancelled, which would take the
      // installments away.
      Depois = Parcelas(Tela);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
  static void Digita(TControl& Edit, const std::string& Texto) {
    Driver::Clica(Edit);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static std::string Data(TDateTime D) { return FormatDateTime("dd/mm/yyyy", D); }
  // The date as typed into a date edit.
  static std::string Digitos(TDateTime D) { return FormatDateTime("ddmmyy", D); }
  // Looks through all the texts shown so far, not just the last, because further texts may follow
  // the one wanted before the form is closed.
  bool Mostrou(const std::string& Mensagem) const {
    const std::vector<std::string> Textos = Roteiro.Textos();
    return std::find(Textos.begin(), Textos.end(), Mensagem) != Textos.end();
  }
  static std::vector<double> Valores(const std::vector<TParcela>& P) {
    std::vector<double> R;
    for (const TParcela& X : P) R.push_back(X.Valor);
    return R;
  }
  TDateTime Emissao = 0;
  std::vector<TParcela> Antes, Depois;
};

// A changed value shares the rest among the later installments; the last
// always takes the rest; a value above the rest is refused.
TEST_F(ParcelamentoNotaSaida, ValoresRepartemOResto) {
  // Each row starts from 100, 100, 100. With the first at 150 the other 150 is shared as 75 and
  // 75. The 10 typed into the last is replaced by the rest, 100. The second may be at most 300 -
  // 100 = 200, so 250 is refused and everything stays.
  const struct {
    const char* Caso;
    size_t Linha;
    const char* Valor;
    std::vector<double> Valores;
    const char* Mensagem;
  } Casos[] = {
      {"the first set to 150", 0, "150", {150, 75, 75}, ""},
      // 199,99 over two: 99,995 rounds half up to 100,00, the last 99,99.
      {"the first set to 100,01", 0, "100,01", {100.01, 100, 99.99}, ""},
      {"the last typed", 2, "10", {100, 100, 100}, ""},
      {"above the rest", 1, "250", {100, 100, 100}, "Valor não pode ser maior que 200,00."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Confirmed when no message is expected. The refused value is followed by a cancel instead, so
    // the comparison shows that nothing of it reached the installments.
    NoDialogo([&](TFParcelamentoFinanceiros& D) { Digita(*D.Linhas[C.Linha].EnValor, C.Valor); }, !*C.Mensagem);
    EXPECT_EQ(Valores(Antes), (std::vector<double>{100, 100, 100}));
    EXPECT_EQ(Valores(Depois), C.Valores);
    EXPECT_TRUE(!*C.Mensagem || Mostrou(C.Mensagem)) << C.Mensagem;
  }
}

// The second due date moved 5 days moves the third and not the first; a date
// before the issue date is refused; a cancel restores every installment.
TEST_F(ParcelamentoNotaSaida, VencimentosECancelamento) {
  // Antes is read when the dialog is open, after this same call has filled it. The move of 5 days
  // reaches the installments after the changed one and leaves the earlier one alone.
  NoDialogo([&](TFParcelamentoFinanceiros& D) { Digita(*D.Linhas[1].EdVencimento, Digitos(Antes[1].Vencimento + 5)); },
            true);
  // Asserted before the elements are read by index.
  ASSERT_EQ(Depois.size(), 3u);
  EXPECT_EQ(Data(Depois[0].Vencimento), Data(Antes[0].Vencimento));
  EXPECT_EQ(Data(Depois[1].Vencimento), Data(Antes[1].Vencimento + 5));
  EXPECT_EQ(Data(Depois[2].Vencimento), Data(Antes[2].Vencimento + 5));
  // The expected date may be later than the due date, since one on a weekend can be postponed, but
  // it does not come before it.
  EXPECT_GE(Depois[2].Previsao, Depois[2].Vencimento);

  // One day before the issue date is the nearest date that must be refused.
  NoDialogo([&](TFParcelamentoFinanceiros& D) { Digita(*D.Linhas[0].EdVencimento, Digitos(Emissao - 1)); }, true);
  EXPECT_TRUE(Mostrou("A Data de Vencimento não pode ser inferior a Data de Emissão do Título."));

  // One value and one due date are changed and each of them also changes later installments, so
  // the cancel has to restore more than the fields that were typed into.
  NoDialogo(
      [&](TFParcelamentoFinanceiros& D) {
        Digita(*D.Linhas[0].EnValor, "150");
        Digita(*D.Linhas[1].EdVencimento, Digitos(Antes[1].Vencimento + 5));
      },
      false);
  ASSERT_EQ(Depois.size(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    EXPECT_EQ(Depois[I].Valor, 100);
    EXPECT_EQ(Data(Depois[I].Vencimento), Data(Antes[I].Vencimento));
    EXPECT_EQ(Data(Depois[I].Previsao), Data(Antes[I].Previsao));
  }
}

// An expected date on a Saturday is asked about and postponed to Monday.
TEST_F(ParcelamentoNotaSaida, PrevisaoNumSabado) {
  TDateTime Sabado = 0;
  // The answer is given by the button "Prorroga" and queued before the dialog, because the
  // question comes while the date is being left.
  Roteiro.Responde(TRespostaMensagem::Pressiona("Prorroga"));
  NoDialogo(
      [&](TFParcelamentoFinanceiros& D) {
        // Starts a week after the due date and goes on day by day to the next Saturday, at most 6
        // more, so the date is later than the due date whatever day the test runs on. DayOfWeek
        // counts from 1 for Sunday to 7 for Saturday.
        Sabado = Antes[0].Vencimento + 7;
        while (DayOfWeek(Sabado) != 7) Sabado += 1;
        Digita(*D.Linhas[0].EdPrevisao, Digitos(Sabado));
      },
      true);
  ASSERT_FALSE(Depois.empty());
  // Two days after the Saturday is the Monday. The question must also name the date that was
  // typed, not the postponed one.
  EXPECT_EQ(Data(Depois[0].Previsao), Data(Sabado + 2));
  EXPECT_TRUE(Mostrou("A data: " + Data(Sabado) + " é um Sábado."));
}

}  // namespace
