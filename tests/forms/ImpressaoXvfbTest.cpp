// Printing with the demonstration data through the Qt windows: the customer
// list worked by a user's clicks and keys up to a PDF read back with
// pdftotext, and a required input refused with the focus on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "FilaFalsa.h"
#include "Filas.h"
#include "Ferramentas.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/JanelasMensagem.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/SessaoTelas.h"

namespace {

const char* const Obrigatorio = "Campo de preenchimento Obrigatório.";

// The demonstration database, the folder queue "Texto" as the default
// printer and a CUPS without printers.
class ImpressaoXvfb : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    UsaServidor(Cups.Porta());
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("Impressoras", "Padrao", "Texto");
  }

  QWidget* Widget(const TControl& Controle) { return UsuarioQt::Widget(Renderizador, Controle); }

  // A click on the box's edit, the text typed and Tab.
  void Preenche(const TKvCustomComboBox1& Caixa, const QString& Texto) {
    UsuarioQt::Clica(Widget(*Caixa.Edit()));
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }

  // The check box clicked until it shows Marcada.
  void Marca(TCheckBox& Caixa, bool Marcada) {
    if (Caixa.Checked() != Marcada) UsuarioQt::Clica(Widget(Caixa));
    EXPECT_EQ(Caixa.Checked(), Marcada) << Caixa.Name();
  }

  // The button clicked, the print set-up answered "to a file" and the file
  // named Pdf; answers the text pdftotext reads from it.
  std::string ImprimeEmPdf(TControl& Botao, const std::string& Pdf) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Configurar Impressão"; }, [this](QWidget& J) {
      auto* Config = dynamic_cast<TLibConfigImpressao*>(Screen().ActiveForm());
      ASSERT_NE(Config, nullptr);
      Marca(*Config->CKArquivo, true);
      Marca(*Config->CKVisualizar, false);
      EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma"));
    });
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Imprimir no arquivo:"; }, [this, Pdf](QWidget& J) {
      auto* Dialogo = dynamic_cast<TLibSalvaArquivo*>(Screen().ActiveForm());
      ASSERT_NE(Dialogo, nullptr);
      UsuarioQt::Clica(Widget(*Dialogo->EDNome));
      UsuarioQt::Tecla(Qt::Key_End);
      for (size_t I = Dialogo->EDNome->Text().size(); I > 0; --I) UsuarioQt::Tecla(Qt::Key_Backspace);
      UsuarioQt::Digita(QString::fromStdString(Pdf));
      EXPECT_TRUE(UsuarioQt::Responde(J, "Salvar"));
    });
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == Obrigatorio; }, [](QWidget& J) {
      ADD_FAILURE() << Obrigatorio;
      UsuarioQt::Responde(J, "Ok");
    });
    UsuarioQt::Clica(Widget(Botao));
    EXPECT_TRUE(UsuarioQt::Espera([&] { return std::filesystem::exists(Pdf); }, 20000)) << Pdf;
    std::string Texto;
    EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
    return Texto;
  }

  // Answers the next message box with "Ok" and keeps its text.
  void RespondeMensagem(std::string& Texto) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == Obrigatorio; }, [&Texto](QWidget& J) {
      Texto = Obrigatorio;
      EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
    });
  }

  TTelaVirtual Tela;
  TRenderizadorQtTeste Renderizador;
  // Messages are windows of their own, answered by the user.
  TInteracaoJanelas Janelas;
  TSessaoTelas Sessao;
  TFilasTeste Filas;
  TFilaFalsa Cups;
  TPastaTemporaria Pasta;
};

// The customer list: the built-in layout typed in "Configuração", the two
// demonstration customers printed, the carrier not.
TEST_F(ImpressaoXvfb, ListaDeClientesEmPdf) {
  TSelConsultaEntidades Form(nullptr, 0, false);
  Form.AplicaDireitos();
  Form.Show();
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  Preenche(*Form.DBLCConfiguracao, "3201");
  const std::string Texto = ImprimeEmPdf(*Form.BtnImprime, Pasta / "clientes.pdf");
  EXPECT_NE(Texto.find("Relação de Clientes"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("000001           Construtora Horizonte Ltda"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("000002           Maria Aparecida Souza"), std::string::npos) << Texto;
  EXPECT_EQ(Texto.find("Transportes"), std::string::npos) << Texto;
  Form.Close();
}

// "Imprime" with "Configuração" empty: the message as given, then the box's
// edit has the focus on screen and in the form.
TEST_F(ImpressaoXvfb, ObrigatorioVazioRecebeOFoco) {
  TSelConsultaEntidades Form(nullptr, 0, false);
  Form.AplicaDireitos();
  Form.Show();
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  std::string Mensagem;
  RespondeMensagem(Mensagem);
  UsuarioQt::Clica(Widget(*Form.BtnImprime));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagem.empty(); }));
  QWidget* Caixa = Widget(*Form.DBLCConfiguracao->Edit());
  EXPECT_TRUE(UsuarioQt::Espera([&] { return QApplication::focusWidget() == Caixa; }))
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nenhum");
  EXPECT_EQ(Screen().ActiveControl(), Form.DBLCConfiguracao->Edit());
  Form.Close();
}

}  // namespace
