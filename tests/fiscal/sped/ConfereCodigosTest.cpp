/*
 * Runs the SPED code checks over accepted and refused values held in one table, then tests the
 * padding with zeros on the left.
 */
#include "fiscal/sped/ConfereCodigos.h"

#include <gtest/gtest.h>

#include <functional>

// Many rows come in pairs that differ in one point: a CNPJ, CPF or IE with its last digit changed,
// or one CEP tried against two states. Empty input is not treated alike: CNPJ and CPF accept it,
// UF and IE refuse it.
TEST(ConfereCodigos, AceitaOsValoresDasListas) {
  const struct {
    const char* Nome;
    // Wrapping each call in a function without arguments lets checks with one and two parameters
    // share the table.
    std::function<bool()> Confere;
    bool Passa;
  } Casos[] = {
      {"UF SP", [] { return ConfereUF("SP"); }, true},
      {"UF sp", [] { return ConfereUF("sp"); }, true},
      {"UF EX", [] { return ConfereUF("EX"); }, true},
      {"UF XX", [] { return ConfereUF("XX"); }, false},
      {"UF vazia", [] { return ConfereUF(""); }, false},
      {"CNPJ vazio", [] { return ConfereCNPJ(""); }, true},
      {"CNPJ válido", [] { return ConfereCNPJ("11222333000181"); }, true},
      {"CNPJ inválido", [] { return ConfereCNPJ("11222333000182"); }, false},
      {"CPF vazio", [] { return ConfereCPF(""); }, true},
      {"CPF válido", [] { return ConfereCPF("11144477735"); }, true},
      {"CPF inválido", [] { return ConfereCPF("11144477734"); }, false},
      {"IE válida", [] { return ConfereIE("110042490114", "SP"); }, true},
      {"IE inválida", [] { return ConfereIE("110042490115", "SP"); }, false},
      {"IE ISENTO", [] { return ConfereIE("ISENTO", "SP"); }, true},
      {"IE vazia", [] { return ConfereIE("", "SP"); }, false},
      {"CEP do estado", [] { return ConfereCEP("01310100", "SP"); }, true},
      {"CEP de outro estado", [] { return ConfereCEP("01310100", "RJ"); }, false},
      {"município 9999999", [] { return ConfereCodMunicipio(9999999); }, true},
      {"município 1234567", [] { return ConfereCodMunicipio(1234567); }, false},
      {"município 3550308", [] { return ConfereCodMunicipio(3550308); }, true},
      {"município primeiro da tabela", [] { return ConfereCodMunicipio(5300108); }, true},
      {"município último da tabela", [] { return ConfereCodMunicipio(2206720); }, true},
      {"município 0", [] { return ConfereCodMunicipio(0); }, false},
      {"município 99999990", [] { return ConfereCodMunicipio(99999990); }, false},
      {"gênero 00", [] { return ConfereCodGenero("00"); }, true},
      {"gênero 99", [] { return ConfereCodGenero("99"); }, true},
      {"gênero 7", [] { return ConfereCodGenero("7"); }, false},
      {"gênero 100", [] { return ConfereCodGenero("100"); }, false},
      {"gênero A1", [] { return ConfereCodGenero("A1"); }, false},
  };
  for (const auto& C : Casos) {
    // Names the row in a failure message, which would otherwise show only two booleans.
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(C.Confere(), C.Passa);
  }
}

TEST(ConfereCodigos, CompletaZerosEsquerda) {
  EXPECT_EQ(CompletaZerosEsquerda("7", 2), "07");
  EXPECT_EQ(CompletaZerosEsquerda("", 2), "00");
  // Text already longer than the width is returned whole, not cut.
  EXPECT_EQ(CompletaZerosEsquerda("123", 2), "123");
  // The width counts characters, not bytes: "ç" takes two bytes in UTF-8, so counting bytes would
  // add only one zero.
  EXPECT_EQ(CompletaZerosEsquerda("ç", 3), "00ç");
}
