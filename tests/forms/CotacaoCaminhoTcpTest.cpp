// The buying road through a real server on 127.0.0.1: a requisition typed
// on its form becomes a quotation by "Gera por Requisição" of the next, the
// save asking its two registered suppliers; their answers typed on the
// offer entry, the cheaper approved on the approval screen; "Gera Pedido" /
// "Cotação" on the order form makes the order from the approved row, saved
// and read back, and its cost set into the sale prices by markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/compras/AprovaCotacao.h"
#include "forms/compras/CadCotacao.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/GeraCotacaoPorRequisicao.h"
#include "forms/compras/GeraPedidoCompraCotacao.h"
#include "forms/compras/LancaOrcamentoCotado.h"
#include "forms/compras/LancaPrecoMarkup.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCaminhoCotacao = TDriverSemJanela;

// Suppliers 10 "ACO NORTE" and 11 "BRASIL FIXADORES" registered for
// product 21 (variant 31 "P01", IPI situation 1) and asked by themselves,
// operation 20 of entry computing IPI, quotations numbered
// from 1, requisitions numbered from 1.
const std::vector<std::string> CadastroCaminhoCotacao{
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, LANCAFORNECAUTOMATICOCOTACAO) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)",
    "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
    " select next value for G_PARAMETRONUMERACAO, 1, PK, 'S', 0 from TIPOCADASTRO where DESCRICAO = 'COTAÇÃO'",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'BRASIL FIXADORES', 'S', 1)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
    " values (1, 1, '1102', 'COMPRA', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, CALCULAIPI, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL) values (20, 20, 'COMPRA', 'E', 1, 1, 'N',"
    " 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_SITUACAOTRIBUTARIAIPI)"
    " values (21, 1, 'P01', 'PARAFUSO', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA)"
    " values (1, 21, 10, 0, 4.10)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA)"
    " values (2, 21, 11, 0, 4.00)",
    "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
    " select next value for G_PARAMETRONUMERACAO, 1, PK, 'S', 0 from TIPOCADASTRO"
    " where DESCRICAO = 'REQUISIÇÃO DE COMPRA'",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO)"
    " values (91, 1, 1, 91, 'VAREJO')",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (91, 21, 91, 5, 50)",
};

// Holds one administrator session over TCP with its window driver and message script. The handlers
// given to Janelas run while a form is open and work on the same session the queries read
// afterwards, so each step of the test is checked against rows that the previous forms saved.
class CaminhoCotacaoTcp : public ::testing::Test {
protected:
  // The order matters: the rows go in first, the current group is then set to 1, the
  // FK_GRUPOEMPRESAS that the inserted products and suppliers carry, and the shop configuration is
  // reloaded last so that it is read with the CONFIGURACAOLOJA row already in place.
  void SetUp() override {
    Sessao.Executa(CadastroCaminhoCotacao);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // Fails with the control's name when the form has none called that. ASSERT_NE returns from this
  // helper only, so the caller goes on to its next line after such a failure.
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverCaminhoCotacao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverCaminhoCotacao::Clica(*C);
  }
  // Clicks and returns just the messages that this click raised: with 2 texts recorded before and
  // 3 after, the result is the third alone. An empty result means that the click asked and warned
  // nothing, which is how the saves below are checked.
  std::vector<std::string> Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, Nome);
    // Copied once so that both iterators of the returned range belong to the same vector.
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Replaces the control's content as a user would: a click for the focus, the old text selected
  // so that the typing overwrites it, and Tab to leave the control, so that whatever the form does
  // on exit has happened before the next step.
  void Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverCaminhoCotacao::Procura<TWinControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    // A lookup combo is typed into through its inner edit; other controls take the click and the
    // keys themselves.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    DriverCaminhoCotacao::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverCaminhoCotacao::Digita(Texto);
    DriverCaminhoCotacao::Pressiona(Teclas::VK_TAB);
  }
  // The next record a toolbar begins after a save, cancelled.
  void CancelaSeguinte(TCustomForm& Tela, TKvClientDataSet& D) {
    // Does nothing unless a new record is being inserted, so it can follow a save whether or not
    // the toolbar began another. The "Sim" is queued before the click because the question is
    // answered while the click is still running.
    if (D.State() != TDataSetState::dsInsert) return;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
  std::string Le(const std::string& Sql) { return Sessao.Valor(Sql); }

  // Declared first, so it is built before the window driver and the script and destroyed after
  // them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Requisition of 12 → quotation 1 with rows 12 x 4.10 = 49.20 and
// 12 x 4.00 = 48.00; the answers 3.90 at 5 % IPI and 4.20; the first
// approved whole → an order item 12 x 3.90 = 46.80 with IPI 5 % of 46.80 =
// 2.34, the order 46.80 + 2.34 = 49.14.
TEST_F(CaminhoCotacaoTcp, RequisicaoCotadaAprovadaViraPedido) {
  // Stops here if the session fell back to another transport, since the rest would then pass
  // without having gone through the server.
  ASSERT_TRUE(Sessao.PorTcp());
  bool Requisitou = false;
  // The handler is registered before the routine is called because the form is opened, driven and
  // closed inside that call. The flag shows that the handler ran; without it, a form that never
  // opened would skip the checks inside unnoticed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Requisitou = true;
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    Clica(Tela, "BtnInclue");
    Digita(Tela, "DbLCBProduto", "P01");
    Digita(Tela, "DBEDQuantidade", "12");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), std::vector<std::string>{});
    // The record that may have been started after the save is dropped first, so that closing the
    // form finds no edit pending.
    CancelaSeguinte(Tela, Tela.DataSet());
    F.Close();
  });
  AbreRotinaNomeada("AbreCadRequisicaoCompra", nullptr, 0);
  ASSERT_TRUE(Requisitou);
  // Code 1 is the first number given out, as the numbering row starts with ULTIMONUMERO 0.
  const std::string Requisicao = Le("select PK from REQUISICAOCOMPRA where CODIGO = 1");
  // The key is pasted into a later query, which would be left with nothing after its "=" if it
  // were empty.
  ASSERT_FALSE(Requisicao.empty());
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadCotacao&>(F);
    // A second handler, registered from within the first, for the window that the button below
    // opens over the quotation form. It has to be in place before that click.
    Janelas.QuandoAbrir([&](TCustomForm& S) {
      auto& D = dynamic_cast<TGeraCotacaoPorRequisicao&>(S);
      Clica(D, "BtnPesquisa");
      EXPECT_EQ(D.cdsRequisicao.RecordCount(), 1);
      // The click gives the grid the focus, so that the plus key that follows reaches its current
      // row; the choice is then confirmed.
      DriverCaminhoCotacao::Clica(*D.DBGRequisicoes);
      DriverCaminhoCotacao::Pressiona(Teclas::VK_ADD);
      Clica(D, "BtnConfirma");
    });
    Clica(Tela, "BtnGeraPorRequisicao");
    // The generated quotation is still an unsaved insert at this point; the save below is what
    // writes it.
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Clique(Tela, "BtnGrava"), std::vector<std::string>{});
    CancelaSeguinte(Tela, Tela.DataSet());
    F.Close();
  });
  AbreRotinaNomeada("AbreCadCotacao", nullptr, 0);
  ASSERT_TRUE(Abriu);
  const std::string Cotacao = Le("select PK from COTACAO where CODIGO = 1");
  ASSERT_FALSE(Cotacao.empty());
  // The requisition must point back to the quotation item made from it, here item 1 of the new
  // quotation.
  EXPECT_EQ(Le("select I.CODIGOITEM from REQUISICAOCOMPRA R join ITENSCOTACAO I on I.PK = R.FK_ITENSCOTACAO"
               " where R.PK = " +
               Requisicao),
            "1");
  // One text per supplier as name:quantity:unit price:total. The inner select does the ordering by
  // name, since list() takes no order of its own, and so ACO NORTE is expected first.
  const std::string Precos =
      "select list(L, ';') from (select E.NOME || ':' || P.QUANTIDADE || ':' || P.VALORUNITARIO"
      " || ':' || P.VALORTOTAL as L from ITENSFORNECEDORCOTACAO P join FORNECEDORCOTACAO F"
      " on F.PK = P.FK_FORNECEDORCOTACAO join ENTIDADES E on E.PK = F.FK_ENTIDADES"
      " where F.FK_COTACAO = " +
      Cotacao + " order by E.NOME)";
  // No price has been typed yet: 4.10 and 4.00 equal each supplier's PRECOULTIMACOMPRA. BRASIL
  // FIXADORES is the cheaper here, and the answers typed next turn that round.
  EXPECT_EQ(Le(Precos), "ACO NORTE:12.000000:4.100000:49.20;BRASIL FIXADORES:12.000000:4.000000:48.00");

  // The request sent to both suppliers leaves their offers awaiting (status
  // 2); each answer typed on the offer entry: ACO NORTE 3.90 with 5 % IPI
  // (12 x 3.90 = 46.80, IPI 2.34, 49.14), BRASIL FIXADORES 4.20 (50.40).
  Sessao.Executa({"update ITENSFORNECEDORCOTACAO P set FK_STATUSCOTACAO = 2 where exists (select 1 from"
                  " FORNECEDORCOTACAO F where F.PK = P.FK_FORNECEDORCOTACAO and F.FK_COTACAO = " +
                  Cotacao + ")"});
  // One pass per supplier, by entity code, with the price and the rate typed with a decimal comma.
  // The handler captures the loop's values by reference, which holds because the form opens and
  // closes within the same pass.
  for (const auto& [Fornecedor, Preco, Ipi] : {std::tuple{"10", "3,90", "5"}, std::tuple{"11", "4,20", "0"}}) {
    SCOPED_TRACE(Fornecedor);
    bool Lancou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Lancou = true;
      auto& Tela = dynamic_cast<TLancaOrcamentoCotado&>(F);
      Digita(Tela, "DBLCBCotacao", "1");
      Digita(Tela, "DBLCBFornecedor", Fornecedor);
      Clica(Tela, "BtnPesquisa");
      // The search must have opened this supplier's answer before anything is typed; the single
      // row is the quotation's only item.
      ASSERT_TRUE(Tela.RespostaAberta());
      ASSERT_EQ(Tela.cdsItensFornecedorCotacao.RecordCount(), 1);
      // The row is put in edit, typed and saved by its own toolbar first; "BtnConfirma" then saves
      // the whole answer and closes it, as the two checks after it expect.
      Clica(Tela, "BtnAlteraTBDItens");
      Digita(Tela, "DBEDValorUnitario", Preco);
      Digita(Tela, "DBEDAliquotaIpi", Ipi);
      Clica(Tela, "BtnGravaTBDItens");
      EXPECT_EQ(Clique(Tela, "BtnConfirma"), std::vector<std::string>{});
      EXPECT_FALSE(Tela.RespostaAberta());
      F.Close();
    });
    AbreRotinaNomeada("AbreLancaOrcamentoCotado", nullptr, 0);
    ASSERT_TRUE(Lancou);
  }
  // The answers move both offers from status 2 to 3, and the total now includes the IPI, hence
  // 49.14 and not 46.80. The coalesce matters because a null joined with || makes the whole text
  // null, and list() would then leave that supplier out.
  EXPECT_EQ(Le("select list(L, ';') from (select E.NOME || ':' || P.FK_STATUSCOTACAO || ':' || P.VALORUNITARIO"
               " || ':' || coalesce(P.ALIQUOTAIPI, 0) || ':' || P.VALORTOTAL as L from ITENSFORNECEDORCOTACAO P"
               " join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO join ENTIDADES E on E.PK = F.FK_ENTIDADES"
               " where F.FK_COTACAO = " +
               Cotacao + " order by E.NOME)"),
            "ACO NORTE:3:3.900000:5.00:49.14;BRASIL FIXADORES:3:4.200000:0.00:50.40");

  // ACO NORTE's cheaper answer approved on the approval screen.
  bool Aprovou = false;
  // The quotation has one item with two offers under it, so the items dataset holds 1 record while
  // the suppliers' dataset is the one walked to choose an offer.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Aprovou = true;
    auto& Tela = dynamic_cast<TAprovaCotacao&>(F);
    Digita(Tela, "DBLCBCotacao", "1");
    Clica(Tela, "BtnPesquisa");
    ASSERT_EQ(Tela.cdsItensCotacoes.RecordCount(), 1);
    Clica(Tela, "BtnPrimeiroTBDFornecedores");
    // The approval acts on the current offer, so the test makes sure that the first row is ACO
    // NORTE before approving it.
    ASSERT_EQ(Tela.cdsFornecedoresCotacao.FieldByName("NOMEFORNECEDOR").AsString(), "ACO NORTE");
    DriverCaminhoCotacao::Clica(*Tela.DBGFornecedoresCotacao);
    Clica(Tela, "BtnAprovaTBDFornecedores");
    Clica(Tela, "BtnGravaTBDFornecedores");
    EXPECT_EQ(Clique(Tela, "BtnConfirma"), std::vector<std::string>{});
    EXPECT_FALSE(Tela.cdsItensCotacoes.Active());
    F.Close();
  });
  AbreRotinaNomeada("AbreAprovaCotacao", nullptr, 0);
  ASSERT_TRUE(Aprovou);
  // Approving one offer settles both: ACO NORTE goes to status 5 with the full 12 approved, the
  // other to status 6 with its approved quantity still null, shown as "-".
  EXPECT_EQ(Le("select list(L, ';') from (select E.NOME || ':' || P.FK_STATUSCOTACAO || ':'"
               " || coalesce(P.QUANTIDADEAPROVADA, '-') as L from ITENSFORNECEDORCOTACAO P join FORNECEDORCOTACAO F"
               " on F.PK = P.FK_FORNECEDORCOTACAO join ENTIDADES E on E.PK = F.FK_ENTIDADES"
               " where F.FK_COTACAO = " +
               Cotacao + " order by E.NOME)"),
            "ACO NORTE:5:12.000000;BRASIL FIXADORES:6:-");
  // Read again through the approval screen: nothing left to decide ticks
  // "Exibe os Aprovados", and the offers come back as approved.
  std::string Relidas;
  // Kept outside the handler because the form is gone by the time it is checked. It is read after
  // the quotation is typed and before the search, so it shows what choosing the quotation alone
  // does to the box.
  bool Exibe = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TAprovaCotacao&>(F);
    Digita(Tela, "DBLCBCotacao", "1");
    Exibe = Tela.CkExibeAprovados->Checked();
    Clica(Tela, "BtnPesquisa");
    ASSERT_EQ(Tela.cdsItensCotacoes.RecordCount(), 1);
    std::vector<std::string> Ofertas;
    TClientDataSet& O = Tela.cdsFornecedoresCotacao;
    // Each offer becomes name:status:approved quantity, with two decimals (12.00) where the
    // earlier query shows the column's six.
    for (O.First(); !O.Eof(); O.Next())
      Ofertas.push_back(O.FieldByName("NOMEFORNECEDOR").AsString() + ":" + O.FieldByName("FK_STATUSCOTACAO").AsString() +
                        ":" + (O.FieldByName("QUANTIDADEAPROVADA").IsNull()
                                   ? std::string("-")
                                   : O.FieldByName("QUANTIDADEAPROVADA").AsBCD().ComEscala(2).ParaTexto()));
    // Sorted by text so that the comparison doesn't depend on the order in which the screen lists
    // the offers.
    std::sort(Ofertas.begin(), Ofertas.end());
    for (const std::string& L : Ofertas) Relidas += (Relidas.empty() ? "" : ";") + L;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    Clica(Tela, "BtnSair");
  });
  AbreRotinaNomeada("AbreAprovaCotacao", nullptr, 0);
  EXPECT_TRUE(Exibe);
  EXPECT_EQ(Relidas, "ACO NORTE:5:12.00;BRASIL FIXADORES:6:-");

  // Filled by the handler and used once the form is closed. It stays empty if the form never
  // opened or the handler stopped early, so the check after the call covers both cases.
  std::string Pedido;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
    // Answers the generation window, which opens only when the menu item is clicked further down.
    // Supplier 10 and operation 20 are typed as codes, and only the one quotation approved for
    // that supplier should be listed.
    Janelas.QuandoAbrir([&](TCustomForm& G) {
      auto& D = dynamic_cast<TGeraPedidoCompraCotacao&>(G);
      Digita(D, "DbLCBFornecedor", "10");
      Digita(D, "DbLCBOpNotaFiscal", "20");
      Clica(D, "BtnPesquisa");
      EXPECT_EQ(D.cdsCotacoes.RecordCount(), 1);
      Clica(D, "BtnConfirma");
    });
    Clica(Tela, "BtnGeraPedido");
    // The menu item is found as a component of the form and clicked directly; the cast gives null
    // if the name is missing or belongs to something else.
    auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imCotacao"));
    ASSERT_NE(Item, nullptr);
    Item->Click();
    // The order arrives filled in but unsaved, and names quotation 1 as its origin. Its code is
    // typed by hand: the fixture sets up numbering for quotations and requisitions only.
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.DataSet().FieldByName("COTACOESPEDIDO").AsString(), "1");
    Digita(Tela, "DBEDCodigoPedido", "7");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), std::vector<std::string>{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
    // Taken after the save and before the cancel below, while the saved order is still the current
    // record; the key is then used to locate the order again for the markup step.
    Pedido = Tela.DataSet().FieldByName("PK").AsString();
    CancelaSeguinte(Tela, Tela.DataSet());
    // The order's cost into the sale prices from "Outras Opções".
    ASSERT_TRUE(Tela.DataSet().Locate("PK", {TValor::Inteiro32(std::stoi(Pedido))}, 0));
    // Runs when the markup item is clicked below. The single row is the order's product in price
    // table 91; its price is recalculated first and written by "BtnConfirma".
    Janelas.QuandoAbrir([&](TCustomForm& M) {
      auto& Markup = dynamic_cast<TLancaPrecoMarkup&>(M);
      Digita(Markup, "DBLCBTabelaPreco", "91");
      Clica(Markup, "BtnPesquisa");
      ASSERT_EQ(Markup.cdsItens.RecordCount(), 1);
      Clica(Markup, "BtnRecalculaTodos");
      EXPECT_EQ(Clique(Markup, "BtnConfirma"), std::vector<std::string>{});
      M.Close();
    });
    Clica(Tela, "BtnOutrasOpcoes");
    auto* Markup = dynamic_cast<TMenuItem*>(Tela.FindComponent("imPrecoMarkup"));
    ASSERT_NE(Markup, nullptr);
    Markup->Click();
    F.Close();
  });
  AbreCadPedidoCompra(nullptr, 0);
  ASSERT_FALSE(Pedido.empty());
  // The header carries the supplier and the operation typed in the generation window, and a net
  // total of 46.80 + 2.34 = 49.14, the same as the approved offer.
  EXPECT_EQ(Le("select FK_ENTIDADES || '|' || FK_OPNOTAFISCAL || '|' || FK_SITUACAOPEDIDO || '|' || TOTALLIQUIDO"
               " from PEDIDOCOMPRA where PK = " +
               Pedido),
            "10|20|1|49.14");
  // The joins go from the order item through the offer it came from to the supplier, so an item
  // saved without that link would give no row at all, and one tied to the wrong offer would show
  // another name.
  EXPECT_EQ(Le("select I.QUANTIDADE || '|' || I.VALORUNITARIO || '|' || I.VALORTOTAL || '|' || I.ALIQUOTAIPI || '|'"
               " || I.VALORIPI || '|' || E.NOME from ITENSPEDIDOCOMPRA I join ITENSFORNECEDORCOTACAO P"
               " on P.PK = I.FK_ITENSFORNECEDORCOTACAO join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO"
               " join ENTIDADES E on E.PK = F.FK_ENTIDADES where I.FK_PEDIDOCOMPRA = " +
               Pedido),
            "12.000000|3.900000|46.80|5.00|2.34|ACO NORTE");
  // Per unit 3.90 + IPI 2.34 / 12 = 0.195 = 0.20 makes the cost 4.10; the
  // table's 50 % margin 4.10 x 1.50 = 6.15.
  EXPECT_EQ(Le("select P.PRECOCUSTO || '|' || V.VALOR from PRODUTOS P join PRECOVENDA V on V.FK_PRODUTOS = P.PK"
               " where P.PK = 21 and V.FK_TABELAPRECOVENDA = 91"),
            "4.100000|6.150000");
}
