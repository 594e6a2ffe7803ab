#pragma once
// A modal choice of one node of a tree, with a search by part of a node's
// text below it and Confirma/Cancela; Enter in the tree confirms, in the
// search field it searches.
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TreeView.h"

class TSelecaoArvore : public TForm {
  KV_CLASSE
public:
  // The window is Largura wide; the tree is named NomeArvore.
  TSelecaoArvore(TComponent* AOwner, const char* Nome, const char* Titulo, const char* NomeArvore,
                 int Largura);

  TTreeView* Arvore;
  TPanel* PPesquisa;
  TLabel* LbPesquisa;
  TKvEditChar* ECPesquisa;
  TSpeedButton* BtnPesquisa;
  TSpeedButton* BtnLimpa;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  bool Confirmado() const { return FConfirmado; }

  void BtnPesquisaClick(TComponent* Sender);
  void BtnLimpaClick(TComponent* Sender);
  void BtnConfirmaClick(TComponent* Sender);
  void BtnCancelaClick(TComponent* Sender);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

protected:
  // The node the user moved to.
  virtual void ArvoreMudou(TTreeNode* No) = 0;

private:
  bool FConfirmado = false;
  // No search yet counts as a changed text.
  bool FPesquisaAlterada = true;
};

// A level's code as a tree of codes shows it: without surrounding blanks,
// cut before its first blank and without its final "." (01.02. shows as 01.02).
std::string CodigoNivelMostrado(const std::string& Codigo);
