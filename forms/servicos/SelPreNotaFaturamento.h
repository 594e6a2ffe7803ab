#pragma once
// "Seleção de Pré Nota para Faturamento": one of the company's pre-invoices
// still to be invoiced picked, "&Confirma" makes its service invoice in the
// database (DMCadPreNota's dspFaturaPreNotas) and closes once it is made;
// "C&ancela" and Esc close without one.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelPreNotaFaturamento : public TForm {
  KV_CLASSE
public:
  explicit TSelPreNotaFaturamento(TComponent* AOwner);

  TKvSharedConnection ShCPreNota;
  TKvClientDataSet cdsFaturaPreNotas;
  TKvDbLookupComboBox* DbLCBPreNota;
  TEdit* ECCliente;
  TButton *BtnConfirma, *BtnCancela;

  // The invoice made; 0 while none.
  int NotaGerada() const;

private:
  void Confirma();
};

// The key of the invoice made, 0 when the dialog was left without one.
int AbreSelPreNotaFaturamento(TComponent* Dono);
