// The SPED Fiscal export walked on the Qt window over the demonstration
// data: the month and the folder typed, "&Confirma" clicked; the success
// message shows and the file of the shop's CNPJ and month is written.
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

// The message boxes that show, by their text, each closed with its button.
class TMensagensSpedXvfb {
public:
  TMensagensSpedXvfb() {
    QObject::connect(&FRelogio, &QTimer::timeout, &FRelogio, [this] { Fecha(); });
    FRelogio.start(50);
  }
  const std::vector<std::string>& Textos() const { return FTextos; }

private:
  void Fecha() {
    for (QWidget* J : QApplication::topLevelWidgets()) {
      const QString Titulo = J->windowTitle();
      if (!J->isVisible() || (Titulo != "Alerta" && Titulo != "Erro" && Titulo != QString::fromUtf8("Atenção")))
        continue;
      QPointer<QWidget> Janela(J);
      std::string Texto;
      for (QLabel* L : J->findChildren<QLabel*>())
        if (L->isVisible()) Texto += L->text().toStdString();
      FTextos.push_back(Texto);
      for (const char* Botao : {"Ok", "Não", "Cancela"})
        if (Janela && UsuarioQt::Responde(*Janela, QString::fromUtf8(Botao))) break;
    }
  }
  QTimer FRelogio;
  std::vector<std::string> FTextos;
};

class ExportaSpedFiscalXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the edit, its text selected and typed over, then Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = Widget(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(ExportaSpedFiscalXvfb, MesDaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sped-xvfb";
  fs::remove_all(Pasta);
  TMensagensSpedXvfb Mensagens;
  auto Forma = Abre("TExportaSpedFiscal");
  Preenche(*Forma, "EDMes", "032024");
  EXPECT_EQ(Forma->DataSet().FieldByName("Arquivo").AsString(), "SPED_Fiscal_12345678000195_2024-03.txt");
  Preenche(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaSpedFiscal.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagens.Textos().empty(); }));
  EXPECT_EQ(Mensagens.Textos(), std::vector<std::string>{"Arquivo gerado com sucesso."});
  std::ifstream Entrada(Pasta / "SPED_Fiscal_12345678000195_2024-03.txt", std::ios::binary);
  const std::string Conteudo{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  EXPECT_EQ(Conteudo.substr(0, 30), "|0000|018|0|01032024|31032024|");
  EXPECT_NE(Conteudo.find("|0100|Marta Contabilista|52998224725|"), std::string::npos);
  fs::remove_all(Pasta);
  Forma->Close();
}

}  // namespace
