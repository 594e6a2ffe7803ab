#include "fiscal/core/Auxiliar.h"

#include <algorithm>
#include <bit>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "fiscal/core/BlocosXml.h"
#include "fiscal/core/CalcDigito.h"
#include "fiscal/core/Conversao.h"
#include "platform/base/CopiaTexto.h"
#include "fiscal/core/Validador.h"
#include "platform/base/Algarismos.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"

using namespace BlocosXml;

namespace {

// Characters Inicio (from 1) to Inicio + Tamanho - 1 of digit text, as far as it goes.
std::string_view Posicoes(std::string_view Digitos, size_t Inicio, size_t Tamanho) {
  return Inicio > Digitos.size() ? std::string_view() : Digitos.substr(Inicio - 1, Tamanho);
}

// 0 unless the text is all digits (at most 9 of them).
int Inteiro(std::string_view Texto) {
  if (!VerificaSomenteDigitos(Texto) || Texto.size() > 9) return 0;
  int Valor = 0;
  for (char C : Texto) Valor = Valor * 10 + (C - '0');
  return Valor;
}


// The hexadecimal digits read two by two as Windows-1252 bytes; the digits
// themselves when they are not hexadecimal.
std::string BytesHexadecimais(std::string_view Hex) {
  if (Hex.empty() || Hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
    return std::string(Hex);
  std::string Bytes;
  for (size_t I = 0; I < Hex.size(); I += 2)
    Bytes += static_cast<char>(std::stoi(std::string(Hex.substr(I, 2)), nullptr, 16));
  return Windows1252ParaUtf8(Bytes);
}

constexpr int16_t Paises[] = {
    9946, 132, 7560, 175, 230, 370, 400, 418, 434, 477, 531, 590, 639, 647,
    655, 698, 728, 736, 779, 809, 9950, 817, 833, 850, 876, 884, 2291, 906,
    973, 990, 981, 1015, 1058, 1082, 1112, 310, 1155, 1198, 1279, 1457, 1414, 1490,
    1511, 1546, 1376, 1538, 7889, 1589, 1600, 1635, 5118, 7412, 1651, 1694, 1732, 1775,
    8885, 1830, 1872, 1902, 1937, 1961, 1988, 1953, 1996, 2003, 2321, 7838, 2356, 2402,
    6874, 2445, 2399, 2437, 2470, 2461, 2453, 2496, 2518, 7544, 2534, 2550, 2593, 8702,
    2674, 2712, 1619, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131,
    3174, 1504, 3379, 3255, 3298, 3344, 3310, 3417, 3450, 3514, 3557, 3573, 3611, 3654,
    3727, 3697, 3751, 3794, 3832, 3867, 3913, 3999, 1508, 3964, 4030, 4111, 4200, 4235,
    4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588,
    4618, 4642, 4677, 3595, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4936, 930, 4995,
    4901, 5053, 4944, 4952, 4979, 4985, 5010, 5070, 5088, 5177, 5215, 5258, 5282, 5312,
    5355, 5380, 5428, 5487, 5568, 9970, 5665, 5738, 5754, 5780, 5800, 5452, 5762, 5860,
    5894, 5932, 5991, 6033, 6114, 6076, 9903, 6238, 6254, 6289, 6408, 6475, 6602, 6700,
    6750, 6769, 6858, 6781, 6777, 6904, 6912, 6971, 7102, 7153, 6955, 6980, 6998, 699,
    7005, 7200, 7056, 7285, 7358, 7370, 7315, 7447, 7480, 7501, 7595, 7600, 7641, 7676,
    7706, 7722, 7765, 7803, 7919, 7820, 7951, 8001, 8109, 8052, 8150, 8206, 8230, 8249,
    8273, 8281, 8311, 8338, 8451, 8478, 5517, 8486, 8508, 8583, 8630, 8664, 8737, 8907,
    6653, 8958,};

struct TFaixa {
  int Inicial, Final;
};

// The municipal service list, items written without separators.
constexpr TFaixa ItensListaServico[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},
    {701, 713},   {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104},
    {1201, 1217}, {1302, 1305}, {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706},
    {1708, 1724}, {1801, 1801}, {1901, 1901}, {2001, 2003}, {2101, 2101}, {2201, 2201},
    {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601}, {2701, 2701}, {2801, 2801},
    {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301}, {3401, 3401},
    {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001},
};

// Municipalities whose codes do not pass the check digit.
constexpr int MunicipiosSemDigito[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                       3152131, 4305871, 5203939, 5203962};

// A character of free text after RetiraAcentos.
char SemAcento(char32_t C) {
  if (C >= 0xC0 && C <= 0xFF) return SemAcentoLatin1[C - 0xC0];
  if ((C < 0x20 || C > 0x7E) && C != '\b' && C != '\n' && C != '\r') return ' ';
  return static_cast<char>(C);
}

constexpr std::string_view Entidade(char C) {
  switch (C) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
  }
}

}  // namespace

void TrocaTodos(std::string& Texto, std::string_view De, std::string_view Para, size_t Inicio) {
  for (size_t Pos = Texto.find(De, Inicio); Pos != std::string::npos;
       Pos = Texto.find(De, Pos + Para.size()))
    Texto.replace(Pos, De.size(), Para);
}

std::string RetiraAcentos(std::string_view Texto) {
  std::string Resultado;
  Resultado.reserve(Texto.size());
  for (size_t Pos = 0; Pos < Texto.size();) Resultado += SemAcento(Utf8::Proximo(Texto, Pos));
  return Resultado;
}

std::string ObtemSiglaDaUf(int Codigo) {
  if (Codigo == 90 || Codigo == 91) return "DF";
  return ConverteCodigoUfEmSigla(Codigo);
}

int ObtemCodigoDaUf(std::string_view Sigla) {
  return std::max(ConverteSiglaUfEmCodigo(Sigla), 0);
}

bool VerificaCodigoUf(int Codigo) { return !ObtemSiglaDaUf(Codigo).empty(); }

bool VerificaSiglaUf(std::string_view Sigla) {
  return Sigla == "EX" || ConverteSiglaUfEmCodigo(Sigla) > 0;
}

bool CalculaDigitoChaveAcesso(int& Digito, std::string_view Chave43) {
  const std::string Numero = SomenteDigitos(Chave43);
  if (Numero.size() != 43) return false;
  TVEZuCalcDigito Calculadora;
  Calculadora.Numero = Numero;
  Calculadora.Calcula();
  Digito = Calculadora.Digito;
  return true;
}

bool ValidaAnoMesChave(std::string_view AnoMes) {
  if (AnoMes.size() != 4 || !VerificaSomenteDigitos(AnoMes)) return false;
  const int Mes = Inteiro(AnoMes.substr(2));
  return Mes >= 1 && Mes <= 12;
}

bool ValidaChaveAcesso(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  int Digito;
  if (D.size() != 44 || !CalculaDigitoChaveAcesso(Digito, D.substr(0, 43)) ||
      Digito != D[43] - '0')
    return false;
  if (!VerificaCodigoUf(ExtraiCodigoUfDaChave(D)) || !ValidaAnoMesChave(D.substr(2, 4)))
    return false;
  const std::string Emitente = ExtraiCnpjCpfDaChave(D);
  return Emitente.size() == 11 ? VerificaCpfValido(Emitente) : VerificaCnpjValido(Emitente);
}

std::string ExtraiModeloDaChave(std::string_view Chave) {
  return std::string(Posicoes(SomenteDigitos(Chave), 21, 2));
}

int ExtraiCodigoUfDaChave(std::string_view Chave) {
  return Inteiro(Posicoes(SomenteDigitos(Chave), 1, 2));
}

std::string ExtraiCnpjCpfDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  const std::string Cnpj(Posicoes(D, 7, 14));
  const std::string Cpf(Posicoes(D, 10, 11));
  const int Serie = ExtraiSerieDaChave(D);
  const bool Contingencia = ExtraiTipoEmissaoDaChave(D) == 3;
  switch (Inteiro(Posicoes(D, 21, 2))) {
    case 55:
    case 65:
      if (Contingencia) return Posicoes(D, 30, 1) == "2" ? Cpf : Cnpj;
      return Serie >= 910 && Serie <= 969 ? Cpf : Cnpj;
    case 57:
      return Contingencia ? Cpf : Cnpj;
    case 58:
      return Serie >= 920 && Serie <= 969 ? Cpf : Cnpj;
    default:
      return Cnpj;
  }
}

int ExtraiSerieDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  return Inteiro(ExtraiModeloDaChave(D) == "59" ? Posicoes(D, 23, 9) : Posicoes(D, 23, 3));
}

int ExtraiNumeroDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  return Inteiro(ExtraiModeloDaChave(D) == "59" ? Posicoes(D, 32, 6) : Posicoes(D, 26, 9));
}

int ExtraiTipoEmissaoDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  return ExtraiModeloDaChave(D) == "59" ? 0 : Inteiro(Posicoes(D, 35, 1));
}

int ExtraiCodigoNumericoDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  const std::string Modelo = ExtraiModeloDaChave(D);
  if (Modelo == "59") return Inteiro(Posicoes(D, 38, 6));
  return Inteiro(Modelo == "66" ? Posicoes(D, 37, 7) : Posicoes(D, 36, 8));
}

int ExtraiDigitoDaChave(std::string_view Chave) {
  const std::string D = SomenteDigitos(Chave);
  return D.empty() ? 0 : D.back() - '0';
}

int16_t ValidaCodigoPais(int Codigo) {
  if (std::find(std::begin(Paises), std::end(Paises), Codigo) != std::end(Paises)) return 1;
  std::string Texto = std::to_string(Codigo);
  if (Texto.size() < 4) Texto.insert(0, 4 - Texto.size(), '0');
  if (!VerificaSomenteDigitos(Texto)) return -1;
  const int Soma = (Texto[0] - '0') * 4 + (Texto[1] - '0') * 3 + (Texto[2] - '0') * 2;
  const int Resto = Soma % 11;
  const char Esperado = Resto < 2 ? '0' : static_cast<char>('0' + 11 - Resto);
  return Texto[3] == Esperado ? 0 : -1;
}

bool ValidaCodigoMunicipio(int Codigo) {
  if (Codigo == 9999999) return true;
  const std::string Texto = std::to_string(Codigo);
  for (int Listado : MunicipiosSemDigito)
    if (Texto.substr(0, 6) == std::to_string(Listado).substr(0, 6))
      return std::find(std::begin(MunicipiosSemDigito), std::end(MunicipiosSemDigito), Codigo) !=
             std::end(MunicipiosSemDigito);
  if (Texto.size() != 7 || !VerificaSomenteDigitos(Texto)) return false;
  if (!VerificaCodigoUf(Inteiro(Texto.substr(0, 2))) || Texto.substr(2, 4) == "0000")
    return false;
  static constexpr int Pesos[] = {1, 2, 1, 2, 1, 2, 0};
  int Soma = 0;
  for (size_t I = 0; I < 7; ++I) {
    const int Produto = (Texto[I] - '0') * Pesos[I];
    Soma += Produto >= 10 ? Produto / 10 + Produto % 10 : Produto;
  }
  const int D = Soma % 10;
  return Texto[6] - '0' == (D == 0 ? 0 : 10 - D);
}

bool VerificaInscricaoSuframa(std::string_view Inscricao) {
  const std::string D = SomenteDigitos(Inscricao);
  return D.size() >= 9 && ObtemErroDocumento(docSuframa, D).empty();
}

bool VerificaItemListaServico(std::string_view Codigo) {
  const int Item = Inteiro(Codigo);
  return std::any_of(std::begin(ItensListaServico), std::end(ItensListaServico),
                     [&](const TFaixa& F) { return Item >= F.Inicial && Item <= F.Final; });
}

bool VerificaModeloNfReferenciada(int Modelo, double Versao) {
  return Modelo == 1 || (Modelo == 2 && Versao >= 4.0);
}

bool VerificaCnpjValido(const std::string& Cnpj) { return ObtemErroCnpj(Cnpj).empty(); }

bool VerificaCpfValido(const std::string& Cpf) { return ObtemErroCpf(Cpf).empty(); }

bool VerificaIeValida(const std::string& Inscricao, const std::string& UF) {
  return ObtemErroInscEstadual(Inscricao, UF).empty();
}

std::string SomenteDigitos(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += C;
  return R;
}

bool VerificaSomenteDigitos(std::string_view Texto) {
  // Eight bytes at a time.
  const auto Digitos = [](uint64_t Oito) { return PalavraDeDigitos(Oito); };
  const auto Digito = [](char C) { return C >= '0' && C <= '9'; };
  const size_t N = Texto.size();
  if (N < 8) return N > 0 && std::all_of(Texto.begin(), Texto.end(), Digito);
  uint64_t Oito;
  for (size_t Pos = 0; Pos + 8 <= N; Pos += 8) {
    std::memcpy(&Oito, Texto.data() + Pos, 8);
    if (!Digitos(Oito)) return false;
  }
  // The last eight bytes, which may overlap those already read.
  std::memcpy(&Oito, Texto.data() + N - 8, 8);
  return Digitos(Oito);
}

std::string EscapaTextoXml(std::string_view Texto) {
  std::string Resultado(TamanhoMaximoTextoXml(Texto, {}), '\0');
  char* const Fim = EscreveEscapado(Resultado.data(), Texto);
  Resultado.resize(static_cast<size_t>(Fim - Resultado.data()));
  return Resultado;
}

// Runs that need no entity are copied as they stand: sixteen bytes at a
// time while sixteen remain (of which those before an entity are kept).
char* EscreveEscapado(char* Destino, std::string_view Texto) {
  const char* P = Texto.data();
  const char* const Fim = P + Texto.size();
#ifdef __SSE2__
  while (Fim - P >= 16) {
    const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Destino), V);
    const unsigned Entidades = static_cast<unsigned>(_mm_movemask_epi8(Entidades16(V)));
    if (Entidades == 0) {
      Destino += 16;
      P += 16;
      continue;
    }
    const unsigned J = static_cast<unsigned>(__builtin_ctz(Entidades));
    Destino = CopiaTexto(Destino + J, Entidade(P[J]));
    P += J + 1;
  }
#endif
  while (P < Fim) {
    const char* Corrida = P;
    while (Corrida < Fim && Entidade(*Corrida).empty()) ++Corrida;
    std::memcpy(Destino, P, static_cast<size_t>(Corrida - P));
    Destino += Corrida - P;
    if (Corrida == Fim) break;
    Destino = CopiaTexto(Destino, Entidade(*Corrida));
    P = Corrida + 1;
  }
  return Destino;
}

std::string PreparaTextoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos,
                            bool SubstituirQuebras, std::string_view QuebraLinha) {
  std::string Resultado(TamanhoMaximoTextoXml(Texto, QuebraLinha), '\0');
  char* const Fim = EscreveTextoXml(Resultado.data(), RetirarEspacos, Texto, RetirarAcentos,
                                    SubstituirQuebras, QuebraLinha);
  Resultado.resize(static_cast<size_t>(Fim - Resultado.data()));
  return Resultado;
}

namespace {

// The options of a free text, and the bytes above a blank that its line
// breaks wrote (they do not make a text of blanks worth writing).
struct TTextoLivre {
  bool RetirarEspacos, RetirarAcentos, SubstituirQuebras;
  std::string_view QuebraLinha;
  size_t VisiveisDasQuebras = 0;
};

// The character at Pos, which is not copied as it stands: mapped
// (RetiraAcentos, or "?" outside Windows-1252), escaped, dropped when it
// repeats a blank or, as a line break, written as QuebraLinha. Pos moves
// past it; Espaco tells whether the last character kept is a blank.
[[gnu::noinline]] char* EscreveCaractere(char* Destino, std::string_view Texto, size_t& Pos,
                                         bool& Espaco, TTextoLivre& T) {
  const char* const Dados = Texto.data();
  const size_t Antes = Pos;
  char32_t C = static_cast<unsigned char>(Dados[Pos]);
  if (C < 0x80) {
    ++Pos;
  } else if (C >= 0xC2 && C <= 0xDF && Pos + 1 < Texto.size() &&
             (static_cast<unsigned char>(Dados[Pos + 1]) & 0xC0) == 0x80) {
    // Two bytes, as Utf8::Proximo reads them.
    C = ((C & 0x1Fu) << 6) | (static_cast<unsigned char>(Dados[Pos + 1]) & 0x3Fu);
    Pos += 2;
  } else {
    C = Utf8::Proximo(Texto, Pos);
  }
  if (T.RetirarAcentos) {
    C = static_cast<unsigned char>(SemAcento(C));
  } else if (C >= 0x80) {
    const int Byte = ByteWindows1252(C);
    if (Byte == Descartado) return Destino;
    Espaco = false;
    if (Byte == SemLugar) {
      *Destino++ = '?';
      return Destino;
    }
    return CopiaTexto(Destino, Texto.substr(Antes, Pos - Antes));
  }
  const char A = static_cast<char>(C);
  if (T.SubstituirQuebras && (A == '\r' || A == '\n')) {
    if (A == '\r' && Pos < Texto.size() && Dados[Pos] == '\n') ++Pos;
    Espaco = false;
    T.VisiveisDasQuebras += static_cast<size_t>(std::count_if(
        T.QuebraLinha.begin(), T.QuebraLinha.end(), [](char Q) { return !Branco(Q); }));
    return CopiaTexto(Destino, T.QuebraLinha);
  }
  if (A == ' ' && T.RetirarEspacos && Espaco) return Destino;
  Espaco = A == ' ';
  if (const std::string_view E = Entidade(A); !E.empty()) return CopiaTexto(Destino, E);
  *Destino++ = A;
  return Destino;
}

#ifdef __SSE2__
// The plain part of a free text from Pos on, written at Destino: runs
// copied as they stand, accented Latin-1 letters made plain (with
// RetirarAcentos), entities, and blanks after a kept blank dropped (with
// RetirarEspacos). It ends at the text's end or at another character, with
// Pos at it. Espaco tells whether the last character kept is a blank.
//
// Sixteen bytes are classified at once and written as they stand; when some
// of them stop the run, the runs between the stops are copied sixteen bytes
// at a time from the text, or, near its end, from a copy of the block, and
// of each only the bytes before its stop are kept. The room has sixteen
// bytes to spare for that.
[[gnu::always_inline]] inline void EscreveSimples(char*& Destino, std::string_view Texto,
                                                  size_t& Pos, bool& Espaco, bool RetirarEspacos,
                                                  bool RetirarAcentos) {
  const char* S = Texto.data() + Pos;
  size_t Faltam = Texto.size() - Pos;
  const unsigned Espacos = RetirarEspacos ? ~0u : 0u;
  const unsigned Acentuadas = RetirarAcentos ? ~0u : 0u;
  unsigned Anterior = Espaco;  // whether a blank was kept last before the block
  char* D = Destino;
  alignas(16) char Copia[32];
  while (Faltam > 0) {
    const unsigned Lim = Faltam < 16 ? static_cast<unsigned>(Faltam) : 16;
    const __m128i V = Faltam >= 16 ? Carrega16(S) : Bloco16(S, Faltam);
    const TBytes16 B = Classifica16(V);
    const unsigned AposBranco = (B.Brancos << 1) | Anterior;
    const unsigned Repetidos = B.Brancos & AposBranco & Espacos;
    unsigned Parada = (B.Outros | Repetidos) & ((1u << Lim) - 1);
    Grava16(D, V);
    if (Parada == 0) {
      D += Lim;
      Anterior = (B.Brancos >> (Lim - 1)) & 1u;
      S += Lim;
      Faltam -= Lim;
      continue;
    }
    // Near the text's end the runs are read from a copy of the block and of
    // the byte after it.
    const char* Origem = S;
    if (Faltam < 32) {
      _mm_store_si128(reinterpret_cast<__m128i*>(Copia), V);
      _mm_store_si128(reinterpret_cast<__m128i*>(Copia + 16),
                      _mm_cvtsi32_si128(Faltam > 16 ? static_cast<unsigned char>(S[16]) : 0));
      Origem = Copia;
    }
    // 0xC3 and a byte from 0x80 to 0xBF (seen at the letter) are a letter
    // from U+00C0 to U+00FF, whose second byte stops nothing.
    const unsigned Acentos =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(V, _mm_set1_epi8('\xC3')))) &
        Acentuadas;
    if (Acentos != 0 && (Parada & ~(Acentos | (Acentos << 1))) == 0) {
      // Letters alone stop the block, when each has its second byte.
      const unsigned Segundos =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(V, _mm_set1_epi8('\xC0')))) |
          (static_cast<unsigned>((static_cast<unsigned char>(Origem[16]) & 0xC0) == 0x80) << 16);
      if (((Acentos << 1) & ~Segundos) == 0) {
        size_t I = 0;
        D = EscreveSemAcentos(D, Origem, I, Acentos);
        if (I < Lim) {
          Grava16(D, Carrega16(Origem + I));
          D += Lim - I;
          I = Lim;
        }
        Anterior = (B.Brancos >> (I - 1)) & 1u;
        S += I;
        Faltam -= I;
        continue;
      }
    }
    Parada = (Parada & ~(Acentos << 1)) | (1u << Lim);
    unsigned I = 0;
    for (;;) {
      const unsigned J = static_cast<unsigned>(__builtin_ctz(Parada));
      Grava16(D, Carrega16(Origem + I));
      D += J - I;
      if (J >= Lim) {
        I = J;
        break;
      }
      const unsigned char Segundo = static_cast<unsigned char>(Origem[J + 1]);
      if (((Acentos >> J) & 1u) && (Segundo & 0xC0) == 0x80) {
        *D++ = SemAcentoDoSegundo[Segundo];
        I = J + 2;
      } else if ((Repetidos >> J) & 1u) {
        I = J + static_cast<unsigned>(__builtin_ctz(~(Repetidos >> J)));
      } else if (const std::string_view E = Entidade(Origem[J]); !E.empty()) {
        D = CopiaTexto(D, E);
        I = J + 1;
      } else {
        Destino = D;
        Pos = Texto.size() - Faltam + J;
        Espaco = (AposBranco >> J) & 1u;
        return;
      }
      if (I >= Lim) break;
      Parada &= ~0u << I;
    }
    Anterior = (B.Brancos >> (I - 1)) & 1u;
    S += I;
    Faltam -= I;
  }
  Destino = D;
  Pos = Texto.size();
  Espaco = Anterior;
}
#else
// Printable ASCII that free text writes as it is.
constexpr auto Simples = [] {
  std::array<bool, 256> T{};
  for (int C = '!'; C < 0x7F; ++C) T[C] = Entidade(static_cast<char>(C)).empty();
  return T;
}();

// The same a byte at a time: plain ASCII and blanks.
inline void EscreveSimples(char*& Destino, std::string_view Texto, size_t& Pos, bool& Espaco,
                           bool RetirarEspacos, bool) {
  for (; Pos < Texto.size(); ++Pos) {
    const char A = Texto[Pos];
    if (Simples[static_cast<unsigned char>(A)]) {
      *Destino++ = A;
      Espaco = false;
    } else if (A == ' ') {
      if (!(RetirarEspacos && Espaco)) *Destino++ = A;
      Espaco = true;
    } else {
      return;
    }
  }
}
#endif

// What was written from Inicio to Fim with its blank ends cut; the end is
// returned.
[[gnu::always_inline]] inline char* Apara(char* Inicio, char* Fim) {
  while (Fim > Inicio && Branco(Fim[-1])) --Fim;
  const char* Primeiro = Inicio;
  while (Primeiro < Fim && Branco(*Primeiro)) ++Primeiro;
  if (Primeiro == Inicio) return Fim;
  std::memmove(Inicio, Primeiro, static_cast<size_t>(Fim - Primeiro));
  return Inicio + (Fim - Primeiro);
}

// The rest of a free text from a character that EscreveSimples does not
// write (Pos), Fim being the end of what was written from Inicio on.
[[gnu::noinline]] char* EscreveComCaracteres(char* Inicio, char* Fim, std::string_view Texto,
                                             size_t Pos, bool Espaco, TTextoLivre T) {
  do {
    Fim = EscreveCaractere(Fim, Texto, Pos, Espaco, T);
    EscreveSimples(Fim, Texto, Pos, Espaco, T.RetirarEspacos, T.RetirarAcentos);
  } while (Pos < Texto.size());
  // Blanks and line breaks alone give nothing.
  if (T.VisiveisDasQuebras != 0 &&
      static_cast<size_t>(std::count_if(Inicio, Fim, [](char C) { return !Branco(C); })) ==
          T.VisiveisDasQuebras)
    return Inicio;
  return Apara(Inicio, Fim);
}


}  // namespace

// The plain parts by EscreveSimples, any other character by
// EscreveCaractere; the ends are trimmed last, on what was written: a text
// of blanks gives nothing.
char* EscreveTextoXmlGeral(char* Destino, bool RetirarEspacos, std::string_view Texto,
                           bool RetirarAcentos, bool SubstituirQuebras,
                           std::string_view QuebraLinha) {
  char* Fim = Destino;
  size_t Pos = 0;
  bool Espaco = false;  // the last character kept is a blank
  EscreveSimples(Fim, Texto, Pos, Espaco, RetirarEspacos, RetirarAcentos);
  if (Pos < Texto.size())
    return EscreveComCaracteres(Destino, Fim, Texto, Pos, Espaco,
                                {RetirarEspacos, RetirarAcentos, SubstituirQuebras, QuebraLinha});
  return Apara(Destino, Fim);
}

char* EscreveTextoXml(char* Destino, bool RetirarEspacos, std::string_view Texto,
                      bool RetirarAcentos, bool SubstituirQuebras, std::string_view QuebraLinha) {
  if (Texto.size() - 1 < TextoXmlSimples) {
    if (char* const Fim = EscreveTextoXmlSimples(Destino, Texto, RetirarEspacos, RetirarAcentos))
      return Fim;
  }
  return EscreveTextoXmlGeral(Destino, RetirarEspacos, Texto, RetirarAcentos, SubstituirQuebras,
                              QuebraLinha);
}

std::string DecodificaTextoXml(std::string_view Texto) {
  std::string Resultado(Texto);
  const size_t Cdata = Resultado.find("<![CDATA[");
  if (Cdata != std::string::npos) {
    Resultado.erase(Cdata, 9);
    const size_t Fim = Resultado.find("]]>");
    if (Fim != std::string::npos) Resultado.erase(Fim, 3);
    return Utf8::Apara(Resultado);
  }
  static constexpr std::pair<std::string_view, char> Predefinidas[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  Resultado.clear();
  // One pass: what an entity gives is never read as the start of another.
  for (size_t I = 0; I < Texto.size();) {
    const std::string_view Resto = Texto.substr(I);
    const auto Predefinida =
        std::find_if(std::begin(Predefinidas), std::end(Predefinidas),
                     [&](const auto& P) { return Resto.starts_with(P.first); });
    if (Predefinida != std::end(Predefinidas)) {
      Resultado += Predefinida->second;
      I += Predefinida->first.size();
      continue;
    }
    const size_t Fim = Resto.find(';');
    if (Resto.starts_with("&#x") && Fim != std::string_view::npos) {
      Resultado += BytesHexadecimais(Resto.substr(3, Fim - 3));
      I += Fim + 1;
      continue;
    }
    if (Resto.starts_with("&#") && Fim != std::string_view::npos && Fim > 2) {
      const int Codigo = Inteiro(Resto.substr(2, Fim - 2));
      if (Codigo > 0 && Codigo <= 0x10FFFF && (Codigo < 0xD800 || Codigo > 0xDFFF)) {
        Resultado += Utf8::DeUtf32(std::u32string(1, static_cast<char32_t>(Codigo)));
        I += Fim + 1;
        continue;
      }
    }
    Resultado += Texto[I++];
  }
  return Utf8::Apara(Resultado);
}

// Only an item that starts with the tag's first byte can begin it, and no
// item holds a '|': those bytes are looked for, not every item.
bool VerificaTagNaLista(std::string_view Tag, std::string_view Lista) {
  if (Tag.empty() || Tag[0] == '|') return false;
  for (size_t Pos = Lista.find(Tag[0]); Pos != std::string_view::npos;
       Pos = Lista.find(Tag[0], Pos + 1)) {
    if (Pos > 0 && Lista[Pos - 1] != '|') continue;
    const size_t Fim = std::min(Lista.find('|', Pos), Lista.size());
    if (Tag.starts_with(Lista.substr(Pos, Fim - Pos))) return true;
  }
  return false;
}

size_t LocalizaAPartirDe(std::string_view Trecho, std::string_view Texto, size_t Inicio) {
  if (Inicio < 1 || Trecho.empty()) return 0;
  const std::u32string T = Utf8::ParaUtf32(Texto);
  const size_t Pos = T.find(Utf8::ParaUtf32(Trecho), Inicio - 1);
  return Pos == std::u32string::npos ? 0 : Pos + 1;
}

std::string PreencheComZerosAEsquerda(int64_t Valor, int N) {
  if (N <= 0) return "";
  const std::string Texto = std::string(static_cast<size_t>(N), '0') + std::to_string(Valor);
  return Texto.substr(Texto.size() - static_cast<size_t>(N));
}

std::string_view TextoEntre(std::string_view Texto, std::string_view Inicio, std::string_view Fim) {
  const size_t Abre = Texto.find(Inicio);
  if (Abre == std::string_view::npos) return {};
  const size_t De = Abre + Inicio.size();
  const size_t Fecha = Texto.find(Fim, De);
  if (Fecha == std::string_view::npos) return {};
  return Texto.substr(De, Fecha - De);
}

std::string ExtraiTagCompleta(std::string_view Tag, std::string_view Texto) {
  const std::string Nome(Tag);
  return "<" + Nome + ">" + std::string(TextoEntre(Texto, "<" + Nome + ">", "</" + Nome + ">")) +
         "</" + Nome + ">";
}

std::optional<std::string> LeArquivoSeExistir(const std::string& Caminho) {
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro)) return std::nullopt;
  std::ifstream Arquivo(Caminho, std::ios::binary);
  std::ostringstream Texto;
  Texto << Arquivo.rdbuf();
  if (!Arquivo) return std::nullopt;
  return Texto.str();
}

std::vector<std::string> DivideLinhas(std::string_view Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio < Texto.size()) {
    size_t Fim = Texto.find_first_of("\r\n", Inicio);
    if (Fim == std::string_view::npos) Fim = Texto.size();
    Linhas.emplace_back(Texto.substr(Inicio, Fim - Inicio));
    if (Fim < Texto.size() && Texto[Fim] == '\r' && Fim + 1 < Texto.size() && Texto[Fim + 1] == '\n')
      ++Fim;
    Inicio = Fim + 1;
  }
  return Linhas;
}
