/*
 * Works out how much of a requisitioned item is still pending and tests a control line against
 * that figure, the issue date and the stock balance.
 */
#include "regras/estoque/ControleRequisicao.h"

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasControleRequisicao {

TDecimal QuantidadePendente(const TDecimal& Requisitada, const std::vector<TLinhaControle>& Linhas) {
  TDecimal Tratada;
  for (const TLinhaControle& L : Linhas)
    if (L.Situacao != SituacaoPendente) Tratada += L.Quantidade;
  return Requisitada - Tratada;
}

bool QuantidadeAceita(int CodigoSituacao, const TDecimal& Quantidade, const TDecimal& Pendente,
                      std::optional<TDecimal> AnteriorNaoPendente) {
  if (CodigoSituacao != CodigoSituacaoEstoque) return true;
  TDecimal Permitida = Pendente;
  // Pending was already reduced by this line, so its old quantity is given back: with 10 requested
  // and 4 held here, pending is 6 and the line may take 10.
  if (AnteriorNaoPendente) Permitida += *AnteriorNaoPendente;
  return !(Quantidade > Permitida);
}

bool DataAceita(int Data, int Emissao) { return Data >= Emissao; }

bool SaldoPermite(const TDecimal& Saldo, const TDecimal& Quantidade) {
  // A balance of 5 allows 5 but not 6; a zero balance refuses even a zero quantity.
  return Saldo > TDecimal() && !(Saldo - Quantidade < TDecimal());
}

std::string MensagemSaldoInsuficiente(const TDecimal& Saldo, int Decimais) {
  // Rounded exactly first, so the picture only writes the digits.
  return std::string("Saldo do produto em estoque insuficiente para a operação.") + "\r" +
         "Saldo Atual: " + StrPicture(16, Decimais, Saldo.ComEscala(Decimais).ParaReal());
}

}  // namespace RegrasControleRequisicao
