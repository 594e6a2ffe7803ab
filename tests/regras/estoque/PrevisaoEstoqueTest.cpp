#include "regras/estoque/PrevisaoEstoque.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PrevisaoEstoque;

TDecimal Qtd(const char* Texto) { return TDecimal::DeTexto(Texto); }
TDateTime Junho(int Dia) { return EncodeDate(2026, 6, Dia); }

// Two stocks holding 6 and 4 (10); late: a purchase of 5, a sale of 3 and
// an input consumption of 2. The week from Monday 01/06/2026: a purchase of
// 4 on 01/06, a sale of 20 on 02/06, finished production of 8 on 03/06 and
// a holiday on 04/06 stored for 2026 only. Minimum stock 5.
TEST(PrevisaoEstoque, SemanaCalculadaAMao) {
  const TDecimal Inicial = SaldoInicial(Qtd("6") + Qtd("4"), {.PedCompra = Qtd("5"), .PedVenda = Qtd("3"), .Insumo = Qtd("2")});
  EXPECT_EQ(Inicial, Qtd("10"));
  std::vector<TQuantidadesDia> Q;
  for (int Dia = 1; Dia <= 7; ++Dia) Q.push_back({.Data = Junho(Dia)});
  Q[0].PedCompra = Qtd("4");
  Q[1].PedVenda = Qtd("20");
  Q[2].ProdAcabado = Qtd("8");
  const std::vector<TFeriado> Feriados{{.DiaMes = "04/06", .Ano = 2026, .FeriadoFixo = "N"}};
  const std::vector<TDia> Dias = PrevisaoEstoque::Dias(Inicial, Q, Feriados);
  const struct {
    const char* Semana;
    const char* Obs;
    const char* Entradas;
    const char* Saidas;
    const char* SaldoDia;
    const char* Saldo;
    TCor CorSaldoDia, CorSaldo, CorDia;
  } Esperados[] = {
      {"Segunda", "", "4", "0", "4", "14", TCor::Padrao, TCor::Padrao, TCor::Padrao},
      {"Terça", "", "0", "20", "-20", "-6", TCor::Vermelho, TCor::Vermelho, TCor::Padrao},
      {"Quarta", "", "8", "0", "8", "2", TCor::Padrao, TCor::Oliva, TCor::Padrao},
      {"Quinta", "Feriado", "0", "0", "0", "2", TCor::Padrao, TCor::Oliva, TCor::Marrom},
      {"Sexta", "", "0", "0", "0", "2", TCor::Padrao, TCor::Oliva, TCor::Padrao},
      {"Sábado", "Não Útil", "0", "0", "0", "2", TCor::Padrao, TCor::Oliva, TCor::Marrom},
      {"Domingo", "Não Útil", "0", "0", "0", "2", TCor::Padrao, TCor::Oliva, TCor::Marrom},
  };
  ASSERT_EQ(Dias.size(), 7u);
  for (size_t I = 0; I < Dias.size(); ++I) {
    const auto& E = Esperados[I];
    SCOPED_TRACE(E.Semana);
    EXPECT_EQ(Dias[I].Data, Junho(static_cast<int>(I) + 1));
    EXPECT_EQ(Dias[I].DiaSemana, E.Semana);
    EXPECT_EQ(Dias[I].ObsDia, E.Obs);
    EXPECT_EQ(Dias[I].Entradas, Qtd(E.Entradas));
    EXPECT_EQ(Dias[I].Saidas, Qtd(E.Saidas));
    EXPECT_EQ(Dias[I].SaldoDia, Qtd(E.SaldoDia));
    EXPECT_EQ(Dias[I].Saldo, Qtd(E.Saldo));
    EXPECT_EQ(CorValor(Dias[I].SaldoDia), E.CorSaldoDia);
    EXPECT_EQ(CorSaldo(Dias[I].Saldo, Qtd("5")), E.CorSaldo);
    EXPECT_EQ(CorDia(Dias[I]), E.CorDia);
  }
  const TResumo R = Resumo(Inicial, Q, Qtd("5"));
  EXPECT_EQ(R.PedCompra, Qtd("4"));
  EXPECT_EQ(R.PedVenda, Qtd("20"));
  EXPECT_EQ(R.ProdAcabado, Qtd("8"));
  EXPECT_EQ(R.Insumo, Qtd("0"));
  EXPECT_EQ(R.Entradas, Qtd("12"));
  EXPECT_EQ(R.Saidas, Qtd("20"));
  EXPECT_EQ(R.SaldoFinal, Qtd("2"));
  EXPECT_EQ(R.EstoqueMinimo, Qtd("5"));
  EXPECT_EQ(R.DiferencaMinimo, Qtd("-3"));
  EXPECT_EQ(CorValor(R.DiferencaMinimo), TCor::Vermelho);
  EXPECT_EQ(CorValor(R.SaldoFinal), TCor::Padrao);
}

// A holiday marks its day every year when fixed, else only in its own year;
// the day and month are compared as "dd/mm".
TEST(PrevisaoEstoque, FeriadoFixoOuDoAno) {
  const struct {
    TFeriado F;
    TDateTime Data;
    const char* Obs;
  } Casos[] = {
      {{"04/06", 2026, "N"}, Junho(4), "Feriado"},
      {{"04/06", 2025, "N"}, Junho(4), ""},
      {{"04/06", 2025, "S"}, Junho(4), "Feriado"},
      {{"04/06", 0, ""}, Junho(4), ""},
      {{"06/04", 2026, "S"}, Junho(4), ""},
      {{"04/06", 2025, "N"}, Junho(6), "Não Útil"},
      {{"06/06", 2026, "N"}, Junho(6), "Feriado"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.F.DiaMes + " " + std::to_string(C.F.Ano) + " " + C.F.FeriadoFixo);
    EXPECT_EQ(ObsDia(C.Data, {C.F}), C.Obs);
  }
}

// Decimal quantities add without binary drift over many days.
TEST(PrevisaoEstoque, SaldoSomaDecimaisExatos) {
  std::vector<TQuantidadesDia> Q;
  for (int Dia = 1; Dia <= 30; ++Dia) Q.push_back({.Data = Junho(Dia), .PedCompra = Qtd("0.1"), .Insumo = Qtd("0.05")});
  const std::vector<TDia> Dias = PrevisaoEstoque::Dias(Qtd("0"), Q, {});
  EXPECT_EQ(Dias.back().Saldo, Qtd("1.5"));
  EXPECT_EQ(Resumo(Qtd("0"), Q, Qtd("1.5")).DiferencaMinimo, Qtd("0"));
  EXPECT_EQ(CorSaldo(Qtd("1.5"), Qtd("1.5")), TCor::Padrao);
}

}  // namespace
