#pragma once
// What a query screen (TTipoTela::Consulta) adds to its definition: the
// filters its open routine hands to the master's provider and the marks of
// its grids.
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

// The rows a list over a large table reads at a time: the first packet on
// opening, the next as its grid nears the end of what was read.
constexpr int PacoteConsulta = 50;

struct DefinicaoConsulta {
  // The master provider's parameters, in the order the open routine gives their values.
  std::vector<std::string> Filtros;
  std::vector<DefinicaoMarcas> Marcas;
  // The master read PacoteConsulta rows at a time (its provider's order
  // unique); otherwise every row at once.
  bool PorPacotes = false;
};
