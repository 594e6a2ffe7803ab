// The CEST codes: browse only, and the code answered only for the record
// returned.
#include "forms/produtos/CadCEST.h"

#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class CadCEST : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '84713012', 'Partes de computador')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (2, '0300700', '22021000', 'Refrigerantes')",
    });
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each case sets the callback before opening the screen, because the checks and the click run
// inside AbreCadCEST and the code is compared only after it returns.
TEST_F(CadCEST, SoConsultaERespondeOCodigoDoRegistroRetornado) {
  const struct {
    int Chave;
    bool Retorna;
    // Keys 2 and 1 expect different codes, so a screen that ignored the key would fail one of
    // them. The third case closes on key 2 and must leave ANTERIOR, not 0300700.
    const char* Codigo;
  } Casos[] = {{2, true, "0300700"}, {1, true, "0100100"}, {2, false, "ANTERIOR"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Chave) + (C.Retorna ? " retorna" : " fecha"));
    // Starts false, so a callback that never ran fails the check below.
    bool SoConsulta = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // The first three buttons must be absent, while BtnGrava and BtnCancela must exist but be
      // hidden: their pointers are dereferenced without a null check.
      SoConsulta = !TDriverSemJanela::Procura<TCustomButton>(F, "BtnAltera") &&
                   !TDriverSemJanela::Procura<TCustomButton>(F, "BtnInclue") &&
                   !TDriverSemJanela::Procura<TCustomButton>(F, "BtnExclue") &&
                   !TDriverSemJanela::Procura<TCustomButton>(F, "BtnGrava")->Visible() &&
                   !TDriverSemJanela::Procura<TCustomButton>(F, "BtnCancela")->Visible();
      if (C.Retorna)
        TDriverSemJanela::Procura<TCustomButton>(F, "BtnRetornaRegistro")->Click();
      else
        F.Close();
    });
    std::string Codigo = "ANTERIOR";
    AbreCadCEST(nullptr, C.Chave, Codigo);
    EXPECT_EQ(Codigo, C.Codigo);
    EXPECT_TRUE(SoConsulta);
  }
  // Checked after the loop, so it covers all three openings.
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
