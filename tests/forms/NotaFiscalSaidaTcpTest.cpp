// The outgoing invoice's business path through a real server on 127.0.0.1:
// a customer and two products made by their registrations; an invoice
// typed for the customer on the form, with two items put into its datasets,
// saved and numbered by its series, found again by its number through the
// toolbar's search, changed and deleted, the database read after each step;
// an invoice with two sellers and their commissions by item; payment terms
// registered on their screen and an invoice with IPI on the first
// installment saved with them, its title, installments and apportionments;
// five items typed by product code, read back as the rules answer them;
// area and cost-centre templates registered on their screens, an invoice
// of two sellers apportioned by them, its commissions printed by the
// commission report; a service invoice totalled with its retentions over
// the month's earlier invoice, a delivery address and a referenced key.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelRelatoriosNotas.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/faturamento/ItemNota.h"
#include "regras/vendas/ItemPedido.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNotaTcp = TDriverSemJanela;

// Operation 20 (a sale) and series 30 (model 01, numbered in sequence, with
// its form layout) of company 1.
class NotaFiscalSaidaPeloServidor : public ::testing::Test {
protected:
  // Runs before each test of this fixture. The "update or insert … matching" statements work
  // whether or not the company already has its settings row. The last update names operation 20
  // and therefore comes after the insert that creates it; series 30 likewise points to form layout
  // 1 inserted just before it.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1",
    });
    // Comes after the SQL so that the reloaded settings include the rows just written. A test that
    // later updates a settings table by SQL has to repeat this call before it opens a form, as the
    // tests below do.
    RecarregaConfiguracaoLoja();
    // Client-side choices, kept apart from the database settings. The series written here must
    // match series 30 inserted above, since the first test expects 30 in FK_SERIENOTA. The price
    // table of 0 is replaced by the test that needs real prices.
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // Puts back an empty value, so that routines set while one test ran do not carry over into the
  // next.
  void TearDown() override { RotinasNotaSaida() = {}; }

  // Runs Acao inside the invoice form. An ASSERT that fails in Acao returns from Acao alone, so
  // F.Close() still runs and the opening call can return. The reference cast throws std::bad_cast
  // if some other form opens.
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Without this flag a form that never opened would skip every check in Acao and the test would
    // pass with nothing verified.
    bool Abriu = false;
    // The handler has to be registered before AbreCadNotaFiscalSaida, because it does its work
    // while that call is still running.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  // Finds the button by component name and clicks it. A missing name ends this helper with a
  // failure that shows the name, but the calling test goes on, as gtest's ASSERT leaves only the
  // function it stands in.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = DriverNotaTcp::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverNotaTcp::Clica(*B);
  }
  // The text typed into the control (a lookup's edit), left with Tab.
  static void DigitaNoControle(TWinControl* C, const std::string& Texto) {
    // The null check lives here so that callers can pass the result of a search straight in. They
    // wrap the call in SCOPED_TRACE, as this function knows just a pointer and could not say which
    // control was missing.
    ASSERT_NE(C, nullptr);
    // A lookup is a composite control: the click and the keys must go to its inner edit, so the
    // pointer is swapped before anything is sent.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverNotaTcp::Clica(*C);
    // Selecting everything makes the typed text replace the old content. Without it, typing 900
    // over an existing 0 would mix the two values.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverNotaTcp::Digita(Texto);
    // Tab moves the focus away, so whatever the control does on leaving has happened before the
    // caller's next step or check.
    DriverNotaTcp::Pressiona(Teclas::VK_TAB);
  }
  // Takes a dataset field name and asks the form for the control bound to it, whereas DigitaEm
  // below takes the component's own name. The page holding the control should be shown first with
  // MostraPagina or its equivalent.
  static void Digita(TCadNotaFiscalSaida& Tela, const std::string& Campo, const std::string& Texto) {
    SCOPED_TRACE(Campo);
    DigitaNoControle(Tela.ControleDoCampo(Campo), Texto);
  }
  static void DigitaEm(const TComponent& Tela, const std::string& Nome, const std::string& Texto) {
    SCOPED_TRACE(Nome);
    DigitaNoControle(DriverNotaTcp::Procura<TWinControl>(Tela, Nome), Texto);
  }
  // Activates the page through its page control instead of clicking the tab. Call it before typing
  // into a control of that page, because the typing helpers click the control but do not change
  // pages.
  static void MostraPagina(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* Pagina = DriverNotaTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The sellers of those codes and percentages included on the sellers' tab.
  static void IncluiVendedores(TCadNotaFiscalSaida& Tela, const std::vector<std::pair<const char*, const char*>>& Lista) {
    // The toolbar of the sellers' tab drives the entry, so its page is shown once before the loop.
    // Codes are the sellers' typed codes, not their keys: {"61", "3"} is seller code 61 at 3 %.
    MostraPagina(Tela, "TSVendedores");
    for (const auto& [Codigo, Percentual] : Lista) {
      Clica(Tela, "BtnInclueVendedores");
      DigitaEm(Tela, "DBLCFK_VENDEDORVendedores", Codigo);
      DigitaEm(Tela, "DBEDPERCENTUALCOMISSAOVendedores", Percentual);
      Clica(Tela, "BtnGravaVendedores");
      // Saving a seller may leave the dataset in a fresh insert. Cancelling it gives the next
      // round the same starting state, and keeps an empty seller row from being pending when the
      // invoice is saved.
      if (Tela.cdsVendedores().State() == TDataSetState::dsInsert) Clica(Tela, "BtnCancelaVendedores");
    }
  }
  // An item that counts for commissions and billing.
  static void ItemComissionado(TCadNotaFiscalSaida& Tela, int CodItem, int Produto, const std::string& Codigo,
                               const char* Total) {
    // Relies on Item leaving the row it posted as the current one: the Edit that follows has no
    // search of its own and changes whichever item is current.
    Item(Tela, CodItem, Produto, Codigo, Total);
    // The product's and the nature's flags, which the item page brings.
    Tela.cdsItensNotaFiscalSaida.Edit();
    for (const char* Campo : {"CALCULACOMISSAO", "FATURAMENTO"})
      Tela.cdsItensNotaFiscalSaida.FieldByName(Campo).SetAsString("S");
    Tela.cdsItensNotaFiscalSaida.Post();
  }
  static void Item(TCadNotaFiscalSaida& Tela, int CodItem, int Produto, const std::string& Codigo,
                   const char* Total) {
    // Writes the item straight into the dataset, so nothing the item page would do while typing
    // takes place. Fields a test needs beyond these, such as the commission or financial flags,
    // have to be set by hand afterwards.
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    // Ties the item to the header by the header's current PK. The form must therefore already be
    // in an insert or edit with that key filled in, which is why the tests press "BtnInclue"
    // before they add items.
    I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(CodItem);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Produto);
    I.FieldByName("CODIGOPRODUTO").SetAsString(Codigo);
    I.FieldByName("QUANTIDADEITEM").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString(Total);
    I.Post();
  }
  // The invoice of that number found by the toolbar's search: the number
  // typed in the search form, Enter, then "Confirma".
  void Procura(TCadNotaFiscalSaida& Tela, const std::string& Numero) {
    // The count is taken inside the handler, while the search form and its dataset exist, and
    // checked after the click has returned.
    size_t Achadas = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Pesquisa = dynamic_cast<TLibPesquisa&>(F);
      // The search is expected to open with the invoice number as the chosen field. If another
      // field were selected, the number typed below would be looked up in the wrong column.
      EXPECT_EQ(Pesquisa.LBCampos->Items()[static_cast<size_t>(Pesquisa.LBCampos->ItemIndex())], "Código Nota");
      // No control is clicked first: the keys go to whatever has the focus when the search form
      // opens. Enter runs the search, and the record count is read before "Confirma" is clicked.
      DriverNotaTcp::Digita(Numero);
      DriverNotaTcp::Pressiona(Teclas::VK_RETURN);
      Achadas = static_cast<size_t>(Pesquisa.cdsPesquisa.RecordCount());
      DriverNotaTcp::Clica(*Pesquisa.BtnConfirma);
    });
    Clica(Tela, "BtnPesquisa");
    EXPECT_EQ(Achadas, 1u) << Numero;
    // Confirms that the choice reached the invoice form. The callers change or delete the current
    // record next, so being on the wrong invoice would spoil every later check.
    EXPECT_EQ(Tela.DataSet().FieldByName("CODIGONOTA").AsString(), Numero);
  }
  // Leaves the new invoice the toolbar may have started after a save.
  void DeixaNovaNota(TCadNotaFiscalSaida& Tela) {
    // Mode 1 is an insert, as the tests confirm after "BtnInclue"; a change shows mode 2 and a
    // finished save of a change shows 0. Returning early also avoids queuing a "Sim" that no
    // question would use up.
    if (Tela.Barra().Modo() != 1) return;
    // The answer is queued before the click because the question is raised while the click is
    // being handled.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }

  // Declared first and so destroyed last: the window driver and the scripted answers go away while
  // the session still exists. The tests begin by asserting PorTcp(), so a session that fell back
  // to another transport fails instead of passing unnoticed.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Three separate openings of the form insert, change and delete the same invoice. A new opening
// does not start on that invoice, so the later two must find it by number, which also proves that
// the number given on saving can be searched.
TEST_F(NotaFiscalSaidaPeloServidor, GravaAlteraEExcluiPeloNumero) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("500", "CONSTRUTORA");
  const int Parafuso = NovoProduto("P500", "PARAFUSO");
  const int Porca = NovoProduto("P501", "PORCA");

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // What is typed is the customer's code, 500, while the field must end up with the customer's
    // key returned by NovoCliente. The expectation two steps below checks that translation.
    Digita(Tela, "FK_ENTIDADES", "500");
    EnderecoFaturamentoCompleto(Tela);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    Digita(Tela, "PEDIDOCLIENTE", "OC-77");
    Item(Tela, 1, Parafuso, "P500", "60.00");
    Item(Tela, 2, Porca, "P501", "40.00");
    Clica(Tela, "BtnGrava");
    // front() is safe on an empty list because gtest evaluates the streamed message only when the
    // check fails. The check stands before DeixaNovaNota, whose cancel may raise a question of its
    // own.
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    DeixaNovaNota(Tela);
  });
  const std::string C = std::to_string(Cliente);
  const std::string Cabecalho = "select CODIGONOTA, FK_SERIENOTA, FK_ENTIDADES, PEDIDOCLIENTE, TOTALVOLUMES"
                                " from NOTAFISCALSAIDA";
  // The join limits the result to items whose header exists. An item left without its invoice
  // would not show here, which is why the deletion is checked with a plain query at the end.
  const std::string Itens = "select I.CODITEM, I.FK_GRADEPRODUTOS, I.CODIGOPRODUTO, I.VALORTOTAL from"
                            " ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                            " order by I.CODITEM";
  const std::string G1 = std::to_string(Parafuso), G2 = std::to_string(Porca);
  // Numbered by its series on the server.
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"1", "30", C, "OC-77", "null"}}));
  // The item keys must be those returned by NovoProduto, so the rows prove both the link to the
  // product and the totals, 60.00 and 40.00, in item order.
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "P500", "60.00"}, {"2", G2, "P501", "40.00"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Procura(Tela, "1");
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    // TOTALVOLUMES sits on the transport page, which has to be active before its control is
    // clicked. The column was null after the insert and must read 3 after this save.
    auto* Transporte = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSTransporte");
    ASSERT_NE(Transporte, nullptr);
    Transporte->PageControl()->SetActivePage(Transporte);
    Digita(Tela, "TOTALVOLUMES", "3");
    // Last() moves to item 2, the P501 line, so item 1 is the one left. The deletion is made in
    // the form's dataset and is read back from the database after "BtnGrava".
    Tela.cdsItensNotaFiscalSaida.Last();
    Tela.cdsItensNotaFiscalSaida.Delete();
    Clica(Tela, "BtnGrava");
    // After saving a change the toolbar is expected back at mode 0, with no new invoice started,
    // so DeixaNovaNota is not needed here.
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"1", "30", C, "OC-77", "3"}}));
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "P500", "60.00"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Procura(Tela, "1");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_TRUE(Sessao.Linhas(Cabecalho).empty());
  // Reads the item table without a join to the header, so that an item left behind by the deletion
  // would be seen.
  EXPECT_TRUE(Sessao.Linhas("select PK from ITENSNOTAFISCALSAIDA").empty());
}

// Two sellers typed on the sellers' tab with their percentages over two
// commissionable items, saved through the server: each seller's rows with
// their commissions, the sellers tied to the invoice's title.
TEST_F(NotaFiscalSaidaPeloServidor, VendedoresComComissaoPorItemGravados) {
  ASSERT_TRUE(Sessao.PorTcp());
  // Both settings are needed: one makes the commission come from the items, the other allows more
  // than one seller on an invoice. The reload after it must come before the form opens.
  Sessao.Executa({"update CONFIGURACAOLOJA set CALCULACOMISSAOPORITEM = 'S', VARIOSVENDEDORESNOTAPEDIDO = 'S'"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NovoCliente("600", "MERCADO");
  const int Ana = NovoVendedor("61", "ANA");
  const int Bia = NovoVendedor("62", "BIA");
  const int Parafuso = NovoProduto("P600", "PARAFUSO");
  const int Porca = NovoProduto("P601", "PORCA");

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "600");
    EnderecoFaturamentoCompleto(Tela);
    // Amounts chosen so that the shares come out exact. At 3 % the first seller earns 3.00 on
    // 100.00 and 1.50 on 50.00, together 4.50; at 5 % the second earns 5.00 and 2.50, together
    // 7.50.
    ItemComissionado(Tela, 1, Parafuso, "P600", "100.00");
    ItemComissionado(Tela, 2, Porca, "P601", "50.00");
    IncluiVendedores(Tela, {{"61", "3"}, {"62", "5"}});
    // The title and its single installment are put in by hand, as this test has no payment terms
    // to produce them. The installment of 150 equals the two items, 100 + 50. Without a title the
    // seller rows would have nothing to be tied to, and the join below would return no rows.
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    Titulo.Append();
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    P.FieldByName("VALORPARCELA").SetAsFloat(150);
    P.Post();
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    DeixaNovaNota(Tela);
  });
  const std::string A = std::to_string(Ana), B = std::to_string(Bia);
  // Joins on the title and on the invoice together, so a seller row pointing to the title of
  // another invoice would drop out of the result instead of passing.
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, T.PAGARRECEBER"
                          " from VENDEDORNOTAFISCAL V join TITULOPAGARRECEBER T on T.PK = V.FK_TITULOPAGARRECEBER"
                          " and T.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA order by V.FK_VENDEDOR"),
            (TLinhas{{A, "150.00", "4.50", "R"}, {B, "150.00", "7.50", "R"}}));
  // Two sellers by two items give four rows. For one seller they must add up to the seller row
  // above: 3.00 + 1.50 = 4.50 and 5.00 + 2.50 = 7.50.
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, I.CODITEM, IV.BASECOMISSAO, IV.VALORCOMISSAO from ITENSVENDEDORNOTA IV"
                          " join VENDEDORNOTAFISCAL V on V.PK = IV.FK_VENDEDORNOTAFISCAL"
                          " join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA"
                          " and I.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA order by V.FK_VENDEDOR, I.CODITEM"),
            (TLinhas{{A, "1", "100.00", "3.00"},
                     {A, "2", "50.00", "1.50"},
                     {B, "1", "100.00", "5.00"},
                     {B, "2", "50.00", "2.50"}}));
}

// Terms of 30 and 60 days in halves, the IPI on the first installment, typed
// on their screen; an invoice of 1.000,00 (100,00 of IPI) with those terms
// and a history that prescribes a class and both templates, saved through
// the server and read back.
TEST_F(NotaFiscalSaidaPeloServidor, TituloPelaCondicaoCadastradaComApropriacoes) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The rows are inserted in the order they refer to each other: class, centres and areas first,
  // then the templates with their percentages, and last history 95. That history, typed later by
  // its code 7, is what brings class 71, centre template 83 and area template 93 to the title.
  Sessao.Executa({
      "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
      " UTILIZARATEIOCENTROCUSTO = 'S' where FK_EMPRESA = 1",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '1', 'VENDAS')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (81, 1, 1, 'LOJA')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (82, 1, 2, 'FABRICA')",
      "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (83, 1, 1, 'METADES')",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (1, 81, 83, 50)",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (2, 82, 83, 50)",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (91, 1, 1, 'COMERCIAL')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (92, 1, 2, 'INDUSTRIAL')",
      "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (1, 91, 93, 40)",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (2, 92, 93, 60)",
      "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER, FK_CLASSFINANCEIRA,"
      " FK_RATEIOCENTROCUSTO, FK_RATEIOAREASEMPRESA) values (95, 1, 7, 'VENDA A PRAZO', 'S', 71, 83, 93)",
  });
  RecarregaConfiguracaoLoja();
  NovoCliente("700", "ATACADO");
  const int Parafuso = NovoProduto("P700", "PARAFUSO");

  {
    // The braces end the life of this screen before the invoice form is opened; the unique_ptr
    // destroys it at the closing brace, after Close().
    std::unique_ptr<TTelaGenerica> Termos(TelaDaClasse("TCadCondicaoPagamento").Fabrica(nullptr));
    ASSERT_TRUE(Termos->Abre(0));
    Termos->Show();
    // Hides the fixture's Digita inside this block. It types without selecting the old text first,
    // which is enough here because the fields belong to a record just started.
    const auto Digita = [&](const std::string& Nome, const std::string& Texto) {
      auto* C = DriverNotaTcp::Procura<TControl>(*Termos, Nome);
      ASSERT_NE(C, nullptr) << Nome;
      DriverNotaTcp::Clica(*C);
      DriverNotaTcp::Digita(Texto);
      DriverNotaTcp::Pressiona(Teclas::VK_TAB);
    };
    Clica(*Termos, "BtnInclue");
    Digita("DBEDCodigo", "8");
    Digita("DBEDDescricao", "30/60");
    // Leaving the number of installments opens the plan window, so its handler is registered
    // before that number is typed. Two installments give two lines to fill, indexes 0 and 1.
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& Plano = dynamic_cast<TFDefinicaoParcelamento&>(F);
      // Only the days are typed. The percentages are left to the plan window, and the saved text
      // 30-50,000000;60-50,000000; shows that it split them in equal halves.
      for (const auto& [Linha, Dias] : {std::pair{0, "30"}, std::pair{1, "60"}}) {
        DriverNotaTcp::Clica(*Plano.Linhas[static_cast<size_t>(Linha)].EdDias);
        DriverNotaTcp::Digita(Dias);
        DriverNotaTcp::Pressiona(Teclas::VK_TAB);
      }
      DriverNotaTcp::Clica(*Plano.BtnConfirma);
    });
    Digita("DBEDNumeroParcelas", "2");
    Clica(*Termos, "DBCKIpi1aParcela");
    Clica(*Termos, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    // A save may have started another record; it is cancelled so that the screen does not close in
    // the middle of an insert.
    if (Termos->Barra().Modo() == 1) {
      Roteiro.Responde("Sim");
      Clica(*Termos, "BtnCancela");
    }
    Termos->Close();
  }
  // The list of texts keeps what was already shown, perhaps the cancel question just answered. The
  // invoice below is therefore checked against this count and not against an empty list.
  const size_t Vistas = Roteiro.Textos().size();
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELAS, PARCELAMENTO, IPI1APARCELA, UTILIZATITULOSRECEBER"
                          " from CONDICAOPAGAMENTO where CODIGO = 8"),
            (TLinhas{{"2", "30-50,000000;60-50,000000;", "S", "S"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "700");
    EnderecoFaturamentoCompleto(Tela);
    Item(Tela, 1, Parafuso, "P700", "900.00");
    Tela.cdsItensNotaFiscalSaida.Edit();
    // The item was put in without the item page, so the flag that makes it count for the title is
    // set by hand.
    Tela.cdsItensNotaFiscalSaida.FieldByName("GERAFINANCEIRO").SetAsString("S");
    Tela.cdsItensNotaFiscalSaida.Post();
    auto* Totais = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSTotais");
    ASSERT_NE(Totais, nullptr);
    Totais->PageControl()->SetActivePage(Totais);
    // The totals are typed, not computed: 900 of goods plus 100 of IPI make 1000. The three
    // figures have to agree, since the installments and the apportionments are checked against
    // them.
    Digita(Tela, "TOTALMERCADORIAS", "900");
    Digita(Tela, "TOTALIPI", "100");
    Digita(Tela, "TOTALNOTASAIDA", "1000");
    auto* Financeiro = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSFinanceiro");
    ASSERT_NE(Financeiro, nullptr);
    Financeiro->PageControl()->SetActivePage(Financeiro);
    // Both fields belong to the title's line, so they are reached through ControleDaLinha instead
    // of ControleDoCampo. The texts are codes, 8 for the terms and 7 for the history, not keys.
    for (const auto& [Campo, Codigo] : {std::pair{"FK_CONDICAOPAGAMENTO", "8"}, std::pair{"FK_HISTORICOS", "7"}}) {
      auto* L = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", Campo));
      ASSERT_NE(L, nullptr) << Campo;
      DriverNotaTcp::Clica(*L->Edit());
      L->Edit()->SelectAll();
      DriverNotaTcp::Digita(Codigo);
      DriverNotaTcp::Pressiona(Teclas::VK_TAB);
    }
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Vistas) << Roteiro.Textos().back();
    DeixaNovaNota(Tela);
  });
  // With the IPI on the first installment, the 900.00 left is halved into 450.00 each and the
  // first one takes the 100.00 on top, 550.00. The dates are compared as distances from the issue
  // and as a weekday test, so the result does not hang on the day the test runs.
  const std::string Titulo = " from TITULOPAGARRECEBER T join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA";
  EXPECT_EQ(Sessao.Linhas("select T.VALORORIGINAL, T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.DESCRICAOHISTORICO" + Titulo),
            (TLinhas{{"1000.00", "1000.00", "2", "VENDA A PRAZO"}}));
  // Due 30 and 60 days after the issue; expected on the next weekday.
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, datediff(day from T.DATAEMISSAO to P.DATAVENCIMENTO),"
                          " trim(case when extract(weekday from P.DATAPREVISAO) in (0, 6) then 'fim de semana' else 'util' end),"
                          " trim(case when datediff(day from P.DATAVENCIMENTO to P.DATAPREVISAO) between 0 and 2 then 'ok'"
                          " else 'longe' end) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "550.00", "30", "util", "ok"}, {"2", "450.00", "60", "util", "ok"}}));
  // The three apportionment tables share the same shape, so one query serves them with the table
  // and target column as parameters. Ordering by the target makes the rows comparable as a list.
  const auto Apropriacoes = [&](const std::string& Tabela, const std::string& Alvo) {
    return Sessao.Linhas("select A." + Alvo + ", A.PERCENTUAL, A.VALOR from " + Tabela +
                         " A join TITULOPAGARRECEBER T on T.PK = A.FK_TITULOPAGARRECEBER order by A." + Alvo);
  };
  // One class takes all of the 1000.00. The templates split the same total: 50 % is 500.00 for
  // each centre, and 40 and 60 % are 400.00 and 600.00 for the areas.
  EXPECT_EQ(Apropriacoes("APROPRIACAOCLASSFINANCEIRA", "FK_CLASSFINANCEIRA"), (TLinhas{{"71", "100", "1000.00"}}));
  EXPECT_EQ(Apropriacoes("APROPRIACAOCENTROCUSTO", "FK_CENTROCUSTO"),
            (TLinhas{{"81", "50", "500.00"}, {"82", "50", "500.00"}}));
  EXPECT_EQ(Apropriacoes("APROPRIACAOAREAS", "FK_AREAS"), (TLinhas{{"91", "40", "400.00"}, {"92", "60", "600.00"}}));
}

// Five products made by their registration, with prices of table 30, units
// "UN" (stock and sales) and "CX" (a package of 12), weights and, for P702,
// the package's conversion; the store's formula raises P703's price by half.
// The five items typed on the invoice by product code (P702 in the package
// unit, P704 with an item discount), the freight and the header's first
// discount typed and shared by "Recalcula Valores Proporcionais" (the
// operation totals without automatic recalculation, so the freight is
// typed), the invoice saved and read back: every value is the rules' answer
// for the same inputs.
TEST_F(NotaFiscalSaidaPeloServidor, CincoItensDigitadosPeloCodigo) {
  ASSERT_TRUE(Sessao.PorTcp());
  // Every nature field of the operation points to nature 60, so the item gets the same one
  // whatever the customer's place. Two decimals for values and three for quantities are set here,
  // and the expected values further down are rounded to match.
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN', 'Unidade', 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'CX', 'Caixa', 'S')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
      " values (30, 30, 'VAREJO', 1, 'S')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (60, 1, '5.102', 'S', 'S')",
      "update OPNOTAFISCAL set SOLICITACLIENTEFORNECEDOR = 'C', RECALCULOAUTOMATICOIMPOSTOS = 'N',"
      " FK_NATUREZACONSUMIDOR = 60, FK_NATUREZAESTADUALSTRIB = 60, FK_NATUREZAINTERESTADUAL = 60,"
      " FK_NATUREZAINTERESTADUALSTRIB = 60, FK_NATUREZAINTERNACIONAL = 60, FK_NATUREZALOCAL = 60,"
      " FK_NATUREZAZFM = 60 where PK = 20",
      "insert into FORMULAS (PK, FORMULA) values (10, 'IF(CODIGOPRODUTO = \"P703\", PRECOVENDA * 1.5, PRECOVENDA)')",
      "update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10 where FK_EMPRESAS = 1",
      "update CONFIGURACAOFATURAMENTO set TOTALIZAPESONF = 'S' where FK_EMPRESAS = 1",
      "update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S',"
      " EDITAUNIDADEITEM = 'S', CASASDECIMAISVALORES = 2, CASASDECIMAISQTDESAIDA = 3 where FK_EMPRESAS = 1",
  });
  RecarregaConfiguracaoLoja();
  // Replaces the table 0 written by SetUp. It must be in place before the form opens, since the
  // products' prices are registered for table 30.
  GravaIniCliente("Client", "TabelaPreco", "30");
  // A customer of the company's country and state: the natures of code 5.
  Sessao.Executa({"update ENTIDADES set FK_PAISES = 1 where PK = " + std::to_string(NovoCliente("700", "DISTRIBUIDORA"))});
  struct TProdutoCaso {
    const char* Codigo;
    double Preco, PesoBruto, PesoLiquido, DescontoMaximo;
    bool Caixa;  // packaged by 12 in "CX", converted
  };
  // Each product covers one case: P701 is plain, P702 is sold by the package, P703 has its price
  // changed by the formula, P704 allows up to 20 % of discount so that the 10 typed later is
  // accepted, and P705 has no weight.
  const TProdutoCaso Produtos[] = {{"P701", 10, 0.2, 0.15, 0, false},
                                   {"P702", 2, 0.5, 0.4, 0, true},
                                   {"P703", 40, 1, 0.8, 0, false},
                                   {"P704", 50, 2, 1.5, 20, false},
                                   {"P705", 7.5, 0, 0, 0, false}};
  for (const TProdutoCaso& P : Produtos) {
    // Keys 5 are the unit "UN" inserted above for both stock and sales. std::to_string writes the
    // numbers with six decimals, so 0.2 is handed over as 0.200000.
    TProdutoPeloProvedor Dados{.Colunas = {{"FK_ORIGEMMERCADORIA", "1"},
                                           {"FK_SITUACAOTRIBUTARIAICMS", "1"},
                                           {"FK_UNIDADEESTOQUE", "5"},
                                           {"FK_UNIDADESAIDA", "5"},
                                           {"PESOBRUTOKG", std::to_string(P.PesoBruto)},
                                           {"PESOLIQUIDOKG", std::to_string(P.PesoLiquido)},
                                           {"PERCDESCONTOMAXIMO", std::to_string(P.DescontoMaximo)}},
                               .ColunasGrade = {{"DESCRICAOALTERNATIVA", std::string("PRODUTO ") + P.Codigo}},
                               .Precos = {{30, std::to_string(P.Preco)}}};
    // Only the packaged product gets the package unit, key 6, with 12 pieces and the matching
    // conversion. The factor 12 appears again in the expected values and has to stay the same
    // there.
    if (P.Caixa) {
      Dados.Colunas.insert(Dados.Colunas.end(), {{"FK_UNIDADEEMBALAGEM", "6"}, {"QTDEEMBALAGEM", "12"}});
      Dados.Conversoes = {{6, "12", "M"}};
    }
    NovoProdutoComDados(P.Codigo, std::string("PRODUTO ") + P.Codigo, Dados);
  }
  // Code, quantity, unit (or none), item discount (or none).
  struct TItemCaso {
    const char* Codigo;
    double Quantidade;
    const char* Unidade;
    const char* Desconto;
  };
  // Must keep the order and length of Produtos: the expected values are built by reading both
  // arrays with the same index. A null unit or discount means that the field is not typed at all.
  const TItemCaso Itens[] = {{"P701", 5, nullptr, nullptr},
                             {"P702", 2, "CX", nullptr},
                             {"P703", 1, nullptr, nullptr},
                             {"P704", 2, nullptr, "10"},
                             {"P705", 4, nullptr, nullptr}};
  // Hides the fixture's DigitaEm within this test and follows the same steps: inner edit of a
  // lookup, click, select, type, Tab.
  const auto DigitaEm = [](TCadNotaFiscalSaida& Tela, const char* Nome, const std::string& Texto) {
    auto* C = DriverNotaTcp::Procura<TWinControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverNotaTcp::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverNotaTcp::Digita(Texto);
    DriverNotaTcp::Pressiona(Teclas::VK_TAB);
  };
  const auto Pagina = [](TCadNotaFiscalSaida& Tela, const char* Nome) {
    auto* P = DriverNotaTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(P, nullptr) << Nome;
    P->PageControl()->SetActivePage(P);
  };

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "700");
    Pagina(Tela, "TSItens");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    auto& Barra = *DriverNotaTcp::Procura<TKvToolBarDetalhe>(Tela, "TBarDItensNotaFiscal");
    for (const TItemCaso& C : Itens) {
      SCOPED_TRACE(C.Codigo);
      // After an item is saved the detail toolbar may already be in the next one. Pressing include
      // only at mode 0 covers both cases without starting a second item on top of the first.
      if (Barra.Modo() == 0) Clica(Tela, "BtnInclueItensNota");
      DigitaEm(Tela, "DbLCBCodProduto", C.Codigo);
      // The cast to int gives "5", where std::to_string on the double would give "5.000000".
      DigitaEm(Tela, "DbENQuantidadeItem", std::to_string(static_cast<int>(C.Quantidade)));
      if (C.Unidade) DigitaEm(Tela, "DbLCBUnidade", C.Unidade);
      if (C.Desconto) DigitaEm(Tela, "DBENPercDescontoItem", C.Desconto);
      Clica(Tela, "BtnGravaItensNota");
    }
    // Drops the item that may have been started after the last save, so that the count below is
    // the five typed items and no blank one goes to the server.
    if (Barra.Modo() != 0) Clica(Tela, "BtnCancelaItensNota");
    ASSERT_EQ(I.RecordCount(), 5);
    Pagina(Tela, "TSTransporte");
    DigitaEm(Tela, "DbENValorFrete", "10");
    Pagina(Tela, "TSComplemento");
    DigitaEm(Tela, "DBENPercDesconto1", "5");
    Pagina(Tela, "TSTotais");
    // Pressed after the freight and the discount are both typed, because it shares out the values
    // the header holds at that moment. Pressed earlier, the items would keep shares of a header
    // without them.
    Clica(Tela, "BitBtn1");
    EnderecoFaturamentoCompleto(Tela);
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    DeixaNovaNota(Tela);
  });

  // The rules' answers for the same inputs.
  namespace RIN = RegrasItemNota;
  namespace RIP = RegrasItemPedido;
  // The fields follow the column order of the query below, and the proportional discount and
  // freight are appended at the comparison. Changing one order means changing the other.
  struct TEsperado {
    double QuantidadeEstoque, Bruto, Unitario, Total, PesoBruto, PesoLiquido;
  };
  std::vector<TEsperado> Esperados;
  std::vector<RIN::TItemRateio> Rateio;
  double Mercadorias = 0;
  for (size_t K = 0; K < std::size(Itens); ++K) {
    const TProdutoCaso& P = Produtos[K];
    const TItemCaso& C = Itens[K];
    TDecimal Bruto = RIP::PrecoNaUnidade(TDecimal::DeDuplo(P.Preco, 6), P.Caixa, TDecimal(12, 0));
    // Repeats by hand what the inserted formula does on the server side of the test: 40 × 1.5 = 60
    // for P703, while the other products keep the price found above.
    if (std::string(P.Codigo) == "P703") Bruto = TDecimal::DeDuplo(P.Preco * 1.5, 6);
    // The missing discount is passed as zero, and the last argument, 2, is the number of decimals
    // the settings give to values.
    const double Unitario = static_cast<double>(
        RIP::ValorUnitarioPorDesconto(Bruto, C.Desconto ? TDecimal::DeTexto(C.Desconto) : TDecimal(), 2).ParaReal());
    // P702 is typed as 2 packages and counts 2 × 12 = 24 in stock; the others keep the typed
    // quantity.
    const double Estoque = P.Caixa ? C.Quantidade * 12 : C.Quantidade;
    // Both units are given as 5 because the quantity passed in is already in stock units. For P702
    // the weight is thus taken over 24 pieces, not over 2 packages.
    const auto Peso = [&](double PorUnidade) {
      const TDecimal Peso = TDecimal::DeDuplo(PorUnidade, 6);
      return static_cast<double>(RIN::PesoItem({.Unidade = 5,
                                                .UnidadeEstoque = 5,
                                                .Quantidade = TDecimal::DeDuplo(Estoque, 6),
                                                .PesoUnidadeEstoque = Peso,
                                                .PesoUnidade = Peso})
                                     .ParaReal());
    };
    // The total uses the quantity as typed, since the unit price is already that of the typed
    // unit. Using the stock quantity here would count the package twice.
    const double Total = static_cast<double>(Arredonda(2, C.Quantidade * Unitario));
    Esperados.push_back(
        {Estoque, static_cast<double>(Bruto.ParaReal()), Unitario, Total, Peso(P.PesoBruto), Peso(P.PesoLiquido)});
    Rateio.push_back({.IncorporaNoTotal = true,
                      .ValorTotal = TDecimal::DeDuplo(Total, 2),
                      .PesoLiquido = TDecimal::DeDuplo(Peso(P.PesoLiquido), 3)});
    // Adds the totals already rounded to two decimals, so that the header's sum equals the sum of
    // the item rows.
    Mercadorias += Total;
  }
  // The 5 here is the first discount typed on the form, over the sum of the items. Its result is
  // both the expected header discount and the amount shared among the items next.
  const TDecimal DescontoNota = RIN::AtualizaDescontoNota({.TotalMercadorias = TDecimal::DeDuplo(Mercadorias, 2),
                                                           .PercPrimeiroDesconto = TDecimal(5, 0)})
                                     .ValorTotalDesconto;
  const double Desconto = static_cast<double>(DescontoNota.ParaReal());
  const std::vector<RIN::TValoresProporcionais> Partes =
      RIN::RateiaValoresProporcionais(Rateio, {.Desconto = DescontoNota, .Frete = TDecimal(10, 0)},
                                      false);

  // Turns the text rows into numbers so that 5 and 5.000000 compare equal. A null becomes 0, so a
  // weight left empty and a weight of zero count as the same answer.
  const auto Numeros = [this](const std::string& Sql) {
    std::vector<std::vector<double>> Linhas;
    for (const auto& Linha : Sessao.Linhas(Sql)) {
      Linhas.emplace_back();
      for (const std::string& V : Linha) Linhas.back().push_back(V == "null" ? 0 : std::stod(V));
    }
    return Linhas;
  };
  // Reads the stock quantity and falls back to the typed quantity where it is null or zero, so an
  // item without conversion may leave it empty: P701 gives 5 either way, P702 must give 24.
  const auto Lidos = Numeros(
      "select coalesce(nullif(I.QUANTIDADEESTOQUE, 0), I.QUANTIDADEITEM), I.VALORUNITARIOBRUTO, I.VALORUNITARIO,"
      " I.VALORTOTAL, I.PESOBRUTO, I.PESOLIQUIDO, I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL"
      " from ITENSNOTAFISCALSAIDA I order by I.CODITEM");
  // Has to be an ASSERT: the loop indexes Esperados, Partes and Itens by the rows read, and a
  // wrong count would run past them or pair the wrong items.
  ASSERT_EQ(Lidos.size(), std::size(Itens));
  for (size_t K = 0; K < Lidos.size(); ++K) {
    SCOPED_TRACE(Itens[K].Codigo);
    const TEsperado& E = Esperados[K];
    EXPECT_EQ(Lidos[K], (std::vector<double>{E.QuantidadeEstoque, E.Bruto, E.Unitario, E.Total, E.PesoBruto,
                                             E.PesoLiquido, static_cast<double>(Partes[K].Desconto.ParaReal()),
                                             static_cast<double>(Partes[K].Frete.ParaReal())}));
  }
  EXPECT_EQ(Numeros("select TOTALMERCADORIAS, VALORFRETE, VALORTOTALDESCONTO from NOTAFISCALSAIDA"),
            (std::vector<std::vector<double>>{{Mercadorias, 10, Desconto}}));
  // The package unit kept on its item.
  EXPECT_EQ(Sessao.Linhas("select FK_UNIDADEMEDIDA from ITENSNOTAFISCALSAIDA where CODIGOPRODUTO = 'P702'"),
            (TLinhas{{"6"}}));
}

// Area and cost-centre templates typed on their registrations; an invoice
// of two items and two sellers with commissions by item whose title's
// history names both templates, saved; its seller rows and apportionments
// read back, and the commission report printed with the same commissions.
TEST_F(NotaFiscalSaidaPeloServidor, VendedoresEApropriacoesPelosModelosNoRelatorioDeComissao) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The terms are inserted directly this time, a single installment of 100 % at 30 days. The two
  // templates are left out on purpose of this SQL, as they are typed on their screens below.
  Sessao.Executa({
      "update CONFIGURACAOLOJA set CALCULACOMISSAOPORITEM = 'S', VARIOSVENDEDORESNOTAPEDIDO = 'S' where FK_EMPRESAS = 1",
      "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
      " UTILIZARATEIOCENTROCUSTO = 'S' where FK_EMPRESA = 1",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '1', 'VENDAS')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (81, 1, 1, 'LOJA', 'S')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)"
      " values (82, 1, 2, 'FABRICA', 'S')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (91, 1, 1, 'COMERCIAL', 'S')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (92, 1, 2, 'INDUSTRIAL', 'S')",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, PARCELAMENTO, UTILIZATITULOSRECEBER,"
      " FK_GRUPOEMPRESAS) values (8, 8, '30 DIAS', 1, '30-100,000000;', 'S', 1)",
  });
  RecarregaConfiguracaoLoja();
  NovoCliente("800", "DISTRIBUIDORA");
  const int Ana = NovoVendedor("81", "ANA");
  const int Bia = NovoVendedor("82", "BIA");
  const int Parafuso = NovoProduto("P800", "PARAFUSO");
  const int Porca = NovoProduto("P801", "PORCA");

  // Each template typed on its registration: code, description and lines.
  const auto Modelo = [&](const char* Classe, const char* Detalhe, const char* Chave, const char* Percentual,
                          const std::vector<std::pair<const char*, const char*>>& Linhas) {
    // The control names are put together from the parameters. For the areas, "DBLC" +
    // "FK_AreasEmpresa" + "PercRateioAreas" is the lookup and "BtnInclue" + "PercRateioAreas" the
    // button of the detail lines.
    SCOPED_TRACE(Classe);
    const DefinicaoTela& D = TelaDaClasse(Classe);
    // A registration with a class of its own is built by its factory; one without is the generic
    // screen built from its definition. Both are owned by the unique_ptr.
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    const std::string Sufixo = Detalhe;
    Clica(*Tela, "BtnInclue");
    DigitaEm(*Tela, "DBEDCodigo", "1");
    DigitaEm(*Tela, "DBEDDescricao", "PADRAO");
    for (const auto& [Codigo, Parte] : Linhas) {
      Clica(*Tela, "BtnInclue" + Sufixo);
      DigitaEm(*Tela, std::string("DBLC") + Chave + Sufixo, Codigo);
      DigitaEm(*Tela, std::string("DBED") + Percentual + Sufixo, Parte);
      Clica(*Tela, "BtnGrava" + Sufixo);
    }
    // Counts the texts just before saving, so that a message raised by the save is told apart from
    // questions answered for an earlier template.
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    if (Tela->Barra().Modo() == 1) {
      Roteiro.Responde("Sim");
      Clica(*Tela, "BtnCancela");
    }
    Tela->Close();
  };
  // The parts of each template add up to 100: 40 + 60 for the areas and 50 + 50 for the centres.
  // The first text of a pair is the code of the area or centre, not its key.
  Modelo("TCadRateioAreasEmpresa", "PercRateioAreas", "FK_AreasEmpresa", "PercentualRateio", {{"1", "40"}, {"2", "60"}});
  Modelo("TCadRateioCentroCusto", "PercRateioCentro", "FK_CentroCusto", "Percentual", {{"1", "50"}, {"2", "50"}});
  const size_t Vistas = Roteiro.Textos().size();
  // Runs after the two registrations because it looks their rows up by code 1; the keys were given
  // on saving and are not known here. Run earlier, the subselects would find nothing and leave the
  // history without templates.
  Sessao.Executa({"insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER,"
                  " FK_CLASSFINANCEIRA, FK_RATEIOCENTROCUSTO, FK_RATEIOAREASEMPRESA) values (95, 1, 7, 'VENDA', 'S', 71,"
                  " (select PK from RATEIOCENTROCUSTO where CODIGO = 1),"
                  " (select PK from RATEIOAREASEMPRESA where CODIGO = 1))"});

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "800");
    EnderecoFaturamentoCompleto(Tela);
    ItemComissionado(Tela, 1, Parafuso, "P800", "100.00");
    ItemComissionado(Tela, 2, Porca, "P801", "50.00");
    // Marks both items as counting for the title, which the item page would otherwise bring. The
    // walk expects Post to leave the current row in place, so that Next goes on to the following
    // item.
    for (Tela.cdsItensNotaFiscalSaida.First(); !Tela.cdsItensNotaFiscalSaida.Eof(); Tela.cdsItensNotaFiscalSaida.Next()) {
      Tela.cdsItensNotaFiscalSaida.Edit();
      Tela.cdsItensNotaFiscalSaida.FieldByName("GERAFINANCEIRO").SetAsString("S");
      Tela.cdsItensNotaFiscalSaida.Post();
    }
    IncluiVendedores(Tela, {{"81", "3"}, {"82", "5"}});
    MostraPagina(Tela, "TSTotais");
    // Typed to match the items, 100 + 50. This is also the base the apportionments are checked
    // against.
    Digita(Tela, "TOTALMERCADORIAS", "150");
    Digita(Tela, "TOTALNOTASAIDA", "150");
    MostraPagina(Tela, "TSFinanceiro");
    for (const auto& [Campo, Codigo] : {std::pair{"FK_CONDICAOPAGAMENTO", "8"}, std::pair{"FK_HISTORICOS", "7"}}) {
      SCOPED_TRACE(Campo);
      DigitaNoControle(Tela.ControleDaLinha("TitulosReceber", Campo), Codigo);
    }
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Vistas) << Roteiro.Textos().back();
    DeixaNovaNota(Tela);
  });
  const std::string A = std::to_string(Ana), B = std::to_string(Bia);
  // The commissions are 3 % and 5 % of 150.00, 4.50 and 7.50, and both sellers must hang on the
  // one title of 150.00. The printed report is compared with these same figures.
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, T.VALORTOTAL"
                          " from VENDEDORNOTAFISCAL V join TITULOPAGARRECEBER T on T.PK = V.FK_TITULOPAGARRECEBER"
                          " order by V.FK_VENDEDOR"),
            (TLinhas{{A, "150.00", "4.50", "150.00"}, {B, "150.00", "7.50", "150.00"}}));
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, I.CODITEM, IV.VALORCOMISSAO from ITENSVENDEDORNOTA IV"
                          " join VENDEDORNOTAFISCAL V on V.PK = IV.FK_VENDEDORNOTAFISCAL"
                          " join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA order by V.FK_VENDEDOR, I.CODITEM"),
            (TLinhas{{A, "1", "3.00"}, {A, "2", "1.50"}, {B, "1", "5.00"}, {B, "2", "2.50"}}));
  const auto Apropriacoes = [&](const std::string& Tabela, const std::string& Alvo) {
    return Sessao.Linhas("select A." + Alvo + ", A.PERCENTUAL, A.VALOR from " + Tabela +
                         " A join TITULOPAGARRECEBER T on T.PK = A.FK_TITULOPAGARRECEBER order by A." + Alvo);
  };
  // Shares of the 150.00: 40 % is 60.00 and 60 % is 90.00; half for each centre is 75.00.
  EXPECT_EQ(Apropriacoes("APROPRIACAOAREAS", "FK_AREAS"), (TLinhas{{"91", "40", "60.00"}, {"92", "60", "90.00"}}));
  EXPECT_EQ(Apropriacoes("APROPRIACAOCENTROCUSTO", "FK_CENTROCUSTO"),
            (TLinhas{{"81", "50", "75.00"}, {"82", "50", "75.00"}}));

  // The commission report of sellers 81 to 82 printed to a text file.
  TAmbienteRelatorio Amb;
  TSelRelComissaoSobreNotas F(nullptr);
  F.Show();
  // The range is typed by seller code, and 81 to 82 takes in both sellers.
  DigitaNoControle(F.DBLCVendedorInicial, "81");
  DigitaNoControle(F.DBLCVendedorFinal, "82");
  DigitaNoControle(F.DBLCConfiguracao, "65");
  const std::string Arquivo = Amb.Filas / "Comissoes.txt";
  // The printing setup, the file name and the handler for the form that opens are all prepared
  // before "BtnImprime", since the click needs them while it is being handled.
  Amb.Configura([](TLibConfigImpressao& Config) { DriverNotaTcp::Clica(*Config.CKArquivo); });
  Amb.SalvaComo(Arquivo);
  // Fires the form's timer by hand, so the printing goes on without waiting for real time to pass.
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { DriverNotaTcp::Procura<TTimer>(Form, "Timer")->Dispara(); });
  DriverNotaTcp::Clica(*F.BtnImprime);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::string Nota = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA");
  const std::string Texto = LeArquivo(Arquivo);
  // A line per seller: code, name, invoice, issue date, base and commission.
  std::vector<std::string> Impressas;
  // Cuts the text into lines. A last line with no line feed ends at the end of the text, and a
  // trailing carriage return is removed, so "A\r\nB" gives "A" and "B". Inicio moves past the
  // break each time, which ends the loop.
  for (size_t Inicio = 0; Inicio < Texto.size();) {
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    std::string Linha = Texto.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    // Both sellers have the base 150,00, so that amount picks out their lines and passes over
    // headings without it. If the item totals change, this text must change with them.
    if (Linha.find("150,00") != std::string::npos) Impressas.push_back(Linha);
  }
  ASSERT_EQ(Impressas.size(), 2u) << Texto;
  // Ties the order of the printed lines to the sellers' codes, 81 before 82, and gives the start
  // and the end that each line must have.
  for (const auto& [Linha, Vendedor, Comissao] :
       {std::tuple{0, "    81 ANA ", "4,50"}, std::tuple{1, "    82 BIA ", "7,50"}}) {
    const std::string& L = Impressas[static_cast<size_t>(Linha)];
    // rfind with position 0 looks at the start of the line alone, so this is a prefix test that
    // also fixes the leading blanks of the code column.
    EXPECT_EQ(L.rfind(Vendedor, 0), 0u) << L;
    // The spaces around the number keep a short one, such as 1, from matching inside a date or an
    // amount.
    EXPECT_NE(L.find(" " + Nota + " "), std::string::npos) << L;
    // Drops blanks and form feeds from the end, then compares as many characters as the commission
    // has. For "4,50" these are the last four printed ones, which shows that the commission closes
    // the line.
    const size_t Ultimo = L.find_last_not_of(" \f") + 1;
    EXPECT_EQ(L.substr(Ultimo - std::string(Comissao).size(), std::string(Comissao).size()), Comissao) << L;
  }
}

// A service invoice of 400.00 to a company customer of the home country whose
// month already has an invoice of 200.00 of services with nothing retained:
// the operation's ISS 5 %, INSS 11, IR 1.5, PIS 0.65, COFINS 3 and CSLL 1;
// with the company's setting "Acumula retenções do mês", PIS, COFINS and
// CSLL over the month's 600.00, IR under its floor. A
// delivery address other than the customer's and a referenced NF-e key are
// typed on their tabs; saved and read back, and the earlier retentions'
// procedure then counts this invoice's base.
TEST_F(NotaFiscalSaidaPeloServidor, ServicoComRetencoesEnderecoDeEntregaEReferencia) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("900", "ENGENHARIA");
  const int Servico = NovoProduto("S900", "MANUTENCAO");
  const std::string C = std::to_string(Cliente);
  // Invoice 8000 is dated on the first day of the current month: on the 17th, 1 − 17 steps back 16
  // days. It is thus in the same month as the new invoice whenever the test runs. Supplier 9012
  // has the CNPJ contained in the key typed later, so that the reference can be traced to it.
  Sessao.Executa({
      "update ENTIDADES set FK_PAISES = 1, PESSOAJURIDICA = 'S' where PK = " + C,
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES, CNPJ)"
      " values (9012, 9012, 'EMITENTE', 'S', 1, 'S', 1, '12.345.678/0001-99')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS,"
      " PERCENTUALCOFINS, PERCENTUALCSLL) values (21, 21, 'SERVICOS', 'S', 1, 1, 1, 5, 'S', 11, 1.5, 0.65, 3, 1)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, VALORSERVICO) values (8000, 1, 30, 21, 0, " + C +
      ", dateadd(1 - extract(day from current_date) day to current_date), 'N', 200)",
      "update CONFIGURACAOFATURAMENTO set ACUMULARETENCOESMES = 'S' where FK_EMPRESAS = 1",
  });
  RecarregaConfiguracaoLoja();
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // Replaces the default operation 20 by 21, which carries the tax percentages. It is typed
    // before the customer and the item so that they are entered under the service operation.
    Digita(Tela, "FK_OPNOTAFISCAL", "21");
    Digita(Tela, "FK_ENTIDADES", "900");
    EnderecoFaturamentoCompleto(Tela);
    MostraPagina(Tela, "TSEnderecos");
    // Pairs of control name and text for the delivery address, typed in this order after the page
    // is shown. They differ from the billing address, so the read-back can tell the two rows
    // apart.
    for (const auto& [Nome, Texto] : {std::pair{"DbECCepEntrega", "80010000"}, {"DbECEnderecoEntrega", "AV SETE"},
                                      {"DbECNumeroEntrega", "900"}, {"DbECBairroEntrega", "CENTRO"},
                                      {"DbECMunicipioEntrega", "CURITIBA"}, {"DbLCBUFEntrega", "PR"},
                                      {"DBLCBCodigoMunicipioEntrega", "4106902"},
                                      {"DBECCnpjEntrega", "11222333000181"}})
      DigitaEm(Tela, Nome, Texto);
    MostraPagina(Tela, "TSNFsReferenciadas");
    Clica(Tela, "BtnInclueNFsRefManual");
    // The key holds the issuer's CNPJ, model 55, series 001 and number 123. None of these is typed
    // on its own, yet the saved row is expected to have them in their columns, together with
    // entity 9012.
    DigitaEm(Tela, "DBECChaveNFeRef", "35190412345678000199550010000001231000001234");
    DigitaEm(Tela, "DbEDDataEmissaoNFRef", "01/04/2019");
    Clica(Tela, "BtnGravaNFsRefManual");
    // Leaves the new line that may have been opened after the save, so that an empty reference is
    // not pending when the invoice is saved.
    if (Tela.cdsNFsRefManual().State() == TDataSetState::dsInsert) Clica(Tela, "BtnCancelaNFsRefManual");
    // Built here and not by the Item helper because the totals need more fields: the product type,
    // the flag that adds the value to the invoice, and the one that makes it count for INSS.
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(1);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Servico);
    I.FieldByName("CODIGOPRODUTO").SetAsString("S900");
    I.FieldByName("FK_TIPOPRODUTO").SetAsInteger(10);
    I.FieldByName("INCORPORANOTOTAL").SetAsString("S");
    I.FieldByName("TRIBUTADOINSS").SetAsString("S");
    I.FieldByName("QUANTIDADEITEM").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString("400");
    I.Post();
    MostraPagina(Tela, "TSTotais");
    // The totals are computed by this button from the item just posted, so it comes after Post and
    // before the save.
    Clica(Tela, "BtnTotalizaNota");
    Clica(Tela, "BtnGrava");
    // Turns each text shown so far into a failure of its own, so that a refusal with several
    // messages is reported whole.
    for (const std::string& T : Roteiro.Textos()) ADD_FAILURE() << T;
    DeixaNovaNota(Tela);
  });
  // Leaves out the earlier invoice 8000, so the subquery yields the one just typed. It must return
  // a single row, as it is used after an equals sign.
  const std::string Nota = "(select PK from NOTAFISCALSAIDA where PK <> 8000)";
  // Over this invoice's 400.00, ISS at 5 % is 20.00 and INSS at 11 % is 44.00. Over the month's
  // 200 + 400 = 600.00, PIS at 0.65 % is 3.90, COFINS at 3 % is 18.00 and CSLL at 1 % is 6.00,
  // together 27.90. IR at 1.5 % of 400.00 would be 6.00 and is recorded as 0.00.
  EXPECT_EQ(Sessao.Linhas("select VALORSERVICO, VALORISS, BASEINSS, VALORINSS, BASEIR, VALORIRRETIDO, VALORPISRETIDO,"
                          " VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV, TOTALNOTASAIDA from NOTAFISCALSAIDA"
                          " where PK = " + Nota),
            (TLinhas{{"400.00", "20.00", "400.00", "44.00", "400.00", "0.00", "3.90", "18.00", "6.00", "27.90",
                      "400.00"}}));
  // Two rows are expected: type 2 with the billing address filled in by the helper, and type 4
  // with the delivery address typed above. Ordering by type keeps the comparison stable.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECO, ENDERECO, NUMERO, UF from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA"
                          " = " + Nota + " order by FK_TIPOENDERECO"),
            (TLinhas{{"2", "RUA XV", "100", "PR"}, {"4", "AV SETE", "900", "PR"}}));
  // The key is stored in groups of four digits separated by points, although it was typed without
  // them.
  EXPECT_EQ(Sessao.Linhas("select CHAVENFE, MODELONF, SERIENF, NUMERONOTA, FK_ENTIDADES from NFSREFERENCIADASMANUAL"
                          " where FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"3519.0412.3456.7800.0199.5500.1000.0001.2310.0000.1234", "55", "001", "123", "9012"}}));
  // A later invoice of the month counts both.
  EXPECT_EQ(Sessao.Linhas("select NBASEANTERIOR, NVALORPISRETIDO, NVALORCOFINSRETIDO, NVALORCSLLRETIDO"
                          " from P_RETENCOESANTERIORESNFSERVICO(current_date, 999999, 30, " + C + ", 0)"),
            (TLinhas{{"600.000000", "3.900000", "18.000000", "6.000000"}}));
}
