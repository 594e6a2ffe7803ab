#include "fiscal/gnre/GNREGuiaClass.h"

#include "fiscal/gnre/VEZuGNRE.h"

TVEZuGNREGuiaClass::~TVEZuGNREGuiaClass() {
  if (FVEZuGNRE) FVEZuGNRE->TrataNotificacao(this);
}

void TVEZuGNREGuiaClass::AtribuiVEZuGNRE(TVEZuDFe* Valor) {
  if (Valor == FVEZuGNRE) return;
  auto* Novo = dynamic_cast<TVEZuGNRE*>(Valor);
  if (Valor && !Novo) throw EVEZuException("VEZuGNREGuia.GNRE deve ser do tipo TVEZuGNRE");
  TVEZuGNRE* Antigo = FVEZuGNRE;
  FVEZuGNRE = Novo;
  if (Antigo && Antigo->GNREGuia() == this) Antigo->AtribuiGNREGuia(nullptr);
  if (Novo && Novo->GNREGuia() != this) Novo->AtribuiGNREGuia(this);
}

void TVEZuGNREGuiaClass::TrataNotificacao(const TVEZuDFe* Removido) {
  if (Removido && Removido == FVEZuGNRE) FVEZuGNRE = nullptr;
}

void TVEZuGNREGuiaClass::Imprimir(const TGNRERetorno*) { throw EVEZuException("Imprimir"); }

void TVEZuGNREGuiaClass::ImprimirPDF(const TGNRERetorno*) { throw EVEZuException("ImprimirPDF"); }
