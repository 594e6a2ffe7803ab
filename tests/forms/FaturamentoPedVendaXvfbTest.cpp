// The batch invoicing of sales orders walked on the Qt window by X keys and
// clicks on the demonstration data as `make run` creates it: its open order
// "Reforma da loja" (40 × 0.85 + 60 × 0.35 = 55.00) listed on the station's
// series, marked by Space (the total 55,00, the picture kept beside the
// binary), its plan defined by "&Define Pagto" (one installment at 30
// days), invoiced by F12 answered "Sim", the print set-up cancelled; the
// invoice of 55.00 on series 1 with its receivable at 30 days, the order
// invoiced and out of the list, then Esc closes the screen.
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/FaturamentoPedVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class FaturamentoPedVendaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
  TFaturamentoPedVenda* Faturamento() { return dynamic_cast<TFaturamentoPedVenda*>(Screen().ActiveForm()); }
};

TEST_F(FaturamentoPedVendaXvfb, PedidoDaDemonstracaoMarcadoEFaturado) {
  const std::string Pedido = Sessao.Valor("select PK from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA ="
                                          " 'Reforma da loja'");
  bool Mostrou = false, Perguntou = false, Definiu = false;
  QString Total;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == "Faturamento de Pedidos de Venda"; },
      [&](QWidget& Janela) {
        Mostrou = true;
        TFaturamentoPedVenda* F = Faturamento();
        ASSERT_NE(F, nullptr);
        TKvClientDataSet& Lista = F->cdsPedidosVenda;
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista.Active() && Lista.RecordCount() == 1; }, 30000));
        EXPECT_TRUE(Janela.frameGeometry().width() <= 1366 && Janela.frameGeometry().height() <= 768);
        UsuarioQt::Clica(Widget(*F, "DBGPedidos"));
        UsuarioQt::Tecla(Qt::Key_Space);
        auto& Edit = dynamic_cast<TKvEditNum&>(*F->FindComponent("ENTotalPedidos"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return QString::fromStdString(Edit.Text()).trimmed() == "55,00"; }));
        Total = QString::fromStdString(Edit.Text()).trimmed();
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/FaturamentoPedVenda.png");
        // The order's plan: one installment at 30 days, confirmed on the payment dialog.
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Definição Pagamento do Pedido de Venda"; },
                                  [&](QWidget& Dialogo) {
                                    Definiu = true;
                                    UsuarioQt::Digita("30");
                                    UsuarioQt::Tecla(Qt::Key_Tab);
                                    UsuarioQt::Responde(Dialogo, "Confirma");
                                  });
        UsuarioQt::Clica(Widget(*F, "BtnDefPagto"));
        EXPECT_TRUE(UsuarioQt::Espera([&] {
          return Sessao.Valor("select count(*) from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = " + Pedido) == "1";
        }, 30000));
        UsuarioQt::Clica(Widget(*F, "DBGPedidos"));
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Confirma o Faturamento do(s) Pedido(s) ?"; },
                                  [&](QWidget& Pergunta) {
                                    Perguntou = true;
                                    UsuarioQt::Responde(Pergunta, "Sim");
                                  });
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Configurar Impressão"; },
                                  [](QWidget& Impressao) { UsuarioQt::Responde(Impressao, "Cancela"); });
        UsuarioQt::Tecla(Qt::Key_F12);
        EXPECT_TRUE(UsuarioQt::Espera(
            [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA") == "1" && Lista.RecordCount() == 0; },
            30000));
        UsuarioQt::Clica(Widget(*F, "DBGPedidos"));
        UsuarioQt::Tecla(Qt::Key_Escape);
        // Esc lost on the way would leave the screen open for good.
        QTimer::singleShot(60000, &Janela, [Tela = QPointer<QWidget>(&Janela)] {
          if (!Tela || !Tela->isVisible()) return;
          ADD_FAILURE() << "Esc não fechou o faturamento";
          Tela->close();
        });
      });
  AbreRotinaNomeada("AbreFaturamentoPedVenda", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Perguntou);
  EXPECT_TRUE(Definiu);
  EXPECT_EQ(Sessao.Linhas("select P.NUMEROPARCELA, P.QTDEDIASPARCELA, P.VALOR from DEFINICAOPARCELASPEDIDO P"
                          " join DEFINICAOTITULOPEDIDO D on D.PK = P.FK_DEFINICAOTITULOPEDIDO where D.FK_PEDIDOVENDA = " +
                          Pedido),
            (TLinhas{{"1", "30", "55.00"}}));
  EXPECT_EQ(Total.toStdString(), "55,00");
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N"
                          " join SERIENOTA S on S.PK = N.FK_SERIENOTA"),
            (TLinhas{{"1", "55.00"}}));
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + Pedido), "5");
  // The invoice's receivable from that plan: 55.00 due 30 days after its emission.
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORTOTAL, P.DATAVENCIMENTO - N.DATAEMISSAO"
                          " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"),
            (TLinhas{{"1", "55.00", "30"}}));
}

}  // namespace
