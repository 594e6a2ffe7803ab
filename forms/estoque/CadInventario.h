#pragma once
// The inventory count forms of own stock and of other parties' stock: the
// products of a stock with their balance and value at the date, each counted
// through the dialog of the form's mode and its lot and serial flags, its
// row read again after the dialog posted.
#include <map>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/LctoInventario.h"
#include "platform/data/DataSource.h"

class TCadInventarioBase : public TTelaGenerica {
public:
  TCadInventarioBase(TComponent* Dono, const DefinicaoTela& Definicao, bool Terceiros);
  ~TCadInventarioBase() override;

  TPanel* PLctoInventario = nullptr;
  TKvDbGrid* DBGInventario = nullptr;
  TLabel* LbDescricaoProduto = nullptr;
  TKvEditChar* ECObservacao = nullptr;
  TButton* BtnLctoInventario = nullptr;
  TButton* BtnNovaPesquisa = nullptr;
  TKvClientDataSet cdsProdutosInventario;

  // 0 quantities, 1 value, 2 both: the caption's title and the observation.
  void DefineModo(int Modo);
  int Modo() const { return FModo; }
  void Pesquisa();
  void NovaPesquisa();
  void AjustaEstoque();
  // The family box typed in the company's product code mask.
  void MascaraFamilia();
  // The selection's defaults from the store settings.
  void Padroes();
  // Leaving an operation whose first stock is not the chosen one: refused,
  // the value accepted before back.
  void ConfereOperacao(const std::string& Campo);

private:
  void Habilita(bool Lista);
  void AtualizaLinha(const TDadosContagem& Dados);
  const bool FTerceiros;
  int FModo = 0;
  TDataSource dsProdutosInventario;
  std::map<std::string, int> FOperacoes;  // the last value accepted
};

// AbreCadInventario and AbreCadInventarioTerceiros (Owner, Mode): the insert
// right on the form (another user may consent), the store settings read
// again, the form shown modally.
int AbreCadInventarioModo(const DefinicaoTela& Definicao, TComponent* Dono, int Modo);
