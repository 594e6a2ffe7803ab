#pragma once
// The recipient's manifestation of an NF-e by its typed access key: the key
// (11 groups of 4 digits, empty or 44 digits) and the required kind, sent
// under the wait window by ManifestaDFePorChave.
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "platform/ui/Forms.h"

class TManifestacaoDFe : public TForm {
  KV_CLASSE
public:
  explicit TManifestacaoDFe(TComponent* AOwner);

  TKvEditChar* EdChaveDFe;
  TKvRadioGroup* RGOperacao;
  TButton *BtnConfirma, *BtnCancela;

private:
  void Confirma();
};

// The manifestation kind of the group's item (first 4, second 3, third 5, fourth 6).
int TipoManifestacaoDoItem(int Item);

void AbreManifestacaoDFe(TComponent* Dono);
