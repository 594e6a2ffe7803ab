#pragma once
// "Gera Orçamento de Manutenção" (GeraOrcamentoManutencao.cpp): the items of
// the company's technical-assistance invoices not yet taken into a quotation,
// by customer and emission dates, one of them marked and handed to the
// quotation register to start a quotation from it.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;

// The item confirmed: its variant, entity, description, serial number, key
// as an incoming- or an outgoing-invoice item (the other 0) and its
// invoice's emission date.
struct TItemParaOrcamentoManutencao {
  int Grade = 0, Entidade = 0;
  std::string Descricao, NumeroSerie;
  int ItemNotaEntrada = 0, ItemNotaSaida = 0;
  TDateTime Emissao = 0;
};

class TGeraOrcamentoManutencao : public TTelaGenerica {
public:
  explicit TGeraOrcamentoManutencao(TComponent* Dono);
  ~TGeraOrcamentoManutencao() override;

  TKvSharedConnection ShCOrcamento;
  TKvClientDataSet cdsItensParaManutencao;

  void Prepara();
  void Pesquisa();
  void Cancela();
  void MarcaDesmarca();
  void Confirma();
  bool Confirmado() const { return FConfirmado; }
  const TItemParaOrcamentoManutencao& Item() const { return FItem; }

private:
  void AtivaLista(bool Ativa);
  TDataSource FFonteItens{&cdsItensParaManutencao};
  TKvDbGrid* FGrid = nullptr;
  TWinControl* FLista = nullptr;
  bool FConfirmado = false;
  TItemParaOrcamentoManutencao FItem;
};

// True with the item the user confirmed; false, the item untouched, when closed without one.
bool AbreGeraOrcamentoManutencao(TComponent* Dono, TItemParaOrcamentoManutencao& Item);
