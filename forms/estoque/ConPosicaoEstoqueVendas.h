#pragma once
// The stock position for sales: the selection of its filters and the list
// of the products with their stock for sale, open orders and the balance
// they leave, with the order books of the current product.
#include <memory>
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

struct TFiltrosPosicaoEstoqueVendas {
  std::string Familia, Consolidado = "N";
  int GrupoProduto = 0, Fornecedor = 0, Marca = 0, TipoProduto = 0;
};

class TSelConsultaPosicaoEstoqueVendas : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaPosicaoEstoqueVendas(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvCheckBox* CKConsolidado;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosPosicaoEstoqueVendas Filtros();
  void Consulta();
};

class TConPosicaoEstoqueVendas : public TForm {
  KV_CLASSE
public:
  explicit TConPosicaoEstoqueVendas(TComponent* AOwner);

  TKvSharedConnection ShCConPosEstoqueVenda;
  TKvClientDataSet cdsConPosicaoVendas;
  TDataSource dsConPosicaoVendas{&cdsConPosicaoVendas};
  TKvDbGrid* GrdPosicao;
  TEdit* EdSaldoDisponivelVendas;
  TEdit* EdSaldoCarteiraVendas;
  TEdit* EdSaldoCarteiraCompras;
  TEdit* EdSaldoEstoque;
  TButton* BtnPedCompras;
  TButton* BtnPedVendas;
  TButton* BtnSair;
  TFiltrosPosicaoEstoqueVendas Filtros;

  void Carrega();
  // The purchase or sales order book of the current product.
  void AbreCarteira(const char* Rotina);

private:
  void MostraPosicao();
};

void AbreSelConsultaPosicaoEstoqueVendas(TComponent* Dono);
void AbreConPosicaoEstoqueVendas(TComponent* Dono, const TFiltrosPosicaoEstoqueVendas& Filtros);
