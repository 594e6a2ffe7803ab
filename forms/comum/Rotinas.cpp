#include "forms/comum/Rotinas.h"

namespace {
TAbreRotinaNomeada& Abertura() {
  static TAbreRotinaNomeada Abre;
  return Abre;
}
}  // namespace

void DefineAberturaRotinas(TAbreRotinaNomeada Abre) { Abertura() = std::move(Abre); }

int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, int Chave) {
  return Abertura() ? Abertura()(Rotina, Dono, Chave) : 0;
}
