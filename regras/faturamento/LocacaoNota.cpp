#include "regras/faturamento/LocacaoNota.h"

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasLocacaoNota {

bool EhRemessa(const std::string& Tipo) { return Tipo == "REMESSA"; }

double QtdTotalRetorno(const TMovimentoItemLocacao& M) { return M.RetornoPropria + M.RetornoCliente; }

double SaldoRemessa(const TMovimentoItemLocacao& M) { return M.Quantidade - M.Remessa; }

double SaldoRetorno(const TMovimentoItemLocacao& M) { return M.Remessa - QtdTotalRetorno(M); }

double SaldoDoTipo(const TMovimentoItemLocacao& M, const std::string& Tipo) {
  return EhRemessa(Tipo) ? SaldoRemessa(M) : SaldoRetorno(M);
}

double QuantidadeProposta(const TMovimentoItemLocacao& M, const std::string& Tipo) {
  const double Saldo = SaldoDoTipo(M, Tipo);
  return Saldo > 0 ? Saldo : 0;
}

std::string PerguntaSaldoExcedido(double Valor, double Saldo, int Decimais) {
  return "Valor:" + Utf8::Apara(Str(10, Decimais, false, Valor)) +
         " Superior ao Saldo:" + Utf8::Apara(Str(10, Decimais, false, Saldo)) + "\rConfirma?";
}

std::string RecusaCliente(int TipoBloqueio, int Situacao, const std::string& Tipo, bool ReativaInativo) {
  if (EhRemessa(Tipo) && TipoBloqueio > 1) return "Cliente Bloqueado.";
  if (!ReativaInativo && Situacao > 1) return "Cliente Inativo.";
  return {};
}

bool ItemIncompleto(double Quantidade, double ValorUnitario) { return Quantidade == 0 || ValorUnitario == 0; }

std::string ConfereItensMarcados(const std::vector<TItemMarcadoLocacao>& Itens) {
  for (const TItemMarcadoLocacao& I : Itens)
    if (ItemIncompleto(I.Quantidade, I.ValorUnitario))
      return "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal";
  return Itens.empty() ? "Não há itens selecionados" : "";
}

}  // namespace RegrasLocacaoNota
