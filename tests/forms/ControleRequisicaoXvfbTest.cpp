// The requisition control through the Qt windows on the demonstration data
// as the database tool loads it: requisition 1, whose two items arrive
// without control lines, its screws delivered whole by the sale's stock exit
// (operation 2) by mouse and keys, the nuts left pending, all saved by
// "&Confirma"; the window within the screen (its picture kept beside the
// binary).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "forms/estoque/CadControleRequisicao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ControleRequisicaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNoControle(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(ControleRequisicaoXvfb, ParafusosEntreguesPelaJanela) {
  auto Forma = Abre("TCadControleRequisicao");
  auto& Tela = dynamic_cast<TCadControleRequisicao&>(*Forma);
  QWidget* Janela = Widget(*Forma, "DbLCBRequisicao")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  DigitaNoControle(Tela, "DbLCBRequisicao", "1");
  UsuarioQt::Clica(Widget(Tela, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Tela.ItensAbertos(); }));
  ASSERT_EQ(Tela.cdsItensRequisicao.RecordCount(), 2);
  ASSERT_EQ(Tela.cdsItensRequisicao.FieldByName("CODIGOITEM").AsInteger(), 1);
  EXPECT_EQ(Tela.Pendente(), TDecimal::DeTexto("5"));
  UsuarioQt::Clica(Widget(Tela, "BtnAlteraControle"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Tela.TBarDControleRequisicao->EditandoItem(); }));
  DigitaNoControle(Tela, "DbLCBSituacao", "4");
  DigitaNoControle(Tela, "DbENQuantidade", "5");
  DigitaNoControle(Tela, "DBLCBOpFiscaEstoque", "2");
  UsuarioQt::Clica(Widget(Tela, "BtnGravaControle"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Tela.TBarDControleRequisicao->EditandoItem(); }));
  EXPECT_EQ(Tela.Pendente(), TDecimal());
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadControleRequisicao.png");
  UsuarioQt::Clica(Widget(Tela, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Tela.ItensAbertos(); }));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, S.CODIGO, C.QUANTIDADE, coalesce(O.CODIGOOPFISICAESTOQUE, 0)"
                          " from CONTROLEREQUISICAO C join ITENSREQUISICAO I on I.PK = C.FK_ITENSREQUISICAO"
                          " join REQUISICAO R on R.PK = I.FK_REQUISICAO"
                          " join SITUACAOREQUISICAO S on S.PK = C.FK_SITUACAOREQUISICAO"
                          " left join OPFISICAESTOQUE O on O.PK = C.FK_OPFISICAESTOQUE"
                          " where R.FK_EMPRESAS = 1 and R.CODIGO = 1 order by I.CODIGOITEM"),
            (TLinhas{{"1", "4", "5.000000", "2"}, {"2", "1", "20.000000", "0"}}));
  Forma->Close();
}

}  // namespace
