#pragma once
// The express sales order's money and keys without a window: the multiplier
// typed before a product, the totals with the taxes withheld on services, and
// the change of the amount tendered. The ICMS calculation type, the ST
// rules, the sums and the roundings are the sales order's (regras/vendas), in
// exact decimal, each value rounded once to the cent.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasPedidoExpresso {

// The quantity of a multiplier typed before the "x": a text of digits and
// points only, the point as decimal point, 0 read as 1; none for any other
// text (a comma or a letter makes the "x" an ordinary character).
std::optional<TDecimal> Multiplicador(const std::string& Texto);

// The floors of the withholdings on the express order: an IR below 10,00 is
// dropped (10,00 stays); PIS, COFINS and CSLL summing 10,00 or less are
// dropped, as the law dispenses them; up to 22/06/2015 the three wait for
// services above 5.000,00.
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
