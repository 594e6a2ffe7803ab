/*
 * Fixes the behaviour of the reversible cipher for stored passwords: its checksum, the exact
 * stored form, the way back to clear text and the refusal of malformed input. Each clear character
 * becomes four hexadecimal digits, and the key set decides how many characters there are and in
 * which order they are taken. Each pair depends on the characters taken before it, which several
 * tests use to locate a change. A plain repeating-key cipher is tested at the end.
 */
#include "platform/crypto/LibCriptografia.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"

namespace {
const char* const MensagemTamanho = "Tamanho da Expressão e Definições de posições não conferem.";

// Gives the four digits of one character, with P counted from 1: pair 1 starts at index 0 and pair
// 11 at index 40. P = 0 would wrap around.
std::string Par(const std::string& Guardado, size_t P) { return Guardado.substr(4 * (P - 1), 4); }
}  // namespace

TEST(SomaVerificacao, SomaDosCodigosMais30Modulo256) {
  EXPECT_EQ(SomaVerificacao("abc"), 68);      // (97 + 98 + 99 + 30) mod 256
  EXPECT_EQ(SomaVerificacao(""), 30);
  EXPECT_EQ(SomaVerificacao("é"), 7);         // (233 + 30) mod 256: one character, not two bytes
  // The whole code point enters the sum, even above 255: 8364 + 30 = 8394, and 8394 mod 256 = 202.
  EXPECT_EQ(SomaVerificacao("\xE2\x82\xAC"), (0x20AC + 30) % 256);
}

TEST(CriptografaTexto, FormaGuardada) {
  // Stored values of every installation depend on these: the key set table
  // and the algorithm must never change.
  EXPECT_EQ(CriptografaTexto("senha", 0),
            "F400152136429FABC0CCE1ED4753B6C2D7E3F8046C788D99AEBACFDBF0FC111D323E535F748095A1");
  EXPECT_EQ(CriptografaTexto("Ação", 0),
            "B3BFD4E0F50165718692A7B38F9B737F94A0B5C1F703182439455A667B879CA8BDC9DEEAFF0B212C");
  // Leaving out the keys is the same as giving "qz"; changing that default would make values
  // stored without explicit keys unreadable.
  EXPECT_EQ(CriptografaTexto("senha", 0), CriptografaTexto("senha", ConjuntoChavesSenhas, "qz"));

  // Four digits for each character: the sets hold 20, 12, 32 and 48 characters. The text is padded
  // first, so even "x" takes the full length.
  const struct {
    int Conjunto;
    size_t Digitos;
  } Conjuntos[] = {{0, 80}, {1, 48}, {2, 128}, {3, 192}};
  for (const auto& C : Conjuntos) {
    SCOPED_TRACE(C.Conjunto);
    const std::string G = CriptografaTexto("x", C.Conjunto);
    EXPECT_EQ(G.size(), C.Digitos);
    EXPECT_EQ(G.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  }
  EXPECT_NE(CriptografaTexto("senha", 0, "ab"), CriptografaTexto("senha", 0));
}

TEST(CriptografaTexto, PrimeiroCaractereMudaTodosOsParesSeguintes) {
  // Key set 0 takes clear position 5 first and clear position 1 eleventh.
  const std::string A = CriptografaTexto("abcdefghijklmnopqrst", 0);
  // Position 5 is the first taken, so a change there reaches the checksum of every later pair and
  // also alters the first pair itself.
  const std::string B = CriptografaTexto("abcdXfghijklmnopqrst", 0);
  for (size_t P = 1; P <= 20; ++P) {
    SCOPED_TRACE(P);
    EXPECT_NE(Par(A, P), Par(B, P));
  }
  // Position 1 is taken eleventh: pairs 1 to 10 are written before it matters and stay equal,
  // those from 11 on differ.
  const std::string C = CriptografaTexto("Xbcdefghijklmnopqrst", 0);
  for (size_t P = 1; P <= 20; ++P) {
    SCOPED_TRACE(P);
    if (P < 11) EXPECT_EQ(Par(A, P), Par(C, P));
    else EXPECT_NE(Par(A, P), Par(C, P));
  }
}

TEST(DecriptografaTexto, IdaEVolta) {
  // Padding counts characters, not bytes: "Ação é ótima" has 12 and gets 8 blanks. Text beyond the
  // set's length is cut, here after 20 characters, and blanks at the end cannot be told from
  // padding afterwards.
  const struct {
    const char* Claro;
    int Conjunto;
    const char* Esperado;  // padded with blanks to the key set's length
  } Casos[] = {
      {"", 0, "                    "},
      {"Ação é ótima", 0, "Ação é ótima        "},
      {"12345678901234567890", 0, "12345678901234567890"},
      {"1234567890123456789012345", 0, "12345678901234567890"},
      {" a ", 0, " a                  "},
      {"ÿ~\x01", 0, "ÿ~\x01                 "},
      {"curta", 1, "curta       "},
      {"senha do e-mail", 2, "senha do e-mail                 "},
      {"senha do certificado digital", 3, "senha do certificado digital                    "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Claro);
    EXPECT_EQ(DecriptografaTexto(CriptografaTexto(C.Claro, C.Conjunto), C.Conjunto), C.Esperado);
    EXPECT_EQ(DecriptografaTexto(CriptografaTexto(C.Claro, C.Conjunto, "Kv"), C.Conjunto, "Kv"),
              C.Esperado);
  }
  // Hexadecimal digits in lower case are read as well.
  const std::string Minusculas =
      "f400152136429fabc0cce1ed4753b6c2d7e3f8046c788d99aebacfdbf0fc111d323e535f748095a1";
  EXPECT_EQ(Utf8::AparaDireita(DecriptografaTexto(Minusculas, 0)), "senha");
}

TEST(DecriptografaTexto, ParCorrompidoRecebeOCaractereDeK2) {
  // The first pair deciphers clear position 5 with the checksum 30 of the
  // empty prefix: k(2) = (30 + 'z' (122) + 1 + 3 * 2) mod 256 = 159.
  std::string G = CriptografaTexto("abc", 0);
  // Changes the last digit of the first pair to a different one, whatever it was. The damaged pair
  // yields a wrong character at index 4, clear position 5, and the result still has all 20
  // characters.
  G[3] = G[3] == '0' ? '1' : '0';
  const std::u32string Claro = Utf8::ParaUtf32(DecriptografaTexto(G, 0));
  ASSERT_EQ(Claro.size(), 20u);
  EXPECT_EQ(Claro[4], U'\u009F');
}

TEST(DecriptografaTexto, RecusaFormaErrada) {
  // Records the messages shown while it exists, so it has to be created before the calls that show
  // them.
  TRoteiroInteracao Roteiro;
  const std::string G = CriptografaTexto("senha", 0);
  // Lengths of 76, 82, 0 and 79 digits where set 0 needs 80; each returns empty text and shows one
  // message.
  for (const std::string& Errado : {G.substr(0, 76), G + "00", std::string(), G.substr(1)}) {
    SCOPED_TRACE(Errado);
    EXPECT_EQ(DecriptografaTexto(Errado, 0), "");
  }
  ASSERT_EQ(Roteiro.Mostradas().size(), 4u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, MensagemTamanho);
  EXPECT_EQ(DecriptografaTexto(G, 1), "");  // the stored value of another key set

  // The length of "senha" is wrong too, yet it throws: digits that are not hexadecimal are an
  // error and not a mere wrong size.
  EXPECT_THROW(DecriptografaTexto("senha", 0), EConvertError);
  EXPECT_THROW(DecriptografaTexto(G.substr(0, 78) + "G1", 0), EConvertError);
  EXPECT_THROW(CriptografaTexto("preço: 10 \xE2\x82\xAC", 0), ECriptografia);  // the euro sign
  // The key text must have exactly two characters; one or three are refused.
  EXPECT_THROW(CriptografaTexto("senha", 0, "q"), ECriptografia);
  EXPECT_THROW(DecriptografaTexto(G, 0, "qzz"), ECriptografia);
}

// Each byte is combined by exclusive or with the key byte at its place, the key starting over when
// used up: 61^01 = 60, 62^02 = 60, 63^01 = 62, in hexadecimal, which reads "``b". A second pass
// restores the data, and an empty key changes nothing.
TEST(CifraChaveRepetida, RepeteAChaveEDesfazComAMesmaChamada) {
  const struct {
    std::string Dados, Chave, Cifrado;
  } Casos[] = {
      {"abc", "\x01\x02", "``b"},
      {"senha", "", "senha"},
      {"", "chave", ""},
      {std::string("\x00\xFF", 2), "\xFF", std::string("\xFF\x00", 2)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Dados);
    EXPECT_EQ(CifraChaveRepetida(C.Dados, C.Chave), C.Cifrado);
    EXPECT_EQ(CifraChaveRepetida(C.Cifrado, C.Chave), C.Dados);
  }
}
