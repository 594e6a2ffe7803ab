#include "platform/base/Texto.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>

#include "platform/base/Codificacao.h"
#include "platform/base/CopiaTexto.h"

namespace {

// glibc's iconv as the independent check of the tables: a character it
// refuses is skipped and written as "?". The characters go one by one (as
// the code pages hold no state), which keeps iconv's own restart after a
// refusal short.
std::string ConverteComIconv(std::string_view Texto, const char* De, const char* Para) {
  const iconv_t Conversor = iconv_open(Para, De);
  EXPECT_NE(Conversor, reinterpret_cast<iconv_t>(-1));
  const bool DeUtf8 = std::string_view(De) == "UTF-8";
  std::string Saida;
  for (size_t Pos = 0; Pos < Texto.size();) {
    const size_t Tamanho = DeUtf8 ? Utf8::Copia(Texto.substr(Pos), 0, 1).size() : 1;
    char* Entrada = const_cast<char*>(Texto.data() + Pos);
    size_t RestaEntrada = Tamanho;
    char Convertido[8];
    char* Destino = Convertido;
    size_t RestaSaida = sizeof Convertido;
    if (iconv(Conversor, &Entrada, &RestaEntrada, &Destino, &RestaSaida) == static_cast<size_t>(-1))
      Saida += '?';
    else
      Saida.append(Convertido, Destino);
    Pos += Tamanho;
  }
  iconv_close(Conversor);
  return Saida;
}

// Where two long texts first differ, with a few bytes of each; empty when equal.
std::string Diferenca(const std::string& A, const std::string& B) {
  if (A == B) return "";
  const size_t Pos = static_cast<size_t>(
      std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin());
  return "byte " + std::to_string(Pos) + ": " + A.substr(Pos, 12) + " | " + B.substr(Pos, 12);
}

}  // namespace

TEST(Utf8, ContaECortaPorCaractere) {
  const struct {
    const char* Texto;
    size_t Inicio, Quantidade;
    size_t Tamanho;
    const char* Copia;
  } Casos[] = {
      {"ação", 1, 2, 4, "çã"},
      {"ação", 3, 9, 4, "o"},
      {"ação", 9, 1, 4, ""},
      {"", 0, 1, 0, ""},
      {"€uro", 0, 1, 4, "€"},
      {"a\xF0\x9F\x98\x80" "b", 1, 1, 3, "\xF0\x9F\x98\x80"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(Utf8::Tamanho(C.Texto), C.Tamanho);
    EXPECT_EQ(Utf8::Copia(C.Texto, C.Inicio, C.Quantidade), C.Copia);
  }
}

TEST(Utf8, BytesInvalidosContamComoUmCaractere) {
  EXPECT_FALSE(Utf8::Valido("a\xE7" "b"));  // a Windows-1252 "ç"
  EXPECT_EQ(Utf8::Tamanho("a\xE7" "b"), 3u);
  EXPECT_EQ(Utf8::Tamanho("\xE2\x82"), 2u);  // cut short
  EXPECT_TRUE(Utf8::Valido("ação \xEF\xBF\xBD"));
  EXPECT_FALSE(Utf8::Valido("\xC0\xAF"));  // overlong "/"
}

TEST(Utf8, CaixaComAcentosPortugueses) {
  EXPECT_EQ(Utf8::Maiusculas("ação é ÿ x"), "AÇÃO É Ÿ X");
  EXPECT_EQ(Utf8::Minusculas("AÇÃO É ÷"), "ação é ÷");
  EXPECT_TRUE(Utf8::IguaisSemCaixa("Atualização", "ATUALIZAÇÃO"));
  EXPECT_FALSE(Utf8::IguaisSemCaixa("Atualizacao", "ATUALIZAÇÃO"));
  // ASCII in place: only letters differ by case.
  const struct {
    const char *A, *B;
    bool Iguais;
  } Casos[] = {{"CodigoProduto", "CODIGOPRODUTO", true}, {"", "", true},       {"abc", "abd", false},
               {"a", "ab", false},                      {"@[", "`{", false},   {"Ação", "aÇÃO", true},
               {"Acao", "Ação", false},                 {"OLD_Z", "old_z", true}, {"^_", "~_", false}};
  for (const auto& C : Casos) EXPECT_EQ(Utf8::IguaisSemCaixa(C.A, C.B), C.Iguais) << C.A << " " << C.B;
}

// Equal without case exactly when the texts in capitals are equal, malformed
// bytes (each one U+FFFD) included.
TEST(Utf8, IguaisSemCaixaComoAsMaiusculas) {
  const struct {
    std::string_view A, B;
    bool Iguais;
  } Casos[] = {
      {"", "", true},
      {"", "a", false},
      {"abc", "ABC", true},
      {"abc", "ABCD", false},
      {"abcd", "ABC", false},
      {"a[z", "A[Z", true},
      {"a@", "A`", false},
      {"ÿ", "Ÿ", true},
      {"ção", "ÇÃO", true},
      {"ç", "c", false},
      {"x÷", "X÷", true},
      {"a\xE7" "b", "A\xE7" "B", true},
      {"a\xE7" "b", "A\xE3" "B", true},  // both U+FFFD
      {"a\xE7" "b", "A\xEF\xBF\xBD" "B", true},
      {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD", true},
      {"\xE2\x82", "\xEF\xBF\xBD", false},
      {"\xC3", "Ã", false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.A) + " / " + std::string(Caso.B));
    EXPECT_EQ(Utf8::Maiusculas(Caso.A) == Utf8::Maiusculas(Caso.B), Caso.Iguais);
    EXPECT_EQ(Utf8::IguaisSemCaixa(Caso.A, Caso.B), Caso.Iguais);
    EXPECT_EQ(Utf8::IguaisSemCaixa(Caso.B, Caso.A), Caso.Iguais);
  }
  // Each byte of ASCII at each place of a long name, beside a capital or
  // a small letter, and a letter with an accent after eight ASCII bytes.
  const std::string Nome = "FK_SituacaoTributariaCofins";
  for (size_t Posicao = 0; Posicao < Nome.size(); ++Posicao)
    for (int Byte = 0; Byte < 0x80; ++Byte)
      for (const std::string& Base : {Nome, Utf8::Maiusculas(Nome)}) {
        std::string Outro = Base;
        Outro[Posicao] = static_cast<char>(Byte);
        SCOPED_TRACE(Outro);
        EXPECT_EQ(Utf8::IguaisSemCaixa(Nome, Outro), Utf8::Maiusculas(Nome) == Utf8::Maiusculas(Outro));
      }
  EXPECT_TRUE(Utf8::IguaisSemCaixa("DescricaoAtualização", "DESCRICAOATUALIZAÇÃO"));
  EXPECT_FALSE(Utf8::IguaisSemCaixa("DescricaoAtualizacao", "DESCRICAOATUALIZAÇÃO"));
  EXPECT_FALSE(Utf8::IguaisSemCaixa("DescricaoAtualizacao", "DESCRICAOATUALIZACA"));
  EXPECT_EQ(Utf8::Maiusculas("a\xE7" "b"), "A\xEF\xBF\xBD" "B");
  EXPECT_EQ(Utf8::Minusculas("Ÿ\xC3"), "ÿ\xEF\xBF\xBD");
}

// Every ASCII byte, in long runs and between accented letters, changes as
// its character does alone.
TEST(Utf8, CaixaDeCadaByteAscii) {
  std::string Ascii;
  for (int B = 1; B < 0x80; ++B) Ascii += static_cast<char>(B);
  for (const std::string& Texto : {Ascii, Ascii + "ç" + Ascii.substr(3), "é" + Ascii.substr(5)}) {
    std::string Maiusculas, Minusculas;
    for (const char32_t C : Utf8::ParaUtf32(Texto)) {
      Utf8::Acrescenta(Maiusculas, Utf8::Maiuscula(C));
      Utf8::Acrescenta(Minusculas, Utf8::Minuscula(C));
    }
    EXPECT_EQ(Utf8::Maiusculas(Texto), Maiusculas);
    EXPECT_EQ(Utf8::Minusculas(Texto), Minusculas);
  }
}

TEST(Utf8, SemAcentos) {
  EXPECT_EQ(Utf8::SemAcentos("Ação à vista, 1ª e 2º, ÉÇÜ ñ"), "Acao a vista, 1a e 2o, ECU ñ");
}

TEST(Utf8, Apara) {
  const struct {
    std::string_view Texto, Aparado;
  } Casos[] = {
      {"\t  ação \r\n", "ação"},
      {" \t\r\n ", ""},
      {"", ""},
      {"\x01 a b\x7f\xC3\xA3 \x1f", "a b\x7f\xC3\xA3"},
  };
  for (const auto& C : Casos) {
    EXPECT_EQ(Utf8::Apara(C.Texto), C.Aparado);
    // The view lies inside the text given.
    const std::string_view Parte = Utf8::ParteAparada(C.Texto);
    EXPECT_EQ(Parte, C.Aparado);
    EXPECT_TRUE(Parte.data() >= C.Texto.data() &&
                Parte.data() + Parte.size() <= C.Texto.data() + C.Texto.size());
  }
  EXPECT_EQ(Utf8::AparaEsquerda("  a "), "a ");
  EXPECT_EQ(Utf8::AparaDireita("  a "), "  a");
}

TEST(Codificacao, IdaEVoltaDasPaginasDeCodigo) {
  EXPECT_EQ(Utf8ParaWindows1252("ação €"), "a\xE7\xE3o \x80");
  EXPECT_EQ(Windows1252ParaUtf8("a\xE7\xE3o \x80"), "ação €");
  EXPECT_EQ(Utf8ParaLatin1("ação"), "a\xE7\xE3o");
  EXPECT_EQ(Latin1ParaUtf8("a\xE7\xE3o"), "ação");
}

// Every character of Unicode, every byte, letters amid ASCII and malformed UTF-8 give what
// iconv gives.
TEST(Codificacao, TabelasDaoOQueIconvDa) {
  std::string Todos;
  for (char32_t C = 1; C <= 0x10FFFF; ++C)
    if (C < 0xD800 || C > 0xDFFF) Utf8::Acrescenta(Todos, C);
  std::string Bytes;
  for (int B = 1; B < 256; ++B) Bytes += static_cast<char>(B);
  // A letter after and before runs of ASCII of every length around the
  // blocks read at once.
  std::string Letras;
  for (size_t Antes = 0; Antes <= 40; ++Antes) Letras += std::string(Antes, 'a') + "é" + std::string(40 - Antes, 'b');
  const struct {
    const char* Nome;
    std::string Texto;
  } Casos[] = {
      {"todos os caracteres", Todos},
      {"todos os bytes", Bytes},
      {"letras entre ASCII", Letras},
      {"cortado no fim", "a\xC3"},
      {"cortado no meio",
       "\xC3"
       "a\xE2\x82"
       "b"},
      {"longo demais", "\xC0\xAF\xE0\x80\xAF"},
      {"substituto", "\xED\xA0\x80"},
      {"acima de U+10FFFF", "\xF4\x90\x80\x80"},
      {"cinco bytes", "\xF8\x88\x80\x80\x80"},
      {"U+FFFD e continuações soltas", "\xEF\xBF\xBD\x80\xBF"},
  };
  for (const auto& [Nome, Texto] : Casos) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(Diferenca(Utf8ParaWindows1252(Texto),
                        ConverteComIconv(Texto, "UTF-8", "WINDOWS-1252")), "");
    EXPECT_EQ(Diferenca(Utf8ParaLatin1(Texto), ConverteComIconv(Texto, "UTF-8", "ISO-8859-1")),
              "");
    std::string Acrescentado = "x";
    AcrescentaWindows1252(Acrescentado, Texto);
    EXPECT_EQ(Diferenca(Acrescentado, "x" + Utf8ParaWindows1252(Texto)), "");
  }
  EXPECT_EQ(Windows1252ParaUtf8(Bytes), ConverteComIconv(Bytes, "WINDOWS-1252", "UTF-8"));
  EXPECT_EQ(Latin1ParaUtf8(Bytes), ConverteComIconv(Bytes, "ISO-8859-1", "UTF-8"));
  const struct {
    char32_t Caractere;
    int Byte;
  } Bytes1252[] = {{U'a', 'a'}, {U'\u00E7', 0xE7}, {U'\u20AC', 0x80}, {U'\u0081', SemLugar},
                   {U'\u2713', SemLugar}, {U'\U000E0041', Descartado}};
  for (const auto& [Caractere, Byte] : Bytes1252) {
    SCOPED_TRACE(static_cast<uint32_t>(Caractere));
    EXPECT_EQ(ByteWindows1252(Caractere), Byte);
  }
}

// The capitals of the code page's bytes in place are those of their
// characters, at every length and wherever a byte falls in its block; the
// same of bytes whose ASCII letters are capitals already, which MaiusculasLatinas
// changes only in the blocks that hold a byte past ASCII.
TEST(Codificacao, MaiusculasDosBytesDeWindows1252) {
  std::string Bytes;
  for (int B = 1; B < 256; ++B) {
    const std::string Um(1, static_cast<char>(B));
    // The bytes the code page leaves without a character.
    if (Utf8ParaWindows1252(Windows1252ParaUtf8(Um)) == Um) Bytes += Um;
  }
  for (size_t Tamanho = 1; Tamanho <= 40; ++Tamanho)
    for (size_t Inicio = 0; Inicio < Bytes.size(); Inicio += 5) {
      std::string Texto = (Bytes + Bytes).substr(Inicio, Tamanho);
      const std::string Esperado = Utf8ParaWindows1252(Utf8::Maiusculas(Windows1252ParaUtf8(Texto)));
      std::string Latinas = Texto;
      for (char& C : Latinas)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - ('a' - 'A'));
      MaiusculasWindows1252(Texto.data(), Texto.size());
      ASSERT_EQ(Diferenca(Texto, Esperado), "") << Tamanho << " from " << Inicio;
      MaiusculasLatinasWindows1252(Latinas.data(), Latinas.size());
      ASSERT_EQ(Diferenca(Latinas, Esperado), "") << Tamanho << " from " << Inicio;
    }
  for (int Letra = 0xC0; Letra <= 0xFF; ++Letra) {
    char Byte = static_cast<char>(Letra);
    MaiusculasWindows1252(&Byte, 1);
    EXPECT_EQ(MaiusculaLatinaWindows1252(static_cast<unsigned char>(Letra)), static_cast<unsigned char>(Byte)) << Letra;
  }
}

TEST(Codificacao, CaractereSemLugarViraInterrogacao) {
  EXPECT_EQ(Utf8ParaWindows1252("x\xE2\x9C\x93y"), "x?y");  // check mark
  EXPECT_EQ(Utf8ParaLatin1("10 €"), "10 ?");
  EXPECT_EQ(Utf8ParaWindows1252("a\xFF" "b"), "a?b");  // not UTF-8 at all
}

// A text is ASCII when no byte has its high bit, at every size and with the
// byte that is not anywhere in it, past the words the check reads at once.
TEST(TextoAscii, EmQualquerTamanhoEPosicao) {
  for (size_t Tamanho = 0; Tamanho <= 300; ++Tamanho) {
    const std::string Texto(Tamanho, 'a');
    EXPECT_TRUE(TextoAscii(Texto)) << Tamanho;
    for (size_t Posicao = 0; Posicao < Tamanho; ++Posicao) {
      std::string ComAcento = Texto;
      ComAcento[Posicao] = '\xC3';
      EXPECT_FALSE(TextoAscii(ComAcento)) << Tamanho << " " << Posicao;
    }
  }
}
