// Colours by data on a screen built from a definition, on a real database:
// a field's font and background colours read from its row when the record
// moves and when a value is typed, a field's focus colour, an item grid's
// rows coloured by row, the selected one in a colour of its own.
#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"
#include "tests/forms/TelasCoresTeste.h"

namespace {

using Driver = TDriverSemJanela;

class CoresTela : public ::testing::Test {
protected:
  void SetUp() override { PreparaLimitesTeste(Sessao); }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CoresTela, FonteDoCampoPelaLinhaAoMoverEAoDigitar) {
  TTelaGenerica Tela(nullptr, LimiteCoresTeste);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  auto* Limite = Driver::Procura<TKvDbEditNum>(Tela, "ENLimiteDisponivel");
  ASSERT_NE(Limite, nullptr);
  // The first move loads the key list under the wait window.
  Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  TWinControl* Codigo = Tela.ControleDoCampo("Codigo");
  const TColor FonteCodigo = Codigo->Font()->Color();
  const struct {
    const char* Botao;
    const char* Texto;
    TColor Cor, FundoCodigo;
  } Movimentos[] = {{"BtnPrimeiro", "-0,01", 255, 8421631},
                    {"BtnPosterior", "0,00", 0, clBtnFace},
                    {"BtnAnterior", "-0,01", 255, 8421631}};
  for (const auto& M : Movimentos) {
    SCOPED_TRACE(M.Botao);
    Driver::Clica(*Driver::Procura<TControl>(Tela, M.Botao));
    EXPECT_EQ(Utf8::Apara(Limite->Text()), M.Texto);
    EXPECT_EQ(Limite->Font()->Color(), M.Cor);
    EXPECT_EQ(Codigo->Color(), M.FundoCodigo);
    EXPECT_EQ(Codigo->Font()->Color(), FonteCodigo);  // clDefault: its own
  }

  Driver::Clica(*Tela.Barra().BotaoAltera());
  const struct {
    const char* Digitado;
    TColor Cor;
  } Digitados[] = {{"0", 0}, {"-0,01", 255}, {"0,01", 0}, {"-1234,56", 255}, {"0", 0}};
  for (const auto& D : Digitados) {
    SCOPED_TRACE(D.Digitado);
    Tela.FocusControl(Limite);
    Limite->SelectAll();
    Driver::Digita(D.Digitado);
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_NE(Tela.ActiveControl(), Limite);
    EXPECT_EQ(Limite->Font()->Color(), D.Cor);
  }
  Roteiro.Responde("Sim");
  Driver::Clica(*Tela.Barra().BotaoCancela());
  EXPECT_EQ(Utf8::Apara(Limite->Text()), "-0,01");
  EXPECT_EQ(Limite->Font()->Color(), 255);
}

TEST_F(CoresTela, CorDoFocoPorCampo) {
  TTelaGenerica Tela(nullptr, LimiteCoresTeste);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  Driver::Clica(*Tela.Barra().BotaoAltera());
  TWinControl* Descricao = Tela.ControleDoCampo("Descricao");
  TWinControl* Limite = Tela.ControleDoCampo("SalarioBase");
  // Only the description has a focus colour; the other keeps its own.
  const struct {
    TWinControl* Focado;
    TColor Descricao;
  } Casos[] = {{Limite, clWindow}, {Descricao, clInfoBk}, {Limite, clWindow}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Focado->Name());
    Driver::Clica(*C.Focado);
    ASSERT_EQ(Tela.ActiveControl(), C.Focado);
    EXPECT_EQ(Descricao->Color(), C.Descricao);
    EXPECT_EQ(Limite->Color(), clWindow);
  }
  Roteiro.Responde("Sim");
  Driver::Clica(*Tela.Barra().BotaoCancela());
}

TEST(CoresTelaItens, GridDoDetalhePelaLinhaESelecionada) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  PreparaItens(Sessao, 3);
  DefinicaoTela Definicao = TelaItensTeste();
  Definicao.Detalhes[0].CoresGrid = [](const TClientDataSet& Linha, const std::string& Campo, bool Selecionada) {
    if (Linha.FieldByName("ALTURALINHA").AsInteger() < 20) return TCoresLinha{};
    return Campo == "AlturaLinha" ? TCoresLinha{.Cor = clYellow, .CorFonte = Selecionada ? clAqua : clRed}
                                  : TCoresLinha{.CorFonte = Selecionada ? clAqua : clRed};
  };
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  TKvDbGrid& Grid = *Tela.Detalhe("Areas")->Grid;
  const TColor Fonte = Grid.Font()->Color();
  // Heights 10, 20 and 30: the first row keeps the grid's colours.
  for (const int Atual : {1, 2}) {
    SCOPED_TRACE(Atual);
    Driver::Clica(*Driver::Procura<TControl>(Tela, "BtnPosteriorAreas"));
    Grid.Paint();
    ASSERT_EQ(Grid.LinhaAtual(), Atual);
    for (int Linha = 0; Linha < 3; ++Linha) {
      SCOPED_TRACE(Linha);
      const TColor Esperada = Linha == 0 ? Fonte : Linha == Atual ? clAqua : clRed;
      for (int Coluna = 0; Coluna < 3; ++Coluna) EXPECT_EQ(Grid.FormatoCelula(Linha, Coluna).CorFonte, Esperada);
      if (Linha == 0) continue;
      EXPECT_EQ(Grid.FormatoCelula(Linha, 2).Fundo, clYellow);
      // The selected row's background stays the grid's own.
      EXPECT_EQ(Grid.FormatoCelula(Linha, 0).Fundo == clHighlight, Linha == Atual);
    }
  }
}

}  // namespace
