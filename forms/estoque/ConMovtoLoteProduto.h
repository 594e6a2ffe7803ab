#pragma once
// Where a lot went: the selection of the lot-controlled variants, lots,
// validity and movement periods, and the query of the variants, their lots
// with the total balance, the stocks with the lot's balance and the lot's
// movements in the current stock, each list following the row above it.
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

// The keys (0 any) and the periods (an empty date leaves its side open).
struct TFiltrosMovtoLote {
  int Estoque = 0, Produto = 0, Marca = 0, TipoProduto = 0, GrupoProduto = 0, Fornecedor = 0, Lote = 0;
  TDateTime ValidadeInicial = 0, ValidadeFinal = 0, MovtoInicial = 0, MovtoFinal = 0;
};

class TSelConMovtoLoteProduto : public TForm {
  KV_CLASSE
public:
  explicit TSelConMovtoLoteProduto(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca, *DBLCLote, *DBLCTipoProduto,
      *DBLCEstoque;
  TKvEditDate *EDValidadeInicial, *EDValidadeFinal, *EDMovtoInicial, *EDMovtoFinal;
  TButton *BtnConsulta, *BtnCancela;

  TFiltrosMovtoLote Filtros();
  void Consulta();
};

class TConMovtoLoteProduto : public TForm {
  KV_CLASSE
public:
  explicit TConMovtoLoteProduto(TComponent* AOwner);

  TKvSharedConnection ShCConLoteProdutos;
  // The movements read PacoteConsulta at a time as their grid moves on.
  TKvClientDataSet cdsProdutos, cdsLoteProduto, cdsEstoque, cdsMovtoLoteProduto;
  TDataSource dsProdutos{&cdsProdutos}, dsLoteProduto{&cdsLoteProduto}, dsEstoque{&cdsEstoque},
      dsMovtoLoteProduto{&cdsMovtoLoteProduto};
  TKvDbGrid *GrdProdutos, *GrdLotes, *GrdEstoques, *GrdMovimentos;
  TButton *BtnProduto, *BtnLote, *BtnLcto, *BtnSair;
  TFiltrosMovtoLote Filtros;

  void Carrega();
  // Each list reopened for the current row above it, emptied without one.
  void CarregaLotes();
  void CarregaEstoques();
  void CarregaMovimentos();
  void AbreProduto();
  void AbreLote();
  void AbreLancamento();
};

// The origin text of a lot or serial-number movement row as its calculated
// field CalcOrigem, on the closed dataset.
void CriaCampoOrigemMovto(TKvClientDataSet& Movimentos);
// The key of the dataset's current row in the field, 0 without a row.
int ChaveDaLinha(const TClientDataSet& DataSet, const char* Campo);

void AbreSelConMovtoLoteProduto(TComponent* Dono);
void AbreConMovtoLoteProduto(TComponent* Dono, const TFiltrosMovtoLote& Filtros);
