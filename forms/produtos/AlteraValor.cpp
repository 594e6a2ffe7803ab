#include "forms/produtos/AlteraValor.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TAlteraValor, TForm, )

// Without decimals there is no comma, and so no part of it to group.
std::string MontaMascaraValor(int Largura, int Decimais) {
  std::string Mascara(Largura > 0 ? Largura : 0, '9');
  if (Decimais <= 0 || Decimais + 1 >= Largura) return Mascara;
  MascaraVirgulaDecimal(Mascara, Decimais);
  MascaraSeparadorMilhar(Mascara);
  return Mascara;
}

TAlteraValor::TAlteraValor(TComponent* AOwner, int Decimais, long double Maximo, const std::string& Caption)
    : TForm(AOwner), FDecimais(Decimais), FMaximo(Maximo) {
  SetName("AlteraValor");
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(300);

  TDisposicao Disposicao(*this, 90, 12);
  EdValor = new TKvEditNum(this);
  EdValor->SetName("EdValor");
  EdValor->SetAceitaNegativos(false);
  EdValor->AtribuiPicture(MontaMascaraValor(20, Decimais));
  // No label for a value without a caption.
  LbValor = Disposicao.Campo(Caption, *EdValor, 170);
  if (LbValor) LbValor->SetName("LbValor");
  EdValor->OnExit = [this](TComponent*) {
    FSaindo = true;
    ConfereMaximo();
    FSaindo = false;
  };
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { BtnConfirmaClick(BtnConfirma); });
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EdValor);
}

bool TAlteraValor::ConfereMaximo() {
  if (FMaximo == 0 || EdValor->LeAsFloat() <= FMaximo) {
    FTextoRecusado.clear();
    return true;
  }
  if (FSaindo || EdValor->Text() != FTextoRecusado)
    Mensagem(Caption() + " não pode ser maior que " + Utf8::Apara(StrPicture(20, FDecimais, FMaximo)) + ".",
             1);
  FTextoRecusado = EdValor->Text();
  if (FSaindo)
    MantemFoco();
  else if (EdValor->CanFocus())
    FocusControl(EdValor);
  return false;
}

void TAlteraValor::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this) || !ConfereMaximo()) return;
  SetModalResult(mrOk);
}

bool AbreAlteraValor(TComponent* Dono, long double& Valor, int Decimais, long double Maximo,
                     const std::string& Caption) {
  std::unique_ptr<TAlteraValor> Dialogo(new TAlteraValor(Dono, Decimais, Maximo, Caption));
  Dialogo->EdValor->AtribuiAsFloat(Valor);
  Dialogo->ShowModal();
  if (Dialogo->ModalResult() != mrOk) return false;
  Valor = Dialogo->EdValor->LeAsFloat();
  return true;
}
