#include "Lib/controls/CLibCustomDbEditChar.h"

#include <gtest/gtest.h>

#include "Teclado.h"
#include "platform/data/ClientDataSet.h"

namespace {
struct TTelaDbEditChar {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TKvDbEditChar* Edit;
  TKvEditChar* Outro;
  TTelaDbEditChar(const char* Campo, const std::string& Picture = {}) {
    Dados.FieldDefs = {{.Name = "Nome", .DataType = TFieldType::ftString, .Size = 10},
                       {.Name = "Fone", .DataType = TFieldType::ftString, .Size = 40},
                       {.Name = "Codigo", .DataType = TFieldType::ftInteger}};
    Dados.CreateDataSet();
    Dados.Append();
    Dados.FieldByName("Nome").SetAsString("Ana");
    Dados.FieldByName("Codigo").SetAsInteger(7);
    Dados.Post();
    Fonte.SetDataSet(&Dados);
    Edit = new TKvDbEditChar(&Form);
    Edit->SetName("DbENome");
    Edit->SetParent(&Form);
    if (!Picture.empty()) Edit->AtribuiPicture(Picture);
    Edit->AtribuiDataSource(&Fonte);
    Edit->AtribuiDataField(Campo);
    Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
  ~TTelaDbEditChar() { Fonte.SetDataSet(nullptr); }
};
}  // namespace

TEST(DbEditChar, EdicaoPeloVinculo) {
  const struct {
    const char* Campo;
    const char* Picture;
    const char* Teclas;
    const char* Texto;      // before leaving
    const char* Gravado;    // the field after leaving
    TDataSetState Estado;   // before leaving
  } Casos[] = {
      {"Nome", "", "{END}xy", "Anaxy", "Anaxy", TDataSetState::dsEdit},
      {"Nome", "", "{END}x{ESC}", "Ana", "Ana", TDataSetState::dsEdit},    // Esc shows the field again
      {"Nome", "", "{END}x{ESC}Bia", "Bia", "Bia", TDataSetState::dsEdit},  // Esc left the text selected
      {"Nome", "", "{END}abcdefghij", "Anaabcdefg", "Anaabcdefg", TDataSetState::dsEdit},  // the field's size
      {"Fone", "(99)99999-9999", "{HOME}11987654321", "(11)98765-4321", "(11)98765-4321", TDataSetState::dsEdit},
      {"Codigo", "", "{END}1a2", "712", "712", TDataSetState::dsEdit},   // a letter the field refuses
      {"Nome", "", "{END}", "Ana", "Ana", TDataSetState::dsBrowse},       // nothing typed, nothing edited
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Teclas);
    TTelaDbEditChar T(C.Campo, C.Picture);
    EXPECT_TRUE(T.Edit->ReadOnly());
    ComFormAberto(T.Form, [&] {
      Tecla(C.Teclas);
      EXPECT_EQ(T.Edit->Text(), C.Texto);
      EXPECT_EQ(T.Dados.State(), C.Estado);
      Tecla("{TAB}");
      EXPECT_EQ(T.Dados.FieldByName(C.Campo).AsString(), C.Gravado);
    });
  }
}

TEST(DbEditChar, AtualizaRegistroEMudancaDeRegistro) {
  TTelaDbEditChar T("Nome");
  ComFormAberto(T.Form, [&] {
    Tecla("{END}o");
    EXPECT_EQ(T.Dados.FieldByName("Nome").AsString(), "Ana");
    T.Edit->AtualizaRegistro();
    EXPECT_EQ(T.Dados.FieldByName("Nome").AsString(), "Anao");
    T.Dados.Cancel();
    EXPECT_EQ(T.Edit->Text(), "Ana");
    EXPECT_TRUE(T.Edit->ReadOnly());
  });
  T.Dados.Close();
  EXPECT_EQ(T.Edit->Text(), "");
}
