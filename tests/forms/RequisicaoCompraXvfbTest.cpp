// The purchase requisition through the Qt window on the demonstration data
// as the database tool loads it: a new requisition of the first screw typed
// by mouse and keys, its description from the product, saved numbered after
// the demonstration's pending one, the window within the screen. Its
// picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class RequisicaoCompraXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNaRequisicao(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// 50 of "01.001.0001" for cost centre 1, needed in 20 days.
TEST_F(RequisicaoCompraXvfb, RequisicaoDigitadaEGravadaPelaJanela) {
  auto Forma = Abre("TCadRequisicaoCompra", 0);
  QWidget* Janela = Widget(*Forma, "DBEDCodigo")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  DigitaNaRequisicao(*Forma, "DbLCBProduto", "01.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Forma->DataSet().FieldByName("DescricaoProduto").AsString() == "Parafuso sextavado 1/4 x 2 pol"; }));
  DigitaNaRequisicao(*Forma, "DBEDQuantidade", "50");
  DigitaNaRequisicao(*Forma, "DbLCBCentroCusto", "1");
  DigitaNaRequisicao(*Forma, "DBEDDataLimite", QString::fromStdString(FormatDateTime("ddmmyyyy", Date() + 20)));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // Saved, the next requisition is begun at once.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("DescricaoProduto").AsString().empty(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadRequisicaoCompra.png");
  EXPECT_EQ(Sessao.Linhas("select R.CODIGO, G.CODIGOPRODUTO, R.QUANTIDADE, C.CODIGOCENTROCUSTO, R.DATALIMITE - R.DATA"
                          " from REQUISICAOCOMPRA R join GRADEPRODUTO G on G.PK = R.FK_GRADEPRODUTO"
                          " join CENTROCUSTO C on C.PK = R.FK_CENTROCUSTO"
                          " where R.FK_EMPRESAS = 1 order by R.CODIGO"),
            (TLinhas{{"1", "01.001.0002", "200.000000", "1", "15"}, {"2", "01.001.0001", "50.000000", "1", "20"}}));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Deseja Cancelar a Operação ?"); },
                            [](QWidget& Questao) { EXPECT_TRUE(UsuarioQt::Responde(Questao, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

}  // namespace
