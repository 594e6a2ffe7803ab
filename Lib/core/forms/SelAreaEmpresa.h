#pragma once
// The choice of one of the company's areas from the tree of its active areas
// (of the company or of its group), with a search by part of the description.
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/forms/SelecaoArvore.h"

class TSelAreaEmpresa : public TSelecaoArvore {
  KV_CLASSE
public:
  TSelAreaEmpresa(TComponent* AOwner, int AreaSelecionada);

  TTreeView* const TVAreasEmpresa = Arvore;
  TKvClientDataSet cdsAreas;

  // The company's active areas through the generic provider.
  void CarregaAreas();
  // The tree of the areas, sorted, with the preselected area chosen.
  void MontaArvore();
  // The chosen area's key; 0 when none was confirmed.
  int AreaEscolhida() const;

protected:
  void ArvoreMudou(TTreeNode* No) override;

private:
  void AdicionaFilhos(int Pai, TTreeNode* NoPai);
  int FAreaSelecionada;
};

// The key of the area chosen, preselecting AreaSelecionada; 0 when cancelled.
int AbreSelAreaEmpresa(TComponent* Dono, int AreaSelecionada);
