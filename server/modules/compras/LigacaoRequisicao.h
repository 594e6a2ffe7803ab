#pragma once
// The requisitions a purchasing document takes: its save links existing
// requisitions to its items and never creates or removes one; the item
// linked is of a document of the requisition's own company.
#include <string>

struct TDelta;
class TKvDataBase;

struct TLigacaoRequisicao {
  const char* Coluna;         // the requisition's column holding the item
  const char* SqlOutraEmpresa;  // a row when the item :ITEM is of another company than requisition :REQUISICAO
  const char* SoExistentes;     // the refusal of an insert or a delete
  const char* OutraEmpresa;     // the refusal of another company's item
};

// Raises the refusal of the first row of Delta that breaks the rule. An item
// saved in the same transaction is not seen yet: the table's trigger checks
// it there.
void ConfereLigacaoRequisicao(const TLigacaoRequisicao& Regra, const TDelta& Delta, TKvDataBase& Banco);
