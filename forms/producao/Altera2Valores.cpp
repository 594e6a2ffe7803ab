#include "forms/producao/Altera2Valores.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TAltera2Valores, TForm, )

TAltera2Valores::TAltera2Valores(TComponent* AOwner, int Decimais, const std::string& Caption,
                                 const std::string& Caption1, const std::string& Caption2, long double Limite1,
                                 long double Limite2)
    : TForm(AOwner), FDecimais(Decimais), FCaption1(Caption1), FCaption2(Caption2), FLimite1(Limite1),
      FLimite2(Limite2) {
  SetName("Altera2Valores");
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(300);

  TDisposicao Disposicao(*this, 90, 12);
  const auto Valor = [&](const char* Nome, const std::string& Rotulo, TLabel*& Label) {
    auto* Edit = new TKvEditNum(this);
    Edit->SetName(Nome);
    Edit->SetAceitaNegativos(false);
    Edit->AtribuiPicture(MontaMascaraValor(20, Decimais));
    Label = Disposicao.Campo(Rotulo, *Edit, 170);
    Disposicao.Linha();
    return Edit;
  };
  EdValor1 = Valor("EdValor1", Caption1, LbValor1);
  EdValor2 = Valor("EdValor2", Caption2, LbValor2);
  EdValor1->OnExit = [this](TComponent*) { ConfereLimite(*EdValor1, FCaption1, FLimite1, true, FRecusado1); };
  EdValor2->OnExit = [this](TComponent*) { ConfereLimite(*EdValor2, FCaption2, FLimite2, true, FRecusado2); };
  std::tie(BtnConfirma, BtnCancela) =
      BotoesConfirmaCancela(*this, Disposicao, [this] { BtnConfirmaClick(BtnConfirma); });
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EdValor1);
}

bool TAltera2Valores::ConfereLimite(TKvEditNum& Edit, const std::string& Caption, long double Limite, bool Saindo,
                                    std::string& Recusado) {
  if (Limite == 0 || Edit.LeAsFloat() <= Limite) {
    Recusado.clear();
    return true;
  }
  if (Saindo || Edit.Text() != Recusado)
    Mensagem(Caption + " não pode ser maior que " + Utf8::Apara(StrPicture(20, FDecimais, Limite)) + ".", 1);
  Recusado = Edit.Text();
  if (Saindo)
    MantemFoco();
  else if (Edit.CanFocus())
    FocusControl(&Edit);
  return false;
}

void TAltera2Valores::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (!ConfereLimite(*EdValor1, FCaption1, FLimite1, false, FRecusado1) ||
      !ConfereLimite(*EdValor2, FCaption2, FLimite2, false, FRecusado2))
    return;
  SetModalResult(mrOk);
}

bool AbreAltera2Valores(TComponent* Dono, long double& Valor1, long double& Valor2, int Decimais,
                        const std::string& Caption, const std::string& Caption1, const std::string& Caption2,
                        long double Limite1, long double Limite2) {
  std::unique_ptr<TAltera2Valores> Dialogo(
      new TAltera2Valores(Dono, Decimais, Caption, Caption1, Caption2, Limite1, Limite2));
  Dialogo->EdValor1->AtribuiAsFloat(Valor1);
  Dialogo->EdValor2->AtribuiAsFloat(Valor2);
  Dialogo->ShowModal();
  if (Dialogo->ModalResult() != mrOk) return false;
  Valor1 = Dialogo->EdValor1->LeAsFloat();
  Valor2 = Dialogo->EdValor2->LeAsFloat();
  return true;
}
