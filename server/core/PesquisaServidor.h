#pragma once
// The searches of the client's forms, served by the form's own provider:
// the search dialog's filters, the record toolbar's key list and its first
// or last key, built from the provider's own query (PesquisaSql.h).
#include <string>

struct TPedidoPesquisa;
class TModuloGenerico;
class TParams;

inline std::string MensagemPesquisaNaoAtendida(const std::string& Provedor) {
  return "O provedor " + Provedor + " não atende pesquisas.";
}

// The encoded packet of the request on the provider of the module; Params:
// the read's parameters (the query's own, checked by the session, and the
// filters' values). Raises EPedidoPesquisa for what the request may not ask.
std::string LePesquisaProvedor(TModuloGenerico& Modulo, const std::string& Provedor, const TPedidoPesquisa& Pedido,
                               const TParams& Params);
