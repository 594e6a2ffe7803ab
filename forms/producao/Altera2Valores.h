#pragma once
// The dialog that asks for two numbers at once (a measure's smallest and
// largest value found), each with its caption and an optional limit.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/ui/Forms.h"

class TAltera2Valores : public TForm {
  KV_CLASSE
public:
  // A limit of 0: none.
  TAltera2Valores(TComponent* AOwner, int Decimais, const std::string& Caption, const std::string& Caption1,
                  const std::string& Caption2, long double Limite1, long double Limite2);

  TLabel* LbValor1;
  TLabel* LbValor2;
  TKvEditNum* EdValor1;
  TKvEditNum* EdValor2;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  void BtnConfirmaClick(TComponent* Sender);

private:
  // A value above its limit is refused with its message, its edit focused;
  // Recusado, the text last refused, so a click on "Confirma" that left the
  // edit is not told twice.
  bool ConfereLimite(TKvEditNum& Edit, const std::string& Caption, long double Limite, bool Saindo,
                     std::string& Recusado);

  int FDecimais;
  std::string FCaption1, FCaption2, FRecusado1, FRecusado2;
  long double FLimite1, FLimite2;
};

// True when confirmed, both values then replaced by what was typed.
bool AbreAltera2Valores(TComponent* Dono, long double& Valor1, long double& Valor2, int Decimais,
                        const std::string& Caption, const std::string& Caption1, const std::string& Caption2,
                        long double Limite1, long double Limite2);
