#pragma once
// The stock items query: the selection of its filters and the query of the
// products, each one's balances per stock and, for the current stock and
// company, its movements in the period and its last entry and exit.
#include <memory>
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

struct TFiltrosItemEstoque {
  std::string Familia;
  int Estoque = 0, GrupoProduto = 0, Fornecedor = 0, Marca = 0;
  TDateTime DataInicial = 0, DataFinal = 0;
  std::string DisponivelVendas = "N", Consolidado = "N";
  int TipoProduto = 0;
};

class TSelConsultaItensEstoque : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaItensEstoque(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCEstoque;
  TKvEditDate* EDDataInicial;
  TKvEditDate* EDDataFinal;
  TKvCheckBox* CKDisponivelVendas;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvCheckBox* CKConsolidado;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosItemEstoque Filtros();
  void Consulta();
};

class TConItemEstoque : public TForm {
  KV_CLASSE
public:
  explicit TConItemEstoque(TComponent* AOwner);

  TKvSharedConnection ShCConItensEstoque;
  TKvClientDataSet cdsProdutos, cdsSaldosEstoque, cdsMovimentoEstoque, cdsUltimoMovtoEstoqueEntrada,
      cdsUltimoMovtoEstoqueSaida;
  TDataSource dsProdutos{&cdsProdutos}, dsSaldosEstoque{&cdsSaldosEstoque}, dsMovimentoEstoque{&cdsMovimentoEstoque};
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdSaldos;
  TKvDbGrid* GrdMovimento;
  // The product's cost, minimum and maximum; the last entry's and exit's
  // date, unit price, unit and quantity.
  TEdit* EdPrecoCusto;
  TEdit* EdMinimoEstoque;
  TEdit* EdMaximoEstoque;
  TEdit* EdUltimaEntrada;
  TEdit* EdUltimaSaida;
  TButton* BtnSair;
  TFiltrosItemEstoque Filtros;

  void Carrega();
  void CarregaSaldos();
  void CarregaMovimentos();

private:
  void MostraProduto();
  std::unique_ptr<TSaldosPorEstoque> FSaldos;
};

void AbreSelConsultaItensEstoque(TComponent* Dono);
void AbreConItemEstoque(TComponent* Dono, const TFiltrosItemEstoque& Filtros);
