#pragma once
// The express sales order's money and keys without a window: the order's
// ICMS calculation type, whether its items bear ICMS-ST, the multiplier typed
// before a product, the totals with the taxes withheld on services, and the
// change of the amount tendered. Sums and roundings are the sales order's
// (regras/vendas), in exact decimal, each value rounded once to the cent.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasPedidoExpresso {

// The customer's flags the ICMS rules read ("S" as true).
struct TClienteIcms {
  bool ConsumidorFinal = false;
  bool ContribuinteIcms = false;
  bool ContribuinteIcmsNao = false;  // ContribuinteIcms "N" (an empty flag is neither)
  bool PessoaJuridica = false;
};

// The order's ICMS calculation type: the company's default without a
// customer or for a contributor that is not a final consumer; otherwise 1 for
// an industry (TipoEmpresa "I"), else the default.
int TipoCalculoIcmsPedido(const std::optional<TClienteIcms>& Cliente, bool EmpresaIndustria, int TipoCalculoDefault);

// Whether the items bear ICMS-ST: the operation calculates it and the
// customer is neither a final consumer nor marked not a contributor.
bool CalculaIcmsSTCliente(bool OperacaoCalculaST, const TClienteIcms& Cliente);

// The quantity of a multiplier typed before the "x": a text of digits and
// points only, the point as decimal point, 0 read as 1; none for any other
// text (a comma or a letter makes the "x" an ordinary character).
std::optional<TDecimal> Multiplicador(const std::string& Texto);

// The floors of the withholdings on the express order: an IR below 10,00 is
// dropped (10,00 stays), and so are PIS, COFINS and CSLL summing below 10,00;
// up to 22/06/2015 the three wait for services above 5.000,00.
RegrasTotaisNota::TLimitesRetencao LimitesRetencaoExpresso();

// An item of the express order as its columns hold it.
struct TItemExpresso {
  bool Servico = false;  // FK_TipoProduto 10: counted in the services whatever IncorporaNoTotal says
  bool IncorporaNoTotal = true;
  TDecimal Quantidade, ValorTotal;
  TDecimal BaseIcms, ValorIcms, BaseIcmsSubstTrib, ValorIcmsSubstTrib;
  TDecimal BaseFCPST, ValorFCPST, BaseIpi, ValorIpi;
};

struct TEntradaExpresso {
  TDateTime DataEmissao = 0;
  int TipoCalculoIcms = 0;
  bool PessoaJuridica = false;
  RegrasPedidoVenda::TPercentuaisServico Percentuais;
  TDecimal DescontoPercentual, DescontoValor, ValorFrete, ValorSeguro, ValorDespAcessoria;
};

// The header's totals: the goods and the services, the withholdings, the
// tax sums, the discount from its percentage over the goods, and the net
// total that the payment definition takes. The items keep their own values.
RegrasPedidoVenda::TTotaisPedido TotaisPedidoExpresso(const std::vector<TItemExpresso>& Itens,
                                                      const TEntradaExpresso& Entrada);

// The change of an amount tendered above 0, else 0.
TDecimal CalculaTroco(const TDecimal& TrocoPara, const TDecimal& TotalLiquido);
// An amount tendered is 0 or above the amount to pay.
bool TrocoParaAceito(const TDecimal& TrocoPara, const TDecimal& TotalLiquido);
inline const char* const MensagemTrocoPara = "O valor para troco deve ser maior que o valor a pagar";

}  // namespace RegrasPedidoExpresso
