// One brand of a table of 1,000,000 read by its key through the module's
// provider, in the server's process. The baseline reads the same row by a
// plain select on its key.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "server/core/ModuloGenerico.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

constexpr int MarcasNaTabela = 1000000;
constexpr int MarcaLida = 765432;

void EncheMarcas(TKvDataBase& Banco) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetParamCheck(false);
  Q.SetSQLText("execute block as\n"
               "  declare I integer = 1;\n"
               "begin\n"
               "  while (I <= " + std::to_string(MarcasNaTabela) + ") do\n"
               "  begin\n"
               "    insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (:I, :I, 'MARCA ' || :I, 'M');\n"
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
}

// A copy of the model with the table filled once, by one block on the server.
TBancoTeste& BancoDasMarcas() {
  static TBancoTeste B(CopiaBancoModelo());
  static const bool Cheio = (EncheMarcas(B.Banco), true);
  (void)Cheio;
  return B;
}

void BM_MarcaPelaChave_Base(benchmark::State& Estado) {
  TBancoTeste& B = BancoDasMarcas();
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText("select M.Pk, M.Codigo, M.Descricao, M.Sigla from Marcas M where M.Pk = :Pk");
  Q.Params()[0].AsInteger(MarcaLida);
  for (auto _ : Estado) {
    Q.Open();
    if (Q.Eof()) throw std::runtime_error("a marca não foi lida");
    Q.Close();
  }
}

void BM_MarcaPelaChave(benchmark::State& Estado) {
  TBancoTeste& B = BancoDasMarcas();
  TModuloGenerico Modulo(*CatalogoModulos().Procura("TRDMCadMarcas"));
  Modulo.AtribuiBancoPadrao(&B.Banco);
  TParams Params;
  Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(MarcaLida);
  for (auto _ : Estado)
    if (Modulo.AS_GetRecords("dspMarcas", -1, false, "", Params).empty())
      throw std::runtime_error("a marca não foi lida");
}

}  // namespace

BENCHMARK(BM_MarcaPelaChave_Base)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarcaPelaChave)->Unit(benchmark::kMicrosecond);
