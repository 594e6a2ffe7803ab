// 50 clients on loopback, each saving its 20 documents (a company of its
// own given two internet addresses) and then changing each of them once, all
// at the same time; afterwards every document must be stored once with its
// change. The clients log in as a user with the rights of the companies'
// form and of the 1,000 companies, made before the clock starts. Run by
// hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_server_programa
//   build-release/tests/server/programa/bench_server_programa
#include <benchmark/benchmark.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr int Clientes = 50;
constexpr int Documentos = 20;
constexpr int PkUsuario = 60;
constexpr const char* Usuario = "CARGA";
constexpr const char* Senha = "Carga1";

// The key and code of a client's document.
int Documento(int Numero, int D) { return Numero * 1000 + D; }

// The user CARGA of system 2, with every right of the companies' form, and
// the companies of the documents, each granted to it, with no address yet.
void CriaUsuarioEDocumentos(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string K = std::to_string(PkUsuario), U = std::to_string(100 + PkUsuario);
  std::vector<std::string> Comandos = {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + K + ", " + U + ", '" +
          Usuario + "', '" + HashSenhaUsuario(Senha, 1000) + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " + K + ", 'S')",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME) select " +
          U + ", PK, " + U + ", 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadEmpresa' and " +
          "FK_SISTEMAS = 2"};
  for (int N = 1; N <= Clientes; ++N)
    for (int D = 0; D < Documentos; ++D) {
      const std::string P = std::to_string(Documento(N, D));
      Comandos.push_back("insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (" + P + ", " + P +
                         ", 'Documento', 1)");
      Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + P + ", " + P +
                         ", " + K + ")");
    }
  Executa(B.Banco, Comandos);
}

void Cliente(const TServidorTeste& Servidor, int Numero, std::atomic<int>& Falhas) {
  auto Conexao = Servidor.Conecta();
  if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de carga recusado");
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMCadEmpresas";
  TKvClientDataSet Empresas, Internet;
  Empresas.RemoteServer = &Modulo;
  Empresas.ProviderName = "dspCadEmpresas";
  Empresas.FetchParams();
  Empresas.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
  Empresas.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(PkUsuario);
  std::vector<int> Chaves;
  for (int D = 0; D < Documentos; ++D) {
    const int Pk = Documento(Numero, D);
    Chaves.push_back(Pk);
    Empresas.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Empresas.Reabre();
    Internet.SetDataSetField(&Empresas.FieldByName("QInternet"));
    Empresas.Edit();
    Empresas.FieldByName("Nome").SetAsString("Cliente " + std::to_string(Numero));
    for (int E = 1; E <= 2; ++E) {
      Internet.Append();
      Internet.FieldByName("Pk").SetAsInteger(Pk * 10 + E);
      Internet.FieldByName("ENDERECOINTERNET").SetAsString("doc" + std::to_string(Pk) + "@exemplo.com.br");
      Internet.Post();
    }
    Empresas.Post();
    if (!Empresas.GravaComTransacao()) ++Falhas;
  }
  for (int Pk : Chaves) {
    Empresas.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Empresas.Reabre();
    Empresas.Edit();
    Empresas.FieldByName("NomeReduz").SetAsString("Alterada");
    Empresas.Post();
    if (!Empresas.GravaComTransacao()) ++Falhas;
  }
}

void Confere(const std::string& Arquivo) {
  TBancoTeste B(Arquivo);
  const TLinhas Contagem = Linhas(B.Banco,
                                  "select count(*), count(distinct CODIGO), count(NOMEREDUZ) from EMPRESAS"
                                  " where PK > 1 and NOME starting with 'Cliente '");
  const std::string Total = std::to_string(Clientes * Documentos);
  if (Contagem != TLinhas{{Total, Total, Total}}) throw std::runtime_error("documentos perdidos ou repetidos");
  const TLinhas Enderecos = Linhas(B.Banco, "select count(*) from EMPRESAINTERNET");
  if (Enderecos != TLinhas{{std::to_string(Clientes * Documentos * 2)}}) throw std::runtime_error("detalhes perdidos");
}

void SalvamentosConcorrentes(benchmark::State& Estado) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TServidorTeste Servidor;
    CriaUsuarioEDocumentos(Servidor);
    std::atomic<int> Falhas = 0;
    Estado.ResumeTiming();
    std::vector<std::thread> Threads;
    for (int C = 0; C < Clientes; ++C) Threads.emplace_back([&, C] { Cliente(Servidor, C + 1, Falhas); });
    for (std::thread& T : Threads) T.join();
    Estado.PauseTiming();
    if (Falhas != 0) throw std::runtime_error("gravações recusadas: " + std::to_string(Falhas));
    Confere(Servidor.Arquivo());
    Estado.ResumeTiming();
  }
  Estado.counters["gravacoes/s"] = benchmark::Counter(static_cast<double>(Clientes * Documentos * 2),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(SalvamentosConcorrentes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
