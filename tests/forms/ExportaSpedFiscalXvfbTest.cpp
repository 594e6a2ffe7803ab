// The SPED Fiscal, Bloco K and EFD-Contribuições exports walked on the Qt
// window over the demonstration data: the month and the folder typed,
// "&Confirma" clicked; the success message shows and the file is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/Field.h"
#include "platform/os/Programa.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

// The message boxes that show, by their text, each closed with its button;
// the viewer of the component's findings closed too.
class TMensagensSpedXvfb {
public:
  // The timer is a member and also the context of the connection, so the lambda that captures this
  // cannot run after the object is gone. Timers fire in nested event loops too, so a modal box is
  // answered while the code that opened it still waits.
  TMensagensSpedXvfb() {
    QObject::connect(&FRelogio, &QTimer::timeout, &FRelogio, [this] { Fecha(); });
    FRelogio.start(50);
  }
  const std::vector<std::string>& Textos() const { return FTextos; }
  int Avisos() const { return FAvisos; }

private:
  // Runs on every 50 ms tick and looks over all top-level windows. Windows with other titles, the
  // form under test among them, are left alone.
  void Fecha() {
    for (QWidget* J : QApplication::topLevelWidgets()) {
      const QString Titulo = J->windowTitle();
      // The component's findings after the success message, closed.
      if (J->isVisible() && Titulo == QString::fromUtf8("Visualização de Arquivos Texto")) {
        ++FAvisos;
        J->close();
        continue;
      }
      // Qt can keep a closed window in the top-level list, so without the visibility test an
      // answered box could be recorded again on the next tick.
      if (!J->isVisible() || (Titulo != "Alerta" && Titulo != "Erro" && Titulo != QString::fromUtf8("Atenção")))
        continue;
      // Answering may destroy the box. The QPointer then turns null and the loop below stops using
      // it.
      QPointer<QWidget> Janela(J);
      std::string Texto;
      // The visible labels are joined with no separator, so a box with a single label gives
      // exactly its text.
      for (QLabel* L : J->findChildren<QLabel*>())
        if (L->isVisible()) Texto += L->text().toStdString();
      // Recorded before the answer, and once per tick while the box stays open. A box that none of
      // the buttons closes would therefore appear repeatedly in the list.
      FTextos.push_back(Texto);
      // The first button that Responde accepts ends the loop: a box offering both "Não" and
      // "Cancela" gets "Não".
      for (const char* Botao : {"Ok", "Não", "Cancela"})
        if (Janela && UsuarioQt::Responde(*Janela, QString::fromUtf8(Botao))) break;
    }
  }
  QTimer FRelogio;
  std::vector<std::string> FTextos;
  int FAvisos = 0;
};

class ExportaSpedFiscalXvfb : public TTelasXvfb {
protected:
  // A fatal failure here makes gtest skip the test body, so no form is opened without a Tela.
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the edit, its text selected and typed over, then Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    // The ASSERT_ macros return from the function they stand in, so this helper has to stay void.
    QWidget* W = Widget(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    // The key calls below name no widget, so the edit must hold the focus before the first of
    // them.
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(ExportaSpedFiscalXvfb, MesDaDemonstracao) {
  // Each test uses a folder of its own and clears it first, so a file left by an earlier run
  // cannot satisfy the checks.
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sped-xvfb";
  fs::remove_all(Pasta);
  // Declared before the form, so the watcher is running when the first box can appear and is
  // destroyed after the form.
  TMensagensSpedXvfb Mensagens;
  auto Forma = Abre("TExportaSpedFiscal");
  Preenche(*Forma, "EDMes", "032024");
  // The typed month 032024 comes out in the name as 2024-03, before the button is clicked.
  EXPECT_EQ(Forma->DataSet().FieldByName("Arquivo").AsString(), "SPED_Fiscal_12345678000195_2024-03.txt");
  Preenche(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaSpedFiscal.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagens.Textos().empty(); }));
  // Comparing the whole list means that a warning or error shown before the success message fails
  // the test as well.
  EXPECT_EQ(Mensagens.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  std::ifstream Entrada(Pasta / "SPED_Fiscal_12345678000195_2024-03.txt", std::ios::binary);
  const std::string Conteudo{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  // These 30 characters end with the period, 01/03/2024 to 31/03/2024. If the file could not be
  // opened, the text is empty, substr(0, 30) returns an empty string and the comparison fails
  // without throwing.
  EXPECT_EQ(Conteudo.substr(0, 30), "|0000|018|0|01032024|31032024|");
  EXPECT_NE(Conteudo.find("|0100|Marta Contabilista|52998224725|"), std::string::npos);
  fs::remove_all(Pasta);
  Forma->Close();
}

// The Bloco K file with the inventory asked: the check box clicked.
TEST_F(ExportaSpedFiscalXvfb, BlocoKDaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sped-k-xvfb";
  fs::remove_all(Pasta);
  TMensagensSpedXvfb Mensagens;
  auto Forma = Abre("TExportaSpedBlocoK");
  Preenche(*Forma, "EDMes", "032024");
  Preenche(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  QWidget* BlocoH = Widget(*Forma, "CBGerarBlocoH");
  ASSERT_NE(BlocoH, nullptr);
  UsuarioQt::Clica(BlocoH);
  UsuarioQt::Tecla(Qt::Key_Tab);
  // The export starts once the data set holds "S", not merely once the box has been clicked.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("GerarBlocoH").AsString() == "S"; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaSpedBlocoK.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagens.Textos().empty(); }));
  EXPECT_EQ(Mensagens.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  // This is the same file name as in the SPED Fiscal test, which is one more reason for the
  // separate folders.
  std::ifstream Entrada(Pasta / "SPED_Fiscal_12345678000195_2024-03.txt", std::ios::binary);
  const std::string Conteudo{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  EXPECT_EQ(Conteudo.substr(0, 30), "|0000|018|0|01032024|31032024|");
  EXPECT_NE(Conteudo.find("|K001|"), std::string::npos);
  // In the SPED layout a 1 in a block's opening record means a block without data: block C is
  // opened but carries no documents.
  EXPECT_NE(Conteudo.find("|C001|1|"), std::string::npos);
  fs::remove_all(Pasta);
  Forma->Close();
}

TEST_F(ExportaSpedFiscalXvfb, ContribuicoesDaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sped-contrib-xvfb";
  fs::remove_all(Pasta);
  // The other two tests leave the folder missing and still expect a file in it; here it exists
  // before the export.
  fs::create_directories(Pasta);
  TMensagensSpedXvfb Mensagens;
  auto Forma = Abre("TExportaSpedContribuicoes");
  // The suggested name is there before a month is typed and, unlike the SPED Fiscal one, contains
  // no period.
  EXPECT_EQ(Forma->DataSet().FieldByName("Arquivo").AsString(), "SPED_ECF.txt");
  Preenche(*Forma, "EDMes", "032024");
  Preenche(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaSpedContribuicoes.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagens.Textos().empty(); }));
  // Just the first message is compared, so later ones do not fail this test.
  EXPECT_EQ(Mensagens.Textos().front(), "Arquivo gerado com sucesso.");
  std::ifstream Entrada(Pasta / "SPED_ECF.txt", std::ios::binary);
  const std::string Conteudo{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  EXPECT_EQ(Conteudo.substr(0, 13), "|0000|003|0|0");
  EXPECT_NE(Conteudo.find("|C490|01032024|31032024|2D|"), std::string::npos);
  fs::remove_all(Pasta);
  Forma->Close();
}

}  // namespace
