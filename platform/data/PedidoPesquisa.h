#pragma once
// A search of a form's own provider, as the client asks for it in the
// command-text slot of a read: names, ways to compare and flags, never SQL
// text nor values (the typed values travel as the read's parameters
// "PesquisaFiltroNN"). The server builds the select from its own query.
//
// The text is "KvPesquisa 1" and then one "key=value" line per item, each
// key at most once: Tipo (Campos, Pesquisa, Lista, Extremo), Campos (names
// or listed expressions, separated by ","), Extras and Finalidade (the
// user-defined fields by their names and the purpose that lists them),
// Filtro (one per filter, in order: field;mode 0-7;S/N ignore case),
// Expressao (the filters' tokens, and, or, not and parentheses), Ordem,
// Decrescente (S/N), MaiorChave (Lista: only keys greater than it) and
// Vazio (S: the columns without rows).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct EPedidoPesquisa : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view CabecalhoPedidoPesquisa = "KvPesquisa 1\n";
// The prefix of the parameters that hold the filters' values.
inline constexpr std::string_view ParamFiltroPesquisa = "PesquisaFiltro";

struct TFiltroPesquisa {
  std::string Campo;
  int Modo = 0;
  bool IgnoraCaixa = true;
  bool operator==(const TFiltroPesquisa&) const = default;
};

struct TPedidoPesquisa {
  // Campos: the listed fields among the names asked, as rows of ENTRADA and
  // NOME; Pesquisa and Lista: the rows the filters or the key bound choose;
  // Extremo: the first key in the order.
  enum class TTipo { Campos, Pesquisa, Lista, Extremo };
  TTipo Tipo = TTipo::Pesquisa;
  std::vector<std::string> Campos, Extras, Ordem;
  int Finalidade = 0;
  std::vector<TFiltroPesquisa> Filtros;
  std::string Expressao;
  bool Decrescente = false, Vazio = false;
  std::optional<int> MaiorChave;
  bool operator==(const TPedidoPesquisa&) const = default;
};

// The name of the parameter of the filter of 0-based index I: PesquisaFiltro01...
std::string NomeParamFiltro(size_t I);

bool EhPedidoPesquisa(std::string_view Texto);
std::string CodificaPedidoPesquisa(const TPedidoPesquisa& Pedido);
// Raises EPedidoPesquisa, naming what is refused: another header, an
// unknown or repeated key, a name that is not a plain (optionally
// qualified) identifier, an expression with other characters than its
// tokens', a number out of its range.
TPedidoPesquisa DecodificaPedidoPesquisa(std::string_view Texto);
