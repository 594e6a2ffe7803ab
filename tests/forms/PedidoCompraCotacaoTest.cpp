// A purchase order from the approved rows of quotations, on the order form
// over a real database, by clicks and keys: the supplier's approved rows of
// two quotations, every one marked, become one order with an item each
// (description cut to 500 characters), linked to its row; a row already on
// an open order is not offered; nothing marked starts no order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/GeraPedidoCompraCotacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoCotacao = TDriverSemJanela;
using TTextosPedidoCotacao = std::vector<std::string>;

// Supplier 10 (contact 31 "MARIA") and 11; operation 20 of entry; variants
// 1 "P1" and 2 "P2"; quotations 12 and 13 with supplier 10's approved rows:
// 12/1 P1 8 x 3.90 at 5 % IPI, 12/2 P2 of 600 characters 2 x 1.25, 12/3
// approved 0, 13/1 P2 5 x 1.30; 13/2 P1 already on open order 900; supplier
// 11's row approved on quotation 12.
const std::vector<std::string> CotacoesAprovadas{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
    "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, PADRAO) values (31, 10, 2, 'MARIA', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
    " values (1, 1, '1102', 'COMPRA', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 2, 'P2', 'PORCA', 'S')",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 12)",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (2, 1, 13)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_ENTIDADESCONTATO, CONTATO)"
    " values (11, 1, 10, 31, 'MARIA')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (12, 1, 11)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_ENTIDADESCONTATO, CONTATO)"
    " values (13, 2, 10, 31, 'MARIA')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (21, 1, 1, 1, 8, 'PARAFUSO')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (22, 1, 2, 2, 2, rpad('PORCA ', 600, 'X'))",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (23, 1, 1, 3, 1, 'SEM QUANTIDADE')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (24, 2, 2, 1, 5, 'PORCA 13')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (25, 2, 1, 2, 5, 'PEDIDO JA')",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO, ALIQUOTAIPI) values (31, 21, 11, 5, 8, 8, 3.90, 5)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO) values (32, 22, 11, 5, 2, 2, 1.25)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO) values (33, 23, 11, 5, 1, 0, 9)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO) values (34, 24, 13, 5, 5, 5, 1.30)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO) values (35, 25, 13, 5, 5, 5, 4)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA, VALORUNITARIO) values (36, 21, 12, 5, 8, 8, 3.50)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO,"
    " DATAEMISSAO, FK_TIPOFRETE) values (900, 1, 10, 20, 900, 1, '2026-03-10', 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO,"
    " FK_ITENSFORNECEDORCOTACAO) values (901, 900, 1, 1, 5, 'PEDIDO JA', 35)",
};

// NoPedido opens the order form and runs a test's steps on it; PelaCotacao, called from those
// steps, opens the quotation dialog over it through the menu. Pesquisa fills in and runs the
// search, and Linhas turns the rows found into one string to compare. The database is read through
// Sessao after the form has closed, so those checks see what was saved and not what the form still
// holds.
class PedidoCompraCotacao : public ::testing::Test {
protected:
  // The rows must exist before the settings are reloaded, as the script is what writes the store's
  // configuration row. Group 1 is the group of the suppliers, products and operation inserted.
  void SetUp() override {
    Sessao.Executa(CotacoesAprovadas);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // Opens the form with no order chosen, runs Acao while it is open and closes it. Abriu turns a
  // form that never opened into a failure, since Acao and its checks would then not have run.
  void NoPedido(const std::function<void(TCadPedidoCompra&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoCompra&>(F));
      F.Close();
    });
    AbreCadPedidoCompra(nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverPedidoCotacao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverPedidoCotacao::Clica(*C);
  }
  // Gives back only the messages raised by this typing: the count is taken before the click and
  // the list is cut from there. With two messages recorded earlier and one now, the result holds
  // just the third.
  TTextosPedidoCotacao Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverPedidoCotacao::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverPedidoCotacao::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverPedidoCotacao::Digita(Texto);
    // Leaving the field is what makes the form take the value, so callers can read the dataset or
    // the messages straight after.
    DriverPedidoCotacao::Pressiona(Teclas::VK_TAB);
    const TTextosPedidoCotacao Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // "Gera Pedido" / "Cotação" with the dialog driven by Dialogo.
  void PelaCotacao(TCadPedidoCompra& Tela, const std::function<void(TGeraPedidoCompraCotacao&)>& Dialogo) {
    // The dialog's handler is armed while the order form's own handler is still running, and has
    // finished when Item->Click returns. The caller can then check on Tela what the dialog passed
    // on.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Dialogo(dynamic_cast<TGeraPedidoCompraCotacao&>(F));
    });
    Clica(Tela, "BtnGeraPedido");
    auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imCotacao"));
    ASSERT_NE(Item, nullptr);
    Item->Click();
    EXPECT_TRUE(Abriu);
  }
  // The supplier and the operation are both given before the search. The dialog passes both on to
  // the order, where the first test finds them as 10 and 20.
  void Pesquisa(TGeraPedidoCompraCotacao& D, const char* Fornecedor) {
    EXPECT_EQ(D.Caption(), "Gera Pedido Compra em Função das Cotações");
    Digita(D, "DbLCBFornecedor", Fornecedor);
    Digita(D, "DbLCBOpNotaFiscal", "20");
    Clica(D, "BtnPesquisa");
  }
  // Each row becomes its mark, the quotation's number and the item's number, as in "X12/1 ", and
  // an unmarked one starts with a space. It reads the dataset as it stands, so it belongs after
  // Pesquisa.
  static std::string Linhas(TGeraPedidoCompraCotacao& D) {
    std::string R;
    for (D.cdsCotacoes.First(); !D.cdsCotacoes.Eof(); D.cdsCotacoes.Next())
      R += D.cdsCotacoes.FieldByName("CalcMarcado").AsString() + D.cdsCotacoes.FieldByName("CODIGO").AsString() + "/" +
           D.cdsCotacoes.FieldByName("CODIGOITEM").AsString() + " ";
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Both quotations' rows, every one marked, into one order of supplier 10
// and operation 20: the contact, the quotations "12/13", the supplier
// locked; items 8 x 3.90 = 31.20 at the row's 5 % IPI, 2 x 1.25 = 2.50 with
// the 600-character description cut to 500, 5 x 1.30 = 6.50; the save links
// each item to its row, and the supplier, with no row left, is no longer
// offered.
TEST_F(PedidoCompraCotacao, LinhasAprovadasDeDuasCotacoesNumSoPedido) {
  NoPedido([&](TCadPedidoCompra& Tela) {
    PelaCotacao(Tela, [&](TGeraPedidoCompraCotacao& D) {
      Pesquisa(D, "10");
      // Item 12/3 is left out for its approved quantity of 0, and 13/2 because item 901 of order
      // 900 already points to its row 35. Row 36, also of 12/1, belongs to supplier 11, so 12/1
      // appears only once.
      EXPECT_EQ(Linhas(D), "X12/1 X12/2 X13/1 ");
      Clica(D, "BtnConfirma");
    });
    TKvClientDataSet& P = Tela.DataSet();
    ASSERT_EQ(P.State(), TDataSetState::dsInsert);
    EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(P.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    // The contact comes from the supplier's entry on the quotations, where both 11 and 13 name
    // contact 31.
    EXPECT_EQ(P.FieldByName("FK_ENTIDADESCONTATO").AsInteger(), 31);
    EXPECT_EQ(P.FieldByName("CONTATO").AsString(), "MARIA");
    EXPECT_EQ(P.FieldByName("COTACOESPEDIDO").AsString(), "12/13");
    // Typing another supplier must leave 10 in place, since the items are linked to that
    // supplier's quotation rows.
    Digita(Tela, "DbLCBFornecedor", "11");
    EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    TKvClientDataSet& I = Tela.cdsItensPedidoCompra();
    std::string Itens;
    // One entry per item: number, product, length of the description, quantity, unit price, total,
    // IPI rate and the key of the quotation row. The length stands for the text, so the cut from
    // 600 to 500 shows as a number; "PARAFUSO" and "PORCA 13" both have 8 characters.
    for (I.First(); !I.Eof(); I.Next())
      Itens += I.FieldByName("CODIGOITEM").AsString() + ":" + I.FieldByName("CODIGOPRODUTO").AsString() + ":" +
               std::to_string(I.FieldByName("DESCRICAOPRODUTO").AsString().size()) + ":" +
               I.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + ":" +
               I.FieldByName("VALORUNITARIO").AsBCD().ComEscala(2).ParaTexto() + ":" +
               I.FieldByName("VALORTOTAL").AsBCD().ComEscala(2).ParaTexto() + ":" +
               I.FieldByName("ALIQUOTAIPI").AsBCD().ComEscala(2).ParaTexto() + ":" +
               I.FieldByName("FK_ITENSFORNECEDORCOTACAO").AsString() + " ";
    // The items are numbered 1 to 3 across the two quotations, so 13/1 becomes item 3. Rows 32 and
    // 34 have no IPI rate and give 0.00.
    EXPECT_EQ(Itens, "1:P1:8:8.000:3.90:31.20:5.00:31 2:P2:500:2.000:1.25:2.50:0.00:32 3:P2:8:5.000:1.30:6.50:0.00:34 ");
    Digita(Tela, "DBEDCodigoPedido", "820");
    // Counted after the number is typed, so the comparison below covers the save alone.
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    EXPECT_FALSE(P.EmEdicao());
    // The next order takes any supplier again.
    Clica(Tela, "BtnInclue");
    Digita(Tela, "DbLCBFornecedor", "11");
    EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 11);
    // The answer is queued before the click because the question comes up during it. This second
    // order is thrown away, so it does not touch the query on order 820 below.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // Read from the database after the form has closed, this shows that the links were stored and
  // not just held in the form's dataset.
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, I.FK_ITENSFORNECEDORCOTACAO from ITENSPEDIDOCOMPRA I"
                          " join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA where P.CODIGOPEDIDO = 820"
                          " order by I.CODIGOITEM"),
            (TLinhas{{"1", "31"}, {"2", "32"}, {"3", "34"}}));
  NoPedido([&](TCadPedidoCompra& Tela) {
    PelaCotacao(Tela, [&](TGeraPedidoCompraCotacao& D) {
      // The lookup now refuses supplier 10: its rows 31, 32 and 34 are on order 820, 35 is on
      // order 900 and 33 has nothing approved. The refusal comes when the field is left, so the
      // search is not needed.
      EXPECT_EQ(Digita(D, "DbLCBFornecedor", "10"), TTextosPedidoCotacao{"Valor inválido para o campo."});
      Clica(D, "BtnSair");
    });
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
}

// Every row unmarked with "-" and confirmed: no order begins.
TEST_F(PedidoCompraCotacao, NadaMarcadoNaoIniciaPedido) {
  // Supplier 11 has a single approved row, 36, which keeps the list down to one entry to unmark.
  NoPedido([&](TCadPedidoCompra& Tela) {
    PelaCotacao(Tela, [&](TGeraPedidoCompraCotacao& D) {
      Pesquisa(D, "11");
      EXPECT_EQ(Linhas(D), "X12/1 ");
      // The grid needs the focus for the numeric minus key to reach it.
      DriverPedidoCotacao::Clica(*D.DBGCotacoes);
      DriverPedidoCotacao::Pressiona(Teclas::VK_SUBTRACT);
      EXPECT_EQ(Linhas(D), " 12/1 ");
      Clica(D, "BtnConfirma");
    });
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
  // The one order left is 900, inserted by the script, so nothing was stored either.
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOCOMPRA"), "1");
}
