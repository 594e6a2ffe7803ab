// An order's apportionment, service withholdings, Free Zone relief and
// totals as tables of cases, the amounts worked out by hand.
#include "regras/vendas/TotaisPedido.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/regras/vendas/DecimalTexto.h"

namespace R = RegrasPedidoVenda;

namespace {

TDateTime Hoje() { return Date(); }

R::TItemTotais Mercadoria(const char* Valor) {
  R::TItemTotais I;
  I.IncorporaNoTotal = true;
  I.Quantidade = Exato("1");
  I.ValorTotal = Exato(Valor);
  return I;
}

R::TItemTotais Servico(const char* Valor) {
  R::TItemTotais I = Mercadoria(Valor);
  I.Servico = true;
  return I;
}

R::TEntradaTotais PessoaJuridica(TDateTime Emissao) {
  R::TEntradaTotais E;
  E.DataEmissao = Emissao;
  E.PessoaJuridica = true;
  E.Percentuais = {
      .Iss = Exato("0"), .Ir = Exato("1.5"), .Pis = Exato("0.65"), .Cofins = Exato("3"), .Csll = Exato("1")};
  return E;
}

// The four shares as texts.
struct TQuotasTexto {
  const char *Desconto = "0", *Frete = "0", *Seguro = "0", *DespAcessoria = "0";
  R::TRateio Decimal() const { return {Exato(Desconto), Exato(Frete), Exato(Seguro), Exato(DespAcessoria)}; }
};

void ConfereRateio(const R::TRateio& Q, const TQuotasTexto& Esperado) {
  EXPECT_EQ(Q.Desconto, Exato(Esperado.Desconto));
  EXPECT_EQ(Q.Frete, Exato(Esperado.Frete));
  EXPECT_EQ(Q.Seguro, Exato(Esperado.Seguro));
  EXPECT_EQ(Q.DespAcessoria, Exato(Esperado.DespAcessoria));
}

}  // namespace

TEST(TotaisPedido, RateioDaAoUltimoOResto) {
  struct TItemTexto {
    bool Incorpora;
    const char *Valor, *Peso;
  };
  const struct {
    const char* Nome;
    std::vector<TItemTexto> Itens;
    TQuotasTexto Cabecalho;
    std::vector<TQuotasTexto> Esperado;
  } Casos[] = {
      {"desconto sobre tres itens iguais",
       {{true, "100", "0"}, {true, "100", "0"}, {true, "100", "0"}},
       {"10"},
       {{"3.33"}, {"3.33"}, {"3.34"}}},
      {"frete pelo peso, item sem peso conta 1",
       {{true, "500", "0"}, {true, "100", "3"}},
       {"0", "10"},
       {{"0", "2.5"}, {"0", "7.5"}}},
      {"seguro e despesas pelo valor, item fora do total sem quota",
       {{true, "300", "1"}, {false, "900", "1"}, {true, "100", "1"}},
       {"0", "0", "8", "4"},
       {{"0", "0", "6", "3"}, {}, {"0", "0", "2", "1"}}},
      {"total de mercadorias zero", {{true, "0", "2"}, {true, "0", "0"}}, {"10", "5", "3", "1"}, {{}, {}}},
      {"todos os quatro, o ultimo fecha cada um",
       {{true, "33.33", "1.5"}, {true, "66.67", "0"}, {true, "0.01", "2.25"}},
       {"1", "7", "0.1", "0.07"},
       {{"0.33", "2.21", "0.03", "0.02"}, {"0.67", "1.47", "0.07", "0.05"}, {"0", "3.32", "0", "0"}}},
      // 4,52 × 10,05 / 60,30 = 0,7533…; 4,52 × 20,10 / 60,30 = 1,5066…; the
      // freight of 10,00 over weights 1, 2 and 1; 1,00 × 10,05 / 60,30 = 0,1666….
      {"tres itens com desconto, frete e seguro",
       {{true, "10.05", "1"}, {true, "20.10", "2"}, {true, "30.15", "0"}},
       {"4.52", "10", "1"},
       {{"0.75", "2.5", "0.17"}, {"1.51", "5", "0.33"}, {"2.26", "2.5", "0.5"}}},
      // 0,05 × 0,50 / 1,00 = 0,025: half up to 0,03, the last the rest.
      {"meio centavo", {{true, "0.5", "1"}, {true, "0.5", "1"}}, {"0.05"}, {{"0.03"}, {"0.02"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<R::TItemRateio> Itens;
    for (const TItemTexto& I : C.Itens) Itens.push_back({I.Incorpora, Exato(I.Valor), Exato(I.Peso)});
    const std::vector<R::TRateio> Q = R::RateiaPedido(Itens, C.Cabecalho.Decimal());
    ASSERT_EQ(Q.size(), C.Esperado.size());
    for (size_t I = 0; I < Q.size(); ++I) {
      SCOPED_TRACE(I);
      ConfereRateio(Q[I], C.Esperado[I]);
    }
  }
}

TEST(TotaisPedido, Totais) {
  const TDateTime Lei = EncodeDate(2015, 6, 22);
  struct TEsperado {
    const char *ValorIr, *OutrosImpServ, *Pis, *Cofins, *Csll, *DescontoValor, *ValorIcmsZFM, *TotalLiquido;
  };
  struct TCaso {
    std::string Nome;
    std::vector<R::TItemTotais> Itens;
    R::TEntradaTotais Entrada;
    TEsperado Esperado;
  };
  const auto ComIr = [](R::TEntradaTotais E, const char* Ir) {
    E.Percentuais.Ir = Exato(Ir);
    return E;
  };
  const auto PisoMensalAte22 = [](R::TEntradaTotais E) {
    E.Limites.InicioRetencaoPorNota = EncodeDate(2015, 6, 23);
    return E;
  };
  const auto ZonaFranca = [](bool Simples) {
    R::TEntradaTotais E;
    E.DataEmissao = Date();
    E.MotivoIsencaoIcms = 8;
    E.DescontaImpostosZFM = true;
    E.OperacaoVenda = true;
    E.SimplesNacional = Simples;
    return E;
  };
  const auto Desconto = [](const char* Percentual) {
    R::TEntradaTotais E;
    E.DescontoPercentual = Exato(Percentual);
    return E;
  };
  R::TEntradaTotais Tipo8;
  Tipo8.TipoCalculoIcms = 8;
  R::TItemTotais ComIcms = Mercadoria("1000");
  ComIcms.ValorIcms = Exato("180");
  ComIcms.BaseIcms = Exato("1000");
  R::TItemTotais ForaDoTotal = Mercadoria("400");
  ForaDoTotal.IncorporaNoTotal = false;
  R::TEntradaTotais PessoaFisica = PessoaJuridica(Hoje());
  PessoaFisica.PessoaJuridica = false;
  R::TEntradaTotais Todos = Desconto("7.5");
  Todos.ValorFrete = Exato("10");
  Todos.ValorSeguro = Exato("1");
  R::TItemTotais Pesado = Mercadoria("20.10");
  Pesado.PesoBruto = Exato("2");
  const std::vector<TCaso> Casos = {
      {"servicos 4.000,00 hoje",
       {Servico("4000")},
       PessoaJuridica(Hoje()),
       {"60", "186", "26", "120", "40", "0", "0", "3754"}},
      // From 22/06/2015 each document on its own value.
      {"servicos 4.000,00 em 22/06/2015",
       {Servico("4000")},
       PessoaJuridica(Lei),
       {"60", "186", "26", "120", "40", "0", "0", "3754"}},
      {"servicos 4.000,00 em 21/06/2015, abaixo do piso mensal",
       {Servico("4000")},
       PessoaJuridica(Lei - 1),
       {"60", "0", "0", "0", "0", "0", "0", "3940"}},
      {"servicos 4.000,00 em 22/06/2015 com o piso mensal ate essa data",
       {Servico("4000")},
       PisoMensalAte22(PessoaJuridica(Lei)),
       {"60", "0", "0", "0", "0", "0", "0", "3940"}},
      {"servicos 6.000,00 hoje",
       {Servico("6000")},
       PessoaJuridica(Hoje()),
       {"90", "279", "39", "180", "60", "0", "0", "5631"}},
      {"servicos 6.000,00 em 22/06/2015",
       {Servico("6000")},
       PessoaJuridica(Lei),
       {"90", "279", "39", "180", "60", "0", "0", "5631"}},
      {"215,05: 1,40 + 6,45 + 2,15 = 10,00 nao retidos",
       {Servico("215.05")},
       ComIr(PessoaJuridica(Hoje()), "0"),
       {"0", "0", "0", "0", "0", "0", "0", "215.05"}},
      {"215,17: 1,40 + 6,46 + 2,15 = 10,01 retidos",
       {Servico("215.17")},
       ComIr(PessoaJuridica(Hoje()), "0"),
       {"0", "10.01", "1.40", "6.46", "2.15", "0", "0", "205.16"}},
      {"IR de 10,00 nao retido",
       {Servico("1000")},
       ComIr(PessoaJuridica(Lei - 1), "1"),
       {"0", "0", "0", "0", "0", "0", "0", "1000"}},
      {"IR de 10,01 retido",
       {Servico("1001")},
       ComIr(PessoaJuridica(Lei - 1), "1"),
       {"10.01", "0", "0", "0", "0", "0", "0", "990.99"}},
      {"servicos a pessoa fisica", {Servico("6000")}, PessoaFisica, {"0", "0", "0", "0", "0", "0", "0", "6000"}},
      {"zona franca", {Mercadoria("1000")}, ZonaFranca(false), {"0", "0", "0", "0", "0", "0", "70", "930"}},
      {"zona franca sob o Simples",
       {Mercadoria("1000")},
       ZonaFranca(true),
       {"0", "0", "0", "0", "0", "0", "0", "1000"}},
      {"tipo de calculo 8 soma o ICMS", {ComIcms}, Tipo8, {"0", "0", "0", "0", "0", "0", "0", "1180"}},
      {"desconto de 10 % sobre mercadorias e servicos",
       {Mercadoria("250"), Servico("50")},
       Desconto("10"),
       {"0", "0", "0", "0", "0", "30", "0", "270"}},
      // 5 % of 20,10 = 1,005: half up to 1,01.
      {"desconto no meio centavo",
       {Mercadoria("20.10")},
       Desconto("5"),
       {"0", "0", "0", "0", "0", "1.01", "0", "19.09"}},
      // 7,5 % of 60,30 = 4,5225 → 4,52; 60,30 + 10,00 + 1,00 - 4,52.
      {"tres itens com desconto, frete e seguro",
       {Mercadoria("10.05"), Pesado, Mercadoria("30.15")},
       Todos,
       {"0", "0", "0", "0", "0", "4.52", "0", "66.78"}},
      {"natureza que nao incorpora ao total",
       {Mercadoria("100"), ForaDoTotal},
       {},
       {"0", "0", "0", "0", "0", "0", "0", "100"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<R::TItemTotais> Itens = C.Itens;
    const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, C.Entrada);
    EXPECT_EQ(T.Retencoes.Ir, Exato(C.Esperado.ValorIr));
    EXPECT_EQ(T.Retencoes.OutrosImpServ, Exato(C.Esperado.OutrosImpServ));
    EXPECT_EQ(T.Retencoes.Pis, Exato(C.Esperado.Pis));
    EXPECT_EQ(T.Retencoes.Cofins, Exato(C.Esperado.Cofins));
    EXPECT_EQ(T.Retencoes.Csll, Exato(C.Esperado.Csll));
    EXPECT_EQ(T.DescontoValor, Exato(C.Esperado.DescontoValor));
    EXPECT_EQ(T.ValorIcmsZFM, Exato(C.Esperado.ValorIcmsZFM));
    EXPECT_EQ(T.TotalLiquido, Exato(C.Esperado.TotalLiquido));
  }
}

// The shares of the three items with discount, freight and insurance above,
// written to the items by the totals.
TEST(TotaisPedido, TotaisGravamAsQuotasDosItens) {
  std::vector<R::TItemTotais> Itens = {Mercadoria("10.05"), Mercadoria("20.10"), Mercadoria("30.15")};
  Itens[1].PesoBruto = Exato("2");
  R::TEntradaTotais E;
  E.DescontoPercentual = Exato("7.5");
  E.ValorFrete = Exato("10");
  E.ValorSeguro = Exato("1");
  const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
  EXPECT_EQ(T.TotalBruto, Exato("60.30"));
  const TQuotasTexto Esperado[] = {{"0.75", "2.5", "0.17"}, {"1.51", "5", "0.33"}, {"2.26", "2.5", "0.5"}};
  for (size_t I = 0; I < Itens.size(); ++I) {
    SCOPED_TRACE(I);
    ConfereRateio(Itens[I].Rateio, Esperado[I]);
  }
}

TEST(TotaisPedido, ZonaFrancaComPisECofinsDoTipoDePedido) {
  for (const bool Motivo8 : {true, false}) {
    SCOPED_TRACE(Motivo8);
    std::vector<R::TItemTotais> Itens = {Mercadoria("1000")};
    R::TEntradaTotais E;
    E.MotivoIsencaoIcms = Motivo8 ? 8 : 7;
    E.DescontaImpostosZFM = true;
    E.OperacaoVenda = true;
    E.Percentuais.Pis = Exato("1.65");
    E.Percentuais.Cofins = Exato("7.6");
    const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
    EXPECT_EQ(T.ValorPisZFM, Exato(Motivo8 ? "16.5" : "0"));
    EXPECT_EQ(T.ValorCofinsZFM, Exato(Motivo8 ? "76" : "0"));
    // 1.000,00 - 70,00 - 16,50 - 76,00.
    EXPECT_EQ(T.TotalLiquido, Exato(Motivo8 ? "837.5" : "1000"));
  }
}

TEST(TotaisPedido, RateioPesosEVolumes) {
  std::vector<R::TItemTotais> Itens = {Mercadoria("100"), Mercadoria("100")};
  Itens[0].PesoBruto = Exato("1.2346");
  Itens[0].PesoLiquido = Exato("1");
  Itens[0].Quantidade = Exato("2.5");
  Itens[1].Quantidade = Exato("3");
  R::TEntradaTotais E;
  E.ValorFrete = Exato("9");
  E.TotalizaPesoNoPedido = true;
  E.SomaQuantidadeVolumes = true;
  const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
  EXPECT_EQ(T.PesoBruto, Exato("1.235"));
  EXPECT_EQ(T.PesoLiquido, Exato("1"));
  EXPECT_EQ(T.Volumes, 5);
  // 9,00 × 1,2346 / 2,2346 = 4,9723…; the rest to the last.
  EXPECT_EQ(Itens[0].Rateio.Frete, Exato("4.97"));
  EXPECT_EQ(Itens[1].Rateio.Frete, Exato("4.03"));
  EXPECT_EQ(T.TotalLiquido, Exato("209"));

  // Without amounts to spread the shares stay as they were, unless forced.
  Itens[0].Rateio.Frete = Exato("4");
  R::TEntradaTotais SemValores;
  R::CalculaTotaisPedido(Itens, SemValores);
  EXPECT_EQ(Itens[0].Rateio.Frete, Exato("4"));
  SemValores.ForcaRateio = true;
  R::CalculaTotaisPedido(Itens, SemValores);
  EXPECT_EQ(Itens[0].Rateio.Frete, Exato("0"));
}

TEST(TotaisPedido, PlanoAnteriorSeparaOsImpostosDaPrimeiraParcela) {
  const struct {
    bool St, Ipi;
    const char *E, *P;
  } Casos[] = {
      {false, false, "0", "1000"}, {true, false, "120", "880"}, {false, true, "50", "950"}, {true, true, "170", "830"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.St) + std::to_string(C.Ipi));
    const R::TPlanoAnterior P = R::PlanoAnterior(Exato("1000"), C.St, C.Ipi, Exato("100"), Exato("20"), Exato("50"));
    EXPECT_EQ(P.ImpostosPrimeiraParcela, Exato(C.E));
    EXPECT_EQ(P.ValorSemImpostos, Exato(C.P));
  }
}

// 1.000 items of 0,10 with 0,01 of ICMS and 1.000 of 0,015 typed at six
// decimals: 100,00, 10,00 and 15,00 by hand.
TEST(TotaisPedido, SomaDecimalDeMilItens) {
  std::vector<R::TItemTotais> Itens;
  for (int I = 0; I < 1000; ++I) {
    Itens.push_back(Mercadoria("0.10"));
    Itens.back().ValorIcms = Exato("0.01");
    Itens.back().BaseIpi = Exato("0.015");
  }
  R::TEntradaTotais E;
  E.ValorFrete = Exato("0.3");
  const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
  EXPECT_EQ(T.TotalBruto, Exato("100"));
  EXPECT_EQ(T.TotalIcms, Exato("10"));
  EXPECT_EQ(T.BaseIpi, Exato("15"));
  EXPECT_EQ(T.TotalLiquido, Exato("100.3"));
  TDecimal Frete;
  for (const R::TItemTotais& I : Itens) Frete += I.Rateio.Frete;
  EXPECT_EQ(Frete, Exato("0.3"));
  // 0,30 by weight 1 of 1.000: 0,0003 is 0,00 to each but the last, which takes 0,30.
  EXPECT_EQ(Itens.front().Rateio.Frete, Exato("0"));
  EXPECT_EQ(Itens.back().Rateio.Frete, Exato("0.3"));
}
