#pragma once
// The base of the printing tests through the Qt windows: the demonstration
// database, the folder queue "Texto" as the default printer, a CUPS without
// printers, and the user's steps up to a PDF read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <string>

#include "FilaFalsa.h"
#include "Filas.h"
#include "Ferramentas.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/JanelasMensagem.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/SessaoTelas.h"

// The demonstration database, the folder queue "Texto" as the default
// printer and a CUPS without printers.
class TImpressaoXvfb : public ::testing::Test {
protected:
  static constexpr const char* Obrigatorio = "Campo de preenchimento Obrigatório.";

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
