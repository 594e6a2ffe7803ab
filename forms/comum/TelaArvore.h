#pragma once
// The tree of a registration's records beside its record panel, as its
// definition's DefinicaoArvore describes it.
#include "forms/comum/DefinicaoTela.h"

class TTelaGenerica;
class TTreeNode;
class TTreeView;

class TArvoreTela {
public:
  // The view, left of the record panel (the form widened by it), following
  // the screen's toolbar.
  TArvoreTela(TTelaGenerica& Tela, const DefinicaoArvore& Definicao);
  TArvoreTela(const TArvoreTela&) = delete;
  TArvoreTela& operator=(const TArvoreTela&) = delete;

  TTreeView& Arvore() const { return *FArvore; }
  // The nodes read again from the provider's rows; the current record's node selected.
  void Monta();

private:
  void Seleciona(TTreeNode* No);
  void Mostra(bool Visivel);

  TTelaGenerica& FTela;
  const DefinicaoArvore& FDefinicao;
  TTreeView* FArvore;
  bool FMontando = false;
};
