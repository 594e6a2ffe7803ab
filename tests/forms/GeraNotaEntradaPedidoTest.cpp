// The incoming invoice generated from purchase orders, headless over a test
// server and driven by keys and clicks: one order chosen, the marks with the
// settings and the credit, the open quantities, the lots and the
// confirmation's checks; then, from the invoice's "Gera Nota", two orders
// made into one invoice with its discount, lots, deliveries and the title
// from the orders' plans, saved and the orders' situations moved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNotaEntradaPedido.h"
#include "forms/comum/Lookups.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverGeraEntrada = TDriverSemJanela;

// The company in SP with supplier 10 in MG; operation 20 of entry making a
// title, its interstate nature 2102 posting to stock 1; variants 1 and 5
// plain, 4 by lots (L1 and L2). Order 701 (partly received, discount
// 10.00, plan 100.00 in 30 days): item 11 of 10 x 10.00 with 4 received on
// invoice 100, item 12 of 2 of variant 4 all received, item 13 of 3 x 20.00
// of variant 4 with none. Order 702 (approved, discount 5.00, plan 50.00 in
// 30 and 55.00 in 60 days of two installments): item 21 of 2 x 50.00.
class GeraNotaEntradaPedido : public ::testing::Test {
protected:
  // Rows that others refer to go in first: supplier before orders, products before variants,
  // orders before items and plans. Keys and codes differ: order key 1 is number 701, key 2 is 702,
  // and invoice key 100 is number 900. Item keys 11, 12 and 13 carry the item codes 1, 2 and 3 of
  // order 701, so a test's expected text has to be read by which of the two it prints.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
        " values (10, 10, 'ACO FORTE', 'S', 1, 1, 'N')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (1, 10, 2, 31)",
        "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'GERAL')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1)"
        " values (1, 1, 1, 'ENTRADA', 1)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO,"
        " FK_OPFISICAESTOQUE) values (1, 1, '2102', 'COMPRA', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL)"
        " values (20, 20, 'COMPRA', 'E', 1, 1, 'S', 'F', 'N', 1)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE, CONTROLAESTOQUE) values (1, 1, 'P1', 'PARAFUSO', 1, 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, CONTROLALOTEPRODUTO) values (4, 1, 'P4', 'TINTA', 1, 1, 1, 'S', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (4, 4, 'P4', 'TINTA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE, CONTROLAESTOQUE) values (5, 1, 'P5', 'PORCA', 1, 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (5, 5, 'P5', 'PORCA', 'S')",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (1, 1, 4, 'L1', 0)",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (2, 1, 4, 'L2', 0)",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, DESCONTOVALOR, DESCONTOPERCENTUAL, FK_TIPOFRETE) values (1, 1, 10, 20, 701, 6, '2026-03-01',"
        " 10, 2, 1)",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, DESCONTOVALOR, DESCONTOPERCENTUAL, FK_TIPOFRETE) values (2, 1, 10, 20, 702, 2, '2026-03-02',"
        " 5, 5, 1)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (11, 1, 1, 1, 1, 1, 10, 10, 10, 'PARAFUSO')",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (12, 1, 2, 4, 1, 1, 2, 20, 20, 'TINTA')",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (13, 1, 3, 4, 1, 1, 3, 20, 20, 'TINTA')",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (21, 2, 1, 5, 1, 1, 2, 50, 50, 'PORCA')",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, NUMEROPARCELAS) values (1, 1, 1)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 100, 6)",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, NUMEROPARCELAS) values (2, 2, 2)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 2, 1, 30, 50, 6)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (3, 2, 2, 60, 55, 6)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11', 'N', 1, 1, 2, 'N')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, QUANTIDADEITEM,"
        " VALORUNITARIO, VALORTOTAL, FK_UNIDADEMEDIDA) values (200, 100, 1, 1, 'P1', 4, 10, 40, 1)",
        "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
        " values (901, 200, 11, 4)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, QUANTIDADEITEM,"
        " VALORUNITARIO, VALORTOTAL, FK_UNIDADEMEDIDA) values (201, 100, 2, 4, 'P4', 2, 20, 40, 1)",
        "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
        " values (902, 201, 12, 2)",
    });
    // Comes after the inserts because Configura issues a plain update, which changes nothing
    // unless company 1 has its row; the first statement of the list makes sure of it.
    Configura(
        "CASASDECIMAISQTDEENTRADA = 2, CASASDECIMAISQTDESAIDA = 2, CASASDECIMAISVALORES = 2,"
        " ENTRADADIFERENTEPEDIDO = 'N'");
  }
  // Takes the body of a SET clause, so one call can change several columns and the others keep
  // their value: a test that turns on ENTRADADIFERENTEPEDIDO still has the two decimals given in
  // SetUp. The reload follows the update, and both must come before the screen under test is
  // opened.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The click puts the focus on the edit so that the keys reach it, and Tab leaves the box, which
  // completes the choice. The driver's functions are qualified because this method's own name
  // hides the driver's Digita.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverGeraEntrada::Clica(*Combo.Edit());
    DriverGeraEntrada::Digita(Codigo);
    DriverGeraEntrada::Pressiona(Teclas::VK_TAB);
  }
  // The wait window's routine run as the window shows.
  void Aguarde() {
    // Registers the reaction for the next window, so it must be called before the step that opens
    // the wait window. The timer is fired by hand instead of waiting for it to elapse.
    Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  // Leaves the orders of supplier 10 listed and unmarked. The wait is armed after the two codes
  // are typed, just before the click that starts the search.
  void PesquisaFornecedor(TGeraNotaEntradaPedido& F) {
    Digita(*F.DbLCBOperacaoNota, "20");
    Digita(*F.DBLCBEntidade, "10");
    Aguarde();
    DriverGeraEntrada::Clica(*F.BtnPesquisa);
  }
  // Here the wait is armed before the typing, since leaving the order box starts the search by
  // itself, with no click on BtnPesquisa.
  void EscolhePedido(TGeraNotaEntradaPedido& F, const char* Pedido) {
    Aguarde();
    Digita(*F.DBLCBPedidoCompra, Pedido);
  }
  // The orders: number, mark and credit; under each its items: code, mark
  // and the quantity to receive.
  static std::string Estado(TGeraNotaEntradaPedido& F) {
    // "701X15: 1X6/6 3X3/3" reads as order 701 marked with credit 15, item 1 marked with 6 to
    // receive of 6 open, and item 3 with 3 of 3. The figure after the slash is the open quantity,
    // 6 for an item ordered as 10 with 4 received. An item not yet marked has empty mark and
    // quantity, "1/6", while one marked and then unmarked shows a blank and a zero, "3 0/3".
    std::string T;
    TKvClientDataSet& P = F.cdsPedidos;
    TKvClientDataSet& I = F.cdsItensPedido;
    // Walking the orders moves both cursors, and the keys and buttons under test act on the
    // current row. MarcasCreditoELotes relies on this: it calls Estado and then presses Space
    // again, expecting the same item to be current.
    const int Linha = P.RecNo(), LinhaItem = I.RecNo();
    for (P.First(); !P.Eof(); P.Next()) {
      T += (T.empty() ? "" : " | ") + P.FieldByName("CODIGOPEDIDO").AsString() +
           P.FieldByName("CalcMarcado").AsString() + P.FieldByName("CalcCreditoUtilizado").AsString() + ":";
      for (I.First(); !I.Eof(); I.Next())
        T += " " + I.FieldByName("CODIGOITEM").AsString() + I.FieldByName("CalcMarcado").AsString() +
             I.FieldByName("CalcQtdeFaturar").AsString() + "/" + I.FieldByName("QUANTIDADE").AsString();
    }
    // The order goes back first, because the items listed are those of the current order; the
    // item's row number has a meaning only once that order is current again. With no current item
    // there is no row to return to.
    P.SetRecNo(Linha);
    if (LinhaItem > 0) I.SetRecNo(LinhaItem);
    return T;
  }
  static std::vector<std::string> Lotes(TGeraNotaEntradaPedido& F) {
    std::vector<std::string> R;
    TKvClientDataSet& L = F.cdsLotesItem;
    // The lots' dataset may not be open yet; an empty list then compares like an order without
    // lots.
    if (!L.Active()) return R;
    // The filter is lifted so that the lots of every item are read and not just those it lets
    // through. Its former state is put back because the form goes on using the same dataset.
    const bool Filtrado = L.Filtered();
    L.SetFiltered(false);
    for (L.First(); !L.Eof(); L.Next())
      R.push_back(L.FieldByName("FK_ITENSPEDIDOCOMPRA").AsString() + ":" + L.FieldByName("NUMERO").AsString() + "=" +
                  L.FieldByName("QUANTIDADE").AsString());
    L.SetFiltered(Filtrado);
    return R;
  }
  // Linha counts from 1 and is the position in the grid, not the item's code: row 2 of order 701
  // is item code 3, since code 2 is fully received and not listed. The click gives the grid the
  // focus, which it keeps, so the keys a test presses next go to that row.
  static void VaiPara(TKvDbGrid& Grade, int Linha) {
    DriverGeraEntrada::Clica(Grade);
    DriverGeraEntrada::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverGeraEntrada::Pressiona(Teclas::VK_DOWN);
  }
  // The value dialog answered with the text typed.
  void Responde(const std::string& Texto) {
    // The text is captured by value because the reaction runs later, when the dialog opens, after
    // Responde has returned. Each call serves one opening of the dialog, so a test that opens it
    // twice calls this twice.
    Janelas.QuandoAbrir([Texto](TCustomForm& Valor) {
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      DriverGeraEntrada::Clica(*D.EdValor);
      DriverGeraEntrada::Pressiona(Teclas::VK_END);
      // From the end of the text, twelve backspaces clear a value of up to twelve characters;
      // further ones on an empty edit do no harm to the typing that follows.
      for (int I = 0; I < 12; ++I) DriverGeraEntrada::Pressiona(Teclas::VK_BACK);
      DriverGeraEntrada::Digita(Texto);
      DriverGeraEntrada::Clica(*D.BtnConfirma);
      // A refused value leaves the dialog open with no result. Escape then closes it, so that the
      // modal call returns and the test can look at the message and at the value left unchanged.
      if (D.ModalResult() == mrNone) DriverGeraEntrada::Pressiona(Teclas::VK_ESCAPE);
    });
  }
  // The lot dialog given the lots and their quantities, then confirmed.
  void LotesDigitados(std::vector<std::pair<const char*, const char*>> Digitados) {
    // The list is copied into the reaction, which outlives this call. The copy holds bare
    // pointers, so the texts given must still exist when the dialog opens; the tests pass
    // literals.
    Janelas.QuandoAbrir([Digitados](TCustomForm& Form) {
      auto& F = dynamic_cast<TManLoteProduto&>(Form);
      for (const auto& [Numero, Quantidade] : Digitados) {
        // The toolbar may already be editing a row, on opening or after a save; a new one is asked
        // for only when it is not.
        if (!F.KvToolBarDetalhe->EditandoItem()) DriverGeraEntrada::Procura<TControl>(F, "BtnInclue")->Click();
        F.DBLCLoteProduto->AtribuiTextoELocaliza(Numero);
        // The lot's text is set by code and not typed, so the exit handler is called by hand to
        // let the form react to the lot before the quantity is entered.
        F.DBLCLoteProduto->OnExit(F.DBLCLoteProduto);
        DriverGeraEntrada::Clica(*F.DBEQuantidade);
        DriverGeraEntrada::Pressiona(Teclas::VK_END);
        for (int I = 0; I < 12; ++I) DriverGeraEntrada::Pressiona(Teclas::VK_BACK);
        DriverGeraEntrada::Digita(Quantidade);
        // Tab leaves the quantity so that its value is taken before the row is saved; the save
        // button is fired through Click(), not through the driver's mouse click.
        DriverGeraEntrada::Pressiona(Teclas::VK_TAB);
        DriverGeraEntrada::Procura<TControl>(F, "BtnGravaItem")->Click();
      }
      // A row still being edited after the last lot is cancelled, so that the confirmation sees
      // just the lots asked for.
      if (F.KvToolBarDetalhe->EditandoItem()) DriverGeraEntrada::Procura<TControl>(F, "BtnCancelaItem")->Click();
      F.BtnConfirma->Click();
    });
  }
  // Opens the form on the fixture's work data and gives back its result: true when confirmed,
  // false when closed by Escape. Capturing Acao by reference is enough because the form opens and
  // closes within this call. What the form hands over is read from Trabalho afterwards. The cast
  // throws if a window of another type comes up first.
  bool Abre(const std::function<void(TGeraNotaEntradaPedido&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNotaEntradaPedido&>(F)); });
    auto Dados = Trabalho.Dados();
    return AbreGeraNotaEntradaPedido(nullptr, Dados);
  }
  // Joins the fields of each row with commas, and decimals use a comma too: "1,142,68" is number 1
  // with the value 142,68. The dataset is left past its last row, so a caller that needs a current
  // row has to position it again.
  static std::vector<std::string> Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
    std::vector<std::string> Todas;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L;
      for (const char* C : Campos) L += (L.empty() ? "" : ",") + D.FieldByName(C).AsString();
      Todas.push_back(L);
    }
    return Todas;
  }
  // Reads committed results through the session rather than from a screen's dataset. Numbers come
  // here as the database's text, with a point and all their decimals, such as "1.000000", unlike
  // the comma of the fields' text.
  std::vector<std::string> Banco(const std::string& Sql) {
    std::vector<std::string> R;
    for (const auto& Linha : Sessao.Linhas(Sql)) {
      std::string L;
      for (const auto& C : Linha) L += (L.empty() ? "" : ",") + C;
      R.push_back(L);
    }
    return R;
  }

  // Members are destroyed in the reverse of this order, so the session, declared first, outlives
  // the window driver, the message script and the work datasets.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  // Collects the messages shown, read through Textos(), and supplies the answers to questions,
  // given beforehand through Responde().
  TRoteiroInteracao Roteiro;
  TDadosGeracaoEntrada Trabalho;
};

}  // namespace

// Order 701 chosen: operation and supplier filled, only that order listed,
// marked with its open items (item 11 the 6 left of 10, item 13 its whole 3
// without delivery, item 12 all received not listed). Without
// EntradaDiferentePedido the item buttons are disabled and Space changes
// nothing; the lot button follows the current item.
TEST_F(GeraNotaEntradaPedido, PedidoUnicoMarcado) {
  EXPECT_FALSE(Abre([&](TGeraNotaEntradaPedido& F) {
    EXPECT_EQ(F.Caption(), "Gerar Nota de Entrada através dos Pedidos de Compra");
    EXPECT_LE(F.ClientWidth(), 1366);
    EXPECT_LE(F.ClientHeight(), 768 - 60);
    // The two panels take turns: the one that generates is disabled until orders are listed, and
    // from then on the selection is disabled, so the operation and supplier cannot change under
    // the orders shown.
    EXPECT_FALSE(F.PGeraNota->Enabled());
    EscolhePedido(F, "701");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBOperacaoNota), 20);
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    EXPECT_TRUE(F.PGeraNota->Enabled());
    EXPECT_FALSE(F.PSelecao->Enabled());
    EXPECT_EQ(Estado(F), "701X0: 1X6/6 3X3/3");
    for (TButton* B : {F.BtnMarcaItem, F.BtnMarcaTodosItens, F.BtnDesmarcaTodosItens, F.BtnAlteraQtde})
      EXPECT_FALSE(B->Enabled());
    VaiPara(*F.DBGItensPedido, 1);
    // Row 1 is variant 1, whose product has no lot control; row 2 is variant 4, which has it.
    EXPECT_FALSE(F.BtnLotes->Enabled());
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "701X0: 1X6/6 3X3/3");
    VaiPara(*F.DBGItensPedido, 2);
    EXPECT_TRUE(F.BtnLotes->Enabled());
    // Struck out because 3 are to be received and no lots are given yet.
    EXPECT_TRUE(F.ItemRiscado());
    DriverGeraEntrada::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// By supplier both orders come unmarked; "&Confirma" with nothing marked
// stays. Marking takes the items at their open quantities and the credit
// balance (an advance of 20.00 of which 5.00 was used: 15.00), which the
// credit dialog keeps as its maximum. With EntradaDiferentePedido an item
// is unmarked, its lots going with it, and its quantity typed.
TEST_F(GeraNotaEntradaPedido, MarcasCreditoELotes) {
  Configura("ENTRADADIFERENTEPEDIDO = 'S'");
  // The advance is the plan row with number 0 and 0 days. The second row records 5.00 of it as
  // used by invoice 100, so marking order 701 should offer 20.00 - 5.00 = 15.00.
  Sessao.Executa(
      {"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA,"
       " VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (4, 1, 0, 0, 20, 11)",
       "insert into NOTASPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_NOTAFISCALENTRADA, CREDITOUTILIZADO)"
       " values (901, 1, 100, 5)"});
  EXPECT_FALSE(Abre([&](TGeraNotaEntradaPedido& F) {
    PesquisaFornecedor(F);
    EXPECT_EQ(Estado(F), "701: 1/6 3/3 | 702: 1/2");
    DriverGeraEntrada::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrNone);
    // The refused confirmation must also leave the work data empty, since the caller reads the
    // chosen orders from there.
    EXPECT_TRUE(Trabalho.cdsDadosPedido.IsEmpty());
    VaiPara(*F.DBGPedidos, 1);
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "701X15: 1X6/6 3X3/3 | 702: 1/2");
    // 16 is above the balance of 15.00: the dialog refuses it and Responde leaves by Escape. The
    // second answer, 12,5, is within the limit and replaces the credit.
    Responde("16");
    DriverGeraEntrada::Clica(*F.BtnCreditoUtilizado);
    EXPECT_EQ(Roteiro.Textos().back(), "Valor não pode ser maior que 15,00.");
    Responde("12,5");
    DriverGeraEntrada::Clica(*F.BtnCreditoUtilizado);
    EXPECT_EQ(F.cdsPedidos.FieldByName("CalcCreditoUtilizado").AsString(), "12,5");

    // Item 13's lots: 1 + 2 make its 3; unmarked they go.
    VaiPara(*F.DBGItensPedido, 2);
    LotesDigitados({{"L1", "1"}, {"L2", "2"}});
    DriverGeraEntrada::Clica(*F.BtnLotes);
    EXPECT_EQ(Lotes(F), (std::vector<std::string>{"13:L1=1", "13:L2=2"}));
    EXPECT_FALSE(F.ItemRiscado());
    // The click on the lots button took the focus away, so the grid has to be entered again for
    // Space to reach item 13.
    VaiPara(*F.DBGItensPedido, 2);
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "701X12,5: 1X6/6 3 0/3 | 702: 1/2");
    EXPECT_TRUE(Lotes(F).empty());
    EXPECT_FALSE(F.BtnLotes->Enabled());
    // Marked again it needs lots for its 3: the confirmation refuses.
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    // Marking again brings back the quantity 3 but not the lots that went with the unmarking, so 3
    // stands against 0.
    EXPECT_TRUE(F.ItemRiscado());
    DriverGeraEntrada::Clica(*F.BtnConfirma);
    EXPECT_EQ(Roteiro.Textos().back(), "Quantidade dos Lotes diferente da Quantidade do Item.");
    EXPECT_EQ(F.ModalResult(), mrNone);
    // Enter types item 11's quantity.
    VaiPara(*F.DBGItensPedido, 1);
    Responde("5");
    DriverGeraEntrada::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Estado(F), "701X12,5: 1X5/6 3X3/3 | 702: 1/2");
    DriverGeraEntrada::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// An advance of 150,000,000,000,005.01 less the 5.00 used leaves
// 150,000,000,000,000.01, which a double holds as 150,000,000,000,000.00:
// the order marked takes the cent and hands it to the work data.
TEST_F(GeraNotaEntradaPedido, CreditoExatoAoMarcar) {
  Sessao.Executa(
      {"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA,"
       " VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (4, 1, 0, 0, 150000000000005.01, 11)",
       "insert into NOTASPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_NOTAFISCALENTRADA, CREDITOUTILIZADO)"
       " values (901, 1, 100, 5)"});
  // Near 150,000,000,000,000 neighbouring doubles are 0.03125 apart, so a cent is lost at any step
  // that goes through one. Both the text on the form and the value handed over are compared, to
  // cover the whole path.
  ASSERT_TRUE(Abre([&](TGeraNotaEntradaPedido& F) {
    PesquisaFornecedor(F);
    VaiPara(*F.DBGPedidos, 1);
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "701X150000000000000,01: 1X6/6 3X3/3 | 702: 1/2");
    // Item 13 is controlled by lots, and without its 3 the confirmation would be refused and
    // nothing handed over.
    VaiPara(*F.DBGItensPedido, 2);
    LotesDigitados({{"L1", "1"}, {"L2", "2"}});
    DriverGeraEntrada::Clica(*F.BtnLotes);
    DriverGeraEntrada::Clica(*F.BtnConfirma);
  }));
  // One row is expected: order 702 was listed but not marked, so it is not handed over. CalcPk
  // holds the order's key, 1, not its number.
  EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido, {"CalcPk", "CalcCreditoUtilizado"}),
            (std::vector<std::string>{"1,150000000000000,01"}));
}

// Quantities typed at three decimals and the entry kept at two: item 13's
// 2,996 is 3,00 to receive, and its lots 1 + 1,996 = 2,996 also make 3,00,
// so the item is whole, not struck out; the item retyped as 2,994 (2,99)
// with the same lots is.
TEST_F(GeraNotaEntradaPedido, SomaDosLotesComparadaArredondada) {
  // The outgoing decimals let three places be typed, while the incoming ones stay at the two set
  // in SetUp, and it is at those two that the comparison is made.
  Configura("ENTRADADIFERENTEPEDIDO = 'S', CASASDECIMAISQTDESAIDA = 3");
  EXPECT_FALSE(Abre([&](TGeraNotaEntradaPedido& F) {
    PesquisaFornecedor(F);
    VaiPara(*F.DBGPedidos, 1);
    DriverGeraEntrada::Pressiona(Teclas::VK_SPACE);
    VaiPara(*F.DBGItensPedido, 2);
    Responde("2,996");
    DriverGeraEntrada::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Estado(F), "701X0: 1X6/6 3X2,996/3 | 702: 1/2");
    LotesDigitados({{"L1", "1"}, {"L2", "1,996"}});
    DriverGeraEntrada::Clica(*F.BtnLotes);
    EXPECT_EQ(Lotes(F), (std::vector<std::string>{"13:L1=1", "13:L2=1,996"}));
    EXPECT_FALSE(F.ItemRiscado());
    VaiPara(*F.DBGItensPedido, 2);
    Responde("2,994");
    DriverGeraEntrada::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Estado(F), "701X0: 1X6/6 3X2,994/3 | 702: 1/2");
    // Retyping a quantity keeps the lots, unlike unmarking the item. They still make 3,00 against
    // the new 2,99, and that cent is enough to strike the item out.
    EXPECT_EQ(Lotes(F), (std::vector<std::string>{"13:L1=1", "13:L2=1,996"}));
    EXPECT_TRUE(F.ItemRiscado());
    DriverGeraEntrada::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// From the invoice's "Gera Nota" / "Pedido de Compra": both orders marked
// (+), item 11 received 5 of its 6 and item 13 with lots L1 1 and L2 2.
// The invoice: discounts 10.00 + 5.00 = 15.00 at 0 %, "701/702", items by
// variant 5 x 10.00, 3 x 20.00 and 2 x 50.00 = 210.00, total 195.00; the
// plans' rows of number 1 (100.00 + 50.00) and 2 (55.00) make 150.00 and
// 55.00 in 30 and 60 days, rescaled to the title: 195 x 150 / 205 =
// 142.68 and 52.32. With advance titles the order's advance of 20.00 is
// left out of the plan and taken as credit: 175 x 150 / 205 = 128.05 and
// 46.95. Saved, order 701 is partly received (1 left of item 11) and 702
// received, the deliveries dated the entry.
struct TCasoNotaPedidos {
  // Drives both the setting and the presence of the advance row in order 701's plan.
  bool Antecipacao;
  // Texts as the fields show them. The credit is checked on order 701's link to the invoice and,
  // with advances, on the title as well.
  const char *Credito, *TotalTitulo;
  // One entry per installment, number and value, in the form that Linhas gives.
  std::vector<std::string> Parcelas;
};

// Keeps the parameter out of the plain tests' fixture while inheriting its SetUp, so both cases
// start from the same orders.
class GeraNotaEntradaPedidoNota : public GeraNotaEntradaPedido,
                                  public ::testing::WithParamInterface<TCasoNotaPedidos> {};

TEST_P(GeraNotaEntradaPedidoNota, NotaDosPedidosGravada) {
  {
    const TCasoNotaPedidos& C = GetParam();
    Configura("ENTRADADIFERENTEPEDIDO = 'S'");
    Sessao.Executa({std::string("update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, GERATITULOANTECIPACAOPEDIDO)"
                                " values (901, 1, '") +
                    (C.Antecipacao ? "S" : "N") + "') matching (FK_EMPRESAS)"});
    // A second reload is needed because the one inside Configura ran before this setting was
    // written.
    RecarregaConfiguracaoLoja();
    if (C.Antecipacao)
      Sessao.Executa(
          {"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA,"
           " QTDEDIASPARCELA, VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (4, 1, 0, 0, 20, 11)"});
    // The checks below run inside a reaction, and a failed ASSERT there leaves just that reaction.
    // The flag tells that the screen did open, as otherwise none of them would run and the test
    // would pass.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalEntrada&>(Form);
      DriverGeraEntrada::Clica(*DriverGeraEntrada::Procura<TControl>(Tela, "BtnGeraNota"));
      // Registered before the menu item is chosen, because choosing it opens the form and does not
      // return until the form has closed.
      Janelas.QuandoAbrir([&](TCustomForm& D) {
        auto& F = dynamic_cast<TGeraNotaEntradaPedido&>(D);
        PesquisaFornecedor(F);
        VaiPara(*F.DBGPedidos, 1);
        // The plus key marks all the orders listed, where Space marks the current one. Order 701
        // stays current, so the items grid below still shows its items.
        DriverGeraEntrada::Pressiona(Teclas::VK_ADD);
        VaiPara(*F.DBGItensPedido, 1);
        Responde("5");
        DriverGeraEntrada::Pressiona(Teclas::VK_RETURN);
        VaiPara(*F.DBGItensPedido, 2);
        LotesDigitados({{"L1", "1"}, {"L2", "2"}});
        DriverGeraEntrada::Clica(*F.BtnLotes);
        DriverGeraEntrada::Clica(*F.BtnConfirma);
      });
      ASSERT_TRUE(DriverGeraEntrada::EscolheMenu(Tela, "imPedidoCompra"));
      TKvClientDataSet& N = Tela.DataSet();
      // The invoice is filled in on the screen but not yet saved, so it can be inspected and given
      // its number first.
      ASSERT_EQ(N.State(), TDataSetState::dsInsert);
      for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{{"FK_OPNOTAFISCAL", "20"},
                                                                                         {"FK_ENTIDADES", "10"},
                                                                                         {"VALORDESCONTO", "15"},
                                                                                         {"PERCDESCONTO", "0"},
                                                                                         {"PEDIDOSCOMPRA", "701/702"},
                                                                                         {"VALORTOTAL", "195"}})
        EXPECT_EQ(N.FieldByName(Campo).AsString(), Valor) << Campo;
      TKvClientDataSet& I = Tela.cdsItensNota();
      std::vector<std::string> Itens, Entregas, LotesNota;
      // The deliveries and lot movements follow the current invoice item, so they are gathered
      // inside this loop; read once outside it, they would show one item's rows.
      for (I.First(); !I.Eof(); I.Next()) {
        Itens.push_back(I.FieldByName("CODITEM").AsString() + "," + I.FieldByName("CODIGOPRODUTO").AsString() + "," +
                        I.FieldByName("QUANTIDADEITEM").AsString() + "," + I.FieldByName("QTDEPEDIDO").AsString() +
                        "," + I.FieldByName("VALORTOTAL").AsString() + "," +
                        I.FieldByName("FK_NATUREZAFISCAL").AsString());
        for (const auto& L :
             Linhas(Tela.cdsEntregaPedido, {"FK_ITENSPEDIDOCOMPRA", "QUANTIDADEENTREGUE", "FK_PEDIDOCOMPRA"}))
          Entregas.push_back(L);
        for (const auto& L :
             Linhas(Tela.cdsMovtoLoteProduto, {"FK_LOTEPRODUTO", "QUANTIDADE", "FK_ESTOQUE", "ENTRADASAIDA"}))
          LotesNota.push_back(I.FieldByName("CODIGOPRODUTO").AsString() + ":" + L);
      }
      // Items are numbered anew across the orders: order 701's item 3 becomes 2, and order 702's
      // first becomes 3. Each entry ends with total and nature, so "2,P4,3,3,60,1" is 3 received
      // for 3 of the order at 20.00.
      EXPECT_EQ(Itens, (std::vector<std::string>{"1,P1,5,5,50,1", "2,P4,3,3,60,1", "3,P5,2,2,100,1"}));
      // Order item, quantity and order key: the 5 typed for item 11 is what counts as delivered,
      // not the 6 that were open.
      EXPECT_EQ(Entregas, (std::vector<std::string>{"11,5,1", "13,3,1", "21,2,2"}));
      EXPECT_EQ(LotesNota, (std::vector<std::string>{"P4:1,1,1,E", "P4:2,2,1,E"}));
      EXPECT_EQ(Linhas(Tela.cdsNotasPedidoCompra, {"FK_PEDIDOCOMPRA", "CREDITOUTILIZADO"}),
                (std::vector<std::string>{std::string("1,") + C.Credito, "2,0"}));
      TKvClientDataSet& Ti = Tela.cdsTitulosPagar;
      ASSERT_FALSE(Ti.IsEmpty());
      // Without advances the title's credit is left empty, not zero, although the link to the
      // order records "0".
      EXPECT_EQ(Ti.FieldByName("VALORCREDITO").AsString(), C.Antecipacao ? C.Credito : "");
      EXPECT_EQ(Ti.FieldByName("VALORTOTAL").AsString(), C.TotalTitulo);
      EXPECT_EQ(Ti.FieldByName("QUANTIDADEPARCELAS").AsString(), "2");
      // The rounded installments still add up to the title: 142,68 + 52,32 = 195,00 and 128,05 +
      // 46,95 = 175,00.
      EXPECT_EQ(Linhas(Tela.cdsParcelasPagar, {"NUMERODAPARCELA", "VALORPARCELA"}), C.Parcelas);
      // Due dates count from today and not from the orders' dates of March 2026; a TDateTime
      // counts in days, so 30 is added as it is.
      const TDateTime Hoje = Date();
      Tela.cdsParcelasPagar.First();
      EXPECT_EQ(Tela.cdsParcelasPagar.FieldByName("DATAVENCIMENTO").AsDateTime(), Hoje + 30);
      Tela.cdsParcelasPagar.Last();
      EXPECT_EQ(Tela.cdsParcelasPagar.FieldByName("DATAVENCIMENTO").AsDateTime(), Hoje + 60);

      // The number typed, then saved.
      TWinControl* Numero = Tela.ControleDoCampo("CODIGONOTA");
      ASSERT_NE(Numero, nullptr);
      DriverGeraEntrada::Clica(*Numero);
      DriverGeraEntrada::Digita("901");
      DriverGeraEntrada::Pressiona(Teclas::VK_TAB);
      // Saving must show no message, so the count is compared before and after; should one appear,
      // its text is printed with the failure.
      const size_t Antes = Roteiro.Textos().size();
      DriverGeraEntrada::Clica(*DriverGeraEntrada::Procura<TControl>(Tela, "BtnGrava"));
      EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
      EXPECT_EQ(N.State(), TDataSetState::dsBrowse);
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
    // 6 is partly received and 5 received: order 701 keeps its 6 because item 11 is still short,
    // and order 702 goes from 2 to 5.
    EXPECT_EQ(Banco("select PK, FK_SITUACAOPEDIDO from PEDIDOCOMPRA order by PK"),
              (std::vector<std::string>{"1,6", "2,5"}));
    // Ordered 10, less the 4 of invoice 100 and the 5 of this one, leaves 1.
    EXPECT_EQ(Banco("select I.PK, I.QUANTIDADE - (select sum(E.QUANTIDADEENTREGUE) from ENTREGAPEDCOMPRAREALIZADO E"
                    " where E.FK_ITENSPEDIDOCOMPRA = I.PK) from ITENSPEDIDOCOMPRA I where I.PK = 11"),
              (std::vector<std::string>{"11,1.000000"}));
    // Filtering by the invoice's number leaves out the two deliveries that SetUp made for invoice
    // 900.
    EXPECT_EQ(Banco("select count(*) from ENTREGAPEDCOMPRAREALIZADO E join NOTAFISCALENTRADA N on N.PK ="
                    " (select FK_NOTAFISCALENTRADA from ITENSNOTAENTRADA where PK = E.FK_ITENSNOTAENTRADA)"
                    " where N.CODIGONOTA = 901 and E.DATAENTREGA = N.DATALANCAMENTO"),
              (std::vector<std::string>{"3"}));
    EXPECT_EQ(Banco("select count(*) from MOVTOLOTEPRODUTO where FK_ITENSNOTAENTRADA is not null"),
              (std::vector<std::string>{"2"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Antecipacao, GeraNotaEntradaPedidoNota,
                         ::testing::Values(TCasoNotaPedidos{false, "0", "195", {"1,142,68", "2,52,32"}},
                                           TCasoNotaPedidos{true, "20", "175", {"1,128,05", "2,46,95"}}),
                         [](const ::testing::TestParamInfo<TCasoNotaPedidos>& Caso) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // needs them to be distinct, hence a word for each case.
                           return std::string(Caso.param.Antecipacao ? "ComTitulosAntecipacao"
                                                                     : "SemTitulosAntecipacao");
                         });

// An order item whose nature posts no stock asks no lots in the dialog; the
// invoice's item, under the operation's nature that posts stock, has none
// and the invoice is not saved until they are typed.
TEST_F(GeraNotaEntradaPedido, ItemSemLotesRecusaGravacao) {
  // Key 13 is order 701's third item, of the variant controlled by lots. Without a nature of its
  // own, nothing in the order says that it posts stock.
  Sessao.Executa({"update ITENSPEDIDOCOMPRA set FK_NATUREZAFISCAL = null where PK = 13"});
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalEntrada&>(Form);
    DriverGeraEntrada::Clica(*DriverGeraEntrada::Procura<TControl>(Tela, "BtnGeraNota"));
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto& F = dynamic_cast<TGeraNotaEntradaPedido&>(D);
      EscolhePedido(F, "701");
      VaiPara(*F.DBGItensPedido, 2);
      EXPECT_FALSE(F.BtnLotes->Enabled());
      DriverGeraEntrada::Clica(*F.BtnConfirma);
    });
    ASSERT_TRUE(DriverGeraEntrada::EscolheMenu(Tela, "imPedidoCompra"));
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    // The invoice's item has nature 1, the operation's interstate one, in place of the null of the
    // order, and so falls under the lots check on saving.
    EXPECT_EQ(Linhas(Tela.cdsItensNota(), {"CODIGOPRODUTO", "QUANTIDADEITEM", "FK_NATUREZAFISCAL"}),
              (std::vector<std::string>{"P1,6,1", "P4,3,1"}));
    TWinControl* Numero = Tela.ControleDoCampo("CODIGONOTA");
    ASSERT_NE(Numero, nullptr);
    DriverGeraEntrada::Clica(*Numero);
    DriverGeraEntrada::Digita("902");
    DriverGeraEntrada::Pressiona(Teclas::VK_TAB);
    DriverGeraEntrada::Clica(*DriverGeraEntrada::Procura<TControl>(Tela, "BtnGrava"));
    // The same message as in the orders form, now given by the invoice: 3 on the item against no
    // lots. The record stays in insertion, so what was typed is not lost.
    EXPECT_EQ(Roteiro.Textos().back(), "Quantidade dos Lotes diferente da Quantidade do Item.");
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    // The answer is queued before the click, since the cancellation asks its question while the
    // click is still running.
    Roteiro.Responde("Sim");
    DriverGeraEntrada::Clica(*DriverGeraEntrada::Procura<TControl>(Tela, "BtnCancela"));
  });
  AbreCadNotaFiscalEntrada(nullptr, 100);
  EXPECT_TRUE(Abriu);
  // The one invoice left is number 900 from SetUp; neither the refused save nor the cancellation
  // stored another.
  EXPECT_EQ(Banco("select count(*) from NOTAFISCALENTRADA"), (std::vector<std::string>{"1"}));
}
