// The sales realised-delivery form walked on the Qt windows by X keys and
// clicks on the demonstration data: invoice 7001 of series 1 with the
// demonstration order's items; its first item delivered wholly by the
// order's item 1, saved by "Confirma" (the picture kept beside the binary),
// the order's situation run by the status procedure, Esc closing the form.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Fixture that seeds one invoice from the demonstration order and gives the test two helpers for
// finding and filling controls by name.
class ManEntregaPedRealizadoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    // Reread after the table was emptied and the demonstration loaded, so the form does not work
    // from settings read earlier.
    RecarregaConfiguracaoLoja();
    // The items are keyed 9000 + CODIGOITEM, so item 1 becomes 9001, the key checked at the end.
    // Quantities are copied from the order, which lets order item 1 cover invoice item 1 exactly.
    Sessao.Executa(
        {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE,"
         " DATAEMISSAO) select 9000, 1, S.PK, 7001, P.FK_ENTIDADES, E.NOME, current_date from PEDIDOVENDA P"
         " join ENTIDADES E on E.PK = P.FK_ENTIDADES join SERIENOTA S on S.FK_EMPRESAS = 1 and"
         " S.CODSERIENOTA = 1 where P.REFERENCIA = 'Reforma da loja'",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
         " QUANTIDADEITEM) select 9000 + I.CODIGOITEM, 9000, I.CODIGOITEM, I.FK_GRADEPRODUTOS, I.DESCRICAOPRODUTO,"
         " I.QUANTIDADE from ITENSPEDIDOVENDA I join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA"
         " where P.REFERENCIA = 'Reforma da loja'"});
  }
  // Looks the control up again on whichever form is active at each call; null when that form is
  // not a TTelaGenerica, hence the pointer tests inside the waits.
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  // Ctrl+A selects what the field holds so the typed text replaces it, and Tab leaves the field.
  void Digita(const char* Nome, const QString& Texto) {
    UsuarioQt::Clica(Do(Nome));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(ManEntregaPedRealizadoXvfb, ItemEntreguePeloPedido) {
  const QString Pedido = QString::fromStdString(
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where REFERENCIA = 'Reforma da loja'"));
  // The cast drops the decimals, so a quantity of 10 is typed as 10 and not 10.000000.
  const QString Quantidade = QString::fromStdString(Sessao.Valor(
      "select cast(QUANTIDADEITEM as integer) from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = 9000"
      " and CODITEM = 1"));
  // Set only inside the callback; without it, a form that never appeared would skip the walk's
  // checks unnoticed.
  bool Mostrou = false;
  // Registered before the form is opened below, because the walk runs from this callback.
  UsuarioQt::QuandoAparecer(
      [&](const QString& T) { return T == QString::fromUtf8("Manutenção das Entregas do Pedido de Venda Realizadas"); },
      [&](QWidget&) {
        Mostrou = true;
        Digita("DbLCBSerieNota", "1");
        Digita("DbLCBNF", "7001");
        UsuarioQt::Clica(Do("BtnPesquisa"));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnInclueEntregas") && Do("BtnInclueEntregas")->isEnabled(); }));
        UsuarioQt::Clica(Do("BtnInclueEntregas"));
        Digita("DbLCBPedidoVenda", Pedido);
        Digita("DBLCBItensPedido", "1");
        Digita("DBENQuantidade", Quantidade);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnGravaEntregas") && Do("BtnGravaEntregas")->isEnabled(); }));
        UsuarioQt::Clica(Do("BtnGravaEntregas"));
        // The condition never holds, so this is a plain pause before the picture is taken.
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/ManEntregaPedVendaRealizado.png");
        UsuarioQt::Clica(Do("BtnConfirma"));
        // The search button enabled again means the form is back to choosing an invoice, so Esc
        // closes it.
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnPesquisa")->isEnabled(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreManEntregaPedVendaRealizado", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  // The whole list is compared, so a second delivery row would fail too, giving 9001|1,9001|1.
  EXPECT_EQ(Sessao.Valor("select list(E.FK_ITENSNOTAFISCALSAIDA || '|' || I.CODIGOITEM) from ENTREGAPEDVENDAREALIZADO E"
                         " join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"),
            "9001|1");
}

}  // namespace
