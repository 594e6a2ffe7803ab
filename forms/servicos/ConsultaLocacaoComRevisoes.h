#pragma once
// The query "Consulta de Locações com Renovações e Notas de Remessa/Retorno"
// (ConsultaLocacaoComRevisoes.cpp): for the rental chosen, its chain of
// renewals, each member's items and the invoice items linked to them.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/TelaGenerica.h"

class TConsultaLocacaoComRevisoes : public TTelaGenerica {
public:
  explicit TConsultaLocacaoComRevisoes(TComponent* Dono);

  TKvDbLookupComboBox* DBLCBLocacao = nullptr;
  TKvClientDataSet& Itens();
  TKvClientDataSet& Notas();
  // The chain of the rental chosen read again.
  void Atualiza();
  void AbreLocacao();
  void AbreCliente();
  void AbreNota();

private:
  int FLocacaoLida = 0;
};
