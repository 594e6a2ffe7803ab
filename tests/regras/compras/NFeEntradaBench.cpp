// A batch of 1,000 supplier NF-e of 50 items each read into incoming
// invoices in memory (the note parsed, then the header, supplier, items with
// their product and order matched, FCI list and title mapped), beside the
// baseline of parsing the same notes with the NF-e reader alone. The notes
// are the normal-regime fixture's three items repeated. Run by `make bench`.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeR.h"
#include "regras/compras/NFeEntrada.h"

namespace {

constexpr int NotasBenchEntrada = 1000, ItensBenchEntrada = 50;

std::string TrocaTodosBenchEntrada(std::string Texto, const std::string& De, const std::string& Para) {
  // The search resumes after the inserted text, so a Para that contains De is not replaced again.
  // De must not be empty, since an empty text is found at every position.
  for (size_t P = 0; (P = Texto.find(De, P)) != std::string::npos; P += Para.size()) Texto.replace(P, De.size(), Para);
  return Texto;
}

// The notes' texts without the NF-e namespace, as the reader takes them.
const std::vector<std::string>& NotasBenchDeEntrada() {
  // Built on the first call and kept for the run, so both benchmarks measure the same texts and
  // neither pays for the file reading inside its timed loop.
  static const std::vector<std::string> Notas = [] {
    std::ifstream F(std::string(KV_PASTA_FIXTURES) + "/compras/nfe-normal.xml");
    std::string Modelo{std::istreambuf_iterator<char>(F), {}};
    Modelo = TrocaTodosBenchEntrada(Modelo, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "");
    // The 6 is the length of "</det>", so Fim is one past the last item. The text before Inicio
    // and from Fim on is kept as the frame of each note.
    const size_t Inicio = Modelo.find("<det "), Fim = Modelo.rfind("</det>") + 6;
    std::vector<std::string> Dets;
    for (size_t P = Inicio; P < Fim;) {
      const size_t Q = Modelo.find("</det>", P) + 6;
      Dets.push_back(Modelo.substr(P, Q - P));
      P = Modelo.find("<det ", Q);
      if (P == std::string::npos) break;
    }
    std::string Itens;
    for (int I = 0; I < ItensBenchEntrada; ++I) {
      std::string D = Dets[static_cast<size_t>(I) % Dets.size()];
      // The whole opening tag is replaced because the copies would otherwise repeat the fixture's
      // item numbers. Copy I = 3 starts again from the first item and becomes nItem 4.
      D = TrocaTodosBenchEntrada(D, D.substr(0, D.find('>') + 1), "<det nItem=\"" + std::to_string(I + 1) + "\">");
      const size_t C = D.find("<cProd>") + 7;
      // Codes run from P-1 to P-50, the same keys the benchmark's product tables are filled with.
      D.replace(C, D.find("</cProd>") - C, "P-" + std::to_string(I + 1));
      Itens += D;
    }
    const std::string Corpo = Modelo.substr(0, Inicio) + Itens + Modelo.substr(Fim);
    std::vector<std::string> R;
    for (int N = 0; N < NotasBenchEntrada; ++N)
      R.push_back(TrocaTodosBenchEntrada(Corpo, "<nNF>1234</nNF>", "<nNF>" + std::to_string(5000 + N) + "</nNF>"));
    return R;
  }();
  return Notas;
}

void LeNotaBenchEntrada(TNFe& N, const std::string& Texto);

// The batch as built: every note of 50 items and three duplicates.
bool NotasBenchConferidas() {
  TNFe N;
  LeNotaBenchEntrada(N, NotasBenchDeEntrada().back());
  // Only the last note is checked, whose number is 5000 + 1000 - 1 = 5999. The three duplicates
  // come from the fixture's billing, which the item copies leave alone.
  return N.det.Quantidade() == ItensBenchEntrada && N.cobr.dup.Quantidade() == 3 &&
         N.ide.nNF == 5000 + NotasBenchEntrada - 1;
}

void LeNotaBenchEntrada(TNFe& N, const std::string& Texto) {
  TNFeR Leitor(N);
  // Arquivo receives the note's text itself, not a path, so no disk access enters the timing.
  // LeXml then fills the N given to the reader's constructor.
  Leitor.Leitor.Arquivo = Texto;
  Leitor.LeXml();
}

TDateTime DiaDaSemanaBenchEntrada(TDateTime D) {
  while (DayOfWeek(D) == 1 || DayOfWeek(D) == 7) D += 1;
  return D;
}

void BM_NotaEntradaPeloXML(benchmark::State& Estado) {
  const std::vector<std::string>& Notas = NotasBenchDeEntrada();
  // Checked before the timed loop, so a changed fixture ends the benchmark with an error instead
  // of giving figures for another workload.
  if (!NotasBenchConferidas()) {
    Estado.SkipWithError("the batch's notes do not read as built");
    return;
  }
  // Half the products known by the supplier's code, the rest by reference;
  // order 12 with items 1 and 3.
  std::unordered_map<std::string, NFeEntrada::TProdutoAchado> Produtos, Referencias;
  // Odd codes go to Produtos and even ones to Referencias, 25 each, so a code search sometimes
  // ends at the first table and sometimes goes on to the next.
  for (int I = 1; I <= ItensBenchEntrada; ++I)
    (I % 2 ? Produtos : Referencias)["P-" + std::to_string(I)] = {.Grade = I, .CodigoProduto = "G" + std::to_string(I)};
  const auto Busca = [](const std::unordered_map<std::string, NFeEntrada::TProdutoAchado>& Tabela) {
    // The returned function holds its table by reference, so both maps have to outlive Buscas.
    return [&Tabela](const std::string& Codigo) -> std::optional<NFeEntrada::TProdutoAchado> {
      const auto P = Tabela.find(Codigo);
      return P == Tabela.end() ? std::nullopt : std::optional(P->second);
    };
  };
  // The bar code search is given a table keyed by P- codes, so a real bar code is not found there
  // and the search goes on by code.
  const NFeEntrada::TBuscasProduto Buscas{.PeloCodigoBarra = Busca(Referencias),
                                          .PeloCodigoProduto = Busca(Produtos),
                                          .PelaReferenciaFornecedor = Busca(Referencias)};
  const NFeEntrada::TBuscaItemPedido Pedido = [](int CodigoPedido, int CodigoItem) {
    return CodigoPedido == 12 && (CodigoItem == 1 || CodigoItem == 3)
               ? std::optional(NFeEntrada::TItemPedidoAchado{.PkPedido = 7, .PkItem = CodigoItem, .Situacao = 2})
               : std::nullopt;
  };
  for (auto _ : Estado) {
    for (const std::string& Texto : Notas) {
      TNFe N;
      LeNotaBenchEntrada(N, Texto);
      NFeEntrada::TCabecalhoEntrada Cabecalho = NFeEntrada::CabecalhoEntrada(N);
      NFeEntrada::TFornecedorEntrada Fornecedor = NFeEntrada::FornecedorEntrada(N, "F");
      std::vector<NFeEntrada::TItemEntrada> Itens = NFeEntrada::ItensEntrada(N);
      std::vector<int> Pedidos;
      std::vector<NFeEntrada::TFCIItem> FCI;
      for (const NFeEntrada::TItemEntrada& I : Itens) {
        const std::optional<NFeEntrada::TEntregaEntrada> E = NFeEntrada::EntregaDoItem(I, Pedido);
        if (E) Pedidos.push_back(E->PkPedido);
        // An item matched to an order skips the product search. The fixture's first two items name
        // order 12 and the third names none, so 34 of the 50 items match and 16 are searched by
        // product.
        const std::optional<NFeEntrada::TProdutoAchado> P =
            E ? std::nullopt : NFeEntrada::ProdutoDoItem(I, "", Buscas);
        FCI.push_back({.Produto = P ? P->Grade : 0, .CodigoFCI = I.CodigoFCI});
      }
      std::string Chaves = NFeEntrada::ChavesPedidos(Pedidos), Lista = NFeEntrada::ListaFCI(FCI);
      std::optional<NFeEntrada::TTituloEntrada> Titulo = NFeEntrada::TituloEntrada(N, 6, DiaDaSemanaBenchEntrada);
      // The results are handed to the library so that the compiler cannot drop the work that
      // produced them.
      benchmark::DoNotOptimize(Cabecalho);
      benchmark::DoNotOptimize(Fornecedor);
      benchmark::DoNotOptimize(Itens);
      benchmark::DoNotOptimize(Chaves);
      benchmark::DoNotOptimize(Lista);
      benchmark::DoNotOptimize(Titulo);
    }
  }
  // Counted in items, 50,000 for each pass over the batch, so the rate compares directly with the
  // baseline's.
  Estado.SetItemsProcessed(Estado.iterations() * NotasBenchEntrada * ItensBenchEntrada);
}
BENCHMARK(BM_NotaEntradaPeloXML)->Unit(benchmark::kMillisecond);

void BM_NotaEntradaPeloXML_Base(benchmark::State& Estado) {
  const std::vector<std::string>& Notas = NotasBenchDeEntrada();
  for (auto _ : Estado) {
    for (const std::string& Texto : Notas) {
      TNFe N;
      LeNotaBenchEntrada(N, Texto);
      // The item count is read from the parsed note, which keeps the parse itself from being
      // optimized away.
      benchmark::DoNotOptimize(N.det.Quantidade());
    }
  }
  Estado.SetItemsProcessed(Estado.iterations() * NotasBenchEntrada * ItensBenchEntrada);
}
BENCHMARK(BM_NotaEntradaPeloXML_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
