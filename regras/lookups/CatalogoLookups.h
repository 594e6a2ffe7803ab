#pragma once
// The named lookups, one definition each, read by the client's combos and by
// the server that runs them: a name ("Regiao") gives the table, key, code and
// description, the company scope of its rows, its conditions, joins and
// columns, and the screens whose right reads it.
#include <string>
#include <vector>

#include "platform/data/PedidoLookup.h"
#include "regras/lookups/EscopoEmpresa.h"

// A column of a lookup's list: "TABELA.COLUNA" of the lookup's table or of
// a joined one, its title and width in pixels.
struct DefinicaoColunaLookup {
  std::string Campo;
  std::string Titulo;
  int Largura = 0;
};

struct DefinicaoLookup {
  std::string Nome;
  std::string Tabela;
  std::string CampoCodigo;     // typed and shown in the combo
  std::string CampoDescricao;  // shown in the edit beside it
  TEscopoEmpresa Escopo = TEscopoEmpresa::Nenhum;
  std::string Rotina;    // the extra button's open routine
  std::string Condicao;  // which rows of the table it lists (SQL over the table); empty: all
  // Rows only the list offers: with the scope, left out of the search by
  // key, so that a value already chosen is always shown.
  std::string CondicaoLista;
  // The list's columns; none: the code's and the description's.
  std::vector<DefinicaoColunaLookup> Colunas;
  // Columns (or "expression as NAME") the select also reads for the screen, not listed.
  std::vector<std::string> ColunasOcultas;
  std::string Juncao;                      // the joins after "from Tabela" that the columns and conditions read
  std::string TabelaEscopo;                // the table whose company keys the scope reads; empty: Tabela
  std::string Provedor = ProvedorLookups;  // the named lookups' provider of its database
  std::string Chave = "PK";                // the column the bound field holds
  int MinimoParaSelect = 0;                // the characters of the list's filter before it reads
  bool Distintas = false;                  // each row once (a table with a row per postal code)
  // With the group scope, the company's own rows beside its group's.
  bool LinhasDaEmpresaNoGrupo = false;
};

const std::vector<DefinicaoLookup>& CatalogoLookups();
// The lookup of that name; raises std::logic_error for an unknown name.
const DefinicaoLookup& ProcuraLookup(const std::string& Nome);
// The same, nullptr for an unknown name.
const DefinicaoLookup* LookupDoNome(const std::string& Nome);

// The forms (internal names of table FORMS) whose access right reads the
// lookup: its registration's (the open routine's form) and those of the
// screens that use it (TelasDosLookups.def).
std::vector<std::string> FormsDoLookup(const DefinicaoLookup& Lookup);
// The lookups every logged-in user reads: those of rows no company owns
// (states, kinds, units, the combos' minimum, the dynamic modelling's
// field layouts); a lookup of a company's or group's rows is read with the
// right to one of its forms.
bool LookupDeTodos(const DefinicaoLookup& Lookup);

// The columns the select reads, each once, as "TABELA.COLUNA" or "expression
// as NAME": the key, the code, the description, then the list's and the
// hidden ones.
std::vector<std::string> ColunasDoLookup(const DefinicaoLookup& Lookup);
// The scope whose keys the server gives the lookup's select: its own, or,
// for a lookup without one whose conditions name FK_EMPRESAS or
// FK_GRUPOEMPRESAS (a company's or its group's rows), the group's.
TEscopoEmpresa EscopoDasChaves(const DefinicaoLookup& Lookup);
// The parameters its texts name (":FK_SERIENOTA"), each once, but the
// scope's keys, which the server gives.
std::vector<std::string> ParametrosDoLookup(const DefinicaoLookup& Lookup);
// The parameters a text names (":NOME" outside quotes), each once in their first spelling.
std::vector<std::string> NomesParametros(const std::string& Texto);
// The name a column takes in the answer: what follows " as ", else the part after the table.
std::string NomeColunaLookup(const std::string& Coluna);
