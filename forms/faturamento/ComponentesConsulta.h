#pragma once
// The grids and buttons of the consultation forms, made on the form.
#include <initializer_list>
#include <tuple>

#include "Lib/controls/CLibDbGrid.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

// A grid over the source with its columns: field, title and width in pixels.
inline TKvDbGrid* Grade(TForm& Form, const char* Nome, TDataSource& Fonte,
                        std::initializer_list<std::tuple<const char*, const char*, int>> Colunas) {
  auto* G = new TKvDbGrid(&Form);
  G->SetName(Nome);
  G->SetDataSource(&Fonte);
  for (const auto& [Campo, Titulo, Largura] : Colunas) {
    TColumn* C = G->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  return G;
}

inline TButton* Botao(TForm& Form, const char* Nome, const char* Caption) {
  auto* B = new TButton(&Form);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}
