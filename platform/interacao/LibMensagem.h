#pragma once
// The system's message box: a text with a picture chosen by its kind and a
// fixed family of buttons; answers the modal result of the button pressed.
#include <initializer_list>
#include <string>

#include "platform/interacao/Interacao.h"

// Button codes; the default-button argument uses the same numbering.
enum TBotaoMsg { bmSim = 0, bmNao = 1, bmOk = 2, bmCancela = 3, bmAborta = 4, bmRepetir = 5,
                 bmIgnora = 6, bmTodos = 7, bmNaoParaTodos = 8, bmSimParaTodos = 9,
                 bmAjuda = 10 };

// Kind 0 "Alerta", 1 "Erro", 2 "Atenção" with Ok; 3 "Atenção" with Sim (6) and
// Não (7), Esc and the close box answering Não; any other kind as 2.
int Mensagem(const std::string& Texto, int Tipo = 1, int BotaoPadrao = bmOk);

// Caption and picture of a box of the given kind: 0 "Alerta", 1 "Erro", any other "Atenção".
const char* CaptionDoTipo(int Tipo);
TIconeMensagem IconeDoTipo(int Tipo);

int MostraMensagem(const std::string& Caption, const std::string& Texto,
                   std::initializer_list<TBotaoMsg> Botoes, int Tipo, int BotaoPadrao);
