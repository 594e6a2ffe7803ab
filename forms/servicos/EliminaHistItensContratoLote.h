#pragma once
// The removal of contract items' last value change in a batch
// (SelEliminaHistItensContratoLote.cpp, EliminaHistItensContratoLote.cpp):
// the items whose newest history row is of the type chosen and dated in the
// period, marked, each losing that row in one server transaction.
#include "platform/base/DataHora.h"

class TComponent;

void AbreSelEliminaHistItensContratoLote(TComponent* Dono);
// History type 2, 3 or 4; empty keys 0 and empty dates 0: any.
void AbreEliminaHistItensContratoLote(TComponent* Dono, int TipoHistorico, int GrupoCliente, TDateTime Inicial,
                                      TDateTime Final, int Cliente, int GrupoObjetos, int Objeto, int Produto);
