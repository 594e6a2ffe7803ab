// The currency values' form over the server: the edits of a month's days or
// a year's months, the rows each confirmation updates, deletes and inserts
// in one transaction, and the values kept on the screen after a failed save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/cadastros/CadValoresMoedas.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Index 1 monthly with January 2024; currency 2 daily with two days of
// February 2024.
class ValoresMoedas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into MOEDAS (PK, CODIGO, DESCRICAO, ABREVIACAO, VALORMENSAL) values (1, 1, 'IGPM', 'IGPM', 'S')",
                    "insert into MOEDAS (PK, CODIGO, DESCRICAO, ABREVIACAO, VALORMENSAL) values (2, 2, 'DOLAR', 'US$', 'N')",
                    "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2024-01-31', 1.5)",
                    "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-02-01', 4.9)",
                    "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-02-10', 5)"});
    Form = std::make_unique<TCadValoresMoedas>(nullptr);
    Form->Show();
  }
  // The currency chosen, the period typed and searched.
  void Pesquisa(const char* Moeda, const char* Periodo) {
    Form->DBLCMoeda->AtribuiText(Moeda);
    Form->DBLCMoeda->OnExit(Form->DBLCMoeda);
    Form->EdPeriodo->SetText(Periodo);
    Form->BtnPesquisa->Click();
  }
  std::string Valores(int Moeda) {
    return Sessao.Valor(
        "select list(extract(day from DATA) || '/' || extract(month from DATA) || '=' || cast(VALOR as numeric(9,2)), ' ')"
        " from (select DATA, VALOR from VALORESMOEDA where FK_MOEDAS = " + std::to_string(Moeda) + " order by DATA)");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadValoresMoedas> Form;
};

// A period left empty or not a month is refused before the search.
TEST_F(ValoresMoedas, PeriodoObrigatorio) {
  for (const char* Periodo : {"", "13/2024"}) {
    SCOPED_TRACE(Periodo);
    const size_t Antes = Roteiro.Textos().size();
    Pesquisa("2", Periodo);
    EXPECT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_FALSE(Form->PanelDiario->Visible());
    EXPECT_TRUE(Form->PanelFiltro->Enabled());
  }
}

TEST_F(ValoresMoedas, DiasValidosDoMes) {
  const struct {
    const char* Periodo;
    int Dias;
  } Casos[] = {{"02/2024", 29}, {"02/2023", 28}, {"04/2024", 30}, {"01/2024", 31}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Periodo);
    Pesquisa("2", C.Periodo);
    EXPECT_FALSE(Form->CkBValorMensal->Checked());
    EXPECT_TRUE(Form->PanelDiario->Visible());
    EXPECT_FALSE(Form->PanelMensal->Visible());
    EXPECT_FALSE(Form->PanelFiltro->Enabled());
    for (int D = 0; D < 31; ++D) EXPECT_EQ(Form->EdDias[D]->Enabled(), D < C.Dias) << D + 1;
    Form->BtnCancela->Click();
    EXPECT_TRUE(Form->PanelFiltro->Enabled());
    EXPECT_FALSE(Form->PanelDiario->Visible());
  }
}

// 0 over a value deletes its row, a changed value updates it, a new one
// inserts a row with a key of its own.
TEST_F(ValoresMoedas, ConfirmaAlteraApagaEInsere) {
  Pesquisa("2", "02/2024");
  EXPECT_EQ(Form->EdDias[0]->LeAsFloat(), 4.9L);
  EXPECT_EQ(Form->EdDias[9]->LeAsFloat(), 5);
  EXPECT_EQ(Form->EdDias[1]->LeAsFloat(), 0);
  Form->EdDias[0]->SetText("0");
  Form->EdDias[9]->SetText("5,25");
  Form->EdDias[28]->SetText("-1,5");
  Form->BtnConfirma->Click();
  EXPECT_EQ(Valores(2), "10/2=5.25 29/2=-1.50");
  EXPECT_TRUE(Form->PanelFiltro->Enabled());
  EXPECT_EQ(Sessao.Valor("select count(*) from VALORESMOEDA where PK is null"), "0");
}

// A monthly index is read for the whole year and stored on the last day of
// each month.
TEST_F(ValoresMoedas, IndiceMensalNoUltimoDiaDoMes) {
  Pesquisa("1", "2024");
  EXPECT_TRUE(Form->CkBValorMensal->Checked());
  EXPECT_TRUE(Form->PanelMensal->Visible());
  EXPECT_EQ(Form->EdMeses[0]->LeAsFloat(), 1.5L);
  Form->EdMeses[1]->SetText("2");
  Form->EdMeses[11]->SetText("3");
  Form->BtnConfirma->Click();
  EXPECT_EQ(Valores(1), "31/1=1.50 29/2=2.00 31/12=3.00");
}

TEST_F(ValoresMoedas, ErroNaGravacaoMantemOsValores) {
  Sessao.Executa({"alter table VALORESMOEDA add constraint CK_VALORESMOEDA_TESTE check (VALOR < 1000)"});
  Pesquisa("2", "02/2024");
  Form->EdDias[2]->SetText("5000");
  Form->EdDias[3]->SetText("7");
  const size_t Antes = Roteiro.Textos().size();
  Form->BtnConfirma->Click();
  EXPECT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_TRUE(Form->PanelDiario->Visible());
  EXPECT_EQ(Form->EdDias[2]->LeAsFloat(), 5000);
  EXPECT_EQ(Form->EdDias[3]->LeAsFloat(), 7);
  EXPECT_EQ(Valores(2), "1/2=4.90 10/2=5.00");
  Form->EdDias[2]->SetText("500");
  Form->BtnConfirma->Click();
  EXPECT_EQ(Valores(2), "1/2=4.90 3/2=500.00 4/2=7.00 10/2=5.00");
}

// Opened on a currency, the form searches at once and closes after the
// first cancellation; Esc over open rows asks first.
TEST_F(ValoresMoedas, AbertoNaMoedaFechaAoCancelar) {
  Form.reset(new TCadValoresMoedas(nullptr));
  Form->Show();
  Form->AbreComMoeda(2, EncodeDate(2024, 2, 15));
  EXPECT_EQ(Form->EdPeriodo->Text(), "02/2024");
  EXPECT_EQ(Form->EdDias[9]->LeAsFloat(), 5);
  Roteiro.Responde("Não");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Roteiro.Textos().back(), "Deseja cancelar a operação ?");
  EXPECT_TRUE(Form->PanelDiario->Visible());
  Roteiro.Responde("Sim");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Form->PanelDiario->Visible());
  EXPECT_EQ(Form->ModalResult(), mrCancel);
}

}  // namespace
