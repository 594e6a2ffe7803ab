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
#include "tests/forms/SessaoTelas.h"

namespace {

class TelasXvfb : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)"});
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe) {
    std::unique_ptr<TTelaGenerica> Forma(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Forma->Abre(0));
    Forma->Show();
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != nullptr; }));
    return Forma;
  }
  QWidget* Widget(TTelaGenerica& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    return C ? UsuarioQt::Widget(Renderizador, *C) : nullptr;
  }

  TTelaVirtual Tela;
  TRenderizadorQtTeste Renderizador;
  // Messages are windows of their own, answered by the user.
  TInteracaoJanelas Janelas;
  TSessaoTelas Sessao;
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
