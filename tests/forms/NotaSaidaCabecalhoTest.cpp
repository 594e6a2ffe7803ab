// The outgoing invoice's header on a real database, driven by clicks and
// keys: the number within the company, the exit date, the plates' states,
// the blocked and inactive customers, the customer's credit, what a changed
// customer brings, and the calculated and additional messages.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelDevolucaoNSEntrada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "tests/forms/CreditoCliente.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Customers 10 (carrier 12, freight 3, a fiscal message), 11 and 13
// (blocked, inactive); carrier 12; operation 20; series 31 (NF-e, typed
// numbers) and 33 (NF-e, typed) of company 1; invoices 101 (goods), 500
// (service) in series 31 and company 2's 777.
class NotaSaidaCabecalho : public ::testing::Test {
protected:
  // Carrier 12 is inserted before customer 10, who refers to it. Invoice 100 belongs to customer
  // 11, operation 20 and series 31, and was issued on 10/03/2026; the tests change this one. The
  // other invoices carry little more than a number, as they exist to collide with a typed one.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values (12, 12, 'TRANSP', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_ENTIDADESTRANSPORTADORA)"
        " values (10, 10, 'CLIENTE', 'S', 1, 12)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS, FK_TIPOFRETE, MENSAGEMFISCAL)"
        " values (10, 10, 'N', 'S', 3, 'ISENTO CONFORME LEI')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')",
        "insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
        "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO, OBSERVACAOBLOQUEIO,"
        " LIMITECREDITO) values (13, 13, 'BLOQUEADO', 'S', 1, 2, 'Ligar antes', 1000000)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_SITUACAO)"
        " values (14, 14, 'INATIVO', 'S', 1, 2)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF) values (20, 20, 'VENDA', 'S', 1, 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL, ATIVO)"
        " values (31, 2, 'NF-E', 1, 26, 'N', 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL, ATIVO)"
        " values (33, 3, 'OUTRA NF-E', 1, 26, 'N', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, NOTASERVICO, FK_TIPOFRETE, FK_TIPOCALCULOICMS)"
        " values (100, 1, 31, 20, 100, 11, '2026-03-10', 'N', 'N', 1, 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO) values (101, 1, 31, 101, 'N')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO) values (500, 1, 31, 500, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO) values (777, 2, 31, 777, 'N')",
    });
    // Placed after the inserts, because the setting names operation 20 and Configura updates the
    // store row created above.
    Configura("FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S'");
    GravaIniCliente("Client", "TabelaPreco", "0");
    // Series 31 is a key; on the screen the same series is typed as "2", its code.
    GravaIniCliente("Client", "SerieNota", "31");
  }
  // Several tests install hooks that capture their local lists by reference. They must be removed
  // before another test opens the screen, since those lists no longer exist by then.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // The text is pasted into the SET clause, so it can assign several columns separated by commas.
  // The change stays in the database for the rest of the test, and the settings are loaded again
  // so that the next screen opened works with it.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Invoice 100 in change mode.
  void NaNota(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Opens the stored invoice, puts it in edit mode, runs the action and cancels. Because of the
    // cancel, what an action types is not saved, so table-driven tests can call this once per case
    // and start again from the same stored invoice; lasting changes have to be made by SQL
    // beforehand.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Clica(Tela, "BtnAltera");
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      Acao(Tela);
      // Queued after the action, so that the action's own questions do not use up the answer meant
      // for the cancel confirmation.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    // The expectations of the action live inside the handler; if the screen did not open none of
    // them would run, and this check is what would fail.
    EXPECT_TRUE(Abriu);
  }
  // The control is searched by its component name. If it is missing, the failure names it and the
  // helper returns, while the caller goes on.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  }
  // Controls are clicked as a user would, so the tests bring a control's page to the front before
  // typing into it.
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // A click on the control, its text selected, the text typed (the
  // selection erased for none) and Tab; the messages shown meanwhile.
  std::vector<std::string> Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    // ASSERT cannot be used in a function that returns a value, so a missing control is reported
    // and an empty list returned.
    auto* C = Driver::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    // A lookup takes its keys through the inner edit; other controls are typed into directly.
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // Typing an empty text would leave the selected content as it was, so Backspace erases the
    // selection first.
    if (Texto.empty()) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    // Leaving the field is what makes the screen validate it, so the messages are collected after
    // the Tab. Tests then compare the complete list, and an empty one means the value was accepted
    // without a word.
    Driver::Pressiona(Teclas::VK_TAB);
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Reads the invoice's dataset, not the text on the control, so it shows what would be saved. An
  // empty column reads as "".
  static std::string Campo(TTelaGenerica& Tela, const char* Nome) { return Tela.DataSet().FieldByName(Nome).AsString(); }
  // Used to see whether a refused value kept the cursor in its field.
  static TWinControl* Focado(TTelaGenerica& Tela) { return Tela.ActiveControl(); }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

using TTextos = std::vector<std::string>;

TEST_F(NotaSaidaCabecalho, NumeroUnicoNaEmpresaESerie) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    TWinControl* Numero = Tela.ControleDoCampo("CODIGONOTA");
    // Series 31 is not sequential, so its number may be typed.
    EXPECT_TRUE(Numero->Enabled() && Numero->TabStop());
    // 101 (goods) and 500 (service) exist in company 1 and series 31, so both kinds of invoice
    // block the number. 777 exists in the same series but belongs to company 2, and 102 is free,
    // so these two are accepted.
    const struct {
      const char* Numero;
      TTextos Mensagens;
    } Casos[] = {{"101", {"Nota já lançada."}}, {"500", {"Nota já lançada."}}, {"777", {}}, {"102", {}}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Numero);
      EXPECT_EQ(Digita(Tela, "DBEDCodigoNota", C.Numero), C.Mensagens);
      // One comparison covers both outcomes: the focus stays on the number exactly when a message
      // is expected.
      EXPECT_EQ(Focado(Tela) == Numero, !C.Mensagens.empty());
    }
    // The same number in another series.
    EXPECT_EQ(Digita(Tela, "DbLCBSerieNota", "3"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_SERIENOTA"), "33");
    // 101 was refused a moment ago in series 31; under series 33 it is free, so the check goes by
    // series as well as by company.
    EXPECT_EQ(Digita(Tela, "DBEDCodigoNota", "101"), TTextos{});
  });
}

TEST_F(NotaSaidaCabecalho, SerieSequencialNaoDeixaDigitarONumero) {
  // Only series 33 is made sequential. Typing its code 3 must close the number, and going back to
  // code 2, the series 31 that takes typed numbers, must open it again, including its place in the
  // Tab order.
  Sessao.Executa({"update SERIENOTA set SEQUENCIAL = 'S' where PK = 33"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    TWinControl* Numero = Tela.ControleDoCampo("CODIGONOTA");
    EXPECT_TRUE(Numero->Enabled() && Numero->TabStop());
    Digita(Tela, "DbLCBSerieNota", "3");
    EXPECT_FALSE(Numero->Enabled() || Numero->TabStop());
    Digita(Tela, "DbLCBSerieNota", "2");
    EXPECT_TRUE(Numero->Enabled() && Numero->TabStop());
  });
}

TEST_F(NotaSaidaCabecalho, DataDeSaidaNaoAntesDaEmissao) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // The invoice was issued on 10/03/2026, so the cases are the day before, the same day and the
    // day after. The issue date itself is accepted.
    const struct {
      const char* Data;
      TTextos Mensagens;
    } Casos[] = {{"09/03/2026", {"A Data de Saída não pode ser inferior a Data de Emissão da Nota"}},
                 {"10/03/2026", {}},
                 {"11/03/2026", {}}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Data);
      EXPECT_EQ(Digita(Tela, "DBEDDataSaida", C.Data), C.Mensagens);
    }
  });
}

TEST_F(NotaSaidaCabecalho, HoraDeSaidaValidaOuVazia) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // "1030" is completed to 10:30:00, "2500" is refused for its hour 25, and an empty text is
    // accepted. A null in the last column means that the stored value is not looked at, as after a
    // refusal.
    const struct {
      const char* Digitado;
      TTextos Mensagens;
      const char* Gravado;
    } Casos[] = {{"1030", {}, "10:30:00"}, {"2500", {"Hora inválida."}, nullptr}, {"", {}, ""}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Digitado);
      EXPECT_EQ(Digita(Tela, "DBEDHoraSaida", C.Digitado), C.Mensagens);
      if (C.Gravado) {
        EXPECT_EQ(Campo(Tela, "HORASAIDA"), C.Gravado);
      }
      // A refused hour keeps the focus, and the next case then types over it.
      EXPECT_EQ(Focado(Tela) == Tela.ControleDoCampo("HORASAIDA"), !C.Mensagens.empty());
    }
    // Campo gives "" for an empty column too, so this makes sure that the erased hour is really
    // null.
    EXPECT_TRUE(Tela.DataSet().FieldByName("HORASAIDA").IsNull());
  });
}

TEST_F(NotaSaidaCabecalho, PesosFreteEMoedaMudadosRefazemTotaisEParcelas) {
  // The title starts in currency 1, so that typing 2 is a change, and the operation generates
  // receivables and calculates ICMS, so that the fields concerned are open.
  Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', CALCULAICMS = 'S' where PK = 20",
                  "insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, INDICEMOEDA) values (1, 1, 'R$', 'REAL', 'M')",
                  "insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, INDICEMOEDA) values (2, 2, 'US$', 'DOLAR', 'M')",
                  "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_EMPRESAS, PAGARRECEBER, FK_MOEDAS)"
                  " values (301, 100, 1, 'R', 1)"});
  // The cases type the calculation kind themselves, which this setting allows on entry.
  Configura("ALTERATIPOCALCULOICMSLCTO = 'S'");
  TTextos Chamadas;
  // Both routines are replaced by recorders: the test is about when the screen calls them, not
  // about their results. The installments' recorder also tells a forced call from a plain one, and
  // the cases expect the plain one.
  RotinasNotaSaida().TotalizaNota = [&Chamadas](TCadNotaFiscalSaida&, bool, bool, bool) { Chamadas.push_back("totais"); };
  RotinasNotaSaida().GeraParcelasCondicao = [&Chamadas](TCadNotaFiscalSaida&, bool Forca, const TDecimal&) {
    Chamadas.push_back(Forca ? "parcelas forçadas" : "parcelas");
  };
  // The cases run in order on one open invoice and build on each other. Repeating a value must
  // call nothing, as 12,5 in the second row. The weights matter under kinds 1 and 6 but not under
  // 3, where the freight type does: it goes from the stored 1 to 3. The currency touches the
  // installments and not the totals.
  const struct {
    const char* Calculo;  // the invoice's ICMS calculation kind
    const char* Aba;
    const char* Controle;
    const char* Texto;
    TTextos Chamadas;
  } Casos[] = {
      {"1", "TSTransporte", "DBEDTOTALPESOBRUTO", "12,5", {"totais"}},
      {"1", "TSTransporte", "DBEDTOTALPESOBRUTO", "12,5", {}},
      {"6", "TSTransporte", "DBEDTOTALPESOLIQUIDO", "10", {"totais"}},
      {"3", "TSTransporte", "DBEDTOTALPESOBRUTO", "13", {}},
      {"3", "TSTransporte", "DBLCBTipoFrete", "3", {"totais"}},
      {"3", "TSTransporte", "DBLCBTipoFrete", "3", {}},
      {"3", "TSFinanceiro", "DBLCMoeda", "2", {"parcelas"}},
      {"3", "TSFinanceiro", "DBLCMoeda", "2", {}},
  };
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Controle) + " " + C.Texto + " cálculo " + C.Calculo);
      MostraAba(Tela, "TSPrincipal");
      // The kind is on the main page and the field under test on another one, so the page changes
      // twice in a case.
      Digita(Tela, "DBLCBTipoCalculoIcms", C.Calculo);
      MostraAba(Tela, C.Aba);
      // Cleared after the kind is typed, because changing the kind calls the totals by itself.
      Chamadas.clear();
      EXPECT_EQ(Digita(Tela, C.Controle, C.Texto), TTextos{});
      EXPECT_EQ(Chamadas, C.Chamadas);
    }
    // The currency belongs to the receivable title, not to the invoice, so it is read from the
    // title's dataset.
    EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("FK_MOEDAS").AsString(), "2");
  });
}

// The title's currencies are those of values, each with its rate on the
// invoice's issue date (10/03/2026): the latest up to it, none before its first.
TEST_F(NotaSaidaCabecalho, MoedaComACotacaoDaEmissao) {
  // Currency 2 has rates on 01/03, 10/03 and 11/03; for an invoice of 10/03 the one of that same
  // day, 5.25, must be chosen over the older 5.1 and the later 5.4. Currency 3 has its first rate
  // on 11/03, so it is accepted without one. Currency 4 has index 'I' and must not be found.
  Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
                  "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (2, 2, 'DOLAR', 'M')",
                  "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (3, 3, 'EURO', 'M')",
                  "insert into MOEDAS (PK, CODIGO, DESCRICAO, INDICEMOEDA) values (4, 4, 'IGPM', 'I')",
                  "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (1, 2, '2026-03-01', 5.1)",
                  "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (2, 2, '2026-03-10', 5.25)",
                  "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (3, 2, '2026-03-11', 5.4)",
                  "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (4, 3, '2026-03-11', 6)",
                  "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_EMPRESAS, PAGARRECEBER)"
                  " values (301, 100, 1, 'R')"});
  const struct {
    const char* Codigo;
    TTextos Mensagens;
    const char* Moeda;
    const char* Cotacao;  // empty: none
  } Casos[] = {{"4", {"Valor inválido para o campo."}, "", ""}, {"3", {}, "3", ""}, {"2", {}, "2", "5,25"}};
  // The title of no value stays: its installments are not this test's.
  RotinasNotaSaida().GeraParcelasCondicao = [](TCadNotaFiscalSaida&, bool, const TDecimal&) {};
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSFinanceiro");
    // The rate is not stored on the title: it is a column of the lookup's own rows, so the control
    // is kept at hand to read it.
    auto* Moeda = Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCMoeda");
    ASSERT_NE(Moeda, nullptr);
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Codigo);
      EXPECT_EQ(Digita(Tela, "DBLCMoeda", C.Codigo), C.Mensagens);
      EXPECT_EQ(Tela.cdsTitulosReceber().FieldByName("FK_MOEDAS").AsString(), C.Moeda);
      // The refused code leaves the title without a currency, so there is no rate to compare.
      if (*C.Moeda) {
        const TField& Cotacao = Moeda->Dados().FieldByName("NVALOR");
        // A missing rate is compared as an empty text. The rate found is written with a decimal
        // comma, "5,25".
        EXPECT_EQ(Cotacao.IsNull() ? "" : Cotacao.AsString(), C.Cotacao);
      }
    }
  });
}

TEST_F(NotaSaidaCabecalho, PlacaPedeSuaUF) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSTransporte");
    // The rule goes one way: a state without a plate is accepted, as for the trailer, while a
    // plate without its state is refused, as for the vehicle.
    const TTextos Recusa{"Campo de preenchimento Obrigatório . . ."};
    Digita(Tela, "DBEDPLACAREBOQUE", "");
    EXPECT_EQ(Digita(Tela, "DBLCBUFReboque", "SP"), TTextos{});
    // With the plate typed, leaving the state empty brings the message; typing a state afterwards
    // settles it.
    Digita(Tela, "DBEDPLACAVEICULO", "ABC1D23");
    EXPECT_EQ(Digita(Tela, "DbLCBUFVeiculo", ""), Recusa);
    EXPECT_EQ(Digita(Tela, "DbLCBUFVeiculo", "MG"), TTextos{});
  });
}

TEST_F(NotaSaidaCabecalho, ClienteBloqueadoOuInativo) {
  // The text is put together from the description of block type 2 and the note on customer 13,
  // separated by carriage returns.
  const std::string Bloqueado = "Cliente Bloqueado.\rMotivo: Inadimplente\rLigar antes";
  // Customer 13 has a credit limit of 1,000,000, so his refusal is due to the block and not to
  // credit. An accepted blocked customer still brings the warning, whereas a reactivated inactive
  // one brings no message.
  const struct {
    const char* Caso;
    const char* Ajuste;
    const char* Cliente;
    TTextos Mensagens;
    bool Aceito;
  } Casos[] = {
      {"bloqueado recusado com crédito", "ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'", "13", {Bloqueado}, false},
      {"bloqueado aceito com aviso", "ACEITACLIENTEBLOQUEADOORCAMENTO = 'S'", "13", {Bloqueado}, true},
      {"inativo", "REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "14", {"Cliente Inativo."}, false},
      {"inativo reativado", "REATIVARCLIENTESAUTOMATICAMENTE = 'S'", "14", {}, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Settings stay from case to case. This does no harm, since the first two cases set the same
    // column both ways and the last two concern customer 14, who is not blocked.
    Configura(C.Ajuste);
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      EXPECT_EQ(Digita(Tela, "DbLCBCliente", C.Cliente), C.Mensagens);
      auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_ENTIDADES"));
      // A refused customer keeps the focus on the lookup; an accepted one lets it move on.
      EXPECT_EQ(Focado(Tela) == Cliente, !C.Aceito);
    });
  }
}

TEST_F(NotaSaidaCabecalho, ClienteNovoTrazTransporteCalculoEMensagem) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // Customer 11 is already the one on the invoice and brings no carrier, which gives a known
    // start before customer 10 is chosen.
    EXPECT_EQ(Digita(Tela, "DbLCBCliente", "11"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADETRANSPORTADORA"), "");
    // Customer 10 brings carrier 12 from his own record, and freight type 3 and the fiscal message
    // from his row in CLIENTES.
    EXPECT_EQ(Digita(Tela, "DbLCBCliente", "10"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADETRANSPORTADORA"), "12");
    EXPECT_EQ(Campo(Tela, "FK_TIPOFRETE"), "3");
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "ISENTO CONFORME LEI");
    // The same customer again brings nothing.
    EXPECT_EQ(Digita(Tela, "DbLCBCliente", "10"), TTextos{});
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "ISENTO CONFORME LEI");
    // The freight is changed by hand and the customer is then switched to 11 and back to 10. This
    // counts as a new choice, so his message is appended after a line break to the one already
    // there, which is why it appears twice.
    Tela.DataSet().FieldByName("FK_TIPOFRETE").SetAsInteger(1);
    Digita(Tela, "DbLCBCliente", "11");
    Digita(Tela, "DbLCBCliente", "10");
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "ISENTO CONFORME LEI\r\nISENTO CONFORME LEI");
  });
}

TEST_F(NotaSaidaCabecalho, MensagemCalculadaEAdicional) {
  // Message 60 is of kind 2, the one the calculated message accepts, and has a macro. Message 61
  // is of kind 1 and has a reference, R1.
  Sessao.Executa({"insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
                  " DESCRICAO, REFERENCIA) values (60, 1, 2, 60, 'TRIBUTOS', 'Tributos: [[VALORTOTALIMPOSTOS]]', '')",
                  "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
                  " DESCRICAO, REFERENCIA) values (61, 1, 1, 61, 'LEI', 'Conforme lei', 'R1')"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSMensagens");
    // Set before the message is picked, so the macro has a value to expand to. The amounts come
    // out with a decimal point and two places: 298.78, and later 12.5 as 12.50.
    Tela.DataSet().FieldByName("VALORTOTALIMPOSTOS").SetAsFloat(298.78);
    EXPECT_EQ(Digita(Tela, "DBLCBMensagemCalculada", "60"), TTextos{});
    EXPECT_EQ(Campo(Tela, "MENSAGEMCALCULADA"), "Tributos: 298.78");
    Tela.DataSet().FieldByName("VALORTOTALIMPOSTOS").SetAsFloat(12.5);
    // After the tax total changes, this call expands the chosen message again from its template,
    // so the new amount replaces the old one instead of being added.
    Tela.AtualizaMensagemCalculada();
    EXPECT_EQ(Campo(Tela, "MENSAGEMCALCULADA"), "Tributos: 12.50");
    Digita(Tela, "DBLCBMensagemCalculada", "");
    EXPECT_EQ(Campo(Tela, "MENSAGEMCALCULADA"), "");
    // The additional message is made from the codes collected from the items, joined by spaces.
    // Message 61 puts its reference before its description. Unlike the calculated message, the
    // macro of message 60 is kept as written.
    Tela.MensagensPadraoItens = {"60", "61"};
    Tela.AtualizaMensagemAdicionalItens();
    EXPECT_EQ(Campo(Tela, "MENSAGEMADICIONAL"), "Tributos: [[VALORTOTALIMPOSTOS]] R1 Conforme lei");
  });
}

// A kind-1 message picked is appended expanded after a line break and
// remembered; the picker is emptied; an emptied memo forgets it. The
// calculated message lists kind 2 only.
TEST_F(NotaSaidaCabecalho, MensagemFiscalEscolhidaAcrescentadaELembrada) {
  Sessao.Executa({"insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA,"
                  " DESCRICAO) values (62, 1, 1, 62, 'LEI', 'Motivo [[CODIGOMOTIVOISENCAOICMS]]')"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSMensagens");
    // The picker is only a way in: its choice goes to the invoice's text and list, so the control
    // is checked apart from the dataset.
    auto* Picker = Driver::Procura<TKvDbLookupComboBox>(Tela, "DbLCBObservacaoFiscal");
    ASSERT_NE(Picker, nullptr);
    EXPECT_EQ(Digita(Tela, "DbLCBObservacaoFiscal", "62"), TTextos{});
    // On this invoice the macro expands to -1, so the message reads "Motivo -1".
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "Motivo -1");
    EXPECT_EQ(Picker->Edit()->Text(), "");
    // Picking 62 again doubles the text, but the list of remembered codes keeps a single "62".
    Digita(Tela, "DbLCBObservacaoFiscal", "62");
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "Motivo -1\r\nMotivo -1");
    EXPECT_EQ(Tela.MensagensFiscaisIncluidas, std::vector<std::string>{"62"});
    // Emptying the memo must also clear the remembered codes, so that text and list stay in step.
    Digita(Tela, "DBMMMENSAGEMFISCAL", "");
    EXPECT_EQ(Campo(Tela, "MENSAGEMFISCAL"), "");
    EXPECT_TRUE(Tela.MensagensFiscaisIncluidas.empty());
    // Message 62 is of kind 1, so the calculated message does not find it and its key stays empty.
    Digita(Tela, "DBLCBMensagemCalculada", "62");
    EXPECT_EQ(Campo(Tela, "FK_MENSAGEMCALCULADA"), "");
  });
}

// The export tab and places follow the customer's country on an exit
// invoice; a domestic customer empties the places in edit mode.
TEST_F(NotaSaidaCabecalho, ExportacaoPeloPaisDoCliente) {
  // Customer 10 is placed in country 2 and customer 11 in country 1, the domestic one. The invoice
  // is marked as an exit and starts with a place already filled in.
  Sessao.Executa({"update ENTIDADES set FK_PAISES = 2 where PK = 10",
                  "update ENTIDADES set FK_PAISES = 1 where PK = 11",
                  "update NOTAFISCALSAIDA set ENTRADASAIDA = 'S', EXPORTACAOLOCALEMBARQUE = 'SANTOS' where PK = 100"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    auto* Aba = Driver::Procura<TTabSheet>(Tela, "TSExportacao");
    TWinControl* Local = Tela.ControleDoCampo("EXPORTACAOLOCALEMBARQUE");
    // Customer 10 makes the page visible and the place editable. This has to come before the page
    // is shown and typed into.
    Digita(Tela, "DbLCBCliente", "10");
    EXPECT_TRUE(Aba->TabVisible());
    EXPECT_TRUE(Local->Enabled());
    MostraAba(Tela, "TSExportacao");
    Digita(Tela, "DBEDEXPORTACAOLOCALEMBARQUE", "PARANAGUA");
    EXPECT_EQ(Campo(Tela, "EXPORTACAOLOCALEMBARQUE"), "PARANAGUA");
    // The customer is on the main page, so that page is brought back before the next choice.
    MostraAba(Tela, "TSPrincipal");
    // Going back to customer 11 hides the page, closes the field and erases "PARANAGUA", so a
    // domestic invoice does not keep an export place that can no longer be seen.
    Digita(Tela, "DbLCBCliente", "11");
    EXPECT_FALSE(Aba->TabVisible());
    EXPECT_FALSE(Local->Enabled());
    EXPECT_EQ(Campo(Tela, "EXPORTACAOLOCALEMBARQUE"), "");
  });
}

// A changed customer's data confirmed on the quick update by
// ConfirmaDadosClienteNaNota, read again afterwards (the carrier changed
// there comes in), and his active seller made the invoice's only one by
// AtribuiVendedorDoCliente; neither without its setting, nor carrier and
// seller on an invoice of orders.
TEST_F(NotaSaidaCabecalho, ClienteConfirmadoTrazSeuVendedor) {
  // The invoice starts with sellers 40 and 42, and customer 10's seller is 42. Carrier 19 exists
  // so that the recorder below can assign it during the confirmation.
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values (19, 19, 'NOVA', 'S', 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
                  " values (40, 40, 'ANTIGO', 'S', 1, 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
                  " values (42, 42, 'DO CLIENTE', 'S', 1, 3)",
                  "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 10, 42)",
                  "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 40)",
                  "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (2, 100, 42)"});
  // Ajuste is the value, quotes included, given to both settings. With 'N' nothing is opened and
  // carrier 12 and both sellers remain; with 'S' the new carrier 19 comes in and seller 42 stays
  // alone. On an invoice of orders the confirmation still opens, but the carrier stays empty and
  // the sellers stay.
  const struct {
    const char* Caso;
    const char* Ajuste;
    bool DePedido;
    TTextos Chamadas;
    const char* Transportadora;
    std::vector<std::string> Vendedores;
  } Casos[] = {{"sem as configurações", "'N'", false, {}, "12", {"40", "42"}},
               {"confirmado e com vendedor", "'S'", false, {"AbreAtualizacaoCadCliente 10"}, "19", {"42"}},
               // An invoice of orders keeps its carrier and sellers.
               {"nota de pedido", "'S'", true, {"AbreAtualizacaoCadCliente 10"}, "", {"40", "42"}}};
  // The order exists in all the cases. What makes the invoice one of orders is the linking row
  // that the third case adds.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
                  " values (70, 1, 11, 70, 1)"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The recorder leaves the customer with carrier 19, so 12 is put back at the start of a case.
    // The linking row is inserted or deleted here too, before the screen reads the invoice.
    Sessao.Executa({"update ENTIDADES set FK_ENTIDADESTRANSPORTADORA = 12 where PK = 10",
                    std::string("update CONFIGURACAOVENDAS set ATRIBUIVENDEDORDOCLIENTE = ") + C.Ajuste +
                        " where FK_EMPRESAS = 1",
                    C.DePedido ? "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 100, 70)"
                               : "delete from NOTASPEDIDOVENDA"});
    // Comes after the update above because it also loads the settings again, so both are in place
    // when the screen opens.
    Configura(std::string("CONFIRMADADOSCLIENTENANOTA = ") + C.Ajuste);
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      TTextos Chamadas;
      // Stands in for the quick update screen. It records the customer's key and changes his
      // carrier, so a 19 on the invoice proves that the customer was read again after the
      // confirmation and not before it.
      DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
        Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))));
        // The carrier changed on the update.
        Sessao.Executa({"update ENTIDADES set FK_ENTIDADESTRANSPORTADORA = 19 where PK = 10"});
        return 0;
      });
      MostraAba(Tela, "TSPrincipal");
      EXPECT_EQ(Digita(Tela, "DbLCBCliente", "10"), TTextos{});
      // The recorder captures a list local to this lambda, so the usual opener is put back before
      // the lambda ends.
      DefineAberturaRotinas(AbreRotinaPorNome);
      EXPECT_EQ(Chamadas, C.Chamadas);
      EXPECT_EQ(Campo(Tela, "FK_ENTIDADETRANSPORTADORA"), C.Transportadora);
      std::vector<std::string> Vendedores;
      TKvClientDataSet& V = Tela.cdsVendedores();
      for (V.First(); !V.Eof(); V.Next()) Vendedores.push_back(V.FieldByName("FK_VENDEDOR").AsString());
      EXPECT_EQ(Vendedores, C.Vendedores);
      // When one seller is left, his name and his commission of 3 must have come along from seller
      // 42's record, not just his key.
      if (Vendedores.size() == 1) {
        EXPECT_EQ(V.FieldByName("NOMEVENDEDOR").AsString(), "DO CLIENTE");
        EXPECT_EQ(V.FieldByName("PERCENTUALCOMISSAO").AsFloat(), 3);
      }
    });
  }
}

// The item's customer order typed is stored and rebuilds the item's
// calculated text by the store's formula.
TEST_F(NotaSaidaCabecalho, PedidoDoClienteNoItemRefazAInformacaoCalculada) {
  // The item starts with the text "ANTERIOR", so a rebuilt text cannot be mistaken for the old
  // one. The formula joins a fixed word and the item's order: typing PC-9 gives "PEDIDO PC-9".
  Sessao.Executa({"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INFORMACOESCALCULADA)"
                  " values (1001, 100, 1, 50, 'P1', 'PARAFUSO', 1, 10, 10, 'ANTERIOR')",
                  "update CONFIGURACAOFATURAMENTO set FORMULADESCRICAOPRODUTO = '\"PEDIDO \" || CODIGOPEDIDOCOMPRAITEM'"
                  " where FK_EMPRESAS = 1"});
  // The formula was written straight to its table after the setup had loaded the settings, so they
  // are loaded again.
  RecarregaConfiguracaoLoja();
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSItens");
    // The item has its own edit mode, entered through its own toolbar; the field is typed within
    // it.
    Clica(Tela, "BtnAlteraItensNota");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_TRUE(I.EmEdicao());
    MostraAba(Tela, "TSInformacoesAdicionais");
    EXPECT_EQ(Digita(Tela, "DBECNumeroPedidoCliente", "PC-9"), TTextos{});
    EXPECT_EQ(I.FieldByName("NUMEROPEDIDOCLIENTE").AsString(), "PC-9");
    EXPECT_EQ(I.FieldByName("INFORMACOESCALCULADA").AsString(), "PEDIDO PC-9");
    // The item's edit is cancelled first, and NaNota cancels the invoice afterwards.
    Clica(Tela, "BtnCancelaItensNota");
  });
}

// The customer's registration, or the suppliers' when the operation asks
// for one, opened on the current one.
TEST_F(NotaSaidaCabecalho, CadastroDoClientePelaOperacao) {
  // Operation 26 asks for a supplier ('F'), whereas operation 20, on the stored invoice, leaves
  // the question open.
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR) values (26, 26, 'REMESSA', 'S', 1, 1, 1, 'F')"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    std::vector<std::pair<std::string, TValorRotina>> Chamadas;
    // The recorder answers 10, as if record 10 had been chosen on the registration screen. The
    // screen takes that key as the invoice's customer, so the first call receives 11, the stored
    // customer, and the second receives 10.
    DefineAberturaRotinas([&Chamadas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      Chamadas.emplace_back(Rotina, V.at(0));
      return 10;
    });
    auto* Cliente = Driver::Procura<TKvDbLookupComboBox>(Tela, "DbLCBCliente");
    Cliente->ClickBtnAdicional();
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "10");
    Digita(Tela, "DbLCBOpNotaFiscal", "26");
    EXPECT_EQ(Campo(Tela, "FK_OPNOTAFISCAL"), "26");
    Cliente->ClickBtnAdicional();
    // Put back at this point because the recorder refers to a list that ends with this lambda.
    DefineAberturaRotinas(AbreRotinaPorNome);
    EXPECT_EQ(Chamadas, (std::vector<std::pair<std::string, TValorRotina>>{{"AbreCadClientes", 11},
                                                                           {"AbreCadFornecedores", 10}}));
  });
}

// Typed codes found only in the lists: customers or suppliers by the
// operation's ask (customers without it), with the customer's first active
// seller; active series and price tables.
TEST_F(NotaSaidaCabecalho, ListasDeClienteSerieETabela) {
  // Customer 18 has the inactive seller 41 listed before the active 42, so finding 42 shows that
  // inactive sellers are passed over. Party 17 is a supplier and not a customer. Series code 4 and
  // price table code 8 are inactive.
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (17, 17, 'FORNEC', 'S', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (18, 18, 'COM VENDEDOR', 'S', 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (18, 18, 'N', 'S')",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'INATIVO', 'N', 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (42, 42, 'ATIVO', 'S', 1)",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 18, 41)",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (2, 18, 42)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR) values (26, 26, 'REMESSA', 'S', 1, 1, 1, 'F')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR) values (27, 27, 'VENDA C', 'S', 1, 1, 1, 'C')",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL, ATIVO)"
      " values (34, 4, 'INATIVA', 1, 26, 'N', 'N')",
      "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
      " values (70, 1, 7, 'VAREJO', 'S')",
      "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
      " values (71, 1, 8, 'ANTIGA', 'N')",
  });
  // The last cases type the price table, which this setting opens for entry.
  Configura("ALTERATABELAPRECOLCTO = 'S'");
  const std::string Invalido = "Valor inválido para o campo.";
  // Texto is the code typed and Valor the key expected afterwards. After a refusal the former
  // value stays: customer 11, series 31, or no table. Operations 27 and 20 list customers and 26
  // lists suppliers, so 17 is refused under the first two and accepted under the last.
  const struct {
    const char* Operacao;
    const char* Controle;
    const char* Texto;
    const char* Campo;
    const char* Valor;
    TTextos Mensagens;
  } Casos[] = {
      {"27", "DbLCBCliente", "17", "FK_ENTIDADES", "11", {Invalido}},
      {"27", "DbLCBCliente", "18", "FK_ENTIDADES", "18", {}},
      {"26", "DbLCBCliente", "10", "FK_ENTIDADES", "11", {Invalido}},
      {"26", "DbLCBCliente", "17", "FK_ENTIDADES", "17", {}},
      {"20", "DbLCBCliente", "17", "FK_ENTIDADES", "11", {Invalido}},
      {"20", "DbLCBCliente", "18", "FK_ENTIDADES", "18", {}},
      {"20", "DbLCBSerieNota", "4", "FK_SERIENOTA", "31", {Invalido}},
      {"20", "DbLCBSerieNota", "3", "FK_SERIENOTA", "33", {}},
      {"20", "DBLCBTabelaPreco", "8", "FK_TABELAPRECOVENDA", "", {Invalido}},
      {"20", "DBLCBTabelaPreco", "7", "FK_TABELAPRECOVENDA", "70", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Operacao) + " " + C.Controle + " " + C.Texto);
    // The operation is written to the stored invoice rather than typed, so the lists are right
    // from the moment the screen opens and no effect of changing the operation interferes.
    Sessao.Executa({std::string("update NOTAFISCALSAIDA set FK_OPNOTAFISCAL = ") + C.Operacao + " where PK = 100"});
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      MostraAba(Tela, "TSPrincipal");
      EXPECT_EQ(Digita(Tela, C.Controle, C.Texto), C.Mensagens);
      EXPECT_EQ(Campo(Tela, C.Campo), C.Valor);
      // The seller is a column of the customer list's rows, so it is read from the lookup's own
      // data.
      if (std::string(C.Valor) == "18") {
        auto* Cliente = Driver::Procura<TKvDbLookupComboBox>(Tela, "DbLCBCliente");
        EXPECT_EQ(Cliente->Dados().FieldByName("FK_VENDEDORES").AsString(), "42");
      }
    });
  }
}

// Customers 15 (limit 100,00 and an open installment of 120,00: credit
// -20,00) and 16 (limit 500,00, all available); operation 20 a sale and
// invoice 100 a normal issue.
class NotaSaidaCredito : public NotaSaidaCabecalho {
protected:
  // The base setup runs first, because the updates here change rows that it inserts.
  void SetUp() override {
    NotaSaidaCabecalho::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, LIMITECREDITO)"
                    " values (15, 15, 'DEVEDOR', 'S', 1, 100)",
                    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, LIMITECREDITO)"
                    " values (16, 16, 'PAGADOR', 'S', 1, 500)",
                    "update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20",
                    "update NOTAFISCALSAIDA set FK_FINALIDADEEMISSAONF = 1 where PK = 100",
                    "update CONFIGURACAOLOJA set DATAFATURAMENTO = '2026-03-10' where FK_EMPRESAS = 1"});
    // With a limit of 100 and an open installment of 120, customer 15 has 100 - 120 = -20
    // available.
    CreditoCliente::Parcela(Sessao, 900, 1, 15, "2026-12-20", "120");
  }
  // Takes whole statements, unlike Configura, so one case can touch settings, customers,
  // operations and the invoice. The settings are loaded again even if the list is empty.
  void Ajusta(const std::vector<std::string>& Comandos) {
    Sessao.Executa(Comandos);
    RecarregaConfiguracaoLoja();
  }
};

// The check when the customer is chosen, by the settings, the customer, the
// operation and the invoice's purpose.
TEST_F(NotaSaidaCredito, ClienteEscolhidoPeloCreditoDisponivel) {
  const std::string Excedido = "Cliente com Limite de Crédito excedido.\r\nDEVEDOR";
  // Credito is what the screen remembers after the choice. The -20 of customer 15 is remembered as
  // 0, while -1 means that the credit was not looked up at all: default customer of the store,
  // operation that is not a sale, return invoice, or customer without a limit. Without blocking,
  // the credit can still be shown and the customer accepted.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Cliente;
    TTextos Mensagens;
    bool Aceito, MostraCredito;
    int Credito;  // remembered; -1 unknown
  } Casos[] = {
      {"sem crédito e bloqueio: recusado", {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'"}, "15",
       {Excedido}, false, false, 0},
      {"com crédito", {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'"}, "16", {}, true, false, 500},
      {"cliente padrão da loja",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S', FK_CLIENTEDEFAULTVENDA = 15"}, "15", {}, true,
       false, -1},
      {"operação que não é venda",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'",
        "update OPNOTAFISCAL set OPERACAOVENDA = 'N' where PK = 20"},
       "15", {}, true, false, -1},
      {"nota de devolução",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'",
        "update NOTAFISCALSAIDA set FK_FINALIDADEEMISSAONF = 4 where PK = 100"},
       "15", {}, true, false, -1},
      {"sem limite nunca verificado",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'",
        "update ENTIDADES set LIMITECREDITO = 0 where PK = 15"},
       "15", {}, true, false, -1},
      {"sem bloqueio, exibido e aceito",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'N'",
        "update CONFIGURACAOFATURAMENTO set EXIBELIMITECREDITONOTA = 'S' where FK_EMPRESAS = 1"},
       "15", {}, true, true, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Ajusta(C.Ajustes);
    bool Mostrou = false;
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      // The windows open while the customer is being typed, so both handlers are registered before
      // that: one fires a window's timer by hand, the other notes whether the window is the credit
      // one and leaves it with Escape.
      if (C.MostraCredito) {
        Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
        Janelas.QuandoAbrir([&Mostrou](TCustomForm& F) {
          Mostrou = dynamic_cast<TConLimiteCredito*>(&F) != nullptr;
          Driver::Pressiona(Teclas::VK_ESCAPE);
        });
      }
      EXPECT_EQ(Digita(Tela, "DbLCBCliente", C.Cliente), C.Mensagens);
      auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_ENTIDADES"));
      EXPECT_EQ(Focado(Tela) == Cliente, !C.Aceito);
      // The remembered value is checked because saving compares the invoice's total with it.
      EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(C.Credito, 0));
    });
    // Checked outside the screen, and in both directions: a credit window must have been seen just
    // in the case that expects it.
    EXPECT_EQ(Mostrou, C.MostraCredito);
    // Undoes whatever a case may have changed, since the rows outlive the screen. The limit of 0,
    // for example, would otherwise make the next case skip the credit check.
    Ajusta({"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'N', FK_CLIENTEDEFAULTVENDA = null",
            "update CONFIGURACAOFATURAMENTO set EXIBELIMITECREDITONOTA = 'N' where FK_EMPRESAS = 1",
            "update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20",
            "update NOTAFISCALSAIDA set FK_FINALIDADEEMISSAONF = 1 where PK = 100",
            "update ENTIDADES set LIMITECREDITO = 100 where PK = 15"});
  }
}

// Saving compares the total with the credit read when the customer was
// chosen; a stored invoice counts its own total as available.
TEST_F(NotaSaidaCredito, GravacaoAcimaDoCreditoRecusada) {
  // The available amount is customer 16's whole limit, 500, aligned to the right after its label.
  const std::string Menor =
      "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível:           500,00";
  // The invoice has no items, so a save that passes the credit check is stopped by this later one.
  // This message therefore tells that the credit was accepted.
  const std::string SemItens = "Não existem itens para a Nota.";
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Frete;
    std::string Mensagem;
  } Casos[] = {
      {"acima do crédito", {}, "600", Menor},
      {"dentro do crédito", {}, "400", SemItens},
      {"sem bloqueio", {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'N'"}, "600", SemItens},
      {"operação que não é venda", {"update OPNOTAFISCAL set OPERACAOVENDA = 'N' where PK = 20"}, "600", SemItens},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Blocking and the sale operation are restored before the case's own changes, which may be
    // none.
    Ajusta({"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S'",
            "update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20"});
    Ajusta(C.Ajustes);
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      // Choosing the customer reads his credit, 500, which the save then uses.
      EXPECT_EQ(Digita(Tela, "DbLCBCliente", "16"), TTextos{});
      MostraAba(Tela, "TSTransporte");
      Digita(Tela, "DbENValorFrete", C.Frete);
      // Without items the total is just the freight, so the freight typed sets the amount compared
      // with the credit: 600 is above 500 and 400 is not.
      EXPECT_EQ(Tela.DataSet().FieldByName("TOTALNOTASAIDA").AsFloat(), std::stod(C.Frete));
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      // Makes sure that a message was added before the list is indexed at the old size.
      ASSERT_GT(Roteiro.Textos().size(), Antes);
      EXPECT_EQ(Roteiro.Textos()[Antes], C.Mensagem);
      // A refused save leaves the invoice in edit mode, which the cancel in NaNota then needs.
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      MostraAba(Tela, "TSPrincipal");
    });
  }
  // Stored for customer 16 with 600,00: 500,00 + 600,00 available on changing it.
  Sessao.Executa({"update NOTAFISCALSAIDA set FK_ENTIDADES = 16, VALORFRETE = 600, TOTALNOTASAIDA = 600 where PK = 100"});
  // The last case left operation 20 as not a sale, which would skip the credit check, so it is
  // made a sale again. Blocking is still on.
  Ajusta({"update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // The invoice's own 600 is given back to the 500 available, which makes 1100. Without that,
    // saving the stored invoice unchanged would be refused, as 600 is above 500.
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(1100, 0));
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    ASSERT_GT(Roteiro.Textos().size(), Antes);
    EXPECT_EQ(Roteiro.Textos()[Antes], SemItens);
  });
}

// Operations 23 (another sale), 24 (a return, purpose 4) and 25 (priced at
// average cost); price table 70 on invoice 100.
class NotaSaidaOperacao : public NotaSaidaCabecalho {
protected:
  // Invoice 100 is given values that disagree with its operation 20: entry instead of exit, and an
  // ISS rate of 9 instead of 2.5. The tests can then see when the operation is written over them.
  void SetUp() override {
    NotaSaidaCabecalho::SetUp();
    Sessao.Executa({"update OPNOTAFISCAL set PERCENTUALISS = 2.5 where PK = 20",
                    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                    " FK_FINALIDADEEMISSAONF) values (23, 23, 'OUTRA VENDA', 'S', 1, 1, 1)",
                    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                    " FK_FINALIDADEEMISSAONF) values (24, 24, 'DEVOLUCAO', 'S', 1, 1, 4)",
                    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                    " FK_FINALIDADEEMISSAONF, PRECOMEDIOVALORUNITARIO) values (25, 25, 'PRECO MEDIO', 'S', 1, 1, 1, 'S')",
                    "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
                    " values (70, 1, 7, 'VAREJO', 'S')",
                    "update NOTAFISCALSAIDA set ENTRADASAIDA = 'E', PERCENTUALISS = 9, FK_TABELAPRECOVENDA = 70"
                    " where PK = 100"});
  }
};

TEST_F(NotaSaidaOperacao, SaidaSemMudarAindaReescreveAOperacao) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // The operation typed is the one already there. Even so, leaving the field must turn 'E' into
    // 'S' and 9 into 2.5, and set the purpose to 1.
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "20"), TTextos{});
    EXPECT_EQ(Campo(Tela, "ENTRADASAIDA"), "S");
    EXPECT_EQ(Campo(Tela, "FK_FINALIDADEEMISSAONF"), "1");
    EXPECT_EQ(Tela.DataSet().FieldByName("PERCENTUALISS").AsFloat(), 2.5);
  });
}

TEST_F(NotaSaidaOperacao, DevolucaoPerguntaAntesDeEliminarOsItens) {
  const std::string Pergunta = "Os Itens serão eliminados, deseja realmente alterar o Tipo de Nota ?";
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // Operation 23 has the same purpose as 20, so no question is asked and the customer stays.
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "23"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_OPNOTAFISCAL"), "23");
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "11");
    // The refusal comes first: after "Não" the operation goes back to 23, the customer remains and
    // the return flag stays off.
    Roteiro.Responde("Não");
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "24"), TTextos{Pergunta});
    EXPECT_EQ(Campo(Tela, "FK_OPNOTAFISCAL"), "23");
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "11");
    EXPECT_FALSE(Tela.EhOperacaoDevolucao);
    Roteiro.Responde("Sim");
    // The return selection the return operation opens, left.
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(*dynamic_cast<TSelDevolucaoNSEntrada&>(F).BtnCancela); });
    // After "Sim" the return is accepted: the customer is emptied, the flag is set and the purpose
    // becomes 4. The same question is asked again, as the first answer is not remembered.
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "24"), TTextos{Pergunta});
    EXPECT_EQ(Campo(Tela, "FK_OPNOTAFISCAL"), "24");
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "");
    EXPECT_TRUE(Tela.EhOperacaoDevolucao);
    EXPECT_EQ(Campo(Tela, "FK_FINALIDADEEMISSAONF"), "4");
  });
}

TEST_F(NotaSaidaOperacao, PrecoMedioTiraATabela) {
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    EXPECT_EQ(Campo(Tela, "FK_TABELAPRECOVENDA"), "70");
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "25"), TTextos{});
    // An operation priced at average cost does not use a table, so table 70 is taken off the
    // invoice.
    EXPECT_EQ(Campo(Tela, "FK_TABELAPRECOVENDA"), "");
    auto* Tabela = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_TABELAPRECOVENDA"));
    ASSERT_NE(Tabela, nullptr);
    // The emptied lookup explains itself with a text and its edit becomes read-only, so no table
    // can be typed under this operation.
    EXPECT_TRUE(Tabela->ExibeMensagemSeVazio);
    EXPECT_EQ(Tabela->MensagemSeVazio, "Saída por Preço Médio");
    EXPECT_TRUE(Tabela->Edit()->ReadOnly());
  });
}

// The label written beside a control.
std::string RotuloDoCampoNota(TTelaGenerica& Tela, const char* Campo) {
  // Searches the control's siblings for the label whose FocusControl is that control, so the
  // caption is found by the link and not by position. Gives an empty text if there is none.
  TWinControl* C = Tela.ControleDoCampo(Campo);
  for (TControl* Filho : C->Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(Filho); L && L->FocusControl() == C) return L->Caption();
  return {};
}

// A lookup is enabled through its edit.
bool HabilitadoNaNota(TWinControl* Controle) {
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return L->Edit()->Enabled();
  return Controle->Enabled();
}

TEST_F(NotaSaidaOperacao, OperacaoMostradaHabilitaPelasSuasColunas) {
  // The two operations are given opposite values in the shared columns, so a control that ignored
  // its column would fail in one of the cases.
  Sessao.Executa({"update OPNOTAFISCAL set RETEMISS = 'S', CALCULAIPI = 'N', CALCULAICMS = 'S',"
                  " RECALCULOAUTOMATICOIMPOSTOS = 'S', SOLICITACLIENTEFORNECEDOR = 'C', GERAFINANCEIRO = 'S',"
                  " PARCELAMENTOOBRIGATORIO = 'S' where PK = 20",
                  "update OPNOTAFISCAL set RETEMISS = 'N', CALCULAIPI = 'S', CALCULAICMS = 'N',"
                  " RECALCULOAUTOMATICOIMPOSTOS = 'N', SOLICITACLIENTEFORNECEDOR = 'F', GERAFINANCEIRO = 'N'"
                  " where PK = 23"});
  // The fields follow the operation's columns in order: RETEMISS, CALCULAIPI, CALCULAICMS,
  // RECALCULOAUTOMATICOIMPOSTOS, GERAFINANCEIRO and PARCELAMENTOOBRIGATORIO. The totals go the
  // other way round: they can be typed when the taxes are not recalculated automatically.
  // Operation 23 comes first because the invoice opens with 20, so both cases are real changes.
  const struct {
    const char* Operacao;
    const char* Rotulo;
    bool Iss, OutrasDespesasIpi, CalculoIcms, TotaisEditaveis, Financeiro, ParcelasObrigatorias;
  } Casos[] = {{"23", "Fornecedor", false, true, false, true, false, false},
               {"20", "Cliente", true, false, true, false, true, true}};
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    const auto Habilitado = [&Tela](const char* Campo) { return HabilitadoNaNota(Tela.ControleDoCampo(Campo)); };
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Operacao);
      EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", C.Operacao), TTextos{});
      EXPECT_EQ(RotuloDoCampoNota(Tela, "FK_ENTIDADES"), C.Rotulo);
      EXPECT_EQ(Habilitado("SERVICONOMUNICIPIO"), C.Iss);
      EXPECT_EQ(Habilitado("PERCENTUALISS"), C.Iss);
      EXPECT_EQ(Habilitado("FRETESEGURODESPACESSBASEIPI"), C.OutrasDespesasIpi);
      EXPECT_EQ(Habilitado("FK_TIPOCALCULOICMS"), C.CalculoIcms);
      // The totals are closed by making them read-only, unlike the fields above, which are
      // disabled.
      for (const char* Total : {"BASEICMS", "TOTALIPI", "TOTALNOTASAIDA"}) {
        auto* Edit = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo(Total));
        ASSERT_NE(Edit, nullptr) << Total;
        EXPECT_EQ(Edit->ReadOnly(), !C.TotaisEditaveis) << Total;
      }
      // These controls belong to the receivable title, so they are found through the detail's name
      // and its column.
      EXPECT_EQ(HabilitadoNaNota(Tela.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO")), C.Financeiro);
      TWinControl* Parcelas = Tela.ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS");
      EXPECT_EQ(Parcelas->Enabled(), C.Financeiro);
      // Whether the installments are required is checked only where the operation generates
      // receivables; elsewhere the control is disabled.
      if (C.Financeiro) {
        EXPECT_EQ(KovraDe(*Parcelas)->Obrigatorio(), C.ParcelasObrigatorias);
      }
    }
  });
}

// Operation 28 complements: its series and invoice are chosen among the
// transmitted invoices of customer 11 in that series (200; 201 is not
// transmitted, 202 is another customer's, 203 another series'); another
// operation disables and empties both.
TEST_F(NotaSaidaOperacao, NotaComplementarEscolheANotaDeOrigem) {
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
                  " FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF) values (28, 28, 'COMPLEMENTO', 'S', 1, 1, 2)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, STATUSNOTA,"
                  " NOTASERVICO) values (200, 1, 31, 200, 11, 'T', 'N')",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, STATUSNOTA,"
                  " NOTASERVICO) values (201, 1, 31, 201, 11, 'N', 'N')",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, STATUSNOTA,"
                  " NOTASERVICO) values (202, 1, 31, 202, 10, 'T', 'N')",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, STATUSNOTA,"
                  " NOTASERVICO) values (203, 1, 33, 203, 11, 'T', 'N')"});
  const std::string Invalido = "Valor inválido para o campo.";
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // Gives the state of both fields at once, series first and invoice second. The second column's
    // name has to be written exactly as it is in the dataset.
    const auto Habilitados = [&Tela] {
      return std::vector<bool>{HabilitadoNaNota(Tela.ControleDoCampo("FK_SERIENFORIGEM")),
                               HabilitadoNaNota(Tela.ControleDoCampo("FK_NFORGIGEMNFCOMPLEMNETAR"))};
    };
    // The invoice opens with operation 20, of purpose 1, so both fields start closed. Operation
    // 28, of purpose 2, must open them and make the series required.
    EXPECT_EQ(Habilitados(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "28"), TTextos{});
    EXPECT_EQ(Habilitados(), (std::vector<bool>{true, true}));
    TWinControl* Serie = Tela.ControleDoCampo("FK_SERIENFORIGEM");
    EXPECT_TRUE(KovraDe(*Serie)->Obrigatorio());
    MostraAba(Tela, "TSComplemento");
    // The series comes first, as it narrows the list of invoices. Code 2 is key 31.
    EXPECT_EQ(Digita(Tela, "DBLCBSerieNFOrigem", "2"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_SERIENFORIGEM"), "31");
    // The three refused numbers each fail one condition: status, customer, series. The accepted
    // 200 comes last because its key stays on the invoice, while the refused ones are expected to
    // leave the field empty.
    const struct {
      const char* Numero;
      TTextos Mensagens;
      const char* Nota;
    } Casos[] = {{"201", {Invalido}, ""}, {"202", {Invalido}, ""}, {"203", {Invalido}, ""}, {"200", {}, "200"}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Numero);
      EXPECT_EQ(Digita(Tela, "DbLCBNFOrigem", C.Numero), C.Mensagens);
      EXPECT_EQ(Campo(Tela, "FK_NFORGIGEMNFCOMPLEMNETAR"), C.Nota);
    }
    auto* Origem = Driver::Procura<TKvDbLookupComboBox>(Tela, "DbLCBNFOrigem");
    EXPECT_EQ(Origem->Dados().FieldByName("FK_ENTIDADES").AsString(), "11");
    MostraAba(Tela, "TSPrincipal");
    // Going back to a sale must not leave a hidden reference: both fields are closed and emptied,
    // and the series is no longer required.
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "20"), TTextos{});
    EXPECT_EQ(Habilitados(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(KovraDe(*Serie)->Obrigatorio());
    EXPECT_EQ(Campo(Tela, "FK_SERIENFORIGEM"), "");
    EXPECT_EQ(Campo(Tela, "FK_NFORGIGEMNFCOMPLEMNETAR"), "");
  });
}

// The items priced again by the price table typed in the header, by the
// customer's table an invoice without one takes from a new operation, and
// by a new customer's table:
// product 50 costs 10,00 in table 7 and 8,00 in table 8.
TEST_F(NotaSaidaOperacao, ItensPrecificadosPelaNovaTabela) {
  // Tables 70 and 72 have the codes 7 and 8 and price product 50 at 10 and 8. Table 72 is also the
  // one of customer 11. Both operations point to nature 60 for the listed destinations, so the
  // nature does not change with the customer's place.
  Sessao.Executa({"insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
                  " values (72, 1, 8, 'ATACADO', 'S')",
                  "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 50, 70, 10)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 50, 72, 8)",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL)"
                  " values (1001, 100, 1, 50, 'P1', 'PARAFUSO', 2, 10, 10, 20)",
                  "update ENTIDADES set FK_TABELAPRECOVENDA = 72 where PK = 11",
                  "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
                  " values (60, 1, '5.102', 'S', 'S')",
                  "update OPNOTAFISCAL set FK_NATUREZACONSUMIDOR = 60, FK_NATUREZAESTADUALSTRIB = 60,"
                  " FK_NATUREZAINTERESTADUAL = 60, FK_NATUREZAINTERESTADUALSTRIB = 60, FK_NATUREZAINTERNACIONAL = 60,"
                  " FK_NATUREZALOCAL = 60, FK_NATUREZAZFM = 60 where PK in (20, 23)"});
  Configura("ALTERATABELAPRECOLCTO = 'S'");
  // Reads the gross unit price and the total of the current item. The quantity is 2, so the pairs
  // are 8 with 16 and 10 with 20.
  const auto Item = [](TCadNotaFiscalSaida& Tela) {
    const TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    return std::vector<double>{I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), I.FieldByName("VALORTOTAL").AsFloat()};
  };
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSPrincipal");
    // Typed to the other table and back, so the price is seen to change in both directions.
    EXPECT_EQ(Digita(Tela, "DBLCBTabelaPreco", "8"), TTextos{});
    EXPECT_EQ(Item(Tela), (std::vector<double>{8, 16}));
    EXPECT_EQ(Digita(Tela, "DBLCBTabelaPreco", "7"), TTextos{});
    EXPECT_EQ(Item(Tela), (std::vector<double>{10, 20}));
  });
  // The table is removed in the database, so that the new operation finds the invoice without one
  // and takes customer 11's table 72.
  Sessao.Executa({"update NOTAFISCALSAIDA set FK_TABELAPRECOVENDA = null where PK = 100"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "23"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_TABELAPRECOVENDA"), "72");
    EXPECT_EQ(Item(Tela), (std::vector<double>{8, 16}));
  });
  // A new customer brings his table and prices the items by it.
  Sessao.Executa({"update NOTAFISCALSAIDA set FK_TABELAPRECOVENDA = 70, FK_ENTIDADES = 10 where PK = 100"});
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    // The item is at 10 again because the earlier screens were cancelled, so the 8 below can come
    // only from the new customer's table.
    EXPECT_EQ(Item(Tela), (std::vector<double>{10, 20}));
    MostraAba(Tela, "TSPrincipal");
    EXPECT_EQ(Digita(Tela, "DbLCBCliente", "11"), TTextos{});
    EXPECT_EQ(Campo(Tela, "FK_TABELAPRECOVENDA"), "72");
    EXPECT_EQ(Item(Tela), (std::vector<double>{8, 16}));
  });
}

// Leaving the operation: a return keeps its referenced documents, an
// import of purpose 1 drops them and closes them to typing; returns,
// imports and entries lose their sellers, whose single seller is then not
// required; a sale requires him by VendedorObrigatorioPedidoNota.
TEST_F(NotaSaidaOperacao, SaidaArrumaReferenciasEVendedores) {
  // One operation for each situation: 29 is an import of purpose 1 and 30 an entry of type 'E'; 23
  // and 24, from the setup, are a sale and a return.
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF, OPERACAOIMPORTACAO) values (29, 29, 'IMPORTACAO', 'S', 1, 1, 1, 'S')",
                  "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF, EMISSAOEMNOTAPROPRIA) values (30, 30, 'ENTRADA', 'E', 1, 1, 1, 'S')",
                  "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', 'S', 1)"});
  Configura("VENDEDOROBRIGATORIOPEDIDONOTA = 'S'");
  // A reference row and a seller row exist at the start of a case. The import is the one case that
  // loses the reference and the button to add another, while the return, the import and the entry
  // lose the seller.
  const struct {
    const char* Operacao;
    bool Referencias;   // the reference row stays
    bool IncluiReferencia;
    bool Vendedores;    // the seller row stays
    bool Obrigatorio;
  } Casos[] = {{"23", true, true, true, true},
               {"24", true, true, false, false},
               {"29", false, false, false, false},
               {"30", true, true, false, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Operacao);
    // The rows are deleted before being inserted with the same key 1, which would otherwise
    // collide from the second case on.
    Sessao.Executa({"update NOTAFISCALSAIDA set FK_OPNOTAFISCAL = 20 where PK = 100",
                    "delete from VENDEDORNOTAFISCAL", "delete from NFSREFERENCIADASMANUAL",
                    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 40)",
                    "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, NUMERONOTA, NOTACUPOM)"
                    " values (1, 100, 55, 'N')"});
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      auto* Unico = Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCVendedorUnico");
      ASSERT_NE(Unico, nullptr);
      // Under operation 20, a sale, the setting makes the single seller required; the cases change
      // from this state.
      EXPECT_TRUE(Unico->Kovra()->Obrigatorio());
      // Queued for the question that a change to the return operation asks. The answer for the
      // cancel, which NaNota queues later, is also "Sim", so one left unused here changes nothing.
      Roteiro.Responde("Sim");
      Digita(Tela, "DbLCBOpNotaFiscal", C.Operacao);
      EXPECT_EQ(Campo(Tela, "FK_OPNOTAFISCAL"), C.Operacao);
      // IsEmpty is negated so that the table can say that the row stays.
      EXPECT_EQ(!Tela.cdsNFsRefManual().IsEmpty(), C.Referencias);
      EXPECT_EQ(Tela.Detalhe("NFsRefManual")->Barra->BotaoInclue()->Enabled(), C.IncluiReferencia);
      EXPECT_EQ(!Tela.cdsVendedores().IsEmpty(), C.Vendedores);
      EXPECT_EQ(Unico->Kovra()->Obrigatorio(), C.Obrigatorio);
      // When the sellers are dropped the field is closed as well, so no seller can be typed on
      // such an invoice.
      EXPECT_EQ(Unico->Edit()->Enabled(), C.Vendedores);
      // Back to a sale: the single seller required and typed again.
      Digita(Tela, "DbLCBOpNotaFiscal", "20");
      EXPECT_TRUE(Unico->Kovra()->Obrigatorio());
      EXPECT_TRUE(Unico->Edit()->Enabled());
    });
  }
}

TEST_F(NotaSaidaOperacao, TipoCalculoIcmsMudadoRedistribuiOsTotais) {
  // The operation must calculate ICMS for the kind to be open, and the setting below lets it be
  // changed on entry.
  Sessao.Executa({"update OPNOTAFISCAL set CALCULAICMS = 'S' where PK = 20"});
  Configura("ALTERATIPOCALCULOICMSLCTO = 'S'");
  // One recorded call. The defaulted comparison lets EXPECT_EQ compare whole lists of calls.
  struct TChamada {
    std::string Tipo;
    bool Redistribui, ForcaParcelas, RecalculaItens;
    bool operator==(const TChamada&) const = default;
  };
  std::vector<TChamada> Chamadas;
  // The kind is read from the dataset at the moment of the call, so a "2" proves that the new kind
  // was already there when the totals were asked for.
  RotinasNotaSaida().TotalizaNota = [&Chamadas](TCadNotaFiscalSaida& Tela, bool Redistribui, bool Forca, bool Itens) {
    Chamadas.push_back({Tela.DataSet().FieldByName("FK_TIPOCALCULOICMS").AsString(), Redistribui, Forca, Itens});
  };
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAba(Tela, "TSPrincipal");
    EXPECT_EQ(Digita(Tela, "DBLCBTipoCalculoIcms", "2"), TTextos{});
    // A changed kind asks for the totals to be redistributed, without forcing the installments and
    // without recalculating the items.
    EXPECT_EQ(Chamadas, (std::vector<TChamada>{{"2", true, false, false}}));
    // The same kind again totals nothing.
    EXPECT_EQ(Digita(Tela, "DBLCBTipoCalculoIcms", "2"), TTextos{});
    // The count is still 1, so leaving the field with an unchanged kind made no call.
    EXPECT_EQ(Chamadas.size(), 1u);
  });
}

}  // namespace
