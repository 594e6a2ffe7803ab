#pragma once
// "Fatura Orçamentos Cancelados" (FaturaOrcManutCancelados.cpp): the return
// invoice of the customer's product for a cancelled maintenance quotation,
// saved with the link on the quotation's product row in one transaction.
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/NotasManutencaoTela.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/NotasManutencao.h"

class TKvDbLookupComboBox;

class TFaturaOrcManutCancelados : public TTelaGenerica {
public:
  explicit TFaturaOrcManutCancelados(TComponent* Dono);

  TKvSharedConnection ShCNotaSaida, ShCProcedures;
  TKvClientDataSet cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsEnderecoFaturamento, cdsEnderecoEntrega,
      cdsProdutosEmManutencao, cdsNumeroSerieItemManut, cdsLeEnderecosEntidade, cdsInformacoesProdutoNF,
      cdsAliquotaIcmsSimples, cdsBaseRetencaoPisCofins;

  // Every entry cleared, the freight type "2", the quotation lookup focused.
  void LimpaTela();
  void OrcamentoEscolhido();
  void Confirma();
  // The invoice built and saved with the product row's link; false when nothing was saved.
  bool GeraNotasOrcamento();

private:
  TKvDbLookupComboBox& Combo(const char* Campo);
  RegrasTotaisNota::TRetencoesAnteriores RetencoesAnteriores(const NotasManutencao::TNotaManutencao& Nota);
  NotasManutencao::TAliquotaSimplesManutencao FAliquotaSimples;
  TAbaNotaManutencao FAba{*this, ""};
};

void AbreFaturaOrcManutCancelados(TComponent* Dono);
