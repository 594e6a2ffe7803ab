#pragma once
// "Faturamento de Períodos de Locação em Aberto": the company's rental
// periods still to be invoiced, starting up to a limit date, marked and made
// service invoices by the database (DMCadLocacao's dspFaturaPeriodosLocacao);
// with one period only, a second mark moves the first and the invoice made
// is the answer.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;

class TFaturaPeriodosLocacao : public TTelaGenerica {
public:
  TFaturaPeriodosLocacao(TComponent* Dono, bool UmPeriodo);
  ~TFaturaPeriodosLocacao() override;

  TKvSharedConnection ShCLocacao;
  TKvClientDataSet cdsPeriodosLocacao, cdsConsultaItensLocacao, cdsFaturaPeriodosLocacao;

  // The selection unlocked with the last day of this month as the limit.
  void Prepara();
  void Pesquisa();
  void Cancela();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Confirma();
  // The first invoice made, 0 while none.
  int NotaGerada() const;

private:
  void AtivaLista(bool Ativa);
  void LeItens();

  bool FUmPeriodo;
  TDataSource FFontePeriodos{&cdsPeriodosLocacao}, FFonteItens{&cdsConsultaItensLocacao};
  TKvDbGrid *FGridPeriodos = nullptr, *FGridItens = nullptr;
  TWinControl* FLista = nullptr;
};

// The key of the first invoice made, 0 when none was (a store setting
// missing, no right, the billing date refused or the form left without).
int AbreFaturaPeriodosLocacao(TComponent* Dono, bool UmPeriodo);
