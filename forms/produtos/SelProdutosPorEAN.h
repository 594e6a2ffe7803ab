#pragma once
// The product of a barcode: a grid item of the company or its group with
// the barcode answers its product at once; otherwise the reference tables'
// products of the barcode are listed for the user to pick one to create.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TSelProdutosPorEAN : public TForm {
  KV_CLASSE
public:
  explicit TSelProdutosPorEAN(TComponent* AOwner);
  ~TSelProdutosPorEAN() override;

  TKvEditNum* EdCodigoBarras;
  TButton* BtnPesquisa;
  TKvClientDataSet cdsProdutosPorEAN;
  TDataSource dsProdutosPorEAN;
  TKvDbGrid* DBGProdutos;
  TButton* BtnConfirma;
  TButton* BtnCancela;
  // The key of the product whose grid item has the barcode; 0 when none.
  int Produto = 0;

  // "Pesquisa": the barcode typed looked up.
  void Pesquisa();
  // Double-click: the clicked row marked alone.
  void DBGProdutosDblClick(TComponent* Sender);

private:
  void Marca(bool Marcado);
};

// The barcode lookup; true when the user confirmed: Produto the key of an
// existing product with the barcode, else 0 and the reference tables'
// barcode, NCM and description of the row chosen.
bool AbreSelProdutosPorEAN(TComponent* Dono, int& Produto, std::string& CodigoBarras, std::string& NCM,
                           std::string& Descricao);
