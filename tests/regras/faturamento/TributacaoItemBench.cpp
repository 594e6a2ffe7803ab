// The silent recalculation of a 990-item invoice, as a change of its header
// runs it over every item; the counter "itens" is items per second. The
// baseline adds the same fields of a vector of plain structs. Run by hand, in
// Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_regras_faturamento
//   build-release/tests/regras/faturamento/bench_regras_faturamento
#include <benchmark/benchmark.h>

#include <vector>

#include "regras/faturamento/TributacaoItem.h"

namespace {

constexpr int ItensDaNota = 990;

TValoresTributosItem ItemDaNota(int I) {
  TValoresTributosItem Item;
  Item.FK_GradeProdutos = I + 1;
  Item.QuantidadeItem = 1 + I % 7;
  Item.ValorTotal = 100 + I * 1.37L;
  Item.FreteProporcional = 5 + I % 3;
  Item.DescontoProporcional = I % 4;
  Item.FK_SituacaoTributariaIcms = I % 2 == 0 ? 1 : 2;
  Item.AliquotaIcms = 18;
  Item.IvaSubstTrib = 40;
  Item.AliquotaIcmsSubstTrib = 18;
  Item.PercFCPST = 2;
  Item.FK_SituacaoTributariaIpi = 1;
  Item.AliquotaIpi = 10;
  Item.FK_TipoCalculoPisCofins = 1;
  Item.FK_SituacaoTributariaPis = 1;
  Item.FK_SituacaoTributariaCofins = 1;
  Item.AliquotaPis = 1.65L;
  Item.AliquotaCofins = 7.6L;
  Item.PercentualTotalImpostos = 31.45L;
  Item.AliquotaIcmsUFDestino = 18;
  Item.AliquotaIcmsInterestadual = 12;
  Item.AliquotaFCPUFDestino = 2;
  return Item;
}

// A sale to a non-contributor in another state: every step has work to do.
TContextoTributacao ContextoDaNota() {
  TContextoTributacao C;
  C.FK_EstadosEmpresa = 26;
  C.Cliente.FK_Estados = 5;
  C.Cliente.SiglaEstado = "BA";
  C.Cliente.PessoaJuridica = "N";
  C.Cliente.ContribuinteIcms = "N";
  C.DataEmissao = EncodeDate(2022, 6, 1);
  C.Configuracao.AbateIcmsBasePisCofins = "S";
  return C;
}

void RecalculaImpostosDaNota(benchmark::State& Estado) {
  std::vector<TValoresTributosItem> Itens;
  for (int I = 0; I < ItensDaNota; ++I) Itens.push_back(ItemDaNota(I));
  TContextoTributacao Contexto = ContextoDaNota();
  for (auto _ : Estado) {
    for (TValoresTributosItem& Item : Itens) RecalculaImpostosItem(Item, Contexto);
    benchmark::DoNotOptimize(Itens.data());
  }
  Estado.counters["itens"] =
      benchmark::Counter(static_cast<double>(ItensDaNota) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(RecalculaImpostosDaNota);

struct TItemSimples {
  long double ValorTotal, Frete, Desconto, Ipi, Icms, IcmsST, Pis, Cofins, TotalImpostos;
};

// The same fields added straight, without rules or rounding.
void RecalculaImpostosDaNota_Base(benchmark::State& Estado) {
  std::vector<TItemSimples> Itens;
  for (int I = 0; I < ItensDaNota; ++I) Itens.push_back({100 + I * 1.37L, 5.0L + I % 3, 1.0L * (I % 4)});
  for (auto _ : Estado) {
    for (TItemSimples& I : Itens) {
      I.Ipi = I.ValorTotal * 10 / 100;
      I.Icms = (I.ValorTotal + I.Frete + I.Ipi) * 18 / 100;
      I.IcmsST = (I.ValorTotal + I.Frete + I.Ipi - I.Desconto) * 1.4L * 18 / 100 - I.Icms;
      I.Pis = (I.ValorTotal - I.Icms - I.Desconto) * 1.65L / 100;
      I.Cofins = (I.ValorTotal - I.Icms - I.Desconto) * 7.6L / 100;
      I.TotalImpostos = (I.ValorTotal - I.Desconto) * 31.45L / 100;
    }
    benchmark::DoNotOptimize(Itens.data());
  }
  Estado.counters["itens"] =
      benchmark::Counter(static_cast<double>(ItensDaNota) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(RecalculaImpostosDaNota_Base);

}  // namespace

BENCHMARK_MAIN();
