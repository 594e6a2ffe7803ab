#include "Lib/controls/CLibCustomEditDate.h"

#include <gtest/gtest.h>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Teclado.h"

namespace {
// The program "started" on 15/06/2026.
struct TTelaEditDate {
  TForm Form{nullptr};
  TKvEditDate* Edit;
  TKvEditChar* Outro;
  uint8_t Dia = KvAmbiente().DiaPeriodo, Mes = KvAmbiente().MesPeriodo;
  uint16_t Ano = KvAmbiente().AnoPeriodo;
  TTelaEditDate(TTipoPictureDate Tipo, bool AnoQuatroCasa) {
    KvAmbiente().DiaPeriodo = 15;
    KvAmbiente().MesPeriodo = 6;
    KvAmbiente().AnoPeriodo = 2026;
    Edit = new TKvEditDate(&Form);
    Edit->SetName("EdtData");
    Edit->SetParent(&Form);
    Edit->Kovra()->SetTabEnter(true);
    Edit->SetTipoPictureDate(Tipo);
    Edit->SetAnoQuatroCasa(AnoQuatroCasa);
    Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
  ~TTelaEditDate() {
    KvAmbiente().DiaPeriodo = Dia;
    KvAmbiente().MesPeriodo = Mes;
    KvAmbiente().AnoPeriodo = Ano;
  }
  std::string Focado() const { return Form.ActiveControl() ? Form.ActiveControl()->Name() : ""; }
};
}  // namespace

TEST(EditDate, DigitadaEConferidaComEnter) {
  const struct {
    TTipoPictureDate Tipo;
    bool AnoQuatroCasa;
    const char* Teclas;
    bool Aceita;
    const char* Texto;   // after Enter (and leaving, when accepted)
    TDateTime Valor;
  } Casos[] = {
      {dtDDMMAA, false, "310224", false, "31/02/24", DataNula()},
      {dtDDMMAA, false, "290224", true, "29/02/24", EncodeDate(2024, 2, 29)},
      {dtDDMMAA, true, "010224", true, "01/02/2024", EncodeDate(2024, 2, 1)},  // the year expanded
      {dtDDMMAA, false, "010200", true, "01/02/00", EncodeDate(2000, 2, 1)},
      {dtDDMMAA, false, "0512", true, "05/12/26", EncodeDate(2026, 12, 5)},    // a blank year: the current one
      {dtDDMMAA, false, "07", false, "07/  /  ", DataNula()},
      {dtMMAA, false, "0324", true, "03/24", EncodeDate(2024, 3, 1)},
      {dtDDMM, false, "053", true, "05/03", EncodeDate(2026, 3, 5)},           // the last part padded
      {dtDD, false, "5", true, "05", EncodeDate(2026, 6, 5)},
      {dtMM, false, "11", true, "11", EncodeDate(2026, 11, 1)},
      {dtAA, true, "2025", true, "2025", EncodeDate(2025, 6, 1)},
      {dtDDMMAA, false, "", true, "  /  /  ", DataNula()},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    TTelaEditDate T(C.Tipo, C.AnoQuatroCasa);
    ComFormAberto(T.Form, [&] {
      Tecla(std::string(C.Teclas) + "{ENTER}");
      EXPECT_EQ(T.Focado(), C.Aceita ? "EdtOutro" : "EdtData");
      EXPECT_EQ(T.Edit->Text(), C.Texto);
      EXPECT_EQ(T.Edit->LeValorData(), C.Valor);
    });
  }
}

TEST(EditDate, CompletadaAoSair) {
  const struct {
    TTipoPictureDate Tipo;
    bool AnoQuatroCasa;
    const char* Teclas;
    const char* Texto;  // after leaving with the mouse
  } Casos[] = {
      {dtDDMMAA, false, "7", "07/06/26"},
      {dtDDMMAA, true, "7", "07/06/2026"},
      {dtDDMMAA, false, "0512", "05/12/26"},
      {dtDDMMAA, false, "010200", "01/02/00"},
      {dtDD, false, "5", "05"},
      {dtDDMMAA, false, "", "  /  /  "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    TTelaEditDate T(C.Tipo, C.AnoQuatroCasa);
    ComFormAberto(T.Form, [&] {
      Tecla(C.Teclas);
      TDriverSemJanela::Clica(*T.Outro);
      EXPECT_EQ(T.Edit->Text(), C.Texto);
    });
  }
}

TEST(EditDate, ValoresAtribuidos) {
  TTelaEditDate T(dtDDMMAA, false);
  EXPECT_EQ(T.Edit->Text(), "  /  /  ");
  EXPECT_EQ(T.Edit->LeValorData(), DataNula());
  T.Edit->AtribuiValorData(UltimoDiaMes(EncodeDate(2024, 2, 10)));
  EXPECT_EQ(T.Edit->Text(), "29/02/24");
  EXPECT_EQ(T.Edit->FormataData("yyyy-mm-dd"), "2024-02-29");
  EXPECT_EQ(T.Edit->LeAsDateString(), "29/02/24");
  T.Edit->AtribuiValorData(DataNula());
  EXPECT_EQ(T.Edit->Text(), "  /  /  ");
  T.Edit->AtribuiAsDateString("03/04/2023");
  EXPECT_EQ(T.Edit->Text(), "03/04/23");
  T.Edit->SetAnoQuatroCasa(true);
  EXPECT_EQ(T.Edit->Text(), "03/04/2023");
  T.Edit->AtribuiAsDateString("3/4/23");  // not a ten-character date: cleared
  EXPECT_EQ(T.Edit->Text(), "  /  /    ");
  T.Edit->SetDataDefault(ddFinalMes);
  EXPECT_EQ(T.Edit->LeValorData(), UltimoDiaMes(Date()));
  T.Edit->SetTipoPictureDate(dtMMAA);
  EXPECT_EQ(T.Edit->Picture(), "99/9999");
}
