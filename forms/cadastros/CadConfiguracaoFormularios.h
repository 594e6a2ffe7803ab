#pragma once
// The text form layout editor (CadConfiguracaoFormularios.cpp): the screen of
// its definition with the document kind it edits; the graphic editor
// (CadConfigFormulariosGrafica.h) shares its datasets, toolbars and rules.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TComponent;

class TCadConfiguracaoFormularios : public TTelaGenerica {
public:
  explicit TCadConfiguracaoFormularios(TComponent* Dono);
  // The document kind (0 to 13): its layouts carry the kind + 1, its title
  // completes the caption and the invoice kind (3) shows its own group.
  virtual void AtribuiTipo(int Tipo);
  int Tipo() const { return FTipo; }
  // The layouts edited: "S" graphic, "N" text.
  virtual const char* Grafico() const { return "N"; }
  // The area kind shown when its lookup was entered; 0 none.
  int TipoLoopAnterior() const { return FTipoLoopAnterior; }
  // The copy of a layout into a company, answering the copy's key.
  TKvClientDataSet cdsCopiaConfigFormularios;

protected:
  // The layouts' datasets and toolbars built from the definition given.
  TCadConfiguracaoFormularios(TComponent* Dono, const DefinicaoTela& Definicao);
  int FTipo = 0;

private:
  int FTipoLoopAnterior = 0;
};

// The kind's title; empty for a kind without one.
std::string TituloFormulario(int Tipo);
// The editor of the kind's layouts opened on the key; the key returned with
// the toolbar's return button, or 0.
int AbreCadConfiguracaoFormularios(TComponent* Dono, int Tipo, int Chave);
