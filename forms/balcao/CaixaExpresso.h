#pragma once
// "Lançamento de Caixa Expresso": the counter of one station's cash desk.
// CaixaExpresso.cpp holds the opening and the states, CaixaExpressoVenda.cpp
// the sale and its items, CaixaExpressoTributos.cpp the items' invoice data,
// CaixaExpressoRecebimento.cpp the receipt and the save in one transaction,
// CaixaExpressoPagamentos.cpp the cheque, card and return-credit payments,
// CaixaExpressoOperacoes.cpp the desk's closing, withdrawal and queries.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/BaixasCaixa.h"
#include "forms/balcao/OperacoesCaixa.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "regras/faturamento/TributacaoItem.h"

class TDisposicao;
class TGroupBox;
class TKvCheckBox;
class TKvDbEditNum;
class TKvEditChar;
class TKvEditDate;
class TKvDbGrid;
class TKvToolBarDetalhe;
class TKvDbLookupComboBox;
class TKvEditNum;
class TKvSeguranca;

inline const char* const PerguntaCancelaOperacao = "Deseja Cancelar Operação ?";
inline const char* const MensagemSemPrecoVenda = "Preço de Venda não definido para o Produto.";
inline const char* const MensagemCampoObrigatorio = "Campo Obrigatório";
inline const char* const MensagemPreenchimentoObrigatorio = "Campo de preenchimento obrigatório.";

enum class TEstadoCaixa { Fechado, Aberto, Recebendo };

class TCaixaExpresso : public TTelaGenerica {
public:
  explicit TCaixaExpresso(TComponent* Dono);
  ~TCaixaExpresso() override;

  // The open routine's checks, each raising its message.
  void Inicia();
  // The store settings read again, the billing date checked and the desk's
  // batch loaded, refused when another user opened it; false when the date
  // was not accepted.
  bool CarregaLote();
  void FormShow();

  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsDadosCaixa, cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsTitulosPagarReceber,
      cdsParcelasPagarReceber, cdsPrecoVendaProduto, cdsTempRecebtos,
      cdsAutenticacaoDigital, cdsInformacoesProdutoNF, cdsSaldoEstoqueProduto, cdsVendedores, cdsItensPorVendedor,
      cdsItensVendedorPedidoAux, cdsAliquotaIcmsSimples;
  TDataSource dsNotaFiscalSaida{&cdsNotaFiscalSaida}, dsItensNotaFiscalSaida{&cdsItensNotaFiscalSaida},
      dsTempRecebtos{&cdsTempRecebtos};
  TOperacoesCaixa Caixa;
  TBaixasCaixa Baixas;

private:
  // CaixaExpresso.cpp
  TBitBtn& Botao(const char* Nome) const;
  void CriaCaixa();
  void EntraEstado(TEstadoCaixa Estado);
  void MostraSaldo();
  void BtnAberturaClick();
  void DesfazVenda();
  void FormClose(TCloseAction& Acao);
  void TeclaForm(uint16_t& Key, TShiftState Shift);

  // CaixaExpressoVenda.cpp
  void CriaVenda();
  // The sale dropped: an empty one, which the next product starts.
  void ReabreVenda();
  TField& Venda(const char* Campo);
  void IniciaVenda();
  // False when no item may be added now (no price, or the price typed first).
  bool LePrecoVenda();
  void AdicionaItemVenda();
  void CalculaTotaisNota();
  void RateiaValoresItens(const TDecimal& Desconto);
  TDecimal TotalVenda() const;
  void AbreQuantidade();
  void SaiQuantidade();
  void SaiValorUnitario();
  void AbreCliente();
  void SaiCliente();
  void AbreVendedor();
  // The discount edits by the store's UsaDescontoCaixa.
  void HabilitaDescontos();
  void SaiVendedor();
  // The stock of the current item's product in the first posting of its
  // nature's stock operation, when the store shows it.
  void MostraSaldoEstoque();

  // CaixaExpressoTributos.cpp
  // The product's invoice data for the sale copied into the current item
  // (in edit); with Sobrescreve the groups the item already has too.
  void CarregaDadosFiscaisItem(bool Sobrescreve);
  // The quantity raised to the sale multiple of the product whose invoice
  // data were read last (the item being added).
  TDecimal AjustaMultiploVenda(const TDecimal& Quantidade);
  // At save, with a seller chosen: the seller's row and one row per item
  // with its commission, and the links of those rows to their items.
  void GeraComissaoVendedor();
  // Every item's taxes recalculated by the invoice's rules, over the
  // counter's operation (read on show) and the sale's customer.
  void RecalculaImpostosItens();
  TContextoTributacao ContextoTributacaoVenda();
  // The company's Simples rate at the sale's date, read again when the date changes.
  TDecimal AliquotaIcmsSimplesVigente();
  TOperacaoTributacao FOperacaoTributacao;
  int FClienteTributacaoLido = -1;
  TClienteTributacao FClienteTributacao;
  TDateTime FDataAliquotaSimples = -1;

  // CaixaExpressoOperacoes.cpp
  void CriaOperacoes();
  void BtnFechamentoClick();
  void BtnSangriaClick();
  // The withdrawal limit reached: asked whether to withdraw now; true when
  // the receipt must wait (still reached and the store demands it).
  bool SangriaPendente();
  void LancamentoCaixa(int IndiceMovimento, const char* Caption);
  void BtnMovimentoClick();
  void BtnSaldosClick();
  // The pending titles received, then the withdrawal limit checked.
  void BtnPendentesClick();
  void FocaProdutoSePuder();

  // CaixaExpressoRecebimento.cpp
  void CriaRecebimento();
  void BtnRecebimentoClick();
  void PreparaRecebimento(int TipoPagamento);
  TDecimal TotalRecebido() const;
  void ValidaValorPago(bool& Valido);
  void ExcluiuRecebimento();
  void IncluiRecebimento(const TDecimal& Valor);
  void BtnConfirmaClick();
  void ImprimeVenda(int Nota);
  // The whole sale in one server transaction; false, its settlements and
  // movements dropped and the sale back as it was, when it was not saved.
  bool GravaVenda();
  void AutenticaVenda(int Nota);
  void GeraTituloReceber();
  void GeraBaixasRecebimento();
  void RetornaParaVenda(bool AposGravarOuCancelar);
  // Settles the payments after a value or a detail group: the open amount, the focus.
  void AposIncluirRecebimento();

  // CaixaExpressoPagamentos.cpp
  // The detail groups of cheques, cards and return credits beside the money's.
  void CriaGruposPagamento(TDisposicao& D);
  // The return credit chosen before receiving, in the sale area.
  void CriaCreditoInicial(TDisposicao& D);
  // The chosen kind's group in front, the other groups cleared and disabled.
  void MostraGrupoPagamento();
  // The cheque's short layout when the store takes only bank, number and date.
  void AjustaLayoutCheque();
  // The kind's detail group is filled before the payment joins the list.
  bool PagamentoComGrupo(int Tipo) const;
  void ValidaBomPara(bool& Valido);
  // The payment of the value typed and its detail group joins the list;
  // false when the kind takes no group (the focus then stays where it goes).
  bool IncluiPagamentoDoGrupo();
  // The chosen kind's detail fields into the payment row being appended.
  void PreencheDetalhesPagamento(int Tipo);
  void LimpaGruposPagamento();
  void EscolheCredito();
  void ValidaCredito(bool& Valido);
  void EscolheCreditoInicial();
  void CancelaCreditoInicial();
  void BtnDevolucaoClick();
  // The credits' display: the credits taken against the sale.
  void AtualizaCredito();
  // The current payment row as its settlement's control reads it.
  TPagamentoCaixa PagamentoAtual();
  int FCreditoInicial = 0, FCopiaCreditoInicial = 0;
  TDecimal FTotalCredito, FCreditoExcluido;
  TGroupBox *GBComplemento = nullptr, *GBCheques = nullptr, *GBCartao = nullptr, *GBCredito = nullptr;
  TKvDbLookupComboBox *DbLCBBanco = nullptr, *DBLCBEmitenteCheque = nullptr, *DbLCBAdmCartao = nullptr,
                      *DBLCBCredito = nullptr, *DbLCBCreditoInicial = nullptr;
  TKvEditChar *ECAgencia = nullptr, *ECConta = nullptr, *ECNumeroCheque = nullptr, *ECEmitente = nullptr,
              *ECObservacao = nullptr, *ECAprovacaoCartao = nullptr;
  TKvEditDate *EDEmissaoCheque = nullptr, *EDDataParaDeposito = nullptr;
  TKvEditNum* ENParcCartao = nullptr;
  TKvCheckBox* CBParcPelaAdm = nullptr;
  TEdit *ENTotalCredito = nullptr, *ENSaldoCredito = nullptr, *EDDataCredito = nullptr,
        *EDDataCreditoInicial = nullptr, *ECIdentificacaoInicial = nullptr;

  int FPkCaixa = 0;
  TEstadoCaixa FEstado = TEstadoCaixa::Fechado;
  bool FAdicionandoItem = false;
  bool FSomandoItens = false;  // the items' scrolls of a recomputation show no stock
  bool FAutenticacaoDigital = false;  // the station's series is of model 22
  TKvSeguranca* Seguranca = nullptr;
  TPanel *PBotoesCaixa = nullptr, *PVenda = nullptr, *PCaixa = nullptr;
  TMemo* ECStatusCaixa = nullptr;
  TEdit *ENSaldoCaixa = nullptr, *ECDescricaoProduto = nullptr, *ENTotalVenda = nullptr, *ENTroco = nullptr,
        *ENSaldoEstoque = nullptr;
  TLabel* LbTroco = nullptr;
  TKvDbLookupComboBox *DBLCBCodProduto = nullptr, *DbLCBTipoRecebimento = nullptr, *DbLCBCliente = nullptr,
                      *DBLCBVendedorUnico = nullptr;
  TKvEditNum *ENQuantidade = nullptr, *ENValorUnitario = nullptr, *ENValorPago = nullptr;
  TKvDbGrid *dbGItensPedido = nullptr, *DbGTiposRecebimento = nullptr;
  TKvToolBarDetalhe *TBarDItensPedido = nullptr, *TBarRecebimento = nullptr;
  int FItensAntesExclusao = -1;
  TKvDbEditNum *DBENPercDesconto = nullptr, *DBENValorDesconto = nullptr;
  TBitBtn* BtnRecebimento = nullptr;
};
