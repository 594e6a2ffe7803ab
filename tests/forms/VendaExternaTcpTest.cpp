// A remote seller's order file through the import over a real server on
// 127.0.0.1: a new customer and three items read, reviewed and saved in one
// transaction; the customer, the order, its installments and totals read
// back equal to the same order typed on the full order form; the same file
// again refused as already imported. Sellers, customers and products are
// saved through their registration screens' providers.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/ImportaPedVendaExterno.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ArquivoVendaExternaTeste.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverVendaExternaTcp = TDriverSemJanela;

// Order type 20 on nature 60 with receivables and the plan on the order,
// price table 30, payment condition 60 in three installments.
class VendaExternaPeloServidor : public ::testing::Test {
protected:
  // Rebuilds the configuration for a test. The three configuration rows go through "update or
  // insert", so a row the company already has is changed and not duplicated; the other rows are
  // plain inserts with fixed keys and need those keys free.
  void SetUp() override {
    // The order of the statements matters: nature 60 goes in before order type 20, whose nature
    // columns all point to it, and the closing update needs both order type 20 and the
    // CONFIGURACAOLOJA row written first.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO, FK_FINALIDADEEMISSAONF, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 'S', 'S', 1, 60, 60, 60, 60, 60, 60, 60)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
    });
    // The settings were changed straight in the tables, so they are reloaded before a screen is
    // opened.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // The result of remove is ignored, so a test that stopped before writing its file still ends
  // quietly.
  void TearDown() override { std::remove(Caminho.c_str()); }

  // A product of the registration priced in table 30.
  int Produto(const std::string& Codigo, const std::string& Descricao, const char* Preco) {
    // NovoProduto answers the key in GRADEPRODUTO, but a price belongs to PRODUTOS; the parent's
    // key is read back for the insert below.
    const int Item = NovoProduto(Codigo, Descricao);
    const std::string Pk = Sessao.Valor("select FK_PRODUTOS from GRADEPRODUTO where PK = " + std::to_string(Item));
    // The price row borrows the product's key as its own, which stays unique while a product gets
    // one price here. Preco is pasted into the SQL as a number, so it takes a point: "12.5", not
    // "12,5".
    Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk +
                    ", 30, " + Preco + ")"});
    return Item;
  }
  // The import opened, the file typed and confirmed, "Grava" clicked; the key answered.
  int Importa() {
    // The handler is registered first because the call below opens the form and answers the key
    // only after the handler has driven it.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TImportaPedVendaExterno&>(F);
      DriverVendaExternaTcp::Clica(*Tela.ECArquivo);
      DriverVendaExternaTcp::Digita(Caminho);
      DriverVendaExternaTcp::Clica(*Tela.BtnConfirma);
      // "Grava" is clicked only if confirming the file left the data panel enabled, so the same
      // helper serves the accepted file and the repeated one.
      if (Tela.PnlDados->Enabled()) DriverVendaExternaTcp::Clica(*Tela.BtnGrava);
      // Saving may already have closed the form; it is closed here only while still visible.
      if (Tela.Visible()) F.Close();
    });
    return AbreImportaPedVendaExterno(nullptr);
  }
  static void Clica(TCadPedidoVenda& Tela, const std::string& Botao) {
    auto* B = DriverVendaExternaTcp::Procura<TControl>(Tela, Botao);
    // ASSERT_NE leaves this helper alone: after a missing button the failure is recorded and the
    // calling handler goes on.
    ASSERT_NE(B, nullptr) << Botao;
    DriverVendaExternaTcp::Clica(*B);
  }
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    // A lookup takes its clicks and keys in its inner edit, so the target is switched to that
    // edit.
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Alvo)) Alvo = Lookup->Edit();
    DriverVendaExternaTcp::Clica(*Alvo);
    // Selecting the content first makes the typed text replace it: "4" typed into a field holding
    // 1 must give 4, not 14.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    DriverVendaExternaTcp::Digita(Texto);
    // Tab leaves the control, so what the form does on exit happens before the next step.
    DriverVendaExternaTcp::Pressiona(Teclas::VK_TAB);
  }
  static void Mostra(TCadPedidoVenda& Tela, const char* Nome) {
    auto* Pagina = DriverVendaExternaTcp::Procura<TTabSheet>(Tela, Nome);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The order's totals and installments as stored.
  TLinhas Totais(int Pedido) {
    // Order type and price table are read with the amounts, so comparing two orders also compares
    // the settings they were saved under.
    return Sessao.Linhas("select TOTALBRUTO, TOTALIPI, TOTALLIQUIDO, FK_OPNOTAFISCAL, FK_TABELAPRECO from PEDIDOVENDA"
                         " where PK = " + std::to_string(Pedido));
  }
  TLinhas Itens(int Pedido) {
    // The items' own keys are left out, as they differ between two orders; sorting by CODIGOITEM
    // lets the rows be compared position by position.
    return Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORTOTAL"
                         " from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + std::to_string(Pedido) +
                         " order by CODIGOITEM");
  }
  TLinhas Parcelas(int Pedido) {
    // An installment belongs to a title definition and that to the order, hence the join. The term
    // is read as a number of days.
    return Sessao.Linhas("select D.NUMEROPARCELA, D.QTDEDIASPARCELA, D.VALOR from DEFINICAOPARCELASPEDIDO D"
                         " join DEFINICAOTITULOPEDIDO T on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " +
                         std::to_string(Pedido) + " order by D.NUMEROPARCELA");
  }

  // Declared first, so the session is built before the driver and the message script and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::string Caminho = ::testing::TempDir() + "pedido-externo-tcp.txt";
};

}  // namespace

// Four tubes at 25,00, two valves at 50,00 and one register at 12,50 in
// three installments: the file's order and the typed one store the same
// items, totals and plan; the customer of the file is created once.
TEST_F(VendaExternaPeloServidor, PedidoImportadoIgualAoDigitadoERecusadoDepois) {
  // Guards the purpose of the test: on another transport the rest could pass without touching the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  const int Vendedor = NovoVendedor("26", "EXTERNO");
  char Chave[8];
  // The file carries the seller's key as at least four upper-case hexadecimal digits: key 26 would
  // be written 001A.
  std::snprintf(Chave, sizeof Chave, "%04X", static_cast<unsigned>(Vendedor));
  const int Tubo = Produto("501", "TUBO", "25");
  const int Valvula = Produto("502", "VALVULA", "50");
  const int Registro = Produto("503", "REGISTRO", "12.5");
  // Customer 700 serves the typed order only; the imported order brings its own customer in the
  // file.
  Sessao.Executa({"update ENTIDADES set FK_PAISES = 1 where PK = " + std::to_string(NovoCliente("700", "CONSTRUTORA"))});
  {
    // The block ends before the import starts, so the file is flushed and closed when the form
    // reads it. Binary mode keeps the bytes as built.
    std::unique_ptr<FILE, int (*)(FILE*)> F(std::fopen(Caminho.c_str(), "wb"), std::fclose);
    const std::string Texto = ArquivoVendaExternaTeste::ArquivoVendaExterna(
        "PED", {{"501", "4", "25,00"}, {"502", "2", "50,00"}, {"503", "1", "12,50"}}, "60", "", Chave);
    std::fwrite(Texto.data(), 1, Texto.size(), F.get());
  }
  const int Importado = Importa();
  ASSERT_NE(Importado, 0) << ::testing::PrintToString(Roteiro.Textos());
  // The customer is reached through the order, which proves the link as well as the registration;
  // the accented name also checks the text's encoding on its way from the file to the database and
  // back.
  EXPECT_EQ(Sessao.Linhas("select E.NOME, E.PESSOAJURIDICA, E.CLIENTE from ENTIDADES E join PEDIDOVENDA P"
                          " on P.FK_ENTIDADES = E.PK where P.PK = " + std::to_string(Importado)),
            (TLinhas{{"Comércio de Peças São João Ltda", "S", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR, EXTERNO from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = " +
                          std::to_string(Importado)),
            (TLinhas{{std::to_string(Vendedor), "S"}}));

  int Digitado = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
    Clica(Tela, "BtnInclue");
    // The key is already there after "BtnInclue", before the order is saved.
    Digitado = Tela.DataSet().FieldByName("PK").AsInteger();
    DigitaEm(*Tela.ControleDoCampo("FK_Entidades"), "700");
    Mostra(Tela, "TabItens");
    for (const auto& [Codigo, Quantidade] : {std::pair{"501", "4"}, std::pair{"502", "2"}, std::pair{"503", "1"}}) {
      Clica(Tela, "BtnInclueItensPedido");
      DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Codigo);
      // No unit price is typed: it comes from table 30, where the products were priced as in the
      // file.
      DigitaEm(*DriverVendaExternaTcp::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), Quantidade);
      Clica(Tela, "BtnGravaItensPedido");
      // An item still in edition after its save is cancelled, so the next inclusion does not start
      // on top of it.
      if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
    }
    Mostra(Tela, "TabDefinicaoPagamento");
    // The condition is typed after the items, when the total to be split is complete.
    DigitaEm(*Tela.DBLCFK_CondicaoPagamento, "60");
    Clica(Tela, "BtnGrava");
    // EXPECT and not ASSERT: a refused save is reported, yet the form is still closed below.
    EXPECT_EQ(Tela.Barra().Modo(), 0) << ::testing::PrintToString(Roteiro.Textos());
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  ASSERT_NE(Digitado, 0);
  // 4 x 25,00 + 2 x 50,00 + 1 x 12,50 = 212,50. The literal is checked before the two orders are
  // compared, since two equally wrong orders would also match.
  EXPECT_EQ(Totais(Importado), (TLinhas{{"212.50", "0.00", "212.50", "20", "30"}}));
  EXPECT_EQ(Totais(Importado), Totais(Digitado));
  EXPECT_EQ(Itens(Importado),
            (TLinhas{{"1", std::to_string(Tubo), "60", "4.000000", "25.000000", "100.00"},
                     {"2", std::to_string(Valvula), "60", "2.000000", "50.000000", "100.00"},
                     {"3", std::to_string(Registro), "60", "1.000000", "12.500000", "12.50"}}));
  EXPECT_EQ(Itens(Importado), Itens(Digitado));
  // The count comes first because two empty plans would compare equal.
  EXPECT_EQ(Parcelas(Importado).size(), 3u);
  EXPECT_EQ(Parcelas(Importado), Parcelas(Digitado));

  // Counted after both orders are stored, so the refused import must leave exactly these numbers.
  const std::string Pedidos = Sessao.Valor("select count(*) from PEDIDOVENDA");
  const std::string Entidades = Sessao.Valor("select count(*) from ENTIDADES");
  // The file is still on disk, as only TearDown removes it; 0 means no order was created.
  EXPECT_EQ(Importa(), 0);
  EXPECT_EQ(Roteiro.Textos().back(), "Pedido já Importado.");
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), Pedidos);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Entidades);
}
