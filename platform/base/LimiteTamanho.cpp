#include "platform/base/LimiteTamanho.h"

std::string AlemDoLimite(size_t Tamanho, size_t Maximo, const std::string& OQue) {
  if (Tamanho <= Maximo) return {};
  return OQue + " maior que o limite de " + std::to_string(Maximo) + " bytes.";
}
