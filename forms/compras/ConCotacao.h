#pragma once
// The quotation query: the selection of the filters and the form of the
// quotations with, per item, the suppliers' answers and, per supplier row,
// its answers per item.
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
class TKvPageControl;
class TKvSeguranca;
class TTabSheet;

// The keys (0 any), the periods (the empty date leaves a side open), the
// consolidation flag "S"/"N" and the part of the description.
struct TFiltrosCotacao {
  int Cotacao = 0, Comprador = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, LimiteInicial = 0, LimiteFinal = 0;
  int Fornecedor = 0, Produto = 0;
  std::string Consolidado = "N", DescricaoProduto;
};

class TSelConCotacao : public TForm {
  KV_CLASSE
public:
  explicit TSelConCotacao(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCCotacao, *DBLCComprador, *DBLCFornecedor, *DBLCProduto;
  TKvEditChar* EdDescricaoProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDLimiteInicial, *EDLimiteFinal;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosCotacao Filtros();
  void Consulta();
};

class TConCotacao : public TForm {
  KV_CLASSE
public:
  explicit TConCotacao(TComponent* AOwner);

  TKvSharedConnection ShCConCotacao;
  TKvClientDataSet cdsCotacao, cdsItensCotacao, cdsFornecedorItens, cdsFornecedorCotacao, cdsItensFornecedor;
  TDataSource dsCotacao{&cdsCotacao}, dsItensCotacao{&cdsItensCotacao}, dsFornecedorItens{&cdsFornecedorItens},
      dsFornecedorCotacao{&cdsFornecedorCotacao}, dsItensFornecedor{&cdsItensFornecedor};
  TKvDbGrid *GrdCotacao, *GrdItens, *GrdFornecedorItens, *GrdFornecedores, *GrdItensFornecedor;
  TKvPageControl* PCCotacao;
  TTabSheet *TabProdutos, *TabFornecedores;
  TButton *BtnCotacao, *BtnFornecedor, *BtnProduto, *BtnSair;
  TFiltrosCotacao Filtros;

  void Carrega();
  // The items and supplier rows of the current quotation.
  void CarregaDetalhes();
  void CarregaRespostasDoItem();
  void CarregaItensDoFornecedor();
  void AbreCotacao();
  void AbreFornecedor();
  void AbreProduto();
};

void AbreSelConCotacao(TComponent* Dono);
void AbreConCotacao(TComponent* Dono, const TFiltrosCotacao& Filtros);
