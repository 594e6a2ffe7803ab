#include "fiscal/core/CalcDigito.h"

#include <emmintrin.h>

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/CopiaTexto.h"
#include "platform/base/Texto.h"

namespace {

// 18 weighs as 1 + 8: the sum of the first two digits of the product.
int Dobra(int Produto) {
  if (Produto <= 9) return Produto;
  const std::string Texto = std::to_string(Produto);
  return (Texto[0] - '0') + (Texto[1] - '0');
}

// A character's value as a digit, 0 when it is not one; a byte's from a table.
constexpr auto ValoresDosBytes = [] {
  std::array<uint8_t, 256> Valores{};
  for (int D = 0; D <= 9; ++D) Valores['0' + D] = static_cast<uint8_t>(D);
  return Valores;
}();

int Valor(unsigned char Byte) { return ValoresDosBytes[Byte]; }

int Valor(char32_t Caractere) {
  const char32_t Algarismo = Caractere - U'0';
  return Algarismo <= 9 ? static_cast<int>(Algarismo) : 0;
}

// The characters from the last, down to the first, weighed by the cycle
// from Peso, a non-digit counting 0; Peso is left at the weight of the next
// character.
template <bool Modulo10, bool Crescente, class TCaracter>
int SomaPonderada(std::span<const TCaracter> Caracteres, int& PesoDoProximo, int PesoInicial,
                  int PesoFinal) {
  int Soma = 0;
  int Peso = PesoDoProximo;
  const TCaracter* const Primeiro = Caracteres.data();
  for (const TCaracter* C = Primeiro + Caracteres.size(); C != Primeiro;) {
    const int Produto = Valor(*--C) * Peso;
    Soma += Modulo10 ? Dobra(Produto) : Produto;
    if constexpr (Crescente) {
      if (++Peso > PesoFinal) Peso = PesoInicial;
    } else {
      if (--Peso < PesoFinal) Peso = PesoInicial;
    }
  }
  PesoDoProximo = Peso;
  return Soma;
}

// Direita's characters, then Esquerda's, from Peso; the formula and the
// direction chosen once for both.
template <bool Modulo10, bool Crescente, class TCaracter>
int SomaPonderada(std::span<const TCaracter> Esquerda, std::span<const TCaracter> Direita, int Peso,
                  int PesoInicial, int PesoFinal) {
  const int Soma = SomaPonderada<Modulo10, Crescente>(Direita, Peso, PesoInicial, PesoFinal);
  return Soma + SomaPonderada<Modulo10, Crescente>(Esquerda, Peso, PesoInicial, PesoFinal);
}

template <class TCaracter>
int SomaPonderada(std::span<const TCaracter> Esquerda, std::span<const TCaracter> Direita,
                  bool Modulo10, bool Crescente, int Peso, int PesoInicial, int PesoFinal) {
  if (Modulo10)
    return Crescente
               ? SomaPonderada<true, true>(Esquerda, Direita, Peso, PesoInicial, PesoFinal)
               : SomaPonderada<true, false>(Esquerda, Direita, Peso, PesoInicial, PesoFinal);
  return Crescente ? SomaPonderada<false, true>(Esquerda, Direita, Peso, PesoInicial, PesoFinal)
                   : SomaPonderada<false, false>(Esquerda, Direita, Peso, PesoInicial, PesoFinal);
}

std::span<const unsigned char> Bytes(std::string_view Texto) {
  return {reinterpret_cast<const unsigned char*>(Texto.data()), Texto.size()};
}

// The cycles from 2 up to 7 and up to 9, the ones most layouts use, over a
// text of up to 16 bytes: the text is put at the end of a block of 16, and
// each byte's weight is the one of its place in the block.
constexpr size_t TamanhoDoBloco = 16;

template <int Final>
constexpr auto PesosDoBloco = [] {
  std::array<int16_t, TamanhoDoBloco> Pesos{};
  for (size_t I = 0; I < TamanhoDoBloco; ++I)
    Pesos[TamanhoDoBloco - 1 - I] = static_cast<int16_t>(2 + I % (Final - 1));
  return Pesos;
}();

// The block's weights of the cycle that starts at 2; none for other weights.
const int16_t* PesosDoCiclo(int Peso, int PesoInicial, int PesoFinal) {
  if (Peso != 2 || PesoInicial != 2) return nullptr;
  if (PesoFinal == 7) return PesosDoBloco<7>.data();
  if (PesoFinal == 9) return PesosDoBloco<9>.data();
  return nullptr;
}

// Each byte's digit, 0 for a non-digit; the digits' lanes set in Digitos.
[[gnu::always_inline]] inline __m128i ValoresDoBloco(__m128i Bytes, __m128i& Digitos) {
  const __m128i Valores = _mm_sub_epi8(Bytes, _mm_set1_epi8('0'));
  Digitos = _mm_cmpeq_epi8(_mm_min_epu8(Valores, _mm_set1_epi8(9)), Valores);
  return _mm_and_si128(Valores, Digitos);
}

// The block's values times the weights of its two halves, eight at a time.
[[gnu::always_inline]] inline int SomaPesada(__m128i Valores, __m128i PesosBaixos,
                                             __m128i PesosAltos) {
  const __m128i Zero = _mm_setzero_si128();
  __m128i Somas = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(Valores, Zero), PesosBaixos),
                                _mm_madd_epi16(_mm_unpackhi_epi8(Valores, Zero), PesosAltos));
  Somas = _mm_add_epi32(Somas, _mm_shuffle_epi32(Somas, 0x4E));
  Somas = _mm_add_epi32(Somas, _mm_shuffle_epi32(Somas, 0xB1));
  return _mm_cvtsi128_si32(Somas);
}

__m128i OitoPesos(const int16_t* Pesos) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Pesos));
}

// The sum of Esquerda followed by Direita, at most 16 bytes, weighed by the
// block's Pesos: each byte's digit (0 for a non-digit, and for the bytes of
// the block before the text) times its weight. False when the texts pass
// the block, or a byte is not ASCII, each character then not being a byte.
bool SomaDoBloco(const int16_t* Pesos, std::string_view Esquerda, std::string_view Direita,
                 int& Soma) {
  if (Esquerda.size() > TamanhoDoBloco || Direita.size() > TamanhoDoBloco - Esquerda.size())
    return false;
  alignas(16) char Bloco[TamanhoDoBloco] = {};
  // GCC 12 at -O0 sees CopiaTexto's branch for texts of over 16 bytes write past the block, which the
  // sizes above rule out (-Wstringop-overflow).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
  CopiaTexto(Bloco + TamanhoDoBloco - Direita.size() - Esquerda.size(), Esquerda);
  CopiaTexto(Bloco + TamanhoDoBloco - Direita.size(), Direita);
#pragma GCC diagnostic pop
  const __m128i Bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(Bloco));
  if (_mm_movemask_epi8(Bytes) != 0) return false;
  __m128i Digitos;
  Soma = SomaPesada(ValoresDoBloco(Bytes, Digitos), OitoPesos(Pesos), OitoPesos(Pesos + 8));
  return true;
}

// The sum of the N (8 to 16) bytes at Numero, ASCII digits, weighed by
// Pesos, the weights of their first eight and last eight bytes; those two
// halves are copied to Copia when it is given. False, with nothing copied,
// when a byte is not a digit.
[[gnu::always_inline]] inline bool SomaDosAlgarismos(const int16_t* Pesos, const char* Numero,
                                                     size_t N, char* Copia, int& Soma) {
  const __m128i Primeiros = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(Numero));
  const __m128i Ultimos = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(Numero + N - 8));
  __m128i Digitos;
  const __m128i Valores = ValoresDoBloco(_mm_unpacklo_epi64(Primeiros, Ultimos), Digitos);
  if (_mm_movemask_epi8(Digitos) != 0xFFFF) return false;
  if (Copia) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Copia), Primeiros);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Copia + N - 8), Ultimos);
  }
  Soma = SomaPesada(Valores, OitoPesos(Pesos), OitoPesos(Pesos + 8));
  return true;
}

}  // namespace

// Resto and Digito of Soma by the formula.
[[gnu::always_inline]] inline void TVEZuCalcDigito::Conclui() {
  switch (Formula) {
    case fcModulo11:
    case fcModulo11Pis:
      Resto = Soma % 11;
      Digito = Resto <= 1 ? 0 : 11 - Resto;
      break;
    case fcModulo10:
      Resto = Soma % 10;
      Digito = Resto == 0 ? 0 : 10 - Resto;
      break;
  }
}

void TVEZuCalcDigito::Calcula(std::string_view Esquerda, std::string_view Direita) {
  Soma = 0;
  Resto = 0;
  Digito = 0;

  const bool Crescente = PesoFinal >= PesoInicial;
  int Peso = PesoInicial;
  if (PesoInicial <= PesoAtual && PesoAtual <= PesoFinal) Peso = PesoAtual;

  // Each character, from the last, weighs one position; a non-digit counts 0.
  const bool Modulo10 = Formula == fcModulo10;
  const int16_t* const Pesos = Modulo10 ? nullptr : PesosDoCiclo(Peso, PesoInicial, PesoFinal);
  if (!Pesos || !SomaDoBloco(Pesos, Esquerda, Direita, Soma)) {
    if (TextoAscii(Esquerda) && TextoAscii(Direita)) {
      Soma = SomaPonderada(Bytes(Esquerda), Bytes(Direita), Modulo10, Crescente, Peso,
                           PesoInicial, PesoFinal);
    } else {
      const std::u32string Caracteres = Utf8::ParaUtf32(std::string(Esquerda) += Direita);
      Soma = SomaPonderada<char32_t>({}, Caracteres, Modulo10, Crescente, Peso, PesoInicial,
                                     PesoFinal);
    }
  }

  Conclui();
}

TVEZuCalcDigito::TInicio TVEZuCalcDigito::PreparaInicio(std::string_view Texto,
                                                         size_t Algarismos) const {
  TInicio Inicio{PesoInicial, PesoFinal, PesoAtual, Formula, Algarismos};
  int Peso = PesoInicial;
  if (PesoInicial <= PesoAtual && PesoAtual <= PesoFinal) Peso = PesoAtual;
  const int16_t* const Pesos = Formula == fcModulo10 || Algarismos < 8 || Algarismos > TamanhoDoBloco
                                  ? nullptr
                                  : PesosDoCiclo(Peso, PesoInicial, PesoFinal);
  Inicio.Bloco = Pesos != nullptr;
  // The first half's byte I lies at place 16 - Algarismos + I of the block,
  // the second half's byte I at place 8 + I.
  for (size_t I = 0; Pesos && I < 8; ++I) {
    Inicio.Pesos[I] = I + 8 < Algarismos ? Pesos[TamanhoDoBloco - Algarismos + I] : 0;
    Inicio.Pesos[8 + I] = Pesos[8 + I];
  }
  TVEZuCalcDigito SoInicio = *this;
  SoInicio.Calcula(Texto, std::string(Algarismos, '0'));
  Inicio.Soma = SoInicio.Soma;
  return Inicio;
}

bool TVEZuCalcDigito::CalculaComInicio(const TInicio& Inicio, std::string_view Numero) {
  return Numero.size() == Inicio.Algarismos && PesoInicial == Inicio.PesoInicial &&
         PesoFinal == Inicio.PesoFinal && PesoAtual == Inicio.PesoAtual &&
         Formula == Inicio.Formula && CalculaCopiandoComInicio(Inicio, Numero.data(), nullptr);
}

bool TVEZuCalcDigito::CalculaCopiandoComInicio(const TInicio& Inicio, const char* Numero,
                                               char* Copia) {
  int SomaDoNumero;
  if (!Inicio.Bloco ||
      !SomaDosAlgarismos(Inicio.Pesos, Numero, Inicio.Algarismos, Copia, SomaDoNumero))
    return false;
  PesoInicial = Inicio.PesoInicial;
  PesoFinal = Inicio.PesoFinal;
  PesoAtual = Inicio.PesoAtual;
  Formula = Inicio.Formula;
  Soma = Inicio.Soma + SomaDoNumero;
  Conclui();
  return true;
}

std::string CalculaDigitoModulo11(std::string_view Numero, int PesoInicial, int PesoFinal) {
  TVEZuCalcDigito Calculadora;
  Calculadora.Numero = Numero;
  Calculadora.PesoInicial = PesoInicial;
  Calculadora.PesoFinal = PesoFinal;
  Calculadora.Calcula();
  return std::to_string(Calculadora.Digito);
}
