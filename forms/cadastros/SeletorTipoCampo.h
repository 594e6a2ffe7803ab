#pragma once
// The kind of a layout field (a column, a fixed text, ...) chosen with radios,
// each kind showing its page of rows of the field's panel; the label and the
// form layout editors share it.
#include <functional>
#include <vector>

#include "forms/comum/TelaGenerica.h"

class TSeletorTipoCampo {
public:
  struct TBotao {
    const char* Nome;
    const char* Caption;
  };
  // The panel PnTipoCampo in Pai with the caption and the radios in a row,
  // each as wide as its caption, the panel as wide as the row; disabled
  // until the field is edited.
  TSeletorTipoCampo(TComponent& Dono, TWinControl& Pai, const char* Caption, const std::vector<TBotao>& Botoes);

  TPanel* Painel;
  std::vector<TRadioButton*> Botoes;
  // Each kind's controls, shown only with it.
  std::vector<std::vector<TControl*>> Paginas;
  // A radio clicked by the user; the owner decides and shows the kind.
  std::function<void(int Novo)> AoEscolher;

  int Tipo() const { return FTipo; }
  // The kind's radio checked and its page shown, the others hidden.
  void Mostra(int Tipo);

private:
  int FTipo = 0;
  bool FMostrando = false;  // the radios set by the window, not the user
};

// The controls of the control's parent on the control's row.
std::vector<TControl*> LinhaDe(TWinControl& Controle);
// The highest top of the controls.
int TopoDe(const std::vector<TControl*>& Linha);
// Moves the controls of the detail's panel at or under Topo by Deslocamento,
// the panel, its grid, its group and what lies under the group following.
void DeslocaCampos(TTelaGenerica& Tela, TTelaGenerica::TDetalhe& D, int Topo, int Deslocamento);
