// The batch transmission forms over a real database, typed through their
// boxes: the numbers without a series, the invoices each form offers by the
// DPEC protocol, the last number following the final date and the preset
// of an invoice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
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

using DriverRemessaNFe = TDriverSemJanela;

// Fixture for the two batch forms. In its data an invoice's number is its PK plus 99, so number
// 101 is PK 2; the fields hold PKs while the boxes take and show numbers.
class TransmissaoNFeTelas : public TOperacoesNFeTelasTeste {
protected:
  void SetUp() override {
    // Invoice 100 of 05/03, 101 of 06/03, 102 of 08/03, 103 of 06/03 with a
    // DPEC protocol, 104 of 06/03 authorised.
    CriaNotas({{2, "2024-03-06", "N"}, {3, "2024-03-08", "N"}, {4, "2024-03-06", "N"}, {5, "2024-03-06", "T"}});
    // Invoice 103 differs from 101 by this protocol alone, with the same date and status, so the
    // protocol is what moves it from one form to the other.
    Sessao.Executa({"update NOTAFISCALSAIDA set PROTOCOLODPEC = '135240000000001' where PK = 4"});
  }

  // The range 05/03 to 08/03 and series 1.
  static void Escolhe(TTelaGenerica& Tela) {
    // The order matters: the number boxes stay disabled until a series is in, so the dates and the
    // series are typed first and the focus ends on the first number.
    DigitaESai(Tela, "EDDataInicial", "05/03/2024", "EDDataFinal");
    DigitaESai(Tela, "EDDataFinal", "08/03/2024", "DbLCBSerieNota");
    DigitaESai(Tela, "DbLCBSerieNota", "1", "DbLCBCodigoInicial");
  }
  // Reads the state of the edit inside the combo, which is where the user types.
  static bool Habilitada(TTelaGenerica& Tela, const char* Nome) {
    return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome)).Edit()->Enabled();
  }
  static int Campo(TTelaGenerica& Tela, const char* Nome) { return Tela.DataSet().FieldByName(Nome).AsInteger(); }
  // The invoice of that number taken by the first-number box.
  static bool Oferece(TTelaGenerica& Tela, int Numero, int Pk) {
    // The field receives a PK, so typing 101 is taken when NotaInicial becomes 2; a refused number
    // only has to leave some other value there.
    DigitaESai(Tela, "DbLCBCodigoInicial", std::to_string(Numero), "EDDataInicial");
    return Campo(Tela, "NotaInicial") == Pk;
  }

};

}  // namespace

TEST_F(TransmissaoNFeTelas, SemSerieOsNumerosFicamDesligadosEVazios) {
  for (const char* Classe : {"TTransmissaoNFe", "TTransmissaoNFeDPEC"}) {
    SCOPED_TRACE(Classe);
    auto Tela = Abre(Classe);
    Escolhe(*Tela);
    // Checked before the series is erased, so the disabled state found below comes from the
    // erasure and not from how the form opens.
    EXPECT_TRUE(Habilitada(*Tela, "DbLCBCodigoFinal"));
    auto& Serie = dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent("DbLCBSerieNota"));
    // The key goes to the focused control, hence the focus first; the empty series takes effect
    // when the focus moves on to the initial date.
    Tela->FocusControl(&Serie);
    Serie.SelecionaTexto();
    DriverRemessaNFe::Pressiona(Teclas::VK_DELETE);
    Tela->FocusControl(dynamic_cast<TWinControl*>(Tela->FindComponent("EDDataInicial")));
    for (const char* Nome : {"DbLCBCodigoInicial", "DbLCBCodigoFinal"})
      EXPECT_FALSE(Habilitada(*Tela, Nome)) << Nome;
    EXPECT_TRUE(Tela->DataSet().FieldByName("NotaInicial").IsNull());
    EXPECT_TRUE(Tela->DataSet().FieldByName("NotaFinal").IsNull());
  }
}

TEST_F(TransmissaoNFeTelas, NotasOferecidasPeloProtocoloDPEC) {
  const struct {
    const char* Classe;
    bool N100, N101, N102, DPEC103, T104;
  } Casos[] = {{"TTransmissaoNFe", true, true, true, false, false},
               {"TTransmissaoNFeDPEC", false, false, false, true, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Classe);
    auto Tela = Abre(Caso.Classe);
    Escolhe(*Tela);
    EXPECT_EQ(Oferece(*Tela, 100, 1), Caso.N100);
    EXPECT_EQ(Oferece(*Tela, 101, 2), Caso.N101);
    EXPECT_EQ(Oferece(*Tela, 102, 3), Caso.N102);
    EXPECT_EQ(Oferece(*Tela, 103, 4), Caso.DPEC103);
    EXPECT_EQ(Oferece(*Tela, 104, 5), Caso.T104);
  }
}

// With 08/03 as the end the last invoice is 102 (PK 3). With 06/03 it is 101 (PK 2), although 103
// and 104 have that date too: one has a DPEC protocol and the other is authorised.
TEST_F(TransmissaoNFeTelas, DataFinalMoveOUltimoNumero) {
  auto Tela = Abre("TTransmissaoNFe");
  Escolhe(*Tela);
  EXPECT_EQ(Campo(*Tela, "NotaInicial"), 1);
  EXPECT_EQ(Campo(*Tela, "NotaFinal"), 3);
  DigitaESai(*Tela, "EDDataFinal", "06/03/2024", "EDDataInicial");
  EXPECT_EQ(Campo(*Tela, "NotaInicial"), 1);
  EXPECT_EQ(Campo(*Tela, "NotaFinal"), 2);
  EXPECT_EQ(dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent("DbLCBCodigoFinal")).LeText(), "101");
}

TEST_F(TransmissaoNFeTelas, NotaDadaPreencheEFocaConfirma) {
  // The expectations run inside the callback and would pass unnoticed if the form never opened;
  // this flag proves that it did.
  bool Aberta = false;
  Janelas.QuandoAbrir([&Aberta](TCustomForm& Form) {
    Aberta = true;
    auto& Tela = dynamic_cast<TTelaGenerica&>(Form);
    TKvClientDataSet& L = Tela.DataSet();
    EXPECT_EQ(L.FieldByName("FK_SerieNota").AsInteger(), 1);
    EXPECT_EQ(L.FieldByName("NotaInicial").AsInteger(), 2);
    EXPECT_EQ(L.FieldByName("NotaFinal").AsInteger(), 2);
    EXPECT_EQ(L.FieldByName("DataInicial").AsDateTime(), EncodeDate(2024, 3, 6));
    EXPECT_EQ(L.FieldByName("DataFinal").AsDateTime(), EncodeDate(2024, 3, 6));
    EXPECT_EQ(L.FieldByName("ImprimeDanfe").AsString(), "S");
    EXPECT_EQ(Tela.ActiveControl(), Tela.FindComponent("BtnConfirma"));
    Form.Close();
  });
  AbreRotinaPorNome("AbreTransmissaoNFe", nullptr, {1, 2, 0, 0});
  EXPECT_TRUE(Aberta);
}
