#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"

#include <gtest/gtest.h>

#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/interacao/Interacao.h"

namespace {
struct TTelaDbEditCnpjCpf {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TLabel* Rotulo;
  TKvDbEditCnpjCpf* Edit;
  TKvEditChar* Outro;
  TTelaDbEditCnpjCpf() {
    Dados.FieldDefs = {{.Name = "Cnpj", .DataType = TFieldType::ftString, .Size = 18},
                       {.Name = "Cpf", .DataType = TFieldType::ftString, .Size = 14}};
    Dados.CreateDataSet();
    Dados.Append();
    Dados.FieldByName("Cnpj").SetAsString("11.222.333/0001-81");
    Dados.Post();
    Dados.Append();
    Dados.FieldByName("Cpf").SetAsString("529.982.247-25");
    Dados.Post();
    Dados.First();
    Fonte.SetDataSet(&Dados);
    Rotulo = new TLabel(&Form);
    Rotulo->SetName("LblDocumento");
    Edit = new TKvDbEditCnpjCpf(&Form);
    Edit->SetName("DbEDocumento");
    Edit->SetParent(&Form);
    Edit->Kovra()->SetTabEnter(true);
    Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
    Edit->SetTrocaCaption(true);
    Edit->AtribuiPermiteTroca(true);
    Edit->AtribuiDataSource(&Fonte);
    Edit->AtribuiDataFieldCnpj("Cnpj");
    Edit->AtribuiDataFieldCpf("Cpf");
    Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
  ~TTelaDbEditCnpjCpf() { Fonte.SetDataSet(nullptr); }
  std::string Focado() const { return Form.ActiveControl() ? Form.ActiveControl()->Name() : ""; }
};
}  // namespace

TEST(DbEditCnpjCpf, ModoSegueORegistro) {
  TTelaDbEditCnpjCpf T;
  EXPECT_EQ(T.Edit->Text(), "11.222.333/0001-81");
  EXPECT_EQ(T.Edit->DicaTeclado(), "9 + Enter: Muda para Cpf");
  T.Dados.Next();
  EXPECT_EQ(T.Edit->ModoDocumento(), ecCpf);
  EXPECT_EQ(T.Edit->Default(), ecCnpj);  // browsing changes the mode, not the default
  EXPECT_EQ(T.Edit->DataField(), "Cpf");
  EXPECT_EQ(T.Edit->Picture(), "999.999.999-99");
  EXPECT_EQ(T.Edit->Text(), "529.982.247-25");
  EXPECT_EQ(T.Rotulo->Caption(), "C.P.F.");
  T.Dados.First();
  EXPECT_EQ(T.Edit->DataField(), "Cnpj");
}

TEST(DbEditCnpjCpf, NoveEEnterTrocaOCampoEConfere) {
  TRoteiroInteracao Roteiro;
  TTelaDbEditCnpjCpf T;
  ComFormAberto(T.Form, [&] {
    T.Dados.Append();
    Tecla("9{ENTER}");
    EXPECT_EQ(T.Focado(), "DbEDocumento");
    EXPECT_EQ(T.Edit->DataField(), "Cpf");
    EXPECT_EQ(T.Edit->Text(), "   .   .   -  ");
    Tecla("{HOME}52998224726{ENTER}");
    EXPECT_EQ(T.Focado(), "DbEDocumento");
    Tecla("{END}{BS}5{ENTER}");
    EXPECT_EQ(T.Focado(), "EdtOutro");
    EXPECT_EQ(T.Dados.FieldByName("Cpf").AsString(), "529.982.247-25");
    EXPECT_TRUE(T.Dados.FieldByName("Cnpj").IsNull());
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"C.P.F. inválido . . ."});
}
