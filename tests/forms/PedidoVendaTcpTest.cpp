// The sales order typed on its form through a real server on 127.0.0.1: a
// customer with a credit limit and an open installment, two priced products
// (one with stock); the customer's code, an item by product code and one by
// a scale label, the quantity checked against the stock, the header's
// discount and payment condition; the credit window shown and closed,
// "Grava", the database read back; a second order above the credit left is
// refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/CreditoCliente.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoTcp = TDriverSemJanela;

// Order type 20 on nature 60 (stock operation 1 on stock 1, no negative
// balance), price table 30, payment condition 60 in three installments;
// scale labels "2" + the product's three digits + three blanks + the price.
class PedidoVendaDigitadoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The order of the statements matters: nature 60 comes before the order type that points at
    // it, and the four configuration rows are made sure of first, because the updates at the end
    // would change nothing, without a failure, if company 1 had no row.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS, FK_OPFISICAESTOQUE)"
        " values (60, '5102', 'VENDA', 'S', 'S', 'S', 1, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,"
        " FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM)"
        " values (20, 20, 'VENDA', 'S', 1, 'S', 'S', 60, 60, 60, 60, 60, 60, 60)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S',"
        " EXIBELIMITECREDITOPEDIDO = 'S', BLOQUEIAPEDIDOSEMLIMITECREDITO = 'S', FINANCEIROPELOPEDIDO = 'S',"
        " PRODUTOSALDONEGATIVOPEDIDO = 'N' where FK_EMPRESAS = 1",
        "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
        " ETIQBALANCATAMANHOCODPROD = 3, ETIQBALANCAINICIOPRECO = 8, ETIQBALANCATAMANHOPRECO = 5 where FK_EMPRESAS = 1",
    });
    // The settings are read again after the SQL, so that the form opened later works with the
    // values just written.
    RecarregaConfiguracaoLoja();
    // With "0" the station names no price table, so the table 30 read back from the order is not
    // the station's.
    GravaIniCliente("Client", "TabelaPreco", "0");
  }

  // A product of the registration priced in table 30.
  int Produto(const std::string& Codigo, const std::string& Descricao, const char* Preco) {
    // Two keys are in play: the registration returns the key in GRADEPRODUTO, which the order
    // items store, while the price hangs on the product that row points to. The price row reuses
    // the product's key as its own, which allows one price per product.
    const int Item = NovoProduto(Codigo, Descricao);
    const std::string Pk = Sessao.Valor("select FK_PRODUTOS from GRADEPRODUTO where PK = " + std::to_string(Item));
    Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk +
                    ", 30, " + Preco + ")"});
    return Item;
  }

  // The handler is registered before the opening because it runs while AbreCadPedidoVenda is still
  // busy; Abriu is therefore settled when that call returns. A failed ASSERT inside Acao leaves
  // Acao alone, so the form is still closed, and the code after NaTela in the test still runs.
  void NaTela(const std::function<void(TCadPedidoVenda&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, 0, 0, false);
    EXPECT_TRUE(Abriu);
  }
  // An ASSERT needs a void function and returns from this helper only: after a button that is not
  // found, the test goes on with its next step.
  static void Clica(TCadPedidoVenda& Tela, const std::string& Botao) {
    auto* B = DriverPedidoTcp::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverPedidoTcp::Clica(*B);
  }
  // A click on the control (a lookup's edit), the text typed over what it
  // holds, then Tab.
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Alvo)) Alvo = Lookup->Edit();
    DriverPedidoTcp::Clica(*Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    DriverPedidoTcp::Digita(Texto);
    // Leaving the control is what makes the form react: the customer, the stock check and the
    // payment condition are all examined by the tests right after this key.
    DriverPedidoTcp::Pressiona(Teclas::VK_TAB);
  }
  // The control is found by the dataset field it edits, not by its component name; controls
  // without such a lookup go through Controle or straight to DigitaEm.
  static void Digita(TCadPedidoVenda& Tela, const std::string& Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    DigitaEm(*C, Texto);
  }
  static TWinControl& Controle(TCadPedidoVenda& Tela, const char* Nome) {
    return *DriverPedidoTcp::Procura<TWinControl>(Tela, Nome);
  }
  // A new item with the product (code or label) typed and, when given, the quantity; then "Grava".
  static void Item(TCadPedidoVenda& Tela, const std::string& Produto, const char* Quantidade) {
    Clica(Tela, "BtnInclueItensPedido");
    ASSERT_TRUE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
    DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
    // A null quantity leaves the field as the form filled it, which is how the scale label's own
    // quantity gets through to the saved item.
    if (Quantidade) DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), Quantidade);
    Clica(Tela, "BtnGravaItensPedido");
    // If the item is still being edited after the save, it is cancelled, so the helper does not
    // end in the middle of an edit. The caller learns from RecordCount whether the item was kept.
    if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
  }
  // The page is made active directly, without a click on its tab, and before the controls on it
  // are clicked.
  static void Mostra(TCadPedidoVenda& Tela, const char* Nome) {
    auto* Pagina = DriverPedidoTcp::Procura<TTabSheet>(Tela, Nome);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The credit window the customer opens: its wait window runs, the
  // available credit is read, Esc closes it.
  void FechaJanelaCredito(std::vector<std::string>& Vistas) {
    // Two handlers for two windows, registered in the order in which they open: the first fires
    // the wait window's timer by hand, the second meets the credit window. Call this before the
    // customer is typed, because leaving that field opens them. Vistas is held by reference until
    // then and must outlive the form.
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverPedidoTcp::Procura<TTimer>(F, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&Vistas](TCustomForm& F) {
      auto* Credito = dynamic_cast<TConLimiteCredito*>(&F);
      ASSERT_NE(Credito, nullptr) << F.Name();
      // The text is taken before Esc, while the window still exists, and trimmed so that padding
      // does not count in the comparison.
      Vistas.push_back(Utf8::Apara(Credito->ENLimiteDisponivel->Text()));
      DriverPedidoTcp::Pressiona(Teclas::VK_ESCAPE);
    });
  }
  // Antes is the number of messages noted before a step; what came after it is returned. With
  // three texts before and five now, the result is the last two, and an empty vector means the
  // step raised no message.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // Declared first, so it is built before the window driver and the message script and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Limit 1.000,00 less an open installment of 300,00: 700,00 shown. Four
// tubes at 25,00 (ten in stock, twelve refused) and the label of 25,00 for
// the valve at 50,00 (half a unit); 10 % off 125,00 leaves 112,50 in three
// installments of 37,50. The next order's 600,00 is above the 587,50 left.
TEST_F(PedidoVendaDigitadoPeloServidor, DigitadoGravadoESegundoAlemDoCreditoRecusado) {
  // Stops at once if the session is not on TCP, since the rest would then prove nothing about the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("700", "CONSTRUTORA");
  Sessao.Executa({"update ENTIDADES set LIMITECREDITO = 1000, FK_TABELAPRECOVENDA = 30, FK_PAISES = 1 where PK = " +
                  std::to_string(Cliente)});
  CreditoCliente::Parcela(Sessao, 9001, 1, Cliente, "2026-03-20", "300");
  const int Tubo = Produto("501", "TUBO", "25");
  const int Valvula = Produto("502", "VALVULA", "50");
  // Stock control is switched on for the tube alone, with one entry of ten units at an average of
  // 2, worth 20. The valve has no movement at all and can still be ordered, even twelve of it in
  // the second order.
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = (select FK_PRODUTOS from GRADEPRODUTO"
                  " where PK = " + std::to_string(Tubo) + ")",
                  "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO,"
                  " ORDEMPARASALDO, TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, " +
                      std::to_string(Tubo) + ", '2025-01-10', 1, 'E', 10, 2, 20)"});

  std::vector<std::string> Vistas;
  int Chave = 0;
  NaTela([&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // The key exists as soon as the insert starts; it is kept here to read the stored rows after
    // the form is gone.
    Chave = Tela.DataSet().FieldByName("PK").AsInteger();
    FechaJanelaCredito(Vistas);
    Digita(Tela, "FK_Entidades", "700");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(700, 0));
    Mostra(Tela, "TabItens");
    // Twelve tubes are more than the stock the check reads.
    Clica(Tela, "BtnInclueItensPedido");
    DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), "501");
    // Counted after the product is typed, so that the messages compared are those of the quantity
    // alone.
    size_t Antes = Roteiro.Textos().size();
    // The refusal comes as the quantity is left, before any attempt to save the item: 10 physical
    // less 0 committed leaves 10 available, and 12 are asked for.
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "12");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{
                                "Saldo do Estoque do produto insuficiente para a operação.\rProduto: 501 - TUBO\r"
                                "Saldo Fisico...........: 10,000\rSaldo Empenhado.: 0,000\r"
                                "Saldo Disponivel....: 10,000\rPara a Operacao....: 12,000"}));
    // Drops the refused item, so that the count below sees the two good ones alone.
    Clica(Tela, "BtnCancelaItensPedido");
    Item(Tela, "501", "4");
    // By the label settings, positions 2 to 4 give product 502 and positions 8 to 12 give 02500,
    // that is 25,00. Against the price of 50,00 this makes a quantity of 0.5; no quantity is
    // typed.
    Item(Tela, "2502000025000", nullptr);
    ASSERT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 2);
    // The discount is entered after both items, on a gross total of 4 x 25 + 25 = 125.
    Digita(Tela, "DescontoPercentual", "10");
    Mostra(Tela, "TabDefinicaoPagamento");
    // The condition is chosen last, when the net total of 112.50 is known, so that the three
    // installments come out at 37.50.
    DigitaEm(*Tela.DBLCFK_CondicaoPagamento, "60");
    ASSERT_EQ(Tela.Registro.cdsDefParcelasPedido.RecordCount(), 3);
    Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    // No message at all and the toolbar back in mode 0 together mean the save went through; mode 1
    // is an insert still open.
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Vistas, std::vector<std::string>{"700,00"});

  const std::string P = std::to_string(Chave);
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO, TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO"
                          " from PEDIDOVENDA where PK = " + P),
            (TLinhas{{std::to_string(Cliente), "20", "30", "125.00", "12.50", "112.50"}}));
  // The label's item is stored as 0.5 units at 50, not as one unit at 25, so the unit price stays
  // that of the price table.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIOBRUTO,"
                          " VALORTOTAL from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + P + " order by CODIGOITEM"),
            (TLinhas{{"1", std::to_string(Tubo), "60", "4.000000", "25.000000", "100.00"},
                     {"2", std::to_string(Valvula), "60", "0.500000", "50.000000", "25.00"}}));
  EXPECT_EQ(Sessao.Linhas("select D.NUMEROPARCELA, D.VALOR from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
                          " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " + P +
                          " order by D.NUMEROPARCELA"),
            (TLinhas{{"1", "37.50"}, {"2", "37.50"}, {"3", "37.50"}}));
  // FINANCEIROPELOPEDIDO = 'S' makes the save also create the receivable title. It must carry the
  // order's net total and the same three installments as the order's own definition.
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.QUANTIDADEPARCELAS, (select list(P.VALORPARCELA, ' ') from"
                          " PARCPAGARRECEBER P where P.FK_TITULOPAGARRECEBER = T.PK) from TITULOPAGARRECEBER T"
                          " where T.FK_PEDIDOVENDA = " + P),
            (TLinhas{{"112.50", "3", "37.50 37.50 37.50"}}));

  // The first order now weighs on the credit: 1000 - 300 - 112.50 = 587.50, while twelve valves at
  // 50 come to 600. The refusal appears at the save, not when the item is entered.
  NaTela([&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    FechaJanelaCredito(Vistas);
    Digita(Tela, "FK_Entidades", "700");
    Mostra(Tela, "TabItens");
    Item(Tela, "502", "12");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{
                                "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\n"
                                "Total disponível:           587,50"}));
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    // Cancelling an insert asks for confirmation, so the answer has to be ready before the click.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Vistas, (std::vector<std::string>{"700,00", "587,50"}));
  // Counting all orders shows that the refused one left no row behind.
  EXPECT_EQ(Sessao.Linhas("select count(*) from PEDIDOVENDA"), (TLinhas{{"1"}}));
}

// An item the server refuses (a trigger's exception) fails the order's save:
// its text is shown, the order stays in insert with its item, nothing is stored.
TEST_F(PedidoVendaDigitadoPeloServidor, ItemRecusadoPeloServidorMantemOPedido) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The refusal is planted in the database itself, so the form cannot foresee it. The trigger
  // looks at the quantity, and 7 is used by this test's item alone.
  Sessao.Executa({
      "create exception E_ITEM_BLOQUEADO 'Quantidade de 7 unidades bloqueada para o item'",
      "grant usage on exception E_ITEM_BLOQUEADO to public",
      "create trigger TR_ITEM_BLOQUEADO for ITENSPEDIDOVENDA before insert as begin"
      " if (new.QUANTIDADE = 7) then exception E_ITEM_BLOQUEADO; end",
  });
  const int Cliente = NovoCliente("700", "CONSTRUTORA");
  Sessao.Executa({"update ENTIDADES set LIMITECREDITO = 1000, FK_TABELAPRECOVENDA = 30, FK_PAISES = 1 where PK = " +
                  std::to_string(Cliente)});
  Produto("502", "VALVULA", "50");
  std::vector<std::string> Vistas;
  NaTela([&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    FechaJanelaCredito(Vistas);
    Digita(Tela, "FK_Entidades", "700");
    Mostra(Tela, "TabItens");
    // The item enters the form's dataset without trouble, because the trigger fires at the insert
    // into the table. Its 7 x 50 = 350 stays under the limit of 1000, so credit does not get in
    // the way.
    Item(Tela, "502", "7");
    ASSERT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 1);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    // The whole list is compared: the exception's own text must be the one message, with nothing
    // added around it.
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{"Quantidade de 7 unidades bloqueada para o item"});
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    // The form must stay usable after the failure, with the button enabled and the typed data in
    // place, so the user can correct the quantity and save again.
    EXPECT_TRUE(DriverPedidoTcp::Procura<TControl>(Tela, "BtnGrava")->Enabled());
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 1);
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.FieldByName("QUANTIDADE").AsFloat(), 7);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // The header, the items and the title must all be absent: the failure of one item undoes the
  // order as a whole.
  EXPECT_EQ(Sessao.Linhas("select count(*) from PEDIDOVENDA"), (TLinhas{{"0"}}));
  EXPECT_EQ(Sessao.Linhas("select count(*) from ITENSPEDIDOVENDA"), (TLinhas{{"0"}}));
  EXPECT_EQ(Sessao.Linhas("select count(*) from TITULOPAGARRECEBER"), (TLinhas{{"0"}}));
}
