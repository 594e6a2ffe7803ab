#include "platform/crypto/HashSenha.h"

#include <gtest/gtest.h>

namespace {

// Few iterations keep the tests quick; the count travels in the text.
constexpr int Poucas = 1000;

}  // namespace

TEST(HashSenha, ConfereASenhaCertaERecusaAsOutras) {
  const std::string Guardado = GeraHashSenha("Segredo ção", Poucas);
  EXPECT_EQ(Guardado.rfind("pbkdf2-sha256$1000$", 0), 0u) << Guardado;
  EXPECT_EQ(Guardado.find("Segredo"), std::string::npos);
  EXPECT_TRUE(ConfereHashSenha("Segredo ção", Guardado));
  for (const char* Errada : {"segredo ção", "Segredo cao", "Segredo ção ", "", "Segredo"}) {
    SCOPED_TRACE(Errada);
    EXPECT_FALSE(ConfereHashSenha(Errada, Guardado));
  }
}

TEST(HashSenha, DuasVezesAMesmaSenhaDaoTextosDiferentes) {
  const std::string A = GeraHashSenha("mesma", Poucas), B = GeraHashSenha("mesma", Poucas);
  EXPECT_NE(A, B);
  EXPECT_TRUE(ConfereHashSenha("mesma", A));
  EXPECT_TRUE(ConfereHashSenha("mesma", B));
}

TEST(HashSenha, OPadraoUsaMuitasIteracoes) {
  const std::string Guardado = GeraHashSenha("padrão");
  EXPECT_EQ(Guardado.rfind("pbkdf2-sha256$" + std::to_string(IteracoesHashSenha) + "$", 0), 0u);
  EXPECT_TRUE(ConfereHashSenha("padrão", Guardado));
}

// A stored text that is not whole and of this scheme never lets anyone in.
TEST(HashSenha, TextoGuardadoAlteradoNuncaConfere) {
  const std::string Bom = GeraHashSenha("x", Poucas);
  const size_t Ultimo = Bom.rfind('$');
  std::string HashTrocado = Bom;
  HashTrocado.back() = HashTrocado.back() == '0' ? '1' : '0';
  const std::string Casos[] = {
      "",
      "x",
      Bom.substr(0, Ultimo),                                    // no hash
      Bom + "$00",                                              // a field too many
      "pbkdf2-sha1" + Bom.substr(Bom.find('$')),                // another scheme
      "pbkdf2-sha256$0" + Bom.substr(Bom.find('$', 14)),        // no iterations
      "pbkdf2-sha256$-5" + Bom.substr(Bom.find('$', 14)),
      "pbkdf2-sha256$99999999999" + Bom.substr(Bom.find('$', 14)),
      Bom.substr(0, Ultimo + 1) + "zz" + Bom.substr(Ultimo + 3),  // not hexadecimal
      Bom.substr(0, Bom.size() - 2),                            // short hash
      HashTrocado,
  };
  for (const std::string& Caso : Casos) {
    SCOPED_TRACE(Caso);
    EXPECT_FALSE(ConfereHashSenha("x", Caso));
  }
  EXPECT_TRUE(ConfereHashSenha("x", Bom));
}
