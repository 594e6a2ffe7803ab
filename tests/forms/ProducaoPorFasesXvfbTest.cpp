// The production by phase board on the real window: a click on a phase
// column's cell chooses that phase, the Right key the next one, and Esc
// closes the board.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/producao/ConProducaoPorFases.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Runs the board in a real Qt window against an order seeded in the database. The handler is
// registered first, then the board is opened; the handler clicks a cell, presses keys and copies
// the phase text into locals that the test checks once the opening call returns.
class ProducaoPorFasesXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // Order 800's three phases point at different FASESPRODUCAO rows, so the text alone tells
    // which is chosen: row 811, code 2 on row 71, reads "2 - PINTURA". The third gives the Right
    // key a column to move to.
    Sessao.Executa(
        {"insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'CORTE', 1)",
         "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (71, 2, 'PINTURA', 1)",
         "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (72, 3, 'EMBALAGEM', 1)",
         "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
         " FK_STATUSORDEMPRODUCAO) values (800, 1, 80, '2026-03-02', 'MESA', 10, 1)",
         "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
         " values (810, 800, 70, 1, 4)",
         "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
         " values (811, 800, 71, 2, 2)",
         "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
         " values (812, 800, 72, 3, 1)"});
  }
};

TEST_F(ProducaoPorFasesXvfb, CliqueNaColunaEscolheAFase) {
  std::string AposClique, AposDireita;
  bool Fechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith(QString::fromUtf8("Consulta de Producção por Fase")); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
        // A failed ASSERT returns from this lambda only, not from the test body.
        ASSERT_NE(Form, nullptr);
        auto* Vista = qobject_cast<QTableView*>(Widget(Form->Grid()));
        ASSERT_NE(Vista, nullptr);
        auto& Fase = dynamic_cast<TEdit&>(*Form->FindComponent("EdDescricaoFase"));
        // The sixth column shown after the order's own: "Produção Fase 2".
        const QPoint Celula = Vista->visualRect(Vista->model()->index(0, 7)).center();
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        QTest::mouseClick(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Celula);
        UsuarioQt::Espera([&] { return TextoDoEdit(Widget(Fase)) == QString::fromUtf8("2 - PINTURA"); });
        // Copied whether or not the wait succeeded, so a timeout shows the actual text in the
        // final comparison.
        AposClique = TextoDoEdit(Widget(Fase)).toStdString();
        UsuarioQt::Tecla(Qt::Key_Right);
        UsuarioQt::Espera([&] { return TextoDoEdit(Widget(Fase)) == QString::fromUtf8("3 - EMBALAGEM"); });
        AposDireita = TextoDoEdit(Widget(Fase)).toStdString();
        // The condition is never true, so this waits out its full 300.
        UsuarioQt::Espera([] { return false; }, 300);  // the window repainted
        UsuarioQt::Fotografa(PASTA_SAIDA "/ConProducaoPorFases.png");
        UsuarioQt::Tecla(Qt::Key_Escape);
        Fechou = UsuarioQt::Espera([&] { return Form->ModalResult() != mrNone; });
        // If Esc did not close the board, it is closed here, while Fechou stays false and fails
        // the test.
        if (!Fechou) Form->Close();
      });
  AbreConProducaoPorFases(nullptr, {});
  EXPECT_EQ(AposClique, "2 - PINTURA");
  EXPECT_EQ(AposDireita, "3 - EMBALAGEM");
  EXPECT_TRUE(Fechou);
}

}  // namespace
