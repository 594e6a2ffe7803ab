#pragma once
// Colours by data: a control's colours read from its dataset's row whenever
// that row is read or changes, a focus colour, and a grid's cells coloured
// by their rows.
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/DataLink.h"

class TControl;
class TKvDbGrid;
class TWinControl;

// Hears the dataset and paints the control with the colours of its current
// row; without an open row, or where the function answers clDefault, the
// control keeps the colours it had when the link was made. Leaves the
// dataset when destroyed, so it goes before the dataset and the control.
class TCoresControle : public TDataLink {
public:
  TCoresControle(TClientDataSet& DataSet, TControl& Controle, TCoresDoRegistro Cores);
  ~TCoresControle() override;
  TCoresControle(const TCoresControle&) = delete;
  TCoresControle& operator=(const TCoresControle&) = delete;
  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  void Aplica();
  TClientDataSet& FDataSet;
  TControl& FControle;
  TCoresDoRegistro FCores;
  TColor FCorPropria, FCorFontePropria;
};

// The control's background while it has the focus (its property object's focus colour).
void AtribuiCorFoco(TWinControl& Controle, TColor Cor);

// Each cell of the grid in the colours the function reads from its row,
// after the grid's own format (and any the form set before).
void PintaCelulasPorLinha(TKvDbGrid& Grid, TCoresDaCelula Cores);
