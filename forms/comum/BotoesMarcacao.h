#pragma once
// The pair of buttons under a marked list that marks or unmarks every row.
#include <functional>
#include <string>
#include <utility>

class TButton;
class TComponent;
class TDisposicao;

// "[ + ] Marca Todos" (130 px) and "[ - ] Desmarca Todos" (140 px), named
// BtnMarcaTodos<Sufixo> and BtnDesmarcaTodos<Sufixo>, placed next on the
// row; their clicks run Marca(true) and Marca(false).
std::pair<TButton*, TButton*> BotoesMarcaTodos(TComponent& Dono, TDisposicao& D, const std::string& Sufixo,
                                               std::function<void(bool)> Marca);
