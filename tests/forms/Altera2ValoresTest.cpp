// The two-value dialog by keys and clicks: its pictures at 3 decimals, a
// value above its limit refused with the caption's message and the edit
// keeping the focus, both values answered on "Confirma", and "Cancela" or
// Esc leaving them as they were; also opened by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/RotinasAbertura.h"
#include "forms/producao/Altera2Valores.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

using Driver2Valores = TDriverSemJanela;

class Altera2Valores : public ::testing::Test {
protected:
  TDriverSemJanela Janelas;
};

}  // namespace

TEST_F(Altera2Valores, PicturesLegendasEValoresConfirmados) {
  long double Minimo = 1.5L, Maximo = 2;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TAltera2Valores&>(Form);
    EXPECT_EQ(D.Caption(), "Valores Encontrados");
    EXPECT_EQ(D.LbValor1->Caption(), "Mínimo");
    EXPECT_EQ(D.LbValor2->Caption(), "Máximo");
    EXPECT_EQ(D.EdValor1->Picture(), "999.999.999.999,999");
    EXPECT_EQ(D.EdValor2->Picture(), "999.999.999.999,999");
    EXPECT_EQ(Form.ActiveControl(), D.EdValor1);
    Driver2Valores::Digita("9,875");
    Driver2Valores::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Form.ActiveControl(), D.EdValor2);
    EXPECT_EQ(D.EdValor1->Text(), "               9,875");
    Driver2Valores::Digita("10,125");
    Driver2Valores::Clica(*D.BtnConfirma);
  });
  EXPECT_TRUE(AbreAltera2Valores(nullptr, Minimo, Maximo, 3, "Valores Encontrados", "Mínimo", "Máximo", 0, 0));
  EXPECT_EQ(static_cast<double>(Minimo), 9.875);
  EXPECT_EQ(static_cast<double>(Maximo), 10.125);
}

// A limit of 10 refuses 10,001 of the first value with its caption and the
// limit in the picture; 10 passes; a limit of 0 takes anything.
TEST_F(Altera2Valores, LimiteDeCadaValor) {
  const struct {
    long double Limite1, Limite2;
    const char *Valor1, *Valor2;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {10, 0, "10,001", "1", {"Mínimo não pode ser maior que 10,000."}},
      {0, 7.5L, "1", "7,501", {"Máximo não pode ser maior que 7,500."}},
      {10, 10, "10", "10", {}},
      {0, 0, "99999,999", "99999,999", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor1) + " " + C.Valor2);
    TRoteiroInteracao Roteiro;
    long double V1 = 0, V2 = 0;
    std::string Foco;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TAltera2Valores&>(Form);
      Driver2Valores::Digita(C.Valor1);
      Driver2Valores::Pressiona(Teclas::VK_TAB);
      if (!Roteiro.Textos().empty()) Foco = Form.ActiveControl() ? Form.ActiveControl()->Name() : "";
      Driver2Valores::Clica(*D.EdValor2);
      Driver2Valores::Digita(C.Valor2);
      Driver2Valores::Pressiona(Teclas::VK_TAB);
      if (Foco.empty() && !Roteiro.Textos().empty())
        Foco = Form.ActiveControl() ? Form.ActiveControl()->Name() : "";
      Driver2Valores::Clica(*D.BtnConfirma);
      if (Form.ModalResult() == mrOk) return;
      Driver2Valores::Pressiona(Teclas::VK_ESCAPE);
    });
    const bool Confirmado = AbreAltera2Valores(nullptr, V1, V2, 3, "Valores Encontrados", "Mínimo", "Máximo",
                                               C.Limite1, C.Limite2);
    EXPECT_EQ(Confirmado, C.Mensagens.empty());
    if (!C.Mensagens.empty()) {
      ASSERT_FALSE(Roteiro.Textos().empty());
      EXPECT_EQ(Roteiro.Textos().front(), C.Mensagens.front());
      EXPECT_EQ(Foco, C.Limite1 != 0 ? "EdValor1" : "EdValor2");
      EXPECT_EQ(static_cast<double>(V1), 0.0);
    } else {
      EXPECT_TRUE(Roteiro.Textos().empty());
    }
  }
}

// "Cancela" and Esc leave both values as they were.
TEST_F(Altera2Valores, CancelaSemAlterar) {
  for (const bool PorEsc : {false, true}) {
    SCOPED_TRACE(PorEsc);
    long double V1 = 3, V2 = 4;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TAltera2Valores&>(Form);
      Driver2Valores::Digita("8");
      if (PorEsc)
        Driver2Valores::Pressiona(Teclas::VK_ESCAPE);
      else
        Driver2Valores::Clica(*D.BtnCancela);
    });
    EXPECT_FALSE(AbreAltera2Valores(nullptr, V1, V2, 3, "Valores Encontrados", "Mínimo", "Máximo", 0, 0));
    EXPECT_EQ(static_cast<double>(V1), 3.0);
    EXPECT_EQ(static_cast<double>(V2), 4.0);
  }
}

// By name: the typed values come back as texts in the last two values.
TEST_F(Altera2Valores, AbertoPeloNome) {
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TAltera2Valores&>(Form);
    Driver2Valores::Clica(*D.EdValor2);
    Driver2Valores::Digita("2,5");
    Driver2Valores::Clica(*D.BtnConfirma);
  });
  TValoresAbertura V = {TValorAbertura::DeTexto("Valores Encontrados"), TValorAbertura::DeTexto("Mínimo"),
                        TValorAbertura::DeTexto("Máximo"), 3, 0, 0, TValorAbertura::DeTexto("1.25"),
                        TValorAbertura::DeTexto("0")};
  const TRotinaAbertura* R = ProcuraRotinaAbertura("AbreAltera2Valores");
  ASSERT_TRUE(R && R->DevolveValores);
  EXPECT_EQ(R->DevolveValores(nullptr, V), 1);
  EXPECT_EQ(V.at(6).Texto, "1.250");
  EXPECT_EQ(V.at(7).Texto, "2.500");
}
