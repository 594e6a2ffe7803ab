// A provider reading 10k, 100k and 1M rows of a 10-column table into
// encoded data packets of at most 100k rows each, as a client reads on
// under the answer limit (BM_Provedor), beside a plain fetch of the same rows
// with the client library's own interface (BM_Provedor_Base); and the same
// rows read through a query alone (BM_Query, the dataset layer's share,
// beside the same plain fetch). The table is filled once per run in the
// program's database, a copy in a temporary folder. Run by `make bench`, or
// by hand pinned to one core: taskset -c 2 build/tests/platform/db/bench_platform_db
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>

#include "BancoTemporario.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "platform/db/RemoteDataModule.h"

namespace {

constexpr int MaisLinhas = 1000000;
// Rows of a packet: 100k rows of the table take some 10 MB, within the answer limit.
constexpr int LinhasPorPacote = 100000;

// The first Linhas rows of the table as it stores them.
std::string Selecao(int64_t Linhas) {
  return "select PK, CODIGO, NOME, DESCRICAO, QUANTIDADE, PRECO, TAXA, CADASTRO, ALTERACAO, ATIVO from BENCH rows " +
         std::to_string(Linhas);
}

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
    Q.SetSQLText("execute block as declare I integer = 0; begin while (I < " + std::to_string(MaisLinhas) +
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

// Connected and prepared before the clock starts, as the datasets are; each
// read runs in a transaction of its own, with the datasets' default options.
void BuscaSimples(benchmark::State& Estado) {
  using namespace Firebird;
  const std::string Arquivo = BancoComTabela();
  const int64_t Linhas = Estado.range(0);
  IMaster* Mestre = fb_get_master_interface();
  ThrowStatusWrapper St(Mestre->getStatus());
  IProvider* Provedor = Mestre->getDispatcher();
  IXpbBuilder* Dpb = Mestre->getUtilInterface()->getXpbBuilder(&St, IXpbBuilder::DPB, nullptr, 0);
  Dpb->insertString(&St, isc_dpb_user_name, "SYSDBA");
  Dpb->insertString(&St, isc_dpb_lc_ctype, "UTF8");
  IAttachment* Anexo = Provedor->attachDatabase(&St, Arquivo.c_str(), Dpb->getBufferLength(&St), Dpb->getBuffer(&St));
  ITransaction* Preparo = Anexo->startTransaction(&St, 0, nullptr);
  IStatement* Comando =
      Anexo->prepare(&St, Preparo, 0, Selecao(Linhas).c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
  Preparo->commit(&St);
  IMessageMetadata* Saida = Comando->getOutputMetadata(&St);
  std::vector<unsigned char> Buffer(Saida->getMessageLength(&St));
  const unsigned char Tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
  for (auto _ : Estado) {
    ITransaction* T = Anexo->startTransaction(&St, sizeof Tpb, Tpb);
    IResultSet* Cursor = Comando->openCursor(&St, T, nullptr, nullptr, Saida, 0);
    int64_t Lidas = 0;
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

void BM_Query(benchmark::State& Estado) {
  BancoComTabela();
  const int64_t Linhas = Estado.range(0);
  TConexaoTeste C;
  TKvQuery Q;
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Selecao(Linhas));
  Q.Prepare();
  for (auto _ : Estado) {
    int64_t Lidas = 0;
    for (Q.Open(); !Q.Eof(); Q.Next()) ++Lidas;
    Q.Close();
    if (Lidas != Linhas) Estado.SkipWithError("linhas a menos");
  }
  Estado.SetItemsProcessed(Estado.iterations() * Linhas);
}

void BM_Provedor(benchmark::State& Estado) {
  BancoComTabela();
  const int64_t Linhas = Estado.range(0);
  TConexaoTeste C;
  TRemoteDataModule M;
  auto& Q = M.Cria<TKvQuery>("QBench");
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Selecao(Linhas));
  M.Cria<TKvDataSetProvider>("dspBench").SetDataSet(&Q);
  Q.Prepare();
  const TParams SemParametros;
  const int Pacote = static_cast<int>(std::min<int64_t>(Linhas, LinhasPorPacote));
  size_t Bytes = 0;
  for (auto _ : Estado) {
    Bytes = 0;
    for (int64_t Lidas = 0; Lidas < Linhas; Lidas += Pacote) {
      const std::string Lido = M.AS_GetRecords("dspBench", Pacote, Lidas > 0, "", SemParametros);
      Bytes += Lido.size();
      benchmark::DoNotOptimize(Lido.data());
    }
  }
  Estado.counters["bytes"] = static_cast<double>(Bytes);
  Estado.SetItemsProcessed(Estado.iterations() * Linhas);
}

void Tamanhos(benchmark::internal::Benchmark* B) {
  B->Arg(10000)->Arg(100000)->Arg(MaisLinhas)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Provedor)->Apply(Tamanhos);
BENCHMARK(BuscaSimples)->Name("BM_Provedor_Base")->Apply(Tamanhos);
BENCHMARK(BM_Query)->Apply(Tamanhos);
BENCHMARK(BuscaSimples)->Name("BM_Query_Base")->Apply(Tamanhos);

}  // namespace

BENCHMARK_MAIN();
