// Rows of edits made at run time drawn offscreen, kept as a PNG picture
// beside the test program: the box clips the rows scrolled out, and the
// mouse wheel scrolls them, never past the first or the last row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/Repeticao.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {

// Scrolls ten rows of three edits with the mouse wheel and compares the box's position and the Qt
// edits with the screen's model after every turn. The definition here has a single repetition and
// no data set, so the test adds the rows and fills them itself. The box's Qt widget is found as
// the parent of the most line edits, and wheel events are sent straight to it. The scroll position
// carries over from one case to the next, so their order matters.
const DefinicaoTela& TelaParcelasQt() {
  static const DefinicaoTela Tela{
      .Classe = "TDefinePagtoTeste",
      .Caption = "Definição Pagamento",
      .Tipo = TTipoTela::Parametros,
      .Repeticoes = {{.Nome = "Parcelas",
                      .Colunas = {{.Nome = "EnParcela", .Titulo = "Parc.", .Picture = "99", .Largura = 37,
                                   .SoLeitura = true},
                                  {.Nome = "EnDias", .Titulo = "Dias", .Picture = "999", .Largura = 50},
                                  {.Nome = "EnValor", .Titulo = "Valor", .Picture = "99.999.999,99", .Largura = 120}}}},
  };
  return Tela;
}

// The widget that holds the most line edits: the box's area.
QWidget* AreaDasLinhas(QWidget& Janela) {
  std::map<QWidget*, int> Edits;
  for (QLineEdit* E : Janela.findChildren<QLineEdit*>()) ++Edits[E->parentWidget()];
  QWidget* Area = nullptr;
  // A tie keeps the parent met first, and a window without line edits gives null. Edits[Area] adds
  // no entry, as Area is already a key by then.
  for (const auto& [W, N] : Edits)
    if (!Area || N > Edits[Area]) Area = W;
  return Area;
}

}  // namespace

TEST(TelaRepeticaoQt, RodaRolaAsLinhasEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TTelaGenerica Tela(nullptr, TelaParcelasQt());
  TRepeticao& Parcelas = *Tela.Repeticao("Parcelas");
  for (int I = 0; I < 10; ++I) {
    Parcelas.Adiciona();
    dynamic_cast<TKvEditNum&>(*Parcelas.Controle(I, "EnParcela")).AtribuiAsInteger(I + 1);
    dynamic_cast<TKvEditNum&>(*Parcelas.Controle(I, "EnDias")).AtribuiAsInteger(30 * I);
    dynamic_cast<TKvEditNum&>(*Parcelas.Controle(I, "EnValor")).AtribuiAsFloat(100);
  }
  Tela.Show();
  QWidget* Janela = JanelaVisivel(QString::fromUtf8("Definição Pagamento"));
  ASSERT_NE(Janela, nullptr);
  QWidget* Area = AreaDasLinhas(*Janela);
  ASSERT_NE(Area, nullptr);
  EXPECT_EQ(Area->height(), Parcelas.Caixa().Height());
  // The parcel column is read only, so the focus starts on the days of the first row.
  EXPECT_EQ(Tela.ActiveControl(), Parcelas.Controle(0, "EnDias"));

  // One notch moves 30 and the ends limit it: 0 to 30, then 30 + 60 = 90 held at 49, then 49 - 30
  // = 19, then 19 - 90 held at 0.
  const struct {
    const char* Caso;
    int Graus;  // eighths of a degree: 120 a notch, forward
    int Posicao;
  } Casos[] = {
      {"mostrada, o foco nos dias da primeira linha: o começo", 0, 0},
      {"um dente para trás", -120, 30},
      {"mais dois: o fundo da última linha no da caixa", -240, 49},
      {"um para a frente", 120, 19},
      {"mais três: no começo", 360, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Graus != 0) {
      QWheelEvent Roda(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, C.Graus), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
      // sendEvent delivers the event before it returns, so the position can be read at once; the
      // event stays owned by this block.
      QApplication::sendEvent(Area, &Roda);
    }
    EXPECT_EQ(Parcelas.Caixa().Posicao(), C.Posicao);
    // Each row's edits where the model has them.
    for (QLineEdit* E : Area->findChildren<QLineEdit*>()) {
      const TWinControl* Edit = nullptr;
      for (int I = 0; I < Parcelas.Quantidade() && !Edit; ++I)
        for (const char* Coluna : {"EnParcela", "EnDias", "EnValor"})
          if (Parcelas.Controle(I, Coluna)->Left() == E->x() && Parcelas.Controle(I, Coluna)->Top() == E->y())
            Edit = Parcelas.Controle(I, Coluna);
      // Null here means that an edit in the window lies where no control of the model does; the
      // message gives its coordinates.
      EXPECT_NE(Edit, nullptr) << E->x() << "," << E->y();
    }
  }
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaParcelas.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
