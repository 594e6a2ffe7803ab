// Remittances of three layouts (Bradesco and Itaú CNAB 400, Caixa CNAB 240)
// built and written to their files, beside one fwrite of the same bytes
// (BM_Remessa_Base, and the counter x_fwrite: the remittance's best time
// over the fwrite's in the same benchmark, the two timed in turn), at 10k,
// 100k and 1M titles; the counter leitura_x_fwrite is the best time of
// reading the fields a detail record writes, over the fwrite's; and the
// reading of a 10,000-line return. Run by `make bench`, or by hand pinned
// to one core: taskset -c 2 build/tests/boleto/bench_boleto
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "tests/comum/BaseDaRodada.h"
#include "tests/boleto/LinhasCnab.h"

namespace {

constexpr int Titulos = 10000;

struct TLeiauteBench {
  TVEZuTipoCobranca Tipo;
  TVEZuLayoutRemessa Layout;
  const char* Carteira;
};

constexpr TLeiauteBench Bradesco400{cobBradesco, c400, "9"};
constexpr TLeiauteBench Itau400{cobItau, c400, "109"};
constexpr TLeiauteBench Caixa240{cobCaixaEconomica, c240, "RG"};

void CriaTitulos(TVEZuBoleto& Boleto, const char* Carteira) {
  for (int I = 1; I <= Titulos; ++I) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(Carteira);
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

// Quantidade detail records; past the 10,000 titles of the list they are
// taken again from the first, so that the writer, not the memory of a
// million titles, is measured.
void MontaRemessa(TVEZuBoleto& Boleto, TVEZuRemessa Remessa, int64_t Quantidade = Titulos) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  if (Boleto.LayoutRemessa == c240) {
    Remessa.push_back(Banco.MontaCabecalhoRemessa240(1));
    for (int64_t I = 0; I < Quantidade; ++I)
      Banco.AcrescentaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I % Titulos), Remessa);
    Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
    return;
  }
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (int64_t I = 0; I < Quantidade; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I % Titulos), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
}

// The remittance written entry by entry into a new file.
void GravaRemessa(TVEZuBoleto& Boleto, const std::string& Caminho, int64_t Quantidade) {
  TVEZuArquivoRemessa Arquivo(Boleto, Caminho);
  MontaRemessa(Boleto, Arquivo, Quantidade);
  Arquivo.Conclui();
}

std::vector<std::string> RemessaEmLinhas(TVEZuBoleto& Boleto) {
  std::vector<std::string> Remessa;
  MontaRemessa(Boleto, Remessa);
  return Remessa;
}

// Every field of the titles that a detail record writes, read as the
// remittance reads them.
uint64_t LeCamposDaRemessa(TVEZuBoleto& Boleto, int64_t Quantidade) {
  uint64_t Soma = 0;
  for (int64_t I = 0; I < Quantidade; ++I) {
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I % Titulos);
    const TVEZuSacado& S = T.Sacado;
    Soma += SomaDosCampos(T.Carteira(), T.SeuNumero, T.PercentualMulta, T.NossoNumero(),
                          T.ValorDescontoDiaAntecipacao, T.EmissaoPeloBanco, T.Ocorrencia.Tipo,
                          T.NumeroDocumento, T.Vencimento(), T.ValorDocumento(), T.EspecieDoc,
                          T.DataDocumento, T.Instrucao1, T.Instrucao2, T.ValorMoraJuros,
                          T.DataDesconto, T.ValorDesconto, T.ValorIOF, T.ValorAbatimento);
    Soma += SomaDosCampos(S.Pessoa, S.CNPJCPF, S.NomeSacado, S.Logradouro, S.Numero, S.Complemento,
                          S.Bairro, S.Cidade, S.UF, S.Mensagem, S.CEP);
    if (!T.Mensagem.empty()) Soma += ParcelaDoCampo(T.Mensagem.front());
    if (!T.ListaDadosNFe.empty()) Soma += ParcelaDoCampo(T.ListaDadosNFe.front().ChaveNFe);
  }
  return Soma;
}

std::string ArquivoDoBench() {
  return std::filesystem::temp_directory_path().string() + "/remessa_bench_" +
         std::to_string(getpid()) + ".rem";
}

std::string LeBytes(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
}

void AjustaContadores(benchmark::State& Estado, int64_t Quantidade, size_t Bytes) {
  Estado.SetItemsProcessed(Estado.iterations() * Quantidade);
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Bytes));
}

// The bytes written to a new file with one fwrite.
bool GravaBytes(const std::string& Arquivo, const std::string& Bytes) {
  std::FILE* Saida = std::fopen(Arquivo.c_str(), "wbx");
  const bool Gravado = Saida && std::fwrite(Bytes.data(), 1, Bytes.size(), Saida) == Bytes.size();
  return Saida && std::fclose(Saida) == 0 && Gravado;
}

void PreparaBench(TVEZuBoleto& Boleto, const TLeiauteBench& Leiaute) {
  PreparaCedente(Boleto, Leiaute.Tipo, Leiaute.Layout);
  CriaTitulos(Boleto, Leiaute.Carteira);
}

// The remittance built by the layout and written, as it is built, to a new
// file; after each, the fwrite of its bytes, so the two sides are timed as
// often and in the same moments of the machine (three times each at least).
void BM_Remessa(benchmark::State& Estado, const TLeiauteBench& Leiaute) {
  TVEZuBoleto Boleto;
  PreparaBench(Boleto, Leiaute);
  const std::string Arquivo = ArquivoDoBench();
  GravaRemessa(Boleto, Arquivo, Estado.range(0));
  const std::string Bytes = LeBytes(Arquivo);
  std::filesystem::remove(Arquivo);
  TMelhorTempo Remessa, Fwrite;
  const auto MedeFwrite = [&] {
    Fwrite.Mede([&] {
      if (!GravaBytes(Arquivo, Bytes)) Estado.SkipWithError("not written");
    });
    std::filesystem::remove(Arquivo);
  };
  int Vezes = 0;
  for (auto _ : Estado) {
    Remessa.Mede([&] { GravaRemessa(Boleto, Arquivo, Estado.range(0)); });
    Estado.PauseTiming();
    std::filesystem::remove(Arquivo);
    MedeFwrite();
    ++Vezes;
    Estado.ResumeTiming();
  }
  for (; Vezes < 3; ++Vezes) {
    Remessa.Mede([&] { GravaRemessa(Boleto, Arquivo, Estado.range(0)); });
    std::filesystem::remove(Arquivo);
    MedeFwrite();
  }
  TMelhorTempo Leitura;
  for (int I = 0; I < 3; ++I)
    Leitura.Mede([&] { benchmark::DoNotOptimize(LeCamposDaRemessa(Boleto, Estado.range(0))); });
  RazaoDaBase(Estado, "x_fwrite", Remessa, Fwrite);
  RazaoDaBase(Estado, "leitura_x_fwrite", Leitura, Fwrite);
  AjustaContadores(Estado, Estado.range(0), Bytes.size());
}

// The same bytes written to a new file with one fwrite.
void BM_Remessa_Base(benchmark::State& Estado, const TLeiauteBench& Leiaute) {
  TVEZuBoleto Boleto;
  PreparaBench(Boleto, Leiaute);
  const std::string Arquivo = ArquivoDoBench();
  GravaRemessa(Boleto, Arquivo, Estado.range(0));
  const std::string Bytes = LeBytes(Arquivo);
  std::filesystem::remove(Arquivo);
  for (auto _ : Estado) {
    if (!GravaBytes(Arquivo, Bytes)) Estado.SkipWithError("not written");
    Estado.PauseTiming();
    std::filesystem::remove(Arquivo);
    Estado.ResumeTiming();
  }
  AjustaContadores(Estado, Estado.range(0), Bytes.size());
}

#define BENCH_LEIAUTE(Funcao, Leiaute) \
  BENCHMARK_CAPTURE(Funcao, Leiaute, Leiaute)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCH_LEIAUTE(BM_Remessa, Bradesco400);
BENCH_LEIAUTE(BM_Remessa_Base, Bradesco400);
BENCH_LEIAUTE(BM_Remessa, Itau400);
BENCH_LEIAUTE(BM_Remessa_Base, Itau400);
BENCH_LEIAUTE(BM_Remessa, Caixa240);
BENCH_LEIAUTE(BM_Remessa_Base, Caixa240);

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
  PreparaBench(Origem, Bradesco400);
  const std::vector<std::string> Retorno = MontaRetorno(RemessaEmLinhas(Origem));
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
