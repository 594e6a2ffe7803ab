// The stock engine's cost: one movement typed at the start of a key that
// already has 10,000 later postings, and N movements over 1,000 variants in
// date order followed by the reading of every balance at a date; each
// against the baseline of the same inserts into a table without triggers
// and a plain sum over it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

constexpr int Produtos = 1000;

// The movements' table without its triggers.
const char* TabelaSemGatilhos =
    "create table LANCAMENTOSEMMOTOR (PK integer not null primary key, FK_EMPRESAS integer,"
    " FK_OPFISICAESTOQUE integer, FK_GRADEPRODUTOS integer, DATALANCAMENTO date, QUANTIDADE numeric(18,6),"
    " VALORTOTAL numeric(18,2))";

void ExecutaBloco(TBancoTeste& B, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText(Sql);
  Q.ExecutaSQL();
}

// Stock 901 with its entry operation 1; variants 1001 to 1000 + Produtos.
void PreparaCadastros(TBancoTeste& B) {
  Executa(
      B.Banco,
      {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
       "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (1, 1, 'E', 901)",
       TabelaSemGatilhos});
  ExecutaBloco(B, "execute block as declare variable I integer = 1; begin"
                    " while (I <= " +
                    std::to_string(Produtos) +
                    ") do begin"
                    " insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE) values (1000 + :I, 1, 900);"
                    " insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1000 + :I, 1000 + :I, :I);"
                    " I = I + 1; end end");
}

// N entries of 1 at 2,00 into the table, in date order from 01/01/2024,
// the variants in turn; keys from 1000.
std::string Insercoes(const std::string& Tabela, int N, int Variantes) {
  return "execute block as declare variable I integer = 0; begin"
         " while (I < " +
         std::to_string(N) +
         ") do begin"
         " insert into " +
         Tabela +
         " (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
         " QUANTIDADE, VALORTOTAL) values (1000 + :I, 1, 1, 1001 + mod(:I, " +
         std::to_string(Variantes) +
         "),"
         " dateadd(:I / " +
         std::to_string(Variantes) +
         " day to date '2024-01-01'), 1, 2);"
         " I = I + 1; end end";
}


// One movement dated before the key's 10,000 postings.
void NoInicio(benchmark::State& Estado, const std::string& Tabela) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TBancoTeste B(CopiaBancoModelo());
    PreparaCadastros(B);
    ExecutaBloco(B, Insercoes(Tabela, 10000, 1));
    Estado.ResumeTiming();
    Executa(B.Banco, {"insert into " + Tabela +
                      " (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                      " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, 1, 1, 1001, '2023-12-31', 1, 2)"});
    Estado.PauseTiming();
    if (Tabela == "LANCAMENTOESTOQUE" &&
        Linhas(B.Banco, "select max(SALDOATUAL) from MOVIMENTOESTOQUE") != TLinhas{{"10001.000000"}})
      throw std::runtime_error("saldo final");
    Estado.ResumeTiming();
  }
}

void BM_MovimentoNoInicio_Base(benchmark::State& Estado) { NoInicio(Estado, "LANCAMENTOSEMMOTOR"); }
void BM_MovimentoNoInicio(benchmark::State& Estado) { NoInicio(Estado, "LANCAMENTOESTOQUE"); }

// N movements in date order, then every variant's balance at a date.
void PostaELe(benchmark::State& Estado, const std::string& Tabela, const std::string& Leitura) {
  const int N = static_cast<int>(Estado.range(0));
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TBancoTeste B(CopiaBancoModelo());
    PreparaCadastros(B);
    Estado.ResumeTiming();
    ExecutaBloco(B, Insercoes(Tabela, N, Produtos));
    const TLinhas Saldos = Linhas(B.Banco, Leitura);
    Estado.PauseTiming();
    if (Saldos.size() != static_cast<size_t>(Produtos)) throw std::runtime_error("saldos lidos");
    Estado.ResumeTiming();
  }
}

void BM_PostaELeSaldos_Base(benchmark::State& Estado) {
  PostaELe(Estado, "LANCAMENTOSEMMOTOR",
           "select FK_GRADEPRODUTOS, sum(QUANTIDADE) from LANCAMENTOSEMMOTOR"
           " where DATALANCAMENTO <= '2024-02-15' group by FK_GRADEPRODUTOS");
}

void BM_PostaELeSaldos(benchmark::State& Estado) {
  PostaELe(Estado, "LANCAMENTOESTOQUE",
           "select G.PK, S.NSALDOATUALFISICO from GRADEPRODUTO G"
           " cross join P_SALDOESTOQUEPRODUTO(901, 1, G.PK, '2024-02-15', 'N', 'N') S where G.PK > 1000");
}

}  // namespace

BENCHMARK(BM_MovimentoNoInicio_Base)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovimentoNoInicio)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostaELeSaldos_Base)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostaELeSaldos)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
