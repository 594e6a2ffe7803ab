#pragma once
// The invoices of a maintenance order built in memory, without a window: the
// return of the customer's product, the sale of the parts and the service,
// with their headers, the customer's addresses, the product row's links, the
// items with the product's fiscal data and each item's total. Saving them
// and the invoice totals are the caller's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"
#include "regras/faturamento/TributacaoItem.h"

namespace NotasManutencao {

// The product row under repair (PRODUTOSEMMANUTENCAO) with the invoices' links.
struct TProdutoEmManutencao {
  int FK_Entidades = 0;
  int FK_GradeProduto = 0;
  std::string CodigoProduto;
  bool ControlaNumeroSerie = false;
  std::string NumeroDeSerie;
  int FK_NFSRemessa = 0, FK_NFSVenda = 0, FK_NFSServico = 0;
};

struct TItemPedidoManutencao {
  int FK_GradeProduto = 0;
  std::string Descricao;
  std::string CodigoProduto;
  TDecimal Quantidade, ValorUnitario;
  int FK_TipoProduto = 0;  // 10: a service
};

struct TPedidoManutencao {
  TDecimal PercentualDesconto, ValorDesconto;
  std::vector<TItemPedidoManutencao> Itens;  // in the order the order holds them
};

// A goods invoice's box of the form (shipment or sale).
struct TAbaNotaProduto {
  bool Marcada = false;
  int FK_Transportadora = 0;
  int FK_TipoFrete = 0;
  TDecimal ValorFrete, ValorSeguro, ValorDespAcessoria;
  std::string Marca, Numero, Especie, Placa, UFPlaca;
  std::string Mensagem;
  TDecimal TotalVolumes, PesoBruto, PesoLiquido;
  TDateTime DataSaida = 0;  // 0: not filled
  std::string HoraSaida;    // "hh:mm" as typed; no digits: not filled
  // The shipment box only: the returned product's description and unit value.
  std::string DescricaoProduto;
  TDecimal ValorUnitario;
};

struct TAbaNotaServico {
  bool Marcada = false;
  std::string Mensagem;
};

// The company's and the station's settings the invoices take.
struct TParametrosNotas {
  int FK_Empresas = 0;
  int FK_SerieNota = 0;         // the station's series
  int FK_SerieNotaServico = 0;  // the company's service series
  int FK_OpNotaFiscalRemessa = 0, FK_OpNotaFiscalOrcamento = 0, FK_OpNotaFiscalServico = 0;
  int FK_TabelaPrecoVenda = 0;  // the station's price table, 0 for none
  int FK_TipoCalculoIcmsDefault = 1;
  std::string FreteSeguroDespAcessBaseIpi = "N";
  TDateTime DataEmissao = 0;  // the billing date in force
};

// One row of the product's fiscal data for an invoice (P_InformacoesProdutoNF).
struct TInformacoesProduto {
  std::string CodigoProdutoCliente;
  int FK_TipoProduto = 0;
  TDecimal PercentualTotalImpostos;
  int CodigoServico = 0;
  int FK_UnidadeSaida = 0;
  std::string ClassificacaoFiscalIpi;
  int FK_OrigemMercadoria = 0;
  TDecimal AliquotaII;
  int FK_SituacaoTributariaIpi = 0, FK_EnquadramentoIpi = 0;
  TDecimal AliquotaIpi;
  std::string CEST;
  int FK_SituacaoTributariaIcms = 0;
  std::string CalculaSTPorCargaMedia = "N";
  TDecimal ReducaoIcms, AliquotaIcms, IVASubstTrib, ReducaoIcmsST, AliquotaIcmsST, AliquotaFCP,
      AliquotaIcmsInterestadual, AliquotaIcmsUFDestino, AliquotaIcmsOpPropria, ReducaoIcmsOpPropria;
  int FK_TipoCalculoPisCofins = 0;  // 1 and 3 by percentage
  int FK_SituacaoTributariaPis = 0;
  TDecimal AliquotaPis;
  int FK_SituacaoTributariaCofins = 0;
  TDecimal AliquotaCofins;
  int FK_NaturezaFiscal = 0;
  std::string IncorporaNoTotal = "S", LancaMatPrimaBenef = "N", GeraFinanceiro = "S", Faturamento = "S";
  std::string DestacaDadosFCINF = "N";
  int FK_ProdutosFCI = 0;
  std::string CodigoFCI;
  TDecimal ConteudoImportacao;
  int FK_SituacaoTributariaSimples = 0;
  TDecimal BaseIcmsSTAnterior, ValorIcmsSTAnterior;
};

// One address of the customer as the entity's address reading answers it.
struct TEnderecoEntidade {
  int FK_TipoEnderecos = 0;  // 1/2 residential/commercial, 4/5 delivery/pick-up, 6 service
  std::string Endereco, Numero, Complemento, Bairro, Cidade, CEP, CNPJ, SiglaEstados;
  int CodigoMunicipio = 0;
};

struct TEnderecoNota {
  int FK_NotaFiscalSaida = 0;
  int FK_TipoEndereco = 0;
  std::string Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, CNPJEntrega;
  int CodigoMunicipio = 0;
};

// The returned product's serial number, resolved to its record when saved.
struct TNumeroSerieItem {
  int FK_Empresas = 0, FK_GradeProduto = 0, FK_ItensNotaFiscalSaida = 0;
  std::string NumeroSerie;
};

struct TItemNotaManutencao {
  int Pk = 0, FK_NotaFiscalSaida = 0, CodItem = 0;
  std::string DescricaoProduto;  // the order side's
  TDecimal ValorUnitarioBruto;
  std::string CodigoProdutoCliente, ClassificacaoIpi, CEST;
  int CodigoServico = 0, FK_UnidadeMedida = 0, FK_NaturezaFiscal = 0;
  std::string IncorporaNoTotal = "S", GeraFinanceiro = "S", DestacaDadosFCINF = "N";
  int FK_ProdutosFCI = 0;
  std::string CodigoFCI;
  TDecimal ConteudoImportacao;
  TValoresTributosItem Valores;  // quantity, prices, total and the tax fields
  std::optional<TNumeroSerieItem> NumeroSerie;
};

enum class TTipoNotaManutencao { Remessa, Venda, Servico };

struct TNotaManutencao {
  TTipoNotaManutencao Tipo = TTipoNotaManutencao::Remessa;
  int Pk = 0, FK_Empresas = 0, FK_Entidades = 0, FK_EntidadeTransportadora = 0, FK_SerieNota = 0;
  int FK_OpNotaFiscal = 0, FK_TabelaPrecoVenda = 0, FK_TipoFrete = 0, FK_TipoCalculoIcms = 0;
  std::string StatusNota = "N", NotaEmitida = "N", NotaServico = "N", EntradaSaida = "S", InibeLctoEstoque = "N";
  std::string FreteSeguroDespAcessBaseIpi = "N";
  int FK_FinalidadeEmissaoNF = 1;
  TDateTime DataEmissao = 0;
  std::optional<TDateTime> DataSaida;
  std::optional<std::string> HoraSaida;
  TDecimal ValorFrete, ValorSeguro, ValorDespAcessoria;
  std::string MarcaComplemento, NumeroComplemento, EspecieComplemento, PlacaVeiculo, UFPlacaVeiculo;
  std::string MensagemFiscal;
  TDecimal TotalVolumes, TotalPesoBruto, TotalPesoLiquido;
  TDecimal PercPrimeiroDescont, ValorPrimeiroDesc, ValorTotalDesconto;
  TDecimal AliquotaIcmsSimples;  // written by the first item of a Simples company
  // Written by CalculaTotaisNota, each to the cent.
  TDecimal ValorISS, ValorINSS, BaseIr, ValorIrRetido, ValorPisRetido, ValorCofinsRetido, ValorCSLL, ValorOutrosImpServ;
  TDecimal TotalMercadorias, ValorServico, ValorII, BaseIcms, TotalIcms, ValorIcmsSimples, ValorIcmsZFM;
  TDecimal BaseIcmsSubstTrib, ValorIcmsSubstTrib, BaseIpi, TotalIpi, ValorPisServico, ValorCofinsServico;
  TDecimal ValorPisMercadorias, ValorCofinsMercadorias, ValorTotalImpostos;
  TDecimal ValorIcmsInterestUFDestino, ValorIcmsInterestUFRemetente, ValorFCPUFDestino, TotalNotaSaida;
  std::optional<TEnderecoNota> EnderecoFaturamento, EnderecoEntrega;
  std::vector<TItemNotaManutencao> Itens;
};

// What the builder reads from the server; an exception from any of them aborts the build.
struct TLeiturasNotas {
  std::function<int(const std::string& Generator)> LeGenerator;
  // The operation's classification (FK_ClassificacaoOpNota) and its tax row.
  std::function<int(int FK_OpNotaFiscal)> ClassificacaoOperacao;
  std::function<TOperacaoTributacao(int FK_OpNotaFiscal)> OperacaoTributacao;
  std::function<TInformacoesProduto(int FK_OpNotaFiscal, int FK_Entidade, int FK_GradeProduto, TDateTime Emissao)>
      InformacoesProduto;
  std::function<std::vector<TEnderecoEntidade>(int FK_Entidades)> EnderecosEntidade;
  std::function<void(const std::string&)> Mensagem;  // a warning that lets the build go on
};

struct TEscolhasNotas {
  TAbaNotaProduto Remessa, Venda;
  TAbaNotaServico Servico;
};

bool ItemEServico(int FK_TipoProduto);

// Copies the customer's billing (type 1 or 2, as 2) and delivery (4 or 5) addresses into the invoice.
void CopiaEnderecosCliente(TNotaManutencao& Nota, const std::vector<TEnderecoEntidade>& Enderecos);

// Writes the product's fiscal data into the item, whatever it held; answers the
// warning when a goods item has no fiscal nature ("" otherwise).
std::string AplicaInformacoesProduto(TItemNotaManutencao& Item, const TInformacoesProduto& Info,
                                     const std::string& CodigoProduto);

// The checked invoices in the order shipment, sale, service, with the product
// row's links written. The service invoice is skipped when the sale
// operation's classification is 3 (the sale carries the services) and built
// only under a service operation of classification 2. A failed read leaves
// the product row as it was.
std::vector<TNotaManutencao> MontaNotasPedido(TProdutoEmManutencao& Produto, const TPedidoManutencao& Pedido,
                                              const TEscolhasNotas& Escolhas, const TParametrosNotas& Parametros,
                                              const TLeiturasNotas& Leituras);

// The company's Simples ICMS rate, asked of the server again only when the emission date changes.
class TAliquotaSimplesManutencao {
public:
  explicit TAliquotaSimplesManutencao(std::function<TDecimal(TDateTime Emissao)> Le) : FLe(std::move(Le)) {}
  TDecimal operator()(TDateTime Emissao);

private:
  std::function<TDecimal(TDateTime)> FLe;
  std::optional<TDateTime> FData;
  TDecimal FAliquota;
};

// What the item taxes read besides the invoice: the company's settings and
// state, the customer of the order or quotation and the operation.
struct TTributacaoNotaManutencao {
  TConfiguracaoTributacao Configuracao;
  TClienteTributacao Cliente;
  TOperacaoTributacao Operacao;
  int FK_EstadosEmpresa = 0;
  TAliquotaSimplesManutencao* AliquotaSimples = nullptr;  // needed by a Simples company only
};

// Every item's total (quantity x unit value to the cent), then its taxes by
// the invoice taxation (IPI, ICMS or the Simples credit, ST, DIFAL with FCP,
// PIS, COFINS, the tax estimate); goods taxes only on goods items.
void RecalculaItensNota(TNotaManutencao& Nota, const TTributacaoNotaManutencao& Tributacao);

// What the invoice's totals read besides its items: the item taxes' inputs,
// the operation's retention rates, the customer and the company's retention
// floors. Anteriores answers the customer's earlier service invoices; it is
// asked only when a retention rule reads them.
struct TTotaisNotaManutencao {
  TTributacaoNotaManutencao Tributacao;
  bool CalculaBaseIcmsDiferido = false;
  TDecimal PercentualIss;
  bool RetemIss = false;
  RegrasTotaisNota::TOperacaoRetencoes Retencoes;
  bool IrCumulativo = false;
  RegrasTotaisNota::TLimitesRetencao Limites;
  std::function<RegrasTotaisNota::TRetencoesAnteriores()> Anteriores;
};

// The invoice completed: every item recalculated, the ISS and what a company
// customer of the home country retains on the services, the header discounts,
// the discount, freight, insurance and expenses shared over the items that
// carry an ICMS base and rate (freight by weight, the others by value, to the
// cent with nothing left over), the items recalculated with their shares and
// the header's sums. TotalNotaSaida is the invoice's value; a service invoice's
// is less what the customer retains.
void CalculaTotaisNota(TNotaManutencao& Nota, const TTotaisNotaManutencao& Totais);

}  // namespace NotasManutencao
