#pragma once
// "Gera NF de Entrada pela NF de Saída" (TGeraNFEntradaPelaNFSaida): an
// outgoing invoice of a company of the group, neither cancelled nor denied,
// made by P_GeraNFEntradaPelaNFSaida into an incoming invoice of the current
// company with the operation and supplier chosen; its key is answered, 0
// when nothing was made.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TGeraNFEntradaPelaNFSaida : public TForm {
  KV_CLASSE
public:
  explicit TGeraNFEntradaPelaNFSaida(TComponent* AOwner);

  TKvSharedConnection ShCNotaEntrada;
  TKvClientDataSet cdsNFEntradaPelaNFSaida;
  TKvDbLookupComboBox *DBLCBEmpresa = nullptr, *DbLCBSerieNota = nullptr, *DbLCBNota = nullptr,
                      *DbLCBOpNotaFiscal = nullptr, *DbLCBFornecedor = nullptr;
  TButton *BtnConfirma = nullptr, *BtnCancela = nullptr;

  int NotaGerada() const;

private:
  void Confirma();
};

int AbreGeraNFEntradaPelaNFSaida(TComponent* Dono);
