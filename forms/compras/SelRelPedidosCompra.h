#pragma once
// The report selections of purchasing, printed by the report generator with
// the layout chosen: purchase requisitions (report 32), purchase quotations
// (group 21), the delivery
// schedule (group 9) and the deliveries made (group 10) of purchase orders,
// their products by cost centre (report 125, or 69 by level), the orders
// (group 8, also exported), and the orders' summaries by product group and
// grid (report 82) and by product group (report 81).
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

// The order's filters the order selections share, placed in rows: order,
// supplier, order type, cost centre and product, each with its description.
struct TFiltrosPedidoCompraRelatorio {
  TKvDbLookupComboBox *DBLCPedidoCompra, *DBLCFornecedor, *DBLCTipoPedido, *DBLCCentroCusto, *DBLCProduto;
  TKvEditChar* EdPedidoFornecedor;

  // The five boxes, then "Pedido do Fornecedor" in its row.
  void PoeFiltrosPedidoCompra(TForm& Form, TDisposicao& Disposicao);
};

// The five situation boxes of the summaries, all ticked.
struct TSituacoesPedidoCompra {
  TKvCheckBox *CKEmAberto, *CKExpedir, *CKCancelado, *CKFaturado, *CKFaturadoParcial;

  void PoeSituacoes(TForm& Form, TDisposicao& Disposicao);
  std::vector<std::string> Linhas() const;
};

class TSelRelRequisicaoCompra : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelRequisicaoCompra(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCProduto, *DBLCComprador;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDLimiteInicial, *EDLimiteFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// The purchase quotations (report group 21).
class TSelRelCotacao : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelCotacao(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCBCotacao, *DBLCBComprador, *DBLCBFornecedor, *DbLCBProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDLimiteInicial, *EDLimiteFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelProgramacaoEntregaPedidoCompra : public TSelRelatorioNotas, public TFiltrosPedidoCompraRelatorio {
  KV_CLASSE
public:
  explicit TSelRelProgramacaoEntregaPedidoCompra(TComponent* AOwner);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDEntregaInicial, *EDEntregaFinal;
  TKvRadioGroup* RGSituacao;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelPedidosCompraComEntrega : public TSelRelatorioNotas, public TFiltrosPedidoCompraRelatorio {
  KV_CLASSE
public:
  explicit TSelRelPedidosCompraComEntrega(TComponent* AOwner);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// Mode "S": by level, with "Inclui Último Nível"; mode "N" without it.
class TSelRelPedidosEntradaCentroCusto : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelPedidosEntradaCentroCusto(TComponent* AOwner, const std::string& Modo);

  TKvDbLookupComboBox *DBLCSituacao, *DBLCFornecedor, *DBLCTipoPedido, *DBLCCentroCusto, *DBLCProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvCheckBox* CKIncluiUltimoNivel;
  bool PorNivel;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelPedidosEntrada : public TSelRelatorioNotas, public TFiltrosPedidoCompraRelatorio {
  KV_CLASSE
public:
  TSelRelPedidosEntrada(TComponent* AOwner, bool Exporta);

  TKvDbLookupComboBox *DBLCSituacao, *DBLCOrdemProducao, *DBLCGrupoFornecedor, *DBLCMarca, *DBLCGrupoProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelConPedidoCompraPorGrupoGrade : public TSelRelatorioNotas, public TSituacoesPedidoCompra {
  KV_CLASSE
public:
  explicit TSelConPedidoCompraPorGrupoGrade(TComponent* AOwner);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvCheckBox* CKIncluiInativos;
  TKvDbLookupComboBox *DBLCProduto, *DBLCTipoGrade, *DBLCAtributo, *DBLCTipoProduto, *DBLCTipoGrupo,
      *DBLCGrupoProduto, *DBLCMarca, *DBLCFornecedor, *DBLCCentroCusto;
  TKvEditChar* EdPedidoFornecedor;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelConPedidoCompraPorGrupo : public TSelRelatorioNotas, public TSituacoesPedidoCompra {
  KV_CLASSE
public:
  explicit TSelConPedidoCompraPorGrupo(TComponent* AOwner);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvDbLookupComboBox *DBLCPedidoCompra, *DBLCTipoProduto, *DBLCTipoGrupo, *DBLCGrupoProduto, *DBLCMarca,
      *DBLCFornecedor, *DBLCProduto, *DBLCCentroCusto;
  TKvEditChar* EdPedidoFornecedor;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelRequisicaoCompra(TComponent* Dono);
void AbreSelRelCotacao(TComponent* Dono);
void AbreSelRelProgramacaoEntregaPedidoCompra(TComponent* Dono);
void AbreSelRelPedidosCompraComEntrega(TComponent* Dono);
void AbreSelRelPedidosEntradaCentroCusto(TComponent* Dono, const std::string& Modo);
void AbreSelRelPedidosEntrada(TComponent* Dono, bool Exporta);
void AbreSelConPedidoCompraPorGrupoGrade(TComponent* Dono);
void AbreSelConPedidoCompraPorGrupo(TComponent* Dono);
