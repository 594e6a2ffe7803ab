#include "server/core/SessaoServidor.h"

#include <gtest/gtest.h>

namespace {

TEST(MensagemSemLocal, TiraAsLinhasDoProcedimento) {
  const struct {
    const char* Mensagem;
    const char* Esperado;
  } Casos[] = {
      {"exception 3\nE_VALIDA\nEstoque insuficiente.\nAt procedure 'PROC_BAIXA' line: 12, col: 5\n",
       "exception 3\nE_VALIDA\nEstoque insuficiente."},
      {"Estoque insuficiente.\nAt trigger 'T_ITENS' line: 3, col: 1\nAt procedure 'PROC_X' line: 1, col: 1",
       "Estoque insuficiente."},
      {"lock conflict on no wait transaction", "lock conflict on no wait transaction"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    EXPECT_EQ(MensagemSemLocal(C.Mensagem), C.Esperado);
  }
}

}  // namespace
