// The invoice generated from sales orders in the invoice form, headless over
// a test server and driven by clicks and keys: "Gera Nota", "Pedido de
// Venda", an order typed with part of its quantity, the invoice filled and
// saved, the order's status and delivery rows read back; equal items of two
// orders merged by the settings with one delivery row each; the plan's
// installments and the seller saved; the order's advance as the title's
// credit; a refused credit leaving no invoice and no question; the menu's
// entries.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNotaPedido = TDriverSemJanela;

// Customer 10 (billing address in Curitiba); operation 20 (natures 60);
// series 30; product 080 in "PC". Order 101 (key 41): item 411 of 10 at
// 2.00 with the message "A"; order 205 (key 42): item 421 of 3 at 2.00 with
// "B", 7.00 of discount.
class NotaSaidaPedido : public ::testing::Test {
protected:
  // Runs before every test on a freshly built fixture, so each test starts from the two untouched
  // orders and then layers its own updates on these rows. A change here shifts expected numbers in
  // nearly every test below.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    // The settings rows may already exist, hence "update or insert" with a matching column. The
    // rest are plain inserts that need their keys free and go parents first: the customer before
    // its address, nature 60 before operation 20, the orders before their items. All seven nature
    // columns of the operation point to 60, so the nature does not depend on which of them
    // applies. The last update has no where clause and reaches both orders.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, LIMITECREDITO)"
        " values (10, 10, 'CLIENTE', 'S', 1, 1, 100)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO, BAIRRO,"
        " CIDADE, CEP, CODIGOMUNICIPIO) values (10, 10, 2, (select PK from ESTADOS where SIGLAESTADOS = 'PR'),"
        " 'RUA XV', '100', 'CENTRO', 'CURITIBA', '80010-000', 4106902)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA, FK_TIPOPRODUTO) values (80, '080', 'ANDAIME', 'S', 1, 1, 5, 5, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'ANDAIME', 'ANDAIME', 'S')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
        " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, MENSAGEM) values (41, 1, 10, 20, 101, 2, 'N', 'A')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
        " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, MENSAGEM, DESCONTOVALOR)"
        " values (42, 1, 10, 20, 205, 2, 'N', 'B', 7)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (411, 41, 1, 800, 5, 60, 10, 2, 2, 'ANDAIME')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO,"
        " DESCONTOPROPORCIONAL) values (421, 42, 1, 800, 5, 60, 3, 2, 2, 'ANDAIME', 7)",
        "update PEDIDOVENDA set FK_TIPOFRETE = 1, FK_TIPOCALCULOICMS = 1",
    });
    // Two tests compare MENSAGEMFISCAL with the orders' messages, "A" for one order and both lines
    // for two, and they run with this setting on.
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set REPASSAMENSAGEMPEDIDONOTA = 'S' where FK_EMPRESAS = 1"});
    // The starting point for all tests. A later Configura call changes just the columns it names,
    // so SAIDADIFERENTEPEDIDO stays "S" unless a test sets it.
    Configura("SAIDADIFERENTEPEDIDO = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'N'");
    GravaIniCliente("Client", "TabelaPreco", "0");
    // The value is the key of the series row inserted above, 30, and not its code, which is 1.
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override {
    // Both accessors hand out state that lives outside the fixture, so it would outlast the test.
    // The credit test replaces the limit query with one that answers zero; left in place, it would
    // be there for the tests that follow.
    RotinasNotaSaida() = {};
    ConsultaLimiteCreditoNota() = nullptr;
  }
  void Configura(const std::string& Ajuste) {
    // Ajuste is spliced in as the raw list of a SQL "set", so it may name several columns
    // separated by commas and must carry its own quotes around text, as in "SAIDADIFERENTEPEDIDO =
    // 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'N'".
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Ajuste + " where FK_EMPRESAS = 1"});
    // Has to follow the update: the reload is what brings the changed row to the code under test,
    // and reloading first would leave it with the former values.
    RecarregaConfiguracaoLoja();
  }
  void Aguarda() {
    // Prepares the next window that opens: its timer is fired by hand instead of waiting for time
    // to pass. Call it right before the action that opens that window, which is the Tab after an
    // order number or the click on BtnPesquisa. The window must own a TTimer named "Timer", since
    // the result of the search is dereferenced unchecked.
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverNotaPedido::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Texto) {
    // The key calls name no control, so the click has to come first to give this combo the focus.
    // The final Tab leaves the field, which is when the typed text is taken as the chosen row.
    DriverNotaPedido::Clica(*Combo.Edit());
    DriverNotaPedido::Digita(Texto);
    DriverNotaPedido::Pressiona(Teclas::VK_TAB);
  }
  // The invoice-data confirmation answered, the selection confirmed.
  void Confirma(TGeraNotaSaidaPedido& F) {
    // Registered before the click because the dialog opens while the click is being handled. The
    // cast is to a reference, so if some other window opens instead it throws std::bad_cast rather
    // than clicking on the wrong form.
    Janelas.QuandoAbrir(
        [](TCustomForm& Dialogo) { DriverNotaPedido::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dialogo).BtnConfirma); });
    DriverNotaPedido::Clica(*F.BtnConfirma);
  }
  // The order typed and its first item's quantity to invoice typed over
  // on the value dialog that Enter opens.
  void PedidoComQuantidade(TGeraNotaSaidaPedido& F, const char* Pedido, const char* Quantidade) {
    // Two windows open in this method, and each handler is registered just before the action that
    // opens its window: this one for the Tab inside Digita, the value dialog's for the Return at
    // the end. Swapping them would hand a window to the wrong handler.
    Aguarda();
    Digita(*F.DBLCBPedidoVenda, Pedido);
    DriverNotaPedido::Clica(*F.DBGItensPedido);
    DriverNotaPedido::Pressiona(Teclas::VK_HOME);
    // Quantidade is captured as a pointer, not as a copy of the text, so it must stay valid until
    // the Return key below opens the dialog. The callers pass string literals, which do.
    Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      DriverNotaPedido::Clica(*D.EdValor);
      DriverNotaPedido::Pressiona(Teclas::VK_END);
      // End puts the caret after the last character and twelve backspaces then clear the proposed
      // value; those beyond its length find nothing to delete. A proposal longer than twelve
      // characters would keep its beginning in front of the typed quantity, so raise the count if
      // the field grows.
      for (int I = 0; I < 12; ++I) DriverNotaPedido::Pressiona(Teclas::VK_BACK);
      DriverNotaPedido::Digita(Quantidade);
      DriverNotaPedido::Clica(*D.BtnConfirma);
    });
    DriverNotaPedido::Pressiona(Teclas::VK_RETURN);
  }
  // "Gera Nota" clicked and "Pedido de Venda" chosen, Selecao run on the
  // generation form.
  void GeraPeloMenu(TCadNotaFiscalSaida& T, const std::function<void(TGeraNotaSaidaPedido&)>& Selecao) {
    // The generation form opens when the menu entry is chosen two lines below, so its handler must
    // be waiting by then. Whatever Selecao does, including Confirma, runs inside that choice, and
    // the invoice can be inspected as soon as this method returns.
    Janelas.QuandoAbrir([Selecao](TCustomForm& F) { Selecao(dynamic_cast<TGeraNotaSaidaPedido&>(F)); });
    DriverNotaPedido::Clica(*DriverNotaPedido::Procura<TControl>(T, "BtnGeraNota"));
    // A failed ASSERT leaves this helper but not its caller. The tests therefore check the
    // toolbar's mode right after calling it, which stops them when no invoice was generated.
    ASSERT_TRUE(DriverNotaPedido::EscolheMenu(T, "imPedidoVenda"));
  }
  // The invoice form open, Acao run on it; an invoice left in edit cancelled.
  void NaNota(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Shows that the handler ran. All the checks of a test sit inside Acao, so a form that never
    // opened would otherwise let the test pass without checking anything.
    bool Abriu = false;
    // The captures are by reference, to Abriu and to the caller's Acao. This holds because the
    // form opens and the handler runs within the AbreCadNotaFiscalSaida call below, while both are
    // still alive.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Acao(T);
      // Mode 0 means that no invoice is in edit; a generated one not yet saved leaves the bar in
      // mode 1. The check also covers an Acao that returned early on a failed ASSERT, so the form
      // is closed in the same state in either case.
      if (T.Barra().Modo() != 0) {
        // The answer is put in the script before the click, because the cancel button asks for
        // confirmation while the click is being handled.
        Roteiro.Responde("Sim");
        DriverNotaPedido::Clica(*T.Barra().BotaoCancela());
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  // Each item as "quantity order-quantity description | order item:delivered ...".
  static std::vector<std::string> ItensEntregas(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Linhas;
    // Walks the items and, for each, the delivery rows. The inner loop has no filter of its own:
    // it relies on cdsEntregaPedido showing just the rows of the current item, which is why two
    // separate items give "411:10" on one line and "421:3" on the other. Both datasets are left at
    // their end, so position them again before reading a field from either.
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    for (I.First(); !I.Eof(); I.Next()) {
      // For one item of 4 with 4 from the order, delivered against order item 411, the line reads
      // "4 4 ANDAIME | 411:4". An item without delivery rows would end at the bar.
      std::string L = I.FieldByName("QUANTIDADEITEM").AsString() + " " + I.FieldByName("QTDEPEDIDO").AsString() + " " +
                      I.FieldByName("DESCRICAOPRODUTO").AsString() + " |";
      for (T.cdsEntregaPedido.First(); !T.cdsEntregaPedido.Eof(); T.cdsEntregaPedido.Next())
        L += " " + T.cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOVENDA").AsString() + ":" +
             T.cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").AsString();
      Linhas.push_back(L);
    }
    return Linhas;
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // window driver and the script and outlives both.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Order 101 typed, 4 of its 10 to invoice: the invoice of that order with
// one item of 4 and its delivery row; saved, the order is partly invoiced
// (status 6) and a second generation offers the 6 left.
TEST_F(NotaSaidaPedido, PedidoDigitadoParcialGravado) {
  // Set inside the lambda and checked outside it. A failed ASSERT in the lambda ends just the
  // lambda, so the zero that remains is what stops the test before it queries an invoice that was
  // not saved.
  int Pk = 0;
  NaNota([&](TCadNotaFiscalSaida& T) {
    GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
      PedidoComQuantidade(F, "101", "4");
      Confirma(F);
    });
    ASSERT_EQ(T.Barra().Modo(), 1);
    TKvClientDataSet& N = T.DataSet();
    EXPECT_EQ(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    EXPECT_EQ(N.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(N.FieldByName("PEDIDOSVENDA").AsString(), "101");
    EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "A");
    EXPECT_EQ(ItensEntregas(T), (std::vector<std::string>{"4 4 ANDAIME | 411:4"}));
    // A fatal check, because the field read below needs a current row. The link row carries the
    // order's key 41, while PEDIDOSVENDA above carries its number 101.
    ASSERT_EQ(T.cdsNotasPedidoVenda.RecordCount(), 1);
    EXPECT_EQ(T.cdsNotasPedidoVenda.FieldByName("FK_PEDIDOVENDA").AsInteger(), 41);
    // The new invoice already has its key before it is saved, and it is read here because the form
    // is gone by the time the database is queried.
    Pk = N.FieldByName("PK").AsInteger();
    DriverNotaPedido::Clica(*T.Barra().BotaoGrava());
  });
  ASSERT_NE(Pk, 0);
  // The values come back as text with the scale of their columns, hence "4.000000" where the
  // dataset on the form gave "4".
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, E.FK_ITENSPEDIDOVENDA, E.QUANTIDADEENTREGUE"
                          " from ITENSNOTAFISCALSAIDA I join ENTREGAPEDVENDAREALIZADO E"
                          " on E.FK_ITENSNOTAFISCALSAIDA = I.PK where I.FK_NOTAFISCALSAIDA = " +
                          std::to_string(Pk)),
            (TLinhas{{"4.000000", "411", "4.000000"}}));
  EXPECT_EQ(
      Sessao.Linhas("select FK_PEDIDOVENDA from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
      (TLinhas{{"41"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 41"), (TLinhas{{"6"}}));
  // The saved delivery row is what lowers the quantity on offer: 10 ordered less 4 delivered
  // leaves 6.
  EXPECT_EQ(
      Sessao.Linhas("select IFK_ITENSPEDIDOVENDA, NQUANTIDADE from P_ITENSPEDIDOVENDAPARAFATURAR(41, 20, 'N', 'N')"),
      (TLinhas{{"411", "6.000000"}}));
}

// The order's delivery address becomes the invoice's address of type 4 and
// its carrier the invoice's; an order without a carrier takes the customer's.
TEST_F(NotaSaidaPedido, EnderecoEntregaETransportadoraDoPedido) {
  // Carrier 16 belongs to the customer for both cases and carrier 15 is given to the order in the
  // first case alone, so the key found on the invoice tells which of the two sources was used.
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values"
                  " (15, 15, 'TRANSPORTES DO PEDIDO', 'S', 1)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values"
                  " (16, 16, 'TRANSPORTES DO CLIENTE', 'S', 1)",
                  "update ENTIDADES set FK_ENTIDADESTRANSPORTADORA = 16 where PK = 10",
                  "update PEDIDOVENDA set ENDERECOENTREGA = 'AV BRASIL', NUMEROENTREGA = '500',"
                  " COMPLEMENTOENDERECOENTREGA = 'GALPAO 2', BAIRROENTREGA = 'PORTAO', CIDADEENTREGA = 'CURITIBA',"
                  " UFENTREGA = 'PR', CEPENTREGA = '81070-000', CODIGOMUNICIPIOENTREGA = 4106902,"
                  " CNPJENTREGA = '11.222.333/0001-81' where PK = 41"});
  struct TCaso {
    // Text and not a number because it is pasted unquoted into the update below, where "null"
    // becomes the SQL null, that is, an order without a carrier.
    const char* TransportadoraPedido;
    int Esperada;
  };
  for (const TCaso& C : {TCaso{"15", 15}, TCaso{"null", 16}}) {
    SCOPED_TRACE(C.TransportadoraPedido);
    // Both cases share one database and each saves an invoice, so the previous one is removed
    // first, child tables before NOTAFISCALSAIDA. Clearing the delivery rows gives the order its
    // full 10 units back, and the status returns to 2, since invoicing the whole order changes it.
    Sessao.Executa({"delete from ENDERECOSNFSAIDA", "delete from ENTREGAPEDVENDAREALIZADO", "delete from NOTASPEDIDOVENDA",
                    "delete from ITENSNOTAFISCALSAIDA", "delete from NOTAFISCALSAIDA",
                    std::string("update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2, FK_ENTIDADESTRANSPORTADORA = ") +
                        C.TransportadoraPedido + " where PK = 41"});
    int Pk = 0;
    NaNota([&](TCadNotaFiscalSaida& T) {
      GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
        // No quantity is typed in this test, so the order goes in whole.
        Aguarda();
        Digita(*F.DBLCBPedidoVenda, "101");
        Confirma(F);
      });
      ASSERT_EQ(T.Barra().Modo(), 1);
      Pk = T.DataSet().FieldByName("PK").AsInteger();
      DriverNotaPedido::Clica(*T.Barra().BotaoGrava());
    });
    ASSERT_NE(Pk, 0);
    const std::string Nota = std::to_string(Pk);
    EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADETRANSPORTADORA from NOTAFISCALSAIDA where PK = " + Nota),
              (TLinhas{{std::to_string(C.Esperada)}}));
    // The filter on type 4 leaves out the invoice's other addresses. The expected street, AV
    // BRASIL, differs from the customer's own RUA XV, so a copy of the billing address would fail
    // here.
    EXPECT_EQ(Sessao.Linhas("select ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, CEP, CODIGOMUNICIPIO,"
                            " CNPJENTREGA from ENDERECOSNFSAIDA where FK_TIPOENDERECO = 4 and FK_NOTAFISCALSAIDA = " +
                            Nota),
              (TLinhas{{"AV BRASIL", "500", "GALPAO 2", "PORTAO", "CURITIBA", "PR", "81070-000", "4106902",
                        "11.222.333/0001-81"}}));
  }
}

// Both orders of the customer marked, their equal items merged when repeats
// are refused or "Agrupa Produtos" is ticked, each order item keeping its
// delivery row; the orders' numbers and messages joined and their discounts
// summed.
TEST_F(NotaSaidaPedido, DoisPedidosItensAgrupados) {
  struct TCaso {
    const char* Repetidos;
    bool Agrupa;
    std::vector<std::string> Itens;
  };
  // One merged item of 10 + 3 = 13 units that still holds two delivery rows, one for each order
  // item.
  const std::vector<std::string> Um{"13 13 ANDAIME | 411:10 421:3"};
  // All four combinations of the setting and the tick box. The items stay apart in just one of
  // them, when repeats are allowed and the box is left alone; either condition by itself is enough
  // to merge.
  const TCaso Casos[] = {{"N", false, Um},
                         {"N", true, Um},
                         {"S", false, {"10 10 ANDAIME | 411:10", "3 3 ANDAIME | 421:3"}},
                         {"S", true, Um}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Repetidos) + (C.Agrupa ? " agrupa" : ""));
    Configura(std::string("LANCARPRODUTOREPETIDONOTAPEDIDO = '") + C.Repetidos + "'");
    // No case saves: NaNota cancels the invoice at the end, so both orders are offered again with
    // their full quantities to the next case.
    NaNota([&](TCadNotaFiscalSaida& T) {
      GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
        Digita(*F.DbLCBOperacaoNota, "20");
        Digita(*F.DBLCBEntidade, "10");
        // Placed after the two lookups on purpose, as the window with the timer is the one that
        // the search button opens.
        Aguarda();
        DriverNotaPedido::Clica(*F.BtnPesquisa);
        DriverNotaPedido::Clica(*F.BtnMarcaTodosPedidos);
        // A click toggles the box, so the cases count on it starting unticked each time the
        // generation form opens.
        if (C.Agrupa) DriverNotaPedido::Clica(*F.CBAgrupaProdutos);
        Confirma(F);
      });
      ASSERT_EQ(T.Barra().Modo(), 1);
      TKvClientDataSet& N = T.DataSet();
      // These are the order numbers, not the keys 41 and 42, joined by a slash.
      EXPECT_EQ(N.FieldByName("PEDIDOSVENDA").AsString(), "101/205");
      EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "A\r\nB");
      EXPECT_EQ(N.FieldByName("PERCPRIMEIRODESCONT").AsFloat(), 0);
      // Order 101 brings no discount and order 205 brings 7.00, so the sum is 7. It arrives as an
      // amount, with the percentage above left at zero.
      EXPECT_EQ(N.FieldByName("VALORPRIMEIRODESC").AsFloat(), 7);
      EXPECT_EQ(ItensEntregas(T), C.Itens);
      // The links are per order and not per item: two rows even when the items were merged into
      // one.
      EXPECT_EQ(T.cdsNotasPedidoVenda.RecordCount(), 2);
    });
  }
}

// A customer past his credit, with the setting that blocks him: the new
// invoice is cancelled without "Deseja Cancelar a Operação ?".
TEST_F(NotaSaidaPedido, CreditoRecusadoSemNota) {
  // The refusal is set up in three steps: the blocking setting, the operation marked as a sale,
  // and a limit query that answers 0.0 whatever it is asked. Order 101 is worth 10 at 2.00, or
  // 20.00, which would fit in the 100 of the customer's row but not in zero.
  Configura("BLOQUEIANOTASEMLIMITECREDITO = 'S'");
  Sessao.Executa({"update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20"});
  ConsultaLimiteCreditoNota() = [](TComponent*, int, bool) { return 0.0; };
  NaNota([&](TCadNotaFiscalSaida& T) {
    // The script keeps the texts of the whole test, so this count marks where those shown by the
    // generation begin.
    const size_t Antes = Roteiro.Textos().size();
    GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
      Aguarda();
      Digita(*F.DBLCBPedidoVenda, "101");
      Confirma(F);
    });
    // Mode 0 also keeps NaNota from clicking cancel afterwards, so the invoice was dropped by the
    // generation itself.
    EXPECT_EQ(T.Barra().Modo(), 0);
    const std::vector<std::string> Textos = Roteiro.Textos();
    // At least one message, the refusal, must have appeared. Without this check the loop below
    // would pass on an empty list.
    ASSERT_GT(Textos.size(), Antes);
    for (size_t I = Antes; I < Textos.size(); ++I) EXPECT_NE(Textos[I], "Deseja Cancelar a Operação ?");
  });
  EXPECT_EQ(Sessao.Linhas("select count(*) from NOTAFISCALSAIDA"), (TLinhas{{"0"}}));
}

// Order 101 of 10 at 100.00 with the plan 30 days 500.00 and 60 days 500.00
// and seller 7 at 5 %: two installments of 500.00 due 30 and 60 days after
// the issue (moved to the customer's days, never before), the seller with
// his item row; saved and read back.
TEST_F(NotaSaidaPedido, ParcelasDoPlanoEVendedorGravados) {
  // The numbers must agree with each other: 10 units at 100.00 make 1000.00, which the plan splits
  // into 500 + 500, and 5 % of 1000 is the commission of 50. GERAFINANCEIRO is turned on for both
  // the operation and its nature. Change the price and the plan and commission rows have to
  // follow.
  Sessao.Executa({
      "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
      "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
      "update CLIENTES set PAGA2A = 'S', PAGA3A = 'S', PAGA4A = 'S', PAGA5A = 'S', PAGA6A = 'S' where PK = 10",
      "update ITENSPEDIDOVENDA set VALORUNITARIO = 100, VALORUNITARIOBRUTO = 100 where PK = 411",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (1, 41, 2, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 500, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 60, 500, 6)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
      " values (7, 7, 'VENDEDOR', 'S', 1, 5)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (1, 41, 7, 5)",
      "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO,"
      " BASECOMISSAO, VALORCOMISSAO) values (1, 1, 411, 5, 1000, 50)",
  });
  Configura("FINANCEIROPELOPEDIDO = 'N'");
  int Pk = 0;
  NaNota([&](TCadNotaFiscalSaida& T) {
    GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
      Aguarda();
      Digita(*F.DBLCBPedidoVenda, "101");
      Confirma(F);
    });
    ASSERT_EQ(T.Barra().Modo(), 1);
    TKvClientDataSet& P = T.cdsParcelasReceber();
    const double Emissao = T.DataSet().FieldByName("DATAEMISSAO").AsDateTime();
    std::vector<std::string> Parcelas;
    for (P.First(); !P.Eof(); P.Next()) {
      // Subtracting two date-times gives days. The windows from 30 to under 33 and from 60 to
      // under 63 accept a due date moved forward by up to two days, whatever day the test runs on,
      // and reject an earlier one. Outside them the real distance is printed, so a failure shows
      // it.
      const double Dias = P.FieldByName("DATAVENCIMENTO").AsDateTime() - Emissao;
      Parcelas.push_back(P.FieldByName("NUMERODAPARCELA").AsString() + " " + P.FieldByName("VALORPARCELA").AsString() +
                         " " + P.FieldByName("VALOREMABERTOPARCELA").AsString() + " " +
                         (Dias >= 30 && Dias < 33   ? "30"
                          : Dias >= 60 && Dias < 63 ? "60"
                                                    : std::to_string(Dias)));
    }
    EXPECT_EQ(Parcelas, (std::vector<std::string>{"1 500 500 30", "2 500 500 60"}));
    TKvClientDataSet& V = T.cdsVendedores();
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 7);
    EXPECT_EQ(V.FieldByName("BASECOMISSAO").AsFloat(), 1000);
    EXPECT_EQ(V.FieldByName("VALORCOMISSAO").AsFloat(), 50);
    Pk = T.DataSet().FieldByName("PK").AsInteger();
    DriverNotaPedido::Clica(*T.Barra().BotaoGrava());
  });
  ASSERT_NE(Pk, 0);
  const std::string Nota = std::to_string(Pk);
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                          Nota + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "500.00"}, {"2", "500.00"}}));
  // The left join with count(I.PK) keeps the seller's row even when it has no item rows, which
  // would then count 0 because nulls are not counted. A plain join would return nothing and hide
  // which half is missing.
  EXPECT_EQ(
      Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, count(I.PK) from VENDEDORNOTAFISCAL V"
                    " left join ITENSVENDEDORNOTA I on I.FK_VENDEDORNOTAFISCAL = V.PK where V.FK_NOTAFISCALSAIDA = " +
                    Nota + " group by 1, 2, 3"),
      (TLinhas{{"7", "1000.00", "50.00", "1"}}));
  // Status 5 is the order invoiced in full; the partial invoice of the first test leaves 6.
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 41"), (TLinhas{{"5"}}));
}

// Order 101 with 20 units at 2.00 and for them freight 0.30, insurance
// 0.50, expenses 0.70 and discount 1.10, seller 7 at 5 % and the plan 3.03
// at 30 days and 3.04 at 60: 3 units invoiced carry 3/20 of each, worked by
// hand and rounded once half up: freight 0.045 to 0.05, insurance 0.075 to
// 0.08, expenses 0.105 to 0.11 (binary doubles give 0.04, 0.07 and 0.10) and
// discount 0.165 to 0.17; the total 6.00 - 0.17 + 0.05 + 0.08 + 0.11 = 6.07
// is the plan's, whose installments stand; the commission 5 % of 5.83 is
// 0.2915 to 0.29.
TEST_F(NotaSaidaPedido, ValoresDoPedidoAoCentavo) {
  // The seller's item row is inserted without base or value, unlike in the previous test, so the
  // 5.83 and 0.29 expected at the end cannot be copied from the order. The plan adds up to 3.03 +
  // 3.04 = 6.07, the exact total of the 3 units; with the three charges rounded to 0.04, 0.07 and
  // 0.10 the total would be 6.04 and no longer match it.
  Sessao.Executa({
      "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
      "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
      "update CLIENTES set PAGA2A = 'S', PAGA3A = 'S', PAGA4A = 'S', PAGA5A = 'S', PAGA6A = 'S' where PK = 10",
      "update ITENSPEDIDOVENDA set QUANTIDADE = 20, FRETEPROPORCIONAL = 0.30, SEGUROPROPORCIONAL = 0.50,"
      " DESPACESSORIAPROPORCIONAL = 0.70, DESCONTOPROPORCIONAL = 1.10 where PK = 411",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (1, 41, 2, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 3.03, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 60, 3.04, 6)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
      " values (7, 7, 'VENDEDOR', 'S', 1, 5)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (1, 41, 7, 5)",
      "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
      " values (1, 1, 411, 5)",
  });
  Configura("FINANCEIROPELOPEDIDO = 'N'");
  int Pk = 0;
  NaNota([&](TCadNotaFiscalSaida& T) {
    GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
      PedidoComQuantidade(F, "101", "3");
      Confirma(F);
    });
    ASSERT_EQ(T.Barra().Modo(), 1);
    Pk = T.DataSet().FieldByName("PK").AsInteger();
    DriverNotaPedido::Clica(*T.Barra().BotaoGrava());
  });
  ASSERT_NE(Pk, 0);
  const std::string Nota = std::to_string(Pk);
  // The invoice has a single item, so the header amounts here and the item amounts in the next
  // query must be the same figures.
  EXPECT_EQ(Sessao.Linhas("select VALORFRETE, VALORSEGURO, VALORDESPACESSORIA, VALORPRIMEIRODESC, TOTALNOTASAIDA"
                          " from NOTAFISCALSAIDA where PK = " + Nota),
            (TLinhas{{"0.05", "0.08", "0.11", "0.17", "6.07"}}));
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, I.FRETEPROPORCIONAL, I.SEGUROPROPORCIONAL,"
                          " I.DESPACESSORIAPROPORCIONAL, I.DESCONTOPROPORCIONAL, E.QUANTIDADEENTREGUE"
                          " from ITENSNOTAFISCALSAIDA I join ENTREGAPEDVENDAREALIZADO E"
                          " on E.FK_ITENSNOTAFISCALSAIDA = I.PK where I.FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"3.000000", "0.05", "0.08", "0.11", "0.17", "3.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                          Nota + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "3.03"}, {"2", "3.04"}}));
  // The base is the goods less the discount, 6.00 - 0.17 = 5.83, without freight, insurance or
  // expenses. With one item, the seller's row and his item row agree.
  EXPECT_EQ(Sessao.Linhas("select V.BASECOMISSAO, V.VALORCOMISSAO, I.BASECOMISSAO, I.VALORCOMISSAO"
                          " from VENDEDORNOTAFISCAL V join ITENSVENDEDORNOTA I on I.FK_VENDEDORNOTAFISCAL = V.PK"
                          " where V.FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"5.83", "0.29", "5.83", "0.29"}}));
}

// Two orders whose plans both have installments 1 and 2: two installments
// carrying the sums of their numbers, unless the orders bill themselves.
TEST_F(NotaSaidaPedido, PlanosDeDoisPedidosSomados) {
  // Clearing the discount of item 421 leaves order 205 at 3 units of 2.00, the 6.00 of its plan of
  // 2 + 4, while order 101 has 20.00 in 10 + 10. Added by installment number they give 10 + 2 = 12
  // and 10 + 4 = 14, or 26.00 together.
  Sessao.Executa({
      "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
      "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
      "update ITENSPEDIDOVENDA set DESCONTOPROPORCIONAL = 0 where PK = 421",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (1, 41, 2, 6)",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (2, 42, 2, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 10, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 60, 10, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (3, 2, 1, 30, 2, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (4, 2, 2, 60, 4, 6)",
  });
  // With FinanceiroPeloPedido "S" the orders made their titles: none here.
  for (const auto& [Financeiro, Esperadas] :
       {std::pair{"N", std::vector<std::string>{"1 12", "2 14"}}, std::pair{"S", std::vector<std::string>{}}}) {
    SCOPED_TRACE(Financeiro);
    // Neither pass saves its invoice, so the second finds both orders still open to be generated
    // again.
    Configura(std::string("FINANCEIROPELOPEDIDO = '") + Financeiro + "'");
    NaNota([&](TCadNotaFiscalSaida& T) {
      GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
        Digita(*F.DbLCBOperacaoNota, "20");
        Digita(*F.DBLCBEntidade, "10");
        Aguarda();
        DriverNotaPedido::Clica(*F.BtnPesquisa);
        DriverNotaPedido::Clica(*F.BtnMarcaTodosPedidos);
        Confirma(F);
      });
      ASSERT_EQ(T.Barra().Modo(), 1);
      TKvClientDataSet& P = T.cdsParcelasReceber();
      std::vector<std::string> Parcelas;
      // Active is tested before Eof, so a dataset that was never opened counts as having no
      // installments, which is an accepted outcome for the "S" case.
      for (P.First(); P.Active() && !P.Eof(); P.Next())
        Parcelas.push_back(P.FieldByName("NUMERODAPARCELA").AsString() + " " +
                           P.FieldByName("VALORPARCELA").AsString());
      EXPECT_EQ(Parcelas, Esperadas);
    });
  }
}

// With GeraTituloAntecipacaoPedido "S" the type-11 plan row of 100.00 is the
// credit the order brings: the title shows it and has one installment, the
// 900.00 of the other row, due 30 days after the issue.
TEST_F(NotaSaidaPedido, CreditoDoPedidoSemParcelaDeAntecipacao) {
  // The order is worth 1000.00 and its plan covers it with 100 of type 11 and 900 of type 6. The
  // plan header says two installments, so the single one expected below shows that the type-11 row
  // was taken out and not merely set to zero.
  Sessao.Executa({
      "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, GERATITULOANTECIPACAOPEDIDO)"
      " values (1, 1, 'S') matching (FK_EMPRESAS)",
      "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
      "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
      "update ITENSPEDIDOVENDA set VALORUNITARIO = 100, VALORUNITARIOBRUTO = 100 where PK = 411",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (1, 41, 2, 6)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 0, 100, 11)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
      " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 30, 900, 6)",
  });
  Configura("FINANCEIROPELOPEDIDO = 'N'");
  NaNota([&](TCadNotaFiscalSaida& T) {
    GeraPeloMenu(T, [&](TGeraNotaSaidaPedido& F) {
      Aguarda();
      Digita(*F.DBLCBPedidoVenda, "101");
      Confirma(F);
    });
    ASSERT_EQ(T.Barra().Modo(), 1);
    ASSERT_EQ(T.cdsNotasPedidoVenda.RecordCount(), 1);
    // The credit is recorded in two places, on the link between the invoice and the order and on
    // the title below, and both must show the 100.
    EXPECT_EQ(T.cdsNotasPedidoVenda.FieldByName("CREDITOUTILIZADO").AsFloat(), 100);
    TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    EXPECT_EQ(Titulo.FieldByName("VALORCREDITO").AsFloat(), 100);
    EXPECT_EQ(Titulo.FieldByName("QUANTIDADEPARCELAS").AsInteger(), 1);
    // The title's total is what remains to be received, 1000 - 100 = 900, and it equals its one
    // installment.
    EXPECT_EQ(Titulo.FieldByName("VALORTOTAL").AsFloat(), 900);
    TKvClientDataSet& P = T.cdsParcelasReceber();
    ASSERT_EQ(P.RecordCount(), 1);
    P.First();
    EXPECT_EQ(P.FieldByName("VALORPARCELA").AsFloat(), 900);
    const double Dias =
        P.FieldByName("DATAVENCIMENTO").AsDateTime() - T.DataSet().FieldByName("DATAEMISSAO").AsDateTime();
    // The same window as in the installments test: never before 30 days, with up to two days of
    // room for a due date moved forward.
    EXPECT_GE(Dias, 30);
    EXPECT_LT(Dias, 33);
  });
}

// The menu's eight entries in their order; the generation not built yet disabled.
TEST_F(NotaSaidaPedido, MenuGeraNota) {
  NaNota([&](TCadNotaFiscalSaida& T) {
    // The click just opens the menu. Nothing is chosen, so no generation form appears and the
    // invoice form stays out of edit.
    DriverNotaPedido::Clica(*DriverNotaPedido::Procura<TControl>(T, "BtnGeraNota"));
    const TPopupMenu* Menu = Janelas.UltimoPopup();
    ASSERT_NE(Menu, nullptr);
    std::vector<std::string> Entradas;
    // A disabled entry would read with " -" after its caption. No expected text below has that
    // ending, so the comparison holds when all eight entries are enabled and in this order.
    for (TMenuItem* Item : Menu->Items()->Items()) Entradas.push_back(Item->Caption() + (Item->Enabled() ? "" : " -"));
    EXPECT_EQ(Entradas,
              (std::vector<std::string>{"Duplica Nota", "Pedido de Venda", "Pedido de Fase Externa",
                                        "Pelo Arquivo XML/TXT - NF-e", "Por Nota Fiscal de Entrada",
                                        "Por Informações da Devolução", "Remessa Locação", "Retorno Locação"}));
  });
}

}  // namespace
