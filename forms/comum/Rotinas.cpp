#include "forms/comum/Rotinas.h"

namespace {
TAbreRotinaNomeada& Abertura() {
  static TAbreRotinaNomeada Abre;
  return Abre;
}
}  // namespace

void DefineAberturaRotinas(TAbreRotinaNomeada Abre) { Abertura() = std::move(Abre); }

int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, int Chave) {
  return AbreRotinaNomeada(Rotina, Dono, std::vector<TValorRotina>{Chave});
}

int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
  return Abertura() ? Abertura()(Rotina, Dono, Valores) : 0;
}
