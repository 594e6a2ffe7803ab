#pragma once
// "Informações para Nota Fiscal de Devolução": one line per item of an order
// or of a quotation with the goods a return invoice lists for it, kept in
// memory from opening to "Grava", which stores them in one transaction.
#include "platform/ui/Forms.h"

// Exactly one of the keys is non-zero. Without a return operation in the
// store settings nothing opens.
void AbreManInformacoesNFDevolucao(TComponent* Dono, int PkOrcamento, int PkPedidoVenda);
