// A clerk with the access right alone to the regions, on the record
// toolbar over a real server: the change is refused on the screen, and once
// a supervisor consents through the no-right dialog, the server stores what
// was typed and saved by keys.
#include <gtest/gtest.h>

#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/Teclado.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

using Driver = TDriverSemJanela;

class DireitosOperacaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Servidor.CriaRegioes(3);
    ASSERT_TRUE(Tela.Barra->AbreDados(4, 3, false));
    Tela.Form.Show();
  }
  void DigitaDescricao(const std::string& Descricao) {
    Driver::Clica(*Tela.DbEDescricao);
    Tecla("{END}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}" + Descricao);
  }

  TServidorRegiao Servidor{"CONSULTA", "CONS1", 13};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaRegiao Tela{Servidor};
};

TEST_F(DireitosOperacaoTela, AlteracaoConsentidaPeloSupervisorEhGravada) {
  // Without a consent the form stays in its query.
  Driver::Pressiona('A', ssAlt);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Classe, "TLibMsgErroDireito");
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");

  AutorizaCom(Janelas, "CHEFE", "CHEFE1");
  Driver::Pressiona('A', ssAlt);
  ASSERT_EQ(Tela.Form.Caption(), "Região - Alteração");
  DigitaDescricao("Sul");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta") << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 3"), TLinhas{{"Sul"}});
}

}  // namespace
