/*
 * Chains an action onto an existing event handler, and stops a screen's button found by name,
 * whichever of the two button classes it has.
 */
#include "forms/comum/EventosTela.h"

#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "forms/comum/TelaGenerica.h"

void EncadeiaEvento(TNotifyEvent& Evento, std::function<void()> Acao) {
  // Captures the old handler before the assignment replaces it; an empty one is skipped.
  Evento = [Anterior = Evento, Acao = std::move(Acao)](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Acao();
  };
}

void InterrompeBotao(TTelaGenerica& Tela, const char* Botao) {
  if (auto* B = dynamic_cast<TCustomButton*>(Tela.FindComponent(Botao))) B->InterrompeProcesso();
  if (auto* B = dynamic_cast<TKvCustomButtonDetalhe*>(Tela.FindComponent(Botao))) B->InterrompeProcesso();
}
