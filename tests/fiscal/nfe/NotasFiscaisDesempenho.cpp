// Building, signing and validating against the schema an NF-e of 50 items
// through the component's note collection, one note per iteration; items
// per second is notes per second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

void AssinaEValidaNotaDe50Itens(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  TConfiguracoesNFe& C = Componente.Configuracoes();
  C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  C.Arquivos().Salvar = false;
  for (auto _ : Estado) {
    Componente.Notas().Limpa();
    NotaFiscal& Nota = Componente.Notas().AdicionaNotaNFe();
    PreencheVendaEmpresa(Nota.NFe);
    Nota.NFe.emit.CNPJCPF = TCertificadosTeste::Cnpj;
    while (Nota.NFe.det.Quantidade() < 50) AcrescentaItemBasico(Nota.NFe);
    Nota.Assina();
    Nota.Valida();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

}  // namespace

BENCHMARK(AssinaEValidaNotaDe50Itens)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
