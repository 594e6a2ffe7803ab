/*
 * Asks for a password and hands the typed text to a check supplied by the caller, keeping no
 * password of its own. The window closes as confirmed when that check answers true, and
 * PedeSenhaFixa returns the recorded outcome.
 */
#include "Lib/core/forms/LibSenhaFixa.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TLibSenhaFixa, TForm, )

TLibSenhaFixa::TLibSenhaFixa(TComponent* AOwner, TConfereSenhaFixa Confere)
    : TForm(AOwner), FConfere(std::move(Confere)) {
  SetName("LibSenhaFixa");
  SetCaption("Senha");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(230);

  EDSenha = new TEdit(this);
  EDSenha->SetName("EDSenha");
  EDSenha->SetPasswordChar(U'*');

  BtnConfirma = new TButton(this);
  BtnConfirma->SetName("BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->SetDefault(true);
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 50, 16);
  LbSenha = Disposicao.Campo("Senha", *EDSenha, 148);
  LbSenha->SetName("LbSenha");
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // The height comes from the layout, so it is read after the last field has been placed.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EDSenha);
}

void TLibSenhaFixa::Confirma() {
  // Calling an empty std::function throws std::bad_function_call, so the caller must supply a
  // check.
  if (!FConfere(EDSenha->Text())) {
    Mensagem("Senha inválida.", 1);
    EDSenha->SetText("");
    FocusControl(EDSenha);
    return;
  }
  // Set only after an accepted password; the other ways out leave it false.
  FConferida = true;
  SetModalResult(mrOk);
}

bool PedeSenhaFixa(TComponent* Dono, TConfereSenhaFixa Confere) {
  std::unique_ptr<TLibSenhaFixa> Form(new TLibSenhaFixa(Dono, std::move(Confere)));
  ExibeModal(*Form);
  return Form->Conferida();
}
