#pragma once
// The rules of entering one item of a sales order or quotation: prices and
// discount, the sales multiple, the checks of price, discount, quantity and
// stock with their messages, a scale label's value and the price formula's
// identifiers. The order form and the quotation form both call them.
#include <optional>
#include <string>

namespace RegrasItemPedido {

// The net unit price from the discount: round to Decimais of (1 - Desconto/100) x gross.
double ValorUnitarioPorDesconto(double ValorUnitarioBruto, double DescontoPercentual, int Decimais);
// The discount from the net unit price: round to 4 of 100 - net / gross x 100 (0 for a gross of 0).
double DescontoPorValorUnitario(double ValorUnitarioBruto, double ValorUnitario);
// The item total: round to 2 of quantity x net unit price.
double ValorTotalItem(double Quantidade, double ValorUnitario);
// A quantity that is not a whole multiple of the sales multiple rises to the next one (0: none).
double AplicaMultiploVenda(double Quantidade, double Multiplo);
// The gross unit price typed as a total when unit prices may not be typed:
// the total divided by the quantity (1 when none), rounded to Decimais.
double ValorUnitarioPorTotal(double ValorTotal, double Quantidade, int Decimais);

// A price of the table, multiplied by the package quantity when the item is
// sold in the product's package unit and that quantity is above 1.
double PrecoNaUnidade(double Preco, bool UnidadeEmbalagem, double QtdeEmbalagem);

// The item's price and discount checks: the first refusal's message, or none.
struct TPrecoItem {
  double ValorUnitarioBruto = 0;
  double ValorMaximo = 0;   // ValorUnitarioMaximoVenda (0: none)
  double PrecoMinimo = 0;   // the product's, already in the item's unit (0: none)
  int Decimais = 2;         // CasasDecimaisValores
};
std::optional<std::string> RecusaValorUnitarioBruto(const TPrecoItem& Item);
// The reduced order form's checks, with longer messages: the maximum on the
// gross price, then the minimum (per package in the package unit of more than
// one) against the gross price and the price after the item's discount.
struct TPrecoItemReduzido {
  double ValorUnitarioBruto = 0, DescontoPercentual = 0;
  double ValorMaximo = 0;   // ValorUnitarioMaximoVenda (0: none)
  double PrecoMinimo = 0;   // the product's, per unit (0: none)
  double QtdeEmbalagem = 0;
  bool UnidadeEmbalagem = false;  // the item is in the product's package unit
  int Decimais = 2;               // CasasDecimaisValores
};
std::optional<std::string> RecusaPrecoReduzido(const TPrecoItemReduzido& Item);
std::optional<std::string> RecusaValorUnitario(double ValorUnitario, double ValorUnitarioBruto);
std::optional<std::string> RecusaDesconto(double DescontoPercentual, double DescontoMaximo);
// "Desconto para todos os Item": the percentage, or the product's maximum when that is smaller.
double DescontoParaTodos(double Percentual, double DescontoMaximo);
// QtdeMaximaVenda (0: none) with CasasDecimaisQtdeSaida.
std::optional<std::string> RecusaQuantidade(double Quantidade, double Maxima, int DecimaisQtde);
// The messages of a product without a price in the table or without a fiscal
// nature under the operation, naming the screen and fields where they are set.
std::string MensagemSemPreco(const std::string& Produto);
std::string MensagemSemNatureza(const std::string& CodigoProduto);

// The stock check of an item.
struct TEstoqueItem {
  double Quantidade = 0;
  double QuantidadeGravada = 0;   // the stored item's, when changing it
  bool AlteraItemGravado = false; // an existing item of an existing order, same product
  bool Servico = false;
  bool ControlaEstoque = false;
  bool SaldoNegativoPermitido = false;  // ProdutoSaldoNegativoPedido "S"
  bool OperacaoPermiteNegativo = false; // both stocks of the nature's operation
};
// The quantity the balance must hold: only the increase over the stored one
// when changing a stored item; 0 when the check does not apply.
double QuantidadeAVerificar(const TEstoqueItem& Item);
struct TSaldoEstoque {
  double SaldoEstoque = 0;
  double SaldoFisico = 0;
};
bool SaldoInsuficiente(const TSaldoEstoque& Saldo, double Quantidade);
std::string MensagemSaldoInsuficiente(const std::string& CodigoProduto, const std::string& DescricaoProduto,
                                      const TSaldoEstoque& Saldo, double Quantidade, int DecimaisQtde);

// What a scale label's value makes of the item: with a table price the
// quantity is the value over it (CasasDecimaisQtdeSaida); without one the
// unit price is the value and the quantity 1; the total is the value.
struct TItemEtiqueta {
  double Quantidade = 0, ValorUnitarioBruto = 0, ValorTotal = 0;
};
TItemEtiqueta AplicaEtiqueta(double ValorEtiqueta, double Preco, int DecimaisQtde);

// One of an item's weights (gross or net) in its own unit, rounded to 3:
// by the stock unit's weight when the item is in the stock unit and that
// weight is not 0, else by the exit unit's weight (times the package
// quantity above 1 in the package unit); none when neither weight is given.
struct TPesoItem {
  double Quantidade = 0;
  bool UnidadeEstoque = false, UnidadeEmbalagem = false;
  double QtdeEmbalagem = 0;
  double PesoUnidEstoque = 0, PesoSaida = 0;
};
std::optional<double> PesoItem(const TPesoItem& Item);
// An order's weight (gross or net) once its items changed: the items' new
// sum while the order still holds the sum last computed (both rounded to
// 3), else the weight typed by hand.
double PesoPedidoAtualizado(double PesoPedido, double SomaAnterior, double SomaNova);

// The identifiers of FormulaPrecoNaVenda.
struct TFormulaPreco {
  std::string CodigoProduto, DescricaoProduto, CodigoProdutoDesmembro, DescricaoProdutoDesmembro;
  double PrecoVenda = 0, MinimoParaProducao = 0, QuantidadeItem = 0;
  bool Servico = false;
  int Decimais = 2, DecimaisQtde = 3;
};
// The formula value of a name; any other name gives an empty quoted text.
std::string IdentificadorFormulaPreco(const TFormulaPreco& Item, const std::string& Nome);
// The formula's result as a price, none when it is not a number.
std::optional<double> PrecoDaFormula(const std::string& Resultado);
inline const char* const MensagemErroFormula = "Erro na Fórmula para Preço.";

// The values of a broken-down item's two rows: the own product's row at its
// percent of the item's gross and net prices (Decimais), the other row the
// remainders; each total the quantity times its net price.
struct TValoresDesmembro {
  double ValorUnitarioBruto = 0, ValorUnitario = 0, ValorTotal = 0;
};
struct TDesmembramento {
  TValoresDesmembro Proprio, Outro;
};
TDesmembramento CalculaDesmembramento(double PercentualProprio, double ValorUnitarioBruto, double ValorUnitario,
                                      double Quantidade, int Decimais);

}  // namespace RegrasItemPedido
