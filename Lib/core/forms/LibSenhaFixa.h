#pragma once
// The purge password dialog: the text typed is handed to the check given by
// the caller (the server verifies it); a wrong one shows "Senha inválida."
// and the dialog stays open.
#include <functional>
#include <string>

#include "platform/ui/Forms.h"

using TConfereSenhaFixa = std::function<bool(const std::string& Senha)>;

class TLibSenhaFixa : public TForm {
  KV_CLASSE
public:
  TLibSenhaFixa(TComponent* AOwner, TConfereSenhaFixa Confere);

  TLabel* LbSenha;
  TEdit* EDSenha;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  bool Conferida() const { return FConferida; }

private:
  void Confirma();
  TConfereSenhaFixa FConfere;
  bool FConferida = false;
};

// True only when the user confirmed a password that the check accepted;
// "C&ancela" and Esc answer false.
bool PedeSenhaFixa(TComponent* Dono, TConfereSenhaFixa Confere);
