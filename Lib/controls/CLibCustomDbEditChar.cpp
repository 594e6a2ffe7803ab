#include "Lib/controls/CLibCustomDbEditChar.h"

#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TKvCustomDbEditChar1, TKvCustomEditChar,
                 Texto("DataField", &TKvCustomDbEditChar1::DataField, &TKvCustomDbEditChar1::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbEditChar1::LeReadOnly, &TKvCustomDbEditChar1::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvDbEditChar, TKvCustomDbEditChar1, Objeto("Kovra", &TKvDbEditChar::Kovra),
                 Logico("EntraFimTexto", &TKvDbEditChar::EntraFimTexto, &TKvDbEditChar::SetEntraFimTexto))

void TKvDbEditChar::DoEnter() {
  TKvControle::DoEnter();
  if (FEntraFimTexto) SetSelStart(static_cast<int>(Utf8::Tamanho(Text())));
}

bool TKvDbEditChar::SelecionaTodoTexto() {
  SelectAll();
  return true;
}
