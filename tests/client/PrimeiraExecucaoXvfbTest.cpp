// The client's first run on an X server of its own (Xvfb) against the test
// server on 127.0.0.1, without settings: the user names the server in its
// dialog, whose buttons all lie inside it; the question whether to trust the
// server has "Sim" as its default button, drawn so, and Enter answers it; the
// login window is as wide as its title; after the login, with no company
// chosen yet, the company selection opens. Screenshots stay beside the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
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

// The window on the screen that shows a text (its title or a label's) for which Texto answers true.
QWidget* JanelaCom(const std::function<bool(const QString&)>& Texto) {
  for (QWidget* W : QApplication::topLevelWidgets()) {
    if (!W->isVisible() || !W->windowHandle() || !W->windowHandle()->isExposed()) continue;
    if (Texto(W->windowTitle())) return W;
    for (QLabel* L : W->findChildren<QLabel*>())
      if (L->isVisible() && Texto(L->text())) return W;
  }
  return nullptr;
}

QPushButton* BotaoDe(QWidget& Janela, const QString& Caption) {
  for (QPushButton* B : Janela.findChildren<QPushButton*>())
    if (B->isVisible() && B->text().remove('&') == Caption) return B;
  return nullptr;
}

QWidget* WidgetDe(const TRenderizadorQt& Renderizador, TCustomForm& Form, const char* Nome) {
  auto* C = dynamic_cast<TControl*>(Driver::Procura(Form, Nome));
  return C ? UsuarioQt::Widget(Renderizador, *C) : nullptr;
}

// The user's steps, each waiting for its window to be on the screen.
class TPrimeiraExecucao {
public:
  TPrimeiraExecucao(const TRenderizadorQt& Renderizador, int Porta) : FRenderizador(Renderizador), FPorta(Porta) {}
  // A window awaited for about a minute in vain ends the run, failing it.
  void Agenda() {
    if (FEtapa != FEtapaEsperada) FEtapaEsperada = FEtapa, FEsperas = 0;
    if (++FEsperas > 3000) {
      std::fprintf(stderr, "nenhuma janela esperada na etapa %d\n", FEtapa);
      std::_Exit(3);
    }
    QTimer::singleShot(20, [this] { Executa(); });
  }

private:
  void Executa() {
    switch (FEtapa) {
      case 0: return Servidor();
      case 1: return Confianca();
      case 2: return Login();
      case 3: return SelecaoEmpresas();
      case 4: return Principal();
      default: return;
    }
  }
  // The server dialog: every button inside the window, clear of its edges, and wide enough for its caption.
  void Servidor() {
    QWidget* W = JanelaCom([](const QString& T) { return T == QString::fromUtf8("Nome e IP do Computador Servidor"); });
    if (!W) return Agenda();
    for (QPushButton* B : W->findChildren<QPushButton*>()) {
      const QRect Area(B->mapTo(W, QPoint()), B->size());
      if (!W->rect().adjusted(8, 8, -8, -8).contains(Area)) AnotaNoFilho("na borda: " + B->text().toStdString());
      if (B->fontMetrics().horizontalAdvance(B->text().remove('&')) > B->width())
        AnotaNoFilho("caption cortada: " + B->text().toStdString());
    }
    UsuarioQt::Fotografa(PASTA_SAIDA "/XvfbServidor.png");
    FEtapa = 1;
    Agenda();
    TCustomForm& Form = *Screen().ActiveForm();
    UsuarioQt::Clica(WidgetDe(FRenderizador, Form, "EcNumeroIP"));
    UsuarioQt::Digita("127.0.0.1");
    UsuarioQt::Clica(WidgetDe(FRenderizador, Form, "ENPorta"));
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 5; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(QString::number(FPorta));
    UsuarioQt::Clica(WidgetDe(FRenderizador, Form, "BtnConfirma"));
  }
  // The first certificate: "Sim" drawn as the default, and Enter answers it.
  void Confianca() {
    QWidget* W = JanelaCom([](const QString& T) { return T.contains("Confia neste servidor"); });
    if (!W) return Agenda();
    QPushButton* Sim = BotaoDe(*W, "Sim");
    QPushButton* Nao = BotaoDe(*W, QString::fromUtf8("Não"));
    if (!Sim || !Nao) return AnotaNoFilho("pergunta sem Sim e Não");
    AnotaNoFilho(std::string("padrão ") + (Sim->isDefault() ? "Sim" : "") + (Nao->isDefault() ? "Não" : ""));
    UsuarioQt::Fotografa(PASTA_SAIDA "/XvfbConfianca.png");
    FEtapa = 2;
    Agenda();
    UsuarioQt::Tecla(Qt::Key_Return);
  }
  // The whole title fits the title bar beside the window's icon and three buttons.
  void Login() {
    if (QWidget* Erro = JanelaCom([](const QString& T) { return T.contains("Ocorreu um erro na conexão"); })) {
      AnotaNoFilho("sem conexão");
      if (QPushButton* Nao = BotaoDe(*Erro, QString::fromUtf8("Não"))) UsuarioQt::Clica(Nao);
      return;
    }
    QWidget* W = JanelaCom([](const QString& T) { return T.startsWith("Senha de Acesso"); });
    if (!W) return Agenda();
    // The window manager's title font.
    const QFont Titulo("sans", 8, QFont::Bold);
    const int Botoes = 4 * (W->frameGeometry().height() - W->height());
    AnotaNoFilho(QFontMetrics(Titulo).horizontalAdvance(W->windowTitle()) + Botoes <= W->frameGeometry().width()
                     ? "título inteiro"
                     : "título cortado");
    UsuarioQt::Fotografa(PASTA_SAIDA "/XvfbLoginPrimeiraExecucao.png");
    FEtapa = 3;
    Agenda();
    TentaLogin(*Screen().ActiveForm(), "ADMINISTRADOR", SenhaAdministradorTeste);
    UsuarioQt::Cutuca(W);
  }
  void SelecaoEmpresas() {
    if (QWidget* P = JanelaPrincipal()) {
      AnotaNoFilho("principal sem seleção de empresas");
      return Sai(*P);
    }
    QWidget* W = JanelaCom([](const QString& T) { return T == QString::fromUtf8("Seleção de Empresas"); });
    if (!W) return Agenda();
    AnotaNoFilho("seleção de empresas");
    UsuarioQt::Fotografa(PASTA_SAIDA "/XvfbSelecaoEmpresas.png");
    FEtapa = 4;
    Agenda();
    UsuarioQt::Clica(WidgetDe(FRenderizador, *Screen().ActiveForm(), "BtnConfirma"));
  }
  void Principal() {
    QWidget* P = JanelaPrincipal();
    if (!P) return Agenda();
    AnotaNoFilho("empresa " + LeIniCliente("Client", "EmpresaSelecionada"));
    Sai(*P);
  }
  // The main window in front, on the screen.
  static QWidget* JanelaPrincipal() {
    TCustomForm* P = Application().MainForm();
    if (!P || Screen().ActiveForm() != P) return nullptr;
    return JanelaCom([P](const QString& T) { return T == QString::fromStdString(P->Caption()); });
  }
  // The main window closed and the question on leaving answered "Sim".
  void Sai(QWidget& Principal) {
    FEtapa = 5;
    RespondeSaida();
    Principal.close();
  }
  static void RespondeSaida() {
    QTimer::singleShot(20, [] {
      QWidget* W = JanelaCom([](const QString& T) { return T.contains("Abandonar"); });
      QPushButton* Sim = W ? BotaoDe(*W, "Sim") : nullptr;
      if (!Sim) return RespondeSaida();
      Sim->click();
    });
  }

  const TRenderizadorQt& FRenderizador;
  int FPorta;
  int FEtapa = 0;
  int FEtapaEsperada = 0, FEsperas = 0;
};

}  // namespace

TEST(PrimeiraExecucaoNaTela, ServidorConfiancaLoginESelecaoDeEmpresas) {
  TServidorTeste Servidor;
  fs::remove(PastaDoPrograma() + "KovraEmpresarial.ini");
  TTelaVirtual Tela;
  ASSERT_FALSE(Tela.Tela().empty());
  const int Porta = Servidor.Porta();
  const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao&) {},
                                   [Porta] {
                                     TRenderizadorQtTeste Renderizador;
                                     TInteracaoJanelas Janelas;
                                     TPrimeiraExecucao Passos(Renderizador, Porta);
                                     Passos.Agenda();
                                     ExecutaInicio();
                                   });
  EXPECT_EQ(TIniFile(PastaDoPrograma() + "KovraEmpresarial.ini").ReadString("Server", "ImpressaoServidor", ""),
            Servidor.Impressao());
  fs::remove(PastaDoPrograma() + "KovraEmpresarial.ini");
  EXPECT_EQ(V.Notas, (std::vector<std::string>{"padrão Sim", "título inteiro", "seleção de empresas", "empresa 1"}));
}
