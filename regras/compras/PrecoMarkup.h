#pragma once
// Sale prices by markup from a purchase order's costs, without the form:
// the product's new cost from the order item's unit values, and each price
// table's price from it, the derived tables after their main one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasPrecoMarkup {

// An order item's values per unit.
struct TCustoItem {
  TDecimal ValorUnitario, Desconto, Ipi, IcmsST, Frete, Seguro, DespAcessoria;
  TDecimal OutrosCustos;  // typed, per unit
};

// The unit price less the discount plus the taxes and expenses, each
// rounded half-up to Casas decimals first, plus the other costs.
TDecimal NovoCusto(const TCustoItem& Item, int Casas);

struct TTabelaPreco {
  int Pk = 0;
  std::string Codigo, Descricao;
  int Principal = 0;          // the main table's key; 0: none
  TDecimal PercDifPrincipal;  // the derived table's difference from its main one, %
};

// A product's price in one table.
struct TPrecoTabela {
  int Tabela = 0;
  TDecimal Margem;  // %
  TDecimal Valor;
};

struct TResultadoPrecos {
  std::vector<TPrecoTabela> Precos;  // in the order given, the values computed
  std::string Recusa;                // a table's chain coming back to it; empty: none
};

// Each price: a table without a main one the cost raised by its margin; a
// derived one its main table's price (computed first) raised by its
// difference, both rounded once half-up to Casas decimals. A derived table
// whose main one has no price for the product keeps its price. A chain of
// main tables that comes back to a table stops with the refusal naming it,
// the prices as they were.
TResultadoPrecos CalculaPrecos(const TDecimal& Custo, const std::vector<TTabelaPreco>& Tabelas,
                               std::vector<TPrecoTabela> Precos, int Casas);

// After the price of table Base was set: the prices of the tables derived
// from it, directly or through other derived tables, from its price as it
// stands; the others as they are. A cycle stops as CalculaPrecos does.
TResultadoPrecos CalculaDerivadas(const std::vector<TTabelaPreco>& Tabelas, std::vector<TPrecoTabela> Precos,
                                  int Base, int Casas);

// The tables (in the given order) without a price for the product.
std::vector<TTabelaPreco> TabelasSemPreco(const std::vector<TTabelaPreco>& Tabelas,
                                          const std::vector<TPrecoTabela>& Precos);

std::string MensagemCicloTabelas(const TTabelaPreco& Tabela);

}  // namespace RegrasPrecoMarkup
