// The invoice helper rules without a window: the macros' scan, the literals,
// MD5 against RFC 1321 and the openssl program, the digital authentication
// and the address check.
#include "regras/faturamento/RotinasNota.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace RRN = RegrasRotinasNota;

TEST(RotinasNota, MacrosTrocadasDaEsquerdaParaADireita) {
  const struct {
    std::string Texto, Esperado;
    // Fim is false when an opening mark has no closing one. The text from that mark on is kept as
    // it was, while the macros before it are already replaced.
    bool Fim;
  } Casos[] = {
      {"Sem macros", "Sem macros", true},
      {"[[]]", "", true},
      {"a[[  ]]b", "ab", true},
      {"Tributos: [[X]]", "Tributos: <X>", true},
      {"[[A]] e [[B]].", "<A> e <B>.", true},
      {"Início [[A", "Início [[A", false},
      {"[[A]] e [[B", "<A> e [[B", false},
  };
  for (const auto& C : Casos) {
    // The callback puts its argument between angle brackets, which makes visible what it received.
    // The blank macros expect an empty text and not "<>", so they must not be replaced by the
    // callback's result.
    const RRN::TMacrosExpandidas E = RRN::ExpandeMacros(C.Texto, [](const std::string& X) { return "<" + X + ">"; });
    EXPECT_EQ(E.Texto, C.Esperado) << C.Texto;
    EXPECT_EQ(E.FimEncontrado, C.Fim) << C.Texto;
  }
}

TEST(RotinasNota, LiteraisDoInterpretador) {
  // The number literals are meant for the interpreter and not for the reader: a decimal point, two
  // decimals and no thousands separator.
  EXPECT_EQ(RRN::LiteralNumero(298.78L), "298.78");
  EXPECT_EQ(RRN::LiteralNumero(1234567.5L), "1234567.50");
  EXPECT_EQ(RRN::LiteralNumero(0), "0.00");
  EXPECT_EQ(RRN::LiteralTexto("SP"), "\"SP\"");
  // The result agrees with 30 over 50 + 100 - 30 = 120, which is 25%.
  EXPECT_EQ(RRN::LiteralPercentualImpostos(30, 50, 100, 30), "25.00");
  // Here the same sum is 0 + 100 - 100 = 0, so the division is avoided and a plain "0" comes back,
  // without decimals. A first value of 0 gives the same text.
  EXPECT_EQ(RRN::LiteralPercentualImpostos(30, 0, 100, 100), "0");
  EXPECT_EQ(RRN::LiteralPercentualImpostos(0, 50, 100, 30), "0");
}

// Gives a second opinion on the digest from the openssl program. It returns an empty text when the
// program gives no line, so the comparison fails instead of passing unnoticed.
std::string DigestoOpenssl(const std::string& Bytes) {
  const auto Arquivo = std::filesystem::temp_directory_path() / "rotinas_nota_md5.bin";
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before openssl opens it. Binary mode keeps them unchanged.
  std::ofstream(Arquivo, std::ios::binary) << Bytes;
  FILE* Saida = popen(("openssl dgst -md5 -r " + Arquivo.string()).c_str(), "r");
  char Linha[256] = {};
  const bool Leu = Saida && fgets(Linha, sizeof Linha, Saida);
  if (Saida) pclose(Saida);
  std::filesystem::remove(Arquivo);
  // With -r the digest comes first on the line and the file name after it, so the first 32
  // characters are the whole MD5 in hexadecimal.
  return Leu ? std::string(Linha).substr(0, 32) : "";
}

TEST(RotinasNota, Md5DaRfc1321EDoOpenssl) {
  const std::map<std::string, std::string> Rfc = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [Texto, Hex] : Rfc) {
    EXPECT_EQ(RRN::CalculaMD5Hex(Texto), Hex) << Texto;
    // Checking openssl against the same table shows that the helper itself works, so its answer
    // can be relied on for the text below that has no known digest.
    EXPECT_EQ(DigestoOpenssl(Texto), Hex) << Texto;
  }
  // One byte per character in Windows-1252: "ção" hashes the bytes E7 E3 6F.
  EXPECT_EQ(RRN::CalculaMD5Hex("ção"), DigestoOpenssl("\xE7\xE3o"));
  // These three bytes are one UTF-8 character with no place in Windows-1252. It must be reported,
  // because hashing a substitute would give a digest for another text.
  EXPECT_THROW(RRN::CalculaMD5Hex("\xE2\x82\xB9"), std::invalid_argument);  // a rupee sign
}

TEST(RotinasNota, AutenticacaoDigitalDaEmpresaEDaPessoa) {
  const struct {
    // The first flag chooses the document: the 14 digits of the CNPJ, or the CPF's 11 digits with
    // three zeros in front. After it come the number in 9 digits and three amounts in cents, 12
    // digits each, so 1234.56 is written 000000123456.
    RRN::TDadosAutenticacao Dados;
    std::string Texto, Autenticacao;
  } Casos[] = {
      {{true, "12.345.678/0001-95", "", 123, 1234.56L, 1000.00L, 180.00L},
       "12345678000195000000123000000123456000000100000000000018000",
       "3d4c.c7e1.5ac8.a128.85bd.ec53.e3d4.1f0c"},
      {{false, "12.345.678/0001-95", "123.456.789-09", 987654321, 12.34L, 0, 0},
       "00012345678909987654321000000001234000000000000000000000000",
       "7a9b.f5cd.faad.03e4.9fda.6330.c93b.4e73"},
  };
  for (const auto& C : Casos) {
    EXPECT_EQ(RRN::TextoAutenticacaoDigital(C.Dados), C.Texto);
    // The fixed length is 14 + 9 + 3 x 12 = 59. The fields have no separators, so a field of
    // another width would shift all those after it.
    EXPECT_EQ(RRN::TextoAutenticacaoDigital(C.Dados).size(), 59u);
    // The authentication is shown as 32 hexadecimal digits in eight groups of four, joined by
    // points.
    EXPECT_EQ(RRN::AutenticacaoDigital(C.Dados), C.Autenticacao);
  }
}

TEST(RotinasNota, CampoDeEnderecoVazio) {
  const struct {
    // The field's name decides what counts as empty, and its case does not matter. A municipality
    // code of 0 is empty, and so is a CEP or CNPJEntrega with only its mask. In UF the same "-"
    // counts as content.
    const char* Campo;
    const char* Valor;
    bool Vazio;
  } Casos[] = {
      {"CodigoMunicipio", "0", true},   {"CODIGOMUNICIPIO", "", true}, {"CodigoMunicipio", "3550308", false},
      {"CEP", "     -   ", true},       {"CEP", "01001-000", false},  {"CNPJEntrega", "  .   .   /    -  ", true},
      {"CNPJEntrega", "12.345.678/0001-95", false},                    {"Endereco", "   ", true},
      {"Endereco", "Rua A", false},     {"UF", "-", false},
  };
  for (const auto& C : Casos) EXPECT_EQ(RRN::CampoEnderecoVazio(C.Campo, C.Valor), C.Vazio) << C.Campo << C.Valor;
}

TEST(RotinasNota, EnderecoComecadoPorQualquerParte) {
  const struct {
    std::map<std::string, std::string> Campos;
    // The type matters for CNPJEntrega: by itself it starts an address of type 4 or 5, but not of
    // type 2 or 6. The other filled fields listed start one under the types shown with them.
    int Tipo;
    bool Iniciado;
  } Casos[] = {
      {{}, 2, false},
      {{{"CEP", "     -   "}, {"CodigoMunicipio", "0"}}, 4, false},
      {{{"UF", "SP"}}, 2, true},
      {{{"CodigoMunicipio", "3550308"}}, 6, true},
      {{{"CEP", "01001-000"}}, 2, true},
      {{{"Complemento", "fundos"}}, 2, true},
      {{{"CNPJEntrega", "12.345.678/0001-95"}}, 4, true},
      {{{"CNPJEntrega", "12.345.678/0001-95"}}, 5, true},
      {{{"CNPJEntrega", "12.345.678/0001-95"}}, 2, false},
      {{{"CNPJEntrega", "12.345.678/0001-95"}}, 6, false},
  };
  for (const auto& C : Casos) {
    // Stands in for the form's fields. One that is not in the map reads as an empty text, so each
    // case lists only what was filled in.
    const auto Valor = [&](const std::string& Campo) {
      const auto I = C.Campos.find(Campo);
      return I == C.Campos.end() ? std::string() : I->second;
    };
    EXPECT_EQ(RRN::EnderecoIniciado(Valor, C.Tipo), C.Iniciado) << C.Tipo;
  }
}

}  // namespace
