#pragma once
// The check of a product's tax situations against its rates, made before a
// changed product is accepted: each situation or origin allows a non-zero
// rate only where it is taxed. Keys of the seeded situation rows; a missing
// key is 0.
#include <string>

#include "platform/base/Decimal.h"

namespace ConsistenciaProduto {

struct TTributacao {
  int SituacaoIcms = 0, SituacaoIpi = 0, SituacaoPis = 0, SituacaoCofins = 0, Origem = 0;
  TDecimal AliquotaIcms, ReducaoIcms, MargemSubstituicao, AliquotaIpi, AliquotaPis, AliquotaCofins, AliquotaII;
};

// The message of every rule the product breaks, one per line, in the
// order of the rules; empty when it passes.
std::string Inconsistencias(const TTributacao& T);

}  // namespace ConsistenciaProduto
