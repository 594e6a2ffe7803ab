// The month's pre-invoice run over 10 000 contracts of one item each, all
// due that month, against the baseline of one select of the same contract
// items with their original values. Each run is rolled back, so every
// iteration bills the whole month; "por_contrato" is the time per contract.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Times the procedure that generates the pre-invoices against a plain read of the same rows. Both
// benchmarks open their own database, fill it once before the timed loop through
// PreparaContratosBench, and take the number of contracts from their argument. Inside the loop
// each run counts its result and throws when the count differs from that argument, so a run that
// did less work never yields a time. PorContrato runs after the loop and turns the total into a
// time per contract.
void PreparaContratosBench(TBancoTeste& B, int64_t Contratos) {
  Executa(B.Banco, {"insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (5, 1, 5, 'CLIENTE', 'S')",
                    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (50, 1, 'SUP',"
                    " 'SUPORTE', 'S')",
                    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 50, 'SUP',"
                    " 'SUPORTE', 'S')"});
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  // Contract, code and item all take the value of I, and each contract gets exactly one history
  // row of type 1, so the baseline's join gives one row per contract.
  Q.SetSQLText("execute block as\n"
               "declare variable I integer = 1;\n"
               "begin\n"
               "  while (I <= " + std::to_string(Contratos) + ") do\n"
               "  begin\n"
               "    insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DIAVENCIMENTO,\n"
               "      QTDEMESESCOBRANCA, MESREFERENCIACOBRANCA, FORMACOBRANCA, FK_TIPOPAGAMENTORECEBIMENTO)\n"
               "      values (:I, 1, 5, :I, '2026-01-01', 10, 1, 'C', 'P', 6);\n"
               "    insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)\n"
               "      values (:I, :I, 51, 'SUPORTE', 1, 'S');\n"
               "    insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)\n"
               "      values (:I, 1, '2026-01-01', 100);\n"
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
  // The seed must be committed before any timing: the procedure's benchmark rolls this same
  // transaction back, which would take the contracts along if they were still pending.
  if (B.Transacao.InTransaction()) B.Transacao.Commit();
}

void PorContrato(benchmark::State& Estado) {
  // The rate is contracts times iterations over the time, and the inversion makes it time per
  // contract: 2 s for an iteration of 10 000 shows as 200 us.
  Estado.counters["por_contrato"] = benchmark::Counter(
      static_cast<double>(Estado.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FaturamentoContratos_Base(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaContratosBench(B, Estado.range(0));
  for (auto _ : Estado) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText("select I.PK, I.QUANTIDADE, H.VALOR from ITENSCONTRATO I\n"
                 "  join CONTRATOS C on C.PK = I.FK_CONTRATOS\n"
                 "  left join HISTORICOITEMCONTRATO H on H.FK_ITENSCONTRATO = I.PK and H.FK_TIPOHISTITEMCONTRATO = 1\n"
                 "where C.FK_EMPRESAS = 1");
    int64_t Lidos = 0;
    for (Q.Open(); !Q.Eof(); Q.Next()) ++Lidos;
    Q.Close();
    if (Lidos != Estado.range(0)) throw std::runtime_error("itens");
    if (B.Transacao.InTransaction()) B.Transacao.Commit();
  }
  PorContrato(Estado);
}

void BM_FaturamentoContratos(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaContratosBench(B, Estado.range(0));
  for (auto _ : Estado) {
    Estado.PauseTiming();
    // Started by hand, outside the timing, so that the procedure and the count below share one
    // transaction: the count sees the uncommitted rows and the rollback removes them.
    B.Transacao.StartTransaction();
    Estado.ResumeTiming();
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetTransaction(&B.Transacao);
    Q.SetSQLText("execute procedure P_GERAPRENOTACONTRATOS(1, 0, 0, '2026-01-05', '2026-01-31')");
    Q.ExecutaSQL();
    Estado.PauseTiming();
    TKvQuery Conta;
    Conta.SetDatabase(&B.Banco);
    Conta.SetTransaction(&B.Transacao);
    Conta.SetSQLText("select count(*) from PRENOTA");
    Conta.Open();
    const int64_t PreNotas = Conta.FieldByName("COUNT").ComoInteiro();
    Conta.Close();
    // The count covers the whole table, so pre-invoices left over from an earlier iteration would
    // be counted too.
    if (PreNotas != Estado.range(0)) throw std::runtime_error("pré notas");
    B.Transacao.Rollback();
    Estado.ResumeTiming();
  }
  PorContrato(Estado);
}

}  // namespace

BENCHMARK(BM_FaturamentoContratos_Base)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaturamentoContratos)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
