// The order situation dialog through the Qt windows: the order typed and
// searched, code 3 typed on a partly invoiced order answered "Não" through
// the question's window (the old code back, the reason box locked), then
// "Sim" with a reason; the dialog opened from the main menu stays for the
// next order.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/vendas/MudaStatusVenda.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class MudaSituacaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into MOTIVOCANCELAMENTOVENDA (PK, CODIGO, DESCRICAO) values (2, 2, 'PRAZO')",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                    " DATAEMISSAO, TOTALLIQUIDO) values (5, 1, 10, 6, 105, '2026-03-01', 400)"});
  }
  // A click on the box's edit, its text replaced by the one typed, and Tab.
  void Digita(TKvDbLookupComboBox& Caixa, const QString& Texto) {
    QWidget* Edit = Widget(*Caixa.Edit());
    UsuarioQt::Clica(Edit);
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(MudaSituacaoXvfb, PedidoParcialCanceladoPelaJanelaDaQuestao) {
  int Questoes = 0;
  bool MotivoTravadoNoNao = false, MotivoLivreNoSim = false, CaixaVazia = false;
  QString SituacaoNoNao;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Muda SituaçãoPedido Venda"); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TMudaStatusPedidoVenda*>(Screen().ActiveForm());
        ASSERT_NE(Form, nullptr);
        Digita(*Form->DbLCBDocumento, "105");
        UsuarioQt::Clica(Widget(*Form->BtnPesquisa));
        for (const char* Resposta : {"Não", "Sim"}) {
          UsuarioQt::QuandoAparecer(
              [](const QString& T) {
                return T == QString::fromUtf8("Pedido já faturado parcialmente. Deseja cancelar assim mesmo ?");
              },
              [&, Resposta](QWidget& Questao) {
                ++Questoes;
                EXPECT_TRUE(UsuarioQt::Responde(Questao, QString::fromUtf8(Resposta)));
              });
          Digita(*Form->DBLCBNovaSituacao, "3");
          UsuarioQt::Espera([&] { return Questoes == (Resposta[0] == 'N' ? 1 : 2); });
          QWidget* Motivo = Widget(*Form->DBLCBLbMotivoCancelamento->Edit());
          if (Resposta[0] == 'N') {
            SituacaoNoNao = qobject_cast<QLineEdit*>(Widget(*Form->DBLCBNovaSituacao->Edit()))->text();
            MotivoTravadoNoNao = !Motivo->isEnabled();
          } else {
            MotivoLivreNoSim = Motivo->isEnabled();
          }
        }
        Digita(*Form->DBLCBLbMotivoCancelamento, "2");
        UsuarioQt::Clica(Widget(*Form->BtnConfirma));
        CaixaVazia = UsuarioQt::Espera(
            [&] { return qobject_cast<QLineEdit*>(Widget(*Form->DbLCBDocumento->Edit()))->text().isEmpty(); });
        UsuarioQt::Clica(Widget(*Form->BtnSair));
      });
  AbreMudaStatusPedidoVenda(nullptr, 0);
  EXPECT_EQ(Questoes, 2);
  EXPECT_EQ(SituacaoNoNao.toStdString(), "6");
  EXPECT_TRUE(MotivoTravadoNoNao);
  EXPECT_TRUE(MotivoLivreNoSim);
  EXPECT_TRUE(CaixaVazia);
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO || ' ' || FK_MOTIVOCANCELAMENTOVENDA from PEDIDOVENDA where PK = 5"),
            "3 2");
}

}  // namespace
