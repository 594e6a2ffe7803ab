// Companies, customers, suppliers, sellers, products, vehicles and invoices saved as their registration
// screens save them: through each screen's module and provider on the server.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Further fields of a registration, with their values as typed.
using TValoresCadastro = std::vector<std::pair<std::string, std::string>>;

// A company of group 1; answers its key.
int NovaEmpresa(const std::string& Codigo, const std::string& Nome);
// A contributor customer of the group, with the entity's other fields;
// answers its entity key.
int NovoCliente(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros = {});
// A legal-person supplier of the group, with the entity's other fields;
// answers its entity key.
int NovoFornecedor(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros = {});
// A seller of the group; answers its key.
int NovoVendedor(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros = {});
// A product of the group with its one grid item; answers the grid item's key.
int NovoProduto(const std::string& Codigo, const std::string& Descricao, const TValoresCadastro& Outros = {});
// With the product's other fields and its grid items (code, description)
// instead of the one of its code; answers the grid items' keys.
std::vector<int> NovoProduto(const std::string& Codigo, const std::string& Descricao, const TValoresCadastro& Outros,
                             const TValoresCadastro& Grades);
// A vehicle of the group; answers its key.
int NovoVeiculo(const std::string& Placa, const std::string& Descricao, const TValoresCadastro& Outros = {});
// An outgoing invoice of company 1 for the customer, of that number, with
// the columns of each item given; answers its key.
int NovaNotaSaida(int Cliente, int Numero, const TValoresCadastro& Outros = {},
                  const std::vector<TValoresCadastro>& Itens = {});
// A product with more of its own and its grid item's columns, its
// prices (table key and value) and its unit conversions (unit key, factor
// and "M" or "D").
struct TProdutoPeloProvedor {
  TValoresCadastro Colunas, ColunasGrade;
  std::vector<std::pair<int, std::string>> Precos;
  std::vector<std::tuple<int, std::string, std::string>> Conversoes;
};
int NovoProdutoComDados(const std::string& Codigo, const std::string& Descricao, const TProdutoPeloProvedor& Dados);
