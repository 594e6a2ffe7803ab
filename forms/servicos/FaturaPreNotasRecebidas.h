#pragma once
// "Faturamento de Pré Notas Recebidas": the company's pre-invoices paid in
// one installment of their total and still without invoice (DMCadPreNota's
// dspPreNotasQuitadas), marked by Space, a double click or the buttons and
// made service invoices by the database (dspFaturaPreNotas); "Gera NFS-e"
// does the same and opens the RPS sending selection.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;

class TFaturaPreNotasRecebidas : public TTelaGenerica {
public:
  explicit TFaturaPreNotasRecebidas(TComponent* Dono);
  ~TFaturaPreNotasRecebidas() override;

  TKvSharedConnection ShCFaturaPreNotas;
  TKvClientDataSet cdsPreNotasQuitadas, cdsFaturaPreNotas;

  void Lista();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The marked pre-invoices invoiced and the list read again; false when the
  // database refused them (the list keeps its marks).
  bool Confirma();
  void GeraNFSe();

private:
  TDataSource FFontePreNotas{&cdsPreNotasQuitadas};
  TKvDbGrid* FGridPreNotas = nullptr;
};

void AbreFaturaPreNotasRecebidas(TComponent* Dono);
