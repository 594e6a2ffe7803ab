#pragma once
// The group accounts of the financial classification as a tree, to pick the
// account a new code is started under.
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/forms/SelecaoArvore.h"

class TNiveisClassFinanceira : public TSelecaoArvore {
  KV_CLASSE
public:
  // Codigo: the text of the registration's code field, whose account is preselected.
  TNiveisClassFinanceira(TComponent* AOwner, std::string Codigo);

  TTreeView* const TVNiveis = Arvore;

  // The group accounts of the company scope in code order, as a tree
  // sorted by text and expanded, the code given selected (else the first
  // node); false, after the message, when a code has no levels.
  bool MontaArvore();
  // The chosen account's full code; empty when none was confirmed.
  std::string NivelEscolhido() const;

protected:
  void ArvoreMudou(TTreeNode* No) override;

private:
  std::string FCodigo;
  std::unique_ptr<TKvClientDataSet> FContas;
};

// The chosen group account's full code; empty when cancelled.
std::string AbreNiveisClassFinanceira(TComponent* Dono, const std::string& Codigo);
