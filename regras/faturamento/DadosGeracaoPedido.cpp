#include "regras/faturamento/DadosGeracaoPedido.h"

#include <cmath>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Agregados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldDef.h"

namespace DadosGeracaoPedido {

namespace {

TFieldDef Inteiro(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
TFieldDef Real(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftFloat}; }
TFieldDef Dinheiro(const char* Nome) {
  return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18};
}
TFieldDef Texto(const char* Nome, int Tamanho = 20) {
  return {.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
}
TFieldDef Memo(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftMemo}; }
TFieldDef Data(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftDate}; }

TFieldDefs CamposPedido() {
  return {Inteiro("CalcPk"), Inteiro("CalcFK_OpNotaFiscal"), Inteiro("CalcFK_Entidades"),
          Inteiro("CalcFK_TipoCalculoIcms"), Inteiro("CalcFK_CondicaoPagamento"), Inteiro("CalcFK_TipoFrete"),
          Inteiro("CalcFK_TabelaPreco"), Inteiro("CalcFK_TipoPagamento"), Inteiro("CalcFK_IntegradorMarketplace"),
          Inteiro("CalcNumeroParcelas"), Inteiro("CalcFK_ClassFinanceira"), Texto("CalcFreteSeguroDespAcessBaseIpi", 1),
          Texto("CalcFaturaPorDesmembramento", 1), Real("CalcPercDesconto"), Real("CalcValorDesconto"),
          Real("CalcValorFrete"), Real("CalcValorSeguro"), Real("CalcValorDespAcessoria"), Inteiro("CalcTotalVolumes"),
          Texto("CalcEspecie", 60), Memo("CalcMensagem"), Texto("CalcSeuPedido", 20), Inteiro("CalcNumeroPedido"),
          Inteiro("CalcFK_EntidadeTransportadora"), Real("CalcPesoBruto"), Real("CalcPesoLiquido"),
          Real("CalcValorIcmsZFM"), Texto("CalcEnderecoEntrega", 50), Texto("CalcNumeroEntrega", 6),
          Texto("CalcComplementoEnderecoEntrega"), Texto("CalcBairroEntrega"), Texto("CalcCidadeEntrega"),
          Texto("CalcUFEntrega", 2), Texto("CalcCEPEntrega", 9), Texto("CalcCnpjEntrega", 18),
          Inteiro("CalcCodigoMunicipioEntrega"), Dinheiro("CalcCreditoUtilizado"), Inteiro("CalcFK_SerieNota"),
          Texto("CalcNumeroNota", 10), Texto("CalcMarca", 60), Texto("CalcNumero", 60), Texto("CalcPlaca", 8),
          Texto("CalcUfPlaca", 2), Texto("CalcAPartirPedido", 1)};
}

TFieldDefs CamposItens() {
  TFieldDefs R = {Inteiro("CalcPk"), Inteiro("CalcPkItensPedido"), Inteiro("CalcFK_PedidoVenda"),
                  Inteiro("CalcFK_GradeProduto"), Inteiro("CalcCodigoItem"), Real("CalcQuantidade"),
                  Inteiro("CalcFK_UnidadeMedida"), Texto("CalcCodigoUnidade", 6), Real("CalcValorUnitario"),
                  Real("CalcValorUnitarioBruto"), Real("CalcPercentualDesconto"),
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
  for (const char* Nome :
       {"CalcAliquotaIcms", "CalcReducaoIcms", "CalcAliquotaIpi", "CalcAliquotaIcmsOpPropria",
        "CalcReducaoIcmsOpPropria", "CalcBaseIcmsSubstTrib", "CalcAliquotaIcmsSubstTrib", "CalcReducaoIcmsSubstTrib",
        "CalcIvaSubstTrib", "CalcValorIcmsSubstTrib", "CalcPercFCPST", "CalcAliquotaFCP",
        "CalcAliquotaIcmsInterestadual", "CalcAliquotaIcmsUFDestino", "CalcAliquotaPis", "CalcValorUnitarioPis",
        "CalcAliquotaCofins", "CalcValorUnitarioCofins", "CalcPercIcmsSTAnterior", "CalcPercFCPSTAnterior",
        "CalcPercentualTotalImpostos", "CalcConteudoImportacao"})
    R.push_back(Real(Nome));
  R.push_back(Texto("CalcCalculaSTPorCargaMedia", 1));
  for (const char* Nome : {"CalcBaseIcmsSTAnterior", "CalcValorIcmsSTAnterior", "CalcBaseFCPSTAnterior",
                           "CalcValorFCPSTAnterior", "CalcValorIcmsSubstituto", "CalcDescontoProporcional",
                           "CalcFreteProporcional", "CalcSeguroProporcional", "CalcDespacessoriaProporcional",
                           "CalcPesoBruto", "CalcPesoLiquido"})
    R.push_back(Real(Nome));
  for (TFieldDef D : {Texto("CalcNumeroPedidoCliente", 15), Inteiro("CalcFK_ProdutosFCI"), Texto("CalcCodigoFCI", 36),
                      Inteiro("CalcFK_ItensNotaFiscal"), Texto("CalcTipoMensagemNatureza", 1),
                      Inteiro("CalcFK_MensagemPadrao")})
    R.push_back(std::move(D));
  return R;
}

TFieldDefs CamposVendedores() {
  return {Inteiro("CalcFK_Itens"),       Inteiro("CalcFK_Vendedor"),   Real("CalcPercentualComissao"),
          Real("CalcBaseComissao"),      Real("CalcValorComissao"),    Real("CalcPercentualComissaoVend")};
}

TFieldDefs CamposDefParcelas() {
  return {Inteiro("CalcNumeroParcela"), Inteiro("CalcQtdeDiasParcela"), Real("CalcValor"),
          Inteiro("CalcFK_TipoPagamentoRecebimento")};
}

TFieldDefs CamposLotes() {
  return {Inteiro("PK"),          Inteiro("FK_LOTEPRODUTO"),       Real("QUANTIDADE"),
          Texto("NUMERO", 30),    Data("VALIDADE"),                Texto("OBSERVACAO", 200),
          Texto("ENTRADASAIDA", 1), Inteiro("FK_ITENSPEDIDOVENDA"), Inteiro("FK_ESTOQUE")};
}

TFieldDefs CamposNumerosSerie() {
  return {Inteiro("PK"),          Inteiro("FK_GRADEPRODUTO"), Inteiro("FK_ITENSPEDIDOVENDA"),
          Texto("NUMEROSERIE", 50), Inteiro("FK_EMPRESAS"),   Inteiro("FK_NUMEROSERIEPRODUTO")};
}

void Agregado(TClientDataSet& DataSet, const char* Nome, TAgregado Agregado) {
  if (!DataSet.FindField(Nome)) DataSet.CriaAgregado(Nome, std::move(Agregado));
}

}  // namespace

const char* NomeDado(TDado Dado) {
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
      DataSet.SetIndexFieldNames("CalcFK_Vendedor;CalcFK_Itens");
      break;
    case TDado::DefParcelas: DataSet.FieldDefs = CamposDefParcelas(); break;
    case TDado::Lotes:
      DataSet.FieldDefs = CamposLotes();
      Agregado(DataSet, "CalcQtdeTotalLancada", {TFuncaoAgregado::Soma, "QUANTIDADE", ""});
      break;
    case TDado::NumerosSerie:
      DataSet.FieldDefs = CamposNumerosSerie();
      Agregado(DataSet, "CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
      break;
  }
}

double ValorProporcional(double Valor, double QuantidadeTotal, double Quantidade) {
  return QuantidadeTotal == 0 ? 0 : Quantidade * Valor / QuantidadeTotal;
}

double ValorDaQuantidade(double ValorUnitario, double Quantidade) { return ValorUnitario * Quantidade; }

int CodigoItemRetorno(int CodigoItemPedido) { return 1000 + CodigoItemPedido; }

int VolumesDaQuantidade(double Quantidade) {
  // The quantities carry six decimals: what binary floating point adds
  // beyond them must not move a half off the even neighbour.
  const double Inteira = std::floor(Quantidade);
  const double Fracao = std::round((Quantidade - Inteira) * 1e6) / 1e6;
  if (Fracao == 0.5) return static_cast<int>(std::fmod(Inteira, 2) == 0 ? Inteira : Inteira + 1);
  return static_cast<int>(std::round(Quantidade));
}

std::string EspecieDoPedido(const std::string& Especie) { return Utf8::Apara(Especie); }

std::string NumeroPedidoClienteDoItem(const std::string& NumeroPedidoCliente) {
  return Utf8::Copia(NumeroPedidoCliente, 0, 15);
}

}  // namespace DadosGeracaoPedido
