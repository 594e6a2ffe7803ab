#pragma once
// The sales return screen: goods a customer brings back, whose total
// becomes the customer's credit (the balance not yet used). A used credit
// cannot be deleted, a fully used one not changed; a partly used one keeps
// its customer, date and used part through a change of its items.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Currency.h"
#include "platform/net/SocketConnection.h"

class TCadDevolucaoVenda : public TTelaGenerica {
public:
  TCadDevolucaoVenda(TComponent* Dono, const DefinicaoTela& Definicao);

  // The saved return's key is answered when the form closes.
  bool RetornaAoGravar = false;
  // The part of the credit already used when the change started (0 for a new return).
  Currency Utilizado;

  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsDadosProduto, cdsPrecoVendaProduto;

  void SugereUnidade();
  // Only a zero unit value is replaced, by the station's price table for the
  // return's customer and date.
  void SugerePreco();
  void CalculaValorItem();
  // The header's total is the items'; the balance that less the part used.
  void CalculaTotais();
  // "Imprime": the record read again, then its receipt.
  void Imprime();
};

// Answers the key picked with the return button, or, with RetornaAoGravar,
// the key of the return last saved; 0 otherwise.
int AbreCadDevolucaoVenda(TComponent* Dono, bool RetornaAoGravar, int Pk);
