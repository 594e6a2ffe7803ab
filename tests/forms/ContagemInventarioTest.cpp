// The inventory count dialogs driven by keys and clicks over a real
// database: each count posts through the stock engine and the balance, value
// and average read back from P_SaldoEstoqueProduto are the hand-worked ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/CadInventario.h"
#include "forms/estoque/LctoInventario.h"
#include "forms/estoque/LctoInventarioLote.h"
#include "forms/estoque/LctoInventarioSerie.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 91 (own) with its entry and exit operations; variant P1 in UN with
// balance 10 and value 60,00 on 10/01/2027 (average 6).
const std::vector<std::string> Base{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'Unidade')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'PROPRIO', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRA', 'E', 901, 'N')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAI', 'S', 901, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (1, 1, 'P1', 'PARAFUSO', 1, 1, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO, FK_UNIDADEMEDIDA) values (1, 1, 911, 1, '2027-01-10', 10, 60, 'N', 1)",
    "alter sequence G_LANCAMENTOESTOQUE restart with 100",
};

// P2 under lot control: lots A 5 (valid to 2028), B 3 (no validity) and V 4
// (expired on 01/01/2027) in stock 91, entered at 2,00 each (value 24,00).
const std::vector<std::string> Lotes{
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE, CONTROLALOTEPRODUTO) values (2, 1, 'P2', 'TINTA', 1, 1, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 2, 'P2', 'TINTA', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (21, 1, 2, 'A', '2028-01-01')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (22, 1, 2, 'B')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (23, 1, 2, 'V', '2027-01-01')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO, FK_UNIDADEMEDIDA) values (2, 1, 911, 2, '2027-01-10', 12, 24, 'N', 1)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, ORDEMLANCAMENTO, QUANTIDADE,"
    " ENTRADASAIDA) values (1, 21, 2, 901, 1, 5, 'E')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, ORDEMLANCAMENTO, QUANTIDADE,"
    " ENTRADASAIDA) values (2, 22, 2, 901, 1, 3, 'E')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, ORDEMLANCAMENTO, QUANTIDADE,"
    " ENTRADASAIDA) values (3, 23, 2, 901, 1, 4, 'E')",
    "alter sequence G_MOVTOLOTEPRODUTO restart with 100",
};

// P3 under serial control: S1, S2 and S3 entered into stock 91 at 10,00 each;
// S4 and S5 registered, not in stock.
std::vector<std::string> Series() {
  // Opens with the product, its variant and one entry movement of 3 units worth 30,00; the serial
  // rows added below hang from that variant and movement 3. Base has to be in place first, since
  // the rows use its unit 1 and operation 911.
  std::vector<std::string> C{
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE,"
      " CONTROLAESTOQUE, CONTROLANUMEROSERIE) values (3, 1, 'P3', 'MOTOR', 1, 1, 'S', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (3, 3, 'P3', 'MOTOR', 'S')",
      "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
      " QUANTIDADE, VALORTOTAL, INVENTARIO, FK_UNIDADEMEDIDA) values (3, 1, 911, 3, '2027-01-10', 3, 30, 'N', 1)",
  };
  // Three of the five numbers get an entry row, matching the quantity 3 of movement 3. S4 and S5
  // have no movement, so a count can list them as extras.
  for (int I = 1; I <= 5; ++I) {
    const std::string N = std::to_string(I);
    // The key is built as text, a 3 followed by the counter: I = 4 gives key 34, number S4 and
    // identifier MOTOR 4. The entry row below composes the same key, so both must change together.
    C.push_back("insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO) values (3" +
                N + ", 3, 'S" + N + "', 'MOTOR " + N + "', 'S')");
    if (I <= 3)
      C.push_back(
          "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO, ENTRADASAIDA)"
          " values (" +
          N + ", 3, 3" + N + ", 'E')");
  }
  // Rows posted later through the generator start from 100, clear of the keys 1 to 3 written by
  // hand above.
  C.push_back("alter sequence G_MOVTONUMEROSERIEPRODUTO restart with 100");
  return C;
}

// Five days after the opening entries of 10/01/2027 and after lot V expired on 01/01/2027, while
// lot A is still valid. The balance queries, the expected texts and the typed dates repeat this
// day as literals, so moving it means changing those too.
const TDateTime DataContagem = EncodeDate(2027, 1, 15);

// Common ground of the count tests: a session over a fresh set of rows, the driver that acts on
// windows as they open, and readers that turn the posted rows into short strings. A derived
// fixture chooses the transport and nothing else has to differ between local and server runs.
class ContagemInventarioBase : public ::testing::Test {
protected:
  // The transport can't change after construction, which is why each derived fixture passes its
  // own here.
  explicit ContagemInventarioBase(TTransporte Transporte) : Sessao("ADMINISTRADOR", Transporte) {}
  // Loads just the rows of P1 and the stock. Tests that count lots or serial numbers add Lotes or
  // Series() themselves, after this, because those rows refer to the stock, unit and operations
  // inserted here.
  void SetUp() override { Sessao.Executa(Base); }

  static TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }
  // The text typed over the control's, then the focus sent to Destino.
  static void Digita(TCustomForm& F, const std::string& Nome, const std::string& Texto, const std::string& Destino) {
    // The control is clicked first so that it has the focus when the keys arrive; the driver's
    // Digita takes no target and types into whatever is focused.
    TWinControl& C = Controle(F, Nome);
    Driver::Clica(C);
    // The existing text is selected so that the typed one replaces it instead of being added to
    // it. A control that is neither kind gets no selection, and the text is typed as it stands.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
      Edit->SelectAll();
    Driver::Digita(Texto);
    // Leaving the field is part of the input: tests read totals, types and refusals right after
    // this call, so Destino must be a control other than Nome.
    Driver::Clica(Controle(F, Destino));
  }
  static std::string Texto(TCustomForm& F, const std::string& Nome) {
    // The cast is to a reference, so a control that is not an edit throws std::bad_cast instead of
    // returning an empty text. Blanks around the text are trimmed, which lets the expected strings
    // be written without padding.
    return Utf8::Apara(dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text());
  }
  // What a caller of the dialogs would hand over for P1, written by hand to agree with Base: 10
  // units, 60,00 in value, 60 / 10 = 6 on average. The dialog compares the count with these
  // figures, so a change in Base has to be repeated here.
  TDadosContagem Dados() const {
    return {.Produto = {.CodigoProduto = "P1",
                        .DescricaoProduto = "PARAFUSO",
                        .Unidade = "UN",
                        .Saldo = TDecimal(10, 0),
                        .GradeProduto = 1,
                        .UnidadeMedida = 1,
                        .OperacaoEntrada = 911,
                        .OperacaoSaida = 912,
                        .Data = DataContagem,
                        .Observacao = "Ajuste por Inventário"},
            .PrecoMedio = TDecimal::DeTexto("6.000000"),
            .ValorEstoque = TDecimal::DeTexto("60.00"),
            .Estoque = 901};
  }
  // Starts from P1's data and replaces what differs for P2, leaving unit, operations, date, note
  // and stock as they were. The balance 12 is 5 + 3 + 4 of the three lots, and 24,00 / 12 gives
  // the average 2.
  TDadosContagem DadosLote() const {
    TDadosContagem D = Dados();
    D.Produto.CodigoProduto = "P2";
    D.Produto.DescricaoProduto = "TINTA";
    D.Produto.Saldo = TDecimal(12, 0);
    D.Produto.GradeProduto = 2;
    D.PrecoMedio = TDecimal::DeTexto("2.000000");
    D.ValorEstoque = TDecimal::DeTexto("24.00");
    return D;
  }
  // The lot in row Linha (from 0) of the grid counted Texto through "Quantidade no Lote".
  void ContaLote(TCustomForm& F, int Linha, const std::string& Texto) {
    // Home before the steps down makes Linha independent of where an earlier call left the cursor.
    // The row is a position among the lots shown, so it shifts when a filter hides a lot or a new
    // one sorts in between.
    TWinControl& Grade = Controle(F, "DBGLoteProduto");
    Driver::Clica(Grade);
    Driver::Pressiona(Teclas::VK_HOME);
    for (int I = 0; I < Linha; ++I) Driver::Pressiona(Teclas::VK_DOWN);
    // Registered before Enter is pressed, because the quantity window opens, is filled in and
    // closes while that key press is still being handled. The text is captured by value, so the
    // handler owns its copy.
    Janelas.QuandoAbrir([Texto](TCustomForm& Valor) {
      EXPECT_EQ(Valor.Caption(), "Quantidade no Lote");
      Driver::Clica(Controle(Valor, "EdValor"));
      dynamic_cast<TCustomEdit&>(Controle(Valor, "EdValor")).SelectAll();
      Driver::Digita(Texto);
      Driver::Clica(Controle(Valor, "BtnConfirma"));
    });
    // Enter on the grid row opens the window that the handler above answers.
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  // Each lot's balance in stock 91, by number.
  std::vector<std::string> SaldosLotes() {
    // One string per lot, such as "A 6.000000", sorted by number, so a test compares all lots at
    // once and an unexpected extra lot fails too.
    std::vector<std::string> R;
    for (const auto& L : Sessao.Linhas("select L.NUMERO, V.SALDO from V_SALDOLOTEPRODUTO V join LOTEPRODUTO L"
                                       " on L.PK = V.FK_LOTEPRODUTO where V.FK_ESTOQUE = 901 order by L.NUMERO"))
      R.push_back(L[0] + " " + L[1]);
    return R;
  }
  // The lot rows of the inventory movements: movement's operation and quantity, lot, direction, quantity.
  std::vector<std::string> LinhasLote() {
    // The filter on INVENTARIO leaves out the opening entry of the lots, which is marked 'N'. The
    // quantity appears twice in each string: first the whole movement's, last the lot's own, as in
    // "912 0.000000 A E 1.000000".
    std::vector<std::string> R;
    for (const auto& L : Sessao.Linhas(
             "select E.FK_OPFISICAESTOQUE, E.QUANTIDADE, L.NUMERO, M.ENTRADASAIDA, M.QUANTIDADE from MOVTOLOTEPRODUTO M"
             " join LANCAMENTOESTOQUE E on E.PK = M.FK_LANCAMENTOESTOQUE join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO"
             " where E.INVENTARIO = 'S' order by L.NUMERO"))
      R.push_back(L[0] + " " + L[1] + " " + L[2] + " " + L[3] + " " + L[4]);
    return R;
  }
  TDadosContagem DadosSerie() const {
    // Three units at 10,00 make the 30,00. The balance 3 has to equal the count of serial numbers
    // with an entry row in Series(), as the dialog sets the listed numbers against it.
    TDadosContagem D = Dados();
    D.Produto.CodigoProduto = "P3";
    D.Produto.DescricaoProduto = "MOTOR";
    D.Produto.Saldo = TDecimal(3, 0);
    D.Produto.GradeProduto = 3;
    D.PrecoMedio = TDecimal::DeTexto("10.000000");
    D.ValorEstoque = TDecimal::DeTexto("30.00");
    return D;
  }
  // The serial number listed through the detail toolbar.
  static void ListaSerie(TCustomForm& F, const std::string& Numero) {
    // One full round of the detail toolbar per number: include, type, save. Calling it again for
    // the same number is allowed and is how the repeated code case is provoked.
    Driver::Clica(Controle(F, "BtnInclue"));
    auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBNumeroSerieProduto"));
    Driver::Clica(Combo);
    // Selecting first clears the way for the new number in case the box still shows a previous
    // one.
    Combo.SelecionaTexto();
    Driver::Digita(Numero);
    Driver::Clica(Controle(F, "BtnGravaItem"));
  }
  // The serial numbers in stock 91 and those the inventory movements carry
  // (operation, quantity, serial number, direction).
  std::string SeriesNoEstoque() {
    // Each number is followed by a blank, the last one included, so the expected text for the
    // opening stock is "S1 S2 S3 " with its trailing blank.
    std::string R;
    for (const auto& L : Sessao.Linhas("select N.NUMEROSERIE from V_NUMEROSERIEESTOQUE V join NUMEROSERIEPRODUTO N"
                                       " on N.PK = V.FK_NUMEROSERIEPRODUTO where V.FK_ESTOQUE = 901 order by 1"))
      R += L[0] + " ";
    return R;
  }
  std::vector<std::string> SeriesInventario() {
    // A movement gives one string for each serial number it carries, and the quantity repeated in
    // them is the movement's: an entry of 2 for S4 and S5 reads as two lines that both show
    // 2.000000.
    std::vector<std::string> R;
    for (const auto& L : Sessao.Linhas(
             "select E.FK_OPFISICAESTOQUE, E.QUANTIDADE, N.NUMEROSERIE, M.ENTRADASAIDA from MOVTONUMEROSERIEPRODUTO M"
             " join LANCAMENTOESTOQUE E on E.PK = M.FK_LANCAMENTOESTOQUE join NUMEROSERIEPRODUTO N"
             " on N.PK = M.FK_NUMEROSERIEPRODUTO where E.INVENTARIO = 'S' order by N.NUMEROSERIE"))
      R.push_back(L[0] + " " + L[1] + " " + L[2] + " " + L[3]);
    return R;
  }
  // Balance / value / average of P1 in stock 91 at the count's date.
  std::string Saldo() {
    // The date is a literal and must stay equal to DataContagem; with an earlier one the count's
    // own movements would fall outside the balance being checked.
    const TLinhas L = Sessao.Linhas(
        "select NSALDOATUALFISICO, NVALORTOTALESTOQUE, NPRECOMEDIO from P_SALDOESTOQUEPRODUTO(901, 1, 1, '2027-01-15',"
        " 'N', 'N')");
    // Access is through at(), so a query that returns no row throws and fails the test instead of
    // reading outside the list.
    return L.at(0).at(0) + " / " + L.at(0).at(1) + " / " + L.at(0).at(2);
  }
  // The inventory movements: operation, quantity, unit value, total, document, date.
  std::vector<std::string> Inventario() {
    // Ordered by key, that is by posting order, so the quantity movement comes before the value
    // movement of the same count. A null column appears as the word null, which tells a missing
    // unit value from a zero.
    std::vector<std::string> R;
    for (const auto& L : Sessao.Linhas("select FK_OPFISICAESTOQUE, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO,"
                                       " DATALANCAMENTO from LANCAMENTOESTOQUE where INVENTARIO = 'S' order by PK"))
      R.push_back(L[0] + " " + L[1] + " " + L[2] + " " + L[3] + " " + L[4] + " " + L[5]);
    return R;
  }

  // Members are built in this order and destroyed in reverse, so the session is there before the
  // window driver and the message script and outlives both.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The same tests' base with no network in between; the fixture for the real server differs by the
// transport and one extra reader.
class ContagemInventario : public ContagemInventarioBase {
protected:
  ContagemInventario() : ContagemInventarioBase(TTransporte::Local) {}
};

// Balance 10, value 60,00, average 6: each input, what it posts and the
// figures after it.
TEST_F(ContagemInventario, QuantidadeEValor) {
  // One entry in one field. Order matters, since a later entry may recompute a value typed before
  // it.
  struct Passo {
    const char* Campo;
    const char* Texto;
  };
  // A row of the table: the entries, what the dialog shows before confirming, whether the call
  // reports a posting, the movements written and the balance afterwards.
  struct Caso {
    const char* Nome;
    // Chooses the dialog opened: the valuation one, where a price is entered and no counted
    // quantity, or the full one with quantity and value.
    bool Valorizacao;
    std::vector<Passo> Passos;
    // A null TipoQtde means the field isn't looked at, as in the valuation case. An empty string
    // is different: the field is read and must be blank, because the quantity did not change.
    const char *TipoQtde, *TipoValor, *ValorApurado;
    bool Gravou;
    // In the form given by Inventario(); empty where confirming must write nothing.
    std::vector<std::string> Movimentos;
    const char* Depois;
  } Casos[] = {
      {"contado 12 a 7,00",
       false,
       {{"ENQtdeApurada", "12"}, {"ENPrecoUnitario", "7"}},
       "Entrada",
       "Entrada",
       "84,00",
       true,
       {"911 2.000000 null 0.00 Inventario 15/01/2027", "911 0.000000 null 12.00 Inventario 15/01/2027"},
       "12.000000 / 84.000000 / 7.000000"},
      {"contado 10 com valor digitado 50,00",
       false,
       {{"ENQtdeApurada", "10"}, {"ENValorEstoqueApurado", "50"}},
       "",
       "Saída",
       "50,00",
       true,
       {"912 0.000000 null 10.00 Inventario 15/01/2027"},
       "10.000000 / 50.000000 / 5.000000"},
      {"nada mudou", false, {{"ENQtdeApurada", "10"}}, "", "", "60,00", false, {}, "10.000000 / 60.000000 / 6.000000"},
      {"contado 7 sem preço",
       false,
       {{"ENQtdeApurada", "7"}},
       "Saída",
       "Saída",
       "0,00",
       true,
       {"912 3.000000 null 0.00 Inventario 15/01/2027", "912 0.000000 null 42.00 Inventario 15/01/2027"},
       "7.000000 / 0.000000 / 0.000000"},
      {"valorização a 6,50",
       true,
       {{"ENPrecoUnitario", "6,5"}},
       nullptr,
       "Entrada",
       "65,00",
       true,
       {"911 null 6.500000 5.00 Inventario 15/01/2027"},
       "10.000000 / 65.000000 / 6.500000"},
      {"preço sem mudança mantém o valor digitado",
       false,
       {{"ENPrecoUnitario", "6,5"},
        {"ENValorEstoqueApurado", "61"},
        {"ENPrecoUnitario", "6,5"},
        {"ENQtdeApurada", "10"}},
       "",
       "Entrada",
       "61,00",
       true,
       {"911 0.000000 null 1.00 Inventario 15/01/2027"},
       "10.000000 / 61.000000 / 6.100000"},
  };
  // The first case traced: 12 counted against 10 posts an entry of 2 with no value, which the
  // balance takes at the average 6, giving 60 + 12 = 72. The count is worth 12 x 7 = 84, so a
  // second entry of quantity 0 brings the missing 12,00. With 7 counted and no price, the exit of
  // 3 leaves 60 - 18 = 42, and an exit of 42,00 takes the value to 0.
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Puts the balance back to 10 / 60,00 / 6 before each case, so the cases don't build on one
    // another. The opening entry is marked 'N' and stays.
    Sessao.Executa({"delete from LANCAMENTOESTOQUE where INVENTARIO = 'S'"});
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // Checked before any typing: the dialog has to start from the figures in Dados(), shown with
      // three decimals for quantities and two for values.
      EXPECT_EQ(Texto(F, "ENSaldoEstoque"), "10,000");
      EXPECT_EQ(Texto(F, "ENValorEstoqueAtual"), "60,00");
      // Every entry leaves towards the note field, which takes no part in the calculation. In the
      // last case the price 6,5 is entered a second time after the value 61, and the value must
      // remain 61,00 because the price did not change.
      for (const Passo& P : C.Passos) Digita(F, P.Campo, P.Texto, "ECObservacao");
      if (C.TipoQtde) {
        EXPECT_EQ(Texto(F, "ECTipoLctoQtde"), C.TipoQtde);
      }
      EXPECT_EQ(Texto(F, "ECTipoLctoValor"), C.TipoValor);
      EXPECT_EQ(Texto(F, "ENValorEstoqueApurado"), C.ValorApurado);
      // Also the last action in the case where nothing changed: no cancel follows, so confirming
      // must end the dialog by itself, and the call then returns false.
      Driver::Clica(Controle(F, "BtnConfirma"));
    });
    // The handler above runs inside this call, which returns once the dialog has closed. That is
    // why it may hold references to the loop's variables.
    const bool Gravou =
        C.Valorizacao ? AbreLctoInventarioValorizacao(nullptr, Dados()) : AbreLctoInventario(nullptr, Dados());
    EXPECT_EQ(Gravou, C.Gravou);
    // Movements and balance are both compared: the first shows how the difference was split, the
    // second that the split adds up to the counted quantity and value.
    EXPECT_EQ(Inventario(), C.Movimentos);
    EXPECT_EQ(Saldo(), C.Depois);
  }
}

// A save the database refuses (an unknown operation) keeps the dialog open
// with what was typed and posts nothing.
TEST_F(ContagemInventario, GravacaoRecusadaMantemODialogo) {
  // A copy is altered, so the balance and average still match the database and the operation is
  // the single thing wrong.
  TDadosContagem D = Dados();
  // The entry operation is the one replaced because the count of 12 is above the balance of 10 and
  // therefore posts an entry; a bad exit operation would go unnoticed here.
  D.Produto.OperacaoEntrada = 999;
  bool Aberto = false;
  std::string Apurada;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "ENQtdeApurada", "12", "ECObservacao");
    Driver::Clica(Controle(F, "BtnConfirma"));
    // Read between confirm and cancel: mrNone means that confirming did not end the dialog. After
    // the cancel below the result would no longer tell.
    Aberto = F.ModalResult() == mrNone;
    Apurada = Texto(F, "ENQtdeApurada");
    // The refused save leaves the dialog waiting, so the handler must close it itself for the call
    // to return.
    Driver::Clica(Controle(F, "BtnCancela"));
  });
  EXPECT_FALSE(AbreLctoInventario(nullptr, D));
  EXPECT_TRUE(Aberto);
  EXPECT_EQ(Apurada, "12,000");
  EXPECT_TRUE(Inventario().empty());
  // Balance, value and average as they were before the attempt, so no half of the count was left
  // behind.
  EXPECT_EQ(Saldo(), "10.000000 / 60.000000 / 6.000000");
}

// Mode 0 by lot: A 5 -> 6 and B 3 -> 2 post one movement of quantity 0
// (type empty, the exit operation) with an entry of 1 on A and an exit of 1
// on B; nothing changed posts nothing.
TEST_F(ContagemInventario, LotesPorQuantidade) {
  Sessao.Executa(Lotes);
  // Filled inside the handler and compared after the dialog has returned, as are the other
  // captured texts in these tests.
  std::string Total, Tipo;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Lançamento Inventário - Quantidade de Estoque");
    EXPECT_TRUE(dynamic_cast<TCheckBox&>(Controle(F, "CBIgnoraLotesVencidos")).Checked());
    // The counted total opens as the sum of the lots' balances, 5 + 3 + 4. The expired lot V is
    // part of it even though the box above is checked, since it still has a balance.
    EXPECT_EQ(Texto(F, "ENQtdeApurada"), "12,000");
    // Rows 0 and 1 are A and B. After both counts the total is 6 + 2 + 4 = 12, equal to the
    // balance, which is why the type reads empty below.
    ContaLote(F, 0, "6");
    ContaLote(F, 1, "2");
    Total = Texto(F, "ENQtdeApurada");
    Tipo = Texto(F, "ECTipoLctoQtde");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventarioQtdeLoteProduto(nullptr, DadosLote()));
  EXPECT_EQ(Total, "12,000");
  EXPECT_EQ(Tipo, "");
  // The net difference is +1 - 1 = 0, so the movement itself has quantity 0 and the two lot rows
  // carry the change in opposite directions.
  EXPECT_EQ(LinhasLote(), (std::vector<std::string>{"912 0.000000 A E 1.000000", "912 0.000000 B S 1.000000"}));
  EXPECT_EQ(SaldosLotes(), (std::vector<std::string>{"A 6.000000", "B 2.000000", "V 4.000000"}));

  // Opened again on the balances just posted. The product's total is still 12, so DadosLote()
  // remains true and confirming without a count finds no difference.
  Janelas.QuandoAbrir([&](TCustomForm& F) { Driver::Clica(Controle(F, "BtnConfirma")); });
  EXPECT_FALSE(AbreLctoInventarioQtdeLoteProduto(nullptr, DadosLote()));
  // Still the two rows of the first count; the second confirmation added none.
  EXPECT_EQ(LinhasLote().size(), 2u);
}

// "Cria Lote" registers a lot for the variant; appended with balance 0 and
// counted 10, it gets an entry of 10.
TEST_F(ContagemInventario, LoteCriadoNaContagem) {
  Sessao.Executa(Lotes);
  std::vector<std::string> Abertas;
  // Takes the place of the lot registration screen: it notes the call, inserts the lot as the user
  // would have and answers with its key. The dialog under test then continues as after a real
  // registration.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    // Both values are read as integers and the second is the variant, 2 for P2. A value of another
    // type would make std::get throw.
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))) + " " +
                      std::to_string(std::get<int>(Valores.at(1))));
    // No movement goes with the lot, which is why its balance has to show as 0. The key 25 must be
    // the one returned below.
    Sessao.Executa({"insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (25, 1, 2, 'N')"});
    return 25;
  });
  // From here on this name hides the list of inserts called Lotes at the top, so the rows have to
  // be loaded before this declaration.
  std::string Lotes;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Driver::Clica(Controle(F, "BtnCriaLote"));
    TKvClientDataSet& G = dynamic_cast<TLctoInventarioLotes&>(F).cdsLoteProduto;
    // Reads the lots in the order the dialog keeps them and leaves the data set at its end. That
    // does no harm, because ContaLote goes back with Home before it moves.
    for (G.First(); !G.Eof(); G.Next())
      Lotes += G.FieldByName("Numero").AsString() + ":" + G.FieldByName("Saldo").AsString() + " ";
    // Row 2 is N: the new lot sorts between B and V, so V has moved to row 3.
    ContaLote(F, 2, "10");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventarioQtdeLoteProduto(nullptr, DadosLote()));
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreCadLoteProduto 0 2"});
  EXPECT_EQ(Lotes, "A:5 B:3 N:0 V:4 ");
  // The other three lots stay at their balances and get no row, so the movement's quantity and the
  // lot's are both 10.
  EXPECT_EQ(LinhasLote(), (std::vector<std::string>{"911 10.000000 N E 10.000000"}));
  EXPECT_EQ(SaldosLotes(), (std::vector<std::string>{"A 5.000000", "B 3.000000", "N 10.000000", "V 4.000000"}));
}

// The two check boxes: the expired lot V of balance 4 shows with only
// "Ignora Lotes Vencidos", is hidden with both and leaves the counted total;
// a lot with a difference is never hidden.
TEST_F(ContagemInventario, FiltroDosLotes) {
  Sessao.Executa(Lotes);
  // Adds Z, both expired and at balance 0, through a lot row of quantity 0 on movement 2. It is
  // the lot that either box could hide, while V can be hidden by one combination alone.
  Sessao.Executa(
      {"insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE)"
       " values (24, 1, 2, 'Z', '2026-12-01')",
       "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE,"
       " ORDEMLANCAMENTO, QUANTIDADE, ENTRADASAIDA) values (4, 24, 2, 901, 1, 0, 'E')"});
  // Joins the numbers of the visible lots into one string such as "ABV", so that order and filter
  // are checked together.
  const auto Numeros = [](TLctoInventarioLotes& L) {
    std::string R;
    TKvClientDataSet& G = L.cdsLoteProduto;
    for (G.First(); !G.Eof(); G.Next()) R += G.FieldByName("Numero").AsString();
    return R;
  };
  // What is visible and what is counted, taken together at one moment. The total depends on the
  // filter, so it has to be read with the list.
  struct Estado {
    std::string Lotes, Total;
  };
  std::vector<Estado> Estados;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& L = dynamic_cast<TLctoInventarioLotes&>(F);
    // State on opening, before any click: V shows, Z doesn't, and the total is 12.
    Estados.push_back({Numeros(L), Texto(F, "ENQtdeApurada")});
    // Each click flips a box, so the states depend on the order of the clicks: expired only, both,
    // zeroed only, none. With both, V leaves the list and the total falls from 12 to 8.
    Driver::Clica(Controle(F, "CBIgnorarZerados"));
    Estados.push_back({Numeros(L), Texto(F, "ENQtdeApurada")});
    Driver::Clica(Controle(F, "CBIgnoraLotesVencidos"));
    Estados.push_back({Numeros(L), Texto(F, "ENQtdeApurada")});
    Driver::Clica(Controle(F, "CBIgnorarZerados"));
    Estados.push_back({Numeros(L), Texto(F, "ENQtdeApurada")});
    // With both boxes off all four lots show in order, so row 3 is Z. Counted 1 against a balance
    // of 0, it now has a difference.
    ContaLote(F, 3, "1");
    // Both boxes go back on: V is hidden again, Z stays because of its difference, and the total
    // is 5 + 3 + 1 = 9.
    Driver::Clica(Controle(F, "CBIgnorarZerados"));
    Driver::Clica(Controle(F, "CBIgnoraLotesVencidos"));
    Estados.push_back({Numeros(L), Texto(F, "ENQtdeApurada")});
    Driver::Clica(Controle(F, "BtnCancela"));
  });
  EXPECT_FALSE(AbreLctoInventarioQtdeLoteProduto(nullptr, DadosLote()));
  // In the order in which the handler recorded the states; the texts beside them name the boxes
  // that are on.
  const std::vector<std::pair<const char*, Estado>> Esperados{{"só vencidos", {"ABV", "12,000"}},
                                                              {"ambos", {"AB", "8,000"}},
                                                              {"só zerados", {"ABV", "12,000"}},
                                                              {"nenhum", {"ABVZ", "12,000"}},
                                                              {"Z contado 1, ambos", {"ABZ", "9,000"}}};
  // A fatal check, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(Estados.size(), Esperados.size());
  for (size_t I = 0; I < Estados.size(); ++I) {
    SCOPED_TRACE(Esperados[I].first);
    EXPECT_EQ(Estados[I].Lotes, Esperados[I].second.Lotes);
    EXPECT_EQ(Estados[I].Total, Esperados[I].second.Total);
  }
  EXPECT_TRUE(Inventario().empty());
}

// Modes 1 and 2 by lot: the counted value starts at 0 (type "Saída" for the
// whole value); a unit price makes it counted quantity x price; a lot
// counted equal to its balance gets no lot row.
TEST_F(ContagemInventario, LotesComValor) {
  Sessao.Executa(Lotes);
  std::string ValorInicial, TipoInicial, ValorComPreco;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Lançamento Inventário");
    // Read before anything is typed, to catch the starting value and type; the price typed further
    // on changes both the value and what the count posts.
    ValorInicial = Texto(F, "ENValorEstoqueApurado");
    TipoInicial = Texto(F, "ECTipoLctoValor");
    // A goes from 5 to 7, which takes the counted total from 12 to 14. B and V are left at their
    // balances.
    ContaLote(F, 0, "7");
    Digita(F, "ENPrecoUnitario", "2,5", "ECObservacao");
    ValorComPreco = Texto(F, "ENValorEstoqueApurado");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventarioLoteProduto(nullptr, DadosLote()));
  EXPECT_EQ(ValorInicial, "0,00");
  EXPECT_EQ(TipoInicial, "Saída");
  // 14 x 2,50.
  EXPECT_EQ(ValorComPreco, "35,00");
  // Only A appears: the entry of 2 belongs to it, and the separate value entry carries no lot row.
  EXPECT_EQ(LinhasLote(), (std::vector<std::string>{"911 2.000000 A E 2.000000"}));
  EXPECT_EQ(SaldosLotes(), (std::vector<std::string>{"A 7.000000", "B 3.000000", "V 4.000000"}));
  // 12 at 2,00 plus 2 at the average: 28,00; the value entry of 7,00 makes 35,00.
  EXPECT_EQ(Sessao.Valor("select NSALDOATUALFISICO || ' / ' || NVALORTOTALESTOQUE from P_SALDOESTOQUEPRODUTO(901, 1, 2,"
                         " '2027-01-15', 'N', 'N')"),
            "14.000000 / 35.000000");
}

// Balance 3 with S1, S2, S3 in stock: the movement carries only the serial
// numbers that make the difference; serial numbers missing and extra at once
// post nothing and are named.
TEST_F(ContagemInventario, SeriesPorQuantidade) {
  Sessao.Executa(Series());
  // A row of the table: the numbers listed in the dialog, whether the count posts, the serial rows
  // written, the stock afterwards and the message expected, null when there must be none.
  struct Caso {
    const char* Nome;
    std::vector<std::string> Listados;
    bool Gravou;
    std::vector<std::string> Linhas;
    const char* Estoque;
    const char* Mensagem;
  } Casos[] = {
      {"S1 a S5",
       {"S1", "S2", "S3", "S4", "S5"},
       true,
       {"911 2.000000 S4 E", "911 2.000000 S5 E"},
       "S1 S2 S3 S4 S5 ",
       nullptr},
      {"só S1", {"S1"}, true, {"912 2.000000 S2 S", "912 2.000000 S3 S"}, "S1 ", nullptr},
      {"S1, S2 e S4",
       {"S1", "S2", "S4"},
       false,
       {},
       "S1 S2 S3 ",
       "Os números de série listados não conferem com o estoque.\nListados e fora do estoque: S4.\n"
       "No estoque e não listados: S3."},
      {"S1 repetido", {"S1", "S1"}, false, {}, "S1 S2 S3 ", "Código repetido !!!"},
  };
  // A difference in one direction decides the operation: five listed against three gives an entry
  // of 2 with S4 and S5, one listed gives an exit of 2 with S2 and S3. Listing S1, S2 and S4 also
  // makes three, equal to the balance, but the numbers disagree and the count is refused.
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The serial rows go first, because they are found through their movements; with the movements
    // already deleted the inner select would find no key and the rows would remain.
    Sessao.Executa(
        {"delete from MOVTONUMEROSERIEPRODUTO where FK_LANCAMENTOESTOQUE in"
         " (select PK from LANCAMENTOESTOQUE where INVENTARIO = 'S')",
         "delete from LANCAMENTOESTOQUE where INVENTARIO = 'S'"});
    // The script keeps the texts of the whole test, so the position before the dialog separates
    // this case's messages from earlier ones.
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Lançamento Inventário");
      // Every number to be counted has to be listed, those already in stock too; one left out
      // counts as missing and becomes an exit.
      for (const std::string& N : C.Listados) ListaSerie(F, N);
      Driver::Clica(Controle(F, "BtnConfirma"));
      // After a refusal the dialog is still open and must be cancelled. After a posting the result
      // is already set and the cancel must not be clicked.
      if (F.ModalResult() == mrNone) Driver::Clica(Controle(F, "BtnCancela"));
    });
    EXPECT_EQ(AbreLctoInventarioQtdeNumeroSerie(nullptr, DadosSerie()), C.Gravou)
        << testing::PrintToString(Roteiro.Textos());
    EXPECT_EQ(SeriesInventario(), C.Linhas);
    EXPECT_EQ(SeriesNoEstoque(), C.Estoque);
    const auto T = Roteiro.Textos();
    // Copies the messages added since the mark; with none added the range is empty.
    const std::vector<std::string> Novas(T.begin() + static_cast<long>(Antes), T.end());
    if (C.Mensagem) {
      // The whole text must match one of the new messages, the list of extra and missing serial
      // numbers included.
      EXPECT_NE(std::find(Novas.begin(), Novas.end(), C.Mensagem), Novas.end());
    } else {
      // The streamed part is evaluated only when the check fails, so front() isn't reached on an
      // empty list.
      EXPECT_TRUE(Novas.empty()) << Novas.front();
    }
  }
}

// With value: every serial number deleted leaves a counted quantity of 0 and
// the type "Saída".
TEST_F(ContagemInventario, SeriesExcluidasZeramAContagem) {
  Sessao.Executa(Series());
  std::string Apurada, Tipo;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    ListaSerie(F, "S1");
    Driver::Clica(Controle(F, "BtnCancelaItem"));
    // The answer is set up before the click, because the delete button asks its question while the
    // click is being handled.
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnExclue"));
    // Read before the cancel. The zero comes from an emptied list and not from an untouched
    // dialog, since S1 was listed and then deleted.
    Apurada = Texto(F, "ENQtdeApurada");
    Tipo = Texto(F, "ECTipoLctoQtde");
    Driver::Clica(Controle(F, "BtnCancela"));
  });
  EXPECT_FALSE(AbreLctoInventarioNumeroSerie(nullptr, DadosSerie()));
  EXPECT_EQ(Apurada, "0,000");
  EXPECT_EQ(Tipo, "Saída");
}

// The count forms driven from their selection: the stock and operations
// typed, "&Pesquisa" run under its wait window.
class FormularioInventario : public ContagemInventario {
protected:
  // The fixture's rows build on one another: stock and operations from the base, then the lots,
  // the serial numbers and finally P4, which has both controls and no movement.
  void SetUp() override {
    ContagemInventario::SetUp();
    Sessao.Executa(Lotes);
    Sessao.Executa(Series());
    // The update of ATIVO is last so that it reaches P1 to P4, whose inserts leave that column
    // out.
    Sessao.Executa(
        {"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO,"
         " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE)"
         " values (4, 1, 'P4', 'KIT', 1, 1, 'S', 'S', 'S')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
         " values (4, 4, 'P4', 'KIT', 'S')",
         "update PRODUTOS set ATIVO = 'S'"});
  }
  static void Pesquisa(TCustomForm& F, TDriverSemJanela& J) {
    // The stock comes first because the operations are checked against it; an operation of another
    // stock is refused.
    Digita(F, "DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_OpFisicaEntrada", "11", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "12", "DBEDData");
    Digita(F, "DBEDData", "15/01/2027", "DBLCFK_Estoque");
    // The handler for the wait window is set before the confirm click that opens it. Firing its
    // timer by hand runs the search at once, with no real waiting.
    J.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(Controle(F, "BtnConfirma"));
  }
  // Enter on the grid's row Linha (from 0).
  static void Ajusta(TCustomForm& F, int Linha) {
    // With the products of SetUp the rows are P1 to P4, so Linha 1 is P2. The caller must have set
    // a handler beforehand if Enter is going to open a window.
    Driver::Clica(Controle(F, "DBGInventario"));
    Driver::Pressiona(Teclas::VK_HOME);
    for (int I = 0; I < Linha; ++I) Driver::Pressiona(Teclas::VK_DOWN);
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  // Active products of those keys and codes under stock control, each with its variant of the same key.
  static std::vector<std::string> ProdutosDosCodigos(const std::vector<std::pair<int, std::string>>& Produtos) {
    // Two inserts per product, the product before the variant that refers to it. ATIVO is set here
    // because the general update in SetUp has already run by then.
    std::vector<std::string> C;
    for (const auto& [Pk, Codigo] : Produtos) {
      const std::string K = std::to_string(Pk);
      C.push_back(
          "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, ATIVO,"
          " CONTROLAESTOQUE) values (" +
          K + ", 1, '" + Codigo + "', 'F', 1, 'S', 'S')");
      C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (" + K + ", " + K + ", '" +
                  Codigo + "', 'S')");
    }
    return C;
  }
  static std::string Junta(const std::vector<TValorRotina>& V) {
    // Joins the values with a bar, integers in decimal and the rest as text. The bar depends on
    // the text so far, so an empty first value leaves none: an empty string followed by 5 gives
    // "5".
    std::string R;
    for (const TValorRotina& X : V)
      R += (R.empty() ? "" : "|") +
           (std::holds_alternative<int>(X) ? std::to_string(std::get<int>(X)) : std::get<std::string>(X));
    return R;
  }
};

// Mode by lot and serial flags: the dialog opened and what it received; the
// lot flag first; mode 0 without either opens the quantity dialog.
TEST_F(FormularioInventario, DespachoPorModo) {
  std::vector<std::string> Chamadas;
  // Stands between the form and the dialogs it opens: the form under test goes on to the real
  // routine, and the other names are recorded with their values and answered with 0, so no dialog
  // appears for them.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    // Without this branch the call that starts the test would be recorded too and the form would
    // not open.
    if (Rotina == "AbreCadInventario") return AbreRotinaPorNome(Rotina, Dono, Valores);
    Chamadas.push_back(Rotina + " " + Junta(Valores));
    return 0;
  });
  // The pieces common to the expected calls: product, description, unit and balance at the front,
  // operations and date at the end. Fim closes with a bar, which marks where the mode's note is
  // still to be added.
  const std::string P1 = "P1|PARAFUSO|UN|10.000000", P2 = "P2|TINTA|UN|12.000000", P3 = "P3|MOTOR|UN|3.000000",
                    P4 = "P4|KIT|UN|0.000000", Fim = "911|912|15/01/2027|";
  // One expected call for each of the four rows, in row order. P4 has both flags and must go to
  // the lot dialog in every mode.
  struct Caso {
    int Modo;
    std::vector<std::string> Chamadas;
  } Casos[] = {
      {0,
       {"AbreLctoInventarioQtde 10,000", "AbreLctoInventarioQtdeLoteProduto " + P2 + "|0|2|1|901|" + Fim,
        "AbreLctoInventarioQtdeNumeroSerie " + P3 + "|0|3|1|" + Fim,
        "AbreLctoInventarioQtdeLoteProduto " + P4 + "|0|4|1|901|" + Fim}},
      {1,
       {"AbreLctoInventarioValorizacao " + P1 + "|6.000000|60.00|0|1|1|" + Fim,
        "AbreLctoInventarioLoteProduto " + P2 + "|2.000000|24.00|0|2|1|901|" + Fim,
        "AbreLctoInventarioNumeroSerie " + P3 + "|10.000000|30.00|0|3|1|" + Fim,
        "AbreLctoInventarioLoteProduto " + P4 + "|0.000000|0.00|0|4|1|901|" + Fim}},
      {2,
       {"AbreLctoInventario " + P1 + "|6.000000|60.00|0|1|1|" + Fim,
        "AbreLctoInventarioLoteProduto " + P2 + "|2.000000|24.00|0|2|1|901|" + Fim,
        "AbreLctoInventarioNumeroSerie " + P3 + "|0|0|0|3|1|" + Fim,
        "AbreLctoInventarioLoteProduto " + P4 + "|0.000000|0.00|0|4|1|901|" + Fim}},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Modo);
    Chamadas.clear();
    std::string Titulo, Observacao;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Titulo = F.Caption();
      Pesquisa(F, Janelas);
      Observacao = Texto(F, "ECObservacao");
      // The four products are opened one after another from a single search, which works because
      // no dialog posts and the rows stay as found.
      for (int I = 0; I < 4; ++I) {
        // For P1 in mode 0 the quantity dialog opens as a real window and doesn't pass through the
        // routine handler. This handler therefore adds the entry itself, with the balance the
        // dialog shows, and cancels.
        if (I == 0 && C.Modo == 0)
          Janelas.QuandoAbrir([&](TCustomForm& D) {
            Chamadas.push_back("AbreLctoInventarioQtde " + Texto(D, "EdQtdeAtual"));
            Driver::Clica(Controle(D, "BtnCancela"));
          });
        Ajusta(F, I);
      }
      F.Close();
    });
    AbreRotinaNomeada("AbreCadInventario", nullptr, C.Modo);
    // The leading colons reach the namespace of that name; without them the name would mean the
    // fixture class declared in this file.
    const std::string Obs = ::ContagemInventario::ObservacaoModo(C.Modo);
    EXPECT_EQ(Titulo, "Lançamento de Inventário - " + std::string(::ContagemInventario::TituloModo(C.Modo)));
    EXPECT_EQ(Observacao, Obs);
    // The counts must agree before the loop indexes the expected calls, so this check is fatal.
    ASSERT_EQ(Chamadas.size(), C.Chamadas.size()) << testing::PrintToString(Roteiro.Textos());
    // An expected text ending in a bar gets the note appended. The quantity dialog's entry for P1
    // has no bar at the end and is compared as written.
    for (size_t I = 0; I < Chamadas.size(); ++I)
      EXPECT_EQ(Chamadas[I], C.Chamadas[I] + (C.Chamadas[I].back() == '|' ? Obs : ""));
  }
}

// The row is read again after a dialog that posted, and left after one that did not.
TEST_F(FormularioInventario, LinhaLidaDepoisDoLancamento) {
  // Switches the handler below from a dialog that was cancelled to one that posted; it is captured
  // by reference and changed in the middle of the test.
  bool Posta = false;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreCadInventario") return AbreRotinaPorNome(Rotina, Dono, Valores);
    // Answering 0 tells the form that nothing was posted, so the row keeps its 12 / 24.
    if (!Posta) return 0;
    // Plays the part of a count that enters 4 units of P2 with total 0, dated on the count's day
    // so that the form's balance includes it. The 1 returned afterwards reports the posting.
    Sessao.Executa(
        {"insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
         " DATALANCAMENTO, QUANTIDADE, VALORTOTAL, INVENTARIO, FK_UNIDADEMEDIDA)"
         " values (50, 1, 911, 2, '2027-01-15', 4, 0, 'S', 1)"});
    return 1;
  });
  std::vector<std::string> Saldos;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Pesquisa(F, Janelas);
    TKvClientDataSet& L = dynamic_cast<TCadInventarioBase&>(F).cdsProdutosInventario;
    // Finds P2 again at every call, as the row may have been read anew in between, and reads from
    // the data set behind the grid.
    const auto Linha = [&L] {
      Vai(L, "CodigoProduto", "P2");
      return L.FieldByName("SaldoAtual").AsString() + " / " + L.FieldByName("ValorTotalEstoque").AsString();
    };
    // Row 1 is P2. The same row is opened twice, first with the handler answering 0 and then with
    // it posting.
    Ajusta(F, 1);
    Saldos.push_back(Linha());
    Posta = true;
    Ajusta(F, 1);
    Saldos.push_back(Linha());
    F.Close();
  });
  AbreRotinaNomeada("AbreCadInventario", nullptr, 0);
  // 4 more at the average of 2,00.
  EXPECT_EQ(Saldos, (std::vector<std::string>{"12 / 24", "16 / 32"}));
}

// The store's default stock preselects it with the default operations;
// without one nothing is on either form, even with default operations. An
// operation of another stock is refused and the previous one kept.
TEST_F(FormularioInventario, PadroesEOperacaoDeOutroEstoque) {
  // Stock 92 with an operation of its own, and a configuration that names default operations but
  // no default stock. That is the state in which both forms must open empty.
  Sessao.Executa(
      {"insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (902, 1, 1, 92, 'OUTRO', 1)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
       " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (921, 1, 21, 'ENTRA OUTRO', 'E', 902)",
       "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUEPADRAO,"
       " FK_OPFISICAESTOQUEENTRADA, FK_OPFISICAESTOQUESAIDA) values (1, 1, null, 911, 912) matching (PK)"});
  // Each box goes between brackets, so an empty one still shows as [] and can't be confused with
  // its neighbour.
  const auto Textos = [](TCustomForm& F) {
    std::string R;
    for (const char* C : {"DBLCFK_Estoque", "DBLCFK_OpFisicaEntrada", "DBLCFK_OpFisicaSaida"})
      R += "[" + Utf8::Apara(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, C)).LeText()) + "]";
    return R;
  };
  std::string SemPadrao, ComPadrao, Recusada;
  // The texts of both forms are added to one string, which is why six empty pairs are expected.
  for (const char* Rotina : {"AbreCadInventario", "AbreCadInventarioTerceiros"}) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      SemPadrao += Textos(F);
      F.Close();
    });
    AbreRotinaNomeada(Rotina, nullptr, 0);
  }
  // Now a default stock exists as well, and the next opening must fill all three boxes.
  Sessao.Executa({"update CONFIGURACAOESTOQUE set FK_ESTOQUEPADRAO = 901"});
  const size_t Antes = Roteiro.Textos().size();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    ComPadrao = Textos(F);
    // Operation 21 belongs to stock 92 while 91 is selected. Moving the focus on triggers the
    // refusal, and the box must show 11 again.
    Digita(F, "DBLCFK_OpFisicaEntrada", "21", "DBLCFK_OpFisicaSaida");
    Recusada = Textos(F);
    F.Close();
  });
  AbreRotinaNomeada("AbreCadInventario", nullptr, 0);
  EXPECT_EQ(SemPadrao, "[][][][][][]") << testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(ComPadrao, "[91][11][12]");
  EXPECT_EQ(Recusada, "[91][11][12]") << testing::PrintToString(Roteiro.Textos());
  const auto T = Roteiro.Textos();
  // Searched from the mark on, so a message from the earlier openings can't satisfy the check.
  EXPECT_NE(
      std::find(T.begin() + static_cast<long>(Antes), T.end(), "Operação não permitida para o estoque selecionado."),
      T.end());
}

// The family's text up to its first blank is the code prefix searched.
TEST_F(FormularioInventario, FamiliaAtePrimeiroEspaco) {
  // Three codes that tell the prefixes apart: "01 A" is cut to "01", which finds both "01 A" and
  // "01.002" but not "02.001". Taken whole, it would find the first alone.
  Sessao.Executa(ProdutosDosCodigos({{11, "01 A"}, {12, "01.002"}, {13, "02.001"}}));
  std::string Lista;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // The family is typed before Pesquisa because that helper ends by clicking the search.
    Digita(F, "DBLCFK_Familia", "01 A", "DBEDData");
    Pesquisa(F, Janelas);
    TKvClientDataSet& L = dynamic_cast<TCadInventarioBase&>(F).cdsProdutosInventario;
    for (L.First(); !L.Eof(); L.Next()) Lista += L.FieldByName("CodigoProduto").AsString() + "|";
    F.Close();
  });
  AbreRotinaNomeada("AbreCadInventario", nullptr, 0);
  EXPECT_EQ(Lista, "01 A|01.002|");
}

// The family box takes the company's product code mask: "01002" typed reads
// "01.002", the prefix searched.
TEST_F(FormularioInventario, FamiliaNaMascaraDoCodigo) {
  // Defines a mask of two numeric levels for company 1. It must exist before the form opens and
  // the family is typed.
  Sessao.Executa(
      {"insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
       "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'N')",
       "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 3, 'N')"});
  Sessao.Executa(ProdutosDosCodigos({{11, "01.002"}, {12, "01.003"}, {13, "02.002"}}));
  std::string Familia, Lista;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBLCFK_Familia", "01002", "DBEDData");
    // Read after the focus has left the box and before the search, so it shows the text as the
    // mask arranged it.
    Familia = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCFK_Familia")).LeText();
    Pesquisa(F, Janelas);
    TKvClientDataSet& L = dynamic_cast<TCadInventarioBase&>(F).cdsProdutosInventario;
    for (L.First(); !L.Eof(); L.Next()) Lista += L.FieldByName("CodigoProduto").AsString() + "|";
    F.Close();
  });
  AbreRotinaNomeada("AbreCadInventario", nullptr, 0);
  EXPECT_EQ(Familia, "01.002") << testing::PrintToString(Roteiro.Textos());
  // "01.003" shares the first level but not the whole prefix, so it must not be listed; searching
  // for "01002" as typed would find none of the three.
  EXPECT_EQ(Lista, "01.002|");
}

// Brand, group and type left empty say so beside them, on both forms; a
// value chosen shows its description, and cleared the text comes back.
TEST_F(FormularioInventario, CaixasVaziasDizemQueSaoTodos) {
  // Gives brand and group a row with code 1. The product type 1 isn't inserted here, because the
  // test database already has it, described as "Matéria-prima".
  Sessao.Executa({"insert into MARCAS (PK, CODIGO, DESCRICAO) values (81, 1, 'ACME')",
                  "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (82, 1, 1, 'FERRAGENS')"});
  // Name stems shared by two controls: DBLC in front gives the lookup box, Ed the text beside it.
  const std::vector<std::string> Caixas{"FK_Marcas", "FK_GrupoProdutos", "FK_TipoProduto"};
  for (const char* Rotina : {"AbreCadInventario", "AbreCadInventarioTerceiros"}) {
    SCOPED_TRACE(Rotina);
    std::vector<std::string> Vazias, Escolhidas, Limpas;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // All three are read before any choice is made, so this covers the state on opening.
      for (const std::string& Campo : Caixas) Vazias.push_back(Texto(F, "Ed" + Campo));
      for (const std::string& Campo : Caixas) {
        Digita(F, "DBLC" + Campo, "1", "DBEDData");
        Escolhidas.push_back(Texto(F, "Ed" + Campo));
      }
      // A separate pass after all choices, so each box is cleared while others may still hold a
      // value. Each text must come back as its own box is left.
      for (const std::string& Campo : Caixas) {
        auto& Caixa = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLC" + Campo));
        Driver::Clica(Caixa);
        Caixa.SelecionaTexto();
        Driver::Pressiona(Teclas::VK_DELETE);
        Driver::Clica(Controle(F, "DBEDData"));
        Limpas.push_back(Texto(F, "Ed" + Campo));
      }
      F.Close();
    });
    AbreRotinaNomeada(Rotina, nullptr, 0);
    const std::vector<std::string> Todos{"Todas as Marcas", "Todos os Grupos", "Todos os Tipos de Produto"};
    EXPECT_EQ(Vazias, Todos);
    EXPECT_EQ(Escolhidas, (std::vector<std::string>{"ACME", "FERRAGENS", "Matéria-prima"}))
        << testing::PrintToString(Roteiro.Textos());
    EXPECT_EQ(Limpas, Todos);
  }
}

// Other parties' stock: the entity is required; with "Somente produstos com
// movimento" only the products with a posting of the entity there, without
// it (sending "N") all; a count posts with the entity and the row reads the
// entity's balance again.
TEST_F(FormularioInventario, EstoqueDeTerceiros) {
  // P1 gets 4 units worth 8,00 in stock 93 for entity 40. It is the one product with a posting
  // there, which separates the two searches below.
  Sessao.Executa(
      {"insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (903, 1, 1, 93, 'DE TERCEIROS', 2)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
       " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (931, 1, 31, 'ENTRA TERCEIROS', 'E', 903)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
       " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (932, 1, 32, 'SAI TERCEIROS', 'S', 903)",
       "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
       " values (40, 40, 'CLIENTE', 'S', 1, 1)",
       "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
       " DATALANCAMENTO, QUANTIDADE, VALORTOTAL, INVENTARIO, FK_UNIDADEMEDIDA, FK_ENTIDADES)"
       " values (60, 1, 931, 1, '2027-01-10', 4, 8, 'N', 1, 40)"});
  // A refused search leaves the data set closed, and the early return makes that an empty string
  // instead of an attempt to read it.
  const auto Codigos = [](TCustomForm& F) {
    std::string R;
    TKvClientDataSet& L = dynamic_cast<TCadInventarioBase&>(F).cdsProdutosInventario;
    if (!L.Active()) return R;
    for (L.First(); !L.Eof(); L.Next()) R += L.FieldByName("CodigoProduto").AsString() + " ";
    return R;
  };
  // Hides the fixture's helper of the same name, which would type stock 91 and its operations over
  // those of stock 93. This one just searches with what is already on the form.
  const auto Pesquisa = [this](TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(Controle(F, "BtnConfirma"));
  };
  std::string SemEntidade, ComMovimento, Todos, Linha, Titulo;
  std::vector<std::string> Mensagens;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Titulo = F.Caption();
    Digita(F, "DBLCFK_Estoque", "93", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_OpFisicaEntrada", "31", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "32", "DBEDData");
    Digita(F, "DBEDData", "15/01/2027", "DBLCFK_Estoque");
    const size_t Antes = Roteiro.Textos().size();
    // Clicked without a handler for the wait window, since the missing entity must stop the search
    // before that window opens.
    Driver::Clica(Controle(F, "BtnConfirma"));
    const auto T = Roteiro.Textos();
    Mensagens.assign(T.begin() + static_cast<long>(Antes), T.end());
    SemEntidade = Codigos(F);
    Digita(F, "DBLCFK_Entidades", "40", "DBEDData");
    Pesquisa(F);
    ComMovimento = Codigos(F);
    // Returns to the selection so that the filter can be changed for a second search with the same
    // stock, operations and entity.
    Driver::Clica(Controle(F, "BtnNovaPesquisa"));
    // The box starts checked: the first search, made without touching it, listed P1 alone. This
    // click clears it.
    Driver::Clica(Controle(F, "DBCKSomenteComMovto"));
    Pesquisa(F);
    Todos = Codigos(F);
    // Six counted against the entity's 4 gives an entry of 2 through operation 931.
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      Digita(D, "EdQtdeApurada", "6", "EdObservacao");
      Driver::Clica(Controle(D, "BtnConfirma"));
    });
    Ajusta(F, 0);
    TKvClientDataSet& L = dynamic_cast<TCadInventarioBase&>(F).cdsProdutosInventario;
    // Positions on P1 again before reading, so the check doesn't depend on where the form left the
    // cursor after the posting.
    Vai(L, "CodigoProduto", "P1");
    Linha = L.FieldByName("SaldoAtual").AsString();
    F.Close();
  });
  AbreRotinaNomeada("AbreCadInventarioTerceiros", nullptr, 0);
  EXPECT_EQ(Titulo, "Lançamento de Inventário de Terceiros - Acerto de Quantidades");
  EXPECT_EQ(Mensagens, std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  EXPECT_EQ(SemEntidade, "");
  EXPECT_EQ(ComMovimento, "P1 ");
  EXPECT_EQ(Todos, "P1 P2 P3 P4 ");
  EXPECT_EQ(Linha, "6");
  // In SQL a null operand makes the whole concatenation null, so a movement saved without the
  // entity would fail here and not merely show a gap.
  EXPECT_EQ(Sessao.Valor("select FK_OPFISICAESTOQUE || ' ' || QUANTIDADE || ' ' || FK_ENTIDADES from LANCAMENTOESTOQUE"
                         " where INVENTARIO = 'S'"),
            "931 2.000000 40");
}

// Over the real server on 127.0.0.1: counts by quantity and value, by lot
// and by serial number of one stock, each posted in its transaction; the
// balances read back through the server's count module.
class ContagemPeloServidor : public ContagemInventarioBase {
protected:
  // The fixture rows and helpers are the same as in the local tests; the TCP transport is the
  // difference.
  ContagemPeloServidor() : ContagemInventarioBase(TTransporte::Tcp) {}
  // Balance / value of the variant in stock 91 at the count's date, by the count module's refresh.
  std::string SaldoPeloServidor(int Grade) {
    // Declared before the data set that points to it, so it is destroyed after it. The connection
    // is a child of the client's own one and asks for the count module by name.
    TKvSharedConnection Modulo;
    Modulo.ChildName = "DMLctoInventario";
    Modulo.ParentConnection = &DMClient()->SCGeralLoja;
    TKvClientDataSet Refresh;
    Refresh.RemoteServer = &Modulo;
    Refresh.ProviderName = "dspRefreshProduto";
    // The parameters are fetched from the provider first; the assignments below look them up by
    // name.
    Refresh.FetchParams();
    Refresh.Params.ParamByName("iFk_Estoque").Value = TValor::Inteiro32(901);
    Refresh.Params.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(1);
    Refresh.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(Grade);
    Refresh.Params.ParamByName("dLancamento").Value = TValor::Data(DataContagem);
    Refresh.Abre();
    // Numbers come as the fields' own text, "12 / 84", without the trailing zeros seen in the
    // strings built by the SQL queries.
    return Refresh.FieldByName("nSaldoAtualFisico").AsString() + " / " +
           Refresh.FieldByName("nValorTotalEstoque").AsString();
  }
};

TEST_F(ContagemPeloServidor, QuantidadeLoteESerieDoMesmoEstoque) {
  // Fatal, because with a local session the rest could pass without having used the server at all.
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(Lotes);
  Sessao.Executa(Series());
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // The quantity leaves towards the price and the price towards the note, as a user would go
    // through the fields. The result is 12 x 7 = 84,00.
    Digita(F, "ENQtdeApurada", "12", "ENPrecoUnitario");
    Digita(F, "ENPrecoUnitario", "7", "ECObservacao");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventario(nullptr, Dados()));
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    ContaLote(F, 0, "6");
    ContaLote(F, 1, "2");
    // V is expired but shows because it has a balance, so it is row 2 and can be counted down to
    // 0.
    ContaLote(F, 2, "0");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventarioQtdeLoteProduto(nullptr, DadosLote()));
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // S1 to S3 are listed along with the new ones; the balance of 3 against five listed leaves an
    // entry of 2.
    for (const char* N : {"S1", "S2", "S3", "S4", "S5"}) ListaSerie(F, N);
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_TRUE(AbreLctoInventarioQtdeNumeroSerie(nullptr, DadosSerie()));
  // P1: 12 at 7,00; P2: 5 + 3 + 4 counted 6 + 2 + 0, the exit of 4 at the
  // average of 2,00; P3: 3 at 10,00 and 2 more at that average.
  EXPECT_EQ(SaldoPeloServidor(1), "12 / 84");
  // The lots change by +1, -1 and -4, so 12 units become 8, and the value falls by 4 x 2,00 from
  // 24 to 16.
  EXPECT_EQ(SaldoPeloServidor(2), "8 / 16");
  EXPECT_EQ(SaldoPeloServidor(3), "5 / 50");
  EXPECT_EQ(SaldosLotes(), (std::vector<std::string>{"A 6.000000", "B 2.000000", "V 0.000000"}));
  EXPECT_EQ(SeriesNoEstoque(), "S1 S2 S3 S4 S5 ");
  // Closed on the count's date, a count of that date is refused and the dialog keeps what was typed.
  Sessao.Executa({"insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA) values (1, 1, '2027-01-15')"});
  // Carries the figures left by the first count, 12 units at 7,00 and 84,00 in all. The data
  // agrees with the stock again, and the closing date is what stands in the way of the new count.
  TDadosContagem D = Dados();
  D.Produto.Saldo = TDecimal(12, 0);
  D.PrecoMedio = TDecimal::DeTexto("7.000000");
  D.ValorEstoque = TDecimal::DeTexto("84.00");
  bool Aberto = false;
  std::string Apurada;
  const size_t Antes = Roteiro.Textos().size();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // One more than the balance, so there is a real difference to post; an unchanged count would
    // end without reaching the check of the closing.
    Digita(F, "ENQtdeApurada", "13", "ECObservacao");
    Driver::Clica(Controle(F, "BtnConfirma"));
    Aberto = F.ModalResult() == mrNone;
    Apurada = Texto(F, "ENQtdeApurada");
    Driver::Clica(Controle(F, "BtnCancela"));
  });
  EXPECT_FALSE(AbreLctoInventario(nullptr, D));
  EXPECT_TRUE(Aberto);
  EXPECT_EQ(Apurada, "13,000");
  const auto T = Roteiro.Textos();
  // Makes sure this attempt produced a message of its own, and that T isn't empty before its last
  // entry is read.
  ASSERT_GT(T.size(), Antes);
  // Looks for the text inside the last message, so whatever may surround it in what the server
  // sends doesn't matter.
  EXPECT_NE(T.back().find("Estoque fechado em 15/01/2027"), std::string::npos) << T.back();
  // Same figures as after the first count, so the refused one changed nothing on the server.
  EXPECT_EQ(SaldoPeloServidor(1), "12 / 84");
}

}  // namespace
