#pragma once
// A record of a remittance written field after field at the end of a text,
// with its room made once: as UTF-8 (a line of the program, one character
// per position), or as the file's bytes (Windows-1252 with the ASCII
// letters in capitals, what the file makes of that line). Widths count
// characters; a text longer than its width keeps its first characters on
// either side, and a width of 0 writes nothing.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/Algarismos.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The word moves of the record writer's fields; the first byte of a word
// read from memory is its lowest.
namespace PalavrasCnab {

static_assert(std::endian::native == std::endian::little);

inline constexpr uint64_t Um8 = 0x0101010101010101u;
inline constexpr uint64_t Altos8 = 0x8080808080808080u;

inline char Maiuscula(unsigned char C) {
  return static_cast<char>(C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C);
}

// Eight ASCII bytes with 'a' to 'z' in capitals: the high bit marks the
// bytes from 'a' on and, in the second sum, those past 'z'.
inline uint64_t Maiusculas8(uint64_t X) {
  const uint64_t Minusculas = (X + Um8 * (0x80 - 'a')) & ~(X + Um8 * (0x80 - 'z' - 1)) & Altos8;
  return X - (Minusculas >> 2);
}

// Eight bytes read: Simples keeps the high bit of each byte that is
// printable ASCII (0x20 to 0x7F: no high bit of its own, and one once 0x60
// is added). A byte outside ASCII clears its own bit, whatever it carries
// into the next; with none, nothing carries.
template <bool Maiusculas>
[[gnu::always_inline]] inline uint64_t Copiado(uint64_t Oito, uint64_t& Simples) {
  Simples &= (Oito + Um8 * 0x60) & ~Oito;
  return Maiusculas ? Maiusculas8(Oito) : Oito;
}

// N bytes copied, with their letters in capitals for the file's bytes;
// true when they are all printable ASCII, else what is written is of no
// use. Eight at a time, the last eight (or four, or the first, middle and
// last of up to three) read over what was already read.
template <bool Maiusculas>
[[gnu::always_inline]] inline bool CopiaAscii(char* Destino, const char* Origem, size_t N) {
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

// N bytes of C, in words that may overlap.
[[gnu::always_inline]] inline void Enche(char* Destino, char C, size_t N) {
  const uint64_t Oito = Um8 * static_cast<unsigned char>(C);
  if (N >= 8) {
    for (size_t I = 0; I + 8 <= N; I += 8) std::memcpy(Destino + I, &Oito, 8);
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

// A field the layout writes as it stands: ASCII with no lower-case letter
// and no control character, checked as the program is compiled, so it is
// the same in both writings.
class TCampoFixo {
public:
  template <size_t N>
  consteval TCampoFixo(const char (&Texto)[N]) : FTexto(Texto), FTamanho(N - 1) {
    for (size_t I = 0; I + 1 < N; ++I) {
      const unsigned char C = static_cast<unsigned char>(Texto[I]);
      if (C < 0x20 || C > 0x7E || (C >= 'a' && C <= 'z')) throw "not a fixed field";
    }
  }
  const char* Texto() const { return FTexto; }
  size_t Tamanho() const { return FTamanho; }

private:
  const char* FTexto;
  size_t FTamanho;
};

// Bytes gathered at full size, the end of those written kept apart, so the
// room a record is written into is not filled before it is written.
struct TBlocoCnab {
  std::string Bytes;
  size_t Usado = 0;
};

class TVEZuRegistroCnab {
public:
  enum TEscrita { Utf8, Windows1252Maiusculas };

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
  // The text as it is, each of its characters a position.
  void Texto(std::string_view Texto);
  // A field of the layout's own, as it stands.
  void Fixo(TCampoFixo Campo) {
    Garante(Campo.Tamanho());
    std::memcpy(FCursor, Campo.Texto(), Campo.Tamanho());
    FCursor += Campo.Tamanho();
  }
  // Quantidade times an ASCII character.
  void Repete(char Caractere, size_t Quantidade);
  // The number right-aligned over zeros; a longer one keeps its first digits.
  // One that fits is written from the end over the zeros, two digits at a time.
  [[gnu::always_inline]] void Zeros(int64_t Numero, int Largura) {
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    if (Numero < 0 || Alvo > 18 || static_cast<uint64_t>(Numero) >= PotenciasDe10[Alvo]) {
      ZerosLongos(Numero, Alvo);
      return;
    }
    Garante(Alvo);
    PalavrasCnab::Enche(FCursor, '0', Alvo);
    FCursor += Alvo;
    EscreveNumeroAte(FCursor, static_cast<uint64_t>(Numero));
  }
  // The digits of the text, the other characters dropped, as Esquerda with zeros.
  void Digitos(std::string_view Texto, int Largura);
  // The amount in cents (an exact half to the even cent), as Zeros: a cent
  // is a whole number of units, so no wider arithmetic is needed.
  [[gnu::always_inline]] void Centavos(Currency Valor, int Largura) {
    static_assert(Currency::Escala % 100 == 0);
    constexpr uint64_t PorCentavo = Currency::Escala / 100;
    const int64_t Unidades = Valor.Unidades();
    // No amount, as most of a title's are: only zeros.
    if (Unidades == 0) {
      Zeros(0, Largura);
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
  // AnoCompleto. A whole day of four-digit year, as the dates of a
  // remittance are, is read from its number where it is written.
  [[gnu::always_inline]] void Data(TDateTime Data, bool AnoCompleto = false) {
    const long Dias = static_cast<long>(Data);
    if (Data == static_cast<double>(Dias)) {
      const TDataDecomposta D = DataDoDia(Dias);
      if (D.Ano >= 1000 && D.Ano <= 9999) {
        EscreveData(D, AnoCompleto);
        return;
      }
    }
    DataLonga(Data, AnoCompleto);
  }

  // In the file's bytes: the record holds a control character, or a text
  // that ends inside a character meets one that goes on with it, which the
  // file's conversion of the whole line would join; the record is then to
  // be written as UTF-8 and converted as a line.
  bool Irregular() const { return FIrregular; }

private:
  // Printable ASCII, as most fields are, counts a character per byte: the
  // text copied into its place, the rest of the field filled; other texts
  // (control characters among them) and fills go the long way.
  [[gnu::always_inline]] void Preenchido(std::string_view Texto, int Largura, char32_t Caractere,
                                         bool AEsquerda) {
    using namespace PalavrasCnab;
    if (Largura <= 0) return;
    const size_t Alvo = static_cast<size_t>(Largura);
    if (Caractere < 0x80) {
      const size_t Cabe = std::min(Texto.size(), Alvo);
      Garante(Alvo);
      char* const Campo = FCursor;
      const size_t Resto = Alvo - Cabe;
      char* const Lugar = Campo + (AEsquerda ? Resto : 0);
      char Fundo = static_cast<char>(Caractere);
      bool Simples;
      if (FEscrita == Utf8) {
        Simples = CopiaAscii<false>(Lugar, Texto.data(), Cabe);
      } else {
        Simples = CopiaAscii<true>(Lugar, Texto.data(), Cabe);
        // A control character as the fill marks the record, room for it or not.
        if (Fundo < 0x20) FIrregular = true;
        Fundo = Maiuscula(static_cast<unsigned char>(Fundo));
      }
      if (Simples) {
        Enche(Campo + (AEsquerda ? 0 : Cabe), Fundo, Resto);
        FCursor += Alvo;
        return;
      }
    }
    PreenchidoLento(Texto, Alvo, Caractere, AEsquerda);
  }
  void PreenchidoLento(std::string_view Texto, size_t Alvo, char32_t Caractere, bool AEsquerda);
  // Negative numbers and those of more digits than the width.
  void ZerosLongos(int64_t Numero, size_t Alvo);
  // A date of a year from 1000 to 9999, its digits in pairs.
  [[gnu::always_inline]] void EscreveData(const TDataDecomposta& D, bool AnoCompleto) {
    Garante(8);
    EscreveParDeDigitos(FCursor, static_cast<uint64_t>(D.Dia));
    EscreveParDeDigitos(FCursor + 2, static_cast<uint64_t>(D.Mes));
    if (AnoCompleto) {
      EscreveParDeDigitos(FCursor + 4, static_cast<uint64_t>(D.Ano / 100));
      FCursor += 2;
    }
    EscreveParDeDigitos(FCursor + 4, static_cast<uint64_t>(D.Ano % 100));
    FCursor += 6;
  }
  // Any other date: parts of a day, and years of other widths.
  void DataLonga(TDateTime Data, bool AnoCompleto);
  // Room for Bytes more bytes at the cursor.
  void Garante(size_t Bytes) {
    if (static_cast<size_t>(FFim - FCursor) < Bytes) Cresce(Bytes);
  }
  void Cresce(size_t Bytes);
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

// Text in UTF-8 as the file's bytes, Windows-1252 with the ASCII letters in
// capitals, written at Saida (at most as many bytes as the text); the end of
// what was written.
char* EscreveMaiusculasWindows1252(char* Saida, std::string_view Texto);
