#pragma once
// The selects of the searches, built on the server from a provider's own
// query: the search dialog's filters joined by their expression, the key
// list of the record toolbar, the first or last key in an order. Every name
// a request gives is one of the query's select items (or a user-defined
// field the server resolved); every value is a bound parameter.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/FieldDef.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/data/Valor.h"

class TParams;

// The filters joined by the expression, as SQL: each "[FiltroNN]" becomes
// its clause; between them only and, or, not, parentheses and blanks are
// accepted, in the grammar of a boolean expression. No value: the
// expression is refused, or names a filter that has no clause.
std::optional<std::string> MontaExpressaoFiltros(const std::string& Expressao,
                                                 const std::vector<std::string>& Clausulas);
// The condition joined to the query's main WHERE part (found outside
// parentheses, comments and string literals) as "where (condition) and
// (own condition)"; a query without one gets "where condition" before any
// GROUP BY, ORDER BY or PLAN part.
std::string JuntaCondicaoPesquisa(const std::string& Sql, const std::string& Condicao);
// The condition "key > :Nome" joined to the query's own WHERE part (in
// parentheses), before any GROUP BY, ORDER BY or PLAN part; a query without
// a WHERE part gets one.
std::string AcrescentaCondicaoChave(const std::string& Sql, const std::string& ExpressaoChave,
                                    const std::string& Parametro);
// The select of the first (or last) key in the order of the named fields
// ("a;b"; none: the key), without the joins it does not use.
std::string MontaSelectPrimeiro(const std::string& Sql, bool Primeiro, const std::string& CamposOrdem);

enum class TTipoColunaPesquisa { Texto, Numero, Data };
// Numbers and dates by the column's type; every other type is compared as text.
TTipoColunaPesquisa TipoColunaPesquisa(TFieldType Tipo);

// A column a search may name: a select item of the query (its name and
// expression) or a user-defined field (its subselect); Caracteres: a text
// or memo column, compared without case as Upper.
struct TColunaPesquisa {
  std::string Nome, Expressao;
  TTipoColunaPesquisa Tipo = TTipoColunaPesquisa::Texto;
  bool Caracteres = true;
};

// A user-defined field as the server read its definition: the parameter
// of its key is the builder's.
struct TCampoUsuarioPesquisa {
  std::string Nome;
  int Pk = 0;
  TTipoColunaPesquisa Tipo = TTipoColunaPesquisa::Texto;
  int Tamanho = 0;
};
struct TFinalidadePesquisa {
  std::string TabelaMD, TabelaPai, FKPai;
};

struct TSelectPesquisa {
  std::string Sql;
  // The values the builder binds (filters, user fields' keys, key bound), by parameter name.
  std::vector<std::pair<std::string, TValor>> Valores;
};

// Raises EPedidoPesquisa with the reason: a name the query does not list,
// an expression out of its grammar, a kind of request without a select.
// Tipos: the kind of each select item, in their order; Filtros: the read's
// parameters with the filters' values.
TSelectPesquisa MontaSelectPesquisa(const std::string& SqlProvedor, const TPedidoPesquisa& Pedido,
                                    const std::vector<TColunaPesquisa>& Itens,
                                    const std::optional<TFinalidadePesquisa>& Finalidade,
                                    const std::vector<TCampoUsuarioPesquisa>& CamposUsuario, const TParams& Filtros);
// The select items of the query, with no kind (the server gives it from the prepared query).
std::vector<TColunaPesquisa> ItensDaPesquisa(const std::string& SqlProvedor);
// The name of the item an entry is, by its expression or its name; none when the query lists no such item.
std::optional<std::string> NomeDoItem(const std::vector<TColunaPesquisa>& Itens, const std::string& Entrada);
