#pragma once
// The cash desks of the current company at this moment: each desk open
// (its open batch has movements) or closed, with the cash it holds, and the
// movements of its open batch.
#include <map>
#include <utility>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

class TConsultaSituacaoCaixa : public TForm {
  KV_CLASSE
public:
  explicit TConsultaSituacaoCaixa(TComponent* AOwner);

  TKvSharedConnection ShCSituacaoCaixa;
  TKvClientDataSet cdsCaixa;
  TKvClientDataSet cdsMovimento;
  TDataSource dsCaixa{&cdsCaixa};
  TDataSource dsMovimento{&cdsMovimento};
  TKvDbGrid* GrdCaixa;
  TKvDbGrid* GrdMovimento;
  TButton* BtnAtualiza;
  TButton* BtnSaldoCaixa;
  TButton* BtnSair;

  // The desks read again with their status and balance, the first one current.
  void Carrega();

private:
  void CalculaCampos();
  // By desk key: "Aberto" or "Fechado" and the cash it holds.
  std::map<int, std::pair<const char*, Currency>> FSituacao;
};

// Opens the form when the user has the access right to it.
void AbreConsultaSituacaoCaixa(TComponent* Dono);
