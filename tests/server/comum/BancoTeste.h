#pragma once
// Test databases made from the schema scripts by the database tool's
// library, embedded (no server process). The model is made once per build;
// each test program works on copies of it in a temporary folder of its own,
// removed when the program ends (a test server removes its copy when it
// stops). The model itself is never opened, so a copy is taken while nothing
// has it open.
#include <string>
#include <vector>

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"
#include "platform/data/Valor.h"

// The administrator's password in the test databases.
inline constexpr const char* SenhaAdministradorTeste = "Teste-Adm";

// The copy of the model that tests which only read share.
const std::string& BancoModelo();
// The model file made by the build.
const std::string& ArquivoBancoModelo();
// A new copy of that model, or of another made from it (a new file on every
// call).
std::string CopiaBancoModelo(const std::string& Modelo = ArquivoBancoModelo());

// A connection with its default transaction, as a server connection has.
struct TBancoTeste {
  TKvDataBase Banco{"dbPadraoKovra"};
  TKvTransaction Transacao{"TrPadraoKovra"};
  explicit TBancoTeste(const std::string& Arquivo);
};

// The rows of a select, each value as text: integers in decimal, decimals
// exact with "." (four decimals up to a scale of 4, else the column's), null
// as "null". The parameters take the values in their order.
using TLinhas = std::vector<std::vector<std::string>>;
TLinhas Linhas(TKvDataBase& Banco, const std::string& Sql, const std::vector<TValor>& Valores = {});

// Short forms of the parameter values: an integer, a text, a date and the
// empty date.
TValor I(int Valor);
TValor T(const std::string& Valor);
TValor Data(int Ano, int Mes, int Dia);
TValor Vazia();

// Statements that return no rows, each committed.
void Executa(TKvDataBase& Banco, const std::vector<std::string>& Comandos);

// The CBS rate of the current year when the settings have none (8,8 %, as a
// later act could fix it): the law fixes none after 2026, so a company
// registers the year's rate before it saves the orders and invoices dated in it.
inline constexpr const char* AliquotaCBSDoAnoCorrente =
    "insert into ALIQUOTAREFORMA (PK, ANO, TRIBUTO, ALIQUOTA) select next value for G_ALIQUOTAREFORMA,"
    " extract(year from current_date), 'CBS', 8.8 from RDB$DATABASE where not exists (select 1 from"
    " ALIQUOTAREFORMA where ANO = extract(year from current_date) and TRIBUTO = 'CBS')";

// A small database of its own beside the main one (named after it and
// Nome), made by the statements (procedure bodies keep their ":name" references).
std::string CriaBancoFixo(const std::string& Principal, const std::string& Nome,
                          const std::vector<std::string>& Comandos);

// The postal-code base's table of places (municipalities of TIPO_LOCAL 'M'), for a database of its own.
inline constexpr const char* TabelaLocaisCorreio =
    "create table CEP_LOC (CODIGOIBGE integer, NOME_LOCAL varchar(72), UF_LOCAL varchar(2), TIPO_LOCAL varchar(1))";
inline constexpr const char* TabelaCepsCorreio =
    "create table CEPS (CEP varchar(8) not null primary key, TIPOLOGRADOURO varchar(20), LOGRADOURO varchar(100),"
    " BAIRRO varchar(60), CIDADE varchar(60), UF varchar(2), CODIGOIBGE integer)";
