#pragma once
// The portrait DAMDFE: the issuer and identification header on every page,
// the modal, totals, key and protocol and the road or water groups on the
// first page, the transported documents per unloading municipality and the
// observation footer on the first page.
#include <string>

#include "fiscal/mdfe/DAMDFeRL.h"

namespace MDFe {

class TfrlDAMDFeRLRetrato : public TfrlDAMDFeRL {
 public:
  // EnderecoConsulta: the address printed after "Consulte em:".
  TfrlDAMDFeRLRetrato(const TMDFe& MDFe, const TVEZuMDFeDAMDFeClass& DAMDFe,
                      const std::string& EnderecoConsulta);

 private:
  void MontaDadosManifesto();
  void MontaModalETotais(const std::string& EnderecoConsulta);
  void MontaRodoviario();
  void MontaAquaviario();
  void MontaDocumentos();
  void MontaObservacao();
};

}  // namespace MDFe
