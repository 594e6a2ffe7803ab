#pragma once
// What a query screen (TTipoTela::Consulta) adds to its definition: the
// filters its open routine hands to the master's provider, the marks of its
// grids and the totals under them.
#include <string>
#include <vector>

// An in-memory text field of the dataset (the master's or a detail's), "X"
// marked and " " unmarked, shown by a grid column of that field; on the grid,
// Space and a double click toggle the current row, the keypad's + marks
// every row and - unmarks them.
struct DefinicaoMarcas {
  std::string DataSet;
  std::string Campo = "CalcMarcado";
};

// A total under the grid of the dataset: the aggregate field Nome, the sum of
// the field over its rows, in the edit Ed<Nome> beside its caption, kept
// current as the rows change.
struct DefinicaoTotal {
  std::string Nome;     // SomaLiquido
  std::string DataSet;  // cdsConPedidoVenda
  std::string Campo;    // TotalLiquido
  std::string Titulo;   // "Total Liquido"
  std::string Formato = "#,##0.00";
};

struct DefinicaoConsulta {
  // The master provider's parameters, in the order the open routine gives their values.
  std::vector<std::string> Filtros;
  std::vector<DefinicaoMarcas> Marcas;
  std::vector<DefinicaoTotal> Totais;
};
