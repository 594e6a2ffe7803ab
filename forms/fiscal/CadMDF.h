#pragma once
// The transport manifest registration.
#include <string>

#include "forms/comum/TelaGenerica.h"

class TCadMDF : public TTelaGenerica {
public:
  explicit TCadMDF(TComponent* Dono);

  // The texts of the boxes when the user entered them.
  struct TEntradas {
    std::string UFCarregamento, UFDescarregamento, Placa, Funcionario;
  } Entradas;
};
