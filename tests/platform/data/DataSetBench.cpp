// Loading, sorting and filtering 100,000 rows in TClientDataSet, beside the
// same work on a plain std::vector of structs. Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_platform_data
//   build-release/tests/platform/data/bench_platform_data
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"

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

void DecodificaOPacote(benchmark::State& S) {
  for (auto _ : S) benchmark::DoNotOptimize(DecodificaPacote(Bytes()));
}

void CarregaDataSet(benchmark::State& S) {
  for (auto _ : S) {
    TClientDataSet D;
    D.SetData(DecodificaPacote(Bytes()));
    benchmark::DoNotOptimize(D.RecordCount());
  }
}

void CarregaVetor(benchmark::State& S) {
  for (auto _ : S) {
    std::vector<TCliente> V(Fonte().begin(), Fonte().end());
    benchmark::DoNotOptimize(V.data());
  }
}

void OrdenaDataSet(benchmark::State& S) {
  TClientDataSet D;
  D.SetData(DecodificaPacote(Bytes()));
  for (auto _ : S) {
    D.SetIndexFieldNames("CIDADE;VALOR:D");
    S.PauseTiming();
    D.SetIndexFieldNames("");
    S.ResumeTiming();
  }
}

template <bool Colacao>
void OrdenaVetor(benchmark::State& S) {
  std::vector<const TCliente*> V;
  for (const TCliente& C : Fonte()) V.push_back(&C);
  const std::vector<const TCliente*> Original = V;
  for (auto _ : S) {
    std::stable_sort(V.begin(), V.end(), [](const TCliente* A, const TCliente* B) {
      const int C = Colacao ? ComparaTextoOrdem(A->Cidade, B->Cidade) : A->Cidade.compare(B->Cidade);
      return C != 0 ? C < 0 : A->ValorCentavos > B->ValorCentavos;
    });
    S.PauseTiming();
    V = Original;
    S.ResumeTiming();
  }
}

void FiltraDataSet(benchmark::State& S) {
  TClientDataSet D;
  D.SetData(DecodificaPacote(Bytes()));
  D.SetFilter("CIDADE = 'Recife' and VALOR > 5000 or NOME = 'Ana*'");
  for (auto _ : S) {
    D.SetFiltered(true);
    benchmark::DoNotOptimize(D.RecordCount());
    S.PauseTiming();
    D.SetFiltered(false);
    S.ResumeTiming();
  }
}

void FiltraVetor(benchmark::State& S) {
  for (auto _ : S) {
    std::vector<const TCliente*> V;
    V.reserve(Fonte().size());
    for (const TCliente& C : Fonte())
      if ((C.Cidade == "Recife" && C.ValorCentavos > 500000) || C.Nome.compare(0, 3, "Ana") == 0)
        V.push_back(&C);
    benchmark::DoNotOptimize(V.size());
  }
}

}  // namespace

BENCHMARK(DecodificaOPacote)->Unit(benchmark::kMillisecond);
BENCHMARK(CarregaDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(CarregaVetor)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdenaDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OrdenaVetor, false)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OrdenaVetor, true)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltraDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltraVetor)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
