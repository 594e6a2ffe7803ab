/*
 * Binds the shared protocol code to the MDF-e layout and turns the numeric state code into the
 * abbreviation it takes.
 */
#include "fiscal/mdfe/ProcMDFe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/LeiautesDFe.h"

namespace MDFe {

TProcMDFe::TProcMDFe() : TProcDFe(LeiauteProcMDFe) {}

std::string TProcMDFe::ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso,
                                          int CodigoUf) const {
  return TProcDFe::ProtocoloDosCampos(AtributoVersao, ComFuso, ObtemSiglaDaUf(CodigoUf));
}

}  // namespace MDFe
