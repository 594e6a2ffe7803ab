#pragma once
// The e-mail addresses of a customer or of one of its contacts, for the
// caller to choose among: double-clicking a row marks it or takes its mark
// away; "&Confirma" answers the marked addresses.
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelEmailEntidade : public TForm {
  KV_CLASSE
public:
  explicit TSelEmailEntidade(TComponent* AOwner);
  ~TSelEmailEntidade() override;

  TKvSharedConnection ShCSelEmail;
  TKvClientDataSet cdsEmailEntidades;
  TDataSource dsEmailEntidades;
  TKvDbGrid* dbgEmailEntidades;
  TButton* BBOk;
  TButton* BBSair;

  // The addresses of the entity, or of its contact when that has one.
  void Carrega(int PkEntidade, int PkContato);
  // The marked addresses in the list's order, joined by ";".
  std::string Marcados();
};

// No address answers empty, a single one answers it without showing the
// list; otherwise the addresses marked in the list.
void AbreSelEmailEntidade(TComponent* Dono, int PkEntidade, int PkContato, std::string& Enderecos);
