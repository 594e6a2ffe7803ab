#pragma once
// The splash window shown while the program connects; it stays at least
// the time of its timer.
#include "platform/ui/Forms.h"

class TLibSplashScreen : public TForm {
  KV_CLASSE
public:
  explicit TLibSplashScreen(TComponent* AOwner);
  ~TLibSplashScreen() override;

  TImage* Imagem;
  TLabel *LblAbrindo, *LblAguarde;
  TTimer* Timer;
  // Set when the timer first fires.
  bool TempoMinimo() const { return FTempoMinimo; }

private:
  bool FTempoMinimo = false;
};

// The splash while it exists; null otherwise.
TLibSplashScreen* SplashScreen();
