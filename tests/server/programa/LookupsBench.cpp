// A named lookup over TCP, as a combo reads it: the regions' code typed,
// among 10,000 regions of the group, by the administrator. The baseline reads
// the same select, which the server builds, as a fixed provider's over the
// same protocol path.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/data/Params.h"
#include "platform/data/PedidoLookup.h"
#include "platform/db/Query.h"
#include "server/core/ConsultaLookup.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasFixas.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr int Regioes = 10000;

TParams ParamsLookup() {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS").Value = TValor::Inteiro32(1);
  P.CreateParam(TFieldType::ftString, "AK_Lookup").Value = TValor::Texto("7654");
  return P;
}

// The select the server builds for the administrator's request, with its parameters.
TConsultaLookup ConsultaDoPedido(const std::string& Pedido, const TParams& Params) {
  return MontaConsultaLookup(ProvedorLookups, Pedido, Params,
                             {.DireitoForm = [](const std::string&) { return true; },
                              .Supervisor = [] { return true; },
                              .GrupoDaEmpresa = [](int) { return 1; },
                              .GrupoDoUsuario = [](int) { return true; },
                              .EmpresasDoUsuario = [] { return std::vector<std::pair<int, int>>{}; }});
}

struct TBancada {
  TBancada() {
    {
      TBancoTeste B(Servidor.Arquivo());
      TKvQuery Q;
      Q.SetDatabase(&B.Banco);
      Q.SetParamCheck(false);
      Q.SetSQLText(
          "execute block as\n"
          "  declare I integer = 1;\n"
          "begin\n"
          "  while (I <= " +
          std::to_string(Regioes) +
          ") do\n"
          "  begin\n"
          "    insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (:I, 1, :I, 'REGIAO ' || :I);\n"
          "    I = I + 1;\n"
          "  end\n"
          "end");
      Q.ExecutaSQL();
    }
    Conexao = Servidor.Conecta();
    EntraComoAdministrador(*Conexao);
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  const TParams Params = ParamsLookup();
  const std::string Pedido =
      CodificaPedidoLookup({.Nome = "Regiao", .Modo = TModoLookup::Texto, .Acessos = {{"CODREGIAO", true}}});
  const TConsultaLookup Consulta = ConsultaDoPedido(Pedido, Params);
  // The same select as a fixed provider of the library module.
  const TCatalogoLeiturasFixas Catalogo = TCatalogoLeiturasFixas({{"dspLookupBase", Consulta.Sql}});
  TServidorTeste Servidor{{}, Catalogo.Catalogo()};
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

TBancada& Bancada() {
  static TBancada B;
  return B;
}

void BM_LookupPeloCodigo_Base(benchmark::State& Estado) {
  TBancada& B = Bancada();
  for (auto _ : Estado)
    if (B.Lib.AS_GetRecords("dspLookupBase", -1, false, "", B.Consulta.Params).empty())
      throw std::runtime_error("a região não foi lida");
}

void BM_LookupPeloCodigo(benchmark::State& Estado) {
  TBancada& B = Bancada();
  for (auto _ : Estado)
    if (B.Lib.AS_GetRecords(ProvedorLookups, -1, false, B.Pedido, B.Params).empty())
      throw std::runtime_error("a região não foi lida");
}

}  // namespace

BENCHMARK(BM_LookupPeloCodigo_Base)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupPeloCodigo)->Unit(benchmark::kMicrosecond);
