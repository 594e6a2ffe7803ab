#pragma once
// The grids and buttons of the consultation forms, made on the form, and
// the filters they pass to their providers.
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "platform/base/Currency.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"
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

// The grid's double click and Enter run the action.
inline void AoEscolher(TKvDbGrid& Grade, std::function<void()> Acao) {
  Grade.OnDblClick = [Acao](TComponent*) { Acao(); };
  Grade.OnKeyDown = [Acao](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) Acao();
  };
}

inline TButton* Botao(TForm& Form, const char* Nome, const char* Caption) {
  auto* B = new TButton(&Form);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}

// A selection's last row: the query button and the one that closes the
// selection (Esc too); the form takes the rows' height.
inline void BotoesConsulta(TForm& Form, TDisposicao& Disposicao, TButton*& Consulta, TButton*& Cancela,
                           std::function<void()> AoConsultar, const char* CaptionConsulta = "&Consulta",
                           const char* CaptionCancela = "C&ancela") {
  Consulta = Botao(Form, "BtnConsulta", CaptionConsulta);
  Consulta->OnClick = [AoConsultar = std::move(AoConsultar)](TComponent*) { AoConsultar(); };
  Cancela = Botao(Form, "BtnCancela", CaptionCancela);
  Cancela->SetCancel(true);
  Cancela->OnClick = [&Form](TComponent*) { Form.SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *Consulta, 90);
  Disposicao.Campo("", *Cancela, 90);
  Form.SetClientHeight(Disposicao.Altura());
}

// The values of the provider's parameters that it has, by name (the
// parameters read from the server the first time); others are passed over.
inline void AtribuiParametros(TKvClientDataSet& DataSet,
                              std::initializer_list<std::pair<const char*, TValor>> Valores) {
  if (DataSet.Params.Count() == 0) DataSet.FetchParams();
  for (const auto& [Nome, Valor] : Valores)
    if (TParam* P = DataSet.Params.FindParam(Nome)) P->Value = Valor;
}

// A total of every row of a list read in packets, which the server gives in
// each row; 0 without rows.
inline Currency TotalDaConsulta(const TClientDataSet& DataSet, const char* Campo) {
  return DataSet.IsEmpty() ? Currency() : DataSet.FieldByName(Campo).AsCurrency();
}

// The display formats of the dataset's fields that it has.
inline void FormataCampos(TClientDataSet& DataSet,
                          std::initializer_list<std::pair<const char*, std::string>> Formatos) {
  for (const auto& [Campo, Formato] : Formatos)
    if (TField* F = DataSet.FindField(Campo)) F->DisplayFormat = Formato;
}
