#pragma once
// The production report selections: inputs consumed, production postings,
// production cost, a component's incidences and the production estimate.
// Each screen's inputs become the "Nome=Valor" lines its layout's query
// reads as bound values.
#include <string>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvEditDate;
class TKvEditNum;

std::string TituloInsumosConsumidos(const std::string& Periodo);
std::string TituloApontamentoProducao(const std::string& Periodo);
std::string TituloCustoProducao(const std::string& Mes);
// The stock's description box as shown: the stock's description or its empty text.
std::string TituloIncidenciasComponente(const std::string& Estoque);
std::string TituloEstimativaProducao(const std::string& Estoque);
// "Ordem de Produção - ", the emission and limit periods when given, " - Status: " and the status.
std::string TituloOrdensProducao(const std::string& Emissao, const std::string& Limite, const std::string& Status);

class TSelRelInsumosConsumidosProducao : public TSelecaoRelatorioTela {
public:
  explicit TSelRelInsumosConsumidosProducao(TComponent* Dono);
  TKvEditDate *EDConsumoInicial, *EDConsumoFinal, *EDEmissaoInicial, *EDEmissaoFinal;
  TKvDbLookupComboBox *DBLCStatus, *DBLCProduto, *DBLCInsumo, *DBLCOrdemProducao;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelProducaoEfetuada : public TSelecaoRelatorioTela {
public:
  explicit TSelRelProducaoEfetuada(TComponent* Dono);
  TKvEditDate *EDProducaoInicial, *EDProducaoFinal, *EDEmissaoInicial, *EDEmissaoFinal, *EDLimiteInicial,
      *EDLimiteFinal;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCMarca, *DBLCTipoProduto, *DBLCStatus, *DBLCFuncionario,
      *DBLCFaseProducao, *DBLCOrdemProducao;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelCustoProducao : public TSelecaoRelatorioTela {
public:
  explicit TSelRelCustoProducao(TComponent* Dono);
  TKvEditDate* EDMes;
  TKvDbLookupComboBox *DBLCProduto, *DBLCMarca, *DBLCGrupoProduto;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelIncidenciasDoComponente : public TSelecaoRelatorioTela {
public:
  explicit TSelRelIncidenciasDoComponente(TComponent* Dono);
  TKvDbLookupComboBox *DBLCComponente, *DBLCEstoque;
  TEdit* EdEstoque;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelEstimativaProducao : public TSelecaoRelatorioTela {
public:
  explicit TSelRelEstimativaProducao(TComponent* Dono);
  TKvDbLookupComboBox *DBLCProduto, *DBLCEstoque;
  TEdit* EdEstoque;
  TKvEditNum* ENQuantidade;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelOrdemProducao : public TSelecaoRelatorioTela {
public:
  explicit TSelRelOrdemProducao(TComponent* Dono);
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDLimiteInicial, *EDLimiteFinal;
  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCMarca, *DBLCTipoProduto, *DBLCStatus;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};
