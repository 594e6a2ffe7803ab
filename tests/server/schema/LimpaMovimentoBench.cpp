// The purge of N sales orders of five items each (all of company 1, up to
// the limit): the procedure, one order at a time in a block of its own,
// against the baseline of one set delete of the same orders.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

void PreparaPedidos(TBancoTeste& B, int Pedidos) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText("execute block as\n"
               "declare variable I integer = 1;\n"
               "declare variable J integer;\n"
               "begin\n"
               "  while (I <= " + std::to_string(Pedidos) + ") do\n"
               "  begin\n"
               "    insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO) values (:I, 1, '2024-01-10');\n"
               "    J = 1;\n"
               "    while (J <= 5) do\n"
               "    begin\n"
               "      insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (:I * 5 + :J, :I);\n"
               "      J = J + 1;\n"
               "    end\n"
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
}

void Limpa(benchmark::State& Estado, const std::string& Comando) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TBancoTeste B(CopiaBancoModelo());
    PreparaPedidos(B, static_cast<int>(Estado.range(0)));
    Estado.ResumeTiming();
    Executa(B.Banco, {Comando});
    Estado.PauseTiming();
    if (Linhas(B.Banco, "select count(*) from ITENSPEDIDOVENDA") != TLinhas{{"0"}})
      throw std::runtime_error("itens restantes");
    Estado.ResumeTiming();
  }
}

void BM_LimpaPedidoVenda_Base(benchmark::State& Estado) {
  Limpa(Estado, "delete from PEDIDOVENDA where FK_EMPRESAS = 1 and DATAEMISSAO <= '2024-06-30'");
}

void BM_LimpaPedidoVenda(benchmark::State& Estado) {
  Limpa(Estado, "execute procedure PROC_LIMPAPEDIDOVENDA('2024-06-30', 1)");
}

}  // namespace

BENCHMARK(BM_LimpaPedidoVenda_Base)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimpaPedidoVenda)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
