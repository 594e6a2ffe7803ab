#pragma once
// A record of a remittance written field after field at the end of a text,
// with its room made once: as UTF-8 (a line of the program, one character
// per position), or as the file's bytes (Windows-1252 with the ASCII
// letters in capitals, what the file makes of that line). Widths count
// characters; a text longer than its width keeps its first characters on
// either side, and a width of 0 writes nothing.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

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
    FInicio = FCursor = Destino.data() + Inicio;
    FFim = Destino.data() + Destino.size();
  }
  ~TVEZuRegistroCnab() { FDestino.resize(static_cast<size_t>(FCursor - FDestino.data())); }
  TVEZuRegistroCnab(const TVEZuRegistroCnab&) = delete;
  TVEZuRegistroCnab& operator=(const TVEZuRegistroCnab&) = delete;

  // The text right-aligned (Esquerda) or left-aligned (Direita), Caractere
  // filling the rest of the width.
  void Esquerda(std::string_view Texto, int Largura, char32_t Caractere = U'0') {
    Preenchido(Texto, Largura, Caractere, true);
  }
  void Direita(std::string_view Texto, int Largura, char32_t Caractere = U' ') {
    Preenchido(Texto, Largura, Caractere, false);
  }
  // The text as it is, each of its characters a position.
  void Texto(std::string_view Texto);
  void Fixo(TCampoFixo Campo) {
    Garante(Campo.Tamanho());
    std::memcpy(FCursor, Campo.Texto(), Campo.Tamanho());
    FCursor += Campo.Tamanho();
  }
  // Quantidade times an ASCII character.
  void Repete(char Caractere, size_t Quantidade);
  // The number right-aligned over zeros; a longer one keeps its first digits.
  void Zeros(int64_t Numero, int Largura);
  // The digits of the text, the other characters dropped, as Esquerda with zeros.
  void Digitos(std::string_view Texto, int Largura);
  // The amount in cents (an exact half to the even cent), as Zeros.
  void Centavos(Currency Valor, int Largura);
  // The date as FormatDateTime writes it in "ddmmyy", or "ddmmyyyy" with AnoCompleto.
  void Data(TDateTime Data, bool AnoCompleto = false);

  // Bytes written so far.
  size_t Tamanho() const { return static_cast<size_t>(FCursor - FInicio); }
  // The first byte written; valid until the next field.
  const char* Inicio() const { return FInicio; }
  // In the file's bytes: the record holds a control character, or a text
  // that ends inside a character meets one that goes on with it, which the
  // file's conversion of the whole line would join; the record is then to
  // be written as UTF-8 and converted as a line.
  bool Irregular() const { return FIrregular; }

private:
  void Preenchido(std::string_view Texto, int Largura, char32_t Caractere, bool AEsquerda);
  // Room for Bytes more bytes at the cursor.
  void Garante(size_t Bytes) {
    if (static_cast<size_t>(FFim - FCursor) < Bytes) Cresce(Bytes);
  }
  void Cresce(size_t Bytes);
  // Bytes of UTF-8 written at the cursor as the record's bytes.
  void Poe(std::string_view Bytes);
  void PoeCaractere(char32_t Caractere, size_t Vezes);
  // Marks the record irregular when Bytes, written at the cursor, would go
  // on with a character the text before ended inside of.
  void Junta(std::string_view Bytes);

  std::string& FDestino;
  const TEscrita FEscrita;
  char* FInicio;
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
