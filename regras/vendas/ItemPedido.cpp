#include "regras/vendas/ItemPedido.h"

#include <charconv>
#include <cmath>

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasItemPedido {

namespace {

double Arred(int Decimais, double Valor) { return static_cast<double>(Arredonda(Decimais, Valor)); }

// The number with that many decimals, "1.234,50", without padding.
std::string Numero(double Valor, int Decimais) {
  const std::string Texto = StrPicture(40, Decimais, Valor);
  return Texto.substr(Texto.find_first_not_of(' '));
}

std::string Aspas(const std::string& Texto) { return "\"" + Texto + "\""; }

}  // namespace

double ValorUnitarioPorDesconto(double ValorUnitarioBruto, double DescontoPercentual, int Decimais) {
  return Arred(Decimais, (1 - DescontoPercentual / 100) * ValorUnitarioBruto);
}

double DescontoPorValorUnitario(double ValorUnitarioBruto, double ValorUnitario) {
  if (ValorUnitarioBruto == 0) return 0;
  return Arred(4, 100 - ValorUnitario / ValorUnitarioBruto * 100);
}

double ValorTotalItem(double Quantidade, double ValorUnitario) { return Arred(2, Quantidade * ValorUnitario); }

double AplicaMultiploVenda(double Quantidade, double Multiplo) {
  if (Multiplo == 0) return Quantidade;
  const double Vezes = Quantidade / Multiplo;
  if (std::fabs(Vezes - std::round(Vezes)) < 1e-9) return Quantidade;
  return Multiplo * (std::floor(Vezes) + 1);
}

double ValorUnitarioPorTotal(double ValorTotal, double Quantidade, int Decimais) {
  return Arred(Decimais, ValorTotal / (Quantidade != 0 ? Quantidade : 1));
}

double PrecoNaUnidade(double Preco, bool UnidadeEmbalagem, double QtdeEmbalagem) {
  return UnidadeEmbalagem && QtdeEmbalagem > 1 ? Preco * QtdeEmbalagem : Preco;
}

std::optional<std::string> RecusaValorUnitarioBruto(const TPrecoItem& Item) {
  const std::string Valor = Numero(Item.ValorUnitarioBruto, Item.Decimais);
  if (Item.ValorMaximo != 0 && Item.ValorUnitarioBruto > Item.ValorMaximo)
    return "Valor superior ao Valor Máximo configurado.\rValor Unitário do Item do Pedido: " + Valor + "\r" +
           "Valor Máximo Configurado: " + Numero(Item.ValorMaximo, Item.Decimais);
  if (Item.PrecoMinimo != 0 && Item.PrecoMinimo > Item.ValorUnitarioBruto)
    return "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário do Item do Pedido: " +
           Valor + "\r" + "Preco Mínimo Configurado: " + Numero(Item.PrecoMinimo, Item.Decimais);
  return std::nullopt;
}

std::optional<std::string> RecusaPrecoReduzido(const TPrecoItemReduzido& Item) {
  const std::string Bruto = Numero(Item.ValorUnitarioBruto, Item.Decimais);
  if (Item.ValorMaximo != 0 && Item.ValorUnitarioBruto > Item.ValorMaximo)
    return "Valor superior ao Valor Máximo configurado.\rValor Unitário Bruto: " + Bruto + "\r" +
           "Valor Máximo Configurado no Sistema: " + Numero(Item.ValorMaximo, Item.Decimais);
  const double Minimo = PrecoNaUnidade(Item.PrecoMinimo, Item.UnidadeEmbalagem, Item.QtdeEmbalagem);
  const double ComDesconto = ValorUnitarioPorDesconto(Item.ValorUnitarioBruto, Item.DescontoPercentual, Item.Decimais);
  if (Minimo == 0 || (Item.ValorUnitarioBruto >= Minimo && ComDesconto >= Minimo)) return std::nullopt;
  std::string Texto = "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário Bruto: " + Bruto + "\r";
  if (Item.DescontoPercentual != 0)
    Texto += "Percentual Desconto: " + Numero(Item.DescontoPercentual, 2) + "\r" + "Valor com Desconto: " +
             Numero(ComDesconto, Item.Decimais) + "\r";
  Texto += "Preco Mínimo do Produto: " + Numero(Item.PrecoMinimo, Item.Decimais) + "\r";
  if (Item.QtdeEmbalagem != 0)
    Texto += "Quantidade Embalagem: " + Numero(Item.QtdeEmbalagem, 0) + "\r" + "Preco Mínimo Embalagem: " +
             Numero(Item.PrecoMinimo * Item.QtdeEmbalagem, Item.Decimais);
  return Texto;
}

std::optional<std::string> RecusaValorUnitario(double ValorUnitario, double ValorUnitarioBruto) {
  if (ValorUnitario > ValorUnitarioBruto) return "o Valor Unitário não pode ser maior que o Valor Unitário Bruto.";
  return std::nullopt;
}

std::optional<std::string> RecusaDesconto(double DescontoPercentual, double DescontoMaximo) {
  if (DescontoMaximo != 0 && DescontoPercentual > DescontoMaximo)
    return "O Desconto aplicado superior ao Desconto Máximo para o Produto.";
  return std::nullopt;
}

double DescontoParaTodos(double Percentual, double DescontoMaximo) {
  return DescontoMaximo != 0 && DescontoMaximo < Percentual ? DescontoMaximo : Percentual;
}

std::optional<std::string> RecusaQuantidade(double Quantidade, double Maxima, int DecimaisQtde) {
  if (Maxima != 0 && Maxima < Quantidade)
    return "Quantidade superior à quantidade máxima configurada.\rQuantidade do Item do Pedido: " +
           Numero(Quantidade, DecimaisQtde) + "\r" + "Quantidade Máxima Configurada: " + Numero(Maxima, DecimaisQtde);
  return std::nullopt;
}

std::string MensagemSemPreco(const std::string& Produto) {
  return "Produto " + Produto +
         " sem preço definido para essa Tabela de Preço.\rInforme-o na tela Produtos, página Preços / Vendas,"
         " quadro Preços de Venda: campos Tabela e Valor.";
}

std::string MensagemSemNatureza(const std::string& CodigoProduto) {
  return "Natureza Fiscal não configurada para o produto:" + CodigoProduto +
         "\rInforme-a na tela Operação de Entrada e Saida de Notas Fiscais, página Naturezas: campos Natureza no"
         " Estado e Natureza fora do Estado (ou, só para o produto, na tela Produtos, página Operações).";
}

double QuantidadeAVerificar(const TEstoqueItem& Item) {
  const double Quantidade = Item.AlteraItemGravado ? Item.Quantidade - Item.QuantidadeGravada : Item.Quantidade;
  if (Quantidade <= 0 || Item.Servico || !Item.ControlaEstoque || Item.SaldoNegativoPermitido ||
      Item.OperacaoPermiteNegativo)
    return 0;
  return Quantidade;
}

bool SaldoInsuficiente(const TSaldoEstoque& Saldo, double Quantidade) {
  return Saldo.SaldoEstoque <= 0 || Saldo.SaldoEstoque - Quantidade < 0;
}

std::string MensagemSaldoInsuficiente(const std::string& CodigoProduto, const std::string& DescricaoProduto,
                                      const TSaldoEstoque& Saldo, double Quantidade, int DecimaisQtde) {
  return "Saldo do Estoque do produto insuficiente para a operação.\rProduto: " + CodigoProduto + " - " +
         DescricaoProduto + "\r" + "Saldo Fisico...........: " + Numero(Saldo.SaldoFisico, DecimaisQtde) + "\r" +
         "Saldo Empenhado.: " + Numero(Saldo.SaldoEstoque - Saldo.SaldoFisico, DecimaisQtde) + "\r" +
         "Saldo Disponivel....: " + Numero(Saldo.SaldoEstoque, DecimaisQtde) + "\r" +
         "Para a Operacao....: " + Numero(Quantidade, DecimaisQtde);
}

TItemEtiqueta AplicaEtiqueta(double ValorEtiqueta, double Preco, int DecimaisQtde) {
  if (Preco != 0) return {Arred(DecimaisQtde, ValorEtiqueta / Preco), Preco, ValorEtiqueta};
  return {1, ValorEtiqueta, ValorEtiqueta};
}

std::optional<double> PesoItem(const TPesoItem& Item) {
  if (Item.UnidadeEstoque && Item.PesoUnidEstoque != 0) return Arred(3, Item.Quantidade * Item.PesoUnidEstoque);
  if (Item.PesoSaida == 0) return std::nullopt;
  const double Peso = Arred(3, Item.Quantidade * Item.PesoSaida);
  return Item.UnidadeEmbalagem && Item.QtdeEmbalagem > 1 ? Peso * Item.QtdeEmbalagem : Peso;
}

double PesoPedidoAtualizado(double PesoPedido, double SomaAnterior, double SomaNova) {
  return Arred(3, PesoPedido) == Arred(3, SomaAnterior) ? SomaNova : PesoPedido;
}

std::string IdentificadorFormulaPreco(const TFormulaPreco& Item, const std::string& Nome) {
  if (Nome == "CODIGOPRODUTO") return Aspas(Item.CodigoProduto);
  if (Nome == "DESCRICAOPRODUTO") return Aspas(Item.DescricaoProduto);
  if (Nome == "CODIGOPRODUTODESMEMBRO") return Aspas(Item.CodigoProdutoDesmembro);
  if (Nome == "DESCRICAOPRODUTODESMEMBRO") return Aspas(Item.DescricaoProdutoDesmembro);
  if (Nome == "PRECOVENDA") return FloatToTextoPonto(Arredonda(Item.Decimais, Item.PrecoVenda));
  if (Nome == "MINIMOPARAPRODUCAO") return FloatToTextoPonto(Arredonda(Item.DecimaisQtde, Item.MinimoParaProducao));
  if (Nome == "QUANTIDADEITEM") return FloatToTextoPonto(Arredonda(Item.DecimaisQtde, Item.QuantidadeItem));
  if (Nome == "SERVICO") return Aspas(Item.Servico ? "S" : "N");
  return Aspas("");
}

std::optional<double> PrecoDaFormula(const std::string& Resultado) {
  const size_t Inicio = Resultado.find_first_not_of(' ');
  if (Inicio == std::string::npos) return std::nullopt;
  const size_t Fim = Resultado.find_last_not_of(' ') + 1;
  double Valor = 0;
  const auto [Resto, Erro] = std::from_chars(Resultado.data() + Inicio, Resultado.data() + Fim, Valor);
  if (Erro != std::errc() || Resto != Resultado.data() + Fim) return std::nullopt;
  return Valor;
}

TDesmembramento CalculaDesmembramento(double PercentualProprio, double ValorUnitarioBruto, double ValorUnitario,
                                      double Quantidade, int Decimais) {
  TDesmembramento D;
  D.Proprio.ValorUnitarioBruto = Arred(Decimais, PercentualProprio * ValorUnitarioBruto / 100);
  D.Proprio.ValorUnitario = Arred(Decimais, PercentualProprio * ValorUnitario / 100);
  D.Proprio.ValorTotal = ValorTotalItem(Quantidade, D.Proprio.ValorUnitario);
  D.Outro.ValorUnitarioBruto = Arred(Decimais, ValorUnitarioBruto - D.Proprio.ValorUnitarioBruto);
  D.Outro.ValorUnitario = Arred(Decimais, ValorUnitario - D.Proprio.ValorUnitario);
  D.Outro.ValorTotal = ValorTotalItem(Quantidade, D.Outro.ValorUnitario);
  return D;
}

}  // namespace RegrasItemPedido
