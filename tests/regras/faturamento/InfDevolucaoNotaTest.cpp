// The header species, message and item codes of a return invoice built from
// the return information of quotations and sales orders.
#include <gtest/gtest.h>

#include <string>

#include "regras/faturamento/InfDevolucaoNota.h"

namespace RID = RegrasInfDevolucao;

TEST(InfDevolucaoNota, JuntaEspecie) {
  // The new species is trimmed and compared without regard to case with those already joined by
  // slashes, so FD adds nothing to CX/fd and the first spelling stays.
  const struct {
    const char *Atual, *Especie, *Esperada;
  } Casos[] = {{"", "CX", "CX"},       {"CX", "fd ", "CX/fd"}, {"CX/fd", "FD", "CX/fd"},
               {"CX", "  ", "CX"},      {"", " cx ", "cx"},     {"CX/FD", "fd", "CX/FD"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Atual) + "+" + C.Especie);
    EXPECT_EQ(RID::JuntaEspecie(C.Atual, C.Especie), C.Esperada);
  }
  // 58 + 1 + 2 would be 61 characters; the result is cut to 60.
  EXPECT_EQ(RID::JuntaEspecie(std::string(58, 'A'), "BB").size(), 60u);
}

TEST(InfDevolucaoNota, CodigoItem) {
  // The item is padded to three digits and appended to the document: 57 and 4 give 57004. A longer
  // item is appended whole, so 12 and 1000 give 121000. The last case exceeds 32 bits, hence the
  // int64_t.
  const struct {
    const char* Documento;
    int Item;
    int64_t Codigo;
  } Casos[] = {{"57", 4, 57004}, {"501", 12, 501012}, {"9", 999, 9999}, {"12", 1000, 121000},
               {"2147483", 647, 2147483647LL}, {"30000000", 1, 30000000001LL}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    EXPECT_EQ(RID::CodigoItem(C.Documento, C.Item), C.Codigo);
  }
}

TEST(InfDevolucaoNota, JuntaMensagem) {
  EXPECT_EQ(RID::JuntaMensagem("", "A"), "A");
  EXPECT_EQ(RID::JuntaMensagem("A", "B"), "A\r\nB");
  // A blank message adds no line break.
  EXPECT_EQ(RID::JuntaMensagem("A", "  "), "A");
}
