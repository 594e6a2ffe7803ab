#pragma once
// The dialog that asks for a quantity and a unit value together, each edit
// shaped by its decimals.
#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/ui/Forms.h"

class TAlteraQtdeValor : public TForm {
  KV_CLASSE
public:
  TAlteraQtdeValor(TComponent* AOwner, int CasasDecimaisValor, int CasasDecimaisQuantidade);

  TKvEditNum* ENQtde;
  TKvEditNum* ENValor;
  TButton* BtnConfirma;
  TButton* BtnCancela;
};

// Quantidade and Valor replaced by what was typed only when confirmed.
void AbreAlteraQtdeValor(TComponent* Dono, long double& Quantidade, long double& Valor, int CasasDecimaisValor,
                         int CasasDecimaisQuantidade);
