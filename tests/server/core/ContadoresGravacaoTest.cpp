/*
 * Feeds error texts and SQL codes to ConflitoDeContador from a table and checks whether it lays
 * the failure on the numbering counter. Rows with code -901 also go through MensagemDoBanco, which
 * must then give the busy-counter text or the plain one about another user's change.
 */
#include "server/core/ContadoresGravacao.h"

#include <gtest/gtest.h>

#include "platform/data/Recusas.h"
#include "server/core/SessaoServidor.h"

namespace {

// Ends in a line break, so a row can append its "At ..." lines straight after it; used alone it is
// a conflict with no place named.
constexpr const char* Conflito =
    "lock conflict on no wait transaction\r\ndeadlock\r\nupdate conflicts with concurrent update\r\n"
    "concurrent transaction number is 1234\r\n";

// The database's errors as a save gets them: the places a lock conflict or a
// duplicate key was raised in, innermost first.
TEST(ConflitoDeContador, SoOQueONumeradorLevantaPrimeiro) {
  // The first "At" line decides: T_ITENSPEDIDOVENDA ahead of P_NUMERACAOAUTOMATICA gives false,
  // though the numbering procedure is named too. The place alone is not enough either: the last
  // row starts at a TNA_ trigger, but its code is -836.
  const struct {
    const char* Caso;
    std::string Mensagem;
    int SQLCode;
    bool DoContador;
  } Casos[] = {
      {"o contador do pedido, no procedimento da numeração",
       std::string(Conflito) + "At procedure 'P_NUMERACAOAUTOMATICA' line: 38, col: 3\r\n"
                               "At trigger 'TNA_PEDIDOVENDA' line: 9, col: 3",
       -901, true},
      {"o contador da série, no gatilho da nota",
       std::string(Conflito) + "At trigger 'TNA_NOTAFISCALSAIDA' line: 12, col: 3", -901, true},
      {"a linha do contador feita por outra gravação",
       "violation of PRIMARY or UNIQUE KEY constraint \"PK_KV_SEQUENCIA\" on table \"KV_SEQUENCIA\"\r\n"
       "Problematic key value is (\"FK_EMPRESAS\" = 1, \"FK_TIPOCADASTRO\" = 6, \"DIFERENCIADOR\" = 0)\r\n"
       "At procedure 'P_NUMERACAOAUTOMATICA' line: 41, col: 5\r\nAt trigger 'TNA_PEDIDOVENDA' line: 9, col: 3",
       -803, true},
      {"a própria linha travada por outro usuário", Conflito, -901, false},
      {"uma linha travada por outro gatilho que chama o numerador",
       std::string(Conflito) + "At trigger 'T_ITENSPEDIDOVENDA' line: 4, col: 3\r\n"
                               "At procedure 'P_NUMERACAOAUTOMATICA' line: 38, col: 3",
       -901, false},
      {"um código repetido do usuário",
       "violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDOVENDA\" on table \"PEDIDOVENDA\"", -803, false},
      {"uma exceção no gatilho da numeração", "exception 3\r\nE_VALIDA\r\nAt trigger 'TNA_PEDIDOVENDA' line: 2, col: 1",
       -836, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ConflitoDeContador(C.Mensagem, C.SQLCode), C.DoContador);
    if (C.SQLCode == -901) {
      EXPECT_EQ(MensagemDoBanco(C.Mensagem, C.SQLCode),
                C.DoContador ? MensagemContadorOcupado : "Registro alterado por outro usuário.");
    }
  }
}

}  // namespace
