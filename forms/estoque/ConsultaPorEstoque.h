#pragma once
// The balance query in one stock: the selection of its filters and balance
// kinds, and the list of the products with balance, average and value.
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

struct TFiltrosConsultaPorEstoque {
  std::string Familia;
  int Estoque = 0;
  TDateTime DataBase = 0;
  int GrupoProduto = 0, TipoGrupo = 0, AtributoGrade = 0, Fornecedor = 0, Marca = 0, TipoProduto = 0;
  std::string Consolidado = "N", SaldoDisponivel = "S", SaldoZero = "N", SaldoNegativo = "S";
};

class TSelConSaldoEstoque : public TForm {
  KV_CLASSE
public:
  explicit TSelConSaldoEstoque(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCEstoque;
  TKvCheckBox* CKConsolidado;
  TKvCheckBox* CKSaldoDisponivel;
  TKvCheckBox* CKSaldoZero;
  TKvCheckBox* CKSaldoNegativo;
  TKvDbLookupComboBox* DBLCTipoGrupo;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCTipoGrade;
  TKvDbLookupComboBox* DBLCAtributoGrade;
  TKvDbLookupComboBox* DBLCMarca;
  TKvEditDate* EDDataBase;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosConsultaPorEstoque Filtros();
  void Consulta();

private:
  // A click that leaves the three balance kinds unchecked is refused.
  void ConfereTipoSaldo(TKvCheckBox& Caixa);
};

class TConsultaPorEstoque : public TForm {
  KV_CLASSE
public:
  explicit TConsultaPorEstoque(TComponent* AOwner);

  TKvSharedConnection ShCConProdutoPorEstoque;
  // The products read PacoteConsulta at a time as the grid moves on, each
  // with the balance and value totals of them all, summed by the server.
  TKvClientDataSet cdsProdutosInventario;
  TDataSource dsProdutosInventario{&cdsProdutosInventario};
  TKvDbGrid* GrdProdutos;
  TEdit* EdDescricao;
  TEdit* EdMinimoEstoque;
  TEdit* EdMaximoEstoque;
  TEdit* EdPrecoCusto;
  TEdit* EdSaldoTotal;
  TEdit* EdValorTotal;
  TButton* BtnSair;
  TFiltrosConsultaPorEstoque Filtros;

  // The first packet of the filters' products and their totals.
  void Carrega();

private:
  void MostraProduto();
};

void AbreSelConSaldoEstoque(TComponent* Dono);
void AbreConsultaPorEstoque(TComponent* Dono, const TFiltrosConsultaPorEstoque& Filtros);
