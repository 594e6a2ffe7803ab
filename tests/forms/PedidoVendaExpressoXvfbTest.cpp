// An express order walked on the Qt windows by X keys and clicks on the
// demonstration data: three nuts by the multiplier, the screw and the nut
// again by their codes, the financial panel's amount tendered with its change
// (the picture of the three items and the panel kept beside the binary), F12
// storing the order for the default customer, and Esc closing without a
// question once an order was saved.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoVendaExpressoXvfb : public TTelasXvfb {
protected:
  // The demonstration database as `make run` creates it.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    GravaIniInteiro("Client", "PkVendedor", 0);
  }
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  void Produto(const char* Texto) {
    UsuarioQt::Clica(Do("DBLCBCodProduto"));
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Return);
  }
};

// 3 x 0.35 + 0.85 + 0.35 = 2.25; 10.00 tendered leaves 7.75.
TEST_F(PedidoVendaExpressoXvfb, TresItensComTrocoEGravacao) {
  QString Total, Troco;
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.startsWith("Pedido de Venda Expresso"); }, [&](QWidget&) {
    Mostrou = true;
    Produto("3x01.002.0001");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTotalLiquido")) == "1,05"; }, 30000));
    Produto("01.001.0001");
    Produto("01.002.0001");
    UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTotalLiquido")) == "2,25"; }, 30000);
    Total = TextoDoEdit(Do("ENTotalLiquido"));
    UsuarioQt::Clica(Do("DBENTrocoPara"));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita("10,00");
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENValorTroco")) == "7,75"; }, 30000);
    Troco = TextoDoEdit(Do("ENValorTroco"));
    UsuarioQt::Espera([] { return false; }, 300);
    UsuarioQt::Fotografa(PASTA_SAIDA "/PedidoVendaExpresso.png");
    UsuarioQt::Clica(Do("DBLCBCodProduto"));
    UsuarioQt::Tecla(Qt::Key_F12);
    UsuarioQt::Espera([&] { return !Do("BtnGrava")->isEnabled(); }, 30000);
    UsuarioQt::Clica(Do("DBLCBCodProduto"));
    UsuarioQt::Tecla(Qt::Key_Escape);
  });
  AbreRotinaNomeada("AbreCadPedidoVendaExpresso", nullptr, {0, 0});
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Total.toStdString(), "2,25");
  EXPECT_EQ(Troco.toStdString(), "7,75");
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || max(P.TOTALLIQUIDO) || ' ' || max(T.TROCOPARA) || ' ' ||"
                         " max(E.CODIGO) from PEDIDOVENDA P join DEFINICAOTITULOPEDIDO T on T.FK_PEDIDOVENDA = P.PK"
                         " join ENTIDADES E on E.PK = P.FK_ENTIDADES where P.REFERENCIA is distinct from 'Reforma da loja'"),
            "1 2.25 10.00 4");
  // The three items typed, beside the demonstration's own order (paid by its own definition).
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSPEDIDOVENDA where FK_PEDIDOVENDA in"
                         " (select D.FK_PEDIDOVENDA from DEFINICAOTITULOPEDIDO D join PEDIDOVENDA P"
                         " on P.PK = D.FK_PEDIDOVENDA where P.REFERENCIA is distinct from 'Reforma da loja')"),
            "3");
}

}  // namespace
