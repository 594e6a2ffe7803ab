#pragma once
// A client logged in to a test server as its administrator, working on
// company 1: the server connections of TDMClient and the environment record
// as the program's start-up leaves them, plus a direct connection to the
// server's database to prepare rows.
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

class TSessaoCliente {
public:
  TSessaoCliente();
  // A server of these module definitions.
  explicit TSessaoCliente(const TCatalogoModulos& Catalogo);
  ~TSessaoCliente();
  TSessaoCliente(const TSessaoCliente&) = delete;
  TSessaoCliente& operator=(const TSessaoCliente&) = delete;

  // Statements run and committed on the server's database.
  void Executa(const std::vector<std::string>& Comandos);
  TLinhas Linhas(const std::string& Sql, const std::vector<TValor>& Valores = {});
  // A postal-code database made by the statements, named in the server's
  // section "Correio"; the library module is asked for again.
  void ConfiguraCorreio(const std::vector<std::string>& Comandos);

private:
  TServidorTeste FServidor;
  TBancoTeste FBanco{FServidor.Arquivo()};
};
