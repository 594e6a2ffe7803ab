#pragma once
// The insertion of new values of contract items in a batch
// (SelInsereHistItensContratoLote.cpp, InsereHistItensContratoLote.cpp,
// LancaHistoricoItemContrato.cpp): the items in force at a reference date,
// each given a new value and the date it holds from, checked against the
// item's history, the contract's term and the item's cancellation, written
// as manual history rows "Alteração em Lote" in one server transaction.
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TComponent;

void AbreSelInsereHistItensContratoLote(TComponent* Dono);
// Empty keys 0: any.
void AbreInsereHistItensContratoLote(TComponent* Dono, int GrupoCliente, int Cliente, TDateTime Referencia,
                                     int Produto, int Objeto, int GrupoObjetos);
// "Novo Valor Item Contrato": false when cancelled, else the value and the
// date typed (the date today when shown, unless Data brings one).
bool AbreLancaHistoricoItemContrato(TComponent* Dono, TDecimal& Valor, TDateTime& Data);
