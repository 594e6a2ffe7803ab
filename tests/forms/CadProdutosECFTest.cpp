// The counter-sale product screen reached through the product registration
// when the store's TipoTelaProduto is "E": the opening stock entry saved in
// the product's transaction, the label list of the products inserted, the
// balance shown read-only on a change, the grid attributes' rows and combos,
// and the NCM's and barcode's exits.
#include "forms/produtos/CadProdutosECF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/SelCEST.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1 with the counter-sale screen, a one-level alphanumeric code of 6,
// price table 1, unit 5 and entry operation 95.
class CadProdutosECF : public ::testing::Test {
protected:
  // Runs before each test on a new fixture object. The rows go in from the company's masks and
  // units to the settings that point at them: FK_TABELAPRECOVENDA1 names price table 1, so that
  // table is inserted before CONFIGURACAOVENDAS.
  void SetUp() override {
    Sessao.Executa({
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 6, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (95, 1, 4, 'ENTRADA', 'E')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, TIPOTELAPRODUTO) values (1, 1, 'E')",
    });
    // The settings are reloaded after the rows are written. Tests that change a configuration
    // table later repeat this call before they open the screen, otherwise the change would not be
    // sure to reach it.
    RecarregaConfiguracaoLoja();
  }
  // Sets the company's stock entry operation, where 0 stands for none and is written as null,
  // since a 0 would be a key of no operation. Matching on FK_EMPRESAS replaces the company's row,
  // so a loop can call this once per case without piling up rows. SetUp creates no such row, so a
  // test that skips this call runs without an entry operation.
  void OperacaoEntrada(int Operacao) {
    Sessao.Executa({"update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA) values"
                    " (1, 1, " + (Operacao ? std::to_string(Operacao) : std::string("null")) +
                    ") matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }
  // Gives the field itself, not a copy, so writing through it acts on the screen's current record.
  // Use it only while the screen is open.
  static TField& Campo(TCadProdutosECF& T, const char* Nome) { return T.DataSet().FieldByName(Nome); }
  // The caption of the label beside the control; empty when none.
  static std::string Rotulo(const TWinControl& Controle) {
    // The match is by pointer identity of FocusControl among the controls of the same parent, so a
    // label placed in another container is not found. The control must already have a parent.
    for (TControl* C : Controle.Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == &Controle) return L->Caption();
    return {};
  }
  // A new product of that code with that cost (2,50 unless told) and the opening quantity typed.
  static void Insere(TCadProdutosECF& T, const std::string& Codigo, double Quantidade, bool Inclui = true,
                     double Custo = 2.5) {
    // Inclui is false when the caller has already started the insertion, which it must do to fill
    // a field of its own, such as the grid attribute, before the save below.
    if (Inclui) T.Barra().BotaoInclue()->Click();
    // A fatal assertion in a helper leaves only the helper. The caller goes on, so the test is
    // marked failed but its later steps still run.
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    Campo(T, "CodigoProduto").SetAsString(Codigo);
    Campo(T, "DescricaoAlternativa").SetAsString("ARRUELA " + Codigo);
    Campo(T, "Descricao").SetAsString("ARRUELA " + Codigo);
    // Unit 5 is the one SetUp registers, and the opening entry is later looked up with that same
    // unit.
    Campo(T, "FK_UnidadeEstoque").SetAsInteger(5);
    Campo(T, "FK_TipoCodigoBarras").SetAsInteger(1);
    Campo(T, "FK_SituacaoTributariaIcms").SetAsInteger(1);
    Campo(T, "PrecoCusto").SetAsFloat(Custo);
    // The quantity is set through the field, not the control, so this also works when the store
    // has no entry operation and the balance control is not on the screen.
    Campo(T, "CalcSaldoEstoque").SetAsFloat(Quantidade);
    // The save belongs to the helper: whatever must be in the record has to be set before this
    // click. After a successful save the screen stands on a further insertion, which Fecha leaves.
    T.Barra().BotaoGrava()->Click();
  }

  // The insertion the save continued with is left.
  void Fecha(TCadProdutosECF& T) {
    if (T.DataSet().State() != TDataSetState::dsBrowse) {
      // The answer is scripted before the click, because the cancellation asks its question while
      // the click is still running. In browse state nothing is asked, and no answer is left
      // waiting for a later question.
      Roteiro.Responde("Sim");
      T.Barra().BotaoCancela()->Click();
    }
    // Ends the modal loop, which lets the call that opened the screen return to the test body.
    T.SetModalResult(mrCancel);
  }

  // The session is declared first, so it is built before the window driver and the dialog script
  // and destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each case inserts one product and compares the labels on the screen with the stock entry in the
// database. The two round differently: the label count takes halves to the even number, 2.5 giving
// 2 and 3.5 giving 4, while the entry's total takes 0.805 up to 0.81. A negative quantity is kept
// in both, -3 giving -3 labels and a total of -7.50.
TEST_F(CadProdutosECF, EstoqueInicialGravadoComOProduto) {
  // 1,15 x 0,7 = 0,805: 0,81 half-up at the total's 2 decimals.
  const struct {
    double Quantidade;
    int Operacao;
    // Compared as the text the database builds, so the decimals count: six for quantity and unit
    // value, two for the total. "nenhuma" is what the session answers when the query finds no row.
    const char* Lancamento;  // quantity, unit value, total, operation
    int Etiquetas;
    // Left out of the cases that use the helper's usual cost; the last case needs 1.15 to reach a
    // total that ends in a half.
    double Custo = 2.5;
  } Casos[] = {{12, 95, "12.000000 2.500000 30.00 95", 12},
               {0, 95, "nenhuma", 0},
               {-3, 95, "-3.000000 2.500000 -7.50 95", -3},
               {12, 0, "nenhuma", 12},
               {2.5, 95, "2.500000 2.500000 6.25 95", 2},
               {3.5, 95, "3.500000 2.500000 8.75 95", 4},
               {0.7, 95, "0.700000 1.150000 0.81 95", 1, 1.15}};
  // Products of earlier cases stay in the database, so the counter gives each case its own code,
  // ECF001 to ECF007.
  int N = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Quantidade) + " op " + std::to_string(C.Operacao));
    OperacaoEntrada(C.Operacao);
    const std::string Codigo = "ECF00" + std::to_string(++N);
    // Starts at a count no case expects, so a screen that never opened cannot pass for one with
    // zero labels.
    int Etiquetas = -99;
    bool SaldoVisivel = true;
    // The handler is registered before the screen is opened, because the opening call returns only
    // after the screen closes. It runs inside that call, so capturing the locals by reference is
    // valid.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      // Without an entry operation the balance control is missing, and the handler then types 0
      // instead of the case's quantity.
      SaldoVisivel = T.ControleDoCampo("CalcSaldoEstoque") != nullptr;
      Insere(T, Codigo, SaldoVisivel ? C.Quantidade : 0, true, C.Custo);
      // The label list gains one row per product inserted, even when the number of labels in that
      // row is 0.
      ASSERT_EQ(T.cdsImpressaoEtiquetas.RecordCount(), 1);
      Etiquetas = T.cdsImpressaoEtiquetas.FieldByName("CalcQtdeEtiquetas").AsInteger();
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 0, false);
    EXPECT_EQ(SaldoVisivel, C.Operacao != 0);
    // In the case of 12 with operation 0 nothing could be typed, so 0 labels are expected although
    // the case itself says 12.
    EXPECT_EQ(Etiquetas, C.Operacao ? C.Etiquetas : 0);
    EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where CODIGOPRODUTO = '" + Codigo + "'"), "1");
    // The conditions are part of the test: an entry with another unit, another company or a date
    // other than the product's registration date is not found, and the comparison then sees
    // "nenhuma".
    const std::string Lancamento = Sessao.Valor(
        "select L.QUANTIDADE || ' ' || L.VALORUNITARIO || ' ' || L.VALORTOTAL || ' ' || L.FK_OPFISICAESTOQUE"
        " from LANCAMENTOESTOQUE L join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
        " where G.CODIGOPRODUTO = '" + Codigo + "' and L.FK_UNIDADEMEDIDA = 5 and L.FK_EMPRESAS = 1"
        " and L.DATALANCAMENTO = (select DATACADASTRO from PRODUTOS where CODIGOPRODUTO = '" + Codigo + "')");
    EXPECT_EQ(Lancamento, C.Lancamento);
  }
}

// Product 1 "ECF100" with its item 11, unit 5 and a balance of 7 in the
// stock's movement; price rows of table 1 (code 2, the store's) at 5,00 and
// of table 3 (code 1) at 4,00.
class CadProdutosECFExistente : public CadProdutosECF {
protected:
  // The base rows come first, as this set-up changes price table 1 and uses unit 5 from them.
  void SetUp() override {
    CadProdutosECF::SetUp();
    // With an entry operation set, the balance control is on the screen, and the tests can look at
    // whether it is enabled.
    OperacaoEntrada(95);
    Sessao.Executa({
        "update TABELAPRECOVENDA set CODIGOTABELAPRECO = 2 where PK = 1",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (3, 1, 1, 'PROMO')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_UNIDADEESTOQUE,"
        " FK_UNIDADECOMPRA, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_SITUACAOTRIBUTARIAICMS, PRECOCUSTO, DATACADASTRO)"
        " values (1, 1, 'ECF100', 'PORCA', 'PORCA', 5, 5, 5, 1, 1, 2, '2026-01-05')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, 'ECF100', 'PORCA')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO, TIPOATUALIZACAO)"
        " values (41, 1, 1, 5, '2026-01-05', 'M')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO, TIPOATUALIZACAO)"
        " values (43, 1, 3, 4, '2026-01-05', 'M')",
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTO, DATALANCAMENTO, QUANTIDADE, TIPOENTRADASAIDA)"
        " values (1, 1, 11, '2026-01-05', 7, 'E')",
    });
  }
};

// Altering shows the item's balance, read-only, and posts no stock; the
// price edited is the row of the lowest-coded table, and a price of 0
// deletes that row.
TEST_F(CadProdutosECFExistente, AlteracaoMostraOSaldoEEditaOPrimeiroPreco) {
  const struct {
    double Preco;
    // Expected rows after the save. The edited price is table 3's, so 4.5 appears there while
    // table 1 keeps 5; with 0 only table 1 is left.
    const char* Precos;  // table: value, by table
  } Casos[] = {{4.5, "1 5.000000, 3 4.500000"}, {0, "1 5.000000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Preco);
    // Puts row 43 back to 4, since the case before has changed it. Matching on the key covers both
    // a changed and a deleted row.
    Sessao.Executa({"update or insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values"
                    " (43, 1, 3, 4) matching (PK)"});
    double Saldo = -1, Mostrado = -1;
    bool SaldoEditavel = true;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      Saldo = Campo(T, "CalcSaldoEstoque").AsFloat();
      TKvClientDataSet& Precos = T.Linha("PrecoVenda")->DataSet;
      // Read before the change starts, so it is the price the screen chose to show, 4 from table 3
      // and not 5 from table 1.
      Mostrado = Precos.FieldByName("Valor").AsFloat();
      T.Barra().BotaoAltera()->Click();
      ASSERT_EQ(T.DataSet().State(), TDataSetState::dsEdit);
      SaldoEditavel = T.ControleDoCampo("CalcSaldoEstoque")->Enabled();
      // Edit is called only from browse state, as the screen may already have put the price row in
      // edit along with the product.
      if (Precos.State() == TDataSetState::dsBrowse) Precos.Edit();
      Precos.FieldByName("Valor").SetAsFloat(C.Preco);
      T.Barra().BotaoGrava()->Click();
      // The texts shown to the user are added to the failure message, as they tell why a save was
      // refused.
      EXPECT_EQ(T.DataSet().State(), TDataSetState::dsBrowse) << ::testing::PrintToString(Roteiro.Textos());
      // The label list is for inserted products, so saving a change must add nothing to it.
      EXPECT_TRUE(T.cdsImpressaoEtiquetas.IsEmpty());
      Fecha(T);
    });
    // The second argument is the key of the product to show. With 1 the screen opens on product 1,
    // ready for the change.
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_DOUBLE_EQ(Saldo, 7);
    EXPECT_DOUBLE_EQ(Mostrado, 4);
    EXPECT_FALSE(SaldoEditavel);
    EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "0");
    // The rows are sorted in an inner query because list() promises no order of its own.
    EXPECT_EQ(Sessao.Valor("select list(FK_TABELAPRECOVENDA || ' ' || VALOR, ', ') from"
                           " (select FK_TABELAPRECOVENDA, VALOR from PRECOVENDA where FK_PRODUTOS = 1 order by 1)"),
              C.Precos);
  }
}

// A store without grid-type descriptions shows no attribute rows; with
// grid types 0 a new product gets its item and no composition.
TEST_F(CadProdutosECF, SemTiposDeGradeSoOItem) {
  // Starts with the value the test refuses, so it fails if the handler never runs.
  bool TemAtributos = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    // Either combo is enough to fail the test, as the store set up here has no grid type at all.
    TemAtributos = T.FindComponent("DBLCBAtributoGrade1") || T.FindComponent("DBLCBAtributoGrade2");
    Insere(T, "ECF010", 0);
    Fecha(T);
  });
  AbreCadProdutos(nullptr, 0, false);
  EXPECT_FALSE(TemAtributos);
  // The item carries the product's own code, as there is no attribute to extend it.
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                         " where P.CODIGOPRODUTO = 'ECF010' and G.CODIGOPRODUTO = 'ECF010'"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADESPOSSIVEISPRODUTO"), "0");
}

// Grid type 1 "TAMANHO" with attributes 11 and 12: its row captioned by
// the type, the attribute chosen on the insertion composes the item.
TEST_F(CadProdutosECF, AtributoDaGradeComponheOItem) {
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
      " values (1, 1, 1, 'TAMANHO', 'TAM', 2)",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1,"
      " 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2,"
      " 'PEQUENO', 'P')",
      "insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1) values (1, 1, 1)",
  });
  RecarregaConfiguracaoLoja();
  // The joins go from the item's composition through the product's possible attributes to the
  // attribute key. Table and column names have to be written as the schema spells them.
  const std::string Composicao =
      "select list(A.FK_ATRIBUTOSTIPOSGRADE) from COMPOSICAOGRADEPRODUTO C"
      " join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU"
      " join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO where G.CODIGOPRODUTO = 'ECF020'";
  std::string Rotulo;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    auto* Combo = dynamic_cast<TWinControl*>(T.FindComponent("DBLCBAtributoGrade1"));
    ASSERT_NE(Combo, nullptr);
    // The class name is needed here, because the local string of the same name hides the helper
    // function.
    Rotulo = CadProdutosECF::Rotulo(*Combo);
    // The insertion is started here and not in the helper, since the attribute has to be in the
    // record before the helper's save.
    T.Barra().BotaoInclue()->Click();
    Campo(T, "CalcAtributoGrade1").SetAsInteger(11);
    Insere(T, "ECF020", 0, false);
    Fecha(T);
  });
  AbreCadProdutos(nullptr, 0, false);
  EXPECT_EQ(Rotulo, "TAMANHO");
  // One key alone: the attribute chosen composes the item, and attribute 12 of the same type does
  // not.
  EXPECT_EQ(Sessao.Valor(Composicao), "11");
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADESPOSSIVEISPRODUTO where FK_TIPOSGRADE = 1"), "1");
}

// Each described grid type has its row in the "Grade" box; the rows left
// out leave no gap, neither in the box nor under it.
TEST_F(CadProdutosECF, LinhasDosTiposDeGradeSemLacuna) {
  // The balance box is needed as a landmark under the grid box. The entry operation puts it on the
  // screen, and the handler below uses it without testing for null.
  OperacaoEntrada(95);
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 1, 'TAMANHO', 'TAM')",
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (2, 1, 2, 'COR', 'COR')",
      "insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1)",
  });
  // Positions copied out while the screen is open, so that several openings can be compared after
  // their controls are gone. The defaults describe a screen with no attribute row and no grid box.
  struct TLayout {
    std::vector<std::string> Linhas;  // the captions of the attribute rows, in order
    int TopoPrimeira = -1, AlturaGrade = 0, TopoSaldo = 0, AlturaTela = 0;
  };
  // Opens the screen once with the given grid types and returns its layout. The types are SQL
  // text, a key or the word null, placed directly in the statement.
  const auto Mostra = [&](const char* Tipo1, const char* Tipo2) {
    Sessao.Executa({std::string("update CONFIGURACAOECF set FK_TIPOGRADE1 = ") + Tipo1 + ", FK_TIPOGRADE2 = " + Tipo2});
    RecarregaConfiguracaoLoja();
    TLayout L;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // A combo that is not on the screen is skipped, so the captions found are exactly the rows
      // present, first type before second.
      for (const char* Nome : {"DBLCBAtributoGrade1", "DBLCBAtributoGrade2"})
        if (auto* Combo = TDriverSemJanela::Procura<TWinControl>(F, Nome)) {
          L.Linhas.push_back(Rotulo(*Combo));
          // Only the first combo found sets the top, whichever type it belongs to.
          if (L.TopoPrimeira < 0) L.TopoPrimeira = Combo->Top();
        }
      // A missing box keeps the height of 0, which the case without types expects.
      if (auto* Grade = TDriverSemJanela::Procura<TControl>(F, "GbAtributosGrade")) L.AlturaGrade = Grade->Height();
      L.TopoSaldo = TDriverSemJanela::Procura<TControl>(F, "GbSaldoEstoque")->Top();
      L.AlturaTela = F.ClientHeight();
      // No insertion was started, so the screen can be closed without cancelling anything.
      F.SetModalResult(mrCancel);
    });
    AbreCadProdutos(nullptr, 0, false);
    return L;
  };
  // The layout with both rows is the reference the other layouts are measured against.
  const TLayout Duas = Mostra("1", "2");
  EXPECT_EQ(Duas.Linhas, (std::vector<std::string>{"TAMANHO", "COR"}));
  const TLayout Nenhuma = Mostra("null", "null");
  EXPECT_TRUE(Nenhuma.Linhas.empty());
  EXPECT_EQ(Nenhuma.AlturaGrade, 0);
  const struct {
    const char *Tipo1, *Tipo2, *Linha;
  } Casos[] = {{"1", "null", "TAMANHO"}, {"null", "2", "COR"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    const TLayout Uma = Mostra(C.Tipo1, C.Tipo2);
    EXPECT_EQ(Uma.Linhas, std::vector<std::string>{C.Linha});
    // The row for "COR" alone must move up to the place "TAMANHO" has when both are shown,
    // otherwise a gap would stay above it.
    EXPECT_EQ(Uma.TopoPrimeira, Duas.TopoPrimeira);
    // The height of one row, taken as the difference between the two boxes instead of a fixed
    // number of pixels.
    const int Linha = Duas.AlturaGrade - Uma.AlturaGrade;
    EXPECT_GT(Linha, 0);
    // A box with one row is taller than the row itself, since it also holds its frame. Equality
    // would mean that the box had lost it.
    EXPECT_LT(Linha, Uma.AlturaGrade);
    // What lies below moves up by exactly one row, and the line after this asks the same of the
    // screen's height. A smaller shift would leave an empty band.
    EXPECT_EQ(Duas.TopoSaldo - Uma.TopoSaldo, Linha);
    EXPECT_EQ(Duas.AlturaTela - Uma.AlturaTela, Linha);
    EXPECT_GT(Uma.TopoSaldo, Nenhuma.TopoSaldo);
  }
}

// Grid type 1 "TAMANHO" with product 1 composed of its attribute 11: the
// combo shows the reduced description, the description beside it; its extra
// button opens the grid type's registration on that type, whose answer (a
// grid type) it does not take: it keeps its attribute, read again, and
// lists what the registration added.
TEST_F(CadProdutosECFExistente, AtributoPelaDescricaoReduzidaECadastroDoTipo) {
  // The product's attribute is given by rows 51 and 61 only. No composition row is inserted, so
  // what the combo shows comes from the product's possible attributes.
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 1, 'TAMANHO', 'TAM')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1,"
      " 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2,"
      " 'PEQUENO', 'P')",
      "insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1) values (1, 1, 1)",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (51, 1, 1)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
      " values (61, 11, 51)",
  });
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Mostrado, Chamadas;
  int Mantido = -1, Novo = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    auto& Combo = *TDriverSemJanela::Procura<TKvDbLookupComboBox>(F, "DBLCBAtributoGrade1");
    // Records the combo's text and the description beside it as one string. It is called three
    // times: on opening, after the extra button and after a new attribute is typed.
    const auto Exibe = [&] { Mostrado.push_back(Combo.LeText() + " " + Combo.EditAssociado()->Text()); };
    Exibe();
    T.Barra().BotaoAltera()->Click();
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsEdit);
    // The registration renames the attribute and adds another; it answers
    // its grid type, here a key attribute 12 also has.
    DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
      Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
      Sessao.Executa({"update ATRIBUTOSTIPOSGRADE set DESCRICAO = 'GRANDÃO', DESCRICAOREDUZIDA = 'GG' where PK = 11",
                      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
                      " values (13, 1, 3, 'MÉDIO', 'M')"});
      // The answer is deliberately a key that exists among the attributes too. If the combo took
      // it, the field would become 12, "PEQUENO"; the test expects it to stay at 11.
      return 12;
    });
    Combo.ClickBtnAdicional();
    // The real opener goes back at once, because the replacement holds references to locals of
    // this handler's scope and of the test.
    DefineAberturaRotinas(AbreRotinaPorNome);
    Mantido = Campo(T, "CalcAtributoGrade1").AsInteger();
    // Same attribute, but its texts must have been read again: "GG GRANDÃO" in place of "G
    // GRANDE".
    Exibe();
    // Typing is simulated in three steps: focus enters the combo, the text is set, and focus goes
    // elsewhere. Leaving is what turns the text into a key, so the field is read only after the
    // focus has moved.
    T.FocusControl(Combo.Edit());
    // Only the attribute added by the registration has this reduced description, so reaching key
    // 13 proves that the combo's list was refreshed.
    Combo.AtribuiText("M");
    T.FocusControl(T.ControleDoCampo("DescricaoAlternativa"));
    Novo = Campo(T, "CalcAtributoGrade1").AsInteger();
    Exibe();
    T.Barra().BotaoGrava()->Click();
    EXPECT_EQ(T.DataSet().State(), TDataSetState::dsBrowse) << ::testing::PrintToString(Roteiro.Textos());
    Fecha(T);
  });
  AbreCadProdutos(nullptr, 1, false);
  EXPECT_EQ(Chamadas, std::vector<std::string>{"AbreCadTiposGrade 1"});
  EXPECT_EQ(Mostrado, (std::vector<std::string>{"G GRANDE", "GG GRANDÃO", "M MÉDIO"}));
  EXPECT_EQ(Mantido, 11);
  EXPECT_EQ(Novo, 13);
  // The new attribute replaces the old one under the same grid type; "11,13" would mean that it
  // had been added beside it.
  EXPECT_EQ(Sessao.Valor("select list(A.FK_ATRIBUTOSTIPOSGRADE) from ATRIBUTOSGRADEPOSSIVIESPRODUTO A"
                         " join GRADESPOSSIVEISPRODUTO G on G.PK = A.FK_GRADESPOSSIVEISPRODUTO where G.FK_PRODUTO = 1"),
            "13");
}

// Product 1 composed of "GRANDE" of grid type 1 and "AZUL" of grid type 2:
// clearing or changing the first attribute on a change writes its row and
// rebuilds the item's composition from the attributes left.
TEST_F(CadProdutosECFExistente, AtributoLimpoRecriaAComposicao) {
  // The first case clears the attribute and the second swaps 11 for 12. In both, attribute 21 of
  // the second type must survive untouched.
  const struct {
    const char* Texto;       // typed in the attribute combo of grid type 1 (a reduced description)
    const char* Atributos;   // attribute rows of the product
    const char* Composicao;  // attributes composing item 11
  } Casos[] = {{"", "21", "21"}, {"P", "12,21", "12,21"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    Sessao.Executa({
        "delete from COMPOSICAOGRADEPRODUTO", "delete from GRADESPOSSIVEISPRODUTO",
        "update or insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values"
        " (1, 1, 1, 'TAMANHO', 'TAM') matching (PK)",
        "update or insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values"
        " (2, 1, 2, 'COR', 'COR') matching (PK)",
        "update or insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values"
        " (11, 1, 1, 'GRANDE', 'G') matching (PK)",
        "update or insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values"
        " (12, 1, 2, 'PEQUENO', 'P') matching (PK)",
        "update or insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values"
        " (21, 2, 1, 'AZUL', 'AZ') matching (PK)",
        "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1, FK_TIPOGRADE2) values (1, 1, 1, 2)"
        " matching (PK)",
        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (51, 1, 1)",
        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (52, 1, 2)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
        " values (61, 11, 51)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
        " values (62, 21, 52)",
        "insert into COMPOSICAOGRADEPRODUTO (PK, FK_GRADEPRODUTO, FK_ATRIBUTOSGRADEPOSSIVEISPRODU) values (71, 11, 61)",
        "insert into COMPOSICAOGRADEPRODUTO (PK, FK_GRADEPRODUTO, FK_ATRIBUTOSGRADEPOSSIVEISPRODU) values (72, 11, 62)",
    });
    RecarregaConfiguracaoLoja();
    int Mostrado = -1;
    bool Gravou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      // Read before the change, to show that the combo starts from the stored attribute 11 in both
      // cases.
      Mostrado = Campo(T, "CalcAtributoGrade1").AsInteger();
      T.Barra().BotaoAltera()->Click();
      auto& Combo = *TDriverSemJanela::Procura<TKvDbLookupComboBox>(F, "DBLCBAtributoGrade1");
      T.FocusControl(Combo.Edit());
      // An empty text clears the attribute. As above, the focus must leave the combo for the text
      // to take effect.
      Combo.AtribuiText(C.Texto);
      T.FocusControl(T.ControleDoCampo("DescricaoAlternativa"));
      T.Barra().BotaoGrava()->Click();
      // Back in browse state means that the save was accepted; a refused one leaves the product in
      // edit.
      Gravou = T.DataSet().State() == TDataSetState::dsBrowse;
      EXPECT_TRUE(Gravou) << ::testing::PrintToString(Roteiro.Textos());
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Mostrado, 11);
    EXPECT_EQ(Sessao.Valor("select list(FK_ATRIBUTOSTIPOSGRADE) from (select A.FK_ATRIBUTOSTIPOSGRADE from"
                           " ATRIBUTOSGRADEPOSSIVIESPRODUTO A join GRADESPOSSIVEISPRODUTO G"
                           " on G.PK = A.FK_GRADESPOSSIVEISPRODUTO where G.FK_PRODUTO = 1 order by 1)"),
              C.Atributos);
    // Checks the item's composition apart from the product's attributes, since one could be right
    // while the other still had the old links.
    EXPECT_EQ(Sessao.Valor("select list(FK_ATRIBUTOSTIPOSGRADE) from (select A.FK_ATRIBUTOSTIPOSGRADE from"
                           " COMPOSICAOGRADEPRODUTO C join ATRIBUTOSGRADEPOSSIVIESPRODUTO A"
                           " on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU where C.FK_GRADEPRODUTO = 11 order by 1)"),
              C.Composicao);
    // The join above drops rows whose link is null, so it would not notice a composition row that
    // was emptied instead of deleted. This count does.
    EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO where FK_ATRIBUTOSGRADEPOSSIVEISPRODU is null"),
              "0");
  }
}

// The store's required cost, margin and NCM; the check-digit button only
// while editing a barcode type with a digit; the price typed on a product
// without price rows creates the store table's row, dated today (saved
// only when nothing required is missing).
TEST_F(CadProdutosECFExistente, ObrigatoriosDigitoEPrecoNovo) {
  // The first case requires everything and leaves the NCM empty, so the save is refused. The
  // second requires nothing and uses a barcode type with a check digit, so the price is stored.
  const struct {
    const char* Exige;
    int TipoBarras;
    bool Digito;         // the check-digit button usable while altering
    // "null" is what list() gives over no rows: the price typed was not stored. It differs from
    // "nenhuma", the answer when a query returns no row at all.
    const char* Precos;  // the product's price rows after the save
  } Casos[] = {{"S", 1, false, "null"}, {"N", 2, true, "1 6.000000 M"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Exige);
    const std::string Exige = std::string("'") + C.Exige + "'";
    // The price rows are removed too, so the price typed later has no row to change and must
    // create one.
    Sessao.Executa({"update CONFIGURACAOLOJA set OBRIGATORIOPRECOCUSTOPROD = " + Exige +
                        ", OBRIGATORIOMARKUPPRODUTO = " + Exige,
                    "update CONFIGURACAOGERAL set OBRIGATORIONCMPRODUTO = " + Exige,
                    "update PRODUTOS set FK_TIPOCODIGOBARRAS = " + std::to_string(C.TipoBarras),
                    "delete from PRECOVENDA"});
    RecarregaConfiguracaoLoja();
    std::vector<bool> Obrigatorios;
    // Both start with the opposite of what is expected, so neither check can pass unless the
    // handler has read the button.
    bool DigitoConsulta = true, DigitoEdicao = !C.Digito;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      for (const char* Nome : {"DbENPrecoCusto", "DBENMargemLucro"})
        Obrigatorios.push_back(TDriverSemJanela::Procura<TKvDbEditNum>(F, Nome)->Kovra()->Obrigatorio());
      // The NCM is a lookup combo and the two before it are numeric edits, so it is searched
      // separately. The order of the three does not matter, as they are expected to be equal.
      Obrigatorios.push_back(
          TDriverSemJanela::Procura<TKvDbLookupComboBox>(F, "DbLCBClassFiscal")->Kovra()->Obrigatorio());
      auto* Digito = TDriverSemJanela::Procura<TControl>(F, "SBDigitoCodigoBarras");
      ASSERT_NE(Digito, nullptr);
      // Before the change starts the button must be disabled in both cases, even for the type with
      // a digit.
      DigitoConsulta = Digito->Enabled();
      T.Barra().BotaoAltera()->Click();
      DigitoEdicao = Digito->Enabled();
      auto& Preco = *TDriverSemJanela::Procura<TKvDbEditNum>(F, "DbENValorVenda");
      T.FocusControl(&Preco);
      // Set on the control and followed by a change of focus, as a user would do it, so that the
      // price passes through the control's exit and not straight into the field.
      Preco.AtribuiAsFloat(6);
      T.FocusControl(T.ControleDoCampo("DescricaoAlternativa"));
      T.Barra().BotaoGrava()->Click();
      // In the first case the product is still in edit here, so this also cancels the refused
      // change. In the second it only closes the screen.
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 1, false);
    const bool Exigidos = std::string(C.Exige) == "S";
    EXPECT_EQ(Obrigatorios, std::vector<bool>(3, Exigidos));
    EXPECT_FALSE(DigitoConsulta);
    EXPECT_EQ(DigitoEdicao, C.Digito);
    // The new row goes to table 1, the store's own, although table 3 has the lower code. The date
    // condition belongs to the check: a row dated otherwise would be left out and give "null".
    EXPECT_EQ(Sessao.Valor("select list(FK_TABELAPRECOVENDA || ' ' || VALOR || ' ' || TIPOATUALIZACAO) from"
                           " PRECOVENDA where FK_PRODUTOS = 1 and DATAATUALIZACAO = current_date"),
              C.Precos);
  }
}

// Leaving a changed NCM searches its CEST automatically: one CEST is taken
// without a list, several are listed to pick from; the NCM's tax data are
// not offered, and leaving the NCM unchanged searches nothing.
TEST_F(CadProdutosECFExistente, SaidaDoNCMBuscaOCEST) {
  // The CEST rows hold only the beginning of an NCM, so '3815' must be found from '3815.00.00'.
  // One row matches the first NCM and two match the second. The first NCM also has a rate of 12
  // against the product's 18, which would show if its tax data were applied.
  Sessao.Executa({
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO, ALIQUOTAICMS) values (1, '3815.00.00', 'ADITIVOS', 12)",
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (2, '8708.00.00', 'PARTES')",
      "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '3815', 'Aditivos')",
      "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (2, '0107500', '8708', 'Partes')",
      "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (3, '0107600', '8708', 'Outras partes')",
      "update PRODUTOS set ALIQUOTAICMS = 18 where PK = 1",
  });
  // The cases run in this order within a single change. The third sets the NCM the second has
  // already set, so nothing changes, no list opens and the CEST picked before remains.
  const struct {
    int NCM;
    bool Lista;          // the CEST list shown, its row 3 picked
    const char* CEST;
  } Casos[] = {{1, false, "0100100"}, {2, true, "0107600"}, {2, false, "0107600"}};
  std::vector<std::string> CEST;
  std::vector<size_t> Listas;
  double Aliquota = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    T.Barra().BotaoAltera()->Click();
    for (const auto& C : Casos) {
      // The driver counts the windows shown since the start, so each case takes the difference
      // from this point.
      const size_t Antes = Janelas.Mostrados().size();
      // A second handler is registered while the first is running, because the list opens inside
      // the change of focus below. It is added only when a list is expected.
      if (C.Lista) Janelas.QuandoAbrir([](TCustomForm& L) {
        auto& Lista = dynamic_cast<TSelCEST&>(L);
        // Moves the list's cursor to the CEST of key 3, code 0107600, before the double click acts
        // on the current row.
        for (Lista.cdsBuscaCEST.First(); Lista.cdsBuscaCEST.FieldByName("iPkCEST").AsInteger() != 3;)
          Lista.cdsBuscaCEST.Next();
        Lista.DBGCEST->OnDblClick(Lista.DBGCEST);
        TDriverSemJanela::Clica(*Lista.BtnConfirma);
      });
      // The focus has to be on the NCM before its value changes, otherwise moving to the
      // description would not be an exit from the NCM and no search would start.
      T.FocusControl(T.ControleDoCampo("FK_ClassificacaoFiscalIPI"));
      Campo(T, "FK_ClassificacaoFiscalIPI").SetAsInteger(C.NCM);
      T.FocusControl(T.ControleDoCampo("DescricaoAlternativa"));
      Listas.push_back(Janelas.Mostrados().size() - Antes);
      CEST.push_back(Campo(T, "CEST").AsString());
    }
    // Read before closing, because the change is cancelled and nothing of it reaches the database.
    Aliquota = Campo(T, "AliquotaIcms").AsFloat();
    Fecha(T);
  });
  AbreCadProdutos(nullptr, 1, false);
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Listas.at(I), Casos[I].Lista ? 1u : 0u);
    EXPECT_EQ(CEST.at(I), Casos[I].CEST);
  }
  // Still the product's own rate and not the 12 of the first NCM.
  EXPECT_DOUBLE_EQ(Aliquota, 18);
  const std::vector<std::string> Textos = Roteiro.Textos();
  // The question must be missing from everything shown during the test, not merely answered with
  // no.
  EXPECT_EQ(std::find(Textos.begin(), Textos.end(), "Deseja atribuir Dados da Classificação Fiscal ?"), Textos.end());
}

// Leaving the barcode: another product's is refused and keeps the focus; a
// free one of 13 digits makes the type EAN-13 and goes to the grid item.
TEST_F(CadProdutosECFExistente, SaidaDoCodigoDeBarras) {
  // Product 2 exists only to hold the barcode that product 1 is refused.
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA) values"
                  " (2, 1, 'ECF200', 'ARRUELA', 7891000100103)"});
  // The refused case comes first and is cancelled, so the second starts from the same stored
  // product, with barcode type 1.
  const struct {
    // Thirteen digits do not fit in 32 bits, hence the wide integer here and the large-integer
    // call on the field.
    int64_t Barras;
    const char* Mensagens;  // shown, joined by "|"
    bool Foco;              // kept on the barcode
    int Tipo;
    const char* NoItem;     // the grid item has it after the save: "1"
  } Casos[] = {{7891000100103, "Código já existe", true, 1, "0"}, {7891000300107, "", false, 2, "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Barras);
    std::string Mensagens;
    bool Foco = false;
    int Tipo = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      T.Barra().BotaoAltera()->Click();
      // The script keeps the texts of earlier cases, so only those after this position belong to
      // this exit.
      const size_t Antes = Roteiro.Textos().size();
      TWinControl* Barras = T.ControleDoCampo("CodigoBarra");
      T.FocusControl(Barras);
      Campo(T, "CodigoBarra").SetAsLargeInt(C.Barras);
      T.FocusControl(T.ControleDoCampo("DescricaoAlternativa"));
      for (size_t I = Antes; I < Roteiro.Textos().size(); ++I)
        Mensagens += (Mensagens.empty() ? "" : "|") + Roteiro.Textos()[I];
      // A refused exit must leave the barcode as the active control, although the focus was sent
      // to the description.
      Foco = T.ActiveControl() == Barras;
      Tipo = Campo(T, "FK_TipoCodigoBarras").AsInteger();
      // Only the accepted barcode is saved. The refused one is cancelled with the change, so it
      // must not reach the item.
      if (!C.Foco) T.Barra().BotaoGrava()->Click();
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Mensagens, C.Mensagens);
    EXPECT_EQ(Foco, C.Foco);
    EXPECT_EQ(Tipo, C.Tipo);
    // The barcode was typed on the product; finding it on item 11 shows that the save carried it
    // over to the grid item.
    EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where PK = 11 and CODIGOBARRA = " +
                           std::to_string(C.Barras)),
              C.NoItem);
  }
}

// A failure writing the opening entry, or the grid item's attribute links,
// leaves nothing of the product.
TEST_F(CadProdutosECF, FalhaNoLancamentoOuNaComposicaoNaoGravaOProduto) {
  OperacaoEntrada(95);
  // The exception belongs to the database and is raised by the triggers the cases create. The
  // grant lets whichever user the program connects as run into it.
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 1, 'TAMANHO', 'TAM')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1,"
      " 'GRANDE', 'G')",
      "insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1) values (1, 1, 1)",
      "create exception E_RECUSA 'Gravação recusada'",
      "grant usage on exception E_RECUSA to public",
  });
  RecarregaConfiguracaoLoja();
  // Triggers accumulate over the cases. In the second the entry trigger is still there, but a
  // quantity of 0 writes no entry, so only the composition refuses. The third adds none and
  // provokes both at once.
  const struct {
    const char* Recusa;  // the trigger added, which refuses; the earlier ones stay
    double Quantidade;
    int Atributo;
  } Casos[] = {{"T_RECUSA_LANCAMENTO for LANCAMENTOESTOQUE before insert", 12, 0},
               {"T_RECUSA_COMPOSICAO for COMPOSICAOGRADEPRODUTO before update", 0, 11},
               // Both refuse: one message.
               {nullptr, 12, 11}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Recusa ? C.Recusa : "ambos");
    if (C.Recusa) Sessao.Executa({std::string("create trigger ") + C.Recusa + " as begin exception E_RECUSA; end"});
    bool Inserindo = false;
    // Texts of earlier cases stay in the script, so the count below starts from here.
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      T.Barra().BotaoInclue()->Click();
      // A value of 0 stands for no attribute, which keeps the composition trigger out of the first
      // case.
      Campo(T, "CalcAtributoGrade1").SetAsInteger(C.Atributo);
      Insere(T, "ECF030", C.Quantidade, false);
      // After the refusal the screen must still be inserting and must not have added the product
      // to the label list.
      Inserindo = T.Barra().Modo() == 1 && T.cdsImpressaoEtiquetas.IsEmpty();
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 0, false);
    EXPECT_TRUE(Inserindo);
    const std::vector<std::string> Textos = Roteiro.Textos();
    // Exactly one message is expected, also when both writes would fail: the first failure ends
    // the save, so the second is not reported as well.
    EXPECT_EQ(std::count_if(Textos.begin() + static_cast<long>(Antes), Textos.end(),
                            [](const std::string& T) { return T.find("Gravação recusada") != std::string::npos; }),
              1);
    // Whole tables are counted, which works because no case leaves a row behind. For the same
    // reason the code ECF030 can be used again in each case.
    for (const char* Tabela : {"PRODUTOS", "GRADEPRODUTO", "PRECOVENDA", "LANCAMENTOESTOQUE", "GRADESPOSSIVEISPRODUTO",
                               "COMPOSICAOGRADEPRODUTO"})
      EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ") + Tabela), "0") << Tabela;
  }
}

// A save the database refuses loses nothing: with the opening entry refused
// after the product was applied, the product stays in insertion as typed;
// once the refusal is gone, Grava again stores the product, its grid item and
// one opening entry.
TEST_F(CadProdutosECF, GravacaoRecusadaGuardaOProdutoParaANovaTentativa) {
  OperacaoEntrada(95);
  // The trigger refuses only while its control table has a row. Deleting that row lifts the
  // refusal while the screen is open, with the trigger left in place.
  Sessao.Executa({
      "create exception E_RECUSA 'Gravação recusada'",
      "grant usage on exception E_RECUSA to public",
      "create table RECUSA_LANCAMENTO (RECUSA integer)",
      "grant select on RECUSA_LANCAMENTO to public",
      "insert into RECUSA_LANCAMENTO values (1)",
      "create trigger T_RECUSA_LANCAMENTO for LANCAMENTOESTOQUE before insert as begin"
      " if (exists (select 1 from RECUSA_LANCAMENTO)) then exception E_RECUSA; end",
  });
  // Gives the three counts as one text with a space after each, so the expected strings end in a
  // space too.
  const auto Contagens = [this] {
    std::string Texto;
    for (const char* Tabela : {"PRODUTOS", "GRADEPRODUTO", "LANCAMENTOESTOQUE"})
      Texto += Sessao.Valor(std::string("select count(*) from ") + Tabela) + " ";
    return Texto;
  };
  std::string DepoisDaRecusa, CodigoMantido;
  bool Inserindo = false, Gravou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    // The save inside this call is refused, so the helper returns with the product still in
    // insertion.
    Insere(T, "ECF040", 12);
    // Counted before the second attempt, to show that the product applied ahead of the refused
    // entry was undone with it.
    DepoisDaRecusa = Contagens();
    Inserindo = T.Barra().Modo() == 1 && T.cdsImpressaoEtiquetas.IsEmpty();
    CodigoMantido = Campo(T, "CodigoProduto").AsString();
    Sessao.Executa({"delete from RECUSA_LANCAMENTO"});
    // No field is typed again: the second save has to work with what the screen kept.
    T.Barra().BotaoGrava()->Click();
    // The label row appears only with a successful save, so one row also shows that the first
    // attempt added none.
    Gravou = T.cdsImpressaoEtiquetas.RecordCount() == 1;
    Fecha(T);
  });
  AbreCadProdutos(nullptr, 0, false);
  EXPECT_EQ(DepoisDaRecusa, "0 0 0 ");
  EXPECT_TRUE(Inserindo);
  EXPECT_EQ(CodigoMantido, "ECF040");
  EXPECT_TRUE(Gravou);
  const std::vector<std::string> Textos = Roteiro.Textos();
  // One refusal in the whole test, so the second save must not report it again.
  EXPECT_EQ(std::count_if(Textos.begin(), Textos.end(),
                          [](const std::string& T) { return T.find("Gravação recusada") != std::string::npos; }),
            1);
  // One of each: the repeated save must not store the product, its item or its entry twice.
  EXPECT_EQ(Contagens(), "1 1 1 ");
  EXPECT_EQ(Sessao.Valor("select L.QUANTIDADE from LANCAMENTOESTOQUE L join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
                         " where G.CODIGOPRODUTO = 'ECF040'"),
            "12.000000");
}

// An invoice item's product on the counter-sale screen: prefilled, without
// the supplier, a barcode without digits as none and an origin of 0 as the
// default 1; the save closes the screen answering the new grid item.
TEST_F(CadProdutosECF, ProdutoDoItemDaNota) {
  // The supplier is registered so that the key 7 passed below is a real one. The missing link at
  // the end is then the screen's choice and not the result of an unknown supplier.
  Sessao.Executa({"update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = 'C' where FK_EMPRESAS = 1",
                  "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (7, 1, 7, 'AÇO SA', 'S')"});
  RecarregaConfiguracaoLoja();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadProdutosECF&>(F);
    // The screen opens already inserting and filled in, so the insertion button is not clicked
    // here.
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    // The code was passed as "adt001" and is expected in capitals.
    EXPECT_EQ(Campo(T, "CodigoProduto").AsString(), "ADT001");
    // Cut to 60 characters: the 8 of "ADITIVO " and 52 of the 72 letters that follow. The full
    // description keeps all 80, which is checked after the save.
    EXPECT_EQ(Campo(T, "DescricaoAlternativa").AsString(), "ADITIVO " + std::string(52, 'X'));
    EXPECT_EQ(Campo(T, "CodigoBarra").AsLargeInt(), 0);
    EXPECT_EQ(Campo(T, "FK_OrigemMercadoria").AsInteger(), 1);
    EXPECT_NEAR(Campo(T, "PrecoCusto").AsFloat(), 2.5, 1e-9);
    Campo(T, "FK_TipoCodigoBarras").SetAsInteger(1);
    // There is no closing step after this click, since the save itself must close the screen. In
    // an ordinary insertion the screen would go on to the next product.
    T.Barra().BotaoGrava()->Click();
  });
  // Returns after the screen has closed, with the key of the new grid item and not the product's.
  // The arguments include unit 5, the cost of 2.5 and supplier 7.
  const int Item = CadastraProdutoDoItemXML(nullptr, "adt001", "ADITIVO " + std::string(72, 'X'), "SEM GTIN", 5, "", "",
                                            0, 1, 2.5, 7);
  EXPECT_EQ(std::to_string(Item), Sessao.Valor("select G.PK from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                                               " where P.CODIGOPRODUTO = 'ADT001'"));
  // Active, so that the lookups of active items find it.
  EXPECT_EQ(Sessao.Valor("select G.ATIVO || P.ATIVO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                         " where P.CODIGOPRODUTO = 'ADT001'"),
            "SS");
  // The length of 80 shows that only the alternative description was shortened. The item's unit
  // serves for both stock and purchase.
  EXPECT_EQ(Sessao.Valor("select char_length(DESCRICAO) || ' ' || FK_UNIDADEESTOQUE || ' ' || FK_UNIDADECOMPRA"
                         " from PRODUTOS where CODIGOPRODUTO = 'ADT001'"),
            "80 5 5");
  // Supplier 7 was passed, yet no row links it to the product.
  EXPECT_EQ(Sessao.Valor("select count(*) from FORNECEDORPRODUTO"), "0");
}

// "Eti&quetas" before any insertion: an empty list with the current product.
TEST_F(CadProdutosECFExistente, EtiquetasSemInclusoes) {
  int Produto = -1, Etiquetas = -1;
  // Three windows open one inside the other, and their handlers are registered in the order of
  // opening: the product screen, the grid dialog and the label list.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto* Botao = dynamic_cast<TControl*>(F.FindComponent("BtnEtiquetas"));
    ASSERT_NE(Botao, nullptr);
    // This click returns only after the label list has closed, so the two handlers below have
    // finished before the screen is told to close.
    TDriverSemJanela::Clica(*Botao);
    F.SetModalResult(mrCancel);
  });
  // The product's grid dialog comes first, as the list shows; left with "&Sair".
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // The cast to a reference throws if another window arrives here, so it also checks the order
    // in which the windows open.
    auto& Grade = dynamic_cast<TSelQtdesGradeProdutos&>(F);
    TDriverSemJanela::Clica(*Grade.BtnSair);
  });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Selecao = dynamic_cast<TSelImpEtiquetaProdutos&>(F);
    // Both values are copied while the window exists, as it is gone by the time they are compared.
    Produto = Selecao.PkProduto;
    Etiquetas = Selecao.cdsSelecaoEtiquetas.RecordCount();
    F.SetModalResult(mrCancel);
  });
  AbreCadProdutos(nullptr, 1, false);
  EXPECT_EQ(Produto, 1);
  EXPECT_EQ(Etiquetas, 0);
}

}  // namespace
