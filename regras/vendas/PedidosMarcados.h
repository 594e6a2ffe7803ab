#pragma once
// The orders marked for invoicing on the batch invoicing list: their keys in
// marking order, each once, and the manual refresh allowed once a second.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace RegrasPedidoVenda {

class TPedidosMarcados {
 public:
  // Appends the key unless it is already marked.
  void Marca(int Pk);
  // Removes the key's first occurrence.
  void Desmarca(int Pk);
  bool Marcado(int Pk) const;
  bool Vazio() const { return FChaves.empty(); }
  void Limpa() { FChaves.clear(); }
  const std::vector<int>& Chaves() const { return FChaves; }
  // Keeps, in their order, the keys still listed; answers them.
  const std::vector<int>& MantemListados(const std::function<bool(int Pk)>& Listado);
  // Each key followed by ";": "15;22;".
  std::string Texto() const;

 private:
  std::vector<int> FChaves;
};

// The first manual refresh always runs; a later one only when a whole second
// has passed since the last one that ran.
class TLimiteAtualizacao {
 public:
  using TRelogio = std::chrono::steady_clock;
  bool Permite(TRelogio::time_point Agora);

 private:
  std::optional<TRelogio::time_point> FUltima;
};

}  // namespace RegrasPedidoVenda
