#pragma once
// An item's value history "Histórico do Ítem do Contrato"
// (ManHistoricoItemContrato.cpp): rows added by hand (type 2) or as the
// implantation readjustment on the contract's latest anniversary (type 4,
// once), dated within the contract's term, and deleted, never the original
// value's row.
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"

class TManHistoricoItemContrato : public TTelaGenerica {
public:
  TManHistoricoItemContrato(TComponent* Dono, int Item, int Meses, TDateTime Inicio, TDateTime Termino);

  int Item() const { return FItem; }
  void NovoHistorico();
  void IncluiImplantacao();
  bool ConfereExclusao();
  bool ConfereData();
  void AjustaImplantacao();

private:
  int FItem;
  int FMeses;
  TDateTime FInicio, FTermino;
  bool FImplantacao = false;
};

// The item's history with the contract's readjustment months, start and end (0: open-ended).
void AbreManHistoricoItemContrato(TComponent* Dono, int Item, int Meses, TDateTime Inicio, TDateTime Termino);
