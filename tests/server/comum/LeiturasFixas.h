#pragma once
// The server's modules with fixed selects of the tests' own added to the
// library module (DMLib), each served as any module provider is: through the
// protocol, under the session's checks, its parameters bound.
#include <initializer_list>
#include <string>

#include "server/core/DefinicaoModulo.h"

struct TLeituraFixa {
  std::string Provedor;
  std::string Sql;
};

class TCatalogoLeiturasFixas {
public:
  explicit TCatalogoLeiturasFixas(std::initializer_list<TLeituraFixa> Leituras);
  TCatalogoLeiturasFixas(const TCatalogoLeiturasFixas&) = delete;
  TCatalogoLeiturasFixas& operator=(const TCatalogoLeiturasFixas&) = delete;

  const TCatalogoModulos& Catalogo() const { return FCatalogo; }

private:
  DefinicaoModulo FLib;
  TCatalogoModulos FCatalogo;
};
