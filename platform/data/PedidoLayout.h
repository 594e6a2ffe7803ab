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

// A form layout's read (server/modules/impressao/DadosFormularios.h): a
// catalogue table (TABELASDISPONIVEIS), the layout area (LOOPFORMULARIOS)
// whose fields it reads and the document printed.
struct TPedidoFormulario {
  int Tabela = 0;
  int Area = 0;
  int Documento = 0;
};

// "Formulario;1;20;300".
std::string CodificaPedidoFormulario(const TPedidoFormulario& Pedido);
// Raises std::runtime_error(MensagemPedidoLayoutInvalido) on any other text.
TPedidoFormulario DecodificaPedidoFormulario(const std::string& Texto);

inline constexpr const char* MensagemNomesInvalidos = "Pedido de leitura inválido.";

// "TABELA;COLUNA": trimmed and upper-cased.
std::string CodificaNomes(const std::vector<std::string>& Nomes);
// Exactly Quantos plain identifiers (letters, digits and "_", not starting
// with a digit); raises std::runtime_error(MensagemNomesInvalidos) otherwise.
std::vector<std::string> DecodificaNomes(const std::string& Texto, size_t Quantos);

// A lookup of rows by equal values: the table, the columns compared (their
// values in the parameters "I_" + column), the columns answered (none: the
// count of rows, EXISTE); the parameter PKDIFERENTE leaves that key's row
// out, and the scope keeps the rows of the company in iFK_Empresas
// (Empresa) or of it and its group (Grupo).
enum class TEscopoLinha { Todas, Empresa, Grupo };

struct TPedidoLinha {
  std::string Tabela;
  std::vector<std::string> Iguais, Campos;
  TEscopoLinha Escopo = TEscopoLinha::Todas;
};

// "TABELA|COL1;COL2|CAMPO1|G": names trimmed and upper-cased.
std::string CodificaPedidoLinha(const TPedidoLinha& Pedido);
// Raises std::runtime_error(MensagemNomesInvalidos) on any other text.
TPedidoLinha DecodificaPedidoLinha(const std::string& Texto);
