// The monthly production cost of 1 000 orders of ten products, three phases
// each, every phase with one posting, labour, two input lines and other
// expenses in March 2024: the month's production read through the module's
// query and shared out by the rules, against the baseline of one select of
// the same postings.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "regras/producao/CustoProducao.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The check on the result in BM_ApuraCustoProducao counts on this value: 1 000 orders over ten
// products, 10 units each, make 1 000 units per product. Another value needs another expected
// quantity there.
constexpr int OrdensBench = 1000;

// Fills an empty copy of the model database. The registrations go in first because the orders,
// phases and postings refer to them by key.
void PreparaProducaoBench(TBancoTeste& B) {
  std::vector<std::string> Comandos = {
      "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (1, 1, 1, 'CORTE', 20)",
      "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)"};
  // Each variant has the same key as its product, so an order's variant number also tells its
  // product. The indirect cost factors run from 10 to 100, giving every product a different
  // weight.
  for (int P = 1; P <= 10; ++P) {
    const std::string N = std::to_string(P);
    Comandos.push_back(
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE,"
        " FATORCUSTOINDIRETOPRODUCAO) values (" +
        N + ", 1, 'P" + N + "', 'P" + N + "', 'N', " + std::to_string(P * 10) + ")");
    Comandos.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (" + N + ", " + N +
                       ", 'P" + N + "', 'P" + N + "')");
  }
  Executa(B.Banco, Comandos);
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  // Keys are computed so that they never clash: phase 3 of order 12 is 12 * 10 + 3 = 123, and its
  // input lines are 246 and 247. This holds while an order has fewer than ten phases. The variant
  // is mod(I, 10) + 1, so order 12 makes product 3 and order 10 product 1.
  Q.SetSQLText(
      "execute block as\n"
      "declare variable I integer = 1;\n"
      "declare variable F integer;\n"
      "declare variable K integer;\n"
      "begin\n"
      "  while (I <= " +
      std::to_string(OrdensBench) +
      ") do\n"
      "  begin\n"
      "    insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE)\n"
      "      values (:I, 1, :I, mod(:I, 10) + 1, 10);\n"
      "    F = 1;\n"
      "    while (F <= 3) do\n"
      "    begin\n"
      "      K = :I * 10 + :F;\n"
      "      insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO, CUSTOHORA)\n"
      "        values (:K, :I, :F, 1, 30);\n"
      "      insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO,\n"
      "        DATATERMINO, HORATERMINO, QUANTIDADEPRODUZIDA)\n"
      "        values (:K, :K, '2024-03-10', '08:00', '2024-03-10', '09:30', 10);\n"
      "      insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, VALORCUSTOTOTAL)\n"
      "        values (:K, 1, 12.50);\n"
      "      insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE,\n"
      "        ENTRADASAIDA, PRECOCUSTO, DATA) values (:K * 2, :K, 1, 3, 'S', 10, '2024-03-10');\n"
      "      insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE,\n"
      "        ENTRADASAIDA, PRECOCUSTO, DATA) values (:K * 2 + 1, :K, 1, 1, 'E', 10, '2024-03-10');\n"
      "      insert into OUTRASDESPESASPRODUCAO (FK_FASESORDEMPRODUCAO, VALORTOTAL) values (:K, 1.5);\n"
      "      F = F + 1;\n"
      "    end\n"
      "    I = I + 1;\n"
      "  end\n"
      "end");
  // The whole load runs as one statement inside the server, without a round trip per row.
  Q.ExecutaSQL();
}

// The query's columns may arrive as whole numbers or as decimals, and the rules take only
// decimals; whole numbers are converted with a zero second argument.
TDecimal DecimalLidoBench(const TValor& V) { return V.EhInteiro() ? TDecimal(V.ComoInteiro(), 0) : V.ComoDecimal(); }

// The load stands before the timed loop, so only the select and its reading are measured.
void BM_ApuraCustoProducao_Base(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaProducaoBench(B);
  for (auto _ : Estado) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(
        "select cast(sum(A.QuantidadeProduzida) as numeric(18,6)) as Qtde, count(*) as Linhas\n"
        "from ApontamentoProducao A\n"
        "  join FasesOrdemProducao F on F.Pk = A.FK_FasesOrdemProducao\n"
        "  join OrdemProducao O on O.Pk = F.FK_OrdemProducao\n"
        "where O.FK_Empresas = 1 and A.DataTermino between '2024-03-01' and '2024-03-31'");
    Q.Open();
    // Three phases with one posting each make 3 000 rows. Any other count stops the run, rather
    // than timing a select over the wrong data.
    if (Q.FieldByName("Linhas").ComoInteiro() != 3 * OrdensBench) throw std::runtime_error("apontamentos");
    // Keeps the compiler from dropping a value that nothing else uses.
    benchmark::DoNotOptimize(Q.FieldByName("Qtde"));
  }
}

void BM_ApuraCustoProducao(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaProducaoBench(B);
  for (auto _ : Estado) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    // Takes the text from the module's definition, so a change to the module's query is measured
    // here without editing the benchmark.
    Q.SetSQLText(QueryDoModulo("TRDMApuraCustoProduto", "QProducao").Sql);
    // Month and year must match the dates written by PreparaProducaoBench; another month would
    // find no production and fail the check below.
    Q.Params().ParamByName("iFK_Empresas").AsInteger(1);
    Q.Params().ParamByName("iMes").AsInteger(3);
    Q.Params().ParamByName("iAno").AsInteger(2024);
    std::vector<CustoProducao::TProducaoProduto> Producao;
    // Opening and fetching are part of the measured time, as is building the list, which starts
    // empty in each iteration.
    for (Q.Open(); !Q.Eof(); Q.Next())
      Producao.push_back({.Produto = static_cast<int>(Q.FieldByName("FK_Produtos").ComoInteiro()),
                          .FatorCustoIndireto = DecimalLidoBench(Q.FieldByName("FatorCustoIndiretoProducao")),
                          .QtdeProduzida = DecimalLidoBench(Q.FieldByName("QtdeProduzida")),
                          .CustoMO = DecimalLidoBench(Q.FieldByName("CustoMO")),
                          .CustoMP = DecimalLidoBench(Q.FieldByName("CustoMP")),
                          .OutrasDespesas = DecimalLidoBench(Q.FieldByName("OutrasDespesas")),
                          .CustoHoraSegundos = DecimalLidoBench(Q.FieldByName("CustoHoraSegundos")),
                          .TotalSegundosApontados = Q.FieldByName("TotalSegundosApontados").ComoInteiro()});
    // One classification of 700.00 is shared among the ten products. The size is tested before
    // element 0 is read, and the 1 000 expected units show that an order's 10 units count once,
    // although its three phases each post 10.
    const CustoProducao::TApuracao R =
        CustoProducao::Apura(Producao, {{.Classe = 1, .Valor = TDecimal::DeTexto("700.00")}}, false);
    // 100 orders of 10 units each per product.
    if (R.Custos.size() != 10 || R.Custos[0].QtdeProduzida != TDecimal::DeTexto("1000"))
      throw std::runtime_error("apuração");
    benchmark::DoNotOptimize(R);
  }
}

}  // namespace

// Registered first so that the baseline is reported above the full calculation, both in
// milliseconds.
BENCHMARK(BM_ApuraCustoProducao_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApuraCustoProducao)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
