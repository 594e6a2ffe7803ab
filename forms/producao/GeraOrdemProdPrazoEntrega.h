#pragma once
// One production order for a product from its pending sales order
// deliveries ("Gerar Ordem de Produção pelos Prazos de Entrega"): the
// customer (or every one), the product and the delivery dates chosen, the
// deliveries marked with the quantity to make each, the limit date, the
// forecast start or "Coloca em Produção"; confirmed, the caller's table
// holds one row per marked delivery.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// The columns of the caller's table of the chosen deliveries (cdsItensProgramacao).
TFieldDefs ColunasItensProgramacao();
// That table made again empty with its columns.
void RecriaItensProgramacao(TClientDataSet& Itens);

class TGeraOrdemProdPrazoEntrega : public TForm {
  KV_CLASSE
public:
  TGeraOrdemProdPrazoEntrega(TComponent* AOwner, TClientDataSet& Destino);
  ~TGeraOrdemProdPrazoEntrega() override;

  TKvSharedConnection ShCOrdemProducao;
  TKvClientDataSet cdsEntregasProgramadas;
  TDataSource dsEntregasProgramadas;
  TPanel *PSelecao, *PGeracao;
  TKvDbLookupComboBox *DBLCBCliente, *DBLCBProduto;
  TKvEditDate *EdEntregaInicial, *EdEntregaFinal, *EdDataLimite, *EdPrevisaoInicio;
  TCheckBox* CkColocaEmProducao;
  TKvDbGrid* DBGEntregas;
  TButton *BtnPesquisa, *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAlteraQuantidade, *BtnConfirma, *BtnCancela,
      *BtnSair;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void AlteraQuantidade();
  void Confirma();
  void Cancela();

private:
  void CriaSelecao();
  void CriaGeracao();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void Marca(bool Valor);
  bool Marcado() const;
  TClientDataSet& FDestino;
  int FDecimais;
};

// The dialog shown modally over the caller's table; true when confirmed with a marked delivery.
bool AbreGeraOrdemProdPrazoEntrega(TComponent* Dono, TClientDataSet& Destino);
