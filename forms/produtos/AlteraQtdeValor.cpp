#include "forms/produtos/AlteraQtdeValor.h"

#include <memory>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TAlteraQtdeValor, TForm, )

namespace {

TKvEditNum* EditNumerico(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption, int Decimais) {
  auto* Edit = new TKvEditNum(&Form);
  Edit->SetName(Nome);
  Edit->SetAceitaNegativos(false);
  Edit->AtribuiPicture(MascaraNumerica(20, Decimais));
  D.Linha().Campo(Caption, *Edit, 170);
  return Edit;
}

}  // namespace

TAlteraQtdeValor::TAlteraQtdeValor(TComponent* AOwner, int CasasDecimaisValor, int CasasDecimaisQuantidade)
    : TForm(AOwner) {
  SetName("AlteraQtdeValor");
  SetCaption("Altera Quantidade e Valor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(300);
  TDisposicao D(*this, 90, 12);
  ENQtde = EditNumerico(*this, D, "ENQtde", "Quantidade", CasasDecimaisQuantidade);
  ENValor = EditNumerico(*this, D, "ENValor", "Valor", CasasDecimaisValor);
  BtnConfirma = Botao(*this, "BtnConfirma", "Confirma", [this](TComponent*) { SetModalResult(mrOk); });
  BtnCancela = Botao(*this, "BtnCancela", "Cancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Linha().Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientHeight(D.Altura());
  SetActiveControl(ENQtde);
}

void AbreAlteraQtdeValor(TComponent* Dono, long double& Quantidade, long double& Valor, int CasasDecimaisValor,
                         int CasasDecimaisQuantidade) {
  std::unique_ptr<TAlteraQtdeValor> Dialogo(new TAlteraQtdeValor(Dono, CasasDecimaisValor, CasasDecimaisQuantidade));
  Dialogo->ENQtde->AtribuiAsFloat(Quantidade);
  Dialogo->ENValor->AtribuiAsFloat(Valor);
  if (Dialogo->ShowModal() != mrOk) return;
  Quantidade = Dialogo->ENQtde->LeAsFloat();
  Valor = Dialogo->ENValor->LeAsFloat();
}
