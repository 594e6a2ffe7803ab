#pragma once
// The full sales order form "Pedido de Saída" (CadPedidoVenda.cpp): the
// screen of its definition over the order record, with what it keeps while
// open, its open routine and the choice of the order form that the screens
// opening an order make.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/CalculoPedidoVenda.h"
#include "forms/vendas/PedidoVendaRegistro.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "regras/vendas/TributacaoItem.h"

class TComissoesVendedores;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvDbMemo;
class TKvGroupBoxDetalhe;
class TKvModelagemDinamica;
class TKvToolBarDetalhe;
class TEntradaItensVenda;
struct TNomesEntradaItens;
struct TPassosEntradaItens;
class TParametrosLookup;
class TPopupMenu;

class TCadPedidoVenda : public TTelaGenerica {
public:
  explicit TCadPedidoVenda(TComponent* Dono);
  ~TCadPedidoVenda() override;

  TRegistroPedidoVenda Registro;
  // The items' user fields (purpose 7), on the tab "Características".
  TKvModelagemDinamica* KvMDItensPedido = nullptr;

  // The customer handed in by the caller: a new order for it at once.
  int ClienteRecebido = 0;
  // The insert, change and delete buttons stay disabled.
  bool SomenteLeitura = false;
  // The order is being built from a quotation.
  bool CarregandoOrcamento = false;
  // Raised while a cancel runs.
  bool PulaVerificacaoCredito = false;
  // Set by the insert button, read after the save.
  bool NovoPedidoIniciado = false;
  // The company of an order being taken over (0: none).
  int EmpresaTransferencia = 0;
  // The quotation of the order being deleted.
  int OrcamentoExcluido = 0;
  // The tab "Outras Informações" is shown: "MD_PEDIDOVENDA" is in use.
  bool UsaOutrasInformacoes = false;
  // The filter button's active flag (TFiltroPedidoVenda).
  bool FiltroAtivo() const;

  // Totals (CadPedidoVendaTotais.cpp). The order's totals from its items,
  // their shares of the header's discount, freight, insurance and other
  // expenses apportioned again when forced (or when the header has any);
  // the payment plan follows a changed net total.
  void CalculaTotais(bool ForcaRateio);
  // The header's weights that equal the items' sums, rounded to 3, take the unrounded sums.
  void ConferePesos();

  // Item taxes (CadPedidoVendaTributacao.cpp). The current item's IPI step,
  // then its ICMS step ending with the ICMS-ST step (an item with a product
  // that is not a service), over the order's, its type's and customer's values.
  void CalculaImpostosItem();
  void CalculaImpostosItem(const CalculoPedidoVenda::TImpostosPedido& Pedido);
  CalculoPedidoVenda::TImpostosPedido ImpostosPedido();
  // The item tax dialog on the current item, shown when Exibe or
  // ExibeTelaTributacaoSaida is "S", read-only when the item is not being edited.
  void TributacaoItem(bool Exibe);
  // The dialog on the current item with the flags and the ICMS calculation kind given.
  using TTributacaoItem = CalculoPedidoVenda::TOpcoesTributacao;
  void TributacaoItem(const TTributacaoItem& Tributacao);

  // The tab "Definição Pagamento" (CadPedidoVendaPagamento.cpp).
  TDataSource dsDefTituloPedido{&Registro.cdsDefTituloPedido};
  TDataSource dsDefParcelasPedido{&Registro.cdsDefParcelasPedido};
  TKvDbLookupComboBox* DBLCFK_CondicaoPagamento = nullptr;
  TWinControl* DBEDNumeroParcelas = nullptr;
  TKvDbLookupComboBox* DBLCFK_TipoPagamentoRecebimento = nullptr;
  TWinControl* DBCKParcelasAPartirPedido = nullptr;
  TKvDbLookupComboBox* DBLCFK_ClassFinanceira = nullptr;
  TKvGroupBoxDetalhe* GbDefParcelas = nullptr;
  TKvToolBarDetalhe* TBarDDefParcelas = nullptr;
  TKvDbGrid* GrdDefParcelas = nullptr;
  TButton* BtnParcelamento = nullptr;
  // The order type has a payment plan: GeraFinanceiro and DefineParcelamentoPedido "S".
  virtual bool GeraPlano();
  // The order type's ParcelamentoObrigatorio.
  virtual bool ParcelamentoObrigatorio();
  // The items with GeraFinanceiro "S" plus TotalLiquido - TotalBruto - ValorServico.
  TDecimal BaseFinanceira();
  // The plan built again from the condition or the number of installments,
  // or emptied when there is nothing to build.
  void RefazParcelamento();
  // The payment controls enabled by the order type, the total and the plan.
  void HabilitaPagamento();
  // The due dates from the base date (DataEntrega, else DataEmissao).
  void RecalculaVencimentos();

  // The sellers (CadPedidoVendaVendedores.cpp).
  TDataSource dsVendedores{&Registro.cdsVendedores};
  TDataSource dsItensPorVendedor{&Registro.cdsItensPorVendedor};
  // The items as the seller-item lookup offers them.
  TKvClientDataSet cdsItensPedidoTemp;
  TKvGroupBoxDetalhe* GbVendedores = nullptr;
  TKvToolBarDetalhe* TbVendedores = nullptr;
  TKvDbGrid* GrdVendedores = nullptr;
  TKvGroupBoxDetalhe* GbItensPorVendedor = nullptr;
  TKvToolBarDetalhe* TbItensPorVendedor = nullptr;
  TKvDbGrid* GrdItensPorVendedor = nullptr;
  TKvDbLookupComboBox* DBLCVendedorUnico = nullptr;
  TWinControl* DBEDPercentualComissaoUnico = nullptr;
  TWinControl* DBEDValorComissaoUnico = nullptr;
  TKvDbLookupComboBox* DBLCFK_ItensPedidoVenda = nullptr;
  // The item copy read again from the items.
  void CarregaItensTemp();
  // The current item's row of every seller refreshed, then their totals (an item saved).
  void AtualizaComissoesItem();
  // Every row of every seller recomputed from its item, then the totals
  // (the price table or the order's discount changed).
  void RecalculaComissoes();

  // The available credit for saving; -1 when not read (no customer, the
  // store's default one, or settings that ask for no check).
  TDecimal CreditoDisponivel = TDecimal(-1, 0);
  // The customer order number accepted after the question.
  std::string PedidoClienteAceito;

  // The header (CadPedidoVendaCabecalho.cpp). The customer and credit check:
  // the customer's carrier and freight type, the available credit read as
  // the settings ask, the warning of an exceeded limit.
  void VerificaClienteCredito(bool Orcamento);
  // "Seleciona": one of the customer's delivery addresses into the order's, in edit mode.
  void SelecionaEnderecoEntrega();
  // The available credit read silently (BloqueiaPedidoSemLimiteCredito "S"),
  // with the order's own total added when Alteracao.
  void LeCreditoGravacao(bool Alteracao);

  // The items (CadPedidoVendaItens.cpp), entered through the entry shared with the quotation.
  TDataSource dsItensPedido{&Registro.cdsItensPedidoVenda};
  TKvGroupBoxDetalhe* GbItensPedido = nullptr;
  TKvToolBarDetalhe* TBarDItensPedido = nullptr;
  TKvDbGrid* GrdItensPedido = nullptr;
  TKvDbLookupComboBox* DBLCFK_GradeProdutos = nullptr;
  TKvDbLookupComboBox* DBLCFK_UnidadeMedida = nullptr;
  TKvDbLookupComboBox* DBLCFK_NaturezaFiscal = nullptr;
  TButton* BtnDescontoTodosItens = nullptr;
  // "Estoque [ F12 ]": the stock query, whose product starts an item.
  TButton* BtnEstoque = nullptr;
  TButton* BtnProgramacaoEntrega = nullptr;
  TButton* BtnNumeroSerie = nullptr;
  // "Seleção Grade": the item's grid quantities, or many products by grid.
  TButton* BtnSelecaoGrade = nullptr;
  // "Form. Preço": the price formation of the quotation item the item came from.
  TButton* BtnFormacaoPreco = nullptr;
  std::unique_ptr<TEntradaItensVenda> EntradaItens;
  // The balance holds the quantity (only the increase when a stored item keeps its product); else the message.
  bool VerificaEstoque(const TDecimal& Quantidade);

  // The tab "Desmembramento" (CadPedidoVendaExtras.cpp): the current item's
  // breakdown rows, the row's description and its component.
  TDataSource dsDesmembroItens{&Registro.cdsDesmembroItens};
  TKvDbGrid* GrdDesmembroItens = nullptr;
  TKvDbMemo* DBMDescricaoDesmembro = nullptr;
  TKvDbLookupComboBox* DBLCFK_GradeProdutoDesmembro = nullptr;

  // The save (CadPedidoVendaGravacao.cpp): the checks of "Grava" in order.
  void ConfereGravacao();
  // After the save: the printing of a new order when the settings ask.
  void PedidoGravado();
  // The order printing routine on the current order.
  void ImprimePedido(bool Direto);

  // An order from a quotation (CadPedidoVendaOrcamento.cpp): the quotation's
  // items picked, then a new order built from them with the datasets' display
  // suspended; a refused item cancels the new order without the question.
  TDadosOrcamentoPedido DadosOrcamento;
  void GeraPeloOrcamento();
  // The order's quotation in the quotation form TipoTelaOrcamento names.
  void AbreOrcamentoDoPedido();
  // The display of the order's datasets suspended (false) or resumed.
  void ExibeDataSets(bool Exibe);

  // The menu buttons, enabled only while browsing, and the header's buttons
  // (CadPedidoVendaMenus.cpp).
  TButton* BtnGeraPedido = nullptr;
  TButton* BtnOutrasOpcoes = nullptr;
  TButton* BtnObsCliente = nullptr;
  TButton* BtnOrcamento = nullptr;
  // "Emissão de Etiquetas - Produtos": one label request per item.
  void EtiquetasProdutos();
  // "Transfere Pedido": the order of another company of the group chosen,
  // loaded and changed into the user's company, its items' taxes recomputed.
  void TransferePedido();
  // The transfer's origin company forgotten, the list on the user's company's last order.
  void VoltaDaTransferencia();

protected:
  // The shell both order forms share on Definicao: the record, the save's and
  // delete's follow-ups, the filter, the printing, the payment tab and the
  // toolbar modes.
  TCadPedidoVenda(TComponent* Dono, const DefinicaoTela& Definicao);

  // The save's steps both forms take (CadPedidoVendaGravacao.cpp): the
  // available credit, the installments adding up to the total (or present
  // when the plan is compulsory), every item's first delivery row on the
  // delivery (or issue) date without PrazoEntregaSaida, the blank after the
  // message, the customer's delivery address copied.
  bool ConfereCreditoGravacao();
  bool ConfereItensGravacao();
  bool ConferePlanoGravacao();
  bool ConfereTributosReformaGravacao();
  void EntregaPorItem();
  void FinalizaMensagem();
  void CopiaEnderecoEntrega(int Cliente);
  // An installment saved in the grid rebuilds the following ones even with its value unchanged.
  bool RefazParcelasSempre = false;
  // The order's financial titles are made before the commit also with GeraTituloAntecipacaoPedido.
  bool AntecipacaoNaGravacao = true;
  // The totals' differences from the full form's.
  struct TOpcoesTotais {
    bool ZonaFranca = true;                 // the Free Zone relief computed
    bool DescontoSobreMercadorias = false;  // the header's percentage on the goods only
    std::optional<LeiturasPedidoVenda::TTipoPedido> Tipo;  // the service rates and flags; none: the order's type
  };
  virtual TOpcoesTotais OpcoesTotais() { return {}; }

  // The menus "Gera Pedido" and "Outras Opções" (CadPedidoVendaMenus.cpp), the
  // customer notes button and, with BotaoDoOrcamento, the order's quotation button.
  void CriaMenus();
  bool BotaoDoOrcamento = true;
  // The last entries of "Outras Opções": "Informações para Nota Fiscal de Devolução".
  virtual void AcrescentaOutrasOpcoes(TPopupMenu& Menu);
  // An order from a quotation: the quotation's grid, serial-number, user-field
  // and breakdown rows are taken too, and the customer's delivery address.
  bool DetalhesDoOrcamento = true;
  // The quotation's seller, when the order has not got it, with its rows of every item.
  virtual void AcrescentaVendedorOrcamento(int Vendedor);

  // The customer check opens the customer's data for confirmation (ConfirmaDadosClienteNoPedido).
  bool ConfirmaDadosCliente = true;
  // The base date of the installments: the delivery date, else the issue date.
  virtual TDateTime DataBaseParcelamento();
  // A payment control ("Parcelas a partir da emissão do pedido", the payment
  // type, the classification, the number of installments) made editable or not.
  virtual void HabilitaControlePagamento(TControl* Controle, bool Habilita);
  // The blocked or inactive customer refused with its message.
  bool ValidaCliente();
  // Every delivery row moved from the issue date EmissaoAnterior to the current one.
  void MoveEntregas(TDateTime EmissaoAnterior);
  // The definition in edit, appended when there is none.
  void EditaDefinicao();
  void GeraParcelas(int Mantidas);

  // The item entry on the item toolbar and its controls, with the stored item
  // remembered as it is edited and the product's text read as a scale label.
  void CriaEntradaItens(const TNomesEntradaItens& Nomes, TPassosEntradaItens Passos);
  // The item entry's steps both forms take (CadPedidoVendaItens.cpp). A new
  // item: the default quantity, nothing stored to compare with.
  void NovoItem();
  // The product's text read as a scale label, its value kept.
  void LeEtiquetaBalanca();
  // The scale label read from the product sets the quantity, price and total.
  bool AplicaEtiqueta();
  // The maximum quantity, then the stock check.
  bool ConfereQuantidade();
  // The item's weights with TotalizaPesoNoPedido: by the product's weights, or converted in another unit.
  void CalculaPesosItem();
  // The available products by price table, or by customer with UtilizaCodigoProdutoCliente;
  // nothing while the quantity control has the focus.
  void ConsultaEstoque();
  const char* ControleQuantidadeItem = "DBEDQuantidadeItem";
  // The stock posting the item's stock check reads, and whether it lets the balance go negative.
  struct TPostagemEstoque {
    int Estoque = 0;
    bool PermiteNegativo = false;
  };
  // The full form's: the stock operation of the item's fiscal nature.
  virtual TPostagemEstoque EstoqueDoItem();
  std::unique_ptr<TParametrosLookup> ParametrosProduto;
  int ProdutoGravado = 0;
  TDecimal QuantidadeGravada;
  bool EtiquetaBalanca = false;
  TDecimal ValorEtiqueta;  // in cents, as the label carries it

  // Item extras (CadPedidoVendaExtras.cpp). With PrazoEntregaSaida: a first
  // row for an item without one, the single row taking the item's quantity,
  // the dialog when asked; the first planned date remembered after it.
  void ProgramaEntregaItem(bool Dialogo);
  void ProgramacaoEntrega();
  // The planned quantities add up to the item's, or the question to correct
  // them; a service is checked only with Servicos.
  bool ConfereEntregaItem(bool Servicos = false);
  TDateTime PrimeiraEntrega = 0;

private:
  void CriaItens();
  void LigaItens();
  // The grid rows add up to the item's quantity.
  bool ConfereGradeItem();
  // LancaItensPedidoVendaPorGrade "S" and the item's product has a grid.
  bool ItemComGrade();
  // The item's grid quantities dialog over its grid rows.
  void LancaGradeItem();
  void SelecaoGrade();

  // ControlaNumeroSerie and UsaNumeroSerieVendas "S".
  bool NumeroSerieItem();
  void NumerosSerie();
  // As many serial numbers as the quantity, or the question to correct them.
  bool ConfereNumerosSerieItem();
  void HabilitaNumerosSerie();
  void FormacaoPreco();
  void CriaDesmembramento();
  // The tab shown for a broken-down item; its controls open while the item
  // is edited, the component only on the other product's row.
  void MostraDesmembramento();
  void CriaCabecalho();
  void MudaCliente();
  void AtribuiVendedorCliente(int Vendedor);
  // Every item priced again from the order's table with its taxes, then the totals and commissions.
  void RelePrecosItens();
  bool ConferePedidoCliente();
  bool ConfereGradesGravacao();
  bool ConfereNumerosSerieGravacao();
  bool ConfereVendedorGravacao();

  void CriaPagamento();
  void LigaPagamento();
  // After the total changed from TotalAnterior (the plan's previous first-installment taxes and amount).
  void SegueTotal(const TDecimal& TotalAnterior, const TDecimal& ImpostosAnteriores, const TDecimal& ValorAnterior);
  // The definition's amount and its defaults from the customer and the settings.
  void AtribuiValorDefinicao(const TDecimal& Valor);
  std::optional<TDecimal> ValorParcelaEditada;  // the installment's value when its edit began
  void CriaVendedores();
  void LigaVendedores();
  // The commissions of the sellers over the items and their copy.
  std::shared_ptr<TComissoesVendedores> Comissoes;

  TKvDbLookupComboBox* LookupCliente();
  // The steps of an order built from DadosOrcamento.
  void CarregaOrcamento();
  void CopiaCabecalhoOrcamento();
  void CopiaPagamentoOrcamento();
  // The current quotation item into a new order item; false when refused.
  bool CopiaItemOrcamento();
  void CopiaDetalhesItemOrcamento(int ItemOrcamento);

  // Browsing again: the attachment button off, no insert, change or delete when read only.
  void AplicaModoConsulta();
};

// An edit of numbers with its picture over the field of Fonte.
TKvDbEditNum* EditNumPedido(TComponent& Dono, const std::string& Nome, TDataSource& Fonte, const char* Campo,
                            const char* Picture);

inline const char* const MensagemGradeDiferente = "Quantidade lançada por grade é diferente da quantidade total do item";

// Opens the form on the order Chave (0: the default record) and answers the
// key the user returned (0 none). Cliente: a new order for that customer at
// once; SomenteLeitura: no insert, change or delete. A user without the
// access right gets no form and 0.
int AbreCadPedidoVenda(TComponent* Dono, int Chave, int Cliente, bool SomenteLeitura);

// Opens an order as TipoTelaPedidoVenda says: "N" this form, any other the
// reduced one, on the order Chave with a new order for Cliente when given.
int AbreTelaPedidoVenda(TComponent* Dono, int Chave, int Cliente);
// The main window's order button: "R" the reduced form, "E" the express
// order, any other this form, each without an order.
void AbreBotaoPedidoVenda(TComponent* Dono);
