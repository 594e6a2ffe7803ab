#pragma once
// The named lookups on the server: a request (PedidoLookup.h) for a lookup
// of the catalogue becomes one select built from the lookup's definition.
// The names it gives (the lookup, the columns, the searched column, the
// order) must be the definition's; the values are bound as parameters; the
// rows of a lookup with a company scope are those of the company the client
// works in (FK_EMPRESAS, checked by the session against the user's) or of
// its group (or, without a company, of the group FK_GRUPOEMPRESAS when one
// of its companies is the user's; neither, no company's rows), and a search
// by key, which also shows a chosen row outside that scope, reads only the
// rows of the user's companies and their groups; the user must have the access right to one of the
// lookup's forms (FormsDoLookup), unless a supervisor.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Params.h"
#include "platform/data/PedidoLookup.h"

struct ELookupRecusado : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TSessaoLookup {
  std::function<bool(const std::string& Form)> DireitoForm;
  std::function<bool()> Supervisor;
  // The company group of a company; 0 for none.
  std::function<int(int PkEmpresa)> GrupoDaEmpresa;
  // Whether a company of the group is one of the user's.
  std::function<bool(int PkGrupo)> GrupoDoUsuario;
  // The user's companies, each with its group (0: none).
  std::function<std::vector<std::pair<int, int>>()> EmpresasDoUsuario;
};

struct TConsultaLookup {
  std::string Sql;
  TParams Params;  // those the select names; PkSistema and PKUsuario for the session to give
};

std::string MensagemLookupDesconhecido(const std::string& Nome);
std::string MensagemGrupoNegado(int Grupo);
std::string MensagemColunaForaDoLookup(const std::string& Nome, const std::string& Coluna);
std::string MensagemOrdemForaDoLookup(const std::string& Nome, const std::string& Coluna);
// The refusal of a run on a lookups' provider, which only reads.
std::string MensagemLookupSoLeitura(const std::string& Provedor);

// Raises ELookupRecusado with the client's message for a request refused.
TConsultaLookup MontaConsultaLookup(const std::string& Provedor, const std::string& Pedido, const TParams& Valores,
                                    const TSessaoLookup& Sessao);
