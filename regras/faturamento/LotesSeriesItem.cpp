/*
 * Spreads an item's quantity over batches, words its batches and serial numbers, and checks it
 * against stock. For the check, QuantidadeAVerificar first turns the typed quantity into stock
 * units, and its result is what RecusaSaldo compares with the balances. The shortage rule and its
 * message come from RegrasItemPedido.
 */
#include "regras/faturamento/LotesSeriesItem.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/vendas/ItemPedido.h"

namespace RegrasLotesItem {

namespace {

// The picture is 16 wide and padded on the left, so the leading blanks are cut before the number
// goes into a sentence.
std::string QuantidadeLote(double Valor, int Decimais) {
  const std::string Texto = StrPicture(16, Decimais, Valor);
  const size_t Inicio = Texto.find_first_not_of(' ');
  return Inicio == std::string::npos ? "" : Texto.substr(Inicio);
}

// The invoice's quantities have six decimals at most.
TDecimal NoEstoque(const TDecimal& Valor, const TDecimal& Fator) { return TDecimal::Produto(Valor, Fator, 6); }

}  // namespace

bool SugereLotes(const std::string& EntradaSaida, int Finalidade, bool SugereLoteProdutoNasSaidas) {
  return EntradaSaida == "S" && (Finalidade == 1 || Finalidade == 4) && SugereLoteProdutoNasSaidas;
}

// Entry i belongs to balance i, and the result can be shorter than Saldos because the loop stops
// once nothing is left. Balances 5, 3, 10 with quantity 7 give 5 and 2; with quantity 20 they give
// 5, 3, 10 and the missing 2 is not reported.
std::vector<TDecimal> DistribuiLotes(const std::vector<TDecimal>& Saldos, const TDecimal& Quantidade) {
  std::vector<TDecimal> Dados;
  TDecimal Resto = Quantidade;
  for (const TDecimal& Saldo : Saldos) {
    if (Resto.EhZero()) break;
    const TDecimal Dado = Resto > Saldo ? Saldo : Resto;
    Dados.push_back(Dado);
    Resto -= Dado;
  }
  return Dados;
}

bool QuantidadesIguais(int Decimais, const TDecimal& A, const TDecimal& B) {
  return A.ComEscala(Decimais) == B.ComEscala(Decimais);
}

std::string TextoLotes(const std::vector<TLoteItem>& Lotes, int DecimaisQtde) {
  std::string Texto;
  for (const TLoteItem& L : Lotes) {
    Texto += (Texto.empty() ? "Lote: " : ", ") + L.Numero;
    // A single batch carries the whole item, so its quantity is left out.
    if (Lotes.size() > 1) Texto += " Qtd.: " + QuantidadeLote(L.Quantidade, DecimaisQtde);
    Texto += " Val.: " + (L.Validade <= 0 ? std::string("Indeterminado") : FormatDateTime("dd/mm/yy", L.Validade));
  }
  return Texto;
}

std::string TextoNumerosSerie(const std::vector<TNumeroSerieItem>& Series, bool ComIdentificador) {
  std::string Texto;
  for (const TNumeroSerieItem& S : Series) {
    Texto += (Texto.empty() ? "Nro.Serie: " : ", ") + S.NumeroSerie;
    if (ComIdentificador) Texto += " - ID: " + S.Identificador;
  }
  return Texto;
}

TDecimal QuantidadeAVerificar(const TSaldoItem& Item) {
  if (!Item.NotaDeSaida || (Item.Finalidade != 1 && Item.Finalidade != 4)) return {};
  // A factor of 0 becomes 1; multiplying by it would turn the quantity into 0, the value that
  // means no check. The stored quantity takes the same factor, so both are in stock units: 2 at
  // factor 12 is compared as 24.
  const TDecimal Fator = Item.FatorEstoque.EhZero() ? TDecimal(1, 0) : Item.FatorEstoque;
  return RegrasItemPedido::QuantidadeAVerificar({.Quantidade = NoEstoque(Item.Quantidade, Fator),
                                                 .QuantidadeGravada = NoEstoque(Item.QuantidadeGravada, Fator),
                                                 .AlteraItemGravado = Item.AlteraItemGravado,
                                                 .Servico = Item.Servico,
                                                 .ControlaEstoque = Item.ControlaEstoque,
                                                 .SaldoNegativoPermitido = Item.SaldoNegativoPermitido,
                                                 .OperacaoPermiteNegativo = Item.OperacaoPermiteNegativo});
}

std::optional<std::string> RecusaSaldo(const std::string& CodigoProduto, const std::string& DescricaoProduto,
                                       const TSaldoConsultado& Saldo, const TDecimal& Quantidade, int DecimaisQtde) {
  namespace RIP = RegrasItemPedido;
  // The orders' quantity already left the balance for this invoice.
  const TDecimal &Estoque = Saldo.SaldoEstoque, &Fisico = Saldo.SaldoFisico;
  // The test adds the orders' quantity to the stock balance, while the message keeps the real
  // balance and takes that quantity off the request. With balance 5, orders 3 and request 10, the
  // test sets 8 against 10 and the message shows 5 against 7, short by 2 either way.
  if (!RIP::SaldoInsuficiente({.SaldoEstoque = Estoque + Saldo.QtdePedido, .SaldoFisico = Fisico}, Quantidade))
    return std::nullopt;
  return RIP::MensagemSaldoInsuficiente(CodigoProduto, DescricaoProduto, {.SaldoEstoque = Estoque, .SaldoFisico = Fisico},
                                        Quantidade - Saldo.QtdePedido, DecimaisQtde);
}

}  // namespace RegrasLotesItem
