/*
 * Registers the plain data-aware text edits and their published properties; binding, key handling
 * and writing back come from the field binding template they derive from.
 */
#include "Lib/controls/CLibCustomDbEditChar.h"

KV_DEFINE_CLASSE(TKvCustomDbEditChar1, TKvCustomEditChar,
                 Texto("DataField", &TKvCustomDbEditChar1::DataField, &TKvCustomDbEditChar1::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbEditChar1::LeReadOnly, &TKvCustomDbEditChar1::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvDbEditChar, TKvCustomDbEditChar1, Objeto("Kovra", &TKvDbEditChar::Kovra),
                 Logico("EntraFimTexto", &TKvDbEditChar::EntraFimTexto, &TKvDbEditChar::SetEntraFimTexto))
