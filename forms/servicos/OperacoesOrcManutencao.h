#pragma once
// "Operações Orçamentos de Manutenção" (OperacoesOrcManutencao.cpp): the
// company's open maintenance quotations and running orders in one list,
// read again every 30 seconds while no step's form is open over it, with a
// key per step of the flow, each allowed by the row's statuses.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Cores.h"

class TKvDbGrid;
class TTimer;

// A row's text colour in the list, by its order's status (0: none) or else
// its quotation's, selected or not.
TColor CorLinhaManutencao(int SituacaoOrcamento, int SituacaoPedido, bool Selecionada);

class TOperacoesOrcManutencao : public TTelaGenerica {
public:
  explicit TOperacoesOrcManutencao(TComponent* Dono);
  ~TOperacoesOrcManutencao() override;

  TKvSharedConnection ShCOrcamento;
  TKvClientDataSet cdsListaOrcamentos;
  TTimer* Timer = nullptr;

  // The list read again, the row of the same quotation, else order, else the first, kept.
  void Atualiza();
  int SituacaoOrcamento();
  int SituacaoPedido();
  void Cliente();
  void Orcamentos();
  void Pedidos();
  void LancaDiagnostico();
  void AprovaCancela();
  void EmManutencao();
  void EmiteOrcamento();
  void StatusOrcamento();
  void StatusPedido();

private:
  void CriaLista();
  // A step that opens another form: the timer stopped meanwhile, the list
  // read again afterwards when Atualizar, the focus back on the grid.
  template <class F>
  void Passo(bool Atualizar, F&& Abre);
  int Chave(const char* Campo);
  void MostraLinha();

  TDataSource FFonteLista{&cdsListaOrcamentos};
  TKvDbGrid* FGrid = nullptr;
};

void AbreOperacoesOrcManutencao(TComponent* Dono);
