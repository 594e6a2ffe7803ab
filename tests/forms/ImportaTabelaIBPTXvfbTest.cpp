// The IBPT table of the demonstration company's state read on the Qt window:
// "&Confirma" clicked, "Finalizado." answered with Ok, and a product's NCM
// then holds the state's approximate rates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

// The fixture gives the import a data folder of its own. SetUp loads the demonstration data and
// points XDG_DATA_HOME at a temporary directory named after the process id, so that parallel runs
// don't meet; TearDown unsets the variable and deletes the directory.
class ImportaTabelaIBPTXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs, with Dados empty.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    Dados = fs::temp_directory_path() / ("ibpt-xvfb-" + std::to_string(::getpid()));
    fs::create_directories(Dados / "Kovra" / "IBPT");
    ::setenv("XDG_DATA_HOME", Dados.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(Dados);
  }
  fs::path Dados;
};

TEST_F(ImportaTabelaIBPTXvfb, TabelaDoEstadoDaDemonstracao) {
  // The temporary stream is closed at the end of this statement, so the whole table is on disk
  // before the form opens.
  std::ofstream(Dados / "Kovra" / "IBPT" / "TabelaIBPTaxSP.csv", std::ios::binary)
      << "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;vigenciafim;"
         "chave;versao;fonte\r\n"
         "73181500;;0;Parafusos;13,45;15,45;18,00;0,00;01/05/2024;31/12/2030;AB12;24.1.A;IBPT\r\n";
  auto Forma = Abre("TImportaTabelaIBPT");
  std::string Texto;
  // The handler is set before the click, so that it is in place when the message appears. Texto
  // stays empty until then, which is what the wait below tests.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                            [&Texto](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->isVisible()) Texto += L->text().toStdString();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Fotografa(PASTA_SAIDA "/ImportaTabelaIBPT.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
  EXPECT_EQ(Texto, "Finalizado.");
  // The file's 73181500 is found as 7318.15.00, and its decimal commas come back as points: 13,45
  // is read as 13.45.
  EXPECT_EQ(Sessao.Linhas("select T.PERCFEDERALNACIONAL, T.PERCFEDERALIMPORTADO, T.PERCESTADUAL, N.VERSAO"
                          " from TOTALTRIBUTOSPORESTADO T join NCM N on N.PK = T.FK_NCM"
                          " join ESTADOS E on E.PK = T.FK_ESTADO where N.CODIGO = '7318.15.00' and E.SIGLAESTADOS = 'SP'"),
            (TLinhas{{"13.45", "15.45", "18.00", "24.1.A"}}));
  Forma->Close();
}

}  // namespace
