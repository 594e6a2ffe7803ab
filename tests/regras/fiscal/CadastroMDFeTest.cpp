// The registration's checks of plates and document keys.
#include <gtest/gtest.h>

#include "regras/fiscal/CadastroMDFe.h"

TEST(CadastroMDFe, FormatoDaPlaca) {
  const struct {
    const char* Placa;
    bool Valida;
  } Casos[] = {{"ABC-1234", true}, {"ABC1D23", true}, {"AB-123", false}, {"", false}, {"ABC-12345", false},
               {"(AB.C1/234)", true}};
  for (const auto& C : Casos) EXPECT_EQ(PlacaValida(C.Placa), C.Valida) << C.Placa;
}

TEST(CadastroMDFe, TamanhoDaChave) {
  const std::string Digitos44(44, '1');
  EXPECT_TRUE(ChaveDocumentoValida(""));
  EXPECT_TRUE(ChaveDocumentoValida("    .    .    "));
  EXPECT_TRUE(ChaveDocumentoValida(Digitos44));
  EXPECT_TRUE(ChaveDocumentoValida("3519.0111.2223.3300.0181.5500.1000.0001.2310.0000.1234"));
  EXPECT_FALSE(ChaveDocumentoValida(Digitos44.substr(1)));
  EXPECT_FALSE(ChaveDocumentoValida("3519.0111.2223.3300.0181.5500.1000.0001.2310.0000.123"));
}

TEST(CadastroMDFe, ModeloENumeroDaChave) {
  const struct {
    const char* Chave;
    int Modelo;
    const char* Tipo;
    int Numero;
  } Casos[] = {{"3519.0111.2223.3300.0181.5500.1000.0001.2310.0000.1234", 55, "NF-e", 123},
               {"3519.0111.2223.3300.0181.5700.1000.0004.5610.0000.1234", 57, "CT-e", 456},
               {"3519.0111.2223.3300.0181.5800.1000.0007.8910.0000.1234", 58, "MDF-e", 789},
               {"3519.0111.2223.3300.0181.6500.1000.0001.2310.0000.1234", 65, "", 123},
               {"", 0, "", 0}};
  for (const auto& C : Casos) {
    EXPECT_EQ(ModeloDaChave(C.Chave), C.Modelo) << C.Chave;
    EXPECT_EQ(TipoDocumentoDaChave(C.Chave), C.Tipo) << C.Chave;
    EXPECT_EQ(NumeroDaChave(C.Chave), C.Numero) << C.Chave;
  }
}
