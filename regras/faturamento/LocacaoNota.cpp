/*
 * Works out what a rental item still has to ship or bring back from its quantity and the amounts
 * already moved, and words the refusals around it. The kind of invoice picks the balance, and the
 * proposed quantity is that balance floored at zero. The functions keep no state, so each answer
 * depends on its arguments alone.
 */
#include "regras/faturamento/LocacaoNota.h"

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasLocacaoNota {

bool EhRemessa(const std::string& Tipo) { return Tipo == "REMESSA"; }

TDecimal QtdTotalRetorno(const TMovimentoItemLocacao& M) { return M.RetornoPropria + M.RetornoCliente; }

TDecimal SaldoRemessa(const TMovimentoItemLocacao& M) { return M.Quantidade - M.Remessa; }

TDecimal SaldoRetorno(const TMovimentoItemLocacao& M) { return M.Remessa - QtdTotalRetorno(M); }

// With 10 rented, 6 shipped and 1 + 2 returned, a shipment has 4 left and a return 3.
TDecimal SaldoDoTipo(const TMovimentoItemLocacao& M, const std::string& Tipo) {
  return EhRemessa(Tipo) ? SaldoRemessa(M) : SaldoRetorno(M);
}

TDecimal QuantidadeProposta(const TMovimentoItemLocacao& M, const std::string& Tipo) {
  const TDecimal Saldo = SaldoDoTipo(M, Tipo);
  return Saldo > TDecimal() ? Saldo : TDecimal();
}

std::string PerguntaSaldoExcedido(const TDecimal& Valor, const TDecimal& Saldo, int Decimais) {
  // Rounded exactly first, so the picture only writes the digits.
  const auto Texto = [Decimais](const TDecimal& V) {
    return Utf8::Apara(Str(10, Decimais, false, V.ComEscala(Decimais).ParaReal()));
  };
  return "Valor:" + Texto(Valor) + " Superior ao Saldo:" + Texto(Saldo) + "\rConfirma?";
}

std::string RecusaCliente(int TipoBloqueio, int Situacao, const std::string& Tipo, bool ReativaInativo) {
  // A block stops shipments only, so a blocked customer can still bring goods back.
  if (EhRemessa(Tipo) && TipoBloqueio > 1) return "Cliente Bloqueado.";
  if (!ReativaInativo && Situacao > 1) return "Cliente Inativo.";
  return {};
}

bool ItemIncompleto(const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  return Quantidade.EhZero() || ValorUnitario.EhZero();
}

std::string ConfereItensMarcados(const std::vector<TItemMarcadoLocacao>& Itens) {
  for (const TItemMarcadoLocacao& I : Itens)
    if (ItemIncompleto(I.Quantidade, I.ValorUnitario))
      return "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal";
  // An empty list skips the loop and is refused here.
  return Itens.empty() ? "Não há itens selecionados" : "";
}

}  // namespace RegrasLocacaoNota
