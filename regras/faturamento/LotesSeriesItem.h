#pragma once
// The batches, serial numbers and stock check of an outgoing invoice item,
// without windows: which invoices suggest batches, how a quantity spreads
// over batches oldest validity first, the quantity comparisons, the texts
// of an item's batches and serial numbers, and the stock check with its
// message (the sales order's arithmetic, regras/vendas/ItemPedido).
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace RegrasLotesItem {

// Batches are suggested on an exit invoice of finality 1 or 4 with the
// setting SugereLoteProdutoNasSaidas "S".
bool SugereLotes(const std::string& EntradaSaida, int Finalidade, bool SugereLoteProdutoNasSaidas);
// The quantity taken from each batch, in the batches' order (oldest
// validity first): each its whole balance while the rest is greater, then
// the rest, exact; what no balance covers stays unassigned.
std::vector<TDecimal> DistribuiLotes(const std::vector<TDecimal>& Saldos, const TDecimal& Quantidade);
// Both sides rounded to the quantity decimals are equal.
bool QuantidadesIguais(int Decimais, const TDecimal& A, const TDecimal& B);

// "Lote: A12 Val.: 31/12/25"; with more than one batch each shows its
// quantity ("A12 Qtd.: 3,00 Val.: ..."); a batch without validity
// (the empty date, 0 or before) shows "Indeterminado".
struct TLoteItem {
  std::string Numero;
  double Quantidade = 0;
  TDateTime Validade = 0;
};
std::string TextoLotes(const std::vector<TLoteItem>& Lotes, int DecimaisQtde);
// "Nro.Serie: S1, S2", with identifiers "Nro.Serie: S1 - ID: X1, ...".
struct TNumeroSerieItem {
  std::string NumeroSerie, Identificador;
};
std::string TextoNumerosSerie(const std::vector<TNumeroSerieItem>& Series, bool ComIdentificador);

// The stock check of an item's quantity X.
struct TSaldoItem {
  TDecimal Quantidade;             // X, as typed in the item's unit
  TDecimal QuantidadeGravada;      // subtracted when changing a stored item
  // The item's unit to the stock unit; 0 (none) compares as typed.
  TDecimal FatorEstoque{1, 0};
  bool AlteraItemGravado = false;  // invoice and item changed, same product
  bool Servico = false;
  bool ControlaEstoque = false;
  bool NotaDeSaida = false;          // EntradaSaida "S"
  int Finalidade = 0;                // checked for 1 and 4
  bool SaldoNegativoPermitido = false;  // ProdutoSaldoNegativoNota "S"
  bool OperacaoPermiteNegativo = false; // both stock movements of the nature
};
// The quantity the balance must hold, in the stock unit; 0 when the check
// does not apply.
TDecimal QuantidadeAVerificar(const TSaldoItem& Item);
struct TSaldoConsultado {
  TDecimal SaldoEstoque, SaldoFisico;
  TDecimal QtdePedido;  // already committed by the orders the invoice comes from
};
// The refusal of Quantidade (from QuantidadeAVerificar) with the balances
// shown; none when the balance plus the orders' quantity can give it.
std::optional<std::string> RecusaSaldo(const std::string& CodigoProduto, const std::string& DescricaoProduto,
                                       const TSaldoConsultado& Saldo, const TDecimal& Quantidade, int DecimaisQtde);

}  // namespace RegrasLotesItem
