#pragma once
// A product's sale prices: the price from the cost and a margin, a following
// table's price from its main table's, and the refresh of the following
// tables' prices along their chain. The product screens share them.
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Cost + the margin's part rounded to Casas decimals (the cost is not rounded).
double CalculaPrecoPelaMargem(double Custo, double Margem, int Casas);
// The main table's price + its PercDif part rounded to Casas decimals.
double PrecoTabelaSeguinte(double PrecoPrincipal, double PercDif, int Casas);

// The two-price screens' rules: the price from cost and margin, cost and
// margin taken at 4 decimals (nothing when either is 0); a second table's
// price following the first by PercDif, the whole rounded to Casas
// decimals; a package's price, not rounded.
std::optional<double> PrecoVendaPeloCusto(double Custo, double Margem, int Casas);
double PrecoSeguindoTabela(double Preco, double PercDif, int Casas);
double PrecoEmbalagem(double Preco, double QtdeEmbalagem);

// A price table as the prices read it.
struct TTabelaPrecoProduto {
  int Principal = 0;  // the main table followed; 0: none
  double PercDif = 0;
  bool AtualizacaoAutomatica = false;
};

// The product's prices by table key, after the price of Tabela changed: every
// price whose table follows it with automatic update takes the following
// table's price, then passes it on to its own followers, to any depth. Answers
// the tables refreshed, each with its new price, in the order refreshed.
std::vector<std::pair<int, double>> AtualizaDependentes(const std::map<int, TTabelaPrecoProduto>& Tabelas,
                                                        std::map<int, double>& Precos, int Tabela, int Casas);
