// An incoming invoice item's values, defaults and taxes without a window;
// the taxes against cases worked by hand from the law.
#include "regras/compras/ItemNotaEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

namespace RIE = RegrasItemNotaEntrada;

TDecimal De(const char* Texto) { return TDecimal::DeTexto(Texto); }

// ICMS situation keys: 1 CST 00, 2 CST 10, 10 CST 70, 6 CST 41; IPI key 1
// CST 00 (taxed), 4 not taxed; PIS/COFINS key 50 a credit, 98 none.
TValoresTributosItem ItemEntrada(const char* Valor) {
  TValoresTributosItem I;
  I.FK_GradeProdutos = 1;
  I.FK_TipoProduto = 1;
  I.ValorTotal = De(Valor);
  I.FK_SituacaoTributariaIpi = 4;
  I.FK_SituacaoTributariaIcms = 1;
  I.FK_SituacaoTributariaPis = 98;
  I.FK_SituacaoTributariaCofins = 98;
  return I;
}

struct TCasoImposto {
  std::string Caso;
  std::function<void(TValoresTributosItem&, RIE::TNotaEntradaTributacao&)> Prepara;
  // Expected, to the cent.
  const char *BaseIpi, *ValorIpi, *BaseIcms, *ValorIcms, *BaseST, *ValorST, *BaseFcpST, *ValorFcpST, *BasePis,
      *ValorPis, *BaseCofins, *ValorCofins;
};

void ConfereImposto(const TCasoImposto& C) {
  SCOPED_TRACE(C.Caso);
  TValoresTributosItem I = ItemEntrada("0");
  RIE::TNotaEntradaTributacao Nota{.CalculaIcmsSubstTrib = "S"};
  C.Prepara(I, Nota);
  RIE::CalculaImpostosItem(I, Nota);
  const auto Confere = [](const char* Nome, const TDecimal& Obtido, const char* Esperado) {
    EXPECT_EQ(Obtido.ComEscala(2), De(Esperado)) << Nome << " " << Obtido.ParaTexto();
  };
  Confere("BaseIpi", I.BaseIpi.Decimal(), C.BaseIpi);
  Confere("ValorIpi", I.ValorIpi.Decimal(), C.ValorIpi);
  Confere("BaseIcms", I.BaseIcms.Decimal(), C.BaseIcms);
  Confere("ValorIcms", I.ValorIcms.Decimal(), C.ValorIcms);
  Confere("BaseIcmsSubstTrib", I.BaseIcmsSubstTrib.Decimal(), C.BaseST);
  Confere("ValorIcmsSubstTrib", I.ValorIcmsSubstTrib.Decimal(), C.ValorST);
  Confere("BaseFCPST", I.BaseFCPST.Decimal(), C.BaseFcpST);
  Confere("ValorFCPST", I.ValorFCPST.Decimal(), C.ValorFcpST);
  Confere("BasePis", I.BasePis.Decimal(), C.BasePis);
  Confere("ValorPis", I.ValorPis.Decimal(), C.ValorPis);
  Confere("BaseCofins", I.BaseCofins.Decimal(), C.BaseCofins);
  Confere("ValorCofins", I.ValorCofins.Decimal(), C.ValorCofins);
}

}  // namespace

// Worked by hand:
// 1. Interstate purchase for resale, CST 10: goods 1,000.00, IPI 10 % =
//    100.00; own ICMS 12 % on the goods without IPI (between contributors
//    for resale, LC 87/96 art. 13 § 2): 120.00; ST base with the IPI and a
//    40 % margin (1,000 + 100) x 1.40 = 1,540.00, ST 18 % 277.20 less the
//    own 120.00 = 157.20. No PIS/COFINS credit (CST 98).
// 2. Raw material inside the state for an industry under the non-cumulative
//    regime: goods 2,500.00, freight share 100.00, unconditional discount
//    50.00; IPI 5 % on 2,550.00 (freight in, discount out) = 127.50; ICMS 18 %
//    on 2,550.00 (IPI out) = 459.00; PIS/COFINS credit (CST 50) on the cost
//    less the ICMS charged (Law 10.637/02 art. 3 § 2 III): 2,091.00, PIS
//    1.65 % = 34.5015 -> 34.50, COFINS 7.6 % = 158.916 -> 158.92.
// 3. CST 70 with 41.67 % reductions and FCP-ST 2 %: goods 500.00, ICMS base
//    500 x 58.33 % = 291.65, ICMS 18 % = 52.497 -> 52.50; ST base 500 x 1.5 x
//    58.33 % = 437.475 -> 437.48, ST 18 % = 78.75 less 52.50 = 26.25; FCP-ST
//    on the ST base 2 % = 8.75; PIS/COFINS on the goods (no ICMS deduction)
//    500.00: 8.25 and 38.00.
TEST(ItemNotaEntrada, ImpostosDeTresItensCalculadosAMao) {
  const TCasoImposto Casos[] = {
      {"interestadual com ST e IPI",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao&) {
         I.ValorTotal = De("1000.00");
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = De("10");
         I.FK_SituacaoTributariaIcms = 2;
         I.AliquotaIcms = De("12");
         I.IvaSubstTrib = De("40");
         I.AliquotaIcmsSubstTrib = De("18");
       },
       "1000.00", "100.00", "1000.00", "120.00", "1540.00", "157.20", "0", "0", "0", "0", "0", "0"},
      {"materia-prima com frete, desconto e credito de PIS/COFINS",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao& N) {
         I.ValorTotal = De("2500.00");
         I.FreteProporcional = De("100.00");
         I.DescontoProporcional = De("50.00");
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = De("5");
         I.AliquotaIcms = De("18");
         I.FK_SituacaoTributariaPis = 50;
         I.AliquotaPis = De("1.65");
         I.FK_SituacaoTributariaCofins = 50;
         I.AliquotaCofins = De("7.6");
         N.FreteSeguroDespAcessBaseIpi = "S";
         N.AbateIcmsBasePisCofins = "S";
       },
       "2550.00", "127.50", "2550.00", "459.00", "0", "0", "0", "0", "2091.00", "34.50", "2091.00", "158.92"},
      {"CST 70 com reducoes e FCP-ST",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao&) {
         I.ValorTotal = De("500.00");
         I.FK_SituacaoTributariaIcms = 10;
         I.ReducaoIcms = De("41.67");
         I.AliquotaIcms = De("18");
         I.IvaSubstTrib = De("50");
         I.ReducaoIcmsSubstTrib = De("41.67");
         I.AliquotaIcmsSubstTrib = De("18");
         I.PercFCPST = De("2");
         I.FK_SituacaoTributariaPis = 50;
         I.AliquotaPis = De("1.65");
         I.FK_SituacaoTributariaCofins = 50;
         I.AliquotaCofins = De("7.6");
       },
       "0", "0", "291.65", "52.50", "437.48", "26.25", "437.48", "8.75", "500.00", "8.25", "500.00", "38.00"},
      // A Simples supplier charges neither IPI nor ICMS on the invoice.
      {"fornecedor do Simples",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao& N) {
         I.ValorTotal = De("300.00");
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = De("10");
         I.AliquotaIcms = De("18");
         N.SimplesNacional = "S";
       },
       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
      // A Simples supplier's ST deducts the own operation's ICMS at the rate
      // of other taxpayers, though none is charged on the invoice (LC 123/2006
      // art. 13 § 1º XIII "a"; Resolução CGSN 140/2018, the substitute's own
      // ICMS at the rate of taxpayers outside the Simples). Interstate from MG,
      // CST 10: goods 1,000.00, margin 40 %: ST base 1,400.00; ST 18 % 252.00
      // less the own 12 % of 1,000.00 = 120.00: 132.00.
      {"fornecedor do Simples com ST interestadual",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao& N) {
         I.ValorTotal = De("1000.00");
         I.FK_SituacaoTributariaIcms = 2;
         I.AliquotaIcms = De("12");
         I.IvaSubstTrib = De("40");
         I.AliquotaIcmsSubstTrib = De("18");
         N.SimplesNacional = "S";
       },
       "0", "0", "0", "0", "1400.00", "132.00", "0", "0", "0", "0", "0", "0"},
      // The same inside the state with a 10 % ST reduction, the published
      // CSOSN 202 example: goods 90.00, margin 100 %: ST base 90 x 2 x 90 % =
      // 162.00; ST 18 % 29.16 less the own 18 % of 90.00 = 16.20: 12.96.
      {"fornecedor do Simples com ST e reducao",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao& N) {
         I.ValorTotal = De("90.00");
         I.FK_SituacaoTributariaIcms = 2;
         I.AliquotaIcms = De("18");
         I.IvaSubstTrib = De("100");
         I.ReducaoIcmsSubstTrib = De("10");
         I.AliquotaIcmsSubstTrib = De("18");
         N.SimplesNacional = "S";
       },
       "0", "0", "0", "0", "162.00", "12.96", "0", "0", "0", "0", "0", "0"},
      // A service: no IPI or ICMS even with rates; its PIS/COFINS credit stays.
      {"servico",
       [](TValoresTributosItem& I, RIE::TNotaEntradaTributacao&) {
         I.FK_TipoProduto = 10;
         I.ValorTotal = De("200.00");
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = De("10");
         I.BaseIcms = De("200.00");
         I.ValorIcms = De("36.00");
         I.AliquotaIcms = De("18");
         I.FK_SituacaoTributariaPis = 50;
         I.AliquotaPis = De("1.65");
         I.FK_SituacaoTributariaCofins = 50;
         I.AliquotaCofins = De("7.6");
       },
       "0", "0", "0", "0", "0", "0", "0", "0", "200.00", "3.30", "200.00", "15.20"},
  };
  for (const auto& C : Casos) ConfereImposto(C);
}

// ST fields typed earlier stay while one of the rates is 0, and go when the
// operation or the situation has no ST.
TEST(ItemNotaEntrada, CamposSTMantidosOuZerados) {
  const struct {
    const char* Caso;
    const char *Iva, *AliquotaST, *AliquotaIcms;
    int Situacao;
    const char* CalculaST;
    bool Mantidos;
  } Casos[] = {
      {"margem 0", "0", "18", "12", 2, "S", true},           {"aliquota ST 0", "40", "0", "12", 2, "S", true},
      {"aliquota propria 0", "40", "18", "0", 2, "S", true}, {"operacao sem ST", "40", "18", "12", 2, "N", false},
      {"situacao sem ST", "40", "18", "12", 1, "S", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TValoresTributosItem I = ItemEntrada("1000.00");
    I.FK_SituacaoTributariaIcms = C.Situacao;
    I.AliquotaIcms = De(C.AliquotaIcms);
    I.IvaSubstTrib = De(C.Iva);
    I.AliquotaIcmsSubstTrib = De(C.AliquotaST);
    I.ReducaoIcmsSubstTrib = De("10");
    I.BaseIcmsSubstTrib = De("1234.56");
    I.ValorIcmsSubstTrib = De("98.76");
    I.PercFCPST = De("2");
    I.BaseFCPST = De("1234.56");
    I.ValorFCPST = De("24.69");
    RIE::CalculaImpostosItem(I, {.CalculaIcmsSubstTrib = C.CalculaST});
    EXPECT_EQ(I.BaseIcmsSubstTrib.Decimal(), C.Mantidos ? De("1234.56") : De("0"));
    EXPECT_EQ(I.ValorIcmsSubstTrib.Decimal(), C.Mantidos ? De("98.76") : De("0"));
    EXPECT_EQ(I.ValorFCPST.Decimal(), C.Mantidos ? De("24.69") : De("0"));
    EXPECT_EQ(I.PercFCPST.Decimal(), C.Mantidos ? De("2") : De("0"));
    EXPECT_EQ(I.ReducaoIcmsSubstTrib.Decimal(), C.Mantidos ? De("10") : De("0"));
    EXPECT_EQ(I.IvaSubstTrib.Decimal(), C.Mantidos ? De(C.Iva) : De("0"));
  }
}

TEST(ItemNotaEntrada, ValoresDoItem) {
  EXPECT_EQ(RIE::ValorUnitarioLiquido(De("10.005"), De("0"), 2), De("10.01"));
  EXPECT_EQ(RIE::ValorUnitarioLiquido(De("100"), De("12.5"), 4), De("87.5"));
  EXPECT_EQ(RIE::ValorUnitarioLiquido(De("33.3333"), De("3"), 3), De("32.333"));  // 32.333301
  EXPECT_EQ(RIE::ValorUnitarioLiquido(De("1.99"), De("0.5"), 2), De("1.98"));     // 1.98005
  EXPECT_EQ(RIE::ValorTotalItem(De("3"), De("33.333")), De("100.00"));            // 99.999
  EXPECT_EQ(RIE::ValorTotalItem(De("2.5"), De("0.125")), De("0.31"));             // 0.3125
  EXPECT_EQ(RIE::PesoItem(De("3"), De("1.2345")), De("3.704"));                   // 3.7035
  EXPECT_EQ(RIE::ValorUnitarioTributavel(De("100.00"), De("3"), 4), De("33.3333"));
  EXPECT_EQ(RIE::ValorUnitarioTributavel(De("100.00"), De("0"), 4), De("0"));
  EXPECT_EQ(RIE::QuantidadeTributavel(De("100.00"), De("30"), 3), De("3.333"));
  EXPECT_EQ(RIE::QuantidadeTributavel(De("0"), De("30"), 3), De("0"));
}

TEST(ItemNotaEntrada, QuantidadeAbaixoDoPedidoRecusadaAposArredondar) {
  const struct {
    const char *Pedido, *Digitada;
    int Casas;
    std::optional<std::string> Recusa;
  } Casos[] = {
      {"0", "0", 3, std::nullopt},
      {"5", "5", 3, std::nullopt},
      {"5", "4.9996", 3, std::nullopt},  // both 5,000
      {"5", "4.9994", 3,
       "A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada:            5,000"},
      {"1234.5", "10", 2,
       "A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada:         1.234,50"},
      {"5.0004", "5", 3, std::nullopt},  // the order's 5,000 too
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Pedido) + " " + C.Digitada);
    EXPECT_EQ(RIE::RecusaQuantidadePedido(De(C.Pedido), De(C.Digitada), C.Casas), C.Recusa);
  }
}

TEST(ItemNotaEntrada, EstoqueEditavelENaturezas) {
  EXPECT_TRUE(RIE::QuantidadeEstoqueEditavel(true, 3, 1, De("0")));
  EXPECT_FALSE(RIE::QuantidadeEstoqueEditavel(true, 3, 1, De("12")));
  EXPECT_FALSE(RIE::QuantidadeEstoqueEditavel(false, 3, 1, De("0")));
  EXPECT_FALSE(RIE::QuantidadeEstoqueEditavel(true, 1, 1, De("0")));
  EXPECT_FALSE(RIE::QuantidadeEstoqueEditavel(true, 0, 1, De("0")));
  EXPECT_FALSE(RIE::QuantidadeEstoqueEditavel(true, 3, 0, De("0")));
  EXPECT_EQ(RIE::PrefixoNatureza(1, 26, 26), "1");
  EXPECT_EQ(RIE::PrefixoNatureza(1, 0, 26), "1");
  EXPECT_EQ(RIE::PrefixoNatureza(1, 11, 26), "2");
  EXPECT_EQ(RIE::PrefixoNatureza(30, 0, 26), "3");
}

namespace {

RIE::TProdutoCompra ProdutoCompra() {
  return {.FK_TipoProduto = 1,
          .FK_UnidadeCompra = 7,
          .ClassificacaoFiscalIpi = "8471.30.12",
          .FK_OrigemMercadoria = 2,
          .FK_SituacaoTributariaIcms = 2,
          .AliquotaIcms = De("12"),
          .IvaSubstTrib = De("40"),
          .ReducaoIcmsST = De("10"),
          .AliquotaIcmsST = De("18"),
          .FK_SituacaoTributariaIpi = 1,
          .FK_EnquadramentoIpi = 999,
          .AliquotaIpi = De("10"),
          .FK_SituacaoTributariaPis = 50,
          .AliquotaPis = De("1.65"),
          .FK_SituacaoTributariaCofins = 50,
          .AliquotaCofins = De("7.6"),
          .FK_NaturezaFiscal = 21,
          .IncorporaNoTotal = "S",
          .GeraFinanceiro = "S",
          .PrecoUltimaCompra = De("45.5")};
}

}  // namespace

// The ST rate is the destination's internal rate, never the own operation's.
TEST(ItemNotaEntrada, PadroesDoProdutoComESemSobrescrever) {
  RIE::TPadroesItem Vazio;
  EXPECT_TRUE(RIE::CarregaInformacoesProduto(Vazio, ProdutoCompra(), false, 1));
  EXPECT_EQ(Vazio.FK_UnidadeMedida, 7);
  EXPECT_EQ(Vazio.ClassificacaoIpi, "8471.30.12");
  EXPECT_EQ(Vazio.FK_SituacaoTributariaIcms, 2);
  EXPECT_EQ(Vazio.AliquotaIcmsSubstTrib, De("18"));
  EXPECT_EQ(Vazio.ReducaoIcmsSubstTrib, De("10"));
  EXPECT_EQ(Vazio.IvaSubstTrib, De("40"));
  EXPECT_EQ(Vazio.ValorUnitarioBruto, De("45.5"));
  EXPECT_EQ(Vazio.FK_NaturezaFiscal, 21);
  EXPECT_FALSE(RIE::FaltaNatureza(Vazio));

  RIE::TPadroesItem Digitado{.FK_UnidadeMedida = 3,
                             .ClassificacaoIpi = "1234.56.78",
                             .FK_OrigemMercadoria = 0,
                             .FK_SituacaoTributariaIcms = 1,
                             .AliquotaIcms = De("7"),
                             .ValorUnitario = De("9"),
                             .ValorUnitarioBruto = De("9")};
  EXPECT_FALSE(RIE::CarregaInformacoesProduto(Digitado, ProdutoCompra(), false, 1));
  EXPECT_EQ(Digitado.FK_UnidadeMedida, 3);
  EXPECT_EQ(Digitado.ClassificacaoIpi, "1234.56.78");
  EXPECT_EQ(Digitado.FK_OrigemMercadoria, 0);
  EXPECT_EQ(Digitado.AliquotaIcms, De("7"));
  EXPECT_EQ(Digitado.FK_SituacaoTributariaIpi, 1);  // was empty
  EXPECT_EQ(Digitado.ValorUnitarioBruto, De("9"));
  EXPECT_FALSE(RIE::CarregaInformacoesProduto(Digitado, ProdutoCompra(), true, 4));
  EXPECT_EQ(Digitado.FK_UnidadeMedida, 7);
  EXPECT_EQ(Digitado.ClassificacaoIpi, "8471.30.12");
  EXPECT_EQ(Digitado.AliquotaIcms, De("12"));
  EXPECT_EQ(Digitado.FK_OrigemMercadoria, 2);

  // No situations on the product: IPI "not taxed" (key 4), ICMS CST 41 (key 6).
  RIE::TProdutoCompra SemSituacao = ProdutoCompra();
  SemSituacao.FK_SituacaoTributariaIpi = 0;
  SemSituacao.FK_SituacaoTributariaIcms = 0;
  SemSituacao.FK_NaturezaFiscal = 0;
  RIE::TPadroesItem Novo;
  RIE::CarregaInformacoesProduto(Novo, SemSituacao, true, 1);
  EXPECT_EQ(Novo.FK_SituacaoTributariaIpi, 4);
  EXPECT_EQ(Novo.FK_SituacaoTributariaIcms, 6);
  EXPECT_TRUE(RIE::FaltaNatureza(Novo));

  // A complementary invoice keeps its price and nature; a service its unit.
  RIE::TPadroesItem Complementar{.FK_NaturezaFiscal = 5};
  EXPECT_FALSE(RIE::CarregaInformacoesProduto(Complementar, ProdutoCompra(), true, 2));
  EXPECT_EQ(Complementar.ValorUnitarioBruto, De("0"));
  EXPECT_EQ(Complementar.FK_NaturezaFiscal, 5);
  RIE::TProdutoCompra Servico = ProdutoCompra();
  Servico.FK_TipoProduto = 10;
  Servico.FK_NaturezaFiscal = 0;
  RIE::TPadroesItem ItemServico;
  RIE::CarregaInformacoesProduto(ItemServico, Servico, true, 1);
  EXPECT_FALSE(ItemServico.FK_UnidadeMedida.has_value());
  EXPECT_FALSE(RIE::FaltaNatureza(ItemServico));
}
