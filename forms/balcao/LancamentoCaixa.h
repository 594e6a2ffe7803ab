#pragma once
// "Lançamento de Caixa": the cash desk at which sales orders are received.
// LancamentoCaixa.cpp holds the opening, the desk's states and the keys,
// LancamentoCaixaPlano.cpp the orders selected and the receivable plan.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/OperacoesCaixa.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"

class TBitBtn;
class TGroupBox;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvEditDate;
class TKvEditNum;
class TKvSeguranca;

inline const char* const PerguntaAbandonaCaixa = "Deseja abandonar tela do Caixa ?";
inline const char* const PerguntaPedidosSelecionados = "Já existem pedidos selecionados. Confirma este pedido ?";
inline const char* const MensagemNenhumPedidoSelecionado = "Nenhum Pedido de Venda selecionado";
inline const char* const PerguntaRecebimentosInformados =
    "Existem parcelas com Recebimento já informados. Confirma alteração ?";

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
      cdsTitulosPagarReceber, cdsParcelasPagarReceber;
  TDataSource dsPedidosVenda{&cdsPedidosVenda}, dsTempTitulosReceber{&cdsTempTitulosReceber},
      dsTempParcelasReceber{&cdsTempParcelasReceber}, dsTempBaixas{&cdsTempBaixas};
  TOperacoesCaixa Caixa;

private:
  // LancamentoCaixa.cpp
  TBitBtn& Botao(const char* Nome) const;
  void CriaAtalhos();
  void CriaBotoesCaixa();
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

  TGroupBox* GBComplemento = nullptr;
};
