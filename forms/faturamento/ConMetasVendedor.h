#pragma once
// The sellers' sales targets: the selection of seller, period and totalling,
// and the consultation of the sellers with each one's target periods
// against what was sold (P_COTAVENDEDOR).
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

class TSelConsultaMetasVendedor : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaMetasVendedor(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvRadioGroup* RGTotalizaVendas;
  TKvCheckBox* CKConsolidado;
  TKvCheckBox* CKIncluiInativos;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, then "Consolidado" only for a company of a group.
  void AplicaDireitos();
  // An empty start date empties the end; the end is open exactly with a start.
  void ValidaInicial();
  void Consulta();
};

class TConMetasVendedor : public TForm {
  KV_CLASSE
public:
  explicit TConMetasVendedor(TComponent* AOwner);

  TKvSharedConnection ShCMetasVendedor;
  TKvClientDataSet cdsVendedores;
  TKvClientDataSet cdsPeriodos;
  TDataSource dsVendedores{&cdsVendedores};
  TDataSource dsPeriodos{&cdsPeriodos};
  TKvDbGrid* GrdVendedores;
  TKvDbGrid* GrdPeriodos;
  TButton* BtnSair;

  // The filters: the seller's key (0 all), "P" by orders or "N" by
  // invoices, "S"/"N" for inactive sellers and for the company group.
  int PkVendedor = 0;
  std::string PedidoNota = "P", IncluiInativos = "N", Consolidado = "N";
  TDateTime DataInicial = 0, DataFinal = 0;

  // The sellers read, the periods of the first one.
  void Carrega();
  void CarregaPeriodos();
};

void AbreSelConsultaMetasVendedor(TComponent* Dono);
void AbreConMetasVendedor(TComponent* Dono, int PkVendedor, const std::string& PedidoNota,
                          const std::string& IncluiInativos, const std::string& Consolidado, TDateTime DataInicial,
                          TDateTime DataFinal);
