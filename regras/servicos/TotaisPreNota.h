#pragma once
// A service pre-invoice's money without a window: each item's total, the
// service value, the ISS, what a company customer withholds, the discount
// and the net total. Every value is decimal, rounded once at its column's
// decimals.
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"

namespace RegrasPreNota {

// An item as its columns hold it; CalculaTotaisPreNota writes ValorTotal.
struct TItemPreNota {
  TDecimal Quantidade, ValorUnitario;
  TDecimal ValorTotal;
};

// The header's values, the customer's and the operation's the rules read.
struct TPreNota {
  TDateTime Data = 0;
  TDecimal PercentualIss, PercentualDesconto, ValorDesconto;
  bool PessoaJuridica = false;  // the customer is a legal entity
  bool SimplesNacional = false; // the customer is under the simplified regime
  bool RetemIss = false;        // the operation has the customer withhold the ISS
  RegrasTotaisNota::TOperacaoRetencoes Operacao;
  RegrasTotaisNota::TLimitesRetencao Limites;  // the company's settings
};

struct TTotaisPreNota {
  TDecimal ValorServico, ValorIss, ValorInss, ValorIr, ValorPis, ValorCofins, ValorCsll, ValorOutrosImp;
  TDecimal ValorDesconto, ValorTotal;
};

// Every item's total (quantity x unit price to the cent) and their sum S as
// the service value; on S the ISS and, for a company customer, the INSS, IR
// and (outside the simplified regime) PIS, COFINS and CSLL by the retention
// rules with no earlier documents; the discount by its percentage when it
// has one; the total S less the discount, the withholdings and the ISS where
// the customer withholds it. Without services every tax is 0.
TTotaisPreNota CalculaTotaisPreNota(const TPreNota& PreNota, std::vector<TItemPreNota>& Itens);

}  // namespace RegrasPreNota
