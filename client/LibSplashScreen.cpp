/*
 * Shows the waiting window and records when its minimum time has passed. The constructor registers
 * the window in Atual, through which the login form finds it, polls TempoMinimo and closes it; the
 * destructor withdraws it.
 */
#include "client/LibSplashScreen.h"

#include "platform/ui/LibImagens.h"

namespace {
TLibSplashScreen* Atual = nullptr;
}

KV_DEFINE_CLASSE(TLibSplashScreen, TForm)

TLibSplashScreen::TLibSplashScreen(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibSplashScreen");
  SetCaption("Aguarde...       Abrindo o sistema e acessando a base de dados...");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(380);
  SetClientHeight(90);
  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(this);
  Imagem->SetBounds(16, 20, 35, 35);
  if (const TBitmap* Figura = ImagemPadrao(IndiceImagemPadrao("INFORMATION")).Imagem) *Imagem->Picture() = *Figura;
  LblAbrindo = new TLabel(this);
  LblAbrindo->SetName("LblAbrindo");
  LblAbrindo->SetParent(this);
  LblAbrindo->SetBounds(68, 24, 300, 16);
  LblAbrindo->SetCaption("Abrindo o Sistema e acessando a base de dados");
  LblAguarde = new TLabel(this);
  LblAguarde->SetName("LblAguarde");
  LblAguarde->SetParent(this);
  LblAguarde->SetBounds(68, 48, 300, 16);
  LblAguarde->SetCaption("Aguarde alguns instantes ...");
  Timer = new TTimer(this);
  Timer->SetName("Timer");
  // Fires once: it sets the flag and stops itself. Closing is left to others, so the window may
  // stay longer than the 3000 ms.
  Timer->OnTimer = [this](TComponent*) {
    FTempoMinimo = true;
    Timer->SetEnabled(false);
  };
  Timer->SetInterval(3000);
  Atual = this;
}

TLibSplashScreen::~TLibSplashScreen() {
  // Clears the pointer only if it still refers to this window, so a newer splash stays registered.
  if (Atual == this) Atual = nullptr;
}

TLibSplashScreen* SplashScreen() { return Atual; }
