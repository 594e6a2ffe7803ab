// The sales order query through the Qt windows: a situation box unticked by
// a click, "Consulta" lists the orders left, Esc closes the result and
// "Cancela" the selection; the result grid reads its orders in packets.
#include <gtest/gtest.h>

#include <QTableView>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Order 1 open and order 2 to ship, each with one item.
class ConsultaPedidosVendaXvfb : public TTelasXvfb {
protected:
  // The base SetUp runs first because the inserts below go through Sessao. Parent rows come before
  // the rows that refer to them: customer, then orders, then items.
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The two orders differ in FK_SITUACAOPEDIDO: PK 5 is number 1 in situation 1, PK 6 is number
    // 2 in situation 2. The first test relies on this, since unticking CKEmAberto must drop PK 5
    // and keep PK 6.
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (10, 10, 'CLIENTE', 'S')",
                    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                    " DATAEMISSAO, TOTALLIQUIDO) values (5, 1, 10, 1, 1, '2026-03-01', 400)",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                    " DATAEMISSAO, TOTALLIQUIDO) values (6, 1, 10, 2, 2, '2026-03-02', 50)",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                    " values (51, 5, 1, 'PRIMEIRO', 1)",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                    " values (61, 6, 1, 'SEGUNDO', 2)"});
    // Comes after the inserts so that the reload can find the CONFIGURACAOVENDAS row just written.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(ConsultaPedidosVendaXvfb, CaixaDesmarcadaTiraOsPedidosAbertos) {
  // Start values that no check at the end accepts, so the test fails if a handler never runs or
  // stops early.
  int Linhas = -1;
  std::string Pedido;
  bool ResultadoFechou = false, SelecaoFechou = false;
  // Registered before the call that opens the window. The handler fills the locals by reference,
  // and they are checked only once that call has returned.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção para Consulta de Pedidos de Venda"); },
      [&](QWidget&) {
        // The cast gives null if another form is active. ASSERT_NE then leaves only this lambda,
        // not the test body.
        auto* Selecao = dynamic_cast<TSelConsultaPedidosSaida*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::Clica(Widget(*Selecao->CKEmAberto));
        // Consulta must not be clicked until the box reads unticked, or the query could still
        // count order 1.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return !Selecao->CKEmAberto->Checked(); }));
        // The inner handler has to be in place before Consulta is clicked, because that click
        // brings up the result window.
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Consulta Pedidos de Venda"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConPedidosSaida*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdPedidos));
              ASSERT_NE(Vista, nullptr);
              // The result of this wait is not checked: on a timeout the row count read next fails
              // the test instead.
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              Linhas = Vista->model()->rowCount();
              Pedido = Resultado->cdsConPedidoVenda.FieldByName("NUMEROPEDIDOVENDA").AsString();
              UsuarioQt::Tecla(Qt::Key_Escape);
              // ModalResult leaves mrNone once the form has accepted the close. It is read here,
              // while the handler still has the form at hand.
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreSelConsultaPedidosSaida(nullptr);
  EXPECT_EQ(Linhas, 1);
  EXPECT_EQ(Pedido, "2");
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

// Orders #1001..#1120 of one day: the result grid opens on a packet of 50
// rows, Page Down reads the next packet before the cursor leaves the first,
// Ctrl+End reads the rest.
TEST_F(ConsultaPedidosVendaXvfb, GradeLePorPacotes) {
  // The recursive N runs from 1 to 120, so N = 120 gives PK 1120, number 1120 and total 120. With
  // packets of 50 that makes two full ones and a last one of 20. Each item reuses its order's PK,
  // and PK > 1000 leaves out orders 5 and 6, which already have items.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                  " DATAEMISSAO, TOTALLIQUIDO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 1000 + N, 1, 10, 1, 1000 + N, '2026-04-01', N from N",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                  " select PK, PK, 1, 'ITEM', 1 from PEDIDOVENDA where PK > 1000"});
  int AoAbrir = -1, LidasNoPageDown = -1, LinhaNoPageDown = -1, NoFim = -1;
  std::string Ultimo;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Consulta Pedidos de Venda"); },
      [&](QWidget&) {
        auto* Resultado = dynamic_cast<TConPedidosSaida*>(Screen().ActiveForm());
        ASSERT_NE(Resultado, nullptr);
        TClientDataSet& D = Resultado->cdsConPedidoVenda;
        auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdPedidos));
        ASSERT_NE(Vista, nullptr);
        UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
        AoAbrir = Vista->model()->rowCount();
        // How far one Page Down goes depends on the rows in view, so the key is pressed until
        // RecordCount grows past the first packet, ten times at most.
        for (int Vezes = 0; Vezes < 10 && D.RecordCount() == AoAbrir; ++Vezes) {
          const int Antes = D.RecNo();
          UsuarioQt::Tecla(Qt::Key_PageDown);
          // Waits for the cursor to move, so that each press starts from where the last one ended.
          UsuarioQt::Espera([&] { return D.RecNo() != Antes; });
        }
        // Taken as soon as the second packet is in: a row of 50 or less shows that it was read
        // ahead, before the cursor ran out of rows.
        LinhaNoPageDown = D.RecNo();
        // The view's model may lag behind the dataset, so the count is read once both agree.
        UsuarioQt::Espera([&] { return Vista->model()->rowCount() == D.RecordCount(); });
        LidasNoPageDown = Vista->model()->rowCount();
        UsuarioQt::Tecla(Qt::Key_End, Qt::ControlModifier);
        UsuarioQt::Espera([&] { return Vista->model()->rowCount() == 120; });
        NoFim = Vista->model()->rowCount();
        // Reads the current record, so it also checks that Ctrl+End took the cursor to the last
        // order and not just that all rows were read.
        Ultimo = D.FieldByName("NUMEROPEDIDOVENDA").AsString();
        UsuarioQt::Tecla(Qt::Key_Escape);
        UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
      });
  // Both ends of the range are the same day, which keeps out the two March orders from SetUp; with
  // them the final count would be 122.
  AbreConPedidosSaida(nullptr, {.EmissaoInicial = EncodeDate(2026, 4, 1), .EmissaoFinal = EncodeDate(2026, 4, 1)});
  EXPECT_EQ(AoAbrir, PacoteConsulta);
  EXPECT_LE(LinhaNoPageDown, PacoteConsulta);
  // Exactly 100: Page Down must bring one more packet, not all 120 rows.
  EXPECT_EQ(LidasNoPageDown, 2 * PacoteConsulta);
  EXPECT_EQ(NoFim, 120);
  EXPECT_EQ(Ultimo, "1120");
}

}  // namespace
