#pragma once
// The quantities of one item split over the attributes of its product's
// size and colour grid, written in place into the caller's grid rows
// (FK_AtributosTipoGrade, Quantidade, DescricaoAtributo, DescricaoTipoGrade):
// each attribute at most what the item still leaves free plus its own, the
// total exactly the item's.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TLancalQtdesGradePedidoVenda : public TForm {
  KV_CLASSE
public:
  TLancalQtdesGradePedidoVenda(TComponent* AOwner, int GradeProduto, TClientDataSet& Grade, const TDecimal& TotalItem,
                               bool SomenteConsulta);
  ~TLancalQtdesGradePedidoVenda() override;

  TKvSharedConnection ShCPedidoVenda;
  TKvClientDataSet cdsAtributosGrade;
  TDataSource dsAtributosGrade;
  TKvDbGrid* DBGSelQtdeGradeProduto;
  TLabel* LbTotalItem;
  TLabel* LbValorTotalItem;
  TLabel* LbTotalLancado;
  TLabel* LbValorTotalLancado;
  TButton* BtnQuantidade;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // Asks the current attribute's quantity and moves to the next one.
  void LancaQuantidade();
  // Closes as confirmed when the attributes add up to the item's total.
  void Confirma();
  // The caller's rows back at the save point of the opening; closes.
  void Cancela();
  // The attributes with a quantity written into the caller's rows, the
  // others' rows deleted.
  void Grava();

private:
  void Carrega();
  void MostraTotal();
  TDecimal TotalLancado() const;
  int FGradeProduto;
  TClientDataSet& FGrade;
  TDecimal FTotalItem;
  bool FSomenteConsulta;
  int FDecimais;
  int FPontoSalvo;
};

// Grade: the caller's grid rows of the item (filtered on it where the
// dataset holds other items' rows); TotalItem the quantity they must add
// up to; SomenteConsulta shows them without changing anything.
void AbreLancalQtdesGradePedidoVenda(TComponent* Dono, int GradeProduto, TClientDataSet& Grade,
                                     const TDecimal& TotalItem, bool SomenteConsulta);
