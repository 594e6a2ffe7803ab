#include <gtest/gtest.h>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Teclado.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"

namespace {
// A record with an empty value, a price, a date and a competence kept as text.
template <class TEditCampo>
struct TTelaDbEdit {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TEditCampo* Edit;
  uint16_t Ano = KvAmbiente().AnoPeriodo;
  explicit TTelaDbEdit(const char* Campo, const std::function<void(TEditCampo&)>& Prepara = {}) {
    KvAmbiente().AnoPeriodo = 2026;
    Dados.FieldDefs = {{.Name = "Vazio", .DataType = TFieldType::ftFloat},
                       {.Name = "Preco", .DataType = TFieldType::ftFloat},
                       {.Name = "Emissao", .DataType = TFieldType::ftDate},
                       {.Name = "Competencia", .DataType = TFieldType::ftString, .Size = 7}};
    Dados.CreateDataSet();
    Dados.Append();
    Dados.FieldByName("Preco").SetAsString("12,5");
    Dados.FieldByName("Emissao").SetAsString("05/03/2024");
    Dados.FieldByName("Competencia").SetAsString("03/2024");
    Dados.Post();
    Fonte.SetDataSet(&Dados);
    Edit = new TEditCampo(&Form);
    Edit->SetName("DbECampo");
    Edit->SetParent(&Form);
    if (Prepara) Prepara(*Edit);
    Edit->AtribuiDataSource(&Fonte);
    Edit->AtribuiDataField(Campo);
    auto* Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
  ~TTelaDbEdit() {
    Fonte.SetDataSet(nullptr);
    KvAmbiente().AnoPeriodo = Ano;
  }
};
}  // namespace

TEST(DbEditNum, MostraEGrava) {
  const struct {
    const char* Campo;
    const char* Teclas;
    const char* Mostrado;  // after leaving, trimmed
    const char* Gravado;   // the field's text; empty: null
  } Casos[] = {
      {"Vazio", "", "0,00", ""},  // passing through leaves an empty field empty
      {"Vazio", "3,25", "3,25", "3,25"},
      {"Preco", "", "12,50", "12,5"},
      {"Preco", "7", "7,00", "7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Teclas);
    TTelaDbEdit<TKvDbEditNum> T(C.Campo, [](TKvDbEditNum& E) { E.AtribuiPicture("9.999,99"); });
    ComFormAberto(T.Form, [&] {
      Tecla(std::string(C.Teclas) + "{TAB}");
      EXPECT_EQ(Utf8::Apara(T.Edit->Text()), C.Mostrado);
      EXPECT_EQ(T.Dados.FieldByName(C.Campo).AsString(), C.Gravado);
      EXPECT_EQ(T.Dados.FieldByName(C.Campo).IsNull(), std::string(C.Gravado).empty());
    });
  }
}

// Typing into an empty dataset inserts its record; the keys typed are kept.
TEST(DbEditNum, DigitarNoDataSetVazioInclui) {
  TTelaDbEdit<TKvDbEditNum> T("Preco", [](TKvDbEditNum& E) { E.AtribuiPicture("9.999,99"); });
  T.Dados.Delete();
  ASSERT_TRUE(T.Dados.IsEmpty());
  ComFormAberto(T.Form, [&] {
    Tecla("42{TAB}");
    EXPECT_EQ(T.Dados.State(), TDataSetState::dsInsert);
    EXPECT_EQ(T.Dados.FieldByName("Preco").AsString(), "42");
  });
}

TEST(DbEditNum, ValorAtribuidoVaiAoCampo) {
  TTelaDbEdit<TKvDbEditNum> T("Preco");
  T.Edit->AtribuiAsFloat(3.456L);
  EXPECT_EQ(Utf8::Apara(T.Edit->Text()), "3,46");
  EXPECT_EQ(T.Dados.State(), TDataSetState::dsEdit);
  EXPECT_EQ(T.Dados.FieldByName("Preco").AsString(), "3,46");
  T.Edit->AtribuiAsInteger(9);
  EXPECT_EQ(T.Dados.FieldByName("Preco").AsString(), "9");
}

TEST(DbEditDate, FormasDeGravacao) {
  const struct {
    const char* Campo;
    TTipoPictureDate Tipo;
    TTipoPictureGravacao Gravacao;
    const char* Mostrado;
    const char* Teclas;
    const char* Gravado;
  } Casos[] = {
      {"Emissao", dtDDMMAA, fgDDMMAA, "05/03/24", "{HOME}070424", "07/04/2024"},
      {"Competencia", dtMMAA, fgMMAAAA, "03/24", "", "03/2024"},
      {"Competencia", dtMMAA, fgMMAAAA, "03/24", "{HOME}1125", "11/2025"},
      {"Emissao", dtDDMMAA, fgDDMMAA, "05/03/24", "{HOME}      ", ""},  // cleared: null
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Teclas);
    TTelaDbEdit<TKvDbEditDate> T(C.Campo, [&](TKvDbEditDate& E) {
      E.SetTipoPictureDate(C.Tipo);
      E.SetTipoPictureGravacao(C.Gravacao);
    });
    EXPECT_EQ(T.Edit->Text(), C.Mostrado);
    ComFormAberto(T.Form, [&] {
      Tecla(std::string(C.Teclas) + "{TAB}");
      EXPECT_EQ(T.Dados.FieldByName(C.Campo).AsString(), C.Gravado);
    });
  }
}

TEST(DbEditDate, EscRestauraOValor) {
  TTelaDbEdit<TKvDbEditDate> T("Emissao");
  ComFormAberto(T.Form, [&] {
    Tecla("{HOME}0101");
    EXPECT_EQ(T.Edit->Text(), "01/01/24");
    Tecla("{ESC}");
    EXPECT_EQ(T.Edit->Text(), "05/03/24");
    EXPECT_EQ(T.Edit->SelText(), "05/03/24");
    EXPECT_EQ(T.Edit->LeValorData(), EncodeDate(2024, 3, 5));
  });
}
