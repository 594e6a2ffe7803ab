// The installment generators over real client datasets, and the payment
// dialog's rows, as tables of cases.
#include "regras/vendas/ParcelasPedido.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/regras/vendas/DecimalTexto.h"

namespace {

// One installment row, used both to seed a dataset and to state the expected result. The value is
// text so that Exato turns it into a decimal without passing through a double.
struct TParcela {
  int Numero;
  int Dias;
  const char* Valor;
};

// The two base dates differ, so a due date shows which of them it was counted from.
const TDateTime Emissao = EncodeDate(2026, 3, 2);
const TDateTime Entrega = EncodeDate(2026, 3, 10);

// One header record with key 77 and its installments dataset. ChaveNaInclusao stores a handler
// that captures this object's address, so an instance must stay where it was built; each case
// makes its own.
struct TDefinicao {
  TClientDataSet Cabecalho, Parcelas;
  int Chaves = 500;

  // The header's total goes by another field name in each document: ValorTotal for the order,
  // TotalPagar for the quotation. The same fixture serves both by taking the name as a parameter.
  explicit TDefinicao(const char* Total, const char* CampoTotal = "ValorTotal") {
    Cabecalho.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                           {.Name = CampoTotal, .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                           {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                           {.Name = "CalcTipoPagamento", .DataType = TFieldType::ftString, .Size = 60},
                           {.Name = "NumeroParcelas", .DataType = TFieldType::ftInteger}};
    Cabecalho.CreateDataSet();
    Cabecalho.Append();
    Cabecalho.FieldByName("PK").SetAsInteger(77);
    Cabecalho.FieldByName(CampoTotal).SetAsBCD(Exato(Total));
    Cabecalho.FieldByName("Fk_TipoPagamentoRecebimento").SetAsInteger(4);
    Cabecalho.FieldByName("CalcTipoPagamento").SetAsString("Boleto");
    Cabecalho.Post();
    // The order's fields (FK_DefinicaoTituloPedido, QtdeDiasParcela) stand beside the quotation's
    // (FK_Orcamento, QtdeDias), so a test can see which set a generator filled and which it left
    // null.
    Parcelas.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_DefinicaoTituloPedido", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_Orcamento", .DataType = TFieldType::ftInteger},
                          {.Name = "NumeroParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "QtdeDiasParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "QtdeDias", .DataType = TFieldType::ftInteger},
                          {.Name = "DataVencimento", .DataType = TFieldType::ftDate},
                          {.Name = "Valor", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                          {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                          {.Name = "Descricao", .DataType = TFieldType::ftString, .Size = 60}};
    Parcelas.CreateDataSet();
    // The index makes First and Next walk by installment number, whatever the insertion order.
    // Lidas and ConfereParcelas depend on it, since rows are compared by position.
    Parcelas.SetIndexFieldNames("NumeroParcela");
  }

  // The order's installments get their key on insert, as the form's dataset does.
  void ChaveNaInclusao() {
    // The counter is raised before use, so the first key is 501. Rows appended before this handler
    // is set keep a null Pk, which tells seeded rows from generated ones.
    Parcelas.AfterInsert = [this](TClientDataSet& D) { D.FieldByName("Pk").SetAsInteger(++Chaves); };
  }

  // Seeds rows with due dates of Base plus their days. It runs before ChaveNaInclusao where both
  // are used, so that the seeded rows get no key.
  void Existentes(const std::vector<TParcela>& Linhas, TDateTime Base) {
    for (const TParcela& P : Linhas) {
      Parcelas.Append();
      Parcelas.FieldByName("NumeroParcela").SetAsInteger(P.Numero);
      Parcelas.FieldByName("QtdeDiasParcela").SetAsInteger(P.Dias);
      Parcelas.FieldByName("DataVencimento").SetAsDateTime(Base + P.Dias);
      Parcelas.FieldByName("Valor").SetAsBCD(Exato(P.Valor));
      Parcelas.Post();
    }
  }

  // Number, days and value of each installment.
  struct TLida {
    int Numero, Dias;
    TDecimal Valor;
  };
  // Reads the rows in index order and leaves the cursor at the end, so a check on the current row
  // has to come before this call. CampoDias is "QtdeDias" for quotations.
  std::vector<TLida> Lidas(const char* CampoDias = "QtdeDiasParcela") {
    std::vector<TLida> R;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
      R.push_back({Parcelas.FieldByName("NumeroParcela").AsInteger(), Parcelas.FieldByName(CampoDias).AsInteger(),
                   Parcelas.FieldByName("Valor").AsBCD()});
    return R;
  }
};

void ConfereParcelas(const std::vector<TDefinicao::TLida>& Lidas, const std::vector<TParcela>& Esperadas) {
  // A fatal failure here leaves only this helper, before the loop can index past the shorter list;
  // the calling test goes on.
  ASSERT_EQ(Lidas.size(), Esperadas.size());
  for (size_t I = 0; I < Lidas.size(); ++I) {
    SCOPED_TRACE("parcela " + std::to_string(Esperadas[I].Numero));
    EXPECT_EQ(Lidas[I].Numero, Esperadas[I].Numero);
    EXPECT_EQ(Lidas[I].Dias, Esperadas[I].Dias);
    EXPECT_EQ(Lidas[I].Valor, Exato(Esperadas[I].Valor));
  }
}

}  // namespace

// ExtraiParPlano takes the first "days-percentage" pair off the plan and leaves the rest in the
// same string: "30-50;60-50" gives 30 and 50 and leaves "60-50". Missing days or a missing
// percentage read as 0.
TEST(ParcelasPedido, ParDoPlano) {
  // The percentage at six places, rounded once half away from zero by its seventh decimal.
  const struct {
    // With a comma present the dot separates thousands, so "1.250,75" is 1250.75; without one the
    // dot is the decimal mark, as in "12.5". Only the first hyphen splits the pair, so in
    // "0--0,0000005" the second is a minus sign.
    const char* Plano;
    int Dias;
    const char* Percentual;
    const char* Resto;
  } Casos[] = {{"30-50;60-50", 30, "50.000000", "60-50"},
               {" 45 -33,5;x", 45, "33.500000", "x"},
               {"28-1.250,75", 28, "1250.750000", ""},
               {"30", 30, "0.000000", ""},
               {"", 0, "0.000000", ""},
               {"-12.5;", 0, "12.500000", ""},
               {"30-33,33333349999999999;", 30, "33.333333", ""},
               {"30-12,3456785;", 30, "12.345679", ""},
               {"0-0,00000049999999999999;", 0, "0.000000", ""},
               {"0--0,0000005;", 0, "-0.000001", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Plano);
    // The call shortens its argument, so it gets a string of its own and the table's text stays as
    // it is.
    std::string Plano = C.Plano;
    const TParPlano Par = ExtraiParPlano(Plano);
    EXPECT_EQ(Par.Dias, C.Dias);
    EXPECT_EQ(Par.Percentual.ComEscala(6).ParaTexto(), C.Percentual);
    EXPECT_EQ(Plano, C.Resto);
  }
}

// Taxes charged on the first installment are taken out before the split and then added to row 1:
// (1000 - 100) / 3 = 300, so the first is 400. The last installment takes what is left, so the
// rows close on the total: 33.33 + 33.33 + 33.34 = 100.
TEST(ParcelasPedido, GeraParcelasPedido) {
  const struct {
    const char* Nome;
    // N is the number of installments wanted and K the last one kept. Rows up to K stay as they
    // are, K + 1 to N are built again and older rows beyond are deleted. With N 2 and K 3, rows 1
    // to 3 stay and row 4 goes.
    int N, K;
    // Plan percentages apply to the whole total less the first-row taxes, not to what remains
    // after the kept rows: with 600 kept out of 1000, 30 % is still 300 and the last row gets 100.
    // A row without a pair has 0 days and 0 %, unless it is last and takes the rest.
    const char* Plano;
    const char* StPrimeira;
    const char* St;
    const char* IpiPrimeira;
    const char* Ipi;
    const char* Total;
    std::vector<TParcela> Antes;
    int Atual;  // the row the caller left the dataset on (from 0)
    TDateTime DataEntrega;
    // Without a plan the days go up in steps of 30 from the last kept row: with row 2 at 45 days,
    // rows 3 and 4 fall at 75 and 105, each with (1000 - 250 - 300) / 2 = 225.
    std::vector<TParcela> Esperadas;
  } Casos[] = {
      {"tres de 100,00 sem plano",
       3,
       0,
       "",
       "N",
       "0",
       "N",
       "0",
       "100",
       {},
       0,
       Entrega,
       {{1, 0, "33.33"}, {2, 30, "33.33"}, {3, 60, "33.34"}}},
      {"ST de 100,00 na primeira",
       3,
       0,
       "",
       "S",
       "100",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 0, "400"}, {2, 30, "300"}, {3, 60, "300"}}},
      {"uma parcela com ST na primeira", 1, 0, "", "S", "100", "N", "0", "1000", {}, 0, Entrega, {{1, 0, "1000"}}},
      {"plano 30-50;60-50",
       2,
       0,
       "30-50;60-50",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 30, "500"}, {2, 60, "500"}}},
      // 33,33333349999999999 % at six places is 33.333333 (a double read 33.3333335, so 33.333334).
      {"plano de muitas casas",
       2,
       0,
       "30-33,33333349999999999;60-66,66666650000000001",
       "N",
       "0",
       "N",
       "0",
       "1000000",
       {},
       0,
       Entrega,
       {{1, 30, "333333.33"}, {2, 60, "666666.67"}}},
      {"IPI na primeira com plano",
       2,
       0,
       "30-50;60-50",
       "N",
       "0",
       "S",
       "50",
       "1000",
       {},
       0,
       Entrega,
       {{1, 30, "525"}, {2, 60, "475"}}},
      {"plano com menos pares que parcelas",
       3,
       0,
       "30-50",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 30, "500"}, {2, 0, "0"}, {3, 0, "500"}}},
      {"percentuais somando 90",
       3,
       0,
       "30-30;60-30;90-30",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 30, "300"}, {2, 60, "300"}, {3, 90, "400"}}},
      {"K 1 com plano mantem a primeira",
       3,
       1,
       "30-50;60-30;90-20",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {{1, 30, "600"}, {2, 60, "300"}, {3, 90, "200"}},
       0,
       Entrega,
       {{1, 30, "600"}, {2, 60, "300"}, {3, 90, "100"}}},
      {"K 2 sem plano vence 30 dias depois da 2",
       4,
       2,
       "",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {{1, 0, "250"}, {2, 45, "300"}, {3, 60, "250"}, {4, 90, "250"}},
       1,
       Entrega,
       {{1, 0, "250"}, {2, 45, "300"}, {3, 75, "225"}, {4, 105, "225"}}},
      {"N 0 e K 0 apaga todas", 0, 0, "", "N", "0", "N", "0", "1000", {{1, 0, "500"}, {2, 30, "500"}}, 0, Entrega, {}},
      {"K maior ou igual a N nada constroi",
       2,
       3,
       "",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {{1, 0, "250"}, {2, 30, "250"}, {3, 60, "250"}, {4, 90, "250"}},
       2,
       Entrega,
       {{1, 0, "250"}, {2, 30, "250"}, {3, 60, "250"}}},
      {"1.000,00 em tres sem plano",
       3,
       0,
       "",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 0, "333.33"}, {2, 30, "333.33"}, {3, 60, "333.34"}}},
      // 33,333333 % of 1.000,00 = 333,33333.
      {"1.000,00 em tres pelo plano",
       3,
       0,
       "30-33,333333;60-33,333333;90-33,333334",
       "N",
       "0",
       "N",
       "0",
       "1000",
       {},
       0,
       Entrega,
       {{1, 30, "333.33"}, {2, 60, "333.33"}, {3, 90, "333.34"}}},
      // 50 % of 0,05 = 0,025, half up.
      {"meio centavo pelo plano",
       2,
       0,
       "0-50;30-50",
       "N",
       "0",
       "N",
       "0",
       "0.05",
       {},
       0,
       Entrega,
       {{1, 0, "0.03"}, {2, 30, "0.02"}}},
      {"sem entrega conta da emissao", 2, 0, "", "N", "0", "N", "0", "100", {}, 0, 0, {{1, 0, "50"}, {2, 30, "50"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDefinicao D(C.Total);
    // The delivery date is the base; a delivery date of 0 means none, and the issue date takes its
    // place.
    const TDateTime Base = DataBaseParcelas(C.DataEntrega, Emissao);
    D.Existentes(C.Antes, Base);
    D.ChaveNaInclusao();
    // Record numbers start at 1 while Atual starts at 0. In the cases with K above 0 this puts the
    // dataset on row K. An empty dataset has no row to go to.
    if (!C.Antes.empty()) D.Parcelas.SetRecNo(C.Atual + 1);
    // The call takes K before N, the reverse of the table's columns.
    GeraParcelasPedido(C.K, C.N, D.Cabecalho, Base, D.Parcelas, C.Plano, C.StPrimeira, Exato(C.St), C.IpiPrimeira,
                       Exato(C.Ipi));
    // A full rebuild leaves the dataset on installment 1. This has to be checked before Lidas
    // moves the cursor.
    if (C.K == 0 && !C.Esperadas.empty()) {
      EXPECT_EQ(D.Parcelas.FieldByName("NumeroParcela").AsInteger(), 1);
    }
    ConfereParcelas(D.Lidas(), C.Esperadas);
    for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next()) {
      // Kept rows were seeded without key, foreign keys or description, so the checks below hold
      // only for the rebuilt ones.
      if (D.Parcelas.FieldByName("NumeroParcela").AsInteger() <= C.K) continue;
      // A key above 500 comes only from the insert handler, so it proves that the row was inserted
      // anew and not an old row edited in place.
      EXPECT_GT(D.Parcelas.FieldByName("Pk").AsInteger(), 500);
      EXPECT_EQ(D.Parcelas.FieldByName("FK_DefinicaoTituloPedido").AsInteger(), 77);
      EXPECT_EQ(D.Parcelas.FieldByName("Fk_TipoPagamentoRecebimento").AsInteger(), 4);
      EXPECT_EQ(D.Parcelas.FieldByName("Descricao").AsString(), "Boleto");
      EXPECT_EQ(D.Parcelas.FieldByName("DataVencimento").AsDateTime(),
                (C.DataEntrega == 0 ? Emissao : Entrega) + D.Parcelas.FieldByName("QtdeDiasParcela").AsInteger());
    }
  }
}

// The quotation's generator splits values as the order's does but takes no base date: it writes
// days to QtdeDias and the header's key to FK_Orcamento, and leaves the due date null. No insert
// handler is set here, so Pk stays null too.
TEST(ParcelasPedido, GeraParcelasOrcamentoInsereSemChaveNemVencimento) {
  TDefinicao D("1000", "TotalPagar");
  GeraParcelasOrcamento(0, 3, D.Cabecalho, D.Parcelas, "", "S", Exato("100"), "N", Exato("0"));
  ConfereParcelas(D.Lidas("QtdeDias"), {{1, 0, "400"}, {2, 30, "300"}, {3, 60, "300"}});
  for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next()) {
    EXPECT_TRUE(D.Parcelas.FieldByName("Pk").IsNull());
    EXPECT_TRUE(D.Parcelas.FieldByName("DataVencimento").IsNull());
    EXPECT_TRUE(D.Parcelas.FieldByName("QtdeDiasParcela").IsNull());
    EXPECT_EQ(D.Parcelas.FieldByName("FK_Orcamento").AsInteger(), 77);
  }
}

// Leaving a value edit brings the rows back to the total. An excess is spread over the rows after
// the edited one, or over all of them when it is the last: 100, 100, 120 is 20 over, so the first
// two drop by 6.67 to 93.33 and the last takes 113.34. A shortfall on the last row adds a row for
// the rest.
TEST(ParcelasPedido, LinhasDoDialogoDePagamento) {
  struct TPasso {
    size_t Linha;
    const char* Valor;
  };
  const struct {
    const char* Nome;
    const char* Total;
    std::vector<TParcela> Antes;
    std::vector<TPasso> Digitados;  // each value typed, then its edit left
    std::vector<const char*> Esperados;
    // Whether the rows add up to the total. Redistribution doesn't guarantee it: when the share
    // rounds to 0.00 and the rows are dropped, the sum stays at 299.99 against 300.
    bool Confere;
  } Casos[] = {
      {"0 na unica linha volta ao total", "300", {}, {{0, "0"}}, {"300"}, true},
      {"o total na primeira de tres remove as outras",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{0, "300"}},
       {"300"},
       true},
      {"menos que o total na ultima acrescenta o resto",
       "300",
       {{1, 0, "150"}, {2, 30, "150"}},
       {{1, "100"}},
       {"150", "100", "50"},
       true},
      {"excesso no meio reparte depois dela",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{1, "150"}},
       {"100", "150", "50"},
       true},
      {"excesso na ultima reparte por todas",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{2, "120"}},
       {"93.33", "93.33", "113.34"},
       true},
      {"0 no meio remove e reparte depois da anterior",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{1, "0"}},
       {"100", "200"},
       true},
      {"0 na primeira reparte por todas",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{0, "0"}},
       {"150", "150"},
       true},
      // 0,01 left for two rows: 0,005 each, half up to 0,01, the last the rest.
      {"meio centavo para duas",
       "300",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{0, "299.99"}},
       {"299.99", "0.01", "0"},
       true},
      // 0,01 left for three rows: 0,0033… is nothing, they are dropped.
      {"centavo para tres",
       "300",
       {{1, 0, "75"}, {2, 30, "75"}, {3, 60, "75"}, {4, 90, "75"}},
       {{0, "299.99"}},
       {"299.99"},
       false},
      {"soma diferente nao confere", "300", {{1, 0, "100"}, {2, 30, "100"}}, {}, {"100", "100"}, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDefinicao D(C.Total);
    D.Existentes(C.Antes, Entrega);
    TParcelasDefinePagto Modelo(Exato(C.Total), Entrega);
    Modelo.Carrega(D.Parcelas);
    for (const TPasso& P : C.Digitados) {
      // Each step types the value and then leaves the edit, and a later step's Linha counts the
      // rows as the earlier steps left them.
      Modelo.DigitaValor(P.Linha, Exato(P.Valor));
      Modelo.ValorExit(P.Linha);
    }
    // Rows may have been added or removed, so the size must match before the loop indexes them.
    ASSERT_EQ(Modelo.Linhas().size(), C.Esperados.size());
    for (size_t I = 0; I < C.Esperados.size(); ++I) {
      SCOPED_TRACE(I);
      // Numbers run from 1 without gaps even after a row in the middle is removed.
      EXPECT_EQ(Modelo.Linhas()[I].Numero, static_cast<int>(I) + 1);
      EXPECT_EQ(Modelo.Linhas()[I].Valor, Exato(C.Esperados[I]));
    }
    EXPECT_EQ(Modelo.ValoresConferem(), C.Confere);
  }
}

TEST(ParcelasPedido, DialogoDePagamentoDatasERemocao) {
  TParcelasDefinePagto Modelo(Exato("300"), Entrega);
  TDefinicao D("300");
  // Loading an empty dataset still gives one row, holding the whole total and no days.
  Modelo.Carrega(D.Parcelas);
  ASSERT_EQ(Modelo.Linhas().size(), 1u);
  EXPECT_FALSE(Modelo.Linhas()[0].Dias.has_value());
  EXPECT_EQ(Modelo.Linhas()[0].Valor, Exato("300"));
  Modelo.DigitaValor(0, Exato("100"));
  Modelo.ValorExit(0);  // a row for the rest, its days still empty
  ASSERT_EQ(Modelo.Linhas().size(), 2u);
  EXPECT_FALSE(Modelo.Linhas()[1].Data.has_value());
  Modelo.DigitaDias(0, 10);
  Modelo.DigitaDias(1, 40);
  // Leaving the days edit once, on row 0, is enough here for both rows to show their dates.
  Modelo.DiasExit(0);
  EXPECT_EQ(*Modelo.Linhas()[0].Data, Entrega + 10);
  EXPECT_EQ(*Modelo.Linhas()[1].Data, Entrega + 40);
  EXPECT_EQ(Modelo.RemoveParcela(1), 0u);
  EXPECT_EQ(Modelo.RemoveParcela(0), 0u);  // the only row is reset
  const TParcelasDefinePagto::TLinha& Unica = Modelo.Linhas().at(0);
  EXPECT_EQ(Unica.Numero, 1);
  // A reset row has 0 days and the base date, unlike the row made for an empty dataset, whose days
  // are empty. Its value returns from 100 to the full 300.
  EXPECT_EQ(*Unica.Dias, 0);
  EXPECT_EQ(*Unica.Data, Entrega);
  EXPECT_EQ(Unica.Valor, Exato("300"));
}

// Saving must make the dataset match the dialog after rows were changed, removed and added, and
// must set the header's NumeroParcelas, which the fixture leaves null.
TEST(ParcelasPedido, GravaParcelasDeixaAsParcelasIguaisAsLinhas) {
  TDefinicao D("300");
  D.Existentes({{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}}, Entrega);
  D.ChaveNaInclusao();
  TParcelasDefinePagto Modelo(Exato("300"), Entrega);
  Modelo.Carrega(D.Parcelas);
  Modelo.DigitaValor(0, Exato("120"));
  Modelo.ValorExit(0);  // 120, 90, 90
  Modelo.DigitaValor(2, Exato("0"));
  Modelo.ValorExit(2);  // spread after the last row left: 165, 135
  Modelo.DigitaValor(1, Exato("100"));
  Modelo.ValorExit(1);  // 165, 100 and a row of 35
  Modelo.DigitaDias(2, 75);
  Modelo.DiasExit(2);
  ASSERT_TRUE(Modelo.ValoresConferem());
  Modelo.GravaParcelas(D.Cabecalho, D.Parcelas);
  EXPECT_EQ(D.Cabecalho.FieldByName("NumeroParcelas").AsInteger(), 3);
  ConfereParcelas(D.Lidas(), {{1, 0, "165"}, {2, 30, "100"}, {3, 75, "35"}});
  D.Parcelas.Last();
  EXPECT_EQ(D.Parcelas.FieldByName("DataVencimento").AsDateTime(), Entrega + 75);

  // Typing the total in the first row drops the other two, so this second save has to delete rows
  // already stored, not just update them.
  Modelo.DigitaValor(0, Exato("300"));
  Modelo.ValorExit(0);
  Modelo.GravaParcelas(D.Cabecalho, D.Parcelas);
  EXPECT_EQ(D.Cabecalho.FieldByName("NumeroParcelas").AsInteger(), 1);
  ConfereParcelas(D.Lidas(), {{1, 0, "300"}});
}

// The quotation's plan follows its TotalPagar; a plan that had only taxes is left to be built again.
TEST(ParcelasPedido, ReescalaParcelasOrcamento) {
  // ValorAnterior is the old amount without taxes. Row 1 sheds the old taxes, is scaled, then gets
  // the new ones: (110 - 10) x (230 - 30) / 200 + 30 = 130. The last row takes the rest of the new
  // total.
  const struct {
    const char* Caso;
    const char *Total, *ImpostosAnteriores, *ValorAnterior, *ImpostosNovos;
    std::vector<TParcela> Antes, Depois;
    bool Reescalou;
  } Casos[] = {
      {"300 para 330",
       "330",
       "0",
       "300",
       "0",
       {{1, 0, "100"}, {2, 30, "100"}, {3, 60, "100"}},
       {{1, 0, "110"}, {2, 30, "110"}, {3, 60, "110"}},
       true},
      {"a última absorve o arredondamento",
       "100",
       "0",
       "90",
       "0",
       {{1, 0, "30"}, {2, 30, "30"}, {3, 60, "30"}},
       {{1, 0, "33.33"}, {2, 30, "33.33"}, {3, 60, "33.34"}},
       true},
      {"ST na primeira",
       "230",
       "10",
       "200",
       "30",
       {{1, 0, "110"}, {2, 30, "100"}},
       {{1, 0, "130"}, {2, 30, "100"}},
       true},
      // 50,00 × 100,05 / 100,00 = 50,025, half up.
      {"meio centavo",
       "100.05",
       "0",
       "100",
       "0",
       {{1, 0, "50"}, {2, 30, "50"}},
       {{1, 0, "50.03"}, {2, 30, "50.02"}},
       true},
      {"base anterior 0", "50", "20", "0", "0", {{1, 0, "20"}}, {{1, 0, "20"}}, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TDefinicao D(C.Total, "TotalPagar");
    // The fixture has already posted the header, so it must be put back in edit state before a
    // field can be set.
    D.Cabecalho.Edit();
    D.Cabecalho.FieldByName("NumeroParcelas").SetAsInteger(static_cast<int>(C.Antes.size()));
    D.Cabecalho.Post();
    // Existentes isn't used here because it fills QtdeDiasParcela, while the quotation keeps its
    // days in QtdeDias.
    for (const TParcela& P : C.Antes) {
      D.Parcelas.Append();
      D.Parcelas.FieldByName("NumeroParcela").SetAsInteger(P.Numero);
      D.Parcelas.FieldByName("QtdeDias").SetAsInteger(P.Dias);
      D.Parcelas.FieldByName("Valor").SetAsBCD(Exato(P.Valor));
      D.Parcelas.Post();
    }
    // With an old base of 0 there is no ratio to apply: the result is false and the rows stay
    // untouched, even though they no longer match the total.
    EXPECT_EQ(ReescalaParcelasOrcamento(D.Cabecalho, D.Parcelas, Exato(C.ImpostosAnteriores), Exato(C.ValorAnterior),
                                        Exato(C.ImpostosNovos)),
              C.Reescalou);
    ConfereParcelas(D.Lidas("QtdeDias"), C.Depois);
  }
}
