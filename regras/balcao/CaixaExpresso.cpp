#include "regras/balcao/CaixaExpresso.h"

#include "regras/faturamento/TotaisNota.h"
#include "regras/vendas/TotaisOrcamento.h"

namespace RegrasCaixaExpresso {

namespace {

constexpr int CasasValor = 2;

TDecimal Centavos(const TDecimal& V) { return V.ComEscala(CasasValor); }

}  // namespace

TDecimal SaldoAposMovimento(const TDecimal& Saldo, int IndiceMovimento, int TipoPagamento, const TDecimal& Valor) {
  if (TipoPagamento >= CartaoCredito) return Saldo;
  const bool Entra = IndiceMovimento == Abertura || IndiceMovimento == Recebimento || IndiceMovimento == Reforco;
  return Entra ? Saldo + Valor : Saldo - Valor;
}

TDecimal ValorUnitarioItem(const TDecimal& Digitado) { return Centavos(Digitado); }

TDecimal ValorTotalItem(const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  return TDecimal::Produto(Quantidade, ValorUnitario, CasasValor);
}

TTotaisVenda TotaisVenda(const std::vector<TItemVenda>& Itens, const TDecimal& PercDesconto,
                         const TDecimal& ValorDesconto) {
  namespace RTN = RegrasTotaisNota;
  RTN::TSomasNota Somas;
  for (const TItemVenda& I : Itens)
    RTN::SomaItemNota(Somas, {.Servico = I.Servico,
                              .IncorporaNoTotal = true,
                              .ValorTotal = ValorTotalItem(I.Quantidade, I.ValorUnitario)});
  TTotaisVenda T{.TotalMercadorias = Centavos(Somas.Mercadorias), .ValorServico = Centavos(Somas.Servicos)};
  T.ValorTotalDesconto = Centavos(
      RegrasTotaisOrcamento::DescontoDoOrcamento(PercDesconto, ValorDesconto, T.TotalMercadorias + T.ValorServico));
  RTN::TEntradaTotal E{.Mercadorias = T.TotalMercadorias, .Servicos = T.ValorServico};
  E.ValorTotalDesconto = static_cast<double>(T.ValorTotalDesconto.ParaReal());
  T.TotalNotaSaida = RTN::TotalNotaSaida(E);
  return T;
}

TDecimal TotalRecebido(const std::vector<TDecimal>& Pagos) {
  TDecimal Soma;
  for (const TDecimal& V : Pagos) Soma += Centavos(V);
  return Centavos(Soma);
}

TPagamento ValidaPagamento(const TDecimal& TotalVenda, const TDecimal& Recebido, int TipoPagamento,
                           const TDecimal& Valor) {
  const TDecimal V = Centavos(Valor), Total = Centavos(TotalVenda), Aberto = Total - Centavos(Recebido);
  if (V > Aberto && TipoPagamento != Dinheiro)
    return {.Mensagem = MensagemRecebimentoMaior, .EmAberto = Centavos(Aberto)};
  TPagamento P{.Aceito = true, .ValorPago = V};
  if (V > Aberto) {
    P.Troco = Centavos(V - Aberto);
    P.ValorPago = Centavos(Aberto);
  }
  P.EmAberto = Centavos(Aberto - P.ValorPago);
  return P;
}

bool RecebimentoConcluido(const TDecimal& TotalVenda, const TDecimal& Recebido) {
  return Centavos(TotalVenda) == Centavos(Recebido);
}

bool TemBaixa(int TipoPagamento) { return TipoPagamento < 6 || TipoPagamento > 9; }

}  // namespace RegrasCaixaExpresso
