#pragma once
// An item of one of the company's quotations whose product the company
// makes itself, for the quotation price formation to copy its composition.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "platform/ui/Forms.h"

class TSelItemOrcamento : public TForm {
  KV_CLASSE
public:
  explicit TSelItemOrcamento(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCOrcamento;
  TKvDbLookupComboBox* DBLCItemOrcamento;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The chosen item's key; 0 when none.
  int ItemEscolhido();
};

// The key of the chosen quotation item, 0 when cancelled.
int AbreSelItemOrcamento(TComponent* Dono);
