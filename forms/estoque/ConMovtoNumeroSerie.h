#pragma once
// Where a serial number went: the selection of the serial-controlled
// variants by family, group, supplier, brand, type, movement period and
// serial number, and the query of the variants, their serial numbers and the
// current number's movements in own stocks, in other parties' stock held
// here and in ours held by other parties, each list following the row above.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

// The family (the start of the variants' code), the keys (0 any), the
// serial number (empty any) and the period (an empty date leaves its side open).
struct TFiltrosMovtoNumeroSerie {
  std::string Familia;
  int Marca = 0, TipoProduto = 0, GrupoProduto = 0, Fornecedor = 0;
  std::string NumeroSerie;
  TDateTime MovtoInicial = 0, MovtoFinal = 0;
};

class TSelConMovtoNumeroSerie : public TForm {
  KV_CLASSE
public:
  explicit TSelConMovtoNumeroSerie(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca, *DBLCTipoProduto;
  TKvEditDate *EDMovtoInicial, *EDMovtoFinal;
  TEdit* EdNumeroSerie;
  TButton *BtnConsulta, *BtnCancela;

  TFiltrosMovtoNumeroSerie Filtros();
  void Consulta();
};

class TConMovtoNumeroSerie : public TForm {
  KV_CLASSE
public:
  explicit TConMovtoNumeroSerie(TComponent* AOwner);

  TKvSharedConnection ShCConNumeroSerieProduto;
  // The serial numbers read PacoteConsulta at a time as their grid moves on.
  TKvClientDataSet cdsProdutos, cdsNumeroSerieProduto, cdsMovtoNumeroSerieEstoqueProprio,
      cdsMovtoNumeroSerieEstoqueDeTerceiros, cdsMovtoNumeroSerieEstoqueComTerceiros;
  TDataSource dsProdutos{&cdsProdutos}, dsNumeroSerieProduto{&cdsNumeroSerieProduto},
      dsMovtoProprio{&cdsMovtoNumeroSerieEstoqueProprio}, dsMovtoDeTerceiros{&cdsMovtoNumeroSerieEstoqueDeTerceiros},
      dsMovtoComTerceiros{&cdsMovtoNumeroSerieEstoqueComTerceiros};
  TKvDbGrid *GrdProdutos, *GrdNumerosSerie, *GrdMovtoProprio, *GrdMovtoDeTerceiros, *GrdMovtoComTerceiros;
  TButton *BtnProduto, *BtnLctoProprio, *BtnLctoDeTerceiros, *BtnLctoComTerceiros, *BtnSair;
  TFiltrosMovtoNumeroSerie Filtros;

  void Carrega();
  // Each list reopened for the current row above it, emptied without one.
  void CarregaNumerosSerie();
  void CarregaMovimentos();
  void AbreProduto();
  // The movement of the list's current row.
  void AbreLancamento(const TClientDataSet& Movimentos);
};

void AbreSelConMovtoNumeroSerie(TComponent* Dono);
void AbreConMovtoNumeroSerie(TComponent* Dono, const TFiltrosMovtoNumeroSerie& Filtros);
