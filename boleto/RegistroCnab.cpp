#include "boleto/RegistroCnab.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <stdexcept>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/base/Algarismos.h"
#include "platform/base/Codificacao.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Texto.h"

namespace {

using namespace PalavrasCnab;

// A well-formed character of two bytes (U+0080 to U+07FF, the accented
// letters among them) at Pos, stepped over without decoding it.
bool Latino(std::string_view Texto, size_t Pos) {
  const unsigned char B0 = static_cast<unsigned char>(Texto[Pos]);
  return static_cast<unsigned char>(B0 - 0xC2) <= 0xDF - 0xC2 && Pos + 1 < Texto.size() &&
         (static_cast<unsigned char>(Texto[Pos + 1]) & 0xC0) == 0x80;
}

// Bytes nonzero where those of B are below 0x20.
inline Bytes16 AbaixoDe20(Bytes16 B) {
#ifdef __SSE2__
  return reinterpret_cast<Bytes16>(
      _mm_subs_epu8(_mm_set1_epi8(0x20), reinterpret_cast<__m128i>(B)));
#else
  return reinterpret_cast<Bytes16>(B < static_cast<unsigned char>(0x20));
#endif
}

// Sixteen bytes of a text from Pos, blanks past its end; Bytes counts those
// of the text.
struct TBloco16 {
  Bytes16 B;
  unsigned Bytes;
};

[[gnu::always_inline]] inline TBloco16 Le16(std::string_view Texto, size_t Pos) {
  const size_t Resto = Texto.size() - Pos;
  Bytes16 B;
  if (Resto >= 16) {
    std::memcpy(&B, Texto.data() + Pos, 16);
    return {B, 16};
  }
  // The last sixteen bytes of the text, read from where its rest starts.
  alignas(16) char Copia[32];
  std::memset(Copia + 16, ' ', 16);
  if (Texto.size() >= 16) {
    std::memcpy(Copia, Texto.data() + Texto.size() - 16, 16);
    std::memcpy(&B, Copia + 16 - Resto, 16);
  } else {
    std::memset(Copia, ' ', 16);
    CopiaTexto(Copia, Texto.substr(Pos));
    std::memcpy(&B, Copia, 16);
  }
  return {B, static_cast<unsigned>(Resto)};
}

// The bytes of a block that are whole characters when every byte outside
// ASCII (Altos) is of a character of two bytes whose first is among
// Primeiros (each followed by one from 0x80 to 0xBF): all of them, or all
// but the last when a character starts there; 0 otherwise. Primeiros keeps
// the first bytes of the characters taken.
[[gnu::always_inline]] inline unsigned Pares(const TBloco16& Bloco, unsigned Altos,
                                             unsigned& Primeiros) {
  const unsigned Ultimo = Primeiros & 0x8000;
  Primeiros ^= Ultimo;
  const unsigned Segundos = Primeiros << 1;
  const unsigned Outros =
      Mascara(reinterpret_cast<Bytes16>(reinterpret_cast<Bytes16s>(Bloco.B) > -65));
  if ((Altos & ~Ultimo) != (Primeiros | Segundos) || (Segundos & Outros) != 0) return 0;
  return Bloco.Bytes - (Ultimo >> 15);
}

// The bits set in Mascara, few as they are.
inline size_t Quantos(unsigned Mascara) {
  size_t N = 0;
  for (; Mascara != 0; Mascara &= Mascara - 1) ++N;
  return N;
}

// The bytes of a block with 0xC3 taken out where Primeiros marks it and
// 0x40 added to the byte after it, which turns a letter from U+00C0 to
// U+00FF into its byte (Primeiro is 0xFF at each 0xC3 of the block); the
// pieces between them joined on the stack. Letras counts them.
[[gnu::always_inline]] inline Bytes16 Dobra(Bytes16 Bloco, Bytes16 Primeiro, unsigned Primeiros,
                                            unsigned& Letras) {
  const Bytes16 Zeros{};
  Bloco += __builtin_shufflevector(Zeros, Primeiro, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                   26, 27, 28, 29, 30) &
           0x40;
  unsigned char Origem[32], Junto[32];
  std::memcpy(Origem, &Bloco, 16);
  std::memcpy(Origem + 16, &Bloco, 16);
  unsigned De = 0, N = 0;
  do {
    const unsigned J = static_cast<unsigned>(std::countr_zero(Primeiros));
    std::memcpy(Junto + N, Origem + De, 16);
    N += J - De;
    De = J + 1;
    ++Letras;
    Primeiros &= Primeiros - 1;
  } while (Primeiros != 0);
  std::memcpy(Junto + N, Origem + De, 16);
  std::memcpy(&Bloco, Junto, 16);
  return Bloco;
}

// The first bytes of the characters from U+0080 to U+07FF, 0xC2 to 0xDF.
inline unsigned Latinos(const TBloco16& Bloco) {
  const Bytes16s B = reinterpret_cast<Bytes16s>(Bloco.B);
  return Mascara(reinterpret_cast<Bytes16>((B > -63) & (B < -32)));
}

// The bytes of the characters of Texto that fit in Alvo positions, and the
// positions they take; ASCII and characters of two bytes are stepped over
// sixteen bytes at a time while as many positions are left, else ASCII up
// to eight bytes at a time, to the next byte outside it.
std::pair<size_t, size_t> Cabem(std::string_view Texto, size_t Alvo) {
  size_t Pos = 0, Tamanho = 0;
  while (Tamanho < Alvo && Pos < Texto.size()) {
    if (Alvo - Tamanho >= 16) {
      const TBloco16 Bloco = Le16(Texto, Pos);
      unsigned Primeiros = Latinos(Bloco);
      if (const unsigned Bytes = Pares(Bloco, Mascara(Bloco.B), Primeiros)) {
        Pos += Bytes;
        Tamanho += Bytes - Quantos(Primeiros);
        continue;
      }
      const size_t Ascii = static_cast<size_t>(std::countr_zero(Mascara(Bloco.B)));
      Pos += Ascii;
      Tamanho += Ascii;
    } else if (Texto.size() - Pos >= 8 && Alvo - Tamanho >= 8) {
      uint64_t Oito;
      std::memcpy(&Oito, Texto.data() + Pos, 8);
      const uint64_t Altos = Oito & Altos8;
      const size_t Ascii = Altos ? static_cast<size_t>(__builtin_ctzll(Altos)) / 8 : 8;
      Pos += Ascii;
      Tamanho += Ascii;
      if (Ascii == 8 || Tamanho == Alvo) continue;
    }
    const unsigned char C = static_cast<unsigned char>(Texto[Pos]);
    if (C < 0x80)
      ++Pos;
    else if (Latino(Texto, Pos))
      Pos += 2;
    else
      Utf8::Proximo(Texto, Pos);
    ++Tamanho;
  }
  return {Pos, Tamanho};
}

// The bytes end inside a character: a lead byte among the last four whose
// character needs more bytes than follow it.
bool TerminaIncompleto(std::string_view Bytes) {
  const size_t N = Bytes.size();
  for (size_t K = 1; K <= 4 && K <= N; ++K) {
    const unsigned char C = static_cast<unsigned char>(Bytes[N - K]);
    if ((C & 0xC0) == 0x80) continue;
    if (C < 0xC0) return false;
    return (C >= 0xF0 ? 4u : C >= 0xE0 ? 3u : 2u) > K;
  }
  return false;
}

struct TConvertido {
  char* Fim;        // of what was written
  size_t Lido;      // bytes of the text taken
  size_t Posicoes;  // characters taken
  bool Controle;    // a control character among them
};

// The characters of Texto, up to Alvo of them, as the file's bytes at Saida
// (at most a byte each), with Maiusculas their ASCII letters in capitals;
// written out where used, which spares a call per text.
[[gnu::always_inline]] inline TConvertido ConverteWindows1252(char* Saida, std::string_view Texto, size_t Alvo,
                                                              bool Maiusculas) {
  const Bytes16 Caixa = Maiusculas ? Bytes16{} + 0x20 : Bytes16{};
  const auto NaCaixa = [Maiusculas](unsigned char C) { return Maiusculas ? Maiuscula(C) : static_cast<char>(C); };
  size_t Lido = 0, Escrito = 0, Posicoes = 0;
  bool Controle = false;
  // The bytes below 0x20 of the blocks read: each is a character of its
  // own, taken with the block.
  Bytes16 Controles{};
  while (Lido < Texto.size() && Posicoes < Alvo) {
    // Sixteen bytes at a time while sixteen positions are left: ASCII, and
    // the letters from U+00C0 to U+00FF (0xC3 and the byte that is theirs
    // less 0x40) folded into their byte. All sixteen are written, those past
    // the block's characters written again by what follows (the output
    // never passes what was read, nor the sixteen positions left). At the
    // first other byte, the ASCII before it is kept.
    while (Lido < Texto.size() && Alvo - Posicoes >= 16) {
      const TBloco16 Bloco = Le16(Texto, Lido);
      const Bytes16 B = Bloco.B;
      Controles |= reinterpret_cast<Bytes16>(B < static_cast<unsigned char>(0x20));
      Bytes16 Escreve = Maiusculas16(B, Caixa);
      unsigned Bytes = Bloco.Bytes, Letras = 0;
      if (const unsigned Altos = Mascara(B)) {
        const Bytes16 Primeiro = reinterpret_cast<Bytes16>(B == static_cast<unsigned char>(0xC3));
        unsigned Primeiros = Mascara(Primeiro);
        Bytes = Pares(Bloco, Altos, Primeiros);
        if (Bytes == 0) {
          const unsigned Ascii = static_cast<unsigned>(std::countr_zero(Altos));
          std::memcpy(Saida + Escrito, &Escreve, 16);
          Lido += Ascii;
          Escrito += Ascii;
          Posicoes += Ascii;
          break;
        }
        if (Primeiros != 0) Escreve = Dobra(Escreve, Primeiro, Primeiros, Letras);
      }
      std::memcpy(Saida + Escrito, &Escreve, 16);
      Lido += Bytes;
      Escrito += Bytes - Letras;
      Posicoes += Bytes - Letras;
    }
    // Then up to eight, to the first byte outside ASCII: the sums of the
    // bytes before it carry into none of them.
    if (Texto.size() - Lido >= 8 && Alvo - Posicoes >= 8) {
      uint64_t Oito;
      std::memcpy(&Oito, Texto.data() + Lido, 8);
      const uint64_t Altos = Oito & Altos8;
      const size_t Ascii = Altos ? static_cast<size_t>(__builtin_ctzll(Altos)) / 8 : 8;
      const uint64_t Deles = Ascii == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * Ascii)) - 1;
      Controle |= (~(Oito + Um8 * 0x60) & Altos8 & Deles) != 0;
      const uint64_t Escreve = Maiusculas ? Maiusculas8(Oito) : Oito;
      std::memcpy(Saida + Escrito, &Escreve, 8);
      Lido += Ascii;
      Escrito += Ascii;
      Posicoes += Ascii;
    }
    if (Lido == Texto.size() || Posicoes == Alvo) break;
    ++Posicoes;
    const unsigned char C = static_cast<unsigned char>(Texto[Lido]);
    if (C < 0x80) {
      Controle |= C < 0x20;
      Saida[Escrito++] = NaCaixa(C);
      ++Lido;
      continue;
    }
    if (const int Letra = ByteLatino(Texto, Lido); Letra >= 0) {
      Saida[Escrito++] = static_cast<char>(Letra);
      Lido += 2;
      continue;
    }
    const int Byte = ByteWindows1252(Utf8::Proximo(Texto, Lido));
    if (Byte >= 0)
      Saida[Escrito++] = NaCaixa(static_cast<unsigned char>(Byte));
    else if (Byte == SemLugar)
      Saida[Escrito++] = '?';
  }
  Controle |= Mascara(Controles) != 0;
  return {Saida + Escrito, Lido, Posicoes, Controle};
}

}  // namespace

// The runs are copied in place: no call made of their loop.
[[gnu::optimize("no-tree-loop-distribute-patterns")]] size_t EscreveLatinos(char* Campo, std::string_view Texto,
                                                                            size_t Alvo,
                                                                            TVEZuRegistroCnab::TEscrita Escrita) {
  const size_t N = Texto.size();
  if (N >= 64) return SemLatinos;
  const Bytes16 Caixa = Escrita == TVEZuRegistroCnab::Windows1252 ? Bytes16{} : Bytes16{} + 0x20;
  // The text as written, with room for the last sixteen bytes read.
  alignas(16) unsigned char Escreve[64 + 16];
  uint64_t Altos = 0, Primeiros = 0, Seguintes = 0;
  Bytes16 Controles{};
  // A text of sixteen bytes or more read in blocks inside it, the last over
  // the one before (its bits and bytes the same again); a shorter one with
  // blanks after it.
  for (size_t I = 0; I < N; I += 16) {
    size_t De = I;
    Bytes16 B;
    if (N < 16) {
      B = Le16(Texto, 0).B;
    } else {
      De = std::min(I, N - 16);
      std::memcpy(&B, Texto.data() + De, 16);
    }
    const Bytes16s S = reinterpret_cast<Bytes16s>(B);
    const uint64_t Alto = Mascara(B);
    Altos |= Alto << De;
    Primeiros |= uint64_t{Mascara(reinterpret_cast<Bytes16>(B == static_cast<unsigned char>(0xC3)))}
                 << De;
    Seguintes |= uint64_t{Mascara(reinterpret_cast<Bytes16>(S < -64))} << De;
    Controles |= AbaixoDe20(B);
    const Bytes16 Bloco = Maiusculas16(B, Caixa);
    std::memcpy(Escreve + De, &Bloco, 16);
  }
  // Every byte outside ASCII a 0xC3 or the byte after one, which goes on
  // with it; a 0xC3 at the end has a blank after it.
  if (Mascara(reinterpret_cast<Bytes16>(Controles == 0)) != 0xFFFF ||
      Altos != (Primeiros | Primeiros << 1) ||
      ((Primeiros << 1) & ~Seguintes) != 0)
    return SemLatinos;
  // A text of more bytes than positions may still fit: one a letter takes two.
  if (N > Alvo) {
    size_t Letras = 0;
    for (uint64_t P = Primeiros; P != 0; P &= P - 1) ++Letras;
    if (N - Letras > Alvo) return SemLatinos;
  }
  size_t De = 0, Escrito = 0;
  const auto Copia16 = [&](size_t Ate) {
    for (size_t I = De; I < Ate; I += 16) std::memcpy(Campo + Escrito + (I - De), Escreve + I, 16);
    Escrito += Ate - De;
  };
  const bool Latinas = Escrita == TVEZuRegistroCnab::Windows1252MaiusculasLatinas;
  for (uint64_t P = Primeiros; P != 0; P &= P - 1) {
    const size_t Letra = static_cast<size_t>(std::countr_zero(P));
    const unsigned char Byte = static_cast<unsigned char>(Escreve[Letra + 1] + 0x40);
    Escreve[Letra + 1] = Latinas ? MaiusculaLatinaWindows1252(Byte) : Byte;
    Copia16(Letra);
    De = Letra + 1;
  }
  Copia16(N);
  return Escrito;
}

void TVEZuRegistroCnab::LatinasEmMaiusculas(char* Inicio, size_t Bytes) const {
  if (FEscrita == Windows1252MaiusculasLatinas) MaiusculasLatinasWindows1252(Inicio, Bytes);
}

char* EscreveMaiusculasWindows1252(char* Saida, std::string_view Texto) {
  return ConverteWindows1252(Saida, Texto, Texto.size(), true).Fim;
}

char* TVEZuRegistroCnab::Cresce(char* Cursor, size_t Bytes) {
  char* const Antes = FDestino.data();
  const size_t Posicao = static_cast<size_t>(Cursor - Antes);
  FDestino.resize(Posicao + Bytes);
  char* const Depois = FDestino.data();
  FFim = Depois + FDestino.size();
  if (FIncompleto) FIncompleto = Depois + (FIncompleto - Antes);
  return Depois + Posicao;
}

void TVEZuRegistroCnab::Termina() {
  FDestino.resize(static_cast<size_t>(FCursor - FDestino.data()));
}

void TVEZuRegistroCnab::Poe(std::string_view Bytes) {
  Garante(Bytes.size());
  if (FEscrita == Utf8) {
    std::memcpy(FCursor, Bytes.data(), Bytes.size());
    FCursor += Bytes.size();
    return;
  }
  if (Bytes.empty()) return;
  Junta(Bytes);
  const TConvertido Convertido = ConverteWindows1252(FCursor, Bytes, Bytes.size(), Maiusculas());
  LatinasEmMaiusculas(FCursor, static_cast<size_t>(Convertido.Fim - FCursor));
  FIrregular |= Convertido.Controle;
  FCursor = Convertido.Fim;
  if (TerminaIncompleto(Bytes)) FIncompleto = FCursor;
}

void TVEZuRegistroCnab::Junta(std::string_view Bytes) {
  if (FIncompleto == FCursor && !Bytes.empty() &&
      (static_cast<unsigned char>(Bytes[0]) & 0xC0) == 0x80)
    FIrregular = true;
}

void TVEZuRegistroCnab::PoeCaractere(char32_t Caractere, size_t Vezes) {
  if (Caractere < 0x80) {
    Repete(static_cast<char>(Caractere), Vezes);
    return;
  }
  std::string Codigo;
  Utf8::Acrescenta(Codigo, Caractere);
  for (size_t I = 0; I < Vezes; ++I) Poe(Codigo);
}

void TVEZuRegistroCnab::Repete(char Caractere, size_t Quantidade) {
  Garante(Quantidade);
  if (FEscrita != Utf8) FIrregular |= static_cast<unsigned char>(Caractere) < 0x20;
  if (Maiusculas()) Caractere = Maiuscula(static_cast<unsigned char>(Caractere));
  Enche(FCursor, Caractere, Quantidade);
  FCursor += Quantidade;
}

void TVEZuRegistroCnab::Texto(std::string_view Texto) {
  Garante(Texto.size());
  if (!(Maiusculas() ? CopiaAscii<true>(FCursor, Texto.data(), Texto.size())
                     : CopiaAscii<false>(FCursor, Texto.data(), Texto.size()))) {
    Poe(Texto);
    return;
  }
  FCursor += Texto.size();
}

char* TVEZuRegistroCnab::PreenchidoLento(char* Cursor, std::string_view Texto, size_t Alvo,
                                         char32_t Caractere, bool AEsquerda) {
  FCursor = Cursor;
  if (FEscrita != Utf8 && Caractere < 0x80) {
    const bool Maiusculas = this->Maiusculas();
    // Converted in one walk over the characters that fit, the fill after
    // them or, moving them, before.
    Garante(Alvo);
    char* const Campo = FCursor;
    size_t Escritos =
        static_cast<size_t>(FFim - Campo) >= Alvo + 16 ? EscreveLatinos(Campo, Texto, Alvo, FEscrita) : SemLatinos;
    size_t Posicoes = Escritos, Lido = 0;
    if (Escritos == SemLatinos) {
      Junta(Texto);
      const TConvertido Convertido = ConverteWindows1252(Campo, Texto, Alvo, Maiusculas);
      Escritos = static_cast<size_t>(Convertido.Fim - Campo);
      Posicoes = Convertido.Posicoes;
      Lido = Convertido.Lido;
      FIrregular |= Convertido.Controle;
      LatinasEmMaiusculas(Campo, Escritos);
    }
    const size_t Falta = Alvo - Posicoes;
    const char Fundo = Maiusculas ? Maiuscula(static_cast<unsigned char>(Caractere)) : static_cast<char>(Caractere);
    FIrregular |= Caractere < 0x20;
    if (AEsquerda) {
      std::memmove(Campo + Falta, Campo, Escritos);
      Enche(Campo, Fundo, Falta);
    } else {
      Enche(Campo + Escritos, Fundo, Falta);
    }
    FCursor = Campo + Escritos + Falta;
    if ((AEsquerda || Falta == 0) && TerminaIncompleto(Texto.substr(0, Lido)))
      FIncompleto = FCursor;
    return FCursor;
  }
  // The text (all of it when it is shorter) and the fill of what is left.
  const auto [Bytes, Posicoes] = Cabem(Texto, Alvo);
  const std::string_view Parte = Texto.substr(0, Bytes);
  const size_t Falta = Alvo - Posicoes;
  if (AEsquerda) PoeCaractere(Caractere, Falta);
  Poe(Parte);
  if (!AEsquerda) PoeCaractere(Caractere, Falta);
  return FCursor;
}

char* TVEZuRegistroCnab::JuntosLento(char* Cursor, const std::string* const* Textos,
                                     size_t Quantos, size_t Alvo) {
  size_t Tamanho = Quantos > 0 ? Quantos - 1 : 0;
  for (size_t I = 0; I < Quantos; ++I) Tamanho += Textos[I]->size();
  // Joined on the stack when short.
  char Curto[160];
  std::string Longo;
  char* const Junto = Tamanho <= sizeof Curto ? Curto : (Longo.resize(Tamanho), Longo.data());
  char* Fim = Junto;
  for (size_t I = 0; I < Quantos; ++I) {
    if (I > 0) *Fim++ = ' ';
    Fim = CopiaTexto(Fim, *Textos[I]);
  }
  FCursor = Cursor;
  Direita(std::string_view(Junto, Tamanho), static_cast<int>(Alvo));
  return FCursor;
}

void TEntradaCnab::FimDeLinha() {
  if (!FBloco) {
    FLinhas += "\r\n";
    return;
  }
  if (FLinhas.size() - FBloco->Usado < 2) FLinhas.resize(FBloco->Usado + 2);
  std::memcpy(FLinhas.data() + FBloco->Usado, "\r\n", 2);
  FBloco->Usado += 2;
}

void EscreveZerosLongos(char* Campo, int64_t Numero, size_t Alvo) {
  char Texto[24];
  const auto Fim = std::to_chars(Texto, Texto + sizeof Texto, Numero).ptr;
  const size_t Digitos = static_cast<size_t>(Fim - Texto);
  if (Digitos >= Alvo) {
    std::memcpy(Campo, Texto, Alvo);
    return;
  }
  Enche(Campo, '0', Alvo - Digitos);
  CopiaTexto(Campo + Alvo - Digitos, std::string_view(Texto, Digitos));
}

char* TVEZuRegistroCnab::DigitosLongos(char* Cursor, std::string_view Texto, size_t Alvo) {
  FCursor = Cursor;
  Garante(Alvo + Texto.size());
  char* const Campo = FCursor;
  // The digits gathered without branches in the room after the field
  // (each character stored, the count moved past digits only).
  char* const Coleta = Campo + Alvo;
  size_t Quantos = 0;
  for (const char C : Texto) {
    Coleta[Quantos] = C;
    Quantos += static_cast<unsigned char>(C - '0') <= 9;
  }
  // Moved to the field's end, the first ones kept when there are more than
  // fit; the gathered digits end where the field does: no overlap.
  const size_t Ficam = std::min(Quantos, Alvo);
  CopiaTexto(Campo + Alvo - Ficam, std::string_view(Coleta, Ficam));
  Enche(Campo, '0', Alvo - Ficam);
  return Campo + Alvo;
}

char* TVEZuRegistroCnab::DataLonga(char* Cursor, TDateTime Data, bool AnoCompleto) {
  FCursor = Cursor;
  const TDataDecomposta D = DecodeDate(Data);
  if (D.Ano < 1000 || D.Ano > 9999) {
    Texto(FormatDateTime(AnoCompleto ? "ddmmyyyy" : "ddmmyy", Data));
    return FCursor;
  }
  const size_t Alvo = AnoCompleto ? 8 : 6;
  Garante(Alvo);
  TTrechoCnab::EscreveData(FCursor, D, AnoCompleto);
  return FCursor + Alvo;
}

namespace {

void ConfereTipo(const TCampoCnab& Campo, TValorCnab::TTipo Tipo) {
  if (Campo.Valor.Tipo() != Tipo)
    throw std::logic_error("CNAB field at position " + std::to_string(Campo.Posicao) +
                           " has a value of another kind than its format");
}

// Into the stretch the whole record is written in: its room made once, its
// cursor kept in a register from field to field.
void EscreveCampo(TTrechoCnab& Registro, const TCampoCnab& Campo) {
  using enum TFormatoCnab;
  const TValorCnab& V = Campo.Valor;
  const int L = Campo.Largura;
  switch (Campo.Formato) {
    case Alfa:
      ConfereTipo(Campo, TValorCnab::vcTexto);
      EscreveFormato<Alfa>(Registro, V.ComoTexto(), L, Campo.Caractere);
      return;
    case Numerico:
      ConfereTipo(Campo, TValorCnab::vcTexto);
      EscreveFormato<Numerico>(Registro, V.ComoTexto(), L, Campo.Caractere);
      return;
    case Digitos:
      ConfereTipo(Campo, TValorCnab::vcTexto);
      EscreveFormato<Digitos>(Registro, V.ComoTexto(), L, Campo.Caractere);
      return;
    case Inteiro:
      ConfereTipo(Campo, TValorCnab::vcInteiro);
      EscreveFormato<Inteiro>(Registro, V.ComoInteiro(), L, Campo.Caractere);
      return;
    case Valor:
      ConfereTipo(Campo, TValorCnab::vcValor);
      EscreveFormato<Valor>(Registro, V.ComoValor(), L, Campo.Caractere);
      return;
    case Data:
    case DataLonga: {
      ConfereTipo(Campo, TValorCnab::vcData);
      const bool Longa = Campo.Formato == DataLonga;
      if (L != (Longa ? 8 : 6))
        throw std::logic_error("CNAB date at position " + std::to_string(Campo.Posicao) + " of width " +
                               std::to_string(L));
      if (Longa)
        EscreveFormato<DataLonga>(Registro, V.ComoData(), L, Campo.Caractere);
      else
        EscreveFormato<Data>(Registro, V.ComoData(), L, Campo.Caractere);
      return;
    }
    case Juntos:
      ConfereTipo(Campo, TValorCnab::vcJuntos);
      EscreveFormato<Juntos>(Registro, V.ComoJuntos(), L, Campo.Caractere);
      return;
  }
}

}  // namespace

size_t EscreveCamposDesde(TTrechoCnab& Registro, size_t Proxima, std::span<const TCampoCnab> Campos) {
  for (const TCampoCnab& Campo : Campos) {
    if (Campo.Posicao != Proxima || Campo.Largura <= 0)
      throw std::logic_error("CNAB field at position " + std::to_string(Campo.Posicao) +
                             ", width " + std::to_string(Campo.Largura) + ", where position " +
                             std::to_string(Proxima) + " is next");
    EscreveCampo(Registro, Campo);
    Proxima += static_cast<size_t>(Campo.Largura);
  }
  return Proxima;
}

void CamposCnab::ForaDoLugar(size_t Posicao, size_t Proxima) {
  throw std::logic_error("CNAB field at position " + std::to_string(Posicao) + " where position " +
                         std::to_string(Proxima) + " is next");
}

namespace {

void ConfereFim(size_t Proxima, size_t Tamanho) {
  if (Proxima != Tamanho + 1)
    throw std::logic_error("CNAB record of " + std::to_string(Tamanho) + " positions ends at " +
                           std::to_string(Proxima - 1));
}

std::span<const TCampoCnab> Vista(std::initializer_list<TCampoCnab> Campos) {
  return {Campos.begin(), Campos.size()};
}

}  // namespace

void EscreveCampos(TVEZuRegistroCnab& Registro, size_t Tamanho,
                   std::initializer_list<TCampoCnab> Campos) {
  EscreveCampos(Registro, Tamanho, {}, Campos);
}

void EscreveCampos(TVEZuRegistroCnab& Registro, size_t Tamanho,
                   std::span<const TCampoCnab> Primeiros, std::initializer_list<TCampoCnab> Campos) {
  TTrechoCnab Trecho(Registro, Tamanho);
  ConfereFim(EscreveCamposDesde(Trecho, EscreveCamposDesde(Trecho, 1, Primeiros), Vista(Campos)), Tamanho);
}

std::string MontaRegistroCnab(size_t Tamanho, std::initializer_list<TCampoCnab> Campos) {
  return MontaRegistroCnab(Tamanho, {}, Campos);
}

std::string MontaRegistroCnab(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                              std::initializer_list<TCampoCnab> Campos) {
  return MontaRegistroCnab(Tamanho, Primeiros, {}, Campos);
}

std::string MontaRegistroCnab(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                              std::span<const TCampoCnab> Seguintes,
                              std::initializer_list<TCampoCnab> Campos) {
  std::string Linha;
  {
    // With room for the second bytes of some accented letters.
    TVEZuRegistroCnab Registro(Linha, TVEZuRegistroCnab::Utf8, Tamanho + Tamanho / 4);
    TTrechoCnab Trecho(Registro, Tamanho);
    const size_t Depois = EscreveCamposDesde(Trecho, EscreveCamposDesde(Trecho, 1, Primeiros), Seguintes);
    ConfereFim(EscreveCamposDesde(Trecho, Depois, Vista(Campos)), Tamanho);
  }
  return Linha;
}
