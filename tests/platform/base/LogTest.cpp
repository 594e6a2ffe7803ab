#include "platform/base/Log.h"

#include <gtest/gtest.h>

namespace {

// A logged text never breaks its line nor reaches the terminal as a command.
TEST(TextoDeLog, EscapaCaracteresDeControle) {
  const struct {
    std::string Texto;
    std::string Esperado;
  } Casos[] = {
      {"Login recusado para o usuário JOÃO", "Login recusado para o usuário JOÃO"},
      {"ADMIN\n2026-01-01 00:00:00 Login aceito", "ADMIN\\x0a2026-01-01 00:00:00 Login aceito"},
      {"a\r\tb", "a\\x0d\\x09b"},
      {"\x1b[2J\x1b]0;titulo\x07", "\\x1b[2J\\x1b]0;titulo\\x07"},
      {std::string("nulo\0fim", 8), "nulo\\x00fim"},
      {"del\x7f", "del\\x7f"},
      {"C:\\x0a", "C:\\\\x0a"},  // a backslash of the text is doubled, so escapes stay unambiguous
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(TextoDeLog(C.Texto), C.Esperado);
  }
}

}  // namespace
