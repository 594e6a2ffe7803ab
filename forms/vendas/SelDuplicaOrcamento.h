#pragma once
// The copy of a quotation of the current company, made by the database:
// the quotation chosen (its customer neither blocked nor inactive, unless
// the store accepts them), "&Confirma" reads the copy's key and closes once
// there is one.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelDuplicaOrcamento : public TForm {
  KV_CLASSE
public:
  TSelDuplicaOrcamento(TComponent* AOwner, int PkOrcamento);

  TKvSharedConnection ShCOrcamento;
  TKvClientDataSet cdsDuplicaOrcamento;
  TKvDbLookupComboBox* DbLCBOrcamento;
  TEdit* ECOrcamento;
  TButton *BtnConfirma, *BtnCancela;

  // The copy's key; 0 while none was made.
  int OrcamentoGerado() const;

private:
  // False, after saying why, for a customer the store does not accept.
  bool ClienteAceito();
  void Confirma();
};

// The customer of the document chosen for a copy (its FK_TIPOBLOQUEIO,
// TIPOBLOQUEIO, OBSERVACAOBLOQUEIO and FK_SITUACAO): false, after saying why,
// when blocked and not AceitaBloqueado, or inactive unless
// ReativarClientesAutomaticamente is "S".
bool ClienteDaCopiaAceito(const TClientDataSet& Escolhido, bool AceitaBloqueado);

// The copy's key, 0 when the dialog was left without one.
int AbreSelDuplicaOrcamento(TComponent* Dono, int PkOrcamento);
