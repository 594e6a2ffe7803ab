#pragma once
// The request of a named lookup, as the command text of a read on the named
// lookups' provider: the lookup's name, the search, the columns chosen and
// the order, each a name the server checks against the lookup's definition;
// the values travel as the read's parameters (PK_Lookup the key searched,
// AK_Lookup the text). Lines "name=value"; decoding refuses any other key
// and any name that is not a plain identifier.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The named lookups' providers of the main database and of the postal-code base.
inline constexpr const char* ProvedorLookups = "dspLookupsNomeados";
inline constexpr const char* ProvedorLookupsCorreio = "dspLookupsNomeadosCorreio";

enum class TModoLookup {
  Nenhum,    // no rows, the columns only
  Todos,     // every row of the list
  Filtro,    // the rows whose Coluna holds the text AK_Lookup ("%...%", upper case)
  Chave,     // the rows whose key (or Chave column) is PK_Lookup
  Texto,     // the rows whose code, or an access column, equals AK_Lookup
  Primeiro,  // the row of the least code
  Ultimo,    // the row of the greatest code
};

// A column compared with the typed text: as a number or as text.
struct TAcessoLookup {
  std::string Coluna;
  bool Numerico = false;
  bool operator==(const TAcessoLookup&) const = default;
};

struct TPedidoLookup {
  std::string Nome;
  TModoLookup Modo = TModoLookup::Nenhum;
  std::string Coluna;                  // Filtro: the column searched
  std::string Chave;                   // Chave: the column the key is of; empty: the definition's key
  std::vector<TAcessoLookup> Acessos;  // Texto: the code first, then the access columns
  std::vector<std::string> Colunas;    // the columns answered; none: all the definition's
  std::string Ordem;                   // the column the rows come ordered by; empty: none
  bool operator==(const TPedidoLookup&) const = default;
};

struct EPedidoLookup : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The server's refusal of a lookup to a user without the right to one of its forms.
std::string MensagemLookupSemDireito(const std::string& Nome);

std::string CodificaPedidoLookup(const TPedidoLookup& Pedido);
// Raises EPedidoLookup for a text that is not a request.
TPedidoLookup DecodificaPedidoLookup(const std::string& Texto);
// Whether the text is meant as a request (its first line names the lookup).
bool EhPedidoLookup(std::string_view Texto);
// A plain identifier: a letter or "_", then letters, digits and "_", at most 63.
bool NomeLookupValido(const std::string& Nome);
