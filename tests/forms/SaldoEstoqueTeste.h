#pragma once
// The stock balance procedure read through the server, as the client reads
// it: the procedures module of the session's client, company 1, neither
// committed quantities nor the group's stocks.
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"

class TSaldoEstoqueTeste {
public:
  // Connected to the procedures module (the session logged in).
  void Liga() {
    Procedimentos.ParentConnection = &DMClient()->SCGeralLoja;
    Procedimentos.ChildName = "DMProcedures";
    Saldo.RemoteServer = &Procedimentos;
    Saldo.ProviderName = "dspSaldoEstoqueProduto";
  }
  // The procedure's row of the variant in the stock at the date.
  const TKvClientDataSet& Le(int Estoque, int Grade, TDateTime Data) {
    Saldo.Close();
    Saldo.FetchParams();
    TParams& P = Saldo.Params;
    P.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(Estoque);
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    P.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
    P.ParamByName("DATALANCAMENTO").Value = TValor::Data(Data);
    P.ParamByName("EMPENHADO").Value = TValor::Texto("N");
    P.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
    Saldo.Abre();
    return Saldo;
  }

private:
  TKvSharedConnection Procedimentos;
  TKvClientDataSet Saldo;
};
