#pragma once
// "Faturamento de Pedidos de Venda": the company's sales orders ready to be
// invoiced (DMFaturamentoPedVenda's dspSelecaoPedidosCaixa) by the three
// situation boxes, marked in marking order and kept marked across refreshes
// (the 30-second timer, F5 at most once a second, the boxes, the order
// forms), made invoices by the database in one server transaction with
// their messages' macros and, on a series of model 22, their digital
// authentication, then split for a pre-numbered form and printed. Function
// keys click their buttons, which open the registrations and order tools.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "regras/vendas/PedidosMarcados.h"

class TCheckBox;
class TRegistroPedidoVenda;
class TKvDbGrid;
class TKvEditNum;
class TTimer;

class TFaturamentoPedVenda : public TTelaGenerica {
public:
  using TRelogio = RegrasPedidoVenda::TLimiteAtualizacao::TRelogio;

  explicit TFaturamentoPedVenda(TComponent* Dono);
  ~TFaturamentoPedVenda() override;

  TKvSharedConnection ShCPedidosVenda;
  TKvClientDataSet cdsPedidosVenda, cdsProcGeraNotasSaidaPedido, cdsConfigFormulario, cdsCalculaMensagens,
      cdsAutenticacaoDigital;
  // The order of "&Define Pagto" on the sales order module, with its plan.
  TKvSharedConnection ShCAtualizaPedidoVenda;
  TKvClientDataSet cdsAtualizacaoPedidoVenda, cdsProcRecalculaComissoes;
  TTimer* TimerPedidos = nullptr;
  // The clock F5's once-a-second limit reads.
  std::function<TRelogio::time_point()> Relogio = [] { return TRelogio::now(); };

  // The list read with the marks kept (see AtualizaPedidos) on opening.
  void AbrePedidos();
  // The station's series and its print form: raises without either.
  void VerificaSerieNota();
  // The list read again keeping the marks of the orders still listed; Pk
  // not 0 marks that order when listed, 0 returns to the current row.
  void AtualizaPedidos(int Pk);
  const RegrasPedidoVenda::TPedidosMarcados& Marcados() const { return FMarcados; }
  // The keys of the last invoicing's invoices, and those printed after it.
  const std::string& NotasGeradas() const { return FNotasGeradas; }
  const std::string& NotasImpressas() const { return FNotasImprimir; }

private:
  void CriaControles();
  void TeclaPressionada(uint16_t& Key, TShiftState Shift);
  // A button's work with the timer stopped, restarted and the grid focused after it.
  void ComTimerParado(const std::function<void()>& Acao);
  void MarcaPedido(bool Sim);
  void MarcaDesmarca();
  void DesmarcaTodos();
  void TotalizaMarcados();
  void AtualizacaoManual();
  void AbrePedidoAtual();
  void GeraPedidosOrcamento();
  void DefinePagamento();
  void ImprimePedidosMarcados();
  void BtnFaturamentoClick();
  void GeraNotas();
  void DesmembraNotas();
  void ImprimeNotas();
  int PkAtual();

  std::unique_ptr<TRegistroPedidoVenda> FRegistroPedido;
  RegrasPedidoVenda::TPedidosMarcados FMarcados;
  RegrasPedidoVenda::TLimiteAtualizacao FLimiteAtualizacao;
  std::string FNotasGeradas, FNotasImprimir;
  bool FGerado = false, FModelo22 = false;
  TDataSource FFontePedidos{&cdsPedidosVenda};
  TKvDbGrid* DBGPedidos = nullptr;
  TCheckBox *CBEmAberto = nullptr, *CBReservados = nullptr, *CBRecebidos = nullptr;
  TKvEditNum* ENTotalPedidos = nullptr;
};

void AbreFaturamentoPedVenda(TComponent* Dono);
