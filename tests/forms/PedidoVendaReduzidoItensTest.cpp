// The reduced order form's tab "Produtos" typed as a user does: an item saved
// by itself, scale labels, F11, a product without price, the maximum of
// items, the discount for all items, a new price table pricing the items
// again; its totals and save: the installments checked and rebuilt, the
// commissions and the delivery address written, no Free Zone relief; its
// menus' "Cadastro de Orçamentos" and "Exporta Pedido" with the file written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "regras/vendas/ExportacaoPedido.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/EtiquetaBalanca.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverReduzido = TDriverSemJanela;

// Company 1; customer 10; operation 20, the store's default, on nature 60;
// table 30 sells 080 at 25,00 (maximum discount 10 %) and 082 at 2,50; 081
// has no price. Order 50 of customer 10 on table 30 without items.
class PedidoVendaReduzidoItens : public ::testing::Test {
protected:
  // The settings rows are written with "update or insert" because Configura can only update: a
  // company without its row would keep its settings unchanged and say nothing. The other rows go
  // in parents first, for instance PRODUTOS 80 before GRADEPRODUTO 800 and PRECOVENDA 1, and the
  // order last, as it refers to the customer, the operation and the price table.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S',"
        " 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FK_GRUPOEMPRESAS)"
        " values (60, '5102', 'VENDA', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_NATUREZACONSUMIDOR,"
        " FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL,"
        " FK_NATUREZALOCAL, FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 60, 60, 60, 60, 60, 60, 60)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, PERCDESCONTOMAXIMO)"
        " values (80, '080', 'TUBO', 'S', 1, 1, 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO', 'TUBO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
        " (81, '081', 'QUEIJO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'QUEIJO', 'QUEIJO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
        " (82, '082', 'PRESUNTO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (820, 82, '082', 'PRESUNTO', 'PRESUNTO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 82, 30, 2.5)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOPEDIDO, FK_TIPOFRETE, DATAEMISSAO) values (50, 50, 1, 10, 20, 30, 1, 2, current_date)",
    });
    // This has to follow the inserts above, since it updates the CONFIGURACAOLOJA row of company 1
    // and names operation 20.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4");
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Atribuicao is pasted as SQL behind "set", so string values bring their own quotes and several
  // fields are parted by commas. The reload makes the new values count for the next form opened,
  // which is why the tests call this before NoPedido or NaLista and not from inside them.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Order 50 changed on the tab "Produtos", Acao run, then cancelled and closed.
  void NoPedido(const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    // The checks of a test live in a callback, so a form that did not open would leave them unrun
    // and the test green. The flag, checked at the end, turns that case into a failure.
    bool Abriu = false;
    // The handler is set before the form is opened because it is what drives the form and closes
    // it. A test that expects a dialog sets a further handler from inside Acao, when this one has
    // already been taken by the order's form.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      Clica(Tela, "BtnAltera");
      auto* Pagina = DriverReduzido::Procura<TTabSheet>(Tela, "TabProdutos");
      Pagina->PageControl()->SetActivePage(Pagina);
      Acao(Tela);
      // A test that saved the order is back in mode 0 and has nothing to cancel. Otherwise the
      // changes are dropped, so the next case of a loop finds order 50 as the SQL left it. This
      // also runs after a failed ASSERT in Acao, which returns from that lambda alone. The "Sim"
      // is queued first because the question comes up during the click.
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        DriverReduzido::Clica(*Tela.Barra().BotaoCancela());
      }
      F.Close();
    });
    // The first value is the key of the order to show, 50; its number may differ, as in the export
    // tests, where order 50 has number 57.
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {50, 0, 0, 0});
    EXPECT_TRUE(Abriu);
  }
  // The search is by component name, so a renamed button shows up here with its name. The ASSERT
  // leaves this helper but not the calling test, which goes on with its next line.
  static void Clica(TCadPedidoVendaReduzido& Tela, const std::string& Nome) {
    auto* B = DriverReduzido::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverReduzido::Clica(*B);
  }
  // The result is dereferenced without a check, so the name must belong to a windowed control of
  // the form.
  static TWinControl& Controle(TCadPedidoVendaReduzido& Tela, const char* Nome) {
    return *DriverReduzido::Procura<TWinControl>(Tela, Nome);
  }
  // The text typed into the control, left with the key.
  static void Digita(TWinControl& C, const std::string& Texto, uint16_t Tecla = Teclas::VK_TAB) {
    // The click gives the control the focus, and the selection makes the text replace what stands
    // there; without it a "3" would be added to a quantity already filled in. The closing key
    // matters as much as the text, since leaving the control is what makes the form take the value
    // over.
    DriverReduzido::Clica(C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    DriverReduzido::Digita(Texto);
    DriverReduzido::Pressiona(Tecla);
  }
  // Reads the current record of the item dataset, including an item still being inserted, so a
  // value can be checked before the item is saved. After a loop over the items the cursor has
  // moved and this reads another position.
  static double Item(TCadPedidoVendaReduzido& Tela, const char* Campo) {
    return Tela.Registro.cdsItensPedidoVenda.FieldByName(Campo).AsFloat();
  }
  // Antes is the number of messages taken just before the action under test, so messages from
  // opening the form do not disturb the comparison. The texts are held in one local vector because
  // both iterators must come from the same object.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // Members are built in this order and destroyed in the reverse one, so the session is there
  // before the two drivers and outlives them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Nothing of the item may be typed (a discount may): the code and Enter save
// it at once with the default quantity and the table price.
TEST_F(PedidoVendaReduzidoItens, CodigoEEnterGravamOItem) {
  // With description, quantity, unit and price all locked there is no field left to wait for,
  // which is the condition for Enter to save the item. DESCONTOPORITEM is on to show that a
  // discount that may be typed does not hold the saving back.
  Configura("CONFIGURACAOLOJA",
            "EDITADESCRICAOITEM = 'N', EDITAQUANTIDADEITEM = 'N', EDITAUNIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N',"
            " DESCONTOPORITEM = 'S'");
  // Nobody types a quantity in this test, so the 2 expected below can come from this setting
  // alone: 2 x 25,00 gives the 50 of the item and of the order.
  Configura("CONFIGURACAOVENDAS", "QTDEPADRAOVENDA = 2");
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    Clica(Tela, "BtnInclueProdutos");
    ASSERT_TRUE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
    // Enter is passed on purpose, as Digita would otherwise leave the control with Tab.
    Digita(*Tela.DBLCFK_GradeProdutos->Edit(), "080", Teclas::VK_RETURN);
    // Saved, the toolbar is on the next one.
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    EXPECT_EQ(I.State(), TDataSetState::dsInsert);
    // The insert state belongs to the empty next item. Cancelling it leaves the saved one as the
    // single record, so the reads below are of that item.
    Clica(Tela, "BtnCancelaProdutos");
    ASSERT_EQ(I.RecordCount(), 1);
    EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 50);
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 50);
    // TotalQuantidade is read from the item dataset but is a sum over the items; with a single
    // item of 2 it is 2.
    EXPECT_DOUBLE_EQ(I.FieldByName("TotalQuantidade").AsFloat(), 2);
  });
}

// A label of 10,00: 081 without price takes one at 10,00; 082 at 2,50 takes four.
TEST_F(PedidoVendaReduzidoItens, EtiquetaDeBalanca) {
  // The positions count from 1. In "2" "081" "000" "01000" the product code starts at 2 with 3
  // digits and the price at 8 with 5 digits; 01000 is read with two decimals as 10,00. Changing
  // one of these numbers means changing the way the label is put together below.
  Sessao.Executa({"update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
                  "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
                  " ETIQBALANCATAMANHOCODPROD = 3, ETIQBALANCAINICIOPRECO = 8, ETIQBALANCATAMANHOPRECO = 5"
                  " where FK_EMPRESAS = 1"});
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S'");
  // "2" + the code + blanks up to the price of 10,00, with the check digit python-stdnum computes.
  const auto Etiqueta = [](const std::string& Codigo) { return EtiquetaBalancaEan("2" + Codigo + "000" + "01000"); };
  // The total is 10 in both cases because the label's price is the amount to pay. Where the
  // product has a price the quantity is worked out from it, 10,00 / 2,50 = 4; without one there is
  // nothing to divide by, so the amount itself becomes the unit price of one.
  const struct {
    const char* Codigo;
    double Quantidade, Bruto;
  } Casos[] = {{"081", 1, 10}, {"082", 4, 2.5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    const std::string Codigo = Etiqueta(C.Codigo);
    // Twelve digits are put together above and the check digit makes thirteen; a code of another
    // length would not be tried as the same kind of label.
    ASSERT_EQ(Codigo.size(), 13u);
    // The order is opened again for each label and cancelled by NoPedido, so the second label also
    // meets an order without items.
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      Clica(Tela, "BtnInclueProdutos");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), Codigo);
      EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.FieldByName("CODIGOPRODUTO").AsString(), C.Codigo);
      EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), C.Quantidade);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), C.Bruto);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 10);
    });
  }
}

// F11 opens the locked quantity; leaving it locks it again and goes back to the product.
TEST_F(PedidoVendaReduzidoItens, F11AbreAQuantidadeTravada) {
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'N'");
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    Clica(Tela, "BtnInclueProdutos");
    TWinControl* Produto = Tela.DBLCFK_GradeProdutos->Edit();
    TWinControl& Quantidade = Controle(Tela, "DBENQuantidade");
    // The lock is seen through TabStop: a locked quantity is skipped by Tab, and the same property
    // is checked again after F11 and after leaving the field.
    EXPECT_FALSE(Quantidade.TabStop());
    // The helper Digita is not used here because it would end with Tab and leave the product. F11
    // has to arrive while the code is still being typed, which also shows that the key takes the
    // product over before it moves the focus.
    DriverReduzido::Clica(*Produto);
    DriverReduzido::Digita("080");
    // The codes of the function keys follow each other, so F1 + 10 is F11.
    DriverReduzido::Pressiona(Teclas::VK_F1 + 10);
    EXPECT_EQ(Tela.ActiveControl(), &Quantidade);
    EXPECT_TRUE(Quantidade.TabStop());
    // The text goes to the control that F11 focused, without a click, so that the focus itself is
    // part of what is tested. The result is 3 x 25,00 = 75.
    DriverReduzido::Digita("3");
    DriverReduzido::Pressiona(Teclas::VK_TAB);
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 3);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 75);
    EXPECT_EQ(Tela.ControleFocado(), Produto);
    EXPECT_FALSE(Quantidade.TabStop());
  });
}

// A product without price whose price may not be typed: the message naming it, the item refused.
TEST_F(PedidoVendaReduzidoItens, ProdutoSemPrecoRecusado) {
  // The locked price is what makes the refusal come at the product. With the price open, as in
  // CamposObrigatoriosDoItem, 081 is accepted here and checked when the item is saved.
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'N', EDITAQUANTIDADEITEM = 'S'");
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    Clica(Tela, "BtnInclueProdutos");
    const size_t Antes = Roteiro.Textos().size();
    Digita(*Tela.DBLCFK_GradeProdutos->Edit(), "081");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Produto 081 sem preço definido para essa Tabela de Preço.\r"
      "Informe-o na tela Produtos, página Preços / Vendas, quadro Preços de Venda: campos Tabela e Valor."}));
    EXPECT_EQ(Tela.ControleFocado(), Tela.DBLCFK_GradeProdutos->Edit());
    // The refused product must not stay on the item: a code left in the field could be saved later
    // without a price. The dataset is still in the insert, with no product chosen.
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 0);
  });
}

// Three items of a maximum of three: no fourth.
TEST_F(PedidoVendaReduzidoItens, MaximoDeItens) {
  Configura("CONFIGURACAOLOJA", "MAXIMOITENSPORVENDA = 3");
  // The three rows have the keys 501 to 503 and the same grid item 800, so the limit is reached by
  // the number of rows and not by different products.
  for (int I = 1; I <= 3; ++I)
    Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE,"
                    " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (50" + std::to_string(I) + ", 50, " +
                    std::to_string(I) + ", 800, 1, 25, 25, 25)"});
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    const size_t Antes = Roteiro.Textos().size();
    // The refusal comes with the click, before an insert is started, so there is no half-made item
    // to cancel afterwards.
    Clica(Tela, "BtnInclueProdutos");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"O Máximo de Ítens por Venda foi atingido."}));
    EXPECT_FALSE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
  });
}

// 15 % for all items: 080 gets its maximum of 10 %, 082 the 15 % (2,13 each); the totals follow.
TEST_F(PedidoVendaReduzidoItens, DescontoParaTodosRespeitaOMaximo) {
  Configura("CONFIGURACAOLOJA", "DESCONTOPORITEM = 'S'");
  Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                  " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 1, 800, 60, 2, 25, 25,"
                  " 50)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                  " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (502, 50, 2, 820, 60, 4, 2.5, 2.5,"
                  " 10)"});
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    // Set while the order's form is already open, so it is the discount dialog that gets this
    // handler. It must be in place before the click, as the dialog is filled in and confirmed
    // while the click is still running.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(F);
      Digita(*Dialogo.EdValor, "15");
      DriverReduzido::Clica(*Dialogo.BtnConfirma);
    });
    Clica(Tela, "BtnDescontoItens");
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    std::vector<std::string> Itens;
    for (I.First(); !I.Eof(); I.Next())
      Itens.push_back(I.FieldByName("DESCONTOPERCENTUAL").AsString() + " " + I.FieldByName("VALORTOTAL").AsString());
    // For 080 the 15 is cut to 10: 2 x 25,00 = 50 less 10 % is 45. For 082 the unit price is
    // rounded before it is multiplied: 2,50 less 15 % is 2,125, rounded to 2,13, and 4 x 2,13 =
    // 8,52, where rounding at the end would give 8,50. The order's 53,52 is the sum of these two
    // rounded totals.
    EXPECT_EQ(Itens, (std::vector<std::string>{"10 45", "15 8,52"}));
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 53.52);
  });
}

// "Seleção Grade" on the general grid dialog: 0 for 080, already item 1,
// deletes it; 4 of its other grid item 080A makes a new item, renumbered 1.
TEST_F(PedidoVendaReduzidoItens, SelecaoGradeComZeroApagaOItem) {
  // The new item 801 has no price row of its own. PRECOVENDA hangs on product 80, so both grid
  // items sell at 25,00.
  Configura("CONFIGURACAOLOJA", "GRADEPRODUTO = 'S'");
  Sessao.Executa({
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
      " (801, 80, '080A', 'TUBO AZUL', 'TUBO AZUL', 'S')",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
      " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 1, 800, 60, 10, 25, 25, 250)",
  });
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    // Three windows follow one another, each with a handler set just before it is needed: the grid
    // dialog, the value dialog opened on a row, and the waiting window after the confirmation.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      DriverReduzido::Clica(*F.DBLCBProduto->Edit());
      DriverReduzido::Digita("080");
      DriverReduzido::Pressiona(Teclas::VK_TAB);
      DriverReduzido::Clica(*F.BtnPesquisa);
      // The list is a small script for the rows found: "0" goes to the first row, the empty text
      // moves one row down, and "4" goes to the second. It relies on 080 being listed before 080A.
      for (const std::string Quantidade : {"0", "", "4"}) {
        if (Quantidade.empty()) {
          DriverReduzido::Pressiona(Teclas::VK_DOWN);
          continue;
        }
        // The handler is set anew for each Enter, as each one opens its own value dialog. The
        // quantity is captured by value, so the handler does not depend on the loop variable.
        Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
          DriverReduzido::Digita(Quantidade);
          DriverReduzido::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        DriverReduzido::Pressiona(Teclas::VK_RETURN);
      }
      DriverReduzido::Clica(*F.BtnConfirma);
      // The waiting window ends by its timer, which is fired by hand here so that the test does
      // not depend on time passing.
      Janelas.QuandoAbrir([](TCustomForm& Aguarde) { DriverReduzido::Procura<TTimer>(Aguarde, "Timer")->Dispara(); });
    });
    Clica(Tela, "BtnLancaGrade");
    // Saving is needed because the check below reads the database and NoPedido would otherwise
    // cancel the change. Mode 0 afterwards shows that the save went through.
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The database gives its own scales, six decimals for the quantity and two for the total. A
  // single row proves both halves: item 501 is gone, and the new one took over number 1 instead of
  // going on with 2.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
            (TLinhas{{"1", "801", "4.000000", "100.00"}}));
}

// A new price table prices the items again: 080 at 30,00 in table 31.
TEST_F(PedidoVendaReduzidoItens, TabelaDePrecoReprecaOsItens) {
  Configura("CONFIGURACAOLOJA", "ALTERATABELAPRECOLCTO = 'S'");
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (31, 31, 'ATACADO', 1)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 80, 31, 30)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
      " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 1, 800, 60, 2, 25, 25, 50)",
  });
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    // The control is reached through its field, so the test does not depend on the component's
    // name. Its inner edit is what receives the keys.
    TWinControl* Tabela = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_TabelaPreco"))->Edit();
    Digita(*Tabela, "31");
    // Leaving the field is enough to price the items again, before anything is saved: 2 x 30,00 =
    // 60, and the order's total follows the item's.
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 30);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 60);
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 60);
  });
}

// An item's product, description, unit and quantity are required, its two
// prices unless PermiteItemComValorZerado: 081 has no price.
TEST_F(PedidoVendaReduzidoItens, CamposObrigatoriosDoItem) {
  // The first two cases differ in the setting alone, so it is what lets the item without price
  // through. The third shows its limit: a quantity of 0 is refused even with zero values
  // permitted. Permite carries its SQL quotes because it is pasted into the assignment.
  const struct {
    const char *Permite, *Produto, *Quantidade;
    bool Gravado;
  } Casos[] = {{"'N'", "081", "2", false}, {"'S'", "081", "2", true}, {"'S'", "080", "0", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Permite) + C.Produto + " " + C.Quantidade);
    // The price has to be open here. Locked, 081 would already be refused when its code is typed,
    // and the check made on saving would not be reached.
    Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S'");
    Configura("CONFIGURACAOVENDAS", std::string("PERMITEITEMCOMVALORZERADO = ") + C.Permite);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      Clica(Tela, "BtnInclueProdutos");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), C.Produto);
      Digita(Controle(Tela, "DBENQuantidade"), C.Quantidade);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaProdutos");
      EXPECT_EQ(Novas(Antes), C.Gravado ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Campo de preenchimento Obrigatório."});
      TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
      // After a refusal the item is still being edited, and after a save the toolbar may stand on
      // an empty next one. The same cancel drops either of them, leaving 0 or 1 saved items to
      // count.
      if (I.EmEdicao()) Clica(Tela, "BtnCancelaProdutos");
      EXPECT_EQ(I.RecordCount(), C.Gravado ? 1 : 0);
    });
  }
}

// Ten products 090 to 099 typed at 0,10 and the order saved: their doubles
// add up to less than 1,00, the goods total by hand is 1,00 on the screen and
// in the database.
TEST_F(PedidoVendaReduzidoItens, TotalDecimalDeDezItensDeDezCentavos) {
  // DESCONTOPORITEM must be 'N' for the total of an item to be typed; TotalDigitadoDaOPreco shows
  // that with 'S' the typed total is not taken.
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'N'");
  for (int N = 0; N < 10; ++N) {
    // For N = 3 the product is 93 with code "093" and its grid item 930. Each product has a price
    // of 1 in table 30, so that 0,10 can only come from the total typed.
    const std::string Pk = std::to_string(90 + N), Codigo = "0" + Pk;
    Sessao.Executa(
        {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
         " (" +
             Pk + ", '" + Codigo + "', 'PECA', 'S', 1, 1)",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
         " values (" +
             Pk + "0, " + Pk + ", '" + Codigo + "', 'PECA', 'PECA', 'S')",
         "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk +
             ", 30, 1)"});
  }
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // A saved item puts the toolbar on the next one.
    for (int N = 0; N < 10; ++N) {
      // The first round starts the insert; later ones usually find it already started by the save
      // before, and a second click is then not wanted.
      if (!I.EmEdicao()) Clica(Tela, "BtnInclueProdutos");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), "0" + std::to_string(90 + N));
      Digita(Controle(Tela, "DBENQuantidade"), "1");
      Digita(Controle(Tela, "DBENValorTotal"), "0,10");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaProdutos");
      // Stops at the first item that is refused and names it, as the later totals would mean
      // nothing with an item missing.
      ASSERT_EQ(Novas(Antes), std::vector<std::string>{}) << N;
    }
    if (I.EmEdicao()) Clica(Tela, "BtnCancelaProdutos");
    ASSERT_EQ(I.RecordCount(), 10);
    double Dupla = 0;
    for (I.First(); !I.Eof(); I.Next()) Dupla += I.FieldByName("VALORTOTAL").AsFloat();
    // Guards the test itself: ten times the double 0.1 adds up to 0.9999999999999999. If this sum
    // were exactly 1, the checks below could pass with totals added up in doubles and would prove
    // nothing.
    EXPECT_NE(Dupla, 1.0);
    // The expected value is 100 with two decimals, that is 1,00. It is compared as a decimal and
    // for equality, as a comparison of doubles with a tolerance would hide the very difference
    // looked for.
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsBCD(), TDecimal(100, 2));
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(100, 2));
    auto* Total = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("TOTALLIQUIDO"));
    ASSERT_NE(Total, nullptr);
    EXPECT_EQ(Utf8::Apara(Total->Text()), "1,00");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The stored totals are compared with the sum the database makes of the item rows, so the header
  // and the items must agree after saving too.
  EXPECT_EQ(Sessao.Linhas("select TOTALBRUTO, TOTALLIQUIDO, (select sum(VALORTOTAL) from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = 50) from PEDIDOVENDA where PK = 50"),
            (TLinhas{{"1.00", "1.00", "1.00"}}));
}

// The item toolbar's extra buttons shown by the settings lie side by side
// after it, the hidden ones taking no room; "F12 - Preços" is never shown.
TEST_F(PedidoVendaReduzidoItens, BotoesDosItensLadoALado) {
  // Both texts end up in one update of CONFIGURACAOLOJA. BtnQuantidade goes the opposite way to
  // the others: it is expected where the quantity is locked with 'N', as the way to open it, and
  // gone where the quantity can be typed.
  const struct {
    const char *Loja, *Prazo;
    std::vector<std::string> Visiveis;
  } Casos[] = {
      {"DESCONTOPORITEM = 'S', EDITAQUANTIDADEITEM = 'N', GRADEPRODUTO = 'S'", "PRAZOENTREGASAIDA = 'S'",
       {"BtnLancaGrade", "BtnProgramacao", "BtnDescontoItens", "BtnQuantidade"}},
      {"DESCONTOPORITEM = 'N', EDITAQUANTIDADEITEM = 'N', GRADEPRODUTO = 'N'", "PRAZOENTREGASAIDA = 'N'",
       {"BtnQuantidade"}},
      {"DESCONTOPORITEM = 'S', EDITAQUANTIDADEITEM = 'S', GRADEPRODUTO = 'N'", "PRAZOENTREGASAIDA = 'S'",
       {"BtnProgramacao", "BtnDescontoItens"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Loja);
    Configura("CONFIGURACAOLOJA", std::string(C.Loja) + ", " + C.Prazo);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      auto* Barra = DriverReduzido::Procura<TControl>(Tela, "TBarDItensPedido");
      // The first visible button is expected 8 to the right of the toolbar, and each further one 4
      // after the end of the one before. A hidden button is skipped without moving this position,
      // so a gap left for it would fail at the next visible button.
      int Esquerda = Barra->Left() + Barra->Width() + 8;
      std::vector<std::string> Visiveis;
      // The order of the names is the order expected on the screen. BtnEstoqueItem is in the list
      // so that its turning up would be noticed, as no case expects it.
      for (const char* Nome : {"BtnLancaGrade", "BtnProgramacao", "BtnDescontoItens", "BtnQuantidade", "BtnEstoqueItem"}) {
        auto* B = DriverReduzido::Procura<TControl>(Tela, Nome);
        if (!B->Visible()) continue;
        Visiveis.push_back(Nome);
        EXPECT_EQ(B->Left(), Esquerda) << Nome;
        EXPECT_EQ(B->Top(), Barra->Top()) << Nome;
        Esquerda += B->Width() + 4;
      }
      EXPECT_EQ(Visiveis, C.Visiveis);
    });
  }
}

// With the unit price locked the total typed gives the gross price (the
// total over the quantity); with the unit price typed the total is not typed.
TEST_F(PedidoVendaReduzidoItens, TotalDigitadoDaOPreco) {
  // What changes the behaviour between the cases is DESCONTOPORITEM, as the other two settings
  // stay 'S'. The price has two decimals, so 100 / 3 gives 33,33 and the total is worked out again
  // as 3 x 33,33 = 99,99, not the 100 typed. In the last case the 90 is ignored and 3 x 25,00 = 75
  // stands.
  const struct {
    const char* DescontoPorItem;
    const char* Total;
    double Bruto, Resultado;
  } Casos[] = {{"'N'", "90", 30, 90}, {"'N'", "100", 33.33, 99.99}, {"'S'", "90", 25, 75}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.DescontoPorItem) + C.Total);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S',"
                                              " DESCONTOPORITEM = ") + C.DescontoPorItem);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      Clica(Tela, "BtnInclueProdutos");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), "080");
      Digita(Controle(Tela, "DBENQuantidade"), "3");
      Digita(Controle(Tela, "DBENValorTotal"), C.Total);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), C.Bruto);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), C.Bruto);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), C.Resultado);
    });
  }
}

// The user's component rights of the form refuse the controls named.
void RecusaComponentes(TSessaoTelas& Sessao, const std::vector<std::string>& Nomes) {
  // The form's own rights are all granted, so what the user loses is limited to the components
  // named. Row 9901 comes first because the component rows point to it; it is made by a select on
  // FORMS and needs the form to be registered there. The keys are fixed, so a test can call this
  // once.
  Sessao.Executa({"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 9901, PK, 1, 'S', 'S', 'S', 'S', 'S' from FORMS"
                  " where NOMEINTERNO = 'CadPedidoVendaReduzido'"});
  int Pk = 9910;
  // The key is raised before it is used, so the first component gets 9911, and the same number
  // serves both of its rows. HABILITADO 'N' with VISIVEL 'S' leaves the control in view but
  // disabled.
  for (const std::string& Nome : Nomes) {
    const std::string Chave = std::to_string(++Pk);
    Sessao.Executa({"insert into COMPONENTES (PK, NOMEINTERNO) values (" + Chave + ", '" + Nome + "')",
                    "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
                    " values (" + Chave + ", " + Chave + ", 9901, 'N', 'S')"});
  }
}

// "F12 - Preços" answers only while the order is edited, and not at all
// when the user's component rights disable it.
TEST_F(PedidoVendaReduzidoItens, F12PelosModosEPeloDireito) {
  std::vector<std::string> Abertas;
  // Puts a recorder in the place of the opener, so F12 is counted without a price form coming up.
  // This replaces state shared with other tests, which is why the real opener is set again at the
  // end.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>&) {
    Abertas.push_back(Rotina);
    return 0;
  });
  // The list is emptied before the key is sent, so the result is what this one press opened and
  // not a running total.
  const auto F12 = [&Abertas] {
    Abertas.clear();
    DriverReduzido::Pressiona(Teclas::VK_F1 + 11);
    return Abertas.size();
  };
  // The refused round has to be the second one, as the rows written for it stay in the database
  // until the test ends.
  for (const bool Recusado : {false, true}) {
    SCOPED_TRACE(Recusado);
    if (Recusado) RecusaComponentes(Sessao, {"BtnEstoqueItem"});
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      // Three moments are tried: browsing before the change, editing, and browsing again after the
      // cancel. The last one shows that the key is shut off again and not merely off at the start.
      EXPECT_EQ(F12(), 0u);
      Clica(Tela, "BtnAltera");
      EXPECT_EQ(F12(), Recusado ? 0u : 1u);
      Clica(Tela, "BtnInclueProdutos");
      EXPECT_EQ(Tela.BtnEstoque->Enabled(), !Recusado);
      Clica(Tela, "BtnCancelaProdutos");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      EXPECT_EQ(F12(), 0u);
      F.Close();
    });
    // Opened through its own function, as the opening of routines by name is replaced by the
    // recorder during this test.
    AbreCadPedidoVendaReduzido(nullptr, 50, 0, false, false);
  }
  DefineAberturaRotinas(AbreRotinaPorNome);
}

// Order 50 with item 501 of 4 x 25,00 and its three installments (the last
// one Ultima) in cash on the default operation's plan.
class PedidoVendaReduzidoGravacao : public PedidoVendaReduzidoItens {
protected:
  // The base has to run first, since most of these statements change rows it inserted. The totals
  // of 100 are written by hand because rows inserted by SQL do not pass through the form that
  // would add them up: 4 x 25,00. The installments are left to each test, which calls Parcelas
  // with its own values.
  void SetUp() override {
    PedidoVendaReduzidoItens::SetUp();
    Sessao.Executa({
        "update OPNOTAFISCAL set GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S', OPERACAOVENDA = 'S' where PK = 20",
        "update NATUREZAFISCAL set FATURAMENTO = 'S' where PK = 60",
        "update PRODUTOS set CALCULACOMISSAO = 'S' where PK = 80",
        "update PEDIDOVENDA set TOTALBRUTO = 100, TOTALLIQUIDO = 100 where PK = 50",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (501, 50, 1, 800,"
        " 60, 4, 25, 25, 100, 'TUBO')",
        "update PRECOVENDA set PERCENTUALCOMISSAO = 5 where PK = 1",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 1)",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO, NUMEROPARCELAS, VALORTOTAL,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (50, 50, 60, 3, 100, 1)",
    });
  }
  // The values are SQL text with a decimal point. The keys are 501 to 503 and the due dates 30, 60
  // and 90 days from today, so a second call in one test needs the earlier rows deleted first. The
  // rows belong to payment definition 50 written by SetUp.
  void Parcelas(const char* Primeira, const char* Segunda, const char* Terceira) {
    int Numero = 0;
    for (const char* Valor : {Primeira, Segunda, Terceira}) {
      ++Numero;
      Sessao.Executa({"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA,"
                      " QTDEDIASPARCELA, VALOR, DATAVENCIMENTO) values (50" + std::to_string(Numero) + ", 50, " +
                      std::to_string(Numero) + ", " + std::to_string(30 * Numero) + ", " + Valor + ", current_date + " +
                      std::to_string(30 * Numero) + ")"});
    }
  }
  // Reads the form's dataset and not the database, so it shows installments rebuilt but not yet
  // saved. It leaves the cursor at the end.
  static std::vector<std::string> ValoresParcelas(TCadPedidoVendaReduzido& Tela) {
    std::vector<std::string> Valores;
    TKvClientDataSet& P = Tela.Registro.cdsDefParcelasPedido;
    for (P.First(); !P.Eof(); P.Next()) Valores.push_back(P.FieldByName("VALOR").AsString());
    return Valores;
  }
  // The page control is reached through a tab known to be on it, and the answer is the tab in
  // front at this moment.
  static std::string PaginaAtiva(TCadPedidoVendaReduzido& Tela) {
    auto* Pagina = DriverReduzido::Procura<TTabSheet>(Tela, "TabProdutos");
    return Pagina->PageControl()->ActivePage()->Name();
  }
};

// Installments of 0,01 less than the total are refused with the payment tab
// in front; adding up to it, the order is saved.
TEST_F(PedidoVendaReduzidoGravacao, ParcelasSomamOTotal) {
  // Twice 33,33 plus 33,34 is exactly 100,00, while with 33,33 the sum is 99,99 and one cent is
  // enough for the refusal. Mode 2 means the order is still being changed, so the user can correct
  // the installments.
  const struct {
    const char* Ultima;
    std::vector<std::string> Mensagens;
    int Modo;
  } Casos[] = {{"33.34", {}, 0},
               {"33.33", {"Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00"}, 2}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ultima);
    // The rows of the case before have the same keys and would collide with the new ones.
    Sessao.Executa({"delete from DEFINICAOPARCELASPEDIDO"});
    Parcelas("33.33", "33.33", C.Ultima);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.Barra().Modo(), C.Modo);
      if (C.Modo != 0) {
        EXPECT_EQ(PaginaAtiva(Tela), "TabDefinicaoPagamento");
      }
    });
  }
}

// An installment saved in the grid unchanged rebuilds the ones after it.
TEST_F(PedidoVendaReduzidoGravacao, ParcelaGravadaRefazAsSeguintes) {
  // These values already add up to 100, so a rebuild is the only thing that can change them: the
  // first keeps its 50 and the remaining 50 is split evenly over the two after it, 25 and 25.
  Parcelas("50", "30", "20");
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    auto* Pagina = DriverReduzido::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento");
    Pagina->PageControl()->SetActivePage(Pagina);
    // The place of the record matters, as the installments after it are the ones rebuilt; from the
    // last one there would be nothing left to see.
    Tela.Registro.cdsDefParcelasPedido.First();
    Clica(Tela, "BtnAlteraDefParcelas");
    Clica(Tela, "BtnGravaDefParcelas");
    EXPECT_EQ(ValoresParcelas(Tela), (std::vector<std::string>{"50", "25", "25"}));
  });
}

// The only item deleted: a total of 0 takes the payment definition away.
TEST_F(PedidoVendaReduzidoGravacao, TotalZeroApagaADefinicao) {
  Parcelas("33.33", "33.33", "33.34");
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    // Makes sure the definition was loaded, so that finding it empty afterwards is the effect of
    // the deletion and not of a missing row.
    ASSERT_FALSE(Tela.Registro.cdsDefTituloPedido.IsEmpty());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclueProdutos");
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsFloat(), 0);
    EXPECT_TRUE(Tela.Registro.cdsDefTituloPedido.IsEmpty());
  });
}

// Saving makes the seller's item rows again: commission type 1 with the
// product's percentage added earns only the item's 5 %; the customer's
// delivery address goes to the order, or the order's stays without one.
TEST_F(PedidoVendaReduzidoGravacao, ComissoesEEnderecoNaGravacao) {
  Parcelas("33.33", "33.33", "33.34");
  // The seller has 3 % of his own and the item 5 %. The expected 5.0000 tells the outcomes apart:
  // the sum would show 8 and the seller's rate 3. The commission is then 100,00 x 5 % = 5,00.
  Sessao.Executa({
      "update or insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (4, 4, 'ENTREGA') matching (PK)",
      "update or insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (1, 1, 'POR PRODUTO') matching (PK)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO, FK_TIPOCOMISSAO,"
      " FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 3, 'S', 1, 1)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (51, 50, 41, 3)",
      "update PEDIDOVENDA set ENDERECOENTREGA = 'RUA VELHA' where PK = 50",
  });
  const struct {
    const char* Caso;
    bool Endereco;
    const char* Esperado;
  } Casos[] = {{"sem endereço de entrega", false, "RUA VELHA"}, {"com endereço de entrega", true, "RUA B"}};
  // The case without an address has to come first, because the address inserted for the second one
  // stays. Both cases save the same order, so the second also shows what a repeated save does.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Endereco)
      Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO,"
                      " CIDADE, CEP) values (1, 10, 4, 'RUA B', '10', 'CENTRO', 'SANTOS', '11010-000')"});
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select ENDERECOENTREGA from PEDIDOVENDA where PK = 50"), (TLinhas{{C.Esperado}}));
    // The query has no filter and expects one row after the second save too: the old commission
    // rows are replaced, not added to.
    EXPECT_EQ(Sessao.Linhas("select BASECOMISSAO, PERCENTUALCOMISSAO, VALORCOMISSAO from ITENSVENDEDORPEDIDO"),
              (TLinhas{{"100.00", "5.0000", "5.00"}}));
    EXPECT_EQ(Sessao.Linhas("select BASECOMISSAO, VALORCOMISSAO from VENDEDORPEDIDOVENDA where PK = 51"),
              (TLinhas{{"100.00", "5.00"}}));
  }
}

// "% Desc.(Vlr.Total)" on the goods: 10 % of 100,00; a Free Zone customer
// with the store's relief on gets none here.
TEST_F(PedidoVendaReduzidoGravacao, DescontoSobreMercadoriasSemZonaFranca) {
  Parcelas("33.33", "33.33", "33.34");
  Sessao.Executa({"update or insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (8, 8, 'ZONA FRANCA')",
                  "update CLIENTES set FK_MOTIVOISENCAOICMS = 8 where PK = 10"});
  Configura("CONFIGURACAOFATURAMENTO", "DESCONTAIMPOSTOSZFM = 'S'");
  // The change is checked on the form alone and cancelled afterwards. Leaving the percentage field
  // gives 10 % of 100,00 = 10 off and 90 to pay, and the relief field must be null, not merely
  // zero.
  NoPedido([&](TCadPedidoVendaReduzido& Tela) {
    Digita(*Tela.ControleDoCampo("DescontoPercentual"), "10");
    TKvClientDataSet& P = Tela.DataSet();
    EXPECT_DOUBLE_EQ(P.FieldByName("DESCONTOVALOR").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(P.FieldByName("TOTALLIQUIDO").AsFloat(), 90);
    EXPECT_TRUE(P.FieldByName("VALORICMSZFM").IsNull());
  });
}

// Order 57 issued on 07/03/2025: 2 boxes of 12 of 080 (barcode of 13
// digits) at 24,00 the box and 2,5 units of 082 (barcode 123) at 12,50,
// shown in browse mode; the export folder is a fresh one.
class PedidoVendaReduzidoExportacao : public PedidoVendaReduzidoItens {
protected:
  // The data is chosen so that the file needs conversions: 080 is sold in boxes of 12 while its
  // stock unit is one piece, and 082 has a fractional quantity and a barcode of three digits.
  void SetUp() override {
    PedidoVendaReduzidoItens::SetUp();
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'UN', 'UNIDADE', 1)",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 'CX', 'CAIXA', 1)",
        "update PRODUTOS set QTDEEMBALAGEM = 12, FK_UNIDADEEMBALAGEM = 2 where PK = 80",
        "update GRADEPRODUTO set CODIGOBARRA = '7891234567895' where PK = 800",
        "update GRADEPRODUTO set CODIGOBARRA = '123' where PK = 820",
        "update PEDIDOVENDA set NUMEROPEDIDOVENDA = 57, DATAEMISSAO = '2025-03-07' where PK = 50",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 1, 800, 2, 2, 24, 24, 48)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (502, 50, 2, 820, 1, 2.5, 12.5, 12.5, 31.25)",
    });
    // The process number in the name keeps test processes running at the same time apart. Removing
    // the folder first clears what an earlier run with the same number may have left, which the
    // count of files in ArquivoDoPedido depends on.
    Pasta = std::filesystem::temp_directory_path() / ("exporta-pedido-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Pasta);
    std::filesystem::create_directories(Pasta);
    GravaIniCliente("Client", "DirExportaPedido", Pasta.string());
  }
  void TearDown() override {
    // The setting lives in the client's ini and not in the database rows of the test, so it is
    // emptied here; otherwise later tests would point to a folder that no longer exists.
    GravaIniCliente("Client", "DirExportaPedido", "");
    std::filesystem::remove_all(Pasta);
  }
  // Order 57 on the form, browsing, Acao run on it.
  void NaLista(const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    // Unlike NoPedido this does not press "Altera", so the form stays in browse mode and there is
    // nothing to cancel before closing.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVendaReduzido&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {50, 0, 0, 0});
    EXPECT_TRUE(Abriu);
  }
  static bool Escolhe(TCadPedidoVendaReduzido& Tela, const char* Botao, const char* Item) {
    // The click on the button comes first, as it brings up the menu the item is chosen from. The
    // result tells whether the item could be chosen, and the tests assert it.
    Clica(Tela, Botao);
    return DriverReduzido::EscolheMenu(Tela, Item);
  }
  static std::string Le(const std::filesystem::path& Arquivo) {
    // Binary mode keeps the line ends as written, so the comparison also covers the "\r\n".
    std::ifstream Entrada(Arquivo, std::ios::binary);
    std::ostringstream Texto;
    Texto << Entrada.rdbuf();
    return Texto.str();
  }
  std::filesystem::path Pasta;
};

// The file of the issue year and the number, its lines in item order, an
// older file of that name replaced; the message once it is written.
TEST_F(PedidoVendaReduzidoExportacao, ArquivoDoPedido) {
  // The name is the year of issue, 2025, followed by the order's number 57 filled up to six
  // digits.
  const std::filesystem::path Arquivo = Pasta / "2025000057.ped";
  { std::ofstream(Arquivo, std::ios::binary) << "ANTIGO"; }
  NaLista([&](TCadPedidoVendaReduzido& Tela) {
    const size_t Antes = Roteiro.Textos().size();
    ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imExportaPedido"));
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Pedido Exportado."}));
  });
  // Each line has the barcode filled with zeros to 14 digits, the quantity in thousandths and the
  // price with three decimals, both per piece. For 080, 2 boxes x 12 = 24 pieces gives 24000 and
  // 24,00 / 12 gives 2,000. For 082, 2,5 gives 2500 and its price stays 12,500.
  EXPECT_EQ(Le(Arquivo), "07891234567895|24000|2,000|\r\n00000000000123|2500|12,500|\r\n");
  // One single entry shows that the older file was replaced under its own name and that no helper
  // file was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Pasta), std::filesystem::directory_iterator()), 1);
}

// No folder set: refused with the setting named; a folder that cannot be
// written: the path in the failure, never "Pedido Exportado.".
TEST_F(PedidoVendaReduzidoExportacao, SemPastaOuPastaInvalida) {
  // A folder below the fresh one that is not created, so the case also shows that the export does
  // not make a missing folder by itself.
  const std::string Invalida = (Pasta / "nao-existe").string();
  const struct {
    std::string Pasta;
    std::string Mensagem;
  } Casos[] = {{"", ExportacaoPedido::MensagemSemPasta},
               {Invalida, "Arquivo: " + Invalida + "/2025000057.ped não pode ser criado."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pasta);
    // Overrides the folder written by SetUp, and is done before the form is opened.
    GravaIniCliente("Client", "DirExportaPedido", C.Pasta);
    NaLista([&](TCadPedidoVendaReduzido& Tela) {
      const size_t Antes = Roteiro.Textos().size();
      ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imExportaPedido"));
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{C.Mensagem}));
    });
  }
}

// "Cadastro de Orçamentos" opens the quotation form TipoTelaOrcamento names.
TEST_F(PedidoVendaReduzidoExportacao, CadastroDeOrcamentosPorTipoTela) {
  const struct {
    const char *Tipo, *Classe;
  } Casos[] = {{"R", "TCadOrcamentoReduzido"}, {"N", "TCadOrcamento"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Configura("CONFIGURACAOVENDAS", std::string("TIPOTELAORCAMENTO = '") + C.Tipo + "'");
    NaLista([&](TCadPedidoVendaReduzido& Tela) {
      // Set once the order's form is open, so it is the quotation form that gets it and is closed
      // at once. Without it that form would have no one to close it.
      Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
      const size_t Antes = Janelas.Mostrados().size();
      ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imCadOrcamento"));
      // Exactly one more window must have been shown; the ASSERT keeps the next line from judging
      // the class of an older one.
      ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
      EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Classe);
    });
  }
}

}  // namespace

// Each case brings its assignment as SQL text, which is added behind the two settings that open
// quantity and price for typing. The form is opened again for each case because the settings are
// reloaded before it, and 080 is chosen so that the item has a price to show in the controls
// handed over for the check.
TEST_F(PedidoVendaReduzidoItens, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', ") + C.Atribuicao);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      Clica(Tela, "BtnInclueProdutos");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), "080");
      ConfereCasasDecimais({.Quantidade = Controle(Tela, "DBENQuantidade"),
                            .Bruto = Controle(Tela, "DBENValorUnitarioBruto"),
                            .Unitario = Controle(Tela, "DBENValorUnitario"),
                            .Itens = Tela.Registro.cdsItensPedidoVenda},
                           C);
    });
  }
}

// A condition left changed that leaves no installments sends the focus to
// "Grava"; one of three installments does not.
TEST_F(PedidoVendaReduzidoGravacao, CondicaoSemParcelasVaiAGrava) {
  // The order's definition loses its condition first, so that both codes typed below are a change.
  // With condition 60 still in place, typing "60" would change nothing and the second case would
  // not test the rule.
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
                  " FK_GRUPOEMPRESAS) values (61, 61, 'A COMBINAR', 0, 'S', 1)",
                  "update DEFINICAOTITULOPEDIDO set FK_CONDICAOPAGAMENTO = null, NUMEROPARCELAS = 0 where PK = 50"});
  // NoPedido cancels after the first case, so the second starts again from an order without a
  // condition.
  for (const auto& [Condicao, NaGrava] : {std::pair{"61", true}, std::pair{"60", false}}) {
    SCOPED_TRACE(Condicao);
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      auto* Pagina = DriverReduzido::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento");
      Pagina->PageControl()->SetActivePage(Pagina);
      Digita(*Tela.DBLCFK_CondicaoPagamento->Edit(), Condicao);
      // Compared with the button itself and not with a name, right after Tab has left the
      // condition; the false case asks merely that the focus is elsewhere.
      EXPECT_EQ(Tela.ActiveControl() == Tela.Barra().BotaoGrava(), NaGrava);
    });
  }
}

// The user's component rights keep "Parcelas a partir da emissão do pedido",
// the payment type and "Desconto para todos os Item" disabled while the
// classification follows the order.
TEST_F(PedidoVendaReduzidoGravacao, PagamentoPeloDireito) {
  Configura("CONFIGURACAOLOJA", "DESCONTOPORITEM = 'S'");
  // Configura cannot be used for this table: its key is FK_EMPRESA, while Configura filters by
  // FK_EMPRESAS. The reload it would have made is therefore called by hand below.
  Sessao.Executa({"update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, UTILIZACLASSFINANCEIRA) values (1, 'S')"
                  " matching (FK_EMPRESA)"});
  RecarregaConfiguracaoLoja();
  for (const bool Recusado : {false, true}) {
    SCOPED_TRACE(Recusado);
    // The rights are refused in the second round, after the same three controls were found enabled
    // without them. This shows that the rights disable them, and not another setting.
    if (Recusado)
      RecusaComponentes(Sessao, {"DBCKParcelasAPartirPedido", "DBLCFK_TipoPagamentoRecebimento", "BtnDescontoItens"});
    NoPedido([&](TCadPedidoVendaReduzido& Tela) {
      EXPECT_EQ(Tela.DBCKParcelasAPartirPedido->Enabled(), !Recusado);
      EXPECT_EQ(Tela.DBLCFK_TipoPagamentoRecebimento->Edit()->Enabled(), !Recusado);
      // The classification is not among the components refused, so it must stay enabled in both
      // rounds; it shows that the refusal does not spread over the whole payment tab.
      EXPECT_TRUE(Tela.DBLCFK_ClassFinanceira->Edit()->Enabled());
      EXPECT_EQ(Tela.BtnDescontoTodosItens->Enabled(), !Recusado);
    });
  }
}
