// The invoice from external-phase orders, headless over a test server and
// driven by clicks and keys: the orders offered and marked with their
// additional information, the description changed in the dialog, the items
// by net weight in "KG", the dialog kept open without a marked order and a
// refused credit leaving no invoice.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/GeraNotaSaidaPedidoFaseExterna.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFaseExterna = TDriverSemJanela;

// Supplier 10; operation 20 (natures 60); series 30; unit 6 "KG"; product
// 080 "GRADE GALVANIZADA" sold in "PC". Production order 77 with its phase
// "GALVANIZAR"; orders 1 to 3 (keys 21 to 23) of supplier 10, 3 with freight
// 7 and 4 volumes; order 4 (key 24) already on an invoice item.
class NotaSaidaFaseExterna : public ::testing::Test {
protected:
  // Parent rows are inserted before the rows that point at them: the entity before its customer
  // row, the nature before the operation, the production order and the phase before the row that
  // joins them. Keep that order when adding rows.
  void SetUp() override {
    // The four settings rows use "update or insert", so the setup works whether or not company 1
    // already has them.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, LIMITECREDITO)"
        " values (10, 10, 'GALVANIZADORA', 'S', 'S', 1, 1, 100)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.901', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'INDUSTRIALIZACAO', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'KG', 'Quilo', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (80, '080', 'GRADE GALVANIZADA', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'GRADE GALVANIZADA', 'GRADE GALVANIZADA', 'S')",
        "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 1, 'GALVANIZAR', 1)",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO) values (31, 1, 77, 'GRADE')",
        "insert into FASESORDEMPRODUCAO (PK, FK_FASESPRODUCAO, FK_ORDEMPRODUCAO) values (32, 30, 31)",
        "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO,"
        " QUANTIDADE, PESOLIQUIDO, PESOBRUTO, VALORUNITARIO, VALORFRETE, VOLUMES)"
        " values (21, 1, 10, 32, 800, 1, 1234.5, 12.5, 13, 2, 5, 3)",
        "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO,"
        " QUANTIDADE, PESOLIQUIDO, PESOBRUTO, VALORUNITARIO, VALORFRETE, VOLUMES)"
        " values (22, 1, 10, 32, 800, 2, 10, 8, 9, 2, 6, 2)",
        "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO,"
        " QUANTIDADE, PESOLIQUIDO, PESOBRUTO, VALORUNITARIO, VALORFRETE, VOLUMES)"
        " values (23, 1, 10, 32, 800, 3, 5, 4.25, 5, 2, 7, 4)",
        "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTO, CODIGO) values (24, 1, 10, 800, 4)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 1)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOFASEEXTERNA) values (1, 1, 24)",
    });
    // These updates touch only an existing row, so they run after the batch above has made sure
    // there is one.
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'"
         " where FK_EMPRESAS = 1"});
    // The settings are reloaded once the updates are written; a test that changes a setting later
    // has to reload again, as the refused credit does.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    // 30 is the key of the series inserted above, not its code, which is 1.
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // Both hooks are reached through functions that return a reference, so whatever a test stores
  // there outlives the fixture. Without this reset the credit stub of the last test would still
  // answer in tests run after it in the same process.
  void TearDown() override {
    RotinasNotaSaida() = {};
    ConsultaLimiteCreditoNota() = nullptr;
  }
  // Registers a handler for the wait window and fires its timer by hand, so no real time has to
  // pass. It must be called before the click that opens that window.
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& Aguarde) { DriverFaseExterna::Procura<TTimer>(Aguarde, "Timer")->Dispara(); });
  }
  // The click gives the combo's edit the focus, the keys go to whatever holds it, and the Tab
  // leaves the field so that the typed code is looked up. Text already in the edit is not cleared:
  // a second code typed into the same combo needs a SelectAll first. The driver's functions are
  // qualified because this method hides their name.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverFaseExterna::Clica(*Combo.Edit());
    DriverFaseExterna::Digita(Codigo);
    DriverFaseExterna::Pressiona(Teclas::VK_TAB);
  }
  // The operation chosen and the orders searched.
  void Pesquisa(TGeraNotaSaidaPedidoFaseExterna& D) {
    Digita(*D.DbLCBOperacaoNota, "20");
    // Registered just before the search, so the handler is in place when the wait window appears.
    Aguarda();
    DriverFaseExterna::Clica(*D.BtnPesquisa);
  }
  // The invoice form open, Acao run on it.
  void NaNota(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Without this flag a form that never opened would skip each expectation inside Acao and the
    // test would still pass.
    bool Abriu = false;
    // The handler runs while AbreCadNotaFiscalSaida is still on the stack, so capturing locals by
    // reference holds. A failed ASSERT inside Acao returns from that lambda alone, and the cancel
    // and close below still run.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      // Any mode but 0 means an invoice is still open for typing. Cancelling it asks for
      // confirmation, so the answer is queued before the click. When Acao leaves no invoice, as in
      // the last two tests, this is skipped.
      if (T.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        DriverFaseExterna::Clica(*T.Barra().BotaoCancela());
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }

  // Members are destroyed in reverse order, so the session is declared first to outlive the window
  // driver and the script of answers.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Orders 1 to 3 offered and marked (4 is on an invoice), each with its
// additional information; order 1's description changed reaches the work
// data; three items by net weight in "KG" with the product's own
// description, the orders' codes, and the last order's freight and volumes.
TEST_F(NotaSaidaFaseExterna, TresPedidosTresItens) {
  NaNota([&](TCadNotaFiscalSaida& T) {
    // Registered while the invoice form's own handler is still running; the search inside it then
    // adds a third level for the wait window.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TGeraNotaSaidaPedidoFaseExterna&>(F);
      Pesquisa(D);
      ASSERT_TRUE(D.cdsPedidos.Active());
      // Code and mark are joined into one string, so a single comparison checks which orders came,
      // their sequence and that each is marked. Order 4 would show up as an extra "4".
      std::string Pedidos;
      for (D.cdsPedidos.First(); !D.cdsPedidos.Eof(); D.cdsPedidos.Next())
        Pedidos += D.cdsPedidos.FieldByName("CODIGO").AsString() + D.cdsPedidos.FieldByName("CalcMarcado").AsString();
      EXPECT_EQ(Pedidos, "1X2X3X");
      // The loop above left the dataset past its last row, so it goes back to order 1 before its
      // text is read.
      D.cdsPedidos.First();
      // The text shows the production order's code 77, not its key 31, and the quantity 1234.5
      // with a thousands point and two decimals.
      EXPECT_EQ(D.cdsPedidos.FieldByName("CalcInfAdicionais").AsString(),
                "Codigo OP.: 77\r\nQuantidade: 1.234,50\r\nVolumes...: 3");
      DriverFaseExterna::Clica(*D.BtnAlteraDescricao);
      // Selecting everything makes the typed text replace the product's description instead of
      // being added to it.
      D.DBMMDescricaoProduto->SelectAll();
      DriverFaseExterna::Digita("GRADE DO CLIENTE");
      // The click on the grid takes the focus out of the memo before the dialog is confirmed.
      DriverFaseExterna::Clica(*D.DBGPedidos);
      DriverFaseExterna::Clica(*D.BtnConfirma);
    });
    T.PedidodeFaseExterna1Click();
    TKvClientDataSet& W = T.cdsPedidoFaseExterna;
    W.First();
    EXPECT_EQ(W.FieldByName("CalcDescricaoProduto").AsString(), "GRADE DO CLIENTE");
    EXPECT_EQ(W.RecordCount(), 3);
    // Mode 1 is a new invoice, against 0 for none. The checks below read its fields, so the test
    // stops here if it was not started.
    ASSERT_EQ(T.Barra().Modo(), 1);
    TKvClientDataSet& N = T.DataSet();
    EXPECT_EQ(N.FieldByName("PEDIDOSVENDA").AsString(), "1/2/3");
    // Orders 1 to 3 carry freights 5, 6 and 7 and volumes 3, 2 and 4. A sum would give 18 and 9;
    // the invoice holds the 7 and 4 of order 3.
    EXPECT_EQ(N.FieldByName("VALORFRETE").AsFloat(), 7);
    EXPECT_EQ(N.FieldByName("TOTALVOLUMES").AsInteger(), 4);
    EXPECT_EQ(N.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    // One string per item: the order's key, the quantity, the unit's key and the description.
    // Order 1 gives "21 12,5 6 ...": its net weight 12.5 instead of its 1234.5 pieces, and unit 6
    // instead of the product's own unit 5.
    std::vector<std::string> Itens;
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    for (I.First(); !I.Eof(); I.Next())
      Itens.push_back(I.FieldByName("FK_PEDIDOFASEEXTERNA").AsString() + " " +
                      I.FieldByName("QUANTIDADEITEM").AsString() + " " + I.FieldByName("FK_UNIDADEMEDIDA").AsString() +
                      " " + I.FieldByName("DESCRICAOPRODUTO").AsString());
    EXPECT_EQ(Itens, (std::vector<std::string>{"21 12,5 6 GRADE GALVANIZADA", "22 8 6 GRADE GALVANIZADA",
                                               "23 4,25 6 GRADE GALVANIZADA"}));
  });
}

// The order on an invoice item is not offered by its lookup; a typed order
// brings its party, and the search then lists that order alone.
TEST_F(NotaSaidaFaseExterna, PedidoUnicoPeloLookup) {
  TKvClientDataSet Pedidos;
  // The test owns this dataset. It is prepared before the dialog opens, and the dialog hands the
  // confirmed orders back in it.
  RecriaPedidoFaseExterna(Pedidos);
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TGeraNotaSaidaPedidoFaseExterna&>(F);
    Digita(*D.DBLCBPedido, "4");
    // Key 0 means that nothing was chosen.
    EXPECT_EQ(ChaveEscolhida(*D.DBLCBPedido), 0);
    // Whatever is left of the "4" is selected, so that the "2" replaces it.
    D.DBLCBPedido->Edit()->SelectAll();
    Digita(*D.DBLCBPedido, "2");
    // Code 2 resolves to key 22, and with it the party 10, which nobody typed.
    EXPECT_EQ(ChaveEscolhida(*D.DBLCBPedido), 22);
    EXPECT_EQ(ChaveEscolhida(*D.DBLCBEntidade), 10);
    Pesquisa(D);
    ASSERT_TRUE(D.cdsPedidos.Active());
    // Supplier 10 has three open orders, so a count of 1 shows that the chosen order narrows the
    // search.
    EXPECT_EQ(D.cdsPedidos.RecordCount(), 1);
    DriverFaseExterna::Clica(*D.BtnConfirma);
  });
  EXPECT_TRUE(AbreGeraNotaSaidaPedidoFaseExterna(nullptr, Pedidos));
  ASSERT_EQ(Pedidos.RecordCount(), 1);
  EXPECT_EQ(Pedidos.FieldByName("CalcPk").AsInteger(), 22);
  EXPECT_EQ(Pedidos.FieldByName("CalcFK_Entidades").AsInteger(), 10);
}

// With every order unmarked the dialog stays open; left, no invoice starts.
TEST_F(NotaSaidaFaseExterna, SemPedidoMarcadoFicaAberto) {
  NaNota([&](TCadNotaFiscalSaida& T) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TGeraNotaSaidaPedidoFaseExterna&>(F);
      Pesquisa(D);
      DriverFaseExterna::Clica(*D.BtnDesmarcaTodos);
      DriverFaseExterna::Clica(*D.BtnConfirma);
      // Read right after the click, while the dialog is still on screen: neither the end of the
      // modal loop nor a confirmation was recorded. The exit button then has to close it.
      EXPECT_FALSE(D.FimModal());
      EXPECT_FALSE(D.Confirmado());
      DriverFaseExterna::Clica(*D.BtnSair);
    });
    T.PedidodeFaseExterna1Click();
    EXPECT_EQ(T.Barra().Modo(), 0);
  });
}

// A customer past his credit, with the setting that blocks him, leaves no
// invoice and no question.
TEST_F(NotaSaidaFaseExterna, CreditoRecusadoSemNota) {
  // The block is switched on in the store's settings, and operation 20 is made a sale as well, for
  // this test only.
  Sessao.Executa({"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S' where FK_EMPRESAS = 1",
                  "update OPNOTAFISCAL set OPERACAOVENDA = 'S' where PK = 20"});
  RecarregaConfiguracaoLoja();
  // The stub ignores its arguments and answers 0, so the outcome does not depend on the limit of
  // 100 stored for the entity.
  ConsultaLimiteCreditoNota() = [](TComponent*, int, bool) { return 0.0; };
  NaNota([&](TCadNotaFiscalSaida& T) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TGeraNotaSaidaPedidoFaseExterna&>(F);
      Pesquisa(D);
      DriverFaseExterna::Clica(*D.BtnConfirma);
    });
    // The texts are counted beforehand, so that only what the generation shows is measured.
    // Exactly one more means the warning came with no question after it.
    const size_t Antes = Roteiro.Textos().size();
    T.PedidodeFaseExterna1Click();
    EXPECT_EQ(T.Barra().Modo(), 0);
    const std::vector<std::string> Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + 1);
    EXPECT_EQ(Textos.back(), "Cliente com Limite de Crédito excedido.\r\nGALVANIZADORA");
  });
}

}  // namespace
