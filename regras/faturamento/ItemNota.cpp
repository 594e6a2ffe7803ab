#include "regras/faturamento/ItemNota.h"

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasItemNota {

namespace {

double ArredItem(int Decimais, long double Valor) { return static_cast<double>(Arredonda(Decimais, Valor)); }

// What is left of X after Dado was given out, and whether anything is.
long double Resto(double X, long double Dado) { return Arredonda(2, X - Dado); }

// The share of X for this item: the remainder for the last one or when
// the share would exhaust X, else X's part of the base.
long double Parte(double X, long double Dado, long double Base, long double Soma, bool Ultimo) {
  if (Ultimo || Resto(X, Dado) <= 0) return Resto(X, Dado);
  const long double Quota = Arredonda(2, X * Base / Soma);
  return Resto(X, Dado + Quota) <= 0 ? Resto(X, Dado) : Quota;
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
  return ArredItem(2, (N.TotalMercadorias + N.ValorServico) * N.PercPrimeiroDesconto / 100);
}

double SegundoDesconto(const TDescontoNota& N) {
  if (N.PercSegundoDesconto == 0) return N.ValorSegundoDesconto;
  return ArredItem(2, (N.TotalMercadorias + N.ValorServico - N.ValorPrimeiroDesconto) * N.PercSegundoDesconto / 100);
}

TDescontosCalculados AtualizaDescontoNota(const TDescontoNota& Nota) {
  TDescontoNota N = Nota;
  N.ValorPrimeiroDesconto = PrimeiroDesconto(N);
  N.ValorSegundoDesconto = SegundoDesconto(N);
  return {N.ValorPrimeiroDesconto, N.ValorSegundoDesconto, ArredItem(2, N.ValorPrimeiroDesconto + N.ValorSegundoDesconto)};
}

bool DescontoNotaValido(const TDescontoNota& N) {
  return Arredonda(2, N.TotalMercadorias + N.ValorServico) >=
         Arredonda(2, N.ValorPrimeiroDesconto + N.ValorSegundoDesconto);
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
  long double Soma = 0, Pesos = 0;
  for (const TItemRateio& I : Itens) {
    if (!I.IncorporaNoTotal) continue;
    ++Incluidos;
    Soma = Arredonda(4, Soma + I.ValorTotal);
    Pesos += PesoRateio(I);
  }
  std::vector<TValoresProporcionais> Partes(Itens.size());
  if (Soma == 0) return Partes;
  const double AFRMM = Importacao ? Nota.AFRMM : 0;
  TValoresProporcionais Dado;
  size_t Passados = 0;
  for (size_t K = 0; K < Itens.size(); ++K) {
    const TItemRateio& I = Itens[K];
    if (!I.IncorporaNoTotal) continue;
    const bool Ultimo = ++Passados == Incluidos;
    const auto Reparte = [&](double X, double& Total, long double Base, long double Bases) {
      const double P = static_cast<double>(Parte(X, Total, Base, Bases, Ultimo));
      Total = ArredItem(2, Total + P);
      return P;
    };
    TValoresProporcionais& P = Partes[K];
    P.Desconto = Reparte(Nota.Desconto, Dado.Desconto, I.ValorTotal, Soma);
    P.Frete = Reparte(Nota.Frete, Dado.Frete, PesoRateio(I), Pesos);
    P.Seguro = Reparte(Nota.Seguro, Dado.Seguro, I.ValorTotal, Soma);
    P.DespAcessoria = Reparte(Nota.DespAcessoria, Dado.DespAcessoria, I.ValorTotal, Soma);
    P.DespesasAduaneiras = Reparte(Nota.DespesasAduaneiras, Dado.DespesasAduaneiras, I.ValorTotal, Soma);
    P.AFRMM = Reparte(AFRMM, Dado.AFRMM, I.ValorTotal, Soma);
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
  return ArredItem(4, static_cast<long double>(ValorTotal) - DescontoProporcional);
}

double ValorMaoObraBenef(bool LancaMatPrimaBenef, double ValorTotal, double ValorMatPrimaBenef) {
  return LancaMatPrimaBenef ? ArredItem(2, static_cast<long double>(ValorTotal) - ValorMatPrimaBenef) : 0;
}

}  // namespace RegrasItemNota
