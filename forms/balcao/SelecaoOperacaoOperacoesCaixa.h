#pragma once
// "Seleção de Operações de Caixa": every cash movement kind, those of the
// user's list marked; confirmed, the list is replaced by the kinds marked in
// the kinds' order (nothing reaches the server until the list is saved).
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TSelecaoOperacaoOperacoesCaixa : public TTelaGenerica {
public:
  explicit TSelecaoOperacaoOperacoesCaixa(TComponent* Dono);
  ~TSelecaoOperacaoOperacoesCaixa() override;

  TKvSharedConnection ShOperacoes;
  TKvClientDataSet cdsOperacoes;
  TDataSource dsOperacoes;
  TKvDbGrid* DBGOperacoes;

  // The kinds read, those Lista holds (by FK_TIPOMOVIMENTO) marked, on the first.
  void Carrega(TClientDataSet& Lista);
  void MarcaDesmarca();
  void MarcaTodos(bool Valor);
  // Lista's rows replaced by the kinds marked.
  void Substitui(TClientDataSet& Lista);

private:
  void Marca(bool Valor);
};

// True when confirmed, Lista then holding the kinds marked.
bool AbreSelecaoOperacaoOperacoesCaixa(TComponent* Dono, TClientDataSet& Lista);
