#pragma once
// "Informações para Nota Fiscal de Devolução": one line per item of an order
// or of a quotation with the goods a return invoice lists for it, kept in
// memory from opening to "Grava", which stores them in one transaction.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbEditChar;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvDbMemo;

class TManInformacoesNFDevolucao : public TForm {
  KV_CLASSE
public:
  TManInformacoesNFDevolucao(TComponent* AOwner, int PkOrcamento, int PkPedidoVenda);

  TKvSharedConnection ShCPedidoVenda;
  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsItensNFDevolucao;
  TKvClientDataSet cdsInformacoesNFDevolucao;
  TKvClientDataSet cdsInformacoesProdutoNF;
  TDataSource dsInformacoesNFDevolucao{&cdsInformacoesNFDevolucao};

  TKvDbLookupComboBox* DBLCProduto;
  TKvDbEditChar* DBECodigoProdutoCliente;
  TKvDbMemo* DBMDescricao;
  TKvDbLookupComboBox* DBLCSituacaoIcms;
  TKvDbLookupComboBox* DBLCSituacaoIpi;
  TKvDbLookupComboBox* DBLCSituacaoPis;
  TKvDbLookupComboBox* DBLCSituacaoCofins;
  TKvDbLookupComboBox* DBLCNaturezaFiscal;
  TKvDbLookupComboBox* DBLCClassificacaoFiscal;
  TKvDbEditNum* DBENQuantidade;
  TKvDbEditNum* DBENValorUnitario;
  TKvDbEditNum* DBENItem;
  TButton* BtnValoresPadrao;
  TKvDbGrid* DBGLinhas;
  TButton* BtnGrava;
  TButton* BtnCancela;

  // The items, then the stored lines, then one line per item.
  void Abre();
  // Each item's line: the stored one, or a new one with the return product.
  void CarregaItens();
  // The current line's invoice data of its product for the customer.
  void ValoresPadrao();
  // The form's checks on every line; stops on the first line refused.
  bool ValidaLinhas();
  void RemoveLinhasSemProduto();
  void Grava();

private:
  int FPkOrcamento;
  std::string FCampoLigacao;
  std::string FProdutoNaEntrada;

  bool LinhaComProduto() const;
  // The item's quantity of the current line.
  TValor QuantidadeDoItem();
  // "6" for a customer in another state, else "5".
  std::string PrefixoNatureza() const;
};

// Exactly one of the keys is non-zero. Without a return operation in the
// store settings nothing opens.
void AbreManInformacoesNFDevolucao(TComponent* Dono, int PkOrcamento, int PkPedidoVenda);
