#pragma once
// The copy of the order work data into a new outgoing invoice, of goods or of
// services: the items with their batches, serial numbers and delivery rows,
// the sellers with their items' commissions, the order links and the
// installments of the orders' plans. Each invoice gives its datasets and the
// item steps that are its own.
#include <functional>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TDadosTrabalhoPedido;
class TComponent;
class TKvClientDataSet;
class TTituloReceberNota;

// The customer's columns the generation reads.
struct TClienteGeracaoPedido {
  std::string MensagemFiscal;
  int Transportadora = 0;
  int MotivoIsencaoIcms = 0;
  int CondicaoPagamento = 0;
};
TClienteGeracaoPedido ClienteGeracaoPedido(int Entidade);

class TCopiaPedidoNota {
public:
  // What the invoices differ in.
  struct TNota {
    TComponent* Tela = nullptr;
    TKvClientDataSet* Cabecalho = nullptr;
    TKvClientDataSet* Itens = nullptr;
    TKvClientDataSet* EntregaPedido = nullptr;
    TKvClientDataSet* Vendedores = nullptr;
    TKvClientDataSet* ItensPorVendedor = nullptr;
    TKvClientDataSet* NotasPedido = nullptr;
    // Without them the work data's batches and serial numbers are not copied.
    TKvClientDataSet* MovtoLotes = nullptr;
    TKvClientDataSet* MovtoNumerosSerie = nullptr;
    TTituloReceberNota* Titulo = nullptr;
    // Whether the items' toolbar refuses a repeated item.
    std::function<bool()> RecusaRepetidos;
    // How many work rows are still to be copied, before each one.
    std::function<void(int Restantes)> ItensPorCopiar;
    // The item in edit once its columns come from the work row: its display,
    // total and messages.
    std::function<void(const TKvClientDataSet& Trabalho)> ItemAtribuido;
    // The item's balance check and values once its batches and serial
    // numbers are in (false: the generation is refused).
    std::function<bool()> ItemConferido;
    // The header as the installments read it: the issue date their due dates
    // count from, the customer whose payment days move them, and the taxes
    // the terms may put on the first installment (ICMS ST with its FCP, IPI).
    struct TCabecalhoParcelas {
      TDateTime Emissao = 0;
      int Cliente = 0;
      TDecimal IcmsST, Ipi;
    };
    std::function<TCabecalhoParcelas()> CabecalhoParcelas;
  };
  explicit TCopiaPedidoNota(TNota Nota) : F(std::move(Nota)) {}

  // Items merged when the toolbar refuses repeats or Agrupa (false: refused).
  bool CopiaItens(TDadosTrabalhoPedido& Dados, bool Agrupa);
  void CopiaVendedores(TDadosTrabalhoPedido& Dados);
  void VinculaPedidos(TDadosTrabalhoPedido& Dados);
  void GeraParcelas(TDadosTrabalhoPedido& Dados);

private:
  TNota F;
};
