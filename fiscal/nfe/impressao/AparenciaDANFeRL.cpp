/*
 * Keeps the GTIN column off while the DANFE is portrait, whichever setter runs last.
 */
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"

void TAparenciaDANFeRL::AtribuiTipoDANFE(TdfTipoImpressao Valor) {
  TVEZuNFeDANFEClass::AtribuiTipoDANFE(Valor);
  if (Valor == tiRetrato) FExibeEAN = false;
}

void TAparenciaDANFeRL::AtribuiExibeEAN(bool Valor) { FExibeEAN = TipoDANFE() != tiRetrato && Valor; }
