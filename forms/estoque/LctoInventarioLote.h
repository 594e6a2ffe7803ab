#pragma once
// The lot count dialogs: each lot of the product with a balance in the stock
// is counted in the grid, their sum is the counted quantity, and "&Confirma"
// posts the movement with one lot row per lot counted other than its balance.
#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/estoque/LctoInventario.h"
#include "platform/data/DataSource.h"

class TLctoInventarioLotes : public TLctoInventarioContagem {
  KV_CLASSE
public:
  ~TLctoInventarioLotes() override;

  TKvDbGrid* DBGLoteProduto = nullptr;
  TCheckBox* CBIgnorarZerados = nullptr;
  TCheckBox* CBIgnoraLotesVencidos = nullptr;
  TButton* BtnQuantidadeLote = nullptr;
  TButton* BtnCriaLote = nullptr;
  // In memory: the lots with their counted quantity and quantity to post.
  TKvClientDataSet cdsLoteProduto;

  // The lots as counted so far, shown or not.
  const std::vector<ContagemInventario::TLoteContado>& Lotes() const { return FLotes; }

protected:
  TLctoInventarioLotes(TComponent* AOwner, const TDadosContagem& Dados, const std::string& Nome,
                       const std::string& Caption, bool ComValor);
  // The movement's lot rows added to cdsMovtoLoteProduto.
  void AdicionaLinhasLote(int Lancamento);
  TKvClientDataSet cdsMovtoLoteProduto;
  bool IgnorarZerados() const { return CBIgnorarZerados->Checked(); }
  bool IgnorarVencidos() const { return CBIgnoraLotesVencidos->Checked(); }

private:
  void LeLotes();
  // The grid shows the lots the check boxes keep, on the lot Pk; then the sum.
  void Mostra(int Pk);
  void QuantidadeLote();
  void CriaLote();
  std::vector<ContagemInventario::TLoteContado> FLotes;
  std::map<int, std::string> FObservacoes;
  TDataSource dsLoteProduto;
  TKvSharedConnection FModuloLotes;
};

// Mode 0: the lots' quantities only, posted as one movement of the entry or
// exit operation by the lots' total difference.
class TLctoInventarioQtdeLoteProduto : public TLctoInventarioLotes {
  KV_CLASSE
public:
  TLctoInventarioQtdeLoteProduto(TComponent* AOwner, const TDadosContagem& Dados);

private:
  void Confirma() override;
};

// Modes 1 and 2: quantity and value, through the inventory procedure.
class TLctoInventarioLoteProduto : public TLctoInventarioLotes {
  KV_CLASSE
public:
  TLctoInventarioLoteProduto(TComponent* AOwner, const TDadosContagem& Dados);

private:
  void Confirma() override;
};

// True when a movement was posted.
bool AbreLctoInventarioQtdeLoteProduto(TComponent* Dono, const TDadosContagem& Dados);
bool AbreLctoInventarioLoteProduto(TComponent* Dono, const TDadosContagem& Dados);
