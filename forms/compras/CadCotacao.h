#pragma once
// The supplier quotation form "Cadastro de Cotação" (CadCotacao.cpp): the
// products to price, the suppliers asked and, after each save, one price row
// per item and supplier.
#include <set>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TCadCotacao : public TTelaGenerica {
public:
  explicit TCadCotacao(TComponent* Dono);

  TKvClientDataSet& cdsItensCotacao();
  TKvClientDataSet& cdsItensFornecedorCotacao();
  TKvClientDataSet& cdsFornecedorCotacao();
  // The registrations of a product's suppliers.
  TKvClientDataSet cdsFornecedoresProduto;
  // The pending requisitions, open while a quotation made from some is
  // edited: their links to its items are applied in the save's transaction.
  TKvClientDataSet cdsRequisicao;
  // Confirms, in the save's transaction, each price row's supplier link.
  TKvClientDataSet cdsAjustaItensFornecedorCotacao;
  // "price row|supplier row;" of every price row, built by the save.
  std::string ListaAjuste;
  // Supplier rows deleted in this edit: their price rows stay hidden until
  // the save's cascade removes them or a cancel brings the suppliers back.
  std::set<int> FornecedoresExcluidos;

  // With LancaFornecAutomaticoCotacao "S", a supplier row for each
  // registered supplier of the variant's product not yet asked.
  void LancaFornecedoresProduto(int GradeProduto);
  // Every item's price row for every supplier, found again or made.
  void MontaItensFornecedor();
  // Every price row of every item open.
  bool CotacaoEmAberto();
  // "Gera por Requisição": a new quotation with an item per requisition picked.
  void GeraPorRequisicao();
  void AntesDaConfirmacao();

private:
  void LigaCampos();
};

int AbreCadCotacao(TComponent* Dono, int PkCotacao);
