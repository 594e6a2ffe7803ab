// The billing of rental periods on the Qt window over the demonstration
// data as it is made: customer 1's period of two drills at 45.00 found,
// marked with Space and billed with a click into a service invoice of 90.00
// with its ISS of 2 % withheld (1.80, total 88.20) and three installments
// of 29.40, the period then gone from the list; no message box on the way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/FaturaPeriodosLocacao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class FaturaPeriodosLocacaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(FaturaPeriodosLocacaoXvfb, PeriodoMarcadoEFaturado) {
  auto Forma = Abre("TFaturaPeriodosLocacao");
  auto& Fatura = dynamic_cast<TFaturaPeriodosLocacao&>(*Forma);
  Fatura.Prepara();
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& Periodos = Fatura.cdsPeriodosLocacao;
  UsuarioQt::Clica(Widget(*Forma, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Periodos.Active() && Periodos.RecordCount() == 1; }));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Fatura.cdsConsultaItensLocacao.Active(); }));
  EXPECT_EQ(Fatura.cdsConsultaItensLocacao.FieldByName("CalcValorTotal").AsBCD().ParaTexto(), "90.0000");
  UsuarioQt::Clica(Widget(*Forma, "DBGPeriodosLocacao"));
  UsuarioQt::Tecla(Qt::Key_Space);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Periodos.FieldByName("CalcMarcado").AsString() == "X"; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/FaturaPeriodosLocacao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor("select count(*) from PERIODOCOBRANCA where FK_NOTAFISCALSAIDA is not null") == "1";
  }));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Periodos.Active() && Periodos.RecordCount() == 0; }));
  const std::string Nota = Sessao.Valor("select FK_NOTAFISCALSAIDA from PERIODOCOBRANCA");
  EXPECT_EQ(Sessao.Linhas("select VALORSERVICO, VALORISS, TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + Nota),
            (TLinhas{{"90.00", "1.80", "88.20"}}));
  EXPECT_EQ(Sessao.Linhas("select P.VALORPARCELA from PARCPAGARRECEBER P"
                          " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " where T.FK_NOTAFISCALSAIDA = " +
                          Nota + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"29.40"}, {"29.40"}, {"29.40"}}));
}

}  // namespace
