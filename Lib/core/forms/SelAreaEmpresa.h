#pragma once
// The choice of one of the company's areas from the tree of its active areas
// (of the company or of its group), with a search by part of the description.
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TreeView.h"

class TSelAreaEmpresa : public TForm {
  KV_CLASSE
public:
  TSelAreaEmpresa(TComponent* AOwner, int AreaSelecionada);

  TTreeView* TVAreasEmpresa;
  TPanel* PPesquisa;
  TLabel* LbPesquisa;
  TKvEditChar* ECPesquisa;
  TSpeedButton* BtnPesquisa;
  TSpeedButton* BtnLimpa;
  TButton* BtnConfirma;
  TButton* BtnCancela;
  TKvClientDataSet cdsAreas;

  // The company's active areas through the generic provider.
  void CarregaAreas();
  // The tree of the areas, sorted, with the preselected area chosen.
  void MontaArvore();
  bool Confirmado() const { return FConfirmado; }
  // The chosen area's key; 0 when none was confirmed.
  int AreaEscolhida() const;

  void TVAreasEmpresaChange(TComponent* Sender, TTreeNode* Node);
  void BtnPesquisaClick(TComponent* Sender);
  void BtnLimpaClick(TComponent* Sender);
  void BtnConfirmaClick(TComponent* Sender);
  void BtnCancelaClick(TComponent* Sender);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

private:
  void AdicionaFilhos(int Pai, TTreeNode* NoPai);
  int FAreaSelecionada;
  bool FConfirmado = false;
  // No search yet counts as a changed text.
  bool FPesquisaAlterada = true;
};

// The key of the area chosen, preselecting AreaSelecionada; 0 when cancelled.
int AbreSelAreaEmpresa(TComponent* Dono, int AreaSelecionada);
