/*
 * Binds one key to a hook on a form or control by wrapping the OnKeyDown already there, and sets
 * hints that may have to appear on the status line at once.
 */
#include "forms/comum/TelaTeclas.h"

#include <stdexcept>

#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibStatusBar.h"
#include "forms/comum/TelaGenerica.h"

void LigaTecla(TTelaGenerica& Tela, const DefinicaoEvento& E) {
  const bool DoForm = E.Componente == Tela.Definicao().Classe;
  auto* Alvo = DoForm ? &Tela : dynamic_cast<TWinControl*>(Tela.FindComponent(E.Componente));
  // A wrong name or a missing key in a definition stops with an exception instead of leaving a
  // dead binding.
  if (!Alvo || E.Tecla == 0)
    throw std::logic_error(Tela.Definicao().Classe + ": tecla de " + E.Componente + " desconhecida");
  if (DoForm) Tela.SetKeyPreview(true);
  // Several keys can share one target: each binding passes a key it does not match to the handler
  // captured before it.
  Alvo->OnKeyDown = [&Tela, Anterior = Alvo->OnKeyDown, Executa = E.Executa, Tecla = E.Tecla, Shift = E.Shift](
                        TComponent* Sender, uint16_t& Key, TShiftState Estado) {
    if (Key != Tecla || Estado != Shift) {
      if (Anterior) Anterior(Sender, Key, Estado);
      return;
    }
    Key = 0;
    Executa(Tela);
  };
}

void AtribuiDica(TControl& Controle, const std::string& Dica) {
  Controle.SetHint(Dica);
  Controle.SetShowHint(!Dica.empty());
  TCustomForm* Form = GetParentForm(&Controle);
  // Without a focused control there is no status line text to refresh.
  if (!Form || !Form->ActiveControl()) return;
  // The focus may be inside the control (a lookup's edit).
  for (const TControl* C = Form->ActiveControl(); C; C = C->Parent())
    if (C == &Controle) {
      const TKovraProp* Kovra = KovraDe(Controle);
      return MostraMensagemStatus(Kovra ? Kovra->LinhaAjuda() : Dica, &Controle);
    }
}
