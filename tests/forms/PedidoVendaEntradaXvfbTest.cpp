// The order form's header entry and save on an X server of its own, worked
// through the Qt windows: a discount above the goods refused in its message
// window with the focus kept, and an order without items refused by "Grava".
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoVendaEntradaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL) values (60, '5102', 'VENDA', 'S')",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (903, 700, 1, 10, 20, 1, current_date, 100, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO,"
        " VALORTOTAL) values (930, 903, 1, 60, 10, 10, 100)",
    });
  }
  // The text typed over the edit's, then Tab.
  static void Substitui(QWidget* Edit, const char* Texto) {
    UsuarioQt::Clica(Edit);
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 16; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Espera([] { return false; }, 500);
  }
};

TEST_F(PedidoVendaEntradaXvfb, DescontoAcimaDasMercadoriasRecusado) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  QWidget* Desconto = Widget(*Forma->ControleDoCampo("DescontoValor"));
  ASSERT_NE(Desconto, nullptr);
  auto Avisos = std::make_shared<int>(0);
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.contains("O valor do desconto não pode ser maior que o total das mercadorias"); },
      [Avisos](QWidget& J) {
        ++*Avisos;
        EXPECT_EQ(J.windowTitle(), QString::fromUtf8("Erro"));
        EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
      });
  Substitui(Desconto, "100,01");
  EXPECT_EQ(*Avisos, 1);
  EXPECT_EQ(UsuarioQt::Foco(), Desconto);
  EXPECT_EQ(Forma->DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 0);
  Substitui(Desconto, "40,00");
  EXPECT_EQ(*Avisos, 1);
  EXPECT_DOUBLE_EQ(Forma->DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 40);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  EXPECT_EQ(Sessao.Valor("select DESCONTOVALOR from PEDIDOVENDA where PK = 903"), "40.00");
  Forma->Close();
}

// A new item, from the items' page, takes the keys typed at once in its product.
TEST_F(PedidoVendaEntradaXvfb, NovoItemRecebeAsTeclasNoProduto) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  UsuarioQt::Tecla(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPedido"));
  auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(Forma->FindComponent("DBLCFK_GradeProdutos"));
  ASSERT_NE(Produto, nullptr);
  EXPECT_EQ(dynamic_cast<TCadPedidoVenda&>(*Forma).Registro.cdsItensPedidoVenda.State(), TDataSetState::dsInsert);
  EXPECT_EQ(Forma->ControleFocado(), Produto->Edit()) << Forma->ControleFocado()->Name();
  UsuarioQt::Digita("12");
  EXPECT_EQ(TextoDoEdit(Widget(*Produto->Edit())).trimmed(), "12");
  EXPECT_EQ(UsuarioQt::Foco(), Widget(*Produto->Edit()));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

TEST_F(PedidoVendaEntradaXvfb, PedidoSemItensNaoSeGrava) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  auto Avisos = std::make_shared<int>(0);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Não existem itens para o Pedido."); },
                            [Avisos](QWidget& J) {
                              ++*Avisos;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return *Avisos == 1; }));
  EXPECT_EQ(Forma->Barra().Modo(), 1);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
