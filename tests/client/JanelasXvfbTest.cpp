// The client on an X server of its own (Xvfb) against the test server on
// 127.0.0.1, checked by the window system's view: the login centred on the
// screen; after the login the main window maximised with every top-level menu
// on its bar; About a window of its own, transient for the main window and
// centred; the question on leaving a message box window of its own, likewise.
// Screenshots of each stay beside the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/InicioCliente.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/client/ProgramaTeste.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

namespace {

QWidget* Janela(const std::function<bool(const QString&)>& Titulo) {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && Titulo(W->windowTitle()) && W->windowHandle() && W->windowHandle()->isExposed()) return W;
  return nullptr;
}

// The window with its frame, as the window manager placed it.
bool Centrada(const QWidget& W) {
  return (W.frameGeometry().center() - W.screen()->geometry().center()).manhattanLength() <= 8;
}

void Fotografa(const char* Nome) { UsuarioQt::Fotografa(QString(PASTA_SAIDA "/") + Nome); }

// The user's steps, each waiting for its window to be on the screen.
class TPassos {
public:
  void Agenda() { QTimer::singleShot(20, [this] { Executa(); }); }

private:
  void Executa() {
    switch (FEtapa) {
      case 0: return Login();
      case 1: return Principal();
      case 2: return Sobre();
      case 3: return Saida();
      default: return;
    }
  }
  void Login() {
    QWidget* W = Janela([](const QString& T) { return T.startsWith("Senha de Acesso"); });
    if (!W) return Agenda();
    AnotaNoFilho(std::string("login ") + (Centrada(*W) ? "centrada" : "fora"));
    Fotografa("XvfbLogin.png");
    FEtapa = 1;
    Agenda();
    TentaLogin(*Screen().ActiveForm(), "ADMINISTRADOR", SenhaAdministradorTeste);
    UsuarioQt::Cutuca(W);
  }
  void Principal() {
    TCustomForm* P = Application().MainForm();
    const QString Titulo = P ? QString::fromStdString(P->Caption()) : QString();
    QWidget* W = P && Screen().ActiveForm() == P ? Janela([&](const QString& T) { return T == Titulo; }) : nullptr;
    if (!W) return Agenda();
    FPrincipal = W;
    AnotaNoFilho(std::string("principal ") +
                 (W->isMaximized() && W->frameGeometry() == W->screen()->availableGeometry() ? "maximizada" : "fora"));
    auto* Barra = W->findChild<QMenuBar*>();
    for (QAction* A : Barra->actions())
      if (A->isVisible() && !Barra->rect().contains(Barra->actionGeometry(A)))
        AnotaNoFilho("menu fora da barra: " + A->text().toStdString());
    Fotografa("XvfbPrincipal.png");
    FEtapa = 2;
    Agenda();
    Driver::EscolheMenu(*P, "imSobre");
    FEtapa = 3;
    Agenda();
    W->close();
  }
  void Sobre() {
    QWidget* W = Janela([](const QString& T) { return T.startsWith("Sobre o Sistema"); });
    if (!W) return Agenda();
    AnotaNoFilho(std::string("sobre ") + (W->isWindow() ? "janela" : "filho") +
                 (W->windowHandle()->transientParent() == FPrincipal->windowHandle() ? " sobre a principal" : " solta") +
                 (Centrada(*W) ? " centrada" : " fora"));
    Fotografa("XvfbSobre.png");
    W->close();
  }
  // The question on leaving: a box window of the message service, answered "Sim".
  void Saida() {
    QWidget* W = nullptr;
    for (QWidget* J : QApplication::topLevelWidgets())
      if (J != FPrincipal && J->isVisible() && J->windowHandle() && J->windowHandle()->isExposed())
        for (QLabel* L : J->findChildren<QLabel*>())
          if (L->text().contains("Abandonar")) W = J;
    if (!W) return Agenda();
    AnotaNoFilho(std::string("saída ") + (W->isWindow() ? "janela" : "filho") +
                 (W->windowHandle()->transientParent() == FPrincipal->windowHandle() ? " sobre a principal" : " solta") +
                 (Centrada(*W) ? " centrada" : " fora") + (W->isModal() ? " modal" : ""));
    Fotografa("XvfbSaida.png");
    for (QPushButton* B : W->findChildren<QPushButton*>())
      if (B->text().remove('&') == "Sim") return B->click();
    AnotaNoFilho("saída sem o botão Sim");
  }

  int FEtapa = 0;
  QWidget* FPrincipal = nullptr;
};

}  // namespace

TEST(JanelasNaTela, LoginPrincipalESobreComoAsJanelasMostram) {
  TServidorTeste Servidor;
  const std::string Ini = PastaDoPrograma() + "KovraEmpresarial.ini";
  fs::remove(Ini);
  {
    TIniFile Arquivo(Ini);
    Arquivo.WriteString("Server", "IpServer", "127.0.0.1");
    Arquivo.WriteString("Server", "PortaServer", std::to_string(Servidor.Porta()));
    Arquivo.WriteString("Server", "ImpressaoServidor", Servidor.Impressao());
    Arquivo.WriteString("Client", "EmpresaSelecionada", "1");
  }
  TTelaVirtual Tela;
  ASSERT_FALSE(Tela.Tela().empty());
  const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao&) {},
                                   [] {
                                     TRenderizadorQtTeste Renderizador;
                                     TInteracaoJanelas Janelas;
                                     TPassos Passos;
                                     Passos.Agenda();
                                     ExecutaInicio();
                                   });
  fs::remove(Ini);
  EXPECT_EQ(V.Notas, (std::vector<std::string>{"login centrada", "principal maximizada",
                                               "sobre janela sobre a principal centrada",
                                               "saída janela sobre a principal centrada modal"}));
  EXPECT_TRUE(V.Mensagens.empty());
}
