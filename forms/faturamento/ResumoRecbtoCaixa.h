#pragma once
// The cash a desk holds by payment kind: its movements summed with the sign
// of their kind, one row per payment kind, and the total.
#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/base/Currency.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

// Kinds 1 (opening), 2 and 4 put their value into the desk; every other
// kind takes it out.
Currency ValorNoCaixa(int TipoMovimento, Currency Valor);

class TResumoRecbtoCaixa : public TForm {
  KV_CLASSE
public:
  explicit TResumoRecbtoCaixa(TComponent* AOwner);

  TClientDataSet cdsResumoCaixa;
  TDataSource dsResumoCaixa{&cdsResumoCaixa};
  TKvDbGrid* GrdResumoCaixa;
  TKvEditNum* EDTotalGeral;
  TButton* BtnFechar;

  // The rows made again from the movements (FK_TipoPagamentoRecebimento,
  // DescrTipoPgtoRecbto, FK_TipoMovimento, Valor), which end on their first row.
  void Resume(TClientDataSet& Movimentos);
};

void AbreResumoRecbtoCaixa(TComponent* Dono, TClientDataSet& Movimentos);
