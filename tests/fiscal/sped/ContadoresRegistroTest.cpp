#include <gtest/gtest.h>

#include <string>

#include "fiscal/sped/SPED.h"

// Codes that share their place in the index, others of two, three or five
// bytes and one listed twice: each code keeps its own count, the first of a
// repeated code takes it, and a code of no counter reads 0.
TEST(ContadoresRegistro, CadaCodigoComSuaContagem) {
  const std::initializer_list<std::string_view> Codigos = {
      "C100", "C101", "C102", "C103", "C104", "C105", "C106", "C107", "C108", "C109", "C110",
      "C111", "C112", "C113", "C114", "C115", "C116", "C117", "C118", "C119", "C120", "C121",
      "C122", "C123", "C124", "C125", "C126", "C127", "C128", "C129", "C130", "C131", "C132",
      "C133", "C134", "C135", "C136", "C137", "C138", "C139", "C140", "C141", "C142", "C143",
      "C144", "C145", "C146", "C147", "C148", "C149", "C150", "C151", "C152", "C153", "C154",
      "C155", "C156", "C157", "C158", "C159", "C160", "C161", "C162", "C163", "X1", "Y12",
      "Z1234", "C100"};
  TContadoresRegistro C(Codigos);
  int Soma = 0;
  for (const std::string_view Codigo : Codigos) C[Codigo] += ++Soma;
  int Esperado = 0;
  for (const std::string_view Codigo : Codigos) {
    ++Esperado;
    if (Codigo == "C100")
      EXPECT_EQ(C.Valor(Codigo), 1 + Soma);
    else
      EXPECT_EQ(C.Valor(Codigo), Esperado) << Codigo;
  }
  for (const std::string_view Outro : {"C164", "C10", "X", "Z123", "Y123"})
    EXPECT_EQ(C.Valor(Outro), 0) << Outro;
}
