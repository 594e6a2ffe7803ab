// Customers, sellers and products saved as their registration screens save
// them: through each screen's module and provider on the server.
#pragma once

#include <string>
#include <utility>
#include <vector>

using TCamposCadastro = std::vector<std::pair<std::string, std::string>>;

// A contributor customer of the group, with the entity's other fields;
// answers its entity key.
int NovoCliente(const std::string& Codigo, const std::string& Nome, const TCamposCadastro& Campos = {});
// A seller of the group; answers its key.
int NovoVendedor(const std::string& Codigo, const std::string& Nome);
// A product of the group with its one grid item; answers the grid item's key.
int NovoProduto(const std::string& Codigo, const std::string& Descricao);
// With the product's other fields and its grid items (code, description)
// instead of the one of its code; answers the grid items' keys.
std::vector<int> NovoProduto(const std::string& Codigo, const std::string& Descricao, const TCamposCadastro& Campos,
                             const TCamposCadastro& Grades);
