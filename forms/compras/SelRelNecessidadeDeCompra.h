#pragma once
// "Seleção Relatório de Necessidade de Compra": the purchase needs'
// filters ("Fabricação Própria" on "Todos") and a layout of the needs'
// report family, printed with the needs procedure's arguments as the
// parameter lines.
#include "forms/compras/FiltrosNecessidadeCompra.h"
#include "forms/estoque/SelecaoRelatorioTela.h"

class TSelRelNecessidadeDeCompra : public TSelecaoRelatorioTela, public TFiltrosNecessidadeCompra {
public:
  explicit TSelRelNecessidadeDeCompra(TComponent* Dono);

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// "Necessidade de Compras - Data Limite: " and the limit's text, then, for
// a percentage not 0, " ", its text and "% de Acréscimo ao Estoque Mínimo".
std::string TituloNecessidadeCompra(const std::string& Limite, const std::string& Percentual, bool ComAcrescimo);
