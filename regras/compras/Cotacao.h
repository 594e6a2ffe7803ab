#pragma once
// The supplier quotation's rules, without its form: the price row each
// supplier gets for an item, and when a quotation may still change.
#include <optional>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasCotacao {

inline constexpr int StatusEmAberto = 1;
inline const char* const MensagemAlteracaoCotacao = "Existem Status de Itens diferente de \"Em aberto\"";
inline const char* const MensagemExclusaoCotacao = "Existem Status de Itens diferente de \"Em Aberto\"";

// What the supplier's registration for the product offers.
struct TCadastroFornecedor {
  TDecimal MinimoFornecido;
  std::optional<TDecimal> PrecoUltimaCompra;
  std::optional<TDecimal> AliquotaIpi;
};

struct TLinhaPreco {
  TDecimal Quantidade;                   // 6 decimals
  std::optional<TDecimal> ValorUnitario;  // none: left empty
  std::optional<TDecimal> AliquotaIpi;
  TDecimal ValorTotal;  // 2 decimals
};

// The price row of an item for one supplier: the item's quantity, raised to
// the registration's minimum; a new row takes the registration's last
// purchase price and IPI rate, an existing one keeps its own; the total is
// the price times the quantity, rounded once half-up to the cent.
TLinhaPreco MontaLinhaPreco(const TDecimal& QuantidadeItem, const std::optional<TCadastroFornecedor>& Cadastro,
                            const std::optional<TLinhaPreco>& Existente);

// A quotation changes only while every price row is open (status 1).
bool CotacaoEmAberto(const std::vector<int>& StatusDasLinhas);

}  // namespace RegrasCotacao
