#include "Lib/core/forms/LibSenhaFixa.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibSenhaFixa, TForm, )

TLibSenhaFixa::TLibSenhaFixa(TComponent* AOwner, TConfereSenhaFixa Confere)
    : TForm(AOwner), FConfere(std::move(Confere)) {
  SetName("LibSenhaFixa");
  SetCaption("Senha");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(230);
  SetClientHeight(100);

  LbSenha = new TLabel(this);
  LbSenha->SetName("LbSenha");
  LbSenha->SetParent(this);
  LbSenha->SetCaption("Senha");
  LbSenha->SetLeft(16);
  LbSenha->SetTop(12);
  EDSenha = new TEdit(this);
  EDSenha->SetName("EDSenha");
  EDSenha->SetParent(this);
  EDSenha->SetBounds(16, 30, 198, 21);
  EDSenha->SetPasswordChar(U'*');

  BtnConfirma = new TButton(this);
  BtnConfirma->SetName("BtnConfirma");
  BtnConfirma->SetParent(this);
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->SetBounds(16, 64, 90, 25);
  BtnConfirma->SetDefault(true);
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetParent(this);
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetBounds(124, 64, 90, 25);
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetActiveControl(EDSenha);
}

void TLibSenhaFixa::Confirma() {
  if (!FConfere(EDSenha->Text())) {
    Mensagem("Senha inválida.", 1);
    EDSenha->SetText("");
    FocusControl(EDSenha);
    return;
  }
  FConferida = true;
  SetModalResult(mrOk);
}

bool PedeSenhaFixa(TComponent* Dono, TConfereSenhaFixa Confere) {
  std::unique_ptr<TLibSenhaFixa> Form(new TLibSenhaFixa(Dono, std::move(Confere)));
  ExibeModal(*Form);
  return Form->Conferida();
}
