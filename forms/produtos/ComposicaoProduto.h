#pragma once
// The structure of a product as a tree: the product, its components, their
// components and so on, each with its quantity and unit as stored for its
// parent. Read-only; a node opens its product's registration.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TreeView.h"

class TComposicaoProduto : public TForm {
  KV_CLASSE
public:
  explicit TComposicaoProduto(TComponent* AOwner);

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsConComponentesProduto;
  TKvDbLookupComboBox* DBLCBProduto;
  TTreeView* TVComposicao;
  TButton* BtnFecha;

  // The tree of the product Pk under a top node of that text, built again;
  // deeper than 100 levels it stops with an error, keeping what was added.
  void MontaArvore(int Pk, const std::string& Texto);
  // The decimals of quantities, from the company settings.
  void LeCasasDecimais();
  int CasasDecimais = 0;

private:
  void AdicionaComponentes(TTreeNode& No, int Profundidade);
  // The registration of the selected node's product.
  void AbreProdutoDoNo();
  int FMostrado = 0;
};

// A quantity as the tree shows it: a decimal point, Decimais decimals, ten
// "#" when it needs more than 10 characters.
std::string QuantidadeComposicao(double Quantidade, int Decimais);

void AbreComposicaoProduto(TComponent* Dono);
