#pragma once
// The generators of production orders run by the database: by a sales order
// item, by an incoming invoice (or one of its items) and by another order's
// input line.
#include <string>

class TComponent;

// The keys of the orders made, each followed by ";"; empty when cancelled.
std::string AbreGeraOrdemProducaoPeloPedido(TComponent* Dono);
std::string AbreGeraOrdemProducaoPelaNFEntrada(TComponent* Dono);
// The key of the order made for the input line; 0 when cancelled.
int AbreGeraOPPorComposicaoOutraOP(TComponent* Dono, int Ordem, int Composicao);
