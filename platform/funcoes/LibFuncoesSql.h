#pragma once
// Editing of SQL SELECT text without a grammar: words found outside comments
// and parentheses, the select list split into expressions and names, named
// parameters replaced by values, and a SELECT rewritten without the joins it
// does not use. Positions are 1-based character positions; 0 is "not found".
// Identifier characters are the digits, the plain letters and "_"; blanks
// are the space, CR and LF.
#include <stdexcept>
#include <string>
#include <vector>

// The user's message of a SELECT text that cannot be read or edited.
struct EComandoSql : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int PosicaoInicioNome(const std::string& Texto);
// Avante: the first character that is not an identifier character; backwards
// the last such character.
int PosicaoFimNome(const std::string& Texto, bool Avante);
// The same for the digits, and "." when AceitaPonto.
int PosicaoFimClasse(const std::string& Texto, bool Avante, bool AceitaPonto);
int PosicaoNaoBranco(const std::string& Texto);
int PosicaoFimAlias(const std::string& Texto);
bool PalavraIsolada(const std::string& Palavra, const std::string& Texto, int Posicao);
// The first whole-word occurrence, ignoring case.
int PosicaoPalavra(const std::string& Palavra, const std::string& Texto);

// Every /* comment */ replaced by as many blanks.
std::string ApagaComentariosSql(const std::string& Sql);
// The last "(" before the first ")"; 0 when there is no ")".
int PosicaoParenteses(const std::string& Texto);
// Every parenthesised part replaced by "{", blanks and "}" of its length.
std::string MascaraParenteses(const std::string& Sql);
int PosicaoPalavraSql(const std::string& Palavra, const std::string& Sql);
int PosicaoFrom(const std::string& Sql);
int PosicaoWhere(const std::string& Sql);
int PosicaoLeftOuterJoin(const std::string& Sql);
int PosicaoUnion(const std::string& Sql);
int PosicaoUnionAll(const std::string& Sql);

// The "with" clause that opens a SELECT, up to its main "select" (outside
// parentheses); empty when the text does not begin with one.
std::string ClausulaWith(const std::string& Sql);
int InicioCamposSelect(const std::string& Sql);
int FimCamposSelect(const std::string& Sql);
std::string AliasCampoSelect(const std::string& Expressao);
void ListaCamposSelect(const std::string& Sql, std::vector<std::string>& Expressoes, std::vector<std::string>& Nomes);
// The expressions of the named fields, joined by ","; unknown names are skipped.
std::string ExpressoesDosCampos(const std::string& Sql, const std::vector<std::string>& Nomes);
// Whether an entry other than Ignorar holds Alias + "." ("?" matches any character).
bool AliasUsadoEmLista(const std::string& Alias, int Ignorar, const std::vector<std::string>& Lista);
// The SELECT in upper case (string literals and quoted names as written)
// without the LEFT OUTER JOINs that neither the fields, the other joins nor
// the WHERE part use. The text needs a FROM and a WHERE part.
std::string OtimizaComandoSelect(const std::string& Sql);

// Values are "name=value" lines; names compare without regard to case. A value
// goes in as it is: it must already be SQL text made by the program.
std::string ExtraiNomeParametro(int Posicao, const std::string& Sql);
bool SubstituiParametro(std::string& Sql, int PosicaoDoisPontos, const std::string& Nome, bool& ValorVazio,
                        const std::vector<std::string>& Valores);
// Replaces every ":name" outside comments, string literals and quoted names;
// inserted values are not scanned again. ValorVazio tells whether the last
// value put in was empty or "0".
bool SubstituiParametrosSql(std::string& Sql, const std::vector<std::string>& Valores, bool& ValorVazio);
// The names of the ":name" parameters outside comments, string literals and
// quoted names, in the order they occur (a repeated name each time).
std::vector<std::string> ParametrosDoSql(const std::string& Sql);
