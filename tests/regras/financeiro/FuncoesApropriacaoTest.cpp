// The apportionment routines over real client datasets, the templates read
// from a test server's database.
#include "Lib/core/FuncoesApropriacao.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Stands in for a form's apportionment grid: a dataset plus the running sums that the routines
// take as arguments. The sums follow the posted rows, so a row in edit still counts with its old
// value and a row being appended does not count yet.
struct TLinhas {
  TClientDataSet D;
  long double Valores = 0, Percentuais = 0;  // of the posted lines

  TLinhas() {
    D.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                   {.Name = "FK_TituloPagarReceber", .DataType = TFieldType::ftInteger},
                   {.Name = "FK_CentroCusto", .DataType = TFieldType::ftInteger},
                   {.Name = "FK_Areas", .DataType = TFieldType::ftInteger},
                   {.Name = "Percentual", .DataType = TFieldType::ftFloat},
                   {.Name = "Valor", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                   {.Name = "Data", .DataType = TFieldType::ftDate},
                   {.Name = "DebitoCredito", .DataType = TFieldType::ftString, .Size = 1},
                   {.Name = "DescricaoHistorico", .DataType = TFieldType::ftString, .Size = 100}};
    D.CreateDataSet();
    // Both handlers capture this, so a TLinhas has to stay where it was built; a moved or copied
    // one would leave them pointing at the first object.
    D.AfterPost = [this](TClientDataSet&) { Soma(); };
    D.AfterDelete = [this](TClientDataSet&) { Soma(); };
  }
  // Adds everything up again on each call, so an edit or a delete needs no knowledge of the row's
  // earlier value.
  void Soma() {
    Valores = Percentuais = 0;
    // The loop ends past the last row, and this runs inside Post and Delete. Without going back to
    // the bookmark, a caller that edits right after posting, or posts while walking the rows,
    // would lose its place.
    const TBookmark Marca = D.GetBookmark();
    for (D.First(); !D.Eof(); D.Next()) {
      Valores += D.FieldByName("Valor").AsFloat();
      Percentuais += D.FieldByName("Percentual").AsFloat();
    }
    // With the last row deleted there is no position to return to, so the bookmark is left unused.
    if (!D.IsEmpty()) D.GotoBookmark(Marca);
  }
  // Leaves the new row current, and its Post brings the sums up to date through AfterPost. The key
  // fields stay null.
  void Linha(double Percentual, double Valor = 0) {
    D.Append();
    D.FieldByName("Percentual").SetAsFloat(Percentual);
    D.FieldByName("Valor").SetAsFloat(Valor);
    D.FieldByName("Data").SetAsDateTime(EncodeDate(2024, 1, 10));
    D.Post();
  }
  // Moves the cursor to the end of the dataset; a test that depends on the current row must look
  // at it first.
  std::vector<double> Coluna(const char* Campo) {
    std::vector<double> L;
    for (D.First(); !D.Eof(); D.Next()) L.push_back(D.FieldByName(Campo).AsFloat());
    return L;
  }
};

void Confere(const std::vector<double>& Lidos, const std::vector<double>& Esperados, double Margem) {
  // A fatal assertion returns from this helper before the loop could index past the shorter list.
  // The calling test goes on, and the index printed with a failure tells which row differs.
  ASSERT_EQ(Lidos.size(), Esperados.size());
  for (size_t I = 0; I < Lidos.size(); ++I) EXPECT_NEAR(Lidos[I], Esperados[I], Margem) << I;
}

TEST(FuncoesApropriacao, PercentualEValorComOResto) {
  const struct {
    const char* Caso;
    bool DoValor;  // CalculaPercentualApropriacao, else CalculaValorApropriacao
    // The two "Outros" columns are the sums of the other lines. A line that brings the total to
    // its end takes the rest instead of its own product: 33.34 + 66.66 reaches 100, so the
    // percentage is 100 - 66.666667 = 33.333333 and not 33.34. A line that would go past is cut
    // the same way: 50 beside 60 gives 40. A total of 0 gives 0, with no division.
    long double Argumento, Total, OutrosValores, OutrosPercentuais, Esperado;
  } Casos[] = {
      {"plain percentage", true, 25, 200, 0, 0, 12.5L},
      {"percentage reaching the total", true, 33.34L, 100, 66.66L, 66.666667L, 33.333333L},
      {"percentage past 100", true, 50, 100, 0, 60, 40},
      {"total 0", true, 10, 0, 0, 0, 0},
      {"plain value", false, 25, 200, 0, 0, 50},
      {"value reaching 100 %", false, 75, 200, 50, 25, 150},
      {"value past the total", false, 60, 100, 50, 30, 50},
      {"thirds of 100", false, 33.333334L, 100, 66.66L, 66.666666L, 33.34L},
      // 12.5 % of 0.20 = 0.025, up to 0.03; 0.03 of 0.20 = 15 %.
      {"half a cent up", false, 12.5L, 0.20L, 0, 0, 0.03L},
      {"percentage of a cent", true, 0.03L, 0.20L, 0, 0, 15},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const long double R = C.DoValor
                              ? CalculaPercentualApropriacao(C.Argumento, C.Total, C.OutrosValores, C.OutrosPercentuais)
                              : CalculaValorApropriacao(C.Argumento, C.Total, C.OutrosValores, C.OutrosPercentuais);
    // The margin is below one unit of the sixth decimal, so a percentage off in its last kept
    // place still fails.
    EXPECT_NEAR(static_cast<double>(R), static_cast<double>(C.Esperado), 1e-7);
  }
}

// Rows are recomputed in order, and the one that completes 100 % takes what is left: 100 - 33.33 -
// 33.33 = 33.34. Percentages of 30 and 30 stop at 60, so the last row keeps its plain 30 rather
// than 70.
TEST(FuncoesApropriacao, ValoresRecalculadosPelaRegraDoResto) {
  const struct {
    const char* Caso;
    std::vector<double> Percentuais;
    long double Total;
    std::vector<double> Valores;
  } Casos[] = {
      {"thirds", {33.333333, 33.333333, 33.333334}, 100, {33.33, 33.33, 33.34}},
      {"25/75 on 200", {25, 75}, 200, {50, 150}},
      {"30/30 takes no rest", {30, 30}, 100, {30, 30}},
      // 12.5 % of 0.20 = 0.025, up to 0.03; the last the rest, 0.17.
      {"half cents", {12.5, 87.5}, 0.20L, {0.03, 0.17}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TLinhas L;
    // Rows start with the value 1, which none of the cases expects, so a row that was not
    // recalculated shows up.
    for (double P : C.Percentuais) L.Linha(P, 1);
    RecalculaValoresApropriacao(L.D, C.Total);
    Confere(L.Coluna("Valor"), C.Valores, 1e-9);
    // The routine has to enable the controls again, or a grid bound to the dataset would stay
    // frozen.
    EXPECT_FALSE(L.D.ControlsDisabled());
  }
}

TEST(FuncoesApropriacao, EditsDeValorEPercentual) {
  TLinhas L;
  L.Linha(66.666667, 66.66);
  L.Linha(0, 0);
  // The second row is being edited: Linha left it current and Soma returned to it.
  L.D.Edit();
  TField& Percentual = L.D.FieldByName("Percentual");
  TField& Valor = L.D.FieldByName("Valor");
  Valor.SetAsFloat(33.34);
  // The pair holds the old and the new value of the edited field. The posted sum is 66.66 and the
  // new 33.34 completes 100, so the percentage becomes the rest, 100 - 66.666667.
  RecalculaPercentualApropriacao({0, 33.34L}, Percentual, 100, L.Valores, L.Percentuais);
  EXPECT_NEAR(Percentual.AsFloat(), 33.333333, 1e-9);
  L.D.Post();

  L.D.Edit();  // the percentage typed back to 20: the value follows
  Percentual.SetAsFloat(20);
  // Both sums now include this row's posted 33.34 and 33.333333, so the old percentage in the pair
  // is needed to take it out. 66.666667 + 20 stays below 100, which gives the plain 20 % of 100.
  RecalculaValorApropriacao({33.333333L, 20}, Valor, 100, L.Valores, L.Percentuais);
  EXPECT_NEAR(Valor.AsFloat(), 20, 1e-9);
  RecalculaValorApropriacao({20, 20}, Valor, 100, 0, 0);  // unchanged edit: nothing
  EXPECT_NEAR(Valor.AsFloat(), 20, 1e-9);
  L.D.Post();
}

class Rateios : public ::testing::Test {
protected:
  // One session and one set of rows serve the whole suite. Template 5 splits cost centres 31 to 33
  // by 33.33, 33.33 and 33.34; template 6 splits areas 41 and 42 by 40 and 60.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (31, 1, 1, 'Vendas')",
        "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (32, 1, 2, 'Compras')",
        "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (33, 1, 3, 'Estoque')",
        "insert into RATEIOCENTROCUSTO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (5, 1, 1, 'Tercos')",
        "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL)"
        " values (1, 31, 5, 33.33)",
        "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL)"
        " values (2, 32, 5, 33.33)",
        "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL)"
        " values (3, 33, 5, 33.34)",
        "insert into AREAS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (41, 1, 1, 'Fabrica')",
        "insert into AREAS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (42, 1, 2, 'Loja')",
        "insert into RATEIOAREASEMPRESA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (6, 1, 1, 'Metades')",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO)"
        " values (1, 41, 6, 40)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO)"
        " values (2, 42, 6, 60)",
    });
  }
  // Ends the session while the test program is still running, not during the destruction of static
  // objects.
  static void TearDownTestSuite() { Sessao.reset(); }
  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> Rateios::Sessao;

TEST_F(Rateios, ModeloOuPadraoAplicado) {
  // A template replaces the lines that were there, even when it has no rows (99). A default adds
  // one line of 100 % and keeps the existing one, so its value is the rest: 1000 - 1 = 999. Chaves
  // shows 0 for the existing line, whose key is null.
  const struct {
    const char* Caso;
    bool Areas;
    int Padrao, Rateio;
    const char* CampoLinha;
    std::vector<double> Chaves, Percentuais, Valores;
    int Novas;
  } Casos[] = {
      {"cost-centre template", false, 0, 5, "FK_CentroCusto", {31, 32, 33}, {33.33, 33.33, 33.34}, {333.30, 333.30, 333.40}, 3},
      {"area template", true, 0, 6, "FK_Areas", {41, 42}, {40, 60}, {400, 600}, 2},
      {"default cost centre beside the line", false, 32, 0, "FK_CentroCusto", {0, 32}, {10, 100}, {1, 999}, 1},
      {"default area", true, 41, 0, "FK_Areas", {0, 41}, {10, 100}, {1, 999}, 1},
      {"neither", false, 0, 0, "FK_CentroCusto", {0}, {10}, {1}, 0},
      {"a template of no rows empties the lines", false, 0, 99, "FK_CentroCusto", {}, {}, {}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TLinhas L;
    L.Linha(10, 1);
    L.Soma();
    int Atualizacoes = 0;
    // The invoice's value of the line being filled: the rest goes to the line that reaches 100 %.
    const TFuncaoValorApropriacao Valor = [&] {
      // Evaluated while a new row is being filled, so the percentage must be in the row before the
      // callback runs, and the sums cover the rows already posted. For the third template row
      // 33.34 + 66.66 completes 100, giving 1000 - 666.60 = 333.40.
      return CalculaValorApropriacao(L.D.FieldByName("Percentual").AsFloat(), 1000, L.Valores, L.Percentuais);
    };
    // Both routines share one signature, so the table can drive either through the same call.
    const auto Aplica = C.Areas ? AplicaRateioAreas : AplicaRateioCentroCusto;
    Aplica(C.Padrao, C.Rateio, 7, "FK_TituloPagarReceber", L.D, Valor, [&] { ++Atualizacoes; },
           EncodeDate(2024, 1, 10), "C", "Venda 4512");
    Confere(L.Coluna(C.CampoLinha), C.Chaves, 0);
    Confere(L.Coluna("Percentual"), C.Percentuais, 1e-9);
    Confere(L.Coluna("Valor"), C.Valores, 1e-9);
    // The update callback is expected once per line added, and not at all when nothing is added.
    EXPECT_EQ(Atualizacoes, C.Novas);
    for (L.D.First(); !L.D.Eof(); L.D.Next()) {
      // The existing line is recognised by its 10 %, so no template or default in the table may
      // use that percentage.
      if (L.D.FieldByName("Percentual").AsFloat() == 10) continue;  // the line that was there
      EXPECT_EQ(L.D.FieldByName("FK_TituloPagarReceber").AsInteger(), 7);
      EXPECT_EQ(L.D.FieldByName("DebitoCredito").AsString(), "C");
      EXPECT_EQ(L.D.FieldByName("DescricaoHistorico").AsString(), "Venda 4512");
      EXPECT_EQ(L.D.FieldByName("Data").AsDateTime(), EncodeDate(2024, 1, 10));
    }
  }
}

TEST_F(Rateios, DataEHistoricoEmTodasAsLinhas) {
  TLinhas Classes, Areas, Centros;
  for (TLinhas* L : {&Classes, &Areas, &Centros}) {
    L->Linha(50, 50);
    L->Linha(50, 50);
  }
  // The two routines take the datasets in opposite orders: classes, areas, centres here, and
  // centres, areas, classes in the next call. All three have the same type, so the compiler does
  // not catch a swap.
  AtualizaDataApropriacoes(Classes.D, Areas.D, Centros.D, EncodeDate(2024, 2, 1));
  AtualizaHistoricoApropriacoes("Novo historico", Centros.D, Areas.D, Classes.D);
  for (TLinhas* L : {&Classes, &Areas, &Centros}) {
    for (L->D.First(); !L->D.Eof(); L->D.Next()) {
      EXPECT_EQ(L->D.FieldByName("Data").AsDateTime(), EncodeDate(2024, 2, 1));
      EXPECT_EQ(L->D.FieldByName("DescricaoHistorico").AsString(), "Novo historico");
    }
  }
}

}  // namespace
