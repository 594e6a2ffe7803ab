#pragma once
// The check of the company's billing date: a window that says when it is
// not defined or differs from today, with the way to set it right.
#include <string>

#include "platform/ui/Forms.h"

class TMostraDataFaturamento : public TForm {
  KV_CLASSE
public:
  explicit TMostraDataFaturamento(TComponent* AOwner);

  TLabel* LblMsg1;
  TImage* Imagem;
  TLabel* LbMsg2;
  TLabel* LbAcertaData;
  TButton* BtnOk;

  // Whether the billing date is in order; fills the message and notes
  // whether the window has something to show.
  bool PreparaMensagem();
  bool Mostrar() const { return FMostrar; }
  void LbAcertaDataClick(TComponent* Sender);

private:
  bool FMostrar = false;
};

bool AbreMostraDataFaturamento();
// The check, then the settings row reloaded.
bool VerificaDataFaturamento();
