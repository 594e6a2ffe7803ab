#pragma once
// The local configuration TLibConfigLocais ("Configurações Locais"): the two
// station preferences of section "Client" of the settings file.
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibStatusBar.h"
#include "platform/ui/Forms.h"

class TLibConfigLocais : public TForm {
  KV_CLASSE
public:
  explicit TLibConfigLocais(TComponent* AOwner);

  TCheckBox* CBUsaOutLook;
  TKvDbComboBox* CBTipoArquivo;
  TEdit* ECTipoArquivo;
  TButton *BtnConfirma, *BtnCancela;
  TKvStatusBar* StatusBar;

protected:
  void DoShow() override;

private:
  void BtnConfirmaClick();
};

void AbreLibConfigLocais(TComponent* Dono);
