#pragma once
// The current company's NF-e correction letters still without protocol,
// each opening its correction-letter form.
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

class TConCartaCorrecao : public TForm {
  KV_CLASSE
public:
  explicit TConCartaCorrecao(TComponent* AOwner);

  TKvSharedConnection ShCNotaSaida;
  TKvClientDataSet cdsCartaCorrecao;
  TDataSource dsCartaCorrecao{&cdsCartaCorrecao};
  TKvDbGrid* GrdCartaCorrecao;
  TButton* BtnCartaCorrecao;
  TButton* BtnSair;

  void Carrega();
  // The correction-letter form on the current letter.
  void AbreCarta();
};

void AbreConCartaCorrecao(TComponent* Dono);
