#include "Lib/controls/CLibCustomDbComboBox1.h"

#include <gtest/gtest.h>

#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"

namespace {
struct TTelaDbCombo {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TKvDbComboBox* Combo;
  TEdit* Descricao;
  explicit TTelaDbCombo(std::vector<std::string> Itens) {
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
  ~TTelaDbCombo() { Fonte.SetDataSet(nullptr); }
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
    TTelaDbCombo T(C.Itens);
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
  TTelaDbCombo T({"E-Entrada", "S-Saída"});
  TRoteiroInteracao Roteiro;
  T.Dados.Edit();
  ComFormAberto(T.Form, [&] {
    T.Form.FocusControl(T.Combo->Edit());
    T.Combo->Edit()->SetText("");
    Tecla("Z{ENTER}");
    EXPECT_EQ(T.Form.ControleFocado(), T.Combo->Edit());
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo . . ."});
  EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), "X");
}

TEST(DbComboBox, RegistroETextoSelecionamItem) {
  TTelaDbCombo T({"001 - BRASIL", "002 - AFEGANISTAO"});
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

TEST(DbComboBox, ListaComPesquisaIncremental) {
  const struct {
    const char* Teclas;   // typed in the open list
    int Selecionado;      // list's item before closing
    const char* Rotulo;   // incremental-search label
    const char* Fecha;    // closing key
    const char* Codigo;   // the field after closing
  } Casos[] = {
      {"002", 1, "002", "{ENTER}", "002"},
      {"0029", 1, "002", "{ENTER}", "002"},  // 9 finds nothing and leaves the label
      {"002{BS}{BS}", 0, "0", "{ENTER}", "001"},  // the search runs again on the shorter label
      {"002", 1, "002", "{ESC}", "X"},        // Esc chooses nothing
      {"002{DOWN}", 2, "", "{ENTER}", "003"},  // arrows clear the label
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    TTelaDbCombo T({"001 - BRASIL", "002 - AFEGANISTAO", "003 - ALBANIA"});
    T.Dados.Edit();
    int Abertas = 0, Fechadas = 0;
    T.Combo->OnDropDown = [&](TComponent*) { ++Abertas; };
    T.Combo->OnCloseUp = [&](TComponent*) { ++Fechadas; };
    ComFormAberto(T.Form, [&] {
      T.Form.FocusControl(T.Combo->Edit());
      TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
      ASSERT_EQ(Screen().ActiveForm(), T.Combo->Lista());
      EXPECT_EQ(T.Combo->ListaItens()->ItemIndex(), 0);
      Tecla(C.Teclas);
      EXPECT_EQ(T.Combo->ListaItens()->ItemIndex(), C.Selecionado);
      EXPECT_EQ(T.Combo->RotuloPesquisa()->Caption(), C.Rotulo);
      Tecla(C.Fecha);
      EXPECT_EQ(Screen().ActiveForm(), &T.Form);
    });
    EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), C.Codigo);
    EXPECT_EQ(Abertas, 1);
    EXPECT_EQ(Fechadas, 1);
  }
}

TEST(DbComboBox, ListaAbreComOItemDoTextoENaoSomenteLeitura) {
  TTelaDbCombo T({"E-Entrada", "S-Saída"});
  T.Combo->AtribuiText("S");
  T.Combo->AtribuiReadOnly(true);
  T.Combo->AbreListaItens();
  EXPECT_EQ(T.Combo->Lista(), nullptr);
  T.Combo->AtribuiReadOnly(false);
  ComFormAberto(T.Form, [&] {
    TDriverSemJanela::Clica(*T.Combo->BotaoConsulta());
    ASSERT_NE(T.Combo->Lista(), nullptr);
    EXPECT_EQ(T.Combo->ListaItens()->ItemIndex(), 1);
    EXPECT_EQ(T.Combo->Lista()->Width(), 190);
    Tecla("{ESC}");
  });
}

TEST(DbComboBox, ListaFechaSemEscolherAoPerderAAtivacao) {
  TTelaDbCombo T({"001 - BRASIL", "002 - AFEGANISTAO"});
  T.Dados.Edit();
  int Fechadas = 0;
  T.Combo->OnCloseUp = [&](TComponent*) { ++Fechadas; };
  ComFormAberto(T.Form, [&] {
    T.Form.FocusControl(T.Combo->Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN, ssCtrl);
    Tecla("002");
    TDriverSemJanela::Ativa(*T.Combo->Lista());  // the list itself: nothing happens
    EXPECT_TRUE(T.Combo->Lista()->Visible());
    TDriverSemJanela::Ativa(T.Form);
    EXPECT_FALSE(T.Combo->Lista()->Visible());
    EXPECT_EQ(Screen().ActiveForm(), &T.Form);
  });
  EXPECT_EQ(Fechadas, 1);
  EXPECT_EQ(T.Dados.FieldByName("Codigo").AsString(), "X");
}
