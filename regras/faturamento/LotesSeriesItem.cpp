#include "regras/faturamento/LotesSeriesItem.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/vendas/ItemPedido.h"

namespace RegrasLotesItem {

namespace {

std::string QuantidadeLote(double Valor, int Decimais) {
  const std::string Texto = StrPicture(16, Decimais, Valor);
  const size_t Inicio = Texto.find_first_not_of(' ');
  return Inicio == std::string::npos ? "" : Texto.substr(Inicio);
}

// The invoice's quantities come as reals of six decimals at most.
TDecimal DaNota(double Valor) { return TDecimal::DeDuplo(Valor, 6); }
TDecimal NoEstoque(double Valor, const TDecimal& Fator) { return TDecimal::Produto(DaNota(Valor), Fator, 6); }

}  // namespace

bool SugereLotes(const std::string& EntradaSaida, int Finalidade, bool SugereLoteProdutoNasSaidas) {
  return EntradaSaida == "S" && (Finalidade == 1 || Finalidade == 4) && SugereLoteProdutoNasSaidas;
}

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

bool QuantidadesIguais(int Decimais, double A, double B) { return Arredonda(Decimais, A) == Arredonda(Decimais, B); }

std::string TextoLotes(const std::vector<TLoteItem>& Lotes, int DecimaisQtde) {
  std::string Texto;
  for (const TLoteItem& L : Lotes) {
    Texto += (Texto.empty() ? "Lote: " : ", ") + L.Numero;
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

double QuantidadeAVerificar(const TSaldoItem& Item) {
  if (!Item.NotaDeSaida || (Item.Finalidade != 1 && Item.Finalidade != 4)) return 0;
  const TDecimal Fator = DaNota(Item.FatorEstoque != 0 ? Item.FatorEstoque : 1);
  return static_cast<double>(
      RegrasItemPedido::QuantidadeAVerificar({.Quantidade = NoEstoque(Item.Quantidade, Fator),
                                              .QuantidadeGravada = NoEstoque(Item.QuantidadeGravada, Fator),
                                              .AlteraItemGravado = Item.AlteraItemGravado,
                                              .Servico = Item.Servico,
                                              .ControlaEstoque = Item.ControlaEstoque,
                                              .SaldoNegativoPermitido = Item.SaldoNegativoPermitido,
                                              .OperacaoPermiteNegativo = Item.OperacaoPermiteNegativo})
          .ParaReal());
}

std::optional<std::string> RecusaSaldo(const std::string& CodigoProduto, const std::string& DescricaoProduto,
                                       const TSaldoConsultado& Saldo, double Quantidade, int DecimaisQtde) {
  namespace RIP = RegrasItemPedido;
  // The orders' quantity already left the balance for this invoice.
  const TDecimal Estoque = DaNota(Saldo.SaldoEstoque), Fisico = DaNota(Saldo.SaldoFisico);
  const TDecimal Pedido = DaNota(Saldo.QtdePedido), Pedida = DaNota(Quantidade);
  if (!RIP::SaldoInsuficiente({.SaldoEstoque = Estoque + Pedido, .SaldoFisico = Fisico}, Pedida)) return std::nullopt;
  return RIP::MensagemSaldoInsuficiente(
      CodigoProduto, DescricaoProduto, {.SaldoEstoque = Estoque, .SaldoFisico = Fisico}, Pedida - Pedido, DecimaisQtde);
}

}  // namespace RegrasLotesItem
