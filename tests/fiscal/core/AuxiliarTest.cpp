#include "fiscal/core/Auxiliar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/BlocosXml.h"
#include "platform/base/Erros.h"

namespace {

// The key of the digits before the check digit, completed with it.
std::string Completa(const std::string& Chave43) {
  int Digito = -1;
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, Chave43)) << Chave43;
  return Chave43 + std::to_string(Digito);
}

}  // namespace

TEST(Auxiliar, Estados) {
  EXPECT_EQ(ObtemSiglaDaUf(35), "SP");
  EXPECT_EQ(ObtemSiglaDaUf(53), "DF");
  EXPECT_EQ(ObtemSiglaDaUf(90), "DF");
  EXPECT_EQ(ObtemSiglaDaUf(91), "DF");
  EXPECT_EQ(ObtemSiglaDaUf(99), "");
  EXPECT_EQ(ObtemSiglaDaUf(0), "");
  EXPECT_EQ(ObtemCodigoDaUf("SP"), 35);
  EXPECT_EQ(ObtemCodigoDaUf("TO"), 17);
  EXPECT_EQ(ObtemCodigoDaUf("EX"), 0);
  EXPECT_EQ(ObtemCodigoDaUf("sp"), 0);
  EXPECT_EQ(ObtemCodigoDaUf(""), 0);
  EXPECT_TRUE(VerificaCodigoUf(12));
  EXPECT_TRUE(VerificaCodigoUf(91));
  EXPECT_FALSE(VerificaCodigoUf(92));
  EXPECT_FALSE(VerificaCodigoUf(0));
  EXPECT_TRUE(VerificaSiglaUf("EX"));
  EXPECT_TRUE(VerificaSiglaUf("RR"));
  EXPECT_FALSE(VerificaSiglaUf("ex"));
  EXPECT_FALSE(VerificaSiglaUf("XX"));
  EXPECT_FALSE(VerificaSiglaUf(""));
}

TEST(Auxiliar, DigitoDaChaveDeAcesso) {
  int Digito = -1;
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, "3524051234567800019555001000000001100000001"));
  EXPECT_EQ(Digito, 3);
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, "3510115871652300011955001000000001100300000"));
  EXPECT_EQ(Digito, 0);
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, "4117041042272400018765001000000510100001023"));
  EXPECT_EQ(Digito, 5);
  // Separators do not count; 42 or 44 digits do.
  EXPECT_TRUE(
      CalculaDigitoChaveAcesso(Digito, "3524 0512 3456 7800 0195 5500 1000 0000 0110 0000 001"));
  EXPECT_EQ(Digito, 3);
  // Letters count as their code minus 48, among the CNPJ's twelve places only.
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, "35240512ABC34501DE3558001000000001100000001"));
  EXPECT_EQ(Digito, 4);
  EXPECT_TRUE(CalculaDigitoChaveAcesso(Digito, "352405 12.abc.345/01de-35 58001000000001100000001"));
  EXPECT_EQ(Digito, 4);
  EXPECT_FALSE(CalculaDigitoChaveAcesso(Digito, "35240512ABC34501D535580010000000011000000A1"));
  EXPECT_FALSE(CalculaDigitoChaveAcesso(Digito, "352405123456780001955500100000000110000000A"));
  EXPECT_FALSE(CalculaDigitoChaveAcesso(Digito, "35240512345678000195550010000000011000000013"));
}

TEST(Auxiliar, ValidaChaveDeAcesso) {
  const struct {
    std::string Chave;
    bool Valida;
  } Casos[] = {
      {"35101158716523000119550010000000011003000000", true},
      {"41170410422724000187650010000005101000010235", true},
      {"35240512345678000195550010000000011000000013", true},
      {"NFe35101158716523000119550010000000011003000000", true},  // digits only count
      {"35101158716523000119550010000000011003000001", false},    // check digit
      {"35101158716523000119550010000000011003100000", false},    // a digit changed
      {"41170410422724000187650010000005101000010234", false},
      {"4117041042272400018765001000000510100001023", false},     // 43 digits
      {Completa("3524131234567800019555001000000001100000001"), false},  // month 13
      {Completa("3524001234567800019555001000000001100000001"), false},  // month 00
      {Completa("9924051234567800019555001000000001100000001"), false},  // state 99
      {Completa("9124051234567800019555001000000001100000001"), true},   // national body
      {Completa("3524051234567800019955001000000001100000001"), false},  // CNPJ digit
      // Series 920: the issuer is the CPF at positions 10-20.
      {Completa("3524050001114447773555920000000001100000001"), true},
      {Completa("3524050001114447773455920000000001100000001"), false},
      // An alphanumeric CNPJ: its letters in the key, checked with it.
      {"35240512ABC34501DE35580010000000011000000014", true},
      {"MDFe35240512ABC34501DE35580010000000011000000014", true},
      {"35240512ABC34501DE35580010000000011000000013", false},
      {Completa("35240512ABC34501DF3558001000000001100000001"), false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chave);
    EXPECT_EQ(ValidaChaveAcesso(C.Chave), C.Valida);
  }
  EXPECT_TRUE(ValidaAnoMesChave("2412"));
  EXPECT_TRUE(ValidaAnoMesChave("0001"));
  EXPECT_FALSE(ValidaAnoMesChave("2413"));
  EXPECT_FALSE(ValidaAnoMesChave("2400"));
  EXPECT_FALSE(ValidaAnoMesChave("24a1"));
  EXPECT_FALSE(ValidaAnoMesChave("241"));
}

TEST(Auxiliar, PartesDaChaveDeAcesso) {
  const struct {
    std::string Chave;
    const char* Modelo;
    int Uf;
    const char* Emitente;
    int Serie, Numero, TipoEmissao, Codigo, Digito;
  } Casos[] = {
      {"35101158716523000119550010000000011003000000", "55", 35, "58716523000119", 1, 1, 1,
       300000, 0},
      {"41170410422724000187650010000005101000010235", "65", 41, "10422724000187", 1, 510, 1,
       1023, 5},
      // CPF issuers: series 910 to 969 of an NF-e; emission type 3 with "2" at position 30.
      {"35240500011144477735559100000000011000000010", "55", 35, "11144477735", 910, 1, 1, 1, 0},
      {"35240500011144477735559700000000011000000010", "55", 35, "00011144477735", 970, 1, 1, 1,
       0},
      {"35240500011144477735650010000200003000000010", "65", 35, "11144477735", 1, 20000, 3, 1,
       0},
      {"35240500011144477735550010000100003000000010", "55", 35, "00011144477735", 1, 10000, 3,
       1, 0},
      {"35240500011144477735570010000000013000000010", "57", 35, "11144477735", 1, 1, 3, 1, 0},
      {"35240500011144477735570010000000011000000010", "57", 35, "00011144477735", 1, 1, 1, 1, 0},
      {"35240500011144477735589200000000011000000010", "58", 35, "11144477735", 920, 1, 1, 1, 0},
      {"35240500011144477735589100000000011000000010", "58", 35, "00011144477735", 910, 1, 1, 1,
       0},
      // SAT: equipment number, coupon number and code; no emission type.
      {"35240512345678000195599001234561234565432107", "59", 35, "12345678000195", 900123456,
       123456, 0, 543210, 7},
      // Model 66: seven-digit code.
      {"35240512345678000195660010000000011123456789", "66", 35, "12345678000195", 1, 1, 1,
       2345678, 9},
      {"NFe35101158716523000119550010000000011003000000", "55", 35, "58716523000119", 1, 1, 1,
       300000, 0},
      {"35240512ABC34501DE35580010000000011000000014", "58", 35, "12ABC34501DE35", 1, 1, 1, 1, 4},
      {"3510", "", 35, "", 0, 0, 0, 0, 0},
      {"", "", 0, "", 0, 0, 0, 0, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chave);
    EXPECT_EQ(ExtraiModeloDaChave(C.Chave), C.Modelo);
    EXPECT_EQ(ExtraiCodigoUfDaChave(C.Chave), C.Uf);
    EXPECT_EQ(ExtraiCnpjCpfDaChave(C.Chave), C.Emitente);
    EXPECT_EQ(ExtraiSerieDaChave(C.Chave), C.Serie);
    EXPECT_EQ(ExtraiNumeroDaChave(C.Chave), C.Numero);
    EXPECT_EQ(ExtraiTipoEmissaoDaChave(C.Chave), C.TipoEmissao);
    EXPECT_EQ(ExtraiCodigoNumericoDaChave(C.Chave), C.Codigo);
    EXPECT_EQ(ExtraiDigitoDaChave(C.Chave), C.Digito);
  }
}

TEST(Auxiliar, CodigoDePais) {
  const struct {
    int Codigo;
    int Resultado;
  } Casos[] = {
      {1058, 1}, {9946, 1}, {132, 1},  // written 0132
      {699, 1},  {8958, 1}, {1007, 0},  // right check digit, not in the list
      {1008, -1}, {105, -1}, {0, 0},   // remainder 0: check digit 0
      {1, -1},   {-5, -1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(ValidaCodigoPais(C.Codigo), C.Resultado);
  }
}

TEST(Auxiliar, CodigoDeMunicipio) {
  const struct {
    int Codigo;
    bool Valido;
  } Casos[] = {
      {3550308, true},  {4106902, true},  {5300108, true},   {9999999, true},
      {3550307, false}, {3500000, false}, {1234567, false},  {355030, false},
      {35503080, false}, {9950308, false},
      // Codes that fail the check digit but exist; their neighbours do not.
      {2201919, true},  {2202251, true},  {2201988, true},   {2611533, true},
      {3117836, true},  {3152131, true},  {4305871, true},   {5203939, true},
      {5203962, true},  {2201918, false}, {5203960, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(ValidaCodigoMunicipio(C.Codigo), C.Valido);
  }
}

TEST(Auxiliar, InscricaoSuframa) {
  // The check digit over the first eight digits (weights 9 to 2).
  EXPECT_TRUE(VerificaInscricaoSuframa("100625304"));
  EXPECT_TRUE(VerificaInscricaoSuframa("10.0625.304"));
  EXPECT_TRUE(VerificaInscricaoSuframa("200106023"));
  EXPECT_FALSE(VerificaInscricaoSuframa("100625305"));
  EXPECT_FALSE(VerificaInscricaoSuframa("10062530"));
  EXPECT_FALSE(VerificaInscricaoSuframa(""));
}

TEST(Auxiliar, OutrosCodigos) {
  for (const char* Item : {"101", "0101", "108", "201", "716", "1217", "1708", "1724", "4001"})
    EXPECT_TRUE(VerificaItemListaServico(Item)) << Item;
  for (const char* Item : {"100", "109", "301", "714", "1707", "4002", "14.01", "", "abc"})
    EXPECT_FALSE(VerificaItemListaServico(Item)) << Item;

  EXPECT_TRUE(VerificaModeloNfReferenciada(1, 3.10));
  EXPECT_FALSE(VerificaModeloNfReferenciada(2, 3.10));
  EXPECT_TRUE(VerificaModeloNfReferenciada(2, 4.00));
  EXPECT_FALSE(VerificaModeloNfReferenciada(55, 4.00));

  EXPECT_TRUE(VerificaCnpjValido("11.222.333/0001-81"));
  EXPECT_FALSE(VerificaCnpjValido("11.222.333/0001-82"));
  EXPECT_TRUE(VerificaCpfValido("111.444.777-35"));
  EXPECT_FALSE(VerificaCpfValido("111.444.777-36"));
  EXPECT_TRUE(VerificaIeValida("110.042.490.114", "SP"));
  EXPECT_FALSE(VerificaIeValida("110.042.490.115", "SP"));

  EXPECT_TRUE(VerificaSomenteDigitos("0123456789"));
  EXPECT_FALSE(VerificaSomenteDigitos(""));
  EXPECT_FALSE(VerificaSomenteDigitos("12 3"));
  EXPECT_FALSE(VerificaSomenteDigitos("-1"));
  // Read eight bytes at a time: a wrong byte anywhere, the last eight
  // overlapping, bytes just outside "0".."9" and above 0x7F.
  for (const char* Texto : {"1234567/", "12345678:", "123456789012345 ", "0000000000000\xB9",
                            "/12345678901234", "1234567\xF0""12345678"})
    EXPECT_FALSE(VerificaSomenteDigitos(Texto)) << Texto;
  for (const char* Texto :
       {"7", "12345678", "123456789", "35240512345678000195550010000000011000000013"})
    EXPECT_TRUE(VerificaSomenteDigitos(Texto)) << Texto;
}

TEST(Auxiliar, PreparaTextoXml) {
  const struct {
    bool Espacos;
    const char* Texto;
    bool Acentos, Quebras;
    const char* Quebra;
    const char* Esperado;
  } Casos[] = {
      {true, "Ação  & <b>", true, true, ";", "Acao &amp; &lt;b&gt;"},
      {false, "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß", true, false, "",
       "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB"},
      {false, "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ", true, false, "",
       "aaaaaaaceeeeiiiionooooo/0uuuuyby"},
      {false, "nº 5\t€ ☺ ªx", true, false, "", "no 5     ax"},
      {true, "nº 12 – sala 3 — 1ª", true, false, "", "no 12 - sala 3 - 1a"},
      {false, "Ação € ☺", false, false, "", "Ação € ?"},  // Windows-1252 lacks ☺
      {false, "\"a\" 'b'", false, false, "", "&quot;a&quot; &#39;b&#39;"},
      {false, "&amp;", false, false, "", "&amp;amp;"},
      {true, "a     b", false, false, "", "a b"},
      {false, "a     b", false, false, "", "a     b"},
      {false, "a\r\nb\rc\n", false, true, ";", "a;b;c;"},
      {false, "a\r\nb\rc", true, true, "\n", "a\nb\nc"},
      {false, "a\r\nb", false, false, ";", "a\r\nb"},
      {false, " \r\n ", false, true, ";", ""},
      {false, "  texto  ", false, false, "", "texto"},
      {true, "a \n  b", false, true, "", "a  b"},   // blanks joined before the breaks go
      {false, "a\r\r\nb", false, true, ";", "a;;b"},
      {false, "x\xF3\xA0\x81\x81y", false, false, "", "xy"},  // a tag character is dropped
      {true, "a  \xC3\xA9  b", true, false, "", "a e b"},
      {false, "x\xC3", true, false, "", "x"},       // a sequence cut short
      {false, "\xC3(b", false, false, "", "?(b"},  // a lead byte alone
      {false, "\xC1\xA9z", true, false, "", "z"},  // an overlong form
      // Plain runs are read sixteen bytes at a time: what stops one at, before
      // and after the sixteenth byte.
      {true, "abcdefghijklmno&pqrstuvwxyz", true, true, "", "abcdefghijklmno&amp;pqrstuvwxyz"},
      {true, "abcdefghijklmnop&qrstuvwxyz", true, true, "", "abcdefghijklmnop&amp;qrstuvwxyz"},
      {true, "abcdefghijklmnopq<rstuvwxyz", true, true, "", "abcdefghijklmnopq&lt;rstuvwxyz"},
      {true, "abcdefghijklmno  pqrstuvwxyz", true, true, "", "abcdefghijklmno pqrstuvwxyz"},
      {true, "abcdefghijklmnop  qrstuvwxyz", true, true, "", "abcdefghijklmnop qrstuvwxyz"},
      {false, "abcdefghijklmnop  qrstuvwxyz", true, true, "", "abcdefghijklmnop  qrstuvwxyz"},
      {true, "abcdefghijklmnopé qrstuvwxyz", true, true, "", "abcdefghijklmnope qrstuvwxyz"},
      {true, "abcdefghijklmnoçã São João d'Ávila", false, true, "",
       "abcdefghijklmnoçã São João d&#39;Ávila"},
      {true, "abcdefghijklmnoé", true, true, "", "abcdefghijklmnoe"},  // across the sixteenth
      {true, "ééé  ééé   çã", true, true, "", "eee eee ca"},
      // A character made a blank joins the blanks after it.
      {true, "a\t b\xC2\xA0 c", true, true, "", "a b c"},
      {true, "0123456789abcdeé  f\xE2\x80\x99 g", true, true, "", "0123456789abcdee f g"},
      {false, "0123456789abcdeé  f\xE2\x80\x99 g", false, true, "",
       "0123456789abcdeé  f\xE2\x80\x99 g"},
      // Texts shorter than sixteen bytes, read in pieces of four and eight.
      {true, "ab&", true, true, "", "ab&amp;"},
      {true, "abcde<", true, true, "", "abcde&lt;"},
      {true, "abcdefghijk>l", true, true, "", "abcdefghijk&gt;l"},
      {true, "   Parafuso sextavado 3/8 x 2 polegadas   ", true, true, "",
       "Parafuso sextavado 3/8 x 2 polegadas"},
      {true, "                    ", true, true, "", ""},
      {true, "primeira linha com texto\r\nsegunda linha\rterceira\n", true, true, ";",
       "primeira linha com texto;segunda linha;terceira;"},
      {true, "0123456789012345 0123456789012345  0123456789012345", true, true, "",
       "0123456789012345 0123456789012345 0123456789012345"},
      {true, "com \"aspas\" e 'apostrofos' & <tags> no meio de um texto\t\tfim", false, true, "",
       "com &quot;aspas&quot; e &#39;apostrofos&#39; &amp; &lt;tags&gt; "
       "no meio de um texto\t\tfim"},
      // Texts of up to 32 bytes written at once when nothing in them changes.
      {true, "0123456789abcdef0123456789abcdef", true, true, "",
       "0123456789abcdef0123456789abcdef"},
      {true, "0123456789abcdef0123456789abcde ", true, true, "", "0123456789abcdef0123456789abcde"},
      {true, "abcdefghijklmnop ", true, true, "", "abcdefghijklmnop"},
      {true, " abcdefghijklmnop", true, true, "", "abcdefghijklmnop"},
      {true, "abcdefghijklmnopqrstuvwxyz012345<", true, true, "",
       "abcdefghijklmnopqrstuvwxyz012345&lt;"},
      // Texts of 32 bytes and more, read from the text and then from a copy
      // of their last blocks: a letter across the sixteenth byte, a lead
      // byte alone there, an entity and blanks at its end.
      {true, "0123456789abcdeé0123456789abcdef0123456789abcdef", true, true, "",
       "0123456789abcdee0123456789abcdef0123456789abcdef"},
      {true, "0123456789abcdefghijklmnoç0123456789abcdef0123456789", true, true, "",
       "0123456789abcdefghijklmnoc0123456789abcdef0123456789"},
      {true, "0123456789abcde\xC3(0123456789abcdef0123456789abcdef", true, true, "",
       "0123456789abcde (0123456789abcdef0123456789abcdef"},
      {true, "0123456789abcd&  0123456789abcdef0123456789abcdef", true, true, "",
       "0123456789abcd&amp; 0123456789abcdef0123456789abcdef"},
      {true, "0123456789abcdeé\t  0123456789abcdef0123456789abcdef", true, true, "",
       "0123456789abcdee 0123456789abcdef0123456789abcdef"},
      {true, "\xC3\xC3\xA9 x", true, true, "", "e x"},  // a lead byte before a letter
      {true, "  é  ", true, true, "", "e"},
      {false, "São João  é", false, true, "", "São João  é"},
      {true, "x\n", true, true, ";", "x;"},
      {true, "\t\n \n", true, true, ";", ""},  // blanks and line breaks alone give nothing
      // Texts of up to 64 bytes whose only changes are letters, read in
      // blocks of which the last ends at the text's end: letters at the
      // ends, across the blocks and cut short, blanks at the ends and after
      // another, and what else sends them the long way.
      {true, "é", true, true, "", "e"},
      {true, "é", false, true, "", "é"},
      {true, "Comércio de Peças São João Ltda", true, true, "", "Comercio de Pecas Sao Joao Ltda"},
      {true, "Comércio de Peças São João Ltda", false, true, "", "Comércio de Peças São João Ltda"},
      {true, "0123456789abcdef0123456789abcdef0123456789abcdeé", true, true, "",
       "0123456789abcdef0123456789abcdef0123456789abcdee"},
      {true, "0123456789abcdef0123456789abcdef0123456789abcdeé", false, true, "",
       "0123456789abcdef0123456789abcdef0123456789abcdeé"},
      {true, "Ç0123456789abcdef0123456789abcdef0123456789abcdef0123456789abé", true, true, "",
       "C0123456789abcdef0123456789abcdef0123456789abcdef0123456789abe"},
      {true, "0123456789abcdef0123456789abcdeé0123", true, true, "",
       "0123456789abcdef0123456789abcdee0123"},
      {true, "0123456789abcdef0123456789abcdef0123456789abcdeé0123456", true, true, "",
       "0123456789abcdef0123456789abcdef0123456789abcdee0123456"},
      {true, "0123456789abcdef0123456789abcdef0123456789abcdeé0123456", false, true, "",
       "0123456789abcdef0123456789abcdef0123456789abcdeé0123456"},
      {true, "0123456789abcdef0123456789abcdef\xC3", true, true, "",
       "0123456789abcdef0123456789abcdef"},
      {true, "0123456789abcdef0123456789abcdef\xC3", false, true, "",
       "0123456789abcdef0123456789abcdef?"},
      {true, "abcdefghijklmnopqé", true, true, "", "abcdefghijklmnopqe"},  // a run past a block
      {true, "éabcdefghijklmnopqéabcdefghijklmnopé", true, true, "",
       "eabcdefghijklmnopqeabcdefghijklmnope"},
      {true, "São João ", true, true, "", "Sao Joao"},
      {false, "São  João", true, true, "", "Sao  Joao"},
      {true, "São  João", true, true, "", "Sao Joao"},
      {true, "São & João", true, true, "", "Sao &amp; Joao"},
      {true, "Šão", false, true, "", "Šão"},
      {true, "Šão", true, true, "", "ao"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(PreparaTextoXml(C.Espacos, C.Texto, C.Acentos, C.Quebras, C.Quebra), C.Esperado);
  }
}

TEST(Auxiliar, PreparaTextoXmlLongo) {
  // Longer texts, read a block at a time: letters kept or made plain across
  // many blocks, and runs of blanks longer than several blocks.
  std::string Nomes, Plano;
  for (int I = 0; I < 9; ++I) {
    Nomes += "São João ";
    Plano += "Sao Joao ";
  }
  const std::string Brancos(100, ' ');
  const struct {
    bool Espacos;
    std::string Texto;
    bool Acentos;
    std::string Esperado;
  } Casos[] = {
      {true, Nomes, true, Plano.substr(0, Plano.size() - 1)},
      {true, Nomes, false, Nomes.substr(0, Nomes.size() - 1)},
      {true, "a" + Brancos + "b", true, "a b"},
      {false, "a" + Brancos + "b", true, "a" + Brancos + "b"},
      {true, "é" + Brancos + Nomes, true, "e " + Plano.substr(0, Plano.size() - 1)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(PreparaTextoXml(C.Espacos, C.Texto, C.Acentos, true, ""), C.Esperado);
  }
}

// The two parts of the free text writer: the short text that is only
// copied (its letters made plain or kept), refused otherwise, and the
// general writer, each writing what PreparaTextoXml writes.
TEST(Auxiliar, TextoXmlSimplesOuGeral) {
  const std::string Bloco = "0123456789abcdef";
  const struct {
    std::string Texto;
    bool Simples;  // with both options on
  } Casos[] = {
      {"a", true},
      {"é", true},
      {"Parafuso sextavado 3/8 x 2", true},
      {"Comércio de Peças São João Ltda", true},
      {Bloco + "é", true},
      {Bloco.substr(1) + "é", true},  // a letter across the sixteenth byte
      {Bloco + Bloco + "ç" + Bloco.substr(2), true},
      {"ç" + Bloco + Bloco + Bloco + Bloco.substr(0, 12) + "ã", true},  // 64 bytes
      {Bloco + Bloco + Bloco + Bloco, true},
      {"é" + Bloco + "é" + Bloco + "é" + Bloco + "é", true},
      {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß", true},
      {"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ", true},
      {" a", false},
      {"a ", false},
      {"São  João", false},
      {"a&b", false},
      {"a\tb", false},
      {"a\nb", false},
      {"a\x7F", false},
      {"x\xC3", false},
      {Bloco + Bloco + "\xC3", false},
      {Bloco + Bloco + Bloco + "\xC3", false},
      {"\xC3(b", false},
      {"\xC3\xC3\xA9", false},
      {"Šão", false},
      {"€ 5", false},
      {"\xC2\xA0x", false},
  };
  for (const auto& C : Casos)
    for (const bool Espacos : {true, false})
      for (const bool Acentos : {true, false}) {
        SCOPED_TRACE(C.Texto + (Espacos ? " espacos" : "") + (Acentos ? " acentos" : ""));
        const std::string Esperado = PreparaTextoXml(Espacos, C.Texto, Acentos, true, ";");
        std::string Escrito(BlocosXml::LugarTextoXmlSimples, '\0');
        const char* Fim =
            BlocosXml::EscreveTextoXmlSimples(Escrito.data(), C.Texto, Espacos, Acentos);
        // Two blanks in a row are written as they stand without RetirarEspacos.
        EXPECT_EQ(Fim != nullptr, C.Simples || (!Espacos && C.Texto == "São  João"));
        if (Fim) {
          EXPECT_EQ(std::string_view(Escrito.data(), Fim - Escrito.data()), Esperado);
        }
        Escrito.assign(TamanhoMaximoTextoXml(C.Texto, ";"), '\0');
        Fim = EscreveTextoXmlGeral(Escrito.data(), Espacos, C.Texto, Acentos, true, ";");
        EXPECT_EQ(std::string_view(Escrito.data(), Fim - Escrito.data()), Esperado);
      }
}

TEST(Auxiliar, EscapaTextoXml) {
  // Read sixteen bytes at a time while sixteen remain: entities before, at
  // and after the sixteenth byte, several in one block, and the bytes of
  // other characters as they are.
  const struct {
    const char* Texto;
    const char* Esperado;
  } Casos[] = {
      {"", ""},
      {"a<b", "a&lt;b"},
      {"0123456789abcde&", "0123456789abcde&amp;"},
      {"0123456789abcdef&", "0123456789abcdef&amp;"},
      {"0123456789abcdefg\"h", "0123456789abcdefg&quot;h"},
      {"<>&\"'<>&\"'<>&\"'<>",
       "&lt;&gt;&amp;&quot;&#39;&lt;&gt;&amp;&quot;&#39;&lt;&gt;&amp;&quot;&#39;&lt;&gt;"},
      {"Comércio 'São João' & <Peças> Ltda",
       "Comércio &#39;São João&#39; &amp; &lt;Peças&gt; Ltda"},
      {"\t\r\n\x7F\x01 0123456789abcdef", "\t\r\n\x7F\x01 0123456789abcdef"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(EscapaTextoXml(C.Texto), C.Esperado);
  }
}

TEST(Auxiliar, DecodificaTextoXml) {
  const struct {
    const char* Texto;
    const char* Esperado;
  } Casos[] = {
      {"<![CDATA[a<b]]>", "a<b"},
      {" <![CDATA[ &amp; ]]> ", "&amp;"},
      {"a &lt;b&gt; &quot;c&quot; &#39;d&#39; &amp; e", "a <b> \"c\" 'd' & e"},
      {"&amp;lt;", "&lt;"},  // each entity decoded once
      {"&lt;ABC&gt; P&amp;amp;D", "<ABC> P&amp;D"},
      {"&apos;a&#227;o&#39; &#0; &#65", "'aão' &#0; &#65"},
      {"p&#xE3;o &#xE3;", "pão ã"},
      {"&#x41;&#x4142;", "AAB"},
      {"&#xZZ;", "ZZ"},
      {"&#x41", "&#x41"},
      {"  nada  ", "nada"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(DecodificaTextoXml(C.Texto), C.Esperado);
  }
}

TEST(Auxiliar, TextosEListas) {
  EXPECT_TRUE(VerificaTagNaLista("infNFe", "|det|inf|"));
  EXPECT_TRUE(VerificaTagNaLista("det", "|det|"));
  EXPECT_FALSE(VerificaTagNaLista("de", "|det|"));
  EXPECT_FALSE(VerificaTagNaLista("x", "||"));
  EXPECT_FALSE(VerificaTagNaLista("", "|a|"));

  EXPECT_EQ(LocalizaAPartirDe("a", "banana", 1), 2u);
  EXPECT_EQ(LocalizaAPartirDe("a", "banana", 3), 4u);
  EXPECT_EQ(LocalizaAPartirDe("a", "banana", 7), 0u);
  EXPECT_EQ(LocalizaAPartirDe("o", "pãoão", 3), 3u);  // characters, not bytes
  EXPECT_EQ(LocalizaAPartirDe("ão", "pãoão", 3), 4u);
  EXPECT_EQ(LocalizaAPartirDe("x", "banana", 1), 0u);
  EXPECT_EQ(LocalizaAPartirDe("a", "banana", 0), 0u);

  EXPECT_EQ(PreencheComZerosAEsquerda(42, 5), "00042");
  EXPECT_EQ(PreencheComZerosAEsquerda(123456, 3), "456");
  EXPECT_EQ(PreencheComZerosAEsquerda(7, 1), "7");
  EXPECT_EQ(PreencheComZerosAEsquerda(7, 0), "");

  EXPECT_EQ(EscolheValorVariante(true, 1, 2), 1);
  EXPECT_EQ(EscolheValorVariante<std::string>(false, "a", "b"), "b");
}

// A file is read up to the limit and refused past it; a missing one is none.
TEST(Auxiliar, ArquivoAlemDoLimiteRecusado) {
  const std::string Arquivo = (std::filesystem::current_path() / "limite.xml").string();
  std::ofstream(Arquivo, std::ios::binary) << std::string(1000, 'x');
  EXPECT_EQ(LeArquivoSeExistir(Arquivo, 1000).value_or("").size(), 1000u);
  try {
    LeArquivoSeExistir(Arquivo, 999);
    ADD_FAILURE() << "aceitou o arquivo longo";
  } catch (const EInOutError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Arquivo " + Arquivo + " maior que o limite de 999 bytes.");
  }
  EXPECT_FALSE(LeArquivoSeExistir(Arquivo + ".falta", 999));
}
