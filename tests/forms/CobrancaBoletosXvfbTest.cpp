// The remittance and return screens through the Qt windows: the account,
// portfolio and folder typed, the boletos listed and sent, the message box
// answered; the bank's return read, shown and confirmed, the installment
// paid settled. Both windows fit 1366 × 768; their pictures are kept beside
// the binary.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "boleto/ArquivoCnab.h"
#include "forms/faturamento/DMBoletos.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CobrancaBoletosXvfb : public TTelasXvfb {
protected:
  // A lookup combo is clicked on its inner edit, while a control of another kind is clicked on the
  // widget found by name. The closing Tab moves the focus on, so the typed text is left as a user
  // would leave it before the next field or button is used.
  void Digita(TTelaGenerica& Forma, const std::string& Nome, const std::string& Texto) {
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(TDriverSemJanela::Procura(Forma, Nome));
    UsuarioQt::Clica(Combo ? Widget(*Combo->Edit()) : Widget(Forma, Nome));
    UsuarioQt::Digita(QString::fromStdString(Texto));
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // The next message box containing Texto answered "Ok"; its text kept.
  void Responde(const char* Texto, QString& Titulo) {
    // The handler has to be registered before the click that raises the box. It keeps a reference
    // to Titulo, so the caller's string must live until the box is answered.
    UsuarioQt::QuandoAparecer([Texto](const QString& T) { return T.contains(QString::fromUtf8(Texto)); },
                              [&Titulo](QWidget& J) {
                                Titulo = J.windowTitle();
                                EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                              });
  }
  // Any widget of the window will do, since the size measured is that of its top-level window,
  // frame included. The ASSERT returns from this helper alone, so a null widget marks the test
  // failed but does not stop it.
  static void CabeNaTela(QWidget* W) {
    ASSERT_NE(W, nullptr);
    EXPECT_LE(W->window()->frameGeometry().width(), 1366);
    EXPECT_LE(W->window()->frameGeometry().height(), 768);
  }
};

TEST_F(CobrancaBoletosXvfb, RemessaERetornoNasJanelas) {
  Sessao.Executa(DadosCobranca());
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  // The process id in the name keeps runs going on at the same time out of each other's files.
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("xvfb-cobranca-" + std::to_string(::getpid()));
  std::filesystem::remove_all(Pasta);
  std::filesystem::create_directories(Pasta);
  {
    auto Forma = Abre("TRemessaBoletos");
    Digita(*Forma, "DbLCBContaCorrente", "39232");
    Digita(*Forma, "DbLCBCarteira", "9");
    Digita(*Forma, "EDPastaRemessa", Pasta.string());
    UsuarioQt::Clica(Widget(*Forma, "BtnPesquisa"));
    TClientDataSet& Lista = DadosDaGrade(*Forma, "DBGBoletos");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista.Active() && Lista.RecordCount() == 3; }));
    CabeNaTela(Widget(*Forma, "DBGBoletos"));
    // The condition is never true, so this wait runs its whole 300 and gives the window time to be
    // drawn before the picture is taken.
    UsuarioQt::Espera([] { return false; }, 300);
    UsuarioQt::Fotografa(PASTA_SAIDA "/RemessaBoletos.png");
    QString Titulo;
    Responde("Arquivo de remessa", Titulo);
    UsuarioQt::Clica(Widget(*Forma, "BtnGeraRemessa"));
    // Titulo is filled by the handler of Responde alone, so a title here proves that the expected
    // box came up.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Titulo.isEmpty(); }));
    Forma->Close();
  }
  EXPECT_EQ(Sessao.Valor("select QUANTIDADE from REMESSABOLETOS"), "3");
  const std::string Remessa = (Pasta / Sessao.Valor("select NOMEARQUIVO from REMESSABOLETOS")).string();
  const std::string Retorno = (Pasta / "RETORNO.RET").string();
  // The return is derived from the remittance just written, whose name comes from the database, so
  // the second window reads an answer to these same boletos.
  GravaArquivoRemessa(Retorno, RetornoDaRemessa(LeArquivoRetorno(Remessa)));
  {
    auto Forma = Abre("TRetornoBoletos");
    Digita(*Forma, "DbLCBContaCorrente", "39232");
    Digita(*Forma, "DbLCBCarteira", "9");
    Digita(*Forma, "EDArquivoRetorno", Retorno);
    UsuarioQt::Clica(Widget(*Forma, "BtnLeRetorno"));
    TClientDataSet& Registros = DadosDaGrade(*Forma, "DBGRegistros");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Registros.RecordCount() == 3; }));
    CabeNaTela(Widget(*Forma, "DBGRegistros"));
    UsuarioQt::Espera([] { return false; }, 300);
    UsuarioQt::Fotografa(PASTA_SAIDA "/RetornoBoletos.png");
    QString Titulo;
    Responde("Retorno importado", Titulo);
    UsuarioQt::Clica(Widget(*Forma, "BtnConfirmaRetorno"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Titulo.isEmpty(); }));
    Forma->Close();
  }
  // Three records are read back but a single settlement is expected, the one that brings
  // installment 11 down to zero.
  EXPECT_EQ(Sessao.Valor("select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 11"), "0.00");
  EXPECT_EQ(Sessao.Valor("select count(*) from BAIXAPAGARRECEBER"), "1");
  std::filesystem::remove_all(Pasta);
}

}  // namespace
