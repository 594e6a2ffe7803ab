#pragma once
// The day-by-day stock forecast of one variant: the selection of the
// product, the period and the sources, and the result with the day grid and
// its summary, the day's entries and exits, and the stock balances and late
// documents the initial balance is made of.
#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "regras/estoque/PrevisaoEstoque.h"

class TKvConfiguracaoPadraoForm;
class TKvDbGrid;
class TKvSeguranca;

// The variant, the sources ("S" or "N"), the period and the minimum stock.
struct TFiltrosPrevisaoEstoque {
  int Produto = 0;
  std::string PedCompras = "S", PedVendas = "S", Insumos = "S", ProdAcabados = "S";
  TDateTime Inicial = 0, Final = 0;
  TDecimal EstoqueMinimo;
};

class TSelConPrevisaoEstoque : public TForm {
  KV_CLASSE
public:
  explicit TSelConPrevisaoEstoque(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvConfiguracaoPadraoForm* ConfiguracaoPadrao;
  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox* DbLCBProduto;
  TKvCheckBox *CKPedidosCompra, *CKPedidosVenda, *CKConsumoInsumos, *CKProdutosAcabados;
  TButton *BtnConsulta, *BtnCancela, *BtnSalvarConfiguracoes, *BtnRestaurarConfiguracoes;

  void PreencheProduto(int Produto);
  // "Data Final menor que Data Inicial" when the final date is before the
  // initial one: the final date is refused as it is left.
  bool ConfereDataFinal();
  TFiltrosPrevisaoEstoque Filtros();
  void Consulta();
  void SalvaConfiguracoes();
};

class TConPrevisaoEstoque : public TForm {
  KV_CLASSE
public:
  explicit TConPrevisaoEstoque(TComponent* AOwner);

  TKvSharedConnection ShCConPrevisaoEstoque;
  TKvClientDataSet cdsPrevisaoEstoque, cdsSaldoEstoque, cdsFeriados, cdsPedidoCompraAtraso, cdsPedidoCompra,
      cdsPedidoVendaAtraso, cdsPedidoVenda, cdsProducaoProdAcabadoAtraso, cdsProducaoProdAcabado,
      cdsConsumoInsumoOrdProdAtraso, cdsConsumoInsumoOrdProd;
  TDataSource dsPrevisaoEstoque{&cdsPrevisaoEstoque}, dsSaldoEstoque{&cdsSaldoEstoque},
      dsPedidoCompraAtraso{&cdsPedidoCompraAtraso}, dsPedidoCompra{&cdsPedidoCompra},
      dsPedidoVendaAtraso{&cdsPedidoVendaAtraso}, dsPedidoVenda{&cdsPedidoVenda},
      dsProducaoProdAcabadoAtraso{&cdsProducaoProdAcabadoAtraso}, dsProducaoProdAcabado{&cdsProducaoProdAcabado},
      dsConsumoInsumoOrdProdAtraso{&cdsConsumoInsumoOrdProdAtraso}, dsConsumoInsumoOrdProd{&cdsConsumoInsumoOrdProd};
  TPageControl *PgPrevisao, *PgSintetico, *PgSaldoInicial;
  TTabSheet *TabSinteticoGeral, *TabDiario, *TabGerais, *TabEntradas, *TabSaidas, *TabGraficoEvolucao,
      *TabGraficoMovimento, *TabSaldoInicial;
  TKvDbGrid *GrdDiario, *GrdSaldoEstoque, *GrdPedidoCompraAtraso, *GrdPedidoCompra, *GrdPedidoVendaAtraso,
      *GrdPedidoVenda, *GrdProducaoAtraso, *GrdProducao, *GrdInsumoAtraso, *GrdInsumo;
  // The summary: stock, late documents, initial balance, the period's
  // entries and exits, final balance, minimum and the difference.
  TEdit *EdSaldoEstoque, *EdPedCompraAtraso, *EdPedVendaAtraso, *EdProducaoAtraso, *EdInsumoAtraso, *EdSaldoInicial,
      *EdEntradas, *EdPedidosCompra, *EdProducao, *EdSaidas, *EdPedidosVenda, *EdInsumos, *EdSaldoFinal,
      *EdEstoqueMinimo, *EdDiferencaMinimo;
  TButton *BtnSair;
  TFiltrosPrevisaoEstoque Filtros;

  // Balances, late documents, the days walked from the initial balance.
  void Carrega();
  // The day's documents of the tab shown, read again only for another day.
  void CarregaDia(TTabSheet& Aba);
  // Reads of each list since the form opened, by provider.
  std::map<std::string, int> Leituras;
  const PrevisaoEstoque::TResumo& Resumo() const { return FResumo; }
  TDecimal SaldoInicial() const { return FSaldoInicial; }

private:
  void Abre(TKvClientDataSet& DataSet, TDateTime Data);
  const PrevisaoEstoque::TDia* DiaDaLinha(const TClientDataSet& Linha) const;
  std::map<int, PrevisaoEstoque::TDia> FDias;
  PrevisaoEstoque::TResumo FResumo;
  TDecimal FSaldoInicial;
  TDateTime FDiaEntradas = 0, FDiaSaidas = 0;
};

void AbreSelConPrevisaoEstoque(TComponent* Dono, int Produto);
void AbreConPrevisaoEstoque(TComponent* Dono, const TFiltrosPrevisaoEstoque& Filtros);
