// Reading 100,000 rows of a 10-column table through a provider into an
// encoded data packet, beside a plain fetch of the same rows with the
// client library's own interface and a read through a query alone (the
// share of the dataset layer). Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_platform_db
//   build-release/tests/platform/db/bench_platform_db
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include "BancoTemporario.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "platform/db/RemoteDataModule.h"

namespace {

constexpr int Linhas = 100000;
constexpr const char* Selecao =
    "select PK, CODIGO, NOME, DESCRICAO, QUANTIDADE, PRECO, TAXA, CADASTRO, ALTERACAO, ATIVO from BENCH";

// The table, filled once per program.
const std::string& BancoComTabela() {
  static const bool Pronto = [] {
    TConexaoTeste C;
    C.Executa({"create table BENCH (PK integer not null primary key, CODIGO integer, NOME varchar(60),"
               " DESCRICAO varchar(100), QUANTIDADE numeric(15,4), PRECO numeric(18,2), TAXA double precision,"
               " CADASTRO date, ALTERACAO timestamp, ATIVO char(1))"});
    TKvQuery Q;
    Q.SetDatabase(&C.Banco);
    Q.SetParamCheck(false);
    Q.SetSQLText("execute block as declare I integer = 0; begin while (I < " + std::to_string(Linhas) +
                 ") do begin insert into BENCH values (:I, :I * 7, 'Cliente ' || :I, 'Descrição do produto número '"
                 " || :I, :I / 3.0, :I * 1.25, :I / 7.0, dateadd(mod(:I, 3000) day to date '2015-01-01'),"
                 " dateadd(:I second to timestamp '2020-01-01 08:00:00'), iif(mod(:I, 2) = 0, 'S', 'N'));"
                 " I = I + 1; end end");
    C.Transacao.StartTransaction();
    Q.ExecutaSQL();
    C.Transacao.Commit();
    return true;
  }();
  benchmark::DoNotOptimize(Pronto);
  return ArquivoBancoTemporario();
}

void BuscaSimples(benchmark::State& Estado) {
  using namespace Firebird;
  const std::string Arquivo = BancoComTabela();
  IMaster* Mestre = fb_get_master_interface();
  ThrowStatusWrapper St(Mestre->getStatus());
  IProvider* Provedor = Mestre->getDispatcher();
  IXpbBuilder* Dpb = Mestre->getUtilInterface()->getXpbBuilder(&St, IXpbBuilder::DPB, nullptr, 0);
  Dpb->insertString(&St, isc_dpb_user_name, "SYSDBA");
  Dpb->insertString(&St, isc_dpb_lc_ctype, "UTF8");
  IAttachment* Anexo = Provedor->attachDatabase(&St, Arquivo.c_str(), Dpb->getBufferLength(&St), Dpb->getBuffer(&St));
  ITransaction* Preparo = Anexo->startTransaction(&St, 0, nullptr);
  IStatement* Comando = Anexo->prepare(&St, Preparo, 0, Selecao, 3, IStatement::PREPARE_PREFETCH_METADATA);
  Preparo->commit(&St);
  IMessageMetadata* Saida = Comando->getOutputMetadata(&St);
  std::vector<unsigned char> Buffer(Saida->getMessageLength(&St));
  const unsigned char Tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
  for (auto _ : Estado) {
    ITransaction* T = Anexo->startTransaction(&St, sizeof Tpb, Tpb);
    IResultSet* Cursor = Comando->openCursor(&St, T, nullptr, nullptr, Saida, 0);
    int Lidas = 0;
    while (Cursor->fetchNext(&St, Buffer.data()) == IStatus::RESULT_OK) ++Lidas;
    Cursor->close(&St);
    T->commit(&St);
    if (Lidas != Linhas) Estado.SkipWithError("linhas a menos");
    benchmark::DoNotOptimize(Buffer.data());
  }
  Saida->release();
  Comando->free(&St);
  Anexo->detach(&St);
  Dpb->dispose();
  Provedor->release();
  St.dispose();
  Estado.SetItemsProcessed(Estado.iterations() * Linhas);
}
BENCHMARK(BuscaSimples)->Unit(benchmark::kMillisecond);

void LeituraPelaQuery(benchmark::State& Estado) {
  BancoComTabela();
  TConexaoTeste C;
  TKvQuery Q;
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Selecao);
  Q.Prepare();  // connected and prepared before the clock starts, as the plain fetch is
  for (auto _ : Estado) {
    int Lidas = 0;
    for (Q.Open(); !Q.Eof(); Q.Next()) ++Lidas;
    Q.Close();
    benchmark::DoNotOptimize(Lidas);
  }
  Estado.SetItemsProcessed(Estado.iterations() * Linhas);
}
BENCHMARK(LeituraPelaQuery)->Unit(benchmark::kMillisecond);

void PacotePeloProvedor(benchmark::State& Estado) {
  BancoComTabela();
  TConexaoTeste C;
  TRemoteDataModule M;
  auto& Q = M.Cria<TKvQuery>("QBench");
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Selecao);
  M.Cria<TKvDataSetProvider>("dspBench").SetDataSet(&Q);
  Q.Prepare();
  const TParams SemParametros;
  size_t Bytes = 0;
  for (auto _ : Estado) {
    const std::string Pacote = M.AS_GetRecords("dspBench", -1, false, "", SemParametros);
    Bytes = Pacote.size();
    benchmark::DoNotOptimize(Pacote.data());
  }
  Estado.counters["bytes"] = static_cast<double>(Bytes);
  Estado.SetItemsProcessed(Estado.iterations() * Linhas);
}
BENCHMARK(PacotePeloProvedor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
