// The production order rules by tables of cases: operations, the schedule
// at 3 quantity decimals, the statuses, a phase's quantity, an employee's
// cost and intervals, the names shown, the origin's text and the key lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/producao/OrdemProducao.h"

namespace {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

using namespace OrdemProducao;

// The division is rounded up and never gives less than 1 here: 90.5 / 30 is just over 3, so 4. A
// quantity per operation of 0 means a single operation instead of a division by zero. The quantity
// is not rounded to 3 decimals first, or 60.000001 would give 2 and not 3.
TEST(OrdemProducao, QuantidadeDeOperacoes) {
  const struct {
    const char *Quantidade, *PorOperacao;
    int Operacoes;
  } Casos[] = {{"100", "0", 1},  {"0", "30", 1},    {"100", "30", 4}, {"90", "30", 3},
               {"90.5", "30", 4}, {"50", "30", 2}, {"29.999", "30", 1}, {"60.000001", "30", 3}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " / " + C.PorOperacao);
    EXPECT_EQ(QuantidadeOperacoes(D(C.Quantidade), D(C.PorOperacao)), C.Operacoes);
  }
}

// An order of 100 at 3 quantity decimals.
TEST(OrdemProducao, ProgramacaoPelaQuantidadeDaOrdem) {
  const TDecimal Ordem = D("100");
  EXPECT_EQ(SomaProgramada({D("60"), D("40")}, 3), D("100.000"));
  EXPECT_EQ(RecusaProgramacao(Ordem, SomaProgramada({D("60"), D("40")}, 3), 3), "");
  // 99.999 misses the order by one unit of the third decimal, the smallest difference that still
  // counts.
  EXPECT_EQ(RecusaProgramacao(Ordem, SomaProgramada({D("60"), D("39.999")}, 3), 3),
            "A Quantidade Prevista difere da Quantidade a ser Produzida.");
  // 100.0004 becomes 100.000 at 3 decimals, so an excess below the last decimal is not a
  // difference.
  EXPECT_EQ(RecusaProgramacao(Ordem, SomaProgramada({D("60"), D("40.0004")}, 3), 3), "");
  EXPECT_TRUE(ProgramacaoAtingiu(Ordem, SomaProgramada({D("60"), D("40")}, 3), 3));
  EXPECT_FALSE(ProgramacaoAtingiu(Ordem, SomaProgramada({D("60")}, 3), 3));
  // A new schedule row is offered what the others leave, 100 - 60 = 40; with no rows yet it is
  // offered the whole order.
  EXPECT_EQ(QuantidadeNovaProgramacao(Ordem, SomaProgramada({D("60")}, 3), 3), D("40"));
  EXPECT_EQ(QuantidadeNovaProgramacao(Ordem, SomaProgramada({}, 3), 3), D("100"));

  // Outras is the sum of the other rows, and no value in Corrigida means that the typed quantity
  // stands. 50 + 60 passes 100, so 50 is cut to the 40 left; 40.0004 + 60 is still 100.000 at 3
  // decimals and is kept. With the order already filled, even 0.001 is cut to 0.
  const struct {
    const char *Digitada, *Outras;
    std::optional<const char*> Corrigida;
  } Digitadas[] = {{"50", "60", "40"}, {"40", "60", std::nullopt}, {"40.0004", "60", std::nullopt},
                   {"40.001", "60", "40"}, {"100", "0", std::nullopt}, {"0.001", "100", "0"}};
  for (const auto& C : Digitadas) {
    SCOPED_TRACE(std::string(C.Digitada) + " + " + C.Outras);
    const std::optional<TDecimal> R = PrevistaCorrigida(D(C.Digitada), D(C.Outras), Ordem, 3);
    // This has to be an ASSERT: it leaves the test on a mismatch, so C.Corrigida is never
    // dereferenced below while empty.
    ASSERT_EQ(R.has_value(), C.Corrigida.has_value());
    if (R) {
      EXPECT_EQ(*R, D(*C.Corrigida));
    }
  }
}

TEST(OrdemProducao, DataPrevistaEntreEmissaoELimite) {
  const TDateTime Emissao = EncodeDate(2026, 3, 10), Limite = EncodeDate(2026, 4, 30);
  // Both bounds are included: 10 March and 30 April pass, 9 March and 1 May are refused. A date of
  // 0 stands for none, so an empty forecast passes, and a limit of 0 lets 1 May through.
  const struct {
    TDateTime Prevista, Limite;
    const char* Mensagem;
  } Casos[] = {
      {0, Limite, ""},
      {EncodeDate(2026, 3, 10), Limite, ""},
      {EncodeDate(2026, 3, 9), Limite, "A Data de Previsão de Produção não pode ser menor que a Data de Emissão."},
      {EncodeDate(2026, 4, 30), Limite, ""},
      {EncodeDate(2026, 5, 1), Limite, "A Data Previsão de Produção não pode ser maior que a Data Limite de Produção."},
      {EncodeDate(2026, 5, 1), 0, ""},
  };
  for (const auto& C : Casos) EXPECT_EQ(RecusaDataPrevista(C.Prevista, Emissao, C.Limite), C.Mensagem);
}

TEST(OrdemProducao, StatusDaOrdemPelaFaseEBaixaDeInsumos) {
  // Indexed by the phase status less 1: phase statuses 1 to 3 leave the order at 1, 4 gives 2 and
  // 5 gives 3.
  const int Ordem[] = {1, 1, 1, 2, 3};
  for (int Fase = 1; Fase <= 5; ++Fase) EXPECT_EQ(StatusOrdemPelaFase(Fase), Ordem[Fase - 1]) << Fase;
  // (inputs of the phase, inputs of phase 1): only (none, some) refuses,
  // and only for a phase put in production or finished.
  const struct {
    bool DaFase, DaFase1, Recusa;
  } Casos[] = {{false, true, true}, {false, false, false}, {true, true, false}, {true, false, false}};
  // Each pair is crossed with the five statuses, 20 checks in all, so a refusal at status 1, 3 or
  // 5 would also fail.
  for (const auto& C : Casos)
    for (int Status : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::to_string(C.DaFase) + std::to_string(C.DaFase1) + " " + std::to_string(Status));
      EXPECT_EQ(BaixaInsumosNaoRealizada(Status, C.DaFase, C.DaFase1), C.Recusa && (Status == 2 || Status == 4));
    }
}

// The order's quantity is divided by the factor and rounded to 3 decimals: 100 / 3 = 33.333.
// Factor 0 leaves the quantity whole instead of dividing by zero, and 0.5 does not double it to
// 200.
TEST(OrdemProducao, QuantidadeDaFasePeloFator) {
  const struct {
    const char *Fator, *Fase;
  } Casos[] = {{"0.5", "100"}, {"0", "100"}, {"1", "100"}, {"4", "25"}, {"3", "33.333"}};
  for (const auto& C : Casos) EXPECT_EQ(QuantidadeFase(D("100"), D(C.Fator), 3), D(C.Fase)) << C.Fator;
}

// 08:00 to 10:30 at 20,00 an hour is 50,00; 1 second at 20,00 rounds to 0,01
// from 0,0056; 20 minutes at 35,00 is 11,666.. → 11,67.
TEST(OrdemProducao, CustoDoFuncionario) {
  // No interval (nullopt) costs 0.00, the same as 0 seconds. Only the result is rounded, not the
  // hourly cost: 4 hours at 12.345678 is 49.382712, so 49.38, while 12.35 an hour would give
  // 49.40.
  const struct {
    std::optional<int> Segundos;
    const char *CustoHora, *Custo;
  } Casos[] = {{9000, "20.00", "50.00"}, {std::nullopt, "20.00", "0.00"}, {1, "20.00", "0.01"},
               {1200, "35.00", "11.67"}, {14400, "12.345678", "49.38"}, {0, "20.00", "0.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Custo);
    const TDecimal Custo = CustoFuncionario(C.Segundos, D(C.CustoHora));
    EXPECT_EQ(Custo.ParaTexto(), C.Custo);
  }
}

// Another interval of the employee that day from 08:00 to 10:00.
TEST(OrdemProducao, IntervaloJaLancadoComLimitesIncluidos) {
  const std::vector<TIntervalo> Outros = {{8 * 3600, 10 * 3600}};
  // A start or an end that falls on 08:00, on 10:00 or between them is refused, so work starting
  // at 10:00 sharp clashes and work starting at 10:01 does not. A start alone is enough to clash,
  // as 09:00 with no end shows; with neither time there is nothing to compare.
  const struct {
    std::optional<int> Inicio, Termino;
    bool Recusa;
  } Casos[] = {{10 * 3600, 12 * 3600, true},     {6 * 3600, 8 * 3600, true},      {9 * 3600, std::nullopt, true},
               {10 * 3600 + 60, 12 * 3600, false}, {6 * 3600, 7 * 3600 + 59 * 60, false},
               {std::nullopt, std::nullopt, false}, {6 * 3600, 12 * 3600, false}};
  for (const auto& C : Casos) EXPECT_EQ(IntervaloJaLancado(Outros, C.Inicio, C.Termino), C.Recusa);
  EXPECT_FALSE(IntervaloJaLancado({}, 9 * 3600, 9 * 3600));
}

TEST(OrdemProducao, NomesDosFuncionarios) {
  EXPECT_EQ(NomesFuncionarios({"A", "B"}), "A / B");
  // A repeated name is shown once, at its first place.
  EXPECT_EQ(NomesFuncionarios({"ANA", "BRUNO", "ANA"}), "ANA / BRUNO");
  EXPECT_EQ(NomesFuncionarios({}), "");
  // The stored text closes each name with ";". The last one must not produce an empty name or a
  // dangling " / ", and blanks around a name are dropped.
  const struct {
    const char *Banco, *Exibido;
  } Casos[] = {{"ANA;BRUNO;", "ANA / BRUNO"}, {"A;B;", "A / B"}, {"", ""}, {"ANA;", "ANA"}, {" ANA ; BRUNO ;", "ANA / BRUNO"}};
  for (const auto& C : Casos) EXPECT_EQ(NomesFuncionariosExibidos(C.Banco), C.Exibido) << C.Banco;
  // The same text before and after the save.
  EXPECT_EQ(NomesFuncionariosExibidos("A;B;"), NomesFuncionarios({"A", "B"}));
}

TEST(OrdemProducao, TextoDaOrigem) {
  EXPECT_EQ(TextoOrigem(true, false), "Ped.Venda");
  EXPECT_EQ(TextoOrigem(false, true), "NF Entrada");
  // When both origins are set, the entry invoice wins over the sales order.
  EXPECT_EQ(TextoOrigem(true, true), "NF Entrada");
  EXPECT_EQ(TextoOrigem(false, false), "Manual");
}

TEST(OrdemProducao, ListaDeChavesNosDoisSentidos) {
  // Each key is followed by ";", the last one too, while an empty list is empty text and not a
  // lone ";".
  EXPECT_EQ(ListaDeChaves({12, 15}), "12;15;");
  EXPECT_EQ(ListaDeChaves({}), "");
  EXPECT_EQ(ChavesDaLista("12;15;"), (std::vector<int>{12, 15}));
  // Reading does not depend on the closing ";".
  EXPECT_EQ(ChavesDaLista("12;15"), (std::vector<int>{12, 15}));
  EXPECT_EQ(ChavesDaLista(""), std::vector<int>{});
  // Empty and non-numeric pieces are skipped, and the keys after them are still read.
  EXPECT_EQ(ChavesDaLista("7;;x;9;"), (std::vector<int>{7, 9}));
  // The keys are out of order on purpose of the check: the round trip must keep their sequence,
  // not sort them.
  EXPECT_EQ(ChavesDaLista(ListaDeChaves({3, 1, 2})), (std::vector<int>{3, 1, 2}));
}
