#pragma once
// The screens' own selects, each by a name: the client asks the server for
// the select of that name with its parameters' values and never sends the
// text; the server runs it read-only for a user who may open one of its
// modules (none: every logged-in user), the company keys checked as in any
// provider's read, and the rows its keys name read for their company first.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A parameter holding the key of a table's row: before the select runs, the
// server reads that row's company (or, for a table without one, its
// masters', up the columns and tables of Acima) and refuses another
// company's.
struct DefinicaoChaveConsulta {
  std::string Param;
  std::string Tabela;
  std::vector<std::pair<std::string, std::string>> Acima;
};

struct DefinicaoConsultaTela {
  std::string Nome;  // "Produtos.AliquotaIcms": the area, then what it reads
  std::string Sql;
  // The module properties whose right reads it ("DMCadProdutos").
  std::vector<std::string> Modulos;
  std::vector<DefinicaoChaveConsulta> Chaves;
};

const std::vector<DefinicaoConsultaTela>& ConsultasTelas();
// The select of that name (exact); raises std::logic_error for an unknown name.
const DefinicaoConsultaTela& ProcuraConsultaTela(std::string_view Nome);

// The select of the products an NF-e item may be: by the store's code ("C"),
// its reference ("R") or else the description alone, first by the item's
// barcode or not.
std::string NomeProdutosPossiveisDoXml(const std::string& DestinoCodigo, bool PorBarras);

// Each area's, joined by ConsultasTelas.
const std::vector<DefinicaoConsultaTela>& ConsultasCadastros();
const std::vector<DefinicaoConsultaTela>& ConsultasFaturamento();
const std::vector<DefinicaoConsultaTela>& ConsultasFiscal();
const std::vector<DefinicaoConsultaTela>& ConsultasProdutos();
const std::vector<DefinicaoConsultaTela>& ConsultasSistema();
const std::vector<DefinicaoConsultaTela>& ConsultasVendas();
