#pragma once
// The purchase position: the selection of the product filters and the form
// of the grid items with their balances for sale and to receive, and the
// open orders' scheduled and made deliveries of the current one.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

// The product code's beginning (empty any), the keys (0 any) and the flags
// "S"/"N" of consolidation and of inactive grid items.
struct TFiltrosPosicaoCompras {
  std::string Familia;
  int GrupoProduto = 0, Fornecedor = 0, Marca = 0, TipoProduto = 0;
  std::string Consolidado = "N", Inativos = "N";
};

class TSelConsultaPosicaoCompras : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaPosicaoCompras(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca, *DBLCTipoProduto;
  TKvCheckBox *CKExibeInativos, *CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosPosicaoCompras Filtros();
  void Consulta();
};

// The totals of the order rows of a grid item: each scheduled and each made
// delivery counted once, however many rows pair it.
struct TTotaisPosicaoCompras {
  TDecimal Previsto, Entregue;
  TDecimal Saldo() const { return Previsto - Entregue; }
};
TTotaisPosicaoCompras TotaisPosicaoCompras(TClientDataSet& Itens);

class TConPosicaoCompras : public TForm {
  KV_CLASSE
public:
  explicit TConPosicaoCompras(TComponent* AOwner);

  TKvSharedConnection ShCPosicaoCompras;
  TKvClientDataSet cdsConPosicaoCompras, cdsConPosicaoComprasItens;
  TDataSource dsProdutos{&cdsConPosicaoCompras}, dsItens{&cdsConPosicaoComprasItens};
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdItens;
  TEdit *EdTotalPrevisto, *EdTotalEntregue, *EdSaldoEntregar;
  TButton* BtnPedido;
  TButton* BtnSair;
  TFiltrosPosicaoCompras Filtros;

  void Carrega();
  // The order rows of the current product and their totals.
  void CarregaItens();
  void AbrePedido();
};

void AbreSelConsultaPosicaoCompras(TComponent* Dono);
void AbreConPosicaoCompras(TComponent* Dono, const TFiltrosPosicaoCompras& Filtros);
