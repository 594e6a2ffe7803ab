// An order of the reduced order form built from a quotation, headless and
// driven by clicks and keys: "Gera Pedido" → "Orçamento", every item
// picked, the order saved with its quotation links, the quotation's seller
// and its operation; a third item refused by the stock check cancels the
// order without a question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcamentoReduzido = TDriverSemJanela;

// Customer 10, the store's order operation 20 with a payment plan on nature
// 60, price table 30, seller 41; quotation 70 (operation 21, seller 41) of
// 10 of 800 at 10,00, 5 of 810 at 20,00 and 2 of 820 at 30,00.
class PedidoVendaReduzidoOrcamento : public ::testing::Test {
protected:
  // The statements run in key order: each row is inserted before any row that points to it, the
  // quotation comes after its products, and the configuration is read again only once everything
  // is stored.
  void SetUp() override {
    // The store's configuration row must exist before the update further down sets its default
    // operation, since an update that matches no row changes nothing. Matching on FK_EMPRESAS
    // reuses a row already there instead of adding a second one.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S',"
        " 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO,"
        " FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB,"
        " FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM, FK_GRUPOEMPRESAS)"
        " values (20, 20, 'VENDA', 'S', 'S', 'S', 60, 60, 60, 60, 60, 60, 60, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM, FK_GRUPOEMPRESAS) values (21, 21, 'VENDA ORCADA', 'S', 60, 60, 60, 60, 60, 60, 60, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS)"
        " values (41, 41, 'ANA', 5, 'S', 1)",
    });
    // Each product gets one grade row whose key is ten times the product's: product 82 has grade
    // 820. The quotation items point to the grade keys, while the stock test changes the product's
    // own row.
    for (const auto& [Produto, Codigo] : {std::pair{80, "080"}, {81, "081"}, {82, "082"}})
      Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                      " CALCULACOMISSAO) values (" + std::to_string(Produto) + ", '" + Codigo + "', 'PRODUTO " + Codigo +
                      "', 'S', 1, 1, 'S')",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                      " values (" + std::to_string(Produto * 10) + ", " + std::to_string(Produto) + ", '" + Codigo +
                      "', 'PRODUTO " + Codigo + "', 'PRODUTO " + Codigo + "', 'S')"});
    // TOTALPAGAR agrees with the items: 10 x 10 + 5 x 20 + 2 x 30 = 260. Keep them in step when
    // changing an item, because the first test expects 260 in the form, in the saved order and as
    // commission base.
    Sessao.Executa({
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE,"
        " FK_OPNOTAFISCAL, FK_TABELAPRECO, FK_VENDEDORES, TOTALPAGAR, REFERENCIA) values (70, 1, 10, 70, 2,"
        " current_date, current_date + 30, 21, 30, 41, 260, 'OBRA')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (701, 70, 1, 800, 10, 10, 10, 'PRODUTO 080')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (702, 70, 2, 810, 5, 20, 20, 'PRODUTO 081')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (703, 70, 3, 820, 2, 30, 30, 'PRODUTO 082')",
    });
    // The default is operation 20, while the quotation holds 21. The two differ on purpose of the
    // checks: an order saved with 21 can only have taken it from the quotation.
    Sessao.Executa({"update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4"
                    " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Opens the form, runs Acao on it and closes it. The handler is set before the routine is called
  // and captures locals by reference, so it has to run before this method returns. A fatal
  // assertion inside Acao leaves only Acao, and the form is still closed.
  void NaTela(const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVendaReduzido&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {0, 0, 0, 0});
    // The checks inside Acao run only if the form opens; without this one, a form that never
    // opened would let them be skipped unnoticed.
    EXPECT_TRUE(Abriu);
  }
  // "Gera Pedido" → "Orçamento" on quotation 70, every item picked.
  void GeraDoOrcamento(TCadPedidoVendaReduzido& Tela) {
    // Set before the menu is chosen, because the selection window opens from that choice and is
    // worked entirely by this handler.
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& S = dynamic_cast<TSelecaoItensOrcamento&>(F);
      DriverOrcamentoReduzido::Clica(*S.DBLCBOrcamento->Edit());
      DriverOrcamentoReduzido::Digita("70");
      DriverOrcamentoReduzido::Pressiona(Teclas::VK_TAB);
      DriverOrcamentoReduzido::Clica(*S.BtnPesquisa);
      // No row is marked between the search and the confirmation; the items are confirmed as the
      // search leaves them.
      DriverOrcamentoReduzido::Clica(*S.BtnConfirma);
    });
    DriverOrcamentoReduzido::Clica(*DriverOrcamentoReduzido::Procura<TControl>(Tela, "BtnGeraPedido"));
    // A failure here returns from this method only; the calling test goes on to its own checks.
    ASSERT_TRUE(DriverOrcamentoReduzido::EscolheMenu(Tela, "imPorOrcamento"));
  }
  std::string Pedidos() { return Sessao.Valor("select count(*) from PEDIDOVENDA"); }

  // Declared first, so it is built before the window driver and the message record and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The three items, each linked to its quotation item; the quotation's
// operation kept in the order, the plan by the default operation's; the
// quotation's seller with its commission rows.
TEST_F(PedidoVendaReduzidoOrcamento, PedidoDoOrcamentoGravado) {
  NaTela([&](TCadPedidoVendaReduzido& Tela) {
    GeraDoOrcamento(Tela);
    // The generated order is still an unsaved insert at this point, so the rows checked after the
    // form closes come from the click on the save button.
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsFloat(), 260);
    DriverOrcamentoReduzido::Clica(*Tela.Barra().BotaoGrava());
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The query has no filter, so it also proves that exactly one order was stored.
  EXPECT_EQ(Sessao.Linhas("select FK_ORCAMENTO, FK_OPNOTAFISCAL, REFERENCIA, TOTALLIQUIDO from PEDIDOVENDA"),
            (TLinhas{{"70", "21", "OBRA", "260.00"}}));
  EXPECT_EQ(Sessao.Linhas("select O.FK_ITENSORCAMENTO, O.QUANTIDADE from ITENSORCAMITENSPEDVENDA O"
                          " order by O.FK_ITENSORCAMENTO"),
            (TLinhas{{"701", "10.000000"}, {"702", "5.000000"}, {"703", "2.000000"}}));
  // The seller's 5 percent on 260.00 gives 13.00.
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO from VENDEDORPEDIDOVENDA"),
            (TLinhas{{"41", "260.00", "13.00"}}));
}

// 820 controls its stock, has none and its operation allows no negative
// balance: the third item is refused with the stock message, no question is
// asked and no order is left.
TEST_F(PedidoVendaReduzidoOrcamento, TerceiroItemSemEstoqueCancelaOPedido) {
  // The refusal needs the whole chain: grade 820 belongs to product 82, which now controls stock,
  // and nature 60 leads to a stock operation with both negative balance flags at 'N'. Products 80
  // and 81 are left as they were, so two items go through before the third is refused.
  Sessao.Executa({
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
      "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
      "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 82",
      "update CONFIGURACAOLOJA set PRODUTOSALDONEGATIVOPEDIDO = 'N' where FK_EMPRESAS = 1",
  });
  // SetUp read the configuration before PRODUTOSALDONEGATIVOPEDIDO was changed, so it is read
  // again.
  RecarregaConfiguracaoLoja();
  const std::string Antes = Pedidos();
  const size_t Mensagens = Roteiro.Textos().size();
  NaTela([&](TCadPedidoVendaReduzido& Tela) {
    GeraDoOrcamento(Tela);
    // Nothing was saved or cancelled by a click here: the bar is back at mode 0 through the
    // refusal alone.
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_FALSE(Tela.CarregandoOrcamento);
  });
  const std::vector<std::string> Textos = Roteiro.Textos();
  // Exactly one text more than before the form opened, so a question on top of the message would
  // fail here. Being fatal, it also keeps back() from being called on an empty list.
  ASSERT_EQ(Textos.size(), Mensagens + 1);
  // Searching backwards from position 0 can match only at the start, so this compares the
  // beginning of the message and leaves the text after the product code free.
  EXPECT_EQ(Textos.back().rfind("Saldo do Estoque do produto insuficiente para a operação.\rProduto: 082", 0), 0u)
      << Textos.back();
  EXPECT_EQ(Pedidos(), Antes);
}

}  // namespace
