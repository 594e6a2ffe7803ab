#pragma once
// The stock movement query: the selection of its filters and the query of
// the products, each one's balances per stock and, for the current stock,
// its postings with the balance after each.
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

// The family text, the flags "S"/"N", the period (the empty date leaves a
// side open) and the keys (0 any).
struct TFiltrosMovtoEstoque {
  std::string Familia, Consolidado = "N", Entradas = "S", Saidas = "S";
  TDateTime DataInicial = 0, DataFinal = 0;
  int TipoProduto = 0, Estoque = 0, GrupoProduto = 0, Marca = 0, Fornecedor = 0;
};

class TSelConMovtoEstoque : public TForm {
  KV_CLASSE
public:
  explicit TSelConMovtoEstoque(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvEditDate* EDDataInicial;
  TKvEditDate* EDDataFinal;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCEstoque;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TKvCheckBox* CKConsolidado;
  TKvCheckBox* CKEntradas;
  TKvCheckBox* CKSaidas;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosMovtoEstoque Filtros();
  void Consulta();

private:
  // Leaving a direction box with both unchecked ticks it again.
  void ConfereTipoLancamento(TKvCheckBox& Caixa);
};

class TConMovtoEstoque : public TForm {
  KV_CLASSE
public:
  explicit TConMovtoEstoque(TComponent* AOwner);

  TKvSharedConnection ShCConMovtoEstoque;
  // The postings read PacoteConsulta at a time as their grid moves on.
  TKvClientDataSet cdsProdutos, cdsSaldosEstoque, cdsMovimento;
  TDataSource dsProdutos{&cdsProdutos}, dsSaldosEstoque{&cdsSaldosEstoque}, dsMovimento{&cdsMovimento};
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdSaldos;
  TKvDbGrid* GrdMovimento;
  TButton* BtnLancamento;
  TButton* BtnSair;
  TFiltrosMovtoEstoque Filtros;

  void Carrega();
  void CarregaSaldos();
  void CarregaMovimento();
  // The movement of the current posting in its form; the postings read again.
  void AbreLancamento();

private:
  std::unique_ptr<TSaldosPorEstoque> FSaldos;
};

void AbreSelConMovtoEstoque(TComponent* Dono, int PkProduto);
void AbreConMovtoEstoque(TComponent* Dono, const TFiltrosMovtoEstoque& Filtros);
