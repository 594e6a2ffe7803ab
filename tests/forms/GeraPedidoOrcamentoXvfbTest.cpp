// The order generation from quotations walked on the Qt windows by X keys
// and clicks on the demonstration data: the demonstration's open quotation
// marked by Space with its total shown (the picture kept beside the binary),
// "&Confirma" making its order, whose key the caller receives; the order
// carries the quotation's items, prices, installments and seller.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "forms/balcao/GeraPedidoOrcamento.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class GeraPedidoOrcamentoXvfb : public TTelasXvfb {
protected:
  // The demonstration database as `make run` creates it.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(GeraPedidoOrcamentoXvfb, OrcamentoDaDemonstracaoViraPedido) {
  QString Total;
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Gera Pedido pelo Orçamento"); },
      [&](QWidget&) {
        auto* G = dynamic_cast<TGeraPedidoOrcamento*>(Screen().ActiveForm());
        ASSERT_NE(G, nullptr);
        Mostrou = true;
        QWidget* Grade = Widget(*G->DBGSelecaoOrcamentos);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grade; }));
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*G->ENTotalOrcamento)).trimmed() == "155,00"; }));
        Total = TextoDoEdit(Widget(*G->ENTotalOrcamento)).trimmed();
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/GeraPedidoOrcamento.png");
        UsuarioQt::Clica(Widget(dynamic_cast<TControl&>(*G->FindComponent("BtnConfirma"))));
      });
  std::string Pedidos;
  EXPECT_TRUE(AbreGeraPedidoOrcamento(nullptr, Pedidos));
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Total.toStdString(), "155,00");
  EXPECT_EQ(Pedidos, Sessao.Valor("select PK || ';' from PEDIDOVENDA where FK_ORCAMENTO is not null"));
  // 100 x 0.85 = 85.00 and 200 x 0.35 = 70.00; 155.00 in 77.50 and 77.50.
  EXPECT_EQ(
      Sessao.Linhas("select I.CODIGOITEM, G.CODIGOPRODUTO, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL,"
                    " coalesce(I.FK_NATUREZAFISCAL, 0) > 0 from ITENSPEDIDOVENDA I"
                    " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA"
                    " where P.FK_ORCAMENTO is not null order by I.CODIGOITEM"),
      (TLinhas{{"1", "01.001.0001", "100.000000", "0.850000", "85.00", "True"},
               {"2", "01.002.0001", "200.000000", "0.350000", "70.00", "True"}}));
  EXPECT_EQ(Sessao.Valor("select P.TOTALLIQUIDO || ' ' || (select list(D.NUMEROPARCELA || ':' || D.VALOR, ' ')"
                         " from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
                         " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = P.PK) || ' ' || V.NOME"
                         " from PEDIDOVENDA P join VENDEDORPEDIDOVENDA VP on VP.FK_PEDIDOVENDA = P.PK"
                         " join VENDEDOR V on V.PK = VP.FK_VENDEDOR where P.FK_ORCAMENTO is not null"),
            "155.00 1:77.50 2:77.50 Carlos Pereira");
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where FK_EMPRESAS = 1 and CODIGO = 1"), "5");
}

}  // namespace
