#pragma once
// What the database's schema holds, as the server checks names before it
// builds a select around them.
#include <string>

class TKvDataBase;

// A column of that name in a table that is not a system table (names in upper case).
bool ColunaDeUsuario(TKvDataBase& Banco, const std::string& Tabela, const std::string& Coluna);
// The same, kept for the server's life: its own tables' columns, which the
// schema changes only by the database tool.
bool ColunaDeUsuarioConhecida(TKvDataBase& Banco, const std::string& Tabela, const std::string& Coluna);
