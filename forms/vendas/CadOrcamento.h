#pragma once
// The full quotation form "Orçamento" (CadOrcamento.cpp): the screen of its
// definition over the quotation record, with what it keeps while open, its
// open routine and the choice of the quotation form that callers make. The
// reduced form (CadOrcamentoReduzido.cpp) derives from it: the protected
// constructor builds what both share, the hooks give what differs.
#include <functional>
#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/base/Decimal.h"
#include "forms/vendas/OrcamentoRegistro.h"
#include "regras/vendas/TributacaoItem.h"

class TKvDbGrid;
class TKvEditNum;
class TKvDbLookupComboBox;
class TKvGroupBoxDetalhe;
class TKvModelagemDinamica;
class TKvToolBarDetalhe;
class TEntradaItensVenda;
class TParametrosLookup;
struct TNomesEntradaItens;
struct TPassosEntradaItens;

class TCadOrcamento : public TTelaGenerica {
public:
  explicit TCadOrcamento(TComponent* Dono);
  ~TCadOrcamento() override;

  // The quotation's operation keeps a payment plan: the tab "Definição do
  // Pagamento", the plan's generation and the installments' check at saving.
  virtual bool OperacaoMantemPlano();

  TRegistroOrcamento Registro;
  // The items' user fields (purpose 6), on the tab "Características".
  TKvModelagemDinamica* KvMDItensOrcamento = nullptr;

  // The customer handed in by the caller: a new quotation for it at once.
  int ClienteRecebido = 0;
  // Set by the insert button, cleared by the cancel and after the save.
  bool NovoOrcamentoIniciado = false;
  // Raised while a cancel runs.
  bool Cancelando = false;
  // The value of the field whose control has the focus, as it got it.
  std::string ValorAoEntrar;
  // The customer's available credit for the save's check (-1: not read).
  TDecimal CreditoDisponivel = TDecimal(-1, 0);

  // The items (CadOrcamentoItens.cpp) on the tab "Produtos".
  TDataSource dsItensOrcamento{&Registro.cdsItensOrcamento};
  TKvGroupBoxDetalhe* GbItensOrcamento = nullptr;
  TKvToolBarDetalhe* TBarDItensOrcamento = nullptr;
  TKvDbGrid* GrdItensOrcamento = nullptr;
  TKvDbLookupComboBox* DBLCFK_GradeProduto = nullptr;
  TKvDbLookupComboBox* DBLCFK_UnidadeMedida = nullptr;
  TButton* BtnDescontoTodosItens = nullptr;
  // "Seleção Grade": many products' items by grid quantities.
  TButton* BtnSelecaoGrade = nullptr;
  std::unique_ptr<TEntradaItensVenda> EntradaItens;

  // Totals, item taxes and the payment plan (CadOrcamentoTotais.cpp).
  TDataSource dsDefinicaoPagamento{&Registro.cdsDefinicaoPagamento};
  TKvGroupBoxDetalhe* GbDefinicaoParcelas = nullptr;
  TKvToolBarDetalhe* TBarDDefinicaoPagamento = nullptr;
  TKvDbGrid* GrdDefinicaoPagamento = nullptr;
  TButton* BtnTributacao = nullptr;
  // Every item's taxes and total, the header's shares and sums, then the plan
  // following the new total; forced: the shares spread again in any case.
  void CalculaTotais(bool ForcaRateio);
  // The current item's IPI, ICMS and ICMS-ST with the quotation's operation, customer and settings.
  void CalculaTributosItem(const RegrasTributacaoItem::TPedidoImpostos& Impostos);
  // The ICMS calculation type of the quotation's customer.
  int TipoCalculoIcms();
  // The plan rows built again for the total to pay, or removed.
  void GeraDefinicaoPagamento();
  // "Tributação": the item tax dialog on the current item.
  void TributacaoItem();

  // The header's customer, price table and operation (CadOrcamentoCabecalho.cpp).
  // Each item edited, Acao run on it and posted; the current item kept.
  void ParaCadaItem(const std::function<void()>& Acao);
  void RecalculaPrecosItens();
  // Every item's fiscal data read again, then the totals with its taxes.
  void RecalculaTributosItens();

  // Saving and the menus (CadOrcamentoGravacao.cpp).
  TButton* BtnGeraOrcamento = nullptr;
  TButton* BtnOutrasOpcoes = nullptr;
  TButton* BtnFormacaoPreco = nullptr;
  TButton* BtnObsCliente = nullptr;

  // Stock (CadOrcamentoEstoque.cpp).
  TKvEditNum* EdSaldoEstoque = nullptr;
  TButton* BtnEstoque = nullptr;
  // "Estoque [ F12 ]": a variant of the query of products available for sale starts or fills an item.
  void ConsultaEstoque();
  // F12 on the form, but in the quantity.
  void TeclaEstoque();

  // Serial numbers (CadOrcamentoNumerosSerie.cpp).
  TButton* BtnNumerosSerie = nullptr;
  // The current item's product uses serial numbers (and the store does).
  bool ItemUsaNumeroSerie();
  // The current item has as many serial numbers as its quantity.
  bool NumerosSerieConferem();

  // The header's discount value from its percent; false, with the message,
  // when it is above the goods.
  bool CalculaValorDesconto();

protected:
  friend int ExibeOrcamento(std::unique_ptr<TCadOrcamento> Tela, int Cliente, int Chave);
  // What both quotation forms build over Definicao: the record, the item
  // entry's lookups and buttons, the payment plan and the save.
  TCadOrcamento(TComponent* Dono, const DefinicaoTela& Definicao);
  // The item lookups (the units from the catalogue's LookupUnidade), toolbar
  // and buttons made on GbItensOrcamento, to be placed by the form.
  void CriaControlesItens(const char* LookupUnidade);
  // The shared item entry on the controls, with the form's names and steps.
  void LigaItens(const TNomesEntradaItens& Nomes, TPassosEntradaItens Passos);
  // The totals after the items and the header's discount value, freight type and payment.
  void LigaTotais();
  void CriaDefinicaoParcelas();
  // The save's checks, the print after a new quotation and the customer's notes.
  void LigaGravacao();
  // The customer checked and taken, the price table re-pricing the items.
  void LigaCabecalho();
  void HabilitaPagamento();

  // The brand the product lookup lists (0: every brand).
  virtual int MarcaProdutos() { return 0; }
  // ICMS-ST is asked ("S") of the steps: by the operation's flag.
  virtual std::string CalculaIcmsSubstTrib();
  // A new customer's default contact is taken.
  virtual bool UsaContatoPadrao() { return true; }
  // The plan rows take the header's payment type as its lookup shows it
  // (true) or as the field is left with another one.
  virtual bool TipoPagamentoAoMostrar() { return false; }
  // The items after a customer change: prices and taxes again, then the totals.
  virtual void RefazItensDoCliente();
  // The save's checks after the items' presence: the serial numbers.
  virtual bool ConfereItensGravacao();
  // The settings on the form's own parts, as it is shown (before a customer handed in starts a quotation).
  virtual void AoMostrar();
  // The record toolbar went to edit or to browse mode.
  virtual void AplicaModoEdicao();
  virtual void AplicaModoConsulta();

private:
  void CriaItens();
  std::unique_ptr<TParametrosLookup> ParametrosProduto;
  void CriaTotais();
  void LigaPagamento();
  RegrasTributacaoItem::TPedidoImpostos ImpostosOrcamento();
  void RateiaDescontoFreteSeguro();
  void AjustaParcelas(const TDecimal& ExtrasAnteriores, const TDecimal& BaseAnterior);

  // A customer taken in place of another: its table, seller, credit,
  // contact, payment terms, the items' prices and taxes, and its notes.
  void MudaCliente();
  // A new quotation's customer: its available credit read (shown by
  // ExibeLimiteCreditoPedido); none left is told and the focus kept.
  void VerificaLimiteCredito();
  // The item captions of the currency prices by the price table's currency.
  void AjustaCaptionsMoeda();
  void LigaMoedaEOperacao();

  void CriaEstoque();
  // The item's product balance, with ExibeSaldoEstoqueVenda "S".
  void MostraSaldoEstoque();
  void CriaNumerosSerie();
  void AbreNumerosSerie();

  void CriaMenus();
  bool ValidaLimiteCredito();
  bool ConfereParcelas();
  void ConfereGravacao();
  void OrcamentoGravado();
  void ImprimeOrcamento(bool FechaAposImprimir);
  // The totals panel under the tabs.
  void PoeTotaisSobAsPaginas();
};

// Opens the form on the quotation Chave (0: the default record), with a new
// quotation for Cliente at once when given, and answers the key the user
// returned (0 none). A user without the access right gets no form and 0.
int AbreCadOrcamento(TComponent* Dono, int Cliente, int Chave);
// The store's settings and the holidays read again, then Tela (either
// quotation form) opened and shown as AbreCadOrcamento says.
int ExibeOrcamento(std::unique_ptr<TCadOrcamento> Tela, int Cliente, int Chave);

// Opens a quotation as TipoTelaOrcamento says for a caller other than the
// main window's button: "N" this form, any other the reduced one.
int AbreTelaOrcamento(TComponent* Dono, int Cliente, int Chave);
// The main window's quotation button: "R" the reduced form, any other this one.
void AbreBotaoOrcamento(TComponent* Dono);
