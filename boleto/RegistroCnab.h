#pragma once
// A record of a remittance written field after field at the end of a text,
// with its room made once: as UTF-8 (a line of the program, one character
// per position), or as the file's bytes (Windows-1252, what the file makes
// of that line, with the ASCII letters in capitals, the Latin-1 ones too as
// MaiusculasWindows1252 makes them, or the letters as they are). Widths count
// characters; a text longer than its width keeps its first characters on
// either side, and a width of 0 writes nothing.
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/base/Algarismos.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The word moves of the record writer's fields; the first byte of a word
// read from memory is its lowest.
namespace PalavrasCnab {

static_assert(std::endian::native == std::endian::little);

using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Bytes16s = signed char __attribute__((vector_size(16)));
using Palavras2 = uint64_t __attribute__((vector_size(16)));

inline constexpr uint64_t Um8 = 0x0101010101010101u;
inline constexpr uint64_t Altos8 = 0x8080808080808080u;

[[gnu::always_inline]] inline char Maiuscula(unsigned char C) {
  return static_cast<char>(C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C);
}

// Eight ASCII bytes with 'a' to 'z' in capitals: the high bit marks the
// bytes from 'a' on and, in the second sum, those past 'z'.
[[gnu::always_inline]] inline uint64_t Maiusculas8(uint64_t X) {
  const uint64_t Minusculas = (X + Um8 * (0x80 - 'a')) & ~(X + Um8 * (0x80 - 'z' - 1)) & Altos8;
  return X - (Minusculas >> 2);
}

// 0xFF in each of sixteen bytes that is 'a' to 'z': the letters moved to
// the 26 lowest signed bytes, one signed comparison.
[[gnu::always_inline]] inline Bytes16 Minusculas16(Bytes16 B) {
  const Bytes16s Deslocado = reinterpret_cast<Bytes16s>(B + static_cast<unsigned char>(0x80 - 'a'));
  return reinterpret_cast<Bytes16>(Deslocado < static_cast<signed char>(-128 + 26));
}

// Sixteen bytes with 'a' to 'z' less Caixa (0x20 for capitals, or none).
[[gnu::always_inline]] inline Bytes16 Maiusculas16(Bytes16 B, Bytes16 Caixa) { return B - (Minusculas16(B) & Caixa); }

// Eight bytes read: Simples keeps the high bit of each byte that is
// printable ASCII (0x20 to 0x7F: no high bit of its own, and one once 0x60
// is added). A byte outside ASCII clears its own bit, whatever it carries
// into the next; with none, nothing carries.
template <bool Maiusculas>
[[gnu::always_inline]] inline uint64_t Copiado(uint64_t Oito, uint64_t& Simples) {
  Simples &= (Oito + Um8 * 0x60) & ~Oito;
  return Maiusculas ? Maiusculas8(Oito) : Oito;
}

// Sixteen bytes copied, as CopiaAscii copies them; false when one is not
// printable ASCII (below 0x20 as a signed byte).
template <bool Maiusculas>
[[gnu::always_inline]] inline bool CopiaAscii16(char* Destino, const char* Origem) {
  Bytes16 B;
  std::memcpy(&B, Origem, 16);
  const Bytes16 Fora = reinterpret_cast<Bytes16>(reinterpret_cast<Bytes16s>(B) < 0x20);
  if (Maiusculas) B = Maiusculas16(B, Bytes16{} + 0x20);
  std::memcpy(Destino, &B, 16);
  uint64_t Metades[2];
  std::memcpy(Metades, &Fora, 16);
  return (Metades[0] | Metades[1]) == 0;
}

// N bytes copied, with their letters in capitals for the file's bytes;
// true when they are all printable ASCII, else what is written is of no
// use. Sixteen at a time from sixteen, else eight at a time, the last
// sixteen or eight (or four, or the first, middle and last of up to three)
// read over what was already read.
template <bool Maiusculas>
[[gnu::always_inline]] inline bool CopiaAscii(char* Destino, const char* Origem, size_t N) {
  if (N >= 16) {
    // A text with an accent goes no further than its block.
    for (size_t I = 0; I + 16 <= N; I += 16)
      if (!CopiaAscii16<Maiusculas>(Destino + I, Origem + I)) return false;
    return CopiaAscii16<Maiusculas>(Destino + N - 16, Origem + N - 16);
  }
  uint64_t Simples = Altos8, Oito = 0;
  if (N >= 8) {
    for (size_t I = 0; I + 8 <= N; I += 8) {
      std::memcpy(&Oito, Origem + I, 8);
      Oito = Copiado<Maiusculas>(Oito, Simples);
      std::memcpy(Destino + I, &Oito, 8);
      // A text with an accent goes no further here.
      if (Simples != Altos8) return false;
    }
    std::memcpy(&Oito, Origem + N - 8, 8);
    Oito = Copiado<Maiusculas>(Oito, Simples);
    std::memcpy(Destino + N - 8, &Oito, 8);
  } else if (N >= 4) {
    std::memcpy(&Oito, Origem, 4);
    std::memcpy(reinterpret_cast<char*>(&Oito) + 4, Origem + N - 4, 4);
    Oito = Copiado<Maiusculas>(Oito, Simples);
    std::memcpy(Destino, &Oito, 4);
    std::memcpy(Destino + N - 4, reinterpret_cast<char*>(&Oito) + 4, 4);
  } else if (N > 0) {
    // The first, middle and last byte, blanks in the rest of the word.
    const size_t Meio = N / 2;
    Oito = (Um8 * ' ' & ~uint64_t{0xFFFFFF}) | static_cast<unsigned char>(Origem[0]) |
           uint64_t{static_cast<unsigned char>(Origem[Meio])} << 8 |
           uint64_t{static_cast<unsigned char>(Origem[N - 1])} << 16;
    Oito = Copiado<Maiusculas>(Oito, Simples);
    Destino[0] = static_cast<char>(Oito);
    Destino[Meio] = static_cast<char>(Oito >> 8);
    Destino[N - 1] = static_cast<char>(Oito >> 16);
  }
  return Simples == Altos8;
}

// The high bits of eight bytes (no other bit set), the first byte's lowest.
inline unsigned BitsDosAltos(uint64_t Altos) {
  return static_cast<unsigned>((Altos * 0x0002040810204081u) >> 56);
}

// The high bits of sixteen bytes, the first byte's lowest.
inline unsigned Mascara(Bytes16 B) {
#ifdef __SSE2__
  using Chars16 = char __attribute__((vector_size(16)));
  return static_cast<unsigned>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars16>(B)));
#else
  uint64_t Metades[2];
  std::memcpy(Metades, &B, 16);
  return BitsDosAltos(Metades[0] & Altos8) | BitsDosAltos(Metades[1] & Altos8) << 8;
#endif
}

// Sixteen bytes with the one at Byte (below 16) taken out, those after it
// moved down one and a zero after them.
[[gnu::always_inline]] inline Bytes16 SemOByte(Bytes16 B, unsigned Byte) {
  // Sixteen bytes from 16 - Byte, 1 to 16: inside the table.
  static constexpr unsigned char Antes[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  Bytes16 Ficam;
  std::memcpy(&Ficam, Antes + 16 - Byte, 16);
  const Bytes16 Descidos = __builtin_shufflevector(B, Bytes16{}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                   12, 13, 14, 15, 16);
  return Descidos ^ ((B ^ Descidos) & Ficam);
}

// N bytes of C, in words that may overlap: sixteen bytes at a time from sixteen.
[[gnu::always_inline]] inline void Enche(char* Destino, char C, size_t N) {
  const uint64_t Oito = Um8 * static_cast<unsigned char>(C);
  if (N >= 16) {
    const Palavras2 Dezesseis = {Oito, Oito};
    for (size_t I = 0; I + 16 <= N; I += 16) std::memcpy(Destino + I, &Dezesseis, 16);
    std::memcpy(Destino + N - 16, &Dezesseis, 16);
  } else if (N >= 8) {
    std::memcpy(Destino, &Oito, 8);
    std::memcpy(Destino + N - 8, &Oito, 8);
  } else if (N >= 4) {
    std::memcpy(Destino, &Oito, 4);
    std::memcpy(Destino + N - 4, &Oito, 4);
  } else if (N > 0) {
    Destino[0] = C;
    Destino[N / 2] = C;
    Destino[N - 1] = C;
  }
}

}  // namespace PalavrasCnab

// A byte both writings write as it stands: printable ASCII with no
// lower-case letter.
constexpr bool CaractereFixo(char C) {
  const unsigned char B = static_cast<unsigned char>(C);
  return B >= 0x20 && B <= 0x7E && !(B >= 'a' && B <= 'z');
}

// A field the layout writes as it stands, its bytes CaractereFixo, checked
// as the program is compiled, so it is the same in both writings.
class TCampoFixo {
public:
  template <size_t N>
  consteval TCampoFixo(const char (&Texto)[N]) : FTexto(Texto), FTamanho(N - 1) {
    for (size_t I = 0; I + 1 < N; ++I)
      if (!CaractereFixo(Texto[I])) throw "not a fixed field";
  }
  const char* Texto() const { return FTexto; }
  size_t Tamanho() const { return FTamanho; }

private:
  const char* FTexto;
  size_t FTamanho;
};

// A code of N positions the layout writes as it stands, its bytes
// CaractereFixo, checked as the program is compiled; held by value, so a
// record copies N bytes known as it is compiled.
template <size_t N>
class TCodigoCnab {
public:
  consteval TCodigoCnab(const char (&Texto)[N + 1]) {
    for (size_t I = 0; I < N; ++I) {
      if (!CaractereFixo(Texto[I])) throw "not a fixed code";
      FBytes[I] = Texto[I];
    }
  }
  const char* Bytes() const { return FBytes; }
  std::string_view Vista() const { return {FBytes, N}; }

private:
  char FBytes[N] = {};
};

// Bytes gathered at full size, the end of those written kept apart, so the
// room a record is written into is not filled before it is written.
struct TBlocoCnab {
  std::string Bytes;
  size_t Usado = 0;
};

class TTrechoCnab;

class TVEZuRegistroCnab {
public:
  enum TEscrita { Utf8, Windows1252Maiusculas, Windows1252MaiusculasLatinas, Windows1252 };

  // Writes after what Destino holds; Posicoes is the room made at once (more
  // is made when a field needs it). Destino ends where the record does when
  // the writer is gone.
  explicit TVEZuRegistroCnab(std::string& Destino, TEscrita Escrita = Utf8, size_t Posicoes = 0)
      : FDestino(Destino), FEscrita(Escrita) {
    const size_t Inicio = Destino.size();
    if (Posicoes > 0) Destino.resize(Inicio + Posicoes);
    FCursor = Destino.data() + Inicio;
    FFim = Destino.data() + Destino.size();
  }
  // Writes after the bytes the block holds; Posicoes the room it must have
  // (it grows when a field needs more). The block's length is where the
  // record ends when the writer is gone.
  TVEZuRegistroCnab(TBlocoCnab& Bloco, TEscrita Escrita, size_t Posicoes)
      : FDestino(Bloco.Bytes), FUsado(&Bloco.Usado), FEscrita(Escrita) {
    if (Bloco.Bytes.size() - Bloco.Usado < Posicoes) Bloco.Bytes.resize(Bloco.Usado + Posicoes);
    FCursor = Bloco.Bytes.data() + Bloco.Usado;
    FFim = Bloco.Bytes.data() + Bloco.Bytes.size();
  }
  ~TVEZuRegistroCnab() {
    if (FUsado)
      *FUsado = static_cast<size_t>(FCursor - FDestino.data());
    else
      Termina();
  }
  TVEZuRegistroCnab(const TVEZuRegistroCnab&) = delete;
  TVEZuRegistroCnab& operator=(const TVEZuRegistroCnab&) = delete;

  // The fields below are those of TTrechoCnab, each in room made for it.
  void Esquerda(std::string_view Texto, int Largura, char32_t Caractere = U'0');
  void Direita(std::string_view Texto, int Largura, char32_t Caractere = U' ');
  // The text as it is, each of its characters a position.
  void Texto(std::string_view Texto);
  void Fixo(TCampoFixo Campo);
  void Pronto(std::string_view Bytes);
  template <size_t N>
  void Juntos(const std::string* const (&Textos)[N], int Largura);
  // Quantidade times an ASCII character.
  void Repete(char Caractere, size_t Quantidade);
  void Zeros(int64_t Numero, int Largura);
  void Digitos(std::string_view Texto, int Largura);
  void Centavos(Currency Valor, int Largura);
  void Data(TDateTime Data, bool AnoCompleto = false);

  // In the file's bytes: the record holds a control character, or a text
  // that ends inside a character meets one that goes on with it, which the
  // file's conversion of the whole line would join; the record is then to
  // be written as UTF-8 and converted as a line.
  bool Irregular() const { return FIrregular; }

private:
  friend class TTrechoCnab;

  bool Maiusculas() const { return FEscrita == Windows1252Maiusculas || FEscrita == Windows1252MaiusculasLatinas; }
  // The Latin-1 letters of the bytes written at Inicio put in capitals.
  void LatinasEmMaiusculas(char* Inicio, size_t Bytes) const;

  // The fields of a stretch written the checked way, from Cursor on, with
  // room made as they need it; the end of what they wrote.
  char* PreenchidoLento(char* Cursor, std::string_view Texto, size_t Alvo, char32_t Caractere,
                        bool AEsquerda);
  // The texts joined by a blank each, then written as Direita writes them.
  char* JuntosLento(char* Cursor, const std::string* const* Textos, size_t Quantos, size_t Alvo);
  // Digits of any text into any width.
  char* DigitosLongos(char* Cursor, std::string_view Texto, size_t Alvo);
  // Any date but a day of a year from 1000 to 9999.
  char* DataLonga(char* Cursor, TDateTime Data, bool AnoCompleto);
  // Room for Bytes at Cursor: Cursor, or where the record moved it to.
  char* Lugar(char* Cursor, size_t Bytes) {
    return static_cast<size_t>(FFim - Cursor) < Bytes ? Cresce(Cursor, Bytes) : Cursor;
  }
  [[gnu::returns_nonnull]] char* Cresce(char* Cursor, size_t Bytes);
  // Room for Bytes more bytes at the record's cursor.
  void Garante(size_t Bytes) { FCursor = Lugar(FCursor, Bytes); }
  // Destino cut where the record ends.
  void Termina();
  // Bytes of UTF-8 written at the cursor as the record's bytes.
  void Poe(std::string_view Bytes);
  void PoeCaractere(char32_t Caractere, size_t Vezes);
  // Marks the record irregular when Bytes, written at the cursor, would go
  // on with a character the text before ended inside of.
  void Junta(std::string_view Bytes);

  std::string& FDestino;
  // A block's length, kept apart from its size.
  size_t* const FUsado = nullptr;
  const TEscrita FEscrita;
  char* FCursor;
  char* FFim;
  // Where a text ended inside a character it did not finish.
  const char* FIncompleto = nullptr;
  bool FIrregular = false;
};

// A text of fewer than 64 bytes of printable ASCII and letters from U+00C0
// to U+00FF (0xC3 and a byte from 0x80 to 0xBF, the letter's byte less
// 0x40), whose characters fit in Alvo positions, as the file's bytes at
// Campo, which has room for sixteen bytes past the field (written over):
// its blocks classified (and their letters put in capitals as Escrita
// says) at once, then the bytes between the letters copied sixteen at a
// time, each letter folded into its byte. The positions written (a byte
// each), or SemLatinos, with nothing of use written, for any other text.
inline constexpr size_t SemLatinos = ~size_t{0};
size_t EscreveLatinos(char* Campo, std::string_view Texto, size_t Alvo, TVEZuRegistroCnab::TEscrita Escrita);

// Negative numbers and those of more digits than the width, in the Alvo
// bytes at Campo.
void EscreveZerosLongos(char* Campo, int64_t Numero, size_t Alvo);

// A stretch of a record whose room is made once, Posicoes of it: its fields
// are written at a cursor held here, which none of the bytes written can
// reach, so it stays in a register (a char store could change any memory,
// the record's own cursor among it, which would then be read again for each
// field). A field past the room, or one written the checked way, makes
// more; the record's cursor is where the stretch ends.
class TTrechoCnab {
public:
  [[gnu::always_inline]] TTrechoCnab(TVEZuRegistroCnab& Registro, size_t Posicoes)
      : FRegistro(Registro),
        FCursor(Registro.Lugar(Registro.FCursor, Posicoes)),
        FResto(Posicoes),
        FWindows(Registro.FEscrita != TVEZuRegistroCnab::Utf8),
        FMaiusculas(Registro.Maiusculas()) {}
  [[gnu::always_inline]] ~TTrechoCnab() {
    if (FCursor) FRegistro.FCursor = FCursor;
  }
  TTrechoCnab(const TTrechoCnab&) = delete;
  TTrechoCnab& operator=(const TTrechoCnab&) = delete;

  // The text right-aligned (Esquerda) or left-aligned (Direita), Caractere
  // filling the rest of the width.
  [[gnu::always_inline]] void Esquerda(std::string_view Texto, int Largura,
                                       char32_t Caractere = U'0') {
    Preenchido(Texto, Largura, Caractere, true);
  }
  [[gnu::always_inline]] void Direita(std::string_view Texto, int Largura,
                                      char32_t Caractere = U' ') {
    Preenchido(Texto, Largura, Caractere, false);
  }
  // The texts joined by a blank between each, as Direita of the joined
  // text writes them. Printable ASCII up to the width, as most are, is
  // moved into place sixteen bytes at a time, with room past the field in
  // the stretch for what is written past its texts; any other join is
  // written the checked way.
  template <size_t N>
  [[gnu::always_inline]] void Juntos(const std::string* const (&Textos)[N], int Largura) {
    Juntos(std::span<const std::string* const>(Textos), Largura);
  }
  [[gnu::always_inline]] void Juntos(std::span<const std::string* const> Textos, int Largura) {
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    if (Alvo >= 16 && FResto >= Alvo + 16 && JuntosAscii(Textos, Alvo)) return;
    Passa(Alvo);
    Retoma(FRegistro.JuntosLento(Solta(), Textos.data(), Textos.size(), Alvo));
  }
  // A field of the layout's own, as it stands.
  [[gnu::always_inline]] void Fixo(TCampoFixo Campo) {
    Pronto(std::string_view(Campo.Texto(), Campo.Tamanho()));
  }
  // A code of the layout's, its N bytes copied as they are.
  template <size_t N>
  [[gnu::always_inline]] void Fixo(const TCodigoCnab<N>& Codigo) {
    std::memcpy(Lugar(N), Codigo.Bytes(), N);
  }
  // A field of bytes the caller has made ready: printable ASCII with no
  // lower-case letter, as both writings write them, its width their count.
  // Copied at the cursor as they are, unchecked.
  [[gnu::always_inline]] void Pronto(std::string_view Bytes) {
    std::memcpy(Lugar(Bytes.size()), Bytes.data(), Bytes.size());
  }
  // The number right-aligned over zeros; a longer one keeps its first digits.
  // One that fits is written from the end over the zeros, two digits at a time.
  [[gnu::always_inline]] void Zeros(int64_t Numero, int Largura) {
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    char* const Campo = Lugar(Alvo);
    // A zero the compiler knows is only the fill.
    if (__builtin_constant_p(Numero) && Numero == 0) {
      PalavrasCnab::Enche(Campo, '0', Alvo);
      return;
    }
    if (Numero < 0 || Alvo > 18 || static_cast<uint64_t>(Numero) >= PotenciasDe10[Alvo]) {
      EscreveZerosLongos(Campo, Numero, Alvo);
      return;
    }
    // A narrow width known as the program is compiled: each of its digits
    // written, the zeros among them, with no loop.
    if (__builtin_constant_p(Alvo) && Alvo <= 6) {
      EscreveDigitos<uint32_t>(Campo + Alvo, static_cast<uint32_t>(Numero), static_cast<int>(Alvo));
      return;
    }
    PalavrasCnab::Enche(Campo, '0', Alvo);
    EscreveNumeroAte(Campo + Alvo, static_cast<uint64_t>(Numero));
  }
  // The digits of the text, the other characters dropped, as Esquerda with zeros.
  // A field of up to 16 of a text of up to 32 bytes: the digits gathered
  // after sixteen zeros, and the field copied from there at its width.
  [[gnu::always_inline]] void Digitos(std::string_view Texto, int Largura) {
    using namespace PalavrasCnab;
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    const size_t N = Texto.size();
    if (Alvo > 16 || N > 32) {
      Passa(Alvo);
      Retoma(FRegistro.DigitosLongos(Solta(), Texto, Alvo));
      return;
    }
    char Juntos[16 + 32];
    Enche(Juntos, '0', 16);
    size_t Quantos = 0;
    if (N >= 8 && N <= 16) {
      // The text as sixteen bytes, zeros after it, from two words that may
      // overlap; each byte that is no digit taken out, so that the digits
      // end up in order at the start.
      uint64_t Primeira, Ultima;
      std::memcpy(&Primeira, Texto.data(), 8);
      std::memcpy(&Ultima, Texto.data() + N - 8, 8);
      Bytes16 B = reinterpret_cast<Bytes16>(
          Palavras2{Primeira, N > 8 ? Ultima >> (8 * (16 - N)) : 0});
      const Bytes16 Algarismos = reinterpret_cast<Bytes16>(
          B - static_cast<unsigned char>('0') <= static_cast<unsigned char>(9));
      Quantos = N;
      // The lowest taken out, those above it are one byte lower.
      for (unsigned Outros = ~Mascara(Algarismos) & ((1u << N) - 1); Outros != 0; --Quantos) {
        B = SemOByte(B, static_cast<unsigned>(std::countr_zero(Outros)));
        Outros = (Outros & (Outros - 1)) >> 1;
      }
      std::memcpy(Juntos + 16, &B, 16);
    } else {
      // Each byte stored, the count moved past digits only.
      for (const char C : Texto) {
        Juntos[16 + Quantos] = C;
        Quantos += static_cast<unsigned char>(C - '0') <= 9;
      }
    }
    // The last Alvo of the zeros and digits, or the first Alvo digits.
    const size_t Inicio = Quantos < Alvo ? 16 + Quantos - Alvo : 16;
    std::memcpy(Lugar(Alvo), Juntos + Inicio, Alvo);
  }
  // The amount in cents (an exact half to the even cent), as Zeros: a cent
  // is a whole number of units, so no wider arithmetic is needed.
  [[gnu::always_inline]] void Centavos(Currency Valor, int Largura) {
    static_assert(Currency::Escala % 100 == 0);
    constexpr uint64_t PorCentavo = Currency::Escala / 100;
    const int64_t Unidades = Valor.Unidades();
    // No amount, as most of a title's are: only zeros.
    if (Unidades == 0) {
      if (Largura > 0) {
        const size_t Alvo = static_cast<size_t>(Largura);
        PalavrasCnab::Enche(Lugar(Alvo), '0', Alvo);
      }
      return;
    }
    const uint64_t Magnitude =
        Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades) : static_cast<uint64_t>(Unidades);
    uint64_t Inteiros = Magnitude / PorCentavo;
    const uint64_t Resto2 = Magnitude % PorCentavo * 2;
    if (Resto2 > PorCentavo || (Resto2 == PorCentavo && Inteiros % 2 != 0)) ++Inteiros;
    const int64_t Numero = static_cast<int64_t>(Inteiros);
    Zeros(Unidades < 0 ? -Numero : Numero, Largura);
  }
  // The date as FormatDateTime writes it in "ddmmyy", or "ddmmyyyy" with
  // AnoCompleto. A day of four-digit year, as the dates of a remittance
  // are (a time of day included), is read from its number where it is written.
  [[gnu::always_inline]] void Data(TDateTime Data, bool AnoCompleto = false) {
    const size_t Alvo = AnoCompleto ? 8 : 6;
    if (TDiaEHora Dia; DiaEHora(Data, Dia)) {
      const TDataDecomposta D = DataDoDia(Dia.Dia);
      if (D.Ano >= 1000 && D.Ano <= 9999) {
        EscreveData(Lugar(Alvo), D, AnoCompleto);
        return;
      }
    }
    Passa(Alvo);
    Retoma(FRegistro.DataLonga(Solta(), Data, AnoCompleto));
  }
  // What Escreve writes through the record itself, Posicoes of the stretch.
  template <class TEscreve>
  [[gnu::always_inline]] void PeloRegistro(size_t Posicoes, TEscreve&& Escreve) {
    Passa(Posicoes);
    FRegistro.FCursor = Solta();
    Escreve(FRegistro);
    Retoma(FRegistro.FCursor);
  }

  // The date's digits in pairs, at Campo.
  [[gnu::always_inline]] static void EscreveData(char* Campo, const TDataDecomposta& D,
                                                 bool AnoCompleto) {
    EscreveParDeDigitos(Campo, static_cast<uint64_t>(D.Dia));
    EscreveParDeDigitos(Campo + 2, static_cast<uint64_t>(D.Mes));
    if (AnoCompleto) {
      EscreveParDeDigitos(Campo + 4, static_cast<uint64_t>(D.Ano / 100));
      Campo += 2;
    }
    EscreveParDeDigitos(Campo + 4, static_cast<uint64_t>(D.Ano % 100));
  }

private:
  // Printable ASCII, as most fields are, counts a character per byte: the
  // text copied into its place, the rest of the field filled; other texts
  // (control characters among them) and fills go the checked way.
  [[gnu::always_inline]] void Preenchido(std::string_view Texto, int Largura, char32_t Caractere,
                                         bool AEsquerda) {
    using namespace PalavrasCnab;
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    if (Caractere < 0x80) {
      const size_t Cabe = std::min(Texto.size(), Alvo);
      Reserva(Alvo);
      char* const Campo = FCursor;
      char* const Lugar = Campo + (AEsquerda ? Alvo - Cabe : 0);
      char Fundo = static_cast<char>(Caractere);
      if (FWindows) {
        // A control character as the fill marks the record, room for it or not.
        if (Fundo < 0x20) FRegistro.FIrregular = true;
        if (FMaiusculas) Fundo = Maiuscula(static_cast<unsigned char>(Fundo));
      }
      if (__builtin_constant_p(Alvo) && Alvo <= 2 && Curto(Texto, Alvo, Fundo, AEsquerda)) return;
      // The whole width filled, in as many words as it takes, and the text
      // copied over it.
      Enche(Campo, Fundo, Alvo);
      if (FMaiusculas ? CopiaAscii<true>(Lugar, Texto.data(), Cabe)
                      : CopiaAscii<false>(Lugar, Texto.data(), Cabe)) {
        FCursor += Alvo;
        FResto -= Alvo;
        return;
      }
      // Accented, as the file's bytes, with the room after the field the
      // stretch has; what it writes past its text filled again.
      if (FWindows && !AEsquerda && FResto >= Alvo + 16) {
        const size_t Posicoes = EscreveLatinos(Campo, Texto, Alvo, FRegistro.FEscrita);
        if (Posicoes != SemLatinos) {
          Enche(Campo + Posicoes, Fundo, Alvo - Posicoes);
          FCursor += Alvo;
          FResto -= Alvo;
          return;
        }
      }
    }
    Passa(Alvo);
    Retoma(FRegistro.PreenchidoLento(Solta(), Texto, Alvo, Caractere, AEsquerda));
  }
  // A field of one or two positions, as codes and marks are: its bytes
  // chosen one by one, each the text's or the fill, and written when they
  // are printable ASCII; false with nothing written for any other.
  [[gnu::always_inline]] bool Curto(std::string_view Texto, size_t Alvo, char Fundo, bool AEsquerda) {
    const size_t N = Texto.size();
    char Bytes[2] = {Fundo, Fundo};
    if (Alvo == 1 || N >= 2) {
      for (size_t I = 0; I < Alvo && I < N; ++I) Bytes[I] = Texto[I];
    } else if (N == 1) {
      Bytes[AEsquerda ? 1 : 0] = Texto[0];
    }
    const auto Imprimivel = [](char C) { return static_cast<unsigned char>(C - 0x20) < 0x60; };
    if (!Imprimivel(Bytes[0]) || (Alvo == 2 && !Imprimivel(Bytes[1]))) return false;
    char* const Campo = Lugar(Alvo);
    for (size_t I = 0; I < Alvo; ++I)
      Campo[I] = FMaiusculas ? PalavrasCnab::Maiuscula(static_cast<unsigned char>(Bytes[I])) : Bytes[I];
    return true;
  }
  // The texts of Juntos, false with nothing of use written when the field
  // is not printable ASCII. Each text is moved as it is, sixteen bytes at a
  // time, the rest of the field filled, and then the whole field checked and
  // put in capitals in blocks of sixteen (the last over the one before). A
  // text of up to 15 bytes lies in the first 16 bytes of its string's
  // storage, which the string always has (its own buffer, or a larger one);
  // a longer one is read in blocks inside it, the last over the one before.
  [[gnu::always_inline]] bool JuntosAscii(std::span<const std::string* const> Textos, size_t Alvo) {
    using namespace PalavrasCnab;
    static_assert(std::string().capacity() >= 15);
    char* const Campo = FCursor;
    size_t Pos = 0;
    for (size_t I = 0; I < Textos.size(); ++I) {
      if (I > 0) {
        if (Pos == Alvo) break;
        Campo[Pos++] = ' ';
      }
      const char* const Dados = Textos[I]->data();
      const size_t Tamanho = Textos[I]->size();
      const size_t Cabe = std::min(Tamanho, Alvo - Pos);
      if (Tamanho < 16) {
        std::memcpy(Campo + Pos, Dados, 16);
      } else {
        for (size_t J = 0; J < Cabe; J += 16) {
          const size_t De = std::min(J, Tamanho - 16);
          std::memcpy(Campo + Pos + De, Dados + De, 16);
        }
      }
      Pos += Cabe;
    }
    Enche(Campo + Pos, ' ', Alvo - Pos);
    const Bytes16 Caixa = FMaiusculas ? Bytes16{} + 0x20 : Bytes16{};
    Bytes16 Fora{};
    const auto Bloco = [&](size_t De) {
      Bytes16 B;
      std::memcpy(&B, Campo + De, 16);
      Fora |= reinterpret_cast<Bytes16>(reinterpret_cast<Bytes16s>(B) < 0x20);
      B = Maiusculas16(B, Caixa);
      std::memcpy(Campo + De, &B, 16);
    };
    for (size_t De = 0; De + 16 < Alvo; De += 16) Bloco(De);
    Bloco(Alvo - 16);
    uint64_t Metades[2];
    std::memcpy(Metades, &Fora, 16);
    if ((Metades[0] | Metades[1]) != 0) return false;
    FCursor += Alvo;
    FResto -= Alvo;
    return true;
  }
  // Room for Alvo positions at the cursor; more is made, the checked way,
  // when the stretch has less left.
  [[gnu::always_inline]] void Reserva(size_t Alvo) {
    if (Alvo > FResto) {
      FCursor = FRegistro.Lugar(FCursor, Alvo);
      FResto = Alvo;
    }
  }
  // The field of Alvo positions at the cursor, the cursor past it.
  [[gnu::always_inline]] char* Lugar(size_t Alvo) {
    Reserva(Alvo);
    char* const Campo = FCursor;
    FCursor += Alvo;
    FResto -= Alvo;
    return Campo;
  }
  // Alvo positions of the stretch written the checked way.
  [[gnu::always_inline]] void Passa(size_t Alvo) { FResto = FResto > Alvo ? FResto - Alvo : 0; }
  // The cursor, for the record to write from the checked way: meanwhile the
  // stretch has none, so one that ends by an exception leaves the record's,
  // which the record may have moved.
  [[gnu::always_inline]] char* Solta() {
    char* const Campo = FCursor;
    FCursor = nullptr;
    return Campo;
  }
  // The cursor at Fim, where the checked way ended, with the stretch's room
  // made again.
  [[gnu::always_inline]] void Retoma(char* Fim) { FCursor = FRegistro.Lugar(Fim, FResto); }

  TVEZuRegistroCnab& FRegistro;
  char* FCursor;
  // Positions of room left after the cursor.
  size_t FResto;
  // The file's bytes, and their ASCII letters in capitals.
  const bool FWindows;
  const bool FMaiusculas;
};

[[gnu::always_inline]] inline void TVEZuRegistroCnab::Esquerda(std::string_view Texto, int Largura,
                                                               char32_t Caractere) {
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura)).Esquerda(Texto, Largura, Caractere);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Direita(std::string_view Texto, int Largura,
                                                              char32_t Caractere) {
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura)).Direita(Texto, Largura, Caractere);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Fixo(TCampoFixo Campo) {
  TTrechoCnab(*this, Campo.Tamanho()).Fixo(Campo);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Pronto(std::string_view Bytes) {
  TTrechoCnab(*this, Bytes.size()).Pronto(Bytes);
}
template <size_t N>
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Juntos(const std::string* const (&Textos)[N],
                                                             int Largura) {
  // With the room past the field the stretch writes into.
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura) + 16).Juntos(Textos, Largura);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Zeros(int64_t Numero, int Largura) {
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura)).Zeros(Numero, Largura);
}
inline void TVEZuRegistroCnab::Digitos(std::string_view Texto, int Largura) {
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura)).Digitos(Texto, Largura);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Centavos(Currency Valor, int Largura) {
  if (Largura > 0) TTrechoCnab(*this, static_cast<size_t>(Largura)).Centavos(Valor, Largura);
}
[[gnu::always_inline]] inline void TVEZuRegistroCnab::Data(TDateTime Data, bool AnoCompleto) {
  TTrechoCnab(*this, AnoCompleto ? 8 : 6).Data(Data, AnoCompleto);
}

// Text in UTF-8 as the file's bytes, Windows-1252 with the ASCII letters in
// capitals, written at Saida (at most as many bytes as the text); the end of
// what was written.
char* EscreveMaiusculasWindows1252(char* Saida, std::string_view Texto);

// How a field of a record writes its value in its width.
enum class TFormatoCnab : uint8_t {
  Alfa,       // a text left-aligned over blanks (or the field's Caractere)
  Numerico,   // a text right-aligned over zeros (or the field's Caractere)
  Digitos,    // the digits of a text right-aligned over zeros
  Inteiro,    // a number right-aligned over zeros
  Valor,      // an amount in cents, as Inteiro
  Data,       // a date, ddmmyy
  DataLonga,  // a date, ddmmyyyy
  Juntos,     // texts joined by a blank between each, as Alfa of the joined text
};

// The value of a field: a text (by default, empty), a whole number, an
// amount or a date, one of them held. A text is only referred to.
class TValorCnab {
public:
  enum TTipo : uint8_t { vcTexto, vcInteiro, vcValor, vcData, vcJuntos };
  TValorCnab() = default;
  TValorCnab(std::string_view Texto) : FTexto(Texto) {}
  TValorCnab(const std::string& Texto) : FTexto(Texto) {}
  TValorCnab(const char* Texto) : FTexto(Texto) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  TValorCnab(T Numero) : FTipo(vcInteiro), FInteiro(static_cast<int64_t>(Numero)) {}
  TValorCnab(Currency Valor) : FTipo(vcValor), FInteiro(Valor.Unidades()) {}
  TValorCnab(TDateTime Data) : FTipo(vcData), FData(Data) {}
  // The texts, each a string of the caller's.
  TValorCnab(std::initializer_list<const std::string*> Textos)
      : FTipo(vcJuntos), FJuntos{Textos.begin(), Textos.size()} {}

  TTipo Tipo() const { return FTipo; }
  std::string_view ComoTexto() const { return FTipo == vcTexto ? FTexto : std::string_view(); }
  int64_t ComoInteiro() const { return FTipo == vcInteiro ? FInteiro : 0; }
  Currency ComoValor() const { return Currency::DeUnidades(FTipo == vcValor ? FInteiro : 0); }
  TDateTime ComoData() const { return FTipo == vcData ? FData : 0; }
  std::span<const std::string* const> ComoJuntos() const {
    if (FTipo != vcJuntos) return {};
    return {FJuntos.Textos, FJuntos.Quantos};
  }

private:
  TTipo FTipo = vcTexto;
  // The rows of a record are made for each record: the smaller the cheaper.
  union {
    std::string_view FTexto{};
    int64_t FInteiro;
    TDateTime FData;
    struct {
      const std::string* const* Textos;
      size_t Quantos;
    } FJuntos;
  };
};
static_assert(sizeof(TValorCnab) == 24);

// A field of a record as the bank's layout gives it: its first position
// (from 1), its width, its format and value; Caractere fills Alfa and
// Numerico fields instead of their blank or zero.
struct TCampoCnab {
  size_t Posicao;
  int Largura;
  TFormatoCnab Formato;
  TValorCnab Valor = {};
  char32_t Caractere = 0;
};

// The value a field of each format is given: a text, a whole number, an
// amount, a date or the texts to join.
template <TFormatoCnab Formato>
using TValorDoFormato = std::conditional_t<
    Formato <= TFormatoCnab::Digitos, std::string_view,
    std::conditional_t<Formato == TFormatoCnab::Inteiro, int64_t,
                       std::conditional_t<Formato == TFormatoCnab::Valor, Currency,
                                          std::conditional_t<Formato == TFormatoCnab::Juntos,
                                                             std::span<const std::string* const>, TDateTime>>>>;

// The value in a field of its format, of Largura positions (a date's 6 or
// 8), at the stretch's cursor; Caractere, or else a blank or a zero, fills
// a text's.
template <TFormatoCnab Formato>
[[gnu::always_inline]] inline void EscreveFormato(TTrechoCnab& Trecho, TValorDoFormato<Formato> Valor, int Largura,
                                                  char32_t Caractere) {
  if constexpr (Formato == TFormatoCnab::Alfa)
    Trecho.Direita(Valor, Largura, Caractere ? Caractere : U' ');
  else if constexpr (Formato == TFormatoCnab::Numerico)
    Trecho.Esquerda(Valor, Largura, Caractere ? Caractere : U'0');
  else if constexpr (Formato == TFormatoCnab::Digitos)
    Trecho.Digitos(Valor, Largura);
  else if constexpr (Formato == TFormatoCnab::Inteiro)
    Trecho.Zeros(Valor, Largura);
  else if constexpr (Formato == TFormatoCnab::Valor)
    Trecho.Centavos(Valor, Largura);
  else if constexpr (Formato == TFormatoCnab::Juntos)
    Trecho.Juntos(Valor, Largura);
  else
    Trecho.Data(Valor, Formato == TFormatoCnab::DataLonga);
}

// The rows from position Proxima on, into the stretch the record is written
// in, checked as EscreveCampos checks them; the position after them.
size_t EscreveCamposDesde(TTrechoCnab& Trecho, size_t Proxima, std::span<const TCampoCnab> Campos);

// A field of a row whose position, width, format and fill are known as the
// program is compiled: CampoCnab<27, 4, Digitos>(C.Agencia()), as the row
// {27, 4, Digitos, C.Agencia()}, and CampoCnab<84, 3, Numerico, U' '>(T) as
// {84, 3, Numerico, T, U' '}. Its value is of its format's kind and a
// date's width its format's, checked as it is compiled; the record that
// EscreveCamposAqui writes of a tuple of them (std::tuple{...}, a field a
// line) is written out where it is, its widths, formats and fills folded
// into the code, for the records of every title.
template <size_t P, int L, TFormatoCnab F, char32_t C = 0>
struct TCampoCnabAqui {
  static_assert(L > 0, "a field takes a position at least");
  static_assert((F != TFormatoCnab::Data || L == 6) && (F != TFormatoCnab::DataLonga || L == 8),
                "a date is ddmmyy or ddmmyyyy");
  static constexpr size_t Posicao = P;
  static constexpr int Largura = L;
  static constexpr TFormatoCnab Formato = F;
  static constexpr char32_t Caractere = C;
  TValorDoFormato<F> Valor;

  // The row of the field, for the records written from rows.
  operator TCampoCnab() const requires(F != TFormatoCnab::Juntos) { return {P, L, F, Valor, C}; }
};

template <size_t Posicao, int Largura, TFormatoCnab Formato, char32_t Caractere = 0>
requires(Formato != TFormatoCnab::Juntos) constexpr TCampoCnabAqui<Posicao, Largura, Formato, Caractere> CampoCnab(
    TValorDoFormato<Formato> Valor = {}) {
  return {Valor};
}
// The texts of a Juntos field, each a string of the caller's.
template <size_t Posicao, int Largura, TFormatoCnab Formato>
requires(Formato == TFormatoCnab::Juntos) constexpr TCampoCnabAqui<Posicao, Largura, Formato> CampoCnab(
    std::initializer_list<const std::string*> Textos) {
  return {{Textos.begin(), Textos.size()}};
}

namespace CamposCnab {

// The fields follow one another from the first one's position and end at Tamanho.
template <size_t Tamanho, class... TCampos>
consteval bool Seguidos() {
  constexpr size_t Posicoes[] = {TCampos::Posicao...};
  constexpr int Larguras[] = {TCampos::Largura...};
  size_t Proxima = Posicoes[0];
  for (size_t I = 0; I < sizeof...(TCampos); ++I) {
    if (Posicoes[I] != Proxima) return false;
    Proxima += static_cast<size_t>(Larguras[I]);
  }
  return Proxima == Tamanho + 1;
}

[[noreturn]] void ForaDoLugar(size_t Posicao, size_t Proxima);

}  // namespace CamposCnab

// A record of Tamanho positions: the rows of Primeiros from position 1,
// then the fields, which take up from where those end (raising
// std::logic_error when they do not) and end the record.
template <size_t Tamanho, class... TCampos>
[[gnu::always_inline]] inline void EscreveCamposAqui(TVEZuRegistroCnab& Registro, std::span<const TCampoCnab> Primeiros,
                                                     const std::tuple<TCampos...>& Campos) {
  static_assert(CamposCnab::Seguidos<Tamanho, TCampos...>(), "the fields follow one another to the record's end");
  constexpr size_t Primeira = std::tuple_element_t<0, std::tuple<TCampos...>>::Posicao;
  // The rows in a stretch of their own: a stretch handed to a call may be
  // changed by any byte stored after it, so its cursor would be read again
  // for each field.
  size_t Proxima = 1;
  if (!Primeiros.empty()) {
    TTrechoCnab Inicio(Registro, Primeira - 1);
    Proxima = EscreveCamposDesde(Inicio, 1, Primeiros);
  }
  if (Proxima != Primeira) CamposCnab::ForaDoLugar(Primeira, Proxima);
  [&]<size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    TTrechoCnab Trecho(Registro, Tamanho + 1 - Primeira);
    (EscreveFormato<TCampos::Formato>(Trecho, std::get<I>(Campos).Valor, TCampos::Largura, TCampos::Caractere), ...);
  }
  (std::index_sequence_for<TCampos...>());
}

// The fields written one after the other, the first at position 1, each
// from where the one before ends and the last ending at Tamanho; raises
// std::logic_error when they do not, or a value is not of its format's kind
// (a date's width is 6 or 8).
void EscreveCampos(TVEZuRegistroCnab& Registro, size_t Tamanho,
                   std::initializer_list<TCampoCnab> Campos);
// The same with the first fields apart.
void EscreveCampos(TVEZuRegistroCnab& Registro, size_t Tamanho,
                   std::span<const TCampoCnab> Primeiros, std::initializer_list<TCampoCnab> Campos);
// The record of the fields as a line.
std::string MontaRegistroCnab(size_t Tamanho, std::initializer_list<TCampoCnab> Campos);
// The same with the first fields, those several records share, apart.
std::string MontaRegistroCnab(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                              std::initializer_list<TCampoCnab> Campos);
// The same with the fields after the first ones apart too: those of one of
// two forms of the record.
std::string MontaRegistroCnab(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                              std::span<const TCampoCnab> Seguintes, std::initializer_list<TCampoCnab> Campos);

// The records of one entry of a remittance (the segments of a CNAB 240
// title), a line end between each: as UTF-8 lines at the end of a text, or
// as the file's bytes, letters as they are, at the end of a block.
class TEntradaCnab {
public:
  explicit TEntradaCnab(std::string& Linhas) : FLinhas(Linhas) {}
  explicit TEntradaCnab(TBlocoCnab& Bloco) : FLinhas(Bloco.Bytes), FBloco(&Bloco) {}

  // The record of fields known as the program is compiled, after a line
  // end when the entry holds a record already. The first fields apart:
  // rows, or fields of the same kind. The room made is the record's
  // positions; an accented letter makes more.
  template <size_t Tamanho, class... TCampos>
  void Acrescenta(std::span<const TCampoCnab> Primeiros, const std::tuple<TCampos...>& Campos) {
    if (FRegistros++ > 0) FimDeLinha();
    const auto Escreve = [&](TVEZuRegistroCnab& Registro) {
      EscreveCamposAqui<Tamanho>(Registro, Primeiros, Campos);
      FIrregular |= Registro.Irregular();
    };
    if (FBloco) {
      TVEZuRegistroCnab Registro(*FBloco, TVEZuRegistroCnab::Windows1252, Tamanho);
      Escreve(Registro);
    } else {
      TVEZuRegistroCnab Registro(FLinhas, TVEZuRegistroCnab::Utf8, Tamanho);
      Escreve(Registro);
    }
  }
  template <size_t Tamanho, class... TPrimeiros, class... TCampos>
  void Acrescenta(const std::tuple<TPrimeiros...>& Primeiros, const std::tuple<TCampos...>& Campos) {
    Acrescenta<Tamanho>(std::span<const TCampoCnab>(), std::tuple_cat(Primeiros, Campos));
  }
  size_t Registros() const { return FRegistros; }
  // As the file's bytes, a record was irregular (TVEZuRegistroCnab::Irregular):
  // the entry is to be written as lines.
  bool Irregular() const { return FIrregular; }

private:
  void FimDeLinha();

  std::string& FLinhas;
  TBlocoCnab* const FBloco = nullptr;
  size_t FRegistros = 0;
  bool FIrregular = false;
};
