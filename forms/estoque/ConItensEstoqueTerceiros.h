/*
 * Declares the two forms of the query and the plain struct that ties them together. The selection
 * form turns its boxes into that struct through Filtros(), while the query form keeps one as a
 * member; the second free function takes the struct by const reference.
 */
#pragma once
// Other parties' stock: the selection of its filters and the query of the
// entities with goods in the stock, each one's products with their balance
// and, for the current product, its movements in the period.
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

struct TFiltrosItensEstoqueTerceiros {
  std::string Familia;
  int Estoque = 0, GrupoProduto = 0, Entidade = 0, Marca = 0;
  TDateTime DataInicial = 0, DataFinal = 0;
  int TipoProduto = 0;
};

class TSelConItensEstoqueTerceiros : public TForm {
  KV_CLASSE
public:
  explicit TSelConItensEstoqueTerceiros(TComponent* AOwner);

  // The control pointers have no initialiser, so none may be read before the constructor has
  // assigned it.
  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCEstoque;
  TKvEditDate* EDDataInicial;
  TKvEditDate* EDDataFinal;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCEntidade;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  TFiltrosItensEstoqueTerceiros Filtros();
  void Consulta();
};

class TConItensEstoqueTerceiros : public TForm {
  KV_CLASSE
public:
  explicit TConItensEstoqueTerceiros(TComponent* AOwner);

  TKvSharedConnection ShCConItensEstoqueTerceiros;
  TKvClientDataSet cdsEntidades, cdsProdutos, cdsMovimento;
  // Each source takes the address of its dataset, which is why the datasets are declared first:
  // members are built in declaration order and destroyed in reverse, so a source goes before the
  // dataset it points to.
  TDataSource dsEntidades{&cdsEntidades}, dsProdutos{&cdsProdutos}, dsMovimento{&cdsMovimento};
  TKvDbGrid* GrdEntidades;
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdMovimento;
  TButton* BtnLancamento;
  TButton* BtnSair;
  TFiltrosItensEstoqueTerceiros Filtros;

  void Carrega();
  void CarregaProdutos();
  void CarregaMovimento();
  void AbreLancamento();
};

void AbreSelConItensEstoqueTerceiros(TComponent* Dono);
void AbreConItensEstoqueTerceiros(TComponent* Dono, const TFiltrosItensEstoqueTerceiros& Filtros);
