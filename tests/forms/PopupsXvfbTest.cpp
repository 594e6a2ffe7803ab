// Button menus and dialogs on an X server of their own, where the window
// manager places the windows: the menu appears on its first press under the
// button, wherever the form's window stands; a dialog shows all its boxes
// whole on the 1366 x 768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// The pop-up menu that opens while the next step runs: where it showed, then closed.
class TMenuAberto {
public:
  TMenuAberto() {
    QObject::connect(&FRelogio, &QTimer::timeout, [this] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!Menu || !Menu->isVisible() || Menu->actions().isEmpty()) return;
      FRelogio.stop();
      Posicao = Menu->geometry();
      Menu->close();
    });
    FRelogio.start(20);
  }
  std::optional<QRect> Posicao;

private:
  QTimer FRelogio;
};

// The widget's bottom left corner on the screen.
QPoint CantoInferior(QWidget* W) { return W->mapToGlobal(QPoint(0, W->height())); }

void Perto(const QPoint& Visto, const QPoint& Esperado) {
  EXPECT_LE((Visto - Esperado).manhattanLength(), 4)
      << Visto.x() << "," << Visto.y() << " longe de " << Esperado.x() << "," << Esperado.y();
}

class PopupsXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // Designed at the screen's corner, centred by the window manager.
    Form.SetBounds(0, 0, 420, 260);
    Form.SetPosition(poScreenCenter);
    Botao = CriaEm<TButton>(Form, Form, "BtnMenu");
    Botao->SetBounds(200, 150, 90, 25);
    Menu = Cria<TPopupMenu>(Form, "pmMenu");
    for (const char* Texto : {"Primeiro", "Segundo"}) {
      auto* Item = Cria<TMenuItem>(Form, std::string("im") + Texto);
      Item->SetCaption(Texto);
      Menu->Items()->Add(Item);
    }
    Botao->OnClick = [this](TComponent*) { MostraMenuBotao(Botao, Menu); };
    Form.FinalizaCarga();
    Form.Show();
    ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  }
  void TearDown() override { Form.Close(); }

  TForm Form{nullptr};
  TButton* Botao = nullptr;
  TPopupMenu* Menu = nullptr;
};

TEST_F(PopupsXvfb, MenuDoBotaoNaPrimeiraVezSobOBotao) {
  QWidget* W = Widget(*Botao);
  ASSERT_NE(W, nullptr);
  ASSERT_NE(W->window()->geometry().topLeft(), QPoint(0, 0));
  for (int Vez = 1; Vez <= 2; ++Vez) {
    SCOPED_TRACE(Vez);
    TMenuAberto Aberto;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Aberto.Posicao.has_value(); }));
    Perto(Aberto.Posicao->topLeft(), CantoInferior(W));
  }
}

// The invoice's "Gera Nota" on the screen's first opening.
TEST_F(PopupsXvfb, GeraNotaNaPrimeiraAberturaDaNota) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  QWidget* W = Widget(*Forma, "BtnGeraNota");
  ASSERT_NE(W, nullptr);
  TMenuAberto Aberto;
  UsuarioQt::Clica(W);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Aberto.Posicao.has_value(); }));
  Perto(Aberto.Posicao->topLeft(), CantoInferior(W));
  Forma->Close();
}

// "Confirma os dados  para Gerar a Nota Fiscal" over one order.
TEST_F(PopupsXvfb, DialogoDaNotaMostraTodasAsCaixas) {
  TKvClientDataSet Pedidos;
  for (const char* Inteiro : {"CalcFK_SerieNota", "CalcFK_TipoCalculoIcms", "CalcFK_TipoFrete",
                              "CalcFK_EntidadeTransportadora", "CalcTotalVolumes"})
    Pedidos.FieldDefs.push_back({.Name = Inteiro, .DataType = TFieldType::ftInteger});
  for (const char* Real :
       {"CalcValorFrete", "CalcValorSeguro", "CalcValorDespAcessoria", "CalcPesoBruto", "CalcPesoLiquido"})
    Pedidos.FieldDefs.push_back({.Name = Real, .DataType = TFieldType::ftFloat});
  for (const auto& [Texto, Tamanho] : {std::pair{"CalcNumeroNota", 10},
                                       {"CalcEspecie", 60},
                                       {"CalcMarca", 60},
                                       {"CalcNumero", 60},
                                       {"CalcPlaca", 8},
                                       {"CalcUFPlaca", 2}})
    Pedidos.FieldDefs.push_back({.Name = Texto, .DataType = TFieldType::ftString, .Size = Tamanho});
  Pedidos.CreateDataSet();
  Pedidos.Append();
  Pedidos.Post();
  TConfirmaDadosNota Dialogo(nullptr, Pedidos);
  Dialogo.Show();
  QWidget* Janela = Renderizador.Widget(Dialogo);
  ASSERT_NE(Janela, nullptr);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Janela->isVisible(); }));
  UsuarioQt::Espera([] { return false; }, 200);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  for (TControl* C : Dialogo.Controls()) {
    QWidget* W = Widget(*C);
    if (!W || !C->Visible()) continue;
    const QRect NaJanela(W->mapTo(Janela, QPoint(0, 0)), W->size());
    EXPECT_TRUE(Janela->rect().contains(NaJanela)) << C->Name();
  }
  Dialogo.Close();
}

}  // namespace
