/*
 * Asks for a barcode without its check digit in a modal dialog and returns it with the digit
 * computed. The kind of barcode fixes both the length and the digit's algorithm when the dialog is
 * built. The code received loses its last digit on entry, the rest can be edited, and the digit is
 * worked out at opening, on request and again on confirming. Cancelling hands back the caller's
 * code untouched.
 */
#include "forms/produtos/CalculaDigitoCodBarras.h"

#include <memory>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TCalculaDigitoCodBarras, TForm, )

namespace {

// The full length of a code of the kind, its check digit included.
size_t Tamanho(int Tipo) { return Tipo == 2 ? 13 : Tipo == 3 ? 8 : 14; }

// The kinds must be told apart exactly as in Tamanho, or a code would be padded to one kind's
// length and computed by another's rule.
int Digito(int Tipo, const std::string& Codigo) {
  return Tipo == 2 ? DigitoEan13(Codigo) : Tipo == 3 ? DigitoEan8(Codigo) : DigitoDun14(Codigo);
}

}  // namespace

TCalculaDigitoCodBarras::TCalculaDigitoCodBarras(TComponent* AOwner, int TipoCodigoBarras, const std::string& Codigo)
    : TForm(AOwner), FTipo(TipoCodigoBarras), FTamanho(Tamanho(TipoCodigoBarras)) {
  SetName("CalculaDigitoCodBarras");
  SetCaption("Dígito Código de Barras");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(330);

  TDisposicao Disposicao(*this, 110, 12);
  EdCodigoBarras = new TKvEditNum(this);
  EdCodigoBarras->SetName("EdCodigoBarras");
  EdCodigoBarras->SetAceitaNegativos(false);
  // One place less than the full code, since the digit has its own edit: an EAN-13 takes 12
  // figures here.
  EdCodigoBarras->AtribuiPicture(std::string(FTamanho - 1, '9'));
  Disposicao.Campo("Código de Barras", *EdCodigoBarras, 130)->SetName("LbCodigoBarras");
  Disposicao.Linha();
  EdDigito = new TKvEditNum(this);
  EdDigito->SetName("EdDigito");
  EdDigito->AtribuiPicture("9");
  EdDigito->SetReadOnly(true);
  Disposicao.Campo("Dígito", *EdDigito, 30)->SetName("LbDigito");
  BtnRecalcula = Botao(*this, "BtnRecalcula", "Recalcula");
  BtnRecalcula->OnClick = [this](TComponent*) { Recalcula(); };
  BtnConfirma = Botao(*this, "BtnConfirma", "Confirma");
  BtnConfirma->OnClick = [this](TComponent*) {
    // The code may have been edited since the last calculation, so the digit is renewed before the
    // dialog closes.
    Recalcula();
    SetModalResult(mrOk);
  };
  BtnCancela = Botao(*this, "BtnCancela", "Cancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnRecalcula, 90);
  Disposicao.Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());

  std::string Completo = Codigo;
  // For EAN-8, "1234567" is padded to "01234567" and the edit shows "0123456". An empty code
  // becomes all zeros, so the substr below has a last digit to drop.
  if (Completo.size() < FTamanho) Completo.insert(0, FTamanho - Completo.size(), '0');
  EdCodigoBarras->SetText(Completo.substr(0, Completo.size() - 1));
  Recalcula();
  SetActiveControl(EdCodigoBarras);
}

// The digit's functions weigh figures by position, so the code is brought back to its fixed length
// whatever the edit returns.
std::string TCalculaDigitoCodBarras::CodigoSemDigito() const {
  std::string Codigo = EdCodigoBarras->TextoNumerico();
  if (Codigo.size() < FTamanho - 1) Codigo.insert(0, FTamanho - 1 - Codigo.size(), '0');
  return Codigo;
}

void TCalculaDigitoCodBarras::Recalcula() {
  EdDigito->AtribuiAsInteger(Digito(FTipo, CodigoSemDigito()));
}

// Joined as numbers: 1234567 with digit 0 gives 12345670. A number has no leading zeros; the
// constructor pads them again when such a code is opened.
std::string TCalculaDigitoCodBarras::Resultado() const {
  return std::to_string(EdCodigoBarras->LeAsInteger() * 10 + EdDigito->LeAsInteger());
}

std::string AbreCalculaDigitoCodBarras(TComponent* Dono, int TipoCodigoBarras, const std::string& Codigo) {
  // The result is read while the dialog still exists; the unique_ptr destroys it on return,
  // without waiting for its owner.
  std::unique_ptr<TCalculaDigitoCodBarras> Dialogo(new TCalculaDigitoCodBarras(Dono, TipoCodigoBarras, Codigo));
  Dialogo->ShowModal();
  return Dialogo->ModalResult() == mrOk ? Dialogo->Resultado() : Codigo;
}
