/*
 * Builds the versao attribute, with a fallback for an unset version.
 */
#include "fiscal/mdfe/MDFe.h"

#include "platform/base/Numero.h"

namespace MDFe {

std::string TinfMDFe::TextoVersao() const {
  if (Versao <= 0) return "versao=\"1.00\"";
  return "versao=\"" + TextoDecimal(Versao, 2) + "\"";
}

}  // namespace MDFe
