// Aggregate fields of the client dataset: over its own rows as shown and over
// the nested rows of the current master row, read current after posts,
// deletions and moves, and heard by the data links of their fields.
#include "platform/data/Agregados.h"

#include <gtest/gtest.h>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/PacoteDados.h"
#include "tests/platform/data/ProvedorTeste.h"

namespace {

// Orders 1 (items of 2 and 5 units, 10,50 and 3,25) and 2 (one item of 7 units, 1,00), 3 without items.
TPacoteDados PedidosComItensAgregados() {
  // The ITENS column has no value of its own: its slot in a row holds a null TValor, and the
  // nested rows travel in the row's second part, one list per dataset column.
  TPacoteDados P;
  TFieldDef Itens = Coluna("ITENS", TFieldType::ftDataSet);
  Itens.ChildDefs = {Coluna("QTD", TFieldType::ftInteger), Coluna("VALOR", TFieldType::ftBCD, 2)};
  P.Campos = {Coluna("PK", TFieldType::ftInteger), Itens};
  const auto Item = [](int Qtd, const char* Valor) {
    return TLinhaPacote{{TValor::Inteiro32(Qtd), TValor::Decimal(TDecimal::DeTexto(Valor))}, {}};
  };
  // Order 3 still carries one list for ITENS, an empty one, so the shape of the rows stays the
  // same.
  P.Linhas = {{{TValor::Inteiro32(1), TValor()}, {{Item(2, "10.50"), Item(5, "3.25")}}},
              {{TValor::Inteiro32(2), TValor()}, {{Item(7, "1.00")}}},
              {{TValor::Inteiro32(3), TValor()}, {{}}}};
  return P;
}

// Pedidos aggregates the nested ITENS rows of its current order, Itens its own rows. Both sets are
// created before the data is loaded.
struct TPedidosAgregados {
  TClientDataSet Pedidos, Itens;
  TPedidosAgregados() {
    Pedidos.CriaAgregado("NumeroItens", {TFuncaoAgregado::Conta, "", "ITENS"});
    Pedidos.CriaAgregado("QtdPedido", {TFuncaoAgregado::Soma, "QTD", "ITENS"});
    Itens.CriaAgregado("QtdTotal", {TFuncaoAgregado::Soma, "QTD"});
    Itens.CriaAgregado("ValorTotal", {TFuncaoAgregado::Soma, "VALOR"});
    Itens.CriaAgregado("MenorValor", {TFuncaoAgregado::Minimo, "VALOR"});
    Itens.CriaAgregado("MaiorQtd", {TFuncaoAgregado::Maximo, "QTD"});
    Itens.CriaAgregado("Linhas", {TFuncaoAgregado::Conta});
    Pedidos.SetData(PedidosComItensAgregados());
    // Done after SetData because the ITENS field comes from the packet's columns; the link fills
    // Itens with order 1's two rows.
    Itens.SetDataSetField(&Pedidos.FieldByName("ITENS"));
  }
  // The aggregates' texts: the order's two, then the items' five.
  std::vector<std::string> Totais() const {
    // The order of the names is the order of the texts in the Esperado lists, so a new aggregate
    // must be added at the same place in both.
    std::vector<std::string> T;
    for (const char* Nome : {"NumeroItens", "QtdPedido"}) T.push_back(Pedidos.FieldByName(Nome).AsString());
    for (const char* Nome : {"QtdTotal", "ValorTotal", "MenorValor", "MaiorQtd", "Linhas"})
      T.push_back(Itens.FieldByName(Nome).AsString());
    return T;
  }
};

using TTotaisAgregados = std::vector<std::string>;

// The result type follows the function: a count is an integer, a sum of integers widens to
// ftLargeint, a BCD sum keeps its column's scale of 2, and a minimum or maximum keeps its column's
// type.
TEST(Agregados, TiposDoResultado) {
  TPedidosAgregados P;
  EXPECT_EQ(P.Pedidos.FieldByName("NumeroItens").DataType(), TFieldType::ftInteger);
  EXPECT_EQ(P.Pedidos.FieldByName("QtdPedido").DataType(), TFieldType::ftLargeint);
  EXPECT_EQ(P.Itens.FieldByName("ValorTotal").DataType(), TFieldType::ftBCD);
  EXPECT_EQ(P.Itens.FieldByName("ValorTotal").Size(), 2);
  EXPECT_EQ(P.Itens.FieldByName("MenorValor").DataType(), TFieldType::ftBCD);
  EXPECT_EQ(P.Itens.FieldByName("MaiorQtd").DataType(), TFieldType::ftInteger);
  EXPECT_EQ(P.Itens.FieldByName("Linhas").DataType(), TFieldType::ftInteger);
  EXPECT_EQ(P.Itens.FieldByName("Linhas").FieldKind(), TFieldKind::fkAggregate);
  EXPECT_TRUE(P.Itens.FieldByName("QtdTotal").ReadOnly);
}

// One fixture runs through the whole table, so a case starts from what the ones before it left and
// their order matters. With no rows the counts read 0, while sums, minimum and maximum are null
// and read as empty text.
TEST(Agregados, AcompanhamOMestreEAsAlteracoes) {
  TPedidosAgregados P;
  const struct {
    const char* Nome;
    std::function<void(TPedidosAgregados&)> Acao;
    TTotaisAgregados Esperado;
  } Casos[] = {
      {"lidos", [](TPedidosAgregados&) {}, {"2", "7", "7", "13,75", "3,25", "5", "2"}},
      {"um item incluído",
       [](TPedidosAgregados& P) {
         // Adds 4 units at 0,25: the units go 2 + 5 + 4 = 11 and the values 10,50 + 3,25 + 0,25 =
         // 14, and the minimum drops to 0,25.
         P.Itens.Append();
         P.Itens.FieldByName("QTD").SetAsInteger(4);
         P.Itens.FieldByName("VALOR").SetAsString("0,25");
         P.Itens.Post();
       },
       {"3", "11", "11", "14", "0,25", "5", "3"}},
      {"um item alterado",
       [](TPedidosAgregados& P) {
         // The first item goes from 2 to 9 units: 9 + 5 + 4 = 18, and the maximum rises from 5 to
         // 9.
         P.Itens.First();
         P.Itens.Edit();
         P.Itens.FieldByName("QTD").SetAsInteger(9);
         P.Itens.Post();
       },
       {"3", "18", "18", "14", "0,25", "9", "3"}},
      {"um item excluído",
       [](TPedidosAgregados& P) {
         // Takes out the item that held the minimum, which must return to 3,25; a minimum that
         // could just go down would stay at 0,25.
         P.Itens.Last();
         P.Itens.Delete();
       },
       {"2", "14", "14", "13,75", "3,25", "9", "2"}},
      {"o mestre no pedido 2",
       [](TPedidosAgregados& P) {
         P.Pedidos.Post();
         P.Pedidos.Next();
       },
       {"1", "7", "7", "1", "1", "7", "1"}},
      {"o mestre no pedido sem itens", [](TPedidosAgregados& P) { P.Pedidos.Next(); }, {"0", "", "", "", "", "", "0"}},
      {"as alterações desfeitas, de volta ao pedido 1",
       [](TPedidosAgregados& P) {
         // Drops the posted changes to order 1's items, so its first totals come back.
         P.Pedidos.CancelUpdates();
         P.Pedidos.First();
       },
       {"2", "7", "7", "13,75", "3,25", "5", "2"}},
      {"os itens filtrados", [](TPedidosAgregados& P) {
         // Hides the item of 2 units, leaving one row of 5 units at 3,25.
         P.Itens.SetFilter("QTD > 2");
         P.Itens.SetFiltered(true);
       },
       // The master's count reads its nested rows, the items' aggregates the rows shown.
       {"2", "7", "5", "3,25", "3,25", "5", "1"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    C.Acao(P);
    EXPECT_EQ(P.Totais(), C.Esperado);
  }
}

// A data-aware control of the master's count hears an item's post and deletion.
TEST(Agregados, OControleDoMestreOuveOsItens) {
  TPedidosAgregados P;
  TDataSource Fonte(&P.Pedidos);
  TFieldDataLink Link;
  std::vector<std::string> Lidos;
  // The link may have no field while it is being connected, hence the "-" in place of a read
  // through a null pointer.
  Link.OnDataChange = [&] { Lidos.push_back(Link.Field() ? Link.Field()->AsString() : "-"); };
  Link.SetDataSource(&Fonte);
  Link.SetFieldName("NumeroItens");
  // Forgets what connecting the link reported, so that the readings below come from the item's
  // post.
  Lidos.clear();
  P.Itens.Append();
  P.Itens.FieldByName("QTD").SetAsInteger(1);
  P.Itens.Post();
  // Asserted, not just expected: back() on an empty vector is undefined.
  ASSERT_FALSE(Lidos.empty());
  EXPECT_EQ(Lidos.back(), "3");
  Lidos.clear();
  P.Itens.Delete();
  ASSERT_FALSE(Lidos.empty());
  EXPECT_EQ(Lidos.back(), "2");
}

TEST(Agregados, CalculadosSomadosESemEscrita) {
  TClientDataSet D;
  D.FieldDefs = {Coluna("QTD", TFieldType::ftInteger), Coluna("PRECO", TFieldType::ftBCD, 2)};
  D.CriaCampo("TOTAL", TFieldType::ftBCD, TFieldKind::fkCalculated, 2);
  // TOTAL exists just through this handler, so the aggregate below sums values computed for the
  // rows, not stored ones.
  D.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("TOTAL").SetAsFloat(D.FieldByName("QTD").AsInteger() * D.FieldByName("PRECO").AsFloat());
  };
  D.CriaAgregado("SomaTotal", {TFuncaoAgregado::Soma, "TOTAL"});
  D.CreateDataSet();
  EXPECT_EQ(D.FieldByName("SomaTotal").AsString(), "");
  // The sum is 2 x 1,50 + 3 x 2,00 = 3 + 6 = 9.
  for (const auto& [Qtd, Preco] : {std::pair{2, "1,50"}, std::pair{3, "2,00"}}) {
    D.Append();
    D.FieldByName("QTD").SetAsInteger(Qtd);
    D.FieldByName("PRECO").SetAsString(Preco);
    D.Post();
  }
  EXPECT_EQ(D.FieldByName("SomaTotal").AsString(), "9");
  // With the record in edit, the refusal comes from the aggregate field and not from a dataset in
  // browse.
  D.Edit();
  EXPECT_THROW(D.FieldByName("SomaTotal").SetAsInteger(1), EDatabaseError);
  D.Cancel();
}

// Three bad definitions: a sum over a missing column, a sum over a text column and a count over a
// missing nested field.
TEST(Agregados, ColunaDesconhecidaOuNaoSomavel) {
  for (const TAgregado& A : {TAgregado{TFuncaoAgregado::Soma, "NADA"}, TAgregado{TFuncaoAgregado::Soma, "NOME"},
                             TAgregado{TFuncaoAgregado::Conta, "", "NADA"}}) {
    SCOPED_TRACE(A.Campo + A.Aninhado);
    TClientDataSet D;
    D.FieldDefs = {Coluna("NOME", TFieldType::ftString, 10)};
    // Registering the bad aggregate must not throw, as it stands outside the EXPECT_THROW; the
    // error is due when the dataset is created and the columns are known.
    D.CriaAgregado("Agregado", A);
    EXPECT_THROW(D.CreateDataSet(), EDatabaseError);
  }
}

}  // namespace
