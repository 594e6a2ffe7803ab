#pragma once
// The store's decimals on an item of the sales and invoice forms, typed and
// read back: the quantity and the gross price typed as a user does show the
// decimals of CasasDecimaisQtdeSaida and CasasDecimaisValores once left, the
// net price follows, and the item's fields display them as the grid does.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"

struct TCasoCasasDecimais {
  const char* Atribuicao;  // of CONFIGURACAOLOJA
  const char *Quantidade, *Valor;  // 10 and 12,5 as shown
};

// Not set (3 and 2), then two other pairs.
inline constexpr TCasoCasasDecimais CasosCasasDecimais[] = {
    {"CASASDECIMAISQTDESAIDA = null, CASASDECIMAISVALORES = null", "10,000", "12,50"},
    {"CASASDECIMAISQTDESAIDA = 2, CASASDECIMAISVALORES = 3", "10,00", "12,500"},
    {"CASASDECIMAISQTDESAIDA = 0, CASASDECIMAISVALORES = 4", "10", "12,5000"},
};

// The item's edits and fields, its quantity column named CampoQuantidade.
struct TItemCasasDecimais {
  TWinControl &Quantidade, &Bruto, &Unitario;
  TClientDataSet& Itens;
  const char* CampoQuantidade = "QUANTIDADE";
};

// The edit's text once left, without the blanks that align it.
inline std::string DigitaCasasDecimais(TWinControl& Edit, const std::string& Texto) {
  TDriverSemJanela::Clica(Edit);
  auto* E = dynamic_cast<TCustomEdit*>(&Edit);
  if (E) E->SelectAll();
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  return E ? Utf8::Apara(E->Text()) : std::string();
}

// 10 and 12,5 typed into the item being edited.
inline void ConfereCasasDecimais(const TItemCasasDecimais& I, const TCasoCasasDecimais& C) {
  ASSERT_TRUE(I.Itens.State() == TDataSetState::dsInsert || I.Itens.State() == TDataSetState::dsEdit);
  EXPECT_EQ(DigitaCasasDecimais(I.Quantidade, "10"), C.Quantidade);
  EXPECT_EQ(DigitaCasasDecimais(I.Bruto, "12,5"), C.Valor);
  EXPECT_EQ(Utf8::Apara(dynamic_cast<TCustomEdit&>(I.Unitario).Text()), C.Valor);
  EXPECT_DOUBLE_EQ(I.Itens.FieldByName("VALORUNITARIO").AsFloat(), 12.5);
  EXPECT_EQ(I.Itens.FieldByName(I.CampoQuantidade).DisplayText(), C.Quantidade);
  EXPECT_EQ(I.Itens.FieldByName("VALORUNITARIO").DisplayText(), C.Valor);
}
