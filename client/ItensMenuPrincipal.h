#pragma once
// The main menu as one table: each entry with its depth, caption, component
// name and what choosing it does, in menu order.
#include <vector>

#include "client/RotinasAbertura.h"

enum TAcaoMenu { amSubmenu, amSeparador, amAbre, amNenhuma, amSair, amLogoff };

struct TItemMenuPrincipal {
  int Nivel;  // 0 the top menus, 1 their entries, 2 and 3 the submenus' entries
  const char* Caption;
  const char* Nome;
  TAcaoMenu Acao;
  const char* Rotina = "";
  TValoresAbertura Valores = {};
};

const std::vector<TItemMenuPrincipal>& ItensMenuPrincipal();
