/*
 * Stores short texts as hexadecimal under a two-letter key and a fixed permutation.
 * CriptografaTexto pads or cuts the text to the set's size, permutes it and turns each character
 * into two bytes; DecriptografaTexto undoes these steps in reverse order. Both directions keep a
 * running checksum of the clear characters that enters each key value, so they must update it
 * alike. CifraChaveRepetida is independent of this scheme.
 */
#include "platform/crypto/LibCriptografia.h"

#include <array>
#include <vector>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The four key sets: a permutation of the positions 1 to N each. Values
// stored by an installation are read back only with these same sets: never
// change them.
constexpr std::array<const char*, 4> ConjuntosChaves = {
    "5,20,13,4,9,8,2,3,14,6,1,11,15,10,7,18,12,17,19,16",
    "12,2,8,4,5,9,11,6,1,3,7,10",
    "15,19,17,16,12,20,2,10,28,21,3,7,1,4,27,22,6,13,5,18,9,31,25,11,24,8,23,32,29,26,30,14",
    "34,32,42,13,33,41,10,35,9,46,16,1,36,22,26,20,48,2,21,47,23,4,28,40,15,5,43,29,17,7,38,"
    "39,18,11,30,37,14,6,44,24,45,25,27,31,19,3,12,8",
};

const char* const MensagemTamanho = "Tamanho da Expressão e Definições de posições não conferem.";

// Reads the list digit by digit: for "20", 2 and then 2 * 10 + 0. The terminating zero closes the
// last number. A set outside 0 to 3 makes at() throw std::out_of_range.
std::vector<size_t> Posicoes(int ConjuntoChaves) {
  std::vector<size_t> R;
  size_t Numero = 0;
  for (const char* C = ConjuntosChaves.at(static_cast<size_t>(ConjuntoChaves));; ++C) {
    if (*C == ',' || *C == '\0') {
      R.push_back(Numero);
      Numero = 0;
      if (*C == '\0') return R;
    } else {
      Numero = Numero * 10 + static_cast<size_t>(*C - '0');
    }
  }
}

struct TChaveCifra {
  char32_t Letra[2];
};

TChaveCifra LeChave(const std::string& ChaveCifra) {
  // The length is checked after decoding the UTF-8, so an accented letter of two bytes counts as
  // one.
  const std::u32string C = Utf8::ParaUtf32(ChaveCifra);
  if (C.size() != 2) throw ECriptografia("A chave da cifra deve ter duas letras.");
  return {{C[0], C[1]}};
}

// k(j) before 0 becomes 1: Soma is the checksum of the clear characters
// before position P (1-based).
unsigned ValorChave(unsigned Soma, const TChaveCifra& Chave, size_t P, int J) {
  // J is 1 or 2 and picks the key letter. With Soma 30, letter 'A' (65), P 1 and J 1 the value is
  // 30 + 65 + 1 + 3 = 99.
  return (Soma + Chave.Letra[J - 1] + P + 3 * J) % 256;
}
unsigned Nao0(unsigned K) { return K == 0 ? 1 : K; }

// Addition modulo 256, undone by SubtraiChave: 200 and 100 give 44, and 44 less 100 gives 44 + 256
// - 100 = 200. Both operands must be below 256.
unsigned SomaChave(unsigned C, unsigned K) { return C + K >= 256 ? C + K - 256 : C + K; }
unsigned SubtraiChave(unsigned C, unsigned K) { return C < K ? C + 256 - K : C - K; }

std::u32string PermutaPosicoes(const std::u32string& Texto, const std::vector<size_t>& Pos) {
  std::u32string R;
  // Positions count from 1, and the text must have at least as many characters as the set has
  // positions.
  for (size_t P : Pos) R += Texto[P - 1];
  return R;
}

std::u32string DesfazPermutacao(const std::u32string& Texto, const std::vector<size_t>& Pos) {
  std::u32string R(Pos.size(), U' ');
  for (size_t I = 0; I < Pos.size(); ++I) R[Pos[I] - 1] = Texto[I];
  return R;
}

std::vector<unsigned> CifraTexto(const std::u32string& Texto, const TChaveCifra& Chave) {
  std::vector<unsigned> R;
  unsigned Soma = 30;
  for (size_t I = 0; I < Texto.size(); ++I) {
    const unsigned C = Texto[I];
    // With the key "AB", a first character 'A' (65) gives 65 + 99 = 164 and 65 + 103 = 168, stored
    // as "A4A8".
    for (int J = 1; J <= 2; ++J) R.push_back(SomaChave(C, Nao0(ValorChave(Soma, Chave, I + 1, J))));
    Soma = (Soma + C) % 256;
  }
  return R;
}

// Both characters of a pair must give the same clear character; a corrupt
// pair gives the character of code k(2) instead.
std::u32string DecifraTexto(const std::vector<unsigned>& Cifra, const TChaveCifra& Chave) {
  std::u32string R;
  unsigned Soma = 30;
  for (size_t I = 0; I + 1 < Cifra.size(); I += 2) {
    const size_t P = I / 2 + 1;
    const unsigned K2 = ValorChave(Soma, Chave, P, 2);
    const unsigned C1 = SubtraiChave(Cifra[I], Nao0(ValorChave(Soma, Chave, P, 1)));
    const unsigned C2 = SubtraiChave(Cifra[I + 1], Nao0(K2));
    const unsigned C = C1 == C2 ? C1 : K2;
    R += static_cast<char32_t>(C);
    // The sum uses the recovered character, so a corrupt pair can also change the key values of
    // the pairs after it.
    Soma = (Soma + C) % 256;
  }
  return R;
}

int DigitoHexa(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

}  // namespace

int SomaVerificacao(const std::string& Texto) {
  // Same start and modulus as the cipher's running sum, but over the text in its own order and
  // without padding. An empty text gives 30.
  unsigned Soma = 30;
  for (char32_t C : Utf8::ParaUtf32(Texto)) Soma = (Soma + C) % 256;
  return static_cast<int>(Soma);
}

std::string CriptografaTexto(const std::string& Texto, int ConjuntoChaves,
                             const std::string& ChaveCifra) {
  const TChaveCifra Chave = LeChave(ChaveCifra);
  const std::vector<size_t> Pos = Posicoes(ConjuntoChaves);
  std::u32string Claro = Utf8::ParaUtf32(Texto);
  Claro.resize(Pos.size(), U' ');
  // Each code must fit in one byte, or the sum with the key would not fit in two hexadecimal
  // digits. Characters already cut off by the resize are not checked.
  for (char32_t C : Claro)
    if (C > 255) throw ECriptografia("O texto tem caracteres que a cifra não guarda.");
  static constexpr char Hexa[] = "0123456789ABCDEF";
  std::string R;
  for (unsigned C : CifraTexto(PermutaPosicoes(Claro, Pos), Chave)) {
    R += Hexa[C >> 4];
    R += Hexa[C & 15];
  }
  return R;
}

std::string DecriptografaTexto(const std::string& Guardado, int ConjuntoChaves,
                               const std::string& ChaveCifra) {
  const TChaveCifra Chave = LeChave(ChaveCifra);
  const std::vector<size_t> Pos = Posicoes(ConjuntoChaves);
  // This comes before any conversion, so DigitoHexa cannot give -1 in the loop below.
  for (char C : Guardado)
    if (DigitoHexa(C) < 0) throw EConvertError("O valor guardado não é hexadecimal.");
  // Each position takes two bytes, or four digits: the set of 12 positions needs 48. Another
  // length shows a message and gives an empty text instead of raising.
  if (Guardado.size() != 4 * Pos.size()) {
    Mensagem(MensagemTamanho, 1, bmOk);
    return {};
  }
  std::vector<unsigned> Cifra;
  for (size_t I = 0; I < Guardado.size(); I += 2)
    Cifra.push_back(
        static_cast<unsigned>(DigitoHexa(Guardado[I]) * 16 + DigitoHexa(Guardado[I + 1])));
  // The blanks added as padding are not removed here.
  return Utf8::DeUtf32(DesfazPermutacao(DecifraTexto(Cifra, Chave), Pos));
}

std::string CifraChaveRepetida(std::string_view Dados, std::string_view Chave) {
  std::string R(Dados);
  if (Chave.empty()) return R;
  // The key restarts when it runs out, and applying the same key twice restores the data, so one
  // function serves both directions.
  for (size_t I = 0; I < R.size(); ++I) R[I] = static_cast<char>(R[I] ^ Chave[I % Chave.size()]);
  return R;
}
