/*
 * Looks up a built-in services table by name, ignoring ASCII case; the first match wins and is
 * returned as a view.
 */
#include "fiscal/core/RecursosServicos.h"

#include <utility>

#include "fiscal/core/CaixaAscii.h"

namespace {

const std::pair<std::string_view, std::string_view> Recursos[] = {
#include "fiscal/core/ServicosDFe.inc"
};

}  // namespace

std::string_view RecursoServicos(std::string_view Nome) {
  for (const auto& [N, Texto] : Recursos)
    if (MaiusculasAscii(N) == MaiusculasAscii(Nome)) return Texto;
  return {};
}
