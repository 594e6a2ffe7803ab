#pragma once
// "Importa Pedido de Venda Externo": a remote seller's order file read
// strictly (refused when already imported), its customer found by CNPJ or
// CPF or created, the order built with its items, seller and payment plan,
// shown for review and saved with the customer in one server transaction.
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/vendas/ClienteVendaExterna.h"
#include "forms/vendas/PedidoVendaExterna.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TImportaPedVendaExterno : public TForm {
  KV_CLASSE
public:
  explicit TImportaPedVendaExterno(TComponent* AOwner);
  ~TImportaPedVendaExterno() override;

  // The selection panel.
  TPanel* PnlSelecao;
  TKvEditChar* ECArquivo;
  TKvDbLookupComboBox* DbLCBOpNotaFiscal;
  TButton *BtnArquivo, *BtnConfirma, *BtnSair;
  // The review: the customer, the items (without a product struck through)
  // with the product lookup, the installments.
  TPanel* PnlDados;
  TLabel *LbCliente, *LbTotais;
  TKvDbGrid *DBGItensPedido, *DBGParcelas;
  TKvDbLookupComboBox* DBLCBCodProduto;
  TButton *BtnGrava, *BtnCancela;

  TClienteVendaExterna Cliente;
  TPedidoVendaExterna Pedido{Cliente};
  TDataSource dsItensPedido{&Pedido.cdsItensPedidoVenda};
  TDataSource dsParcelas{&Pedido.cdsDefParcelasPedido};

  // "Confirma": the file read into the review; false, with the message
  // shown and the selection kept, when refused.
  bool Confirma();
  // "Grava": the checks, then customer and order saved; the order's key, 0 when not saved.
  int Grava();
  // Back to the selection, nothing kept.
  void Cancela();
  // The order saved, the screen's answer.
  int PedidoGravado = 0;

private:
  void CriaSelecao();
  void CriaDados();
  void Estado(bool Dados);
  void MostraResumo();
};

// The key of the order saved; 0 when none was.
int AbreImportaPedVendaExterno(TComponent* Dono);
