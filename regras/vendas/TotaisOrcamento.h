#pragma once
// A quotation's money on its header, by the quotation's own rules (they
// differ from the order's on purpose): the header's discount, freight and
// insurance spread by value over the goods that are not services, the
// discount value from its percent, the total to pay, the save's credit
// check. Amounts are rounded to 2 decimals with Arredonda.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace RegrasTotaisOrcamento {

// The three amounts spread over the items.
struct TRateioOrcamento {
  double Desconto = 0, Frete = 0, Seguro = 0;
};

// What the apportionment reads of an item.
struct TItemRateioOrcamento {
  bool Servico = false;  // FK_TipoProduto 10: no share
  double ValorTotalItem = 0;
};

// Each amount by the items' totals over the goods that are not services; the
// last of them takes the rest; services, or every item when those goods add
// up to 0, get 0.
std::vector<TRateioOrcamento> RateiaOrcamentoPorValor(const std::vector<TItemRateioOrcamento>& Itens,
                                                      const TRateioOrcamento& Cabecalho);

// The header's discount value: with a percent, that percent of the goods
// (taken with 4 decimals) replaces the value typed.
double DescontoDoOrcamento(double PercDesconto, double ValorDesconto, double ValorBruto);
inline const char* const MensagemDescontoMaiorOrcamento = "O Desconto não pode ser maior que o valor das mercadorias.";

struct TValoresTotalPagar {
  double ValorBruto = 0, ValorIpi = 0, ValorFrete = 0, ValorSeguro = 0;
  double ValorIcmsSubstTrib = 0, ValorFCPST = 0, ValorDesconto = 0;
};
// The item columns summed into the header's columns, the goods first.
inline constexpr std::pair<const char*, const char*> SomasItensOrcamento[] = {
    {"VALORTOTALITEM", "VALORBRUTO"},           {"BASEICMS", "BASEICMS"},
    {"BASEICMSSUBSTTRIB", "BASEICMSSUBSTTRIB"}, {"VALORICMS", "VALORICMS"},
    {"VALORICMSSUBSTTRIB", "VALORICMSSUBSTTRIB"}, {"VALORIPI", "VALORIPI"},
    {"BASEIPI", "BASEIPI"},                     {"BASEFCPST", "BASEFCPST"},
    {"VALORFCPST", "VALORFCPST"}};

// TOTALPAGAR: goods + IPI + freight + insurance + ST + FCP-ST - discount.
double TotalPagarOrcamento(const TValoresTotalPagar& V);

// The save's credit check: only with BloqueiaOrcamSemLimiteCredito "S", a
// customer other than the store's default one and the available credit read
// (not -1); refused when the total to pay is above it.
struct TCreditoOrcamento {
  bool Bloqueia = false;
  bool TemCliente = false;
  bool ClientePadrao = false;
  double Disponivel = -1;
  double TotalPagar = 0;
};
std::optional<std::string> RecusaCreditoOrcamento(const TCreditoOrcamento& Orcamento);
inline const char* const MensagemSemItensOrcamento = "Não existem itens para o Orçamento.";

}  // namespace RegrasTotaisOrcamento
