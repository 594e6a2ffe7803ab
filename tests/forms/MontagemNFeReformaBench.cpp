// The NF-e of a 2026 invoice of 50 items built from the operations form's
// datasets, read from a real database, and signed with the test
// certificate, one note per iteration: BM_MontaEAssinaNFeReforma with the
// items' columns carrying the full taxation of IBS and CBS and the invoice's
// columns their totals, beside BM_MontaEAssinaNFeReforma_Base, the same invoice
// without them. Run by "make bench", or by hand in a Release build:
// build/tests/forms/bench_forms_montagem_nfe_reforma.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/DataHora.h"
#include "tests/forms/NotaMontadaBench.h"

namespace {

constexpr int ItensDaNota = 50;

// Invoice 1 of 2026-03-10 with its item 1 repeated up to 50 lines of 10,00.
class TNotaReforma : public TNotaMontada {
public:
  TNotaReforma() {
    Sessao.Executa(ItemRepetido(ItensDaNota));
    Sessao.Executa({"update NOTAFISCALSAIDA set DATAEMISSAO = date '2026-03-10' where PK = 1",
                    "update PARCPAGARRECEBER set DATAVENCIMENTO = dateadd(2 year to DATAVENCIMENTO)"
                    " where FK_TITULOPAGARRECEBER = 1"});
    Form.Relogio = [] { return EncodeDate(2026, 3, 11) + EncodeTime(9, 0, 0, 0); };
  }

  // Every item fully taxed, 10,00 x 0,1 % and x 0,9 %, with the totals; or
  // none of the reform's columns. The invoice is read again.
  void Prepara(bool ComGrupos) {
    if (ComGrupos)
      Sessao.Executa(
          {"update ITENSNOTAFISCALSAIDA set CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = 10,"
           " ALIQUOTAIBSUF = 0.1, VALORIBSUF = 0.01, ALIQUOTAIBSMUN = 0, VALORIBSMUN = 0, VALORIBS = 0.01,"
           " ALIQUOTACBS = 0.9, VALORCBS = 0.09 where FK_NOTAFISCALSAIDA = 1",
           "update NOTAFISCALSAIDA set BASEIBSCBS = 500, VALORIBSUF = 0.5, VALORIBSMUN = 0, VALORIBS = 0.5,"
           " VALORCBS = 4.5 where PK = 1"});
    else
      Sessao.Executa(
          {"update ITENSNOTAFISCALSAIDA set CSTIBSCBS = null, CCLASSTRIB = null, BASEIBSCBS = null,"
           " ALIQUOTAIBSUF = null, VALORIBSUF = null, ALIQUOTAIBSMUN = null, VALORIBSMUN = null,"
           " VALORIBS = null, ALIQUOTACBS = null, VALORCBS = null where FK_NOTAFISCALSAIDA = 1",
           "update NOTAFISCALSAIDA set BASEIBSCBS = null, VALORIBSUF = null, VALORIBSMUN = null,"
           " VALORIBS = null, VALORCBS = null where PK = 1"});
    Form.AbreNotaFiscal(1);
  }
};

void MontaEAssinaNFeReforma(benchmark::State& Estado, bool ComGrupos) {
  static TNotaReforma N;
  N.Prepara(ComGrupos);
  NotaFiscal& Primeira = N.Monta();
  Primeira.Assina();
  if (ComGrupos != (Primeira.TextoXmlAssinado.find("<IBSCBSTot>") != std::string::npos))
    Estado.SkipWithError("the note's reform groups are not as prepared");
  for (auto _ : Estado) {
    NotaFiscal& Nota = N.Monta();
    Nota.Assina();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_MontaEAssinaNFeReforma(benchmark::State& Estado) { MontaEAssinaNFeReforma(Estado, true); }
void BM_MontaEAssinaNFeReforma_Base(benchmark::State& Estado) { MontaEAssinaNFeReforma(Estado, false); }

}  // namespace

BENCHMARK(BM_MontaEAssinaNFeReforma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MontaEAssinaNFeReforma_Base)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
