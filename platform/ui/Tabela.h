#pragma once
// A control shown as rows and columns (grids, drop-down lists): what the
// back end reads to draw it and how it hands clicks back. The cells come from
// a copy the control keeps, so drawing never moves its records.
#include <string>

#include "platform/ui/Cores.h"

// How a data cell is painted.
struct TFormatoCelula {
  TColor Fundo;
  TColor CorFonte;
  bool Risca;  // a red line across the cell at half its height
  std::string Icone = {};  // the desktop icon theme's name drawn before the text; empty: none
};

class ITabela {
public:
  virtual ~ITabela() = default;
  virtual int NumeroColunas() const = 0;
  virtual std::string TituloColuna(int Coluna) const = 0;
  virtual int LarguraColuna(int Coluna) const = 0;
  virtual TColor CorTituloColuna(int Coluna) const = 0;
  virtual int NumeroLinhas() const = 0;
  virtual std::string TextoCelula(int Linha, int Coluna) const = 0;
  virtual TFormatoCelula FormatoCelula(int Linha, int Coluna) const = 0;
  virtual int AlturaLinha() const = 0;
  // The row of the current record; -1 when none.
  virtual int LinhaAtual() const = 0;
  // The column of the current cell, among those shown.
  virtual int ColunaAtual() const { return 0; }
  virtual void ClicaTituloColuna(int Coluna) = 0;
  // A click (or the second click of a double click) on a cell of the row: its record becomes the current one.
  virtual void ClicaLinha(int Linha, bool Duplo) = 0;
  // The column of a clicked cell, among those shown, before its row's click.
  virtual void ClicaColuna(int /*Coluna*/) {}
};
