// Printing with the demonstration data through the Qt windows: the customer
// list worked by a user's clicks and keys up to a PDF read back with
// pdftotext, and a required input refused with the focus on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "forms/cadastros/SelConsultaEntidades.h"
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
