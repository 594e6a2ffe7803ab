#pragma once
// The no-right dialog TLibMsgErroDireito: the user is told the operation is
// refused and may have another user consent to it.
#include <string>

#include "Lib/controls/LibSenhaOpcional.h"
#include "platform/ui/Forms.h"

class TLibMsgErroDireito : public TForm {
  KV_CLASSE
public:
  TLibMsgErroDireito(TComponent* AOwner, std::string NomeForm, int TipoOperacao);

  TImage* Imagem;
  TLabel *LblMsg1, *LbMsg2, *LbAutorizacao;
  TButton* BtnOk;
  // The consenting user, 0 until one is accepted.
  const TAutorizacao& Autorizacao() const { return FAutorizacao; }

private:
  void LbAutorizacaoClick();
  std::string FNomeForm;
  int FTipoOperacao;
  TAutorizacao FAutorizacao;
};

// The consent obtained through the dialog for the operation on the form;
// a user key of 0 when nobody consented.
TAutorizacao AbreLibMsgErroDireito(const std::string& NomeForm, int TipoOperacao);
