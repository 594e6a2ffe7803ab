#pragma once
// Amounts written through a number mask: "0" a digit always written, "#" a
// digit written when significant, "." the decimal separator's place, ","
// thousands grouping, ";" sections for positive, negative and zero values,
// text in quotes copied. The file's separators are "," for decimals and "."
// for thousands, whatever the locale.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fiscal/sped/Bytes.h"
#include "platform/base/Algarismos.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Currency.h"

// A mask read once, for any number of values.
class TMascaraNumero {
public:
  explicit TMascaraNumero(std::string_view Mascara);
  const std::string& Texto() const { return FTexto; }
  // The most bytes Escreve writes for a value.
  size_t Largura() const { return FLargura; }
  // Rounds half away from zero at the mask's decimals; writes at Destino,
  // which has room for Largura bytes, and gives the end of what is written.
  char* Escreve(Currency Valor, char* Destino) const {
    // Zero, the most frequent amount, is written once with the mask.
    if (Valor == Currency()) return CopiaTexto(Destino, FZero);
    return FEscreve(*this, Valor, Destino);
  }
  // What zero writes.
  std::string_view Zero() const { return FZero; }
  // The mask writes what "#0.00" writes: most amounts of the files.
  bool Centavos() const { return FCentavos; }
  // The decimals a value of the first section is rounded to.
  int Casas() const { return FSecoes.empty() ? 0 : FSecoes[0].Casas; }
  // What a plain mask of Casas decimals, all written, and one integer zero
  // writes ("#0.00", "0.0000"): the sign, at least one integer digit, the
  // comma, the decimals rounded half away from zero, then ZerosFinais zeros;
  // up to 24 bytes, and the zeros in words of eight. Antes, unless '\0', is
  // one byte written before them (a field's delimiter).
  template <int Casas>
  [[gnu::always_inline]] static char* EscreveFixo(Currency Valor, char* P, int ZerosFinais = 0,
                                                  char Antes = '\0') {
    if (static_cast<uint64_t>(Valor.Unidades()) < LimiteCurto<Casas>)
      return EscreveCurto<Casas>(Valor, P, ZerosFinais, Antes);
    return EscreveFixoGeral<Casas>(Valor, P, ZerosFinais, Antes);
  }
  // The amounts of most fields: not negative and below 1,000 once rounded.
  template <int Casas>
  static constexpr uint64_t LimiteCurto = 1000 * 10000 - PotenciasDe10[4 - Casas] / 2;
  // EscreveFixo of an amount below LimiteCurto, in 32 bits: the byte
  // before, the integer digits and the comma in one word, then the decimals
  // and the first zeros after them in another.
  template <int Casas>
  [[gnu::always_inline]] static char* EscreveCurto(Currency Valor, char* P, int ZerosFinais,
                                                   char Antes) {
    static_assert(Casas >= 1 && Casas <= 4);
    const int64_t Unidades = Valor.Unidades();
    // Constant divisors, made multiplications by the compiler.
    constexpr uint64_t Unidade = PotenciasDe10[4 - Casas], Divisor = PotenciasDe10[Casas];
    const uint32_t Arredondado =
        (static_cast<uint32_t>(Unidades) + uint32_t{Unidade / 2}) / uint32_t{Unidade};
    const uint32_t Inteira = Arredondado / uint32_t{Divisor};
    P = EscreveInteiraEVirgula(Inteira, P, Antes);
    return EscreveDecimais<Casas>(Arredondado - Inteira * uint32_t{Divisor}, P, ZerosFinais);
  }

private:
  // The byte before, unless '\0', the digits of Inteira, below 1,000, and the
  // comma in one word; its bytes past the comma are written over by what
  // follows. The end of the comma is returned.
  [[gnu::always_inline]] static char* EscreveInteiraEVirgula(uint32_t Inteira, char* P,
                                                             char Antes) {
    const uint64_t Palavra = InteiraEVirgula[Inteira];
    const size_t Digitos = Palavra >> 56;
    if (Antes == '\0') {
      const uint64_t SemAntes = Palavra >> 8;
      std::memcpy(P, &SemAntes, 8);
      return P + 1 + Digitos;
    }
    // The table's byte before is "|", most fields' delimiter.
    const uint64_t ComAntes =
        Antes == '|' ? Palavra : (Palavra & ~uint64_t{0xFF}) | static_cast<unsigned char>(Antes);
    std::memcpy(P, &ComAntes, 8);
    return P + 2 + Digitos;
  }
  // The Casas decimals of Fracao and the first zeros after them in one word,
  // the other zeros in words of eight.
  template <int Casas>
  [[gnu::always_inline]] static char* EscreveDecimais(uint32_t Fracao, char* P, int ZerosFinais) {
    if (Casas == 2 && ZerosFinais == 0) {
      EscreveParDeDigitos(P, Fracao);
      return P + 2;
    }
    const uint64_t Decimais = DecimaisEZeros<Casas>(Fracao);
    std::memcpy(P, &Decimais, 8);
    for (int I = 8 - Casas; I < ZerosFinais; I += 8) std::memcpy(P + Casas + I, "00000000", 8);
    return P + Casas + ZerosFinais;
  }
  // Not negative and below 1,000,000 once rounded: the totals of most
  // documents.
  template <int Casas>
  static constexpr uint64_t LimiteMedio = 1000000 * 10000ull - PotenciasDe10[4 - Casas] / 2;
  // EscreveFixo of an amount from LimiteCurto to LimiteMedio: the thousands
  // as EscreveCurto writes its integer digits, then the last three digits
  // and the comma in one store over the comma.
  template <int Casas>
  [[gnu::always_inline]] static char* EscreveMedio(Currency Valor, char* P, int ZerosFinais,
                                                   char Antes) {
    constexpr uint64_t Unidade = PotenciasDe10[4 - Casas], Divisor = PotenciasDe10[Casas];
    const uint64_t Arredondado =
        (static_cast<uint64_t>(Valor.Unidades()) + Unidade / 2) / Unidade;
    const uint32_t Inteira = static_cast<uint32_t>(Arredondado / Divisor);
    // Inteira is below 1,000,000: the thousands, below 1,000.
    const uint32_t Milhares = Inteira / 1000;
    P = EscreveInteiraEVirgula(Milhares, P, Antes) - 1;
    std::memcpy(P, &TresEVirgula[Inteira - Milhares * 1000], 4);
    return EscreveDecimais<Casas>(static_cast<uint32_t>(Arredondado - Inteira * Divisor), P + 4,
                                  ZerosFinais);
  }
  // EscreveFixo of the rest, out of line: amounts of four integer digits or
  // more, and negative ones.
  template <int Casas>
  [[gnu::noinline]] static char* EscreveFixoGeral(Currency Valor, char* P, int ZerosFinais,
                                                  char Antes) {
    const int64_t Unidades = Valor.Unidades();
    if (static_cast<uint64_t>(Unidades) < LimiteMedio<Casas>)
      return EscreveMedio<Casas>(Valor, P, ZerosFinais, Antes);
    if (Antes != '\0') *P++ = Antes;
    constexpr uint64_t Unidade = PotenciasDe10[4 - Casas], Divisor = PotenciasDe10[Casas];
    const uint64_t Absoluto = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades)
                                           : static_cast<uint64_t>(Unidades);
    uint64_t Inteira;
    uint32_t Fracao;
    bool Zero = false;
    if (Absoluto <= UINT32_MAX) {
      // In 32 bits; the decimals may round up to the next unit.
      const uint32_t Inteiros = static_cast<uint32_t>(Absoluto) / 10000;
      const uint32_t Resto = static_cast<uint32_t>(Absoluto) - Inteiros * 10000;
      Fracao = (Resto + uint32_t{Unidade / 2}) / uint32_t{Unidade};
      const bool Sobe = Fracao == Divisor;
      Inteira = Inteiros + Sobe;
      Fracao = Sobe ? 0 : Fracao;
      Zero = Inteira == 0 && Fracao == 0;
    } else {
      // Never zero.
      const uint64_t Magnitude = (Absoluto + Unidade / 2) / Unidade;
      Inteira = Magnitude / Divisor;
      Fracao = static_cast<uint32_t>(Magnitude - Inteira * Divisor);
    }
    if (Unidades < 0 && !Zero) *P++ = '-';
    P = EscreveInteiros(P, Inteira, 1);
    *P = ',';
    P += 1 + Casas;
    EscreveDigitos<uint32_t>(P, Fracao, Casas);
    // The zeros in words of eight: the mask's width leaves room past them.
    for (int I = 0; I < ZerosFinais; I += 8) std::memcpy(P + I, "00000000", 8);
    return P + ZerosFinais;
  }
  // The digits of N, above 0.
  [[gnu::always_inline]] static int QuantosDigitos(uint64_t N) {
    // log10(2) is about 1233 / 4096: the count, or one less.
    const int Menos = static_cast<int>((std::bit_width(N) * 1233) >> 12);
    return Menos + (N >= PotenciasDe10[static_cast<size_t>(Menos)]);
  }
  // The byte before, the delimiter "|" of most fields, the digits of 0 to
  // 999 and the comma, in the order they are written on a little-endian
  // machine; the digits' count in the last byte.
  static constexpr std::array<uint64_t, 1000> InteiraEVirgula = [] {
    static_assert(std::endian::native == std::endian::little);
    std::array<uint64_t, 1000> T{};
    for (uint64_t N = 0; N < 1000; ++N) {
      const uint64_t Quantos = N >= 100 ? 3 : N >= 10 ? 2 : 1;
      uint64_t Palavra = Quantos << 56 | uint64_t{','} << (8 * (1 + Quantos)) | '|';
      for (uint64_t I = 0, Resto = N; I < Quantos; ++I, Resto /= 10)
        Palavra |= ('0' + Resto % 10) << (8 * (Quantos - I));
      T[N] = Palavra;
    }
    return T;
  }();
  // The three digits of 0 to 999, zeros before, and the comma, in the order
  // they are written.
  static constexpr std::array<uint32_t, 1000> TresEVirgula = [] {
    std::array<uint32_t, 1000> T{};
    for (uint32_t N = 0; N < 1000; ++N)
      T[N] = ('0' + N / 100) | ('0' + N / 10 % 10) << 8 | ('0' + N % 10) << 16 |
             uint32_t{','} << 24;
    return T;
  }();
  // The Casas digits of Fracao, then zeros, in the eight bytes of a word in
  // the order they are written.
  template <int Casas>
  [[gnu::always_inline]] static uint64_t DecimaisEZeros(uint32_t Fracao) {
    const auto Par = [](uint32_t N) {
      uint16_t Digitos;
      std::memcpy(&Digitos, ParesDeDigitos.data() + 2 * N, 2);
      return uint64_t{Digitos};
    };
    uint64_t Decimais;
    if constexpr (Casas == 1)
      Decimais = '0' + Fracao;
    else if constexpr (Casas == 2)
      Decimais = Par(Fracao);
    else if constexpr (Casas == 3)
      Decimais = Par(Fracao / 10) | uint64_t{'0' + Fracao % 10} << 16;
    else
      Decimais = Par(Fracao / 100) | Par(Fracao % 100) << 16;
    return Decimais | uint64_t{0x3030303030303030} << (8 * Casas);
  }
  // The integer digits, at least MinInteiros of them (zeros before); the
  // end of what is written.
  [[gnu::always_inline]] static char* EscreveInteiros(char* P, uint64_t Inteira, int MinInteiros) {
    if (Inteira < 10000 && MinInteiros <= 1) {
      // Most amounts: up to four integer digits, two at a time.
      const uint32_t N = static_cast<uint32_t>(Inteira);
      if (N >= 100) {
        const uint32_t Alto = N / 100;
        if (Alto >= 10) {
          EscreveParDeDigitos(P, Alto);
          P += 2;
        } else {
          *P++ = static_cast<char>('0' + Alto);
        }
        EscreveParDeDigitos(P, N % 100);
        P += 2;
      } else if (N >= 10) {
        EscreveParDeDigitos(P, N);
        P += 2;
      } else if (N > 0 || MinInteiros == 1) {
        *P++ = static_cast<char>('0' + N);
      }
      return P;
    }
    const int Digitos = Inteira == 0 ? 0 : QuantosDigitos(Inteira);
    for (int I = Digitos; I < MinInteiros; ++I) *P++ = '0';
    P += Digitos;
    EscreveDigitos(P, Inteira, Digitos);
    return P;
  }
  // What a section writes, in order: its literals and, where the first
  // placeholders stand, the integer digits, the decimal comma and the decimals.
  struct TPeca {
    enum TTipo : unsigned char { Literal, Inteira, Virgula, Fracao } Tipo;
    char Caractere;  // of a literal
  };
  struct TSecao {
    int MinInteiros = 0;
    int MinDecimais = 0;
    int MaxDecimais = 0;
    int Casas = 0;        // decimals of the amount written: four at most
    int ZerosFinais = 0;  // the decimals past those, always zeros
    bool Milhar = false;
    bool Vazia = true;
    // Only the integer digits, then the comma and the decimals: written
    // straight from the digits, without walking the pieces.
    bool Simples = false;
    std::vector<TPeca> Pecas;
  };
  static TSecao Analisa(std::string_view Secao);
  static size_t Largura(const TSecao& S);
  static char* Escreve(const TSecao& S, Currency Valor, bool Sinal, char* Destino);
  template <int Casas>
  static char* EscreveSimples(const TSecao& S, Currency Valor, bool Sinal, char* Destino);
  // The writers of a whole mask: the section of the value's sign or of zero,
  // or the one plain section of most masks, of a known number of decimals.
  static char* EscreveSecoes(const TMascaraNumero& M, Currency Valor, char* Destino);
  template <int Casas>
  static char* EscreveUnica(const TMascaraNumero& M, Currency Valor, char* Destino);
  template <int Casas>
  static char* EscreveFixa(const TMascaraNumero& M, Currency Valor, char* Destino) {
    return EscreveFixo<Casas>(Valor, Destino, M.FZerosFinais);
  }

  std::string FTexto;
  std::vector<TSecao> FSecoes;
  size_t FLargura = 0;
  char* (*FEscreve)(const TMascaraNumero&, Currency, char*) = nullptr;
  std::string FZero;  // what zero writes
  int FZerosFinais = 0;  // of a mask written by EscreveFixo
  bool FCentavos = false;
};

// What the plain mask of Decimais decimals, all written, and one integer
// zero writes ("#0.00", "#0.00000"), chosen where it is written: the same
// bytes as that mask's TMascaraNumero, its digits written in place.
template <int Decimais>
struct TMascaraFixa {
  static_assert(Decimais >= 1 && Decimais <= 12);
  // What EscreveFixo writes: the sign, up to 15 integer digits, the comma
  // and its word of zeros, or four decimals and the zeros after them in
  // words of eight.
  static constexpr size_t Largura = 24 + (Decimais > 4 ? 8 * ((Decimais - 4 + 7) / 8) : 0);
  static constexpr int Casas = Decimais < 4 ? Decimais : 4, Zeros = Decimais - Casas;
  // Antes as in EscreveFixo: with it, Largura bytes after it.
  [[gnu::always_inline]] static char* Escreve(Currency Valor, char* Destino, char Antes = '\0') {
    return TMascaraNumero::EscreveFixo<Casas>(Valor, Destino, Zeros, Antes);
  }
  // The same for an amount below LimiteCurto.
  static constexpr uint64_t LimiteCurto = TMascaraNumero::LimiteCurto<Casas>;
  [[gnu::always_inline]] static char* EscreveCurto(Currency Valor, char* Destino, char Antes) {
    return TMascaraNumero::EscreveCurto<Casas>(Valor, Destino, Zeros, Antes);
  }
};

std::string FormataMascara(Currency Valor, std::string_view Mascara);
