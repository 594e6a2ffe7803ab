#pragma once
// "Necessidade de Compra" (TNecessidadeCompra): the purchase needs of the
// selection's products, every row marked with its suggested quantity, the
// documents behind each balance of the current product on its tabs, and
// "&Confirma" making of each marked row with a quantity a purchase
// requisition (mode 0) or a production order with the product's phases,
// inputs and tools (mode 2), saved in one transaction.
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/compras/FiltrosNecessidadeCompra.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

class TNecessidadeCompra : public TForm {
  KV_CLASSE
public:
  TNecessidadeCompra(TComponent* AOwner, int Modo, const TParametrosNecessidade& Parametros);
  ~TNecessidadeCompra() override;

  TKvSharedConnection ShCNecessidade, ShCRequisicao, ShCOrdemProducao;
  TKvClientDataSet cdsNecessidade, cdsRequisicaoCompra;
  TKvClientDataSet cdsOrdemProducao, cdsFasesOrdem, cdsProgramacao, cdsComposicaoOrdem, cdsFerramentasOrdem;
  TDataSource dsNecessidade;
  TPageControl* PCNecessidade = nullptr;
  TKvDbGrid* DBGNecessidade = nullptr;
  TEdit* EdDescricao = nullptr;

  // A list behind a balance of the current product, read as its tab shows.
  struct TLista {
    std::string Provedor, Rotina;
    TKvClientDataSet Dados;
    TDataSource Fonte;
    TKvDbGrid* Grade = nullptr;
  };
  std::vector<std::unique_ptr<TLista>> Listas;

  void Calcula();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // On a marked row, the quantity asked and kept until the row is marked again.
  void AlteraQuantidade();
  void Confirma();
  TLista* Lista(const std::string& Provedor);

private:
  void GeraRequisicoesCompra();
  void GeraOrdensProducao();
  // The product's phases (one of code 1 when none), each scheduled for the
  // order's quantity; answers the last schedule row's key.
  int CopiaFasesProduto(int Produto, const TDecimal& Quantidade);
  void LeListas(TTabSheet* Pagina);
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FModo;
  TParametrosNecessidade FParametros;
};

// Shows the needs of the selection; the caption names the limit date when there is one.
void AbreNecessidadeCompra(TComponent* Dono, int Modo, const TParametrosNecessidade& Parametros);
