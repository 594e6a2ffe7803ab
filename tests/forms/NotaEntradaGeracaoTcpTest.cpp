// The incoming invoice's generation roads over a real server on 127.0.0.1:
// a purchase order with a delivery schedule received in part from "Gera
// Nota" / "Pedido de Compra" with a lot and two serial numbers, saved, the
// order partly received and its open quantities down; an outgoing invoice
// given back in part through the return selection, its items' quantities
// open for return down; and an outgoing invoice of another company of the
// group made into an incoming invoice that carries its items.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNFEntradaPelaNFSaida.h"
#include "forms/compras/GeraNotaEntradaPedido.h"
#include "forms/compras/SelDevolucaoNSSaida.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverGeracaoTcp = TDriverSemJanela;

// Supplier 10; operation 20 whose nature 2102 enters stock 1; P1 kept by
// lots (L1), P2 by serial numbers (N1 to N3), both in stock. Order 701,
// approved: item 11 of 10 P1 at 8.00 scheduled 6 now and 4 later, item 12 of
// 5 P2 at 30.00. Invoice 100 is where the form opens. Company 2 of the
// group, open to the user, with its series 1 and outgoing invoice 5001 of 3
// P1 at 8.00 and 1 P2 at 30.00.
const std::vector<std::string> CadastroGeracaoTcp{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update CONFIGURACAOLOJA set ENTRADADIFERENTEPEDIDO = 'S', CASASDECIMAISQTDEENTRADA = 2,"
    " CASASDECIMAISQTDESAIDA = 2, CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 'FILIAL', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
    " values (10, 10, 'ACO FORTE', 'S', 'S', 1, 1, 'N')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (1, 10, 2, 31)",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'GERAL')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1)"
    " values (1, 1, 1, 'ENTRADA', 1)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO,"
    " FK_OPFISICAESTOQUE) values (1, 1, '2102', 'COMPRA', 'S', 'N', 1)",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL)"
    " values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F', 'N', 1)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, CONTROLALOTEPRODUTO) values (1, 1, 'P1', 'TINTA', 1, 1, 1, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (1, 1, 'P1', 'TINTA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, CONTROLANUMEROSERIE) values (2, 1, 'P2', 'FURADEIRA', 1, 1, 1, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (2, 2, 'P2', 'FURADEIRA', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (1, 1, 1, 'L1', 0)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (61, 2, 'N1', 'S')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (62, 2, 'N2', 'S')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (63, 2, 'N3', 'S')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO,"
    " DATAEMISSAO, FK_TIPOFRETE) values (1, 1, 10, 20, 701, 2, '2026-03-01', 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
    " values (11, 1, 1, 1, 1, 1, 10, 8, 8, 'TINTA')",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
    " values (12, 1, 2, 2, 1, 1, 5, 30, 30, 'FURADEIRA')",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
    " values (901, 11, 1, 6, '2026-03-10')",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
    " values (902, 11, 2, 4, '2026-04-10')",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
    " values (903, 12, 1, 5, '2026-03-10')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
    " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
    " FRETESEGURODESPACESSBASEIPI) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11', 'N', 1, 1, 2, 'N')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE)"
    " values (5, 2, 1, 'SERIE FILIAL', '3', 'NFE')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA,"
    " FK_TIPOFRETE, TOTALMERCADORIAS, TOTALNOTASAIDA) values (300, 2, 10, 5, 5001, '2026-03-05', 'T', 1, 54, 54)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL)"
    " values (3001, 300, 1, 1, 'P1', 'TINTA', 1, 3, 8, 8, 24)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL)"
    " values (3002, 300, 2, 2, 'P2', 'FURADEIRA', 1, 1, 30, 30, 30)"};

// Googletest builds a new fixture for each test, so the rows, the window handlers and the recorded
// texts are set up again each time. The tests share one pattern: a handler is registered through
// Janelas just before the action that opens its window, and the checks inside run while that
// window is up. The database is queried after the form has closed.
class NotaEntradaGeracaoTcp : public ::testing::Test {
protected:
  // The script inserts fixed keys and updates EMPRESAS 1, so it needs a database that has company
  // 1 but not yet these rows.
  void SetUp() override {
    Sessao.Executa(CadastroGeracaoTcp);
    // The reload follows the script because the script changes CONFIGURACAOLOJA; the other way
    // round, settings read earlier would miss ENTRADADIFERENTEPEDIDO and the two decimal places.
    RecarregaConfiguracaoLoja();
  }
  // The code typed over the lookup's text, then Tab.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverGeracaoTcp::Clica(*Combo.Edit());
    // Selecting the whole text makes the typed code replace what the lookup shows instead of being
    // added to it.
    if (auto* E = dynamic_cast<TCustomEdit*>(Combo.Edit())) E->SelectAll();
    DriverGeracaoTcp::Digita(Codigo);
    // Tab takes the focus away, and the lookup's exit is what the tests count on: order 701 and
    // operation 21 each open a further window at this point.
    DriverGeracaoTcp::Pressiona(Teclas::VK_TAB);
  }
  // Registers a handler for a waiting window that is about to open, so it must be called before
  // the action that opens it. The handler fires the window's timer by hand, so the test does not
  // depend on the clock. The window must hold a TTimer named "Timer", since the pointer is used
  // unchecked.
  void Aguarde() {
    Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  // Linha counts from 1. Home first makes the result independent of the row an earlier step left
  // current; then Linha - 1 presses of Down follow, so 1 stays on the first row and 2 presses Down
  // once. The click comes before the keys because they go to the control with the focus.
  static void VaiPara(TKvDbGrid& Grade, int Linha) {
    DriverGeracaoTcp::Clica(Grade);
    DriverGeracaoTcp::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverGeracaoTcp::Pressiona(Teclas::VK_DOWN);
  }
  // The value dialog answered with the text typed.
  void Responde(const std::string& Texto) {
    // Texto is captured by copy because the handler runs after Responde has returned. With
    // Responde("6") the string is a temporary that is gone by the time the dialog opens, so a
    // captured reference would dangle.
    Janelas.QuandoAbrir([Texto](TCustomForm& Valor) {
      // The cast is to a reference, so a different window opening here throws std::bad_cast
      // instead of being typed into.
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      DriverGeracaoTcp::Clica(*D.EdValor);
      // End followed by twelve Backspaces empties a field of up to twelve characters, so the new
      // text does not join the value the dialog proposes.
      DriverGeracaoTcp::Pressiona(Teclas::VK_END);
      for (int I = 0; I < 12; ++I) DriverGeracaoTcp::Pressiona(Teclas::VK_BACK);
      DriverGeracaoTcp::Digita(Texto);
      DriverGeracaoTcp::Clica(*D.BtnConfirma);
    });
  }
  // The movement dialog F given the rows typed in its lookup (and quantities), then confirmed.
  static void Linhas(TManMovimentoProduto& F, TKvDbLookupComboBox& Combo, TKvDbEditNum* Quantidade,
                     const std::vector<std::pair<const char*, const char*>>& Digitados) {
    // One pass per row: start an item if none is open, locate the code, type the quantity if there
    // is one, save the item. The first of each pair is the lot or serial number, the second the
    // quantity, empty where the row has none.
    for (const auto& [Codigo, Qtde] : Digitados) {
      // Saving the previous row may leave the toolbar already on a new item, so the include button
      // is clicked just when no item is being edited.
      if (!F.KvToolBarDetalhe->EditandoItem()) DriverGeracaoTcp::Procura<TControl>(F, "BtnInclue")->Click();
      Combo.AtribuiTextoELocaliza(Codigo);
      // The text was set by code, without the focus entering or leaving the lookup, so its exit
      // handler is called by hand to do what leaving the field would do.
      Combo.OnExit(&Combo);
      // Quantidade is null for serial numbers, which have no quantity field here; an empty
      // quantity leaves the field as the dialog filled it.
      if (Quantidade && *Qtde) {
        DriverGeracaoTcp::Clica(*Quantidade);
        DriverGeracaoTcp::Pressiona(Teclas::VK_END);
        for (int I = 0; I < 12; ++I) DriverGeracaoTcp::Pressiona(Teclas::VK_BACK);
        DriverGeracaoTcp::Digita(Qtde);
        // Leaving the field by Tab before the item is saved lets the typed quantity reach the
        // record.
        DriverGeracaoTcp::Pressiona(Teclas::VK_TAB);
      }
      DriverGeracaoTcp::Procura<TControl>(F, "BtnGravaItem")->Click();
    }
    // An item still open after the last row is an extra one with nothing typed, so it is cancelled
    // before the dialog is confirmed.
    if (F.KvToolBarDetalhe->EditandoItem()) DriverGeracaoTcp::Procura<TControl>(F, "BtnCancelaItem")->Click();
    F.BtnConfirma->Click();
  }
  // The invoice form on invoice 100 over the server, Acao run on it.
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    // The checks live inside the handler, so a form that did not open would skip them without a
    // sound; this flag turns that case into a failure.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The handler runs while AbreCadNotaFiscalEntrada is still executing, so the locals it
      // captures by reference are alive. A failed ASSERT inside Acao returns from Acao alone: the
      // form is still closed below and the test goes on to its queries.
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  // Turns each row of the query into one text with its columns joined by commas, such as
  // "L1,6.000000", so a whole result compares with a list of strings. A query without rows gives
  // an empty list, which fails against the expected lines.
  std::vector<std::string> Banco(const std::string& Sql) {
    std::vector<std::string> R;
    for (const auto& Linha : Sessao.Linhas(Sql)) {
      std::string L;
      for (const auto& C : Linha) L += (L.empty() ? "" : ",") + C;
      R.push_back(L);
    }
    return R;
  }
  void DigitaNumero(TCadNotaFiscalEntrada& Tela, const char* Numero) {
    // The control is found by the field it edits, not by its name. The ASSERT below leaves just
    // this helper, so the calling test would carry on with the number untyped.
    TWinControl* C = Tela.ControleDoCampo("CODIGONOTA");
    ASSERT_NE(C, nullptr);
    DriverGeracaoTcp::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverGeracaoTcp::Digita(Numero);
    DriverGeracaoTcp::Pressiona(Teclas::VK_TAB);
  }

  // Members are destroyed in reverse order, so the session, declared first, outlives the window
  // driver and the message script below it.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Order 701 chosen, item 11 received 6 of its 10 with lot L1 and item 12 2 of
// its 5 with N1 and N2: the invoice of 6 x 8.00 + 2 x 30.00 = 108.00 saved
// over the server with its lot and serial rows and deliveries; the order
// partly received (6), 4 and 3 still open.
TEST_F(NotaEntradaGeracaoTcp, PedidoRecebidoEmPartesComLoteESeries) {
  // Without this check the test could pass over another transport and prove nothing about the road
  // through the server.
  ASSERT_TRUE(Sessao.PorTcp());
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    DriverGeracaoTcp::Clica(*DriverGeracaoTcp::Procura<TControl>(Tela, "BtnGeraNota"));
    // The menu is opened first and the handler registered next, because choosing the menu item
    // further down is what opens this dialog. The handlers for the windows this dialog opens are
    // registered inside it, one before each action.
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto& F = dynamic_cast<TGeraNotaEntradaPedido&>(D);
      Aguarde();
      Digita(*F.DBLCBPedidoCompra, "701");
      // The grid steps below need the order's rows. A failure here leaves the dialog's handler,
      // not the test.
      ASSERT_TRUE(F.cdsPedidos.Active());
      VaiPara(*F.DBGItensPedido, 1);
      // Return on the grid row opens the value dialog, so the answer is prepared first. The 6 is
      // the quantity of the first scheduled delivery, out of 10 ordered.
      Responde("6");
      DriverGeracaoTcp::Pressiona(Teclas::VK_RETURN);
      Janelas.QuandoAbrir([](TCustomForm& L) {
        auto& M = dynamic_cast<TManLoteProduto&>(L);
        // The lot takes 6, the same quantity just received for the item.
        Linhas(M, *M.DBLCLoteProduto, M.DBEQuantidade, {{"L1", "6"}});
      });
      DriverGeracaoTcp::Clica(*F.BtnLotes);
      VaiPara(*F.DBGItensPedido, 2);
      Responde("2");
      DriverGeracaoTcp::Pressiona(Teclas::VK_RETURN);
      Janelas.QuandoAbrir([](TCustomForm& S) {
        auto& M = dynamic_cast<TManNumeroSerieProduto&>(S);
        // Two units received need two serial numbers; N3 stays out, and there is no quantity field
        // to pass.
        Linhas(M, *M.DBLCNumeroSerie, nullptr, {{"N1", ""}, {"N2", ""}});
      });
      DriverGeracaoTcp::Clica(*F.BtnNumeroSerie);
      DriverGeracaoTcp::Clica(*F.BtnConfirma);
    });
    ASSERT_TRUE(DriverGeracaoTcp::EscolheMenu(Tela, "imPedidoCompra"));
    // The dialog leaves the form on a new invoice that is not yet saved; its number and the save
    // come next.
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    // 6 x 8.00 = 48.00 and 2 x 30.00 = 60.00 make 108.00; the field's text drops the decimals,
    // unlike the database texts below.
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORTOTAL").AsString(), "108");
    // The queries after the form closes find the invoice by this number, which differs from the
    // 900 of invoice 100.
    DigitaNumero(Tela, "960");
    // The save must bring up no message, so the count of texts is taken before it and compared
    // after. The last text is read just when the comparison fails, to show what was said.
    const size_t Antes = Roteiro.Textos().size();
    DriverGeracaoTcp::Clica(*DriverGeracaoTcp::Procura<TControl>(Tela, "BtnGrava"));
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsBrowse);
  });
  // The inner join to the deliveries makes this check the link too: an item saved without its
  // delivery row would be missing, and one with two rows would appear twice.
  EXPECT_EQ(Banco("select I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL, E.FK_ITENSPEDIDOCOMPRA,"
                  " E.QUANTIDADEENTREGUE from ITENSNOTAENTRADA I join NOTAFISCALENTRADA N on N.PK ="
                  " I.FK_NOTAFISCALENTRADA join ENTREGAPEDCOMPRAREALIZADO E on E.FK_ITENSNOTAENTRADA = I.PK"
                  " where N.CODIGONOTA = 960 order by I.CODITEM"),
            (std::vector<std::string>{"P1,6.000000,48.00,11,6.000000", "P2,2.000000,60.00,12,2.000000"}));
  EXPECT_EQ(Banco("select L.NUMERO, M.QUANTIDADE from MOVTOLOTEPRODUTO M join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO"
                  " join ITENSNOTAENTRADA I on I.PK = M.FK_ITENSNOTAENTRADA join NOTAFISCALENTRADA N on N.PK ="
                  " I.FK_NOTAFISCALENTRADA where N.CODIGONOTA = 960 and M.ORDEMLANCAMENTO = 1"),
            (std::vector<std::string>{"L1,6.000000"}));
  // The inner select sorts the numbers before list joins them, so the expected text does not hang
  // on the order in which the rows were written.
  EXPECT_EQ(Banco("select list(S.NUMEROSERIE, ' ') from (select S.NUMEROSERIE from MOVTONUMEROSERIEPRODUTO M"
                  " join NUMEROSERIEPRODUTO S on S.PK = M.FK_NUMEROSERIEPRODUTO join ITENSNOTAENTRADA I on I.PK ="
                  " M.FK_ITENSNOTAENTRADA join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA"
                  " where N.CODIGONOTA = 960 order by S.NUMEROSERIE) S"),
            (std::vector<std::string>{"N1 N2"}));
  // The order starts in situation 2 in the script, so the 6 can come just from saving the invoice.
  EXPECT_EQ(Banco("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), (std::vector<std::string>{"6"}));
  // What is open is the quantity ordered less the sum delivered: 10 - 6 = 4.00 and 5 - 2 = 3.00.
  // The coalesce counts an item without deliveries as 0 delivered, and the cast fixes the two
  // decimals of the text.
  EXPECT_EQ(Banco("select I.PK, cast(I.QUANTIDADE - coalesce((select sum(E.QUANTIDADEENTREGUE) from"
                  " ENTREGAPEDCOMPRAREALIZADO E where E.FK_ITENSPEDIDOCOMPRA = I.PK), 0) as numeric(18,2))"
                  " from ITENSPEDIDOCOMPRA I order by I.PK"),
            (std::vector<std::string>{"11,4.00", "12,3.00"}));
}

// Outgoing invoice 5001 of company 2 made into company 1's incoming invoice
// of operation 20 and supplier 10 over the server: the form moves to it,
// with the two items, 3 x 8.00 and 1 x 30.00, and the total 54.00.
TEST_F(NotaEntradaGeracaoTcp, NotaDeOutraEmpresaDoGrupo) {
  ASSERT_TRUE(Sessao.PorTcp());
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    DriverGeracaoTcp::Clica(*DriverGeracaoTcp::Procura<TControl>(Tela, "BtnGeraNota"));
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto& F = dynamic_cast<TGeraNFEntradaPelaNFSaida&>(D);
      // The company goes first and the series second because the script's series 1 belongs to
      // company 2 and invoice 5001 to that series.
      Digita(*F.DBLCBEmpresa, "2");
      Digita(*F.DbLCBSerieNota, "1");
      Digita(*F.DbLCBNota, "5001");
      Digita(*F.DbLCBOpNotaFiscal, "20");
      Digita(*F.DbLCBFornecedor, "10");
      DriverGeracaoTcp::Clica(*F.BtnConfirma);
      // The result is checked while the dialog still exists. The test for an empty list is needed
      // because back() on an empty vector is undefined.
      EXPECT_EQ(F.ModalResult(), mrOk) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    });
    ASSERT_TRUE(DriverGeracaoTcp::EscolheMenu(Tela, "imPelaNFSaida"));
    // The form was opened on invoice 100, number 900, so this number shows that it has moved to
    // the invoice just made, which keeps the outgoing one's number.
    EXPECT_EQ(Tela.DataSet().FieldByName("CODIGONOTA").AsString(), "5001");
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORTOTAL").AsString(), "54");
    EXPECT_EQ(Tela.cdsItensNota().RecordCount(), 2);
  });
  // This test clicks no save, so the rows found here were written by the generation itself. The
  // last column shows company 1 as the owner, though the source belongs to company 2.
  EXPECT_EQ(Banco("select I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL, N.FK_EMPRESAS from ITENSNOTAENTRADA I"
                  " join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA where N.CODIGONOTA = 5001"
                  " order by I.CODITEM"),
            (std::vector<std::string>{"P1,3.000000,24.00,1", "P2,1.000000,30.00,1"}));
}

// Invoice 100 made a return (operation 21) of customer 10's outgoing invoice
// 4001 of series 6 with 5 P3 at 8.00: 2 typed coming back, saved over the
// server with its link to the outgoing item, which has 3 left to come back.
TEST_F(NotaEntradaGeracaoTcp, DevolucaoDeNotaDeSaidaPelaSelecao) {
  ASSERT_TRUE(Sessao.PorTcp());
  // These rows serve this test alone and are inserted before the form opens. Entity 10 can be the
  // customer because the shared script marks it as both supplier and customer.
  Sessao.Executa(
      {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
       " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL)"
       " values (21, 21, 'DEVOLUCAO', 'E', 1, 4, 'N', 'C', 'N', 1)",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
       " FK_UNIDADEESTOQUE, CONTROLAESTOQUE) values (3, 1, 'P3', 'LIXA', 1, 1, 1, 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
       " values (3, 3, 'P3', 'LIXA', 'S')",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE)"
       " values (6, 1, 6, 'SERIE MATRIZ', '1', 'NFE')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA,"
       " FK_TIPOFRETE, TOTALMERCADORIAS, TOTALNOTASAIDA) values (400, 1, 10, 6, 4001, '2026-03-02', 'T', 1, 40, 40)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
       " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL)"
       " values (4001, 400, 1, 3, 'P3', 'LIXA', 1, 5, 8, 8, 40)"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    DriverGeracaoTcp::Clica(*DriverGeracaoTcp::Procura<TControl>(Tela, "BtnAltera"));
    // Kept outside the handler so that it can be compared after the dialog has closed; it stays
    // empty, and the comparison fails, if the dialog does not open.
    std::string Proposta;
    // Registered well before its use: the selection opens when operation 21 is typed and left,
    // below.
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto& F = dynamic_cast<TSelDevolucaoNSSaida&>(D);
      Digita(*F.DBLCBEntidade, "10");
      Digita(*F.DbLCBSerieNota, "6");
      DriverGeracaoTcp::Clica(*F.BtnInclueNota);
      Digita(*F.DbLCBNota, "4001");
      // Read before the quantity is changed, so it holds what the selection proposes: the full 5
      // of the outgoing item.
      Proposta = F.cdsItensNotaSaida.FieldByName("QUANTIDADEITEM").AsString();
      Janelas.QuandoAbrir([](TCustomForm& Valor) {
        // Unlike Responde, this types without clearing the field first, so the 2 has to replace
        // the proposed quantity; the 2.000000 expected from the database would not match
        // otherwise.
        DriverGeracaoTcp::Digita("2");
        DriverGeracaoTcp::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
      });
      DriverGeracaoTcp::Clica(*F.BtnAlteraQtdeItens);
      // The invoice's line is saved within the dialog first, and then the dialog as a whole is
      // confirmed.
      DriverGeracaoTcp::Clica(*F.BtnGravaNota);
      DriverGeracaoTcp::Clica(*F.BtnConfirma);
    });
    auto* Operacao = DriverGeracaoTcp::Procura<TKvDbLookupComboBox>(Tela, "DbLCBOpNotaFiscal");
    ASSERT_NE(Operacao, nullptr);
    Digita(*Operacao, "21");
    EXPECT_EQ(Proposta, "5");
    ASSERT_EQ(Tela.cdsItensNota().RecordCount(), 1);
    const size_t Antes = Roteiro.Textos().size();
    DriverGeracaoTcp::Clica(*DriverGeracaoTcp::Procura<TControl>(Tela, "BtnGrava"));
    // One copy of the texts serves both the count and the message; back() is evaluated just on a
    // failure.
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(Textos.size(), Antes) << Textos.back();
  });
  // The 4001 expected here is the key of the outgoing item, which happens to equal the invoice's
  // number; that invoice's own key is 400.
  EXPECT_EQ(Banco("select I.CODIGOPRODUTO, I.QUANTIDADEITEM, D.FK_ITENSNOTASAIDA, D.QUANTIDADE from ITENSNOTAENTRADA I"
                  " join ITENSDEVOLVIDOSNFENTRADA D on D.FK_ITENSNOTAENTRADA = I.PK where I.FK_NOTAFISCALENTRADA = 100"),
            (std::vector<std::string>{"P3,2.000000,4001,2.000000"}));
  // 5 sold less 2 returned leaves 3. There is no coalesce here, so a return saved without its link
  // would give null instead of a number and fail the check.
  EXPECT_EQ(Banco("select I.QUANTIDADEITEM - (select sum(D.QUANTIDADE) from ITENSDEVOLVIDOSNFENTRADA D"
                  " where D.FK_ITENSNOTASAIDA = I.PK) from ITENSNOTAFISCALSAIDA I where I.PK = 4001"),
            (std::vector<std::string>{"3.000000"}));
}
