#pragma once
// The issued invoice and the value a stock valuation is spread over: the
// series, the invoice of that series and "Valorização", all required.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/base/Currency.h"
#include "platform/ui/Forms.h"

class TSelNFEmitidaValorizacao : public TForm {
  KV_CLASSE
public:
  explicit TSelNFEmitidaValorizacao(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCSerie, *DBLCNota;
  TKvEditNum* EDValor;
  TButton *BtnConfirma, *BtnCancela;

  void Confirma();
  int PkNota() const;
};

// The chosen invoice's key with the typed value in Valor; 0 when cancelled.
int AbreSelNFEmitidaValorizacao(TComponent* Dono, Currency& Valor);
