// The Sintegra file walked on the Qt window over the demonstration data:
// the current month as shown, the folder and contact typed, "&Confirma"
// clicked: the message of the counts answered with Ok, and the file holds
// the company's registers, the product in stock in registers 74 and 75, and
// register 90's totals, every line of 126 characters. The model-21 files of
// the demonstration's series for a month without invoices: three empty
// files named by the company's state, series, month and status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"
#include "tests/comum/VerificaArquivosFiscais.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

class EnvioSintegraXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the edit, its text selected and typed over, then Tab.
  void Substitui(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = Widget(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(EnvioSintegraXvfb, ArquivoDoMesNaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sintegra-xvfb";
  fs::remove_all(Pasta);
  fs::create_directories(Pasta);
  auto Forma = Abre("TEnvioSintegra");
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "EDMesInicial")).toStdString(), FormatDateTime("mm/yy", Date()));
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "ECArquivo")).toStdString(), "Sintegra.txt");
  Substitui(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "ECDiretorio")).toStdString(), Pasta.string());
  Substitui(*Forma, "ECContato", "MARIA");
  UsuarioQt::Fotografa(PASTA_SAIDA "/EnvioSintegra.png");
  std::string Texto;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                            [&Texto](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->isVisible()) Texto += L->text().toStdString();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Tecla(Qt::Key_C, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
  EXPECT_NE(Texto.find("Arquivo para Sintegra gerado com sucesso !"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("Registros Tipo 74: "), std::string::npos) << Texto;
  const std::string Bytes = LeBytesArquivo((Pasta / "Sintegra.txt").string());
  EXPECT_EQ(FalhasSintegra(Bytes), std::vector<std::string>{});
  // The demonstration company: its CNPJ and state, its screw in stock.
  EXPECT_EQ(Bytes.substr(0, 16), "1012345678000195");
  EXPECT_NE(Bytes.find("\r\n74"), std::string::npos);
  EXPECT_NE(Bytes.find("\r\n75"), std::string::npos);
  EXPECT_NE(Bytes.find("010010001"), std::string::npos);
  fs::remove_all(Pasta);
  Forma->Close();
}

TEST_F(EnvioSintegraXvfb, Modelo21DaSerieDaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "modelo21-xvfb";
  fs::remove_all(Pasta);
  fs::create_directories(Pasta);
  auto Forma = Abre("TExportaNFComunicacao");
  Substitui(*Forma, "EDMesAno", "0124");
  Preenche(*Forma, "DbLCBSerieNota", "3");
  Substitui(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaNFComunicacao.png");
  std::string Texto;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                            [&Texto](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->isVisible()) Texto += L->text().toStdString();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
  EXPECT_EQ(Texto, "Arquivos gerados com sucesso !");
  for (const char* Nome : {"SP12401NM.001", "SP12401NI.001", "SP12401ND.001"}) {
    EXPECT_TRUE(fs::exists(Pasta / Nome)) << Nome;
    EXPECT_EQ(fs::file_size(Pasta / Nome), 0u) << Nome;
  }
  fs::remove_all(Pasta);
  Forma->Close();
}

}  // namespace
