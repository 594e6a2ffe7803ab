// Screens on an X server of their own, against a real server on 127.0.0.1,
// worked by a user's keys and clicks: an open screen when the server stops
// and comes back, and the postal-code lookup of a server without the
// postal-code base.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBarDetalhe.h"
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

// While it lives, every message box that opens is read and closed by its
// "Ok" or its "Sim", as a user who reads it does.
class TMensagensLidas {
public:
  explicit TMensagensLidas(const TRenderizadorQt& Renderizador) {
    QObject::connect(&FRelogio, &QTimer::timeout, [this, &Renderizador] {
      auto* Caixa = dynamic_cast<TLibMensagem*>(Screen().ActiveForm());
      if (!Caixa) return;
      for (TBitBtn* B : {Caixa->BtnOk, Caixa->BtnSim}) {
        QWidget* W = Renderizador.Widget(*B);
        if (!B->Visible() || !W || !W->isVisible()) continue;
        Textos.push_back(Caixa->LblMsg->Caption());
        UsuarioQt::Clica(W);
        return;
      }
    });
    FRelogio.start(20);
  }
  std::vector<std::string> Textos;

private:
  QTimer FRelogio;
};

class ReinicioXvfb : public TTelasXvfb {
protected:
  ReinicioXvfb() : TTelasXvfb(TTransporte::Tcp) {}
  // The edit's text as the window shows it.
  QString Mostrado(const TControl& Controle) { return TextoDoEdit(Widget(Controle)); }

  TMensagensLidas Mensagens{Renderizador};
};

// The server stops under an open customer screen: the user is told that the
// connection was lost and to repeat; once the server is back on its port the
// same screen goes to its first and last records at once.
TEST_F(ReinicioXvfb, TelaAbertaVoltaAFuncionarComOServidor) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'PRIMEIRO', 'S', 1)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'ULTIMO', 'S', 1)"});
  auto Forma = Abre("TCadClientes");
  const TControl& Nome = *Forma->ControleDoCampo("Nome");
  Sessao.ParaServidor();
  UsuarioQt::Clica(Widget(*Forma, "BtnPrimeiro"));
  ASSERT_EQ(Mensagens.Textos.size(), 1u);
  EXPECT_EQ(Mensagens.Textos[0],
            "A conexão com o servidor foi perdida: o servidor pode ter sido reiniciado. Repita a operação.");
  Sessao.ReiniciaServidor();
  UsuarioQt::Clica(Widget(*Forma, "BtnPrimeiro"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Mostrado(Nome) == "PRIMEIRO"; })) << Mostrado(Nome).toStdString();
  UsuarioQt::Clica(Widget(*Forma, "BtnUltimo"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Mostrado(Nome) == "ULTIMO"; })) << Mostrado(Nome).toStdString();
  EXPECT_EQ(Mensagens.Textos.size(), 1u) << Mensagens.Textos.back();
  Forma->Close();
}

// Without a postal-code base on the server, the first postal code typed
// says so once, in Portuguese, and the address is typed by hand; the next
// postal code says nothing more.
TEST_F(ReinicioXvfb, CepSemBaseAvisaUmaVezEOEnderecoEDigitado) {
  auto Forma = Abre("TCadClientes");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Pesquisa Entidade Pelo Cnpj/Cpf"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Confirma")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  TTelaGenerica::TDetalhe& Enderecos = *Forma->Detalhe("ClienteEndereco");
  UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *Enderecos.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)));
  ASSERT_EQ(Enderecos.DataSet.State(), TDataSetState::dsInsert);
  const TControl& Cep = *Enderecos.Controles.at("CEP");
  for (const char* Codigo : {"01310100", "20040020"}) {
    SCOPED_TRACE(Codigo);
    UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, Cep));
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 9; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Codigo);
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *Enderecos.Controles.at("ENDERECO")));
    UsuarioQt::Digita(QString("RUA ") + Codigo);
    UsuarioQt::Tecla(Qt::Key_Tab);
    EXPECT_EQ(Enderecos.DataSet.FieldByName("Endereco").AsString(), std::string("RUA ") + Codigo);
  }
  // The second search, over the address typed, asks first (answered "Sim") and then fails in silence.
  EXPECT_EQ(Mensagens.Textos, (std::vector<std::string>{"A pesquisa de CEP não está disponível: o servidor não tem a "
                                                        "base de CEPs configurada. Informe o endereço.",
                                                        "Endereço já informado. Refaz Pesquisa ?"}));
  Forma->Close();  // its question to cancel the insert answered "Sim"
}

}  // namespace
