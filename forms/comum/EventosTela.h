#pragma once
// Small pieces the screens' event handlers share.
#include <functional>

#include "platform/ui/Controles.h"

class TTelaGenerica;

// Evento made to run Acao after what it ran before.
void EncadeiaEvento(TNotifyEvent& Evento, std::function<void()> Acao);
// The named toolbar or detail-toolbar button's action stopped: a check that
// refuses it, called from the button's own handler.
void InterrompeBotao(TTelaGenerica& Tela, const char* Botao);
