// The DANFE and archive forms over a real database, driven through their
// controls: the month and file type they start on, the destination and its
// folder, and the invoices the DANFE forms offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/OperacoesNFeTelasTeste.h"

namespace {

using DriverArquivosNFe = TDriverSemJanela;

// Each case opens a form by class name, works its controls as a user would and reads the result
// from the form's data set, so what is checked is the field behind a control and not only what the
// control shows.
class ArquivosNFeTelas : public TOperacoesNFeTelasTeste {
protected:
  // Keys and numbers differ by 99: keys 2, 3 and 4 are invoices 101, 102 and 103. The last case
  // types a number and expects the key.
  void SetUp() override {
    // Invoice 101 authorised, 102 denied, 103 cancelled, all of 06/03.
    CriaNotas({{2, "2024-03-06", "T"}, {3, "2024-03-06", "D"}, {4, "2024-03-06", "C"}});
  }

  static std::string Campo(TTelaGenerica& Tela, const char* Nome) {
    return Tela.DataSet().FieldByName(Nome).AsString();
  }
  // The group's button of that value clicked and the group left with Enter.
  static void Escolhe(TTelaGenerica& Tela, const char* Grupo, const std::string& Valor) {
    auto& G = dynamic_cast<TKvDbRadioGroup&>(*Tela.FindComponent(Grupo));
    const auto& Valores = G.Values();
    // The position of the value in Values is also the index of its button, so the distance from
    // begin picks the button to click.
    const auto Botao = std::find(Valores.begin(), Valores.end(), Valor);
    // Stops before a value the group lacks turns into an index one past the last button.
    ASSERT_NE(Botao, Valores.end()) << Valor;
    DriverArquivosNFe::Clica(*G.Botao(static_cast<int>(Botao - Valores.begin())));
    DriverArquivosNFe::Pressiona(Teclas::VK_RETURN);
  }

};

}  // namespace

TEST_F(ArquivosNFeTelas, MesAnteriorEArquivosPelaPastaDoDanfe) {
  for (const auto& [Pasta, Tipo] : {std::pair{"", "X"}, std::pair{"/tmp/danfes", "A"}}) {
    SCOPED_TRACE(Pasta);
    // Matching on the company makes the second pass overwrite the row of the first, so one setting
    // is in force when the form is opened below.
    Sessao.Executa({std::string("update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS,"
                                " DIRETORIOARQUIVODANFE) values (1, 1, '") + Pasta + "') matching (FK_EMPRESAS)"});
    auto Tela = Abre("TSelCompactaArquivoNFe");
    // The expected month is worked out from today, as the form's is, so the case holds on any
    // date.
    EXPECT_EQ(Campo(*Tela, "MesAno"), FormatDateTime("mm/yyyy", SomaMeses(-1, Date())));
    EXPECT_EQ(Campo(*Tela, "TipoArquivo"), Tipo);
    EXPECT_EQ(Campo(*Tela, "Destino"), "E");
  }
  // The month before 15 March and 10 January.
  EXPECT_EQ(FormatDateTime("mm/yyyy", SomaMeses(-1, EncodeDate(2024, 3, 15))), "02/2024");
  // January is the edge: one month back must also take the year down, from 01/2024 to 12/2023.
  EXPECT_EQ(FormatDateTime("mm/yyyy", SomaMeses(-1, EncodeDate(2024, 1, 10))), "12/2023");
}

TEST_F(ArquivosNFeTelas, DestinoLigaEDesligaAPasta) {
  for (const char* Classe : {"TSelCompactaArquivoNFe", "TSelCompactaArquivoNFeCliente"}) {
    SCOPED_TRACE(Classe);
    auto Tela = Abre(Classe);
    auto& Pasta = dynamic_cast<TControl&>(*Tela->FindComponent("ECDiretorio"));
    EXPECT_FALSE(Pasta.Enabled());
    Escolhe(*Tela, "RGDestino", "A");
    EXPECT_TRUE(Pasta.Enabled());
    // Leaving for the radio group is part of the step: the typed folder is looked for in the field
    // after the exit.
    DigitaESai(*Tela, "ECDiretorio", "/tmp/arquivos", "RGDestino");
    EXPECT_EQ(Campo(*Tela, "Diretorio"), "/tmp/arquivos");
    // The folder typed above is still in the field, so going back to E tests both the lock on the
    // control and what becomes of the value.
    Escolhe(*Tela, "RGDestino", "E");
    EXPECT_FALSE(Pasta.Enabled());
    EXPECT_EQ(Campo(*Tela, "Diretorio"), "");
  }
}

TEST_F(ArquivosNFeTelas, NotasOferecidasPelosFormsDoDanfe) {
  const struct {
    const char* Classe;
    const char* Caixa;
    const char* Campo;
    // One flag per invoice, named by its status and number. The e-mail form must offer 101 and 103
    // but neither 100 nor the denied 102; the printing form must offer all four.
    bool N100, T101, D102, C103;
  } Casos[] = {{"TSelEmailDanfe", "DbLCBCodigoInicial", "FK_NotaFiscalSaida", false, true, false, true},
               {"TSelImpressaoDanfe", "DbLCBCodigoInicial", "NotaInicial", true, true, true, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Classe);
    auto Tela = Abre(Caso.Classe);
    if (std::string(Caso.Classe) == "TSelImpressaoDanfe") {
      // Only the printing form is given a period here. It ends on 06/03, the date of the invoices
      // made in SetUp.
      DigitaESai(*Tela, "EDDataInicial", "05/03/2024", "EDDataFinal");
      DigitaESai(*Tela, "EDDataFinal", "06/03/2024", "DbLCBSerieNota");
    }
    DigitaESai(*Tela, "DbLCBSerieNota", "1", Caso.Caixa);
    // Types a number, leaves the box and compares the field with that invoice's own key. A value
    // left by the call before does not count: after 101 the field holds 2, which is not the 3 that
    // 102 would give.
    const auto Oferece = [&](int Numero, int Pk) {
      DigitaESai(*Tela, Caso.Caixa, std::to_string(Numero), "DbLCBSerieNota");
      return Tela->DataSet().FieldByName(Caso.Campo).AsInteger() == Pk;
    };
    EXPECT_EQ(Oferece(100, 1), Caso.N100);
    EXPECT_EQ(Oferece(101, 2), Caso.T101);
    EXPECT_EQ(Oferece(102, 3), Caso.D102);
    EXPECT_EQ(Oferece(103, 4), Caso.C103);
  }
}
