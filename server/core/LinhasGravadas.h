#pragma once
// The stored rows a delta writes, checked against the user's companies before
// the apply. Each level of the delta is the query of the provider's
// definition (a nested column names its detail query) and writes the table
// of its update statements, finding rows by their key; a query without them
// writes the table its select reads first, finding rows by all the values
// sent, the table's key among them. A row that the delta changes, deletes or
// carries as the master of changed details (and one an insert statement
// changes) is read by its key: its stored company (FK_EMPRESAS, a company's
// own key), where its table has one, must be the user's, and a nested row
// must hang from the master row it is sent under (LigacaoDoDetalhe), whose
// check covers it; a nested row's new link must name that master. A row of
// a table without a company and without that link belongs to the companies
// of its masters, as the nests of every definition link its table to them
// or its update statements name them (a new link is checked by its master's). A refusal names the company the
// row belongs to when it is not the user's; a row of another master of a
// company of the user's is refused by MensagemLinhaDeOutroMestre. A row of
// a table with a group (FK_GRUPOEMPRESAS), stored and new, names none (null)
// or the group of one of the user's companies, else MensagemGrupoNegado
// refuses it; a company's own row (EMPRESAS) may also join a group of no
// company. One read per row, none for a nested insert, and one per group named.
#include <optional>
#include <string>

#include "server/core/EmpresasDosDados.h"

class TCatalogoModulos;
class TKvDataSet;
struct DefinicaoQuery;

// The column of a nested detail that holds its master's key, as the session
// follows it: the query's FieldLink when its select compares it with a
// parameter and both levels have update statements; empty otherwise (the
// detail's company is then its own or its table's masters').
std::string LigacaoDoDetalhe(const DefinicaoModulo& Modulo, const DefinicaoQuery& Detalhe);

std::string MensagemLinhaDeOutroMestre(const std::string& Tabela, const std::string& Chave);
// A row of a level without update statements, changed or deleted without the key.
std::string MensagemLinhaSemChave(const std::string& Tabela);

// A refusal: the company (as EmpresaRecusada names it) or the whole message.
struct TRecusaLinha {
  std::optional<std::string> Empresa;
  std::string Mensagem;
};

// DataSet: the provider's dataset in the module built from the definition.
std::optional<TRecusaLinha> LinhaGravadaRecusada(const TDelta& Delta, const DefinicaoModulo& Modulo,
                                                 TKvDataSet& DataSet, const TCatalogoModulos& Catalogo,
                                                 TKvDataBase& Banco, const TDireitoEmpresa& Direito);
