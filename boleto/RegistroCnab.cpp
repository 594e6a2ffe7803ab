#include "boleto/RegistroCnab.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

// The bytes of the characters of Texto that fit in Alvo positions, and the
// positions they take; ASCII is stepped over up to eight bytes at a time,
// to the next byte outside it.
std::pair<size_t, size_t> Cabem(std::string_view Texto, size_t Alvo) {
  size_t Pos = 0, Tamanho = 0;
  while (Tamanho < Alvo && Pos < Texto.size()) {
    if (Texto.size() - Pos >= 8 && Alvo - Tamanho >= 8) {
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
// (at most a byte each).
TConvertido ConverteMaiusculas(char* Saida, std::string_view Texto, size_t Alvo) {
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  using Bytes16s = signed char __attribute__((vector_size(16)));
  size_t Lido = 0, Escrito = 0, Posicoes = 0;
  bool Controle = false;
  while (Lido < Texto.size() && Posicoes < Alvo) {
    // Sixteen at a time up to the first byte outside ASCII: all sixteen are
    // written, and those from that byte on written again by what follows
    // (the output never passes what was read, nor the sixteen positions
    // that are left at least).
    while (Texto.size() - Lido >= 16 && Alvo - Posicoes >= 16) {
      Bytes16 B;
      std::memcpy(&B, Texto.data() + Lido, 16);
      uint64_t Metades[2];
      std::memcpy(Metades, &B, 16);
      // 'a' to 'z' moved to the 26 lowest signed bytes: one signed comparison.
      const Bytes16s Deslocado =
          reinterpret_cast<Bytes16s>(B + static_cast<unsigned char>(0x80 - 'a'));
      const Bytes16 Minuscula =
          reinterpret_cast<Bytes16>(Deslocado < static_cast<signed char>(-128 + 26));
      const Bytes16 Maiusculas = B - (Minuscula & 0x20);
      std::memcpy(Saida + Escrito, &Maiusculas, 16);
      // Every one of the sixteen is among the positions taken.
      const Bytes16 Controles = reinterpret_cast<Bytes16>(B < static_cast<unsigned char>(0x20));
      uint64_t C[2];
      std::memcpy(C, &Controles, 16);
      Controle |= (C[0] | C[1]) != 0;
      const uint64_t Altos0 = Metades[0] & Altos8;
      const uint64_t Altos1 = Metades[1] & Altos8;
      if ((Altos0 | Altos1) != 0) {
        const size_t Ascii = Altos0 ? static_cast<size_t>(__builtin_ctzll(Altos0)) / 8
                                    : 8 + static_cast<size_t>(__builtin_ctzll(Altos1)) / 8;
        Lido += Ascii;
        Escrito += Ascii;
        Posicoes += Ascii;
        break;
      }
      Lido += 16;
      Escrito += 16;
      Posicoes += 16;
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
      const uint64_t Maiusculas = Maiusculas8(Oito);
      std::memcpy(Saida + Escrito, &Maiusculas, 8);
      Lido += Ascii;
      Escrito += Ascii;
      Posicoes += Ascii;
    }
    if (Lido == Texto.size() || Posicoes == Alvo) break;
    ++Posicoes;
    const unsigned char C = static_cast<unsigned char>(Texto[Lido]);
    if (C < 0x80) {
      Controle |= C < 0x20;
      Saida[Escrito++] = Maiuscula(C);
      ++Lido;
      continue;
    }
    // U+00A0 to U+00FF, the accented letters among them, are their own byte.
    if ((C == 0xC3 || C == 0xC2) && Lido + 1 < Texto.size()) {
      const unsigned char Segundo = static_cast<unsigned char>(Texto[Lido + 1]);
      if ((Segundo & 0xC0) == 0x80 && (C == 0xC3 || Segundo >= 0xA0)) {
        Saida[Escrito++] = static_cast<char>(C == 0xC3 ? Segundo + 0x40 : Segundo);
        Lido += 2;
        continue;
      }
    }
    const int Byte = ByteWindows1252(Utf8::Proximo(Texto, Lido));
    if (Byte >= 0)
      Saida[Escrito++] = Maiuscula(static_cast<unsigned char>(Byte));
    else if (Byte == SemLugar)
      Saida[Escrito++] = '?';
  }
  return {Saida + Escrito, Lido, Posicoes, Controle};
}

}  // namespace

char* EscreveMaiusculasWindows1252(char* Saida, std::string_view Texto) {
  return ConverteMaiusculas(Saida, Texto, Texto.size()).Fim;
}

void TVEZuRegistroCnab::Cresce(size_t Bytes) {
  char* const Antes = FDestino.data();
  const size_t Cursor = static_cast<size_t>(FCursor - Antes);
  FDestino.resize(Cursor + Bytes);
  char* const Depois = FDestino.data();
  FCursor = Depois + Cursor;
  FFim = Depois + FDestino.size();
  if (FIncompleto) FIncompleto = Depois + (FIncompleto - Antes);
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
  const TConvertido Convertido = ConverteMaiusculas(FCursor, Bytes, Bytes.size());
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
  if (FEscrita == Windows1252Maiusculas) {
    FIrregular |= static_cast<unsigned char>(Caractere) < 0x20;
    Caractere = Maiuscula(static_cast<unsigned char>(Caractere));
  }
  Enche(FCursor, Caractere, Quantidade);
  FCursor += Quantidade;
}

void TVEZuRegistroCnab::Texto(std::string_view Texto) {
  Garante(Texto.size());
  const TClasse Classe =
      FEscrita == Utf8 ? CopiaAscii<false>(FCursor, Texto.data(), Texto.size())
                       : CopiaAscii<true>(FCursor, Texto.data(), Texto.size());
  if (!Classe.Ascii) {
    Poe(Texto);
    return;
  }
  FIrregular |= FEscrita == Windows1252Maiusculas && Classe.Controle;
  FCursor += Texto.size();
}

void TVEZuRegistroCnab::PreenchidoLento(std::string_view Texto, size_t Alvo, char32_t Caractere,
                                        bool AEsquerda) {
  const std::string_view Cabe = Texto.substr(0, Alvo);
  const bool Ascii = std::all_of(Cabe.begin(), Cabe.end(),
                                 [](char C) { return static_cast<unsigned char>(C) < 0x80; });
  if (FEscrita == Windows1252Maiusculas && Caractere < 0x80) {
    // Converted in one walk over the characters that fit, the fill after
    // them or, moving them, before.
    Garante(Alvo);
    char* const Campo = FCursor;
    Junta(Texto);
    const TConvertido Convertido = ConverteMaiusculas(Campo, Texto, Alvo);
    const size_t Escritos = static_cast<size_t>(Convertido.Fim - Campo);
    const size_t Falta = Alvo - Convertido.Posicoes;
    const char Fundo = Maiuscula(static_cast<unsigned char>(Caractere));
    FIrregular |= Convertido.Controle || Caractere < 0x20;
    if (AEsquerda) {
      std::memmove(Campo + Falta, Campo, Escritos);
      Enche(Campo, Fundo, Falta);
    } else {
      Enche(Campo + Escritos, Fundo, Falta);
    }
    FCursor = Campo + Escritos + Falta;
    if ((AEsquerda || Falta == 0) && TerminaIncompleto(Texto.substr(0, Convertido.Lido)))
      FIncompleto = FCursor;
    return;
  }
  // The text (all of it when it is shorter) and the fill of what is left.
  std::string_view Parte = Cabe;
  size_t Falta = 0;
  if (Ascii) {
    Falta = Alvo - Cabe.size();
  } else {
    const auto [Bytes, Posicoes] = Cabem(Texto, Alvo);
    Parte = Texto.substr(0, Bytes);
    Falta = Alvo - Posicoes;
    if (Falta > 0) Parte = Texto;
  }
  if (AEsquerda) PoeCaractere(Caractere, Falta);
  Poe(Parte);
  if (!AEsquerda) PoeCaractere(Caractere, Falta);
}

void TVEZuRegistroCnab::ZerosLongos(int64_t Numero, size_t Alvo) {
  Garante(Alvo);
  char* const Campo = FCursor;
  FCursor += Alvo;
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

void TVEZuRegistroCnab::Digitos(std::string_view Texto, int Largura) {
  if (Largura <= 0) return;
  const size_t Alvo = static_cast<size_t>(Largura);
  Garante(Alvo + Texto.size());
  // The digits gathered without branches in the room after the field (each
  // character stored, the count moved past digits only), then moved to the
  // field's end; the first ones are kept when there are more than fit.
  char* const Campo = FCursor;
  char* const Coleta = Campo + Alvo;
  size_t Quantos = 0;
  for (const char C : Texto) {
    Coleta[Quantos] = C;
    Quantos += static_cast<unsigned char>(C - '0') <= 9;
  }
  const size_t Ficam = std::min(Quantos, Alvo);
  // The digits end where the field does: no overlap.
  CopiaTexto(Campo + Alvo - Ficam, std::string_view(Coleta, Ficam));
  Enche(Campo, '0', Alvo - Ficam);
  FCursor += Alvo;
}

void TVEZuRegistroCnab::Data(TDateTime Data, bool AnoCompleto) {
  const TDataDecomposta D = DecodeDate(Data);
  if (D.Ano < 1000 || D.Ano > 9999) {
    Texto(FormatDateTime(AnoCompleto ? "ddmmyyyy" : "ddmmyy", Data));
    return;
  }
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
