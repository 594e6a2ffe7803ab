/*
 * Compares the formatters of tax ids, cheque and plate numbers, postal codes, telephones and free
 * masks with tables of input and expected text. Formatters that take a single text go through one
 * shared runner; those with a second argument walk a local table of their own.
 */
#include "fiscal/core/Formatacao.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoFormato {
  const char* Entrada;
  const char* Saida;
};

void Confere(std::string (*Formata)(std::string_view), std::initializer_list<CasoFormato> Casos) {
  for (const CasoFormato& C : Casos) {
    SCOPED_TRACE(C.Entrada);
    EXPECT_EQ(Formata(C.Entrada), C.Saida);
  }
}

}  // namespace

TEST(Formatacao, CpfCnpjECaepf) {
  // Literals and letters are dropped, the first eleven digits kept and zeros added on the left:
  // "1114447773512" loses its final 12, and "1" becomes 000.000.000-01.
  Confere(FormataCpfPreenchido, {{"11144477735", "111.444.777-35"},
                                 {"1", "000.000.000-01"},
                                 {"111.444.777-35x", "111.444.777-35"},
                                 {"1114447773512", "111.444.777-35"}});
  Confere(FormataCnpjPreenchido, {{"11222333000181", "11.222.333/0001-81"},
                                  {"123456789012345", "12.345.678/9012-34"},
                                  {"12abc34501de35", "12.ABC.345/01DE-35"},
                                  {"CNPJ 11.222.333/0001-81", "11.222.333/0001-81"},
                                  {"", "00.000.000/0000-00"}});
  Confere(FormataCaepf, {{"12345678901242", "123.456.789/012-42"}, {"103", "000.000.000/001-03"}});
  // The count of what is left picks the mask: twelve digits are still a CPF, cut to eleven, and
  // fourteen a CNPJ. "CPF11144477735" also has fourteen characters but stays a CPF. Without a
  // digit the result is empty, not a mask of zeros.
  Confere(FormataCnpjOuCpf, {{"12.345.678/0001-95", "12.345.678/0001-95"},
                             {"", ""},
                             {"abc", ""},
                             {"123", "000.000.001-23"},
                             {"123456789012", "123.456.789-01"},
                             {"11144477735", "111.444.777-35"},
                             {"12ABC34501DE35", "12.ABC.345/01DE-35"},
                             {"CPF11144477735", "111.444.777-35"}});
}

TEST(Formatacao, PisChequeEPlaca) {
  Confere(FormataPis, {{"12345678919", "123.45678.91-9"},
                       {"12345678901", "123.45678.90-1"},
                       {" 1234 ", "000.00001.23-4"},
                       {"641.47749.09-0", "641.47749.09-0"}});
  Confere(FormataNumeroCheque, {{"1234567", "123456-7"}, {"12", "000001-2"}, {"12345679", "123456-7"}});
  Confere(FormataPlaca, {{"  abc1d23 ", "ABC-1D23"}, {"abc1234", "ABC-1234"}, {"AB", "AB-"}});
  Confere(FormataSuframa, {{" 10.158 ", " 10.158 "}});
}

TEST(Formatacao, Cep) {
  // Four or five digits are the start of a code, so "1310" becomes 01310 and gains 000 on the
  // right; seven are a whole code without its leading zero.
  Confere(FormataCepPreenchido, {{"1310", "01310-000"},
                                 {"13101", "13101-000"},
                                 {"1310100", "01310-100"},
                                 {"01310-100", "01310-100"},
                                 {"123456789", "12345-678"},
                                 {"", "00000-000"}});
  EXPECT_EQ(FormataCepNumerico(1310100), "01310-100");
  EXPECT_EQ(FormataCepNumerico(13101), "13101-000");
}

TEST(Formatacao, TelefonePorTamanho) {
  // An 0800 number ignores the area code given apart, a trunk zero as in 011 is dropped, and seven
  // digits are padded to eight. Zeros alone give an empty text even with an area code.
  const struct {
    const char* Telefone;
    const char* DDD;
    const char* Saida;
  } Casos[] = {
      {"0800 123 4567", "11", "0800-123-4567"},
      {"0800 123 4567", "", "0800-123-4567"},
      {"98765-4321", "11", "(11)98765-4321"},
      {"98765-4321", "", "98765-4321"},
      {"3322-1100", "", "3322-1100"},
      {"3322-1100", "11", "(11)3322-1100"},
      {"(011) 3322-1100", "", "(11)3322-1100"},
      {"1133221100", "", "(11)3322-1100"},
      {"11987654321", "", "(11)98765-4321"},
      {"55 11 3322 1100", "", "+55(11)3322-1100"},
      {"+55 (11) 98765-4321", "", "+55(11)98765-4321"},
      {"55 011 98765 4321", "", "+55(11)98765-4321"},
      {"1234567", "", "0123-4567"},
      {"0", "11", ""},
      {"000", "11", ""},
      {"", "11", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Telefone) + " / " + C.DDD);
    EXPECT_EQ(FormataTelefonePorTamanho(C.Telefone, C.DDD), C.Saida);
  }
}

TEST(Formatacao, MascaraDinamica) {
  // The asterisks are filled from the right: missing places become zeros and the excess on the
  // left is lost, so "1234567" keeps 34567. Accented letters take one place each.
  const struct {
    const char* Valor;
    const char* Mascara;
    const char* Saida;
  } Casos[] = {
      {"12345", "**.***", "12.345"},
      {"45", "**.***", "00.045"},
      {"1234567", "**.***", "34.567"},
      {" 12 ", "**-**", "00-12"},
      {"ação", "*-***", "a-ção"},
      {"", "(**)", "(00)"},
      {"123", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " / " + C.Mascara);
    EXPECT_EQ(AplicaMascaraDinamica(C.Valor, C.Mascara), C.Saida);
  }
}
