#pragma once
// The report selections of sales orders, printed by the report generator
// with the layout chosen: the orders (report group 5, also exported), the
// delivered orders (group 7), the delivery schedule (group 6) and the
// delivery movement (report SQL 209), and the deliveries still expected
// on purchase orders (report SQL 158).
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

// The order's filters the order and delivery selections share, placed in
// rows: order, customer, seller, order type, product, customer group, brand
// and product group, each with its description.
struct TFiltrosPedidoRelatorio {
  TKvDbLookupComboBox *DBLCPedido, *DBLCCliente, *DBLCVendedor, *DBLCTipoPedido, *DBLCProduto, *DBLCGrupoCliente,
      *DBLCMarca, *DBLCGrupoProduto;
  TEdit* EdVendedor;

  void PoeFiltrosPedido(TForm& Form, TDisposicao& Disposicao);
};

class TSelRelPedidosSaida : public TSelRelatorioNotas, public TFiltrosPedidoRelatorio {
  KV_CLASSE
public:
  TSelRelPedidosSaida(TComponent* AOwner, bool Exporta);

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

// The delivered orders and the delivery schedule: the issue and delivery
// periods under their group labels and the family's lookups.
class TSelRelEntregasPedidos : public TSelRelatorioNotas, public TFiltrosPedidoRelatorio {
  KV_CLASSE
public:
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDEntregaInicial, *EDEntregaFinal;

protected:
  TSelRelEntregasPedidos(TComponent* AOwner, const char* Emissao, const char* Entrega);
  std::vector<std::string> Linhas() override;
  // Under the inputs: the layouts of the report group and the buttons.
  void TerminaEntregas(TDisposicao& Disposicao, int Grupo);
};

class TSelRelPedidosSaidaComEntrega : public TSelRelEntregasPedidos {
  KV_CLASSE
public:
  explicit TSelRelPedidosSaidaComEntrega(TComponent* AOwner);

protected:
  std::string Titulo() override;
};

class TSelRelProgramacaoEntregaPedidoVenda : public TSelRelEntregasPedidos {
  KV_CLASSE
public:
  explicit TSelRelProgramacaoEntregaPedidoVenda(TComponent* AOwner);

  TKvRadioGroup* RGSituacao;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelMovtoEntregasPedidoVenda : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelMovtoEntregasPedidoVenda(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCPedido, *DBLCCliente, *DBLCSituacao, *DBLCTipoPedido, *DBLCGrupoCliente, *DBLCVendedor;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelEntregasPendentes : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelEntregasPendentes(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCFornecedor, *DBLCPedidoCompra, *DBLCTipoPedido, *DBLCCentroCusto, *DBLCProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvEditChar* EdPedidoFornecedor;

  // "Centro de Custo" editable only when the stock is appropriated by cost centre.
  void HabilitaCentroCusto();

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelPedidosSaida(TComponent* Dono, bool Exporta);
void AbreSelRelPedidosSaidaComEntrega(TComponent* Dono);
void AbreSelRelProgramacaoEntregaPedidoVenda(TComponent* Dono);
void AbreSelRelMovtoEntregasPedidoVenda(TComponent* Dono);
void AbreSelRelEntregasPendentes(TComponent* Dono);
