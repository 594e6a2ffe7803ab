// Rows of edits that a screen adds at run time in a scroll box, as the
// installments of a payment dialog: placed by the position rule of the
// definition, the number and the date shown only, Enter moving on from the
// days to the value and to the next row. Driven by keys and clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/Repeticao.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SemJanela.h"

namespace {

using Driver = TDriverSemJanela;

DefinicaoTela TelaParcelas(int Passo) {
  return {.Classe = "TDefinePagtoTeste",
          .Caption = "Definição Pagamento",
          .Tipo = TTipoTela::Parametros,
          .Repeticoes = {{.Nome = "Parcelas",
                          .Passo = Passo,
                          .Colunas = {{.Nome = "EnParcela", .Titulo = "Parc.", .Picture = "99", .Largura = 37,
                                       .SoLeitura = true},
                                      {.Nome = "EnDias", .Titulo = "Dias", .Picture = "999", .Largura = 50},
                                      {.Nome = "EdData", .Titulo = "Data", .Tipo = TTipoCampo::Data, .Largura = 75,
                                       .SoLeitura = true},
                                      {.Nome = "EnValor", .Titulo = "Valor", .Picture = "99.999.999,99",
                                       .Largura = 120}}}}};
}

class Repeticao : public ::testing::Test {
protected:
  TRepeticao& Abre(const DefinicaoTela& Definicao, int Linhas) {
    Tela = std::make_unique<TTelaGenerica>(nullptr, Definicao);
    Tela->Show();
    TRepeticao& Parcelas = *Tela->Repeticao("Parcelas");
    for (int I = 0; I < Linhas; ++I) Parcelas.Adiciona();
    return Parcelas;
  }
  TDriverSemJanela Janelas;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(Repeticao, LinhasNoPassoAteAOitavaPosicao) {
  const struct {
    const char* Caso;
    int Passo, Linhas;
    std::vector<int> AoCriar;  // each new row's top in the box's visible area
    int Posicao;               // where the box has scrolled after the last
  } Casos[] = {
      {"três de 28", 28, 3, {8, 36, 64}, 0},
      {"três de 25", 25, 3, {8, 33, 58}, 0},
      {"dez de 28: a oitava, a nona e a décima na oitava posição", 28, 10,
       {8, 36, 64, 92, 120, 148, 176, 204, 204, 204}, 56},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const DefinicaoTela Definicao = TelaParcelas(C.Passo);
    TRepeticao& Parcelas = Abre(Definicao, 0);
    std::vector<int> AoCriar;
    for (int I = 0; I < C.Linhas; ++I) {
      ASSERT_EQ(Parcelas.Adiciona(), I);
      AoCriar.push_back(Parcelas.Controle(I, "EnDias")->Top());
      for (const char* Coluna : {"EnParcela", "EdData", "EnValor"})
        EXPECT_EQ(Parcelas.Controle(I, Coluna)->Top(), AoCriar.back()) << Coluna;
    }
    EXPECT_EQ(AoCriar, C.AoCriar);
    EXPECT_EQ(Parcelas.Caixa().Posicao(), C.Posicao);
    // One under another, none over another.
    for (int I = 0; I < C.Linhas; ++I)
      EXPECT_EQ(Parcelas.Controle(I, "EnValor")->Top(), 8 + C.Passo * I - C.Posicao) << I;
    EXPECT_EQ(Parcelas.Controle(0, "EnDias")->Name(), "EnDias1");
    EXPECT_EQ(Parcelas.Controle(C.Linhas - 1, "EnValor")->Name(), "EnValor" + std::to_string(C.Linhas));
    EXPECT_EQ(Parcelas.Controle(0, "EnDias")->Parent(), &Parcelas.Caixa());
  }
}

TEST_F(Repeticao, EnterVaiDosDiasAoValorEAProximaLinha) {
  const DefinicaoTela Definicao = TelaParcelas(28);
  TRepeticao& Parcelas = Abre(Definicao, 10);
  for (const char* Coluna : {"EnParcela", "EdData"}) {
    SCOPED_TRACE(Coluna);
    const auto* Edit = dynamic_cast<TCustomEdit*>(Parcelas.Controle(0, Coluna));
    ASSERT_NE(Edit, nullptr);
    EXPECT_TRUE(Edit->ReadOnly());
    EXPECT_FALSE(Edit->TabStop());
  }
  // The first row, scrolled up out of view, comes back when clicked.
  TWinControl* Dias = Parcelas.Controle(0, "EnDias");
  ASSERT_LT(Dias->Top(), 0);
  Driver::Clica(*Dias);
  EXPECT_EQ(Dias->Top(), 8);
  EXPECT_EQ(Parcelas.Caixa().Posicao(), 0);
  Driver::Digita("30");
  std::vector<std::string> Caminho{Tela->ActiveControl()->Name()};
  for (int I = 0; I < 19; ++I) {
    Driver::Pressiona(Teclas::VK_RETURN);
    if (I == 0) Driver::Digita("100,00");
    Caminho.push_back(Tela->ActiveControl()->Name());
    // The row taking the focus shows whole.
    const TWinControl* Ativo = Tela->ActiveControl();
    EXPECT_GE(Ativo->Top(), 0) << Ativo->Name();
    EXPECT_LE(Ativo->Top() + Ativo->Height(), Parcelas.Caixa().ClientHeight()) << Ativo->Name();
  }
  std::vector<std::string> Esperado;
  for (int I = 1; I <= 10; ++I) {
    Esperado.push_back("EnDias" + std::to_string(I));
    Esperado.push_back("EnValor" + std::to_string(I));
  }
  EXPECT_EQ(Caminho, Esperado);
  EXPECT_EQ(dynamic_cast<TKvEditNum*>(Parcelas.Controle(0, "EnDias"))->LeAsInteger(), 30);
  EXPECT_EQ(dynamic_cast<TKvEditNum*>(Parcelas.Controle(0, "EnValor"))->LeAsFloat(), 100);
}

}  // namespace
