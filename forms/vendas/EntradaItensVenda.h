#pragma once
// The item entry that the order form and the quotation form share, on their
// item toolbar: the inclusion refusals and the numbering, a new item's
// defaults, the product shown and left (its invoice data, the table price
// with the price formula, F11, the repeated product, the save of an item that
// has nothing to type), the quantity with the sales multiple, the prices and
// the discount both ways with their checks, the unit, "Desconto para todos os
// Item", "Seleção Grade" over many products, the breakdown and the item's
// save. Each form gives its names and its own steps; the
// rules are those of regras/vendas/ItemPedido.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Valor.h"
#include "regras/vendas/ItemPedido.h"

class TButton;
class TComponent;
class TControl;
class TKvClientDataSet;
class TKvDbLookupComboBox;
class TKvModelagemDinamica;
class TKvToolBarDetalhe;
class TTelaGenerica;
class TWinControl;

// Leaving the quantity while it may be typed: a repeated product never
// grouped there; grouped when the quantity was not changed (the item total
// then follows); grouped whatever was typed, the item total following.
enum class TAgrupaNaQuantidade { Nunca, SemMudanca, Sempre };

// What differs between the forms, as names and values.
struct TNomesEntradaItens {
  const char* Detalhe = "";          // the toolbar's buttons are "Btn" + action + Detalhe
  const char* CampoMestre = "";      // the item's key to its document
  const char* CampoProduto = "";     // the grid product, the item's identity
  const char* CampoDesmembro = "";   // the breakdown row's key to its item
  const char* CampoDesconto = "";
  const char* CampoTotal = "";
  const char* CampoUnitarioMoeda = nullptr, *CampoTotalMoeda = nullptr;  // none: no foreign currency
  const char* ControleQuantidade = "", *ControleBruto = "", *ControleDesconto = "", *ControleUnitario = "";
  const char* ControleDescricao = nullptr;  // none: the description is not typed on the form
  const char* MensagemSemTipo = "";  // the inclusion refused without the document's type; none: no check
  const char* RepassaInfTecnica = "";  // the setting that copies the technical details; none: never copied
  bool ImpostosNaTrocaDeProduto = false;  // a product change reads the taxes again
  bool TotalDeQuatroCasas = false;        // quantity and net price rounded to 4 before the total
  bool CorrigeUnidadeEmbalagem = true;    // CorrigeDigitacaoUnidEmbalagem applies to the unit left
  bool BrutoSempreRecalcula = false;      // the gross price left gives the net price and total, changed or not
  // The items' breakdown rows are left as stored: none made, valued or
  // checked, and the price formula reads no component from them.
  bool SemDesmembramento = false;
  // With EditaDescricaoItem "S" the product shown still describes an item without a description.
  bool DescricaoNoItemVazio = false;
  TAgrupaNaQuantidade AgrupaNaQuantidade = TAgrupaNaQuantidade::Nunca;
  bool UnidadeDeServico = true;           // a service takes the product's unit and may have it typed
  bool SemEdicaoPorDesconto = true;       // an item with a typed discount is not saved by itself
};

// The form's own steps; each may be empty.
struct TPassosEntradaItens {
  std::function<void()> NovoItem;               // after the shared defaults of a new item
  std::function<bool()> AplicaEtiqueta;         // the product was a scale label, which set the item
  // The product's sales multiple for the quantity; none: the invoice data's.
  std::function<TDecimal()> MultiploVenda;
  std::function<bool()> ConfereQuantidade;      // after the sales multiple; false refuses the quantity
  std::function<void()> CalculaPesos;           // the product, gross price, quantity or unit changed
  std::function<bool()> ConfereItem;            // before the shared checks of the item's save
  std::function<void(bool Dialogo)> ProgramaEntrega;  // the product taken: the delivery schedule, its dialog or not
  std::function<void()> QuantidadeAceita;       // the quantity left with another value and accepted
  std::function<void()> ItemGravado, ItemExcluido;
  std::function<void()> DescontoParaTodos;      // after every item took the discount
  std::function<void()> ItensGerados;           // after "Seleção Grade" made the items
  // "Seleção Grade"'s dialog over the selection, true when confirmed; none: the general grid dialog.
  std::function<bool(TKvClientDataSet& Selecao)> DialogoGrade;
  // The gross price's and the discount's price check; none: the shared check of the gross price.
  std::function<std::optional<std::string>()> RecusaPreco;
};

class TEntradaItensVenda {
public:
  TEntradaItensVenda(TTelaGenerica& Tela, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                     TKvClientDataSet& Preco, TKvClientDataSet& Desmembro, TNomesEntradaItens Nomes,
                     TPassosEntradaItens Passos);

  // The events of the toolbar, the lookups, the edits and the button.
  void Liga(TKvToolBarDetalhe& Barra, TKvDbLookupComboBox& Produto, TKvDbLookupComboBox& Unidade,
            TButton& DescontoTodos);
  // The items' user fields: loaded as an item is shown or edited, open only
  // for a product with UsaModelagemDinamica "S" (else emptied), written at the item's save.
  void LigaCamposUsuario(TKvModelagemDinamica& Campos);
  // The quantity and gross price controls reshaped by the user fields' definitions of those names.
  void AplicaDefinicoesCamposUsuario();
  // The item settings read as the form shows: which item fields may be
  // typed, the prices required, repeated products accepted.
  void AplicaConfiguracoes();

  // The invoice data of the current item's product: taxes forced or not, description, details and unit overwritten or not.
  void LeInformacoesProduto(bool ForcaImpostos, bool Sobrescreve);
  // The gross price from the price table (forced: over a typed one too), with the price formula.
  void LePreco(bool Forca);
  void AplicaFormulaPreco();
  void ValorUnitarioPorDesconto();
  void DescontoPorValorUnitario();
  void CalculaTotalItem();
  // The current item's discount becomes the last item discount (kept when there is no item).
  void GuardaDescontoDoItem();
  // "Desconto para todos os Item": the percent asked, each item's maximum kept.
  void DescontoTodosItens();
  // A product chosen outside the lookup (the stock query): a new item when
  // none is edited, the product taken and the quantity opened as by F11.
  void RecebeProduto(int Grade);
  // "Seleção Grade": the items into a selection for the grid dialog; once
  // confirmed, each selected product's item deleted (quantity 0), left
  // (same quantity), changed or appended, under "Gerando os itens.".
  void SelecaoGrade();
  // The item's product is broken down (PercentualDesmembro, with UsaDesmembramentoProduto).
  bool Desmembrado() const;
  // While a broken-down item is edited: its own product's row at 100 - p and
  // the other's at p (picked when there are no rows); otherwise no rows.
  void GeraDesmembramento();
  // The two rows' values from the item's prices and quantity.
  void CalculaDesmembramento();
  // The breakdown row being edited takes the grid product with its code and description.
  void PoeProdutoDesmembro(int Grade);
  // While the item is edited with its user fields open, those whose formulas
  // name one of these item values are recomputed.
  void RecalculaCamposUsuario(std::initializer_list<const char*> Nomes);
  // Every item priced again from the table (forced), PorItem run on each before it is posted.
  void RelePrecos(const std::function<void()>& PorItem);
  // Every item in edit, Acao run on it, posted.
  void ParaCadaItem(const std::function<void()>& Acao);

  double Valor(const char* Campo) const;
  TDecimal ValorDecimal(const char* Campo) const;
  // The store setting is "S".
  static bool Sim(const char* Coluna);
  // The product is refused: no price and the price may not be typed.
  bool SemPreco(bool Etiqueta);
  // With PrazoEntregaSaida and a quantity: the item's first delivery row on
  // Data when it has none, its single row taking the quantity; several rows kept.
  static void ProgramaEntrega(TKvClientDataSet& Entregas, const TDecimal& Quantidade, TDateTime Data);
  // The item's product, read once while the item is edited.
  LeiturasPedidoVenda::TProdutoItem Produto() const;
  bool EmUnidadeEmbalagem(const LeiturasPedidoVenda::TProdutoItem& Produto) const;

private:
  TTelaGenerica& Tela;
  TKvClientDataSet& Itens;
  TKvClientDataSet& Informacoes;
  TKvClientDataSet& Preco;
  TKvClientDataSet& Desmembro;
  TNomesEntradaItens Nomes;
  TPassosEntradaItens Passos;
  TKvToolBarDetalhe* Barra = nullptr;
  TKvDbLookupComboBox* LookupProduto = nullptr;
  TKvDbLookupComboBox* LookupUnidade = nullptr;
  TButton* BotaoDescontoTodos = nullptr;
  TKvModelagemDinamica* CamposUsuario = nullptr;
  int ProximoItem = 1;
  // The product the invoice data was read for.
  int ProdutoInformacoes = 0;
  // The product read for the item being edited, with its grid item; read
  // again for another grid item and once the item is posted or cancelled.
  mutable std::optional<std::pair<int, LeiturasPedidoVenda::TProdutoItem>> ProdutoLido;
  TDecimal UltimoDescontoItem;
  // The product left by F11; the quantity opened for it by F11.
  bool SaidaPorF11 = false, QuantidadePorF11 = false;
  // A grouping happened for the item being edited.
  bool ItemAgrupado = false;
  // The item being edited has its user fields open.
  bool CamposUsuarioAbertos = false;

  TWinControl& Controle(const char* Nome) const;
  // A reaction of a control left towards the item toolbar, run by its "Grava" before the item is posted.
  struct TReacaoAdiada {
    TWinControl* Controle;
    std::function<bool()> Acao;
  };
  std::vector<TReacaoAdiada> Adiadas;

  // The focus goes to the item toolbar (its buttons act on the item as it is).
  bool RumoABarra() const;
  // Acao as C is left while the item is edited; towards the toolbar it waits
  // for the item's "Grava" (and is dropped by "Cancela"). False: refused.
  void AoSairDoItem(TWinControl& C, std::function<bool()> Acao);
  // The waiting reactions in order; the first refusal focuses its control and answers false.
  bool ExecutaAdiadas();
  // Runs Acao as the control is left with another value while the item is
  // edited; a refusal puts the old value back and keeps the focus (at the
  // item's save: stops it and focuses the control).
  void Reage(TWinControl& C, const char* Campo, std::function<bool()> Acao);
  void LigaProduto();
  void LigaValores();
  void LigaBarra();
  bool PodeIncluir();
  void NovoItem();
  void MostraProduto();
  bool SaiProduto();
  bool SaiQuantidade();
  void SaiQuantidadeF11();
  // The quantity takes the focus, editable until left when it may not be typed.
  void AbreQuantidade();
  void SaiUnidade();
  bool ItemSemEdicao();
  // A product already on another item (both grouping settings "S"): this
  // item dropped and its quantity added to the other, which is edited.
  bool AgrupaProdutoRepetido();
  bool ConfereItem();
  void Pesos();
  void ApagaDesmembramento();
  // The description typed: the own product's breakdown row and the user fields follow it.
  void SaiDescricao();
  void HabilitaCamposUsuario();
  // The item as the price formula and the user fields' formulas read it.
  RegrasItemPedido::TFormulaPreco ItemDaFormula() const;
  // The row for the grid product, appended when there is none; Outro: the first of another product.
  void EditaLinhaDesmembro(int Grade, bool Outro);
  // Selection row Linha into its item; false when the item was refused.
  bool GeraItemDaSelecao(TKvClientDataSet& Selecao);
};

// The visible buttons side by side on the item toolbar's line, after it; a
// hidden one takes no room.
void PoeBotoesAposBarra(const TControl& Barra, std::initializer_list<TButton*> Botoes);

// The price formula Formula over the item; none when its result is not a number.
std::optional<TDecimal> AvaliaFormulaPreco(const std::string& Formula, const RegrasItemPedido::TFormulaPreco& Item);

// The invoice data of the item's product (CampoProduto) for the document
// (its operation, customer and issue date), read into Informacoes and copied
// to the item: the taxes forced or only where the item has none, the
// description, technical details and unit overwritten or only where empty.
struct TCopiaInformacoes {
  bool ForcaImpostos = false, Sobrescreve = false;
  bool InformacoesTecnicas = false;  // the details too
  bool UnidadeDeServico = false;     // a service takes the product's unit too
  // A service invoice's item: its service code, INSS flag, tax share and
  // Simples situation, and the PIS and COFINS as the ICMS and IPI; in the
  // total when no nature says otherwise.
  bool ItemServico = false;
};
void CopiaInformacoesProduto(TKvClientDataSet& Documento, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                             const char* CampoProduto, const TCopiaInformacoes& Copia);

// The item's quantity to the product's sales multiple, its invoice data read
// again for the document (copied only where the item has none).
void AjustaMultiploVenda(TKvClientDataSet& Documento, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                         const char* CampoProduto);

// The dataset of the procedures module opened again with these parameters.
void ReabreComParametros(TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores);
