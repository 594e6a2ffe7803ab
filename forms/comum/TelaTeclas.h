#pragma once
// Key bindings of a screen: a key, with exactly its shift state, bound to
// the form (anywhere on it: the form sees the keys first) or to one control;
// the hook runs and the key goes no further. And a control's hint given
// while the screen runs.
#include <string>

#include "forms/comum/DefinicaoTela.h"

class TControl;

// The event OnKeyDown of the definition on the form (by its class name) or
// on the control of that name.
void LigaTecla(TTelaGenerica& Tela, const DefinicaoEvento& Evento);

// The hint shown over the control and, while it has the focus, on the status line.
void AtribuiDica(TControl& Controle, const std::string& Dica);
