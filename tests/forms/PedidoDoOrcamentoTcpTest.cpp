// Orders made from a quotation through a real server on 127.0.0.1: the
// customer, the seller and the products saved by their registrations'
// providers, the quotation typed and saved on its form, two orders made of
// its items through "Gera Pedido" and saved, the first taken over by another
// company of the group and numbered there, then copied there; every row and
// the quotation's situations read back from the database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/SelDuplicaPedidoVenda.h"
#include "forms/vendas/SelTransferePedidoVenda.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcPedTcp = TDriverSemJanela;

// Order type 20 with a payment plan on nature 60, price table 30, condition
// 60 of three installments; company 2 of the group, saved by its
// registration's provider, with its own numbering of orders (kind 6, not
// shared): company 1 at 100, company 2 at 300.
class PedidoDoOrcamentoPeloServidor : public ::testing::Test {
protected:
  // Builds what both companies need before a form opens. Company 1 goes first because company 2's
  // rows point to the operation 20 inserted here, and the reload and the client setting come last,
  // once the rows they rely on are stored.
  void SetUp() override {
    // The statements run in dependency order: nature 60 before the operation whose seven nature
    // columns point to it, operation 20 before the store configuration names it. The first three
    // match on FK_EMPRESAS, so a configuration row already present for company 1 is kept with its
    // own key and the later update finds exactly one.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO,"
        " FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB,"
        " FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM, FK_GRUPOEMPRESAS)"
        " values (20, 20, 'VENDA', 'S', 'S', 'S', 60, 60, 60, 60, 60, 60, 60, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (1, 1, 6, 'S', 100)",
    });
    // The key is whatever the registration gives, so the rows below and the expectations use
    // Filial and not the code "2".
    Filial = NovaEmpresa("2", "FILIAL");
    const std::string F = std::to_string(Filial);
    // The fixed keys 2 and 902 stay clear of company 1's rows. Kind 6 is the same as company 1's,
    // so only FK_EMPRESAS separates the two counters; the stored number is the first one handed
    // out, 300 here and then 301.
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO) values (2, " + F + ", 20)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (2, " + F + ")",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (902, " + F + ")",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (2, " + F + ", 6, 'S', 300)",
    });
    // The configuration rows were written by SQL, so the reload has to follow them.
    RecarregaConfiguracaoLoja();
    // Table 30 is the one Cadastros prices the products in; another number here would leave the
    // quotation's items without the 10, 20 and 30 its totals are built on.
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Runs also when an assertion ended the test early, possibly with company 2 selected. The
  // company is put back before the reload, the same order the test uses when it switches.
  void TearDown() override {
    KvAmbiente().SelecionaEmpresa(1);
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
  }

  // Customer 800, seller 41 (5 %) and the products T01, C02 and P03 of the
  // registrations, with commission, priced in table 30; answers the
  // products' grid items.
  std::vector<int> Cadastros() {
    // Cliente and Vendedor keep the database keys, not the typed codes 800 and 41; the expected
    // rows compare against these keys.
    Cliente = NovoCliente("800", "MARCENARIA");
    Vendedor = NovoVendedor("41", "ANA", {{"PERCENTUALCOMISSAO", "5"}});
    std::vector<int> Itens;
    // The order of this list is the order of the answered keys: index 0 is T01, 1 is C02 and 2 is
    // P03, and the test picks its expected products by these positions.
    for (const auto& [Codigo, Descricao, Preco] : {std::tuple{"T01", "TABUA", "10"}, std::tuple{"C02", "COLA", "20"},
                                                   std::tuple{"P03", "PREGO", "30"}}) {
      const int Item = NovoProduto(Codigo, Descricao, {{"CALCULACOMISSAO", "S"}});
      // Prices belong to the product while NovoProduto answers the grid item, so the product's key
      // is looked up through GRADEPRODUTO. The grid item's key doubles as the price row's own key,
      // which keeps the three rows distinct.
      Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" +
                      std::to_string(Item) + ", (select FK_PRODUTOS from GRADEPRODUTO where PK = " +
                      std::to_string(Item) + "), 30, " + Preco + ")"});
      Itens.push_back(Item);
    }
    return Itens;
  }

  // Types into a control as a user would: click, replace the content, leave with Tab. A lookup
  // takes its text in its inner edit, so the target is switched first; the cast for SelectAll then
  // looks at that edit, not at the control passed in.
  static void Digita(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    if (auto* Lookup = dynamic_cast<TKvCustomDbLookupComboBox1*>(Alvo)) Alvo = Lookup->Edit();
    DriverOrcPedTcp::Clica(*Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    DriverOrcPedTcp::Digita(Texto);
    DriverOrcPedTcp::Pressiona(Teclas::VK_TAB);
  }
  // A control not found fails the test and ends this function only; the calling steps go on.
  static void Clica(const TComponent& Tela, const std::string& Nome) {
    auto* B = DriverOrcPedTcp::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverOrcPedTcp::Clica(*B);
  }
  // Turns to the page through its page control, without a click on the tab; the controls of a page
  // are used after it is shown.
  static void Mostra(const TComponent& Tela, const char* Nome) {
    auto* Pagina = DriverOrcPedTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }

  // Quotation 70 of customer 800 and seller 41: ten boards, five glues and
  // two boxes of nails (260,00), condition 60; answers its key.
  int Orcamento() {
    // The handler has to be registered before AbreCadOrcamento, which runs the form. It fills
    // Chave by reference, so an assertion that stops it before the save leaves 0, which the test
    // checks for.
    int Chave = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadOrcamento&>(F);
      Clica(Tela, "BtnInclue");
      ASSERT_EQ(Tela.Barra().Modo(), 1);
      Digita(*Tela.ControleDoCampo("Codigo"), "70");
      Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
      Mostra(Tela, "TabDadosAdicionais");
      Digita(*Tela.ControleDoCampo("FK_Vendedores"), "41");
      Mostra(Tela, "TabProdutos");
      // With the prices of table 30: 10 x 10 = 100, 5 x 20 = 100 and 2 x 30 = 60, together the
      // 260.00 read back later.
      for (const auto& [Produto, Quantidade] : {std::pair{"T01", "10"}, std::pair{"C02", "5"}, std::pair{"P03", "2"}}) {
        Clica(Tela, "BtnInclueItensOrcamento");
        Digita(*Tela.DBLCFK_GradeProduto->Edit(), Produto);
        Digita(*DriverOrcPedTcp::Procura<TWinControl>(Tela, "DBEDQuantidade"), Quantidade);
        Clica(Tela, "BtnGravaItensOrcamento");
      }
      // Saving an item may leave the item dataset editing another row; it is cancelled so that
      // only the three typed items are saved. Cancelling is skipped when nothing is being edited.
      if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
      Mostra(Tela, "TabDefinicaoPagamento");
      Digita(*Tela.ControleDoCampo("FK_CondicaoPagamento"), "60");
      Clica(Tela, "BtnGrava");
      ASSERT_EQ(Tela.Barra().Modo(), 0);
      Chave = Tela.DataSet().FieldByName("PK").AsInteger();
      F.Close();
    });
    AbreCadOrcamento(nullptr, 0, 0);
    return Chave;
  }

  // Opens the order form on the given key, or on none with 0, runs the action in it and closes it.
  // Abriu guards against a silent pass: if the form never opened, the action and its checks would
  // not have run.
  void NaTela(int Chave, const std::function<void(TCadPedidoVenda&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, Chave, 0, false);
    EXPECT_TRUE(Abriu);
  }
  // A new order of quotation 70 with the items at Desmarca (1-based rows)
  // unmarked, saved; answers its key.
  int PedidoDoOrcamento(const std::vector<int>& Desmarca) {
    // Two handlers nest here: the outer one works on the order form, the inner one is registered
    // before the menu choice that opens the item selection. The items not listed in Desmarca stay
    // marked, so {3} orders items 1 and 2.
    int Chave = 0;
    NaTela(0, [&](TCadPedidoVenda& Tela) {
      Janelas.QuandoAbrir([&Desmarca](TCustomForm& F) {
        auto& S = dynamic_cast<TSelecaoItensOrcamento&>(F);
        Digita(*S.DBLCBOrcamento, "70");
        DriverOrcPedTcp::Clica(*S.BtnPesquisa);
        for (int Linha : Desmarca) {
          // Each pass starts again from the first row, so the position left by the previous one
          // does not matter. Row 3 takes Home and two Downs before Space switches its mark.
          DriverOrcPedTcp::Clica(*S.DBGItens);
          DriverOrcPedTcp::Pressiona(Teclas::VK_HOME);
          for (int I = 1; I < Linha; ++I) DriverOrcPedTcp::Pressiona(Teclas::VK_DOWN);
          DriverOrcPedTcp::Pressiona(Teclas::VK_SPACE);
        }
        DriverOrcPedTcp::Clica(*S.BtnConfirma);
      });
      Clica(Tela, "BtnGeraPedido");
      ASSERT_TRUE(DriverOrcPedTcp::EscolheMenu(Tela, "imPorOrcamento"));
      // The selection only fills a new order still being inserted; the save that follows stores
      // it, and its key is read after that.
      ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
      Clica(Tela, "BtnGrava");
      ASSERT_EQ(Tela.Barra().Modo(), 0);
      Chave = Tela.DataSet().FieldByName("PK").AsInteger();
    });
    return Chave;
  }
  std::string Situacao(int Orcamento) {
    return Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = " + std::to_string(Orcamento));
  }
  // The order's number, company, quotation, total and situation; its items
  // with their products, quantities, totals and quotation links; its
  // sellers with their item rows.
  TLinhas Pedido(int Chave) {
    // Puts the results of four queries into one list so a single comparison covers the order: one
    // header row, the items by number, the sellers, then the installments by number. A missing
    // quotation reads as "0" and an item without links as "-", which keeps nulls out of the
    // comparison.
    const std::string P = std::to_string(Chave);
    TLinhas L = Sessao.Linhas("select FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, coalesce(FK_ORCAMENTO, 0),"
                              " FK_ENTIDADES, TOTALLIQUIDO from PEDIDOVENDA where PK = " + P);
    // An item's links are joined into one text of quotation item and quantity, such as the item's
    // key followed by "=10.000000", so an extra link would show as a difference.
    for (const TLinhas& Mais :
         {Sessao.Linhas("select I.CODIGOITEM, I.FK_GRADEPRODUTOS, I.QUANTIDADE, I.VALORTOTAL,"
                        " coalesce((select list(L.FK_ITENSORCAMENTO || '=' || L.QUANTIDADE) from ITENSORCAMITENSPEDVENDA L"
                        " where L.FK_ITENSPEDIDOVENDA = I.PK), '-') from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = " +
                        P + " order by I.CODIGOITEM"),
          Sessao.Linhas("select V.FK_VENDEDOR, (select count(*) from ITENSVENDEDORPEDIDO IV join ITENSPEDIDOVENDA I"
                        " on I.PK = IV.FK_ITENSPEDIDOVENDA where IV.FK_VENDEDORPEDIDOVENDA = V.PK and I.FK_PEDIDOVENDA = " +
                        P + ") from VENDEDORPEDIDOVENDA V where V.FK_PEDIDOVENDA = " + P),
          Sessao.Linhas("select D.NUMEROPARCELA, D.VALOR from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
                        " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " + P +
                        " order by D.NUMEROPARCELA")})
      L.insert(L.end(), Mais.begin(), Mais.end());
    return L;
  }

  // Declared first, so the session exists before the window driver and the interaction script and
  // outlives them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Database keys, 0 until filled: Filial by SetUp, the other two by Cadastros, which must run
  // before the quotation is typed.
  int Filial = 0, Cliente = 0, Vendedor = 0;
};

}  // namespace

// Items 1 and 2 (200,00) make order 100 and leave the quotation in
// situation 4; item 3 (60,00) makes order 101 and turns it to 5. Company 2
// takes order 100 over, numbers it 300 and copies it as 301: the copy has
// the two items and the seller, no quotation and no links.
TEST_F(PedidoDoOrcamentoPeloServidor, DoOrcamentoDigitadoATransferenciaEACopia) {
  // Stops at once if the session is not over TCP, since the test would otherwise prove nothing
  // about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  const std::vector<int> Produtos = Cadastros();
  const int Orc = Orcamento();
  ASSERT_NE(Orc, 0);
  const std::string O = std::to_string(Orc);
  // Situation 2 is the starting point for the changes to 4 and 5 below; the 3 installments come
  // from condition 60.
  EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_ENTIDADES, FK_VENDEDORES, FK_SITUACAOORCAMENTO, TOTALPAGAR, NUMEROPARCELAS"
                          " from ORCAMENTO where PK = " + O),
            (TLinhas{{"70", std::to_string(Cliente), std::to_string(Vendedor), "2", "260.00", "3"}}));
  const TLinhas ItensOrc =
      Sessao.Linhas("select PK from ITENSORCAMENTO where FK_ORCAMENTO = " + O + " order by CODIGOITEM");
  ASSERT_EQ(ItensOrc.size(), 3u);
  // Counts from 0, unlike the rows given to PedidoDoOrcamento: Item(2) is the quotation's third
  // item.
  const auto Item = [&](size_t I) { return ItensOrc[I][0]; };

  const int Primeiro = PedidoDoOrcamento({3});
  EXPECT_EQ(Situacao(Orc), "4");
  const int Segundo = PedidoDoOrcamento({1, 2});
  EXPECT_EQ(Situacao(Orc), "5");
  const std::string C = std::to_string(Cliente), V = std::to_string(Vendedor);
  // 200.00 in three parts rounds to 66.67 each; the last takes the remainder, 200.00 - 133.34 =
  // 66.66. The seller's row counts 2 because both items are tied to that seller.
  EXPECT_EQ(Pedido(Primeiro),
            (TLinhas{{"1", "100", "1", O, C, "200.00"},
                     {"1", std::to_string(Produtos[0]), "10.000000", "100.00", Item(0) + "=10.000000"},
                     {"2", std::to_string(Produtos[1]), "5.000000", "100.00", Item(1) + "=5.000000"},
                     {V, "2"},
                     {"1", "66.67"},
                     {"2", "66.67"},
                     {"3", "66.66"}}));
  EXPECT_EQ(Pedido(Segundo), (TLinhas{{"1", "101", "1", O, C, "60.00"},
                                      {"1", std::to_string(Produtos[2]), "2.000000", "60.00", Item(2) + "=2.000000"},
                                      {V, "1"},
                                      {"1", "20.00"},
                                      {"2", "20.00"},
                                      {"3", "20.00"}}));

  // Company 2 takes order 100 over: saved, it is 300 there.
  KvAmbiente().SelecionaEmpresa(Filial);
  // Follows the change of company so that the configuration is read for company 2 before the form
  // opens.
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& D = dynamic_cast<TSelTransferePedidoVenda&>(F);
      // The source company is typed before the number, because orders are numbered per company and
      // 100 belongs to company 1.
      Digita(*D.DBLCBEmpresaOrigem, "1");
      Digita(*D.DbLCBPedidoVenda, "100");
      DriverOrcPedTcp::Clica(*D.BtnConfirma);
    });
    Clica(Tela, "BtnOutrasOpcoes");
    ASSERT_TRUE(DriverOrcPedTcp::EscolheMenu(Tela, "imTransferePedido"));
    // The transfer edits the existing order instead of inserting one, so the key stays that of the
    // first order and only company and number change once it is saved.
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Primeiro);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  const std::string F = std::to_string(Filial);
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || ' ' || NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " +
                         std::to_string(Primeiro)),
            F + " 300");

  // Opened there on its key and copied: the form moves to the copy.
  int Copia = 0;
  NaTela(Primeiro, [&](TCadPedidoVenda& Tela) {
    ASSERT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Primeiro);
    Janelas.QuandoAbrir(
        [](TCustomForm& F) { DriverOrcPedTcp::Clica(*dynamic_cast<TSelDuplicaPedidoVenda&>(F).BtnConfirma); });
    Clica(Tela, "BtnGeraPedido");
    ASSERT_TRUE(DriverOrcPedTcp::EscolheMenu(Tela, "imDuplicaPedido"));
    // No save is clicked after the copy, yet its rows are read from the database below: confirming
    // the dialog already stores it.
    Copia = Tela.DataSet().FieldByName("PK").AsInteger();
  });
  ASSERT_NE(Copia, 0);
  ASSERT_NE(Copia, Primeiro);
  // Only the header is compared: the transferred order keeps its quotation, customer and total
  // under the new company and number.
  TLinhas Transferido = Pedido(Primeiro);
  EXPECT_EQ(Transferido.at(0), (std::vector<std::string>{F, "300", "1", O, C, "200.00"}));
  EXPECT_EQ(Pedido(Copia), (TLinhas{{F, "301", "1", "0", C, "200.00"},
                                    {"1", std::to_string(Produtos[0]), "10.000000", "100.00", "-"},
                                    {"2", std::to_string(Produtos[1]), "5.000000", "100.00", "-"},
                                    {V, "2"},
                                    {"1", "66.67"},
                                    {"2", "66.67"},
                                    {"3", "66.66"}}));
  // The copy has no quotation and no links, so it leaves the quotation's situation as the second
  // order set it.
  EXPECT_EQ(Situacao(Orc), "5");
  // Company 1 keeps only order 101; company 2 has 300 and its copy 301. A transfer that duplicated
  // the order instead of moving it would show 2 for company 1.
  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, count(*) from PEDIDOVENDA group by 1 order by 1"),
            (TLinhas{{"1", "1"}, {F, "2"}}));
}
