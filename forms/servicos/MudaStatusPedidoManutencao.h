#pragma once
// "Muda Situação Pedido de Manutenção" (MudaStatusPedidoManutencao.cpp): an
// order moved forward, one row of the new status added, or back, its later
// rows deleted; an invoiced order with its three invoices is not moved.
#include "forms/servicos/MudaStatusManutencao.h"

class TMudaStatusPedidoManutencao : public TMudaStatusManutencao {
public:
  explicit TMudaStatusPedidoManutencao(TComponent* Dono);
  bool NovaSituacaoAceita(int Nova) override;

protected:
  void MudaHistorico(int Nova) override;
};

void AbreMudaStatusPedidoManutencao(TComponent* Dono, int Chave);
