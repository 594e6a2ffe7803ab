/*
 * Drives the print set-up dialog through the headless driver and checks what it does to a run.
 * Some tests build the dialog directly and look at its controls; the others let TKvRelatorio open
 * it, with a handler registered beforehand that plays the user. The last test also needs a printer
 * type in the database and queues in the ini file, and follows the chosen printer from the dialog
 * to the queue's job. Each case gets a new TAmbienteRelatorio, while the e-mail routine is
 * installed globally and has to be taken out again.
 */
#include "Lib/printing/LibConfigImpressao.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "Relatorios.h"
#include "platform/os/IniFile.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

TEST(TLibConfigImpressao, Destinos) {
  TAmbienteRelatorio Amb;
  // Needed before the dialogs are built: without a routine the e-mail box is disabled.
  InstalaEnviaEmail([](auto&&...) {});
  struct TCaso {
    const char* Nome;
    std::vector<const char*> Cliques;
    bool Visualizar, Email, Impressora, Arquivo;
    int Copias;
    bool CopiasHabilitadas;
  };
  // Clicks run in the order listed, on a dialog that starts with the printer ticked. Unticking
  // e-mail neither ticks the printer again nor restores the number of copies.
  const TCaso Casos[] = {
      {"e-mail trava uma cópia", {"CKEmail"}, false, true, false, false, 1, false},
      {"e-mail desmarcado solta as cópias", {"CKEmail", "CKEmail"}, false, false, false, false, 1, true},
      {"arquivo marca visualizar", {"CKArquivo"}, true, false, false, true, 3, true},
      {"impressora desmarca as outras", {"CKArquivo", "CKEmail", "CKImpressora"}, false, false, true, false, 1, true},
      {"visualizar desmarca a impressora", {"CKVisualizar"}, true, false, false, false, 3, true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TLibConfigImpressao Config(nullptr, ObtemImpressora());
    // Starting from 3 shows who touched the copies: e-mail forces 1, and that 1 stays after e-mail
    // is cleared, while the cases without e-mail keep 3.
    Config.EDCopias->AtribuiAsInteger(3);
    for (const char* Nome : C.Cliques) TDriverSemJanela::Procura<TCheckBox>(Config, Nome)->Click();
    EXPECT_EQ(Config.CKVisualizar->Checked(), C.Visualizar);
    EXPECT_EQ(Config.CKEmail->Checked(), C.Email);
    EXPECT_EQ(Config.CKImpressora->Checked(), C.Impressora);
    EXPECT_EQ(Config.CKArquivo->Checked(), C.Arquivo);
    EXPECT_EQ(Config.EDCopias->LeAsInteger(), C.Copias);
    EXPECT_EQ(Config.EDCopias->Enabled(), C.CopiasHabilitadas);
  }
  // The next test expects no routine installed.
  InstalaEnviaEmail({});
}

TEST(TLibConfigImpressao, SemRotinaDeEmailODestinoFicaDesabilitado) {
  TAmbienteRelatorio Amb;
  TLibConfigImpressao Config(nullptr, ObtemImpressora());
  EXPECT_FALSE(Config.CKEmail->Enabled());
}

// The dialog of a run: Faz acts on it and leaves it as it wants.
bool ExecutaComDialogo(TAmbienteRelatorio& Amb, std::function<void(TLibConfigImpressao&)> Faz,
                       bool Obrigatoria = false) {
  // Faz has to press the closing button itself, unlike in TAmbienteRelatorio::Configura, which
  // confirms for it. The reference cast throws if the run opens some other form.
  Amb.Driver.QuandoAbrir([Faz](TCustomForm& Form) { Faz(dynamic_cast<TLibConfigImpressao&>(Form)); });
  TKvRelatorio Rel(nullptr);
  Rel.ImpressaoObrigatoria = Obrigatoria;
  // An empty body, so the result depends on how the dialog ended.
  Rel.RotinaImpressao = [] {};
  return Rel.Imprime();
}

TEST(TLibConfigImpressao, RecusasDoDialogo) {
  struct TCaso {
    const char* Nome;
    std::function<void(TLibConfigImpressao&)> Faz;
    bool Obrigatoria;
    std::vector<std::string> Mensagens;
  };
  const TCaso Casos[] = {
      {"página final antes da inicial",
       [](TLibConfigImpressao& C) {
         TDriverSemJanela::Clica(*C.RBPaginas);
         C.EDPaginaInicial->AtribuiAsInteger(5);
         // Focus must be in this field first, as the check happens on leaving it: with 5 to 3, Tab
         // gives the message and focus stays here.
         TDriverSemJanela::Clica(*C.EDPaginaFinal);
         C.EDPaginaFinal->AtribuiAsInteger(3);
         TDriverSemJanela::Pressiona(Teclas::VK_TAB);
         EXPECT_EQ(C.ActiveControl(), C.EDPaginaFinal);
         TDriverSemJanela::Clica(*C.BtnCancela);
       },
       false, {"Página Inicial maior que Página Final"}},
      {"sem destino",
       [](TLibConfigImpressao& C) {
         // The printer starts ticked, so this click removes the only destination. Confirming then
         // leaves the dialog open with focus on the box, and Cancel ends the run.
         TDriverSemJanela::Clica(*C.CKImpressora);
         TDriverSemJanela::Clica(*C.BtnConfirma);
         EXPECT_EQ(C.ModalResult(), mrNone);
         EXPECT_EQ(C.ActiveControl(), C.CKImpressora);
         TDriverSemJanela::Clica(*C.BtnCancela);
       },
       false, {"Selecione um Destino"}},
      {"impressão obrigatória",
       [](TLibConfigImpressao& C) {
         // Neither Cancel nor Close gets out of a mandatory run; Close gives the message and the
         // dialog stays modal until it is confirmed.
         EXPECT_FALSE(C.BtnCancela->Enabled());
         C.Close();
         EXPECT_FALSE(C.FimModal());
         EXPECT_EQ(C.ModalResult(), mrNone);
         TDriverSemJanela::Clica(*C.BtnConfirma);
       },
       true, {"Impressão obrigatória..."}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TAmbienteRelatorio Amb;
    // Only the mandatory case ends by confirming, so its flag is also the expected result.
    EXPECT_EQ(ExecutaComDialogo(Amb, C.Faz, C.Obrigatoria), C.Obrigatoria);
    EXPECT_EQ(Amb.Mensagens(), C.Mensagens);
  }
}

class TipoImpressora : public ::testing::Test {
protected:
  // One session and one printer type serve the whole suite. The type's name is in lower case while
  // the queue below says EPSON LX-300, and the test expects them to match.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA, COMANDOCORTE)"
                     " values (1, 1, 'epson lx-300', 1, 4, 'CHR(27) || \"m\"')"});
  }
  static void TearDownTestSuite() { Sessao.reset(); }
  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> TipoImpressora::Sessao;

// Matricial finds the registered type and takes its driver, margin 4 and cut command. Laser has no
// row and gets driver 0, margin 6 and no carriage return.
TEST_F(TipoImpressora, ConfirmadoDaAoDespachanteODriverMargemECorte) {
  struct TCaso {
    const char* Impressora;
    std::string Driver;
    int Codigo, Margem;
    std::string Corte;
    bool SemRetornoCarro;
    std::string Saida;  // the queue's job
  };
  const TCaso Casos[] = {
      // Raw text with the codes of driver 1 and the cut command when the printer closes.
      {"Matricial", "Matricial Epson ESC/P", 1, 4, "CHR(27) || \"m\"", false, "\x1B@\x1B@\x0FTotal\f\x1Bm"},
      {"Laser", "Indefinido", 0, 6, "", true, ""},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Impressora);
    TAmbienteRelatorio Amb;
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    // The value is the queue's folder, a bar and the printer's type name, which is what gets
    // compared with TIPOIMPRESSORA.
    Ini.WriteString("FilasImpressao", "Matricial", Amb.Filas / "fila|EPSON LX-300");
    Ini.WriteString("FilasImpressao", "Laser", Amb.Filas / "fila|HP LaserJet");
    std::string Mostrado;
    Amb.Configura([&](TLibConfigImpressao& Config) {
      const auto& Nomes = Config.CBImpressoras->Items();
      Config.CBImpressoras->SetItemIndex(
          static_cast<int>(std::find(Nomes.begin(), Nomes.end(), C.Impressora) - Nomes.begin()));
      // Comes after the new index and before the caption is read, so that the label belongs to the
      // chosen printer.
      Config.AtualizaImpressora();
      Mostrado = Config.LbDriver->Caption();
    });
    TKvRelatorio Rel(nullptr);
    // Without the header the job holds just "Total" between the printer's codes. The cut
    // expression CHR(27) || "m" arrives evaluated, as \x1B and m after the form feed.
    Rel.CabecalhoPadrao = false;
    TKvPrinter Visto;
    // The settings are copied inside the body, so they are the ones in force while the report
    // prints.
    Rel.RotinaImpressao = [&Visto] {
      const TKvPrinter& P = ObtemImpressora();
      Visto.DriverImpressora = P.DriverImpressora;
      Visto.MargemEsquerda = P.MargemEsquerda;
      Visto.ComandoCorte = P.ComandoCorte;
      Visto.SemRetornoCarro = P.SemRetornoCarro;
      Visto.NomeImpressora = P.NomeImpressora;
      ObtemImpressora().ImprimeNaPosicao(0, 0, false, "Total");
    };
    ASSERT_TRUE(Rel.Imprime());
    EXPECT_EQ(Mostrado, C.Driver);
    EXPECT_EQ(Visto.NomeImpressora, C.Impressora);
    EXPECT_EQ(Visto.DriverImpressora, C.Codigo);
    EXPECT_EQ(Visto.MargemEsquerda, C.Margem);
    EXPECT_EQ(Visto.ComandoCorte, C.Corte);
    EXPECT_EQ(Visto.SemRetornoCarro, C.SemRetornoCarro);
    // The Laser case has no expected text, so its job isn't compared.
    if (!C.Saida.empty()) {
      EXPECT_EQ(Amb.Filas.Trabalho(), C.Saida);
    }
    // Takes both queues out of the ini file so they don't stay for later tests.
    Ini.DeleteKey("FilasImpressao", "Matricial");
    Ini.DeleteKey("FilasImpressao", "Laser");
  }
}

}  // namespace
