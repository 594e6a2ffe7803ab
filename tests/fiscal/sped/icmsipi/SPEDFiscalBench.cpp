// Writing a large EFD ICMS/IPI file of about 10k, 100k and 1M lines:
// invoices C100 with 10 items C170 each, LinhasBuffer 1000, beside one
// fwrite of the same bytes (GeraArquivoGrande_Base, and the counter
// x_fwrite: the file's best time over the fwrite's in the same benchmark;
// leitura_x_fwrite: the best time of reading every field the file writes,
// over the fwrite's).
// Reports lines written
// per second and the peak resident memory of the process (the filled
// register model included). Run by `make bench`, or by hand pinned to one
// core: taskset -c 2 build/tests/fiscal/sped/icmsipi/bench_fiscal_sped_icmsipi
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fiscal/sped/icmsipi/SPEDFiscal.h"
#include "tests/comum/BaseDaRodada.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/icmsipi/ArquivosEFD.h"

using namespace SPEDFiscal;

namespace {

constexpr int ItensPorNota = 10;

// An invoice and its items make 11 lines.
void Preenche(TVEZuSPEDFiscal& C, int64_t Linhas) {
  const int64_t Notas = Linhas / (ItensPorNota + 1);
  C.AtribuiDataInicial(EncodeDate(2023, 1, 1));
  C.AtribuiDataFinal(EncodeDate(2023, 1, 31));
  PreencheEntidade(C, "Empresa", atOutros);
  C.EscritorBloco0().PegaRegistro0000().COD_VER = vlVersao017;
  TBloco_C& B = C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  for (int64_t N = 0; N < Notas; ++N) {
    TRegistroC100& Nota = B.CriaRegistroC100();
    Nota.IND_OPER = ioEntrada;
    Nota.IND_EMIT = ieTerceiros;
    Nota.COD_PART = "P1";
    Nota.COD_MOD = "55";
    Nota.SER = "1";
    Nota.NUM_DOC = std::to_string(N + 1);
    Nota.CHV_NFE = "3523011122233300018155001" + std::to_string(100000000 + N) + "1000012345";
    Nota.DT_DOC = EncodeDate(2023, 1, 1 + N % 28);
    Nota.DT_E_S = Nota.DT_DOC;
    Nota.VL_DOC = Currency(1000);
    Nota.VL_MERC = Currency(1000);
    Nota.VL_BC_ICMS = Currency(1000);
    Nota.VL_ICMS = Currency(180);
    for (int I = 0; I < ItensPorNota; ++I) {
      TRegistroC170& Item = B.CriaRegistroC170();
      Item.NUM_ITEM = std::to_string(I + 1);
      Item.COD_ITEM = "ITEM" + std::to_string(I);
      Item.QTD = TDecimal(25, 1);
      Item.UNID = "UN";
      Item.VL_ITEM = Currency(100);
      Item.CST_ICMS = "000";
      Item.CFOP = "1102";
      Item.VL_BC_ICMS = Currency(100);
      Item.ALIQ_ICMS = Currency(18);
      Item.VL_ICMS = Currency(18);
      Item.CST_PIS = "50";
      Item.VL_BC_PIS = Currency(100);
      Item.ALIQ_PIS = Currency::DeTexto("1.65");
      Item.VL_PIS = Currency::DeTexto("1.65");
      Item.CST_COFINS = "50";
      Item.VL_BC_COFINS = Currency(100);
      Item.ALIQ_COFINS = Currency::DeTexto("7.6");
      Item.VL_COFINS = Currency::DeTexto("7.6");
      Item.COD_CTA = "1.01";
    }
  }
}

// Every field of the invoices and items, read as their lines read them.
uint64_t LeCamposDasNotas(TVEZuSPEDFiscal& C) {
  uint64_t Soma = 0;
  const TRegistroC100List& Notas = C.EscritorBlocoC().PegaRegistroC001().RegistroC100;
  for (size_t N = 0; N < Notas.Count(); ++N) {
    const TRegistroC100& Nota = Notas.Items(N);
    Soma += SomaDosCampos(Nota.IND_OPER, Nota.IND_EMIT, Nota.COD_PART, Nota.COD_MOD, Nota.COD_SIT,
                          Nota.SER, Nota.NUM_DOC, Nota.CHV_NFE, Nota.DT_DOC, Nota.DT_E_S, Nota.VL_DOC,
                          Nota.IND_PGTO, Nota.VL_DESC, Nota.VL_ABAT_NT, Nota.VL_MERC, Nota.IND_FRT,
                          Nota.VL_FRT, Nota.VL_SEG, Nota.VL_OUT_DA, Nota.VL_BC_ICMS, Nota.VL_ICMS,
                          Nota.VL_BC_ICMS_ST, Nota.VL_ICMS_ST, Nota.VL_IPI, Nota.VL_PIS,
                          Nota.VL_COFINS, Nota.VL_PIS_ST, Nota.VL_COFINS_ST);
    for (size_t I = 0; I < Nota.RegistroC170.Count(); ++I) {
      const TRegistroC170& R = Nota.RegistroC170.Items(I);
      Soma += SomaDosCampos(R.NUM_ITEM, R.COD_ITEM, R.DESCR_COMPL, R.QTD, R.UNID, R.VL_ITEM,
                            R.VL_DESC, R.IND_MOV, R.CST_ICMS, R.CFOP, R.COD_NAT, R.VL_BC_ICMS,
                            R.ALIQ_ICMS, R.VL_ICMS, R.VL_BC_ICMS_ST, R.ALIQ_ST, R.VL_ICMS_ST,
                            R.IND_APUR, R.CST_IPI, R.COD_ENQ, R.VL_BC_IPI, R.ALIQ_IPI, R.VL_IPI,
                            R.CST_PIS, R.VL_BC_PIS, R.ALIQ_PIS, R.QUANT_BC_PIS, R.ALIQ_PIS_QUANT,
                            R.VL_PIS, R.CST_COFINS, R.VL_BC_COFINS, R.ALIQ_COFINS,
                            R.QUANT_BC_COFINS, R.ALIQ_COFINS_QUANT, R.VL_COFINS, R.COD_CTA,
                            R.VL_ABAT_NT);
    }
  }
  return Soma;
}

const std::string Pasta = std::filesystem::temp_directory_path().string() + "/";
const std::string Arquivo = "efd_bench_" + std::to_string(getpid()) + ".txt";

void Contadores(benchmark::State& Estado, const std::string& Texto) {
  rusage Uso{};
  getrusage(RUSAGE_SELF, &Uso);
  Estado.counters["linhas/s"] = benchmark::Counter(
      static_cast<double>(std::count(Texto.begin(), Texto.end(), '\n')),
      benchmark::Counter::kIsIterationInvariantRate);
  Estado.counters["pico_MiB"] = static_cast<double>(Uso.ru_maxrss) / 1024.0;
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Texto.size()));
}

// The file as the component writes it.
std::string GeraArquivo(int64_t Linhas) {
  TVEZuSPEDFiscal C;
  C.AtribuiPath(Pasta);
  C.AtribuiArquivo(Arquivo);
  C.AtribuiLinhasBuffer(1000);
  Preenche(C, Linhas);
  C.GeraArquivoCompleto();
  std::string Texto = LeBytes(Pasta + Arquivo);
  std::filesystem::remove(Pasta + Arquivo);
  return Texto;
}

// The bytes written to the file with one fwrite.
bool GravaBytes(const std::string& Caminho, const std::string& Texto) {
  std::FILE* Saida = std::fopen(Caminho.c_str(), "wb");
  const bool Gravado = Saida && std::fwrite(Texto.data(), 1, Texto.size(), Saida) == Texto.size();
  return Saida && std::fclose(Saida) == 0 && Gravado;
}

void GeraArquivoGrande(benchmark::State& Estado) {
  TMelhorTempo Escrita;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    {
      TVEZuSPEDFiscal C;
      C.AtribuiPath(Pasta);
      C.AtribuiArquivo(Arquivo);
      C.AtribuiLinhasBuffer(1000);
      Preenche(C, Estado.range(0));
      Estado.ResumeTiming();
      Escrita.Mede([&] { C.GeraArquivoCompleto(); });
      Estado.PauseTiming();
    }
    Estado.ResumeTiming();
  }
  const std::string Texto = GeraArquivo(Estado.range(0));
  TMelhorTempo Fwrite;
  for (int I = 0; I < 3; ++I) {
    std::filesystem::remove(Pasta + Arquivo);
    Fwrite.Mede([&] {
      if (!GravaBytes(Pasta + Arquivo, Texto)) Estado.SkipWithError("not written");
    });
  }
  std::filesystem::remove(Pasta + Arquivo);
  RazaoDaBase(Estado, "x_fwrite", Escrita, Fwrite);
  Contadores(Estado, Texto);
  // Last, so that neither the peak memory nor the fwrite's pages see the
  // models it fills; each is read as just filled, as the file is written.
  TMelhorTempo Leitura;
  for (int I = 0; I < 3; ++I) {
    TVEZuSPEDFiscal C;
    Preenche(C, Estado.range(0));
    Leitura.Mede([&] { benchmark::DoNotOptimize(LeCamposDasNotas(C)); });
  }
  RazaoDaBase(Estado, "leitura_x_fwrite", Leitura, Fwrite);
}

// The same bytes written to the file with one fwrite.
void GeraArquivoGrande_Base(benchmark::State& Estado) {
  const std::string Texto = GeraArquivo(Estado.range(0));
  const std::string Caminho = Pasta + Arquivo;
  for (auto _ : Estado)
    if (!GravaBytes(Caminho, Texto)) Estado.SkipWithError("not written");
  std::filesystem::remove(Caminho);
  Contadores(Estado, Texto);
}

BENCHMARK(GeraArquivoGrande)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(GeraArquivoGrande_Base)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
