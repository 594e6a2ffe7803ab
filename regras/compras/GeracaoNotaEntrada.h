#pragma once
// The incoming invoice generated from purchase orders, without windows: the
// five in-memory datasets in which the order dialog hands the chosen orders
// to the invoice form, the copy of the marked orders into them, and the
// installments the orders' plans make.
#include <functional>
#include <vector>

#include "platform/base/Decimal.h"

class TClientDataSet;

namespace GeracaoNotaEntrada {

enum class TDado { Pedidos, Itens, Lotes, NumerosSerie, DefParcelas };

// The dataset's component name ("cdsDadosPedido", ...).
const char* NomeDado(TDado Dado);
// Gives the closed dataset its columns (and the lots' and serial numbers'
// aggregates).
void Define(TClientDataSet& DataSet, TDado Dado);

// The dialog's datasets: the orders with, under the current one, its items
// (marks in CalcMarcado, the quantity in CalcQtdeFaturar, the credit in
// CalcCreditoUtilizado); every item's lots and serial numbers (unfiltered);
// and the plan, which LeParcelas reads again for the order under the cursor.
struct TOrigem {
  TClientDataSet& Pedidos;
  TClientDataSet& Itens;
  TClientDataSet& Lotes;
  TClientDataSet& NumerosSerie;
  TClientDataSet& DefParcelas;
  std::function<void()> LeParcelas;
};

// The five output datasets, open.
struct TDados {
  TClientDataSet& Pedidos;
  TClientDataSet& Itens;
  TClientDataSet& Lotes;
  TClientDataSet& NumerosSerie;
  TClientDataSet& DefParcelas;
};

// Empties the outputs and copies, in the orders' order, each marked order
// with a marked item, its marked items with their lots and serial numbers
// and its plan; operation and supplier are the dialog's. True when an order
// was copied.
bool TransfereParaNota(TOrigem& Origem, int FK_OpNotaFiscal, int FK_Entidades, TDados& Dados);

// A row of an order's installment plan.
struct TLinhaPlano {
  int Numero = 0;
  int Dias = 0;
  TDecimal Valor;
  int TipoPagamento = 0;
};
// An installment the plan makes: its number from 1, the days of its last
// row, the sum of its rows and the payment type of its last row.
struct TParcelaPlano {
  int Numero = 0;
  int Dias = 0;
  TDecimal Valor;
  int TipoPagamento = 0;
};
// The rows in order of their number (rows of one number keep their order),
// without the advance rows (payment type 11) when SemAntecipacao; one
// installment per distinct number.
std::vector<TParcelaPlano> ParcelasDoPlano(std::vector<TLinhaPlano> Linhas, bool SemAntecipacao);
// The payment type of the advance installments of a plan.
inline constexpr int TipoPagamentoAntecipacao = 11;

}  // namespace GeracaoNotaEntrada
