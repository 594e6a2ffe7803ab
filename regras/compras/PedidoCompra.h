#pragma once
// The purchase order's header rules, without its form.
#include <string>

#include "platform/base/Decimal.h"

namespace RegrasPedidoCompra {

inline constexpr int SituacaoEmAberto = 1;
inline const char* const DescricaoEmAberto = "Em Aberto";

// Only an order open (1) or in approval (2) is altered or deleted.
bool SituacaoPermiteMudanca(int Situacao);
// The refusal of both, the situation's description after the line break.
std::string MensagemSituacao(const std::string& DescricaoSituacao);
// A new order's ICMS composition: 1 for an industry ("I"), else 2.
int TipoCalculoIcmsNovo(const std::string& TipoEmpresa);
// Freight and insurance are typed only under the freight type of code "1".
bool FreteDigitado(const std::string& CodigoTipoFrete);
// The header discount decided by its percentage, at 2 decimals.
TDecimal DescontoPeloPercentual(const TDecimal& TotalBruto, const TDecimal& Percentual);

}  // namespace RegrasPedidoCompra
