// The buttons "Boletos", "Duplicatas" and "Recebimento" of the invoice's
// "Financeiro" tab on a saved invoice: the payment type and NF-e status
// refusals, the boletos generated on the title's portfolio and printed
// (again, without new ones, the second time), the selections each opens
// with the invoice's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Invoice 100 (number 123) of customer 41 on series 30 (model 01) with its
// title 10 and two installments; portfolio 7 of a Bradesco account.
class BotoesFinanceiroNota : public ::testing::Test {
protected:
  // Seeds the database through SQL with fixed keys, so the tests can name rows directly (invoice
  // 100, title 10, customer 41). The settings rows use "update or insert ... matching", which
  // works whether or not company 1 has them already; the others are plain inserts and need those
  // keys to be free.
  void SetUp() override {
    // Rows come parents first: bank, agency, account and portfolio before the title that points to
    // portfolio 7, and the title before its installments. The amounts agree, 2 x 150 = 300, and
    // the portfolio's last boleto number, 41, is where the numbers 42 and 43 expected further down
    // come from.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (31, 2, 'NF-E', 1, 26, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, NOTASERVICO, FK_TIPOFRETE, FK_TIPOCALCULOICMS, FK_FINALIDADEEMISSAONF)"
        " values (100, 1, 30, 20, 123, 41, '2026-03-01', 'N', 'N', 1, 1, 1)",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321')",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO)"
        " values (7, 1, 9, 41, 'S')",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL, VALORORIGINAL, FK_TIPOPAGAMENTORECEBIMENTO, QUANTIDADEPARCELAS, FK_CARTEIRASCONTACORRENTE)"
        " values (10, 1, 41, 100, 'R', '2026-03-01', 300, 300, 6, 2, 7)",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
        " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO)"
        " values (11, 10, 1, 6, '000123-1/2', 150, 150, 150, '2026-04-01')",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
        " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO)"
        " values (12, 10, 2, 6, '000123-2/2', 150, 150, 150, '2026-05-01')",
    });
    // Runs after the inserts, since the settings rows have just been written straight to the
    // tables.
    RecarregaConfiguracaoLoja();
    // The series is given by its key, 30, and not by its code, which is 1.
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // Both hooks outlive the fixture. The opener installed by RegistraRotinas captures this, so
  // leaving it in place would keep a pointer to a destroyed object for whichever test runs next.
  void TearDown() override {
    RotinasNotaSaida() = {};
    DefineAberturaRotinas(nullptr);
  }
  // The button clicked on invoice 100 in browse mode; the messages shown.
  std::vector<std::string> Clica(const std::string& Botao) {
    // The message list grows for as long as the fixture lives, so the size before the click marks
    // where this click's messages start. On the fifth refusal, for instance, four texts are
    // already there and the slice returned holds just the fifth.
    bool Abriu = false;
    const size_t Antes = Roteiro.Textos().size();
    // The handler is registered before the screen is opened, because it does its work and closes
    // the form while AbreCadNotaFiscalSaida is still running. That is also why capturing locals by
    // reference is fine here.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSFinanceiro");
      Pagina->PageControl()->SetActivePage(Pagina);
      auto* B = Driver::Procura<TControl>(Tela, Botao);
      // A missing button is reported with EXPECT and then skipped, not ASSERT: ASSERT would return
      // from the lambda before F.Close() and leave the screen open.
      EXPECT_NE(B, nullptr) << Botao;
      if (B) Driver::Clica(*B);
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    // Without this check a screen that did not open would give an empty list, which the callers
    // expecting no messages would take for success.
    EXPECT_TRUE(Abriu);
    // Copied once so that both iterators of the returned range belong to the same vector.
    const std::vector<std::string> Todas = Roteiro.Textos();
    return {Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end()};
  }
  // The routines opened by name with their values.
  std::vector<std::string> Abertas;
  // Replaces the opener of routines with a recorder, so nothing is really opened. An entry is the
  // routine's name followed by its values, as in "AbreSelRelatorioDuplicatas 31 100". A value that
  // does not hold an int makes std::get throw. Entries add up over several clicks in a test.
  void RegistraRotinas() {
    DefineAberturaRotinas([this](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
      std::string Linha = Rotina;
      for (const TValorRotina& V : Valores) Linha += " " + std::to_string(std::get<int>(V));
      Abertas.push_back(Linha);
      return 0;
    });
  }

  // Members are destroyed in reverse order, so the session declared first outlives the window
  // driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(BotoesFinanceiroNota, RecusasPeloTipoDePagamentoEPeloStatusDaNFe) {
  // Emptied so that the messages expected below cannot come from a routine installed in this hook.
  RotinasNotaSaida().EmiteBoletos = nullptr;
  const struct {
    const char* Caso;
    std::string Mudanca;
    const char* Botao;
    std::string Mensagem;
  } Casos[] = {
      {"depósito", "update TITULOPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 5 where PK = 10", "BtnEmiteBoletos",
       "Tipo de Pagamento definido é diferente de \"Boleto\"."},
      {"NF-e não transmitida",
       "update NOTAFISCALSAIDA set FK_SERIENOTA = 31, STATUSNOTA = 'N' where PK = 100", "BtnEmiteBoletos",
       "Boleto não pode ser Gerado/Impresso pois o Status da Nota Fiscal Eletrônica é \"Não Transmitida\"."},
      {"NF-e cancelada", "update NOTAFISCALSAIDA set FK_SERIENOTA = 31, STATUSNOTA = 'C' where PK = 100",
       "BtnEmiteBoletos",
       "Boleto não pode ser Gerado/Impresso pois o Status da Nota Fiscal Eletrônica é \"Cancelada\"."},
      {"NF-e denegada", "update NOTAFISCALSAIDA set FK_SERIENOTA = 31, STATUSNOTA = 'D' where PK = 100",
       "BtnEmiteBoletos",
       "Boleto não pode ser Gerado/Impresso pois o Status da Nota Fiscal Eletrônica é \"Denegada\"."},
      {"recebimento de NF-e não transmitida",
       "update NOTAFISCALSAIDA set FK_SERIENOTA = 31, STATUSNOTA = 'N' where PK = 100", "BtnRecebimento",
       "Recebimento não pode ser realizado por que o Status da Nota Fiscal Eletrônica é \"Não Transmitida\"."},
  };
  // Recording the openings lets the loop prove that a refusal also opens nothing.
  RegistraRotinas();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Changes stay in the database between cases, so the type and status are put back before the
    // case's own update, which has to come last. Otherwise the type 5 left by the first case would
    // still be there when the second expects the status message.
    Sessao.Executa({"update TITULOPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 6 where PK = 10",
                    "update NOTAFISCALSAIDA set FK_SERIENOTA = 30, STATUSNOTA = 'N' where PK = 100", C.Mudanca});
    // The whole list is compared, so a second message after the refusal would fail too.
    EXPECT_EQ(Clica(C.Botao), std::vector<std::string>{C.Mensagem});
    EXPECT_TRUE(Abertas.empty());
    EXPECT_EQ(Sessao.Linhas("select count(*) from BOLETOS"), (TLinhas{{"0"}}));
  }
}

// The selections opened with the invoice's keys: the customer's pending
// receivables with the title, the trade bills with the series and invoice.
TEST_F(BotoesFinanceiroNota, RecebimentoEDuplicatasAbremComAsChavesDaNota) {
  RegistraRotinas();
  // Series 31 is the one refused above with status 'N'; with 'T' the same buttons must go through
  // without a message.
  Sessao.Executa({"update NOTAFISCALSAIDA set FK_SERIENOTA = 31, STATUSNOTA = 'T' where PK = 100"});
  EXPECT_TRUE(Clica("BtnRecebimento").empty());
  EXPECT_TRUE(Clica("BtnEmiteDuplicatas").empty());
  // One list covers both clicks, in order: customer 41 with title 10, then series 31 with invoice
  // 100.
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreConTitulosPendentesCliente 41 10", "AbreSelRelatorioDuplicatas 31 100"}));
}

// Pressed twice: the two installments get their boletos once, and each
// press prints both into a PDF of two boletos.
TEST_F(BotoesFinanceiroNota, BoletosGeradosUmaVezEImpressosACadaClique) {
  // The issuing company gets a tax number and a state, which the shared setup does not fill in.
  // The state's key is looked up by its abbreviation, so the test does not depend on it.
  Sessao.Executa({"update EMPRESAS set CNPJ = '11.222.333/0001-81', FK_ESTADOS = (select first 1 PK from ESTADOS"
                  " where SIGLAESTADOS = 'SP') where PK = 1"});
  // The report environment has its own window driver and messages, so this test registers its
  // handlers there and does not go through Clica.
  TAmbienteRelatorio Amb;
  // Both passes run on the same database; the distinct file names make the existence check prove
  // that this very press wrote its PDF.
  for (const char* Nome : {"Primeiro.pdf", "Segundo.pdf"}) {
    SCOPED_TRACE(Nome);
    const std::string Arquivo = Amb.Filas / Nome;
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSFinanceiro");
      Pagina->PageControl()->SetActivePage(Pagina);
      // The dialogs open while the button is being clicked, so their handlers are set up
      // beforehand: the print settings, the file name, and a window whose timer has to be fired by
      // hand. A click toggles a check box, hence the preview is clicked only when it is ticked.
      Amb.Configura([](TLibConfigImpressao& Config) {
        Driver::Clica(*Config.CKArquivo);
        // The PDF is read here, not shown.
        if (Config.CKVisualizar->Checked()) Driver::Clica(*Config.CKVisualizar);
      });
      Amb.SalvaComo(Arquivo);
      Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
        if (auto* Timer = Driver::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
      });
      Driver::Clica(*Driver::Procura<TControl>(Tela, "BtnEmiteBoletos"));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    EXPECT_TRUE(Abriu);
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    // The portfolio's last number is 41, so the installments take 41 + 1 = 42 and 41 + 2 = 43. The
    // same two rows after the second press show that no boleto was generated again.
    EXPECT_EQ(Sessao.Linhas("select B.NOSSONUMERO from BOLETOS B order by B.PK"), (TLinhas{{"42"}, {"43"}}));
    // Stops here without a file, as the page count below is read from it.
    ASSERT_TRUE(std::filesystem::exists(Arquivo));
    EXPECT_EQ(InfoPdf(Arquivo)["Pages"], "2");
  }
}
