#pragma once
// The outgoing invoice form "Nota Fiscal de Saida" (CadNotaFiscalSaida.cpp):
// the screen of its definition over the invoice record, its nested and
// working datasets on the invoice, procedures and standard-message modules,
// what it keeps while open and its open routine.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ApropriacoesTitulo.h"
#include "forms/faturamento/TituloReceberNota.h"
#include "forms/faturamento/VendedoresNota.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TComissoesVendedores;
struct TDadosTrabalhoPedido;
class TCopiaPedidoNota;
namespace DadosGeracaoPedido {
struct TDadosGeracao;
}
namespace RegrasCabecalhoNota {
struct TLocalCliente;
}
struct TValoresTributosItem;
struct TContextoTributacao;
struct TLeiturasGeracao;
struct TEstoqueNatureza;
namespace RegrasItemNota {
struct TDescontoNota;
}

class TCadNotaFiscalSaida : public TTelaGenerica {
public:
  explicit TCadNotaFiscalSaida(TComponent* Dono);

  int PkLocacao = 0;
  std::string TipoNotaLocacao;  // "REMESSA" or "RETORNO"
  bool NotaGeradaDePedido = false;
  bool CancelandoEdicao = false;
  bool EhOperacaoDevolucao = false;
  bool EhOperacaoImportacao = false;
  bool CalculoTributosLiberado = false;
  std::string PedidosDaNota;  // "12;15;"
  int ConfiguracaoFormularioSerie = 0;
  std::vector<std::string> MensagensFiscaisIncluidas;
  std::vector<std::string> MensagensPadraoItens;
  // A returned item's row deleted takes its buffered incoming item along;
  // the generations switch it off while they build the invoice.
  bool ExcluiItemEntradaDevolvido = true;
  // The discount of the item saved last: repeated on new items by
  // RepeteDescontoPorItem and offered for all items.
  TDecimal UltimoDescontoItem;
  // The customer's available credit as last read; -1 unknown.
  TDecimal CreditoDisponivel{-1, 0};

  // The nested datasets of the invoice (the sellers', the references' and
  // the installments' are the details' and the title's the one-row detail's).
  TKvClientDataSet cdsItensNotaFiscalSaida;
  TKvClientDataSet cdsEntregaPedido;
  TKvClientDataSet cdsItensDevolvidos;
  TKvClientDataSet cdsItensDI;
  TKvClientDataSet cdsMovtoLoteProduto;
  TKvClientDataSet cdsMovtoNumeroSerie;
  TKvClientDataSet cdsItensNotaExportacao;
  TKvClientDataSet cdsDetalhamentoCombustivel;
  TKvClientDataSet cdsItensNotaRemessa;
  TKvClientDataSet cdsItensNotaRetornoPropria;
  TKvClientDataSet cdsItensPorVendedor;
  // The import declaration, the one-row detail of the tab "D.I.".
  TKvClientDataSet& cdsDeclaracaoImportacao;
  TKvClientDataSet cdsNotasPedidoVenda;
  TKvClientDataSet cdsCartaCorrecao;
  // The items as the seller-item lookup lists them (CadNotaFiscalSaidaVendedores.cpp);
  // every seller's item rows recomputed from their items, then its totals.
  TKvClientDataSet cdsItensNFTemp;
  void RecalculaComissoesVendedores();
  // The customer chosen: the single seller at its registered percentage.
  void RefazVendedorUnico();
  // The buttons of "Financeiro" (CadNotaFiscalSaidaBoletos.cpp): the boletos
  // generated and printed, the trade-bill selection, the receipt of the
  // installments; each refreshes the invoice from the server.
  void BtnEmiteBoletosClick();
  void BtnEmiteDuplicatasClick();
  void BtnRecebimentoClick();
  // The three enabled on a saved invoice (browse mode), disabled while it is edited.
  void LigaBotoesFinanceiro();
  TDataSource dsItensNotaFiscalSaida{&cdsItensNotaFiscalSaida};
  TKvClientDataSet& cdsVendedores();
  TKvClientDataSet& cdsNFsRefManual();
  TKvClientDataSet& cdsTitulosReceber();
  // The invoice's billing, delivery and service addresses (one row each at most).
  TKvClientDataSet& cdsEnderecoFaturamento();
  TKvClientDataSet& cdsEnderecoEntrega();
  TKvClientDataSet& cdsEnderecoServico();
  TKvClientDataSet& cdsParcelasReceber();
  TKvClientDataSet& cdsApropriacaoClassFinanceira();
  TKvClientDataSet& cdsApropriacaoAreas();
  TKvClientDataSet& cdsApropriacaoCentroCustos();
  // The incoming items picked to be given back (in memory).
  TKvClientDataSet& cdsItensNotasEntrada();
  static TFieldDefs CamposItensNotasEntrada();

  TKvSharedConnection ShcProcedures;
  TKvSharedConnection ShCMensagemPadrao;
  TKvClientDataSet cdsAutenticacaoDigital;
  TKvClientDataSet cdsMudaStatusPedido;
  TKvClientDataSet cdsSetaTituloVendedorNF;
  TKvClientDataSet cdsAjustaItensVendedorNota;
  TKvClientDataSet cdsLotesComSaldoProduto;
  TKvClientDataSet cdsLotesProdutoNota;
  TKvClientDataSet cdsSerieNF;
  TKvClientDataSet cdsPrecoVendaProduto;
  TKvClientDataSet cdsSaldoEstoqueProduto;
  TKvClientDataSet cdsRetencoesAnterioresNFS;
  TKvClientDataSet cdsAliquotaIcmsSimples;
  TKvClientDataSet cdsLeEnderecosEntidade;
  TKvClientDataSet cdsInformacoesProdutoNF;
  TKvClientDataSet cdsConverteUnidadeMedida;
  TKvClientDataSet cdsMensagemPadrao;

  // Any installment of the title whose status is not 1, open.
  bool ExistemParcelasBaixadas();
  bool AtingiuMaximoItens();
  void EditaTituloReceber();
  bool NotaGeraFinanceiro();
  // The Simples rate of the issue date; the rates are read again only when that date changed.
  TDecimal AliquotaIcmsSimplesVigente();
  // PedidosDaNota extended by the orders of the items' delivery rows.
  void ListaPedidosNota();
  // The filter button's active flag.
  bool FiltroAtivo() const;
  // A column of the invoice's operation as text (empty) or number (0 without one).
  std::string ColunaOperacao(const std::string& Coluna);
  double NumeroOperacao(const std::string& Coluna);
  // The operation's purpose of issue (FK_FinalidadeEmissaoNF); 0 without one.
  int FinalidadeOperacao();
  // The stock the item's nature posts to.
  TEstoqueNatureza EstoqueDaNatureza(int Natureza);
  // The party the operation asks for, "C" (customer) or "F" (supplier); one
  // that names none asks by its type and purpose, as the operation form sets it.
  std::string ParteOperacao();
  bool SerieModelo55();

  // The receivable title and its installments (TituloReceberNota.h); the
  // invoice's total less goods and services plus the items that bill
  // (CadNotaFiscalSaidaFinanceiro.cpp).
  TDecimal ValorFinanciadoNota();
  // What the customer withholds from the total (TotalRetido of the header and its operation).
  TDecimal RetidoNota();
  // The same when whether the operation retains the ISS is known.
  TDecimal RetidoNota(bool RetemIss);
  // The title's apportionment lists (ApropriacoesTitulo.h).
  TApropriacoesTitulo Apropriacoes;
  TTituloReceberNota TituloReceber;
  // The sellers and their commissions (VendedoresNota.h).
  TVendedoresNota VendedoresNota;

  // The current item's taxes (CadNotaFiscalSaidaTributacao.cpp): the
  // dialog, before the form was first shown or for an item without product
  // nothing; the silent recalculation and its steps, the item in edit.
  void CalculaTributosItem();
  void RecalculaImpostosItem();
  // The item put in edit, its total and taxes recalculated, posted.
  void RecalculaImpostosItemGravando();
  // What a walk recalculating every item is told and asked.
  struct TPercursoItens {
    virtual ~TPercursoItens() = default;
    // Before the first row: the context the rows are recalculated under.
    virtual void Comeca(const TContextoTributacao& Contexto) = 0;
    // A row (1-based) known to come back as it stands is left unread.
    virtual bool Pula(int Registro) = 0;
    // After every other row, as it then stands: Lido its values when it was
    // left as read, nullptr on the row written (then the current one).
    virtual void NaLinha(int Registro, const TValoresTributosItem* Lido) = 0;
  };
  // The same for every item; whether it changed an item.
  bool RecalculaItensGravando(TPercursoItens& Percurso);
  void CalculaIIItem();
  void CalculaIpiItem();
  void CalculaIcmsItem();
  void CalculaIcmsSTItem();
  void CalculaPartilhaIcmsItem();
  void CalculaPisItem();
  void CalculaCofinsItem();
  void CalculaTotalImpostosItem();
  void CalculaMatPrimaBenefItem();
  void CalculaValorTotalItem();
  // The earlier ST of the product lookup's current row, times the stock quantity.
  void CarregaSTAnteriorItem();
  // The raw-material edits left; the argument is the value they had on entry.
  void DBENPercMPBenefExit(long double PercentualNaEntrada);
  void DBENValorMPBenefExit(long double ValorNaEntrada);

  // The calculated message: the chosen standard message expanded, empty
  // without one (in edit mode only); the additional message: the items'
  // standard messages joined (CadNotaFiscalSaidaCabecalho.cpp).
  void AtualizaMensagemCalculada();
  void AtualizaMensagemAdicionalItens();
  // The standard message appended to the fiscal message, expanded, and
  // remembered among the included ones (in edit mode only).
  void IncluiMensagemFiscal(int ChaveMensagem);
  // The invoice customer's country and the state of his billing address.
  RegrasCabecalhoNota::TLocalCliente LocalCliente();
  // Every item priced again by the invoice's table (or average cost), its
  // total and taxes recalculated where its price changed; no totalling.
  void RecalculaPrecosItens();

  // The item page (CadNotaFiscalSaidaItens.cpp): an item of FK_TipoProduto
  // 10 is a service; the product's data copied into the item in edit (the
  // fiscal fields also when filled, the description replaced, the product
  // information read again); the calculated description written and
  // answered; a formula variable's literal; the item edits by the settings
  // (every value editable on an invoice of finality other than 1 and 4
  // unless forced); the nature's message chosen in the header once; the
  // items' standard messages listed again; the table price into the item
  // (whether the gross price changed); the item's weights; a repeated
  // product merged into its earlier item when the settings group them
  // (false when merged).
  bool ItemServico();
  bool VerificaProdutoRepetido();
  // Every item's product data read again (the fiscal fields replaced, a
  // typed description kept) after the operation or the customer changed,
  // then the invoice totalled.
  void RecarregaDadosProdutosItens();
  void CarregaDadosProdutoItem(bool RecarregaFiscais, bool SubstituiDescricao, bool ReabreInformacoes);
  std::string MontaInformacaoCalculadaItem();
  std::string ResolveVariavelItem(const std::string& Nome);
  void ConfiguraEdicaoItem(bool Forcar);
  void RegistraMensagemNatureza(int ChaveMensagem, int TipoMensagem);
  void RegistraMensagemItem();
  void ColetaMensagensItens();
  bool BuscaPrecoItem();
  void CalculaPesoItem();

  // The item's values (CadNotaFiscalSaidaItensValores.cpp): the net price
  // from the discount and the discount from the net price; the store's
  // price formula as the gross price; the quantity raised to the sales
  // multiple; the quantity in stock units (and the weights) by the unit's
  // conversion; the stock quantity edit enabled only where no conversion
  // exists; the header values shared over the items; the unit prices of the
  // items from the current one on scaled so that the goods total Total.
  void AplicaDescontoItem();
  void CalculaPercentualDescontoItem();
  void AplicaFormulaPrecoVenda();
  void AjustaMultiploVenda();
  void ConverteQuantidadeEstoque();
  void HabilitaQuantidadeEstoque();
  // Whether it changed an item's shares.
  bool RateiaValoresProporcionais();
  void RepartePrecoPorTotal(const TDecimal& Total);
  // The processing item's labour and, when not typed, its raw material's
  // percentage, as each item row is read or saved.
  void CalculaCamposItem();

  // The item's batches, serial numbers and stock check
  // (CadNotaFiscalSaidaLotes.cpp): the quantity they match (QuantidadeEstoque,
  // else QuantidadeItem); whether the item controls batches or serial numbers
  // (its product does and its nature moves a stock); the buttons; the
  // dialogs (the calculated information rebuilt when confirmed); the
  // batches redone after a quantity left (emptied when it changed, suggested
  // when asked and none is left, then the dialogs); the suggestion; the
  // checks at saving the item (asking) and the invoice (the first failing
  // item current); the texts; and whether the typed quantity may go out.
  TDecimal QuantidadeParaEstoque();
  bool ControlaLoteItem();
  bool ControlaNumeroSerieItem();
  void HabilitaBotoesLoteSerie();
  void BtnLotesClick();
  void BtnNumeroSerieClick();
  void RefazLotesSeriesItem(bool Mudou, bool Sugere);
  void SugereLotesItem();
  TDecimal SomaQuantidadeLotes();
  bool ConfereQuantidadeLotes();
  bool ConfereQuantidadeNumerosSerie();
  bool ConfereLotesItens();
  bool ConfereNumerosSerieItens();
  std::string MontaTextoLotesItem();
  std::string MontaTextoNumerosSerieItem(bool ComIdentificador);
  bool VerificaSaldoEstoqueItem(const TDecimal& Quantidade);
  // "Estoque [ F12 ]": the products available for sale (by the customer's
  // codes with UtilizaCodigoProdutoCliente); the one picked starts an item
  // with its quantity next, while the invoice is edited.
  void BtnEstoqueItemClick();

  // The grid launch (CadNotaFiscalSaidaGrade.cpp): the grid dialog over the
  // items as the selection, then the selection applied to the items (a
  // grade with a quantity becomes or updates its item, one of 0 removes it,
  // the first refused stops the rest), the invoice totalled, the header in
  // edit and the items renumbered.
  TKvClientDataSet cdsSelecaoGrade;
  void BtnLancaGradeClick();
  void RecriaSelecaoGrade();
  void CarregaSelecaoGrade();
  void GeraItensSelecaoGrade();

  // The totals (CadNotaFiscalSaidaTotais.cpp): the items summed (each
  // recalculated when RecalculaItens, or when Redistribui under automatic
  // recalculation), and on the header in edit the retentions, the totals,
  // the header values shared again, the invoice total and the
  // installments, regenerated when forced or when the total changed.
  void TotalizaNota(bool Redistribui, bool ForcaParcelas, bool RecalculaItens);
  // Set while generated data is copied in: the installments wait.
  bool CopiandoDadosGeracao = false;
  // The customer's earlier retentions read again when the issue date,
  // number, series or customer changed.
  void AtualizaRetencoesAnteriores();
  // The header's discounts, and their values recomputed.
  RegrasItemNota::TDescontoNota DescontoNota();
  void AtualizaDescontoNota();
  // The title's value before a totalling, less the taxes its terms (whose
  // flags are given) bill with the first installment, and whether they bill
  // any; the title's terms (0: no title) (CadNotaFiscalSaidaFinanceiro.cpp).
  struct TTituloAnterior {
    TDecimal Valor;
    bool ImpostosPrimeiraParcela = false;
  };
  TTituloAnterior TituloAnteriorTotais(bool IcmsST1aParcela, bool Ipi1aParcela);
  int CondicaoTituloTotais();

  // The addresses (CadNotaFiscalSaidaEnderecos.cpp): the customer's
  // registered ones copied in (residential or commercial as billing kind 2,
  // delivery or pick-up with their kind, service), all three emptied, one
  // registered row copied into an address, an address without a street
  // removed, the billing fields a home-country customer must fill.
  void CarregaEnderecosEntidade();
  void LimpaEnderecosNota();
  void CopiaEnderecoEntidade(TKvClientDataSet& Endereco, int Tipo);
  void RemoveEnderecoVazio(TKvClientDataSet& Endereco);
  void ObrigaEnderecoFaturamento(bool Obriga);

  // The import declaration (CadNotaFiscalSaidaDI.cpp): the ordering party's
  // fields by the form of import, the AFRMM by the transport route, the
  // tabs of an import shown; the item's additions on its page "D.I.".
  void HabilitaTerceiroDI();
  void HabilitaAFRMM();
  void MostraDeclaracaoImportacao();
  // The referenced document's fields by its kind, an invoice's or a coupon's
  // (CadNotaFiscalSaidaReferencias.cpp).
  void ConfiguraDocumentoReferenciado();
  std::string TipoDocumentoReferenciado();
  // The reference of the origin invoice numbered Anterior (may be empty)
  // replaced by one of the complementary invoice's origin now chosen.
  void ReferenciaNotaOrigem(const std::string& Anterior);
  // The referenced key typed asked at the fiscal service with the customer's
  // state, its log shown; an empty key is refused.
  void BtnConsultaNFeClick();

  // The invoice from external-phase orders (CadNotaFiscalSaidaFaseExterna.cpp):
  // the work data of the orders picked, the menu's routine, the header from
  // the last order and one item per order (false: refused, no invoice).
  TKvClientDataSet cdsPedidoFaseExterna;
  void PedidodeFaseExterna1Click();
  bool GeraNotaDosPedidosFaseExterna();
  bool CopiaItensPedidosFaseExterna();

  // "Gera Nota" (CadNotaFiscalSaidaGeraNota.cpp): the menu pmGeraNota
  // dropped under its button; "Duplica Nota" re-reads the invoice, opens the
  // copy dialog on its series and key and moves to the copy it answers.
  void BtnGeraNotaClick();
  void imDuplicaNotaClick();
  // The invoice from sales orders (CadNotaFiscalSaidaPedidos.cpp): the six
  // order work datasets (made on first use); "Pedido de Venda" runs the
  // generation form and fills a new invoice from the work data, a refusal
  // cancelling it without the question; the header copied from the work
  // data, then the items, sellers, order links and installments through the
  // shared copy (false: refused).
  TDadosTrabalhoPedido& DadosPedidos();
  void PedidodeVenda1Click();
  bool GeraNotaDosPedidos(bool AgrupaProdutos);
  TCopiaPedidoNota& CopiaPedido();
  // The new invoice of a generation cancelled without "Deseja Cancelar a Operação ?".
  void CancelaNotaGerada();
  // A generation over the order work data: the six datasets recreated,
  // Seleciona filling them (false: nothing generated), then a new invoice
  // built by GeraNotaDosPedidos, cancelled without the question when refused.
  void GeraNotaPelosDadosPedidos(
      const std::function<bool(DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa)>& Seleciona);
  // "Por Informações da Devolução" (CadNotaFiscalSaidaInfDevolucao.cpp): the
  // return information of quotations or orders through the order work data.
  void imPorInformaecosDevolucaoClick();

  // The return of incoming invoices (CadNotaFiscalSaidaDevolucao.cpp): the
  // return selection opened by a return operation, and the items, returned
  // item links, references, export keys, volumes and weights built from
  // cdsItensNotasEntrada into the invoice in edit.
  void SelecionaItensDevolucao();
  void GeraItensPelasNotasEntrada();
  // "Por Nota Fiscal de Entrada": a new invoice from the incoming invoices
  // picked in its dialog, the goods scaled to the total typed there.
  void PorNotaFiscaldeEntrada1Click();

  // The NF-e actions and the printing (CadNotaFiscalSaidaNFe.cpp): the tab
  // "NF-e" with the key, the e-mail, copy-key and correction-letter buttons
  // and the letters' grid, enabled while the invoice is browsed; the NF-e
  // button (an NF-e past status "N" queried, else asked and transmitted);
  // the transmission step run under the wait window; the record toolbar's
  // print button (the DANFE of a model-55 series, else the form-printing
  // dialog over the invoice and the ones the last split created).
  // NotasDesmembradas: the keys, ";"-separated, the last split created,
  // consumed by the next print.
  std::string NotasDesmembradas;
  TDataSource dsCartaCorrecao{&cdsCartaCorrecao};
  void LigaAcoesNFe();
  void BtnNFeClick();
  void TransmiteNFeEmiteBoletos();
  void BtnEmailNFeClick();
  void BtnCopiaChaveNFeClick();
  // The correction-letter form on a new letter of the invoice, or on the letter of the grid.
  void AbreCartaCorrecao(bool Nova);
  void ImprimeNota();
  // EmiteBoletoAposFaturado "S" and the title on a boleto portfolio.
  bool BoletosAposFaturamento();

private:
  void LigaTotais();
  void LigaEnderecos();
  void LigaDeclaracaoImportacao();
  void LigaDocumentosReferenciados();
  // The item's pages "Exportação" and "Combustível" (CadNotaFiscalSaidaExportacao.cpp).
  void LigaDetalhesItem();
  std::shared_ptr<void> FDetalhesItem;
  std::shared_ptr<void> FDeclaracaoImportacao;
  std::shared_ptr<TDadosTrabalhoPedido> FDadosPedidos;
  std::shared_ptr<TCopiaPedidoNota> FCopiaPedido;
  // While an invoice is generated from orders or totalled: what it reads of
  // its operation, customer and natures, read once (CadNotaFiscalSaidaPedidos.cpp).
  std::shared_ptr<TLeiturasGeracao> FLeiturasGeracao;
  // Keeps those reads until the guard goes, unless an outer guard does.
  std::shared_ptr<void> MemorizaLeituras();
  // A new item's key: the next one taken for the generation, else the generator's.
  int ChaveNovoItem();
  void CriaItens();
  std::shared_ptr<void> FItens;
  void LigaValoresItens();
  std::shared_ptr<void> FValoresItens;
  // The items' sums kept from one totalling to the next (CadNotaFiscalSaidaTotais.cpp).
  std::shared_ptr<void> FSomasItens;
  // The batch and serial buttons and the quantity's balance check; the
  // changed item's stored product and quantity.
  void LigaLotesSeries();
  void LigaSelecaoGrade();
  int FProdutoGravadoItem = 0;
  TDecimal FQuantidadeGravadaItem;
  // The header's controls' entry and exit handlers.
  void LigaCabecalho();
  std::shared_ptr<void> FCabecalho;
  // The operation lookup's exit (CadNotaFiscalSaidaOperacao.cpp).
  void LigaOperacao();
  std::shared_ptr<void> FOperacao;
  // The item's nature, NCM and CEST (CadNotaFiscalSaidaNatureza.cpp).
  void LigaNatureza();
  std::shared_ptr<void> FNatureza;
  using TPassoTributacao = std::function<void(TValoresTributosItem&, TContextoTributacao&)>;
  TValoresTributosItem LeItemTributacao();
  void EscreveItemTributacao(const TValoresTributosItem& Lido, const TValoresTributosItem& Item);
  TContextoTributacao ContextoTributacao();
  void AplicaAoItem(const TPassoTributacao& Passo);

  void LigaAninhados();
  // The title's payment terms, installments and discount plus credit on
  // entering its field.
  TDateTime FDataAliquotaSimples = 0;
};

// The store settings the item page reads: a column, a column "S", the
// decimals of values (2 without) and of quantities (3 without).
TField& LojaNota(const char* Coluna);
bool LojaNotaSim(const char* Coluna);
int DecimaisValoresNota();
int DecimaisQtdeNota();

// Opens the form on the invoice PkNota (0: the default record, after the
// billing date's check), for the rental PkLocacao ("REMESSA" or "RETORNO")
// when not 0; answers the key the user returned (0 none, also without the
// access right).
int AbreCadNotaFiscalSaida(TComponent* Dono, int PkNota, int PkLocacao, const std::string& TipoNotaLocacao);
