// A supplier's NF-e read into an incoming invoice through the Qt windows on
// the demonstration data: on invoice 4521, "Gera Nota" / "Pelo XML", the
// file of the demonstration's screw supplier (code 3) typed, operation 2
// chosen and confirmed, both screws found by their codes, saved with its two
// installments and archived by month. The dialog's picture is kept beside
// the binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNFEntradaPeloXML.h"
#include "platform/data/Field.h"
#include "tests/comum/NotaRecebidaTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

// Each test gets the demonstration data loaded anew and a scratch folder of its own, which holds
// both the typed XML and the archive it ends up in. TearDown erases the whole tree, so nothing a
// test writes under it stays behind.
class GeraNFEntradaPeloXMLXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // The process id in the name keeps two runs going at the same time out of each other's folder.
    Pasta = fs::temp_directory_path() /
            ("entradaxml-xvfb-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(::getpid()));
    fs::create_directories(Pasta / "arquivo");
  }
  void TearDown() override { fs::remove_all(Pasta); }
  fs::path Pasta;
};

// While the next step runs: the entry of that text of the popup menu that
// opens, clicked.
void QuandoMenuEntradaXML(const QString& Entrada) {
  // Parented to the application because this function returns before the menu is open. The lambda
  // copies the pointer and the text for the same reason.
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Entrada] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Menu || !Menu->isVisible()) return;
    for (QAction* A : Menu->actions()) {
      // Qt keeps the shortcut mark inside the text, so "&Pelo XML" has to match "Pelo XML". The
      // mark is removed from a copy and the action keeps its own.
      if (A->text().remove('&') != Entrada) continue;
      // Stopped before the click, since the click may open a window that runs events and the next
      // tick would come in here again. Deletion is deferred because the timer is still emitting
      // this very signal.
      Relogio->stop();
      Relogio->deleteLater();
      QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(A).center());
      return;
    }
  });
  Relogio->start();
}

TEST_F(GeraNFEntradaPeloXMLXvfb, NotaDoFornecedorDaDemonstracaoGravadaPelaJanela) {
  // Points company 1's archive at the scratch folder, so the file archived on saving lands where
  // TearDown erases it.
  Sessao.Executa({"update CONFIGURACAOCOMPRAS set DIRETORIOARQUIVOSXMLENTRADA = '" + (Pasta / "arquivo").string() +
                  "' where FK_EMPRESAS = 1"});
  std::ifstream Fixture(std::string(PASTA_FONTES) + "/tests/fixtures/compras/nfe-demonstracao.xml", std::ios::binary);
  std::ostringstream Texto;
  Texto << Fixture.rdbuf();
  const std::string Arquivo = (Pasta / "fixadores.xml").string();
  // The fixture is signed here, at run time. The unnamed stream closes at the end of the
  // statement, so the file is complete on disk before the window reads it.
  std::ofstream(Arquivo, std::ios::binary) << AssinaNotaRecebidaTeste(Texto.str());

  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  bool Gravou = false, Coube = false;
  // Registered before the click that opens the window. An ASSERT in the handler leaves only the
  // handler: Gravou then stays false and the last wait of the test fails.
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        return Titulo == QString::fromUtf8("Gera Nota de Entrada pelo XML") &&
               dynamic_cast<TGeraNFEntradaPeloXML*>(Screen().ActiveForm());
      },
      [&](QWidget& Janela) {
        auto* F = dynamic_cast<TGeraNFEntradaPeloXML*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        // The frame differs from the bare window only once the window manager has decorated it.
        // Measuring earlier would leave the title bar and borders out of the check that it fits
        // the screen.
        UsuarioQt::Espera([&] { return Janela.frameGeometry().size() != Janela.size(); });
        Coube = QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry());
        UsuarioQt::Clica(Widget(*F->ECArquivoXML));
        UsuarioQt::Digita(QString::fromStdString(Arquivo));
        UsuarioQt::Tecla(Qt::Key_Tab);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->ECFornecedorXML->Text() == "Distribuidora de Fixadores Ltda"; }));
        UsuarioQt::Clica(Widget(*F->DbLCBOpNotaFiscal->Edit()));
        UsuarioQt::Digita("2");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->NotaAberta(); }));
        // The supplier registered: focus on the entry date, nothing to include.
        EXPECT_FALSE(F->BtnIncluirEntidade->Enabled());
        auto* Abas = qobject_cast<QTabWidget*>(Widget(*F->PCNFe));
        ASSERT_NE(Abas, nullptr);
        QTest::mouseClick(Abas->tabBar(), Qt::LeftButton, {}, Abas->tabBar()->tabRect(1).center());
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->PCNFe->ActivePage()->Name() == "TSItensNota"; }));
        EXPECT_EQ(F->cdsItensNotaFiscalEntrada.RecordCount(), 2);
        EXPECT_FALSE(F->ItemIncompleto());
        EXPECT_EQ(F->DbLCBCodProduto->LeText(), "01.001.0001");
        EXPECT_EQ(F->DBLCBNatureza->LeText(), "1.102");
        // The condition is never true, so this is a plain pause that lets pending painting finish
        // before the picture.
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/GeraNFEntradaPeloXML.png");
        // Set up before the save button is clicked, because the question comes up while saving.
        // The answer declines the consultation.
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja realizar a consulta da NF-e ?"; },
                                  [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, QString::fromUtf8("Não")); });
        UsuarioQt::Clica(Widget(*F->BtnGrava));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return !F->NotaAberta(); }));
        Gravou = true;
        UsuarioQt::Clica(Widget(*F->BtnSair));
      });
  // Armed before the button is clicked, as the menu it waits for opens from that click.
  QuandoMenuEntradaXML("Pelo XML");
  UsuarioQt::Clica(Widget(Nota, "BtnGeraNota"));
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Gravou && dynamic_cast<TCadNotaFiscalEntrada*>(Screen().ActiveForm()); }, 20000));
  EXPECT_TRUE(Coube);
  const std::string Nova = " from NOTAFISCALENTRADA N where N.FK_EMPRESAS = 1 and N.CODIGONOTA = 7001";
  EXPECT_EQ(Sessao.Linhas("select (select CODIGO from ENTIDADES where PK = N.FK_ENTIDADES), N.SERIENOTA,"
                          " N.MODELONOTAFISCAL, N.VALORTOTAL, N.TOTALICMS" +
                          Nova),
            (TLinhas{{"3", "1", "55", "120.00", "21.60"}}));
  // The two lines add up to the header's total: 90.00 + 30.00 = 120.00. Ordering by CODITEM keeps
  // the comparison independent of the order the database returns rows in.
  EXPECT_EQ(
      Sessao.Linhas("select G.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL, NF.CODIGONATUREZA"
                    " from ITENSNOTAENTRADA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO"
                    " join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL where I.FK_NOTAFISCALENTRADA ="
                    " (select N.PK" +
                    Nova + ") order by I.CODITEM"),
      (TLinhas{{"01.001.0001", "200.000000", "90.00", "1.102"}, {"01.001.0002", "100.000000", "30.00", "1.102"}}));
  // The two installments of 60.00 cover the total of 120.00 and fall due one month apart.
  EXPECT_EQ(Sessao.Linhas("select P.DATAVENCIMENTO, P.VALORPARCELA from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALENTRADA = (select N.PK" +
                          Nova + ") order by P.NUMERODAPARCELA"),
            (TLinhas{{"19/04/2025", "60.00"}, {"19/05/2025", "60.00"}}));
  // Gone from the typed path and present under the year and month folder: the file is moved into
  // the archive, not copied.
  EXPECT_FALSE(fs::exists(Arquivo));
  EXPECT_TRUE(fs::exists(Pasta / "arquivo" / "2025-03" / "35250311222333000181550010000070011000700150-nfe.xml"));
  Forma->Close();
}

}  // namespace
