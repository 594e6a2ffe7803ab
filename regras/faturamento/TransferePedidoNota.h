#pragma once
// The copy of the orders chosen in the generation from sales orders into
// the order work data (DadosGeracaoPedido), without windows: the marked
// orders with their marked items (once per grid row in grid mode), their
// return lines, batches, serial numbers, sellers and installment plan.
#include <functional>

class TClientDataSet;

namespace DadosGeracaoPedido {

// What the generation form holds: the orders with, under the current one,
// its items (each with its grid rows under it) and its return lines; the
// batches and serial numbers chosen for every item (unfiltered); and the
// current order's sellers and installment plan, which LeDadosDoPedido
// reads again for the order under the cursor.
struct TOrigemTransferencia {
  TClientDataSet& Pedidos;
  TClientDataSet& Itens;
  TClientDataSet& ItensPorGrade;
  TClientDataSet& Devolucao;
  TClientDataSet& Lotes;
  TClientDataSet& NumerosSerie;
  TClientDataSet& Vendedores;
  TClientDataSet& DefParcelas;
  std::function<void()> LeDadosDoPedido;
};

// The six work datasets, open (the first five empty).
struct TDadosGeracao {
  TClientDataSet& Pedido;
  TClientDataSet& Itens;
  TClientDataSet& Vendedores;
  TClientDataSet& DefParcelas;
  TClientDataSet& Lotes;
  TClientDataSet& NumerosSerie;
};

// The form's choices and the company settings the copy reads ("S" as true).
struct TOpcoesTransferencia {
  int FK_OpNotaFiscal = 0;
  int FK_Entidades = 0;
  bool PorGrade = false;
  bool LancaRetorno = false;
  bool RetornoSomenteSelecionados = false;
  bool RetornaMesmaQuantidade = false;
  bool SomaQuantidadeVolumes = false;
  bool RepassaMensagemPedidoNota = false;
  bool TotalizaPesoNF = false;
  bool EditaValorUnitarioItem = false;
  bool DescontoPorItem = false;
};

// True when at least one order (marked, with a marked item) was copied.
bool TransfereParaNota(TOrigemTransferencia& Origem, const TOpcoesTransferencia& Opcoes, TDadosGeracao& Dados);

}  // namespace DadosGeracaoPedido
