#pragma once
// The ten operations of ABRASF 2 under their usual names, each answered by
// its response element.
#include <string>
#include <vector>

#include "nfse/core/FormaRequisicao.h"

namespace NFSe {

// RespostaFaixa: the range query's answer, named differently by providers.
std::vector<TLinhaOperacao> LinhasABRASFv2(const std::string& RespostaFaixa = "ConsultarNfseFaixaResposta");

}  // namespace NFSe
