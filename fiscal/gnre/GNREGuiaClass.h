#pragma once
// The base of the GNRE guide printouts: the link to the GNRE component whose
// returned guides it prints. The base prints nothing.
#include "platform/base/Erros.h"

class TVEZuDFe;
class TVEZuGNRE;
struct TGNRERetorno;

class TVEZuGNREGuiaClass {
public:
  TVEZuGNREGuiaClass() = default;
  virtual ~TVEZuGNREGuiaClass();
  TVEZuGNREGuiaClass(const TVEZuGNREGuiaClass&) = delete;
  TVEZuGNREGuiaClass& operator=(const TVEZuGNREGuiaClass&) = delete;

  TVEZuGNRE* VEZuGNRE() const { return FVEZuGNRE; }
  // Raises EVEZuException for a component that is not a TVEZuGNRE, keeping
  // the link; otherwise links both ways.
  void AtribuiVEZuGNRE(TVEZuDFe* Valor);
  // The linked component that goes away.
  void TrataNotificacao(const TVEZuDFe* Removido);

  // Without a guide, every returned guide of the linked component.
  virtual void Imprimir(const TGNRERetorno* Guia = nullptr);
  virtual void ImprimirPDF(const TGNRERetorno* Guia = nullptr);

private:
  TVEZuGNRE* FVEZuGNRE = nullptr;
};
