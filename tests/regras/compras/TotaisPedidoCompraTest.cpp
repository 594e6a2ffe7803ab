// A purchase order's items, taxes, shares and totals, checked against cases
// worked by hand.
#include "regras/compras/TotaisPedidoCompra.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RPC = RegrasPedidoCompra;

TDecimal Dp(const char* Texto) { return TDecimal::DeTexto(Texto); }

// ValorTotal is left unset: CalculaTotais works it out from quantity and price, but a test calling
// RateiaDespesas or CalculaImpostosItemPedido directly has to fill it first. Tests that expect
// ICMS or IPI replace the situation codes and set the rates.
RPC::TItemPedidoCompra ItemDe(int Codigo, const char* Unitario, const char* Peso = "0") {
  RPC::TItemPedidoCompra I;
  I.CodigoItem = Codigo;
  I.Quantidade = Dp("1");
  I.ValorUnitario = Dp(Unitario);
  I.PesoBruto = Dp(Peso);
  I.FK_SituacaoTributariaIcms = 6;
  I.FK_SituacaoTributariaIpi = 4;
  return I;
}

TEST(TotaisPedidoCompra, PrecoTotalEPesoDoItemArredondadosUmaVez) {
  EXPECT_EQ(RPC::ValorUnitarioPedido(Dp("10.005"), Dp("0"), 2), Dp("10.01"));
  // 12.34 x 0.9 = 11.106 at 4 value decimals.
  EXPECT_EQ(RPC::ValorUnitarioPedido(Dp("12.34"), Dp("10"), 4), Dp("11.106"));
  // 3 x 3.335 = 10.005, half up.
  EXPECT_EQ(RPC::ValorTotalPedido(Dp("3.335"), Dp("3")), Dp("10.01"));
  // 0.3333 x 3 = 0.9999, which rounds to 1.000 at three decimals.
  EXPECT_EQ(RPC::PesoItemPedido(Dp("0.3333"), Dp("3")), Dp("1.000"));
}

TEST(TotaisPedidoCompra, FretePeloPesoEDescontoPeloValorComORestoNoUltimo) {
  const struct {
    const char* Nome;
    RPC::TDespesasPedidoCompra Despesas;
    // Weights and expected shares are listed by item number, not by position in the vector. The
    // insurance row gives item 1 a weight of 5 to show that insurance ignores it: by weight its
    // share would be 1.00 x 5/7 = 0.71, by value it is 0.33.
    std::vector<const char*> Pesos;
    std::vector<const char*> Esperados;
    // A pointer to member lets one loop check a different share field for each row.
    TDecimal RPC::TItemPedidoCompra::*Campo;
  } Casos[] = {
      // Weights 0, 2, 0 count 1, 2, 1: 100 x 1/4, 100 x 2/4, and what is left.
      {"frete", {.Frete = Dp("100.00")}, {"0", "2", "0"}, {"25.00", "50.00", "25.00"},
       &RPC::TItemPedidoCompra::FreteProporcional},
      // 10 x 10/30 = 3.333 twice, and 10 - 6.66.
      {"desconto", {.Desconto = Dp("10.00")}, {"0", "0", "0"}, {"3.33", "3.33", "3.34"},
       &RPC::TItemPedidoCompra::DescontoProporcional},
      {"seguro", {.Seguro = Dp("1.00")}, {"5", "0", "0"}, {"0.33", "0.33", "0.34"},
       &RPC::TItemPedidoCompra::SeguroProporcional},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<RPC::TItemPedidoCompra> Itens;
    // Kept out of number order: the last by number takes the rest.
    for (int Codigo : {3, 1, 2}) {
      Itens.push_back(ItemDe(Codigo, "10.00", C.Pesos[static_cast<size_t>(Codigo - 1)]));
      Itens.back().ValorTotal = Dp("10.00");
    }
    // The last argument is the goods total the value shares divide by, here three items of 10.00;
    // it has to agree with the ValorTotal set above.
    RPC::RateiaDespesas(Itens, C.Despesas, Dp("30.00"));
    for (const RPC::TItemPedidoCompra& I : Itens)
      EXPECT_EQ(I.*C.Campo, Dp(C.Esperados[static_cast<size_t>(I.CodigoItem - 1)])) << I.CodigoItem;
  }
  // With a goods total of 0 even the freight is not shared out, though it goes by weight and two
  // weights of 0 would otherwise count 1 each and take 25.00 apiece.
  std::vector<RPC::TItemPedidoCompra> Vazios{ItemDe(1, "0"), ItemDe(2, "0")};
  RPC::RateiaDespesas(Vazios, {.Frete = Dp("50.00")}, Dp("0"));
  for (const RPC::TItemPedidoCompra& I : Vazios) EXPECT_TRUE(I.FreteProporcional.EhZero());
}

// One item of 100.00: IPI 10 % (situation 1), ICMS 12 % with ST (situation
// 2), margin 40 %, ST rate 18 %.
RPC::TItemPedidoCompra ItemComST() {
  RPC::TItemPedidoCompra I = ItemDe(1, "100.00");
  I.FK_SituacaoTributariaIcms = 2;
  I.FK_SituacaoTributariaIpi = 1;
  I.AliquotaIpi = Dp("10");
  I.AliquotaIcms = Dp("12");
  I.IvaSubstTrib = Dp("40");
  I.AliquotaIcmsSubstTrib = Dp("18");
  I.PercFcpST = Dp("2");
  return I;
}

TEST(TotaisPedidoCompra, ImpostosDoItemPeloRegimeDoFornecedorEPelaOperacao) {
  const struct {
    const char* Nome;
    // The regime decides which of the item's own taxes enter its ST. For "E" no IPI joins the
    // base, 100 x 1.4 = 140, but the ICMS is still deducted: 25.20 - 12.00 = 13.20.
    const char* Simples;
    const char* CalculaST;
    const char *BaseIpi, *Ipi, *BaseIcms, *Icms, *BaseST, *ST, *Fcp;
  } Casos[] = {
      // IPI 100 x 10 % = 10; ICMS 100 x 12 % = 12; ST base (100 + 10) x 1.4 = 154,
      // 154 x 18 % = 27.72 - 12 = 15.72; FCP 154 x 2 % = 3.08.
      {"normal", "N", "S", "100.00", "10.00", "100.00", "12.00", "154.00", "15.72", "3.08"},
      // No IPI or ICMS base: ST base 100 x 1.4 = 140, its whole ST 140 x 18 % = 25.20; FCP 2.80.
      {"simples", "S", "S", "0.00", "0.00", "0.00", "0.00", "140.00", "25.20", "2.80"},
      // A supplier neither "N" nor "S" has no IPI base but its ICMS.
      {"excesso", "E", "S", "0.00", "0.00", "100.00", "12.00", "140.00", "13.20", "2.80"},
      // Without ST in the operation every ST and FCP field is zeroed.
      {"sem ST", "N", "N", "100.00", "10.00", "100.00", "12.00", "0", "0", "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    RPC::TItemPedidoCompra I = ItemComST();
    I.ValorTotal = Dp("100.00");
    // Starts the ST fields at 1 so that the row without ST proves they are cleared, not merely
    // left at 0.
    I.BaseIcmsSubstTrib = Dp("1");
    I.ValorIcmsSubstTrib = Dp("1");
    RPC::CalculaImpostosItemPedido(I, {.SimplesNacional = C.Simples, .CalculaIcmsSubstTrib = C.CalculaST});
    EXPECT_EQ(I.BaseIpi, Dp(C.BaseIpi));
    EXPECT_EQ(I.ValorIpi, Dp(C.Ipi));
    EXPECT_EQ(I.BaseIcms, Dp(C.BaseIcms));
    EXPECT_EQ(I.ValorIcms, Dp(C.Icms));
    EXPECT_EQ(I.BaseIcmsSubstTrib, Dp(C.BaseST));
    EXPECT_EQ(I.ValorIcmsSubstTrib, Dp(C.ST));
    EXPECT_EQ(I.ValorFcpST, Dp(C.Fcp));
    // The margin and rates are cleared along with the results. As a zero margin skips the ST, such
    // an item needs its margin and rates set again before a later calculation with ST.
    if (std::string(C.CalculaST) == "N") {
      for (const TDecimal& Campo : {I.IvaSubstTrib, I.AliquotaIcmsSubstTrib, I.ReducaoIcmsSubstTrib, I.PercFcpST,
                                    I.BaseFcpST})
        EXPECT_TRUE(Campo.EhZero());
    }
  }
  // A zero margin keeps the ST fields as they were.
  RPC::TItemPedidoCompra I = ItemComST();
  I.ValorTotal = Dp("100.00");
  I.IvaSubstTrib = Dp("0");
  // Calculating at margin 0 would give 110 x 18 % - 12 = 7.80 for a normal supplier, so an
  // unchanged 7.00 shows the step was skipped.
  I.ValorIcmsSubstTrib = Dp("7.00");
  RPC::CalculaImpostosItemPedido(I, {.CalculaIcmsSubstTrib = "S"});
  EXPECT_EQ(I.ValorIcmsSubstTrib, Dp("7.00"));
}

TEST(TotaisPedidoCompra, TotalDoPedidoSomaImpostosDespesasEIcmsSoNoTipoOito) {
  const struct {
    int Tipo;
    const char *BaseIcms, *Icms, *Liquido;
  } Casos[] = {
      // Base 100 + 5 freight - 10 discount = 95, x 18 % = 17.10; the total 100 + 5 - 10.
      {2, "95.00", "17.10", "95.00"},
      // Type 8 grosses the base up: (100 + 5 - 10) / 0.82 = 115.853... = 115.85,
      // ICMS 20.853 = 20.85, and the total takes it: 95 + 20.85.
      {8, "115.85", "20.85", "115.85"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    RPC::TItemPedidoCompra I = ItemDe(1, "100.00");
    I.FK_SituacaoTributariaIcms = 1;
    I.AliquotaIcms = Dp("18");
    // Built anew for each row because CalculaTotais writes the shares and taxes back into the
    // items.
    std::vector<RPC::TItemPedidoCompra> Itens{I};
    RPC::TCabecalhoPedidoCompra Cabecalho{.Tributacao = {.FK_TipoCalculoIcms = C.Tipo},
                                          .DescontoPercentual = Dp("10"),
                                          .ValorFrete = Dp("5.00")};
    const RPC::TTotaisPedidoCompra T = RPC::CalculaTotais(Itens, Cabecalho, false);
    EXPECT_EQ(T.TotalBruto, Dp("100.00"));
    // The header gives only the percentage; its value comes from the gross total, 100.00 x 10 %,
    // and is then shared over the items.
    EXPECT_EQ(T.DescontoValor, Dp("10.00"));
    EXPECT_EQ(Itens[0].DescontoProporcional, Dp("10.00"));
    EXPECT_EQ(Itens[0].FreteProporcional, Dp("5.00"));
    EXPECT_EQ(T.BaseIcms, Dp(C.BaseIcms));
    EXPECT_EQ(T.TotalIcms, Dp(C.Icms));
    EXPECT_EQ(T.TotalLiquido, Dp(C.Liquido));
  }
}

TEST(TotaisPedidoCompra, SoContamOsItensQueIncorporamEOsServicosESTDigitadoFica) {
  RPC::TItemPedidoCompra Fora = ItemDe(1, "40.00");
  Fora.IncorporaNoTotal = "N";
  RPC::TItemPedidoCompra Servico = ItemDe(2, "15.00");
  Servico.IncorporaNoTotal = "N";
  // This type makes the item count in spite of its "N": the gross total is 15 + 100 = 115, while
  // the 40.00 of Fora, also "N", stays out.
  Servico.FK_TipoProduto = 10;
  RPC::TItemPedidoCompra Dentro = ItemComST();
  // ItemComST numbers its item 1, which Fora already has.
  Dentro.CodigoItem = 3;
  std::vector<RPC::TItemPedidoCompra> Itens{Fora, Servico, Dentro};
  RPC::TCabecalhoPedidoCompra Cabecalho{.Tributacao = {.CalculaIcmsSubstTrib = "S"}};
  RPC::TTotaisPedidoCompra T = RPC::CalculaTotais(Itens, Cabecalho, false);
  // 15 + 100 goods; 10 IPI; 15.72 ST; 3.08 FCP.
  EXPECT_EQ(T.TotalBruto, Dp("115.00"));
  EXPECT_EQ(T.ValorIcmsSubstTrib, Dp("15.72"));
  EXPECT_EQ(T.TotalLiquido, Dp("143.80"));
  Cabecalho.SubstTribPorTotais = true;
  Cabecalho.BaseIcmsSubstTrib = Dp("200.00");
  Cabecalho.ValorIcmsSubstTrib = Dp("20.00");
  // Runs again over items already calculated, and their taxes do not pile up. Only the ST changes,
  // from the items' 15.72 to the header's 20.00; the FCP still comes from the items: 115 + 10 + 20
  // + 3.08 = 148.08.
  T = RPC::CalculaTotais(Itens, Cabecalho, false);
  EXPECT_EQ(T.BaseIcmsSubstTrib, Dp("200.00"));
  EXPECT_EQ(T.TotalLiquido, Dp("148.08"));
}

}  // namespace
