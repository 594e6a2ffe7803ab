#pragma once
// The product movement by invoice operation: the selection of its filters,
// and the products with, for the current one, its invoice items and the
// totals of entries and exits, returns apart.
#include <memory>
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

struct TFiltrosMovtoProdutosOpNota {
  int Operacao = 0, Produto = 0;
  TDateTime DataInicial = 0, DataFinal = 0;
  int GrupoProduto = 0, Fornecedor = 0, Marca = 0, TipoProduto = 0;
  std::string Consolidado = "N";
};

class TSelMovtoProdutosOpNota : public TForm {
  KV_CLASSE
public:
  explicit TSelMovtoProdutosOpNota(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCOperacao;
  TKvEditDate* EDDataInicial;
  TKvEditDate* EDDataFinal;
  TKvCheckBox* CKConsolidado;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TKvDbLookupComboBox* DBLCProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosMovtoProdutosOpNota Filtros();
  void Consulta();
};

class TConMovtoProdutosOpNota : public TForm {
  KV_CLASSE
public:
  explicit TConMovtoProdutosOpNota(TComponent* AOwner);

  TKvSharedConnection ShCConMovProdOperacao;
  TKvClientDataSet cdsConProdutos, cdsConMovimentoProdutos, cdsConMovTotal;
  TDataSource dsConProdutos{&cdsConProdutos}, dsConMovimentoProdutos{&cdsConMovimentoProdutos};
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdMovimento;
  TEdit* EdEntidade;
  TEdit* EdEmpresa;
  // The totals panel: quantity, ICMS, IPI, invoices' and returns' totals of
  // the entries and of the exits.
  TEdit* EdQtdeTotalEntradas;
  TEdit* EdIcmsEntradas;
  TEdit* EdIpiEntradas;
  TEdit* EdTotalNFEntradas;
  TEdit* EdDevolucoesEntradas;
  TEdit* EdQtdeTotalSaidas;
  TEdit* EdIcmsSaidas;
  TEdit* EdIpiSaidas;
  TEdit* EdTotalNFSaidas;
  TEdit* EdDevolucoesSaidas;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosMovtoProdutosOpNota Filtros;

  void Carrega();
  void CarregaMovimento();
  // The current item's invoice: the incoming one for an entry, else the outgoing one.
  void AbreNota();

private:
  void MostraItem();
  void Totaliza();
};

void AbreSelMovtoProdutosOpNota(TComponent* Dono);
void AbreConMovtoProdutosOpNota(TComponent* Dono, const TFiltrosMovtoProdutosOpNota& Filtros);
