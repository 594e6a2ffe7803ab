#include "regras/servicos/NotasManutencao.h"

#include <algorithm>
#include <cctype>

#include "regras/faturamento/ItemNota.h"
#include "regras/impostos/LibImpostos.h"

namespace NotasManutencao {

namespace {

constexpr int ClassificacaoVendaComServicos = 3;
constexpr int ClassificacaoServico = 2;

bool TemDigitoManut(const std::string& Texto) {
  return std::any_of(Texto.begin(), Texto.end(), [](unsigned char C) { return std::isdigit(C) != 0; });
}

TNotaManutencao CabecalhoManut(TTipoNotaManutencao Tipo, int FK_Op, const TProdutoEmManutencao& Produto,
                               const TParametrosNotas& P, const TLeiturasNotas& L) {
  TNotaManutencao N;
  N.Tipo = Tipo;
  N.Pk = L.LeGenerator("G_NotaFiscalSaida");
  N.FK_Empresas = P.FK_Empresas;
  N.FK_Entidades = Produto.FK_Entidades;
  N.FK_OpNotaFiscal = FK_Op;
  N.FK_TipoCalculoIcms = P.FK_TipoCalculoIcmsDefault;
  N.DataEmissao = P.DataEmissao;
  N.FK_FinalidadeEmissaoNF = 1;
  if (Tipo == TTipoNotaManutencao::Servico) {
    N.FK_SerieNota = P.FK_SerieNotaServico;
    N.FreteSeguroDespAcessBaseIpi = "N";
    N.NotaServico = "S";
  } else {
    N.FK_SerieNota = P.FK_SerieNota;
    N.FK_TabelaPrecoVenda = P.FK_TabelaPrecoVenda;
    N.FreteSeguroDespAcessBaseIpi = P.FreteSeguroDespAcessBaseIpi;
    N.InibeLctoEstoque = Tipo == TTipoNotaManutencao::Venda ? "S" : "N";
  }
  return N;
}

void AbaProdutoManut(TNotaManutencao& N, const TAbaNotaProduto& A) {
  N.FK_EntidadeTransportadora = A.FK_Transportadora;
  N.FK_TipoFrete = A.FK_TipoFrete;
  N.ValorFrete = A.ValorFrete;
  N.ValorSeguro = A.ValorSeguro;
  N.ValorDespAcessoria = A.ValorDespAcessoria;
  N.MarcaComplemento = A.Marca;
  N.NumeroComplemento = A.Numero;
  N.EspecieComplemento = A.Especie;
  N.PlacaVeiculo = A.Placa;
  N.UFPlacaVeiculo = A.UFPlaca;
  N.MensagemFiscal = A.Mensagem;
  N.TotalVolumes = A.TotalVolumes;
  N.TotalPesoBruto = A.PesoBruto;
  N.TotalPesoLiquido = A.PesoLiquido;
  if (A.DataSaida != 0) N.DataSaida = A.DataSaida;
  if (TemDigitoManut(A.HoraSaida)) N.HoraSaida = A.HoraSaida;
}

// Appends an item with its fiscal data and total.
TItemNotaManutencao& NovoItemManut(TNotaManutencao& N, int FK_Grade, const std::string& Descricao,
                                   const std::string& CodigoProduto, const TDecimal& Quantidade,
                                   const TDecimal& ValorUnitario, int FK_TipoProduto, const TLeiturasNotas& L,
                                   TContextoTributacao& Contexto) {
  TItemNotaManutencao I;
  I.Pk = L.LeGenerator("G_ItensNotaFiscalSaida");
  I.FK_NotaFiscalSaida = N.Pk;
  I.CodItem = static_cast<int>(N.Itens.size()) + 1;
  I.DescricaoProduto = Descricao;
  I.Valores.FK_GradeProdutos = FK_Grade;
  I.Valores.FK_TipoProduto = FK_TipoProduto;
  I.Valores.QuantidadeItem = Quantidade;
  I.Valores.ValorUnitario = ValorUnitario;
  I.ValorUnitarioBruto = ValorUnitario;
  const std::string Aviso = AplicaInformacoesProduto(
      I, L.InformacoesProduto(N.FK_OpNotaFiscal, N.FK_Entidades, FK_Grade, N.DataEmissao), CodigoProduto);
  if (!Aviso.empty() && L.Mensagem) L.Mensagem(Aviso);
  CalculaValorTotalItem(I.Valores, Contexto);
  N.Itens.push_back(std::move(I));
  return N.Itens.back();
}

TContextoTributacao ContextoManut(const TNotaManutencao& N, const TLeiturasNotas& L) {
  TContextoTributacao C;
  C.Operacao = L.OperacaoTributacao(N.FK_OpNotaFiscal);
  C.DataEmissao = N.DataEmissao;
  C.FK_TipoCalculoIcms = N.FK_TipoCalculoIcms;
  C.FreteSeguroDespAcessBaseIpi = N.FreteSeguroDespAcessBaseIpi;
  return C;
}

TEnderecoNota EnderecoNotaManut(int FK_Nota, int Tipo, const TEnderecoEntidade& E) {
  TEnderecoNota R;
  R.FK_NotaFiscalSaida = FK_Nota;
  R.FK_TipoEndereco = Tipo;
  R.Endereco = E.Endereco;
  R.Numero = E.Numero;
  R.Complemento = E.Complemento;
  R.Bairro = E.Bairro;
  R.Cidade = E.Cidade;
  R.UF = E.SiglaEstados;
  R.CEP = E.CEP;
  R.CodigoMunicipio = E.CodigoMunicipio;
  return R;
}

}  // namespace

bool ItemEServico(int FK_TipoProduto) { return FK_TipoProduto == 10; }

void CopiaEnderecosCliente(TNotaManutencao& Nota, const std::vector<TEnderecoEntidade>& Enderecos) {
  for (const auto& E : Enderecos) {
    if (E.FK_TipoEnderecos == 1 || E.FK_TipoEnderecos == 2) {
      Nota.EnderecoFaturamento = EnderecoNotaManut(Nota.Pk, 2, E);
    } else if (E.FK_TipoEnderecos == 4 || E.FK_TipoEnderecos == 5) {
      Nota.EnderecoEntrega = EnderecoNotaManut(Nota.Pk, E.FK_TipoEnderecos, E);
      if (E.FK_TipoEnderecos == 4) Nota.EnderecoEntrega->CNPJEntrega = E.CNPJ;
    }
  }
}

std::string AplicaInformacoesProduto(TItemNotaManutencao& Item, const TInformacoesProduto& Info,
                                     const std::string& CodigoProduto) {
  auto& V = Item.Valores;
  Item.CodigoProdutoCliente = Info.CodigoProdutoCliente;
  V.FK_TipoProduto = Info.FK_TipoProduto;
  V.PercentualTotalImpostos = Info.PercentualTotalImpostos;
  if (ItemEServico(V.FK_TipoProduto))
    Item.CodigoServico = Info.CodigoServico;
  else
    Item.FK_UnidadeMedida = Info.FK_UnidadeSaida;
  Item.ClassificacaoIpi = Info.ClassificacaoFiscalIpi;
  V.FK_OrigemMercadoria = Info.FK_OrigemMercadoria;
  V.AliquotaII = Info.AliquotaII;
  V.FK_SituacaoTributariaIpi = Info.FK_SituacaoTributariaIpi;
  V.FK_EnquadramentoIpi = Info.FK_EnquadramentoIpi;
  V.AliquotaIpi = Info.AliquotaIpi;
  Item.CEST = Info.CEST;
  V.FK_SituacaoTributariaIcms = Info.FK_SituacaoTributariaIcms;
  V.CalculaSTPorCargaMedia = Info.CalculaSTPorCargaMedia;
  V.ReducaoIcms = Info.ReducaoIcms;
  V.AliquotaIcms = Info.AliquotaIcms;
  V.IvaSubstTrib = Info.IVASubstTrib;
  V.ReducaoIcmsSubstTrib = Info.ReducaoIcmsST;
  V.AliquotaIcmsSubstTrib = Info.AliquotaIcmsST;
  V.AliquotaFCPUFDestino = Info.AliquotaFCP;
  V.AliquotaIcmsInterestadual = Info.AliquotaIcmsInterestadual;
  V.AliquotaIcmsUFDestino = Info.AliquotaIcmsUFDestino;
  V.AliquotaIcmsOpPropria = Info.AliquotaIcmsOpPropria;
  V.ReducaoIcmsOpPropria = Info.ReducaoIcmsOpPropria;
  V.FK_TipoCalculoPisCofins = Info.FK_TipoCalculoPisCofins;
  V.FK_SituacaoTributariaPis = Info.FK_SituacaoTributariaPis;
  V.AliquotaPis = Info.AliquotaPis;
  V.FK_SituacaoTributariaCofins = Info.FK_SituacaoTributariaCofins;
  V.AliquotaCofins = Info.AliquotaCofins;
  Item.FK_NaturezaFiscal = Info.FK_NaturezaFiscal;
  Item.IncorporaNoTotal = Info.IncorporaNoTotal;
  V.LancaMatPrimaBenef = Info.LancaMatPrimaBenef;
  Item.GeraFinanceiro = Info.GeraFinanceiro;
  V.Faturamento = Info.Faturamento;
  Item.DestacaDadosFCINF = Info.DestacaDadosFCINF;
  if (Info.DestacaDadosFCINF == "S") {
    Item.FK_ProdutosFCI = Info.FK_ProdutosFCI;
    Item.CodigoFCI = Info.CodigoFCI;
    Item.ConteudoImportacao = Info.ConteudoImportacao;
  }
  V.FK_SituacaoTributariaSimples = Info.FK_SituacaoTributariaSimples;
  V.BaseIcmsSTAnterior = Info.BaseIcmsSTAnterior;
  V.ValorIcmsSTAnterior = Info.ValorIcmsSTAnterior;
  if (Item.FK_NaturezaFiscal == 0 && !ItemEServico(V.FK_TipoProduto))
    return "Natureza Fiscal não configurada para o produto:" + CodigoProduto;
  return "";
}

std::vector<TNotaManutencao> MontaNotasPedido(TProdutoEmManutencao& ProdutoLido, const TPedidoManutencao& Pedido,
                                              const TEscolhasNotas& Escolhas, const TParametrosNotas& Parametros,
                                              const TLeiturasNotas& Leituras) {
  // The row's links change only when every invoice was built.
  TProdutoEmManutencao Produto = ProdutoLido;
  std::vector<TNotaManutencao> Notas;
  if (Escolhas.Remessa.Marcada) {
    auto N =
        CabecalhoManut(TTipoNotaManutencao::Remessa, Parametros.FK_OpNotaFiscalRemessa, Produto, Parametros, Leituras);
    AbaProdutoManut(N, Escolhas.Remessa);
    CopiaEnderecosCliente(N, Leituras.EnderecosEntidade(Produto.FK_Entidades));
    Produto.FK_NFSRemessa = N.Pk;
    auto Contexto = ContextoManut(N, Leituras);
    auto& Item = NovoItemManut(N, Produto.FK_GradeProduto, Escolhas.Remessa.DescricaoProduto, Produto.CodigoProduto,
                               TDecimal::DeTexto("1"), Escolhas.Remessa.ValorUnitario, 0, Leituras, Contexto);
    if (Produto.ControlaNumeroSerie)
      Item.NumeroSerie =
          TNumeroSerieItem{Parametros.FK_Empresas, Produto.FK_GradeProduto, Item.Pk, Produto.NumeroDeSerie};
    Notas.push_back(std::move(N));
  }
  // The sale operation decides whether the services ride on the sale invoice.
  const bool VendaComServicos =
      Leituras.ClassificacaoOperacao(Parametros.FK_OpNotaFiscalOrcamento) == ClassificacaoVendaComServicos;
  if (Escolhas.Venda.Marcada) {
    auto N =
        CabecalhoManut(TTipoNotaManutencao::Venda, Parametros.FK_OpNotaFiscalOrcamento, Produto, Parametros, Leituras);
    AbaProdutoManut(N, Escolhas.Venda);
    N.PercPrimeiroDescont = Pedido.PercentualDesconto;
    N.ValorPrimeiroDesc = Pedido.ValorDesconto;
    N.ValorTotalDesconto = Pedido.ValorDesconto;
    CopiaEnderecosCliente(N, Leituras.EnderecosEntidade(Produto.FK_Entidades));
    Produto.FK_NFSVenda = N.Pk;
    auto Contexto = ContextoManut(N, Leituras);
    for (const auto& I : Pedido.Itens)
      if (VendaComServicos || !ItemEServico(I.FK_TipoProduto))
        NovoItemManut(N, I.FK_GradeProduto, I.Descricao, I.CodigoProduto, I.Quantidade, I.ValorUnitario,
                      I.FK_TipoProduto, Leituras, Contexto);
    Notas.push_back(std::move(N));
  }
  if (Escolhas.Servico.Marcada && !VendaComServicos &&
      Leituras.ClassificacaoOperacao(Parametros.FK_OpNotaFiscalServico) == ClassificacaoServico) {
    auto N =
        CabecalhoManut(TTipoNotaManutencao::Servico, Parametros.FK_OpNotaFiscalServico, Produto, Parametros, Leituras);
    N.MensagemFiscal = Escolhas.Servico.Mensagem;
    CopiaEnderecosCliente(N, Leituras.EnderecosEntidade(Produto.FK_Entidades));
    Produto.FK_NFSServico = N.Pk;
    auto Contexto = ContextoManut(N, Leituras);
    for (const auto& I : Pedido.Itens)
      if (ItemEServico(I.FK_TipoProduto))
        NovoItemManut(N, I.FK_GradeProduto, I.Descricao, I.CodigoProduto, I.Quantidade, I.ValorUnitario, 10, Leituras,
                      Contexto);
    Notas.push_back(std::move(N));
  }
  ProdutoLido = Produto;
  return Notas;
}

TDecimal TAliquotaSimplesManutencao::operator()(TDateTime Emissao) {
  if (!FData || *FData != Emissao) {
    FAliquota = FLe(Emissao);
    FData = Emissao;
  }
  return FAliquota;
}

void RecalculaItensNota(TNotaManutencao& Nota, const TTributacaoNotaManutencao& Tributacao) {
  TContextoTributacao Contexto;
  Contexto.Configuracao = Tributacao.Configuracao;
  Contexto.Operacao = Tributacao.Operacao;
  Contexto.Cliente = Tributacao.Cliente;
  Contexto.FK_EstadosEmpresa = Tributacao.FK_EstadosEmpresa;
  Contexto.DataEmissao = Nota.DataEmissao;
  Contexto.FK_TipoCalculoIcms = Nota.FK_TipoCalculoIcms;
  Contexto.FreteSeguroDespAcessBaseIpi = Nota.FreteSeguroDespAcessBaseIpi;
  Contexto.AliquotaIcmsSimples = Nota.AliquotaIcmsSimples;
  if (Tributacao.AliquotaSimples) {
    auto* Leitor = Tributacao.AliquotaSimples;
    const TDateTime Emissao = Nota.DataEmissao;
    Contexto.AliquotaIcmsSimplesVigente = [Leitor, Emissao] { return (*Leitor)(Emissao); };
  }
  for (auto& Item : Nota.Itens) {
    CalculaValorTotalItem(Item.Valores, Contexto);
    if (ItemEServico(Item.Valores.FK_TipoProduto)) {
      // A service pays no goods tax; PIS, COFINS and the estimate only.
      CalculaPisItem(Item.Valores, Contexto);
      CalculaCofinsItem(Item.Valores, Contexto);
      CalculaTotalImpostosItem(Item.Valores, Contexto);
    } else {
      RecalculaImpostosItem(Item.Valores, Contexto);
    }
  }
  Nota.AliquotaIcmsSimples = Contexto.AliquotaIcmsSimples.Decimal();
}

namespace {

namespace RTN = RegrasTotaisNota;

RTN::TSomasNota SomaItensNotaManut(const TNotaManutencao& N) {
  RTN::TSomasNota S;
  for (const auto& Item : N.Itens) {
    const auto& V = Item.Valores;
    RTN::TItemSoma I;
    I.Servico = ItemEServico(V.FK_TipoProduto);
    I.IncorporaNoTotal = Item.IncorporaNoTotal == "S";
    I.TipoCalculoPisCofins = V.FK_TipoCalculoPisCofins;
    I.ValorTotal = V.ValorTotal.Decimal();
    I.ValorPis = V.ValorPis.Decimal();
    I.ValorCofins = V.ValorCofins.Decimal();
    I.ValorTotalImpostos = V.ValorTotalImpostos.Decimal();
    I.ValorII = V.ValorII.Decimal();
    I.BaseIcms = V.BaseIcms.Decimal();
    I.ValorIcms = V.ValorIcms.Decimal();
    I.ValorIcmsZFM = V.ValorIcmsZFM.Decimal();
    I.ValorIcmsSimples = V.ValorIcmsSimples.Decimal();
    I.BaseIcmsST = V.BaseIcmsSubstTrib.Decimal();
    I.ValorIcmsST = V.ValorIcmsSubstTrib.Decimal();
    I.BaseIpi = V.BaseIpi.Decimal();
    I.ValorIpi = V.ValorIpi.Decimal();
    I.IcmsUFDestino = V.ValorIcmsInterestUFDestino.Decimal();
    I.IcmsUFRemetente = V.ValorIcmsInterestUFRemetente.Decimal();
    I.FCPUFDestino = V.ValorFCPUFDestino.Decimal();
    RTN::SomaItemNota(S, I);
  }
  return S;
}

// The header values go only to the items that carry an ICMS base and rate.
void RateiaValoresItensManut(TNotaManutencao& N, bool Diferido) {
  std::vector<RegrasItemNota::TItemRateio> Itens;
  for (const auto& Item : N.Itens) {
    const auto& V = Item.Valores;
    Itens.push_back({.IncorporaNoTotal = SituacaoTemBaseIcms(V.FK_SituacaoTributariaIcms, Diferido) &&
                                         !V.AliquotaIcms.Decimal().EhZero(),
                     .ValorTotal = V.ValorTotal.Decimal(),
                     .PesoLiquido = TDecimal()});
  }
  const auto Partes = RegrasItemNota::RateiaValoresProporcionais(
      Itens, {.Desconto = N.ValorTotalDesconto, .Frete = N.ValorFrete, .Seguro = N.ValorSeguro,
              .DespAcessoria = N.ValorDespAcessoria},
      false);
  for (size_t K = 0; K < N.Itens.size(); ++K) {
    auto& V = N.Itens[K].Valores;
    V.DescontoProporcional = Partes[K].Desconto;
    V.FreteProporcional = Partes[K].Frete;
    V.SeguroProporcional = Partes[K].Seguro;
    V.DespAcessoriaProporcional = Partes[K].DespAcessoria;
    V.DespesasAduaneiras = Partes[K].DespesasAduaneiras;
  }
}

TDecimal CentavosManut(const TDecimal& Valor) { return Valor.ComEscala(2); }

}  // namespace

void CalculaTotaisNota(TNotaManutencao& N, const TTotaisNotaManutencao& T) {
  RecalculaItensNota(N, T.Tributacao);
  const RTN::TSomasNota Antes = SomaItensNotaManut(N);
  const auto& Cliente = T.Tributacao.Cliente;
  const RTN::TRetencoesNota R = RTN::RetencoesNota({.Servicos = Antes.Servicos,
                                                    .BaseInssItens = Antes.Servicos,
                                                    .PercentualIss = T.PercentualIss,
                                                    .PessoaJuridica = Cliente.PessoaJuridica == "S",
                                                    .Pais = Cliente.FK_Paises,
                                                    .DataEmissao = N.DataEmissao,
                                                    .IrCumulativo = T.IrCumulativo,
                                                    .Operacao = T.Retencoes,
                                                    .BaseIrAtual = N.BaseIr,
                                                    .Limites = T.Limites,
                                                    .SemIssNoExterior = true},
                                                   T.Anteriores);
  N.ValorISS = R.Iss;
  N.ValorINSS = R.Inss;
  N.BaseIr = R.BaseIr;
  N.ValorIrRetido = R.Ir;
  N.ValorPisRetido = R.Pis;
  N.ValorCofinsRetido = R.Cofins;
  N.ValorCSLL = R.Csll;
  N.ValorOutrosImpServ = R.OutrosImpServ;

  const auto Descontos = RegrasItemNota::AtualizaDescontoNota({.TotalMercadorias = CentavosManut(Antes.Mercadorias),
                                                               .ValorServico = CentavosManut(Antes.Servicos),
                                                               .PercPrimeiroDesconto = N.PercPrimeiroDescont,
                                                               .ValorPrimeiroDesconto = N.ValorPrimeiroDesc});
  N.ValorPrimeiroDesc = Descontos.ValorPrimeiroDesconto;
  N.ValorTotalDesconto = Descontos.ValorTotalDesconto;
  RateiaValoresItensManut(N, T.CalculaBaseIcmsDiferido);

  RecalculaItensNota(N, T.Tributacao);
  const RTN::TSomasNota S = SomaItensNotaManut(N);
  N.TotalMercadorias = CentavosManut(S.Mercadorias);
  N.ValorServico = CentavosManut(S.Servicos);
  N.ValorII = CentavosManut(S.II);
  N.BaseIcms = CentavosManut(S.BaseIcms);
  N.TotalIcms = CentavosManut(S.Icms);
  N.ValorIcmsSimples = CentavosManut(S.IcmsSimples);
  N.ValorIcmsZFM = CentavosManut(S.IcmsZFM);
  N.BaseIcmsSubstTrib = CentavosManut(S.BaseIcmsST);
  N.ValorIcmsSubstTrib = CentavosManut(S.IcmsST);
  N.BaseIpi = CentavosManut(S.BaseIpi);
  N.TotalIpi = CentavosManut(S.Ipi);
  N.ValorPisServico = CentavosManut(S.PisServico);
  N.ValorCofinsServico = CentavosManut(S.CofinsServico);
  N.ValorPisMercadorias = CentavosManut(S.PisMercadorias);
  N.ValorCofinsMercadorias = CentavosManut(S.CofinsMercadorias);
  N.ValorTotalImpostos = CentavosManut(S.Impostos);
  N.ValorIcmsInterestUFDestino = CentavosManut(S.IcmsUFDestino);
  N.ValorIcmsInterestUFRemetente = CentavosManut(S.IcmsUFRemetente);
  N.ValorFCPUFDestino = CentavosManut(S.FCPUFDestino);

  N.TotalNotaSaida = RTN::TotalNotaSaida({.Mercadorias = S.Mercadorias,
                                          .Servicos = S.Servicos,
                                          .TotalMercadorias = N.TotalMercadorias,
                                          .ValorFrete = N.ValorFrete,
                                          .ValorSeguro = N.ValorSeguro,
                                          .ValorDespAcessoria = N.ValorDespAcessoria,
                                          .TotalIcms = N.TotalIcms,
                                          .TotalIpi = N.TotalIpi,
                                          .ValorII = N.ValorII,
                                          .ValorIcmsZFM = N.ValorIcmsZFM,
                                          .ValorTotalDesconto = N.ValorTotalDesconto,
                                          .ValorIcmsSubstTrib = N.ValorIcmsSubstTrib});
  if (N.NotaServico == "S")
    N.TotalNotaSaida = CentavosManut(
        N.TotalNotaSaida - RTN::TotalRetido({.RetemIss = T.RetemIss && Cliente.PessoaJuridica == "S" &&
                                                         Cliente.FK_Paises == 1,
                                             .Ir = N.ValorIrRetido,
                                             .Inss = N.ValorINSS,
                                             .Iss = N.ValorISS,
                                             .OutrosImpServ = N.ValorOutrosImpServ}));
}

}  // namespace NotasManutencao
