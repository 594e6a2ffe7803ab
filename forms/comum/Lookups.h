#pragma once
// The named lookups: a name ("Regiao") gives the lookup combo's table, key,
// code and description, the company scope of its rows and the open routine
// of its extra button, so that a name means the same on every screen.
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"

class TComponent;
class TDataSource;
class TKvDbLookupComboBox;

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
  std::string Rotina;          // the extra button's open routine
  std::string Condicao;        // which rows of the table it lists (SQL over the table); empty: all
  // Rows only the list offers: with the scope, left out of the search by
  // key, so that a value already chosen is always shown.
  std::string CondicaoLista;
  // The list's columns; none: the code's and the description's.
  std::vector<DefinicaoColunaLookup> Colunas;
  // Columns (or "expression as NAME") the select also reads for the screen, not listed.
  std::vector<std::string> ColunasOcultas;
  std::string Juncao;  // the joins after "from Tabela" that the columns and conditions read
  std::string TabelaEscopo;  // the table whose company keys the scope reads; empty: Tabela
  std::string Provedor = "DSPGenericoKovra";  // the generic provider of its database
  std::string Chave = "PK";  // the column the bound field holds
  int MinimoParaSelect = 0;  // the characters of the list's filter before it reads
};

const std::vector<DefinicaoLookup>& CatalogoLookups();
// The lookup of that name; raises std::logic_error for an unknown name.
const DefinicaoLookup& ProcuraLookup(const std::string& Nome);
// The select of the generic provider, the search condition at ClausulaLookup
// and the scope's keys as the parameters FK_EMPRESAS and FK_GRUPOEMPRESAS.
std::string SqlLookup(const DefinicaoLookup& Lookup);
// Sets the combo up from the lookup: the environment's server connection,
// the select with the current company's keys, and the extra button.
void ConfiguraLookup(TKvDbLookupComboBox& Combo, const DefinicaoLookup& Lookup);
// A combo named Nome, owned by Dono, set up from the lookup of that name
// over the field of the data source.
TKvDbLookupComboBox* CriaLookup(TComponent* Dono, const std::string& Nome, const std::string& Lookup,
                                TDataSource& Fonte, const std::string& Campo);
// A required combo named Nome, owned by Dono, over its own select Sql on the
// environment's server: the tables it reads (Tabelas, each ended by ";"),
// its key PK shown as Codigo, and the list's columns with their titles.
TKvDbLookupComboBox* CriaCaixaSelecao(TComponent* Dono, const std::string& Nome, const std::string& Tabelas,
                                      const std::string& Sql, const char* Codigo, const char* Lista,
                                      const char* Titulos);
// The key of the combo's row; 0 when its text is blank or matches no row.
int ChaveEscolhida(TKvDbLookupComboBox& Combo);

// The label layout's printer standard (FK_PADRAOETIQUETA): 1 text, 2
// graphic, 3 and 4 thermal; 0 for none.
int PadraoConfiguracaoEtiqueta(int PkConfiguracao);
// A label layout combo's extra button: the layout registration of the
// current layout's standard (text, thermal or else graphic), answering the
// layout it picked.
void LigaCadastroConfiguracaoEtiqueta(TKvDbLookupComboBox& Combo);
