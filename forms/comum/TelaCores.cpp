/*
 * Colours controls and grid cells by the data they show. TCoresControle follows one control
 * through a data link and recolours it at each dataset event, while PintaCelulasPorLinha hooks the
 * grid's cell formatting and asks for colours as cells are drawn. In both, clDefault means that
 * the colour is left to the control or grid.
 */
#include "forms/comum/TelaCores.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Controles.h"

TCoresControle::TCoresControle(TClientDataSet& DataSet, TControl& Controle, TCoresDoRegistro Cores)
    : FDataSet(DataSet),
      FControle(Controle),
      FCores(std::move(Cores)),
      FCorPropria(Controle.Color()),
      FCorFontePropria(Controle.Font()->Color()) {
  FDataSet.AdicionaDataLink(*this);
  Aplica();
}

TCoresControle::~TCoresControle() { FDataSet.RemoveDataLink(*this); }

void TCoresControle::DataEvent(TDataEvent, TField*) { Aplica(); }

void TCoresControle::Aplica() {
  TCoresLinha Cores;
  // An empty dataset in browse has no record to ask about, but one being inserted already does.
  if (FDataSet.Active() && !(FDataSet.IsEmpty() && FDataSet.State() == TDataSetState::dsBrowse))
    Cores = FCores(FDataSet);
  FControle.SetColor(Cores.Cor == clDefault ? FCorPropria : Cores.Cor);
  FControle.Font()->SetColor(Cores.CorFonte == clDefault ? FCorFontePropria : Cores.CorFonte);
}

void AtribuiCorFoco(TWinControl& Controle, TColor Cor) {
  GravaPropriedadeOrdinal(&Controle, "Kovra.CorFoco", Cor);
  GravaPropriedadeOrdinal(&Controle, "Kovra.UsaCorFoco", 1);
}

void PintaCelulasPorLinha(TKvDbGrid& Grid, TCoresDaCelula Cores) {
  Grid.OnFormataCelula = [&Grid, Cores = std::move(Cores), Anterior = Grid.OnFormataCelula](
                             const TColumn& Coluna, bool Selecionada, TFormatoCelula& Formato) {
    // The earlier handler runs first, so a colour given here overrides its own.
    if (Anterior) Anterior(Coluna, Selecionada, Formato);
    const TClientDataSet* Linha = Grid.DataSource() ? Grid.DataSource()->DataSet() : nullptr;
    if (!Linha || !Linha->Active() || Linha->IsEmpty()) return;
    const TCoresLinha C = Cores(*Linha, Coluna.FieldName, Selecionada);
    if (C.Cor != clDefault) Formato.Fundo = C.Cor;
    if (C.CorFonte != clDefault) Formato.CorFonte = C.CorFonte;
  };
}
