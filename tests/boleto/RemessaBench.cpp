// A Bradesco CNAB 400 remittance of 10,000 titles, and the reading of its
// 10,000-line return. Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_boleto
//   build-release/tests/boleto/bench_boleto
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "tests/boleto/LinhasCnab.h"

namespace {

constexpr int Titulos = 10000;

void CriaTitulos(TVEZuBoleto& Boleto) {
  for (int I = 1; I <= Titulos; ++I) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("9");
    T.AtribuiNossoNumero(std::to_string(I));
    T.NumeroDocumento = std::to_string(100000 + I);
    T.SeuNumero = "PED-" + T.NumeroDocumento;
    T.AtribuiVencimento(EncodeDate(2025, 3, 10) + I % 60);
    T.AtribuiValorDocumento(Currency::DeUnidades(1000000 + I * 100));
    T.Sacado.NomeSacado = "Pagador Número " + std::to_string(I);
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Avenida Paulista";
    T.Sacado.Numero = std::to_string(I % 2000);
    T.Sacado.CEP = "01310-100";
    T.Mensagem = {"Não receber após 30 dias do vencimento"};
  }
}

std::vector<std::string> MontaRemessa(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Remessa.reserve(Titulos + 2);
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

void BM_RemessaCnab400(benchmark::State& Estado) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradesco);
  CriaTitulos(Boleto);
  for (auto _ : Estado) benchmark::DoNotOptimize(MontaRemessa(Boleto));
  Estado.SetItemsProcessed(Estado.iterations() * Titulos);
}
BENCHMARK(BM_RemessaCnab400)->Unit(benchmark::kMillisecond);

// The bank's return for every title of the remittance: liquidated, paid in full.
std::vector<std::string> MontaRetorno(const std::vector<std::string>& Remessa) {
  std::vector<std::string> Retorno{CabecalhoRetorno400(237)};
  for (const std::string& Linha : Remessa)
    if (Linha.starts_with('1'))
      Retorno.push_back(DetalheRetorno400(Linha, "06", Posicoes(Linha, 127, 139)));
  Retorno.push_back("9" + Brancos(399));
  return Retorno;
}

void BM_RetornoCnab400(benchmark::State& Estado) {
  TVEZuBoleto Origem;
  PreparaCedente(Origem, cobBradesco);
  CriaTitulos(Origem);
  const std::vector<std::string> Retorno = MontaRetorno(MontaRemessa(Origem));
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradesco);
  for (auto _ : Estado) {
    Boleto.Banco.BancoClass().LeRetorno400(Retorno);
    if (Boleto.ListadeBoletos.Quantidade() != Titulos) Estado.SkipWithError("titles not read");
  }
  Estado.SetItemsProcessed(Estado.iterations() * Titulos);
}
BENCHMARK(BM_RetornoCnab400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
