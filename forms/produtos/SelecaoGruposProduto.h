#pragma once
// The product's groups chosen from the company's or group's list: at most
// one group of each group type and at most one totalizer; confirming
// replaces the product's group rows by the marked groups in code order.
// Ctrl+O sorts the list by the next column.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelecaoGruposProduto : public TForm {
  KV_CLASSE
public:
  explicit TSelecaoGruposProduto(TComponent* AOwner);
  ~TSelecaoGruposProduto() override;

  TKvClientDataSet cdsGrupos;
  TDataSource dsGrupos;
  TKvDbGrid* DBGGrupos;
  TButton* BtnMarca;
  TButton* BtnMarcaTodos;
  TButton* BtnDesmarcaTodos;
  TButton* BtnConfirma;
  TButton* BtnCancela;
  TButton* BtnCadastro;

  // The list read with the groups of the product's rows marked.
  void Carrega(TClientDataSet& GruposDoProduto);
  // The current row's mark toggled, unless another marked group has its type.
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Confirma();
  // The product's rows replaced by the marked groups.
  void Grava(TClientDataSet& GruposDoProduto);

private:
  void Marca(bool Valor);
  TKvSharedConnection FModulo;
};

// True when confirmed: the rows were replaced.
bool AbreSelecaoGruposProduto(TComponent* Dono, TClientDataSet& GruposDoProduto);
