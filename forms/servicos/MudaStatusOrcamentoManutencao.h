#pragma once
// "Muda Situação Orçamento de Manutenção" (MudaStatusOrcamentoManutencao.cpp):
// a quotation moved back to an earlier status, its later rows deleted, or
// cancelled, a row 6 added; no other row or column changes.
#include "forms/servicos/MudaStatusManutencao.h"

class TMudaStatusOrcamentoManutencao : public TMudaStatusManutencao {
public:
  explicit TMudaStatusOrcamentoManutencao(TComponent* Dono);
  bool NovaSituacaoAceita(int Nova) override;

protected:
  void MudaHistorico(int Nova) override;
};

void AbreMudaStatusOrcamentoManutencao(TComponent* Dono, int Chave);
