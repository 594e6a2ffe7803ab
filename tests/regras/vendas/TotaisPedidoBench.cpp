// The order's money as its form runs it: the totals with the header's
// shares apportioned again over 500 items, and a plan of 12 installments
// generated into the installments dataset; each beside a baseline doing the
// same sums over a vector of plain structs. Counters are calls per second.
// Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_regras_vendas
//   build-release/tests/regras/vendas/bench_regras_vendas
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/vendas/ParcelasPedido.h"
#include "regras/vendas/TotaisPedido.h"

namespace {

namespace RPV = RegrasPedidoVenda;

constexpr int ItensDoPedido = 500;
constexpr int ParcelasDoPlano = 12;

std::vector<RPV::TItemTotais> ItensDoPedidoBench() {
  std::vector<RPV::TItemTotais> Itens(ItensDoPedido);
  for (int I = 0; I < ItensDoPedido; ++I) {
    RPV::TItemTotais& Item = Itens[I];
    Item.IncorporaNoTotal = true;
    Item.Servico = I % 10 == 0;
    Item.Quantidade = 1 + I % 5;
    Item.ValorTotal = 10 + I * 0.37;
    Item.BaseIcms = Item.ValorTotal;
    Item.ValorIcms = Item.ValorTotal * 0.18;
    Item.BaseIpi = Item.ValorTotal;
    Item.ValorIpi = Item.ValorTotal * 0.05;
    Item.PesoBruto = I % 3;
    Item.PesoLiquido = I % 2;
  }
  return Itens;
}

RPV::TEntradaTotais CabecalhoDoPedido() {
  RPV::TEntradaTotais E;
  E.DataEmissao = EncodeDate(2026, 3, 2);
  E.TipoCalculoIcms = 1;
  E.DescontoValor = 120;
  E.ValorFrete = 80;
  E.ValorSeguro = 15;
  E.ValorDespAcessoria = 9.5;
  E.Percentuais = {.Iss = 2, .Ir = 1.5, .Pis = 0.65, .Cofins = 3, .Csll = 1};
  E.OperacaoVenda = true;
  E.PessoaJuridica = true;
  E.ForcaRateio = true;
  return E;
}

void CalculaTotaisPedidoForcandoRateio(benchmark::State& Estado) {
  std::vector<RPV::TItemTotais> Itens = ItensDoPedidoBench();
  const RPV::TEntradaTotais Entrada = CabecalhoDoPedido();
  for (auto _ : Estado) benchmark::DoNotOptimize(RPV::CalculaTotaisPedido(Itens, Entrada));
  Estado.counters["chamadas"] = benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CalculaTotaisPedidoForcandoRateio);

// The same items' sums and a value-weighted share of each header amount.
void CalculaTotaisPedido_Base(benchmark::State& Estado) {
  std::vector<RPV::TItemTotais> Itens = ItensDoPedidoBench();
  const RPV::TEntradaTotais Entrada = CabecalhoDoPedido();
  for (auto _ : Estado) {
    double Bruto = 0, Icms = 0, Ipi = 0, Peso = 0;
    for (const RPV::TItemTotais& I : Itens) {
      Bruto += I.ValorTotal;
      Peso += I.PesoBruto == 0 ? 1 : I.PesoBruto;
    }
    for (RPV::TItemTotais& I : Itens) {
      I.Rateio.Desconto = Entrada.DescontoValor * I.ValorTotal / Bruto;
      I.Rateio.Seguro = Entrada.ValorSeguro * I.ValorTotal / Bruto;
      I.Rateio.DespAcessoria = Entrada.ValorDespAcessoria * I.ValorTotal / Bruto;
      I.Rateio.Frete = Entrada.ValorFrete * (I.PesoBruto == 0 ? 1 : I.PesoBruto) / Peso;
      Icms += I.ValorIcms;
      Ipi += I.ValorIpi;
    }
    benchmark::DoNotOptimize(Bruto + Icms + Ipi);
  }
  Estado.counters["chamadas"] = benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CalculaTotaisPedido_Base);

// The order's payment definition and its installments, as the form holds them.
struct TDefinicaoBench {
  TClientDataSet Cabecalho, Parcelas;
  TDefinicaoBench() {
    Cabecalho.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                           {.Name = "ValorTotal", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                           {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                           {.Name = "CalcTipoPagamento", .DataType = TFieldType::ftString, .Size = 60},
                           {.Name = "NumeroParcelas", .DataType = TFieldType::ftInteger}};
    Cabecalho.CreateDataSet();
    Cabecalho.Append();
    Cabecalho.FieldByName("PK").SetAsInteger(1);
    Cabecalho.FieldByName("ValorTotal").SetAsFloat(12345.67);
    Cabecalho.FieldByName("Fk_TipoPagamentoRecebimento").SetAsInteger(4);
    Cabecalho.Post();
    Parcelas.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_DefinicaoTituloPedido", .DataType = TFieldType::ftInteger},
                          {.Name = "NumeroParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "QtdeDiasParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "DataVencimento", .DataType = TFieldType::ftDate},
                          {.Name = "Valor", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                          {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                          {.Name = "Descricao", .DataType = TFieldType::ftString, .Size = 60}};
    Parcelas.CreateDataSet();
    Parcelas.SetIndexFieldNames("NumeroParcela");
  }
};

void GeraParcelasPedidoDoze(benchmark::State& Estado) {
  TDefinicaoBench D;
  for (auto _ : Estado)
    GeraParcelasPedido(0, ParcelasDoPlano, D.Cabecalho, EncodeDate(2026, 3, 2), D.Parcelas, "", "N", 0, "N", 0);
  Estado.counters["chamadas"] = benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GeraParcelasPedidoDoze);

// Twelve values, days and due dates, the last taking the rest.
void GeraParcelasPedido_Base(benchmark::State& Estado) {
  struct TParcelaBench {
    int Numero = 0, Dias = 0;
    double Vencimento = 0, Valor = 0;
  };
  std::vector<TParcelaBench> Parcelas(ParcelasDoPlano);
  const double Total = 12345.67, Base = EncodeDate(2026, 3, 2);
  for (auto _ : Estado) {
    const double Valor = static_cast<long long>(Total / ParcelasDoPlano * 100) / 100.0;
    double Soma = 0;
    for (int I = 0; I < ParcelasDoPlano; ++I) {
      TParcelaBench& P = Parcelas[I];
      P.Numero = I + 1;
      P.Dias = 30 * I;
      P.Vencimento = Base + P.Dias;
      P.Valor = I + 1 == ParcelasDoPlano ? Total - Soma : Valor;
      Soma += P.Valor;
    }
    benchmark::DoNotOptimize(Parcelas.data());
  }
  Estado.counters["chamadas"] = benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GeraParcelasPedido_Base);

}  // namespace

BENCHMARK_MAIN();
