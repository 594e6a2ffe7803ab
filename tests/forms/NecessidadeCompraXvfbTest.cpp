// The purchase needs through the Qt windows on the demonstration data as
// the database tool loads it: the selection confirmed by mouse, the needs
// screen proposing the first screw below its minimum of 500 (its picture
// kept beside the binary), Alt+C saving a pending requisition of each
// marked product with a quantity, the screw's at its suggestion.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "client/RotinasAbertura.h"
#include "forms/compras/NecessidadeCompra.h"
#include "forms/compras/SelecaoNecessidadeCompra.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class NecessidadeCompraXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  static bool TituloNecessidade(const QString& T, const char* Esperado) { return T == QString::fromUtf8(Esperado); }
};

}  // namespace

TEST_F(NecessidadeCompraXvfb, ProporcionaEGravaARequisicaoDoParafuso) {
  std::string Sugerida;
  bool Gravou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return TituloNecessidade(T, "Seleção de Necessidade de Compra"); }, [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelecaoNecessidadeCompra*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return TituloNecessidade(T, "Necessidade de Compra"); }, [&](QWidget& Janela) {
              auto* N = dynamic_cast<TNecessidadeCompra*>(Screen().ActiveForm());
              ASSERT_NE(N, nullptr);
              ASSERT_TRUE(UsuarioQt::Espera([&] { return N->cdsNecessidade.Active(); }));
              ASSERT_TRUE(N->cdsNecessidade.Locate("CODIGOPRODUTO", {TValor::Texto("01.001.0001")}, 0));
              Sugerida = N->cdsNecessidade.FieldByName("CalcQtdeSugerida").AsBCD().ComEscala(6).ParaTexto();
              EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry()));
              UsuarioQt::Fotografa(PASTA_SAIDA "/NecessidadeCompra.png");
              UsuarioQt::Tecla(Qt::Key_C, Qt::AltModifier);
              Gravou = UsuarioQt::Espera([&] { return N->ModalResult() == mrOk; }, 20000);
            });
        UsuarioQt::Clica(Widget(*dynamic_cast<TControl*>(Selecao->FindComponent("BtnConfirma"))));
        Selecao->Close();
      });
  AbreRotina("AbreSelecaoNecessidadeCompra", nullptr, {TValorAbertura(0)});
  EXPECT_TRUE(Gravou);
  ASSERT_FALSE(Sugerida.empty());
  EXPECT_NE(Sugerida, "0.000000");
  EXPECT_EQ(Sessao.Linhas("select R.QUANTIDADE from REQUISICAOCOMPRA R join GRADEPRODUTO G on G.PK = R.FK_GRADEPRODUTO"
                          " where R.FK_EMPRESAS = 1 and G.CODIGOPRODUTO = '01.001.0001'"),
            (TLinhas{{Sugerida}}));
}
