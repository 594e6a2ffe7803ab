// The holidays' screen over the server: the repetition check, the state of
// a holiday that stops being a state one, and the calendar order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Christmas, fixed and federal; Consciência Negra of São Paulo state.
class Feriados : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into FERIADOS (PK, DIAMES, DESCRICAO, FERIADOFIXO, TIPOFERIADO) values (1, '25/12', 'NATAL', 'S', 'F')",
        "insert into FERIADOS (PK, DIAMES, DESCRICAO, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS)"
        " values (2, '20/11', 'CONSCIENCIA NEGRA', 'S', 'E', 35)",
        "alter sequence G_FERIADOS restart with 100",
    });
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadFeriados"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Botao) {
    auto* B = TDriverSemJanela::Procura<TCustomButton>(*Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  TField& Campo(const std::string& Nome) { return Tela->DataSet().FieldByName(Nome); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(Feriados, NatalFixoBloqueiaOutroFixoEDeQualquerAno) {
  for (const bool Fixo : {true, false}) {
    SCOPED_TRACE(Fixo ? "fixo" : "de um ano");
    Clica("BtnInclue");
    EXPECT_EQ(Campo("FeriadoFixo").AsString(), "S");
    EXPECT_EQ(Campo("TipoFeriado").AsString(), "F");
    Campo("DiaMes").SetAsString("25/12");
    Campo("Descricao").SetAsString("NATAL DE NOVO");
    if (!Fixo) {
      dynamic_cast<TCustomCheckBox&>(*Tela->ControleDoCampo("FeriadoFixo")).Click();
      EXPECT_FALSE(Campo("Ano").IsNull());
      Campo("Ano").SetAsInteger(2027);
    }
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGrava");
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Feriado já cadastrado.");
    EXPECT_EQ(Sessao.Valor("select count(*) from FERIADOS where DIAMES = '25/12'"), "1");
    Tela->DataSet().Cancel();
  }
}

TEST_F(Feriados, EstadualQueViraFederalPerdeOEstado) {
  Tela->DataSet().First();
  while (Campo("Pk").AsInteger() != 2) Tela->DataSet().Next();
  Clica("BtnAltera");
  Campo("TipoFeriado").SetAsString("F");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select TIPOFERIADO || ' ' || coalesce(FK_ESTADOS, 'null') from FERIADOS where PK = 2"), "F null");
}

// The row saved takes its calendar key at once, and the list is kept in that order.
TEST_F(Feriados, GravadoNaInclusaoApareceNaOrdemDoCalendario) {
  Tela->DataSet().First();
  EXPECT_EQ(Tela->DataSet().IndexFieldNames(), "MesDia");
  Clica("BtnInclue");
  Campo("DiaMes").SetAsString("07/09");
  Campo("Descricao").SetAsString("INDEPENDENCIA");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from FERIADOS where DIAMES = '07/09'"), "1");
  // The next insert of the batch started: the saved row is the one before it.
  if (Tela->DataSet().State() == TDataSetState::dsInsert) Tela->DataSet().Cancel();
  bool Achou = false;
  for (Tela->DataSet().First(); !Tela->DataSet().Eof(); Tela->DataSet().Next())
    if (Campo("DiaMes").AsString() == "07/09") {
      Achou = true;
      EXPECT_EQ(Campo("MesDia").AsString(), "0907");
      break;
    }
  EXPECT_TRUE(Achou);
}

}  // namespace
