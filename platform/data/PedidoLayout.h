#pragma once
// The requests of the server's named reads, carried in a read's command
// text, never SQL: a user-designed layout's kind and key and the columns it
// uses (the server reads the layout's stored select and builds what it
// runs), or plain names (a generator, a table and its column) that the
// server checks against the database before it builds a fixed select.
#include <string>
#include <vector>

enum class TTipoLayout {
  Relatorio,     // LAYOUTSCUSTOMIZADOS: a report layout
  Etiqueta,      // CONFIGURACAOETIQUETAS: a label layout
  TipoEtiqueta,  // TIPOETIQUETA: a label type's select tried on its screen
};

struct TPedidoLayout {
  TTipoLayout Tipo = TTipoLayout::Relatorio;
  int Chave = 0;
  // Upper-case names of the select list (or "MD_" user-defined fields);
  // empty: every column of the select.
  std::vector<std::string> Campos;
};

inline constexpr const char* MensagemPedidoLayoutInvalido = "Pedido de layout inválido.";

// "Relatorio;12;NOME,VALOR": names that are not plain identifiers are left out.
std::string CodificaPedidoLayout(const TPedidoLayout& Pedido);
// Raises std::runtime_error(MensagemPedidoLayoutInvalido) on any other text.
TPedidoLayout DecodificaPedidoLayout(const std::string& Texto);

inline constexpr const char* MensagemNomesInvalidos = "Pedido de leitura inválido.";

// "TABELA;COLUNA": trimmed and upper-cased.
std::string CodificaNomes(const std::vector<std::string>& Nomes);
// Exactly Quantos plain identifiers (letters, digits and "_", not starting
// with a digit); raises std::runtime_error(MensagemNomesInvalidos) otherwise.
std::vector<std::string> DecodificaNomes(const std::string& Texto, size_t Quantos);
