// The FCI screens walked on the Qt windows over the demonstration data: the
// values computed as of today, and the sheet of the day written where the
// folder typed says, named by the base date shown, in UTF-8 after the
// byte-order mark with the company's records, and the answer for the
// demonstration's bracket read back into its row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"
#include "tests/comum/VerificaArquivosFiscais.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

class FCIXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  void Substitui(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = Widget(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // The confirm button clicked; the text of the "Atenção" box answered with Ok.
  std::string Confirma(TTelaGenerica& Forma) {
    std::string Texto;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Atenção"); },
                              [&Texto](QWidget& J) {
                                for (QLabel* L : J.findChildren<QLabel*>())
                                  if (L->isVisible()) Texto += L->text().toStdString();
                                EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                              });
    UsuarioQt::Clica(Widget(Forma, "BtnConfirma"));
    EXPECT_TRUE(UsuarioQt::Espera([&] { return !Texto.empty(); }, 20000));
    return Texto;
  }
};

TEST_F(FCIXvfb, CalculaEExportaNaDemonstracao) {
  auto Calculo = Abre("TCalculaValoresFCI");
  EXPECT_EQ(Confirma(*Calculo), "Cálculo concluído.");
  Calculo->Close();

  const fs::path Pasta = fs::path(PastaDoPrograma()) / "fci-xvfb";
  fs::remove_all(Pasta);
  fs::create_directories(Pasta);
  auto Forma = Abre("TExportaFCI");
  const std::string Nome = "ArquivoFCI_" + FormatDateTime("yymmdd", Date()) + ".txt";
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "ECArquivo")).toStdString(), Nome);
  Substitui(*Forma, "ECDiretorio", QString::fromStdString(Pasta.string()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportaFCI.png");
  EXPECT_EQ(Confirma(*Forma), "Arquivo gerado com sucesso.");
  const std::string Bytes = LeBytesArquivo((Pasta / Nome).string());
  EXPECT_EQ(Bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(Bytes.substr(3, 20), "0000|12345678000195|");
  // The demonstration's bracket, its values of the month not sent yet: no
  // barcode, a unit without FCI code ("99").
  EXPECT_NE(Bytes.find("\r\n5001\r\n5020|Suporte de prateleira|73269090|02.001.0001||99|12,50|0,76|6,08\r\n"
                       "5990|3\r\n"),
            std::string::npos)
      << Bytes;
  EXPECT_NE(Bytes.find("\r\n9990|5\r\n9999|13\r\n"), std::string::npos);
  Forma->Close();

  // The authority's answer for the bracket read back into its row of the month.
  const fs::path Retorno = Pasta / "retorno.txt";
  std::ofstream(Retorno, std::ios::binary)
      << "\xEF\xBB\xBF" "0000|12345678000195|EMPRESA|1.0|X|Y|Z|02/01/2027 10:00:00\r\n"
         "5020|Suporte de prateleira|73269090|02.001.0001||99|12,50|0,76|6,08|"
         "3F2504E0-4F89-11D3-9A0C-0305E82C3301|VALIDO\r\n";
  auto Importacao = Abre("TImportaFCI");
  Substitui(*Importacao, "ECArquivo", QString::fromStdString(Retorno.string()));
  EXPECT_EQ(Confirma(*Importacao), "Arquivo gerado com sucesso.");
  EXPECT_EQ(Sessao.Linhas("select F.CODIGOFCI, F.INDICADORVALIDACAO, F.CONTEUDOIMPORTACAO, count(*) over ()"
                          " from PRODUTOSFCI F join PRODUTOS P on P.PK = F.FK_PRODUTOS"
                          " where P.CODIGOPRODUTO = '02.001.0001'"),
            (TLinhas{{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "VALIDO", "6.08", "1"}}));
  Importacao->Close();
  fs::remove_all(Pasta);
}

}  // namespace
