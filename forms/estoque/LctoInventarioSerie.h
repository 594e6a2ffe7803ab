#pragma once
// The serial count dialogs: the serial numbers found are listed through a
// detail toolbar and their number is the counted quantity; "&Confirma"
// posts the adjustment with the serial numbers that make the difference.
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/estoque/LctoInventario.h"
#include "platform/data/DataSource.h"

class TLctoInventarioSeries : public TLctoInventarioContagem {
  KV_CLASSE
public:
  ~TLctoInventarioSeries() override;

  TGroupBox* GbNumeroSerie = nullptr;
  TKvToolBarDetalhe* KvToolBarDetalhe = nullptr;
  TKvDbLookupComboBox* DBLCBNumeroSerieProduto = nullptr;
  TKvDbGrid* DBGNumeroSerie = nullptr;
  // The serial numbers listed, in memory until "&Confirma".
  TKvClientDataSet cdsMovtoNumeroSerie;

protected:
  TLctoInventarioSeries(TComponent* AOwner, const TDadosContagem& Dados, const std::string& Nome,
                        const std::string& Caption, bool ComValor);

private:
  void Confirma() override;
  std::vector<ContagemInventario::TNumeroSerie> EmEstoque();
  std::vector<ContagemInventario::TNumeroSerie> Listados();
  const bool FComValor;
  TDataSource dsMovtoNumeroSerie;
  // The rows of the serial numbers the movement carries.
  TKvClientDataSet cdsSeriesLancamento;
  int FChaveListada = 0;
};

// Mode 0: the quantity only; no counted value is sent.
class TLctoInventarioQtdeNumeroSerie : public TLctoInventarioSeries {
  KV_CLASSE
public:
  TLctoInventarioQtdeNumeroSerie(TComponent* AOwner, const TDadosContagem& Dados);
};

// Modes 1 and 2: quantity and value.
class TLctoInventarioNumeroSerie : public TLctoInventarioSeries {
  KV_CLASSE
public:
  TLctoInventarioNumeroSerie(TComponent* AOwner, const TDadosContagem& Dados);
};

// True when a movement was posted.
bool AbreLctoInventarioQtdeNumeroSerie(TComponent* Dono, const TDadosContagem& Dados);
bool AbreLctoInventarioNumeroSerie(TComponent* Dono, const TDadosContagem& Dados);
