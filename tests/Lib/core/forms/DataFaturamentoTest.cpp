/*
 * Tests the company's billing date: the check that warns about it, and the window that moves it
 * forward (release) or back (reversal). The tests share one server session and database, created
 * once for the suite, while each test gets a fresh driver and message list. A test first writes
 * the settings it needs straight to the database, then queues callbacks that act on the windows,
 * calls the routine and reads the stored date back. Changes to shared rows other than the billing
 * date must be undone by the test that makes them.
 */
#include "Lib/core/forms/DataFaturamento.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Dates are compared as text, which ignores any time of day and makes a failure readable.
std::string Texto(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }
std::string Sql(TDateTime Data) { return "'" + FormatDateTime("yyyy-mm-dd", Data) + "'"; }

// Company 1 controls its billing date; each test gives its store settings
// row the date it needs (none: no row).
class DataFaturamento : public ::testing::Test {
protected:
  // The session comes first because the data module works over its connection; the teardown frees
  // them in the opposite order.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({"insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CONTROLADATAFATURAMENTO) values (1, 1, 'S')"});
    CriaDMKovraLoja();
  }
  static void TearDownTestSuite() {
    LiberaDMKovraLoja();
    Sessao.reset();
  }

  static void Controla(const char* Valor) {
    // Needs no where clause, since the suite inserts a single row in this table.
    Sessao->Executa({std::string("update CONFIGURACAOFATURAMENTO set CONTROLADATAFATURAMENTO = '") + Valor + "'"});
  }
  // The company's row with that billing date; the empty date removes the row.
  static void Faturamento(TDateTime Data) {
    // Deletes and inserts instead of updating, so the same call can also leave the company with no
    // row.
    Sessao->Executa({"delete from CONFIGURACAOLOJA"});
    if (Data != 0)
      Sessao->Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DATAFATURAMENTO) values (7, 1, " + Sql(Data) + ")"});
    // The rows were changed behind the program's back, over the direct connection, so its loaded
    // settings have to be read again.
    RecarregaConfiguracaoLoja();
  }
  // Reads the database itself, not the program's copy, and gives the date as yyyy-mm-dd, or "sem
  // linha" when the company has no row.
  static std::string Gravada() {
    const TLinhas L = Sessao->Linhas("select cast(DATAFATURAMENTO as varchar(10)) from CONFIGURACAOLOJA where FK_EMPRESAS = 1");
    return L.empty() ? "sem linha" : L[0][0];
  }

  // Types the date, as the edit writes it to its field, and presses Confirma.
  static void Confirma(TCustomForm& Form, TDateTime Nova) {
    // The cast to a reference throws if another window opened, so a wrong form cannot pass
    // unnoticed.
    auto& F = dynamic_cast<TDataFaturamento&>(Form);
    F.cdsDataFaturamento.FieldByName("DATAFATURAMENTO").SetAsDateTime(Nova);
    TDriverSemJanela::Clica(*F.BtnConfirma);
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  // Taken once for each test, so its offsets all count from the same day.
  const TDateTime Hoje = Date();
};
std::unique_ptr<TSessaoCliente> DataFaturamento::Sessao;

TEST_F(DataFaturamento, VerificaDataFaturamentoPelasRegras) {
  // The result and the warning are separate: with control on, a missing date shows the window and
  // returns false, while a date other than today's shows it and still returns true.
  const struct {
    const char* Controla;
    int Dias;  // from today; 1000: none
    bool EmOrdem, Mostra;
    const char* Mensagem;
  } Casos[] = {
      {"N", 1000, true, false, ""},
      {"N", -5, true, false, ""},
      {"S", 0, true, false, ""},
      {"S", 1000, false, true, "Data de Faturamento não definida !!!"},
      {"S", -1, true, true, "A Data de Faturamento diferente da data do sistema Operacional."},
      {"S", 2, true, true, "A Data de Faturamento diferente da data do sistema Operacional."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Controla) + " " + std::to_string(C.Dias));
    Controla(C.Controla);
    // Turns the marker 1000 into the empty date, which leaves no row; any other number is an
    // offset, so -1 is yesterday.
    Faturamento(C.Dias == 1000 ? 0 : Hoje + C.Dias);
    // The driver serves all the cases, so each one counts from the windows already shown.
    const size_t Antes = Driver.Mostrados().size();
    EXPECT_EQ(VerificaDataFaturamento(), C.EmOrdem);
    ASSERT_EQ(Driver.Mostrados().size(), Antes + (C.Mostra ? 1 : 0));
    if (C.Controla == std::string("N")) {
      // With control off the stored date is ignored: even with a row five days behind, today is
      // the answer.
      EXPECT_EQ(Texto(DataFaturamentoAtual()), Texto(Hoje));
    }
    if (!C.Mostra) continue;
    const auto& Janela = Driver.Mostrados().back();
    EXPECT_EQ(Janela.Caption, "Data de Faturamento");
    ASSERT_FALSE(Janela.Textos.empty());
    // The two date lines are added only when a date exists. For -1 they show yesterday as the
    // billing date and today as the database's.
    std::string Esperada = C.Mensagem;
    if (C.Dias != 1000)
      Esperada += "\nData para Faturamento..: " + Texto(Hoje + C.Dias) + "\nData da Base de Dados: " + Texto(Hoje);
    EXPECT_EQ(Janela.Textos[0], Esperada);
  }
  // Later tests share this database and expect the control to be on.
  Controla("S");
}

TEST_F(DataFaturamento, LiberacaoPropoeEGravaANovaData) {
  // Atual, Proposta and Nova are offsets in days from today.
  const struct {
    int Atual, Proposta, Nova;
    bool Aceita;
  } Casos[] = {
      {0, 1, 1, true},     // equal to the database's date: the next day
      {-3, 0, 0, true},    // behind: the database's date
      {-3, 0, -3, true},   // equal dates are accepted
      {-3, 0, -4, false},  // never before the current date
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Atual) + " -> " + std::to_string(C.Nova));
    Faturamento(Hoje + C.Atual);
    // A list for each case, so a refusal in one does not show up in the next.
    TRoteiroInteracao Mensagens;
    std::string Proposta, Mostrada, Caption;
    Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TDataFaturamento&>(Form);
      Caption = F.Caption();
      Mostrada = Texto(F.EDDataAtual->LeValorData());
      Proposta = Texto(F.cdsDataFaturamento.FieldByName("DATAFATURAMENTO").AsDateTime());
      Confirma(Form, Hoje + C.Nova);
      // A refused date leaves the window open, so it has to be cancelled for the call to return.
      if (!C.Aceita) TDriverSemJanela::Clica(*F.BtnCancela);
    });
    EXPECT_EQ(AbreDataFaturamento(nullptr, true), C.Aceita);
    EXPECT_EQ(Caption, "Liberação da Data de Faturamento");
    EXPECT_EQ(Mostrada, Texto(Hoje + C.Atual));
    EXPECT_EQ(Proposta, Texto(Hoje + C.Proposta));
    // A refusal must leave the row alone: in the last case today - 4 is typed and today - 3 stays
    // stored.
    EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje + (C.Aceita ? C.Nova : C.Atual)));
    EXPECT_EQ(Mensagens.Textos(), C.Aceita ? std::vector<std::string>{}
                                           : std::vector<std::string>{"A Nova Data deve ser maior que a Data Atual."});
  }
}

TEST_F(DataFaturamento, EstornoSoParaTras) {
  Faturamento(Hoje + 2);
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TDataFaturamento&>(Form);
    EXPECT_EQ(F.Caption(), "Estorno da Data de Faturamento");
    EXPECT_EQ(Texto(F.cdsDataFaturamento.FieldByName("DATAFATURAMENTO").AsDateTime()), Texto(Hoje));
    // The current date is today + 2, so today + 3 is refused. The window stays open, and the
    // second attempt with today + 1 is accepted.
    Confirma(Form, Hoje + 3);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"A Nova Data deve ser menor que a Data Atual."});
    Confirma(Form, Hoje + 1);
  });
  EXPECT_TRUE(AbreDataFaturamento(nullptr, false));
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje + 1));

  // Cancelling must return false and keep the today + 1 saved above.
  Driver.Responde("Cancela");
  EXPECT_FALSE(AbreDataFaturamento(nullptr, false));
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje + 1));
}

TEST_F(DataFaturamento, EmpresaSemLinhaGanhaAsuaAoGravar) {
  Faturamento(0);
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TDataFaturamento&>(Form);
    // With no row the current date shows as 0, and the proposal is today.
    EXPECT_EQ(F.EDDataAtual->LeValorData(), 0);
    EXPECT_EQ(Texto(F.cdsDataFaturamento.FieldByName("DATAFATURAMENTO").AsDateTime()), Texto(Hoje));
    Confirma(Form, Hoje);
  });
  EXPECT_TRUE(AbreDataFaturamento(nullptr, true));
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje));
  // Faturamento(0) emptied the table, so a count of 1 means that saving inserted one row and gave
  // it a key.
  EXPECT_EQ(Sessao->Linhas("select count(*) from CONFIGURACAOLOJA where PK is not null")[0][0], "1");
}

TEST_F(DataFaturamento, AcertoPelaJanelaDeAviso) {
  Faturamento(Hoje - 1);
  bool Liberacao = false;
  // Callbacks are used in the order given: this one answers the warning by clicking its label, and
  // the next one serves the date window that the click opens.
  Driver.QuandoAbrir([](TCustomForm& Form) {
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TLabel>(Form, "LbAcertaData"));
  });
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    Liberacao = dynamic_cast<TDataFaturamento&>(Form).Liberacao();
    Confirma(Form, Hoje);
  });
  EXPECT_TRUE(VerificaDataFaturamento());
  // Yesterday's date has to move forward, so the label must open the window as a release, not a
  // reversal.
  EXPECT_TRUE(Liberacao);
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje));
  // No reload is asked for here, so this shows that saving also renews the date the program works
  // with.
  EXPECT_EQ(Texto(DataFaturamentoAtual()), Texto(Hoje));
  EXPECT_EQ(Driver.Mostrados().size(), 2u);
}

TEST_F(DataFaturamento, SemDireitoDeAcessoNaoAbre) {
  Faturamento(Hoje);
  // Both supervisor flags are cleared, the general one and the one for the system.
  Sessao->Executa({"update USUARIOS set SUPERVISORGERAL = 'N' where PK = 1",
                   "update USUARIOSPORSISTEMA set SUPERVISORSISTEMA = 'N' where PK = 1"});
  // The result is kept and checked only after the rights are restored, so a failed check cannot
  // leave the shared user without them.
  const bool Aberta = AbreDataFaturamento(nullptr, true);
  Sessao->Executa({"update USUARIOS set SUPERVISORGERAL = 'S' where PK = 1",
                   "update USUARIOSPORSISTEMA set SUPERVISORSISTEMA = 'S' where PK = 1"});
  EXPECT_FALSE(Aberta);
  // The one window shown is the refusal; the date window must not have opened.
  ASSERT_EQ(Driver.Mostrados().size(), 1u);
  EXPECT_EQ(Driver.Mostrados()[0].Caption, "Usuário sem Direito");
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje));
}

TEST_F(DataFaturamento, NovaDataEmBrancoNaoGrava) {
  Faturamento(Hoje + 1);
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TDataFaturamento&>(Form);
    // Empties the field to null, which is different from typing an early date: the required-field
    // message must come, not the one about the order of dates.
    F.cdsDataFaturamento.FieldByName("DATAFATURAMENTO").Clear();
    TDriverSemJanela::Clica(*F.BtnConfirma);
    // mrNone means the window is still open after the refusal, so the callback must cancel it.
    EXPECT_EQ(F.ModalResult(), mrNone);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
    TDriverSemJanela::Clica(*F.BtnCancela);
  });
  EXPECT_FALSE(AbreDataFaturamento(nullptr, false));
  EXPECT_EQ(Gravada(), FormatDateTime("yyyy-mm-dd", Hoje + 1));
}

}  // namespace
