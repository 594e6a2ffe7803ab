/*
 * Holds the marked keys in a vector searched from the start, which preserves marking order for the
 * text built from it, and separately limits how often a refresh runs.
 */
#include "regras/vendas/PedidosMarcados.h"

#include <algorithm>

namespace RegrasPedidoVenda {

void TPedidosMarcados::Marca(int Pk) {
  if (!Marcado(Pk)) FChaves.push_back(Pk);
}

void TPedidosMarcados::Desmarca(int Pk) {
  const auto It = std::find(FChaves.begin(), FChaves.end(), Pk);
  if (It != FChaves.end()) FChaves.erase(It);
}

bool TPedidosMarcados::Marcado(int Pk) const {
  return std::find(FChaves.begin(), FChaves.end(), Pk) != FChaves.end();
}

const std::vector<int>& TPedidosMarcados::MantemListados(const std::function<bool(int Pk)>& Listado) {
  // A key refused by Listado is dropped for good and must be marked again if it returns.
  std::erase_if(FChaves, [&](int Pk) { return !Listado(Pk); });
  return FChaves;
}

std::string TPedidosMarcados::Texto() const {
  std::string T;
  for (const int Pk : FChaves) T += std::to_string(Pk) + ";";
  return T;
}

bool TLimiteAtualizacao::Permite(TRelogio::time_point Agora) {
  // A refused call leaves FUltima alone, so repeated calls do not prolong the wait: at 0, 0.6 and
  // 1.1 seconds the answers are true, false, true.
  if (FUltima && Agora - *FUltima < std::chrono::seconds(1)) return false;
  FUltima = Agora;
  return true;
}

}  // namespace RegrasPedidoVenda
