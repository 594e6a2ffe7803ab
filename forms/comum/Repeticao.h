#pragma once
// Rows of unbound edits that a screen adds at run time (DefinicaoRepeticao):
// the column titles over a scroll box, each row's edits placed by the
// position rule of the definition.
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"

class TScrollBox;
class TWinControl;

class TRepeticao {
public:
  // The titles and the box in the container from Topo, their controls owned by Dono.
  TRepeticao(TComponent& Dono, TWinControl& Container, const DefinicaoRepeticao& Definicao, int Topo);

  const DefinicaoRepeticao& Definicao() const { return FDefinicao; }
  TScrollBox& Caixa() const { return *FCaixa; }
  // The bottom and the right edge of the titles and the box.
  int Fundo() const;
  int Direita() const;

  int Quantidade() const { return static_cast<int>(FLinhas.size()); }
  // A row after the others; answers its index (from 0). Its edits' OnEnter
  // scrolls the box to show them.
  int Adiciona();
  // The edit of the row in the column of that name; null when none.
  TWinControl* Controle(int Linha, const std::string& Coluna) const;

private:
  TComponent& FDono;
  const DefinicaoRepeticao& FDefinicao;
  TScrollBox* FCaixa = nullptr;
  std::vector<std::vector<TWinControl*>> FLinhas;  // by row, the edits in the columns' order
};
