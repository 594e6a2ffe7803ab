// The cancellation and the invoicing of confirmed deliveries walked on the
// Qt windows by X keys and clicks on the demonstration data, whose order
// "Entregas confirmadas" has 12 of its 20 screws (0,85) and its 30 nuts
// (0,35) confirmed by one seller record (pictures kept beside the binary);
// then the order "Reforma da loja" confirmed and both invoiced, in the
// session and through the real server.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/ManConfirmacaoPrazoEntrega.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class EntregasConfirmadasXvfb : public TTelasXvfb {
protected:
  explicit EntregasConfirmadasXvfb(TTransporte Transporte = TTransporte::Padrao) : TTelasXvfb(Transporte) {}
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    Pedido = Sessao.Valor("select PK from PEDIDOVENDA where REFERENCIA = 'Entregas confirmadas'");
  }
  // The first listed row's mark.
  bool MarcadaNaTela() {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    auto* Grade = Tela ? TDriverSemJanela::Procura<TKvDbGrid>(*Tela, "DBGItens") : nullptr;
    if (!Grade || !Grade->DataSource()->DataSet()->Active()) return false;
    TClientDataSet& D = *Grade->DataSource()->DataSet();
    D.First();
    return D.FieldByName("CalcMarcado").AsString() == "X";
  }
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  // The confirmation and the invoicing walked one after the other.
  void ConfirmaEFatura();
  std::string Pedido;
};

// The same walk through the real server on 127.0.0.1.
class EntregasConfirmadasXvfbTcp : public EntregasConfirmadasXvfb {
protected:
  EntregasConfirmadasXvfbTcp() : EntregasConfirmadasXvfb(TTransporte::Tcp) {}
};

// The order typed, searched: its one record listed marked; Space unmarks
// it, keypad + marks it again; "&Confirma" deletes the record and every
// delivery is pending again; Esc closes the form.
TEST_F(EntregasConfirmadasXvfb, CancelaAConfirmacaoDoPedido) {
  const QString Numero =
      QString::fromStdString(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + Pedido));
  bool Mostrou = false, Desmarcada = false, Remarcada = false;
  UsuarioQt::QuandoAparecer(
      [&](const QString& T) { return T == QString::fromUtf8("Cancelamento de Confirmação dos Prazos de Entrega"); },
      [&](QWidget&) {
        Mostrou = true;
        UsuarioQt::Clica(Do("DbLCBPedidoVenda"));
        UsuarioQt::Digita(Numero);
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Clica(Do("BtnPesquisa"));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnConfirma") && Do("BtnConfirma")->isEnabled(); }));
        UsuarioQt::Clica(Do("DBGItens"));
        UsuarioQt::Tecla(Qt::Key_Space);
        Desmarcada = !MarcadaNaTela();
        UsuarioQt::Tecla(Qt::Key_Plus, Qt::KeypadModifier);
        Remarcada = MarcadaNaTela();
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/CancelamentoPrazoEntrega.png");
        UsuarioQt::Clica(Do("BtnConfirma"));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnPesquisa") && Do("BtnPesquisa")->isEnabled(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreCancelamentoPrazoEntrega", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Desmarcada);
  EXPECT_TRUE(Remarcada);
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = " + Pedido), "0");
  EXPECT_EQ(Sessao.Valor("select list(E.ENTREGACONFIRMADA || coalesce(E.FK_VENDEDORPEDIDOVENDA, 0), ' ')"
                         " from ENTREGAPEDIDOVENDA E join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"
                         " where I.FK_PEDIDOVENDA = " +
                         Pedido),
            "N0 N0 N0");
}

// "&Confirma" invoices the confirmed 12 screws (12 x 0,85 = 10,20) and 30
// nuts (30 x 0,35 = 10,50): one invoice of 20,70; the order partly
// invoiced; the form closed.
TEST_F(EntregasConfirmadasXvfb, FaturaAsEntregasDoPedido) {
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer([&](const QString& T) { return T == QString::fromUtf8("Fatura Entregas Confirmadas"); },
                            [&](QWidget&) {
                              Mostrou = true;
                              UsuarioQt::Fotografa(PASTA_SAIDA "/FaturaEntregasConfirmadas.png");
                              UsuarioQt::Clica(Do("BtnConfirma"));
                            });
  AbreRotinaNomeada("AbreFaturaEntregasConfirmadas", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, I.VALORTOTAL, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK order by I.CODITEM"),
            (TLinhas{{"12.000000", "10.20", "20.70"}, {"30.000000", "10.50", "20.70"}}));
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + Pedido), "6");
}

// The demonstration order "Reforma da loja" confirmed on its window: its
// number typed, searched, seller 2 typed, both rows marked by keypad + and
// "&Confirma" clicked; then "Fatura Entregas Confirmadas" invoices both
// orders: the 40 screws (40 x 0,85 = 34,00) and 60 nuts (60 x 0,35 =
// 21,00) in an invoice of 55,00, beside the other order's 20,70.
void EntregasConfirmadasXvfb::ConfirmaEFatura() {
  const std::string Reforma = Sessao.Valor("select PK from PEDIDOVENDA where REFERENCIA = 'Reforma da loja'");
  const QString Numero =
      QString::fromStdString(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + Reforma));
  bool Confirmou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) {
        return T == QString::fromUtf8("Programação de Entrega dos Produtos") &&
               dynamic_cast<TManConfirmacaoPrazoEntrega*>(Screen().ActiveForm());
      },
      [&](QWidget&) {
        auto* F = dynamic_cast<TManConfirmacaoPrazoEntrega*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        UsuarioQt::Clica(Widget(*F->DbLCBPedidoVenda->Edit()));
        UsuarioQt::Digita(Numero);
        UsuarioQt::Tecla(Qt::Key_Tab);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*F->BtnPesquisa); }));
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->cdsConfirmaPrazo.Active() && F->PDados->Enabled(); }));
        UsuarioQt::Clica(Widget(*F->DBLCBVendedor->Edit()));
        UsuarioQt::Digita("2");
        UsuarioQt::Tecla(Qt::Key_Tab);
        QWidget* Grade = Widget(*F->DBGItens);
        UsuarioQt::Clica(Grade);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grade; }));
        UsuarioQt::Tecla(Qt::Key_Plus, Qt::KeypadModifier);
        TClientDataSet& D = F->cdsConfirmaPrazo;
        ASSERT_TRUE(UsuarioQt::Espera([&] {
          for (D.First(); !D.Eof(); D.Next())
            if (D.FieldByName("ENTREGACONFIRMADA").AsString() != "S") return false;
          return true;
        }));
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return !F->cdsConfirmaPrazo.Active(); }));
        Confirmou = true;
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreManConfirmacaoPrazoEntrega", nullptr, 0);
  ASSERT_TRUE(Confirmou);
  bool Faturou = false;
  UsuarioQt::QuandoAparecer([&](const QString& T) { return T == QString::fromUtf8("Fatura Entregas Confirmadas"); },
                            [&](QWidget&) {
                              Faturou = true;
                              UsuarioQt::Clica(Do("BtnConfirma"));
                            });
  AbreRotinaNomeada("AbreFaturaEntregasConfirmadas", nullptr, 0);
  EXPECT_TRUE(Faturou);
  EXPECT_EQ(Sessao.Linhas("select count(*), sum(N.TOTALNOTASAIDA) from NOTAFISCALSAIDA N"), (TLinhas{{"2", "75.70"}}));
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, I.VALORTOTAL, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK where exists (select 1 from"
                          " ENTREGAPEDVENDAREALIZADO R join ITENSPEDIDOVENDA P on P.PK = R.FK_ITENSPEDIDOVENDA where"
                          " R.FK_ITENSNOTAFISCALSAIDA = I.PK and P.FK_PEDIDOVENDA = " +
                          Reforma + ") order by I.CODITEM"),
            (TLinhas{{"40.000000", "34.00", "55.00"}, {"60.000000", "21.00", "55.00"}}));
}

TEST_F(EntregasConfirmadasXvfb, ConfirmaEFaturaNasJanelas) { ConfirmaEFatura(); }

TEST_F(EntregasConfirmadasXvfbTcp, ConfirmaEFaturaNasJanelas) { ConfirmaEFatura(); }

}  // namespace
