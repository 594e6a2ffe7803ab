#include "regras/impostos/LibImpostos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

static void PrintTo(const TDecimal& Valor, std::ostream* Saida) { *Saida << Valor.ParaTexto(); }

namespace {

TDecimal operator""_d(const char* Texto) { return TDecimal::DeTexto(Texto); }

TDecimal Esperado(TDecimal Valor) { return Valor; }
TDecimal Esperado(int Valor) { return TDecimal(Valor, 0); }

#define EXPECT_VALOR(Obtido, Valor) EXPECT_EQ(Obtido, Esperado(Valor))

// Goods 1000.00, freight 50.00, insurance 20.00, other expenses 30.00
// (extras 100.00), IPI 100.00, discount 40.00, rate 18 %.
TDecimal BaseIcmsNacional(int Tipo, TDecimal Reducao = {}, int Situacao = 1, bool Simples = false,
                          bool Diferido = false, TDecimal Aliquota = 18_d, bool IpiNaBase = true) {
  return CalculaBaseIcms(Situacao, false, false, Diferido, Simples, Tipo, 1000_d, 50_d, 20_d, 30_d, 0_d, 0_d, 0_d,
                         100_d, 0_d, 0_d, Reducao, 40_d, Aliquota, IpiNaBase);
}

// Goods 800, freight 50, insurance 30, other 20, customs 40, AFRMM 10,
// II 80, IPI 50, PIS 10, COFINS 10: a sum of 1100.00 (1020.00 without the II).
TDecimal BaseIcmsImportacao(bool Cif, TDecimal Reducao, TDecimal Aliquota, bool Simples = false, int Situacao = 1) {
  return CalculaBaseIcms(Situacao, true, Cif, false, Simples, 5, 800_d, 50_d, 30_d, 20_d, 40_d, 10_d, 80_d, 50_d, 10_d,
                         10_d, Reducao, 999_d, Aliquota, false);
}
}  // namespace

TEST(SituacoesTributarias, ConjuntosDeChaves) {
  const struct {
    const char* Nome;
    bool (*Teste)(int);
    std::set<int> Verdadeiras;
  } Casos[] = {
      {"TemBaseIcms", [](int K) { return SituacaoTemBaseIcms(K, false); }, {1, 2, 3, 10, 11}},
      {"TemBaseIcms diferido", [](int K) { return SituacaoTemBaseIcms(K, true); },
       {1, 2, 3, 8, 10, 11}},
      {"IcmsEditavel", SituacaoIcmsEditavel, {1, 2, 4, 5, 9}},
      {"TemIcmsST", [](int K) { return SituacaoTemIcmsST(K, false); }, {2, 4, 10, 11}},
      {"TemIcmsST Simples", [](int K) { return SituacaoTemIcmsST(K, true); }, {4, 5, 6, 10}},
      {"TemBaseIpi", SituacaoTemBaseIpi, {1, 2, 7}},
      {"PisCofinsTributado", CstPisCofinsTributado,
       {1, 2, 5, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70}},
  };
  for (const auto& C : Casos)
    for (int K = -1; K <= 100; ++K) {
      SCOPED_TRACE(std::string(C.Nome) + " " + std::to_string(K));
      EXPECT_EQ(C.Teste(K), C.Verdadeiras.count(K) == 1);
    }
}

// The discount (40) leaves every kind's base; the IPI (100) enters the kinds
// that name it only where the law lets it in.
TEST(CalculaBaseIcms, TiposDeCalculo) {
  const struct {
    int Tipo;
    TDecimal Reducao;
    bool IpiNaBase;
    TDecimal Esperado;
  } Casos[] = {
      {1, 0_d, true, 1160_d},  // 1000 - 40 + 100 + 100
      {2, 0_d, true, 1060_d},  // 1000 - 40 + 100
      {3, 0_d, true, 1060_d},  // 1000 - 40 + 100 (IPI)
      {4, 0_d, true, 960_d},   // 1000 - 40
      {5, 0_d, true, 960_d},        {6, 0_d, true, 1160_d},
      {7, 0_d, true, 1060_d},       {8, 0_d, true, 1414.63_d},  // 1160 / 82 * 100 = 1414.6341...
      {9, 0_d, true, 0_d},          {0, 0_d, true, 0_d},
      {1, 0_d, false, 1060_d},  // 1000 - 40 + 100, no IPI
      {3, 0_d, false, 960_d},       {6, 0_d, false, 1060_d},
      {8, 0_d, false, 1292.68_d},    // 1060 / 82 * 100 = 1292.6829...
      {1, 10_d, true, 1044_d},       // 1160 * 90 / 100
      {8, 10_d, true, 1273.17_d},    // 1414.63 * 90 / 100 = 1273.167
      {4, 33.33_d, true, 640.03_d},  // 960 * 66.67 / 100 = 640.032
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " reduction " + C.Reducao.ParaTexto() +
                 (C.IpiNaBase ? " with IPI" : " without IPI"));
    EXPECT_VALOR(BaseIcmsNacional(C.Tipo, C.Reducao, 1, false, false, 18_d, C.IpiNaBase), C.Esperado);
  }
  // Kind 1: 1,000.00 less a discount of 100.00 at 18 % is a base of 900.00 (ICMS 162.00).
  const TDecimal Base = CalculaBaseIcms(1, false, false, false, false, 1, 1000_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                                        0_d, 0_d, 0_d, 100_d, 18_d, false);
  EXPECT_VALOR(Base, 900);
  EXPECT_VALOR(CalculaValorIcms(Base, 18_d), 162);
  // Type 8 with goods 100.00 and 18 %: 100 / 82 * 100 = 121.951... -> 121.95.
  EXPECT_VALOR(CalculaBaseIcms(1, false, false, false, false, 8, 100_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                               0_d, 0_d, 18_d, true),
               121.95_d);
  // 0.25 reduced by 50 % is 0.125: half away from zero gives 0.13.
  EXPECT_VALOR(CalculaBaseIcms(1, false, false, false, false, 4, 0.25_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                               50_d, 0_d, 18_d, true),
               0.13_d);
}

TEST(CalculaBaseIcms, SituacaoSimplesEZero) {
  EXPECT_VALOR(BaseIcmsNacional(1, 0_d, 4), 0);                  // no ICMS base of its own
  EXPECT_VALOR(BaseIcmsNacional(1, 0_d, 8), 0);                  // deferred, flag off
  EXPECT_VALOR(BaseIcmsNacional(1, 0_d, 8, false, true), 1160);  // deferred, flag on
  EXPECT_VALOR(BaseIcmsNacional(1, 0_d, 11), 1160);              // CST 90
  EXPECT_VALOR(BaseIcmsNacional(1, 0_d, 1, true), 0);            // Simples Nacional seller
  // Discount above the goods: -60 is answered as 0.
  EXPECT_VALOR(CalculaBaseIcms(1, false, false, false, false, 5, 40_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                               100_d, 18_d, true),
               0);
  // A rate of 100 % or more leaves no room for the tax included in its base.
  EXPECT_VALOR(BaseIcmsNacional(8, 0_d, 1, false, false, 100_d), 0);
  EXPECT_VALOR(BaseIcmsNacional(8, 0_d, 1, false, false, 120_d), 0);
  EXPECT_VALOR(BaseIcmsImportacao(false, 0_d, 100_d), 0);
}

TEST(CalculaBaseIcms, Importacao) {
  // 1100.00 / (1 - 0.18) = 1341.46341463..., not rounded (six decimals kept).
  EXPECT_VALOR(BaseIcmsImportacao(false, 0_d, 18_d), 1341.463415_d);
  // CIF: the II is already in the goods: 1020.00 / 0.82 = 1243.90243902...
  EXPECT_VALOR(BaseIcmsImportacao(true, 0_d, 18_d), 1243.902439_d);
  // Reduced by 20 %: 1341.4634... * 80 / 100 = 1073.1707... -> 1073.17.
  EXPECT_VALOR(BaseIcmsImportacao(false, 20_d, 18_d), 1073.17_d);
  // The Simples flag, the discount (999) and the type (5) play no part.
  EXPECT_VALOR(BaseIcmsImportacao(false, 0_d, 18_d, true), 1341.463415_d);
  EXPECT_VALOR(BaseIcmsImportacao(false, 0_d, 18_d, false, 4), 0);
  // A sum of 1000.00 at 18 %: 1219.512195...
  EXPECT_VALOR(CalculaBaseIcms(1, true, true, false, false, 1, 1000_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                               0_d, 18_d, false),
               1219.512195_d);
  // The sum is rounded before the division: 100.005 -> 100.01; / 0.5 = 200.02.
  EXPECT_VALOR(CalculaBaseIcms(1, true, true, false, false, 1, 100.005_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                               0_d, 0_d, 50_d, false),
               200.02_d);
}

TEST(CalculaValorIcms, ArredondaNaSegundaCasa) {
  EXPECT_VALOR(CalculaValorIcms(1219.51_d, 18_d), 219.51_d);  // 219.5118
  EXPECT_VALOR(CalculaValorIcms(12.25_d, 10_d), 1.23_d);      // 1.225, half away from zero
  EXPECT_VALOR(CalculaValorIcms(1200_d, 0_d), 0);
}

TEST(CalculaBaseIcmsST, MvaReducaoECargaMedia) {
  // Goods 1000, extras 100, IPI 100, discount 40: a sum of 1160.00.
  const auto Base = [](int Situacao, bool CargaMedia, bool Simples, TDecimal Mva, TDecimal Reducao) {
    return CalculaBaseIcmsST(Situacao, CargaMedia, Simples, 1000_d, 100_d, 100_d, 40_d, Mva, Reducao);
  };
  EXPECT_VALOR(Base(2, false, false, 40_d, 0_d), 1624);       // 1160 * 1.40
  EXPECT_VALOR(Base(2, false, false, 40_d, 10_d), 1461.6_d);  // 1160 * 0.9 = 1044.00; * 1.40
  EXPECT_VALOR(Base(2, false, false, 0_d, 0_d), 0);           // no MVA, no average load
  EXPECT_VALOR(Base(2, true, false, 0_d, 0_d), 1160);         // average load: the plain sum
  EXPECT_VALOR(Base(1, false, false, 40_d, 0_d), 0);          // no ST for key 1
  EXPECT_VALOR(Base(5, false, true, 40_d, 0_d), 1624);        // Simples: keys 4, 5, 6
  EXPECT_VALOR(Base(2, false, true, 40_d, 0_d), 0);
  // MVA not rounded: 100.01 * 1.3333 = 133.343333.
  EXPECT_VALOR(CalculaBaseIcmsST(4, false, false, 100.01_d, 0_d, 0_d, 0_d, 33.33_d, 0_d), 133.343333_d);
  EXPECT_VALOR(CalculaBaseIcmsST(4, true, false, 100_d, 0_d, 0_d, 150_d, 0_d, 0_d), 0);  // never negative
}

// The reduced base enters the margin unrounded; the column rounds once.
TEST(CalculaBaseIcmsST, ReducaoSemArredondarAntesDaMva) {
  const struct {
    const char* Caso;
    TDecimal Mercadoria, Reducao, Mva, Esperado;
  } Casos[] = {
      {"10.05 less 50 % is 5.025; x 1.30 = 6.5325", 10.05_d, 50_d, 30_d, 6.53_d},
      {"0.35 less 10 % is 0.315; x 1.50 = 0.4725", 0.35_d, 10_d, 50_d, 0.47_d},
      {"100.01 less 33.33 % is 66.676667; x 1.40 = 93.3473", 100.01_d, 33.33_d, 40_d, 93.35_d},
      {"1,000.00 less 41.67 % is 583.30; x 1.3611 = 793.9296", 1000_d, 41.67_d, 36.11_d, 793.93_d},
      {"20.25 less 50 % is 10.125; x 1.40 = 14.175", 20.25_d, 50_d, 40_d, 14.18_d},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_VALOR(CalculaBaseIcmsST(2, false, false, C.Mercadoria, 0_d, 0_d, 0_d, C.Mva, C.Reducao).ComEscala(2),
                 C.Esperado);
  }
}

TEST(CalculaMvaAjustada, QuatroCasasPelasAliquotas) {
  const struct {
    TDecimal Mva, Interestadual, Interna, Esperado;
  } Casos[] = {
      {40_d, 4_d, 18_d, 63.9024_d},        // 1.40 x 0.96 / 0.82 - 1 = 0.63902439
      {40_d, 12_d, 18_d, 50.2439_d},       // 1.40 x 0.88 / 0.82 - 1 = 0.50243902
      {40_d, 7_d, 18_d, 58.7805_d},        // 1.40 x 0.93 / 0.82 - 1 = 0.58780488
      {35.5_d, 12_d, 17_d, 43.6627_d},     // 1.355 x 0.88 / 0.83 - 1 = 0.43662651
      {71.78_d, 4_d, 20.5_d, 107.4325_d},  // 1.7178 x 0.96 / 0.795 - 1 = 1.07432453
      {40_d, 18_d, 18_d, 40_d},            // the same rates leave the margin
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mva.ParaTexto() + " " + C.Interestadual.ParaTexto() + " -> " + C.Interna.ParaTexto());
    EXPECT_VALOR(CalculaMvaAjustada(C.Mva, C.Interestadual, C.Interna), C.Esperado);
  }
}

TEST(MvaDaRegraEstadual, AjustaSoEntreEstadosQuandoARegraPede) {
  const struct {
    const char* Caso;
    TDecimal Mva;
    bool Ajustada;
    TDecimal Interestadual, Interna, Esperado;
  } Casos[] = {
      {"ajustada, 4 % into 18 %", 40_d, true, 4_d, 18_d, 63.9024_d},      // 1.40 x 0.96 / 0.82 - 1
      {"ajustada, 12 % into 17 %", 35.5_d, true, 12_d, 17_d, 43.6627_d},  // 1.355 x 0.88 / 0.83 - 1
      {"ajustada, 7 % into 19 %", 50_d, true, 7_d, 19_d, 72.2222_d},      // 1.50 x 0.93 / 0.81 - 1 = 0.72222222
      {"the rule's own margin", 40_d, false, 4_d, 18_d, 40_d},
      {"inside the state: no interstate rate", 40_d, true, 0_d, 18_d, 40_d},
      {"no margin stays none", 0_d, true, 4_d, 18_d, 0_d},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_VALOR(MvaDaRegraEstadual(C.Mva, C.Ajustada, C.Interestadual, C.Interna), C.Esperado);
  }
}

TEST(IndicadorIEDestinatario, RegistroDecideContribuinte) {
  const struct {
    const char* Inscricao;
    bool Contribuinte, TemCpf;
    int Indicador;
  } Casos[] = {
      {"110.042.490.114", true, false, 1}, {"ISENTO", true, false, 2}, {" isenta ", false, false, 2},
      {"", true, false, 9},                {"110042490114", false, false, 9}, {"110042490114", true, true, 9},
      {"  ", true, false, 9},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("'") + C.Inscricao + "'");
    EXPECT_EQ(IndicadorIEDestinatario(C.Inscricao, C.Contribuinte, C.TemCpf), C.Indicador);
    EXPECT_EQ(DestinatarioRecebeDifal(C.Indicador), C.Indicador == 9);
  }
  EXPECT_TRUE(IpiNaBaseIcms(true, 1));
  EXPECT_TRUE(IpiNaBaseIcms(false, 9));
  EXPECT_FALSE(IpiNaBaseIcms(false, 1));
  EXPECT_FALSE(IpiNaBaseIcms(false, 2));
}

TEST(CalculaDifal, BaseUnicaEBaseDupla) {
  const struct {
    const char* Caso;
    TDecimal Valor, Inter, Interna, Fcp;
    bool Dupla, FcpNaDupla;
    TDecimal Base, Difal, ValorFcp;
  } Casos[] = {
      // (1000 - 70) / 0.81 = 1148.148 -> 1148.15; x 19 % = 218.15; - 70 = 148.15.
      {"7 % into 19 %, double", 1000_d, 7_d, 19_d, 0_d, true, false, 1148.15_d, 148.15_d, 0_d},
      // (1000 - 120) / 0.82 = 1073.1707 -> 1073.17; 193.17 - 120; FCP 2 % = 21.4634.
      {"12 % into 18 %, double, FCP apart", 1000_d, 12_d, 18_d, 2_d, true, false, 1073.17_d, 73.17_d, 21.46_d},
      // (1000 - 120) / 0.80 = 1100.00; 198.00 - 120; FCP 22.00.
      {"12 % into 18 %, double, FCP grossed up", 1000_d, 12_d, 18_d, 2_d, true, true, 1100_d, 78_d, 22_d},
      // 1000 x 18 % - 1000 x 12 %; FCP 20.00.
      {"12 % into 18 %, single", 1000_d, 12_d, 18_d, 2_d, false, false, 1000_d, 60_d, 20_d},
      // (500 - 20) / 0.795 = 603.7736 -> 603.77; x 20.5 % = 123.77; - 20 = 103.77.
      {"4 % into 20.5 %, double", 500_d, 4_d, 20.5_d, 0_d, true, false, 603.77_d, 103.77_d, 0_d},
      {"the same rate, double", 1000_d, 18_d, 18_d, 0_d, true, false, 1000_d, 0_d, 0_d},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TDifal D = CalculaDifal(C.Valor, C.Inter, C.Interna, C.Fcp, C.Dupla, C.FcpNaDupla);
    EXPECT_VALOR(D.Base, C.Base);
    EXPECT_VALOR(D.Difal, C.Difal);
    EXPECT_VALOR(D.Fcp, C.ValorFcp);
  }
}

TEST(CalculaFcpProprio, BaseVezesPercentual) {
  EXPECT_VALOR(CalculaFcpProprio(1000_d, 2_d), 20);
  EXPECT_VALOR(CalculaFcpProprio(1234.56_d, 1_d), 12.35_d);  // 12.3456
  EXPECT_VALOR(CalculaFcpProprio(850.25_d, 2_d), 17.01_d);   // 17.005
  EXPECT_VALOR(CalculaFcpProprio(0_d, 2_d), 0);
  EXPECT_VALOR(CalculaFcpProprio(1000_d, 0_d), 0);
}

TEST(CalculaIcmsDiferido, OperacaoDiferidoEDevido) {
  const struct {
    TDecimal Base, Aliquota, Perc, Operacao, Diferido, Icms;
  } Casos[] = {
      {1000_d, 18_d, 33.33_d, 180_d, 59.99_d, 120.01_d},  // 180 x 33.33 % = 59.994
      {1000_d, 18_d, 41.67_d, 180_d, 75.01_d, 104.99_d},  // 75.006
      {1000_d, 18_d, 100_d, 180_d, 180_d, 0_d},
      {1000_d, 18_d, 0_d, 180_d, 0_d, 180_d},
      {1000_d, 12_d, 50_d, 120_d, 60_d, 60_d},
      {333.33_d, 18_d, 33.33_d, 60_d, 20_d, 40_d},  // 59.9994 -> 60.00; 19.998 -> 20.00
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Base.ParaTexto() + " at " + C.Aliquota.ParaTexto() + " deferred " + C.Perc.ParaTexto());
    const TIcmsDiferido R = CalculaIcmsDiferido(C.Base, C.Aliquota, C.Perc);
    EXPECT_VALOR(R.Operacao, C.Operacao);
    EXPECT_VALOR(R.Diferido, C.Diferido);
    EXPECT_VALOR(R.Icms, C.Icms);
  }
}

TEST(CalculaValorIcmsST, DeducoesECargaMedia) {
  // ST base 1624.00 at 18 % = 292.32; own ICMS 1200.00 at 18 % = 216.00.
  EXPECT_VALOR(CalculaValorIcmsST(false, false, 1200_d, 1624_d, 18_d, 216_d, 18_d), 76.32_d);
  // Simples: the own operation at 12 % (144.00) is deducted too.
  EXPECT_VALOR(CalculaValorIcmsST(true, false, 1200_d, 1624_d, 18_d, 0_d, 12_d), 148.32_d);
  EXPECT_VALOR(CalculaValorIcmsST(true, false, 1200_d, 1624_d, 18_d, 10_d, 12_d), 138.32_d);
  EXPECT_VALOR(CalculaValorIcmsST(false, false, 1200_d, 1624_d, 18_d, 400_d, 18_d), 0);  // never negative
  // Average load: nothing deducted.
  EXPECT_VALOR(CalculaValorIcmsST(false, true, 1200_d, 1624_d, 18_d, 400_d, 18_d), 292.32_d);
  EXPECT_VALOR(CalculaValorIcmsST(false, false, 1200_d, 0_d, 18_d, 0_d, 18_d), 0);
  EXPECT_VALOR(CalculaValorIcmsST(false, true, 1200_d, 1624_d, 0_d, 0_d, 18_d), 0);
  EXPECT_VALOR(CalculaValorIcmsST(false, false, 1200_d, 1624_d, 0_d, 216_d, 18_d), 0);
}

TEST(CalculaValorFcpST, SoComBaseEPercentual) {
  EXPECT_VALOR(CalculaValorFcpST(1624_d, 2_d), 32.48_d);
  EXPECT_VALOR(CalculaValorFcpST(100.25_d, 2_d), 2.01_d);  // 2.005 -> 2.01
  EXPECT_VALOR(CalculaValorFcpST(1624_d, 0_d), 0);
  EXPECT_VALOR(CalculaValorFcpST(0_d, 2_d), 0);
}

TEST(CalculaCreditoIcmsSimples, BaseEAliquota) {
  // Goods 1000, freight 50, insurance 20, other 30, discount 40: 1060.00.
  EXPECT_VALOR(CalculaCreditoIcmsSimples(1, 1000_d, 0_d, 50_d, 20_d, 30_d, 40_d, 1.25_d), 13.25_d);
  // Not rounded: 1060 * 2.56 / 100 = 27.136.
  EXPECT_VALOR(CalculaCreditoIcmsSimples(4, 1000_d, 0_d, 50_d, 20_d, 30_d, 40_d, 2.56_d), 27.136_d);
  // Raw material 600 takes the place of the goods: 660 * 2.56 / 100 = 16.896.
  EXPECT_VALOR(CalculaCreditoIcmsSimples(4, 1000_d, 600_d, 50_d, 20_d, 30_d, 40_d, 2.56_d), 16.896_d);
  EXPECT_VALOR(CalculaCreditoIcmsSimples(2, 1000_d, 0_d, 50_d, 20_d, 30_d, 40_d, 2.56_d), 0);
  EXPECT_VALOR(CalculaCreditoIcmsSimples(1, 1000_d, 0_d, 50_d, 20_d, 30_d, 40_d, 0_d), 0);
  EXPECT_VALOR(CalculaCreditoIcmsSimples(1, 10_d, 0_d, 0_d, 0_d, 0_d, 40_d, 2.56_d), 0);  // base -30
}

TEST(CalculaBaseIpi, DespesasImportacaoESimples) {
  const struct {
    const char* Caso;
    TDecimal Obtido;
    TDecimal Esperado;
  } Casos[] = {
      {"with extras", CalculaBaseIpi(1, false, false, 1000_d, false, 0_d, "S", 50_d, 20_d, 30_d, 0_d), 1100_d},
      {"without extras", CalculaBaseIpi(1, false, false, 1000_d, false, 0_d, "N", 50_d, 20_d, 30_d, 0_d), 1000_d},
      {"only the text S", CalculaBaseIpi(1, false, false, 1000_d, false, 0_d, "s", 50_d, 20_d, 30_d, 0_d), 1000_d},
      {"import with II", CalculaBaseIpi(2, true, false, 1000_d, false, 80_d, "S", 50_d, 20_d, 30_d, 0_d), 1180_d},
      {"CIF holds the II", CalculaBaseIpi(7, true, true, 1000_d, false, 80_d, "N", 50_d, 20_d, 30_d, 0_d), 1000_d},
      {"Simples", CalculaBaseIpi(1, false, false, 1000_d, true, 80_d, "S", 50_d, 20_d, 30_d, 0_d), 0_d},
      {"Simples importing", CalculaBaseIpi(1, true, false, 1000_d, true, 80_d, "N", 0_d, 0_d, 0_d, 0_d), 1080_d},
      {"no IPI base", CalculaBaseIpi(3, false, false, 1000_d, false, 80_d, "S", 50_d, 20_d, 30_d, 0_d), 0_d},
      {"never negative", CalculaBaseIpi(1, false, false, -10_d, false, 0_d, "N", 0_d, 0_d, 0_d, 0_d), 0_d},
      // The unconditional discount leaves the base: 1000 - 80 at 5 % is 46.00.
      {"discount", CalculaBaseIpi(1, false, false, 1000_d, false, 0_d, "N", 0_d, 0_d, 0_d, 80_d), 920_d},
      {"discount and extras", CalculaBaseIpi(1, false, false, 1000_d, false, 0_d, "S", 50_d, 20_d, 30_d, 80_d), 1020_d},
      {"discount on an import", CalculaBaseIpi(2, true, false, 1000_d, false, 80_d, "N", 0_d, 0_d, 0_d, 100_d), 980_d},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_VALOR(C.Obtido, C.Esperado);
  }
}

TEST(CalculaValorIpi, PorSituacao) {
  EXPECT_VALOR(CalculaValorIpi(1, 920_d, 5_d, 0_d), 46);
  EXPECT_VALOR(CalculaValorIpi(1, 1100_d, 5_d, 9_d), 55);
  EXPECT_VALOR(CalculaValorIpi(1, 1234.56_d, 3.25_d, 9_d), 40.12_d);  // 40.1232
  EXPECT_VALOR(CalculaValorIpi(7, 1100_d, 10_d, 9_d), 110);
  EXPECT_VALOR(CalculaValorIpi(7, 1100_d, 0_d, 12.34_d), 12.34_d);  // the value given
  EXPECT_VALOR(CalculaValorIpi(2, 1100_d, 10_d, 12.34_d), 12.34_d);
  EXPECT_VALOR(CalculaValorIpi(3, 1100_d, 10_d, 12.34_d), 0);
  EXPECT_VALOR(CalculaValorIpi(1, 1100_d, 0_d, 12.34_d), 0);
}

TEST(ImpostoDeImportacao, BaseEValor) {
  EXPECT_VALOR(CalculaBaseII(true, false, 1000_d, 10_d), 1000);
  EXPECT_VALOR(CalculaBaseII(true, true, 1100_d, 10_d), 1000);          // 1100 / 110 * 100
  EXPECT_VALOR(CalculaBaseII(true, true, 1000_d, 12_d), 892.857143_d);  // 100000 / 112 = 892.8571428..., not rounded
  EXPECT_VALOR(CalculaBaseII(false, true, 1100_d, 10_d), 0);
  EXPECT_VALOR(CalculaBaseII(true, false, -5_d, 10_d), 0);
  EXPECT_VALOR(CalculaValorII(1000_d, 14_d), 140);
  EXPECT_VALOR(CalculaValorII(892.86_d, 12_d), 107.14_d);  // 107.1432
  EXPECT_VALOR(CalculaValorII(0_d, 14_d), 0);
  EXPECT_VALOR(CalculaValorII(1000_d, 0_d), 0);
}

TEST(CalculaBasePisCofins, ParcelasDaBase) {
  // Goods 1000, freight 50, insurance 20, other 30, discount 40, II 80, ICMS 180.
  const auto Base = [](int Situacao, bool Importacao, bool Cif, bool Despesas, bool DeduzIcms) {
    return CalculaBasePisCofins(Situacao, Importacao, Cif, Despesas, 1000_d, 50_d, 20_d, 30_d, 40_d, 80_d, DeduzIcms,
                                180_d);
  };
  EXPECT_VALOR(Base(1, false, false, false, false), 960);  // 1000 - 40
  EXPECT_VALOR(Base(50, false, false, true, false), 1060); // + 100 extras
  EXPECT_VALOR(Base(70, false, false, true, true), 880);   // - 180 ICMS
  EXPECT_VALOR(Base(1, true, false, false, true), 1060);   // import: extras, ICMS kept
  EXPECT_VALOR(Base(1, true, true, false, false), 980);    // CIF: - 80 II
  EXPECT_VALOR(Base(49, false, false, true, false), 0);
  EXPECT_VALOR(Base(71, false, false, true, false), 0);
  EXPECT_VALOR(CalculaBasePisCofins(1, false, false, false, 10_d, 0_d, 0_d, 0_d, 40_d, 0_d, false, 0_d), 0);
}

TEST(ValoresPisCofins, PorAliquotaEPorUnidade) {
  EXPECT_VALOR(CalculaValorPis(960_d, 1.65_d), 15.84_d);
  EXPECT_VALOR(CalculaValorCofins(960_d, 7.6_d), 72.96_d);
  EXPECT_VALOR(CalculaValorPis(1234.56_d, 1.65_d), 20.37_d);    // 20.37024
  EXPECT_VALOR(CalculaValorCofins(1234.56_d, 7.6_d), 93.83_d);  // 93.82656
  EXPECT_VALOR(CalculaValorPis(960_d, 0_d), 0);
  EXPECT_VALOR(CalculaValorCofins(960_d, 0_d), 0);
  EXPECT_VALOR(CalculaValorPisPorUnidade(3.5_d, 0.1234_d), 0.43_d);    // 0.4319
  EXPECT_VALOR(CalculaValorCofinsPorUnidade(10_d, 0.0125_d), 0.13_d);  // 0.125, half away from zero
  EXPECT_VALOR(CalculaValorCofinsPorUnidade(2_d, 0.5678_d), 1.14_d);   // 1.1356
}

// Values that fall on or next to half a cent, each worked by hand: the exact
// value is rounded once, half away from zero.
TEST(ArredondamentoNoMeioCentavo, CasosCalculadosAMao) {
  const struct {
    const char* Caso;
    TDecimal Obtido, Esperado;
  } Casos[] = {
      {"ICMS 100.05 x 18 % = 18.009", CalculaValorIcms(100.05_d, 18_d), 18.01_d},
      {"ICMS 33.335 x 12 % = 4.0002", CalculaValorIcms(33.335_d, 12_d), 4.00_d},
      {"ICMS 0.25 x 18 % = 0.045", CalculaValorIcms(0.25_d, 18_d), 0.05_d},
      {"ICMS 1.45 x 10 % = 0.145", CalculaValorIcms(1.45_d, 10_d), 0.15_d},
      {"ICMS -1.45 x 10 % = -0.145", CalculaValorIcms(-1.45_d, 10_d), -0.15_d},
      {"IPI 2.01 x 50 % = 1.005", CalculaValorIpi(1, 2.01_d, 50_d, 0_d), 1.01_d},
      {"PIS 267.50 x 1 % = 2.675", CalculaValorPis(267.50_d, 1_d), 2.68_d},
      {"COFINS 7 x 0.145 a unit = 1.015", CalculaValorCofinsPorUnidade(7_d, 0.145_d), 1.02_d},
      {"PIS 1 x 1.005 a unit = 1.005", CalculaValorPisPorUnidade(1_d, 1.005_d), 1.01_d},
      {"PIS 2.5 x 0.0042 a unit = 0.0105", CalculaValorPisPorUnidade(2.5_d, 0.0042_d), 0.01_d},
      {"FCP 0.75 x 2 % = 0.015", CalculaFcpProprio(0.75_d, 2_d), 0.02_d},
      {"deferred 45.00 x 10.1 % = 4.545", CalculaIcmsDiferido(250_d, 18_d, 10.1_d).Diferido, 4.55_d},
      {"ICMS left 45.00 - 4.55", CalculaIcmsDiferido(250_d, 18_d, 10.1_d).Icms, 40.45_d},
      // 50.02 / 0.80 = 62.525
      {"kind 8 at 20 %",
       CalculaBaseIcms(1, false, false, false, false, 8, 50.02_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d, 0_d,
                       20_d, false),
       62.53_d},
      // 250.00 x 66.67 % = 166.675; x 1.40 = 233.345, unrounded; its column gives 233.35
      {"ST 250.00 less 33.33 %, margin 40 %", CalculaBaseIcmsST(2, false, false, 250_d, 0_d, 0_d, 0_d, 40_d, 33.33_d),
       233.345_d},
      {"ST 233.345 at the column", CalculaBaseIcmsST(2, false, false, 250_d, 0_d, 0_d, 0_d, 40_d, 33.33_d).ComEscala(2),
       233.35_d},
      // 100.07 x 66.67 % = 66.716669 (66.72 would give 93.408 -> 93.41); x 1.40 = 93.4033366
      {"ST 100.07 less 33.33 %, margin 40 %",
       CalculaBaseIcmsST(2, false, false, 100.07_d, 0_d, 0_d, 0_d, 40_d, 33.33_d), 93.403337_d},
      {"ST 93.4033366 at the column",
       CalculaBaseIcmsST(2, false, false, 100.07_d, 0_d, 0_d, 0_d, 40_d, 33.33_d).ComEscala(2), 93.40_d},
      // 233.35 x 18 % = 42.003 -> 42.00, less the own 250.00 x 12 % = 30.00
      {"ST value on 233.35", CalculaValorIcmsST(false, false, 250_d, 233.35_d, 18_d, 30_d, 12_d), 12.00_d},
      // 50.02 x 4 % = 2.0008 -> 2.00; 48.02 / 0.80 = 60.025
      {"double base 4 % into 20 %", CalculaDifal(50.02_d, 4_d, 20_d, 0_d, true, false).Base, 60.03_d},
      // 60.03 x 20 % = 12.006 -> 12.01, less 2.00
      {"difference on 60.03", CalculaDifal(50.02_d, 4_d, 20_d, 0_d, true, false).Difal, 10.01_d},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_VALOR(C.Obtido, C.Esperado);
  }
}

// Bases and values keep the cents of large amounts.
TEST(ArredondamentoNoMeioCentavo, ValoresGrandes) {
  EXPECT_VALOR(CalculaValorIcms(12345678901.25_d, 18_d), 2222222202.23_d);  // 2222222202.225
  EXPECT_VALOR(CalculaBaseIcmsST(2, false, false, 9876543210.99_d, 0_d, 0_d, 0_d, 40_d, 33.33_d),
               9218567902.273846_d);  // x 0.93338 = 9218567902.2738462
}
