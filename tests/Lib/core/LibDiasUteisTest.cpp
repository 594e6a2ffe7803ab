/*
 * Checks working-day rules against a holiday table in a client session shared by the whole suite.
 * The direct check takes a state and a municipality; other routines take a company or entity key
 * and find the place from its address. On top of that check come moving a date forwards or
 * backwards, asking the user what to do with a non-working date, and counting working days. The
 * tests read the rows inserted at the start and do not change them.
 */
#include "Lib/core/LibDiasUteis.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/core/KvClientDataSet.h"
#include "platform/interacao/Interacao.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Company 1 in São Paulo (state 35, municipality 3550308); entity 10 in Belo
// Horizonte, Minas Gerais (31, 3106200). In July 2024 the 6th and 7th are a
// Saturday and a Sunday, the 8th a Monday.
class DiasUteis : public ::testing::Test {
protected:
  // Runs once for the suite, so the rows are inserted a single time. The pairs in different places
  // (08/07 and 09/07 by state, 25/01 and 26/01 by municipality) let a test tell a holiday that
  // applies from one that belongs elsewhere.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "update EMPRESAS set FK_ESTADOS = 35, CODIGOMUNICIPIO = 3550308, MUNICIPIO = 'São Paulo' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME) values (10, 10, 'Mineiro')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, CIDADE)"
        " values (100, 10, 1, 31, 3106200, 'Belo Horizonte')",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, '25/12', 'S', 'F')",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, ANO, TIPOFERIADO) values (2, '15/11', 'N', 2024, 'F')",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (3, '08/07', 'S', 'E', 35)",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (4, '09/07', 'S', 'E', 31)",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, CODIGOMUNICIPIO) values (5, '25/01', 'S', 'M', 3550308)",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, CODIGOMUNICIPIO) values (6, '26/01', 'S', 'M', 3106200)",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (7, '18/11', 'S', 'X')",
    });
  }
  static void TearDownTestSuite() {
    // The holiday table is reached through a function and not held by the session object, so it is
    // closed while the session still exists.
    TabelaFeriados().Close();
    Sessao.reset();
  }
  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> DiasUteis::Sessao;

// Dates are compared as text so that a failure prints a readable day.
std::string DataTexto(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

TEST_F(DiasUteis, DiaUtilPelaTabelaDeFeriados) {
  // Sabado and Domingo say whether that weekday is worked, and "S" alone means yes. Each flag
  // counts for its own day: on Saturday the 6th, "N" with "S" for Sunday is still not a working
  // day.
  const struct {
    int Ano, Mes, Dia;
    const char *Sabado, *Domingo;
    int Estado, Municipio;
    bool Util;
  } Casos[] = {
      {2024, 7, 6, "S", "N", 35, 3550308, true},    // Saturday worked
      {2024, 7, 6, "N", "S", 35, 3550308, false},   // Saturday not worked
      {2024, 7, 6, "", "", 35, 3550308, false},     // only "S" works
      {2024, 7, 7, "N", "S", 35, 3550308, true},
      {2024, 7, 7, "S", "N", 35, 3550308, false},
      {2024, 7, 8, "N", "N", 35, 3550308, false},   // state holiday of São Paulo
      {2024, 7, 8, "N", "N", 31, 3106200, true},    // not in Minas Gerais
      {2024, 11, 15, "N", "N", 35, 3550308, false}, // movable, registered for 2024
      {2023, 11, 15, "N", "N", 35, 3550308, true},  // not in 2023
      {2024, 12, 25, "N", "N", 31, 3106200, false}, // fixed, every year
      {2025, 12, 25, "N", "N", 31, 3106200, false},
      {2024, 1, 25, "N", "N", 35, 3550308, false},  // municipal
      {2024, 1, 25, "N", "N", 35, 3106200, true},   // another municipality
      {2024, 11, 18, "N", "N", 35, 3550308, true},  // unknown kind of holiday
  };
  for (const auto& C : Casos) {
    const TDateTime Data = EncodeDate(C.Ano, C.Mes, C.Dia);
    SCOPED_TRACE(DataTexto(Data) + " " + C.Sabado + C.Domingo + " " + std::to_string(C.Municipio));
    EXPECT_EQ(EhDiaUtilLocal(Data, C.Sabado, C.Domingo, C.Estado, C.Municipio), C.Util);
  }
  // The lookups must leave the shared table with no index order set.
  EXPECT_EQ(TabelaFeriados().IndexFieldNames(), "");
}

TEST_F(DiasUteis, MoveParaODiaUtilSeguinteOuAnterior) {
  // Chave is a company key when Tipo is 0 and an entity key when it is 1. First row: the 6th is a
  // Saturday, the 7th a Sunday and the 8th a holiday in state 35, so the date lands on the 9th.
  // For entity 10, in state 31, the 8th is worked and the search stops there.
  const struct {
    const char* Rotina;
    int Dia;
    const char *Sabado, *Domingo;
    int Chave, Tipo;
    int Esperado;
  } Casos[] = {
      {"Proximo", 6, "N", "N", 1, 0, 9},   // company: the weekend, then Monday's holiday
      {"Proximo", 6, "N", "N", 10, 1, 8},  // entity in Minas Gerais
      {"Proximo", 6, "N", "N", 1, 2, 8},   // any other kind has no holidays
      {"Proximo", 6, "S", "N", 1, 0, 6},   // a working day does not move
      {"Proximo", 7, "N", "S", 1, 0, 7},
      {"Anterior", 8, "N", "N", 1, 0, 5},
      {"Anterior", 9, "N", "N", 10, 1, 8},
      {"Anterior", 8, "S", "N", 1, 0, 6},
      {"ProximoLocal", 6, "N", "N", 35, 0, 9},
      {"ProximoLocal", 6, "N", "N", 31, 0, 8},
      {"AnteriorLocal", 8, "N", "N", 35, 0, 5},
      {"AnteriorLocal", 9, "N", "N", 31, 0, 8},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Rotina) + " " + std::to_string(C.Dia) + " " + C.Sabado + C.Domingo + " " +
                 std::to_string(C.Chave));
    // The routines change the date in place, so each case starts from a new one.
    TDateTime Data = EncodeDate(2024, 7, C.Dia);
    const std::string Rotina = C.Rotina;
    if (Rotina == "Proximo") ProximoDiaUtil(Data, C.Sabado, C.Domingo, C.Chave, C.Tipo);
    if (Rotina == "Anterior") DiaUtilAnterior(Data, C.Sabado, C.Domingo, C.Chave, C.Tipo);
    // In the two Local routines Chave carries the state, 35 or 31, and the row's Tipo is not used.
    if (Rotina == "ProximoLocal") ProximoDiaUtilLocal(Data, C.Sabado, C.Domingo, C.Chave, 0);
    if (Rotina == "AnteriorLocal") DiaUtilAnteriorLocal(Data, C.Sabado, C.Domingo, C.Chave, 0);
    EXPECT_EQ(DataTexto(Data), DataTexto(EncodeDate(2024, 7, C.Esperado)));
  }
}

TEST_F(DiasUteis, VerificaDiaUtilProrrogaMantemOuAntecipa) {
  // Postponing and bringing forward skip holidays as well as weekends: from Sunday the 7th, the
  // company goes to the 9th or back to the 5th. Keeping the date and closing the box both leave it
  // alone. The 9th is a holiday in state 31, so entity 10 is asked and company 1 is not.
  const struct {
    int Ano, Mes, Dia;
    const char* Sabado;
    int Chave, Tipo;
    TRespostaMensagem Resposta;
    const char *Mensagem, *Resultado;
  } Casos[] = {
      {2024, 7, 7, "N", 1, 0, TRespostaMensagem::Pressiona("Prorroga"), "A data: 07/07/2024 é um Domingo.", "09/07/2024"},
      {2024, 7, 7, "N", 1, 0, TRespostaMensagem::Pressiona("Mantém"), "A data: 07/07/2024 é um Domingo.", "07/07/2024"},
      {2024, 7, 7, "N", 1, 0, TRespostaMensagem::Pressiona("Antecipa"), "A data: 07/07/2024 é um Domingo.", "05/07/2024"},
      {2024, 7, 7, "N", 1, 0, {TRespostaMensagem::Fechar, {}}, "A data: 07/07/2024 é um Domingo.", "07/07/2024"},
      {2024, 7, 6, "N", 1, 0, TRespostaMensagem::Pressiona("Antecipa"), "A data: 06/07/2024 é um Sábado.", "05/07/2024"},
      {2024, 7, 6, "S", 1, 0, TRespostaMensagem::Pressiona("Prorroga"), "", "06/07/2024"},
      {2024, 7, 8, "N", 1, 0, TRespostaMensagem::Pressiona("Prorroga"), "A data: 08/07/2024 é um Feriado.", "09/07/2024"},
      {2024, 7, 8, "N", 1, 0, TRespostaMensagem::Pressiona("Antecipa"), "A data: 08/07/2024 é um Feriado.", "05/07/2024"},
      {2024, 7, 9, "N", 10, 1, TRespostaMensagem::Pressiona("Antecipa"), "A data: 09/07/2024 é um Feriado.", "08/07/2024"},
      {2024, 7, 9, "N", 1, 0, TRespostaMensagem::Pressiona("Antecipa"), "", "09/07/2024"},
      // A Sunday that is also a holiday is a Sunday.
      {2022, 12, 25, "N", 1, 0, TRespostaMensagem::Pressiona("Prorroga"), "A data: 25/12/2022 é um Domingo.", "26/12/2022"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Mensagem) + " " + C.Resposta.Caption);
    // A new script for each case, so the count of boxes below belongs to this case alone.
    TRoteiroInteracao Roteiro;
    // Queued beforehand, because the question is asked and answered inside VerificaDiaUtil.
    Roteiro.Responde(C.Resposta);
    TDateTime Data = EncodeDate(C.Ano, C.Mes, C.Dia);
    VerificaDiaUtil(Data, C.Sabado, "N", C.Chave, C.Tipo);
    EXPECT_EQ(DataTexto(Data), C.Resultado);
    // An empty message marks a working day: no box may appear, and the queued answer goes unused.
    if (*C.Mensagem) {
      ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
      EXPECT_EQ(Roteiro.Mostradas()[0].Texto, C.Mensagem);
      EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Atenção");
    } else {
      EXPECT_TRUE(Roteiro.Mostradas().empty());
    }
  }
}

TEST_F(DiasUteis, ContaDiasUteisOndeEstaAEmpresa) {
  // 1 to 14 July 2024: two weekends and São Paulo's holiday on the 8th.
  EXPECT_EQ(ContaDiasUteis("N", "N", EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 15)), 9);
  // From the 1st to the 15th counts as 14 days, not 15. With both weekend days worked only the
  // holiday on the 8th drops out, giving 13; without them four more go, giving 9.
  EXPECT_EQ(ContaDiasUteis("S", "S", EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 15)), 13);
  // Equal dates span no days, so the result is 0 whatever the day is.
  EXPECT_EQ(ContaDiasUteis("N", "N", EncodeDate(2024, 7, 8), EncodeDate(2024, 7, 8)), 0);
  // The holiday on the 9th belongs to state 31 and does not count where the company is.
  EXPECT_EQ(ContaDiasUteis("N", "N", EncodeDate(2024, 7, 9), EncodeDate(2024, 7, 10)), 1);
}

}  // namespace
