#pragma once
// Parts that the ABRASF requests of both versions share, written through the
// document writer: the groups prefixed Params.Prefixo, their fields
// Params.Prefixo2.
#include <cstddef>
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeWebserviceResponse.h"

namespace NFSe {

// "LoteRps" with the attributes of Params: the batch's number, the emitter as
// given, the count of RPS and their list (Params.Xml).
void GravaLoteRps(TMensagemXml& M, const TNFSeParamsResponse& Params, const std::string& Numero,
                  const std::string& Emitente, size_t Quantidade);
// "IdentificacaoRps": the number, series and type of the RPS sought.
void GravaIdentificacaoRps(TMensagemXml& M, const TNFSeParamsResponse& Params,
                           const TNFSeConsultaNFSeporRpsResponse& Resposta);

}  // namespace NFSe
