// Printing with the demonstration data through the Qt windows: the customer
// list worked by a user's clicks and keys up to a PDF read back with
// pdftotext, through the set-up dialog and, without a print queue, through
// the report viewer; and a required input refused with the focus on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "Lib/printing/FVisualizacao.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "platform/report/Visualizacao.h"
#include "tests/forms/ImpressaoXvfb.h"

namespace {

class ImpressaoXvfb : public TImpressaoXvfb {};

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

// Without a print queue "Imprime" opens the report viewer; its "Imprimir"
// says that no printer is installed and offers the PDF, saved by the user;
// Esc closes the viewer.
TEST_F(ImpressaoXvfb, SemFilaVisualizaESalvaEmPdf) {
  TIniFile(KvAmbiente().CaminhoArquivoIni()).EraseSection("FilasImpressao");
  InstalaVisualizacaoRelatorios();
  TSelConsultaEntidades Form(nullptr, 0, false);
  Form.AplicaDireitos();
  Form.Show();
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  Preenche(*Form.DBLCConfiguracao, "3201");
  const std::string Pdf = Pasta / "clientes-visualizados.pdf";
  std::string Caption, Oferta;
  int Paginas = 0;
  bool Fechou = false;
  const auto Visualizador = [](const QString& T) { return T.startsWith("KovraReader - "); };
  UsuarioQt::QuandoAparecer(Visualizador, [&](QWidget&) {
    auto* V = dynamic_cast<TFVisualizacao*>(Screen().ActiveForm());
    ASSERT_NE(V, nullptr);
    Caption = V->Caption();
    Paginas = V->Paginas();
    UsuarioQt::Clica(Widget(*V->BtnImprimir));
  });
  UsuarioQt::QuandoAparecer(
      [&](const QString& T) {
        if (!T.startsWith("Não há impressoras instaladas")) return false;
        Oferta = T.toStdString();
        return true;
      },
      [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Salvar em PDF"; },
                            [&](QWidget& J) {
                              auto* Dialogo = dynamic_cast<TLibSalvaArquivo*>(Screen().ActiveForm());
                              ASSERT_NE(Dialogo, nullptr);
                              UsuarioQt::Clica(Widget(*Dialogo->EDNome));
                              UsuarioQt::Tecla(Qt::Key_End);
                              for (size_t I = Dialogo->EDNome->Text().size(); I > 0; --I)
                                UsuarioQt::Tecla(Qt::Key_Backspace);
                              UsuarioQt::Digita(QString::fromStdString(Pdf));
                              UsuarioQt::QuandoAparecer(Visualizador, [&](QWidget&) {
                                ASSERT_TRUE(UsuarioQt::Espera([&] { return std::filesystem::exists(Pdf); }, 20000));
                                UsuarioQt::Tecla(Qt::Key_Escape);
                                Fechou = true;
                              });
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Salvar"));
                            });
  UsuarioQt::Clica(Widget(*Form.BtnImprime));
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Fechou && !dynamic_cast<TFVisualizacao*>(Screen().ActiveForm()); }, 30000));
  Rel::InstalaVisualizador({});
  EXPECT_EQ(Caption, "KovraReader - Entidades");
  EXPECT_GE(Paginas, 1);
  EXPECT_EQ(Oferta, "Não há impressoras instaladas neste computador.\r\nDeseja salvar o documento em PDF ?");
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
  EXPECT_NE(Texto.find("Relação de Clientes"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("000001           Construtora Horizonte Ltda"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("000002           Maria Aparecida Souza"), std::string::npos) << Texto;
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
  EXPECT_EQ(Form.ControleFocado(), Form.DBLCConfiguracao->Edit());
  Form.Close();
}

}  // namespace
