#pragma once
// The sales order module as a client of our own sees it over the protocol:
// the order's packet read by key, and deltas written by hand from its
// columns, sent to dspCadPedidoVenda.
#include <string>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"

class TPedidosProtocolo {
public:
  explicit TPedidosProtocolo(TKvSocketConnection& Conexao);

  // The order of the key in company 1, with its nested rows: no row for a key not stored.
  TPacoteDados Le(int Pk);
  // The apply with no error allowed; raises the server's refusal.
  std::vector<TErroAplicacao> Grava(const TDelta& Delta);
  // The text of the server's refusal of the apply; empty when it was served.
  std::string Recusa(const TDelta& Delta);
  // The client's own transaction around a save: begin (1), commit (2).
  void Transacao(int Pedido);

  TKvSharedConnection Modulo;

private:
  TParams FParams;
};

// The index of the column in the definitions; raises when there is none.
size_t Coluna(const TFieldDefs& Campos, const std::string& Nome);

// A new order of company 1 for customer 10, issued 2026-03-10, in situation
// 1, with no number (the database's).
TDelta PedidoNovo(const TFieldDefs& Campos, int Pk, const std::string& Observacao);
// The order read, with a column changed.
TDelta PedidoAlterado(const TPacoteDados& Pedido, const std::string& Campo, TValor Valor);
TDelta PedidoExcluido(const TPacoteDados& Pedido);
// The order unchanged, with the column of its first item changed.
TDelta ItemAlterado(const TPacoteDados& Pedido, const std::string& Campo, TValor Valor);
// The order unchanged, with a new item of grid product 1.
TDelta ItemNovo(const TPacoteDados& Pedido, int Pk);
