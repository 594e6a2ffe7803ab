// The station's cash desk chosen on its dialog over the server: none chosen
// opens empty, the desk confirmed is written to the station's settings and
// offered at the next opening; nothing picked writes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class SelecaoCaixaEmUso : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (31, 1, 1, 'FRENTE')",
                    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (32, 1, 2, 'FUNDOS')",
                    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (33, 2, 3, 'OUTRA')"});
    GravaCaixaSelecionado(0);
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  void Abre() {
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TSelecaoCaixaEmUso"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TControl>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    TDriverSemJanela::Clica(*B);
  }
  // "&Confirma" with the wait window's routine run at once.
  void Confirma() {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Clica("BtnConfirma");
  }
  TField& Caixa() { return Tela->DataSet().FieldByName("FK_Caixa"); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(SelecaoCaixaEmUso, OCaixaConfirmadoEOferecidoDepois) {
  Abre();
  EXPECT_TRUE(Caixa().IsNull());
  DigitaESai(*Tela, "DBLCBCaixa", "2", "BtnConfirma");
  Confirma();
  EXPECT_EQ(LeCaixaSelecionado(), 32);
  Abre();
  EXPECT_EQ(Caixa().AsInteger(), 32);
  // Cancelling writes nothing.
  DigitaESai(*Tela, "DBLCBCaixa", "1", "BtnCancela");
  Clica("BtnCancela");
  EXPECT_EQ(LeCaixaSelecionado(), 32);
}

TEST_F(SelecaoCaixaEmUso, SemCaixaEscolhidoNadaEGravado) {
  Abre();
  Clica("BtnConfirma");
  EXPECT_EQ(LeCaixaSelecionado(), 0);
  EXPECT_FALSE(Roteiro.Textos().empty());
  // Another company's desk is not one of the list.
  DigitaESai(*Tela, "DBLCBCaixa", "3", "BtnConfirma");
  EXPECT_TRUE(Caixa().IsNull() || Caixa().AsInteger() != 33);
}

}  // namespace
