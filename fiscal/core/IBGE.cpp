/*
 * Finds Brazilian municipalities by code or by name, answering from lists in memory that are
 * filled from a cache and, for what it lacks, from the IBGE localities service. A search first has
 * the needed states and cities loaded, then locates matches by binary search in Cidades and copies
 * them to Encontradas. Lists are sorted on demand, so an index holds only until the next search in
 * another order. CidadesLidas marks a state whose cities are all in memory; each download of
 * cities sets it and then rewrites the cache, one text line per state or city.
 */
#include "fiscal/core/IBGE.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Compactacao.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace {

// 64 MiB (67,108,864 bytes), the limit handed to the unpacking routines so that a small compressed
// body cannot expand without bound.
constexpr size_t TamanhoMaximoResposta = 64u << 20;

// Keeps empty fields, so the count is the number of "|" plus one: "a||b" gives "a", "" and "b",
// and an empty line gives one empty field. The cache readers rely on this to check a line by its
// field count.
std::vector<std::string> Campos(const std::string& Linha) {
  std::vector<std::string> Resultado;
  size_t Inicio = 0;
  for (;;) {
    const size_t Fim = Linha.find('|', Inicio);
    Resultado.push_back(Linha.substr(Inicio, Fim - Inicio));
    if (Fim == std::string::npos) return Resultado;
    Inicio = Fim + 1;
  }
}

int LeInteiroCampo(const std::string& Texto) { return static_cast<int>(LeInteiro64(Texto)); }

// Takes a comma or a point as the decimal separator; an empty field counts as zero.
double LeArea(std::string Texto) {
  std::replace(Texto.begin(), Texto.end(), ',', '.');
  return Texto.empty() ? 0 : static_cast<double>(LeReal(Texto));
}

// Shortest decimal text with "." and up to three decimals.
std::string TextoArea(double Area) {
  // The trimming below relies on the decimals being there: 1521.110 becomes "1521.11" and 12.000
  // becomes "12." and then "12". Without a point, "100" would lose its own zeros.
  std::string Texto = TextoDecimal(Area, 3);
  while (Texto.back() == '0') Texto.pop_back();
  if (Texto.back() == '.') Texto.pop_back();
  // A tiny negative area such as -0.0001 is rounded to "-0.000" and trimmed to "-0".
  return Texto == "-0" ? "0" : Texto;
}

// A missing key or a value of another type gives an empty text instead of an exception, so one odd
// entry does not stop the whole list.
std::string TextoJson(const nlohmann::json& Objeto, const char* Chave) {
  const auto It = Objeto.find(Chave);
  return It != Objeto.end() && It->is_string() ? It->get<std::string>() : std::string();
}

int InteiroJson(const nlohmann::json& Objeto, const char* Chave) {
  const auto It = Objeto.find(Chave);
  return It != Objeto.end() && It->is_number_integer() ? It->get<int>() : 0;
}

// Takes null and gives null, so calls can be nested to walk down several levels. The pointer leads
// into the given document and is valid only while that document lives.
const nlohmann::json* ObjetoJson(const nlohmann::json* Objeto, const char* Chave) {
  if (!Objeto || !Objeto->is_object()) return nullptr;
  const auto It = Objeto->find(Chave);
  return It != Objeto->end() && It->is_object() ? &*It : nullptr;
}

nlohmann::json LeArrayJson(const std::string& Json) {
  // With exceptions turned off, malformed text yields a discarded value, which is no array either;
  // both cases end in the same exception below.
  nlohmann::json Documento = nlohmann::json::parse(Json, nullptr, false);
  if (!Documento.is_array())
    throw EVEZuIBGEException("Resposta do serviço de localidades do IBGE inválida.");
  return Documento;
}

}  // namespace

// States and municipalities -----------------------------------------------

void TVEZuIBGEUF::Limpa() { *this = TVEZuIBGEUF(); }

// Reads the fields in the order MontaLinhaCacheUf writes them; the two must change together, along
// with the count of seven.
void TVEZuIBGEUF::LeLinhaCache(const std::string& Linha) {
  const std::vector<std::string> C = Campos(Linha);
  if (C.size() != 7) throw EVEZuIBGEException("Linha de UF inválida: " + Linha);
  CodigoUF = LeInteiroCampo(C[0]);
  SiglaUF = C[1];
  NomeUF = C[2];
  SiglaRegiao = C[3];
  NomeRegiao = C[4];
  AreaTerritorial = LeArea(C[5]);
  Habitantes = LeInteiro64(C[6]);
}

std::string TVEZuIBGEUF::MontaLinhaCacheUf() const {
  return std::to_string(CodigoUF) + '|' + SiglaUF + '|' + NomeUF + '|' + SiglaRegiao + '|' +
         NomeRegiao + '|' + TextoArea(AreaTerritorial) + '|' + std::to_string(Habitantes);
}

// Copies everything except the search key: NomeNormalizado keeps the value it had in this object
// before the copy.
void TVEZuIBGECidade::Copia(const TVEZuIBGECidade& Origem) {
  const std::string Normalizado = NomeNormalizado;
  *this = Origem;
  NomeNormalizado = Normalizado;
}

// The counterpart of MontaLinhaCacheCidade, with six fields. NomeNormalizado is not in the line,
// since it depends on the current search options; LeCache computes it afterwards.
void TVEZuIBGECidade::LeLinhaCache(const std::string& Linha) {
  const std::vector<std::string> C = Campos(Linha);
  if (C.size() != 6) throw EVEZuIBGEException("Linha de Cidade inválida: " + Linha);
  CodigoMunicipio = LeInteiroCampo(C[0]);
  NomeMunicipio = C[1];
  CodigoUF = LeInteiroCampo(C[2]);
  SiglaUF = C[3];
  AreaTerritorial = LeArea(C[4]);
  Habitantes = LeInteiro64(C[5]);
}

std::string TVEZuIBGECidade::MontaLinhaCacheCidade() const {
  return std::to_string(CodigoMunicipio) + '|' + NomeMunicipio + '|' + std::to_string(CodigoUF) +
         '|' + SiglaUF + '|' + TextoArea(AreaTerritorial) + '|' + std::to_string(Habitantes);
}

// Lists -------------------------------------------------------------------

void TVEZuIBGEUFs::OrdenaPorCodigo() {
  // Ordem records the present order of the list, 1 being by code, so repeated searches do not sort
  // again.
  if (Ordem == 1) return;
  std::stable_sort(FItens.begin(), FItens.end(),
                   [](const auto& A, const auto& B) { return A->CodigoUF < B->CodigoUF; });
  Ordem = 1;
}

// May reorder the list, so indexes obtained earlier can point to another state afterwards. Gives
// -1 when the code is absent.
int TVEZuIBGEUFs::LocalizaPorCodigo(int Codigo) {
  OrdenaPorCodigo();
  const auto It = std::lower_bound(FItens.begin(), FItens.end(), Codigo,
                                   [](const auto& Uf, int C) { return Uf->CodigoUF < C; });
  return It != FItens.end() && (*It)->CodigoUF == Codigo ? static_cast<int>(It - FItens.begin())
                                                         : -1;
}

// A plain scan, which works in whatever order the list is and leaves it unchanged. Only the
// searched text is put in upper case; the stored one is compared as it is.
int TVEZuIBGEUFs::LocalizaPorSigla(const std::string& Sigla) const {
  const std::string Procurada = Utf8::Maiusculas(Sigla);
  for (size_t I = 0; I < FItens.size(); ++I)
    if (FItens[I]->SiglaUF == Procurada) return static_cast<int>(I);
  return -1;
}

int TVEZuIBGEUFs::ObtemCodigoPorSigla(const std::string& Sigla) const {
  const int Indice = LocalizaPorSigla(Sigla);
  return Indice < 0 ? -1 : FItens[Indice]->CodigoUF;
}

void TVEZuIBGEUFs::LeJson(const std::string& Json) {
  // Parsed before the list is cleared, so an invalid response leaves the states in memory
  // untouched.
  const nlohmann::json Documento = LeArrayJson(Json);
  Clear();
  for (const nlohmann::json& Objeto : Documento) {
    if (!Objeto.is_object()) continue;
    TVEZuIBGEUF& Uf = New();
    Uf.CodigoUF = InteiroJson(Objeto, "id");
    Uf.SiglaUF = TextoJson(Objeto, "sigla");
    Uf.NomeUF = TextoJson(Objeto, "nome");
    if (const nlohmann::json* Regiao = ObjetoJson(&Objeto, "regiao")) {
      Uf.SiglaRegiao = TextoJson(*Regiao, "sigla");
      Uf.NomeRegiao = TextoJson(*Regiao, "nome");
    }
  }
}

void TVEZuIBGECidades::OrdenaPorCodigo() {
  if (Ordem == 1) return;
  std::stable_sort(FItens.begin(), FItens.end(), [](const auto& A, const auto& B) {
    return A->CodigoMunicipio < B->CodigoMunicipio;
  });
  Ordem = 1;
}

// Order 2, by the bytes of NomeNormalizado. Cidades has one order at a time, so alternating
// searches by name and by code sort it again each time.
void TVEZuIBGECidades::OrdenaPorNome() {
  if (Ordem == 2) return;
  std::stable_sort(FItens.begin(), FItens.end(), [](const auto& A, const auto& B) {
    return A->NomeNormalizado < B->NomeNormalizado;
  });
  Ordem = 2;
}

int TVEZuIBGECidades::LocalizaPorCodigo(int Codigo) {
  OrdenaPorCodigo();
  const auto It = std::lower_bound(
      FItens.begin(), FItens.end(), Codigo,
      [](const auto& Cidade, int C) { return Cidade->CodigoMunicipio < C; });
  return It != FItens.end() && (*It)->CodigoMunicipio == Codigo
             ? static_cast<int>(It - FItens.begin())
             : -1;
}

// Gives the first match only; the caller walks on from there. Names that share a prefix are
// contiguous in this order, and the lower bound of the prefix is the first of them: "santa r"
// lands on "santa rita" if no earlier name starts so. Nome must already be normalized as the
// stored names are.
int TVEZuIBGECidades::LocalizaPorNome(const std::string& Nome, bool Exata) {
  if (FItens.empty() || Nome.empty()) return -1;
  OrdenaPorNome();
  const auto It = std::lower_bound(
      FItens.begin(), FItens.end(), Nome,
      [](const auto& Cidade, const std::string& N) { return Cidade->NomeNormalizado < N; });
  if (It == FItens.end()) return -1;
  const bool Achou = Exata ? (*It)->NomeNormalizado == Nome : (*It)->NomeNormalizado.starts_with(Nome);
  return Achou ? static_cast<int>(It - FItens.begin()) : -1;
}

TVEZuIBGECidade& TVEZuIBGECidades::AcrescentaCopia(const TVEZuIBGECidade& Cidade) {
  TVEZuIBGECidade& Nova = New();
  Nova.Copia(Cidade);
  return Nova;
}

// Adds to the list without clearing it, so the cities of states loaded before stay. A caller that
// loads everything again must clear it first.
void TVEZuIBGECidades::LeJson(const std::string& Json) {
  for (const nlohmann::json& Objeto : LeArrayJson(Json)) {
    if (!Objeto.is_object()) continue;
    TVEZuIBGECidade& Cidade = New();
    Cidade.CodigoMunicipio = InteiroJson(Objeto, "id");
    Cidade.NomeMunicipio = TextoJson(Objeto, "nome");
    Cidade.NomeNormalizado = Dono.NormalizaNome(Cidade.NomeMunicipio);
    // A missing level gives null, which passes through the remaining calls and leads to the branch
    // that derives the state from the code.
    const nlohmann::json* Uf =
        ObjetoJson(ObjetoJson(ObjetoJson(&Objeto, "microrregiao"), "mesorregiao"), "UF");
    if (Uf) {
      Cidade.CodigoUF = InteiroJson(*Uf, "id");
      Cidade.SiglaUF = TextoJson(*Uf, "sigla");
    } else {
      // Municipalities created after the last regional division come without
      // a micro-region; the code still carries their state.
      Cidade.CodigoUF = Cidade.CodigoMunicipio / 100000;
      Cidade.SiglaUF = ObtemSiglaDaUf(Cidade.CodigoUF);
    }
  }
}

// The lookup ----------------------------------------------------------------

TVEZuIBGE::TVEZuIBGE() : UFs(*this), Cidades(*this), Encontradas(*this) {}

void TVEZuIBGE::AtribuiIgnorarCaixaEAcentos(bool Valor) {
  if (Valor == FIgnorarCaixaEAcentos) return;
  FIgnorarCaixaEAcentos = Valor;
  // Makes the next load read the cache again, as the keys of the cities it holds were built under
  // the previous setting.
  CacheJaLido = false;
}

std::string TVEZuIBGE::NormalizaNome(const std::string& Nome) const {
  if (!FIgnorarCaixaEAcentos) return Nome;
  // Accents go first: the loop works on bytes and would turn each byte of an accented UTF-8 letter
  // into a blank. "São Paulo" becomes "sao paulo". Stored names and searched names both pass
  // through here, which is what makes them comparable.
  std::string Resultado = Utf8::SemAcentos(Nome);
  for (char& C : Resultado) {
    const auto U = static_cast<unsigned char>(C);
    if ((U < 32 || U > 126) && U != 8 && U != 10 && U != 13) C = ' ';
  }
  return Utf8::Minusculas(Resultado);
}

std::string TVEZuIBGE::LeCacheArquivo() const {
  // A bare file name is placed in the program's folder; one with a "/" is used as given, and an
  // empty one means no cache file.
  if (CacheArquivo.empty() || CacheArquivo.find('/') != std::string::npos) return CacheArquivo;
  return PastaDoPrograma() + CacheArquivo;
}

std::string TVEZuIBGE::LeRespostaHttp(const TRespostaHttp& Resposta) const {
  const std::string& Corpo = Resposta.Corpo;
  // Reads zero past the end, so short or empty bodies need no separate length check.
  const auto Byte = [&](size_t I) { return I < Corpo.size() ? static_cast<unsigned char>(Corpo[I]) : 0; };
  std::string Bytes;
  // The packing is recognized by the body's first bytes, not by a header: 1F 8B is gzip, and 78 is
  // zlib when the first two bytes, as one number, are a multiple of 31, as in 78 9C = 30876 = 31 *
  // 996. Anything else is taken as plain text.
  if (Byte(0) == 0x1f && Byte(1) == 0x8b)
    Bytes = Descompacta(Corpo, TamanhoMaximoResposta);
  else if (Byte(0) == 0x78 && (Byte(0) * 256 + Byte(1)) % 31 == 0)
    Bytes = Descompacta(Corpo, TamanhoMaximoResposta);
  else if (Corpo.starts_with("PK\x03\x04"))
    Bytes = DescompactaZip(Corpo, TamanhoMaximoResposta);
  else
    Bytes = Corpo;
  return TextoDaResposta(Resposta, Bytes);
}

std::string TVEZuIBGE::Consulta(const std::string& Caminho, bool AceitaCompactado) {
  TRequisicaoHttp Requisicao;
  Requisicao.Metodo = "GET";
  Requisicao.Url = UrlServico + Caminho;
  Requisicao.SegueRedirecionamentos = true;
  Requisicao.Cabecalhos.push_back("Accept-Charset: utf-8;q=*;q=0.7");
  if (AceitaCompactado) Requisicao.Cabecalhos.push_back("Accept-Encoding: deflate, gzip");
  const TRespostaHttp Resposta = Http.Executa(Requisicao);
  ExigeStatus200(Resposta, Requisicao.Url);
  // Keeps the text of the latest request. The searches clear it at their start, so it stays empty
  // when a search was answered without the service.
  RespostaHttp = LeRespostaHttp(Resposta);
  return RespostaHttp;
}

void TVEZuIBGE::CarregaUfs() {
  if (!CacheJaLido) LeCache();
  // 26 states and the Federal District. A cache holds only states whose cities were loaded, so
  // fewer than 27 means the full list still has to be requested.
  if (UFs.Count() >= 27) return;
  std::vector<std::string> Lidas;
  // Loading the list replaces the entries and their CidadesLidas, so the states known so far are
  // remembered by abbreviation and marked again below. With only SP cached, SP alone ends up
  // marked and its cities are not requested again.
  for (size_t I = 0; I < UFs.Count(); ++I) Lidas.push_back(UFs[I].SiglaUF);
  UFs.LeJson(Consulta("/api/v1/localidades/estados/", true));
  if (Lidas.empty()) return;
  for (size_t I = 0; I < UFs.Count(); ++I)
    UFs[I].CidadesLidas = std::find(Lidas.begin(), Lidas.end(), UFs[I].SiglaUF) != Lidas.end();
}

void TVEZuIBGE::CarregaCidadesDaUf(int CodigoUF) {
  CarregaUfs();
  const int Indice = UFs.LocalizaPorCodigo(CodigoUF);
  if (Indice < 0)
    throw EVEZuIBGEException("Código da UF: " + std::to_string(CodigoUF) + " inválido");
  TVEZuIBGEUF& Uf = UFs[Indice];
  if (Uf.CidadesLidas) return;
  // The service path takes two digits, so a code below 10 gets a leading zero.
  const std::string Codigo = (CodigoUF < 10 ? "0" : "") + std::to_string(CodigoUF);
  Cidades.LeJson(Consulta("/api/v1/localidades/estados/" + Codigo + "/municipios", false));
  // Set only after the cities are in the list, so a failed request leaves the state to be tried
  // again on the next search.
  Uf.CidadesLidas = true;
  GravaCache();
}

void TVEZuIBGE::CarregaTodasCidades() {
  CarregaUfs();
  bool Todas = true;
  for (size_t I = 0; I < UFs.Count(); ++I) Todas = Todas && UFs[I].CidadesLidas;
  if (Todas) return;
  // The full download brings again the cities of states already loaded, which would otherwise be
  // in the list twice.
  Cidades.Clear();
  Cidades.LeJson(Consulta("/api/v1/localidades/municipios", false));
  for (size_t I = 0; I < UFs.Count(); ++I) UFs[I].CidadesLidas = true;
  GravaCache();
}

void TVEZuIBGE::LeCache() {
  // Set before anything is read, so a missing or empty cache is not looked for again on each
  // search.
  CacheJaLido = true;
  const std::string Arquivo = LeCacheArquivo();
  if (Arquivo.empty() && !OnLerCache) return;

  std::vector<std::string> Linhas;
  bool Tratado = false;
  // The handler comes first and, by setting Tratado, takes the place of the file. Its lines are
  // used as they are, while those of the file are converted from Windows-1252.
  if (OnLerCache) OnLerCache(Linhas, Tratado);
  std::error_code Erro;
  if (!Tratado && !Arquivo.empty() && std::filesystem::exists(Arquivo, Erro)) {
    namespace fs = std::filesystem;
    const auto Idade = fs::file_time_type::clock::now() - fs::last_write_time(Arquivo, Erro);
    // Whole days, rounded down: with a validity of 1, a file 47 hours old counts as 1 day and is
    // kept, and from 48 hours on it is removed. A validity of zero or less never expires.
    const auto Dias = std::chrono::duration_cast<std::chrono::hours>(Idade).count() / 24;
    if (CacheDiasValidade > 0 && Dias > CacheDiasValidade) {
      fs::remove(Arquivo, Erro);
    } else {
      for (const std::string& Linha : DivideLinhas(LeArquivoSeExistir(Arquivo).value_or("")))
        if (!Linha.empty()) Linhas.push_back(Windows1252ParaUtf8(Linha));
    }
  }
  if (Linhas.empty()) return;

  UFs.Clear();
  Cidades.Clear();
  for (const std::string& Linha : Linhas) {
    try {
      // The first field tells the kind of line: a state code has two digits, as in "35|SP|...",
      // and a municipality code seven, as in "3550308|...". Each line is read into a local object
      // first, so a damaged one adds no half-filled entry.
      if (Linha.find('|') == 2) {
        TVEZuIBGEUF Uf;
        Uf.LeLinhaCache(Linha);
        Uf.CidadesLidas = true;
        UFs.New() = Uf;
      } else {
        TVEZuIBGECidade Cidade;
        Cidade.LeLinhaCache(Linha);
        Cidade.NomeNormalizado = NormalizaNome(Cidade.NomeMunicipio);
        Cidades.New() = Cidade;
      }
    } catch (const EVEZuIBGEException&) {
      // a damaged line is left out; the rest of the cache still serves
    } catch (const EConvertError&) {
    }
  }
}

std::vector<std::string> TVEZuIBGE::MontaCache() {
  std::vector<std::string> Linhas;
  // Municipality codes start with the state's two digits, so this order groups the cities by state
  // and the state's line is written once, ahead of its cities. States without loaded cities get no
  // line, which lets LeCache mark each state it reads as complete.
  Cidades.OrdenaPorCodigo();
  int UfAnterior = -1;
  for (size_t I = 0; I < Cidades.Count(); ++I) {
    const TVEZuIBGECidade& Cidade = Cidades[I];
    if (Cidade.CodigoUF != UfAnterior) {
      const int Indice = UFs.LocalizaPorCodigo(Cidade.CodigoUF);
      if (Indice >= 0) Linhas.push_back(UFs[Indice].MontaLinhaCacheUf());
      UfAnterior = Cidade.CodigoUF;
    }
    Linhas.push_back(Cidade.MontaLinhaCacheCidade());
  }
  return Linhas;
}

void TVEZuIBGE::GravaCache() {
  const std::string Arquivo = LeCacheArquivo();
  if (Arquivo.empty() && !OnGravarCache) return;
  if (UFs.Count() == 0) throw EVEZuIBGEException("Tabelas de UF não está na memória");
  if (Cidades.Count() == 0) throw EVEZuIBGEException("Tabelas de Cidades não está na memória");
  std::vector<std::string> Linhas = MontaCache();
  bool Tratado = false;
  if (OnGravarCache) OnGravarCache(Linhas, Tratado);
  if (Tratado || Arquivo.empty()) return;
  // Written beside the cache and renamed over it only when complete, so a failed write leaves the
  // previous cache in place. The inner block closes the file before the rename.
  const std::string Temporario = Arquivo + ".tmp";
  {
    std::ofstream Saida(Temporario, std::ios::binary | std::ios::trunc);
    for (const std::string& Linha : Linhas) Saida << Utf8ParaWindows1252(Linha) << "\r\n";
    if (!Saida.flush())
      throw EVEZuIBGEException("Falha ao gravar o arquivo de cache: " + Arquivo);
  }
  std::filesystem::rename(Temporario, Arquivo);
}

int TVEZuIBGE::ObtemCodigoUf(const std::string& UF) {
  if (UFs.Count() == 0) CarregaUfs();
  return UFs.ObtemCodigoPorSigla(UF);
}

int TVEZuIBGE::BuscaPorCodigo(int Codigo) {
  RespostaHttp.clear();
  Encontradas.Clear();
  if (Codigo == 0) throw EVEZuIBGEException("Código do Município deve ser informado");
  // The first two digits of the code are its state: 3550308 loads state 35. Digits that match no
  // state raise an exception there, while an unknown code within a valid state gives a result of
  // 0.
  CarregaCidadesDaUf(LeInteiroCampo(std::to_string(Codigo).substr(0, 2)));
  const int Indice = Cidades.LocalizaPorCodigo(Codigo);
  if (Indice >= 0) Encontradas.AcrescentaCopia(Cidades[Indice]);
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return static_cast<int>(Encontradas.Count());
}

int TVEZuIBGE::BuscaPorNome(const std::string& Cidade, const std::string& UF, bool Exata) {
  RespostaHttp.clear();
  Encontradas.Clear();
  if (Utf8::Apara(Cidade).empty())
    throw EVEZuIBGEException("Nome do Município deve ser informado");
  int CodigoUF = 0;
  const std::string Sigla = Utf8::Apara(UF);
  if (!Sigla.empty()) {
    CodigoUF = ObtemCodigoUf(Sigla);
    if (CodigoUF == -1) throw EVEZuIBGEException("UF " + UF + " não encontrada");
    CarregaCidadesDaUf(CodigoUF);
  } else {
    CarregaTodasCidades();
  }
  const std::string Chave = NormalizaNome(Cidade);
  const int Inicio = Cidades.LocalizaPorNome(Chave, Exata);
  if (Inicio >= 0) {
    for (size_t I = static_cast<size_t>(Inicio); I < Cidades.Count(); ++I) {
      const TVEZuIBGECidade& Candidata = Cidades[I];
      // The matches are contiguous, so the first name that does not fit ends the search.
      if (Exata ? Candidata.NomeNormalizado != Chave : !Candidata.NomeNormalizado.starts_with(Chave))
        break;
      // Other states' cities can lie between the matches, so they are skipped rather than ending
      // the loop. CodigoUF is 0 when no state was given, and then nothing is filtered.
      if (CodigoUF != 0 && Candidata.CodigoUF != CodigoUF) continue;
      Encontradas.AcrescentaCopia(Candidata);
      // An exact search gives at most one city; without a state, cities of the same name in other
      // states are not added.
      if (Exata) break;
    }
  }
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return static_cast<int>(Encontradas.Count());
}
