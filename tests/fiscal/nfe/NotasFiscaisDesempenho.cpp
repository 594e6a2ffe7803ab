// An NF-e of 50 items built and signed through the component's note
// collection, one note per iteration; items per second is notes per second.
// BM_NFeAssinada's baseline is the RSA-2048 signature alone with the same
// key (an EVP sign loop over a text of SignedInfo's size);
// BM_NFeAssinadaPelaBiblioteca signs the written text with the XML signature
// library, as a hook before signing asks; BM_NFeGravada writes the note
// without signing it.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/crypto/Certificado.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

void Configura(TVEZuNFe& Componente) {
  TConfiguracoesNFe& C = Componente.Configuracoes();
  C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  C.Arquivos().Salvar = false;
}

NotaFiscal& NovaNota(TVEZuNFe& Componente, int Itens) {
  Componente.Notas().Limpa();
  NotaFiscal& Nota = Componente.Notas().AdicionaNotaNFe();
  PreencheVendaEmpresa(Nota.NFe);
  Nota.NFe.emit.CNPJCPF = TCertificadosTeste::Cnpj;
  while (Nota.NFe.det.Quantidade() < static_cast<size_t>(Itens)) AcrescentaItemBasico(Nota.NFe);
  return Nota;
}

void AssinaEValidaNotaDe50Itens(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  Configura(Componente);
  for (auto _ : Estado) {
    NotaFiscal& Nota = NovaNota(Componente, 50);
    Nota.Assina();
    Nota.Valida();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_NFeAssinada(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  Configura(Componente);
  for (auto _ : Estado) {
    NotaFiscal& Nota = NovaNota(Componente, static_cast<int>(Estado.range(0)));
    Nota.Assina();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_NFeAssinada_Base(benchmark::State& Estado) {
  const TCertificado Certificado = TCertificado::DeArquivoPkcs12(
      CertificadosTeste().ClientePfx(), TCertificadosTeste::Senha);
  const std::string SignedInfo(800, 'x');
  const auto* Dados = reinterpret_cast<const unsigned char*>(SignedInfo.data());
  unsigned char Assinatura[512];
  for (auto _ : Estado) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Contexto(EVP_MD_CTX_new(),
                                                                         EVP_MD_CTX_free);
    size_t Tamanho = sizeof Assinatura;
    if (EVP_DigestSignInit_ex(Contexto.get(), nullptr, "SHA1", nullptr, nullptr,
                              Certificado.ChavePrivada(), nullptr) != 1 ||
        EVP_DigestSign(Contexto.get(), Assinatura, &Tamanho, Dados, SignedInfo.size()) != 1) {
      Estado.SkipWithError("EVP_DigestSign");
      break;
    }
    benchmark::DoNotOptimize(Assinatura);
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_NFeAssinadaPelaBiblioteca(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  Configura(Componente);
  Componente.AtribuiOnAntesDeAssinar(
      [](std::string&, const std::string&, const std::string&, const std::string&) {});
  for (auto _ : Estado) {
    NotaFiscal& Nota = NovaNota(Componente, static_cast<int>(Estado.range(0)));
    Nota.Assina();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_NFeGravada(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  TVEZuNFe Componente;
  Configura(Componente);
  for (auto _ : Estado) {
    NotaFiscal& Nota = NovaNota(Componente, static_cast<int>(Estado.range(0)));
    benchmark::DoNotOptimize(Nota.GeraXml().data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

}  // namespace

BENCHMARK(AssinaEValidaNotaDe50Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NFeAssinada)->Arg(50)->Unit(benchmark::kMicrosecond);
// The argument only pairs it with BM_NFeAssinada/50.
BENCHMARK(BM_NFeAssinada_Base)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NFeAssinadaPelaBiblioteca)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NFeGravada)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
