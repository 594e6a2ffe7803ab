/*
 * Edits two preferences held by the environment record: whether e-mail goes through OutLook and
 * the file type of reports. The controls are filled from the record on show and written back only
 * on confirmation, so cancelling leaves it untouched. AbreLibConfigLocais runs the form modally
 * and gives no result.
 */
#include "client/LibConfigLocais.h"

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TLibConfigLocais, TForm)

TLibConfigLocais::TLibConfigLocais(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibConfigLocais");
  SetCaption("Configurações Locais");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(400);
  SetClientHeight(150);

  CBUsaOutLook = new TCheckBox(this);
  CBUsaOutLook->SetName("CBUsaOutLook");
  CBUsaOutLook->SetParent(this);
  CBUsaOutLook->SetBounds(12, 12, 260, 20);
  CBUsaOutLook->SetCaption("Usa OutLook para envio de e-mail");
  CBUsaOutLook->SetTabStop(true);

  auto* Rotulo = new TLabel(this);
  Rotulo->SetName("LblTipoArquivo");
  Rotulo->SetParent(this);
  Rotulo->SetBounds(12, 47, 140, 16);
  Rotulo->SetCaption("Tipo Arquivo Relatório");
  CBTipoArquivo = new TKvDbComboBox(this);
  CBTipoArquivo->SetName("CBTipoArquivo");
  CBTipoArquivo->SetParent(this);
  CBTipoArquivo->SetBounds(150, 44, 60, 22);
  CBTipoArquivo->SetTabStop(true);
  CBTipoArquivo->AtribuiItems({"TXT - Texto", "NDR - Rave Report", "PDF - Acrobat Reader", "JPG - Imagem"});
  CBTipoArquivo->AtribuiTabStopLeitura(true);
  // Marks the field for ValidaCamposObrigatorios, which BtnConfirmaClick calls before it stores
  // anything.
  CBTipoArquivo->AtribuiObrigatio(true);
  CBTipoArquivo->Kovra()->AtribuiLabelAssociado(Rotulo);
  ECTipoArquivo = new TEdit(this);
  ECTipoArquivo->SetName("ECTipoArquivo");
  ECTipoArquivo->SetParent(this);
  ECTipoArquivo->SetBounds(215, 44, 170, 22);
  ECTipoArquivo->SetReadOnly(true);
  // The read-only edit beside the combo box is tied to it here, so it must have been created
  // first.
  CBTipoArquivo->AtribuiEditAssociado(ECTipoArquivo);

  BtnConfirma = new TButton(this);
  BtnConfirma->SetName("BtnConfirma");
  BtnConfirma->SetParent(this);
  BtnConfirma->SetBounds(110, 84, 80, 25);
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->SetTabStop(true);
  BtnConfirma->OnClick = [this](TComponent*) { BtnConfirmaClick(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetParent(this);
  BtnCancela->SetBounds(210, 84, 80, 25);
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetTabStop(true);
  BtnCancela->SetCancel(true);
  // The modal result alone closes the form, so this button needs no click handler.
  BtnCancela->SetModalResult(mrCancel);

  StatusBar = new TKvStatusBar(this);
  StatusBar->SetName("StatusBar");
  StatusBar->SetParent(this);
  StatusBar->SetAlign(alBottom);
  FinalizaCarga();
}

// Reads the record at each show rather than in the constructor, so the controls start from the
// current values.
void TLibConfigLocais::DoShow() {
  TForm::DoShow();
  CBUsaOutLook->SetChecked(KvAmbiente().EnvioEmailOutLook());
  CBTipoArquivo->AtribuiText(KvAmbiente().ExtensaoRelatorio());
}

void TLibConfigLocais::BtnConfirmaClick() {
  // Returning without a modal result keeps the form open for correction. Validation comes before
  // both writes, so a refused form changes neither preference.
  if (!ValidaCamposObrigatorios(*this)) return;
  KvAmbiente().AtribuiEnvioEmailOutLook(CBUsaOutLook->Checked());
  KvAmbiente().AtribuiExtensaoRelatorio(CBTipoArquivo->LeText());
  SetModalResult(mrOk);
}

void AbreLibConfigLocais(TComponent* Dono) {
  // The form lives on the stack and is destroyed on return, whichever button closed it.
  TLibConfigLocais Form(Dono);
  ExibeModal(Form);
}
