// A standalone service typed on the Qt window over the demonstration data
// as it is made: customer 1, "Manutenção preventiva" twice at 85,50 makes
// 171,00; the first code of the company's numbering; no message box on the way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ServicosAvulsosXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // Without a display no window can be shown, so the test stops before the data is loaded.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // Read again after the load, so that the screen works with the demonstration company's
    // settings and not with those read earlier.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(ServicosAvulsosXvfb, ServicoDigitadoEGravado) {
  auto Forma = Abre("TCadServicosAvulsos");
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  // The frame is measured too, so a title bar or border off the usable screen area fails.
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Watches for message windows by title from here on. One that appears is recorded as a failure
  // with its text and answered, so that it does not hold up the rest of the run.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& D = Forma->DataSet();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  // The window handles its events in its own time, so each result is waited for before the next
  // step depends on it.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return D.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCFK_Entidades", "1");
  Preenche(*Forma, "DBLCFK_GradeProduto", "03.001.0001");
  // The service must have filled in the description before the quantity is typed.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return D.FieldByName("DESCRICAO").AsString() == "Manutenção preventiva"; }));
  Preenche(*Forma, "DBEDQuantidade", "2");
  Preenche(*Forma, "DBEDValorUnitario", "85,50");
  // 2 × 85,50 = 171,00, typed with a comma and read back with a point.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return D.FieldByName("VALORTOTAL").AsBCD().ParaTexto() == "171.00"; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ServicosAvulsos.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // Waits for the row itself; the count of 1 also relies on the demonstration data holding no such
  // service.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from SERVICOSAVULSOS") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select S.CODIGO, E.CODIGO, G.CODIGOPRODUTO, S.QUANTIDADE, S.VALORUNITARIO, S.VALORTOTAL"
                          " from SERVICOSAVULSOS S join ENTIDADES E on E.PK = S.FK_ENTIDADES"
                          " join GRADEPRODUTO G on G.PK = S.FK_GRADEPRODUTO"),
            (TLinhas{{"1", "1", "03.001.0001", "2.000000", "85.500000", "171.00"}}));
}

}  // namespace
