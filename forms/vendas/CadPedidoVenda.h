#pragma once
// The full sales order form "Pedido de Saída" (CadPedidoVenda.cpp): the
// screen of its definition over the order record, with what it keeps while
// open, its open routine and the choice of the order form that the screens
// opening an order make.
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/PedidoVendaRegistro.h"

class TKvModelagemDinamica;

class TCadPedidoVenda : public TTelaGenerica {
public:
  explicit TCadPedidoVenda(TComponent* Dono);

  TRegistroPedidoVenda Registro;
  // The items' user fields (purpose 7), on the tab "Características".
  TKvModelagemDinamica* KvMDItensPedido = nullptr;

  // The customer handed in by the caller: a new order for it at once.
  int ClienteRecebido = 0;
  // The insert, change and delete buttons stay disabled.
  bool SomenteLeitura = false;
  // The order is being built from a quotation.
  bool CarregandoOrcamento = false;
  // Raised while a cancel runs.
  bool PulaVerificacaoCredito = false;
  // Set by the insert button, read after the save.
  bool NovoPedidoIniciado = false;
  // The company of an order being taken over (0: none).
  int EmpresaTransferencia = 0;
  // The quotation of the order being deleted.
  int OrcamentoExcluido = 0;
  // The tab "Outras Informações" is shown: "MD_PEDIDOVENDA" is in use.
  bool UsaOutrasInformacoes = false;
  // The filter button's active flag (TFiltroPedidoVenda).
  bool FiltroAtivo() const;

private:
  // Browsing again: the attachment button off, no insert, change or delete when read only.
  void AplicaModoConsulta();
};

// Opens the form on the order Chave (0: the default record) and answers the
// key the user returned (0 none). Cliente: a new order for that customer at
// once; SomenteLeitura: no insert, change or delete. A user without the
// access right gets no form and 0.
int AbreCadPedidoVenda(TComponent* Dono, int Chave, int Cliente, bool SomenteLeitura);

// Opens an order as TipoTelaPedidoVenda says: "N" this form, any other the
// reduced one, on the order Chave with a new order for Cliente when given.
int AbreTelaPedidoVenda(TComponent* Dono, int Chave, int Cliente);
// The main window's order button: "R" the reduced form, "E" the express
// order, any other this form, each without an order.
void AbreBotaoPedidoVenda(TComponent* Dono);
