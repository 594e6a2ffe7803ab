/*
 * Checks the validators of CNPJ, CPF and PIS numbers, which want the printed form with its
 * punctuation in place as well as correct check digits. One table drives all three through a
 * function pointer; a second test joins the PIS formatter to its validator.
 */
#include "Lib/core/LibFuncoesDocumentos.h"

#include <gtest/gtest.h>

#include "platform/base/Documentos.h"

namespace {

TEST(LibFuncoesDocumentos, ConfereOsDigitos) {
  // Worked example for 641.47749.09-0: the weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 give a sum of 232,
  // and 232 mod 11 is 1. Then 11 - 1 = 10 does not fit in one digit, so the digit is 0.
  const struct {
    bool (*Valida)(const std::string&);
    const char* Numero;
    bool Valido;
  } Casos[] = {
      {ValidaCnpj, "11.222.333/0001-81", true},
      {ValidaCnpj, "11.222.333/0001-91", false},  // first digit wrong
      {ValidaCnpj, "11.222.333/0001-82", false},  // second digit wrong
      {ValidaCnpj, "11222333000181", false},      // without the picture
      {ValidaCnpj, "11.222.333/0001-8", false},
      {ValidaCnpj, "11-222.333/0001.81", false},  // literals out of place
      {ValidaCnpj, "12.ABC.345/01DE-35", true},   // alphanumeric
      {ValidaCnpj, "12.ABC.345/01DE-34", false},
      {ValidaCnpj, "12.abc.345/01de-35", false},  // the edit upper-cases
      {ValidaCnpj, "00.000.000/0000-00", false},
      {ValidaCpf, "111.444.777-35", true},
      {ValidaCpf, "327.861.067-97", false},
      {ValidaCpf, "111.444.777-36", false},
      {ValidaCpf, "11144477735", false},
      {ValidaCpf, "111.444.777-3a", false},
      {ValidaCpf, "000.000.000-00", false},  // one digit repeated
      {ValidaCpf, "111.111.111-11", false},
      {ValidaPis, "120.12345.67-2", true},
      {ValidaPis, "123.45678.90-0", true},   // remainder 0
      {ValidaPis, "120.12345.67-3", false},
      {ValidaPis, "120.00000.00-0", false},  // the digit is 4
      {ValidaPis, "641.47749.09-0", true},   // remainder 1 gives 0
      {ValidaPis, "641.47749.09-1", false},
      {ValidaPis, "123.45678.91-9", true},
      {ValidaPis, "120.00000.00-8", false},
      {ValidaPis, "12012345672", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(C.Valida(C.Numero), C.Valido);
  }
}

// The printed form of any eleven digits is the form the check reads.
TEST(LibFuncoesDocumentos, PisFormatadoSeValida) {
  // Eleven zeros pass here: the sum is 0 and so is the digit. Repeated digits are refused for a
  // CPF but not for a PIS.
  const struct {
    const char* Digitos;
    bool Valido;
  } Casos[] = {
      {"12345678919", true},  {"64147749090", true},  {"12054257437", true},
      {"12054257438", false}, {"00000000000", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitos);
    const std::string Formatado = FormataPis(C.Digitos);
    // Eleven digits plus two points and a hyphen.
    EXPECT_EQ(Formatado.size(), 14u);
    EXPECT_EQ(ValidaPis(Formatado), C.Valido);
  }
  EXPECT_EQ(FormataPis("12345678919"), "123.45678.91-9");
}

}  // namespace
