#pragma once
// The sellers of an outgoing invoice (of goods or of services) on its form:
// the tab "Vendedores" (its seller detail "Vendedores" and, with
// CalculaComissaoPorItem "S", the group "Itens por Vendedor" whose item
// lookup lists the items' copy) or, when the tab is hidden, the single seller
// under the fields of a page of the form; the item rows kept in step with the
// invoice's items. The commissions are kept by TComissoesVendedores.
#include <functional>
#include <memory>
#include <string>

#include "forms/comum/DefinicaoTela.h"
#include "forms/faturamento/ComissoesVendedores.h"

class TTelaGenerica;
class TKvClientDataSet;

// The tab "Vendedores", shown when the store sets VariosVendedoresNotaPedido or CalculaComissaoPorItem.
DefinicaoPagina PaginaVendedoresNota();
// Its seller detail "Vendedores" (cdsVendedores, QVendedores).
DefinicaoDetalhe DetalheVendedoresNota();

class TVendedoresNota {
public:
  struct TDados {
    TKvClientDataSet& Itens;             // the invoice's items
    TKvClientDataSet& ItensPorVendedor;  // each seller's item rows (QItensVendedor)
    TKvClientDataSet& ItensTemp;         // the items as the item-row lookup lists them
    const char* PaginaVendedorUnico;     // the page the single seller goes under
  };
  TVendedoresNota(TTelaGenerica& Tela, TDados Dados);

  // The controls made and wired once the form is built; MantemPercentual:
  // the rows keep their percentage (a generated invoice being inserted).
  void CriaControles(std::function<bool()> MantemPercentual);
  TComissoesVendedores& Comissoes();
  TKvClientDataSet& Vendedores();
  // The invoice's sellers replaced by that one, his commission computed.
  void AtribuiVendedor(int Vendedor);
  // The single seller's controls hidden (the tab shown).
  void EscondeVendedorUnico();
  // The pairs of item-row and item keys the save re-links ("" without rows).
  std::string ListaItensVendedor();
  // While false, an item posted with values computed for it (not saved by
  // the user) leaves the sellers' rows as they are.
  bool SincronizaItens = true;

private:
  void CriaVendedorUnico();
  TTelaGenerica& FTela;
  TDados FDados;
  std::shared_ptr<TComissoesVendedores> FComissoes;
  std::shared_ptr<void> FItensPorVendedor;
  std::shared_ptr<void> FVendedorUnico;
};
