#pragma once
// "Emissão de Etiquetas de Pedido de Compra": the labels of the items of one
// purchase order, each marked item's quantity over numbered labels kept in
// memory, edited and copied, then handed to the label generator on a layout
// of the purchase-order kind (type 5). Nothing is written to the database.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TEmissaoEtiquetasPedidoCompra : public TTelaGenerica {
public:
  explicit TEmissaoEtiquetasPedidoCompra(TComponent* Dono);
  ~TEmissaoEtiquetasPedidoCompra() override;

  TKvClientDataSet cdsSelecao, cdsEtiquetas;
  TDataSource dsSelecao, dsEtiquetas;
  TPanel* PDados = nullptr;
  TKvDbLookupComboBox* DbLCBConfiguracaoEtiquetas = nullptr;
  TKvEditNum* EdSaltar = nullptr;
  TKvDbGrid *DBGItens = nullptr, *DBGEtiquetas = nullptr;
  TKvToolBarDetalhe* BarEtiquetas = nullptr;
  TButton* BtnCopiaEtiqueta = nullptr;
  TControl *BtnPesquisa = nullptr, *BtnImprime = nullptr, *BtnCancela = nullptr, *BtnSair = nullptr;
  // The order the dialog was opened with (0: none).
  int PedidoInicial = 0;

  // "Pesquisa": the order's items listed, the labels made empty.
  void Pesquisa();
  // The current item's mark toggled (its labels made or dropped), or every item's set.
  void MarcaItem();
  void MarcaTodosItens(bool Marca);
  bool ItemMarcado() const;
  // That many labels like the current one, numbered after the item's last.
  void CopiaEtiqueta();
  // "&Imprime": every label of the marked items to the generator.
  void Imprime();
  // "C&ancela": after asking, the labels and items dropped, the selection again.
  void Cancela();
  // The current item's labels.
  int TotalEtiquetas() const;

private:
  void CriaDados();
  void CriaEtiquetas(TWinControl& Pai, int Largura);
  void CriaRodape();
  void FiltraEtiquetas();
  void MarcaItemAtual(bool Marca);
  void AtualizaTotal();
  void NovaEtiqueta(int Numero);
  void AcrescentaEtiqueta(int Numero);
  bool FCriaPelaQuantidade = false;
  bool FCriando = false;
};

int AbreEmissaoEtiquetasPedidoCompra(TComponent* Dono, int PkPedido);
