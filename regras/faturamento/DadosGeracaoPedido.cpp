/*
 * Describes the columns of six in-memory datasets and computes values for their rows. Define picks
 * the column list of a TDado, assigns it and then adds the index or aggregate that refers to those
 * columns by name. The field builders at the top fix the type and scale of each kind of value, so
 * a change in one of them reaches all the columns built with it. The value functions after Define
 * touch no dataset: they take decimals, codes or texts and return the result.
 */
#include "regras/faturamento/DadosGeracaoPedido.h"

#include <cstdint>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Agregados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldDef.h"

namespace DadosGeracaoPedido {

namespace {

// Money and the values of a quantity: cents.
constexpr int EscalaValor = 2;

TFieldDef Inteiro(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
// A decimal column of 18 digits, Escala of them decimals.
TFieldDef Decimal(const char* Nome, int Escala) {
  // For a BCD field Size carries the number of decimals, not a width.
  return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = Escala, .Precision = 18};
}
TFieldDef Dinheiro(const char* Nome) { return Decimal(Nome, 2); }
// Serves unit prices as well as quantities, so a price finer than a cent keeps its decimals until
// it is multiplied.
TFieldDef ColunaQuantidade(const char* Nome) { return Decimal(Nome, 6); }
// Rates, percentages and reductions at the finest the order items give.
TFieldDef Taxa(const char* Nome) { return Decimal(Nome, 4); }
TFieldDef Peso(const char* Nome) { return Decimal(Nome, 3); }
// Columns declared without a width, such as the delivery district and city, get 20 characters.
TFieldDef Texto(const char* Nome, int Tamanho = 20) {
  return {.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
}
TFieldDef Memo(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftMemo}; }
TFieldDef Data(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftDate}; }

// The header columns. Amounts are in cents, percentages have four decimals and weights three.
TFieldDefs CamposPedido() {
  return {Inteiro("CalcPk"), Inteiro("CalcFK_OpNotaFiscal"), Inteiro("CalcFK_Entidades"),
          Inteiro("CalcFK_TipoCalculoIcms"), Inteiro("CalcFK_CondicaoPagamento"), Inteiro("CalcFK_TipoFrete"),
          Inteiro("CalcFK_TabelaPreco"), Inteiro("CalcFK_TipoPagamento"), Inteiro("CalcFK_IntegradorMarketplace"),
          Inteiro("CalcNumeroParcelas"), Inteiro("CalcFK_ClassFinanceira"), Texto("CalcFreteSeguroDespAcessBaseIpi", 1),
          Texto("CalcFaturaPorDesmembramento", 1), Taxa("CalcPercDesconto"), Dinheiro("CalcValorDesconto"),
          Dinheiro("CalcValorFrete"), Dinheiro("CalcValorSeguro"), Dinheiro("CalcValorDespAcessoria"),
          Inteiro("CalcTotalVolumes"),
          Texto("CalcEspecie", 60), Memo("CalcMensagem"), Texto("CalcSeuPedido", 20), Inteiro("CalcNumeroPedido"),
          Inteiro("CalcFK_EntidadeTransportadora"), Peso("CalcPesoBruto"), Peso("CalcPesoLiquido"),
          Dinheiro("CalcValorIcmsZFM"), Texto("CalcEnderecoEntrega", 50), Texto("CalcNumeroEntrega", 6),
          Texto("CalcComplementoEnderecoEntrega"), Texto("CalcBairroEntrega"), Texto("CalcCidadeEntrega"),
          Texto("CalcUFEntrega", 2), Texto("CalcCEPEntrega", 9), Texto("CalcCnpjEntrega", 18),
          Inteiro("CalcCodigoMunicipioEntrega"), Dinheiro("CalcCreditoUtilizado"), Inteiro("CalcFK_SerieNota"),
          Texto("CalcNumeroNota", 10), Texto("CalcMarca", 60), Texto("CalcNumero", 60), Texto("CalcPlaca", 8),
          Texto("CalcUfPlaca", 2), Texto("CalcAPartirPedido", 1)};
}

// The item columns, built in blocks that are appended in turn; the order of the blocks is the
// order of the columns. CalcFK_PedidoVenda and CalcCodigoItem must keep their names, because
// Define builds the index on them.
TFieldDefs CamposItens() {
  TFieldDefs R = {Inteiro("CalcPk"), Inteiro("CalcPkItensPedido"), Inteiro("CalcFK_PedidoVenda"),
                  Inteiro("CalcFK_GradeProduto"), Inteiro("CalcCodigoItem"), ColunaQuantidade("CalcQuantidade"),
                  Inteiro("CalcFK_UnidadeMedida"), Texto("CalcCodigoUnidade", 6), ColunaQuantidade("CalcValorUnitario"),
                  ColunaQuantidade("CalcValorUnitarioBruto"), Taxa("CalcPercentualDesconto"),
                  Inteiro("CalcFK_DesmembroItensPedVenda"), Texto("CalcCodigoProduto", 60),
                  Texto("CalcCodigoProdutoCliente", 30), Texto("CalcDescricaoProduto", 2048),
                  Texto("CalcInfAdicionais", 500), Texto("CalcInfCalculada", 500), Texto("CalcControlaLoteProduto", 1),
                  Texto("CalcControlaNumeroSerie", 1), Inteiro("CalcFK_NaturezaFiscal"),
                  Inteiro("CalcFK_TipoMensagemNatureza"), Inteiro("CalcFK_MensagemNatureza"),
                  Inteiro("CalcFK_MensagemProduto"), Texto("CalcReferenciaMensagemProduto", 10),
                  Texto("CalcIncorporaNoTotal", 1), Texto("CalcLancaMatPrimaBenef", 1), Texto("CalcGeraFinanceiro", 1),
                  Texto("CalcFaturamento", 1), Texto("CalcDestacaDadosFCINF", 1), Inteiro("CalcFK_TipoProduto"),
                  Texto("CalcTributadoInss", 1), Inteiro("CalcCodigoServico"), Texto("CalcClassificacaoFiscalIpi", 10),
                  Inteiro("CalcFK_OrigemMercadoria"), Texto("CalcCEST", 20), Inteiro("CalcFK_EnquadramentoIpi"),
                  Inteiro("CalcFK_SituacaoTributariaIcms"), Inteiro("CalcFK_SituacaoTributariaIpi"),
                  Inteiro("CalcFK_SituacaoTributariaSimpl"), Inteiro("CalcFK_SituacaoTributariaPis"),
                  Inteiro("CalcFK_SituacaoTributariaCofins"), Inteiro("CalcFK_TipoCalculoPisCofins")};
  // The elements of an initializer list are const, so D is taken by value; moving that copy into
  // the list saves a second one.
  for (TFieldDef D :
       {Taxa("CalcAliquotaIcms"), Taxa("CalcReducaoIcms"), Taxa("CalcAliquotaIpi"), Taxa("CalcAliquotaIcmsOpPropria"),
        Taxa("CalcReducaoIcmsOpPropria"), Dinheiro("CalcBaseIcmsSubstTrib"), Taxa("CalcAliquotaIcmsSubstTrib"),
        Taxa("CalcReducaoIcmsSubstTrib"), Taxa("CalcIvaSubstTrib"), Dinheiro("CalcValorIcmsSubstTrib"),
        Taxa("CalcPercFCPST"), Taxa("CalcAliquotaFCP"), Taxa("CalcAliquotaIcmsInterestadual"),
        Taxa("CalcAliquotaIcmsUFDestino"), Taxa("CalcAliquotaPis"), Decimal("CalcValorUnitarioPis", 4),
        Taxa("CalcAliquotaCofins"), Decimal("CalcValorUnitarioCofins", 4), Taxa("CalcPercIcmsSTAnterior"),
        Taxa("CalcPercFCPSTAnterior"), Taxa("CalcPercentualTotalImpostos"), Taxa("CalcConteudoImportacao")})
    R.push_back(std::move(D));
  R.push_back(Texto("CalcCalculaSTPorCargaMedia", 1));
  // All of these are amounts in cents, so only their names are listed and Dinheiro gives the type.
  for (const char* Nome : {"CalcBaseIcmsSTAnterior", "CalcValorIcmsSTAnterior", "CalcBaseFCPSTAnterior",
                           "CalcValorFCPSTAnterior", "CalcValorIcmsSubstituto", "CalcDescontoProporcional",
                           "CalcFreteProporcional", "CalcSeguroProporcional", "CalcDespacessoriaProporcional"})
    R.push_back(Dinheiro(Nome));
  R.push_back(Peso("CalcPesoBruto"));
  R.push_back(Peso("CalcPesoLiquido"));
  for (TFieldDef D : {Texto("CalcNumeroPedidoCliente", 15), Inteiro("CalcFK_ProdutosFCI"), Texto("CalcCodigoFCI", 36),
                      Inteiro("CalcFK_ItensNotaFiscal"), Texto("CalcTipoMensagemNatureza", 1),
                      Inteiro("CalcFK_MensagemPadrao")})
    R.push_back(std::move(D));
  return R;
}

// The commission columns: the base and the value are in cents, both percentages have four
// decimals. CalcFK_Vendedor and CalcFK_Itens form the index set in Define.
TFieldDefs CamposVendedores() {
  return {Inteiro("CalcFK_Itens"),         Inteiro("CalcFK_Vendedor"),    Taxa("CalcPercentualComissao"),
          Dinheiro("CalcBaseComissao"),    Dinheiro("CalcValorComissao"), Taxa("CalcPercentualComissaoVend")};
}

TFieldDefs CamposDefParcelas() {
  return {Inteiro("CalcNumeroParcela"), Inteiro("CalcQtdeDiasParcela"), Dinheiro("CalcValor"),
          Inteiro("CalcFK_TipoPagamentoRecebimento")};
}

// These columns have upper-case names without the "Calc" prefix. QUANTIDADE is also named as text
// in the aggregate that Define creates, so both must change together.
TFieldDefs CamposLotes() {
  return {Inteiro("PK"),          Inteiro("FK_LOTEPRODUTO"),       ColunaQuantidade("QUANTIDADE"),
          Texto("NUMERO", 30),    Data("VALIDADE"),                Texto("OBSERVACAO", 200),
          Texto("ENTRADASAIDA", 1), Inteiro("FK_ITENSPEDIDOVENDA"), Inteiro("FK_ESTOQUE")};
}

// There is no quantity column here: Define counts the rows instead of summing a field.
TFieldDefs CamposNumerosSerie() {
  return {Inteiro("PK"),          Inteiro("FK_GRADEPRODUTO"), Inteiro("FK_ITENSPEDIDOVENDA"),
          Texto("NUMEROSERIE", 50), Inteiro("FK_EMPRESAS"),   Inteiro("FK_NUMEROSERIEPRODUTO")};
}

// Creates the aggregate only when the dataset has no field of that name, so a second Define on the
// same dataset keeps the one it has.
void Agregado(TClientDataSet& DataSet, const char* Nome, TAgregado Agregado) {
  if (!DataSet.FindField(Nome)) DataSet.CriaAgregado(Nome, std::move(Agregado));
}

}  // namespace

const char* NomeDado(TDado Dado) {
  // Without a default branch the compiler can warn when a new TDado has no name; the empty text
  // after the switch answers only a value outside the enumeration.
  switch (Dado) {
    case TDado::Pedido: return "cdsDadosPedido";
    case TDado::Itens: return "cdsItensPedido";
    case TDado::Vendedores: return "cdsDadosVendedores";
    case TDado::DefParcelas: return "cdsDadosDefParcelas";
    case TDado::Lotes: return "cdsDadosLotesItemPedido";
    case TDado::NumerosSerie: return "cdsDadosNuneroSerieItemPedido";
  }
  return "";
}

// In each branch the columns are assigned first, since the index and the aggregates name columns
// that must already be described.
void Define(TClientDataSet& DataSet, TDado Dado) {
  switch (Dado) {
    case TDado::Pedido: DataSet.FieldDefs = CamposPedido(); break;
    case TDado::Itens:
      DataSet.FieldDefs = CamposItens();
      // Items of one order by item code, return rows (1000 up) after them.
      DataSet.SetIndexFieldNames("CalcFK_PedidoVenda;CalcCodigoItem");
      break;
    case TDado::Vendedores:
      DataSet.FieldDefs = CamposVendedores();
      // With the seller first, all the items of one seller lie together.
      DataSet.SetIndexFieldNames("CalcFK_Vendedor;CalcFK_Itens");
      break;
    case TDado::DefParcelas: DataSet.FieldDefs = CamposDefParcelas(); break;
    case TDado::Lotes:
      DataSet.FieldDefs = CamposLotes();
      // Adds up QUANTIDADE over the lot rows.
      Agregado(DataSet, "CalcQtdeTotalLancada", {TFuncaoAgregado::Soma, "QUANTIDADE", ""});
      break;
    case TDado::NumerosSerie:
      DataSet.FieldDefs = CamposNumerosSerie();
      // A count needs no source column, hence the empty expression.
      Agregado(DataSet, "CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
      break;
  }
}

// Multiplies before dividing, so only the result is rounded: 10.00 given for 3 yields 3.33 for a
// quantity of 1. Each call rounds on its own, so three such parts add up to 9.99, and a caller
// that needs the exact total must place the remaining cent.
TDecimal ValorProporcional(const TDecimal& Valor, const TDecimal& QuantidadeTotal, const TDecimal& Quantidade) {
  // Avoids a division by zero and still returns a value with two decimals.
  if (QuantidadeTotal.EhZero()) return TDecimal(0, EscalaValor);
  return TDecimal::Proporcao(Quantidade, Valor, QuantidadeTotal, EscalaValor);
}

// The unit value enters with all its decimals and only the product is rounded: 0.333333 times 3 is
// 0.999999 and gives 1.00.
TDecimal ValorDaQuantidade(const TDecimal& ValorUnitario, const TDecimal& Quantidade) {
  return TDecimal::Produto(ValorUnitario, Quantidade, EscalaValor);
}

// Item 3 gets return code 1003. Under the index on order and item code, return rows stay behind
// the order's own items as long as those have codes below 1001.
int CodigoItemRetorno(int CodigoItemPedido) { return 1000 + CodigoItemPedido; }

int VolumesDaQuantidade(const TDecimal& Quantidade) {
  const TDecimal Seis = Quantidade.ComEscala(6);
  const int64_t Unidade = 1000000;
  // Integer division truncates toward zero, so a negative quantity gives a negative Fracao; that
  // is why both signs of Metade are tested below.
  const int64_t Inteira = Seis.Unidades() / Unidade, Fracao = Seis.Unidades() % Unidade;
  const int64_t Metade = Unidade / 2;
  // Fracao / Metade is 1 or -1, the step away from zero: -3.5 has Inteira -3 and gives -4.
  if (Fracao == Metade || Fracao == -Metade) return static_cast<int>(Inteira % 2 == 0 ? Inteira : Inteira + Fracao / Metade);
  // No half arrives here, so this is plain rounding to the nearest: 2.4 gives 2 and 2.6 gives 3.
  return static_cast<int>(Seis.ComEscala(0).Unidades());
}

std::string EspecieDoPedido(const std::string& Especie) { return Utf8::Apara(Especie); }

// The limit equals the width of CalcNumeroPedidoCliente in CamposItens; the two must change
// together.
std::string NumeroPedidoClienteDoItem(const std::string& NumeroPedidoCliente) {
  return Utf8::Copia(NumeroPedidoCliente, 0, 15);
}

}  // namespace DadosGeracaoPedido
