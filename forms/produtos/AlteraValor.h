#pragma once
// The dialog that asks other forms' users for one number (a quantity, a
// price, a discount), with a caption, its decimals and an optional maximum.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/ui/Forms.h"

class TAlteraValor : public TForm {
  KV_CLASSE
public:
  // Maximo 0: no maximum.
  TAlteraValor(TComponent* AOwner, int Decimais, long double Maximo, const std::string& Caption);

  TLabel* LbValor;
  TKvEditNum* EdValor;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // Leaving the edit: a value above the maximum is refused with its
  // message and the edit keeps the focus.
  bool ConfereMaximo();
  void BtnConfirmaClick(TComponent* Sender);

private:
  int FDecimais;
  long double FMaximo;
  // The text last refused on leaving the edit: a click on "Confirma" that
  // left the edit is not told twice.
  std::string FTextoRecusado;
  bool FSaindo = false;
};

// The picture of a number Largura characters wide with Decimais decimals.
std::string MontaMascaraValor(int Largura, int Decimais);

// True when confirmed, Valor then replaced by what was typed.
bool AbreAlteraValor(TComponent* Dono, long double& Valor, int Decimais, long double Maximo,
                     const std::string& Caption);
