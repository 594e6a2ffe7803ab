// The item tax dialog over an order item's real fields, driven headless by
// keys and clicks: written silently when not shown, left untouched when
// cancelled, a stored ICMS opened as stored, view-only with "Fechar", an
// empty ICMS situation keeping it open, the recalculations and situation
// combos as typed, the locked groups and the origin's controls.
#include "forms/vendas/TributacaoIcmsIpi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/Controles.h"
#include "tests/forms/ItemTributacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using Campo = RegrasTributacaoItem::TCampo;

// Holds what the tests share. gtest builds a new fixture for each test, so no item edit or
// scripted answer carries over. Members are destroyed in reverse order, so Item, created from
// Sessao in SetUp, goes before the session it came from.
class TributacaoIcmsIpi : public ::testing::Test {
protected:
  void SetUp() override { Item = ItemTributacaoTeste(Sessao); }

  TField& F(const char* Nome) { return Item->FieldByName(Nome); }
  double Valor(const char* Nome) { return F(Nome).AsFloat(); }
  // The parameters are built over the current Item, so what a test changes in its fields is what
  // the dialog opened with them works on.
  TParametrosTributacaoIcmsIpi Parametros(bool Exibe, bool SomenteLeitura = false) {
    return ParametrosTributacaoTeste(*Item, Exibe, SomenteLeitura);
  }

  // Types the text into the control after clicking it, and leaves it by clicking the next one.
  static void DigitaESai(TWinControl& Controle, const std::string& Texto, TWinControl& Proximo) {
    // The last click matters most: the recalculation happens on leaving a control, so text that
    // was only typed would leave the other edits as they were. The tests also count on the typed
    // text replacing the old one: "12" over a rate of 18 must give 12.
    Driver::Clica(Controle);
    Driver::Digita(Texto);
    Driver::Clica(Proximo);
  }

  // An edit's text without the picture's leading blanks.
  static std::string Texto(const TEdit& Edit) { return Utf8::Apara(Edit.Text()); }

  TSessaoTelas Sessao;
  Driver Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TKvClientDataSet> Item;
};

}  // namespace

TEST_F(TributacaoIcmsIpi, SemExibirGravaOsValoresCalculadosSemJanela) {
  AbreTributacaoIcmsIpi(Parametros(false));
  EXPECT_TRUE(Janelas.Mostrados().empty());
  // The values are set but not posted: the item is left in edit state, and posting it is up to the
  // caller.
  EXPECT_EQ(Item->State(), TDataSetState::dsEdit);
  // With the item's rates, 980 x 10 % = 98 of IPI, and 1128 x 18 % = 203.04 of ICMS.
  const struct {
    const char* Campo;
    double Valor;
  } Esperados[] = {// IPI on 1000 - 20; ICMS on 1000 - 20 + 50 + 98.
                   {"BASEIPI", 980},      {"VALORIPI", 98}, {"BASEICMS", 1128},
                   {"VALORICMS", 203.04}, {"FK_SITUACAOTRIBUTARIAICMS", 1}, {"FK_SITUACAOTRIBUTARIAIPI", 1}};
  for (const auto& E : Esperados) {
    SCOPED_TRACE(E.Campo);
    EXPECT_DOUBLE_EQ(Valor(E.Campo), E.Valor);
  }
}

TEST_F(TributacaoIcmsIpi, CancelaDeixaOItemComoEstava) {
  // Registered before the opening call, because the handler runs while that call is still in
  // progress. It has to end by closing the dialog.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    // The cast is to a reference, so a different form opening throws std::bad_cast instead of
    // being driven by mistake.
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    EXPECT_EQ(D.Caption(), "Tributação do Icms e Ipi");
    EXPECT_EQ(D.ActiveControl(), D.BtnConfirma);
    EXPECT_EQ(Texto(D.Edit(Campo::ValorIcms)), "203,04");
    EXPECT_EQ(D.ECTributacao->Text(), "1 - Mercadoria + Frete + Ipi");
    EXPECT_EQ(Texto(*D.ENValorTotal), "1.050,00");
    EXPECT_EQ(Texto(*D.ENTotalMercadorias), "3.000,00");
    Driver::Clica(*D.BtnCancela);
  });
  AbreTributacaoIcmsIpi(Parametros(true));
  // Without a window the handler's checks would never run, and the null checks below would pass
  // without proving anything.
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Item->State(), TDataSetState::dsBrowse);
  // The dialog was already showing 203,04, so a null here proves that calculated values stay in
  // the edits until they are confirmed.
  EXPECT_TRUE(F("VALORICMS").IsNull());
  EXPECT_TRUE(F("BASEIPI").IsNull());
}

TEST_F(TributacaoIcmsIpi, IcmsJaCalculadoAbreComOsValoresGuardados) {
  Item->Edit();
  // 500, 90 and 7 differ from the 1128, 203.04 and 98 that a calculation gives, so a recalculation
  // on opening would show. BASEIPI is left null on purpose and must appear as 0,00.
  F("BASEICMS").SetAsFloat(500);
  F("VALORICMS").SetAsFloat(90);
  F("VALORIPI").SetAsFloat(7);
  Item->Post();
  std::vector<std::string> Vistos;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    for (Campo C : {Campo::BaseIcms, Campo::ValorIcms, Campo::ValorIpi, Campo::BaseIpi})
      Vistos.push_back(Texto(D.Edit(C)));
    Driver::Clica(*D.BtnConfirma);
  });
  AbreTributacaoIcmsIpi(Parametros(true));
  EXPECT_EQ(Vistos, (std::vector<std::string>{"500,00", "90,00", "7,00", "0,00"}));
  // Confirming must write the stored values back as they were, without calculating them again.
  EXPECT_DOUBLE_EQ(Valor("BASEICMS"), 500);
  EXPECT_DOUBLE_EQ(Valor("VALORICMS"), 90);
  EXPECT_DOUBLE_EQ(Valor("VALORIPI"), 7);
}

TEST_F(TributacaoIcmsIpi, SomenteLeituraTemSoFechar) {
  // Set inside the handler, so the test fails if the dialog never opens and its checks are
  // skipped.
  bool Viu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    Viu = true;
    EXPECT_FALSE(D.BtnConfirma->Visible());
    EXPECT_TRUE(D.BtnCancela->Enabled());
    EXPECT_EQ(D.BtnCancela->Caption(), "Fechar");
    EXPECT_EQ(D.ActiveControl(), D.BtnCancela);
    // Walks the enum by index, which relies on its values running from 0 without gaps; a field
    // added within the count is covered too.
    for (std::size_t I = 0; I < RegrasTributacaoItem::QuantidadeCampos; ++I)
      EXPECT_FALSE(D.Edit(static_cast<Campo>(I)).Enabled());
    EXPECT_FALSE(D.DBLCSituacaoIcms->Edit()->Enabled());
    EXPECT_FALSE(D.DBLCSituacaoIpi->Edit()->Enabled());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreTributacaoIcmsIpi(Parametros(true, true));
  EXPECT_TRUE(Viu);
  EXPECT_EQ(Item->State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(F("VALORICMS").IsNull());
}

TEST_F(TributacaoIcmsIpi, SituacaoIcmsVaziaMantemODialogoAberto) {
  Item->Edit();
  F("FK_SITUACAOTRIBUTARIAICMS").Clear();
  // Posted so that the dialog opens on an item at rest, with the empty situation as its stored
  // value.
  Item->Post();
  bool Aberto = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    Driver::Clica(*D.BtnConfirma);
    // Read inside the handler, right after the refused click: mrNone means the confirmation did
    // not close the dialog. The focus must land on the combo to be filled.
    Aberto = D.ModalResult() == mrNone;
    EXPECT_EQ(D.ActiveControl(), D.DBLCSituacaoIcms);
    // Code 00 is situation 1: the ICMS computed on leaving the combo.
    DigitaESai(*D.DBLCSituacaoIcms->Edit(), "00", D.Edit(Campo::AliquotaIcms));
    EXPECT_EQ(Texto(D.Edit(Campo::ValorIcms)), "203,04");
    Driver::Clica(*D.BtnConfirma);
  });
  AbreTributacaoIcmsIpi(Parametros(true));
  EXPECT_TRUE(Aberto);
  // Checks only that some message was shown, not its wording.
  EXPECT_FALSE(Roteiro.Mostradas().empty());
  EXPECT_EQ(F("FK_SITUACAOTRIBUTARIAICMS").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(Valor("VALORICMS"), 203.04);
}

TEST_F(TributacaoIcmsIpi, DigitadoRecalculaEConfirmaGrava) {
  struct TVisto {
    std::string Caso, BaseIcms, ValorIcms, AliquotaIpi, ValorIpi;
    bool AliquotaIpiHabilitada;
  };
  std::vector<TVisto> Vistos;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    // Copies the texts at each step, since the edits change with the next one and are gone once
    // the dialog closes.
    const auto Anota = [&](const char* Caso) {
      Vistos.push_back({Caso, Texto(D.Edit(Campo::BaseIcms)), Texto(D.Edit(Campo::ValorIcms)),
                        Texto(D.Edit(Campo::AliquotaIpi)), Texto(D.Edit(Campo::ValorIpi)),
                        D.Edit(Campo::AliquotaIpi).Enabled()});
    };
    Anota("aberto");
    // 1128 x 12 % = 135.36; the base does not depend on the ICMS rate and stays.
    DigitaESai(D.Edit(Campo::AliquotaIcms), "12", D.Edit(Campo::ValorIcms));
    Anota("aliquota 12");
    // Leaving an edit as it was recomputes nothing, a typed base included.
    DigitaESai(D.Edit(Campo::BaseIcms), "999", D.Edit(Campo::AliquotaIcms));
    Anota("base digitada");
    // IPI code 2 is situation 3: no IPI, the ICMS without it.
    DigitaESai(*D.DBLCSituacaoIpi->Edit(), "2", D.Edit(Campo::BaseIpi));
    // The change of situation rebuilds the base, 980 + 50 = 1030, so the typed 999 is lost, but
    // the typed rate is kept: 1030 x 12 % = 123.60. The IPI rate is also locked.
    Anota("IPI isento");
    // Code 0 is situation 1 again: the rate of the opening comes back.
    DigitaESai(*D.DBLCSituacaoIpi->Edit(), "0", D.Edit(Campo::BaseIpi));
    // The IPI of 98 enters the base again: 1030 + 98 = 1128, and 12 % of it is 135.36.
    Anota("IPI tributado");
    Driver::Clica(*D.BtnConfirma);
  });
  AbreTributacaoIcmsIpi(Parametros(true));
  const std::vector<TVisto> Esperados = {
      {"aberto", "1.128,00", "203,04", "10,00", "98,00", true},
      {"aliquota 12", "1.128,00", "135,36", "10,00", "98,00", true},
      {"base digitada", "999,00", "135,36", "10,00", "98,00", true},
      {"IPI isento", "1.030,00", "123,60", "0,00", "0,00", false},
      {"IPI tributado", "1.128,00", "135,36", "10,00", "98,00", true},
  };
  // Has to stop the test on a mismatch, because the loop indexes both vectors with the same I.
  ASSERT_EQ(Vistos.size(), Esperados.size());
  for (std::size_t I = 0; I < Vistos.size(); ++I) {
    SCOPED_TRACE(Esperados[I].Caso);
    EXPECT_EQ(Vistos[I].BaseIcms, Esperados[I].BaseIcms);
    EXPECT_EQ(Vistos[I].ValorIcms, Esperados[I].ValorIcms);
    EXPECT_EQ(Vistos[I].AliquotaIpi, Esperados[I].AliquotaIpi);
    EXPECT_EQ(Vistos[I].ValorIpi, Esperados[I].ValorIpi);
    EXPECT_EQ(Vistos[I].AliquotaIpiHabilitada, Esperados[I].AliquotaIpiHabilitada);
  }
  EXPECT_DOUBLE_EQ(Valor("ALIQUOTAICMS"), 12);
  EXPECT_DOUBLE_EQ(Valor("VALORICMS"), 135.36);
  EXPECT_EQ(F("FK_SITUACAOTRIBUTARIAIPI").AsInteger(), 1);
}

TEST_F(TributacaoIcmsIpi, GruposTravadosEOrigem) {
  TParametrosTributacaoIcmsIpi SemIcms = Parametros(false);
  SemIcms.CalculaIcms = false;
  // Built directly rather than through AbreTributacaoIcmsIpi, so the controls can be inspected
  // without a handler. It stays alive to be measured against the second dialog.
  TTributacaoIcmsIpi SemOrigem(SemIcms);
  EXPECT_FALSE(SemOrigem.Edit(Campo::AliquotaIcms).Enabled());
  EXPECT_FALSE(SemOrigem.Edit(Campo::IvaSubstTrib).Enabled());
  // Turning ICMS off locks its edits but not its situation combo, and leaves the IPI group alone.
  EXPECT_TRUE(SemOrigem.DBLCSituacaoIcms->Edit()->Enabled());
  EXPECT_TRUE(SemOrigem.Edit(Campo::AliquotaIpi).Enabled());
  // Situation 1 without ICMS calculated is shown as 6 (code 41).
  EXPECT_EQ(SemOrigem.DBLCSituacaoIcms->LeText(), "41");
  EXPECT_FALSE(SemOrigem.DBLCOrigemMercadoria->Edit()->Enabled());
  EXPECT_FALSE(SemOrigem.LbOrigemMercadoria->Enabled());

  Item->Edit();
  F("FK_ORIGEMMERCADORIA").SetAsInteger(1);
  TParametrosTributacaoIcmsIpi ComOrigem = Parametros(false);
  ComOrigem.CalculaIpi = false;
  // A pointer to the item's own field, so Item has to outlive the dialog; here the dialog is a
  // local and goes first. Giving the field is what enables the origin controls.
  ComOrigem.OrigemMercadoria = &F("FK_ORIGEMMERCADORIA");
  TTributacaoIcmsIpi Origem(ComOrigem);
  EXPECT_TRUE(Origem.DBLCOrigemMercadoria->Edit()->Enabled());
  EXPECT_EQ(Origem.ECOrigemMercadoria->Text(), "Nacional");
  // Compares the two dialogs instead of fixed heights. Form and panel grow by the same 90, so the
  // origin's controls take their room inside the panel.
  EXPECT_EQ(Origem.ClientHeight() - SemOrigem.ClientHeight(), 90);
  EXPECT_EQ(Origem.PnlValores->Height() - SemOrigem.PnlValores->Height(), 90);
  EXPECT_FALSE(Origem.Edit(Campo::AliquotaIpi).Enabled());
  EXPECT_TRUE(Origem.DBLCSituacaoIpi->Edit()->Enabled());
  // Situation 1 without IPI calculated is shown as 4 (code 3) when SimplesNacional is "N".
  EXPECT_EQ(Origem.DBLCSituacaoIpi->LeText(), "3");
}

// The ST base typed on the dialog of a CST 10 item without a margin: the
// item keeps it and is marked, so the order's steps leave it.
TEST_F(TributacaoIcmsIpi, STDigitadaMarcaOItem) {
  Item->Edit();
  F("FK_SITUACAOTRIBUTARIAICMS").SetAsInteger(2);
  // A rate but no ST base is stored, so the 500 checked at the end can only come from the typing.
  F("ALIQUOTAICMSSUBSTTRIB").SetAsFloat(18);
  Item->Post();
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TTributacaoIcmsIpi&>(Form);
    // Moving on to the rate edit leaves the base edit, and the 500 must survive that as well as
    // the confirmation.
    DigitaESai(D.Edit(Campo::BaseIcmsSubstTrib), "500", D.Edit(Campo::AliquotaIcmsSubstTrib));
    Driver::Clica(*D.BtnConfirma);
  });
  AbreTributacaoIcmsIpi(Parametros(true));
  EXPECT_DOUBLE_EQ(Valor("BASEICMSSUBSTTRIB"), 500);
  EXPECT_EQ(F("STDIGITADA").AsInteger(), 1);
}
