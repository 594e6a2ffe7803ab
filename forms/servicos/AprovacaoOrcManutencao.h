#pragma once
// "Aprovação Orcçamento de Manutenção" (AprovacaoOrcManutencao.cpp): the
// customer's answer to one maintenance quotation, as its statuses 3 to 6
// with their dates, the items approved, the payment condition and discount,
// and, approved, the maintenance order made in the same server transaction.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;

class TAprovacaoOrcManutencao : public TTelaGenerica {
public:
  explicit TAprovacaoOrcManutencao(TComponent* Dono);
  ~TAprovacaoOrcManutencao() override;

  TKvSharedConnection ShCOrcamento;
  TKvClientDataSet cdsOrcamento, cdsItensOrcamento, cdsProdutosEmManutencao, cdsHistoricoOrcamento, cdsGeraPedido;

  // The quotation of the key read with its items, all marked approved, and
  // the choice its history holds; false when there is none.
  bool Prepara(int Chave);
  // The choice's statuses: 3, 4, 5 or 6.
  int Situacao();
  void SituacaoMudou();
  void MarcaDesmarca();
  void MarcaTodas(bool Marca);
  // Each date typed: false refuses it.
  bool ConfereData(const char* Campo);
  void Confirma();
  void Cancela();

private:
  void CriaItens();
  // The history row of the status with the date, edited when there is one.
  void EscreveSituacao(int Status, TDateTime Data);
  void ApagaSituacao(int Status);
  TDateTime DataDoCampo(const char* Campo);
  bool Salva();

  TDataSource FFonteItens{&cdsItensOrcamento};
  TKvDbGrid* FGrid = nullptr;
  TLabel* FOrcamento = nullptr;
  int FSituacaoAnterior = 0;
};

void AbreAprovacaoOrcManutencao(TComponent* Dono, int Chave);
