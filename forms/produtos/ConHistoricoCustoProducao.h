#pragma once
// A product's production costs month by month in the current company, with
// their total and who updated them when.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TConHistoricoCustoProducao : public TForm {
  KV_CLASSE
public:
  TConHistoricoCustoProducao(TComponent* AOwner, int Produto);

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsCusto;
  TDataSource dsCusto{&cdsCusto};
  TKvDbGrid* GrdCusto;
  TButton* BtnFechar;

private:
  void CalculaCampos();
};

void AbreConHistoricoCustoProducao(TComponent* Dono, int Produto);
