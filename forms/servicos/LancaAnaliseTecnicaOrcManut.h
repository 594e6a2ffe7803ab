#pragma once
// "Lançamento da Análise Técnica Orcçamento de Manutenção"
// (LancaAnaliseTecnicaOrcManut.cpp): the technician's diagnosis of one
// maintenance quotation: its statuses 2 and 3 with their dates, the technical
// report, the delivery days and the items with the quotation's totals, over
// the quotation register's item rules.
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "forms/servicos/LancamentoManutencao.h"

class TLancaAnaliseTecnicaOrcManut : public TCadOrcamentoManutencao {
public:
  explicit TLancaAnaliseTecnicaOrcManut(TComponent* Dono);

  TLancamentoManutencao Lancamento;

  void Mostrada();
  void GravaHistorico() override { Lancamento.GravaHistorico(); }
};

void AbreLancaAnaliseTecnicaOrcManut(TComponent* Dono, int Chave);
