// Customers, sellers and products saved as their registration screens save
// them: through each screen's module and provider on the server.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// A contributor customer of the group; answers its entity key.
int NovoCliente(const std::string& Codigo, const std::string& Nome);
// A seller of the group; answers its key.
int NovoVendedor(const std::string& Codigo, const std::string& Nome);
// A product of the group with its one grid item; answers the grid item's key.
int NovoProduto(const std::string& Codigo, const std::string& Descricao);
// The same with more of the product's and its grid item's columns, its
// prices (table key and value) and its unit conversions (unit key, factor
// and "M" or "D").
struct TProdutoPeloProvedor {
  std::vector<std::pair<std::string, std::string>> Colunas, ColunasGrade;
  std::vector<std::pair<int, std::string>> Precos;
  std::vector<std::tuple<int, std::string, std::string>> Conversoes;
};
int NovoProduto(const std::string& Codigo, const std::string& Descricao, const TProdutoPeloProvedor& Produto);
