#pragma once
// The choice of a company the logged-in user may work on: it answers the
// company's key and, unless asked only to choose, makes it the working one.
#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TLibSelecaoEmpresas : public TForm {
  KV_CLASSE
public:
  TLibSelecaoEmpresas(TComponent* AOwner, bool ApenasSeleciona);
  ~TLibSelecaoEmpresas() override;

  TKvClientDataSet cdsEmpresas;
  TDataSource dsEmpresas;
  TKvDbGrid* DBGEmpresas;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The companies the user has a right to, on the current one.
  void CarregaEmpresas();
  // The chosen company's key; 0 while none was confirmed.
  int EmpresaEscolhida() const { return FEmpresaEscolhida; }

  void BtnConfirmaClick(TComponent* Sender);
  void BtnCancelaClick(TComponent* Sender);

private:
  bool FApenasSeleciona;
  int FEmpresaEscolhida = 0;
};

// The key of the company chosen; 0 when cancelled. With ApenasSeleciona
// false the chosen company becomes the environment's working company.
int AbreLibSelecaoEmpresas(TComponent* Dono, bool ApenasSeleciona);
