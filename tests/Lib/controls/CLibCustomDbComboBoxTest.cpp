#include "Lib/controls/CLibCustomDbComboBox1.h"

#include <gtest/gtest.h>

#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Interacao.h"

namespace {
struct TTela {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TKvDbComboBox* Combo;
  TEdit* Descricao;
  explicit TTela(std::vector<std::string> Itens) {
    Dados.FieldDefs = {{.Name = "Codigo", .DataType = TFieldType::ftString, .Size = 3}};
    Dados.CreateDataSet();
    Dados.Append();
    Dados.FieldByName("Codigo").SetAsString("X");
    Dados.Post();
    Fonte.SetDataSet(&Dados);
    Combo = new TKvDbComboBox(&Form);
    Combo->SetName("DbCBCodigo");
    Combo->SetParent(&Form);
    Combo->Kovra()->SetTabEnter(true);
    Combo->AtribuiItems(std::move(Itens));
    Descricao = new TEdit(&Form);
    Descricao->SetName("EdtDescricao");
    Descricao->SetParent(&Form);
    Combo->AtribuiEditAssociado(Descricao);
    Combo->AtribuiDataSource(&Fonte);
    Combo->AtribuiDataField("Codigo");
    Form.FinalizaCarga();
  }
  ~TTela() { Fonte.SetDataSet(nullptr); }
};
}  // namespace

TEST(DbComboBox, CodigoDigitadoGravaEExibeDescricao) {
  const struct {
    std::vector<std::string> Itens;
    const char* Teclas;
    bool Editando;
    const char* Codigo;     // the field after leaving
    const char* Texto;      // the combo after leaving
    const char* Descricao;  // the associated edit
  } Casos[] = {
      {{"001 - BRASIL", "002 - AFEGANISTAO"}, "1", true, "001", "001", "BRASIL"},
      {{"I - Inclsão", "R - Retificação"}, "r", true, "R", "R", "Retificação"},
      {{"KG", "TON"}, "ton", true, "TON", "TON", "TON"},
      {{"E-Entrada", "S-Saída"}, "S", true, "S", "S", "Saída"},
      {{"E-Entrada", "S-Saída"}, "", true, "", "", ""},          // blank accepted, stored empty
      {{"E-Entrada", "S-Saída"}, "S", false, "X", "S", "Saída"},  // browsed record: only the display
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    TTela T(C.Itens);
    TRoteiroInteracao Roteiro;
    if (C.Editando) T.Dados.Edit();
    ComFormAberto(T.Form, [&] {
      T.Form.FocusControl(T.Combo->Edit());
      T.Combo->Edit()->SetText("");
      Tecla(C.Teclas);
      Tecla("{ENTER}");
      EXPECT_EQ(T.Combo->LeText(), C.Texto);
      EXPECT_EQ(T.Descricao->Text(), C.Descricao);
      EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), C.Codigo);
    });
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

TEST(DbComboBox, CodigoInexistenteRecusado) {
  TTela T({"E-Entrada", "S-Saída"});
  TRoteiroInteracao Roteiro;
  T.Dados.Edit();
  ComFormAberto(T.Form, [&] {
    T.Form.FocusControl(T.Combo->Edit());
    T.Combo->Edit()->SetText("");
    Tecla("Z{ENTER}");
    EXPECT_EQ(T.Form.ActiveControl(), T.Combo->Edit());
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo . . ."});
  EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), "X");
}

TEST(DbComboBox, RegistroETextoSelecionamItem) {
  TTela T({"001 - BRASIL", "002 - AFEGANISTAO"});
  int Exibicoes = 0;
  T.Combo->OnAfterDiplayEdits = [&](TComponent*) { ++Exibicoes; };
  T.Dados.Edit();
  T.Dados.FieldByName("Codigo").SetAsString("002");
  EXPECT_EQ(T.Combo->ItemIndex(), 1);
  EXPECT_EQ(T.Descricao->Text(), "AFEGANISTAO");
  T.Combo->AtribuiText("01");
  EXPECT_EQ(T.Combo->LeText(), "001");
  EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), "001");
  EXPECT_GT(Exibicoes, 0);
  EXPECT_EQ(T.Combo->ProcuraItem("00", true), 0);
  EXPECT_EQ(T.Combo->ProcuraItem("002", true), 1);
  EXPECT_EQ(T.Combo->ProcuraItem("0029", true), -1);
}
