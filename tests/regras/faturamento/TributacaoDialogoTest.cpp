/*
 * Drives the tax dialog's logic the way a user would, with no window, and checks the values it
 * shows and those it writes back. Most tests take the same scenario, adjust it, build a
 * TTributacaoDialogo over its configuration, arguments and item, and call Abre, which does the
 * first calculation. Edits are then played as EntraNoControle, AtribuiValor and SaiDoControle, in
 * that order, because leaving a control is what triggers a recalculation. Confirma answers with
 * the control still to be filled, if there is one, and Conclui tells whether the item was written.
 * The dialog writes into the scenario's own item, so the scenario is declared first and outlives
 * it.
 */
#include "regras/faturamento/TributacaoDialogo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Brings both sides to double before comparing, since the tests mix integers, long doubles and the
// dialog's own value types. The comparison allows the few last-place units of EXPECT_DOUBLE_EQ. It
// is a macro so that a failure points at the line of the test.
#define EXPECT_VALOR(Obtido, Esperado) EXPECT_DOUBLE_EQ(static_cast<double>(Obtido), static_cast<double>(Esperado))

using TC = TControleTributacao;

// Goods 1,000.00 with freight 50.00, ICMS CST 00 at 18 % by kind 1, IPI CST 50
// at 10 % (sold to a final consumer: the IPI enters the ICMS base), PIS/COFINS
// CST 01 by percentage at 1.65 and 7.6, origin 0.
TValoresTributosItem ItemDoDialogo() {
  // The baseline behind most expected numbers: IPI 10 % of 1000 = 100; ICMS base 1000 + 50 + 100 =
  // 1150 and ICMS 207; PIS 16.50 and COFINS 76. Changing a value here moves expectations
  // throughout the tests.
  TValoresTributosItem I;
  I.FK_GradeProdutos = 1;
  I.QuantidadeItem = 10;
  I.ValorTotal = 1000;
  I.FreteProporcional = 50;
  // A row key, not the origin code: key 1 is code 0.
  I.FK_OrigemMercadoria = 1;
  I.FK_SituacaoTributariaIcms = 1;
  I.AliquotaIcms = 18;
  I.FK_SituacaoTributariaIpi = 1;
  // Filled because Confirma refuses an item whose enquadramento is empty.
  I.FK_EnquadramentoIpi = 999;
  I.AliquotaIpi = 10;
  I.FK_TipoCalculoPisCofins = 1;
  I.FK_SituacaoTributariaPis = 1;
  I.FK_SituacaoTributariaCofins = 1;
  I.AliquotaPis = 1.65L;
  I.AliquotaCofins = 7.6L;
  // The two unit values play no part while the calculation type is 1. They are here for the test
  // that switches to type 2 and expects them back.
  I.ValorUnitarioPis = 0.1234L;
  I.ValorUnitarioCofins = 0.5678L;
  return I;
}

// Copies quantity and goods value at the time of the call. Changing the item's ValorTotal
// afterwards does not reach the arguments, so a case that alters it must set ValorMercadoria too.
TArgumentosTributacao ArgumentosDe(const TValoresTributosItem& I) {
  TArgumentosTributacao A;
  A.Quantidade = I.QuantidadeItem;
  A.ValorMercadoria = I.ValorTotal;
  // Without this the ICMS base would be 1050, not 1150.
  A.IpiNaBaseIcms = true;
  A.CodigoOrigemMercadoria = [](int Chave) { return Chave - 1; };  // the landed origin rows
  return A;
}

// All that one dialog needs, with defaults that form a complete, confirmable goods item. Each case
// gets its own copy, so no change leaks into the next.
struct TCenario {
  TConfiguracaoTributacao Configuracao;
  TValoresTributosItem Item = ItemDoDialogo();
  // Reads Item, so it has to stay declared after it: members are initialized in declaration order.
  TArgumentosTributacao Argumentos = ArgumentosDe(Item);
  bool ModoServico = false, SomenteConsulta = false;
};

using TAjusteCenario = std::function<void(TCenario&)>;
}  // namespace

TEST(TributacaoDialogo, ExecucaoEditavelConfirmadaEscreveOsValores) {
  TCenario S;
  TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
  // Calculates on opening; the values checked next come from here, without any edit.
  D.Abre();
  EXPECT_TRUE(D.Exibe());
  EXPECT_VALOR(D.Valor(TC::ENValorIpi), 100);
  EXPECT_VALOR(D.Valor(TC::ENBaseCalcIcms), 1150);
  EXPECT_VALOR(D.Valor(TC::ENValorIcms), 207);
  EXPECT_VALOR(D.Valor(TC::ENValorPis), 16.50L);
  EXPECT_VALOR(D.Valor(TC::ENValorCofins), 76);
  // Goods plus freight; the IPI of 100 is not in this total.
  EXPECT_VALOR(D.Valor(TC::ENValorTotal), 1050);
  // An empty answer means that no required control is missing, and the dialog now counts as
  // confirmed.
  EXPECT_FALSE(D.Confirma().has_value());
  // Writes the item, which until now still lacked the calculated amounts.
  EXPECT_TRUE(D.Conclui());
  EXPECT_VALOR(S.Item.ValorIpi, 100);
  EXPECT_VALOR(S.Item.BaseIpi, 1000);
  EXPECT_VALOR(S.Item.BaseIcms, 1150);
  EXPECT_VALOR(S.Item.ValorIcms, 207);
  EXPECT_VALOR(S.Item.ValorPis, 16.50L);
  EXPECT_VALOR(S.Item.ValorCofins, 76);
  // The item never set a Simples situation, and the normal regime leaves 400 in it.
  EXPECT_EQ(S.Item.FK_SituacaoTributariaSimples, 400);
  const std::vector<std::string>& Campos = D.CamposEscritos();
  // Guards the end() - 4 below: with fewer than four names it would point before the start, so the
  // test has to stop here.
  ASSERT_GE(Campos.size(), 4u);
  // The order of the written fields is part of what is checked: the four apportioned amounts come
  // last and the origin first.
  EXPECT_EQ(std::vector<std::string>(Campos.end() - 4, Campos.end()),
            (std::vector<std::string>{"DescontoProporcional", "FreteProporcional", "SeguroProporcional",
                                      "DespAcessoriaProporcional"}));
  EXPECT_EQ(Campos.front(), "FK_OrigemMercadoria");
}

TEST(TributacaoDialogo, ConsultaSilenciosaECancelada) {
  // Stored values that differ on purpose from what the calculation gives, such as IPI 55 against
  // 100 and ICMS base 321 against 1150. A result then tells whether it was kept or recalculated.
  const auto Guardado = [](TCenario& S) {
    S.Item.BaseIpi = 1000;
    S.Item.ValorIpi = 55;
    S.Item.BaseIcms = 321;
    S.Item.ValorIcms = 0;
    S.Item.ValorPis = 1;
    S.Item.ValorCofins = 2;
  };
  const struct {
    const char* Nome;
    TAjusteCenario Ajuste;
    bool Confirma, Exibe, Escreve;
    long double BaseIcms, Icms, Ipi;
    int Simples, Cst;
  } Casos[] = {
      {"consulta",
       [&](TCenario& S) {
         Guardado(S);
         // Consulting shows the stored 321, 0 and 55 as they are and writes nothing back.
         S.SomenteConsulta = true;
       },
       true, true, false, 321, 0, 55, 0, 1},
      {"silenciosa sem recalculo automatico",
       [&](TCenario& S) {
         Guardado(S);
         // Runs without being shown, and Conclui writes although nobody confirmed.
         S.Argumentos.Exibe = false;
         // Keeps the stored IPI of 55, which then enters the ICMS base: 1000 + 50 + 55 = 1105, and
         // 18 % of it is 198.90.
         S.Argumentos.RecalculoAutomaticoImpostos = "N";
       },
       false, false, true, 1105, 198.90L, 55, 400, 1},
      {"cancelada", Guardado, false, true, false, 1150, 207, 100, 400, 1},
      {"cancelada no Simples",
       [&](TCenario& S) {
         Guardado(S);
         S.Configuracao.SimplesNacional = "S";
         // Under Simples with situation 102 the ICMS base, the ICMS and the IPI all come out as
         // zero, whatever was stored.
         S.Item.FK_SituacaoTributariaSimples = 102;
       },
       false, true, false, 0, 0, 0, 102, 6},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    C.Ajuste(S);
    // Copied before the dialog exists, because the dialog may change the item from the moment it
    // opens.
    const TValoresTributosItem Antes = S.Item;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, S.SomenteConsulta);
    D.Abre();
    EXPECT_EQ(D.Exibe(), C.Exibe);
    // Consulting hides both the confirm and the recalculation controls, turns the cancel caption
    // into one for closing, and disables the edits.
    EXPECT_EQ(D.ConfirmaVisivel(), !S.SomenteConsulta);
    EXPECT_EQ(D.ForcaRecalculoVisivel(), !S.SomenteConsulta);
    EXPECT_EQ(D.TextoCancela(), S.SomenteConsulta ? "Fechar" : "C&ancela");
    EXPECT_EQ(D.Habilitado(TC::ENAliquotaPis), !S.SomenteConsulta);
    EXPECT_VALOR(D.Valor(TC::ENBaseCalcIcms), C.BaseIcms);
    EXPECT_VALOR(D.Valor(TC::ENValorIcms), C.Icms);
    EXPECT_VALOR(D.Valor(TC::ENValorIpi), C.Ipi);
    // No case calls Confirma, so a shown dialog ends here as cancelled; the silent run is the one
    // that still writes.
    EXPECT_EQ(D.Conclui(), C.Escreve);
    // These two keys can change even when nothing else is written. The cancelled normal case
    // leaves 400 in the Simples key, and the cancelled Simples case turns the ICMS key from 1 into
    // 6. Consulting leaves both alone.
    EXPECT_EQ(S.Item.FK_SituacaoTributariaSimples, C.Simples);
    EXPECT_EQ(S.Item.FK_SituacaoTributariaIcms, C.Cst);
    // A cancelled dialog shows its new values while the item keeps the stored ones, so the
    // expectation depends on whether it was written.
    EXPECT_VALOR(S.Item.BaseIcms, C.Escreve ? C.BaseIcms : static_cast<long double>(Antes.BaseIcms));
    EXPECT_VALOR(S.Item.ValorIcms, C.Escreve ? C.Icms : static_cast<long double>(Antes.ValorIcms));
    EXPECT_VALOR(S.Item.ValorIpi, C.Escreve ? C.Ipi : static_cast<long double>(Antes.ValorIpi));
    if (!C.Escreve) {
      EXPECT_VALOR(S.Item.ValorPis, Antes.ValorPis);
      EXPECT_VALOR(S.Item.ValorCofins, Antes.ValorCofins);
      EXPECT_VALOR(S.Item.BaseIpi, Antes.BaseIpi);
      EXPECT_EQ(S.Item.FK_SituacaoTributariaPis, Antes.FK_SituacaoTributariaPis);
      EXPECT_TRUE(D.CamposEscritos().empty());
    }
  }
}

// When the operation does not calculate a tax, opening the dialog replaces the situation chosen on
// the item with one that fits. The key expected depends on the tax, on the regime and on the
// situation already there.
TEST(TributacaoDialogo, SituacoesDaOperacaoQueNaoCalcula) {
  const struct {
    const char* Nome;
    TAjusteCenario Ajuste;
    TC Combo;
    int Chave;
  } Casos[] = {
      {"sem ICMS, CST 00", [](TCenario& S) { S.Argumentos.CalculaIcms = false; }, TC::DbLCBSituacaoTributariaIcms, 6},
      {"sem ICMS, CST 41",
       [](TCenario& S) {
         S.Argumentos.CalculaIcms = false;
         // Key 6 is what a non-calculating operation would set anyway, so it stays.
         S.Item.FK_SituacaoTributariaIcms = 6;
       },
       TC::DbLCBSituacaoTributariaIcms, 6},
      {"sem ICMS, CST 60",
       [](TCenario& S) {
         S.Argumentos.CalculaIcms = false;
         // Key 9 is kept too, not turned into 6: a CST 60 survives an operation without ICMS.
         S.Item.FK_SituacaoTributariaIcms = 9;
       },
       TC::DbLCBSituacaoTributariaIcms, 9},
      {"sem ICMS, recalculo manual",
       [](TCenario& S) {
         S.Argumentos.CalculaIcms = false;
         // With manual recalculation the item's own key 1 is respected, even though ICMS is not
         // calculated.
         S.Argumentos.RecalculoAutomaticoImpostos = "N";
       },
       TC::DbLCBSituacaoTributariaIcms, 1},
      {"sem PIS, Simples",
       [](TCenario& S) {
         S.Argumentos.CalculaPis = false;
         S.Configuracao.SimplesNacional = "S";
       },
       TC::DBLCBSituacaoTributariaPis, 99},
      {"sem PIS, acima do sublimite",
       [](TCenario& S) {
         S.Argumentos.CalculaPis = false;
         // Regime E goes with Simples here: both give 99 for PIS, while the normal regime gives 8.
         S.Configuracao.SimplesNacional = "E";
       },
       TC::DBLCBSituacaoTributariaPis, 99},
      {"sem PIS, normal", [](TCenario& S) { S.Argumentos.CalculaPis = false; }, TC::DBLCBSituacaoTributariaPis, 8},
      {"sem COFINS, normal", [](TCenario& S) { S.Argumentos.CalculaCofins = false; }, TC::DBLCBSituacaoTributariaCofins,
       8},
      {"sem IPI, acima do sublimite",
       [](TCenario& S) {
         S.Argumentos.CalculaIpi = false;
         // For the IPI, regime E gives key 7 and the normal regime key 4.
         S.Configuracao.SimplesNacional = "E";
       },
       TC::DBLCBSituacaoTributariaIpi, 7},
      {"sem IPI, normal", [](TCenario& S) { S.Argumentos.CalculaIpi = false; }, TC::DBLCBSituacaoTributariaIpi, 4},
      {"sem IPI, CST 53 ja",
       [](TCenario& S) {
         S.Argumentos.CalculaIpi = false;
         S.Item.FK_SituacaoTributariaIpi = 4;
       },
       TC::DBLCBSituacaoTributariaIpi, 4},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    C.Ajuste(S);
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    // Valor on a combo answers with the selected key, so it can be compared like an amount.
    EXPECT_VALOR(D.Valor(C.Combo), C.Chave);
  }
}

// Each case opens the dialog once and compares the controls it lists. Calculation type 4 uses the
// goods less the discount as the ICMS base, without freight or IPI, which is why many bases here
// are round.
TEST(TributacaoDialogo, CalculosDoIcms) {
  struct TEsperado {
    TC Controle;
    long double Valor;
  };
  // Makes the adjustment for the rows that differ only in type and discount. It captures by value
  // because the returned lambda outlives this call. Types 4 and 5 give 1000 - 40 = 960; types 0
  // and 9 give no base.
  const auto Tipo = [](int T, long double Desconto) {
    return [=](TCenario& S) {
      S.Argumentos.TipoCalculoIcms = T;
      S.Item.DescontoProporcional = Desconto;
    };
  };
  const struct {
    const char* Nome;
    TAjusteCenario Ajuste;
    std::vector<TEsperado> Esperados;
  } Casos[] = {
      {"CST 51 diferido 100 %",
       [](TCenario& S) {
         S.Configuracao.CalculaBaseIcmsDiferido = "S";
         S.Argumentos.TipoCalculoIcms = 4;
         S.Item.FK_SituacaoTributariaIcms = 8;
         // The whole tax is deferred: 18 % of 1000 = 180 for the operation, 180 deferred and 0
         // due.
         S.Item.PercIcmsDiferido = 100;
       },
       {{TC::ENBaseCalcIcms, 1000}, {TC::ENValorIcmsOper, 180}, {TC::ENValorIcmsDiferido, 180}, {TC::ENValorIcms, 0}}},
      {"CSOSN 201",
       [](TCenario& S) {
         S.Configuracao.SimplesNacional = "S";
         S.Item.FreteProporcional = 0;
         S.Item.FK_SituacaoTributariaSimples = 201;
         S.Item.IvaSubstTrib = 40;
         S.Item.AliquotaIcmsSubstTrib = 18;
         // The own operation's ICMS is deducted from the ST: 1000 plus 40 % is 1400, 18 % of that
         // is 252, less 12 % of 1000 = 120 leaves 132.
         S.Argumentos.AliquotaIcmsOpPropria = 12;
         // The Simples credit is 2.56 % of 1000 = 25.60, although the ICMS itself is zero.
         S.Argumentos.AliquotaIcmsSimples = 2.56L;
       },
       {{TC::ENBaseCalcIcms, 0},
        {TC::ENValorIcms, 0},
        {TC::ENValorIpi, 0},
        {TC::ENBaseCalculoIcmsST, 1400},
        {TC::ENValorIcmsST, 132},
        {TC::ENValorIcmsSimples, 25.60L}}},
      {"carga media com MVA",
       [](TCenario& S) {
         S.Argumentos.TipoCalculoIcms = 4;
         // Under this rule the own ICMS of 180 is not deducted: the ST is the full 18 % of 1400 =
         // 252.
         S.Argumentos.STPorCargaMedia = true;
         S.Item.FreteProporcional = 0;
         S.Item.FK_SituacaoTributariaIpi = 4;
         S.Item.FK_SituacaoTributariaIcms = 2;
         S.Item.IvaSubstTrib = 40;
         S.Item.AliquotaIcmsSubstTrib = 18;
       },
       {{TC::ENValorIcms, 180}, {TC::ENBaseCalculoIcmsST, 1400}, {TC::ENValorIcmsST, 252}}},
      {"carga media sem MVA",
       [](TCenario& S) {
         S.Argumentos.TipoCalculoIcms = 4;
         S.Argumentos.STPorCargaMedia = true;
         S.Item.FreteProporcional = 0;
         S.Item.FK_SituacaoTributariaIpi = 4;
         S.Item.FK_SituacaoTributariaIcms = 2;
         S.Item.AliquotaIcmsSubstTrib = 18;
         // Without a margin the stored base of 5 is replaced by 1000, but the stored value of 77
         // below stays; it is not recalculated as 18 % of the new base.
         S.Item.BaseIcmsSubstTrib = 5;
         S.Item.ValorIcmsSubstTrib = 77;
       },
       {{TC::ENBaseCalculoIcmsST, 1000}, {TC::ENValorIcmsST, 77}}},
      {"tipo 4 com desconto", Tipo(4, 40), {{TC::ENBaseCalcIcms, 960}}},
      {"tipo 5 com desconto", Tipo(5, 40), {{TC::ENBaseCalcIcms, 960}}},
      {"tipo 0", Tipo(0, 40), {{TC::ENBaseCalcIcms, 0}, {TC::ENValorIcms, 0}}},
      {"tipo 9", Tipo(9, 40), {{TC::ENBaseCalcIcms, 0}}},
      {"importacao CIF",
       [](TCenario& S) {
         // The CIF unit value already contains the import tax, so it is taken out: 1100 / 1.10 =
         // 1000 as the II base, and 100 of II. The IPI base adds it back and returns to 1100.
         S.Configuracao.UsaValorUnitarioCIF = "S";
         S.Argumentos.OperacaoImportacao = "S";
         S.Argumentos.ValorMercadoria = 1100;
         // Kept equal to ValorMercadoria, which was copied from the item before this change.
         S.Item.ValorTotal = 1100;
         S.Item.FK_OrigemMercadoria = 2;
         S.Item.AliquotaII = 10;
       },
       {{TC::ENBaseII, 1000}, {TC::ENValorII, 100}, {TC::ENBaseCalcIpi, 1100}}},
      {"efetivo, CST 60 e consumidor",
       [](TCenario& S) {
         S.Argumentos.TipoCalculoIcms = 4;
         S.Argumentos.RecebeIcmsEfetivo = true;
         S.Item.FK_SituacaoTributariaIcms = 9;
         S.Item.AliquotaIcmsEfetivo = 18;
         // The 20 % reduction leaves 800 of the 1000, and 18 % of it is 144. The normal ICMS is
         // still zero under CST 60.
         S.Item.ReducaoIcmsEfetivo = 20;
       },
       {{TC::ENBaseIcmsEfetivo, 800}, {TC::ENValorIcmsEfetivo, 144}, {TC::ENValorIcms, 0}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    C.Ajuste(S);
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    for (const TEsperado& E : C.Esperados) {
      // Adds the control's number to the case name, as a case can check several.
      SCOPED_TRACE(static_cast<int>(E.Controle));
      EXPECT_VALOR(D.Valor(E.Controle), E.Valor);
    }
  }
}

TEST(TributacaoDialogo, BaseDigitadaSobreviveAteForcaRecalculo) {
  TCenario S;
  // Manual recalculation matters here: with automatic recalculation a typed ICMS base does not
  // switch off its own permission.
  S.Argumentos.RecalculoAutomaticoImpostos = "N";
  S.Item.ValorIpi = 100;
  S.Item.ValorIcms = 207;
  S.Item.BaseIcms = 1150;
  TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
  D.Abre();
  EXPECT_TRUE(D.Editavel(TC::ENBaseCalcIcms));
  EXPECT_TRUE(D.Editavel(TC::ENFreteProporcional));
  D.EntraNoControle(TC::ENBaseCalcIcms);
  D.AtribuiValor(TC::ENBaseCalcIcms, 500);
  // Leaving the control notices the new base, withdraws the permission to recalculate it and works
  // out the ICMS: 18 % of 500 = 90.
  D.SaiDoControle(TC::ENBaseCalcIcms);
  EXPECT_FALSE(D.Permissao(TPermissaoRecalculo::BaseIcms));
  EXPECT_VALOR(D.Valor(TC::ENValorIcms), 90);
  D.EntraNoControle(TC::ENFreteProporcional);
  D.AtribuiValor(TC::ENFreteProporcional, 100);
  // The new freight would raise a calculated base, but the typed 500 has to stay.
  D.SaiDoControle(TC::ENFreteProporcional);
  D.EntraNoControle(TC::ENAliquotaICMS);
  D.AtribuiValor(TC::ENAliquotaICMS, 12);
  D.SaiDoControle(TC::ENAliquotaICMS);
  EXPECT_VALOR(D.Valor(TC::ENBaseCalcIcms), 500);
  // The rate still acts on the typed base: 12 % of 500 = 60.
  EXPECT_VALOR(D.Valor(TC::ENValorIcms), 60);
  // Gives the permission back and drops the typed base: 1000 + 100 of freight + 100 of IPI = 1200,
  // and 12 % of it is 144.
  D.ForcaRecalculo();
  EXPECT_TRUE(D.Permissao(TPermissaoRecalculo::BaseIcms));
  EXPECT_VALOR(D.Valor(TC::ENBaseCalcIcms), 1200);
  EXPECT_VALOR(D.Valor(TC::ENValorIcms), 144);
}

// Each row types one value, leaves the control and checks two effects: whether a recalculation
// permission was switched off, and the value of one control that depends on the edit.
TEST(TributacaoDialogo, EfeitosDeSairDeUmEdit) {
  const struct {
    const char* Nome;
    TC Edit;
    long double Novo;
    const char* Automatico;
    TPermissaoRecalculo Permissao;
    // True when leaving the edit must withdraw the permission. Typing the II does so even with
    // automatic recalculation; the base and value rows of ICMS, IPI, PIS and COFINS that expect it
    // are manual.
    bool Desligada;
    TC Conferido;
    // Shows how far the edit travels. An II of 5 gives an IPI base of 1005; an IPI of 50, typed or
    // from a 5 % rate, gives an ICMS base of 1000 + 50 + 50 = 1100. An MVA under CST 00 still
    // gives no ST, and the returned IPI percentage leaves the ICMS at 207.
    long double Esperado;
  } Casos[] = {
      {"valor do II desliga sempre", TC::ENValorII, 5, "S", TPermissaoRecalculo::ValorII, true, TC::ENBaseCalcIpi,
       1005},
      {"AFRMM nao desliga o II", TC::ENValorAFRMM, 5, "S", TPermissaoRecalculo::ValorII, false, TC::ENBaseCalcIcms,
       1150},
      {"base do ICMS, automatico", TC::ENBaseCalcIcms, 500, "S", TPermissaoRecalculo::BaseIcms, false, TC::ENValorIcms,
       90},
      {"base do ICMS, manual", TC::ENBaseCalcIcms, 500, "N", TPermissaoRecalculo::BaseIcms, true, TC::ENValorIcms, 90},
      {"valor do IPI, manual", TC::ENValorIpi, 50, "N", TPermissaoRecalculo::ValorIpi, true, TC::ENBaseCalcIcms, 1100},
      {"aliquota do IPI", TC::ENAliquotaIPI, 5, "S", TPermissaoRecalculo::ValorIpi, false, TC::ENBaseCalcIcms, 1100},
      {"base do IPI, manual", TC::ENBaseCalcIpi, 2000, "N", TPermissaoRecalculo::BaseIpi, true, TC::ENValorIpi, 200},
      {"aliquota do PIS", TC::ENAliquotaPis, 2, "S", TPermissaoRecalculo::ValorPis, false, TC::ENValorPis, 20},
      {"valor do PIS, manual", TC::ENValorPis, 3, "N", TPermissaoRecalculo::ValorPis, true, TC::ENValorPis, 3},
      {"base da COFINS, manual", TC::ENBaseCofins, 100, "N", TPermissaoRecalculo::BaseCofins, true, TC::ENValorCofins,
       7.60L},
      {"MVA", TC::ENIVAST, 40, "S", TPermissaoRecalculo::BaseIcms, false, TC::ENValorIcmsST, 0},
      {"IPI devolvido nada recalcula", TC::ENPercentualIpiDevolvido, 50, "S", TPermissaoRecalculo::ValorIpi, false,
       TC::ENValorIcms, 207},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    S.Argumentos.RecalculoAutomaticoImpostos = C.Automatico;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    // Entering comes before the assignment so that leaving can tell that the value changed.
    D.EntraNoControle(C.Edit);
    D.AtribuiValor(C.Edit, C.Novo);
    D.SaiDoControle(C.Edit);
    EXPECT_EQ(D.Permissao(C.Permissao), !C.Desligada);
    EXPECT_VALOR(D.Valor(C.Conferido), C.Esperado);
  }
}

TEST(TributacaoDialogo, SairSemMudarNadaRecalcula) {
  TCenario S;
  TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
  D.Abre();
  D.EntraNoControle(TC::ENAliquotaICMS);
  // Plants a wrong ICMS while the rate edit has the focus. The rate itself does not change, so
  // leaving it must not recalculate; otherwise the 1 would turn back into 207.
  D.AtribuiValor(TC::ENValorIcms, 1);
  D.SaiDoControle(TC::ENAliquotaICMS);
  EXPECT_VALOR(D.Valor(TC::ENValorIcms), 1);
}

TEST(TributacaoDialogo, AliquotaEfetivaEntradaEmZero) {
  const struct {
    const char* Nome;
    // The base is rebuilt only when the rate was zero on entry: 1000 less 20 % = 800, and 18 %
    // gives 144. From 18 to 12 the planted base of 1 stays and only the value follows, 0.12. An
    // unchanged rate leaves both planted values.
    long double AoEntrar, AoSair, Base, Valor;
  } Casos[] = {
      {"de 0 para 18", 0, 18, 800, 144},
      {"18 sem mudar", 18, 18, 1, 2},
      {"de 18 para 12", 18, 12, 1, 0.12L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    S.Argumentos.TipoCalculoIcms = 4;
    S.Argumentos.RecebeIcmsEfetivo = true;
    S.Item.FK_SituacaoTributariaIcms = 9;
    S.Item.ReducaoIcmsEfetivo = 20;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    D.AtribuiValor(TC::ENAliquotaIcmsEfetivo, C.AoEntrar);
    // Planted after opening, so base 1 and value 2 can only survive if nothing overwrites them.
    D.AtribuiValor(TC::ENBaseIcmsEfetivo, 1);
    D.AtribuiValor(TC::ENValorIcmsEfetivo, 2);
    // Has to follow the assignments above, since the rate found on entry decides what leaving
    // does.
    D.EntraNoControle(TC::ENAliquotaIcmsEfetivo);
    D.AtribuiValor(TC::ENAliquotaIcmsEfetivo, C.AoSair);
    D.SaiDoControle(TC::ENAliquotaIcmsEfetivo);
    EXPECT_VALOR(D.Valor(TC::ENBaseIcmsEfetivo), C.Base);
    EXPECT_VALOR(D.Valor(TC::ENValorIcmsEfetivo), C.Valor);
  }
}

TEST(TributacaoDialogo, SituacaoDoIpi51ZeraAAliquotaEGuardaOValor) {
  TCenario S;
  TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
  D.Abre();
  D.EntraNoControle(TC::ENValorIpi);
  D.AtribuiValor(TC::ENValorIpi, 33);
  D.SaiDoControle(TC::ENValorIpi);
  // Key 2 zeroes and disables the rate but keeps the typed 33, which still counts in the ICMS
  // base: 1000 + 50 + 33 = 1083.
  D.EscolheChave(TC::DBLCBSituacaoTributariaIpi, 2);
  EXPECT_VALOR(D.Valor(TC::ENAliquotaIPI), 0);
  EXPECT_FALSE(D.Habilitado(TC::ENAliquotaIPI));
  EXPECT_VALOR(D.Valor(TC::ENValorIpi), 33);
  EXPECT_VALOR(D.Valor(TC::ENBaseCalcIcms), 1083);
  // Going back to key 1 restores the rate of 10 and calculates the IPI again, so the typed 33 is
  // lost.
  D.EscolheChave(TC::DBLCBSituacaoTributariaIpi, 1);
  EXPECT_VALOR(D.Valor(TC::ENAliquotaIPI), 10);
  EXPECT_VALOR(D.Valor(TC::ENValorIpi), 100);
}

// Changing the origin or the calculation type zeroes the fields that no longer apply. Changing
// back must bring up the values the dialog opened with, not the zeros.
TEST(TributacaoDialogo, OrigemETipoDeCalculoRestauramOsValoresDeAbertura) {
  TCenario S;
  S.Item.FK_OrigemMercadoria = 2;  // code 1
  S.Item.AliquotaII = 14;
  S.Item.BaseII = 900;
  S.Argumentos.OperacaoImportacao = "S";
  TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
  D.Abre();
  EXPECT_TRUE(D.Habilitado(TC::ENValorAFRMM));
  const struct {
    int Chave;
    bool Importada;
  } Origens[] = {{1, false}, {7, true}, {5, false}, {8, true}, {2, true}};
  for (const auto& O : Origens) {
    SCOPED_TRACE(O.Chave);
    // Resets the base each round. An imported origin recalculates it to 1000 and gives 14 % = 140
    // of II; a national one leaves the 900 but zeroes the rate and the value.
    D.AtribuiValor(TC::ENBaseII, 900);
    D.EscolheChave(TC::DBLCBOrigemMercadoria, O.Chave);
    EXPECT_EQ(D.Habilitado(TC::ENAliquotaII), O.Importada);
    EXPECT_EQ(D.Habilitado(TC::ENValorDespesasAduaneiras), O.Importada);
    EXPECT_VALOR(D.Valor(TC::ENAliquotaII), O.Importada ? 14 : 0);
    EXPECT_VALOR(D.Valor(TC::ENValorII), O.Importada ? 140 : 0);
    EXPECT_VALOR(D.Valor(TC::ENBaseII), O.Importada ? 1000 : 900);
  }
  // Type 2 charges by quantity: 10 x 0.1234 = 1.234, kept as 1.23, and 10 x 0.5678 = 5.678, kept
  // as 5.68. The percentage rates and the base go to zero.
  D.EscolheChave(TC::DBLCBTipoCalculoPisCofins, 2);
  EXPECT_TRUE(D.Habilitado(TC::ENValorUnitarioPis));
  EXPECT_FALSE(D.Habilitado(TC::ENAliquotaPis));
  EXPECT_VALOR(D.Valor(TC::ENValorUnitarioPis), 0.1234L);
  EXPECT_VALOR(D.Valor(TC::ENAliquotaCofins), 0);
  EXPECT_VALOR(D.Valor(TC::ENBasePis), 0);
  EXPECT_VALOR(D.Valor(TC::ENValorPis), 1.23L);
  EXPECT_VALOR(D.Valor(TC::ENValorCofins), 5.68L);
  // Type 3 zeroes the unit values and brings back the rates of 1.65 and 7.6 that type 2 had
  // cleared.
  D.EscolheChave(TC::DBLCBTipoCalculoPisCofins, 3);
  EXPECT_FALSE(D.Habilitado(TC::ENValorUnitarioCofins));
  EXPECT_VALOR(D.Valor(TC::ENValorUnitarioCofins), 0);
  EXPECT_VALOR(D.Valor(TC::ENAliquotaPis), 1.65L);
  EXPECT_VALOR(D.Valor(TC::ENAliquotaCofins), 7.6L);
}

// Crosses each code with the four groups and expects exactly one match. Codes 2, 4 and 5 have a
// group of their own; 0, 3 and 9 accept only Outros.
TEST(TributacaoDialogo, EnquadramentoConfereComASituacaoDoIpi) {
  const char* Grupos[] = {"Isenção", "Imunidade", "Suspensão", "Outros"};
  const struct {
    int Codigo;
    const char* Aceito;  // the one group accepted, or "Outros"
  } Casos[] = {{0, "Outros"}, {2, "Isenção"}, {3, "Outros"}, {4, "Imunidade"}, {5, "Suspensão"}, {9, "Outros"}};
  for (const auto& C : Casos)
    for (const char* Grupo : Grupos) {
      SCOPED_TRACE(testing::Message() << C.Codigo << " " << Grupo);
      // The group name is followed by other text, which must not affect the answer.
      EXPECT_EQ(TTributacaoDialogo::EnquadramentoCompativel(C.Codigo, std::string(Grupo) + " - texto do grupo"),
                std::string(Grupo) == C.Aceito);
    }
  EXPECT_STREQ(TTributacaoDialogo::MensagemEnquadramentoIncompativel,
               "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento "
               "Legal do IPI.");
}

TEST(TributacaoDialogo, ConfirmaPedeOsCamposObrigatorios) {
  const struct {
    const char* Nome;
    TAjusteCenario Ajuste;
    // The control Confirma must name when its key on the item is 0.
    TC Vazio;
  } Casos[] = {
      {"origem", [](TCenario& S) { S.Item.FK_OrigemMercadoria = 0; }, TC::DBLCBOrigemMercadoria},
      {"situacao do ICMS", [](TCenario& S) { S.Item.FK_SituacaoTributariaIcms = 0; }, TC::DbLCBSituacaoTributariaIcms},
      {"enquadramento", [](TCenario& S) { S.Item.FK_EnquadramentoIpi = 0; }, TC::DBLCBEnquadramentoIPI},
      {"tipo de calculo", [](TCenario& S) { S.Item.FK_TipoCalculoPisCofins = 0; }, TC::DBLCBTipoCalculoPisCofins},
      {"PIS", [](TCenario& S) { S.Item.FK_SituacaoTributariaPis = 0; }, TC::DBLCBSituacaoTributariaPis},
      {"COFINS", [](TCenario& S) { S.Item.FK_SituacaoTributariaCofins = 0; }, TC::DBLCBSituacaoTributariaCofins},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    C.Ajuste(S);
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    EXPECT_EQ(D.Confirma(), C.Vazio);
    // A refused confirmation must not count as one, or Conclui could write an incomplete item.
    EXPECT_FALSE(D.Confirmado());
    // Filling that one control is enough for the second attempt, which shows that nothing else was
    // missing.
    D.EscolheChave(C.Vazio, 1);
    EXPECT_FALSE(D.Confirma().has_value());
    EXPECT_TRUE(D.Confirmado());
  }
}

// In services mode the goods-only groups are hidden, so their required
// combos (origin, enquadramento; ICMS without ICMS) are not asked for, as
// the screen's required check passes over hidden controls.
TEST(TributacaoDialogo, ModoServicoConfirmaSemOsGruposOcultos) {
  for (bool CalculaIcms : {true, false}) {
    SCOPED_TRACE(CalculaIcms);
    TCenario S;
    S.Argumentos.CalculaIcms = CalculaIcms;
    S.Item.FK_OrigemMercadoria = 0;
    S.Item.FK_EnquadramentoIpi = 0;
    // All three keys are empty, so what Confirma asks for depends on visibility alone.
    S.Item.FK_SituacaoTributariaIcms = 0;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, true, false);
    D.Abre();
    // With ICMS calculated its group is visible and the situation is required; origin and
    // enquadramento are still not asked for. Without it the first Confirma already passes.
    if (CalculaIcms) {
      EXPECT_EQ(D.Confirma(), TC::DbLCBSituacaoTributariaIcms);
      D.EscolheChave(TC::DbLCBSituacaoTributariaIcms, 1);
    }
    EXPECT_FALSE(D.Confirma().has_value());
    EXPECT_TRUE(D.Confirmado());
  }
}

TEST(TributacaoDialogo, ModoServicoEDecimaisDasPicturas) {
  for (bool CalculaIcms : {true, false}) {
    SCOPED_TRACE(CalculaIcms);
    TCenario S;
    S.Argumentos.CalculaIcms = CalculaIcms;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, true, false);
    D.Abre();
    EXPECT_TRUE(D.ModoServico());
    // Hidden in services mode whether or not ICMS is calculated; the ICMS group follows the
    // operation and the PIS group stays.
    for (TGrupoTributacao G :
         {TGrupoTributacao::Valores, TGrupoTributacao::OrigemImportacao, TGrupoTributacao::Ipi,
          TGrupoTributacao::STAnterior, TGrupoTributacao::IcmsST, TGrupoTributacao::SimplesCredito})
      EXPECT_FALSE(D.GrupoVisivel(G));
    EXPECT_EQ(D.GrupoVisivel(TGrupoTributacao::Icms), CalculaIcms);
    EXPECT_TRUE(D.GrupoVisivel(TGrupoTributacao::Pis));
    // An assigned value is rounded to its control's decimals, with a half going up: four for the
    // unit value, 0.12345 to 0.1235, and two for the amount, 1.005 to 1.01.
    D.AtribuiValor(TC::ENValorUnitarioPis, 0.12345L);
    D.AtribuiValor(TC::ENValorPis, 1.005L);
    EXPECT_VALOR(D.Valor(TC::ENValorUnitarioPis), 0.1235L);
    EXPECT_VALOR(D.Valor(TC::ENValorPis), 1.01L);
  }
}

// Checks how the item and the invoice's context become the dialog's arguments. Outside Simples the
// operation's ICMS flag decides. Under Simples that flag is ignored: ICMS is calculated for an
// item that does not bill and whose operation calculates ST, as the last two rows show.
TEST(ArgumentosTributacaoNota, DaNotaParaODialogo) {
  const struct {
    const char* Nome;
    const char *Regime, *Faturamento, *CalculaIcms, *CalculaST;
    bool Icms;
  } Casos[] = {
      {"normal calcula ICMS", "N", "S", "S", "N", true},
      {"normal sem ICMS", "N", "S", "N", "S", false},
      {"acima do sublimite", "E", "S", "S", "N", true},
      {"Simples, item que fatura", "S", "S", "S", "S", false},
      {"Simples, item que nao fatura, com ST", "S", "N", "N", "S", true},
      {"Simples, item que nao fatura, sem ST", "S", "N", "S", "N", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TValoresTributosItem Item = ItemDoDialogo();
    Item.Faturamento = C.Faturamento;
    // Differs from the item's quantity of 10, so the expected 3 proves that the stock quantity is
    // the one used.
    Item.QuantidadeEstoque = 3;
    Item.ValorMatPrimaBenef = 300;
    Item.AliquotaIcmsOpPropria = 12;
    Item.CalculaSTPorCargaMedia = "S";
    TContextoTributacao Ctx;
    Ctx.Configuracao.SimplesNacional = C.Regime;
    Ctx.Operacao.CalculaIcms = C.CalculaIcms;
    Ctx.Operacao.CalculaIcmsSubstTrib = C.CalculaST;
    Ctx.Operacao.CalculaPis = "N";
    // Purpose 4 is what makes Devolucao true below.
    Ctx.Operacao.FK_FinalidadeEmissaoNF = 4;
    Ctx.Operacao.RecalculoAutomaticoImpostos = "N";
    // A final consumer is expected to receive the effective ICMS.
    Ctx.Cliente.ConsumidorFinal = "S";
    Ctx.FK_TipoCalculoIcms = 6;
    Ctx.AliquotaIcmsSimples = 2.56L;
    const TArgumentosTributacao A = ArgumentosTributacaoNota(Item, Ctx);
    EXPECT_EQ(A.CalculaIcms, C.Icms);
    // The IPI flag is not set above, so this checks its default, next to a PIS switched off
    // explicitly.
    EXPECT_TRUE(A.CalculaIpi);
    EXPECT_FALSE(A.CalculaPis);
    EXPECT_VALOR(A.Quantidade, 3);
    EXPECT_VALOR(A.ValorMercadoria, 1000);
    EXPECT_VALOR(A.ValorMatPrimaBenef, 300);
    EXPECT_EQ(A.TipoCalculoIcms, 6);
    EXPECT_EQ(A.RecalculoAutomaticoImpostos, "N");
    EXPECT_TRUE(A.Devolucao);
    EXPECT_TRUE(A.RecebeIcmsEfetivo);
    EXPECT_VALOR(A.AliquotaIcmsOpPropria, 12);
    EXPECT_VALOR(A.AliquotaIcmsSimples, 2.56L);
    EXPECT_TRUE(A.STPorCargaMedia);
  }
}

// Opens the dialog with each situation and checks which groups can be edited. CST 51 opens
// reduction and operation only when the configuration calculates the deferred base. The effective
// ICMS matters for CSOSN 500, where it opens the substitute's value; CST 60 opens that without it.
TEST(TributacaoDialogo, SituacaoDoIcmsHabilitaOsGrupos) {
  const struct {
    const char* Nome;
    const char* Regime;
    // A Simples or an ICMS key, depending on the regime of the row.
    int Situacao;
    const char* Diferido;
    bool RecebeEfetivo;
    // The Simples handler leaves the deferral edits as they are.
    bool Reducao, Operacao, ST, STAnterior, Substituto, BaseEditavel;
  } Casos[] = {
      {"CST 00", "N", 1, "N", false, false, false, false, false, false, false},
      {"CST 10", "N", 2, "N", false, false, false, true, false, false, false},
      {"CST 20", "N", 3, "N", false, true, false, false, false, false, false},
      {"CST 41", "N", 6, "N", false, false, false, false, false, false, false},
      {"CST 51 sem base do diferido", "N", 8, "N", false, false, false, false, false, false, false},
      {"CST 51 com base do diferido", "N", 8, "S", false, true, true, false, false, false, false},
      {"CST 60", "N", 9, "N", false, false, false, false, true, true, false},
      // Key 11 has its own base, reduction and ST.
      {"CST 90", "N", 11, "N", false, true, true, true, true, true, true},
      {"CSOSN 101", "S", 101, "N", false, false, true, false, false, false, false},
      {"CSOSN 201", "S", 201, "N", false, false, true, true, false, false, false},
      {"CSOSN 500 com ICMS efetivo", "S", 500, "N", true, false, true, false, true, true, false},
      {"CSOSN 500 sem ICMS efetivo", "S", 500, "N", false, false, true, false, true, false, false},
      {"CSOSN 900", "S", 900, "N", false, true, true, true, true, true, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TCenario S;
    S.Configuracao.SimplesNacional = C.Regime;
    S.Configuracao.CalculaBaseIcmsDiferido = C.Diferido;
    S.Argumentos.RecebeIcmsEfetivo = C.RecebeEfetivo;
    // The key goes to the field its regime reads; the other field keeps the baseline's value.
    if (std::string(C.Regime) == "S")
      S.Item.FK_SituacaoTributariaSimples = C.Situacao;
    else
      S.Item.FK_SituacaoTributariaIcms = C.Situacao;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    EXPECT_TRUE(D.Habilitado(TC::DbLCBSituacaoTributariaIcms));
    // One control stands for each group from here on, so a group that opens only in part would
    // need a check of its own.
    EXPECT_EQ(D.Habilitado(TC::ENReducaoIcms), C.Reducao);
    EXPECT_EQ(D.Habilitado(TC::ENValorIcmsOper), C.Operacao);
    EXPECT_EQ(D.Habilitado(TC::ENIVAST), C.ST);
    EXPECT_EQ(D.Habilitado(TC::ENBaseIcmsSTAnterior), C.STAnterior);
    EXPECT_EQ(D.Habilitado(TC::ENValorIcmsSubstituto), C.Substituto);
    // Editable is narrower than enabled: in this table only key 11 and CSOSN 900 free the base.
    // Manual recalculation, which is not set here, frees it for CST 00 as well.
    EXPECT_EQ(D.Editavel(TC::ENBaseCalcIcms), C.BaseEditavel);
  }
}

// The ST base typed on the dialog marks the item, so that a recalculation
// without a margin keeps it; a margin typed afterwards clears the mark.
TEST(TributacaoDialogo, STDigitadaMarcaOItem) {
  const struct {
    const char* Caso;
    // Typed in this order, which matters: the margin clears the mark only because it comes after
    // the base.
    std::vector<TC> Digitados;
    int Marca;
  } Casos[] = {
      {"nada digitado", {}, 0},
      {"base da ST", {TC::ENBaseCalculoIcmsST}, 1},
      {"valor da ST", {TC::ENValorIcmsST}, 1},
      {"base, depois a margem", {TC::ENBaseCalculoIcmsST, TC::ENIVAST}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TCenario S;
    // Key 2 is CST 10, which enables the ST edits.
    S.Item.FK_SituacaoTributariaIcms = 2;
    S.Item.AliquotaIcmsSubstTrib = 18;
    TTributacaoDialogo D(S.Configuracao, S.Argumentos, S.Item, false, false);
    D.Abre();
    for (TC Controle : C.Digitados) {
      D.EntraNoControle(Controle);
      // Adding to the current value guarantees a change; leaving an unchanged control would have
      // no effect.
      D.AtribuiValor(Controle, D.Valor(Controle) + 10);
      D.SaiDoControle(Controle);
    }
    EXPECT_FALSE(D.Confirma().has_value());
    EXPECT_TRUE(D.Conclui());
    // Read after Conclui, once the confirmed dialog has written the item.
    EXPECT_EQ(S.Item.STDigitada, C.Marca);
  }
}
