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

struct DefinicaoConsulta {
  // The master provider's parameters, in the order the open routine gives their values.
  std::vector<std::string> Filtros;
  std::vector<DefinicaoMarcas> Marcas;
};
