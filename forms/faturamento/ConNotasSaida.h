#pragma once
// The outgoing-invoice query: the selection of the filters and the query
// form of the invoices with their totals and the items of the current one.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

// The keys (0 any), the texts (empty any), the referenced number (0 any),
// the flags "S"/"N" and the period (the empty date leaves a side open).
struct TFiltrosNotasSaida {
  int Nota = 0, Cliente = 0, TipoNota = 0, Serie = 0, Vendedor = 0, Produto = 0;
  std::string DescricaoProduto, Mensagens;
  int NotaReferenciada = 0;
  std::string Consolidado = "N", Transmitidas = "S", NaoTransmitidas = "S", Canceladas = "S", Denegadas = "S";
  TDateTime Inicial = 0, Final = 0;
};

class TSelConsultaNotasSaida : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaNotasSaida(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCSerie;
  TKvDbLookupComboBox* DBLCTipoNota;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCNota;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvDbLookupComboBox* DBLCProduto;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvCheckBox* CKConsolidado;
  TKvEditChar* EdDescricaoProduto;
  TKvEditChar* EdMensagens;
  TKvEditNum* EdNotaReferenciada;
  TKvCheckBox* CKTransmitidas;
  TKvCheckBox* CKNaoTransmitidas;
  TKvCheckBox* CKCanceladas;
  TKvCheckBox* CKDenegadas;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, then "Consolidado" only for a company of a group.
  void AplicaDireitos();
  TFiltrosNotasSaida Filtros();
  void Consulta();
};

class TConNotasSaida : public TForm {
  KV_CLASSE
public:
  explicit TConNotasSaida(TComponent* AOwner);

  TKvSharedConnection ShCNotaSaida;
  // The invoices read PacoteConsulta at a time as the grid moves on, each with
  // the totals of them all, summed by the server.
  TKvClientDataSet cdsNotas, cdsItens;
  TDataSource dsNotas{&cdsNotas}, dsItens{&cdsItens};
  TKvDbGrid* GrdNotas;
  TKvDbGrid* GrdItens;
  TLabel* LbTotais;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosNotasSaida Filtros;

  // The first packet of invoices, their totals and the items of the first one.
  void Carrega();
  void CarregaItens();
  void AbreNota();
};

void AbreSelConsultaNotasSaida(TComponent* Dono);
void AbreConNotasSaida(TComponent* Dono, const TFiltrosNotasSaida& Filtros);
