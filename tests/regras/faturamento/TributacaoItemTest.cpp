/*
 * Exercises the tax calculation of one invoice item with tables of cases, each compared with
 * amounts worked out to the cent. Most tests start from a plain 1,000.00 item and a sale inside
 * SP, let the case change a few fields, run one calculation and read the results back from that
 * same item, which is both input and output. Some tests run a single step, so the values it
 * depends on are put into the item by hand; others run RecalculaImpostosItem, where import duty,
 * IPI, ICMS, PIS and COFINS feed one another. Fields are often filled beforehand with leftover
 * values, because clearing what no longer applies is part of the expected result. Item and context
 * are built anew for each case in those tables, so no case sees the changes of another.
 */
#include "regras/faturamento/TributacaoItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "regras/faturamento/SituacaoSimples.h"
#include "regras/impostos/LibImpostos.h"

namespace {
// Both sides are narrowed to double because the expected values are long double literals and the
// obtained ones are columns with a fixed number of decimals. EXPECT_DOUBLE_EQ then forgives only
// the last few binary digits, so an error of one cent still fails.
#define EXPECT_VALOR(Obtido, Esperado) EXPECT_DOUBLE_EQ(static_cast<double>(Obtido), static_cast<double>(Esperado))

// A goods item of a normal company in SP sold to a contributor in SP with a
// state registration, automatic recalculation, issued on 01/06/2022.
TValoresTributosItem ItemMercadoria(long double Valor) {
  // Fields not set here keep the defaults of the struct, and a case has to state only what differs
  // from a plain sale.
  TValoresTributosItem I;
  I.FK_GradeProdutos = 1;
  I.QuantidadeItem = 1;
  I.ValorTotal = Valor;
  // The ICMS situation is a key, not the CST code itself. The cases below use 1 for CST 00, 2 for
  // CST 10, 3 for CST 20, 6 for CST 41, 8 for CST 51, 9 for CST 60 and 11 for CST 90.
  I.FK_SituacaoTributariaIcms = 1;
  I.AliquotaIcms = 18;
  return I;
}

// FK_TipoCalculoIcms stays at its default, under which a taxed item still gets a base, as the
// tests that never set it show; type 0, set explicitly, gives no ICMS at all. The issue date
// matters too: in 2022 the interstate sharing gives 100 % to the destination and uses the rule in
// force since 01/09/2021, so a test about an earlier period must set its own date.
TContextoTributacao ContextoSP() {
  TContextoTributacao C;
  C.FK_EstadosEmpresa = 26;
  C.Cliente.FK_Estados = 26;
  C.Cliente.SiglaEstado = "SP";
  C.Cliente.InscricaoEstadual = "110042490114";
  C.DataEmissao = EncodeDate(2022, 6, 1);
  return C;
}

using TAjuste = std::function<void(TValoresTributosItem&, TContextoTributacao&)>;
}  // namespace

// The CSOSN is first turned into a key from 1 to 10, and the other functions take that key. A code
// outside the table, such as 0, 8 or 999, becomes key 0, which must answer no to everything: no
// ST, no credit and no ICMS base.
TEST(SituacaoSimples, CodigoParaChaveENosTestes) {
  const struct {
    int Csosn, Chave;
    bool ST, Credito;
  } Casos[] = {
      {101, 1, false, true},  {102, 2, false, false},  {103, 3, false, false}, {201, 4, true, true},
      {202, 5, true, false},  {203, 6, true, false},   {300, 7, false, false}, {400, 8, false, false},
      {500, 9, false, false}, {900, 10, true, false},  {0, 0, false, false},   {8, 0, false, false},
      {999, 0, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Csosn);
    const int Chave = ChaveSituacaoSimples(C.Csosn);
    EXPECT_EQ(Chave, C.Chave);
    EXPECT_EQ(SituacaoTemIcmsST(Chave, true), C.ST);
    // Only the goods value and the rate are filled, so the credit would be 2 % of 1,000.00. A
    // result other than zero therefore means that the situation grants the credit, which holds for
    // 101 and 201 alone.
    EXPECT_EQ(!CalculaCreditoIcmsSimples(Chave, TDecimal(1000, 0), {}, {}, {}, {}, {}, TDecimal(2, 0)).EhZero(),
              C.Credito);
    if (C.Chave == 0) {
      EXPECT_FALSE(SituacaoTemBaseIcms(Chave, true));
    }
  }
}

// Each assignment rounds at the scale of its own column: two decimals for amounts, four for the
// unit PIS, six for the quantity. None of these ties has an exact binary form, so rounding must
// follow the decimal digits as written; cutting the binary value could turn 298.775 into 298.77.
// The negative case goes away from zero, -0.005 to -0.01.
TEST(ValorColuna, GuardaNaEscalaArredondandoParaLongeDoZero) {
  TValoresTributosItem I;
  I.ValorTotalImpostos = 298.775L;
  I.ValorUnitarioPis = 0.12345L;
  I.QuantidadeItem = 2.0000005L;
  I.ValorIcms = -0.005L;
  EXPECT_VALOR(I.ValorTotalImpostos, 298.78L);
  EXPECT_VALOR(I.ValorUnitarioPis, 0.1235L);
  EXPECT_VALOR(I.QuantidadeItem, 2.000001L);
  EXPECT_VALOR(I.ValorIcms, -0.01L);
}

// A decimal written into a column is the same number as its real value
// written: rounded half away from zero at the column's decimals, and read back
// as the same decimal.
TEST(ValorColuna, DecimalEscritoIgualAoSeuValor) {
  // The cases hold ties of both signs, a value that rounds to nothing at two decimals and a carry
  // through every digit, 99999999999.995 to 100000000000.00. The texts keep their trailing zeros
  // because the scale is compared as well.
  const struct {
    const char *Valor, *Duas, *Quatro;
  } Casos[] = {
      {"12.345", "12.35", "12.3450"},
      {"-12.345", "-12.35", "-12.3450"},
      {"1.005", "1.01", "1.0050"},
      {"2.675", "2.68", "2.6750"},
      {"0.004", "0.00", "0.0040"},
      {"-0.005", "-0.01", "-0.0050"},
      {"0.123456", "0.12", "0.1235"},
      {"123456789.125", "123456789.13", "123456789.1250"},
      {"99999999999.995", "100000000000.00", "99999999999.9950"},
      {"0", "0.00", "0.0000"},
      {"7", "7.00", "7.0000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    const TDecimal Valor = TDecimal::DeTexto(C.Valor);
    // The same number goes into the column by two roads, as a decimal and as a long double. Both
    // must end on one stored value, or an amount would depend on the type of the expression that
    // produced it.
    const TValor2 Decimal2 = Valor, Real2 = Valor.ParaReal();
    const TValor4 Decimal4 = Valor, Real4 = Valor.ParaReal();
    // Plain equality is used here instead of EXPECT_VALOR: the two roads must give the identical
    // long double, not just a close one.
    EXPECT_EQ(static_cast<long double>(Decimal2), static_cast<long double>(Real2));
    EXPECT_EQ(static_cast<long double>(Decimal4), static_cast<long double>(Real4));
    EXPECT_EQ(Decimal2.Decimal().ParaTexto(), C.Duas);
    EXPECT_EQ(Real2.Decimal(), TDecimal::DeTexto(C.Duas));
    EXPECT_EQ(Decimal4.Decimal().ParaTexto(), C.Quatro);
    EXPECT_EQ(Real4.Decimal(), TDecimal::DeTexto(C.Quatro));
  }
}

// Goods 1,000.00, freight 50.00, insurance 20.00, other expenses 30.00, IPI
// 100.00, discount 40.00, CST 00 at 18 %, to a contributor who resells: the
// discount leaves every base, the IPI none enters.
TEST(CalculaIcmsItem, BasePorTipoDeCalculo) {
  // Types 1, 2, 6 and 7 take the goods with freight, insurance and expenses less the discount:
  // 1000 + 50 + 20 + 30 - 40 = 1060. Types 3, 4 and 5 leave those expenses out: 1000 - 40 = 960.
  // Type 8 puts the tax inside its own base, and 18 % of 1292.68 is 232.68. Types 0 and 9 give
  // nothing. The reduction comes after the sum: 1060 less 10 % is 954.
  const struct {
    int Tipo;
    long double Reducao, Base, Icms;
  } Casos[] = {
      {0, 0, 0, 0},              {1, 0, 1060, 190.80L},     {2, 0, 1060, 190.80L},
      {3, 0, 960, 172.80L},      {4, 0, 960, 172.80L},      {5, 0, 960, 172.80L},
      {6, 0, 1060, 190.80L},     {7, 0, 1060, 190.80L},     {8, 0, 1292.68L, 232.68L},  // 1060 / 0.82
      {9, 0, 0, 0},              {1, 10, 954, 171.72L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << "tipo " << C.Tipo << " reducao " << (double)C.Reducao);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FreteProporcional = 50;
    I.SeguroProporcional = 20;
    I.DespAcessoriaProporcional = 30;
    // CalculaIcmsItem runs alone here, so the IPI is whatever the item already holds. A result of
    // 1160 in place of 1060 would mean that it had entered the base of a reseller.
    I.ValorIpi = 100;
    I.DescontoProporcional = 40;
    I.ReducaoIcms = C.Reducao;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_TipoCalculoIcms = C.Tipo;
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.Base);
    EXPECT_VALOR(I.ValorIcms, C.Icms);
  }
}

// Covers the item's own ICMS when the plain rule of base times rate does not apply: reduced base,
// deferral, exemption, processed raw material and the effective ICMS of goods already taxed by ST.
// Every field of TEsperado is checked in every case, so a rule that leaks into another situation
// fails as well.
TEST(CalculaIcmsItem, IcmsProprioDiferimentoMateriaPrimaEEfetivo) {
  struct TEsperado {
    long double Base, Operacao, Diferido, Icms, MateriaPrima, BaseEfetivo, ValorEfetivo, BaseSTAnterior,
        ValorSTAnterior;
  };
  const auto Diferido = [](long double Perc, const char* Config) {
    // The returned function outlives the call that made it, so the percentage and the setting must
    // be captured by value. Capturing them by reference would leave both dangling by the time the
    // loop runs the adjustment.
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      I.FK_SituacaoTributariaIcms = 8;
      I.PercIcmsDiferido = Perc;
      C.FK_TipoCalculoIcms = 4;
      // The setting governs only whether the base is shown. With "N" the expected base is 0 while
      // the operation's ICMS is still 180.00, so that amount cannot be derived from the stored
      // base afterwards.
      C.Configuracao.CalculaBaseIcmsDiferido = Config;
    };
  };
  const auto MateriaPrima = [](const char* Consumidor, const char* Contribuinte, const char* Simples) {
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      I.LancaMatPrimaBenef = "S";
      I.CalcPercMatPrimaBenef = 30;
      C.FK_TipoCalculoIcms = 4;
      C.Cliente.ConsumidorFinal = Consumidor;
      C.Cliente.ContribuinteIcms = Contribuinte;
      C.Cliente.SimplesNacional = Simples;
      // The raw material amount is worked out inside the adjustment, before the loop calls
      // CalculaIcmsItem, because it replaces the goods value as the base: 30 % of 1,000.00 is
      // 300.00, and 18 % of that is 54.00. For a final consumer, a non-contributor or a customer
      // in the Simples, the amount ends at zero and the base goes back to 1,000.00.
      CalculaMatPrimaBenefItem(I, C);
    };
  };
  const auto Cst60 = [](const char* Consumidor) {
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      I.FK_SituacaoTributariaIcms = 9;
      // The effective ICMS comes from the goods value: 1,000.00 less 20 % is 800.00, and 18 % of
      // it is 144.00. It equals the 800.00 of the earlier ST base only by coincidence; the
      // contributor case separates the two, as the effective values fall to zero there and the
      // earlier ST stays.
      I.AliquotaIcmsEfetivo = 18;
      I.ReducaoIcmsEfetivo = 20;
      I.BaseIcmsSTAnterior = 800;
      I.ValorIcmsSTAnterior = 30;
      C.FK_TipoCalculoIcms = 4;
      C.Cliente.ConsumidorFinal = Consumidor;
    };
  };
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    TEsperado E;
  } Casos[] = {
      {"CST 20",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaIcms = 3;
         // 1,000.00 less 33.33 % is 666.70, and 18 % of that is 120.006, stored as 120.01.
         I.ReducaoIcms = 33.33L;
         C.FK_TipoCalculoIcms = 2;
       },
       {666.70L, 0, 0, 120.01L, 0, 0, 0, 0, 0}},
      {"CST 51 diferido 100", Diferido(100, "S"), {1000, 180, 180, 0, 0, 0, 0, 0, 0}},
      {"CST 51 diferido 33,33", Diferido(33.33L, "S"), {1000, 180, 59.99L, 120.01L, 0, 0, 0, 0, 0}},
      {"CST 51 sem base do diferido", Diferido(100, "N"), {0, 180, 180, 0, 0, 0, 0, 0, 0}},
      {"CST 41",
       [](TValoresTributosItem& I, TContextoTributacao&) { I.FK_SituacaoTributariaIcms = 6; },
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"materia-prima contribuinte", MateriaPrima("N", "S", "N"), {300, 0, 0, 54, 300, 0, 0, 0, 0}},
      {"materia-prima consumidor final", MateriaPrima("S", "S", "N"), {1000, 0, 0, 180, 0, 0, 0, 0, 0}},
      {"materia-prima nao contribuinte", MateriaPrima("N", "N", "N"), {1000, 0, 0, 180, 0, 0, 0, 0, 0}},
      {"materia-prima cliente do Simples", MateriaPrima("N", "S", "S"), {1000, 0, 0, 180, 0, 0, 0, 0, 0}},
      {"CST 60 consumidor final", Cst60("S"), {0, 0, 0, 0, 0, 800, 144, 800, 30}},
      {"CST 60 contribuinte", Cst60("N"), {0, 0, 0, 0, 0, 0, 0, 800, 30}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    TContextoTributacao Ctx = ContextoSP();
    // The adjustment must run after the defaults and before the calculation, since it overwrites
    // fields of both the item and the context.
    C.Ajuste(I, Ctx);
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.E.Base);
    EXPECT_VALOR(I.ValorIcmsOperacao, C.E.Operacao);
    EXPECT_VALOR(I.ValorIcmsDiferido, C.E.Diferido);
    EXPECT_VALOR(I.ValorIcms, C.E.Icms);
    EXPECT_VALOR(I.ValorMatPrimaBenef, C.E.MateriaPrima);
    EXPECT_VALOR(I.BaseIcmsEfetivo, C.E.BaseEfetivo);
    EXPECT_VALOR(I.ValorIcmsEfetivo, C.E.ValorEfetivo);
    // Without an effective base, its rate and reduction must go to zero too, although the case
    // filled them with 18 and 20. Otherwise the item would carry a rate that belongs to no amount.
    if (C.E.BaseEfetivo == 0) {
      EXPECT_VALOR(I.AliquotaIcmsEfetivo, 0);
      EXPECT_VALOR(I.ReducaoIcmsEfetivo, 0);
    }
    EXPECT_VALOR(I.BaseIcmsSTAnterior, C.E.BaseSTAnterior);
    EXPECT_VALOR(I.ValorIcmsSTAnterior, C.E.ValorSTAnterior);
  }
}

// The worked example of ICMS-ST published for an adjusted MVA of 40 %: own base
// 1,205.00 and own ICMS 144.60 at 12 %, ST base 1,715.00, ST 164.10.
TEST(CalculaIcmsSTItem, STeFcpST) {
  struct TEsperado {
    long double Base, Icms, Mva, BaseST, AliquotaST, ReducaoST, ST, BaseFcp, PercFcp, Fcp, BaseSTAnterior;
  };
  // The own base is 1200 + 10 - 5 = 1205, and the IPI stays out of it. The ST base takes the IPI
  // and then the margin: (1205 + 20) x 1.40 = 1715. The ST is 18 % of that, 308.70, less the own
  // ICMS of 144.60, which leaves 164.10. The FCP is 2 % of the same ST base, 34.30, with nothing
  // subtracted.
  const auto Exemplo = [](TValoresTributosItem& I, TContextoTributacao& C) {
    I.ValorTotal = 1200;
    I.DespAcessoriaProporcional = 10;
    I.DescontoProporcional = 5;
    I.FK_SituacaoTributariaIpi = 2;
    I.ValorIpi = 20;
    I.AliquotaIcms = 12;
    I.FK_SituacaoTributariaIcms = 2;
    I.IvaSubstTrib = 40;
    I.AliquotaIcmsSubstTrib = 18;
    I.PercFCPST = 2;
    // A leftover value: CST 10 does not carry an earlier ST, so each case built on this example
    // expects it back at zero.
    I.BaseIcmsSTAnterior = 99;
    C.FK_TipoCalculoIcms = 7;
  };
  // With a margin of 40 % and a reduction of 10 %, the ST base is 1000 x 1.40 x 0.90 = 1260, and
  // the ST is 226.80 - 180.00 = 46.80. With "S" for the average load, no margin is needed and the
  // own ICMS is not subtracted: 18 % of 1,000.00 stays at 180.00.
  const auto Cst10 = [](long double Mva, long double Reducao, const char* CargaMedia) {
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      I.FK_SituacaoTributariaIcms = 2;
      I.IvaSubstTrib = Mva;
      I.ReducaoIcmsSubstTrib = Reducao;
      I.AliquotaIcmsSubstTrib = 18;
      I.CalculaSTPorCargaMedia = CargaMedia;
      C.FK_TipoCalculoIcms = 4;
    };
  };
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    TEsperado E;
  } Casos[] = {
      {"exemplo publicado", Exemplo, {1205, 144.60L, 40, 1715, 18, 0, 164.10L, 1715, 2, 34.30L, 0}},
      {"exemplo, consumidor final",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         // The full example is applied first and only the buyer is changed after it. A final
         // consumer does not resell, so margin, rate, base, tax and FCP of the ST are all cleared,
         // while the own ICMS stays at 144.60.
         Exemplo(I, C);
         C.Cliente.ConsumidorFinal = "S";
       },
       {1205, 144.60L, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"exemplo, nao contribuinte",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Exemplo(I, C);
         C.Cliente.ContribuinteIcms = "N";
       },
       {1205, 144.60L, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"exemplo, operacao sem ST",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Exemplo(I, C);
         // The example has no ST reduction, so one is added here to prove that an operation
         // without ST clears this field too.
         I.ReducaoIcmsSubstTrib = 5;
         C.Operacao.CalculaIcmsSubstTrib = "N";
       },
       {1205, 144.60L, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"reducao da ST", Cst10(40, 10, "N"), {1000, 180, 40, 1260, 18, 10, 46.80L, 0, 0, 0, 0}},
      {"carga media", Cst10(0, 0, "S"), {1000, 180, 0, 1000, 18, 0, 180, 0, 0, 0, 0}},
      // No margin: what was left of an ST goes, what the user typed stays.
      {"sem MVA nem carga media",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Cst10(0, 0, "N")(I, C);
         I.BaseIcmsSubstTrib = 1234;
         I.ValorIcmsSubstTrib = 42;
         // The FCP of the ST depends on the ST base. When that base goes, the percentage, base and
         // amount of the FCP must go with it, but the ST rate of 18 stays on the item.
         I.PercFCPST = 2;
         I.BaseFCPST = 1234;
         I.ValorFCPST = 24.68L;
       },
       {1000, 180, 0, 0, 18, 0, 0, 0, 0, 0, 0}},
      {"sem MVA, ST digitada",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Cst10(0, 0, "N")(I, C);
         // This flag is what tells a typed ST from an old calculated one. With it, 1234 and 42
         // survive although there is no margin; in the case before, the same two amounts are
         // wiped.
         I.STDigitada = 1;
         I.BaseIcmsSubstTrib = 1234;
         I.ValorIcmsSubstTrib = 42;
       },
       {1000, 180, 0, 1234, 18, 0, 42, 0, 0, 0, 0}},
      {"sem aliquota da ST",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Cst10(40, 0, "N")(I, C);
         // Without a rate there is no ST to compute, so the old base of 1400 and the tax of 72 are
         // cleared. The margin of 40 remains, as it is data of the item and not a result.
         I.AliquotaIcmsSubstTrib = 0;
         I.BaseIcmsSubstTrib = 1400;
         I.ValorIcmsSubstTrib = 72;
       },
       {1000, 180, 40, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"situacao sem ST com margem, ST digitada",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         Cst10(40, 0, "N")(I, C);
         I.FK_SituacaoTributariaIcms = 1;
         // The typed ST is kept only where the situation allows ST. CST 00 does not, so the flag
         // has no effect and both amounts end at zero; the margin and the rate stay as they were.
         I.STDigitada = 1;
         I.BaseIcmsSubstTrib = 1234;
         I.ValorIcmsSubstTrib = 42;
       },
       {1000, 180, 40, 0, 18, 0, 0, 0, 0, 0, 0}},
      {"CST 60 guarda a ST anterior",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         // CST 60 means that the ST was collected earlier in the chain, so the earlier base of 500
         // is the one value that must survive. The next case uses CST 00, where the same 500 has
         // to be cleared.
         I.FK_SituacaoTributariaIcms = 9;
         I.BaseIcmsSTAnterior = 500;
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500}},
      {"CST 00 zera a ST anterior",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.BaseIcmsSTAnterior = 500;
         C.FK_TipoCalculoIcms = 4;
       },
       {1000, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    TContextoTributacao Ctx = ContextoSP();
    C.Ajuste(I, Ctx);
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.E.Base);
    EXPECT_VALOR(I.ValorIcms, C.E.Icms);
    EXPECT_VALOR(I.IvaSubstTrib, C.E.Mva);
    EXPECT_VALOR(I.BaseIcmsSubstTrib, C.E.BaseST);
    EXPECT_VALOR(I.AliquotaIcmsSubstTrib, C.E.AliquotaST);
    EXPECT_VALOR(I.ReducaoIcmsSubstTrib, C.E.ReducaoST);
    EXPECT_VALOR(I.ValorIcmsSubstTrib, C.E.ST);
    EXPECT_VALOR(I.BaseFCPST, C.E.BaseFcp);
    EXPECT_VALOR(I.PercFCPST, C.E.PercFcp);
    EXPECT_VALOR(I.ValorFCPST, C.E.Fcp);
    EXPECT_VALOR(I.BaseIcmsSTAnterior, C.E.BaseSTAnterior);
  }
}

// Runs the whole recalculation for a company in the Simples, where the CSOSN decides in place of
// the CST. The credit uses the rate of the invoice, kept in the context, not that of the item, and
// the last expected field checks what that context rate is afterwards.
TEST(CalculaIcmsItem, SimplesNacional) {
  struct TEsperado {
    long double BaseIpi, Ipi, Credito, Base, Aliquota, Icms, Reducao, BaseST, ST, AliquotaNota;
  };
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    TEsperado E;
  } Casos[] = {
      {"CSOSN 201",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 201;
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = 10;
         I.IvaSubstTrib = 40;
         I.AliquotaIcmsSubstTrib = 18;
         // A Simples company has no own ICMS on the item, yet the ST still subtracts what the own
         // operation would owe at this rate: 1400 x 18 % = 252.00, less 1000 x 12 % = 120.00,
         // leaves 132.00. The IPI set above stays at zero, so it adds nothing to the ST base.
         I.AliquotaIcmsOpPropria = 12;
         C.AliquotaIcmsSimples = 2.56L;
       },
       {0, 0, 25.60L, 0, 0, 0, 0, 1400, 132, 2.56L}},
      {"CSOSN 102",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 102;
         // These values are left from an earlier situation. CSOSN 102 has no own ICMS, so base,
         // rate, amount, reduction and the Manaus discount must all return to zero, even with the
         // customer and the setting that would otherwise grant that discount.
         I.BaseIcms = 1000;
         I.AliquotaIcms = 12;
         I.ValorIcms = 120;
         I.ReducaoIcms = 10;
         I.ValorIcmsZFM = 5;
         C.AliquotaIcmsSimples = 2.56L;
         C.Cliente.FK_MotivoIsencaoIcms = 8;
         C.Configuracao.DescontaImpostosZFM = "S";
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 2.56L}},
      {"CSOSN 101",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 101;
         // The credit is taken on 1000 + 30 - 100 = 930.00; 3.95 % of it is 36.735, stored as
         // 36.74.
         I.FreteProporcional = 30;
         I.DescontoProporcional = 100;
         C.AliquotaIcmsSimples = 3.95L;
       },
       {0, 0, 36.74L, 0, 0, 0, 0, 0, 0, 3.95L}},
      {"CSOSN 900",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 900;
         // CSOSN 900 may carry its own ICMS, so these fields are not wiped as they are for 102.
         // The numbers agree with one another, 1,000.00 less 20 % is 800.00 and 12 % of that is
         // 96.00, so recalculating them changes nothing.
         I.BaseIcms = 800;
         I.AliquotaIcms = 12;
         I.ValorIcms = 96;
         I.ReducaoIcms = 20;
         C.AliquotaIcmsSimples = 3.95L;
       },
       {0, 0, 0, 800, 12, 96, 20, 0, 0, 3.95L}},
      {"aliquota da nota vazia",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 101;
         // Used when the invoice has no rate yet. The function returns 125 with two decimals, that
         // is 1.25, which gives a credit of 12.50 and is also written back into the context, so
         // the invoice shows the rate that was used.
         C.AliquotaIcmsSimplesVigente = [] { return TDecimal(125, 2); };
       },
       {0, 0, 12.50L, 0, 0, 0, 0, 0, 0, 1.25L}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    // CST 41 by itself would give no ICMS. Since CSOSN 900 still reaches 96.00, the CST is shown
    // not to decide anything for a Simples company.
    I.FK_SituacaoTributariaIcms = 6;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Configuracao.SimplesNacional = "S";
    Ctx.FK_TipoCalculoIcms = 1;
    C.Ajuste(I, Ctx);
    RecalculaImpostosItem(I, Ctx);
    EXPECT_VALOR(I.BaseIpi, C.E.BaseIpi);
    EXPECT_VALOR(I.ValorIpi, C.E.Ipi);
    EXPECT_VALOR(I.ValorIcmsSimples, C.E.Credito);
    EXPECT_VALOR(I.BaseIcms, C.E.Base);
    EXPECT_VALOR(I.AliquotaIcms, C.E.Aliquota);
    EXPECT_VALOR(I.ValorIcms, C.E.Icms);
    EXPECT_VALOR(I.ReducaoIcms, C.E.Reducao);
    EXPECT_VALOR(I.ValorIcmsZFM, 0);
    EXPECT_VALOR(I.BaseIcmsSubstTrib, C.E.BaseST);
    EXPECT_VALOR(I.ValorIcmsSubstTrib, C.E.ST);
    EXPECT_VALOR(Ctx.AliquotaIcmsSimples, C.E.AliquotaNota);
  }
}

// The interstate sharing follows the constitutional schedule (40 % to the
// destination in 2016, 60 % in 2017, 80 % in 2018, then 100 %) and, from
// 01/09/2021, the single-base formula: base × destination rate − base ×
// interstate rate.
TEST(CalculaPartilhaIcmsItem, PartilhaEFcpDoDestino) {
  // The gap between the rates is 18 % - 12 % = 6 %, or 60.00 on 1,000.00, split by the year: 24.00
  // and 36.00 in 2016, 36.00 and 24.00 in 2017, 48.00 and 12.00 in 2018. The destination's FCP, 2
  // % or 20.00, is never split. Before 2016 nothing is shared.
  struct TEsperado {
    long double Perc, Destino, Origem, Fcp, AliquotaFcp, Base;
  };
  const auto Data = [](int Ano, int Mes, int Dia) {
    return [=](TValoresTributosItem&, TContextoTributacao& C) { C.DataEmissao = EncodeDate(Ano, Mes, Dia); };
  };
  const auto Aliquota7 = [](int Ano, int Mes, int Dia) {
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      // This rate differs from the interstate 12 %, which makes the change of formula visible.
      // Until 31/08/2021 the item's own ICMS is subtracted, 180.00 - 70.00 = 110.00; from
      // 01/09/2021 it is the base at the interstate rate, 180.00 - 120.00 = 60.00. With equal
      // rates both formulas give 60.00.
      I.AliquotaIcms = 7;
      C.DataEmissao = EncodeDate(Ano, Mes, Dia);
    };
  };
  const auto Simples = [](const char* Partilha) {
    return [=](TValoresTributosItem& I, TContextoTributacao& C) {
      I.FK_SituacaoTributariaSimples = 102;
      // With the sharing turned off for the Simples, this amount is left alone and comes out as
      // 15.00, while its rate is cleared. With it turned on, the amount is replaced by the
      // calculated 20.00.
      I.ValorFCPUFDestino = 15;
      C.Configuracao.SimplesNacional = "S";
      C.Configuracao.CalculaPartilhaIcms = Partilha;
      C.DataEmissao = EncodeDate(2019, 5, 10);
    };
  };
  const auto MesmoEstado = [](const char* Sigla) {
    return [=](TValoresTributosItem&, TContextoTributacao& C) {
      // With company and customer in the same state there is no difference of rates to share, so
      // base, percentage and both parts are zero. The state's own FCP still applies, at 20.00.
      C.FK_EstadosEmpresa = 11;
      C.Cliente.FK_Estados = 11;
      C.Cliente.SiglaEstado = Sigla;
    };
  };
  const auto Empresa = [](const char* Inscricao, const char* Contribuinte) {
    return [=](TValoresTributosItem&, TContextoTributacao& C) {
      C.Cliente.PessoaJuridica = "S";
      // The CPF of the default customer has to be emptied, because a CPF alone makes the buyer
      // count as a non-contributor whatever the registration says. The " isento " case also shows
      // that spaces and lower case do not hide the word.
      C.Cliente.CPF = "";
      C.Cliente.InscricaoEstadual = Inscricao;
      C.Cliente.ContribuinteIcms = Contribuinte;
    };
  };
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    TEsperado E;
  } Casos[] = {
      {"31/12/2015", Data(2015, 12, 31), {0, 0, 0, 0, 0, 0}},
      {"01/06/2016", Data(2016, 6, 1), {40, 24, 36, 20, 2, 1000}},
      {"15/03/2017", Data(2017, 3, 15), {60, 36, 24, 20, 2, 1000}},
      {"02/01/2018", Data(2018, 1, 2), {80, 48, 12, 20, 2, 1000}},
      {"31/08/2021", Data(2021, 8, 31), {100, 60, 0, 20, 2, 1000}},
      {"01/09/2021", Data(2021, 9, 1), {100, 60, 0, 20, 2, 1000}},
      {"aliquota 7, 31/08/2021", Aliquota7(2021, 8, 31), {100, 110, 0, 20, 2, 1000}},
      {"aliquota 7, 01/09/2021", Aliquota7(2021, 9, 1), {100, 60, 0, 20, 2, 1000}},
      {"Simples com partilha", Simples("S"), {100, 60, 0, 20, 2, 1000}},
      {"Simples sem partilha", Simples("N"), {0, 0, 0, 15, 0, 0}},
      {"mesmo estado MG", MesmoEstado("MG"), {0, 0, 0, 20, 2, 0}},
      {"mesmo estado SP", MesmoEstado("SP"), {0, 0, 0, 20, 2, 0}},
      {"empresa com inscricao ' isento '", Empresa(" isento ", "S"), {0, 0, 0, 0, 0, 0}},
      {"empresa contribuinte com inscricao", Empresa("123456789", "S"), {0, 0, 0, 0, 0, 0}},
      {"cliente no exterior",
       [](TValoresTributosItem&, TContextoTributacao& C) { C.Cliente.FK_Paises = 30; },
       {0, 0, 0, 0, 0, 0}},
      {"item que nao fatura",
       [](TValoresTributosItem& I, TContextoTributacao&) { I.Faturamento = "N"; },
       {0, 0, 0, 0, 0, 0}},
      {"operacao sem partilha",
       [](TValoresTributosItem&, TContextoTributacao& C) { C.Operacao.CalculaPartilhaIcms = "N"; },
       {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.AliquotaIcms = 12;
    I.AliquotaIcmsUFDestino = 18;
    I.AliquotaIcmsInterestadual = 12;
    I.AliquotaFCPUFDestino = 2;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_TipoCalculoIcms = 4;
    // What makes the sale interstate is that this key differs from the company's 26. The customer
    // is a person with a CPF and no registration, so by default every case qualifies for the
    // sharing and each adjustment takes away one condition.
    Ctx.Cliente.FK_Estados = 5;
    Ctx.Cliente.SiglaEstado = "BA";
    Ctx.Cliente.PessoaJuridica = "N";
    Ctx.Cliente.CPF = "123.456.789-09";
    Ctx.Cliente.InscricaoEstadual = "";
    Ctx.Cliente.ContribuinteIcms = "N";
    C.Ajuste(I, Ctx);
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.PercPartilhaInterestadual, C.E.Perc);
    EXPECT_VALOR(I.ValorIcmsInterestUFDestino, C.E.Destino);
    EXPECT_VALOR(I.ValorIcmsInterestUFRemetente, C.E.Origem);
    EXPECT_VALOR(I.ValorFCPUFDestino, C.E.Fcp);
    EXPECT_VALOR(I.AliquotaFCPUFDestino, C.E.AliquotaFcp);
    EXPECT_VALOR(I.BaseIcmsUFDestino, C.E.Base);
    // No base means no sharing, so the rates of 18 and 12 set above must be cleared as well.
    if (C.E.Base == 0) {
      EXPECT_VALOR(I.AliquotaIcmsUFDestino, 0);
      EXPECT_VALOR(I.AliquotaIcmsInterestadual, 0);
    }
  }
}

// Checks the discounts for a customer in the Manaus free zone. They need a sale or a return, the
// exemption reason on the customer, the setting turned on and a company outside the Simples; when
// one of these fails, the ZFM amounts are zero and the normal taxes stay.
TEST(RecalculaImpostosItem, ZonaFrancaDeManaus) {
  struct TEsperado {
    long double Icms, IcmsZFM, Pis, PisZFM, Cofins, CofinsZFM;
  };
  const auto PorQuantidade = [](TValoresTributosItem& I, TContextoTributacao&) {
    // By quantity, 10 x 0.1234 gives 1.23 and 10 x 0.5678 gives 5.68. Under the discount these
    // amounts move to the ZFM fields and the normal ones become zero, while by percentage the same
    // amount stands in both fields. Without the exemption reason they stay in the normal fields.
    I.FK_TipoCalculoPisCofins = 2;
    I.QuantidadeItem = 10;
    I.ValorUnitarioPis = 0.1234L;
    I.ValorUnitarioCofins = 0.5678L;
  };
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    TEsperado E;
  } Casos[] = {
      {"por percentual", [](TValoresTributosItem&, TContextoTributacao&) {}, {120, 70, 16.50L, 16.50L, 76, 76}},
      {"por quantidade", PorQuantidade, {120, 70, 0, 1.23L, 0, 5.68L}},
      {"por quantidade sem ZFM",
       [&](TValoresTributosItem& I, TContextoTributacao& C) {
         PorQuantidade(I, C);
         C.Cliente.FK_MotivoIsencaoIcms = 0;
       },
       {120, 0, 1.23L, 0, 5.68L, 0}},
      {"devolucao",
       [](TValoresTributosItem&, TContextoTributacao& C) {
         // A return is not a sale, but with this purpose it gets the same discounts as the sale it
         // undoes. The next case drops the purpose as well and loses them.
         C.Operacao.OperacaoVenda = "N";
         C.Operacao.FK_FinalidadeEmissaoNF = 4;
       },
       {120, 70, 16.50L, 16.50L, 76, 76}},
      {"nem venda nem devolucao",
       [](TValoresTributosItem&, TContextoTributacao& C) { C.Operacao.OperacaoVenda = "N"; },
       {120, 0, 16.50L, 0, 76, 0}},
      {"DescontaImpostosZFM N",
       [](TValoresTributosItem&, TContextoTributacao& C) { C.Configuracao.DescontaImpostosZFM = "N"; },
       {120, 0, 16.50L, 0, 76, 0}},
      {"empresa do Simples",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FK_SituacaoTributariaSimples = 102;
         C.Configuracao.SimplesNacional = "S";
       },
       {0, 0, 16.50L, 0, 76, 0}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.AliquotaIcms = 12;
    I.FK_TipoCalculoPisCofins = 1;
    I.FK_SituacaoTributariaPis = 1;
    I.FK_SituacaoTributariaCofins = 1;
    I.AliquotaPis = 1.65L;
    I.AliquotaCofins = 7.6L;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_TipoCalculoIcms = 4;
    Ctx.Cliente.FK_MotivoIsencaoIcms = 8;
    Ctx.Cliente.SiglaEstado = "AM";
    Ctx.Cliente.FK_Estados = 3;
    // The customer is in another state, so the sharing is turned off to keep the expected values
    // down to the ICMS, PIS, COFINS and their discounts.
    Ctx.Operacao.CalculaPartilhaIcms = "N";
    Ctx.Configuracao.DescontaImpostosZFM = "S";
    Ctx.Operacao.PercentualPis = 1.65L;
    Ctx.Operacao.PercentualCofins = 7.6L;
    C.Ajuste(I, Ctx);
    RecalculaImpostosItem(I, Ctx);
    EXPECT_VALOR(I.ValorIcms, C.E.Icms);
    EXPECT_VALOR(I.ValorIcmsZFM, C.E.IcmsZFM);
    EXPECT_VALOR(I.ValorPis, C.E.Pis);
    EXPECT_VALOR(I.ValorPisZFM, C.E.PisZFM);
    EXPECT_VALOR(I.ValorCofins, C.E.Cofins);
    EXPECT_VALOR(I.ValorCofinsZFM, C.E.CofinsZFM);
  }
}

// The import ICMS base is the published composition: customs value, II, IPI,
// PIS, COFINS, customs expenses and AFRMM, with the tax inside its own base.
TEST(RecalculaImpostosItem, Importacao) {
  // The steps feed one another. Without CIF, II is 14 % of 10000 = 1400, the IPI base is 11400 and
  // the IPI 1140; PIS and COFINS are 210 and 965. All of these with the goods, 300 of expenses and
  // 250 of AFRMM add up to 14265, and 14265 / 0.82 = 17396.34.
  const struct {
    const char* Cif;
    long double ValorTotal, AliquotaII, BaseII, II, BaseIpi, Ipi, BasePis, Pis, Cofins, BaseIcms, Icms;
  } Casos[] = {
      {"N", 10000, 14, 10000, 1400, 11400, 1140, 10000, 210, 965, 17396.34L, 3131.34L},
      {"S", 10000, 14, 8771.93L, 1228.07L, 10000, 1000, 8771.93L, 184.21L, 846.49L, 15342.32L, 2761.62L},
      {"S", 1100, 10, 1000, 100, 1100, 110, 1000, 21, 96.50L, 2289.63L, 412.13L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << "CIF " << C.Cif << " " << (double)C.ValorTotal);
    TValoresTributosItem I = ItemMercadoria(C.ValorTotal);
    I.AliquotaII = C.AliquotaII;
    I.FK_SituacaoTributariaIpi = 1;
    I.AliquotaIpi = 10;
    I.FK_TipoCalculoPisCofins = 1;
    I.FK_SituacaoTributariaPis = 50;
    I.AliquotaPis = 2.10L;
    I.FK_SituacaoTributariaCofins = 50;
    I.AliquotaCofins = 9.65L;
    I.DespesasAduaneiras = 300;
    I.ValorAFRMM = 250;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Operacao.OperacaoImportacao = "S";
    // With a CIF price the total already contains the II, so it is taken out first: 1100 / 1.10 =
    // 1000 of base and 100 of II. The IPI base is then the whole 1100, not 1210.
    Ctx.Configuracao.UsaValorUnitarioCIF = C.Cif;
    // Turned on to show that an import ignores it: the PIS base stays at the customs value of
    // 10000, with no ICMS subtracted.
    Ctx.Configuracao.AbateIcmsBasePisCofins = "S";
    RecalculaImpostosItem(I, Ctx);
    EXPECT_VALOR(I.BaseII, C.BaseII);
    EXPECT_VALOR(I.ValorII, C.II);
    EXPECT_VALOR(I.BaseIpi, C.BaseIpi);
    EXPECT_VALOR(I.ValorIpi, C.Ipi);
    EXPECT_VALOR(I.BasePis, C.BasePis);
    EXPECT_VALOR(I.ValorPis, C.Pis);
    EXPECT_VALOR(I.ValorCofins, C.Cofins);
    EXPECT_VALOR(I.BaseIcms, C.BaseIcms);
    EXPECT_VALOR(I.ValorIcms, C.Icms);
  }
}

// A typed IPI is kept only when the situation allows IPI and no rate is given: CST 51 keeps 33 and
// CST 99 keeps 12.34, but at 5 % the latter becomes 55. CST 53 and a company of regime "E" clear
// base and tax. A service is not touched at all.
TEST(CalculaIpiItem, SituacaoEBase) {
  const struct {
    const char* Nome;
    int Situacao;
    long double Aliquota, Digitado;
    const char* DespesasNaBase;
    const char* Regime;
    int TipoProduto;
    long double Base, Ipi;
  } Casos[] = {
      {"CST 50 com frete", 1, 10, 0, "S", "N", 0, 1100, 110},
      {"CST 50 sem frete", 1, 10, 0, "N", "N", 0, 1000, 100},
      {"CST 51 digitado", 2, 0, 33, "S", "N", 0, 1100, 33},
      {"CST 99 aliquota 0", 7, 0, 12.34L, "S", "N", 0, 1100, 12.34L},
      {"CST 99 aliquota 5", 7, 5, 12.34L, "S", "N", 0, 1100, 55},
      {"CST 53", 4, 10, 7, "S", "N", 0, 0, 0},
      {"empresa E", 1, 10, 0, "S", "E", 0, 0, 0},
      {"servico", 1, 10, 44, "S", "N", 10, 77, 44},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FreteProporcional = 100;
    I.FK_TipoProduto = C.TipoProduto;
    I.FK_SituacaoTributariaIpi = C.Situacao;
    I.AliquotaIpi = C.Aliquota;
    I.ValorIpi = C.Digitado;
    // Marker values, unlike any calculated result. Goods must replace both, while a service,
    // product type 10, must still hold 77 and 5 at the end.
    I.BaseIpi = 77;
    I.BaseII = 5;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FreteSeguroDespAcessBaseIpi = C.DespesasNaBase;
    Ctx.Configuracao.SimplesNacional = C.Regime;
    // The II comes before the IPI because on an import it is part of the IPI base. This operation
    // is not an import, so for goods the step only clears the II base and the IPI sees no duty.
    CalculaIIItem(I, Ctx);
    CalculaIpiItem(I, Ctx);
    EXPECT_VALOR(I.BaseIpi, C.Base);
    EXPECT_VALOR(I.ValorIpi, C.Ipi);
    EXPECT_VALOR(I.BaseII, C.TipoProduto == 10 ? 5 : 0);
  }
}

// PIS and COFINS share the rules but have separate bases, situations and rates, so both are
// checked side by side. The whole recalculation is run because the base may depend on the ICMS
// found earlier.
TEST(RecalculaImpostosItem, PisECofins) {
  const struct {
    const char* Nome;
    TAjuste Ajuste;
    long double BasePis, Pis, BaseCofins, Cofins;
  } Casos[] = {
      {"CST 01 por percentual", [](TValoresTributosItem&, TContextoTributacao&) {}, 1000, 16.50L, 1000, 76},
      {"abate o ICMS",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FreteProporcional = 50;
         I.FK_SituacaoTributariaIpi = 1;
         I.AliquotaIpi = 10;
         C.FK_TipoCalculoIcms = 1;
         C.Configuracao.AbateIcmsBasePisCofins = "S";
       },
       // ICMS 1050 x 18 % = 189 (the IPI stays out for a contributor); 1000 - 189.
       811, 13.38L, 811, 61.64L},
      {"frete na base",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         I.FreteProporcional = 50;
         I.DescontoProporcional = 25;
         // With this setting the freight enters and the discount leaves: 1000 + 50 - 25 = 1025.
         // PIS is 1.65 % of it, 16.9125, stored as 16.91.
         C.Configuracao.FreteSeguroDespAcessPisCofins = "S";
       },
       1025, 16.91L, 1025, 77.90L},
      {"CST 07",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         I.FK_SituacaoTributariaPis = 7;
         I.FK_SituacaoTributariaCofins = 7;
       },
       0, 0, 0, 0},
      {"por quantidade",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         I.FK_TipoCalculoPisCofins = 2;
         I.QuantidadeItem = 10;
         I.ValorUnitarioPis = 0.1234L;
         I.ValorUnitarioCofins = 0.5678L;
         // A leftover base. A tax by quantity has no base in money, so it must end at zero even
         // though the amount of 1.23 is not zero.
         I.BasePis = 100;
       },
       0, 1.23L, 0, 5.68L},
      {"por quantidade de estoque",
       [](TValoresTributosItem& I, TContextoTributacao&) {
         I.FK_TipoCalculoPisCofins = 2;
         I.QuantidadeItem = 1;
         // When the item has a stock quantity, that one multiplies the unit value in place of the
         // quantity sold: 10 x 0.1234 = 1.23, where the sold quantity of 1 would give 0.12.
         I.QuantidadeEstoque = 10;
         I.ValorUnitarioPis = 0.1234L;
         I.ValorUnitarioCofins = 0.5678L;
       },
       0, 1.23L, 0, 5.68L},
      {"base manual guardada",
       [](TValoresTributosItem& I, TContextoTributacao& C) {
         // A manual base takes the place of the calculated one, and only the amounts follow from
         // it: 1.65 % of 500 is 8.25 and 7.6 % is 38.00. In the next case the manual base is zero,
         // which counts as not filled, and the usual 1000 is used.
         I.BasePis = 500;
         I.BaseCofins = 500;
         C.Operacao.BasePisCofinsManual = "S";
       },
       500, 8.25L, 500, 38},
      {"base manual vazia", [](TValoresTributosItem&, TContextoTributacao& C) { C.Operacao.BasePisCofinsManual = "S"; },
       1000, 16.50L, 1000, 76},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FK_TipoCalculoPisCofins = 1;
    I.FK_SituacaoTributariaPis = 1;
    I.FK_SituacaoTributariaCofins = 1;
    I.AliquotaPis = 1.65L;
    I.AliquotaCofins = 7.6L;
    TContextoTributacao Ctx = ContextoSP();
    C.Ajuste(I, Ctx);
    RecalculaImpostosItem(I, Ctx);
    EXPECT_VALOR(I.BasePis, C.BasePis);
    EXPECT_VALOR(I.ValorPis, C.Pis);
    EXPECT_VALOR(I.BaseCofins, C.BaseCofins);
    EXPECT_VALOR(I.ValorCofins, C.Cofins);
  }
}

// The approximate tax total is taken after the discount: 950.00 x 31.45 % = 298.775, stored as
// 298.78. It starts with invoices issued on 01/06/2013, so the day before must give zero, as must
// a customer abroad or an item that is not billed.
TEST(CalculaTotalImpostosItem, LeiDaTransparencia) {
  const struct {
    const char* Nome;
    TDateTime Data;
    int Pais;
    const char* Faturamento;
    long double Total;
  } Casos[] = {
      {"01/06/2013", EncodeDate(2013, 6, 1), 1, "S", 298.78L},
      {"31/05/2013", EncodeDate(2013, 5, 31), 1, "S", 0},
      {"exterior", EncodeDate(2013, 6, 1), 30, "S", 0},
      {"nao fatura", EncodeDate(2013, 6, 1), 1, "N", 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.DescontoProporcional = 50;
    I.PercentualTotalImpostos = 31.45L;
    I.Faturamento = C.Faturamento;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.DataEmissao = C.Data;
    Ctx.Cliente.FK_Paises = C.Pais;
    CalculaTotalImpostosItem(I, Ctx);
    EXPECT_VALOR(I.ValorTotalImpostos, C.Total);
  }
}

// The total is quantity x price exact, rounded once half-up to the cent;
// the raw material its percentage of that total.
TEST(CalculaValorTotalItem, QuantidadeVezesPrecoLiquido) {
  // A quantity of zero depends on the automatic recalculation: turned off, the price itself
  // becomes the total, 50.00; turned on, the product is a plain zero. The raw material is 10 % of
  // the rounded total, so 8.33 gives 0.83.
  const struct {
    const char *Quantidade, *Preco, *Automatico, *Total, *MatPrima;
  } Casos[] = {
      {"3", "18.41", "S", "55.23", "5.52"},
      {"2.5", "3.333333", "S", "8.33", "0.83"},
      {"0", "50", "N", "50.00", "5.00"},
      {"0", "50", "S", "0.00", "0.00"},
      // 1,5 x 0,35 = 0,525, up to 0,53.
      {"1.5", "0.35", "S", "0.53", "0.05"},
      // 0,199999 x 5.000,200001 = 1.000,034999999999, down to 1.000,03; in
      // binary its sixteen digits read as 1.000,035 and went up to 1.000,04.
      {"0.199999", "5000.200001", "S", "1000.03", "100.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " x " + C.Preco + " " + C.Automatico);
    TValoresTributosItem I = ItemMercadoria(0);
    // Quantity and price are read from text, so the exact decimals reach the columns. A binary
    // literal could already have moved the last case across the rounding limit before the
    // calculation began.
    I.QuantidadeItem = TDecimal::DeTexto(C.Quantidade);
    I.ValorUnitario = TDecimal::DeTexto(C.Preco);
    I.LancaMatPrimaBenef = "S";
    I.CalcPercMatPrimaBenef = TDecimal(10, 0);
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Operacao.RecalculoAutomaticoImpostos = C.Automatico;
    CalculaValorTotalItem(I, Ctx);
    EXPECT_EQ(I.ValorTotal.Decimal().ParaTexto(), C.Total);
    EXPECT_EQ(I.ValorMatPrimaBenef.Decimal().ParaTexto(), C.MatPrima);
  }
}

// The reverse of the raw material calculation: the user types the amount and the percentage
// follows, 1000 of 3000 being 33.33. An item with a total of zero gives 0 instead of dividing by
// it.
TEST(CalculaPercMatPrimaBenefItem, PercentualDoValorDigitado) {
  const struct {
    long double Total, Valor, Percentual;
  } Casos[] = {{1000, 250, 25}, {1000, 0, 0}, {0, 250, 0}, {3000, 1000, 33.33L}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << (double)C.Valor << " de " << (double)C.Total);
    TValoresTributosItem I = ItemMercadoria(C.Total);
    // An old percentage that must be overwritten in every case, including the two whose answer is
    // zero.
    I.CalcPercMatPrimaBenef = 99;
    I.ValorMatPrimaBenef = C.Valor;
    CalculaPercMatPrimaBenefItem(I);
    EXPECT_VALOR(I.CalcPercMatPrimaBenef, C.Percentual);
  }
}

TEST(CarregaSTAnteriorItem, ValoresDoProdutoPelaQuantidade) {
  // The product holds values per unit: base 10, ST 1.80, FCP 0.20 and substitute ICMS 1.50, with
  // rates of 18 and 2. The second argument of TDecimal is the number of decimals, so 180 with 2
  // means 1.80.
  const TSTAnteriorProduto Produto{TDecimal(10, 0), TDecimal(18, 0), TDecimal(180, 2), TDecimal(10, 0),
                                   TDecimal(2, 0),  TDecimal(20, 2), TDecimal(150, 2)};
  // Fator is the quantity expected to multiply the unit values: the stock quantity when there is
  // one, otherwise the item's, as in the case with 0 and 7. Zero marks a situation that does not
  // carry an earlier ST. CSOSN 500 loads it even though its ICMS key is 6, a situation without ST.
  const struct {
    const char* Nome;
    int Cst, Csosn;
    long double QtdeEstoque, QtdeItem, Fator;
  } Casos[] = {
      {"CST 60 estoque 3", 9, 0, 3, 7, 3},
      {"CST 60 sem quantidade de estoque", 9, 0, 0, 7, 7},
      {"CSOSN 500", 6, 500, 2, 7, 2},
      {"CST 00", 1, 0, 3, 7, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(100);
    I.FK_SituacaoTributariaIcms = C.Cst;
    I.FK_SituacaoTributariaSimples = C.Csosn;
    I.QuantidadeEstoque = C.QtdeEstoque;
    I.QuantidadeItem = C.QtdeItem;
    // Leftover values for the CST 00 case, where loading must clear the fields and not merely skip
    // them.
    I.PercIcmsSTAnterior = 5;
    I.ValorIcmsSubstituto = 9;
    CarregaSTAnteriorItem(I, Produto);
    const bool Carrega = C.Fator != 0;
    EXPECT_VALOR(I.BaseIcmsSTAnterior, 10 * C.Fator);
    EXPECT_VALOR(I.ValorIcmsSTAnterior, 1.80L * C.Fator);
    EXPECT_VALOR(I.BaseFCPSTAnterior, 10 * C.Fator);
    EXPECT_VALOR(I.ValorFCPSTAnterior, 0.20L * C.Fator);
    EXPECT_VALOR(I.ValorIcmsSubstituto, 1.50L * C.Fator);
    // The rates are copied as they are and never multiplied by the quantity; only the amounts grow
    // with it.
    EXPECT_VALOR(I.PercIcmsSTAnterior, Carrega ? 18 : 0);
    EXPECT_VALOR(I.PercFCPSTAnterior, Carrega ? 2 : 0);
  }
}

// Being abroad overrides everything else, even a final consumer. Inside the country one sign is
// enough: final consumer, non-contributor, a CPF, or a registration that is empty or exempt. A CPF
// field with nothing but punctuation counts as empty, so that customer is still a contributor.
TEST(ClienteRecebeIcmsEfetivo, ConsumidorOuNaoContribuinte) {
  const struct {
    const char* Nome;
    int Pais;
    const char *Consumidor, *Contribuinte, *Cpf, *Inscricao;
    bool Recebe;
  } Casos[] = {
      {"exterior", 30, "S", "N", "", "", false},
      {"consumidor final", 1, "S", "S", "", "123", true},
      {"nao contribuinte", 1, "N", "N", "", "123", true},
      {"com CPF", 1, "N", "S", "123.456.789-09", "123", true},
      {"CPF so de pontuacao", 1, "N", "S", "..-()/,", "123", false},
      {"inscricao vazia", 1, "N", "S", "", "", true},
      {"isenta", 1, "N", "S", "", "isenta", true},
      {"contribuinte com inscricao", 1, "N", "S", "", "110042490114", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TClienteTributacao Cliente;
    Cliente.FK_Paises = C.Pais;
    Cliente.ConsumidorFinal = C.Consumidor;
    Cliente.ContribuinteIcms = C.Contribuinte;
    Cliente.CPF = C.Cpf;
    Cliente.InscricaoEstadual = C.Inscricao;
    EXPECT_EQ(ClienteRecebeIcmsEfetivo(Cliente), C.Recebe);
  }
}

// One customer changed between questions is answered anew each time.
TEST(IndicadorIEDoCliente, AcompanhaOClienteQueMuda) {
  const struct {
    const char* Nome;
    const char *Contribuinte, *Cpf, *Inscricao;
    int Indicador;
  } Passos[] = {
      {"contribuinte com inscricao", "S", "", "110042490114", 1},
      {"o mesmo outra vez", "S", "", "110042490114", 1},
      {"deixa de contribuir", "N", "", "110042490114", 9},
      {"volta a contribuir", "S", "", "110042490114", 1},
      {"isento", "S", "", "ISENTO", 2},
      {"com CPF", "S", "123.456.789-09", "110042490114", 9},
      {"sem inscricao", "S", "", "", 9},
  };
  // Declared outside the loop on purpose: the same object is changed from step to step, so an
  // answer remembered for it and not renewed would show up in the next step. The order of the
  // steps therefore matters, with one repeated unchanged and one going back to an earlier state.
  TClienteTributacao Cliente;
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Nome);
    Cliente.ContribuinteIcms = P.Contribuinte;
    Cliente.CPF = P.Cpf;
    Cliente.InscricaoEstadual = P.Inscricao;
    EXPECT_EQ(IndicadorIEDoCliente(Cliente), P.Indicador);
  }
}

// Goods 1,000.00 from SP to BA at 12 % into 18 %, FCP 2 %, single base: the
// difference of rates (60.00) and its FCP (20.00) only for a buyer who is not
// a contributor; "ISENTO" is a registration of its own (indicator 2).
TEST(CalculaPartilhaIcmsItem, DifalSoParaQuemNaoEhContribuinte) {
  // The registration weighs as much as the contributor flag: a company flagged "S" but without a
  // registration still pays the difference. Being a final consumer does not matter by itself, as
  // the last case is a registered contributor and owes nothing.
  const struct {
    const char* Nome;
    const char *PessoaJuridica, *Cpf, *Inscricao, *Contribuinte, *Consumidor;
    long double Base, Difal, Fcp;
  } Casos[] = {
      {"pessoa fisica", "N", "123.456.789-09", "", "N", "S", 1000, 60, 20},
      {"empresa sem inscricao", "S", "", "", "S", "S", 1000, 60, 20},
      {"empresa marcada nao contribuinte", "S", "", "110042490114", "N", "S", 1000, 60, 20},
      {"empresa ISENTO", "S", "", "ISENTO", "S", "S", 0, 0, 0},
      {"empresa contribuinte", "S", "", "110042490114", "S", "N", 0, 0, 0},
      {"empresa contribuinte consumidora final", "S", "", "110042490114", "S", "S", 0, 0, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.AliquotaIcms = 12;
    I.AliquotaIcmsUFDestino = 18;
    I.AliquotaIcmsInterestadual = 12;
    I.AliquotaFCPUFDestino = 2;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Cliente.FK_Estados = 29;
    Ctx.Cliente.SiglaEstado = "BA";
    Ctx.Cliente.PessoaJuridica = C.PessoaJuridica;
    Ctx.Cliente.CPF = C.Cpf;
    Ctx.Cliente.InscricaoEstadual = C.Inscricao;
    Ctx.Cliente.ContribuinteIcms = C.Contribuinte;
    Ctx.Cliente.ConsumidorFinal = C.Consumidor;
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcmsUFDestino, C.Base);
    EXPECT_VALOR(I.ValorIcmsInterestUFDestino, C.Difal);
    EXPECT_VALOR(I.ValorFCPUFDestino, C.Fcp);
    EXPECT_VALOR(I.PercPartilhaInterestadual, C.Base != 0 ? 100 : 0);
  }
}

// The destination state's double base: (value - origin ICMS) / (1 - internal rate).
TEST(CalculaPartilhaIcmsItem, BaseDuplaDoEstadoDeDestino) {
  // The internal rate is taken out of the divisor, and the FCP rate joins it only when the
  // customer's state says so: 1 - 0.18 - 0.02 = 0.80. The ICMS of origin is subtracted twice, once
  // from the value to form the base and once from the tax at destination.
  const struct {
    const char* Nome;
    long double Inter, Interna, Fcp;
    const char *Dupla, *FcpNaDupla, *Simples;
    long double Base, Difal, ValorFcp;
  } Casos[] = {
      // (1000 - 70) / 0.81 = 1148.148; x 19 % = 218.15; - 70.
      {"7 % para 19 %", 7, 19, 0, "S", "N", "N", 1148.15L, 148.15L, 0},
      // (1000 - 120) / 0.82 = 1073.1707; 193.17 - 120; FCP 21.4634.
      {"12 % para 18 %, FCP fora", 12, 18, 2, "S", "N", "N", 1073.17L, 73.17L, 21.46L},
      // (1000 - 120) / 0.80 = 1100.00; 198.00 - 120; FCP 22.00.
      {"12 % para 18 %, FCP dentro", 12, 18, 2, "S", "S", "N", 1100, 78, 22},
      {"base unica", 12, 18, 2, "N", "N", "N", 1000, 60, 20},
      // (1000 - 40) / 0.795 = 1207.5472; x 20.5 % = 247.55; - 40.
      {"4 % para 20,5 %, Simples com partilha", 4, 20.5L, 0, "S", "N", "S", 1207.55L, 207.55L, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.AliquotaIcms = C.Inter;
    I.AliquotaIcmsUFDestino = C.Interna;
    I.AliquotaIcmsInterestadual = C.Inter;
    I.AliquotaFCPUFDestino = C.Fcp;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Cliente.FK_Estados = 31;
    Ctx.Cliente.SiglaEstado = "MG";
    Ctx.Cliente.PessoaJuridica = "N";
    Ctx.Cliente.CPF = "123.456.789-09";
    Ctx.Cliente.InscricaoEstadual = "";
    Ctx.Cliente.DifalBaseDupla = C.Dupla;
    Ctx.Cliente.FcpNaBaseDupla = C.FcpNaDupla;
    // A Simples company needs its own setting to share at all. The ICMS of origin still enters the
    // formula, 4 % of 1,000.00 or 40.00, although the CSOSN used here has no own ICMS on the item.
    if (std::string(C.Simples) == "S") {
      I.FK_SituacaoTributariaSimples = 102;
      Ctx.Configuracao.SimplesNacional = "S";
      Ctx.Configuracao.CalculaPartilhaIcms = "S";
    }
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcmsUFDestino, C.Base);
    EXPECT_VALOR(I.ValorIcmsInterestUFDestino, C.Difal);
    EXPECT_VALOR(I.ValorFCPUFDestino, C.ValorFcp);
    // The whole difference goes to the destination at the 2022 date of the context, so nothing is
    // left for the state of origin.
    EXPECT_VALOR(I.ValorIcmsInterestUFRemetente, 0);
  }
}

// Inside the state its own FCP rides on the item's ICMS base for every buyer:
// 2 % of 1,000.00 is 20.00 for a contributor and a consumer alike.
TEST(CalculaPartilhaIcmsItem, FcpDoProprioEstadoParaTodoComprador) {
  // The FCP follows the final ICMS base and not the goods value: with a reduction of 20 % the base
  // is 800.00 and 1 % of it is 8.00. An exempt item has no base, so its FCP is zero even with a
  // rate of 2.
  const struct {
    const char* Nome;
    int Estado;
    const char *Sigla, *Inscricao, *Contribuinte;
    int Situacao;
    long double Reducao, Perc, Fcp;
  } Casos[] = {
      {"RJ contribuinte", 33, "RJ", "110042490114", "S", 1, 0, 2, 20},
      {"RJ consumidor", 33, "RJ", "", "N", 1, 0, 2, 20},
      {"SP contribuinte", 35, "SP", "110042490114", "S", 1, 0, 2, 20},
      {"MG ISENTO", 31, "MG", "ISENTO", "S", 1, 0, 2, 20},
      {"AL 1 %, reducao de 20 %", 27, "AL", "110042490114", "S", 3, 20, 1, 8},  // 800.00 x 1 %
      {"RJ isenta: sem ICMS, sem FCP", 33, "RJ", "110042490114", "S", 5, 0, 2, 0},
      {"RJ sem FCP", 33, "RJ", "110042490114", "S", 1, 0, 0, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FK_SituacaoTributariaIcms = C.Situacao;
    I.ReducaoIcms = C.Reducao;
    I.AliquotaFCPUFDestino = C.Perc;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_EstadosEmpresa = C.Estado;
    Ctx.Cliente.FK_Estados = C.Estado;
    Ctx.Cliente.SiglaEstado = C.Sigla;
    Ctx.Cliente.InscricaoEstadual = C.Inscricao;
    Ctx.Cliente.ContribuinteIcms = C.Contribuinte;
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.ValorFCPUFDestino, C.Fcp);
    // The FCP inside the state shares its fields with the interstate one, but must not bring along
    // a sharing percentage or a destination base.
    EXPECT_VALOR(I.PercPartilhaInterestadual, 0);
    EXPECT_VALOR(I.BaseIcmsUFDestino, 0);
  }
  // Between states a contributor pays neither the destination's FCP nor the difference.
  TValoresTributosItem I = ItemMercadoria(1000);
  I.AliquotaFCPUFDestino = 2;
  TContextoTributacao Ctx = ContextoSP();
  Ctx.Cliente.FK_Estados = 33;
  Ctx.Cliente.SiglaEstado = "RJ";
  CalculaIcmsItem(I, Ctx);
  EXPECT_VALOR(I.ValorFCPUFDestino, 0);
}

// CST 90 and CSOSN 900 carry their own ICMS and the ST: 1,000.00 at 18 % is
// 180.00; MVA 40 % at 18 % is an ST base of 1,400.00 and 252.00 - own ICMS.
TEST(CalculaIcmsItem, Cst90ECsosn900ComBaseEST) {
  // The own reduction lowers only the own ICMS. The ST base stays at 1400, so the ST grows as the
  // own tax falls: 252 - 162 = 90 with the reduction and 252 - 120 = 132 at 12 %. Without an own
  // rate nothing is subtracted, leaving 252.
  const struct {
    const char* Nome;
    bool Simples;
    long double Aliquota, Reducao, Mva, Base, Icms, BaseST, ST;
  } Casos[] = {
      {"CST 90", false, 18, 0, 40, 1000, 180, 1400, 72},
      {"CST 90 reduzida 10 %", false, 18, 10, 40, 900, 162, 1400, 90},
      {"CST 90 a 12 %", false, 12, 0, 40, 1000, 120, 1400, 132},
      {"CST 90 sem MVA", false, 18, 0, 0, 1000, 180, 0, 0},
      {"CSOSN 900", true, 18, 0, 40, 1000, 180, 1400, 72},
      {"CSOSN 900 sem aliquota propria", true, 0, 0, 40, 0, 0, 1400, 252},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FK_SituacaoTributariaIcms = 11;
    I.AliquotaIcms = C.Aliquota;
    I.ReducaoIcms = C.Reducao;
    I.IvaSubstTrib = C.Mva;
    I.AliquotaIcmsSubstTrib = 18;
    TContextoTributacao Ctx = ContextoSP();
    if (C.Simples) {
      I.FK_SituacaoTributariaSimples = 900;
      Ctx.Configuracao.SimplesNacional = "S";
    }
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.Base);
    EXPECT_VALOR(I.ValorIcms, C.Icms);
    EXPECT_VALOR(I.BaseIcmsSubstTrib, C.BaseST);
    EXPECT_VALOR(I.ValorIcmsSubstTrib, C.ST);
  }
}

// Goods 1,000.00 less 100.00: the discount leaves the base; the IPI (50.00)
// enters only for a final consumer or a buyer who is not a contributor.
TEST(CalculaIcmsItem, DescontoForaDaBaseEIpiPelaLei) {
  // Types 1 and 2 give the same base to a reseller, so only a final consumer shows the difference:
  // type 1 adds the IPI, 900 + 50 = 950 and ICMS 171.00, while type 2 stays at 900 and 162.00. A
  // CPF has the same effect as being a final consumer.
  const struct {
    const char* Nome;
    int Tipo;
    long double Ipi;
    const char *Consumidor, *Cpf;
    long double Base, Icms;
  } Casos[] = {
      {"tipo 1 sem IPI", 1, 0, "N", "", 900, 162},
      {"tipo 1, revenda", 1, 50, "N", "", 900, 162},
      {"tipo 1, consumidor final", 1, 50, "S", "", 950, 171},
      {"tipo 1, pessoa fisica", 1, 50, "N", "123.456.789-09", 950, 171},
      {"tipo 3, consumidor final", 3, 50, "S", "", 950, 171},
      {"tipo 2, consumidor final: o tipo deixa o IPI fora", 2, 50, "S", "", 900, 162},
      {"tipo 4", 4, 50, "S", "", 900, 162},
      {"tipo 8, revenda", 8, 50, "N", "", 1097.56L, 197.56L},  // 900 / 0.82 = 1097.5610
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.DescontoProporcional = 100;
    I.ValorIpi = C.Ipi;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_TipoCalculoIcms = C.Tipo;
    Ctx.Cliente.ConsumidorFinal = C.Consumidor;
    Ctx.Cliente.CPF = C.Cpf;
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.Base);
    EXPECT_VALOR(I.ValorIcms, C.Icms);
  }
}

// The IPI base without the unconditional discount (1,000.00 - 80.00 at 5 % is
// 46.00), and that IPI carried into the ST base.
TEST(RecalculaImpostosItem, IpiSemDescontoIncondicional) {
  // With freight in the IPI base the discount still leaves it: 1000 - 80 + 50 = 970, and 5 % is
  // 48.50. The setting touches the IPI alone; the ICMS base is 920 in both ST cases, and only the
  // IPI carried into the ST changes, 46 or 50.
  const struct {
    const char* Nome;
    const char *Deduz, *Despesas;
    long double Frete, Mva, BaseIpi, Ipi, BaseST, ST;
  } Casos[] = {
      {"desconto deduzido", "S", "N", 0, 0, 920, 46, 0, 0},
      {"desconto mantido pela configuracao", "N", "N", 0, 0, 1000, 50, 0, 0},
      {"com frete na base", "S", "S", 50, 0, 970, 48.50L, 0, 0},
      // ST base (1000 - 80 + 46) x 1.40 = 1352.40; 243.43 - 165.60 (920 x 18 %).
      {"IPI levado para a ST", "S", "N", 0, 40, 920, 46, 1352.40L, 77.83L},
      // (1000 - 80 + 50) x 1.40 = 1358.00; 244.44 - 165.60.
      {"IPI cheio levado para a ST", "N", "N", 0, 40, 1000, 50, 1358, 78.84L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.DescontoProporcional = 80;
    I.FreteProporcional = C.Frete;
    I.FK_SituacaoTributariaIpi = 1;
    I.AliquotaIpi = 5;
    I.FK_SituacaoTributariaIcms = 2;
    I.IvaSubstTrib = C.Mva;
    I.AliquotaIcmsSubstTrib = 18;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.FK_TipoCalculoIcms = 4;
    Ctx.Configuracao.DescontoForaBaseIpi = C.Deduz;
    Ctx.FreteSeguroDespAcessBaseIpi = C.Despesas;
    // The whole chain is run, because the ST needs the IPI calculated just before it and not a
    // value put in by hand.
    RecalculaImpostosItem(I, Ctx);
    EXPECT_VALOR(I.BaseIpi, C.BaseIpi);
    EXPECT_VALOR(I.ValorIpi, C.Ipi);
    EXPECT_VALOR(I.BaseIcmsSubstTrib, C.BaseST);
    EXPECT_VALOR(I.ValorIcmsSubstTrib, C.ST);
  }
}

// CST 51: the operation's ICMS on its base whatever the store shows of it,
// the deferred share rounded once (33.33 % of 180.00 is 59.99).
TEST(CalculaIcmsItem, DiferimentoParcialDaOperacao) {
  // The ICMS due is the operation's amount less the rounded deferred share, so the two parts add
  // up to 180.00 again: 41.67 % is 75.006, stored as 75.01, and 104.99 remains. A deferral of 0 %
  // leaves the full 180.00 due and still fills the operation's amount.
  const struct {
    long double Perc;
    const char* MostraBase;
    long double Base, Operacao, Diferido, Icms;
  } Casos[] = {
      {33.33L, "N", 0, 180, 59.99L, 120.01L}, {33.33L, "S", 1000, 180, 59.99L, 120.01L},
      {41.67L, "N", 0, 180, 75.01L, 104.99L}, {100, "N", 0, 180, 180, 0},
      {0, "S", 1000, 180, 0, 180},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << double(C.Perc) << " " << C.MostraBase);
    TValoresTributosItem I = ItemMercadoria(1000);
    I.FK_SituacaoTributariaIcms = 8;
    I.PercIcmsDiferido = C.Perc;
    TContextoTributacao Ctx = ContextoSP();
    Ctx.Configuracao.CalculaBaseIcmsDiferido = C.MostraBase;
    CalculaIcmsItem(I, Ctx);
    EXPECT_VALOR(I.BaseIcms, C.Base);
    EXPECT_VALOR(I.ValorIcmsOperacao, C.Operacao);
    EXPECT_VALOR(I.ValorIcmsDiferido, C.Diferido);
    EXPECT_VALOR(I.ValorIcms, C.Icms);
  }
}
