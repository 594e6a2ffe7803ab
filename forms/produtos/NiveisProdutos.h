#pragma once
// The levels of the product code tree (the family codes of the company or
// of its group), to pick the family a code is completed under.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/forms/SelecaoArvore.h"
#include "platform/net/SocketConnection.h"

class TNiveisProdutos : public TSelecaoArvore {
  KV_CLASSE
public:
  // Codigo: the text of the caller's code field, whose level is preselected.
  TNiveisProdutos(TComponent* AOwner, std::string Codigo);

  TTreeView* const TVNiveis = Arvore;
  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsListaNiveisProdutos;

  // The levels of the company scope, in the order of their parent's code and their own.
  void CarregaNiveis();
  // The tree of the levels, expanded and sorted, with the level of the code given selected.
  void MontaArvore();
  // The chosen level's code with its final "."; empty when none was confirmed.
  std::string NivelEscolhido() const;

protected:
  void ArvoreMudou(TTreeNode* No) override;

private:
  void AdicionaFilhos(const std::string& Pai, TTreeNode* NoPai, TTreeNode*& Lembrado);
  std::string FCodigo;
};

// The chosen level's full code (with its final "."); empty when cancelled.
std::string AbreNiveisProdutos(TComponent* Dono, const std::string& Codigo);
