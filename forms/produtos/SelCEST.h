#pragma once
// The CEST codes that fit an NCM, for the caller to choose one: a single
// mark, double-clicking a row marks it or takes its mark away.
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelCEST : public TForm {
  KV_CLASSE
public:
  explicit TSelCEST(TComponent* AOwner);
  ~TSelCEST() override;

  TKvClientDataSet cdsBuscaCEST;
  TDataSource dsBuscaCEST;
  TKvDbGrid* DBGCEST;
  TDBMemo* DBMDescricao;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // Reads the CEST codes of the NCM and marks the one equal to CEST.
  void Carrega(const std::string& NCM, const std::string& CEST);
  // The code of the marked row; empty when none is.
  std::string Marcado();

  void DBGCESTDblClick(TComponent* Sender);

private:
  TKvSharedConnection FModulo;
};

// The CEST chosen for the NCM. In automatic mode a search with one row or
// none answers it without showing the list. Nothing chosen answers CEST.
void AbreSelCEST(TComponent* Dono, const std::string& NCM, const std::string& CEST, std::string& Escolhido,
                 bool Automatico);
