#pragma once
// "Limite de Crédito": a customer's credit left in the current company, the
// registration's limit less the open and overdue receivable installments,
// the open orders without a title and the pending cheques, each list on a
// tab; or the same answer read silently from the database.
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvDbEditNum;

class TConLimiteCredito : public TForm {
  KV_CLASSE
public:
  explicit TConLimiteCredito(TComponent* AOwner);

  int PkCliente = 0;

  TKvSharedConnection ShCConLimiteCredito;
  TKvClientDataSet cdsLimiteCredito;
  TKvClientDataSet cdsTitulosAberto;
  TKvClientDataSet cdsTitulosAtraso;
  TKvClientDataSet cdsPedidos;
  TKvClientDataSet cdsCheques;
  TKvClientDataSet cdsProcLimiteCredito;
  TDataSource dsLimiteCredito{&cdsLimiteCredito};
  TDataSource dsTitulosAberto{&cdsTitulosAberto};
  TDataSource dsTitulosAtraso{&cdsTitulosAtraso};
  TDataSource dsPedidos{&cdsPedidos};
  TDataSource dsCheques{&cdsCheques};

  TKvPageControl* PCLimiteCredito;
  TKvDbEditNum* DBENLimiteCredito;
  TKvEditNum* ENTitulosAberto;
  TKvEditNum* ENTitulosAtraso;
  TKvEditNum* ENPedidos;
  TKvEditNum* ENCheques;
  TKvEditNum* ENLimiteDisponivel;
  TKvDbGrid* DBGTitulosAberto;
  TKvDbGrid* DBGTitulosAtraso;
  TKvDbGrid* DBGPedidos;
  TKvDbGrid* DBGCheques;
  TButton* BtnFechar;

  // Reads the customer's row with its four lists, then CalculaValores.
  void AbreConsulta();
  // The four sums and the available credit (red below 0, else black).
  void CalculaValores();
  // Proc_LimiteCreditoCliente through the generic provider.
  void ConsultaProcLimiteCredito();
  // The available credit the silent road answers (0 without a row).
  Currency LimiteProcedimento() const;
  // Opens the order of the current row by TipoTelaPedidoVenda.
  void DBGPedidosDblClick();
};

// The customer's available credit: shown in the window (Exibe) and then
// read from it, or answered by the database without any window.
double AbreConLimiteCredito(TComponent* Dono, int PkCliente, bool Exibe);
