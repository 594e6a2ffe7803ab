#pragma once
// The material requisition query and report: the selection of the filters,
// the query form of the requisitions with the items of the current one, and
// the report selection printed by the report generator.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/SelRelatoriosNotas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

// The keys (0 any), the issue period (the empty date leaves a side open)
// and the consolidation "S" or "N".
struct TFiltrosRequisicao {
  int Requisicao = 0, Funcionario = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0;
  int Produto = 0;
  std::string Consolidado = "N";
};

class TSelConRequisicao : public TForm {
  KV_CLASSE
public:
  explicit TSelConRequisicao(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvDbLookupComboBox *DBLCProduto, *DBLCRequisicao, *DBLCFuncionario;
  TKvCheckBox* CKConsolidado;
  TButton *BtnConsulta, *BtnCancela;

  // The user's component rights, "Consolidado" only for a company of a group.
  void AplicaDireitos();
  TFiltrosRequisicao Filtros();
  void Consulta();
};

class TConRequisicao : public TForm {
  KV_CLASSE
public:
  explicit TConRequisicao(TComponent* AOwner);

  TKvSharedConnection ShCConRequisicao;
  TKvClientDataSet cdsRequisicao, cdsItensRequisicao;
  TDataSource dsRequisicao{&cdsRequisicao}, dsItens{&cdsItensRequisicao};
  TKvDbGrid *GrdRequisicao, *GrdItens;
  TButton *BtnRequisicao, *BtnSair;
  TFiltrosRequisicao Filtros;

  void Carrega();
  void CarregaItens();
  // "Requisição" and the double click: the registration on the current one.
  void AbreRequisicao();
};

class TSelRelRequisicao : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelRequisicao(TComponent* AOwner);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvDbLookupComboBox *DBLCProduto, *DBLCRequisicao, *DBLCFuncionario;

protected:
  std::unique_ptr<TCodigoDigitado> FRequisicao;
  // The requisition typed is a number of the company's requisitions.
  bool ValidaSelecao() override;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelConRequisicao(TComponent* Dono);
void AbreConRequisicao(TComponent* Dono, const TFiltrosRequisicao& Filtros);
void AbreSelRelRequisicao(TComponent* Dono);
