#pragma once
// The quality inspection of a production order: its one record (date,
// employee, status, remark) with a line per measure the product marks for
// quality, the found values typed in the two-value dialog.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TCadControleQualidade : public TTelaGenerica {
public:
  explicit TCadControleQualidade(TComponent* Dono);
  ~TCadControleQualidade() override;

  // The order kept: the record is loaded at once and the form closes after its save.
  void Seleciona(int Ordem);
  void Pesquisa();
  void Altera();
  void Confirma();
  void Cancela();
  bool Aberto() const { return FRegistro.Active(); }
  TKvClientDataSet& Registro() { return FRegistro; }
  TKvClientDataSet& Medidas() { return FMedidas; }

private:
  void Reinicia();
  void HabilitaSelecao(bool Habilita);

  TKvClientDataSet FRegistro, FMedidas, FMedidasProduto;
  TDataSource FFonteRegistro{&FRegistro}, FFonteMedidas{&FMedidas};
  TKvDbGrid* FGrid = nullptr;
  TPanel* FPanelRegistro = nullptr;
  bool FDaOrdem = false;
};
