// The manifest operation forms over a real database, typed through their
// boxes: the manifests each one lists by status, the cancellation reason's
// length and the cancellation form emptied after a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ManifestoMDFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The fixture offers four manifests, numbers 77 to 80 with keys 1 to 4, the first expected from
// ManifestoBase. The tests type a number into a form's box and see from FK_MDF whether the form
// took it, so a status that a form doesn't list shows as a key that never arrives.
class OperacoesMDFeTelas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(ManifestoBase);
    // Manifests 78 to 80 of the same series, transmitted, closed and cancelled.
    std::vector<std::string> Outros;
    // The number is 76 plus the key: key 2 gives manifest 78 and key 4 gives 80. All three rows
    // share one access key text, so the tests tell them apart by number and PK.
    for (const auto& [Pk, Status] : {std::pair{2, "T"}, std::pair{3, "E"}, std::pair{4, "C"}})
      Outros.push_back("insert into MDF (PK, FK_EMPRESAS, FK_MODALIDADETRANSPORTE, FK_SERIENOTA, NUMERO, DATAEMISSAO,"
                       " UFCARREGAMENTO, UFDESCARREGAMENTO, STATUS, CHAVEMDFE) values (" + std::to_string(Pk) +
                       ", 1, 1, 1, " + std::to_string(76 + Pk) + ", date '2024-05-21', 'SP', 'SC', '" + Status +
                       "', '" + ChaveManifestoTeste(1) + "')");
    Outros.push_back("insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_SERIEMDFE) values (1, 1, 1)");
    Sessao.Executa(Outros);
    // The store configuration is loaded again after the insert, so that the forms see the series
    // just configured.
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    // The form is made from its class name, without an owner; the unique_ptr returned releases it
    // at the end of the caller's scope.
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse(Classe)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The text typed into the box, then the focus sent to Destino.
  static void DigitaESai(TTelaGenerica& Tela, const char* Caixa, const std::string& Texto, const char* Destino) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Caixa));
    Tela.FocusControl(C);
    // Selecting the combo's text makes the typing replace it. Other boxes aren't selected and take
    // the text as they stand.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->SelecionaTexto();
    Driver::Digita(Texto);
    // Moving the focus away ends the entry, which is when the tests expect the box to look up or
    // check its text.
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
  }
  // The manifest of that number taken by the box.
  bool Lista(TTelaGenerica& Tela, int Numero, int Pk) {
    // For a number the form doesn't list, FK_MDF fails to become Pk and the answer is false.
    DigitaESai(Tela, "DbLCBMDFe", std::to_string(Numero), "DbLCBSerieNota");
    return Tela.DataSet().FieldByName("FK_MDF").AsInteger() == Pk;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(OperacoesMDFeTelas, ManifestosListadosPorStatus) {
  // Closing and cancelling take a transmitted manifest alone; the consultation also takes closed
  // and cancelled ones. None takes number 77.
  const struct {
    const char* Classe;
    bool N, T, E, C;
  } Casos[] = {{"TEncerramentoMDFe", false, true, false, false},
               {"TCancelaMDFe", false, true, false, false},
               {"TConsultaMDFe", false, true, true, true}};
  for (const auto& Caso : Casos) {
    auto Tela = Abre(Caso.Classe);
    // The consultation has its series typed first; the other two forms list their manifests
    // without it.
    if (std::string(Caso.Classe) == "TConsultaMDFe") DigitaESai(*Tela, "DbLCBSerieNota", "1", "DbLCBMDFe");
    // The four keys differ, so a key left by one lookup can't pass for the next: with 3 still
    // there from manifest 79, the check for 80 compares it with 4.
    EXPECT_EQ(Lista(*Tela, 77, 1), Caso.N) << Caso.Classe;
    EXPECT_EQ(Lista(*Tela, 78, 2), Caso.T) << Caso.Classe;
    EXPECT_EQ(Lista(*Tela, 79, 3), Caso.E) << Caso.Classe;
    EXPECT_EQ(Lista(*Tela, 80, 4), Caso.C) << Caso.Classe;
  }
}

TEST_F(OperacoesMDFeTelas, DescricaoEMunicipioDoManifesto) {
  // Manifest 78 gets two unloading towns. The form is expected to propose the second, 4209102, so
  // the choice can be told from a simple first row.
  Sessao.Executa({"insert into DESCARREGAMENTOMDF (PK, FK_MDF, CODIGOMUNICIPIO, NOMEMUNICIPIO) values (5, 2, 4205407,"
                  " 'FLORIANOPOLIS')",
                  "insert into DESCARREGAMENTOMDF (PK, FK_MDF, CODIGOMUNICIPIO, NOMEMUNICIPIO) values (6, 2, 4209102,"
                  " 'JOINVILLE')"});
  auto Tela = Abre("TEncerramentoMDFe");
  ASSERT_TRUE(Lista(*Tela, 78, 2));
  EXPECT_EQ(dynamic_cast<TEdit&>(*Tela->FindComponent("EdBMDFe")).Text(), "21/05/2024 - de SP para SC");
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoMunicipio").AsInteger(), 4209102);
  // The box emptied: the closing is asked with municipality 0.
  auto& Municipio = dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent("DBLCBMunicipioDescarregamento"));
  Tela->FocusControl(&Municipio);
  // With the whole text selected, one Delete empties the box, and leaving it clears the field.
  Municipio.SelecionaTexto();
  Driver::Pressiona(Teclas::VK_DELETE);
  Tela->FocusControl(dynamic_cast<TWinControl*>(Tela->FindComponent("EDDataEncerramento")));
  EXPECT_TRUE(Tela->DataSet().FieldByName("CodigoMunicipio").IsNull());
  // A null field reads as 0 through AsInteger, and that is the value the closing gets.
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoMunicipio").AsInteger(), 0);
}

TEST_F(OperacoesMDFeTelas, MotivoComNoMinimoQuinzeCaracteres) {
  // The two reasons have 14 and 15 characters, one on each side of the limit.
  for (const auto& [Motivo, Aceito] : {std::pair{"12345678901234", false}, std::pair{"123456789012345", true}}) {
    auto Tela = Abre("TCancelaMDFe");
    // Counting the messages beforehand leaves out those from the opening of the form.
    const size_t Antes = Roteiro.Textos().size();
    DigitaESai(*Tela, "MMObservacao", Motivo, "DbLCBMDFe");
    const auto Textos = Roteiro.Textos();
    EXPECT_EQ(Textos.size() > Antes, !Aceito) << Motivo;
    if (!Aceito) {
      EXPECT_EQ(Textos.back(), "Motivo do Cancelamento deve ter no mínimo 15 caracteres.");
    }
    // A refused reason gets the focus back, although it was sent to DbLCBMDFe; an accepted one
    // lets it go.
    EXPECT_EQ(Tela->ActiveControl() == Tela->FindComponent("MMObservacao"), !Aceito) << Motivo;
  }
}

// With no authority configured the cancellation fails; the form is emptied all the same.
TEST_F(OperacoesMDFeTelas, CancelamentoEsvaziaOFormulario) {
  auto Tela = Abre("TCancelaMDFe");
  ASSERT_TRUE(Lista(*Tela, 78, 2));
  // This reason has 19 characters, so it passes the minimum and the run gets as far as the
  // cancellation itself.
  DigitaESai(*Tela, "MMObservacao", "CARGA NAO EMBARCADA", "DbLCBMDFe");
  // The wait window's timer fired as it shows.
  Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Procura<TTimer>(Form, "Timer")->Dispara(); });
  // The click carries the run through to its end, so the timer's handler has to be set before it.
  Driver::Clica(dynamic_cast<TControl&>(*Tela->FindComponent("BtnConfirma")));
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_MDF").IsNull());
  EXPECT_EQ(Tela->DataSet().FieldByName("Justificativa").AsString(), "");
  EXPECT_EQ(dynamic_cast<TEdit&>(*Tela->FindComponent("EdBMDFe")).Text(), "");
  // The failed cancellation leaves the manifest transmitted, though the form has been emptied.
  EXPECT_EQ(Sessao.Valor("select STATUS from MDF where PK = 2"), "T");
}
