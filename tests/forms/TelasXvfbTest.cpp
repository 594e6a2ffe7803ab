// The screens on an X server of their own, worked by a user's keys and clicks
// through the Qt windows.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class TelasXvfb : public TTelasXvfb {
protected:

};

TEST_F(TelasXvfb, NomeDigitadoComAcentosNaInclusao) {
  auto Forma = Abre("TCadClientes");
  // The search before the insert, confirmed without a document.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *Forma->ControleDoCampo("Nome")));
  UsuarioQt::Digita(QString::fromUtf8("José Antônio"));
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_EQ(Forma->DataSet().FieldByName("Nome").AsString(), "JOSÉ ANTÔNIO");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
