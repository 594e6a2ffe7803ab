// The invoice's sellers driven by keys and clicks on a real database: each
// item's commission by seller, the items that earn none, the refused second
// seller and base, the seller and percentage changed, the item deleted, the
// customer changed, the tab or the single seller by the settings, the single
// seller chosen and required, and a save whose rows name their items and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Customers 10 and 11 (11 with seller 42); operation 20; series 30 with
// its form layout; sellers 40 (3 %), 41 (3 %, adding the item's), 42 (5 %) and
// 43 (inactive);
// product 50.
class NotaSaidaVendedores : public ::testing::Test {
protected:
  // The settings rows use "update or insert ... matching" on the company, so they work whether or
  // not the database already has one. The other rows are plain inserts, each after the rows it
  // refers to.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', 3, 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO, ATIVO, FK_GRUPOEMPRESAS)"
        " values (41, 41, 'BIA', 3, 'S', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS) values (42, 42, 'CAIO', 5, 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS) values (43, 43, 'DITO', 4, 'N', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
    });
    // The starting point of each test: commission by item and several sellers allowed. A test that
    // needs other settings calls Configura again before its invoice opens, and columns it leaves
    // out keep these values.
    Configura("FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S', CALCULACOMISSAOPORITEM = 'S',"
              " VARIOSVENDEDORESNOTAPEDIDO = 'S', FK_CLIENTEDEFAULTVENDA = 10");
    // The series written here is the key of the SERIENOTA row inserted above; the two have to
    // change together.
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The routines are shared beyond one fixture object, and two tests set one of them to null.
  // Putting the defaults back keeps that change from reaching the tests that run next.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // Takes the text of an SQL "set" list, one or more assignments separated by commas, and reloads
  // the settings so that the next form opened works by them.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // A new invoice given to Acao, cancelled afterwards unless saved.
  void NovaNota(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Set inside the callback and checked at the end: if the form never opened, none of the
    // expectations in Acao would run and the test would pass with nothing tested.
    bool Abriu = false;
    // The callback has to be in place before AbreCadNotaFiscalSaida is called, as the whole life
    // of the form, from the include click to Close, happens inside that call.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Driver::Clica(*Tela.Barra().BotaoInclue());
      Acao(Tela);
      // Mode 0 means the invoice is no longer in edit, as after a successful save. Otherwise the
      // cancel asks for confirmation, so its "Sim" is queued before the click.
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Driver::Clica(*Tela.Barra().BotaoCancela());
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  // An aggregate filled by position: {1, 1000, 100, 1} is item 1 worth 1000, with 100 of
  // proportional discount and 1 % of commission. The last two members default to "S", an item that
  // earns commission and is invoiced.
  struct TItem {
    int CodItem;
    double Valor, Desconto = 0, Comissao = 0;
    const char* CalculaComissao = "S";
    const char* Faturamento = "S";
  };
  // An item posted into the invoice's items (the item page is another screen's).
  static void Item(TCadNotaFiscalSaida& Tela, const TItem& Item) {
    // Writes straight to the dataset, but Post still runs the form's own handlers, so sellers
    // already on the invoice get their rows updated. With the quantity fixed at 1, the value is
    // the item's total.
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    I.FieldByName("CODITEM").SetAsInteger(Item.CodItem);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(50);
    I.FieldByName("CODIGOPRODUTO").SetAsString("P1");
    I.FieldByName("DESCRICAOPRODUTO").SetAsString("PARAFUSO " + std::to_string(Item.CodItem));
    I.FieldByName("QUANTIDADEITEM").SetAsFloat(1);
    I.FieldByName("VALORTOTAL").SetAsFloat(Item.Valor);
    I.FieldByName("DESCONTOPROPORCIONAL").SetAsFloat(Item.Desconto);
    I.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(Item.Comissao);
    I.FieldByName("CALCULACOMISSAO").SetAsString(Item.CalculaComissao);
    I.FieldByName("FATURAMENTO").SetAsString(Item.Faturamento);
    I.Post();
  }
  // Amounts are compared as text with two decimals, so tiny differences between doubles don't
  // matter: 2.5 becomes "2.50".
  static std::string Centavos(double Valor) {
    char Texto[32];
    std::snprintf(Texto, sizeof Texto, "%.2f", Valor);
    return Texto;
  }
  // Every seller as "name base value: item:base:percentage:value ...".
  static std::vector<std::string> Vendedores(TCadNotaFiscalSaida& Tela) {
    // Walks both datasets to their end and doesn't put them back. A test that needs a given row
    // after this call has to locate it again.
    std::vector<std::string> R;
    TKvClientDataSet& V = Tela.cdsVendedores();
    TKvClientDataSet& IV = Tela.cdsItensPorVendedor;
    for (V.First(); !V.Eof(); V.Next()) {
      std::string Linha = V.FieldByName("NOMEVENDEDOR").AsString() + " " +
                          Centavos(V.FieldByName("BASECOMISSAO").AsFloat()) + " " +
                          Centavos(V.FieldByName("VALORCOMISSAO").AsFloat()) + ":";
      // No filter by seller is applied here: cdsItensPorVendedor holds the rows of the seller V
      // stands on, so moving V changes what this loop goes through.
      for (IV.First(); !IV.Eof(); IV.Next())
        Linha += " " + IV.FieldByName("CODITEM").AsString() + ":" + Centavos(IV.FieldByName("BASECOMISSAO").AsFloat()) +
                 ":" + Centavos(IV.FieldByName("PERCENTUALCOMISSAO").AsFloat()) + ":" +
                 Centavos(IV.FieldByName("VALORCOMISSAO").AsFloat());
      R.push_back(Linha);
    }
    return R;
  }
  // Finds the control by name anywhere in the form; a missing one is reported with that name,
  // which the caller's own line wouldn't show.
  static TWinControl& Controle(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    return *C;
  }
  // The text typed into the control (a lookup's edit), left with Tab.
  static void Digita(TWinControl& C, const std::string& Texto) {
    // A lookup is typed into through its inner edit, other controls directly. Selecting all first
    // makes the text replace the old content, and the Tab at the end makes the control take the
    // value, so the form's reactions have run when this returns.
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&C);
    TWinControl& Edit = Lookup ? *Lookup->Edit() : C;
    Driver::Clica(Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(&Edit)) E->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The page has to be the active one before its buttons and edits can be clicked like a user
  // would.
  static void MostraVendedores(TCadNotaFiscalSaida& Tela) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSVendedores");
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The seller of that code included by the sellers' toolbar.
  static void IncluiVendedor(TCadNotaFiscalSaida& Tela, const char* Codigo) {
    // Goes through the same steps as a user: page, include, code, save. The code typed is the
    // seller's CODIGO, which in this fixture equals its key.
    MostraVendedores(Tela);
    Driver::Clica(Controle(Tela, "BtnInclueVendedores"));
    Digita(Controle(Tela, "DBLCFK_VENDEDORVendedores"), Codigo);
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    // The insert that follows the save is left.
    if (BarraVendedores(Tela).EditandoItem()) Driver::Clica(Controle(Tela, "BtnCancelaVendedores"));
  }
  static TKvToolBarDetalhe& BarraVendedores(TCadNotaFiscalSaida& Tela) {
    return *Driver::Procura<TKvToolBarDetalhe>(Tela, "TbVendedores");
  }
  // Gives the newest text shown to the user, or an empty one when there was none, so a comparison
  // fails plainly instead of reading past an empty list.
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }
  int Contagem(const std::string& Sql) { return std::stoi(Sessao.Valor(Sql)); }

  // Members are destroyed in reverse order, so the session outlives the driver and the script
  // declared after it.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The base is the item's value less its proportional discount: 1000 less 100 gives 900, and 3 % of
// it 27.00. Seller 41 adds the item's 1 % to its own 3 %, so 4 % gives 36.00. An item marked "N"
// in either flag gets no row at all, rather than a row of zero.
TEST_F(NotaSaidaVendedores, ComissaoDeCadaItemPorVendedor) {
  const struct {
    const char* Caso;
    std::vector<TItem> Itens;
    const char* Vendedor;
    std::string Esperado;
  } Casos[] = {
      {"desconto proporcional fora da base", {{1, 1000, 100}}, "40", "ANA 900.00 27.00: 1:900.00:3.00:27.00"},
      {"percentual do item somado", {{1, 1000, 100, 1}}, "41", "BIA 900.00 36.00: 1:900.00:4.00:36.00"},
      {"dois itens", {{1, 500}, {2, 300}}, "42", "CAIO 800.00 40.00: 1:500.00:5.00:25.00 2:300.00:5.00:15.00"},
      {"item sem comissão", {{1, 100}, {2, 50, 0, 0, "N"}}, "40", "ANA 100.00 3.00: 1:100.00:3.00:3.00"},
      {"item não faturado", {{1, 100}, {2, 50, 0, 0, "S", "N"}}, "40", "ANA 100.00 3.00: 1:100.00:3.00:3.00"},
  };
  // Each case has an invoice of its own, cancelled when the case ends, so the sellers of one never
  // show in the next.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NovaNota([&](TCadNotaFiscalSaida& Tela) {
      for (const TItem& I : C.Itens) Item(Tela, I);
      IncluiVendedor(Tela, C.Vendedor);
      EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{C.Esperado}));
    });
  }
}

TEST_F(NotaSaidaVendedores, ItemSemComissaoGanhaLinhaEmCadaVendedorAoSerGravadoComComissao) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    Item(Tela, {2, 50, 0, 0, "N"});
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "42");
    // Confirms the starting state: item 2 has no row under either seller, so the rows seen later
    // can only come from the edit.
    ASSERT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 100.00 3.00: 1:100.00:3.00:3.00",
                                                          "CAIO 100.00 5.00: 1:100.00:5.00:5.00"}));
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    // The cursor has been moved by the posts and by the sellers' handling, so item 2 is located
    // before it is edited.
    ASSERT_TRUE(I.Locate("CODITEM", {TValor::Inteiro32(2)}, 0));
    I.Edit();
    I.FieldByName("CALCULACOMISSAO").SetAsString("S");
    I.Post();
    // Each seller gets the new row at its own percentage: 50 at 3 % is 1.50, bringing ANA to 4.50,
    // and 50 at 5 % is 2.50, bringing CAIO to 7.50.
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"ANA 150.00 4.50: 1:100.00:3.00:3.00 2:50.00:3.00:1.50",
                                        "CAIO 150.00 7.50: 1:100.00:5.00:5.00 2:50.00:5.00:2.50"}));
  });
}

TEST_F(NotaSaidaVendedores, SegundoVendedorRecusadoSemVariosVendedores) {
  // Only this setting changes; commission by item stays on, so the sellers' tab is still shown and
  // its include button can be clicked.
  Configura("VARIOSVENDEDORESNOTAPEDIDO = 'N'");
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    IncluiVendedor(Tela, "40");
    // The refusal comes at the include click, before a seller is typed. Besides the message, the
    // row count and the toolbar's state show that no half-made seller was left behind.
    Driver::Clica(Controle(Tela, "BtnInclueVendedores"));
    EXPECT_EQ(UltimaMensagem(), "Permitido apenas um Vendedor");
    EXPECT_EQ(Tela.cdsVendedores().RecordCount(), 1);
    EXPECT_FALSE(BarraVendedores(Tela).EditandoItem());
  });
}

// Seller 43 exists with ATIVO 'N'. Typing its code leaves the seller's key empty, read as 0, and
// so no item rows are made for it. The unfinished inclusion is dropped when NovaNota cancels the
// invoice.
TEST_F(NotaSaidaVendedores, VendedorInativoNaoEntra) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    MostraVendedores(Tela);
    Driver::Clica(Controle(Tela, "BtnInclueVendedores"));
    Digita(Controle(Tela, "DBLCFK_VENDEDORVendedores"), "43");
    EXPECT_EQ(Tela.cdsVendedores().FieldByName("FK_VENDEDOR").AsInteger(), 0);
    EXPECT_EQ(Tela.cdsItensPorVendedor.RecordCount(), 0);
  });
}

TEST_F(NotaSaidaVendedores, LinhaEscolhidaNaListaDeItensEBaseAcimaDaDoItemRecusada) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    // Worth 50 with 10 of discount, so the highest base allowed for it is 40.00, the limit tested
    // below.
    Item(Tela, {2, 50, 10});
    IncluiVendedor(Tela, "40");
    // The seller goes into edit before its item rows are touched, and is saved last, after them.
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    // The rows follow the order of the items, so the last is item 2's; it is deleted to make the
    // item available for a new inclusion.
    Tela.cdsItensPorVendedor.Last();
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(Tela, "BtnExclueItensPorVendedor"));
    ASSERT_EQ(Tela.cdsItensPorVendedor.RecordCount(), 1);
    Driver::Clica(Controle(Tela, "BtnInclueItensPorVendedor"));
    // Choosing the item fills the row from it: base 40.00, which is 50 less 10, and the product's
    // description.
    Digita(Controle(Tela, "DBLCBItensNotaFiscal"), "2");
    EXPECT_EQ(Centavos(Tela.cdsItensPorVendedor.FieldByName("BASECOMISSAO").AsFloat()), "40.00");
    EXPECT_EQ(Tela.cdsItensPorVendedor.FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO 2");
    // Counted so that the check below proves exactly one message came from this entry, not one
    // left from earlier steps or the same one twice.
    const size_t Antes = Roteiro.Textos().size();
    // One cent above the 40.00 of the item, the smallest amount that has to be refused.
    Digita(Controle(Tela, "DBEDBaseComissaoItem"), "40,01");
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(UltimaMensagem(), "A Base da comissão do vendedor não pode ser maior que base de comissão do item.");
    // The focus goes back to the refused field in spite of the Tab, so the value can be corrected
    // at once.
    EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, "DBEDBaseComissaoItem"));
    Digita(Controle(Tela, "DBEDBaseComissaoItem"), "30,00");
    Driver::Clica(Controle(Tela, "BtnGravaItensPorVendedor"));
    // Saving may open another inclusion by itself. It is cancelled so that the seller isn't saved
    // with an empty item row pending.
    if (Driver::Procura<TKvToolBarDetalhe>(Tela, "TbItensPorVendedor")->EditandoItem())
      Driver::Clica(Controle(Tela, "BtnCancelaItensPorVendedor"));
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    // A base below the limit is kept as typed: 30.00 at 3 % gives 0.90, and the seller adds up to
    // 130.00 and 3.90.
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"ANA 130.00 3.90: 1:100.00:3.00:3.00 2:30.00:3.00:0.90"}));
  });
}

TEST_F(NotaSaidaVendedores, VendedorTrocadoRefazAsLinhasEPercentualRecalculaTodas) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    Item(Tela, {2, 200});
    IncluiVendedor(Tela, "42");
    ASSERT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"CAIO 300.00 15.00: 1:100.00:5.00:5.00 2:200.00:5.00:10.00"}));
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    // Another seller in the same record: the rows are made again at the new seller's 3 %, so 5.00
    // and 10.00 become 3.00 and 6.00.
    Digita(Controle(Tela, "DBLCFK_VENDEDORVendedores"), "40");
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 300.00 9.00: 1:100.00:3.00:3.00 2:200.00:3.00:6.00"}));
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    // A percentage typed on the seller goes down to each of its rows: 100 and 200 at 5 % give 5.00
    // and 10.00, 15.00 in all, though the seller is registered at 3 %.
    Digita(Controle(Tela, "DBEDPERCENTUALCOMISSAOVendedores"), "5");
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"ANA 300.00 15.00: 1:100.00:5.00:5.00 2:200.00:5.00:10.00"}));
  });
}

TEST_F(NotaSaidaVendedores, ItemExcluidoSaiDeTodosOsVendedoresEDaLista) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    Item(Tela, {2, 50});
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "42");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_TRUE(I.Locate("CODITEM", {TValor::Inteiro32(1)}, 0));
    // Read before Delete, which moves the cursor to another record or leaves none.
    const int Pk = I.FieldByName("PK").AsInteger();
    I.Delete();
    // The row of item 1 goes from both sellers and their totals follow: 50 at 3 % is 1.50, at 5 %
    // 2.50.
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 50.00 1.50: 2:50.00:3.00:1.50",
                                                          "CAIO 50.00 2.50: 2:50.00:5.00:2.50"}));
    // cdsItensNFTemp is kept in step with the items; a deleted one left there could still be found
    // by its key.
    EXPECT_FALSE(Tela.cdsItensNFTemp.Locate("Pk", {TValor::Inteiro32(Pk)}, 0));
    EXPECT_EQ(Tela.cdsItensNFTemp.RecordCount(), 1);
  });
}

// An invoice generated from orders, being inserted: its rows keep their
// percentage as their items change; changed afterwards, they take the seller's.
TEST_F(NotaSaidaVendedores, NotaGeradaEmInclusaoMantemOPercentualDasLinhas) {
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    // Set before the item and the seller go in, so the whole sequence runs as for a generated
    // invoice.
    Tela.NotaGeradaDePedido = true;
    Item(Tela, {1, 100});
    IncluiVendedor(Tela, "40");
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    Driver::Clica(Controle(Tela, "BtnAlteraItensPorVendedor"));
    // Gives the row 7 % where its seller has 3 %. The two have to differ, or the checks below
    // couldn't tell which percentage was used.
    Digita(Controle(Tela, "DBEDPercentualComissaoItem"), "7");
    Driver::Clica(Controle(Tela, "BtnGravaItensPorVendedor"));
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    ASSERT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 100.00 7.00: 1:100.00:7.00:7.00"}));
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    // The invoice has a single item, so the cursor is already on it and no Locate is needed.
    I.Edit();
    I.FieldByName("VALORTOTAL").SetAsFloat(200);
    I.Post();
    // The base follows the new value but the row's 7 % stays: 200 gives 14.00, where the seller's
    // 3 % would give 6.00.
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 200.00 14.00: 1:200.00:7.00:14.00"}));
    // Only the flag changes; the invoice is still being inserted. The next post takes the seller's
    // percentage again, 300 at 3 % giving 9.00, and the typed 7 % is lost.
    Tela.NotaGeradaDePedido = false;
    I.Edit();
    I.FieldByName("VALORTOTAL").SetAsFloat(300);
    I.Post();
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 300.00 9.00: 1:300.00:3.00:9.00"}));
  });
}

// The customer changed recomputes every existing row from its item.
TEST_F(NotaSaidaVendedores, ClienteTrocadoRecalculaAsLinhasDeCadaVendedor) {
  // The items keep the values put into them: their products are not read again.
  RotinasNotaSaida().RecarregaDadosProdutosItens = nullptr;
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "42");
    // The item's value changed without its save reaching the sellers.
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    // With the handler off, Post changes the item to 200 while the sellers' rows stay at a base of
    // 100. The handler goes back before the customer is changed, so the new figures can only come
    // from that change.
    const auto Postado = I.AfterPost;
    I.AfterPost = nullptr;
    I.Edit();
    I.FieldByName("VALORTOTAL").SetAsFloat(200);
    I.Post();
    I.AfterPost = Postado;
    Digita(*Tela.ControleDoCampo("FK_ENTIDADES"), "11");
    // Both sellers are recomputed, not just the current one: 200 at 3 % is 6.00 and at 5 % 10.00.
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 200.00 6.00: 1:200.00:3.00:6.00",
                                                          "CAIO 200.00 10.00: 1:200.00:5.00:10.00"}));
  });
}

// The form's show picks the tab or the single seller of "Complemento".
TEST_F(NotaSaidaVendedores, ApresentacaoPelasConfiguracoes) {
  // Either setting alone is enough for the tab; the single seller appears only with both at 'N'.
  const struct {
    const char* Caso;
    std::string Configuracao;
    bool Aba;
  } Casos[] = {
      {"vários vendedores", "VARIOSVENDEDORESNOTAPEDIDO = 'S', CALCULACOMISSAOPORITEM = 'N'", true},
      {"comissão por item", "VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'S'", true},
      {"vendedor único", "VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N'", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Has to come before NovaNota, since the form picks its presentation as it is shown.
    Configura(C.Configuracao);
    NovaNota([&](TCadNotaFiscalSaida& Tela) {
      EXPECT_EQ(Driver::Procura<TTabSheet>(Tela, "TSVendedores")->TabVisible(), C.Aba);
      // The single seller's controls are the exact opposite of the tab, so the user has one way or
      // the other to give a seller, not both. Searched as TControl, which covers the labels as
      // well as the edits.
      for (const char* Nome : {"DBLCVendedorUnico", "DBEDPercentualComissaoUnico", "DBEDValorComissaoUnico",
                               "LbVendedorUnico", "LbPercentualComissaoUnico", "LbValorComissaoUnico"})
        EXPECT_EQ(Driver::Procura<TControl>(Tela, Nome)->Visible(), !C.Aba) << Nome;
    });
  }
}

// The single seller chosen, its percentage changed and the field emptied.
TEST_F(NotaSaidaVendedores, VendedorUnicoEscreveALinhaDoVendedor) {
  Configura("VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N'");
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 1000, 100});
    Item(Tela, {2, 100});
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSComplemento");
    Pagina->PageControl()->SetActivePage(Pagina);
    auto* Percentual = Driver::Procura<TKvDbEditNum>(Tela, "DBEDPercentualComissaoUnico");
    // With no seller there is nothing to apply a percentage to, so the field stays locked until
    // one is chosen.
    EXPECT_TRUE(Percentual->LeReadOnly());
    Digita(Controle(Tela, "DBLCVendedorUnico"), "40");
    EXPECT_FALSE(Percentual->LeReadOnly());
    // The single seller is kept in the same datasets as the tab's sellers, so it gets item rows
    // too: 900 and 100 at 3 % give 27.00 and 3.00.
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"ANA 1000.00 30.00: 1:900.00:3.00:27.00 2:100.00:3.00:3.00"}));
    EXPECT_EQ(Tela.cdsVendedores().FieldByName("CODIGOVENDEDOR").AsInteger(), 40);
    Digita(*Percentual, "5");
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"ANA 1000.00 50.00: 1:900.00:5.00:45.00 2:100.00:5.00:5.00"}));
    // The edit shows the amount with a decimal comma and may pad it, hence the trimming before the
    // comparison.
    EXPECT_EQ(Utf8::Apara(Driver::Procura<TCustomEdit>(Tela, "DBEDValorComissaoUnico")->Text()), "50,00");
    // Seller 42 replaces 40 instead of being added to it. Its registered 5 % equals the percentage
    // just typed, so the amounts stay the same and only the name shows the change.
    Digita(Controle(Tela, "DBLCVendedorUnico"), "42");
    EXPECT_EQ(Vendedores(Tela),
              (std::vector<std::string>{"CAIO 1000.00 50.00: 1:900.00:5.00:45.00 2:100.00:5.00:5.00"}));
    // The field emptied: no seller left.
    auto& Vendedor = *Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCVendedorUnico")->Edit();
    // Done by hand because Digita types a text over the old one, while here the content has to be
    // deleted and the field left empty.
    Driver::Clica(Vendedor);
    dynamic_cast<TCustomEdit&>(Vendedor).SelectAll();
    Driver::Pressiona(Teclas::VK_DELETE);
    Driver::Pressiona(Teclas::VK_TAB);
    // The item rows go with their seller, and the percentage is locked again as at the start.
    EXPECT_EQ(Tela.cdsVendedores().RecordCount(), 0);
    EXPECT_EQ(Tela.cdsItensPorVendedor.RecordCount(), 0);
    EXPECT_TRUE(Percentual->LeReadOnly());
  });
}

// The customer chosen puts the single seller back at its registered
// percentage and makes its item rows again.
TEST_F(NotaSaidaVendedores, VendedorUnicoVoltaAoPercentualDoCadastroComOCliente) {
  Configura("VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N'");
  RotinasNotaSaida().RecarregaDadosProdutosItens = nullptr;
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 1000, 100});
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSComplemento");
    Pagina->PageControl()->SetActivePage(Pagina);
    Digita(Controle(Tela, "DBLCVendedorUnico"), "40");
    // Moves the seller away from its registered 3 %, so that the return to it can be seen.
    Digita(Controle(Tela, "DBEDPercentualComissaoUnico"), "5");
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 900.00 45.00: 1:900.00:5.00:45.00"}));
    Digita(*Tela.ControleDoCampo("FK_ENTIDADES"), "11");
    // The typed 5 % is given up for the registered 3 %: 900 now gives 27.00 instead of 45.00, and
    // the edit below shows the same amount.
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 900.00 27.00: 1:900.00:3.00:27.00"}));
    EXPECT_EQ(Utf8::Apara(Driver::Procura<TCustomEdit>(Tela, "DBEDValorComissaoUnico")->Text()), "27,00");
  });
}

// Without a seller the save stops only where the setting requires one.
TEST_F(NotaSaidaVendedores, GravacaoSemVendedorUnico) {
  // An empty Mensagem marks the case where the missing seller must not be complained about.
  const struct {
    const char* Caso;
    const char* Obrigatorio;
    std::string Mensagem;
  } Casos[] = {
      {"obrigatório", "S", "Campo de preenchimento Obrigatório."},
      {"livre", "N", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Configura(std::string("VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N', "
                          "VENDEDOROBRIGATORIOPEDIDONOTA = '") + C.Obrigatorio + "'");
    NovaNota([&](TCadNotaFiscalSaida& Tela) {
      // Fills the billing address first, so that the save isn't stopped by it before it gets to
      // the seller.
      EnderecoFaturamentoCompleto(Tela);
      Item(Tela, {1, 100});
      // The script keeps its texts from one case to the next; searching from this point on leaves
      // out what earlier steps showed.
      const size_t Antes = Roteiro.Textos().size();
      Driver::Clica(*Tela.Barra().BotaoGrava());
      const std::vector<std::string> Textos = Roteiro.Textos();
      const bool Recusou = std::find(Textos.begin() + Antes, Textos.end(), C.Mensagem) != Textos.end();
      EXPECT_EQ(Recusou, !C.Mensagem.empty());
      // Leaves only this callback: NovaNota still closes the form and the loop goes on. The checks
      // below are for a refused save.
      if (!Recusou) return;
      // A refused save leaves the invoice in edit and takes the user to the missing field, opening
      // its page first.
      EXPECT_NE(Tela.Barra().Modo(), 0);
      auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TSComplemento");
      EXPECT_EQ(Pagina->PageControl()->ActivePage(), Pagina);
      auto* Vendedor = Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCVendedorUnico");
      // The focus may be reported on the lookup or on the edit inside it; both mean the seller's
      // field.
      EXPECT_TRUE(Tela.ActiveControl() == Vendedor || Tela.ActiveControl() == Vendedor->Edit());
    });
  }
}

// Two sellers and three items saved: every item row names its item and
// every seller row the invoice's title.
TEST_F(NotaSaidaVendedores, GravadaComAsLinhasNosItensEOsVendedoresNoTitulo) {
  int Pk = 0;
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    // Kept outside the callback because the form is closed by the time the database is queried.
    Pk = Tela.DataSet().FieldByName("PK").AsInteger();
    EnderecoFaturamentoCompleto(Tela);
    // Three different values, so that a commission row tied to the wrong item can be told by its
    // base.
    Item(Tela, {1, 100});
    Item(Tela, {2, 200});
    Item(Tela, {3, 300});
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "42");
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    Titulo.Append();
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    // The one instalment covers the three items: 100, 200 and 300.
    P.FieldByName("VALORPARCELA").SetAsFloat(600);
    P.Post();
    Driver::Clica(*Tela.Barra().BotaoGrava());
  });
  const std::string Nota = std::to_string(Pk);
  // Two sellers by three items make 6 rows. The join also wants the item on the same invoice and
  // its value equal to the row's base, so a row pointing to another item drops out of the count.
  EXPECT_EQ(Contagem("select count(*) from ITENSVENDEDORNOTA IV join VENDEDORNOTAFISCAL V on V.PK ="
                     " IV.FK_VENDEDORNOTAFISCAL join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA"
                     " and I.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA and I.VALORTOTAL = IV.BASECOMISSAO"
                     " where V.FK_NOTAFISCALSAIDA = " + Nota),
            6);
  // The same count without the joins: no row was saved besides the 6 matched above.
  EXPECT_EQ(Contagem("select count(*) from ITENSVENDEDORNOTA"), 6);
  // One row for each seller, both tied to a title that belongs to this same invoice.
  EXPECT_EQ(Contagem("select count(*) from VENDEDORNOTAFISCAL V join TITULOPAGARRECEBER T on T.PK ="
                     " V.FK_TITULOPAGARRECEBER and T.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA where"
                     " V.FK_NOTAFISCALSAIDA = " + Nota),
            2);
  // 3 % of 600 is 18.00 and 5 % is 30.00, 48.00 together.
  EXPECT_EQ(Sessao.Valor("select sum(VALORCOMISSAO) from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = " + Nota),
            "48.00");
}

// The seller refused by the database as the title is tied to it: the save
// undone whole, the invoice still in edit with its sellers.
TEST_F(NotaSaidaVendedores, TituloRecusadoPeloVendedorDesfazAGravacao) {
  // The exception is created first because the trigger names it. The trigger acts on updates that
  // fill in the title's key, so inserting a seller goes through and only tying it to the title is
  // refused.
  Sessao.Executa({"create exception E_TITULO_RECUSADO 'titulo recusado'",
                  "create trigger T_TITULO_RECUSADO for VENDEDORNOTAFISCAL before update as begin"
                  " if (new.FK_TITULOPAGARRECEBER is not null) then exception E_TITULO_RECUSADO; end"});
  NovaNota([&](TCadNotaFiscalSaida& Tela) {
    Item(Tela, {1, 100});
    IncluiVendedor(Tela, "40");
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    Titulo.Append();
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    P.FieldByName("VALORPARCELA").SetAsFloat(100);
    P.Post();
    Driver::Clica(*Tela.Barra().BotaoGrava());
    // Mode 1 is an invoice still being included, not one saved or cancelled, so the user can try
    // again with what was typed.
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"ANA 100.00 3.00: 1:100.00:3.00:3.00"}));
  });
  // Counted after the form has closed and without a condition: SetUp puts no rows in these tables,
  // so a single row left would be one that the undone save failed to take back.
  for (const char* Tabela : {"NOTAFISCALSAIDA", "ITENSNOTAFISCALSAIDA", "VENDEDORNOTAFISCAL", "ITENSVENDEDORNOTA",
                             "TITULOPAGARRECEBER"})
    EXPECT_EQ(Contagem(std::string("select count(*) from ") + Tabela), 0) << Tabela;
}

}  // namespace
