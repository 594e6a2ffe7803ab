#pragma once
// The item tax dialog's behaviour (TributacaoIcmsIpi.cpp): the values moved
// between the item's fields, the dialog's edits and combos and the rules of
// regras/vendas (TributacaoItem.h).
#include "regras/vendas/TributacaoItem.h"

class TTributacaoIcmsIpi;
struct TParametrosTributacaoIcmsIpi;

namespace RegrasTributacaoIcmsIpi {

// What the rules take of the caller and of the item's fields.
RegrasTributacaoItem::TDadosTributacao Dados(const TParametrosTributacaoIcmsIpi& Parametros);
RegrasTributacaoItem::TValoresItem ValoresDoItem(const TParametrosTributacaoIcmsIpi& Parametros);
// The situations and the values in the combos and edits, each edit enabled as the rules say.
void Mostra(TTributacaoIcmsIpi& Dialogo);
// An edit entered and left: a changed value recomputes its row of the table.
void EntraEdit(TTributacaoIcmsIpi& Dialogo, RegrasTributacaoItem::TCampo Campo);
void SaiEdit(TTributacaoIcmsIpi& Dialogo, RegrasTributacaoItem::TCampo Campo);
// A situation combo showing another row than the rules hold: that situation
// chosen (not while confirming).
void SituacaoIcmsMostrada(TTributacaoIcmsIpi& Dialogo);
void SituacaoIpiMostrada(TTributacaoIcmsIpi& Dialogo);
// The dialog's values into the item's fields, its dataset put in edit.
void Grava(TTributacaoIcmsIpi& Dialogo);

}  // namespace RegrasTributacaoIcmsIpi
