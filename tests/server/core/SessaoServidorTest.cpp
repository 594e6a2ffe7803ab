/*
 * Checks two filters of error texts: MensagemSemLocal cuts the "At procedure" and "At trigger"
 * lines, and MensagemSemCaminhos puts "..." in place of file paths. Both return a text without
 * such parts unchanged.
 */
#include "server/core/SessaoServidor.h"

#include <gtest/gtest.h>

namespace {

TEST(MensagemSemLocal, TiraAsLinhasDoProcedimento) {
  // The line break before the first cut line goes too, so the first result ends at "insuficiente."
  // with nothing after it.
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

// What a client gets before its login names no folder of the installation.
TEST(MensagemSemCaminhos, TiraOsCaminhosDeArquivos) {
  // Just the path is replaced: the quotes and line breaks around it stay, and the slash within
  // "Usuário/Senha" must not count as the start of one.
  const struct {
    const char* Mensagem;
    const char* Esperado;
  } Casos[] = {
      {"O arquivo de inicialização não foi encontrado.\r\n/opt/kovra/ServerKovraEmpresarial.ini",
       "O arquivo de inicialização não foi encontrado.\r\n..."},
      {"I/O error during \"open\" operation for file \"/srv/dados/kovra.fdb\"\nError while trying to open file",
       "I/O error during \"open\" operation for file \"...\"\nError while trying to open file"},
      {"file '/tmp/x' and /var/z", "file '...' and ..."},
      {"Usuário/Senha não cadastrado", "Usuário/Senha não cadastrado"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    EXPECT_EQ(MensagemSemCaminhos(C.Mensagem), C.Esperado);
  }
}

}  // namespace
