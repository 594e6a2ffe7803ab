#include "Lib/core/LibFuncoesDocumentos.h"

#include <gtest/gtest.h>

namespace {

TEST(LibFuncoesDocumentos, ConfereOsDigitos) {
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
      {ValidaCpf, "111.444.777-35", true},
      {ValidaCpf, "327.861.067-97", false},
      {ValidaCpf, "111.444.777-36", false},
      {ValidaCpf, "11144477735", false},
      {ValidaCpf, "111.444.777-3a", false},
      {ValidaCpf, "000.000.000-00", true},  // the rule alone
      {ValidaPis, "120.12345.67-2", true},
      {ValidaPis, "123.45678.90-0", true},   // remainder 0
      {ValidaPis, "120.12345.67-3", false},
      {ValidaPis, "120.00000.00-0", false},  // remainder 1: no digit is right
      {ValidaPis, "120.00000.00-8", false},
      {ValidaPis, "12012345672", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(C.Valida(C.Numero), C.Valido);
  }
}

}  // namespace
