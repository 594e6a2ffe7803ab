// The hourglass in the Qt renderer, offscreen: over every window while a
// save runs on the server (held there by the test), the normal cursor again
// after it and after a refused save, whose message shows without it; the
// wait window and the form under it show it while their routine runs, also
// when the routine fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <cstdlib>
#include <stdexcept>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverAmpulheta = TDriverSemJanela;

// The shape the screen's cursor gives every window; the arrow when none.
Qt::CursorShape CursorDaTela() {
  const QCursor* C = QGuiApplication::overrideCursor();
  return C ? C->shape() : Qt::ArrowCursor;
}

// Message boxes answered with Enter, each with the screen's cursor it showed under.
class TMensagensComCursor : public TServicoInteracao {
public:
  TMensagensComCursor() : FAnterior(InstalaServicoInteracao(this)) {}
  ~TMensagensComCursor() override { InstalaServicoInteracao(FAnterior); }
  int Mostra(const TPedidoMensagem& Pedido) override {
    Textos.push_back(Pedido.Texto);
    Cursores.push_back(CursorDaTela());
    return AplicaResposta(Pedido, TRespostaMensagem{}).value_or(ResultadoModal::Cancela);
  }
  std::vector<std::string> Textos;
  std::vector<Qt::CursorShape> Cursores;

private:
  TServicoInteracao* FAnterior;
};

TEST(TelaAmpulhetaQt, GravacaoSeguradaNoServidorMostraAAmpulheta) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};  // the server in this process, where it is held
  Sessao.Executa({"insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (1, 1, 10, 'NORTE')"});
  TMensagensComCursor Mensagens;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadRegiao"));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  std::vector<Qt::CursorShape> NoServidor;
  Sessao.AoAtender([&](const TMensagem& Pedido) {
    if (Pedido.Tipo == TTipoMensagem::ApplyUpdates) NoServidor.push_back(CursorDaTela());
  });
  // The second save finds its row deleted meanwhile: the server refuses it.
  for (const bool Apagado : {false, true}) {
    SCOPED_TRACE(Apagado);
    DriverAmpulheta::Clica(*Tela.Barra().BotaoAltera());
    DriverAmpulheta::Clica(*Tela.ControleDoCampo("Descricao"));
    DriverAmpulheta::Pressiona(Teclas::VK_END);
    DriverAmpulheta::Digita("X");
    if (Apagado) Sessao.Executa({"delete from REGIAO where PK = 1"});
    NoServidor.clear();
    Mensagens.Cursores.clear();
    DriverAmpulheta::Clica(*Tela.Barra().BotaoGrava());
    EXPECT_EQ(NoServidor, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    if (!Apagado) {
      EXPECT_EQ(Sessao.Valor("select DESCRICAO from REGIAO where PK = 1"), "NORTEX");
      EXPECT_TRUE(Mensagens.Cursores.empty());
    } else {
      EXPECT_EQ(Mensagens.Cursores, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
      EXPECT_EQ(Tela.Barra().Modo(), 2);
    }
  }
  Sessao.AoAtender(nullptr);
  Tela.Barra().BotaoCancela()->Click();
  Tela.Close();
}

TEST(TelaAmpulhetaQt, JanelaDeEsperaEFormEmbaixoComAmpulheta) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  TMensagensComCursor Mensagens;
  bool Falha = false;
  std::vector<Qt::CursorShape> Espera, Embaixo;
  DefinicaoTela Definicao = TelaDaClasse("TCadRegiao");
  Definicao.Botoes.push_back({.Nome = "BtnProcessa", .Caption = "Processa"});
  Definicao.Eventos.push_back({"BtnProcessa", "OnClick", [&](TTelaGenerica& T) {
                                 ExecutaAguardandoMetodo(&T, "Processando o teste", [&] {
                                   QWidget* Janela = JanelaVisivel("Processando");
                                   QWidget* Form = JanelaVisivel(QString::fromUtf8("Região - Consulta"));
                                   Espera.push_back(Janela ? Janela->cursor().shape() : Qt::BlankCursor);
                                   Embaixo.push_back(Form ? Form->cursor().shape() : Qt::BlankCursor);
                                   if (Falha) throw std::runtime_error("Processo do teste falhou");
                                 });
                               }});
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  QWidget* Form = JanelaVisivel(QString::fromUtf8("Região - Consulta"));
  ASSERT_NE(Form, nullptr);
  QAbstractButton* Processa = nullptr;
  for (QAbstractButton* B : Form->findChildren<QAbstractButton*>())
    if (B->text() == "Processa") Processa = B;
  ASSERT_NE(Processa, nullptr);
  for (const bool F : {false, true}) {
    SCOPED_TRACE(F);
    Falha = F;
    Mensagens.Textos.clear();
    Processa->click();
    EXPECT_EQ(Espera, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(Embaixo, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(Form->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Mensagens.Textos.size(), F ? 1u : 0u);
    Espera.clear();
    Embaixo.clear();
  }
  Tela.Close();
}

}  // namespace
