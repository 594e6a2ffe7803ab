#include "regras/vendas/ConferenciaPedido.h"

#include <cmath>

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasConferenciaPedido {

namespace {

double Arred(int Decimais, double Valor) { return static_cast<double>(Arredonda(Decimais, Valor)); }

std::string Aparado(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of(' ');
  return Inicio == std::string::npos ? std::string() : Texto.substr(Inicio);
}

}  // namespace

TValidacaoCliente ValidaCliente(const TClienteVenda& Cliente, bool AceitaClienteBloqueado, bool ReativaClientes) {
  TValidacaoCliente V;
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

bool DescontoMaiorQueTotal(double DescontoValor, double TotalBruto, double ValorServico) {
  return DescontoValor > TotalBruto + ValorServico;
}

bool EntregaAntesDaEmissao(double DataEntrega, double DataEmissao) {
  return DataEntrega != 0 && DataEntrega < DataEmissao;
}

std::string PerguntaPedidoCliente(int NumeroPedidoVenda) {
  return "Número do Pedido do Cliente já informado no Pedido de Venda: " + std::to_string(NumeroPedidoVenda) + "\r" +
         "Aceita este Número de Pedido do Clinte ?";
}

std::optional<std::string> RecusaCredito(const TCreditoPedido& Pedido) {
  if (!Pedido.Bloqueia || Pedido.LimiteCredito == 0 || Pedido.ClientePadrao || Pedido.Disponivel < 0 ||
      Pedido.Disponivel >= Pedido.TotalLiquido)
    return std::nullopt;
  return "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: " +
         StrPicture(16, 2, Pedido.Disponivel);
}

double CreditoDisponivel(double Resposta, bool Alteracao, double TotalLiquido) {
  const double Disponivel = Resposta < 0 ? 0 : Resposta;
  return Alteracao ? Disponivel + TotalLiquido : Disponivel;
}

std::optional<std::string> RecusaParcelas(const std::vector<double>& Parcelas, double TotalLiquido) {
  double Soma = 0;
  for (double Parcela : Parcelas) Soma += Arred(2, Parcela);
  Soma = Arred(2, Soma);
  if (Soma == 0 || std::fabs(Soma - Arred(2, TotalLiquido)) < 0.001) return std::nullopt;
  return "Soma das Parcelas: " + Aparado(StrPicture(16, 2, Soma)) + "\r\n" +
         "Difere do Total a Pagar: " + Aparado(StrPicture(16, 2, TotalLiquido));
}

}  // namespace RegrasConferenciaPedido
