/*
 * Drives the folder dialog without a window, over a small folder tree made for each test. A
 * function given to Driver.QuandoAbrir runs while AbreDirectoryDialog has the form open, so it
 * must be registered before that call. It acts on the controls as a user would, and the test then
 * compares the path returned, which is empty when nothing was chosen.
 */
#include "Lib/core/DirectoryDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace fs = std::filesystem;

namespace {

class EscolhaDePasta : public ::testing::Test {
protected:
  EscolhaDePasta() {
    fs::create_directories(Raiz / "b");
    fs::create_directories(Raiz / "a" / "interna");
    fs::create_directories(Raiz / ".oculta");
  }
  ~EscolhaDePasta() override { fs::remove_all(Raiz); }

  // Initialised before the constructor's body, which already uses it. The process number keeps
  // test runs at the same time apart.
  const fs::path Raiz = fs::temp_directory_path() / ("kv-pastas-" + std::to_string(getpid()));
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
};

TEST_F(EscolhaDePasta, NavegaEEscolheAPasta) {
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TDirectoryDialog&>(Form);
    EXPECT_EQ(D.Caption(), "Seleção de Diretório");
    EXPECT_EQ(D.EDiretorio->Text(), Raiz.string());
    // The parent entry comes first, then the folders by name although "b" was created before "a";
    // ".oculta" is left out.
    EXPECT_EQ(D.DirectoryListBox1->Items(), (std::vector<std::string>{"..", "a", "b"}));
    D.DirectoryListBox1->SetItemIndex(1);
    D.DirectoryListBox1DblClick(D.DirectoryListBox1);
    EXPECT_EQ(D.EDiretorio->Text(), (Raiz / "a").string());
    EXPECT_EQ(D.DirectoryListBox1->Items(), (std::vector<std::string>{"..", "interna"}));
    TDriverSemJanela::Clica(*D.BtnSelecionar);
  });
  EXPECT_EQ(AbreDirectoryDialog(Raiz.string()), (Raiz / "a").string());
}

TEST_F(EscolhaDePasta, PastaDigitadaQueNaoExiste) {
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TDirectoryDialog&>(Form);
    D.EDiretorio->SetText((Raiz / "falta").string());
    TDriverSemJanela::Clica(*D.BtnSelecionar);
    // A refused path keeps the dialog open and puts the last good folder back, so a second attempt
    // is possible.
    EXPECT_EQ(D.ModalResult(), mrNone);
    EXPECT_EQ(D.EDiretorio->Text(), Raiz.string());
    D.EDiretorio->SetText((Raiz / "b").string());
    TDriverSemJanela::Clica(*D.BtnSelecionar);
  });
  EXPECT_EQ(AbreDirectoryDialog(Raiz.string()), (Raiz / "b").string());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Diretório não existe."});
}

TEST_F(EscolhaDePasta, CanceladaOuFechadaNaoEscolheNada) {
  Driver.Responde("Cancela");
  EXPECT_EQ(AbreDirectoryDialog(Raiz.string()), "");
  Driver.QuandoAbrir([](TCustomForm&) {});  // left open: closed by its close box
  EXPECT_EQ(AbreDirectoryDialog(Raiz.string()), "");
}

TEST_F(EscolhaDePasta, PastaInicialInexistenteComecaNaRaiz) {
  Driver.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TDirectoryDialog&>(Form);
    EXPECT_EQ(D.Diretorio(), "/");
    EXPECT_EQ(D.DriveComboBox1->Text(), "/");
    // At the root there is no parent to offer. The test for empty comes first because front needs
    // an item.
    EXPECT_TRUE(D.DirectoryListBox1->Items().empty() || D.DirectoryListBox1->Items().front() != "..");
    // A size below the minimum is raised to 390 by 230.
    D.SetBounds(D.Left(), D.Top(), 200, 100);
    EXPECT_EQ(D.Width(), 390);
    EXPECT_EQ(D.Height(), 230);
  });
  EXPECT_EQ(AbreDirectoryDialog("/pasta-que-nao-existe/sub"), "");
}

}  // namespace
