// The confirmation of planned deliveries walked on the Qt windows by X keys
// and clicks on the demonstration data: the demonstration order's pending
// deliveries (40 screws and 60 nuts, due in five days) searched by its
// number, confirmed today for seller 2 (Fernanda Lima, 3 %), the screws
// delivered as 10 through the quantity dialog (Enter on the grid) and the
// nuts wholly (Space), saved by "&Confirma" (the picture kept beside the
// binary); the 30 screws left pending on the same date; Esc closing the form.
// Walked in the session and through the real server.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/ManConfirmacaoPrazoEntrega.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Walks the delivery confirmation form once per transport, with the same steps and the same
// expected rows. The transport is fixed when the fixture is constructed, before SetUp loads the
// demonstration data through the session. Percorre registers a handler, opens the routine, and
// checks the database after the form has closed. Inside the handler each key or click that changes
// state is followed by a wait on the form's dataset or focus, because the next key goes to
// whatever has the focus by then.
class ManConfirmacaoPrazoEntregaXvfb : public TTelasXvfb {
protected:
  explicit ManConfirmacaoPrazoEntregaXvfb(TTransporte Transporte = TTransporte::Padrao) : TTelasXvfb(Transporte) {}
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    // Comes last so that the settings are read from what the two steps above left in the database.
    RecarregaConfiguracaoLoja();
  }
  // Null while another form is active, such as the quantity dialog; the handler therefore keeps
  // the pointer it got at the start.
  static TManConfirmacaoPrazoEntrega* Tela() {
    return dynamic_cast<TManConfirmacaoPrazoEntrega*>(Screen().ActiveForm());
  }
  // The walk; the picture taken when Foto names it.
  void Percorre(const char* Foto);
};

// The same walk through the real server on 127.0.0.1.
class ManConfirmacaoPrazoEntregaXvfbTcp : public ManConfirmacaoPrazoEntregaXvfb {
protected:
  // TEST_F builds its fixture without arguments, so the transport has to be chosen by a class of
  // its own.
  ManConfirmacaoPrazoEntregaXvfbTcp() : ManConfirmacaoPrazoEntregaXvfb(TTransporte::Tcp) {}
};

void ManConfirmacaoPrazoEntregaXvfb::Percorre(const char* Foto) {
  const QString Pedido = QString::fromStdString(
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where REFERENCIA = 'Reforma da loja'"));
  bool Mostrou = false;
  std::string Listadas;
  // The caption alone is not enough: the form must also be the active one, or Tela() would give
  // null in the handler.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Programação de Entrega dos Produtos") && Tela(); },
      [&](QWidget&) {
        Mostrou = true;
        TManConfirmacaoPrazoEntrega* F = Tela();
        ASSERT_NE(F, nullptr);
        UsuarioQt::Clica(Widget(*F->DbLCBPedidoVenda->Edit()));
        UsuarioQt::Digita(Pedido);
        UsuarioQt::Tecla(Qt::Key_Tab);
        // Space presses the focused control, so the search starts only if Tab really ended on the
        // button.
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*F->BtnPesquisa); }));
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->cdsConfirmaPrazo.Active() && F->PDados->Enabled(); }));
        TClientDataSet& D = F->cdsConfirmaPrazo;
        for (D.First(); !D.Eof(); D.Next()) Listadas += D.FieldByName("CODIGOPRODUTO").AsString() + " ";
        // The loop leaves the cursor at the end of the rows; it goes back to the screws.
        D.First();
        UsuarioQt::Clica(Widget(*F->DBLCBVendedor->Edit()));
        UsuarioQt::Digita("2");
        UsuarioQt::Tecla(Qt::Key_Tab);
        QWidget* Grade = Widget(*F->DBGItens);
        UsuarioQt::Clica(Grade);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grade; }));
        // The click was made for the focus and may have moved the current row, so the cursor is
        // set again before Space marks it.
        D.First();
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return D.FieldByName("ENTREGACONFIRMADA").AsString() == "S"; }));
        // Set up before Return is pressed, because that key opens the dialog this handler answers.
        UsuarioQt::QuandoAparecer(
            [](const QString& T) {
              return T == QString::fromUtf8("Quantidade Entregar") &&
                     dynamic_cast<TAlteraValor*>(Screen().ActiveForm());
            },
            [this](QWidget&) {
              auto* Valor = dynamic_cast<TAlteraValor*>(Screen().ActiveForm());
              ASSERT_NE(Valor, nullptr);
              UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
              UsuarioQt::Digita("10");
              UsuarioQt::Clica(Widget(*Valor->BtnConfirma));
            });
        UsuarioQt::Tecla(Qt::Key_Return);
        // Space had marked the row with its whole planned quantity, 40, so reading 10 shows that
        // the dialog's value has reached the dataset.
        ASSERT_TRUE(
            UsuarioQt::Espera([&] { return D.FieldByName("CalcQuantidadeEntregar").AsBCD() == TDecimal(10, 0); }));
        UsuarioQt::Clica(Grade);
        UsuarioQt::Tecla(Qt::Key_Down);
        // Row 2 must be current before Space. It also keeps the next wait honest: the "S" already
        // on the first row cannot satisfy it.
        ASSERT_TRUE(UsuarioQt::Espera([&] { return D.RecNo() == 2; }));
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return D.FieldByName("ENTREGACONFIRMADA").AsString() == "S"; }));
        if (Foto) {
          UsuarioQt::Espera([] { return false; }, 300);
          UsuarioQt::Fotografa(QString::fromUtf8(PASTA_SAIDA "/") + QString::fromUtf8(Foto));
        }
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
        // The dataset closing is the sign that the save went through; Esc before that would reach
        // a form still in use.
        ASSERT_TRUE(UsuarioQt::Espera([&] { return !F->cdsConfirmaPrazo.Active(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreManConfirmacaoPrazoEntrega", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Listadas, "01.001.0001 01.002.0001 ");
  // The screws' 40 are split into 10 confirmed and 30 pending, while the nuts' 60 leave no rest.
  // Ordering by PK puts the confirmed row ahead of its rest. The planned date is compared with the
  // order's own DATAENTREGA, so the expected text does not depend on the day of the run.
  EXPECT_EQ(Sessao.Valor("select list(I.CODIGOITEM || '|' || cast(E.QUANTIDADEPREVISTA as integer) || '|' ||"
                         " E.ENTREGACONFIRMADA || '|' || iif(E.DATAPREVISTA = P.DATAENTREGA, 'prevista', '?'), ' ')"
                         " from (select * from ENTREGAPEDIDOVENDA order by FK_ITENSPEDIDOVENDA, PK) E"
                         " join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"
                         " join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA where P.REFERENCIA = 'Reforma da loja'"),
            "1|10|S|prevista 1|30|N|prevista 2|60|S|prevista");
  // Two commission lines, one per confirmed delivery; the 30 screws still pending earn none.
  EXPECT_EQ(
      Sessao.Valor("select V.NOME || '|' || S.PERCENTUALCOMISSAO || '|' || count(I.PK) from VENDEDORPEDIDOVENDA S"
                   " join VENDEDOR V on V.PK = S.FK_VENDEDOR join ITENSVENDEDORPEDIDO I on"
                   " I.FK_VENDEDORPEDIDOVENDA = S.PK join PEDIDOVENDA P on P.PK = S.FK_PEDIDOVENDA where V.CODIGO = 2"
                   " and P.REFERENCIA = 'Reforma da loja' group by V.NOME, S.PERCENTUALCOMISSAO"),
      "Fernanda Lima|3.0000|2");
}

TEST_F(ManConfirmacaoPrazoEntregaXvfb, EntregasDoPedidoDeDemonstracao) { Percorre("ManConfirmacaoPrazoEntrega.png"); }

// Null takes no picture, so the one from the session's walk is not overwritten.
TEST_F(ManConfirmacaoPrazoEntregaXvfbTcp, EntregasDoPedidoDeDemonstracao) { Percorre(nullptr); }

}  // namespace
