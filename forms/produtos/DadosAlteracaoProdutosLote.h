#pragma once
// "Dados para Alteração de Produtos em Lote": which fields the marked
// products take and their new values; each field's "Altera" box enables
// its control, and unchecking it clears the value.
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteracaoProdutosLote.h"

class TDadosAlteracaoProdutosLote : public TTelaGenerica {
public:
  explicit TDadosAlteracaoProdutosLote(TComponent* Dono);
  // The row's boxes unchecked, the rates at 0,00, every value control locked.
  void Prepara();
  // The fields whose box is checked with their values (a unit also as the
  // purchase and sale unit is the grid's to set).
  TValoresAlteracaoLote Valores();
  // A box checked or unchecked.
  void AlteraMudou(const TCampoAlteracaoLote& Campo);
};

// True when confirmed, Valores then holding the fields to change.
bool AbreDadosAlteracaoProdutosLote(TComponent* Dono, TValoresAlteracaoLote& Valores);
