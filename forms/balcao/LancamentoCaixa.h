#pragma once
// "Lançamento de Caixa": the cash desk at which sales orders are received.
// LancamentoCaixa.cpp holds the opening, the desk's states, its cash
// operations (OperacoesCaixa) and the keys,
// LancamentoCaixaPlano.cpp the orders selected and the receivable plan,
// LancamentoCaixaPagamentos.cpp the payments entered per installment,
// LancamentoCaixaConfirma.cpp the receipt written in one transaction.
#include <map>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/BaixasCaixa.h"
#include "forms/balcao/OperacoesCaixa.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"

class TBitBtn;
class TGroupBox;
class TKvDbCheckBox;
class TKvDbEditChar;
class TKvDbEditDate;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvEditDate;
class TKvEditNum;
class TKvSeguranca;
class TKvToolBarDetalhe;

inline const char* const PerguntaAbandonaCaixa = "Deseja abandonar tela do Caixa ?";
inline const char* const PerguntaPedidosSelecionados = "Já existem pedidos selecionados. Confirma este pedido ?";
inline const char* const MensagemNenhumPedidoSelecionado = "Nenhum Pedido de Venda selecionado";
inline const char* const PerguntaRecebimentosInformados =
    "Existem parcelas com Recebimento já informados. Confirma alteração ?";
inline const char* const PerguntaTudoPendente = "Efetua este recebimento integralmente como Pendente ?";
inline const char* const MensagemParcelamentoIndefinido = "Parcelamento não definido";
inline const char* const MensagemRecebimentosPosteriores =
    "Existem recebimento de parcelas posteriores a esta, deve-se primeiro exluir as posteriores";
inline const char* const MensagemEmissaoChequeAnterior =
    "A data de emissão do cheque não pode ser inferior a data de recebimento.";
inline const char* const PerguntaRestantesCartao = "Efetua o recebimento das parcelas restantes com Cartão ?";
inline const char* const PerguntaRestantesBoleto =
    "Efetua o recebimento das parcelas restantes com Boleto Bancário/Duplicata ?";
inline const char* const MensagemRecebimentoNaoRealizado = "Recebimento não realizado.";
inline const char* const MensagemValoresEmAberto =
    "Recebimento não pode ser concluido, pois ainda encontram-se valores em aberto.";
inline const char* const PerguntaEntregaPosterior = "Efetua entrega posterior ?";
inline const char* const TextoGerandoNotaFiscal = "Gerando Nota Fiscal.";
inline const char* const MensagemNotasNaoGeradas = "As Notas Fiscais dos Pedidos não foram geradas.";
inline std::string MensagemPedidoNaoRecebivel(const std::string& Numero) {
  return "O Pedido " + Numero + " não pode mais ser recebido.";
}
inline const char* const MensagemImpressaoNaoRealizada =
    "Recebimento concluído, mas a impressão da Nota Fiscal não foi realizada: ";

class TLancamentoCaixa : public TTelaGenerica {
public:
  explicit TLancamentoCaixa(TComponent* Dono);
  ~TLancamentoCaixa() override;

  // The desk's data with its checks, each raising its message, and the caption.
  void CarregaDadosCaixa();
  // The desk's open batch, refused when another user opened it.
  void CarregaLoteCaixa();
  // The four in-memory datasets created again, empty.
  void RecriaTemporarios();
  void AplicaDireitos();
  void FormShow();

  TKvClientDataSet cdsDadosCaixa, cdsPedidosVenda, cdsTempTitulosReceber, cdsTempParcelasReceber, cdsTempBaixas,
      cdsTitulosPagarReceber, cdsParcelasPagarReceber, cdsAtualizaPedidos, cdsAtualizaItensPedido,
      cdsProcRecalculaComissoes, cdsProcGeraNotasSaidaPedido, cdsCalculaMensagens, cdsAutenticacaoDigital,
      cdsPedidosPorMovimentoCaixa;
  TDataSource dsPedidosVenda{&cdsPedidosVenda}, dsTempTitulosReceber{&cdsTempTitulosReceber},
      dsTempParcelasReceber{&cdsTempParcelasReceber}, dsTempBaixas{&cdsTempBaixas};
  TOperacoesCaixa Caixa;
  TBaixasCaixa Baixas;

private:
  // LancamentoCaixa.cpp
  TBitBtn& Botao(const char* Nome) const;
  void CriaAtalhos();
  void CriaBotoesCaixa();
  // The desk's operations on its batch, each by its button.
  void CriaOperacoesCaixa();
  void MostraSaldoCaixa();
  void BtnPendentesClick();
  void MostraSituacaoCaixa(bool Aberto);
  void MostraCaixaAberto();
  void MostraCaixaFechado();
  void AjustaBotoesCaixa(bool Recebendo);
  void FocaInicioCaixa();
  // The limit of money reached: asked whether to withdraw; true when the receipt must wait.
  bool SangriaPendente();
  void TeclaForm(uint16_t& Key, TShiftState Shift);
  void AbreAtalho(const char* Rotina, const std::vector<int>& Argumentos);

  // LancamentoCaixaPlano.cpp
  void CriaSelecao();
  void CriaPlano();
  void CriaTemporariosPlano();
  TDecimal Valor(TClientDataSet& D, const char* Campo) const;
  void EscolheuPedido();
  void AdicionaPedidoSelecionado();
  void MostraPedidosSelecionados();
  void LimpaPedidosSelecionados();
  void SelecionaVariosPedidos();
  void BtnPedidosClick();
  void BtnGeraPedidoClick();
  void BtnRecebimentoClick();
  void IniciaRecebimento();
  void SaiCondicaoPagamento();
  // Asked first when payments exist; false when the user keeps the plan.
  bool RefazParcelamento();
  void CalculaParcelamento();
  void GeraTituloPedido(const TDecimal& Cota);
  void AcumulaParcelas();
  void BtnParcelasClick();
  void RetornaParaSelecao();
  void BtnCancelaClick();

  // LancamentoCaixaPagamentos.cpp
  void CriaPagamentos(TWinControl& Area, int Topo);
  TField& Baixa(const char* Campo);
  int TipoRecebimentoAtual() const;
  bool LocalizaParcela(int Numero);
  bool ParcelaQuitada(int Numero);
  int ProximaParcelaNova();
  void AposIncluirRecebimento();
  void PreencheRecebimentoParcela();
  void EscolheuTipoRecebimento();
  void MostraGrupoTipoRecebimento(int Tipo);
  void LimpaCamposRecebimento(int Tipo);
  void ValidaValorParcela(bool& Valido);
  void EntraValorRecebido();
  void ValidaValorRecebido(bool& Valido);
  void SaiValorRecebido();
  void ValidaEmissaoCheque(bool& Valido);
  void ValidaDataParaDeposito(bool& Valido);
  void SaiDataParaDeposito();
  void EscolheuCredito();
  void ValidaCredito(bool& Valido);
  bool GravouRecebimento();
  void SomaRecebidoParcela(int Parcela);
  void SomaTodasParcelas();
  void RecebeParcelasRestantes();
  void EsqueceUltimoRecebimento();

  // LancamentoCaixaConfirma.cpp
  void CriaConfirmacao();
  void BtnConfirmaClick();
  bool VerificaRecebimentoCompleto();
  // The receipt written in one server transaction; false, the form as it
  // was, when anything failed (shown).
  bool ConcluiRecebimento();
  void DesfazRecebimento(int MarcaTitulos, const TDecimal& Saldo);
  void ConfereSePodemSerRecebidos();
  void AtualizaPedidosRecebidos();
  void RecalculaComissoesPedidos();
  void GeraNotasPedidos();
  void AtualizaHistoricoTitulos();
  void AtualizaParcelasTitulos();
  void GeraBaixasRecebimento();
  // The current payment row's paid installments, one per title; answers their documents.
  std::string GeraParcelasPagas(int Parcela, const TDecimal& Valor);
  TPagamentoCaixa PagamentoRecebido();
  void GravaMovimentoRecebimento(int Tipo, const TDecimal& Valor, int Parcela, int Baixa);
  std::string NumerosPedidosSelecionados();
  void ImprimeNotasRecebimento();
  static void Aplica(TKvClientDataSet& D);

  bool FGeraNotasAgora = false, FRetendo = false;
  int FNumeroRecebimento = 0;
  std::string FChavesNotas, FNumerosNotas;  // each value followed by ";"
  std::map<int, TDecimal> FPagoParcela;     // by the title's installment key

  int FPkCaixa = 0;
  bool FCaixaAberto = false, FRecebendo = false;
  bool FAdicionandoGerados = false;
  bool FAutenticacaoDigital = false;  // the station's series is of model 22
  TKvSeguranca* Seguranca = nullptr;
  TPanel *TBAtalhos = nullptr, *PSelecao = nullptr, *PCaixa = nullptr, *Panel1 = nullptr;
  TMemo* ECStatusCaixa = nullptr;
  TEdit *ECPedidos = nullptr, *ENSaldoCaixa = nullptr;
  TKvEditNum* ENValorOriginal = nullptr;
  TKvEditDate* EDDataEmissao = nullptr;
  TKvDbLookupComboBox *DbLCBPedidos = nullptr, *DbLCBCondicaoPagamento = nullptr;
  TKvDbEditNum *dbENQuantidadeParcelas = nullptr, *dbENDesconto = nullptr, *DBENValorDesconto = nullptr,
               *dbENValorParcelamento = nullptr;
  TKvDbGrid* DBGParcelas = nullptr;
  std::string FCondicaoNaEntrada;

  // The values the last saved payment leaves for the next row.
  struct TUltimoRecebimento {
    int Parcela = 0, Tipo = 0, Banco = 0, Entidade = 0, AdmCartao = 0;
    std::string Agencia, Conta, Emitente, Cheque, Aprovacao;
  };
  TUltimoRecebimento FUltimo;
  TDecimal FValorEmAberto;
  int FParcelaNova = 0;
  std::string FTextoParcelaEntrada, FTextoEmitenteEntrada;
  TKvToolBarDetalhe* TBarRecebimento = nullptr;
  TGroupBox *GBComplemento = nullptr, *GBDinheiro = nullptr, *GBCheques = nullptr, *GBCartao = nullptr,
            *GBCredito = nullptr;
  TKvDbLookupComboBox *DbLCBParcela = nullptr, *DbLCBTipoRecebimento = nullptr, *DbLCBBanco = nullptr,
                      *DBLCBEmitenteCheque = nullptr, *DbLCBAdmCartao = nullptr, *DBLCBCredito = nullptr;
  TKvDbEditNum *DbENValorParcela = nullptr, *DbENValorRecebidoGrande = nullptr, *DbENValorTroco = nullptr,
               *DBENParcCartao = nullptr;
  TKvDbEditChar *DbECAgencia = nullptr, *DbECConta = nullptr, *DbECCheque = nullptr, *DbECEmitente = nullptr,
                *DbECObservacao = nullptr, *DbECAprovacao = nullptr;
  TKvDbEditDate *DbEDEmissaoCheque = nullptr, *DbEDDataParaDeposito = nullptr;
  TKvDbCheckBox* DBCKParcPelaAdm = nullptr;
  TEdit* EDDataCredito = nullptr;
  TKvDbGrid* DBGRecebimentos = nullptr;
};
