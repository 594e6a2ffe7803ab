// The contracts' billing run by pre-invoices for one month over 10 000
// contracts of one item each, against the baseline of one select of the
// same items with their current values. What each run wrote is removed
// (outside the timing) so that the next bills the month again.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Contracts 1..N of company 1 and customer 1, monthly on day 10 billing the
// month before, last billed on 10/02/2026; item I, 2 x 100,00.
void PreparaContratosBench(TBancoTeste& B, int64_t Contratos) {
  Executa(B.Banco, {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (1, 1, 'CLIENTE', 'S', 1)"});
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText("execute block as\n"
               "declare variable I integer = 1;\n"
               "begin\n"
               "  while (I <= " + std::to_string(Contratos) + ") do\n"
               "  begin\n"
               "    insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO,\n"
               "      DATAULTIMACOBRANCA, DIAVENCIMENTO, QTDEMESESCOBRANCA, MESREFERENCIACOBRANCA, FORMACOBRANCA)\n"
               "      values (:I, 1, 1, :I, 'CONTRATO', '2026-01-01', '2026-02-10', 10, 1, 'A', 'P');\n"
               "    insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA)\n"
               "      values (:I, :I, 'SERVICO', 2, 'S');\n"
               "    insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)\n"
               "      values (:I, 1, '2026-01-01', 100);\n"
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
  if (B.Transacao.InTransaction()) B.Transacao.Commit();
}

int64_t ContaBench(TBancoTeste& B, const std::string& Sql) { return std::stoll(Linhas(B.Banco, Sql).at(0).at(0)); }

void PorContrato(benchmark::State& Estado) {
  Estado.counters["por_contrato"] = benchmark::Counter(
      static_cast<double>(Estado.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FaturamentoContratos_Base(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaContratosBench(B, Estado.range(0));
  for (auto _ : Estado) {
    const TLinhas Itens = Linhas(B.Banco,
                                 "select I.PK, I.QUANTIDADE, (select V.NVALOR from P_VALORATUALITEMCONTRATO(I.PK) V)"
                                 " from ITENSCONTRATO I join CONTRATOS C on C.PK = I.FK_CONTRATOS"
                                 " where C.FK_EMPRESAS = 1");
    if (static_cast<int64_t>(Itens.size()) != Estado.range(0)) throw std::runtime_error("itens");
    if (B.Transacao.InTransaction()) B.Transacao.Commit();
  }
  PorContrato(Estado);
}

void BM_FaturamentoContratos(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaContratosBench(B, Estado.range(0));
  for (auto _ : Estado) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText("execute procedure P_GERAPRENOTACONTRATOS(1, 0, 0, '2026-03-05', '2026-03-31')");
    Q.ExecutaSQL();
    Estado.PauseTiming();
    if (ContaBench(B, "select count(*) from PRENOTA") != Estado.range(0)) throw std::runtime_error("pré-notas");
    Executa(B.Banco, {"delete from ITENSPRENOTA", "delete from PRENOTA",
                      "update CONTRATOS set DATAULTIMACOBRANCA = '2026-02-10'"});
    if (B.Transacao.InTransaction()) B.Transacao.Commit();
    Estado.ResumeTiming();
  }
  PorContrato(Estado);
}

}  // namespace

BENCHMARK(BM_FaturamentoContratos_Base)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaturamentoContratos)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
