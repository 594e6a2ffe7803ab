#include "client/MenuPrincipalKovraEmpresarial.h"

#include "Lib/core/KvAmbiente.h"
#include "client/InicioCliente.h"
#include "platform/ui/LibMensagem.h"

KV_DEFINE_CLASSE(TFMenuPrincipalKovarLoja, TForm)

TFMenuPrincipalKovarLoja::TFMenuPrincipalKovarLoja(TComponent* AOwner)
    : TForm(AOwner), FLogoPadrao(std::make_unique<TBitmap>()) {
  SetName("FMenuPrincipalKovarLoja");
  SetCaption("KovraEmpresarial");
  SetClientWidth(800);
  SetClientHeight(560);
  SetKeyPreview(true);
  imgLogo = new TImage(this);
  imgLogo->SetName("imgLogo");
  imgLogo->SetParent(this);
  imgLogo->SetBounds(250, 130, 300, 300);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) Close();
  };
  OnClose = [this](TComponent*, TCloseAction& Acao) { ConfirmaSaida(Acao); };
}

TFMenuPrincipalKovarLoja::~TFMenuPrincipalKovarLoja() = default;

void TFMenuPrincipalKovarLoja::Termina() {
  FFechaSemPerguntar = true;
  if (Modal()) SetModalResult(mrCancel);
  else Close();
}

void TFMenuPrincipalKovarLoja::DoShow() {
  TForm::DoShow();
  if (FMostrado) return;
  FMostrado = true;
  *FLogoPadrao = *imgLogo->Picture();
  if (KvAmbiente().Finalizando()) return;
  if (!IniciaSessao(*this)) Termina();
}

void TFMenuPrincipalKovarLoja::ConfirmaSaida(TCloseAction& Acao) {
  if (FFechaSemPerguntar) return;
  if (Mensagem("Deseja Abandonar o Sistema ?", 3, bmSim) == mrNo) Acao = caNone;
}
