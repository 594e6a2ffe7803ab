#pragma once
// What the production query tests share: a selection run into its query
// window, and a grid's rows as displayed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

// The rows of the grid's dataset, the fields joined by "|" as displayed; the current row kept.
inline std::vector<std::string> LinhasDaGradeProducao(TCustomForm& Tela, const char* Grade,
                                                      const std::vector<const char*>& Campos) {
  TClientDataSet& D = *dynamic_cast<TKvDbGrid&>(*Tela.FindComponent(Grade)).DataSource()->DataSet();
  std::vector<std::string> R;
  if (!D.Active()) return R;
  const TBookmark Marca = D.GetBookmark();
  for (D.First(); !D.Eof(); D.Next()) {
    std::string L;
    for (size_t I = 0; I < Campos.size(); ++I) L += (I == 0 ? "" : "|") + D.FieldByName(Campos[I]).DisplayText();
    R.push_back(L);
  }
  D.GotoBookmark(Marca);
  return R;
}

// The selection of the class opened, Filtros typing on it, then
// "&Consulta": the query window shown after the wait window is handed to
// Olha and closed. False when the query window did not open.
inline bool ConsultaProducao(TDriverSemJanela& Janelas, const char* Selecao,
                             const std::function<void(TTelaGenerica&)>& Filtros,
                             const std::function<void(TCustomForm&)>& Olha) {
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Selecao).Fabrica(nullptr));
  if (!Tela->Abre(0)) return false;
  Tela->Show();
  if (Filtros) Filtros(*Tela);
  bool Abriu = false;
  Janelas.QuandoAbrir([](TCustomForm&) {});  // the wait window
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    Olha(F);
    F.Close();
  });
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  return Abriu;
}
