#pragma once
// The copy of an outgoing invoice of the current company into a series of
// it, made by the database: the invoice chosen by its series, the
// destination series and, for a series without automatic numbering, the new
// number; "&Confirma" reads the copy's key and closes once there is one.
// The copy is issued on the billing date: its reform taxes are computed for
// that date and saved on it, and a year without a rate stops before any
// copy is made.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelDuplicaNFSaida : public TForm {
  KV_CLASSE
public:
  TSelDuplicaNFSaida(TComponent* AOwner, int PkSerieNota, int PkNota);

  TKvSharedConnection ShCNotaFiscalSaida;
  TKvClientDataSet cdsDuplicaNF;
  TKvDbLookupComboBox *DbLCBSerieOriginal, *DbLCBNotaOriginal, *DBLCBSerieDestino;
  TEdit *ECSerieOriginal, *ECNotaOriginal, *ECSerieDestino;
  TKvEditNum* ENNumeroNota;
  TButton *BtnConfirma, *BtnCancela;

  // The copy's key; 0 while none was made.
  int NotaGerada() const;

private:
  std::string FSerieAoEntrar;
  void Confirma();
};

// The copy's key, 0 when the dialog was left without one or the user has
// no access right to it.
int AbreSelDuplicaNFSaida(TComponent* Dono, int PkSerieNota, int PkNota);
