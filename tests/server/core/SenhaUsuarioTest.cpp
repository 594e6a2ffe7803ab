#include "server/core/SenhaUsuario.h"

#include <gtest/gtest.h>

// The login forms send the password in upper case; one given in another
// case when it was stored (the administrator's, by the database tool) still
// matches what the user types.
TEST(SenhaUsuario, GuardadaEConferidaEmMaiusculasSemBrancos) {
  const std::string Guardado = HashSenhaUsuario("  Ação123 ", 1000);
  EXPECT_EQ(Guardado.find("Ação"), std::string::npos);
  EXPECT_EQ(Guardado.find("AÇÃO"), std::string::npos);
  for (const char* Digitada : {"AÇÃO123", "ação123", " AÇÃO123\t"}) {
    SCOPED_TRACE(Digitada);
    EXPECT_TRUE(ConfereSenhaUsuario(Digitada, Guardado));
  }
  for (const char* Errada : {"ACAO123", "AÇÃO 123", "AÇÃO12", ""}) {
    SCOPED_TRACE(Errada);
    EXPECT_FALSE(ConfereSenhaUsuario(Errada, Guardado));
  }
}
