// An invoice's item sums, service retentions and total without a window.
#include "regras/faturamento/TotaisNota.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/funcoes/LibFuncoesNumero.h"

namespace {

namespace RTN = RegrasTotaisNota;

// What a two-decimal field keeps of a value.
double Gravado(long double Valor) { return static_cast<double>(Arredonda(2, Valor)); }

constexpr RTN::TOperacaoRetencoes OperacaoPadrao{
    .PercentualInss = 11, .PercentualIr = 1.5, .PercentualPis = 0.65, .PercentualCofins = 3, .PercentualCsll = 1};

RTN::TEntradaRetencoes Empresa(long double Servicos) {
  return {.Servicos = Servicos,
          .BaseInssItens = 0,
          .PercentualIss = 5,
          .PessoaJuridica = true,
          .Pais = 1,
          .DataEmissao = EncodeDate(2024, 3, 10),
          .Operacao = OperacaoPadrao,
          .BaseIrAtual = 123.45};
}

TEST(TotaisNota, SomaCadaItemOndeConta) {
  RTN::TSomasNota S;
  RTN::SomaItemNota(S, {.Servico = true, .IncorporaNoTotal = true, .TributadoInss = true, .TipoCalculoPisCofins = 1,
                        .ValorTotal = 400, .ValorPis = 5.94, .ValorCofins = 27.36, .ValorTotalImpostos = 7,
                        .PesoBruto = 9, .ValorIcms = 9});
  RTN::SomaItemNota(S, {.Servico = true, .IncorporaNoTotal = true, .ValorTotal = 100});
  RTN::SomaItemNota(S, {.IncorporaNoTotal = true, .TipoCalculoPisCofins = 2, .ValorTotal = 1000, .ValorPis = 14.85,
                        .ValorCofins = 68.4, .ValorTotalImpostos = 270, .PesoBruto = 3.5, .PesoLiquido = 3,
                        .Quantidade = 10, .BaseIcms = 1136, .ValorIcms = 204.48, .ValorIpi = 100});
  RTN::SomaItemNota(S, {.IncorporaNoTotal = true, .TipoCalculoPisCofins = 7, .ValorTotal = 500, .ValorPis = 3,
                        .Quantidade = 5, .ValorIcms = 92.16});
  // Outside the total: only the products and the weights.
  RTN::SomaItemNota(S, {.IncorporaNoTotal = false, .ValorTotal = 80, .PesoBruto = 1, .Quantidade = 4, .ValorIcms = 1});
  const struct {
    const char* Soma;
    const TDecimal& Valor;
    const char* Esperado;
  } Somas[] = {{"Servicos", S.Servicos, "500"},
               {"BaseInssItens", S.BaseInssItens, "400"},
               {"PisServico", S.PisServico, "5.94"},
               {"Impostos", S.Impostos, "277"},
               {"Produtos", S.Produtos, "1580"},
               {"Mercadorias", S.Mercadorias, "1500"},
               {"PesoBruto", S.PesoBruto, "4.5"},
               {"Quantidade", S.Quantidade, "15"},
               {"Icms", S.Icms, "296.64"},
               {"PisMercadorias", S.PisMercadorias, "14.85"},
               {"CofinsMercadorias", S.CofinsMercadorias, "68.4"},
               {"Ipi", S.Ipi, "100"}};
  for (const auto& C : Somas) {
    SCOPED_TRACE(C.Soma);
    EXPECT_EQ(C.Valor, TDecimal::DeTexto(C.Esperado));
  }
}

// 1.000 items of 0,10 with ICMS 0,01: 100,00 and 10,00 by hand, which their
// doubles do not add up to; the total is the decimal one.
TEST(TotaisNota, SomaDecimalDeMilItens) {
  RTN::TSomasNota S;
  double Dupla = 0;
  for (int I = 0; I < 1000; ++I) {
    RTN::SomaItemNota(S, {.IncorporaNoTotal = true, .ValorTotal = 0.10L, .ValorIcms = 0.01});
    Dupla += 0.10;
  }
  ASSERT_NE(Dupla, 100.0);
  EXPECT_EQ(S.Mercadorias.ComEscala(2).ParaTexto(), "100.00");
  EXPECT_EQ(S.Icms.ComEscala(2).ParaTexto(), "10.00");
  EXPECT_EQ(RTN::TotalNotaSaida({.Mercadorias = S.Mercadorias, .ValorFrete = 0.3}).ParaTexto(), "100.30");
}

struct TCasoRetencao {
  std::string Caso;
  RTN::TEntradaRetencoes Entrada;
  RTN::TRetencoesAnteriores Anteriores;
  RTN::TRetencoesNota Esperado;  // as stored
  bool ConsultaAnteriores;
};

TEST(TotaisNota, RetencoesDosServicos) {
  const auto Com = [](RTN::TEntradaRetencoes E, auto Muda) {
    Muda(E);
    return E;
  };
  const TCasoRetencao Casos[] = {
      {"sem serviço", Empresa(0), {}, {.BaseIr = 123.45}, false},
      {"pessoa física", Com(Empresa(1000), [](auto& E) { E.PessoaJuridica = false; }), {}, {.Iss = 50, .BaseIr = 123.45},
       false},
      {"empresa no exterior", Com(Empresa(1000), [](auto& E) { E.Pais = 30; }), {}, {.Iss = 50, .BaseIr = 123.45},
       false},
      {"ISS arredondado ao gravar", Com(Empresa(333.33), [](auto& E) { E.PessoaJuridica = false; }), {},
       {.Iss = 16.67, .BaseIr = 123.45}, false},
      {"INSS 29,00 não retido", Com(Empresa(263.63), [](auto& E) { E.BaseInssItens = 263.63; }), {},
       {.Iss = 13.18, .BaseIr = 263.63, .Pis = 1.71, .Cofins = 7.91, .Csll = 2.64, .OutrosImpServ = 12.26}, true},
      {"INSS 29,0004 não retido", Com(Empresa(263.64), [](auto& E) { E.BaseInssItens = 263.64; }), {},
       {.Iss = 13.18, .BaseIr = 263.64, .Pis = 1.71, .Cofins = 7.91, .Csll = 2.64, .OutrosImpServ = 12.26}, true},
      // ISS 5 % of 263,70: 13,185, half up 13,19.
      {"INSS 29,01 retido", Com(Empresa(263.70), [](auto& E) { E.BaseInssItens = 263.70; }), {},
       {.Iss = 13.19, .BaseInss = 263.70, .Inss = 29.01, .BaseIr = 263.70, .Pis = 1.71, .Cofins = 7.91, .Csll = 2.64,
        .OutrosImpServ = 12.26},
       true},
      {"INSS com VT e equipamentos",
       Com(Empresa(1000),
           [](auto& E) {
             E.BaseInssItens = 1000;
             E.Operacao.AbateEquiptosVT = true;
           }),
       {},
       {.Iss = 50, .BaseInss = 800, .Inss = 88, .VTServico = 140, .EquiptosServico = 60, .BaseIr = 1000, .Ir = 15,
        .Pis = 6.5, .Cofins = 30, .Csll = 10, .OutrosImpServ = 46.5},
       true},
      {"sem percentual de INSS",
       Com(Empresa(1000),
           [](auto& E) {
             E.BaseInssItens = 1000;
             E.Operacao.PercentualInss = 0;
           }),
       {},
       {.Iss = 50, .BaseIr = 1000, .Ir = 15, .Pis = 6.5, .Cofins = 30, .Csll = 10, .OutrosImpServ = 46.5},
       true},
      {"IR 9,9999 não retido", Empresa(666.66), {},
       {.Iss = 33.33, .BaseIr = 666.66, .Pis = 4.33, .Cofins = 20, .Csll = 6.67, .OutrosImpServ = 31}, true},
      {"IR 10,00005 retido", Empresa(666.67), {},
       {.Iss = 33.33, .BaseIr = 666.67, .Ir = 10, .Pis = 4.33, .Cofins = 20, .Csll = 6.67, .OutrosImpServ = 31}, true},
      {"IR cumulativo", Com(Empresa(1000), [](auto& E) { E.IrCumulativo = true; }), {.Base = 5000, .Ir = 75},
       {.Iss = 50, .BaseIr = 6000, .Ir = 15, .Pis = 39, .Cofins = 180, .Csll = 60, .OutrosImpServ = 279}, true},
      {"até 22/06/2015 no piso",
       Com(Empresa(2000), [](auto& E) { E.DataEmissao = EncodeDate(2015, 6, 22); }), {.Base = 3000},
       {.Iss = 100, .BaseIr = 2000, .Ir = 30}, true},
      {"até 22/06/2015 acima do piso",
       Com(Empresa(2000.01), [](auto& E) { E.DataEmissao = EncodeDate(2015, 6, 22); }), {.Base = 3000},
       {.Iss = 100, .BaseIr = 2000.01, .Ir = 30, .Pis = 32.50, .Cofins = 150, .Csll = 50, .OutrosImpServ = 232.50},
       true},
      {"de 23/06/2015 abaixo de 10,00",
       Com(Empresa(200), [](auto& E) { E.DataEmissao = EncodeDate(2015, 6, 23); }), {},
       {.Iss = 10, .BaseIr = 200}, true},
      {"anteriores retiveram a mais", Empresa(100), {.Base = 1000, .Pis = 8, .Cofins = 40, .Csll = 12},
       {.Iss = 5, .BaseIr = 100}, true},
  };
  for (const TCasoRetencao& C : Casos) {
    SCOPED_TRACE(C.Caso);
    bool Consultou = false;
    const RTN::TRetencoesNota R = RTN::RetencoesNota(C.Entrada, [&] {
      Consultou = true;
      return C.Anteriores;
    });
    EXPECT_EQ(Consultou, C.ConsultaAnteriores);
    const RTN::TRetencoesNota& E = C.Esperado;
    EXPECT_EQ(Gravado(R.Iss), Gravado(E.Iss));
    EXPECT_EQ(Gravado(R.BaseInss), Gravado(E.BaseInss));
    EXPECT_EQ(Gravado(R.Inss), Gravado(E.Inss));
    EXPECT_EQ(Gravado(R.VTServico), Gravado(E.VTServico));
    EXPECT_EQ(Gravado(R.EquiptosServico), Gravado(E.EquiptosServico));
    EXPECT_EQ(Gravado(R.BaseIr), Gravado(E.BaseIr));
    EXPECT_EQ(Gravado(R.Ir), Gravado(E.Ir));
    EXPECT_EQ(Gravado(R.Pis), Gravado(E.Pis));
    EXPECT_EQ(Gravado(R.Cofins), Gravado(E.Cofins));
    EXPECT_EQ(Gravado(R.Csll), Gravado(E.Csll));
    EXPECT_EQ(Gravado(R.OutrosImpServ), Gravado(E.OutrosImpServ));
  }
}

// The floors compare the values before any rounding.
TEST(TotaisNota, PisosComparamSemArredondar) {
  const RTN::TRetencoesNota Iss = RTN::RetencoesNota(Empresa(333.33), [] { return RTN::TRetencoesAnteriores{}; });
  EXPECT_NEAR(static_cast<double>(Iss.Iss), 16.6665, 1e-9);
  const RTN::TRetencoesNota Ir = RTN::RetencoesNota(Empresa(666.67), [] { return RTN::TRetencoesAnteriores{}; });
  EXPECT_NEAR(static_cast<double>(Ir.Ir), 10.00005, 1e-9);
}

// The withheld taxes the receivable leaves out: IR, INSS, the ISS only where
// the operation withholds it, PIS + COFINS + CSLL.
TEST(TotaisNota, TotalRetido) {
  const struct {
    std::string Caso;
    RTN::TRetidoNota Retido;
    double Total;
  } Casos[] = {
      {"todos, ISS retido", {.RetemIss = true, .Ir = 6, .Inss = 44, .Iss = 20, .OutrosImpServ = 18.6}, 88.60},
      {"ISS não retido pela operação", {.Ir = 6, .Inss = 44, .Iss = 20, .OutrosImpServ = 18.6}, 68.60},
      {"só o INSS", {.Inss = 44}, 44},
      {"só o ISS retido", {.RetemIss = true, .Iss = 50}, 50},
      {"nada", {}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RTN::TotalRetido(C.Retido), TDecimal::DeDuplo(C.Total, 2));
  }
}

TEST(TotaisNota, TotalDaNota) {
  const struct {
    std::string Caso;
    RTN::TEntradaTotal Entrada;
    double Total;
  } Casos[] = {
      // 1500 + 400 + 60 + 100 - 190: the own ICMS and the withheld taxes stay out.
      {"nota inteira",
       {.Mercadorias = TDecimal(1500, 0),
        .Servicos = TDecimal(400, 0),
        .ValorFrete = 60,
        .TotalIcms = 296.64,
        .TotalIpi = 100,
        .ValorTotalDesconto = 190},
       1870},
      {"serviços", {.Servicos = TDecimal(1000, 0)}, 1000},
      {"o ICMS próprio fica fora do total", {.Mercadorias = TDecimal(1000, 0), .TotalIcms = 180}, 1000},
      {"ST, FCP-ST e IPI devolvido",
       {.Mercadorias = TDecimal(1000, 0), .ValorIcmsSubstTrib = 50, .ValorFCPST = 10, .ValorIpiDevolvido = 5},
       1065},
      {"Zona Franca",
       {.Mercadorias = TDecimal(1000, 0), .ValorIcmsZFM = 70, .ValorPisZFM = 16.5, .ValorCofinsZFM = 76},
       837.50},
      {"importação sem CIF",
       {.OperacaoImportacao = true,
        .TotalMercadorias = 1000,
        .ValorFrete = 10,
        .ValorSeguro = 5,
        .ValorDespAcessoria = 2,
        .DespesasAduaneiras = 300,
        .TotalIcms = 200,
        .TotalIpi = 100,
        .ValorPisMercadorias = 20,
        .ValorCofinsMercadorias = 90,
        .ValorII = 150,
        .ValorAFRMM = 250,
        .ValorTotalDesconto = 99},
       2127},
      {"importação com CIF",
       {.OperacaoImportacao = true, .UsaValorUnitarioCIF = true, .TotalMercadorias = 1000, .ValorII = 150},
       1000},
      // The import item of 10,000.00 with II 14 %, IPI 10 %, PIS 2.10 and
      // COFINS 9.65: each total equals its ICMS base, the tax inside it.
      {"item importado sem CIF",
       {.OperacaoImportacao = true,
        .TotalMercadorias = 10000,
        .DespesasAduaneiras = 300,
        .TotalIcms = 3131.34,
        .TotalIpi = 1140,
        .ValorPisMercadorias = 210,
        .ValorCofinsMercadorias = 965,
        .ValorII = 1400,
        .ValorAFRMM = 250},
       17396.34},
      {"item importado com CIF",
       {.OperacaoImportacao = true,
        .UsaValorUnitarioCIF = true,
        .TotalMercadorias = 10000,
        .DespesasAduaneiras = 300,
        .TotalIcms = 2761.62,
        .TotalIpi = 1000,
        .ValorPisMercadorias = 184.21,
        .ValorCofinsMercadorias = 846.49,
        .ValorII = 1228.07,
        .ValorAFRMM = 250},
       15342.32},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RTN::TotalNotaSaida(C.Entrada), TDecimal::DeDuplo(C.Total, 2));
  }
}

}  // namespace
