#pragma once
// An order's or a quotation's item columns as the tax steps of
// regras/vendas/TributacaoItem read and write them.
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "regras/vendas/TributacaoItem.h"

class TKvClientDataSet;

namespace ImpostosItemVenda {

long double Coluna(TKvClientDataSet& D, const char* Campo);
// The item's tax columns; CampoValorTotal names its goods value. An item
// without the other-expense share (a quotation's) gives 0 for it.
RegrasTributacaoItem::TItemPedido LeItem(TKvClientDataSet& I, const char* CampoValorTotal);
// The computed columns written back, the item edited and posted when it was not being edited.
void GravaItem(TKvClientDataSet& I, const RegrasTributacaoItem::TItemPedido& Item);
// An item with a product (CampoGrade) that is not a service: the one the steps and the dialog work on.
bool ItemTributavel(TKvClientDataSet& I, const char* CampoGrade);
// The tax dialog's parameters bound to the item: its tax fields, own-operation
// rate and reduction, proportional discount and whether it is being edited;
// the caller gives the document's part.
TParametrosTributacaoIcmsIpi ParametrosTributacao(TKvClientDataSet& I);
// The typed-ST mark written: 1, else empty.
void GravaMarca(TField& Campo, int Marca);

}  // namespace ImpostosItemVenda
