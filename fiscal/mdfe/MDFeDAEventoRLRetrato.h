#pragma once
// The portrait event printout: title lines by event type, the manifest and
// its issuer when known, the event with its answer, its description and the
// footer.
#include "fiscal/mdfe/MDFeDAEventoRL.h"

namespace MDFe {

class TfrmMDFeDAEventoRLRetrato : public TfrmMDFeDAEventoRL {
 public:
  TfrmMDFeDAEventoRLRetrato(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                            const TMDFe* MDFe);

 private:
  void MontaTitulo();
  void MontaDocumento();
  void MontaEmitente();
  void MontaEvento();
  void MontaDescricao();
  void MontaSistema();
};

}  // namespace MDFe
