#include "platform/base/Documentos.h"

#include <gtest/gtest.h>

namespace {

// The Receita's published example and numbers worked out by hand: each
// character weighs its code minus 48, 'A' is 17.
TEST(Documentos, DigitosDoCnpjAlfanumerico) {
  const struct {
    const char* Base;
    const char* Digitos;
  } Casos[] = {
      {"12ABC34501DE", "35"}, {"ABCDEFGHIJKL", "80"}, {"Z1Y2X3W40001", "03"},
      {"00000000000A", "04"}, {"AB12CD340001", "84"}, {"112223330001", "81"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Base);
    EXPECT_EQ(DigitosCnpj(C.Base), C.Digitos);
    EXPECT_TRUE(CnpjConfere(std::string(C.Base) + C.Digitos));
  }
}

TEST(Documentos, ConfereOCnpj) {
  const struct {
    const char* Cnpj;
    bool Valido;
  } Casos[] = {
      {"12ABC34501DE35", true},   {"12ABC34501DE36", false},  // second digit wrong
      {"12ABC34501DE45", false},  {"12ABD34501DE35", false},  // a letter changed
      {"12abc34501de35", false},  // the check reads upper case
      {"12ABC34501DEA5", false},  // the check digits are digits
      {"12ÀBC34501DE35", false},  {"12ABC34501DE3", false},
      {"11222333000181", true},   {"00000000000000", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cnpj);
    EXPECT_EQ(CnpjConfere(C.Cnpj), C.Valido);
  }
}

TEST(Documentos, CaracteresDoCnpj) {
  EXPECT_EQ(CaracteresCnpj("12.abc.345/01de-35"), "12ABC34501DE35");
  EXPECT_EQ(CaracteresCnpj(" 11.222.333/0001-81 "), "11222333000181");
}

// A CNPJ keeps its letters; any other document, its digits only.
TEST(Documentos, CaracteresDoCpfOuCnpj) {
  const struct {
    const char* Documento;
    const char* Esperado;
  } Casos[] = {
      {"12.abc.345/01de-35", "12ABC34501DE35"}, {"11.222.333/0001-81", "11222333000181"},
      {"123.456.789-09", "12345678909"},        {"1234567890123", "1234567890123"},
      {"12ABC34501DE3", "12345013"},            {"", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    EXPECT_EQ(CaracteresCpfCnpj(C.Documento), C.Esperado);
  }
}

TEST(Documentos, ConfereOCpf) {
  const struct {
    const char* Cpf;
    bool Valido;
  } Casos[] = {
      {"11144477735", true},  {"52998224725", true},   {"11144477734", false},
      {"11111111111", false},  // its digits are right, but one digit repeated is no CPF
      {"00000000000", false}, {"1114447773A", false},  {"1114447773", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cpf);
    EXPECT_EQ(CpfConfere(C.Cpf), C.Valido);
  }
  EXPECT_EQ(DigitosCpf("111444777"), "35");
}

}  // namespace
