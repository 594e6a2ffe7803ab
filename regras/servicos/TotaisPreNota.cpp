/*
 * Values the items, runs their sum through the shared retention rules and builds the net total
 * from what comes back. The one call writes ValorTotal into the caller's items and returns the
 * rest in a new struct. Nothing is kept between calls, so a repeated call starts again from
 * quantities and prices.
 */
#include "regras/servicos/TotaisPreNota.h"

namespace RegrasPreNota {

namespace {

namespace RTN = RegrasTotaisNota;

constexpr int CasasValorPreNota = 2;

}  // namespace

TTotaisPreNota CalculaTotaisPreNota(const TPreNota& P, std::vector<TItemPreNota>& Itens) {
  TTotaisPreNota T;
  TDecimal Servicos;
  for (TItemPreNota& I : Itens) {
    I.ValorTotal = TDecimal::Produto(I.Quantidade, I.ValorUnitario, CasasValorPreNota);
    Servicos += I.ValorTotal;
  }
  T.ValorServico = Servicos.ComEscala(CasasValorPreNota);
  const RTN::TRetencoesNota R = RTN::RetencoesNota({.Servicos = T.ValorServico,
                                                    .BaseInssItens = T.ValorServico,
                                                    .PercentualIss = P.PercentualIss,
                                                    .PessoaJuridica = P.PessoaJuridica,
                                                    .Pais = 1,
                                                    .DataEmissao = P.Data,
                                                    .Operacao = P.Operacao,
                                                    .Limites = P.Limites},
                                                   [] { return RTN::TRetencoesAnteriores{}; });
  T.ValorIss = R.Iss;
  T.ValorInss = R.Inss;
  T.ValorIr = R.Ir;
  // Under the simplified regime these four keep their default zero, so ValorOutrosImp takes
  // nothing off the total; IR and INSS still do.
  if (!P.SimplesNacional) {
    T.ValorPis = R.Pis;
    T.ValorCofins = R.Cofins;
    T.ValorCsll = R.Csll;
    T.ValorOutrosImp = R.OutrosImpServ;
  }
  // A percentage wins over a typed value: 10% on 200.00 gives 20.00 even if ValorDesconto holds
  // 5.00.
  T.ValorDesconto = P.PercentualDesconto.EhZero()
                        ? P.ValorDesconto.ComEscala(CasasValorPreNota)
                        : TDecimal::Percentual(P.PercentualDesconto, T.ValorServico, CasasValorPreNota);
  // ValorIss is reported either way but lowers the total only when withheld.
  const TDecimal IssRetido = P.RetemIss ? T.ValorIss : TDecimal();
  T.ValorTotal = (T.ValorServico - T.ValorDesconto - T.ValorIr - T.ValorInss - T.ValorOutrosImp - IssRetido)
                     .ComEscala(CasasValorPreNota);
  return T;
}

}  // namespace RegrasPreNota
