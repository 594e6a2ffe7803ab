#pragma once
// A quotation's money on its header, by the quotation's own rules (they
// differ from the order's on purpose): the header's discount, freight and
// insurance spread by value over the goods that are not services, the
// discount value from its percent, the total to pay, the save's credit
// check. Amounts are exact decimals, rounded once to the cent.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasTotaisOrcamento {

// The three amounts spread over the items.
struct TRateioOrcamento {
  TDecimal Desconto, Frete, Seguro;
};

// What the apportionment reads of an item.
struct TItemRateioOrcamento {
  bool Servico = false;  // FK_TipoProduto 10: no share
  TDecimal ValorTotalItem;
};

// Each amount by the items' totals over the goods that are not services; the
// last of them takes the rest; services, or every item when those goods add
// up to 0, get 0.
std::vector<TRateioOrcamento> RateiaOrcamentoPorValor(const std::vector<TItemRateioOrcamento>& Itens,
                                                      const TRateioOrcamento& Cabecalho);

// The header's discount value: with a percent, that percent of the goods
// (taken with 4 decimals) replaces the value typed, rounded to the cent.
TDecimal DescontoDoOrcamento(const TDecimal& PercDesconto, const TDecimal& ValorDesconto, const TDecimal& ValorBruto);
inline const char* const MensagemDescontoMaiorOrcamento = "O Desconto não pode ser maior que o valor das mercadorias.";

struct TValoresTotalPagar {
  TDecimal ValorBruto, ValorIpi, ValorFrete, ValorSeguro;
  TDecimal ValorIcmsSubstTrib, ValorFCPST, ValorDesconto;
};
// The item columns summed into the header's columns, the goods first.
inline constexpr std::pair<const char*, const char*> SomasItensOrcamento[] = {
    {"VALORTOTALITEM", "VALORBRUTO"},           {"BASEICMS", "BASEICMS"},
    {"BASEICMSSUBSTTRIB", "BASEICMSSUBSTTRIB"}, {"VALORICMS", "VALORICMS"},
    {"VALORICMSSUBSTTRIB", "VALORICMSSUBSTTRIB"}, {"VALORIPI", "VALORIPI"},
    {"BASEIPI", "BASEIPI"},                     {"BASEFCPST", "BASEFCPST"},
    {"VALORFCPST", "VALORFCPST"}};

// TOTALPAGAR: goods + IPI + freight + insurance + ST + FCP-ST - discount, to the cent.
TDecimal TotalPagarOrcamento(const TValoresTotalPagar& V);

// The save's credit check: only with BloqueiaOrcamSemLimiteCredito "S", a
// customer other than the store's default one and the available credit read
// (not -1); refused when the total to pay is above it.
struct TCreditoOrcamento {
  bool Bloqueia = false;
  bool TemCliente = false;
  bool ClientePadrao = false;
  TDecimal Disponivel = TDecimal(-1, 0);
  TDecimal TotalPagar;
};
std::optional<std::string> RecusaCreditoOrcamento(const TCreditoOrcamento& Orcamento);
inline const char* const MensagemSemItensOrcamento = "Não existem itens para o Orçamento.";

}  // namespace RegrasTotaisOrcamento
