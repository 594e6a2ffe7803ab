// The lot and serial-number movement queries through the Qt windows on the
// demonstration data: the product or the family and the serial number
// typed, "Consulta" clicked; the result's lists read from the shown grids,
// Down in the lots moving the movements to the next lot; Esc closes the
// result and "Cancela" the selection. Each form fits the screen uncut.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/estoque/ConMovtoLoteProduto.h"
#include "forms/estoque/ConMovtoNumeroSerie.h"
#include "platform/data/Field.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class MovtoLoteSerieXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
  // The shown texts of the grid's column, row by row, as the Qt view holds them.
  static std::string Coluna(QTableView& Vista, int Coluna) {
    std::string R;
    for (int L = 0; L < Vista.model()->rowCount(); ++L)
      R += (R.empty() ? "" : " ") + Vista.model()->index(L, Coluna).data().toString().toStdString();
    return R;
  }
  QTableView* Vista(const TControl& Grade) { return qobject_cast<QTableView*>(Widget(Grade)); }
  // The selection of that caption keyed in by Preenche, "Consulta" clicked,
  // the result read by Le and closed with Esc, then "Cancela".
  template <class TSel, class TCon>
  void Percorre(const char* CaptionSel, const char* CaptionCon, const std::function<void(TSel&)>& Preenche,
            const std::function<void(TCon&)>& Le, const std::function<void(TComponent*)>& AbreSel) {
    bool ResultadoFechou = false, SelecaoFechou = false, Lido = false;
    UsuarioQt::QuandoAparecer([CaptionSel](const QString& T) { return T == QString::fromUtf8(CaptionSel); },
                              [&](QWidget&) {
                                auto* Selecao = dynamic_cast<TSel*>(Screen().ActiveForm());
                                ASSERT_NE(Selecao, nullptr);
                                Preenche(*Selecao);
                                UsuarioQt::QuandoAparecer(
                                    [CaptionCon](const QString& T) { return T == QString::fromUtf8(CaptionCon); },
                                    [&](QWidget&) {
                                      auto* Resultado = dynamic_cast<TCon*>(Screen().ActiveForm());
                                      ASSERT_NE(Resultado, nullptr);
                                      Le(*Resultado);
                                      Lido = true;
                                      UsuarioQt::Tecla(Qt::Key_Escape);
                                      ResultadoFechou =
                                          UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
                                    });
                                UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
                                UsuarioQt::Espera([&] { return Widget(*Selecao)->isActiveWindow(); }, 30000);
                                UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
                                SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
                              });
    AbreSel(nullptr);
    EXPECT_TRUE(Lido);
    EXPECT_TRUE(ResultadoFechou);
    EXPECT_TRUE(SelecaoFechou);
  }
};

// The paint's lots L-001 (8 entered) and L-002 (4): the first lot's
// movement in the warehouse, then Down in the lots shows the second's.
TEST_F(MovtoLoteSerieXvfb, LotesDaTintaPelasTeclas) {
  std::string Lotes, Primeiro, Segundo;
  Percorre<TSelConMovtoLoteProduto, TConMovtoLoteProduto>(
      "Seleção Consulta Movimento de Lote de Produto", "Consulta de Movimento de Lote de Produto",
      [&](TSelConMovtoLoteProduto& S) {
        UsuarioQt::Clica(Widget(*S.DBLCProduto->Edit()));
        UsuarioQt::Digita("01.003.0001");
        UsuarioQt::Tecla(Qt::Key_Tab);
      },
      [&](TConMovtoLoteProduto& C) {
        QTableView* L = Vista(*C.GrdLotes);
        QTableView* M = Vista(*C.GrdMovimentos);
        ASSERT_NE(L, nullptr);
        ASSERT_NE(M, nullptr);
        UsuarioQt::Espera([&] { return L->isVisible() && L->model()->rowCount() == 2 && M->model()->rowCount() == 1; });
        Lotes = Coluna(*L, 0);
        Primeiro = Coluna(*M, 1) + " " + Coluna(*M, 2) + " " + Coluna(*M, 3) + " " + Coluna(*M, 4);
        UsuarioQt::Clica(L);
        UsuarioQt::Tecla(Qt::Key_Down);
        UsuarioQt::Espera([&] { return C.cdsLoteProduto.FieldByName("NUMERO").AsString() == "L-002"; });
        UsuarioQt::Espera([&] { return Coluna(*M, 4) == "4,000"; });
        Segundo = Coluna(*M, 4);
      },
      [](TComponent* Dono) { AbreSelConMovtoLoteProduto(Dono); });
  EXPECT_EQ(Lotes, "L-001 L-002");
  EXPECT_EQ(Primeiro, "Lcto Estoque Avulso NF 1003 E 8,000");
  EXPECT_EQ(Segundo, "4,000");
}

// The drill's family and FI-0002 typed: its one number and its entry into
// own stock; the other parties' lists empty.
TEST_F(MovtoLoteSerieXvfb, NumeroDeSerieDaFuradeira) {
  std::string Numeros, Proprio, Terceiros;
  Percorre<TSelConMovtoNumeroSerie, TConMovtoNumeroSerie>(
      "Seleção Consulta Movimento de Número de Série", "Consulta de Movimento dos Números de Série",
      [&](TSelConMovtoNumeroSerie& S) {
        UsuarioQt::Clica(Widget(*S.DBLCProduto->Edit()));
        UsuarioQt::Digita("01.003");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Clica(Widget(*S.EdNumeroSerie));
        UsuarioQt::Digita("FI-0002");
      },
      [&](TConMovtoNumeroSerie& C) {
        QTableView* N = Vista(*C.GrdNumerosSerie);
        QTableView* P = Vista(*C.GrdMovtoProprio);
        QTableView* T = Vista(*C.GrdMovtoDeTerceiros);
        ASSERT_NE(N, nullptr);
        UsuarioQt::Espera([&] { return N->isVisible() && N->model()->rowCount() == 1 && P->model()->rowCount() == 1; });
        Numeros = Coluna(*N, 0);
        Proprio = Coluna(*P, 1) + " " + Coluna(*P, 3) + " " + Coluna(*P, 5);
        Terceiros = std::to_string(T->model()->rowCount());
      },
      [](TComponent* Dono) { AbreSelConMovtoNumeroSerie(Dono); });
  EXPECT_EQ(Numeros, "FI-0002");
  EXPECT_EQ(Proprio, "E NF 1003 Lcto Estoque Avulso");
  EXPECT_EQ(Terceiros, "0");
}

// Each selection and result fits the screen, with no control covering
// another nor a caption cut.
TEST_F(MovtoLoteSerieXvfb, CadaTelaCabeNaTelaSemCortes) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  const std::vector<std::function<TForm*()>> Telas = {
      [] { return new TSelConMovtoLoteProduto(nullptr); }, [] { return new TConMovtoLoteProduto(nullptr); },
      [] { return new TSelConMovtoNumeroSerie(nullptr); }, [] { return new TConMovtoNumeroSerie(nullptr); }};
  for (const auto& Cria : Telas) {
    std::unique_ptr<TForm> Forma(Cria());
    SCOPED_TRACE(Forma->ClassName());
    Forma->Show();
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    EXPECT_TRUE(UsuarioQt::Espera([Janela] {
      return Janela->windowHandle() && Janela->windowHandle()->isExposed() &&
             Janela->frameGeometry().size() != Janela->size();
    }));
    EXPECT_TRUE(Area.contains(Janela->frameGeometry()))
        << Janela->frameGeometry().width() << " x " << Janela->frameGeometry().height();
    for (const std::string& F : FalhasDisposicao(*Forma)) ADD_FAILURE() << F;
    for (QLabel* L : Janela->findChildren<QLabel*>())
      if (L->isVisibleTo(Janela) && !L->text().isEmpty() && !L->wordWrap()) {
        EXPECT_LE(L->sizeHint().width(), L->width()) << L->text().toStdString();
      }
    Forma->Close();
  }
}

}  // namespace
