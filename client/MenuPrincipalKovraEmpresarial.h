#pragma once
// The main form TFMenuPrincipalKovarLoja: its first show runs the start-up
// session (splash, connection, login) and its closing asks for
// confirmation.
#include <memory>

#include "platform/ui/Forms.h"

class TFMenuPrincipalKovarLoja : public TForm {
  KV_CLASSE
public:
  explicit TFMenuPrincipalKovarLoja(TComponent* AOwner);
  ~TFMenuPrincipalKovarLoja() override;

  TImage* imgLogo;
  // Ends the run without the closing question.
  void Termina();
  bool FechaSemPerguntar() const { return FFechaSemPerguntar; }
  const TBitmap& LogoPadrao() const { return *FLogoPadrao; }

protected:
  void DoShow() override;

private:
  void ConfirmaSaida(TCloseAction& Acao);
  std::unique_ptr<TBitmap> FLogoPadrao;
  bool FFechaSemPerguntar = false, FMostrado = false;
};
