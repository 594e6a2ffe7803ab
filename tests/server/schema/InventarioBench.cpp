// An inventory count's cost: the 10,000 products of a stock loaded with
// their figures at the date and each counted one more than its balance,
// posted by the inventory procedure through one prepared statement; against
// the baseline of the same 10,000 rows inserted by one prepared statement
// into a table without triggers.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The preparation, the timed loop and the final checks all use this number, so changing it keeps
// them in step. The codes are padded to 6 digits and stay distinct up to 999,999.
constexpr int Produtos = 10000;

void ExecutaBloco(TBancoTeste& B, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText(Sql);
  Q.ExecutaSQL();
}

// Stock 901 with entry 1 and exit 2; variants 1001 to 1000 + Produtos, each
// with a balance of 5 at 2,00 from 01/01/2024.
void PreparaCadastros(TBancoTeste& B) {
  // The last statement creates the baseline's table. It has a primary key but no triggers, so its
  // figure is the cost of plain inserts over the same connection.
  Executa(
      B.Banco,
      {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
       "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (1, 1, 'E', 901)",
       "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (2, 1, 'S', 901)",
       "create table CONTAGEMSEMMOTOR (PK integer not null primary key, FK_GRADEPRODUTOS integer,"
       " DATALANCAMENTO date, QUANTIDADE numeric(18,6), OBSERVACAO varchar(60))"});
  // The block runs inside the engine, so the 30,000 preparation rows need no statement each from
  // here. Every product gets one variant and one entry of 5 worth 10, which makes the average
  // price 2.00.
  ExecutaBloco(B,
               "execute block as declare variable I integer = 1; begin"
               " while (I <= " +
                   std::to_string(Produtos) +
                   ") do begin"
                   " insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE, CODIGOPRODUTO, ATIVO,"
                   " CONTROLAESTOQUE) values (1000 + :I, 1, 900, lpad(:I, 6, '0'), 'S', 'S');"
                   " insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO)"
                   " values (1000 + :I, 1000 + :I, lpad(:I, 6, '0'), 'S');"
                   " insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                   " DATALANCAMENTO, QUANTIDADE, VALORTOTAL, FK_UNIDADEMEDIDA)"
                   " values (next value for G_LANCAMENTOESTOQUE, 1, 1, 1000 + :I, '2024-01-01', 5, 10, 900);"
                   " I = I + 1; end end");
}

// Each of the statement's runs with the variant's values, in one transaction.
void ExecutaPreparado(TBancoTeste& B, const std::string& Sql, bool Seleciona) {
  // One transaction is started by hand and shared by all the runs, so the time measured holds a
  // single commit instead of one per row.
  TKvTransaction T;
  T.SetDefaultDatabase(&B.Banco);
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetTransaction(&T);
  Q.SetSQLText(Sql);
  T.StartTransaction();
  // Prepared once, before the loop; each turn only changes GRADE, from 1001 to 11000, and runs the
  // statement again.
  Q.Prepare();
  for (int I = 1; I <= Produtos; ++I) {
    Q.Params().ParamByName("GRADE").AsInteger(1000 + I);
    // The procedure is called through a select and answers a row, so it is opened, and closed
    // again before the next value is set. The plain insert has no rows to open.
    if (Seleciona) {
      Q.Open();
      Q.Close();
    } else {
      Q.ExecutaSQL();
    }
  }
  T.Commit();
}

void Contagem(benchmark::State& Estado, bool Base) {
  for (auto _ : Estado) {
    // Copying the database and filling it are kept out of the time, and each iteration needs them
    // anew because a count changes the stock.
    Estado.PauseTiming();
    TBancoTeste B(CopiaBancoModelo());
    PreparaCadastros(B);
    Estado.ResumeTiming();
    if (Base) {
      ExecutaPreparado(B,
                       "insert into CONTAGEMSEMMOTOR (PK, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE, OBSERVACAO)"
                       " values (:GRADE, :GRADE, '2024-02-01', 1, 'Ajuste por Inventário')",
                       false);
    } else {
      // Loading the list belongs to the inventory's cost and is timed; the baseline has no
      // counterpart to it. The first check makes sure that all the products were read, since a
      // short list would make the figure look better than it is.
      const TLinhas Lista = Linhas(B.Banco,
                                   "select PK, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE from"
                                   " PROC_PRODUTOSINVENTARIO(901, 1, 1, 0, 0, 0, '2024-02-01', '', 'S')");
      if (Lista.size() != static_cast<size_t>(Produtos)) throw std::runtime_error("produtos lidos");
      ExecutaPreparado(B,
                       "select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(1, 2, :GRADE, 900, 1, null, '2024-02-01',"
                       " 'Ajuste por Inventário', 'E', 1, null)",
                       true);
    }
    // The check of the rows written is not timed. For the inventory only entries marked INVENTARIO
    // = 'S' are counted, which leaves out the opening entries of the preparation; a wrong count
    // ends the program instead of reporting a time.
    Estado.PauseTiming();
    const std::string Conta = Base ? "select count(*) from CONTAGEMSEMMOTOR"
                                   : "select count(*) from LANCAMENTOESTOQUE where INVENTARIO = 'S'";
    if (Linhas(B.Banco, Conta) != TLinhas{{std::to_string(Produtos)}}) throw std::runtime_error("contagens gravadas");
    Estado.ResumeTiming();
  }
}

void BM_ContagemInventario_Base(benchmark::State& Estado) { Contagem(Estado, true); }
void BM_ContagemInventario(benchmark::State& Estado) { Contagem(Estado, false); }

}  // namespace

// A single iteration is fixed because each one rebuilds a whole database and already covers 10,000
// rows. The figure in milliseconds is thus for the full count, not per product.
BENCHMARK(BM_ContagemInventario_Base)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContagemInventario)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
