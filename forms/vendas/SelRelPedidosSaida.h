#pragma once
// The sales order report selection (report group 5), printed or exported by
// the report generator with the layout chosen.
#include <string>
#include <vector>

#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelRelPedidosSaida : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelPedidosSaida(TComponent* AOwner, bool Exporta);

  TKvDbLookupComboBox *DBLCPedido, *DBLCCliente, *DBLCVendedor, *DBLCTipoPedido, *DBLCProduto, *DBLCGrupoCliente,
      *DBLCMarca, *DBLCGrupoProduto;
  TEdit* EdVendedor;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDEntregaInicial, *EDEntregaFinal, *EDCancInicial, *EDCancFinal;
  TKvCheckBox *CKComEntregaConf, *CKSemEntregaConf, *CKEmAberto, *CKAExpedir, *CKCancelado, *CKReservado,
      *CKFaturado, *CKFaturadoParcial, *CKRecebido;

  // With the delivery confirmation not in use its two boxes are hidden,
  // still passed with their ticks.
  void MostraConfirmacaoEntrega();

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelPedidosSaida(TComponent* Dono, bool Exporta);
