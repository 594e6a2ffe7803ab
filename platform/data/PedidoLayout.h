#pragma once
// The request for the rows of a user-designed layout, carried in a read's
// command text: the layout's kind and key and the columns it uses, never
// SQL. The server reads the layout's stored select and builds what it runs.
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
