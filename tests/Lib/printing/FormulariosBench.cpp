// An invoice of 200 items built and printed on a text layout of 30 items a
// form, over a test server, to a folder queue: documents per second and
// server requests per document. The baseline reads the same invoice and its
// items through the layout's reads of its two areas, the least any printout
// of it needs.
#include <benchmark/benchmark.h>

#include <string>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "Relatorios.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/net/SocketConnection.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

void PreparaNota(TSessaoCliente& Sessao, int Itens) {
  Sessao.Executa({"insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO,"
                  " TAMANHOFORMULARIO, LINHASPORPOLEGADA, LINHAPORTCAT, COLUNAPORTCAT, LINHAFOLHA, COLUNAFOLHA,"
                  " NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO)"
                  " values (1, 1, 4, 1, 66, 6, 64, 1, 65, 60, 'N', 'N', 'N', 'N', 'S')",
                  "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP) values (11, 1, 1)",
                  "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL)"
                  " values (12, 1, 2, 20, 49)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOMECLIENTE, TOTALNOTASAIDA)"
                  " values (7, 1, 1007, 'CLIENTE', 1000)"});
  // Area is the PK of one of the two loop rows above. Extra is pasted after the first assignment
  // of the update below, so it must be empty or begin with a comma.
  const struct {
    int Area;
    const char* Campo;
    int Linha, Coluna, Tamanho;
    const char* Extra;
  } Campos[] = {{11, "N.CODIGONOTA", 2, 60, 0, ""},
                {11, "N.NOMECLIENTE", 10, 5, 30, ""},
                {11, "N.TOTALNOTASAIDA", 55, 50, 0, ", CAMPORODAPE = 'S', INTEIROS = 8, DECIMAIS = 2"},
                {12, "I.CODIGOPRODUTO", 1, 2, 6, ""},
                {12, "I.DESCRICAOPRODUTO", 1, 10, 30, ""},
                {12, "I.QUANTIDADEITEM", 1, 45, 0, ", INTEIROS = 6, DECIMAIS = 2"},
                {12, "I.VALORTOTAL", 1, 60, 0, ", INTEIROS = 8, DECIMAIS = 2"}};
  int Pk = 0;
  // A braced list is evaluated from left to right, so ++Pk in the insert has happened before the
  // update reads Pk, and both statements hit the same row. The update sets OCORRENCIA again so
  // that its set list is valid when Extra is empty.
  for (const auto& C : Campos)
    Sessao.Executa({"insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
                    " LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, OCORRENCIA,"
                    " FK_AREALOOPIMPRIMIR, SEPARADORMILHAR) values (" +
                    std::to_string(++Pk) + ", " + std::to_string(C.Area) +
                    ", (select PK from CAMPOSFORMULARIODISPONIVEIS where FK_TABELASDISPONIVEIS < 100 and NOMEINTERNO = '" +
                    C.Campo + "'), " + std::to_string(C.Linha) + ", " + std::to_string(C.Coluna) + ", " +
                    std::to_string(C.Tamanho) + ", 'N', 'N', 'N', 'N', 'N', 1, 1, 'S')",
                    std::string("update CAMPOSFORMULARIOSELECIONADOS set OCORRENCIA = 1") + C.Extra +
                        " where PK = " + std::to_string(Pk)});
  // Item keys run from 7001 and all point to invoice 7. With 200 items of value 5 the lines add up
  // to the 1000 stored as the invoice's total.
  for (int I = 1; I <= Itens; ++I)
    Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, CODIGOPRODUTO,"
                    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (" +
                    std::to_string(7000 + I) + ", 7, " + std::to_string(I) + ", 'P" + std::to_string(I) +
                    "', 'PRODUTO NUMERO " + std::to_string(I) + "', 1, 5)"});
}

struct TAmbienteBench {
  // The rows are inserted in the body, once both members exist; the session is declared first, so
  // it also outlives the report environment.
  explicit TAmbienteBench(int Itens) { PreparaNota(Sessao, Itens); }
  TSessaoCliente Sessao;
  TAmbienteRelatorio Amb;
};

// Times Documento alone and reads the connection's request counter on both sides of the loop, so
// requests made while a benchmark prepares its data are not counted.
void Mede(benchmark::State& Estado, const std::function<void()>& Documento) {
  const std::uint64_t Antes = DMClient()->SCGeralLoja.Pedidos();
  for (auto _ : Estado) Documento();
  // A rate is divided by the measured time, which gives documents per second.
  Estado.counters["documentos"] = benchmark::Counter(static_cast<double>(Estado.iterations()),
                                                     benchmark::Counter::kIsRate);
  // An average over the iterations: a request made once, in the first pass, is spread over all of
  // them.
  Estado.counters["pedidos"] = static_cast<double>(DMClient()->SCGeralLoja.Pedidos() - Antes) /
                               static_cast<double>(Estado.iterations());
}

void BM_ImprimeNotaTexto(benchmark::State& Estado) {
  TAmbienteBench A(static_cast<int>(Estado.range(0)));
  // Created once outside the timed loop and freed after it, so neither step enters the time or the
  // request count.
  CriaModuloImpressao(nullptr);
  Mede(Estado, [] {
    ImprimeFormularioDocumento(nullptr, "Nota", 7, 1, 1, false, false, false, nullptr, false, true);
  });
  LiberaModuloImpressao();
}

void BM_ImprimeNotaTexto_Base(benchmark::State& Estado) {
  TAmbienteBench A(static_cast<int>(Estado.range(0)));
  TKvSharedConnection Impressao;
  // The child connection hangs from SCGeralLoja, the connection whose counter Mede reads.
  Impressao.ParentConnection = &DMClient()->SCGeralLoja;
  Impressao.ChildName = "DMImpressaoFormularios";
  Impressao.Open();
  Mede(Estado, [&Impressao] {
    // The invoice's table in the header's area, the items' table in the items' area.
    for (const TPedidoFormulario& Pedido : {TPedidoFormulario{1, 11, 7}, TPedidoFormulario{50, 12, 7}}) {
      // A new dataset for each area in each pass, so no pass can reuse rows that an earlier one
      // left open.
      TKvClientDataSet D;
      D.RemoteServer = &Impressao;
      D.ProviderName = "dspDadosFormulario";
      D.CommandText = CodificaPedidoFormulario(Pedido);
      D.Params.CreateParam(TFieldType::ftInteger, "PkFormularioPai").Value = TValor::Inteiro32(7);
      D.Abre();
      // Keeps the compiler from dropping a result that nothing else uses.
      benchmark::DoNotOptimize(D.RecordCount());
    }
  });
}

// Arg(200) arrives as range(0), the number of items. Real time also counts the waiting for the
// server, which CPU time of this thread would leave out.
BENCHMARK(BM_ImprimeNotaTexto)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImprimeNotaTexto_Base)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
