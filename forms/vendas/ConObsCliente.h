#pragma once
// "Ibservações do Cliente": the notes of a customer's registration, read
// only; no window when the notes hold nothing but blanks.
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TConObsCliente : public TForm {
  KV_CLASSE
public:
  explicit TConObsCliente(TComponent* AOwner);

  TKvSharedConnection ShCClientes;
  TKvClientDataSet cdsEntidades;
  TDataSource dsEntidades{&cdsEntidades};
  TDBMemo* DBMMObservacao;
  TButton* BtnIrCliente;
  TButton* BtnFechar;

  void Carrega(int PkCliente);
  bool TemObservacao() const;
  // The customer's registration, then the notes read again.
  void BtnIrClienteClick();
};

void AbreConObsCliente(TComponent* Dono, int PkCliente);
