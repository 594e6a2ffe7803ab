// A user's cash movement kinds walked on the Qt windows by X keys and clicks
// on the demonstration data: the administrator picked, "Seleção" unmarking
// every kind by the keypad's minus and marking the withdrawal and the
// closing by Space, "&Confirma" saving the two; picked again, the opening
// marked back on the selection by Space and saved (the list's
// picture kept beside the binary).
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class TiposMovimentoUsuarioXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  std::string TiposDoAdministrador() {
    return Sessao.Valor(
        "select coalesce(list(T.CODIGO, ' '), '-') from (select T.CODIGO from OPERADORPORTIPOMOVIMENTO O"
        " join TIPOMOVIMENTOCAIXA T on T.PK = O.FK_TIPOMOVIMENTO join USUARIOS U on U.PK = O.FK_USUARIOS"
        " where U.NOME = 'ADMINISTRADOR' order by T.CODIGO) T");
  }
  // "&Pesquisa" on the user typed, waited for the list.
  void PesquisaUsuario(const QString& Codigo) {
    UsuarioQt::Clica(Do("DBLCUsuario"));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Codigo);
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Clica(Do("BtnPesquisa"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnSelecao") && Do("BtnSelecao")->isEnabled(); }));
  }
  // "Seleção" clicked, Passos run on the selection, then its "&Confirma".
  void Seleciona(bool& Mostrou, std::function<void()> Passos) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Seleção de Operações de Caixa"; },
                              [&, Passos](QWidget&) {
                                Mostrou = true;
                                UsuarioQt::Clica(Do("DBGOperacoes"));
                                Passos();
                                UsuarioQt::Clica(Do("BtnConfirma"));
                              });
    UsuarioQt::Clica(Do("BtnSelecao"));
  }
};

TEST_F(TiposMovimentoUsuarioXvfb, SelecaoDosTiposDoUsuario) {
  ASSERT_EQ(TiposDoAdministrador(), "1 2 3 4 5 7");
  const QString Codigo =
      QString::fromStdString(Sessao.Valor("select CODIGOUSUARIO from USUARIOS where NOME = 'ADMINISTRADOR'"));
  std::string Salvos;
  bool Mostrou = false, Primeira = false, Segunda = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == "Definição de Movimento de Caixa por Usuários"; },
      [&](QWidget&) {
        Mostrou = true;
        PesquisaUsuario(Codigo);
        Seleciona(Primeira, [] {
          UsuarioQt::Tecla(Qt::Key_Minus, Qt::KeypadModifier);
          UsuarioQt::Tecla(Qt::Key_Down);
          UsuarioQt::Tecla(Qt::Key_Down);
          UsuarioQt::Tecla(Qt::Key_Space);
          for (int I = 0; I < 3; ++I) UsuarioQt::Tecla(Qt::Key_Down);
          UsuarioQt::Tecla(Qt::Key_Space);
        });
        UsuarioQt::Clica(Do("BtnConfirma"));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnPesquisa") && Do("BtnPesquisa")->isEnabled(); }));
        Salvos = TiposDoAdministrador();
        PesquisaUsuario(Codigo);
        // The selection opens on the first kind, the opening.
        Seleciona(Segunda, [] { UsuarioQt::Tecla(Qt::Key_Space); });
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/TiposMovimentoUsuario.png");
        UsuarioQt::Clica(Do("BtnConfirma"));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnPesquisa") && Do("BtnPesquisa")->isEnabled(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreCadTipoMovtoCaixaUsusario", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Primeira);
  EXPECT_TRUE(Segunda);
  EXPECT_EQ(Salvos, "3 7");
  EXPECT_EQ(TiposDoAdministrador(), "1 3 7");
}

}  // namespace
