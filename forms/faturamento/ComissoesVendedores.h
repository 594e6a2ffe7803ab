#pragma once
// The sellers of a sales document (order or invoice) and each seller's
// commission per item: the seller rows, their item rows, the document's
// items and the copy of the items the item-row lookup lists. The order
// form and the invoice form own the datasets; this keeps them in step and
// wires the sellers' controls. The rule is regras/vendas/ComissaoVendedor.
#include <functional>
#include <string>

class TKvClientDataSet;
class TClientDataSet;
class TKvToolBarDetalhe;
class TValor;
class TWinControl;

// A seller's registration as the commission reads it; Pk 0 or no row: empty.
struct TVendedorCadastro {
  int Codigo = 0;
  std::string Nome, DescricaoTipoComissao;
  double PercentualComissao = 0;
  bool SomaPercComissaoProduto = false;
  int TipoComissao = 0;
};
TVendedorCadastro VendedorCadastro(int Pk);

// The sellers' controls; null ones are not wired.
struct TControlesVendedores {
  // The sellers' toolbar, or the single seller (no toolbar).
  TKvToolBarDetalhe* BarraVendedores = nullptr;
  TWinControl* Vendedor = nullptr;  // the lookup's edit
  TWinControl* PercentualVendedor = nullptr;
  TKvToolBarDetalhe* BarraItens = nullptr;
  TWinControl* Item = nullptr;  // the item lookup's edit
  TWinControl* BaseItem = nullptr;
  TWinControl* PercentualItem = nullptr;
  // Whether the document is being edited (the single seller's entry).
  std::function<bool()> DocumentoEmEdicao;
};

class TComissoesVendedores {
public:
  // The names that differ between the documents.
  struct TCampos {
    const char* VendedorDoDocumento;  // the seller row's link to the document
    const char* VendedorDaLinha;      // the item row's link to its seller row
    const char* ItemDaLinha;          // the item row's link to the item
    const char* NumeroItem;           // the item's number in the items, rows and copy
  };
  TComissoesVendedores(TKvClientDataSet& Documento, TKvClientDataSet& Vendedores, TKvClientDataSet& Linhas,
                       TKvClientDataSet& Itens, TKvClientDataSet& ItensTemp, TCampos Campos);

  // True: the rows keep their percentage (a generated invoice being inserted).
  std::function<bool()> MantemPercentual;

  // The copy's columns and its rows read again from the items.
  void CriaItensTemp();
  void RecriaItensTemp();
  // The current item posted: its copy row and the seller rows' texts of it.
  void AtualizaItemTemporario();
  void AtualizaTextosItemVendedores();
  // The item's copy row and every seller's row of it deleted.
  void ExcluiItemTemp(int Item);
  void ExcluiItemVendedores(int Item);
  // The current seller's row of that item made, refreshed or deleted.
  void AtualizaLinha(int Item);
  // The current seller's base and value from its rows.
  void TotalizaVendedor();
  // Every seller's totals, the current seller kept.
  void TotalizaVendedores();
  // The current seller changed: its registered percentage and texts, its
  // rows made again for every item, its totals.
  void RefazVendedor();
  // The current seller's row of every item, then its totals.
  void RecalculaItens();
  // The current seller's existing rows recomputed, then its totals.
  void RecalculaLinhasVendedor();
  // The current item's row of every seller, then their totals.
  void AtualizaComissaoItemVendedores();
  // Every seller's existing rows recomputed, then their totals.
  void RecalculaVendedores();
  // The single seller's row back to the seller's registered percentage, its
  // item rows made again (the customer chosen); nothing under the tab.
  void RefazVendedorUnico();
  // The item row takes the copy row's item, texts and commission.
  void PoeComissaoDoItemTemp();
  // Acao on every seller row in turn, the current one current again after.
  void ParaCadaVendedor(const std::function<void()>& Acao);

  // The sellers' controls wired: the refused second seller, the seller and
  // percentage left changed, the item rows' lookup, base and percentage.
  void Liga(const TControlesVendedores& Controles);

private:
  // The item's temporary row made current; false when there is none.
  bool VaiParaItemTemporario(const TValor& Item);
  void PoeComissao(TClientDataSet& Item);
  void LigaVendedorUnico(const TControlesVendedores& C);
  bool FUnico = false;
  void LigaItens(const TControlesVendedores& C);
  TKvClientDataSet &Documento, &Vendedores, &Linhas, &Itens, &ItensTemp;
  TCampos Campos;
};
