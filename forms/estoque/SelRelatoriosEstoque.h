#pragma once
// The stock report selections: movement, movement and balance of other
// parties' stock, balance, balance by lot, inventory register, serial-number
// entries and exits and the movement summary. Each screen's inputs become
// the "Nome=Valor" lines its layout's query reads as bound values.
#include <string>
#include <utility>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvEditDate;
class TKvRadioGroup;

// The title followed by " Rotulo: valor" for each filter chosen (a value not empty).
std::string TituloComFiltros(std::string Titulo, const std::vector<std::pair<std::string, std::string>>& Filtros);
std::string TituloMovtoEstoque(const std::string& Inicial, const std::string& Final, const std::string& Operacao);
// The balance titles: " Data: " and the base date only when it is not today.
std::string TituloSaldoEstoqueTerceiros(const std::string& Data, bool Hoje, const std::string& Marca,
                                        const std::string& Grupo);
std::string TituloSaldoEstoque(const std::string& Data, bool Hoje, const std::string& Marca, const std::string& Grupo,
                               const std::string& Grade, const std::string& Fornecedor);
std::string TituloSaldoEstoquePorLote(const std::string& Marca, const std::string& Grupo, const std::string& Grade,
                                      const std::string& Fornecedor);
std::string TituloRegistroInventario(const std::string& Data, const std::string& Estoque);
std::string TituloEntradaSaidaNumeroSerie(const std::string& Inicial, const std::string& Final);
std::string TituloResumoMvtoProdutos(bool PorOperacao, const std::string& Operacao, const std::string& Inicial,
                                     const std::string& Final);

class TSelRelMovtoEstoque : public TSelecaoRelatorioTela {
public:
  explicit TSelRelMovtoEstoque(TComponent* Dono);
  TKvEditDate *EDDataInicial, *EDDataFinal;
  TKvDbLookupComboBox *DBLCProduto, *DBLCEstoque, *DBLCGrupoProduto, *DBLCMarca, *DBLCFornecedor, *DBLCTipoProduto,
      *DBLCOpFisica;
  TKvRadioGroup* RGOrigem;
  TKvCheckBox *CKEntradas, *CKSaidas;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelMovtoEstoqueTerceiros : public TSelecaoRelatorioTela {
public:
  explicit TSelRelMovtoEstoqueTerceiros(TComponent* Dono);
  TKvEditDate *EDDataInicial, *EDDataFinal;
  TKvDbLookupComboBox *DBLCGrupoProduto, *DBLCProduto, *DBLCEstoque, *DBLCMarca, *DBLCTipoProduto, *DBLCEntidade;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelItensEstoqueTerceiros : public TSelecaoRelatorioTela {
public:
  explicit TSelRelItensEstoqueTerceiros(TComponent* Dono);
  TKvDbLookupComboBox *DBLCProduto, *DBLCEstoque, *DBLCGrupoProduto, *DBLCEntidade, *DBLCMarca, *DBLCTipoProduto;
  TKvEditDate* EDDataBase;
  TKvCheckBox *CKSaldoDisponivel, *CKSaldoZero, *CKSaldoNegativo, *CKInativos;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// What the two balance screens share: the product filters, the grid ones
// only when the store works with grids, and the three kinds of balance.
class TSelRelSaldo : public TSelecaoRelatorioTela {
public:
  TKvDbLookupComboBox *DBLCProduto, *DBLCEstoque, *DBLCTipoGrupo, *DBLCGrupoProduto, *DBLCTipoGrade,
      *DBLCAtributoGrade, *DBLCFornecedor, *DBLCMarca, *DBLCTipoProduto;
  TKvCheckBox *CKSaldoDisponivel, *CKSaldoZero, *CKSaldoNegativo;

protected:
  TSelRelSaldo(TComponent* Dono, const DefinicaoTela& Definicao);
  void CriaFiltros(const char* LookupProduto, bool EstoqueObrigatorio, const std::string& EstoqueVazio,
                   bool ComConsolidado);
  void CriaSaldos();
  std::string Grade();
};

class TSelRelSaldoEstoque : public TSelRelSaldo {
public:
  explicit TSelRelSaldoEstoque(TComponent* Dono);
  TKvEditDate* EDDataBase;
  TKvCheckBox* CKInativos;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelSaldoEstoquePorLote : public TSelRelSaldo {
public:
  explicit TSelRelSaldoEstoquePorLote(TComponent* Dono);
  TKvDbLookupComboBox* DBLCLote;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelRegistroInventario : public TSelecaoRelatorioTela {
public:
  explicit TSelRelRegistroInventario(TComponent* Dono);
  TKvDbLookupComboBox* DBLCEstoque;
  TKvEditDate* EDApuracao;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelEntradaSaidaProdutosNumeroSerie : public TSelecaoRelatorioTela {
public:
  explicit TSelRelEntradaSaidaProdutosNumeroSerie(TComponent* Dono);
  TKvEditDate *EDInicial, *EDFinal;
  TEdit* EDNumeroSerie;
  TKvDbLookupComboBox *DBLCProduto, *DBLCMarca, *DBLCEntidade;
  TKvRadioGroup* RGTipoEstoque;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelConResumoMvtoProdutos : public TSelecaoRelatorioTela {
public:
  TSelConResumoMvtoProdutos(TComponent* Dono, bool PorOperacao);
  const bool PorOperacao;
  TKvDbLookupComboBox *DBLCEstoque, *DBLCProduto, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca, *DBLCTipoProduto,
      *DBLCOpFisica;
  TKvEditDate *EDInicial, *EDFinal;
  TKvCheckBox* CKInativos;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// The summary by operation, or of entries and exits.
void AbreSelConResumoMvtoProdutos(TComponent* Dono, bool PorOperacao);
