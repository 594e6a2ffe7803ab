/*
 * Checks an order's customer, discount, delivery date, credit and installments, and words the
 * messages. The functions work from their arguments alone and display nothing, leaving that to the
 * caller. Where a refusal is an optional text, no value means accepted. CreditoDisponivel works
 * out the available credit, and RecusaCredito compares such a figure with the order's total.
 */
#include "regras/vendas/ConferenciaPedido.h"

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasConferenciaPedido {

namespace {

// An amount of two decimals as the "#,##0.00" picture of 16 characters shows it.
std::string Picture(const TDecimal& Valor) { return StrPicture(16, 2, Valor.ComEscala(2).ParaReal()); }

std::string Aparado(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of(' ');
  return Inicio == std::string::npos ? std::string() : Texto.substr(Inicio);
}

}  // namespace

TValidacaoCliente ValidaCliente(const TClienteVenda& Cliente, bool AceitaClienteBloqueado, bool ReativaClientes) {
  TValidacaoCliente V;
  // A refused block returns at once with the error alone. An accepted one becomes a warning and
  // goes on to the inactive check, so warning and error can both come back filled.
  if (Cliente.TipoBloqueio > 1) {
    std::string Texto = "Cliente Bloqueado.\rMotivo: " + Cliente.DescricaoBloqueio;
    if (!Cliente.ObservacaoBloqueio.empty()) Texto += "\r" + Cliente.ObservacaoBloqueio;
    if (!AceitaClienteBloqueado) return {.Erro = Texto};
    V.Aviso = Texto;
  }
  if (!ReativaClientes && Cliente.Situacao == 2) V.Erro = "Cliente Inativo.";
  return V;
}

std::string AcrescentaLinha(const std::string& Texto, const std::string& Acrescimo) {
  if (Acrescimo.empty()) return Texto;
  return Texto.empty() ? Acrescimo : Texto + "\r\n" + Acrescimo;
}

bool DescontoMaiorQueTotal(const TDecimal& DescontoValor, const TDecimal& TotalBruto, const TDecimal& ValorServico) {
  return DescontoValor > TotalBruto + ValorServico;
}

bool EntregaAntesDaEmissao(double DataEntrega, double DataEmissao) {
  // An order without a delivery date passes, and so does delivery on the day of issue.
  return DataEntrega != 0 && DataEntrega < DataEmissao;
}

std::string PerguntaPedidoCliente(int NumeroPedidoVenda) {
  return "Número do Pedido do Cliente já informado no Pedido de Venda: " + std::to_string(NumeroPedidoVenda) + "\r" +
         "Aceita este Número de Pedido do Clinte ?";
}

std::optional<std::string> RecusaCredito(const TCreditoPedido& Pedido) {
  // A zero limit means there is none to enforce, and any negative credit counts as unknown; both
  // pass. Credit equal to the total is enough: 500.00 covers 500.00.
  if (!Pedido.Bloqueia || Pedido.LimiteCredito.EhZero() || Pedido.ClientePadrao || Pedido.Disponivel < TDecimal() ||
      Pedido.Disponivel >= Pedido.TotalLiquido)
    return std::nullopt;
  return MensagemCreditoMenorQueTotal(Pedido.Disponivel);
}

std::string MensagemCreditoMenorQueTotal(const TDecimal& Disponivel) {
  return "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: " +
         Picture(Disponivel);
}

TDecimal CreditoDisponivel(const TDecimal& Resposta, bool Alteracao, const TDecimal& TotalLiquido) {
  // Cut to zero before the order's own total is added: an answer of -50 on a changed order of 200
  // gives 200, not 150.
  const TDecimal Disponivel = Resposta < TDecimal() ? TDecimal() : Resposta;
  return Alteracao ? Disponivel + TotalLiquido : Disponivel;
}

std::optional<std::string> RecusaParcelas(const std::vector<TDecimal>& Parcelas, const TDecimal& TotalLiquido) {
  TDecimal Soma(0, 2);
  for (const TDecimal& Parcela : Parcelas) Soma += Parcela.ComEscala(2);
  // A zero sum passes, so missing installments are not refused here. Three of 33.33 make 99.99 and
  // are refused against 100.00.
  if (Soma.EhZero() || Soma == TotalLiquido.ComEscala(2)) return std::nullopt;
  return "Soma das Parcelas: " + Aparado(Picture(Soma)) + "\r\n" +
         "Difere do Total a Pagar: " + Aparado(Picture(TotalLiquido));
}

}  // namespace RegrasConferenciaPedido
