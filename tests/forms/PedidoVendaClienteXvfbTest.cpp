// The order form's customer changed on an X server of its own, worked
// through the Qt windows: with AtribuiVendedorDoCliente the order's three
// sellers give way to the new customer's, whose commission on the item the
// seller tab shows.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Order 903 starts with customer 10 and three seller rows, 41, 42 and 41 again, while customer 14
// has just seller 43, who earns 5 %. Three rows against one, with a repeated seller among them,
// let the test tell a replacement from an addition or a merge.
class PedidoVendaClienteXvfb : public TTelasXvfb {
protected:
  // The base SetUp runs first, as the statements go through its session. The rows go in parents
  // first: customers, order type, nature, product and sellers, and after them the order, its item
  // and its seller rows that refer to them by key.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, ATRIBUIVENDEDORDOCLIENTE) values (901, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (14, 14, 'NOVO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (14, 14)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO) values (60, '5102',"
        " 'VENDA', 'S', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, CALCULACOMISSAO)"
        " values (83, '083', 'COMISSIONADO', 'S', 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (830, 83, '083',"
        " 'COMISSIONADO', 'S')",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (42, 42, 'BIA', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS) values (43, 43, 'CAIO',"
        " 'S', 5, 1)",
        "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 14, 43)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (903, 700, 1, 10, 20, 1, current_date, 100, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (930, 903, 1, 830, 60, 10, 10, 10, 100)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 903, 41)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 903, 42)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 903, 41)",
    });
    // The setting was written straight to the table, so the store's configuration is loaded again
    // before a form opens and reads it.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(PedidoVendaClienteXvfb, VendedorDoNovoClienteComSuaComissao) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  auto& Pedido = dynamic_cast<TCadPedidoVenda&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  // Mode 2 is the toolbar's state after "Altera". Typing before it is reached would go to a form
  // still browsing, so the test stops here if it does not come.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(Forma->ControleDoCampo("FK_Entidades"));
  ASSERT_NE(Cliente, nullptr);
  // The lookup is a composite control, and the keys have to go to the edit inside it.
  QWidget* Edit = Widget(*Cliente->Edit());
  UsuarioQt::Clica(Edit);
  UsuarioQt::Tecla(Qt::Key_End);
  // Eight strokes empty the edit whether it shows "10" or "CLIENTE"; the strokes left over on an
  // empty edit change nothing.
  for (int I = 0; I < 8; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
  UsuarioQt::Digita("14");
  UsuarioQt::Tecla(Qt::Key_Tab);
  // Leaving the edit with Tab is what takes the typed code, so the field is waited for after it
  // and not after the last digit.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() == 14; }));
  TKvClientDataSet& V = Pedido.Registro.cdsVendedores;
  // The count is asserted before the row is read: the three old rows must be gone and one be
  // there, or FieldByName would read some other seller.
  ASSERT_EQ(V.RecordCount(), 1);
  EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 43);
  QWidget* Valor = Widget(*Pedido.DBEDValorComissaoUnico);
  ASSERT_NE(Valor, nullptr);
  // 5 % of the item's 100,00 is 5,00. The edit may repaint later than the dataset changes, hence
  // the wait, and its text is trimmed of padding before it is compared.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Valor).trimmed() == "5,00"; })) << TextoDoEdit(Valor).toStdString();
  // The answer is registered before Close, because the question comes up while Close runs and the
  // order is still in edit.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
