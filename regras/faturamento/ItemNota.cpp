#include "regras/faturamento/ItemNota.h"

#include "platform/base/Decimal.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasItemNota {

namespace {

double ArredItem(int Decimais, long double Valor) { return static_cast<double>(Arredonda(Decimais, Valor)); }

// A value of a column (up to 6 decimals), exact; and back.
TDecimal Dec(double Valor) { return TDecimal::DeDuplo(Valor, 6); }
double Real(const TDecimal& Valor) { return static_cast<double>(Valor.ParaReal()); }

// What is left of X after Dado was given out, and whether anything is.
TDecimal Resto(const TDecimal& X, const TDecimal& Dado) { return (X - Dado).ComEscala(2); }

// The share of X for this item: the remainder for the last one or when
// the share would exhaust X, else X's part of the base, rounded once.
TDecimal Parte(const TDecimal& X, const TDecimal& Dado, const TDecimal& Base, const TDecimal& Soma, bool Ultimo) {
  const TDecimal Zero;
  if (Ultimo || Resto(X, Dado) <= Zero) return Resto(X, Dado);
  const TDecimal Quota = TDecimal::Proporcao(X, Base, Soma, 2);
  return Resto(X, Dado + Quota) <= Zero ? Resto(X, Dado) : Quota;
}

double PesoRateio(const TItemRateio& Item) { return Item.PesoLiquido != 0 ? Item.PesoLiquido : 1; }

}  // namespace

std::string MensagemSemCliente(const std::string& SolicitaClienteFornecedor) {
  return std::string(SolicitaClienteFornecedor == "C" ? "Cliente" : "Fornecedor") + " não definido.";
}

double QuantidadeInicialItem(bool EditaQuantidadeItem, bool NotaGeradaDePedido) {
  return EditaQuantidadeItem || NotaGeradaDePedido ? 0 : 1;
}

double ValorUnitarioTributavel(double ValorTotal, double QuantidadeTributavel) {
  return ValorTotal != 0 && QuantidadeTributavel != 0 ? ArredItem(6, ValorTotal / QuantidadeTributavel) : 0;
}

double QuantidadeTributavel(double ValorTotal, double ValorUnitarioTributavel) {
  return ValorTotal != 0 && ValorUnitarioTributavel != 0 ? ArredItem(6, ValorTotal / ValorUnitarioTributavel) : 0;
}

double PrimeiroDesconto(const TDescontoNota& N) {
  if (N.PercPrimeiroDesconto == 0) return N.ValorPrimeiroDesconto;
  return Real(TDecimal::Percentual(Dec(N.PercPrimeiroDesconto), Dec(N.TotalMercadorias) + Dec(N.ValorServico), 2));
}

double SegundoDesconto(const TDescontoNota& N) {
  if (N.PercSegundoDesconto == 0) return N.ValorSegundoDesconto;
  const TDecimal Base = Dec(N.TotalMercadorias) + Dec(N.ValorServico) - Dec(N.ValorPrimeiroDesconto);
  return Real(TDecimal::Percentual(Dec(N.PercSegundoDesconto), Base, 2));
}

TDescontosCalculados AtualizaDescontoNota(const TDescontoNota& Nota) {
  TDescontoNota N = Nota;
  N.ValorPrimeiroDesconto = PrimeiroDesconto(N);
  N.ValorSegundoDesconto = SegundoDesconto(N);
  return {N.ValorPrimeiroDesconto, N.ValorSegundoDesconto,
          Real((Dec(N.ValorPrimeiroDesconto) + Dec(N.ValorSegundoDesconto)).ComEscala(2))};
}

bool DescontoNotaValido(const TDescontoNota& N) {
  return (Dec(N.TotalMercadorias) + Dec(N.ValorServico)).ComEscala(2) >=
         (Dec(N.ValorPrimeiroDesconto) + Dec(N.ValorSegundoDesconto)).ComEscala(2);
}

std::optional<std::vector<double>> RepartePrecoPorTotal(const std::vector<TItemPreco>& Itens, double TotalMercadorias,
                                                         double Total, int Decimais) {
  if (Total == 0 || TotalMercadorias == 0) return std::nullopt;
  const long double Fator = static_cast<long double>(Total) / TotalMercadorias;
  std::vector<double> Precos;
  Precos.reserve(Itens.size());
  for (const TItemPreco& I : Itens)
    Precos.push_back(ArredItem(Decimais, I.Quantidade != 0 ? Fator * I.ValorTotal / I.Quantidade
                                                          : Fator * I.ValorUnitario));
  return Precos;
}

std::vector<TValoresProporcionais> RateiaValoresProporcionais(const std::vector<TItemRateio>& Itens,
                                                               const TValoresProporcionais& Nota, bool Importacao) {
  size_t Incluidos = 0;
  TDecimal Soma, Pesos;
  for (const TItemRateio& I : Itens) {
    if (!I.IncorporaNoTotal) continue;
    ++Incluidos;
    Soma += Dec(I.ValorTotal);
    Pesos += Dec(PesoRateio(I));
  }
  std::vector<TValoresProporcionais> Partes(Itens.size());
  if (Soma.EhZero()) return Partes;
  // What each value has given out so far.
  struct TDado {
    TDecimal Desconto, Frete, Seguro, DespAcessoria, DespesasAduaneiras, AFRMM;
  } Dado;
  const TDecimal AFRMM = Importacao ? Dec(Nota.AFRMM) : TDecimal();
  size_t Passados = 0;
  for (size_t K = 0; K < Itens.size(); ++K) {
    const TItemRateio& I = Itens[K];
    if (!I.IncorporaNoTotal) continue;
    const bool Ultimo = ++Passados == Incluidos;
    const TDecimal Valor = Dec(I.ValorTotal), Peso = Dec(PesoRateio(I));
    const auto Reparte = [&](const TDecimal& X, TDecimal& Total, const TDecimal& Base, const TDecimal& Bases) {
      const TDecimal P = Parte(X, Total, Base, Bases, Ultimo);
      Total += P;
      return Real(P);
    };
    TValoresProporcionais& P = Partes[K];
    P.Desconto = Reparte(Dec(Nota.Desconto), Dado.Desconto, Valor, Soma);
    P.Frete = Reparte(Dec(Nota.Frete), Dado.Frete, Peso, Pesos);
    P.Seguro = Reparte(Dec(Nota.Seguro), Dado.Seguro, Valor, Soma);
    P.DespAcessoria = Reparte(Dec(Nota.DespAcessoria), Dado.DespAcessoria, Valor, Soma);
    P.DespesasAduaneiras = Reparte(Dec(Nota.DespesasAduaneiras), Dado.DespesasAduaneiras, Valor, Soma);
    P.AFRMM = Reparte(AFRMM, Dado.AFRMM, Valor, Soma);
  }
  return Partes;
}

bool PesoPelaConversao(int Unidade, int UnidadeEstoque, int UnidadeSaida) {
  return Unidade != UnidadeEstoque && Unidade != UnidadeSaida;
}

double PesoItem(const TPesoItem& I) {
  if (I.Unidade == I.UnidadeEstoque && I.PesoUnidadeEstoque != 0)
    return ArredItem(3, static_cast<long double>(I.Quantidade) * I.PesoUnidadeEstoque);
  if (I.PesoUnidade == 0) return I.PesoAtual;
  long double Peso = static_cast<long double>(I.Quantidade) * I.PesoUnidade;
  if (I.UnidadeEmbalagem != 0 && I.Unidade == I.UnidadeEmbalagem && I.QtdeEmbalagem > 1) Peso *= I.QtdeEmbalagem;
  return ArredItem(3, Peso);
}

double ValorLiquidoItem(double ValorTotal, double DescontoProporcional) {
  return Real((Dec(ValorTotal) - Dec(DescontoProporcional)).ComEscala(4));
}

double ValorMaoObraBenef(bool LancaMatPrimaBenef, double ValorTotal, double ValorMatPrimaBenef) {
  return LancaMatPrimaBenef ? Real((Dec(ValorTotal) - Dec(ValorMatPrimaBenef)).ComEscala(2)) : 0;
}

}  // namespace RegrasItemNota
