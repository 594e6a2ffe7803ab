// The telephone search's text rules: the stored number split, the complete
// numbers, the filters taken literally and a new customer's telephone.
#include "regras/balcao/TelefoneCliente.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RTC = RegrasTelefoneCliente;

TEST(TelefoneCliente, NumeroSemDDD) {
  EXPECT_EQ(RTC::TelefoneSemDDD("(11)98765-4321"), "987654321");
  EXPECT_EQ(RTC::DDDDoTelefone("(11)98765-4321"), "11");
  EXPECT_EQ(RTC::TelefoneSemDDD("(  ) 3333-4444"), "33334444");
  EXPECT_EQ(RTC::DDDDoTelefone("(  ) 3333-4444"), "");
  EXPECT_EQ(RTC::TelefoneSemDDD("(11)"), "");
  EXPECT_EQ(RTC::TelefoneSemDDD(""), "");
}

TEST(TelefoneCliente, NumeroCompleto) {
  const std::vector<std::pair<std::string, bool>> Casos{
      {"987654321", true}, {"887654321", false}, {"33334444", true}, {"93334444", false},
      {"98765", false},    {"11987654321", false}, {"", false}};
  for (const auto& [Digitos, Completo] : Casos) EXPECT_EQ(RTC::NumeroCompleto(Digitos), Completo) << Digitos;
}

// The area code typed with the number never matches a number without it.
TEST(TelefoneCliente, FiltrosLiterais) {
  EXPECT_TRUE(RTC::TelefoneComeca("987654321", "98765"));
  EXPECT_FALSE(RTC::TelefoneComeca("987654321", "11987654321"));
  EXPECT_TRUE(RTC::TextoContem("RUA D'AVILA, 10", "d'a"));
  EXPECT_FALSE(RTC::TextoContem("RUA DAVILA, 10", "d'a"));
  EXPECT_TRUE(RTC::TextoContem("JOSÉ DA SILVA", "josé"));
  EXPECT_FALSE(RTC::TextoContem("JOAO%SILVA", "JOAO SILVA"));
  EXPECT_TRUE(RTC::TextoContem("A_B", "_"));
  EXPECT_FALSE(RTC::TextoContem("AB", "_"));
}

TEST(TelefoneCliente, TelefoneDoNovoCliente) {
  struct TCaso {
    std::string Digitos;
    bool Juridica;
    std::string Telefone;
    int Tipo;
  };
  const std::vector<TCaso> Casos{{"987654321", false, "(  )98765-4321", 4},
                                 {"987654321", true, "(  )98765-4321", 4},
                                 {"33334444", false, "(  ) 3333-4444", 1},
                                 {"33334444", true, "(  ) 3333-4444", 2},
                                 {"3333444", true, "", 2}};
  for (const TCaso& C : Casos) {
    EXPECT_EQ(RTC::TelefoneNovoCliente(C.Digitos), C.Telefone) << C.Digitos;
    EXPECT_EQ(RTC::TipoTelefoneNovoCliente(C.Digitos, C.Juridica), C.Tipo) << C.Digitos;
  }
}

}  // namespace
