#pragma once
// "Seleção para Alteração de Produtos em Lote": the filters of the products
// to change; ten of them with a box "Somente não informado" that selects
// the products without a value instead (checking it clears the filter's
// value, a value chosen unchecks it).
#include <map>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/data/Valor.h"

class TSelAlteracaoProdutosLote : public TTelaGenerica {
public:
  explicit TSelAlteracaoProdutosLote(TComponent* Dono);
  // The query's parameters of the filters typed: 0 or empty where none, "S"
  // or "N" for the boxes, the family as its code's first word.
  std::map<std::string, TValor> Filtros();
  // "&Pesquisa": the grid of the products selected.
  void Pesquisa();
  // A box or its filter's value changed.
  void BoxMudou(const std::string& Box, const std::string& Valor);
  void ValorMudou(const std::string& Box, const std::string& Valor);
};

void AbreSelAlteracaoProdutosLote(TComponent* Dono);
