#pragma once
// The price formation of a product: the product chosen and searched, then
// its formation (one per product), started from the product's own rates.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/produtos/CadFormacaoPreco.h"

class TCadFormacaoPrecoProduto : public TCadFormacaoPreco {
  KV_CLASSE
public:
  explicit TCadFormacaoPrecoProduto(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCProduto;
  TButton* BtnImprime;

  // The product searched; 0 in selection.
  int PkProduto() const { return Produto(); }

protected:
  bool Seleciona(int& Chave, int& Produto) override;
  TWinControl& PrimeiroCampoSelecao() override { return *DBLCProduto; }
  bool VendaConsumidorFinal() override { return false; }
  bool CopiaInformacoesProduto() override;
  void LeAliquotaIcmsOpPropria() override;
};

// Opens the form on the product (searched at once when found); 0: the selection.
void AbreCadFormacaoPrecoProduto(TComponent* Dono, int PkProduto);
