#pragma once
// A client logged in to the server's session in this process, for the
// report generator and layout tests: every layout's select the server built
// and ran is kept with the parameters the client sent, and a sales table of
// the tests' own (VENDASTESTE, with its user-defined values VENDASTESTEMD)
// can be read by it.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Valor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

// The users besides ADMINISTRADOR: COMUM (key 10), with the password below.
inline constexpr const char* SenhaComum = "Comum-1";

class TClientDataSet;

// The message of a refused apply of the dataset's changes; "" when applied.
std::string Aplica(TClientDataSet& D);

struct TSelectRecebido {
  std::string Sql;
  std::vector<std::pair<std::string, TValor>> Parametros;
};

class TSessaoGerador {
public:
  explicit TSessaoGerador(const std::string& Usuario = "ADMINISTRADOR");
  ~TSessaoGerador();
  TSessaoGerador(const TSessaoGerador&) = delete;
  TSessaoGerador& operator=(const TSessaoGerador&) = delete;

  void Executa(const std::vector<std::string>& Comandos);
  TLinhas Linhas(const std::string& Sql);
  // The user named system maintainer in the server's settings.
  void DefineMantenedor(const std::string& Usuario);
  // The layouts' selects run, in order.
  const std::vector<TSelectRecebido>& Selects() const;

private:
  class TSessaoGravada;
  std::unique_ptr<TServidorLocal> FLocal;
  std::unique_ptr<TBancoTeste> FBanco;
  std::unique_ptr<TSessaoGravada> FGravada;
};
