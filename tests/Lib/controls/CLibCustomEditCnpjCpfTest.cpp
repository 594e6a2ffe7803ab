#include "Lib/controls/CLibCustomEditCnpjCpf.h"

#include <gtest/gtest.h>

#include "Teclado.h"
#include "platform/interacao/Interacao.h"

namespace {
struct TTelaEditCnpjCpf {
  TForm Form{nullptr};
  TLabel* Rotulo;
  TKvEditCnpjCpf* Edit;
  TKvEditChar* Outro;
  TTelaEditCnpjCpf() {
    Rotulo = new TLabel(&Form);
    Rotulo->SetName("LblDocumento");
    Edit = new TKvEditCnpjCpf(&Form);
    Edit->SetName("EdtDocumento");
    Edit->SetParent(&Form);
    Edit->Kovra()->SetTabEnter(true);
    Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
    Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
  std::string Focado() const { return Form.ActiveControl() ? Form.ActiveControl()->Name() : ""; }
};
}  // namespace

TEST(EditCnpjCpf, ConfereAoSairComEnter) {
  const struct {
    TModoEdit Modo;
    const char* Teclas;
    const char* Texto;
    bool Aceito;
    const char* Mensagem;
  } Casos[] = {
      {ecCnpj, "11222333000181", "11.222.333/0001-81", true, ""},
      {ecCnpj, "11222333000182", "11.222.333/0001-82", false, "C.N.P.J. inválido . . ."},
      {ecCnpj, "", "  .   .   /    -  ", true, ""},
      {ecCpf, "52998224725", "529.982.247-25", true, ""},
      {ecCpf, "52998224726", "529.982.247-26", false, "C.P.F. inválido . . ."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    TRoteiroInteracao Roteiro;
    TTelaEditCnpjCpf T;
    T.Edit->AtribuiDefault(C.Modo);
    T.Edit->AtribuiPicture({});
    ComFormAberto(T.Form, [&] {
      Tecla(C.Teclas);
      EXPECT_EQ(T.Edit->Text(), C.Texto);
      Tecla("{ENTER}");
      EXPECT_EQ(T.Focado(), C.Aceito ? "EdtOutro" : "EdtDocumento");
      if (!C.Aceito) {
        EXPECT_EQ(T.Edit->SelText(), C.Texto);
      }
    });
    EXPECT_EQ(Roteiro.Textos(), std::string(C.Mensagem).empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{C.Mensagem});
  }
}

TEST(EditCnpjCpf, NoveEEnterTrocaOModo) {
  TTelaEditCnpjCpf T;
  T.Edit->AtribuiPermiteTroca(true);
  T.Edit->SetTrocaCaption(true);
  EXPECT_EQ(T.Edit->DicaTroca(), "9 + Enter: Muda para Cpf");
  EXPECT_EQ(T.Edit->Kovra()->LinhaAjuda(), "9 + Enter: Muda para Cpf");
  ComFormAberto(T.Form, [&] {
    Tecla("9{ENTER}");
    EXPECT_EQ(T.Focado(), "EdtDocumento");
    EXPECT_EQ(T.Edit->Picture(), "999.999.999-99");
    EXPECT_EQ(T.Edit->Text(), "   .   .   -  ");
    EXPECT_EQ(T.Rotulo->Caption(), "C.P.F.");
    EXPECT_EQ(T.Edit->DicaTroca(), "9 + Enter: Muda para Cnpj");
    Tecla("9{ENTER}");
    EXPECT_EQ(T.Edit->Picture(), "NN.NNN.NNN/NNNN-99");
    EXPECT_EQ(T.Rotulo->Caption(), "C.N.P.J.");
    Tecla("9{TAB}");  // the 9 of a switch passes the check
    EXPECT_EQ(T.Focado(), "EdtOutro");
  });
}
