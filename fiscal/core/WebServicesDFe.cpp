#include "fiscal/core/WebServicesDFe.h"

std::string AtributoNamespaceDFe(const TLeiauteServicosDFe& Leiaute) {
  return "xmlns=\"" + std::string(Leiaute.Namespace) + "\"";
}
