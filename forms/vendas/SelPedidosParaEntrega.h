#pragma once
// "Seleção de Pedidos para Entrega": the company's orders (of one customer,
// or of all) with their deliveries still to schedule, marked order by order
// (an order's mark cascading to its deliveries with their whole balances)
// and delivery by delivery, each quantity lowered up to its balance; on
// "&Confirma" the marked deliveries of the marked orders fill the caller's
// in-memory selection (the schedule's cdsSelecaoItens).
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TDBMemo;
class TDisposicao;
struct DefinicaoColuna;

class TSelPedidosParaEntrega : public TForm {
  KV_CLASSE
public:
  TSelPedidosParaEntrega(TComponent* AOwner, int Cliente);
  ~TSelPedidosParaEntrega() override;

  TKvSharedConnection ShCProgramacaoEntrega;
  TKvClientDataSet cdsSelecaoPedidos, cdsItensPedido;
  TDataSource dsSelecaoPedidos{&cdsSelecaoPedidos}, dsItensPedido{&cdsItensPedido};
  TKvDbGrid *DBGPedidos, *DBGItens;
  TDBMemo* DBMDescricao;
  TButton *BtnMarcaPedido, *BtnMarcaTodosPedidos, *BtnDesmarcaTodosPedidos, *BtnPedido;
  TButton *BtnMarcaItem, *BtnMarcaTodosItens, *BtnDesmarcaTodosItens, *BtnAlteraQuantidade;
  TButton *BtnConfirma, *BtnCancela;

  bool Confirmado() const { return FConfirmado; }
  // The marked deliveries of the marked orders appended to Destino, made
  // empty first.
  void Preenche(TKvClientDataSet& Destino);

private:
  void CriaPedidos();
  void CriaItens();
  // A grid of marked rows on the panel, its row marked by a double click.
  TKvDbGrid* GradeMarcavel(TPanel& Painel, TDisposicao& D, const char* Nome, int Altura, TDataSource& Fonte,
                           TKvClientDataSet& Dados, const std::vector<DefinicaoColuna>& Colunas);
  // A button of the panel's row.
  TButton* BotaoDoPainel(TPanel& Painel, TDisposicao& D, const char* Nome, const char* Caption, int Largura,
                         std::function<void()> Acao);
  // The grid's three marking buttons ("BtnMarca" + Um, "BtnMarcaTodos" + Varios,
  // "BtnDesmarcaTodos" + Varios), in that order.
  std::tuple<TButton*, TButton*, TButton*> BotoesDeMarca(TPanel& Painel, TDisposicao& D, TKvClientDataSet& Dados,
                                                         const std::string& Um, const std::string& Varios);
  void Tecla(uint16_t& Key, TShiftState Shift);
  void Marca(TKvClientDataSet& D, bool Valor);
  void MarcaDesmarca(TKvClientDataSet& D);
  void MarcaTodos(TKvClientDataSet& D, bool Marca);
  void AlteraQuantidade();
  void AbrePedido();
  void HabilitaQuantidade();
  int FCliente;
  int FDecimais = 0;
  bool FConfirmado = false;
};

// True when confirmed, Destino then holding the chosen deliveries;
// otherwise Destino is left as it was.
bool AbreSelPedidosParaEntrega(TComponent* Dono, int Cliente, TKvClientDataSet& Destino);
