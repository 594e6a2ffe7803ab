#pragma once
// The user's own password change: the current password, the new one and its
// confirmation. The confirmation is checked here; the server checks the
// current password and writes the new one's hash, and its refusal is shown
// as it comes with the dialog left open.
#include "platform/ui/Forms.h"

class TAlteraSenha : public TForm {
  KV_CLASSE
public:
  explicit TAlteraSenha(TComponent* AOwner);

  TEdit* EDSenhaAtual;
  TEdit* EDNovaSenha;
  TEdit* EDConfirmacao;
  TButton* BtnConfirma;
  TButton* BtnCancela;

private:
  void Confirma();
};

inline constexpr const char* MensagemConfirmacaoNaoConfere = "A confirmação não confere com a nova senha.";

void AbreAlteraSenha(TComponent* Dono);
