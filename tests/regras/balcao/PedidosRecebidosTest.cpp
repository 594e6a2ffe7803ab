// The orders received at the cash register rewritten, against values worked
// by hand: the discount and its shares over the items, each goods item's IPI
// and ICMS recomputed (services kept), the sums, the net total and the
// situation.
#include "regras/balcao/PedidosRecebidos.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace RPR = RegrasPedidosRecebidos;

TDecimal Dpr(const char* Texto) { return TDecimal::DeTexto(Texto); }
std::string Tpr(const TDecimal& V) { return V.ComEscala(2).ParaTexto(); }

RPR::TItemPedidoRecebido ItemRecebido(int Codigo, const char* Quantidade, const char* Unitario, int SituacaoIcms,
                                      const char* AliquotaIcms, int SituacaoIpi, const char* AliquotaIpi) {
  RPR::TItemPedidoRecebido I;
  I.CodigoItem = Codigo;
  I.Quantidade = Dpr(Quantidade);
  I.ValorUnitario = Dpr(Unitario);
  I.ValorTotal = RPR::ValorMercadoriaItem(I);
  I.FK_SituacaoTributariaIcms = SituacaoIcms;
  I.AliquotaIcms = Dpr(AliquotaIcms);
  I.FK_SituacaoTributariaIpi = SituacaoIpi;
  I.AliquotaIpi = Dpr(AliquotaIpi);
  return I;
}

std::string SharesRecebidas(const RPR::TPedidoRecebido& P) {
  std::string T;
  for (const auto& I : P.Itens) T += (T.empty() ? "" : " ") + Tpr(I.DescontoProporcional);
  return T;
}

// Quantity x unit value, to the cent, half up: 3 x 0.333333 = 0.999999 -> 1.00;
// 2.5 x 1.01 = 2.525 -> 2.53; 2 x 30 = 60.00.
TEST(PedidosRecebidos, ValorMercadoria) {
  struct TCaso {
    const char *Quantidade, *Unitario, *Valor;
  };
  for (const TCaso& C : std::vector<TCaso>{{"3", "0.333333", "1.00"}, {"2.5", "1.01", "2.53"}, {"2", "30", "60.00"}}) {
    RPR::TItemPedidoRecebido I;
    I.Quantidade = Dpr(C.Quantidade);
    I.ValorUnitario = Dpr(C.Unitario);
    EXPECT_EQ(Tpr(RPR::ValorMercadoriaItem(I)), C.Valor) << C.Quantidade << " x " << C.Unitario;
  }
}

// Kind 7: 10 x 50 / 100 = 5.00, 10 x 30 / 100 = 3.00, the item numbered 3 the rest 2.00;
// 10 x 33.33 / 100 = 3.333 -> 3.33 twice, rest 3.34; 0.05 x 50 / 100 = 0.025 -> 0.03, rest 0.02;
// the item numbered as the count takes the rest wherever it stands (20.00 first: 2.00);
// another kind keeps the shares it had unless the order took a share of the
// receipt's discount (10 x 50 / 100 = 5.00 each); a gross of 0 shares nothing,
// the last takes all.
TEST(PedidosRecebidos, RateiaDescontoItens) {
  struct TCaso {
    int TipoCalculo;
    bool ComCota;
    std::vector<int> Codigos;
    std::vector<const char*> Totais;
    const char *Bruto, *Desconto, *Cotas;
  };
  const std::vector<TCaso> Casos{
      {7, false, {1, 2, 3}, {"50.00", "30.00", "20.00"}, "100.00", "10.00", "5.00 3.00 2.00"},
      {7, false, {1, 2, 3}, {"33.33", "33.33", "33.34"}, "100.00", "10.00", "3.33 3.33 3.34"},
      {7, false, {1, 2}, {"50.00", "50.00"}, "100.00", "0.05", "0.03 0.02"},
      {7, false, {3, 1, 2}, {"20.00", "50.00", "30.00"}, "100.00", "10.00", "2.00 5.00 3.00"},
      {1, false, {1, 2}, {"50.00", "50.00"}, "100.00", "10.00", "1.00 1.00"},
      {1, true, {1, 2}, {"50.00", "50.00"}, "100.00", "10.00", "5.00 5.00"},
      {7, false, {1, 2}, {"0.00", "0.00"}, "0.00", "4.00", "0.00 4.00"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Desconto) + " over " + C.Bruto + " kind " + std::to_string(C.TipoCalculo));
    RPR::TPedidoRecebido P;
    P.FK_TipoCalculoIcms = C.TipoCalculo;
    P.TotalBruto = Dpr(C.Bruto);
    P.DescontoValor = Dpr(C.Desconto);
    for (size_t K = 0; K < C.Codigos.size(); ++K) {
      RPR::TItemPedidoRecebido I;
      I.CodigoItem = C.Codigos[K];
      I.ValorTotal = Dpr(C.Totais[K]);
      I.DescontoProporcional = Dpr("1.00");
      P.Itens.push_back(I);
    }
    RPR::RateiaDescontoItens(P, C.ComCota);
    EXPECT_EQ(SharesRecebidas(P), C.Cotas);
  }
}

// One goods item of 100.00 (1 x 100) recomputed, ICMS 18 %, kind 1 unless said:
// IPI 1 at 10 %, expenses 10 + 2 + 3 in the IPI base: IPI base 115.00, IPI 11.50,
//   ICMS base 100 + 15 + 11.50 = 126.50, ICMS 22.77, total 111.50;
// the same with the expenses out of the IPI base: 100.00, 10.00, 125.00, 22.50, 110.00;
// IPI 2 keeps the typed 7.77 over base 100.00: ICMS base 107.77, ICMS 19.40 (19.3986), total 107.77;
// IPI 3 has no base: kind 8 puts the ICMS in its own base: 100 x 100 / 82 = 121.95, ICMS 21.95;
// a Simples company: no IPI base nor value under IPI 1, no ICMS base: total 100.00;
// ICMS 8 (deferred) has a base only with the deferred setting: 100.00 and 18.00, else 0;
// a discount share of 10.00 leaves the ICMS base: 90.00, 16.20.
TEST(PedidosRecebidos, RecalculaItemPedido) {
  struct TCaso {
    const char* Nome;
    int SituacaoIcms, SituacaoIpi, TipoCalculo;
    const char *ValorIpiTipado, *DespesasNaBaseIpi, *Simples, *Diferido, *Desconto;
    bool ComDespesas;
    const char *BaseIpi, *ValorIpi, *BaseIcms, *ValorIcms, *Total;
  };
  const std::vector<TCaso> Casos{
      {"despesas na base do IPI", 1, 1, 1, "0", "S", "N", "N", "0", true, "115.00", "11.50", "126.50", "22.77",
       "111.50"},
      {"despesas fora da base do IPI", 1, 1, 1, "0", "N", "N", "N", "0", true, "100.00", "10.00", "125.00", "22.50",
       "110.00"},
      {"IPI digitado", 1, 2, 1, "7.77", "N", "N", "N", "0", false, "100.00", "7.77", "107.77", "19.40", "107.77"},
      {"ICMS por dentro", 1, 3, 8, "0", "N", "N", "N", "0", false, "0.00", "0.00", "121.95", "21.95", "100.00"},
      {"Simples", 1, 1, 1, "0", "N", "S", "N", "0", false, "0.00", "0.00", "0.00", "0.00", "100.00"},
      {"diferido com base", 8, 3, 1, "0", "N", "N", "S", "0", false, "0.00", "0.00", "100.00", "18.00", "100.00"},
      {"diferido sem base", 8, 3, 1, "0", "N", "N", "N", "0", false, "0.00", "0.00", "0.00", "0.00", "100.00"},
      {"desconto", 1, 3, 1, "0", "N", "N", "N", "10.00", false, "0.00", "0.00", "90.00", "16.20", "100.00"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    RPR::TPedidoRecebido P;
    P.FK_TipoCalculoIcms = C.TipoCalculo;
    P.FreteSeguroDespAcessBaseIpi = C.DespesasNaBaseIpi;
    RPR::TItemPedidoRecebido I = ItemRecebido(1, "1", "100", C.SituacaoIcms, "18", C.SituacaoIpi, "10");
    I.ValorIpi = Dpr(C.ValorIpiTipado);
    I.DescontoProporcional = Dpr(C.Desconto);
    if (C.ComDespesas) {
      I.FreteProporcional = Dpr("10.00");
      I.SeguroProporcional = Dpr("2.00");
      I.DespAcessoriaProporcional = Dpr("3.00");
    }
    RPR::RecalculaItemPedido(I, P, {.SimplesNacional = C.Simples, .CalculaBaseIcmsDiferido = C.Diferido});
    EXPECT_EQ(Tpr(I.BaseIpi), C.BaseIpi);
    EXPECT_EQ(Tpr(I.ValorIpi), C.ValorIpi);
    EXPECT_EQ(Tpr(I.BaseIcms), C.BaseIcms);
    EXPECT_EQ(Tpr(I.ValorIcms), C.ValorIcms);
    EXPECT_EQ(Tpr(I.ValorTotal), C.Total);
  }
}

// Whole orders, each in the selection with its own discount and its share:
// A: share 20.00, no own discount, kind 1, a typed 5 % dropped; goods 2 x 30 with
//    IPI 10 %: IPI 6.00, ICMS base 66.00, ICMS 18 % 11.88, total 66.00; a service
//    of 40.00 kept with its stored 10.00 / 1.00 ICMS and 5.00 / 0.50 IPI:
//    gross 66.00, ICMS base 76.00, IPI base 65.00, ICMS 12.88, IPI 6.50,
//    net 66 + 40 - 20 = 86.00, invoiced now: situation 1.
// B: own 5.00, no share: keeps 5 %, 1 x 100 ICMS 12 % no IPI: 12.00, net 95.00;
//    delivery later: situation 7.
// C: kind 8, 1 x 100 ICMS 18 %, freight 10, IR 1.50, other taxes 0.50:
//    ICMS base 121.95, ICMS 21.95, net 100 + 10 - 1.5 - 0.5 + 21.95 = 129.95.
// D: the same at kind 1: ICMS base 100.00, ICMS 18.00, net 108.00 (no ICMS added).
// E: kind 7, goods 50, 30 and 20 with ICMS 10 %, share 10.00: item shares 5, 3, 2,
//    ICMS bases 45, 27, 18 = 90.00, ICMS 9.00, gross 100.00, net 90.00.
TEST(PedidosRecebidos, AtualizaPedidosRecebidos) {
  const RPR::TConfiguracaoRecebimento Config;
  std::vector<RPR::TPedidoRecebido> Pedidos(5);
  Pedidos[0].PK = 11;
  Pedidos[0].FK_TipoCalculoIcms = 1;
  Pedidos[0].DescontoPercentual = Dpr("5");
  Pedidos[0].Itens.push_back(ItemRecebido(1, "2", "30", 1, "18", 1, "10"));
  RPR::TItemPedidoRecebido Servico = ItemRecebido(2, "1", "40", 1, "18", 1, "10");
  Servico.FK_TipoProduto = RPR::TipoProdutoServicoRecebido;
  Servico.BaseIcms = Dpr("10.00");
  Servico.ValorIcms = Dpr("1.00");
  Servico.BaseIpi = Dpr("5.00");
  Servico.ValorIpi = Dpr("0.50");
  Pedidos[0].Itens.push_back(Servico);
  Pedidos[1].PK = 12;
  Pedidos[1].FK_TipoCalculoIcms = 1;
  Pedidos[1].DescontoPercentual = Dpr("5");
  Pedidos[1].Itens.push_back(ItemRecebido(1, "1", "100", 1, "12", 3, "0"));
  for (int K : {2, 3}) {
    Pedidos[K].PK = 11 + K;
    Pedidos[K].FK_TipoCalculoIcms = K == 2 ? 8 : 1;
    Pedidos[K].ValorFrete = Dpr("10.00");
    Pedidos[K].ValorIr = Dpr("1.50");
    Pedidos[K].ValorOutrosImpServ = Dpr("0.50");
    Pedidos[K].Itens.push_back(ItemRecebido(1, "1", "100", 1, "18", 3, "0"));
  }
  Pedidos[4].PK = 15;
  Pedidos[4].FK_TipoCalculoIcms = 7;
  Pedidos[4].TotalBruto = Dpr("100.00");
  for (const auto& [Codigo, Valor] : std::vector<std::pair<int, const char*>>{{1, "50"}, {2, "30"}, {3, "20"}})
    Pedidos[4].Itens.push_back(ItemRecebido(Codigo, "1", Valor, 1, "10", 3, "0"));

  const std::vector<RPR::TPedidoSelecionado> Agora{
      {11, {}, Dpr("20.00")}, {13, {}, {}}, {14, {}, {}}, {15, {}, Dpr("10.00")}, {99, {}, Dpr("1.00")}};
  RPR::AtualizaPedidosRecebidos(Pedidos, Agora, Config, true);
  RPR::AtualizaPedidosRecebidos(Pedidos, {{12, Dpr("5.00"), {}}}, Config, false);

  struct TEsperado {
    const char *Desconto, *Percentual, *Bruto, *BaseIcms, *BaseIpi, *Icms, *Ipi, *Liquido;
    int Situacao;
  };
  const std::vector<TEsperado> Esperados{
      {"20.00", "0.00", "66.00", "76.00", "65.00", "12.88", "6.50", "86.00", 1},
      {"5.00", "5.00", "100.00", "100.00", "0.00", "12.00", "0.00", "95.00", 7},
      {"0.00", "0.00", "100.00", "121.95", "0.00", "21.95", "0.00", "129.95", 1},
      {"0.00", "0.00", "100.00", "100.00", "0.00", "18.00", "0.00", "108.00", 1},
      {"10.00", "0.00", "100.00", "90.00", "0.00", "9.00", "0.00", "90.00", 1},
  };
  for (size_t K = 0; K < Esperados.size(); ++K) {
    SCOPED_TRACE(Pedidos[K].PK);
    const RPR::TPedidoRecebido& P = Pedidos[K];
    const TEsperado& E = Esperados[K];
    EXPECT_EQ(Tpr(P.DescontoValor), E.Desconto);
    EXPECT_EQ(Tpr(P.DescontoPercentual), E.Percentual);
    EXPECT_EQ(Tpr(P.TotalBruto), E.Bruto);
    EXPECT_EQ(Tpr(P.BaseIcms), E.BaseIcms);
    EXPECT_EQ(Tpr(P.BaseIpi), E.BaseIpi);
    EXPECT_EQ(Tpr(P.TotalIcms), E.Icms);
    EXPECT_EQ(Tpr(P.TotalIpi), E.Ipi);
    EXPECT_EQ(Tpr(P.TotalLiquido), E.Liquido);
    EXPECT_EQ(P.FK_SituacaoPedido, E.Situacao);
  }
  // The service is summed as it was stored; the goods item recomputed.
  EXPECT_EQ(Tpr(Pedidos[0].Itens[0].ValorTotal), "66.00");
  EXPECT_EQ(Tpr(Pedidos[0].Itens[0].ValorIcms), "11.88");
  EXPECT_EQ(Tpr(Pedidos[0].Itens[1].ValorTotal), "40.00");
  EXPECT_EQ(Tpr(Pedidos[0].Itens[1].BaseIcms), "10.00");
  EXPECT_EQ(SharesRecebidas(Pedidos[4]), "5.00 3.00 2.00");
}

// An order the selection does not name is left as it was.
TEST(PedidosRecebidos, PedidoNaoSelecionadoFicaComoEstava) {
  std::vector<RPR::TPedidoRecebido> Pedidos(1);
  Pedidos[0].PK = 1;
  Pedidos[0].FK_SituacaoPedido = 2;
  Pedidos[0].TotalLiquido = Dpr("50.00");
  Pedidos[0].Itens.push_back(ItemRecebido(1, "1", "100", 1, "18", 3, "0"));
  RPR::AtualizaPedidosRecebidos(Pedidos, {{2, {}, Dpr("3.00")}}, {}, true);
  EXPECT_EQ(Pedidos[0].FK_SituacaoPedido, 2);
  EXPECT_EQ(Tpr(Pedidos[0].TotalLiquido), "50.00");
  EXPECT_EQ(Tpr(Pedidos[0].Itens[0].BaseIcms), "0.00");
}

}  // namespace
