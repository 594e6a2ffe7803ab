#include "platform/data/Registro.h"

#include <algorithm>
#include <cassert>

const TValor& TRegistro::Valor(size_t Slot) const {
  static const TValor Nulo;
  return Slot < Valores.size() ? Valores[Slot] : Nulo;
}

void TTabela::Insere(size_t Posicao, std::shared_ptr<TRegistro> Registro) {
  Registro->NaTabela = true;
  Registros.insert(Registros.begin() + static_cast<std::ptrdiff_t>(std::min(Posicao, Registros.size())),
                   std::move(Registro));
}

void TTabela::Remove(const TRegistro& Registro) {
  const size_t P = Posicao(Registro);
  assert(P < Registros.size());
  Registros[P]->NaTabela = false;
  Registros.erase(Registros.begin() + static_cast<std::ptrdiff_t>(P));
}

size_t TTabela::Posicao(const TRegistro& Registro) const {
  const auto It = std::find_if(Registros.begin(), Registros.end(),
                               [&](const std::shared_ptr<TRegistro>& R) { return R.get() == &Registro; });
  return static_cast<size_t>(It - Registros.begin());
}
