#pragma once
// The quotation query: the selection of the filters and the query form of
// the quotations with their totals and the items of the current one.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;
class TDBMemo;

// The keys (0 any), the periods (the empty date leaves a side open), the
// flags "S"/"N" of the consolidation and of the four situations, and the
// part of the description (empty any).
struct TFiltrosOrcamento {
  int Orcamento = 0, Operacao = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, ValidadeInicial = 0, ValidadeFinal = 0;
  int Vendedor = 0, Cliente = 0, TipoOrcamento = 0, Produto = 0, CondicaoPagamento = 0;
  std::string Consolidado = "N", EmAberto = "S", Cancelado = "S", ComPedidoParcial = "S", ComPedido = "S";
  std::string DescricaoProduto;
};

class TSelConsultaOrcamento : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaOrcamento(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCOrcamento;
  TKvDbLookupComboBox* DBLCOperacao;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCTipoOrcamento;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCCondicaoPagamento;
  TKvEditDate* EDEmissaoInicial;
  TKvEditDate* EDEmissaoFinal;
  TKvEditDate* EDValidadeInicial;
  TKvEditDate* EDValidadeFinal;
  TKvEditChar* EdDescricaoProduto;
  TKvCheckBox* CKConsolidado;
  TKvCheckBox* CKEmAberto;
  TKvCheckBox* CKCancelado;
  TKvCheckBox* CKComPedidoParcial;
  TKvCheckBox* CKComPedido;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, "Consolidado" only for a company of a
  // group, and the user's seller when the sales are filtered by seller.
  void AplicaDireitos();
  TFiltrosOrcamento Filtros();
  void Consulta();
};

class TConOrcamento : public TForm {
  KV_CLASSE
public:
  explicit TConOrcamento(TComponent* AOwner);

  TKvSharedConnection ShCConOrcamentos;
  // The quotations read PacoteConsulta at a time as the grid moves on,
  // each with the totals of them all, summed by the server.
  TKvClientDataSet cdsConOrcamento, cdsConOrcamentoItens;
  TDataSource dsOrcamentos{&cdsConOrcamento}, dsItens{&cdsConOrcamentoItens};
  TKvDbGrid* GrdOrcamentos;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TLabel* LbTotais;
  TButton* BtnOrcamento;
  TButton* BtnSair;
  TFiltrosOrcamento Filtros;

  // The first packet of quotations, the totals of them all and the items of the first one.
  void Carrega();
  void CarregaItens();
  void AbreOrcamento();
};

void AbreSelConsultaOrcamento(TComponent* Dono);
void AbreConOrcamento(TComponent* Dono, const TFiltrosOrcamento& Filtros);
