/*
 * Both click handlers hold their own copy of the one callback and differ only in the flag they
 * pass, so whatever Marca captures by reference must outlive the buttons.
 */
#include "forms/comum/BotoesMarcacao.h"

#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

std::pair<TButton*, TButton*> BotoesMarcaTodos(TComponent& Dono, TDisposicao& D, const std::string& Sufixo,
                                               std::function<void(bool)> Marca) {
  auto* Todos = Botao(Dono, "BtnMarcaTodos" + Sufixo, "[ + ] Marca Todos", [Marca](TComponent*) { Marca(true); });
  D.Campo("", *Todos, 130);
  auto* Nenhum =
      Botao(Dono, "BtnDesmarcaTodos" + Sufixo, "[ - ] Desmarca Todos", [Marca](TComponent*) { Marca(false); });
  D.Campo("", *Nenhum, 140);
  return {Todos, Nenhum};
}
