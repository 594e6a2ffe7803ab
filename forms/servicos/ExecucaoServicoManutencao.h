#pragma once
// The execution of the service of one maintenance order
// (ExecucaoServicoManutencao.cpp, captioned as the technical analysis): its
// statuses 2, 3 and 5 with their dates, the technical report and the parts
// and services used with their lots and serial numbers, over the order
// register's item rules.
#include "forms/servicos/CadPedidoManutencao.h"
#include "forms/servicos/LancamentoManutencao.h"

class TExecucaoServicoManutencao : public TCadPedidoManutencao {
public:
  explicit TExecucaoServicoManutencao(TComponent* Dono);

  TLancamentoManutencao Lancamento;

  // The situation chosen, "Em Manutenção" or "Manutenção Concluída".
  bool SituacaoExigeLotes() override;
  void GravaHistorico() override { Lancamento.GravaHistorico(); }
};

void AbreExecucaoServicoManutencao(TComponent* Dono, int Chave);
