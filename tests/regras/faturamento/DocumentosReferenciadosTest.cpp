// The referenced documents' rules: the key's length, the coupon's model and
// the document a key names.
#include "regras/faturamento/DocumentosReferenciados.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace RDR = RegrasDocumentosReferenciados;

// Eleven groups of four make the 44 digits; the blanks between them do not count.
const std::string ChaveComBrancos = "3519 0412 3456 7800 0199 5500 1000 0001 2310 0000 1234";

TEST(DocumentosReferenciados, ChaveVaziaOuDe44Digitos) {
  // Only digits are counted, so blanks or dots may separate the groups. A key without content is
  // accepted as not given, while 43 and 45 digits fail on either side of the limit.
  const struct {
    std::string Chave;
    bool Aceita;
  } Casos[] = {{"", true},
               {"   ", true},
               {ChaveComBrancos, true},
               {"3519.0412.3456.7800.0199.5500.1000.0001.2310.0000.1234", true},
               {std::string(43, '1'), false},
               {std::string(45, '1'), false}};
  for (const auto& C : Casos) EXPECT_EQ(RDR::ChaveAceita(C.Chave), C.Aceita) << C.Chave;
}

TEST(DocumentosReferenciados, ModeloDeCupom) {
  for (const char* Modelo : {"2B", "2C", "2D"}) EXPECT_TRUE(RDR::ModeloCupomAceito(Modelo)) << Modelo;
  // The comparison is case-sensitive, so 2d is refused, and an empty model does not pass either.
  for (const char* Modelo : {"65", "55", "", "2d"}) EXPECT_FALSE(RDR::ModeloCupomAceito(Modelo)) << Modelo;
  EXPECT_EQ(RDR::MensagemModeloCupomInvalido(),
            "Modelo de Cupom Fiscal Inválido.\r\r2B - Máquina Registradora\r2C - Cupom Fiscal PDV\r"
            "2D - Cupom Fiscal emitido por ECF");
}

TEST(DocumentosReferenciados, DocumentoDaChave) {
  // The fields sit at fixed places among the digits: the CNPJ at 7 to 20, the model at 21 and 22,
  // the series at 23 to 25 and the number at 26 to 34, where 000000123 becomes 123.
  const RDR::TDocumentoChave D = RDR::DocumentoDaChave(ChaveComBrancos);
  ASSERT_TRUE(D.Valido);
  EXPECT_EQ(D.Cnpj, "12.345.678/0001-99");
  EXPECT_EQ(D.Modelo, "55");
  EXPECT_EQ(D.Serie, "001");
  EXPECT_EQ(D.Numero, 123);
  EXPECT_FALSE(RDR::DocumentoDaChave(std::string(43, '1')).Valido);
  // ChaveAceita lets an empty key through, but it names no document, so callers still have to look
  // at Valido.
  EXPECT_FALSE(RDR::DocumentoDaChave("").Valido);
}

}  // namespace
