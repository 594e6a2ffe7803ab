#pragma once
// The labels of the packages of sales order items: the orders found by
// number or issue period, orders and items marked, the labels marking
// creates kept in memory and edited, then handed to the label generator on
// a layout of the order-item kind. Nothing is written to the database.
#include <set>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TEmissaoEtiquetasPedidoVenda : public TForm {
  KV_CLASSE
public:
  TEmissaoEtiquetasPedidoVenda(TComponent* AOwner, int PkPedido);
  ~TEmissaoEtiquetasPedidoVenda() override;

  TKvSharedConnection ShCImpressaoEtiquetas;
  TKvClientDataSet cdsPedidos, cdsItens, cdsEtiquetas;
  TDataSource dsPedidos, dsItens, dsEtiquetas;
  TPanel *PSelecao, *PDados;
  TKvDbLookupComboBox *DbLCBPedidoVenda, *DbLCBConfiguracaoEtiquetas;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvEditNum* EdSaltar;
  TKvDbGrid *DBGPedidos, *DBGItens, *DBGEtiquetas;
  TKvToolBarDetalhe* BarEtiquetas;
  TButton *BtnPesquisa, *BtnCopiaEtiqueta, *BtnImprime, *BtnCancela, *BtnSair;

  // "Pesquisa": the orders listed, the labels made empty.
  void Pesquisa();
  // The current order's (item's) mark toggled, or every order's (item's) set.
  void MarcaPedido();
  void MarcaTodosPedidos(bool Marca);
  void MarcaItem();
  void MarcaTodosItens(bool Marca);
  bool PedidoMarcado() const;
  bool ItemMarcado() const;
  // The copy button: that many labels like the current one, numbered on.
  void CopiaEtiqueta();
  // "&Imprime": every label of the marked items of the marked orders to the generator.
  void Imprime();
  // "C&ancela": the labels and orders dropped, the selection again.
  void Cancela();
  // The number of the current item's labels.
  int TotalEtiquetas() const;

private:
  void CriaSelecao();
  void CriaDados();
  void CriaRodape();
  void CriaEtiquetas(TWinControl& Pai);
  void FiltraEtiquetas();
  void MarcaItemAtual(bool Marca);
  void CriaEtiquetasDoItem();
  void ApagaEtiquetasDoItem();
  // A new label's values, numbered Numero.
  void NovaEtiqueta(int Numero);
  TDecimal SomaDoItem(const char* Campo) const;
  int MaiorNumero() const;
  bool FCriaPelaQuantidade;
  int FPkPedido;
  std::set<int> FPedidosMarcados, FItensMarcados;
  bool FCriando = false;
};

void AbreEmissaoEtiquetasPedidoVenda(TComponent* Dono, int PkPedido);
