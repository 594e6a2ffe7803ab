// The client's library and the boleto component in one program, as in the
// client that prints boletos: one set of document digits serves both.
#include <gtest/gtest.h>

#include "Lib/core/LibFuncoesDocumentos.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "boleto/FuncoesBoleto.h"
#include "fiscal/core/Validador.h"

namespace {

TEST(ClienteComBoleto, PreenchemOsMesmosDigitos) {
  const std::string Cep = SoDigitos("CEP 01310-100");
  EXPECT_EQ(Cep, "01310100");
  EXPECT_EQ(PadL(Cep, 10, U'0'), PreencheEsquerda(Cep, 10));
}

// Every check digit of a run of numbers: the client's check of the printed
// form and the fiscal validator give the same answer, and exactly one digit
// of each number is right.
TEST(ClienteComBoleto, UmaSoRegraDePis) {
  for (int64_t Base = 1200000000; Base < 1200000000 + 300 * 7919; Base += 7919) {
    const std::string Dez = ZerosEsquerda(Base, 10);
    int Validos = 0;
    for (char Digito = '0'; Digito <= '9'; ++Digito) {
      const std::string Pis = Dez + Digito;
      SCOPED_TRACE(Pis);
      const bool Valido = ValidaPis(FormataPis(Pis));
      EXPECT_EQ(Valido, ObtemErroDocumento(docPIS, Pis, "").empty());
      Validos += Valido;
    }
    EXPECT_EQ(Validos, 1) << Dez;  // one in eleven has remainder 1 and the digit 0
  }
}

}  // namespace
