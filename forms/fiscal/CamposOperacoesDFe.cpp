/*
 * Gives the operation dialogs their handling of the reason text and of display-only edits.
 * MotivoAceito decides and tells the user, while ConfereMotivoCancelamento only adds the focus to
 * its answer.
 */
#include "forms/fiscal/CamposOperacoesDFe.h"

#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

bool MotivoAceito(TTelaGenerica& Tela) {
  const std::string Motivo = Utf8::Apara(Tela.DataSet().FieldByName("Justificativa").AsString());
  // An empty reason passes here. The length is taken after trimming, so 14 characters with
  // trailing blanks are refused and 15 pass.
  if (Motivo.empty() || Utf8::Tamanho(Motivo) >= 15) return true;
  Mensagem("Motivo do Cancelamento deve ter no mínimo 15 caracteres.", 1);
  return false;
}

void ConfereMotivoCancelamento(TTelaGenerica& Tela) {
  if (!MotivoAceito(Tela)) Tela.MantemFoco();
}

void LimitaMotivo(TTelaGenerica& Tela) {
  auto& Motivo = dynamic_cast<TMemo&>(*Tela.FindComponent("MMObservacao"));
  Motivo.SetWantReturns(false);
  Motivo.SetMaxLength(100);
}

namespace {

// Answers whether the control was of this edit class, which lets the caller stop at the first
// match.
template <class TEdicaoSoLeitura>
bool SoLeEdicao(TWinControl& Controle) {
  auto* E = dynamic_cast<TEdicaoSoLeitura*>(&Controle);
  if (E) E->AtribuiReadOnly(true);
  return E;
}

}  // namespace

void MostraSoLeitura(TWinControl& Controle) {
  if (!SoLeEdicao<TKvDbEditChar>(Controle) && !SoLeEdicao<TKvDbEditNum>(Controle)) SoLeEdicao<TKvDbEditDate>(Controle);
  // Applies also to a control that is none of the three edit classes.
  Controle.SetTabStop(false);
}
