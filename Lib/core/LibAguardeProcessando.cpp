#include "Lib/core/LibAguardeProcessando.h"

#include <algorithm>
#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "platform/ui/LibImagens.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibAguardeProcessando, TForm, )

TLibAguardeProcessando::TLibAguardeProcessando(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibAguardeProcessando");
  SetCaption("Processando");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetCursor(crHourGlass);
  Font()->SetName("MS Sans Serif");
  Font()->SetSize(8);

  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(this);
  Imagem->SetBounds(16, 24, 32, 32);
  Imagem->SetTransparent(true);
  if (const TBitmap* Figura = ImagemPadrao(IndiceImagemPadrao("INFORMATION")).Imagem) *Imagem->Picture() = *Figura;

  LblMsg = new TLabel(this);
  LblMsg->SetName("LblMsg");
  LblMsg->SetParent(this);
  LblMsg->SetWordWrap(true);

  LbAguarde = new TLabel(this);
  LbAguarde->SetName("LbAguarde");
  LbAguarde->SetParent(this);
  LbAguarde->SetCaption("Aguarde ...");

  Timer = new TTimer(this);
  Timer->SetName("Timer");
  Timer->SetInterval(10);
  Timer->OnTimer = [this](TComponent* Sender) { TimerTimer(Sender); };
}

// The first sizing, as the window shows: the text decides the size.
void TLibAguardeProcessando::DoShow() {
  TForm::DoShow();
  if (FDimensionado) return;
  FDimensionado = true;
  SetWidth((Screen().Width() - Height()) / 2);
  if (ClientWidth() < 203) SetClientWidth(203);
  LblMsg->SetAutoSize(false);
  LblMsg->SetTop(24);
  LblMsg->SetLeft(Imagem->Width() + 32);
  LblMsg->SetWidth(ClientWidth() - LblMsg->Left() - 16);
  LblMsg->AjustaTamanho();
  SetWidth(LblMsg->Left() + LblMsg->Width() + 32);
  SetClientHeight(LblMsg->Height() + 82);
  SetBounds(std::max(0, (Screen().Width() - Width()) / 2), std::max(0, (Screen().Height() - Height()) / 2), Width(),
            Height());
  LbAguarde->SetBounds((ClientWidth() - LbAguarde->Width()) / 2, ClientHeight() - LbAguarde->Height() - 16,
                       LbAguarde->Width(), LbAguarde->Height());
}

void TLibAguardeProcessando::TimerTimer(TComponent*) {
  Executa();
  Close();
}

void TLibAguardeProcessando::Executa() {
  FIniciado = true;
  Timer->SetEnabled(false);
  try {
    if (Procedimento)
      Procedimento();
    else if (Metodo)
      Metodo();
    else if (Funcao)
      FResultado = Funcao();
  } catch (const std::exception& E) {
    FErro = E.what();
  }
}

bool ExecutaAguardando(TComponent* Dono, const std::string& Texto, TProcedimentoAguardando Procedimento,
                       TProcedimentoAguardando Metodo, TFuncaoAguardando Funcao) {
  // Under an open wait window of the same owner (a second of its name
  // cannot be made) the routine runs under that one, no window of its own.
  const bool SobOutra = Dono && dynamic_cast<TLibAguardeProcessando*>(Dono->FindComponent("LibAguardeProcessando"));
  std::unique_ptr<TLibAguardeProcessando> Janela(new TLibAguardeProcessando(SobOutra ? nullptr : Dono));
  Janela->Procedimento = std::move(Procedimento);
  Janela->Metodo = std::move(Metodo);
  Janela->Funcao = std::move(Funcao);
  Janela->LblMsg->SetCaption(Texto);
  if (!SobOutra) ExibeModal(*Janela);
  // A wait window of this owner already open refuses a second: the work runs under the first.
  if (!Janela->Iniciado()) Janela->Executa();
  const bool Resultado = Janela->Resultado();
  const std::string Erro = Janela->Erro();
  Janela.reset();
  // As the application's handler would, once the window is gone.
  if (!Erro.empty()) Mensagem(Erro, 1);
  return Resultado;
}

bool ExecutaAguardandoMetodo(TComponent* Dono, const std::string& Texto, TProcedimentoAguardando Metodo) {
  return ExecutaAguardando(Dono, Texto, nullptr, std::move(Metodo), nullptr);
}
