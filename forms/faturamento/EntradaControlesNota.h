#pragma once
// Values entered into the invoice form through its controls, as a user does:
// the control focused (the one left runs its exit), then the value given.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"

inline TWinControl& ControleDaNota(TCadNotaFiscalSaida& T, const char* Nome) {
  return *dynamic_cast<TWinControl*>(T.FindComponent(Nome));
}

inline void MostraPaginaDaNota(TCadNotaFiscalSaida& T, const char* Nome) {
  auto& Pagina = dynamic_cast<TTabSheet&>(ControleDaNota(T, Nome));
  Pagina.PageControl()->SetActivePage(&Pagina);
}

inline void ClicaNaNota(TCadNotaFiscalSaida& T, TControl& Botao) {
  if (auto* W = dynamic_cast<TWinControl*>(&Botao)) T.FocusControl(W);
  Botao.Click();
}

// The lookup focused and given the key (0: emptied), as a choice in its list.
inline void EscolheNaNota(TCadNotaFiscalSaida& T, const char* Nome, int Chave) {
  auto& L = dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(T, Nome));
  T.FocusControl(L.Edit());
  L.AtribuiValorChave(Chave != 0 ? TValor::Inteiro32(Chave) : TValor());
  L.AtualizaExibicao();
}

// The edit focused and the field it shows given the value, as typed into it.
inline void DigitaNaNota(TCadNotaFiscalSaida& T, const char* Nome, TKvClientDataSet& Dados, const char* Campo,
                         const TValor& Valor) {
  T.FocusControl(&ControleDaNota(T, Nome));
  Dados.FieldByName(Campo).SetValue(Valor);
}
