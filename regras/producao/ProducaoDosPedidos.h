#pragma once
// The production of sales orders without a window: the composition tree of
// a production order through its sub-orders, the grouped display of the
// items' deliveries and of the orders' phases and schedules, and a
// component's estimated quantity.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace ProducaoDosPedidos {

// A row of the composition: the order owning the component, the
// component's variant and the sub-order made for it (0 none).
struct TComponenteArvore {
  int PkOP = 0;
  std::string CodigoProduto, DescricaoProduto;
  int PkSubOP = 0, CodigoSubOP = 0;
};

struct TNoArvore {
  std::string Texto;
  int PkOP = 0;  // the order whose production the node shows; 0 none
  std::vector<TNoArvore> Filhos;
};

// "code - description", with " - OP: " and the sub-order's code when there is one.
std::string TextoComponente(const TComponenteArvore& C);
// The root (the order PkOP with Texto) and, for each node of an order, its
// components' nodes in the reverse of the rows' order (each put first), each
// with the nodes of its sub-order; an order is opened once, so a cycle ends.
TNoArvore Arvore(int PkOP, const std::string& Texto, const std::vector<TComponenteArvore>& Linhas);

// The rows of items by delivery in their order: whether each is its item's first row.
std::vector<bool> PrimeirasDoItem(const std::vector<int>& CodigosItem);

// A production data row's order, phase and schedule keys.
struct TChavesProducao {
  int Ordem = 0, Fase = 0, Programacao = 0;
};
// What each production data row shows: its order number, its phase number,
// its schedule's figures, each only when it differs from the row before.
struct TExibicaoProducao {
  bool Ordem = true, Fase = true, Programacao = true;
};
std::vector<TExibicaoProducao> ExibicaoProducao(const std::vector<TChavesProducao>& Linhas);

// A component's quantity per unit times the schedule's planned quantity,
// at the quantity decimals.
TDecimal QuantidadeEstimada(const TDecimal& PorUnidade, const TDecimal& Prevista, int Decimais);

}  // namespace ProducaoDosPedidos
