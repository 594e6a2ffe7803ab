// The order work data: the six datasets' columns, index and aggregates, and
// the value rules of the copy.
#include "regras/faturamento/DadosGeracaoPedido.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"

namespace DGP = DadosGeracaoPedido;

// Each dataset's name, its number of columns and a few of them with type
// and size.
TEST(DadosGeracaoPedido, ColunasDosSeisDados) {
  // The last number of each tuple is the field's size: the length for strings, the decimals for
  // ftBCD, and 0 for the integer, date and memo columns. A quantity therefore has 6 decimals and a
  // freight value 2.
  const struct {
    DGP::TDado Dado;
    const char* Nome;
    size_t Colunas;
    std::vector<std::tuple<const char*, TFieldType, int>> Algumas;
  } Casos[] = {
      {DGP::TDado::Pedido, "cdsDadosPedido", 44,
       {{"CalcPk", TFieldType::ftInteger, 0}, {"CalcEspecie", TFieldType::ftString, 60},
        {"CalcValorFrete", TFieldType::ftBCD, 2}, {"CalcPercDesconto", TFieldType::ftBCD, 4},
        {"CalcPesoLiquido", TFieldType::ftBCD, 3},
        {"CalcMensagem", TFieldType::ftMemo, 0}, {"CalcSeuPedido", TFieldType::ftString, 20},
        {"CalcUFEntrega", TFieldType::ftString, 2}, {"CalcCreditoUtilizado", TFieldType::ftBCD, 2},
        {"CalcComplementoEnderecoEntrega", TFieldType::ftString, 20}, {"CalcAPartirPedido", TFieldType::ftString, 1}}},
      {DGP::TDado::Itens, "cdsItensPedido", 82,
       {{"CalcDescricaoProduto", TFieldType::ftString, 2048}, {"CalcNumeroPedidoCliente", TFieldType::ftString, 15},
        {"CalcCEST", TFieldType::ftString, 20}, {"CalcDespacessoriaProporcional", TFieldType::ftBCD, 2},
        {"CalcQuantidade", TFieldType::ftBCD, 6}, {"CalcValorUnitario", TFieldType::ftBCD, 6},
        {"CalcAliquotaIcms", TFieldType::ftBCD, 4}, {"CalcValorUnitarioPis", TFieldType::ftBCD, 4},
        {"CalcPesoBruto", TFieldType::ftBCD, 3},
        {"CalcFK_SituacaoTributariaSimpl", TFieldType::ftInteger, 0}, {"CalcCodigoFCI", TFieldType::ftString, 36},
        {"CalcInfCalculada", TFieldType::ftString, 500}, {"CalcFK_ItensNotaFiscal", TFieldType::ftInteger, 0}}},
      {DGP::TDado::Vendedores, "cdsDadosVendedores", 6,
       {{"CalcPercentualComissaoVend", TFieldType::ftBCD, 4}, {"CalcValorComissao", TFieldType::ftBCD, 2}}},
      {DGP::TDado::DefParcelas, "cdsDadosDefParcelas", 4,
       {{"CalcQtdeDiasParcela", TFieldType::ftInteger, 0}, {"CalcValor", TFieldType::ftBCD, 2}}},
      {DGP::TDado::Lotes, "cdsDadosLotesItemPedido", 9,
       {{"NUMERO", TFieldType::ftString, 30}, {"VALIDADE", TFieldType::ftDate, 0}, {"QUANTIDADE", TFieldType::ftBCD, 6},
        {"OBSERVACAO", TFieldType::ftString, 200}}},
      {DGP::TDado::NumerosSerie, "cdsDadosNuneroSerieItemPedido", 6, {{"NUMEROSERIE", TFieldType::ftString, 50}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_STREQ(DGP::NomeDado(C.Dado), C.Nome);
    // A fresh dataset for each case keeps the column count free of definitions left by the case
    // before.
    TClientDataSet D;
    DGP::Define(D, C.Dado);
    // The total catches a column added or dropped outside the sample listed in Algumas.
    EXPECT_EQ(D.FieldDefs.size(), C.Colunas);
    for (const auto& [Nome, Tipo, Tamanho] : C.Algumas) {
      SCOPED_TRACE(Nome);
      const TFieldDef* Def = ProcuraFieldDef(D.FieldDefs, Nome);
      // The assertion leaves the whole test on a missing column, since the lines below dereference
      // the pointer. The datasets after it are then not checked.
      ASSERT_NE(Def, nullptr);
      EXPECT_EQ(Def->Name, Nome);
      EXPECT_EQ(Def->DataType, Tipo);
      EXPECT_EQ(Def->Size, Tamanho);
    }
  }
}

// Items follow each other by order and item code, return rows after the
// order's own; sellers by seller and item; the batches' and serial
// numbers' aggregates count what the dataset holds, also once it was
// defined and created again.
TEST(DadosGeracaoPedido, IndicesEAgregados) {
  TClientDataSet Itens;
  DGP::Define(Itens, DGP::TDado::Itens);
  Itens.CreateDataSet();
  // The rows go in out of order, so insertion order cannot pass for the index. Codes 1007 and 2
  // also tell numeric order from text order, which would put 1007 before 2.
  for (const auto& [Pedido, Codigo] : std::vector<std::pair<int, int>>{{2, 1}, {1, 1007}, {1, 2}, {1, 1}}) {
    Itens.Append();
    Itens.FieldByName("CalcFK_PedidoVenda").SetAsInteger(Pedido);
    Itens.FieldByName("CalcCodigoItem").SetAsInteger(Codigo);
    Itens.Post();
  }
  std::string Ordem;
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    Ordem += Itens.FieldByName("CalcFK_PedidoVenda").AsString() + "/" + Itens.FieldByName("CalcCodigoItem").AsString() + " ";
  EXPECT_EQ(Ordem, "1/1 1/2 1/1007 2/1 ");

  TClientDataSet Vendedores;
  DGP::Define(Vendedores, DGP::TDado::Vendedores);
  EXPECT_EQ(Vendedores.IndexFieldNames(), "CalcFK_Vendedor;CalcFK_Itens");

  TClientDataSet Lotes, Series;
  // The second round starts with both datasets still open and holding two rows. Reaching 12 and 2
  // again, not 24 and 4, shows that recreating them drops the old rows and that defining the
  // aggregates twice does not count twice.
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    DGP::Define(Lotes, DGP::TDado::Lotes);
    DGP::Define(Series, DGP::TDado::NumerosSerie);
    // Define runs before Close, so in the second round it works on an open dataset. The new
    // structure takes effect with CreateDataSet, which has to come before the first Append.
    Lotes.Close();
    Series.Close();
    Lotes.CreateDataSet();
    Series.CreateDataSet();
    for (double Q : {5.0, 7.0}) {
      Lotes.Append();
      Lotes.FieldByName("QUANTIDADE").SetAsFloat(Q);
      Lotes.Post();
      Series.Append();
      Series.FieldByName("NUMEROSERIE").SetAsString("S" + std::to_string(static_cast<int>(Q)));
      Series.Post();
    }
    // The aggregates are read by name like ordinary columns, after both rows are posted: 5 + 7 =
    // 12 for the batches, and two rows for the serial numbers S5 and S7.
    EXPECT_DOUBLE_EQ(Lotes.FieldByName("CalcQtdeTotalLancada").AsFloat(), 12.0);
    EXPECT_EQ(Series.FieldByName("CalcTotalNumeroSerie").AsInteger(), 2);
  }
}

namespace {
// Building the decimals from text keeps a value such as 0.35 exact; going through a double would
// already lose the half cents tested below.
TDecimal DecGeracao(const char* Texto) { return TDecimal::DeTexto(Texto); }
}  // namespace

// Worked by hand, half a cent up; the binary product or share of each case
// lands just under the half (1.5 x 0.35 is 0.52499999999999991).
TEST(DadosGeracaoPedido, ValoresDaCopia) {
  // The share is Valor x Quantidade / Total, rounded once at the end: 100.00 x 2 / 3 = 66.666...
  // gives 66.67, while doubling the rounded 33.33 would give 66.66. A Total of 0 yields 0.00
  // instead of a division by zero.
  const struct {
    const char *Valor, *Total, *Quantidade, *Parte;
  } Partes[] = {{"50", "10", "4", "20.00"},        {"50", "0", "4", "0.00"},      {"1.15", "2", "1", "0.58"},
                {"0.35", "2", "1", "0.18"},        {"2.01", "2", "1", "1.01"},    {"0.01", "10", "5", "0.01"},
                {"100.00", "3", "1", "33.33"},     {"100.00", "3", "2", "66.67"}, {"0.10", "3", "1.5", "0.05"}};
  for (const auto& C : Partes) {
    SCOPED_TRACE(std::string(C.Valor) + " " + C.Total + " " + C.Quantidade);
    // Comparing the text rather than the number also fixes the scale: 20.00 must keep its two
    // decimals.
    EXPECT_EQ(DGP::ValorProporcional(DecGeracao(C.Valor), DecGeracao(C.Total), DecGeracao(C.Quantidade)).ParaTexto(), C.Parte);
  }
  // The full product is formed before rounding to cents: 0.145 x 7 = 1.015 gives 1.02, and
  // 0.333333 x 3.000001 = 0.999999333333 gives 1.00.
  const struct {
    const char *Unitario, *Quantidade, *Valor;
  } Valores[] = {{"1.5", "4", "6.00"},     {"0.35", "1.5", "0.53"}, {"2.01", "0.5", "1.01"},
                 {"1.23", "1.5", "1.85"},  {"1.01", "2.5", "2.53"}, {"0.145", "7", "1.02"},
                 {"1.005", "1", "1.01"},   {"2.675", "1", "2.68"},  {"0.333333", "3.000001", "1.00"}};
  for (const auto& C : Valores) {
    SCOPED_TRACE(std::string(C.Unitario) + " x " + C.Quantidade);
    EXPECT_EQ(DGP::ValorDaQuantidade(DecGeracao(C.Unitario), DecGeracao(C.Quantidade)).ParaTexto(), C.Valor);
  }
  // The offset of 1000 is what places return rows behind the order's own in the item index; 1007
  // in the index test is such a code.
  EXPECT_EQ(DGP::CodigoItemRetorno(7), 1007);

  // Unlike the money values, an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
  // 4. Only six decimals count, so 2.500001 is above the half and gives 3, while 2.5000004 is
  // taken as 2.5 and gives 2.
  const struct {
    const char* Quantidade;
    int Volumes;
  } Volumes[] = {{"2.6", 3},       {"3", 3},          {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"1.5", 2},
                 {"2.499999", 2}, {"2.500001", 3}, {"0", 0},   {"2.5000004", 2}};
  for (const auto& C : Volumes) {
    SCOPED_TRACE(C.Quantidade);
    EXPECT_EQ(DGP::VolumesDaQuantidade(DecGeracao(C.Quantidade)), C.Volumes);
  }

  EXPECT_EQ(DGP::EspecieDoPedido("  CAIXA  "), "CAIXA");
  EXPECT_EQ(DGP::EspecieDoPedido(""), "");
  // The number is cut to 15 characters, the size of the CalcNumeroPedidoCliente column.
  EXPECT_EQ(DGP::NumeroPedidoClienteDoItem("PEDIDO-CLIENTE-2025"), "PEDIDO-CLIENTE-");
  // The cut counts characters, not bytes: 5 + 10 = 15 remain here, though each accented letter
  // takes two bytes in UTF-8. A cut by bytes would end earlier and could split a letter.
  EXPECT_EQ(DGP::NumeroPedidoClienteDoItem("AÇÃO-ÇÇÇÇÇÇÇÇÇÇÇÇÇÇ"), "AÇÃO-ÇÇÇÇÇÇÇÇÇÇ");
  EXPECT_EQ(DGP::NumeroPedidoClienteDoItem("123"), "123");
}
