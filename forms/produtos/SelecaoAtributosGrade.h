#pragma once
// The attributes of one grid type for a product's possible grid: the ones the
// product has come marked, the newly marked ones are appended on
// confirmation, never twice and none removed. A search text typed over the
// list positions it; "&Novo Atributo" adds an attribute to the type.
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelecaoAtributosGrade : public TForm {
  KV_CLASSE
public:
  TSelecaoAtributosGrade(TComponent* AOwner, int TipoGrade);
  ~TSelecaoAtributosGrade() override;

  TKvClientDataSet cdsAtributos;
  TDataSource dsAtributos;
  TLabel* LbPesquisa;
  TKvDbGrid* DBGAtributos;
  TButton* BtnMarca;
  TButton* BtnMarcaTodos;
  TButton* BtnDesmarcaTodos;
  TButton* BtnConfirma;
  TButton* BtnCancela;
  TButton* BtnNovo;

  void Carrega(TClientDataSet& AtributosDoProduto);
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The marked attributes the product lacks, appended to its rows.
  void Grava(TClientDataSet& AtributosDoProduto);
  const std::string& Pesquisa() const { return FPesquisa; }
  // The keys as the dialog takes them: the search text, the marks and the sort.
  void Tecla(uint16_t& Key, TShiftState Shift);

private:
  void Marca(bool Valor);
  void MudaPesquisa(std::string Texto);
  void AbreNovoAtributo();
  // A letter that would press a button by its accelerator: the press does nothing.
  bool Suprimido();
  int FTipoGrade;
  TKvSharedConnection FModulo;
  std::string FPesquisa;
  bool FLetra = false;
};

// Owner the product form, Atributos its chosen-attribute rows of one
// possible grid, TipoGrade that grid's type.
void AbreSelecaoAtributosGrade(TComponent* Dono, TClientDataSet& Atributos, int TipoGrade);
// A new attribute of the grid type saved at once and appended, unmarked, to
// the list; true when saved.
bool AbreCadNovoAtributoGrade(TComponent* Dono, int TipoGrade, TClientDataSet& Lista);
