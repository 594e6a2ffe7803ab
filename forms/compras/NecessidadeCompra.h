#pragma once
// "Necessidade de Compra" (TNecessidadeCompra): the purchase needs of the
// selection's products, every row marked with its suggested quantity, the
// documents behind each balance of the current product on its tabs, and
// "&Confirma" making a purchase requisition of each marked row with a
// quantity, saved in one transaction.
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

  TKvSharedConnection ShCNecessidade, ShCRequisicao;
  TKvClientDataSet cdsNecessidade, cdsRequisicaoCompra;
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
  void LeListas(TTabSheet* Pagina);
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FModo;
  TParametrosNecessidade FParametros;
};

// Shows the needs of the selection; the caption names the limit date when there is one.
void AbreNecessidadeCompra(TComponent* Dono, int Modo, const TParametrosNecessidade& Parametros);
