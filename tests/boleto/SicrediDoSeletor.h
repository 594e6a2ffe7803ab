// The Sicredi layout object of a component's bank selector.
#pragma once

#include "boleto/Boleto.h"
#include "boleto/banks/Sicredi.h"

inline TVEZuBancoSicredi& SicrediDoSeletor(TVEZuBoleto& Boleto) {
  Boleto.Banco.AtribuiTipoCobranca(cobSicred);
  return static_cast<TVEZuBancoSicredi&>(Boleto.Banco.BancoClass());
}
