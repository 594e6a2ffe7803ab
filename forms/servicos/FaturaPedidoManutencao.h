#pragma once
// "Fatura Pedidos de Manutenção" (FaturaPedidoManutencao.cpp): a maintenance
// order's return, sale and service invoices, each chosen by its box, saved
// with the links on the order's product row in one server transaction.
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/NotasManutencaoTela.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/NotasManutencao.h"

class TKvDbLookupComboBox;

class TFaturaPedidoManutencao : public TTelaGenerica {
public:
  explicit TFaturaPedidoManutencao(TComponent* Dono);

  TKvSharedConnection ShCNotaSaida, ShCPedido, ShCProcedures;
  TKvClientDataSet cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsEnderecoFaturamento, cdsEnderecoEntrega,
      cdsProdutosEmManutencao, cdsNumeroSerieItemManut, cdsPedido, cdsItensPedido, cdsLeEnderecosEntidade,
      cdsInformacoesProdutoNF, cdsAliquotaIcmsSimples, cdsRetencoesAnterioresNFS;

  // The order lookup, the memo and the three boxes' entries cleared, the order lookup focused.
  void LimpaTela();
  // The chosen order's description, and the boxes of the invoices it still lacks.
  void PedidoEscolhido();
  // A box checked enables its tab, unchecked disables and clears it.
  void CaixaMudou(const char* Caixa);
  void Confirma();
  // The checked invoices built and saved with the product row's links; false when nothing was saved.
  bool GeraNotasPedido();

private:
  TKvDbLookupComboBox& Combo(const char* Campo);
  TAbaNotaManutencao& Aba(const char* Caixa);
  RegrasTotaisNota::TRetencoesAnteriores RetencoesAnteriores(const NotasManutencao::TNotaManutencao& Nota);
  NotasManutencao::TAliquotaSimplesManutencao FAliquotaSimples;
  TAbaNotaManutencao FRemessa{*this, "Remessa"}, FVenda{*this, "Venda"}, FServico{*this, "Servico"};
};

void AbreFaturaPedidoManutencao(TComponent* Dono);
