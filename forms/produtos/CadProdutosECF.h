#pragma once
// The counter-sale product registration (CadProdutosECF.cpp): one panel over
// the product record, with up to two grid attributes of its single item, an
// opening stock quantity posted with a new product, and the labels of the
// products registered while it is open.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/produtos/TelaProduto.h"
#include "platform/net/SocketConnection.h"

class TCadProdutosECF : public TTelaProduto {
public:
  explicit TCadProdutosECF(TComponent* Dono);

  // The opening stock entry of the product being inserted, applied before
  // the save's commit.
  TKvClientDataSet cdsLctoEstoque;
  // The stock balance of the current grid item, from the procedures module.
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsSaldoEstoqueProduto;
  // The products inserted while open: grid item, labels, code, description.
  TKvClientDataSet cdsImpressaoEtiquetas;
  // The opening quantity typed while inserting; the balance field shows the
  // item's balance whenever the record's fields are calculated otherwise.
  double QuantidadeInicial = 0;
  // The price as it was on entering its field.
  double ValorEntrada = 0;

  // As saved: the attribute chosen for the grid type (0: none) in the
  // product's possible grids, the product's first grid item, the item's
  // balance in the store's stock including reservations.
  int AtributoDaGrade(int Produto, int TipoGrade);
  int ItemDoProduto(int Produto);
  double SaldoDoItem(int Item);
  // The single grid item, its attribute rows by the two grid types, and its
  // composition rebuilt with the companion rows.
  void GravaGradeECF();
  void GravaAtributoGradeECF(int TipoGrade, int Atributo);
  void RecriaComposicaoGradeECF();
  // The opening stock entry of an insertion with a quantity, when the store
  // has an entry operation.
  void LancaEstoqueInicialECF();
  // "Eti&quetas": the label list with the current product.
  void Etiquetas();
};

// Opens the counter-sale product registration on the product of that key
// and answers as AbreCadProdutos.
int AbreCadProdutosECF(TComponent* Dono, int Chave, bool RetornaGrade);
// A new product from an invoice item on the counter-sale screen; answers the
// saved grid item, 0 when none.
int CadastraProdutoECFDoItemXML(TComponent* Owner, const std::string& CodigoFornecedor, const std::string& Descricao,
                                const std::string& CodigoBarras, int Unidade, const std::string& NCM,
                                const std::string& CEST, int Origem, int SituacaoIcms, double Custo);
