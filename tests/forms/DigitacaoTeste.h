#pragma once
// A box of a screen typed as a user does: the focus on it, its text (or the
// lookup's) selected and typed over, then the focus sent on.
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"

// The text typed over the control's, then the focus sent to Destino.
inline void DigitaESai(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto,
                       const std::string& Destino) {
  auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
  Tela.FocusControl(C);
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
    Combo->SelecionaTexto();
  else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
    Edit->SelectAll();
  TDriverSemJanela::Digita(Texto);
  Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
}

// The control named Nome anywhere on the form; a missing one fails the test.
inline TWinControl& ControleDoForm(TCustomForm& F, const std::string& Nome) {
  auto* C = TDriverSemJanela::Procura<TWinControl>(F, Nome);
  if (!C) throw std::logic_error("sem o controle " + Nome);
  return *C;
}

// The text typed over the control's (anywhere on the form), then the focus
// sent to Destino.
inline void DigitaNoForm(TCustomForm& F, const std::string& Nome, const std::string& Texto,
                         const std::string& Destino) {
  TWinControl& C = ControleDoForm(F, Nome);
  F.FocusControl(&C);
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
    Combo->SelecionaTexto();
  else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
    Edit->SelectAll();
  TDriverSemJanela::Digita(Texto);
  F.FocusControl(&ControleDoForm(F, Destino));
}
