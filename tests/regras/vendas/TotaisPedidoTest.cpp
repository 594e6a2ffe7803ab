// An order's apportionment, service withholdings, Free Zone relief and
// totals as tables of cases.
#include "regras/vendas/TotaisPedido.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace R = RegrasPedidoVenda;

namespace {

TDateTime Hoje() { return Date(); }

R::TItemTotais Mercadoria(double Valor) {
  R::TItemTotais I;
  I.IncorporaNoTotal = true;
  I.Quantidade = 1;
  I.ValorTotal = Valor;
  return I;
}

R::TItemTotais Servico(double Valor) {
  R::TItemTotais I = Mercadoria(Valor);
  I.Servico = true;
  return I;
}

R::TEntradaTotais PessoaJuridica(TDateTime Emissao) {
  R::TEntradaTotais E;
  E.DataEmissao = Emissao;
  E.PessoaJuridica = true;
  E.Percentuais = {.Iss = 0, .Ir = 1.5, .Pis = 0.65, .Cofins = 3, .Csll = 1};
  return E;
}

}  // namespace

TEST(TotaisPedido, RateioDaAoUltimoOResto) {
  const struct {
    const char* Nome;
    std::vector<R::TItemRateio> Itens;
    R::TRateio Cabecalho;
    std::vector<R::TRateio> Esperado;
  } Casos[] = {
      {"desconto sobre tres itens iguais",
       {{true, 100, 0}, {true, 100, 0}, {true, 100, 0}},
       {10, 0, 0, 0},
       {{3.33, 0, 0, 0}, {3.33, 0, 0, 0}, {3.34, 0, 0, 0}}},
      {"frete pelo peso, item sem peso conta 1",
       {{true, 500, 0}, {true, 100, 3}},
       {0, 10, 0, 0},
       {{0, 2.5, 0, 0}, {0, 7.5, 0, 0}}},
      {"seguro e despesas pelo valor, item fora do total sem quota",
       {{true, 300, 1}, {false, 900, 1}, {true, 100, 1}},
       {0, 0, 8, 4},
       {{0, 0, 6, 3}, {0, 0, 0, 0}, {0, 0, 2, 1}}},
      {"total de mercadorias zero", {{true, 0, 2}, {true, 0, 0}}, {10, 5, 3, 1}, {{}, {}}},
      {"todos os quatro, o ultimo fecha cada um",
       {{true, 33.33, 1.5}, {true, 66.67, 0}, {true, 0.01, 2.25}},
       {1, 7, 0.1, 0.07},
       {{0.33, 2.21, 0.03, 0.02}, {0.67, 1.47, 0.07, 0.05}, {0, 3.32, 0, 0}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const std::vector<R::TRateio> Q = R::RateiaPedido(C.Itens, C.Cabecalho);
    ASSERT_EQ(Q.size(), C.Esperado.size());
    R::TRateio Soma;
    for (size_t I = 0; I < Q.size(); ++I) {
      SCOPED_TRACE(I);
      EXPECT_NEAR(Q[I].Desconto, C.Esperado[I].Desconto, 1e-9);
      EXPECT_NEAR(Q[I].Frete, C.Esperado[I].Frete, 1e-9);
      EXPECT_NEAR(Q[I].Seguro, C.Esperado[I].Seguro, 1e-9);
      EXPECT_NEAR(Q[I].DespAcessoria, C.Esperado[I].DespAcessoria, 1e-9);
      Soma.Desconto += Q[I].Desconto;
      Soma.Frete += Q[I].Frete;
      Soma.Seguro += Q[I].Seguro;
      Soma.DespAcessoria += Q[I].DespAcessoria;
    }
    const bool SemMercadoria = Soma.Desconto == 0 && Soma.Frete == 0 && Soma.Seguro == 0 && Soma.DespAcessoria == 0;
    if (SemMercadoria) continue;
    EXPECT_NEAR(Soma.Desconto, C.Cabecalho.Desconto, 1e-9);
    EXPECT_NEAR(Soma.Frete, C.Cabecalho.Frete, 1e-9);
    EXPECT_NEAR(Soma.Seguro, C.Cabecalho.Seguro, 1e-9);
    EXPECT_NEAR(Soma.DespAcessoria, C.Cabecalho.DespAcessoria, 1e-9);
  }
}

TEST(TotaisPedido, Totais) {
  const TDateTime Lei = EncodeDate(2015, 6, 22);
  struct TEsperado {
    double ValorIr = 0, OutrosImpServ = 0, Pis = 0, Cofins = 0, Csll = 0, DescontoValor = 0, ValorIcmsZFM = 0;
    double TotalLiquido = 0;
  };
  struct TCaso {
    std::string Nome;
    std::vector<R::TItemTotais> Itens;
    R::TEntradaTotais Entrada;
    TEsperado Esperado;
  };
  const auto ComIr = [](R::TEntradaTotais E, double Ir) {
    E.Percentuais.Ir = Ir;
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
  R::TEntradaTotais Tipo8;
  Tipo8.TipoCalculoIcms = 8;
  R::TItemTotais ComIcms = Mercadoria(1000);
  ComIcms.ValorIcms = 180;
  ComIcms.BaseIcms = 1000;
  R::TEntradaTotais Desconto10;
  Desconto10.DescontoPercentual = 10;
  R::TItemTotais ForaDoTotal = Mercadoria(400);
  ForaDoTotal.IncorporaNoTotal = false;
  R::TEntradaTotais PessoaFisica = PessoaJuridica(Hoje());
  PessoaFisica.PessoaJuridica = false;
  const std::vector<TCaso> Casos = {
      {"servicos 4.000,00 hoje", {Servico(4000)}, PessoaJuridica(Hoje()), {60, 186, 26, 120, 40, 0, 0, 3754}},
      {"servicos 4.000,00 em 22/06/2015", {Servico(4000)}, PessoaJuridica(Lei), {60, 0, 0, 0, 0, 0, 0, 3940}},
      {"servicos 6.000,00 hoje", {Servico(6000)}, PessoaJuridica(Hoje()), {90, 279, 39, 180, 60, 0, 0, 5631}},
      {"servicos 6.000,00 em 22/06/2015", {Servico(6000)}, PessoaJuridica(Lei), {90, 279, 39, 180, 60, 0, 0, 5631}},
      {"215,05: 1,40 + 6,45 + 2,15 = 10,00 nao retidos",
       {Servico(215.05)}, ComIr(PessoaJuridica(Hoje()), 0), {0, 0, 0, 0, 0, 0, 0, 215.05}},
      {"215,17: 1,40 + 6,46 + 2,15 = 10,01 retidos",
       {Servico(215.17)}, ComIr(PessoaJuridica(Hoje()), 0), {0, 10.01, 1.40, 6.46, 2.15, 0, 0, 205.16}},
      {"IR de 10,00 nao retido", {Servico(1000)}, ComIr(PessoaJuridica(Lei), 1), {0, 0, 0, 0, 0, 0, 0, 1000}},
      {"IR de 10,01 retido", {Servico(1001)}, ComIr(PessoaJuridica(Lei), 1), {10.01, 0, 0, 0, 0, 0, 0, 990.99}},
      {"servicos a pessoa fisica", {Servico(6000)}, PessoaFisica, {0, 0, 0, 0, 0, 0, 0, 6000}},
      {"zona franca", {Mercadoria(1000)}, ZonaFranca(false), {0, 0, 0, 0, 0, 0, 70, 930}},
      {"zona franca sob o Simples", {Mercadoria(1000)}, ZonaFranca(true), {0, 0, 0, 0, 0, 0, 0, 1000}},
      {"tipo de calculo 8 soma o ICMS", {ComIcms}, Tipo8, {0, 0, 0, 0, 0, 0, 0, 1180}},
      {"desconto de 10 % sobre mercadorias e servicos",
       {Mercadoria(250), Servico(50)}, Desconto10, {0, 0, 0, 0, 0, 30, 0, 270}},
      {"natureza que nao incorpora ao total", {Mercadoria(100), ForaDoTotal}, {}, {0, 0, 0, 0, 0, 0, 0, 100}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<R::TItemTotais> Itens = C.Itens;
    const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, C.Entrada);
    EXPECT_NEAR(T.Retencoes.Ir, C.Esperado.ValorIr, 1e-9);
    EXPECT_NEAR(T.Retencoes.OutrosImpServ, C.Esperado.OutrosImpServ, 1e-9);
    EXPECT_NEAR(T.Retencoes.Pis, C.Esperado.Pis, 1e-9);
    EXPECT_NEAR(T.Retencoes.Cofins, C.Esperado.Cofins, 1e-9);
    EXPECT_NEAR(T.Retencoes.Csll, C.Esperado.Csll, 1e-9);
    EXPECT_NEAR(T.DescontoValor, C.Esperado.DescontoValor, 1e-9);
    EXPECT_NEAR(T.ValorIcmsZFM, C.Esperado.ValorIcmsZFM, 1e-9);
    EXPECT_NEAR(T.TotalLiquido, C.Esperado.TotalLiquido, 1e-9);
  }
}

TEST(TotaisPedido, ZonaFrancaComPisECofinsDoTipoDePedido) {
  for (const bool Motivo8 : {true, false}) {
    SCOPED_TRACE(Motivo8);
    std::vector<R::TItemTotais> Itens = {Mercadoria(1000)};
    R::TEntradaTotais E;
    E.MotivoIsencaoIcms = Motivo8 ? 8 : 7;
    E.DescontaImpostosZFM = true;
    E.OperacaoVenda = true;
    E.Percentuais.Pis = 1.65;
    E.Percentuais.Cofins = 7.6;
    const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
    EXPECT_NEAR(T.ValorPisZFM, Motivo8 ? 16.5 : 0, 1e-9);
    EXPECT_NEAR(T.ValorCofinsZFM, Motivo8 ? 76 : 0, 1e-9);
    EXPECT_NEAR(T.TotalLiquido, Motivo8 ? 1000 - 70 - 16.5 - 76 : 1000, 1e-9);
  }
}

TEST(TotaisPedido, RateioPesosEVolumes) {
  std::vector<R::TItemTotais> Itens = {Mercadoria(100), Mercadoria(100)};
  Itens[0].PesoBruto = 1.2346;
  Itens[0].PesoLiquido = 1;
  Itens[0].Quantidade = 2.5;
  Itens[1].Quantidade = 3;
  R::TEntradaTotais E;
  E.ValorFrete = 9;
  E.TotalizaPesoNoPedido = true;
  E.SomaQuantidadeVolumes = true;
  const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
  EXPECT_NEAR(T.PesoBruto, 1.235, 1e-9);
  EXPECT_NEAR(T.PesoLiquido, 1, 1e-9);
  EXPECT_EQ(T.Volumes, 5);
  EXPECT_NEAR(Itens[0].Rateio.Frete + Itens[1].Rateio.Frete, 9, 1e-9);
  EXPECT_NEAR(Itens[1].Rateio.Frete, 9 - Itens[0].Rateio.Frete, 1e-9);
  EXPECT_NEAR(T.TotalLiquido, 209, 1e-9);

  // Without amounts to spread the shares stay as they were, unless forced.
  Itens[0].Rateio.Frete = 4;
  R::TEntradaTotais SemValores;
  R::CalculaTotaisPedido(Itens, SemValores);
  EXPECT_EQ(Itens[0].Rateio.Frete, 4);
  SemValores.ForcaRateio = true;
  R::CalculaTotaisPedido(Itens, SemValores);
  EXPECT_EQ(Itens[0].Rateio.Frete, 0);
}

TEST(TotaisPedido, PlanoAnteriorSeparaOsImpostosDaPrimeiraParcela) {
  const struct {
    bool St, Ipi;
    double E, P;
  } Casos[] = {{false, false, 0, 1000}, {true, false, 120, 880}, {false, true, 50, 950}, {true, true, 170, 830}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.St) + std::to_string(C.Ipi));
    const R::TPlanoAnterior P = R::PlanoAnterior(1000, C.St, C.Ipi, 100, 20, 50);
    EXPECT_NEAR(P.ImpostosPrimeiraParcela, C.E, 1e-9);
    EXPECT_NEAR(P.ValorSemImpostos, C.P, 1e-9);
  }
}

// 1.000 items of 0,10 with 0,01 of ICMS: 100,00 and 10,00 by hand, which
// their doubles do not add up to.
TEST(TotaisPedido, SomaDecimalDeMilItens) {
  std::vector<R::TItemTotais> Itens;
  double Bruto = 0, Icms = 0;
  for (int I = 0; I < 1000; ++I) {
    Itens.push_back(Mercadoria(0.10));
    Itens.back().ValorIcms = 0.01;
    Bruto += 0.10;
    Icms += 0.01;
  }
  ASSERT_NE(Bruto, 100.0);
  ASSERT_NE(Icms, 10.0);
  R::TEntradaTotais E;
  E.ValorFrete = 0.3;
  const R::TTotaisPedido T = R::CalculaTotaisPedido(Itens, E);
  EXPECT_EQ(T.TotalBruto, 100.0);
  EXPECT_EQ(T.TotalIcms, 10.0);
  EXPECT_EQ(T.TotalLiquido, 100.3);
  double Frete = 0;
  for (const R::TItemTotais& I : Itens) Frete += I.Rateio.Frete;
  EXPECT_NEAR(Frete, 0.3, 1e-9);
  // 0,30 by weight 1 of 1.000: 0,0003 is 0,00 to each but the last, which takes 0,30.
  EXPECT_EQ(Itens.front().Rateio.Frete, 0);
  EXPECT_EQ(Itens.back().Rateio.Frete, 0.3);
}
