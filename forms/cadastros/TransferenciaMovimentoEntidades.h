#pragma once
// The transfer of every movement of one entity of the company scope to
// another, run by the server's transfer procedure in one transaction; the
// origin is deleted afterwards when "Apaga Origem" is checked.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TTransferenciaMovimentoEntidades : public TForm {
  KV_CLASSE
public:
  explicit TTransferenciaMovimentoEntidades(TComponent* AOwner);

  TKvSharedConnection ShCUtilitarios;
  TKvClientDataSet cdsTransferencia;

  TKvDbLookupComboBox* DBLCOrigem;
  TKvDbLookupComboBox* DBLCDestino;
  TCheckBox* CkApagaOrigem;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // A destination equal to the origin is refused and emptied.
  bool ConfereDestino();
  // The required controls, then the transfer under the wait window; both
  // entities emptied afterwards and the focus back on the origin.
  void BtnConfirmaClick(TComponent* Sender);
};

// Shown only to a user with the access right (or a supervisor's consent).
void AbreTransferenciaMovimentoEntidades(TComponent* Dono);
