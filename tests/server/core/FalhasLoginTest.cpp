#include "server/core/FalhasLogin.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(FalhasLogin, AtrasoDobraAteOLimite) {
  const struct {
    int Falhas;
    milliseconds Atraso;
  } Casos[] = {{0, milliseconds(0)},    {1, milliseconds(250)},  {2, milliseconds(500)},
               {3, milliseconds(1000)}, {6, milliseconds(8000)}, {50, milliseconds(8000)}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Falhas);
    EXPECT_EQ(AtrasoFalhasLogin(C.Falhas), C.Atraso);
  }
}

TEST(FalhasLogin, ContaPorNomeEPorConexao) {
  TFalhasLogin F;
  EXPECT_EQ(F.RegistraFalha("joao", 1), milliseconds(250));
  // The same name in other letters and blanks, from another connection.
  EXPECT_EQ(F.RegistraFalha(" JOAO ", 1), milliseconds(500));
  EXPECT_EQ(F.Falhas("Joao"), 2);
  // A connection that failed more than the name counts its own.
  EXPECT_EQ(F.RegistraFalha("MARIA", 3), milliseconds(1000));
  F.RegistraSucesso("joao");
  EXPECT_EQ(F.Falhas("JOAO"), 0);
  EXPECT_EQ(F.Falhas("MARIA"), 1);
}

}  // namespace
