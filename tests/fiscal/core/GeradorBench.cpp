// Writing 10k, 100k and 1M documents of 50 fields with TGerador, beside
// appending the same bytes to a string (EscreveComGerador_Base, and the
// counter x_string: the writer's best time over the appending's in the same
// benchmark). A document is a table of plain steps walked by a switch, each
// a direct call on the writer, as a document writer makes them. The fields
// are prepared once (TCampoXml), as the hot fields of the writers are, and
// so are the groups (TGrupoXml); EscreveComGeradorPorArgumentos gives every
// call all its arguments and every group its text. Run by
// `make bench`, or by hand pinned to one core:
// taskset -c 2 build/tests/fiscal/core/bench_fiscal_core_gerador
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "fiscal/core/Gerador.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "tests/comum/BaseDaRodada.h"

namespace {

// A group or a field written on the writer.
struct TPasso {
  enum TTipo { Grupo, Campo, CampoPorArgumentos } Tipo;
  std::string Tag;
  TTipoCampoXml TipoCampo = ctTexto;
  int16_t Minimo = 0, Maximo = 0;
  TValorXml Valor;
  TCampoXml Preparado{ctTexto, "", "", 0, 0, -1};  // of Tag, for Campo
  std::optional<TGrupoXml> GrupoPreparado;  // of Tag without its '/', for Grupo
};

void EscrevePasso(TGerador& G, const TPasso& P) {
  switch (P.Tipo) {
    case TPasso::Grupo:
      if (!P.GrupoPreparado)
        G.GravaGrupo(P.Tag);
      else if (P.Tag.starts_with('/'))
        G.FechaGrupo(*P.GrupoPreparado);
      else
        G.GravaGrupo(*P.GrupoPreparado);
      break;
    case TPasso::Campo:
      G.GravaCampo(P.Preparado, P.Valor);
      break;
    case TPasso::CampoPorArgumentos:
      G.GravaCampo(P.TipoCampo, "X01", P.Tag, P.Minimo, P.Maximo, 1, P.Valor, "Campo");
      break;
  }
}

void EscreveDocumento(TGerador& G, const std::vector<TPasso>& Passos) {
  for (const TPasso& P : Passos) EscrevePasso(G, P);
}

// One document's steps.
std::vector<TPasso> Passos(bool Preparados = true) {
  const TDateTime Emissao = EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 9, 0);
  std::vector<TPasso> P;
  const auto Grupo = [&](std::string Tag) { P.push_back({TPasso::Grupo, std::move(Tag)}); };
  const auto Campo = [&](TTipoCampoXml Tipo, std::string Tag, int16_t Min, int16_t Max,
                         TValorXml Valor) {
    P.push_back({Preparados ? TPasso::Campo : TPasso::CampoPorArgumentos, std::move(Tag), Tipo,
                 Min, Max, std::move(Valor)});
  };
  Grupo("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  Grupo("infNFe versao=\"4.00\" Id=\"NFe35240512345678000195550010000000011000000013\"");
  Grupo("ide");
  for (int I = 0; I < 10; ++I) Campo(ctInteiro, "c" + std::to_string(I), 1, 9, 35 + I);
  Campo(ctDataHora, "dhEmi", 19, 19, Emissao);
  Campo(ctData, "dSaiEnt", 10, 10, Emissao);
  Campo(ctDataHora, "dhCont", 19, 19, Emissao);
  Campo(ctData, "dVenc", 10, 10, Emissao);
  Campo(ctDataHora, "dhRecbto", 19, 19, Emissao);
  Grupo("/ide");
  Grupo("emit");
  for (int I = 0; I < 5; ++I) Campo(ctDigitos, "d" + std::to_string(I), 14, 14, "12345678000195");
  for (int I = 0; I < 10; ++I)
    Campo(ctTexto, "xNome" + std::to_string(I), 2, 60, "Comércio de Peças São João Ltda");
  Grupo("/emit");
  Grupo("det nItem=\"1\"");
  for (int I = 0; I < 10; ++I)
    Campo(ctTexto, "xProd" + std::to_string(I), 1, 120, "Parafuso sextavado 3/8 x 2");
  for (int I = 0; I < 10; ++I)
    Campo(I % 2 ? ctDecimal2 : ctDecimal4, "v" + std::to_string(I), 1, 15,
          Currency::DeTexto("1234.5678"));
  Grupo("/det");
  Grupo("/infNFe");
  Grupo("/NFe");
  // The tags stay where they are from here on.
  for (TPasso& Passo : P)
    if (Passo.Tipo == TPasso::Campo)
      Passo.Preparado = TCampoXml(Passo.TipoCampo, "X01", Passo.Tag, Passo.Minimo, Passo.Maximo, 1,
                                  "Campo");
  if (Preparados)
    for (TPasso& Passo : P)
      if (Passo.Tipo == TPasso::Grupo)
        Passo.GrupoPreparado.emplace(
            std::string_view(Passo.Tag).substr(Passo.Tag.starts_with('/') ? 1 : 0));
  return P;
}

// The bytes of each step, as the writer writes them.
std::vector<std::string> Pedacos() {
  std::vector<std::string> Resultado;
  for (const TPasso& Passo : Passos()) {
    TGerador G;
    EscrevePasso(G, Passo);
    Resultado.push_back(G.ArquivoFormatoXML);
  }
  return Resultado;
}

// The documents' bytes appended to one string, a document at a time.
void Acrescenta(const std::vector<std::string>& Pedacos, std::string& Saida, int64_t Documentos) {
  for (int64_t D = 0; D < Documentos; ++D) {
    Saida.clear();
    for (const std::string& Pedaco : Pedacos) Saida += Pedaco;
    benchmark::DoNotOptimize(Saida.data());
  }
}

void Escreve(benchmark::State& Estado, bool Preparados) {
  const int64_t Documentos = Estado.range(0);
  const auto P = Passos(Preparados);
  TGerador G;
  TMelhorTempo Gerador;
  for (auto _ : Estado) {
    Gerador.Mede([&] {
      for (int64_t D = 0; D < Documentos; ++D) {
        G.ArquivoFormatoXML.clear();
        G.ListaDeAlertas.clear();
        EscreveDocumento(G, P);
        benchmark::DoNotOptimize(G.ArquivoFormatoXML.data());
      }
    });
  }
  const std::vector<std::string> Bytes = Pedacos();
  std::string Saida;
  TMelhorTempo Base;
  for (int I = 0; I < 3; ++I) Base.Mede([&] { Acrescenta(Bytes, Saida, Documentos); });
  RazaoDaBase(Estado, "x_string", Gerador, Base);
  Estado.SetItemsProcessed(Estado.iterations() * Documentos);
}

void EscreveComGerador(benchmark::State& Estado) { Escreve(Estado, true); }
void EscreveComGeradorPorArgumentos(benchmark::State& Estado) { Escreve(Estado, false); }

void EscreveComGerador_Base(benchmark::State& Estado) {
  const std::vector<std::string> Bytes = Pedacos();
  std::string Saida;
  for (auto _ : Estado) Acrescenta(Bytes, Saida, Estado.range(0));
  Estado.SetItemsProcessed(Estado.iterations() * Estado.range(0));
}

}  // namespace

BENCHMARK(EscreveComGerador)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(EscreveComGeradorPorArgumentos)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EscreveComGerador_Base)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
