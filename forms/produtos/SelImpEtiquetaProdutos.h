#pragma once
// Product labels: a list of grid items with their label counts, printed in
// a chosen layout through the label generator with the data of each item
// (two sale tables' prices for a customer), and, after the print, the
// labelled quantities posted into stock as entries.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/data/MudancaCampo.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvConfiguracaoPadraoForm;

// One label request of a caller: which grid item, how many labels.
struct TRecEtiquetasCodBarra {
  int PkGradeProduto = 0;
  std::string CodigoProduto;
  std::string DescricaoProduto;
  long double Quantidade = 0;
  std::string Obs;
};

class TSelImpEtiquetaProdutos : public TForm {
  KV_CLASSE
public:
  explicit TSelImpEtiquetaProdutos(TComponent* AOwner);
  ~TSelImpEtiquetaProdutos() override;

  TKvSharedConnection ShCImpressaoEtiquetas;
  TKvClientDataSet cdsSelecaoEtiquetas, cdsImpressaoEtiquetas, cdsCadLctoEstoque;
  TDataSource dsSelecaoEtiquetas;
  TPanel *PnlLista, *PnlConfiguracao;
  TKvToolBarDetalhe* KvToolBarDetalhe;
  TKvDbLookupComboBox* DBLCGradeProduto;
  TEdit *EdDescricaoAlternativa, *EdDescricao;
  TKvDbEditNum* DBEQuantidade;
  TKvDbEditChar* DBEObs;
  TKvDbGrid* DBGEtiquetas;
  TKvDbLookupComboBox *DbLCBConfiguracaoEtiquetas, *DBLCTabelaPreco1, *DBLCTabelaPreco2, *DBLCCliente;
  TKvEditNum* EdSaltar;
  TKvEditChar* EdObservacaoPadrao;
  TButton *BtnImprime, *BtnSelecaoGrade, *BtnAlteraQuantidades, *BtnLimpar, *BtnSalvarConfiguracoes,
      *BtnRestaurarConfiguracoes, *BtnFechar;
  TKvConfiguracaoPadraoForm* ConfiguracaoPadrao;
  // The product the form was opened for (0 none).
  int PkProduto = 0;

  // One posted row per request.
  void AdicionaEtiquetas(const std::vector<TRecEtiquetasCodBarra>& Etiquetas);
  // The saved defaults, then the settings' two price tables.
  void AplicaPadroes();
  // "Imprime": the labels, then the stock question.
  void Imprime();
  // One entry per row of quantity other than 0, in one transaction.
  bool LancaEstoque();
  // The grid quantity dialog for the product and its answer merged.
  void SelecaoGrade(int Produto);
  void AlteraQuantidades();
  void Limpar();
  void SalvarConfiguracoes();

private:
  void CriaDataSets();
  void CriaLista();
  void CriaConfiguracao();
  void MostraDescricoes();
  void EstadoLista(bool Edicao);
  void AbreDadosEtiqueta(int PkGradeProduto);
  std::unique_ptr<TMudancaCampo> FMudancaGrade;
};

// Nothing without the access right on the form.
void AbreSelImpEtiquetaProdutos(TComponent* Dono, const std::vector<TRecEtiquetasCodBarra>& Etiquetas,
                                int PkProduto);
