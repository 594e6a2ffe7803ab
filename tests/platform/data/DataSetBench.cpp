// TClientDataSet with 100,000 rows opened from a provider, sorted, filtered,
// searched and destroyed, each beside the same work on a plain std::vector of
// structs (the benchmark of the same name with "_Base"). BM_Memoria reports
// the heap bytes each holds per row as counters, and their ratio (RazaoVetor).
// Run by `make bench`, or by hand pinned to one core:
//   taskset -c 2 build/tests/platform/data/bench_platform_data
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"

// Every allocation of the program counted by the bytes malloc gave it.
namespace {
size_t BytesVivos = 0;
}

[[gnu::noinline]] void* operator new(size_t Tamanho) {
  void* P = std::malloc(Tamanho ? Tamanho : 1);
  if (!P) throw std::bad_alloc();
  BytesVivos += malloc_usable_size(P);
  return P;
}
void* operator new[](size_t Tamanho) { return operator new(Tamanho); }
[[gnu::noinline]] void operator delete(void* P) noexcept {
  if (!P) return;
  BytesVivos -= malloc_usable_size(P);
  std::free(P);
}
void operator delete[](void* P) noexcept { operator delete(P); }
void operator delete(void* P, size_t) noexcept { operator delete(P); }
void operator delete[](void* P, size_t) noexcept { operator delete(P); }

namespace {

constexpr int Linhas = 100000;

struct TCliente {
  int Pk;
  std::string Nome;
  std::string Cidade;
  int64_t ValorCentavos;
  TDateTime Cadastro;
};

const char* const Cidades[] = {"Recife", "Natal", "São Paulo", "Curitiba", "Belém", "Manaus", "Porto Alegre"};
const char* const Nomes[] = {"Ana", "Bruno", "Carla", "Álvaro", "Sérgio", "Beatriz", "João", "Marta"};

// Every row from the same pseudo-random sequence, so both sides hold the same data.
std::vector<TCliente> Clientes() {
  std::vector<TCliente> R;
  R.reserve(Linhas);
  uint32_t Semente = 12345;
  const auto Proximo = [&Semente] { return Semente = Semente * 1103515245u + 12345u; };
  for (int I = 0; I < Linhas; ++I) {
    const uint32_t A = Proximo() >> 8, B = Proximo() >> 8, C = Proximo() >> 8;
    R.push_back({I + 1, std::string(Nomes[A % 8]) + " " + std::to_string(B % 5000), Cidades[C % 7],
                 static_cast<int64_t>(A % 1000000), EncodeDate(2020, 1, 1) + B % 1500});
  }
  return R;
}

std::string Pacote() {
  TPacoteDados P;
  P.Campos = {{"PK", TFieldType::ftInteger},
              {"NOME", TFieldType::ftString, 40},
              {"CIDADE", TFieldType::ftString, 30},
              {"VALOR", TFieldType::ftBCD, 2},
              {"CADASTRO", TFieldType::ftDate}};
  for (const TCliente& C : Clientes())
    P.Linhas.push_back({{TValor::Inteiro32(C.Pk), TValor::Texto(C.Nome), TValor::Texto(C.Cidade),
                         TValor::Decimal(TDecimal(C.ValorCentavos, 2)), TValor::Data(C.Cadastro)},
                        {}});
  return CodificaPacote(P);
}

const std::string& Bytes() {
  static const std::string B = Pacote();
  return B;
}

const std::vector<TCliente>& Fonte() {
  static const std::vector<TCliente> F = Clientes();
  return F;
}

// Answers the packet's bytes, as the connection hands them over.
class TProvedor : public IAppServer {
public:
  std::string AS_GetRecords(const std::string&, int, bool, const std::string&, const TParams&) override {
    return Bytes();
  }
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string&, const std::string&, int) override { return {}; }
  TValor AS_DataRequest(const std::string&, const TValor&) override { return {}; }
  void AS_Execute(const std::string&, const std::string&, TParams&) override {}
};

TProvedor Provedor;

std::unique_ptr<TClientDataSet> Aberto() {
  auto D = std::make_unique<TClientDataSet>();
  D->RemoteServer = &Provedor;
  D->ProviderName = "dspClientes";
  D->Open();
  return D;
}

void BM_DecodificaPacote(benchmark::State& S) {
  for (auto _ : S) benchmark::DoNotOptimize(DecodificaPacote(Bytes()));
}

void BM_Carga(benchmark::State& S) {
  for (auto _ : S) benchmark::DoNotOptimize(Aberto()->RecordCount());
}

void BM_Carga_Base(benchmark::State& S) {
  for (auto _ : S) {
    std::vector<TCliente> V(Fonte().begin(), Fonte().end());
    benchmark::DoNotOptimize(V.data());
  }
}

void BM_Ordena(benchmark::State& S) {
  const auto D = Aberto();
  for (auto _ : S) {
    D->SetIndexFieldNames("CIDADE;VALOR:D");
    S.PauseTiming();
    D->SetIndexFieldNames("");
    S.ResumeTiming();
  }
}

// The dataset's order: cities alphabetically without case or accents, then value descending.
void BM_Ordena_Base(benchmark::State& S) {
  std::vector<const TCliente*> V;
  for (const TCliente& C : Fonte()) V.push_back(&C);
  const std::vector<const TCliente*> Original = V;
  for (auto _ : S) {
    std::stable_sort(V.begin(), V.end(), [](const TCliente* A, const TCliente* B) {
      const int C = ComparaTextoOrdem(A->Cidade, B->Cidade);
      return C != 0 ? C < 0 : A->ValorCentavos > B->ValorCentavos;
    });
    S.PauseTiming();
    V = Original;
    S.ResumeTiming();
  }
}

void BM_Filtra(benchmark::State& S) {
  const auto D = Aberto();
  D->SetFilter("CIDADE = 'Recife' and VALOR > 5000 or NOME = 'Ana*'");
  for (auto _ : S) {
    D->SetFiltered(true);
    benchmark::DoNotOptimize(D->RecordCount());
    S.PauseTiming();
    D->SetFiltered(false);
    S.ResumeTiming();
  }
}

void BM_Filtra_Base(benchmark::State& S) {
  for (auto _ : S) {
    std::vector<const TCliente*> V;
    V.reserve(Fonte().size());
    for (const TCliente& C : Fonte())
      if ((C.Cidade == "Recife" && C.ValorCentavos > 500000) || C.Nome.compare(0, 3, "Ana") == 0)
        V.push_back(&C);
    benchmark::DoNotOptimize(V.size());
  }
}

// Ten searches that each read every row: a name no row has, then the last key.
void BM_Localiza(benchmark::State& S) {
  const auto D = Aberto();
  for (auto _ : S)
    for (int I = 0; I < 5; ++I) {
      benchmark::DoNotOptimize(D->Locate("NOME", {TValor::Texto("Zeca")}, 0));
      benchmark::DoNotOptimize(D->Locate("PK", {TValor::Inteiro32(Linhas)}, 0));
    }
}

void BM_Localiza_Base(benchmark::State& S) {
  const std::vector<TCliente>& V = Fonte();
  for (auto _ : S)
    for (int I = 0; I < 5; ++I) {
      benchmark::DoNotOptimize(std::find_if(V.begin(), V.end(), [](const TCliente& C) { return C.Nome == "Zeca"; }));
      benchmark::DoNotOptimize(std::find_if(V.begin(), V.end(), [](const TCliente& C) { return C.Pk == Linhas; }));
    }
}

void BM_Destroi(benchmark::State& S) {
  for (auto _ : S) {
    S.PauseTiming();
    auto D = Aberto();
    S.ResumeTiming();
    D.reset();
  }
}

void BM_Destroi_Base(benchmark::State& S) {
  for (auto _ : S) {
    S.PauseTiming();
    auto V = std::make_unique<std::vector<TCliente>>(Fonte().begin(), Fonte().end());
    S.ResumeTiming();
    V.reset();
  }
}

// The bytes a copy of the rows into the vector holds.
size_t BytesDoVetor() {
  const size_t Antes = BytesVivos;
  std::vector<TCliente> V(Fonte().begin(), Fonte().end());
  return BytesVivos - Antes;
}

// The bytes held once loaded, per row and in all, and beside the vector's
// of the same run (RazaoVetor).
void Conta(benchmark::State& S, size_t Bytes) {
  S.counters["BytesPorLinha"] = static_cast<double>(Bytes) / Linhas;
  S.counters["MiB"] = static_cast<double>(Bytes) / (1024.0 * 1024.0);
  S.counters["RazaoVetor"] = static_cast<double>(Bytes) / static_cast<double>(BytesDoVetor());
}

void BM_Memoria(benchmark::State& S) {
  Bytes();
  Fonte();
  size_t Retidos = 0;
  for (auto _ : S) {
    const size_t Antes = BytesVivos;
    auto D = Aberto();
    Retidos = BytesVivos - Antes;
  }
  Conta(S, Retidos);
}

void BM_Memoria_Base(benchmark::State& S) {
  Fonte();
  size_t Retidos = 0;
  for (auto _ : S) Retidos = BytesDoVetor();
  Conta(S, Retidos);
}

}  // namespace

BENCHMARK(BM_DecodificaPacote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Carga)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Carga_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordena_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtra_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Localiza)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Localiza_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Destroi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Destroi_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memoria)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Memoria_Base)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
