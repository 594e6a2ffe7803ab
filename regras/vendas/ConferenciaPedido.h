#pragma once
// The sales order's header checks and the checks of its save that need no
// window: the customer's block and situation, the discount value, the
// delivery date, a delivery row moved with the issue date, the available
// credit and the sum of the installments. Amounts are exact decimals.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasConferenciaPedido {

// The customer as its lookup shows it.
struct TClienteVenda {
  int TipoBloqueio = 0;  // above 1: blocked
  std::string DescricaoBloqueio, ObservacaoBloqueio;
  int Situacao = 0;      // 2: inactive
};
// What the validation of a customer gives: a warning shown before, and the
// error that refuses it (empty: taken).
struct TValidacaoCliente {
  std::string Aviso, Erro;
};
TValidacaoCliente ValidaCliente(const TClienteVenda& Cliente, bool AceitaClienteBloqueado, bool ReativaClientes);

// Text appended on a new line when there is already some (remarks, messages).
std::string AcrescentaLinha(const std::string& Texto, const std::string& Acrescimo);

inline const char* const MensagemDescontoMaior =
    "O valor do desconto não pode ser maior que o total das mercadorias";
bool DescontoMaiorQueTotal(const TDecimal& DescontoValor, const TDecimal& TotalBruto, const TDecimal& ValorServico);
inline const char* const MensagemDataEntrega = "A Data de Entrega não pode ser inferior a Data de Emissão.";
// Dates as day numbers; 0 is none.
bool EntregaAntesDaEmissao(double DataEntrega, double DataEmissao);

// The customer order number already used by another order: the question.
std::string PerguntaPedidoCliente(int NumeroPedidoVenda);
inline const char* const MensagemCreditoExcedido = "Cliente com Limite de Crédito excedido.\r\n";

// The save's credit check: the message when the known available credit
// (-1 unknown) is below the order's total, the customer having a limit and
// not being the store's default one.
struct TCreditoPedido {
  bool Bloqueia = false;  // BloqueiaPedidoSemLimiteCredito "S"
  TDecimal LimiteCredito;
  bool ClientePadrao = false;
  TDecimal Disponivel = TDecimal(-1, 0);
  TDecimal TotalLiquido;
};
std::optional<std::string> RecusaCredito(const TCreditoPedido& Pedido);
// The refusal of a sale above the available credit, with that credit.
std::string MensagemCreditoMenorQueTotal(const TDecimal& Disponivel);
// The available credit for saving: the answer (negative as 0), plus the
// order's own total when an existing order is changed.
TDecimal CreditoDisponivel(const TDecimal& Resposta, bool Alteracao, const TDecimal& TotalLiquido);

// The sum check of the installments (each rounded to 2, the sum exact) against the total rounded to 2.
std::optional<std::string> RecusaParcelas(const std::vector<TDecimal>& Parcelas, const TDecimal& TotalLiquido);
inline const char* const MensagemSemItens = "Não existem itens para o Pedido.";
inline const char* const MensagemVendedorObrigatorio = "Vendedor obrigatório";
inline const char* const MensagemSemParcelamento = "Não foi defindo o parcelamento dos títulos.";

}  // namespace RegrasConferenciaPedido
