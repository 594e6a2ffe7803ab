#pragma once
// The incoming invoice form "Nota Fiscal de Entrada" (CadNotaFiscalEntradaTela.cpp):
// the screen of its definition over the invoice record, its nested
// datasets, what it keeps while open and its open routine.
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ApropriacoesTitulo.h"
#include "platform/net/SocketConnection.h"
#include "regras/compras/GeracaoNotaEntrada.h"
#include "regras/compras/TotaisNotaEntrada.h"

struct TDadosGeracaoEntrada;

class TCadNotaFiscalEntrada : public TTelaGenerica {
public:
  explicit TCadNotaFiscalEntrada(TComponent* Dono);

  // The purchase orders the invoice touches, "12;15;".
  std::string PedidosDaNota;
  // Set by a generation routine while it fills the invoice.
  bool NotaGeradaDePedido = false;
  // The header weights summed from the items: set on a new invoice, cleared
  // when browsing and by a weight typed (CadNotaFiscalEntradaTotais.cpp).
  bool SomaPesoBruto = false, SomaPesoLiquido = false;
  // Messages appended from the standard messages since the memo was emptied.
  std::vector<std::string> MensagensIncluidas;

  // The nested datasets of the invoice.
  TKvClientDataSet& cdsItensNota();
  TKvClientDataSet cdsEntregaPedido;
  TKvClientDataSet cdsMovtoLoteProduto;
  TKvClientDataSet cdsMovtoNumeroSerie;
  // The outgoing items each item brings back, and the selection they come from.
  TKvClientDataSet cdsItensDevolvidos;
  TKvClientDataSet cdsItensNotasSaida;
  TKvClientDataSet& cdsTitulosPagar;
  TKvClientDataSet& cdsParcelasPagar;
  TKvClientDataSet& cdsApropriacaoClassFinanceira;
  TKvClientDataSet& cdsApropriacaoCentroCustos;
  TKvClientDataSet& cdsApropriacaoAreas;
  // The title's apportionment lists on their tabs, the cost centres following the items.
  TApropriacoesTitulo Apropriacoes;
  TKvClientDataSet cdsNotasPedidoCompra;
  TKvClientDataSet cdsMudaStatusPedido;
  // The product's purchase data and the unit conversion, of DMProcedures.
  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsInformacoesProdutoCompra;
  TKvClientDataSet cdsConverteUnidadeMedida;

  // The orders of the items' delivery rows added to PedidosDaNota, each once.
  void ListaPedidosNota();
  // Any installment whose current status is not 1, open.
  bool ExistemParcelasBaixadas();
  // A column of the operation (0: the invoice's; empty without one).
  std::string ColunaOperacao(const std::string& Coluna, int Operacao = 0);
  // A return (purpose 4) or a processing return.
  bool OperacaoDevolucao(int Operacao = 0);
  // The supplier label, the held-stock customer and the purpose by the operation.
  void AplicaOperacao();
  // The data panel locked while an installment is not open.
  void TravaPainel(bool Travado);
  // The current item's defaults from its product (CadNotaFiscalEntradaItens.cpp):
  // every one, or only the empty ones.
  void CarregaInformacoesProduto(bool Sobrescreve);
  // The current item's IPI, ICMS with ST, PIS and COFINS.
  void CalculaImpostosItem();
  // The tax dialog's 51 values after its owner, in its order: read-only, show,
  // the supplier's SimplesNacional, ICMS, IPI, PIS and COFINS computed (1/0), the
  // item's total and freight, insurance, expense and discount shares, the goods
  // total (decimals as text), the ICMS calculation, FreteSeguroDespAcessBaseIpi,
  // RecalculoAutomaticoImpostos, the item's 34 tax columns from FK_ORIGEMMERCADORIA
  // to VALORCOFINS (keys as integers, 0 none) and AbateIcmsBasePisCofins (1/0).
  std::vector<TValorRotina> ValoresTributacaoItem();
  // "Tributação": the current item's taxes in the tax dialog, its answers written back while editing.
  void TributacaoItem();
  // The current item's total from its quantity and unit value (kept when typed).
  void RecalculaValorItem();
  // The items' shares of the header's values, the tax totals and the
  // invoice total; with RecalculaItens each item's value and taxes again.
  void CalculaTotaisNota(bool RecalculaItens);
  // The payable title and its installments in line with the invoice
  // (CadNotaFiscalEntradaTitulo.cpp): RegeraParcelas rebuilds them, else a
  // new total rescales them from ValorAnterior (0: the title's total).
  void GeraTituloPagar(bool RegeraParcelas, TDecimal ValorAnterior);
  // The title's values from the financial value, its condition and history defaults.
  void AtualizaValoresTitulo(const TDecimal& ValorFinanceiro);
  // With ApropEstoqueCentroCusto "S", the title's cost-centre lines made again
  // from the items' cost centres, its template cleared.
  void RateiaCentroCustoPorItens();
  // The items as the cost-centre apportionment reads them, in their order.
  std::vector<RegrasTotaisNotaEntrada::TItemCentroCusto> ItensCentroCusto();
  // The items making a title plus the header's part of the total.
  TDecimal ValorFinanceiroNota();
  // The items as the totals read them, in their order.
  std::vector<RegrasTotaisNotaEntrada::TItemTotais> ItensTotais();
  // Every item again from its product's data, overwriting (a new supplier or operation).
  void RecalculaItensDoProduto();
  // "Seleção Grade": the items' quantities per variant.
  void SelecaoGradeItens();
  // The taxable quantity and unit value typed only with a taxable unit.
  void MostraUnidadeTributavel();
  // An item is saved with its quantity not below the orders'.
  void ConfereGravacaoItem();
  // The current item's serial numbers or lots short of its stock quantity: the refusal, else empty.
  std::string RecusaLotesSeriesItem();
  // A new item needs the operation and the supplier.
  void ConfereInclusaoItem();
  // The current item, made by a generation and in edit with its copied
  // columns, completed: the product's data where empty, the stock quantity,
  // the total, the weights and the taxes.
  void CompletaItemGerado();
  // The first stock of the current item's fiscal nature (0: none).
  int EstoqueNaturezaItem();

  // "Gera Nota" / "Pedido de Compra" (CadNotaFiscalEntradaPedidos.cpp): the
  // orders chosen in the order dialog made into a new invoice.
  void GeraNotaDePedidos();
  // The new invoice filled from the order dialog's five datasets: header,
  // items with lots, serial numbers and deliveries, totals, order links and
  // the title; true when items were made.
  bool CarregaDadosPedidos();
  // The title and its installments from the orders' plans.
  void TitulosDosPedidos();
  // The title's installments as the plan makes them: zeroed, each filled
  // from its rows, then rescaled to the title's total when their sum differs.
  void ParcelasDoPlano(const std::vector<GeracaoNotaEntrada::TParcelaPlano>& Parcelas);
  // The five datasets of the generation from orders.
  TDadosGeracaoEntrada& DadosPedidos();
  // A return's outgoing items (CadNotaFiscalEntradaDevolucao.cpp): the
  // selection's dialog, and when it answers, the items and titles made
  // again from it, each item tied to the outgoing item it brings back.
  void SelecionaItensNFSaida();
  // A new invoice typed by the user: the toolbar's insertion in a row comes
  // back, which a generated invoice's save leaves off to return to browsing.
  void RetomaInclusaoEmLote();

private:
  void LigaAninhados();
  void LigaCabecalho();
  void LigaItens();
  void LigaTotais();
  void LigaTitulo();
  std::shared_ptr<void> FTitulo;
  std::shared_ptr<void> FItens;
  std::shared_ptr<TDadosGeracaoEntrada> FDadosPedidos;
  bool FRetomaInclusaoEmLote = false;
};

int AbreCadNotaFiscalEntrada(TComponent* Dono, int PkNota);

// The store's decimals of incoming quantities (3 when unset) and of unit values (2).
int CasasQtdeEntrada();
int CasasValoresEntrada();
