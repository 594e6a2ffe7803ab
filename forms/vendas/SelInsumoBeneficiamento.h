#pragma once
// "Insumo Beneficiamento": the input (raw material) of a processed product,
// picked among the product's possible inputs.
#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;

class TSelInsumoBeneficiamento : public TForm {
  KV_CLASSE
public:
  TSelInsumoBeneficiamento(TComponent* AOwner, int PkProduto);

  TKvDbLookupComboBox* DBLCInsumo;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The key of the input variant chosen (0 none).
  int Insumo() const;
};

// The input variant's key after "Confirma", 0 after "Cancela" or Esc.
int AbreSelInsumoBeneficiamento(TComponent* Dono, int PkProduto);
