// The invoice generated from sales orders: the order work data the
// generation form fills copied into a new invoice (header, delivery address,
// items with their batches, serial numbers and delivery rows, sellers, order
// links and the installments of the orders' plans).
//
// Decisions of this unit:
// - equal items are merged when the items' toolbar refuses repeats (its
//   value comes from LancarProdutoRepetidoNotaPedido) or "Agrupa Produtos"
//   is ticked;
// - every distinct installment number of the counting plan rows lands, in
//   ascending order, on installments 1, 2 and so on, each with the sum of its
//   rows' values; with credit used the title has as many installments as
//   there are such numbers; dates count from the invoice's issue date.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/EntradaControlesNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/faturamento/ItemNota.h"

namespace {

// The customer's columns the generation reads.
struct TClienteGeracaoPedido {
  std::string MensagemFiscal;
  int Transportadora = 0;
  int MotivoIsencaoIcms = 0;
  int CondicaoPagamento = 0;
};

TClienteGeracaoPedido ClienteGeracaoPedido(int Entidade) {
  auto Q = ConsultaTela("Faturamento.DadosDoClienteDoPedido");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Entidade);
  Q->Abre();
  if (Q->IsEmpty()) return {};
  return {.MensagemFiscal = Q->FieldByName("MENSAGEMFISCAL").AsString(),
          .Transportadora = Q->FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger(),
          .MotivoIsencaoIcms = Q->FieldByName("FK_MOTIVOISENCAOICMS").AsInteger(),
          .CondicaoPagamento = Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger()};
}

// The item columns taken from the work row's "Calc" column of the same name
// (or of the name given).
const std::pair<const char*, const char*> CamposAtribuidosPedido[] = {
    {"FK_GRADEPRODUTOS", "CalcFK_GradeProduto"},
    {"VALORUNITARIO", "CalcValorUnitario"},
    {"PERCICMSSTANTERIOR", "CalcPercIcmsSTAnterior"},
    {"PERCFCPSTANTERIOR", "CalcPercFCPSTAnterior"},
    {"FK_UNIDADEMEDIDA", "CalcFK_UnidadeMedida"},
    {"CODIGOPRODUTO", "CalcCodigoProduto"},
    {"CODIGOPRODUTOCLIENTE", "CalcCodigoProdutoCliente"},
    {"CONTROLALOTEPRODUTO", "CalcControlaLoteProduto"},
    {"CONTROLANUMEROSERIE", "CalcControlaNumeroSerie"},
    {"INFORMACOESADICIONAIS", "CalcInfAdicionais"},
    {"INFORMACOESCALCULADA", "CalcInfCalculada"},
    {"DESCRICAOPRODUTO", "CalcDescricaoProduto"},
    {"FK_SITUACAOTRIBUTARIAIPI", "CalcFK_SituacaoTributariaIpi"},
    {"ALIQUOTAIPI", "CalcAliquotaIpi"},
    {"FK_ENQUADRAMENTOIPI", "CalcFK_EnquadramentoIpi"},
    {"FK_SITUACAOTRIBUTARIAICMS", "CalcFK_SituacaoTributariaIcms"},
    {"ALIQUOTAICMS", "CalcAliquotaIcms"},
    {"REDUCAOICMS", "CalcReducaoIcms"},
    {"FK_TIPOPRODUTO", "CalcFK_TipoProduto"},
    {"TRIBUTADOINSS", "CalcTributadoInss"},
    {"PERCENTUALDESCONTO", "CalcPercentualDesconto"},
    {"VALORUNITARIOBRUTO", "CalcValorUnitarioBruto"},
    {"FK_NATUREZAFISCAL", "CalcFK_NaturezaFiscal"},
    {"PESOBRUTO", "CalcPesoBruto"},
    {"PESOLIQUIDO", "CalcPesoLiquido"},
    {"CODIGOUNIDADE", "CalcCodigoUnidade"},
    {"BASEICMSSUBSTTRIB", "CalcBaseIcmsSubstTrib"},
    {"VALORICMSSUBSTTRIB", "CalcValorIcmsSubstTrib"},
    {"ALIQUOTAICMSSUBSTTRIB", "CalcAliquotaIcmsSubstTrib"},
    {"REDUCAOICMSSUBSTTRIB", "CalcReducaoIcmsSubstTrib"},
    {"IVASUBSTTRIB", "CalcIvaSubstTrib"},
    {"ALIQUOTAFCPUFDESTINO", "CalcAliquotaFCP"},
    {"ALIQUOTAICMSINTERESTADUAL", "CalcAliquotaIcmsInterestadual"},
    {"ALIQUOTAICMSUFDESTINO", "CalcAliquotaIcmsUFDestino"},
    {"FK_SITUACAOTRIBUTARIASIMPLES", "CalcFK_SituacaoTributariaSimpl"},
    {"CODIGOSERVICO", "CalcCodigoServico"},
    {"CLASSIFICACAOIPI", "CalcClassificacaoFiscalIpi"},
    {"FK_ORIGEMMERCADORIA", "CalcFK_OrigemMercadoria"},
    {"FK_TIPOCALCULOPISCOFINS", "CalcFK_TipoCalculoPisCofins"},
    {"FK_SITUACAOTRIBUTARIAPIS", "CalcFK_SituacaoTributariaPis"},
    {"ALIQUOTAPIS", "CalcAliquotaPis"},
    {"VALORUNITARIOPIS", "CalcValorUnitarioPis"},
    {"FK_SITUACAOTRIBUTARIACOFINS", "CalcFK_SituacaoTributariaCofins"},
    {"ALIQUOTACOFINS", "CalcAliquotaCofins"},
    {"VALORUNITARIOCOFINS", "CalcValorUnitarioCofins"},
    {"ALIQUOTAICMSOPPROPRIA", "CalcAliquotaIcmsOpPropria"},
    {"REDUCAOICMSOPPROPRIA", "CalcReducaoIcmsOpPropria"},
    {"INCORPORANOTOTAL", "CalcIncorporaNoTotal"},
    {"LANCAMATPRIMABENEF", "CalcLancaMatPrimaBenef"},
    {"GERAFINANCEIRO", "CalcGeraFinanceiro"},
    {"FATURAMENTO", "CalcFaturamento"},
    {"DESTACADADOSFCINF", "CalcDestacaDadosFCINF"},
    {"FK_PRODUTOSFCI", "CalcFK_ProdutosFCI"},
    {"CODIGOFCI", "CalcCodigoFCI"},
    {"CONTEUDOIMPORTACAO", "CalcConteudoImportacao"},
    {"PERCENTUALTOTALIMPOSTOS", "CalcPercentualTotalImpostos"},
    {"CEST", "CalcCEST"},
    {"CALCULASTPORCARGAMEDIA", "CalcCalculaSTPorCargaMedia"},
    {"PERCFCPST", "CalcPercFCPST"},
};

// The item columns to which the work row's values are added.
const std::pair<const char*, const char*> CamposSomadosPedido[] = {
    {"QUANTIDADEITEM", "CalcQuantidade"},
    {"QTDEPEDIDO", "CalcQuantidade"},
    {"DESCONTOPROPORCIONAL", "CalcDescontoProporcional"},
    {"FRETEPROPORCIONAL", "CalcFreteProporcional"},
    {"SEGUROPROPORCIONAL", "CalcSeguroProporcional"},
    {"DESPACESSORIAPROPORCIONAL", "CalcDespacessoriaProporcional"},
    {"BASEICMSSTANTERIOR", "CalcBaseIcmsSTAnterior"},
    {"VALORICMSSTANTERIOR", "CalcValorIcmsSTAnterior"},
    {"BASEFCPSTANTERIOR", "CalcBaseFCPSTAnterior"},
    {"VALORFCPSTANTERIOR", "CalcValorFCPSTAnterior"},
    {"VALORICMSSUBSTITUTO", "CalcValorIcmsSubstituto"},
};

// Looks for the invoice item equal to the work row (grade, unit,
// description, customer code, information and unit price).
bool LocalizaItemIgualPedido(TKvClientDataSet& I, const TKvClientDataSet& W) {
  for (I.First(); !I.Eof(); I.Next())
    if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == W.FieldByName("CalcFK_GradeProduto").AsInteger() &&
        I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == W.FieldByName("CalcFK_UnidadeMedida").AsInteger() &&
        I.FieldByName("DESCRICAOPRODUTO").AsString() == W.FieldByName("CalcDescricaoProduto").AsString() &&
        I.FieldByName("CODIGOPRODUTOCLIENTE").AsString() == W.FieldByName("CalcCodigoProdutoCliente").AsString() &&
        I.FieldByName("INFORMACOESADICIONAIS").AsString() == W.FieldByName("CalcInfAdicionais").AsString() &&
        I.FieldByName("VALORUNITARIO").AsBCD() == W.FieldByName("CalcValorUnitario").AsBCD())
      return true;
  return false;
}

}  // namespace

void PedidosNotaSaida::GeraNotaDePedidos(TCadNotaFiscalSaida& Tela) { Tela.PedidodeVenda1Click(); }

TDadosTrabalhoPedido& TCadNotaFiscalSaida::DadosPedidos() {
  if (!FDadosPedidos) FDadosPedidos = std::make_shared<TDadosTrabalhoPedido>();
  return *FDadosPedidos;
}

void TCadNotaFiscalSaida::CancelaNotaGerada() {
  auto* Cancela = dynamic_cast<TBtnCancela*>(Barra().BotaoCancela());
  Cancela->ConfirmaCancelamento = false;
  Cancela->Click();
  Cancela->ConfirmaCancelamento = true;
}

void TCadNotaFiscalSaida::PedidodeVenda1Click() {
  GeraNotaPelosDadosPedidos([this](DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa) {
    return AbreGeraNotaSaidaPedido(this, false, Agrupa, Dados);
  });
}

void TCadNotaFiscalSaida::GeraNotaPelosDadosPedidos(
    const std::function<bool(DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa)>& Seleciona) {
  DadosGeracaoPedido::TDadosGeracao Dados = DadosPedidos().Dados();
  for (TClientDataSet* D :
       {&Dados.Pedido, &Dados.Itens, &Dados.Vendedores, &Dados.DefParcelas, &Dados.Lotes, &Dados.NumerosSerie})
    RecriaCdsMemoria(*D);
  NotaGeradaDePedido = false;
  bool Agrupa = false;
  if (!Seleciona(Dados, Agrupa)) return;
  NotaGeradaDePedido = true;
  ClicaNaNota(*this, *Barra().BotaoInclue());
  if (!DataSet().EmEdicao()) return;
  EhOperacaoDevolucao = false;
  EhOperacaoImportacao = false;
  // The invoice's controls wait while it is filled.
  const std::vector<TKvClientDataSet*> Suspensos{&DataSet(),           &cdsItensNotaFiscalSaida, &cdsEntregaPedido,
                                                 &cdsTitulosReceber(), &cdsParcelasReceber(),    &cdsVendedores(),
                                                 &cdsItensPorVendedor};
  for (TKvClientDataSet* D : Suspensos) D->DisableControls();
  const std::shared_ptr<void> Leituras = MemorizaLeituras();
  bool Gerou = false;
  try {
    Gerou = GeraNotaDosPedidos(Agrupa);
  } catch (...) {
    for (TKvClientDataSet* D : Suspensos) D->EnableControls();
    throw;
  }
  for (TKvClientDataSet* D : Suspensos) D->EnableControls();
  if (!Gerou) CancelaNotaGerada();
}

bool TCadNotaFiscalSaida::GeraNotaDosPedidos(bool AgrupaProdutos) {
  TDadosTrabalhoPedido& Trabalho = DadosPedidos();
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& N = DataSet();
  CopiandoDadosGeracao = true;
  struct TFimCopia {
    bool& Copiando;
    ~TFimCopia() { Copiando = false; }
  } Fim{CopiandoDadosGeracao};
  const auto C = [&P](const char* Campo) -> const TField& { return P.FieldByName(Campo); };
  const auto Inteiro = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsInteger(C(Origem).AsInteger());
  };
  const auto Decimal = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsBCD(C(Origem).AsBCD());
  };
  const auto Texto = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsString(C(Origem).AsString());
  };
  // Discounts, messages and order numbers of every order; the rest from the
  // row under the cursor, the last order copied.
  TDecimal Descontos;
  std::string Mensagem = N.FieldByName("MENSAGEMFISCAL").AsString(), Numeros;
  const int Pedidos = P.RecordCount();
  const int Atual = P.RecNo();
  for (P.First(); !P.Eof(); P.Next()) {
    Descontos += C("CalcValorDesconto").AsBCD();
    Numeros += (Numeros.empty() ? "" : "/") + C("CalcNumeroPedido").AsString();
  }
  if (Atual > 0) P.SetRecNo(Atual);

  Inteiro("FK_OPNOTAFISCAL", "CalcFK_OpNotaFiscal");
  Inteiro("FK_ENTIDADES", "CalcFK_Entidades");
  for (const char* Nome : {"DbLCBOpNotaFiscal", "DbLCBCliente"})
    dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, Nome)).AtualizaExibicao();
  const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger();
  const TClienteGeracaoPedido DoCliente = ClienteGeracaoPedido(Cliente);
  if (!DoCliente.MensagemFiscal.empty())
    N.FieldByName("MENSAGEMFISCAL")
        .SetAsString(
            RegrasCabecalhoNota::AcrescentaLinha(N.FieldByName("MENSAGEMFISCAL").AsString(), DoCliente.MensagemFiscal));
  Texto("PEDIDOCLIENTE", "CalcSeuPedido");
  Inteiro("FK_INTEGRADORMARKETPLACE", "CalcFK_IntegradorMarketplace");
  Inteiro("FK_TIPOCALCULOICMS", "CalcFK_TipoCalculoIcms");
  Texto("FRETESEGURODESPACESSBASEIPI", "CalcFreteSeguroDespAcessBaseIpi");
  Inteiro("FK_TIPOFRETE", "CalcFK_TipoFrete");
  Decimal("VALORFRETE", "CalcValorFrete");
  Decimal("VALORSEGURO", "CalcValorSeguro");
  Decimal("VALORDESPACESSORIA", "CalcValorDespAcessoria");
  if (Pedidos == 1) {
    Decimal("PERCPRIMEIRODESCONT", "CalcPercDesconto");
    Decimal("VALORPRIMEIRODESC", "CalcValorDesconto");
  } else {
    N.FieldByName("PERCPRIMEIRODESCONT").SetAsBCD(TDecimal());
    N.FieldByName("VALORPRIMEIRODESC").SetAsBCD(Descontos);
    N.FieldByName("VALORTOTALDESCONTO").SetAsBCD(Descontos);
  }
  Mensagem = N.FieldByName("MENSAGEMFISCAL").AsString();
  for (P.First(); !P.Eof(); P.Next())
    if (const std::string M = C("CalcMensagem").AsString(); !M.empty())
      Mensagem = RegrasCabecalhoNota::AcrescentaLinha(Mensagem, M);
  if (Atual > 0) P.SetRecNo(Atual);
  N.FieldByName("MENSAGEMFISCAL").SetAsString(Mensagem);
  N.FieldByName("PEDIDOSVENDA").SetAsString(Numeros);
  Inteiro("FK_SERIENOTA", "CalcFK_SerieNota");
  Inteiro("CODIGONOTA", "CalcNumeroNota");
  Inteiro("FK_TABELAPRECOVENDA", "CalcFK_TabelaPreco");
  Inteiro("FK_ENTIDADETRANSPORTADORA", "CalcFK_EntidadeTransportadora");
  Texto("PLACAVEICULO", "CalcPlaca");
  Texto("UFPLACAVEICULO", "CalcUfPlaca");
  Texto("ESPECIECOMPLEMENTO", "CalcEspecie");
  Texto("MARCACOMPLEMENTO", "CalcMarca");
  Texto("NUMEROCOMPLEMENTO", "CalcNumero");
  Inteiro("TOTALVOLUMES", "CalcTotalVolumes");
  if (const TRotinasNotaSaida& R = RotinasNotaSaida(); R.CarregaEnderecosEntidade) R.CarregaEnderecosEntidade(*this);
  if (!C("CalcEnderecoEntrega").AsString().empty()) {
    TKvClientDataSet& E = cdsEnderecoEntrega();
    if (E.Locate("FK_TIPOENDERECO", {TValor::Inteiro32(4)}, 0)) {
      E.Edit();
    } else {
      E.Append();
      E.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(N.FieldByName("PK").AsInteger());
      E.FieldByName("FK_TIPOENDERECO").SetAsInteger(4);
    }
    for (const auto& [Destino, Origem] : {std::pair{"ENDERECO", "CalcEnderecoEntrega"},
                                          {"NUMERO", "CalcNumeroEntrega"},
                                          {"COMPLEMENTO", "CalcComplementoEnderecoEntrega"},
                                          {"BAIRRO", "CalcBairroEntrega"},
                                          {"CIDADE", "CalcCidadeEntrega"},
                                          {"UF", "CalcUFEntrega"},
                                          {"CEP", "CalcCEPEntrega"},
                                          {"CODIGOMUNICIPIO", "CalcCodigoMunicipioEntrega"},
                                          {"CNPJENTREGA", "CalcCnpjEntrega"}})
      E.FieldByName(Destino).SetValue(C(Origem).Value());
    E.Post();
  }
  bool Sucesso = CreditoNotaSaida::VerificaLimiteCreditoCliente(*this);
  if (Sucesso) {
    if (LojaNotaSim("ConfirmaDadosClienteNaNota") &&
        AbreRotinaNomeada("AbreAtualizacaoCadCliente", this, Cliente) != 0) {
      if (FLeiturasGeracao) FLeiturasGeracao->Clientes.Esquece();
      dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCliente")).AtualizaExibicao();
    }
    if (N.FieldByName("FK_ENTIDADETRANSPORTADORA").AsInteger() == 0 && DoCliente.Transportadora != 0)
      N.FieldByName("FK_ENTIDADETRANSPORTADORA").SetAsInteger(DoCliente.Transportadora);
    Sucesso = CopiaItensPedidos(AgrupaProdutos);
  }
  if (Sucesso) {
    CopiaVendedoresPedidos();
    if (DoCliente.MotivoIsencaoIcms == 8) RecarregaDadosProdutosItens();
    TotalizaNota(true, false, false);
    if (!LojaNotaSim("TotalizaPesoNF")) {
      if (const TDecimal Bruto = C("CalcPesoBruto").AsBCD(); !Bruto.EhZero())
        N.FieldByName("TOTALPESOBRUTO").SetAsBCD(Bruto);
      if (const TDecimal Liquido = C("CalcPesoLiquido").AsBCD(); !Liquido.EhZero())
        N.FieldByName("TOTALPESOLIQUIDO").SetAsBCD(Liquido);
    }
  }
  VinculaPedidosNota();
  AtualizaMensagemAdicionalItens();
  if (Sucesso && NotaGeraFinanceiro() && LojaNota("FinanceiroPeloPedido").AsString() == "N") GeraParcelasDoPedido();
  return Sucesso;
}

std::shared_ptr<void> TCadNotaFiscalSaida::MemorizaLeituras() {
  if (FLeiturasGeracao) return nullptr;
  FLeiturasGeracao = std::make_shared<TLeiturasGeracao>();
  // The items' products too, each read once.
  auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
  if (Produto) Produto->MemorizaLeiturasPorChave(true);
  return std::shared_ptr<void>(nullptr, [this, Produto](void*) {
    if (Produto) Produto->MemorizaLeiturasPorChave(false);
    FLeiturasGeracao.reset();
  });
}

int TCadNotaFiscalSaida::ChaveNovoItem() {
  if (FLeiturasGeracao) return FLeiturasGeracao->ChavesItens.Proxima(FLeiturasGeracao->ItensPorCopiar);
  return LeGenerator("G_ITENSNOTAFISCALSAIDA");
}

bool TCadNotaFiscalSaida::CopiaItensPedidos(bool AgrupaProdutos) {
  TDadosTrabalhoPedido& Trabalho = DadosPedidos();
  TKvClientDataSet& W = Trabalho.cdsDadosItensPedido;
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& L = Trabalho.cdsDadosLotesItemPedido;
  TKvClientDataSet& S = Trabalho.cdsDadosNuneroSerieItemPedido;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  auto& Barra = dynamic_cast<TKvToolBarDetalhe&>(ControleDaNota(*this, "TBarDItensNotaFiscal"));
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCodProduto"));
  const bool Agrupa = !Barra.AceitaRepetidos() || AgrupaProdutos;
  const bool Desmembra = P.FieldByName("CalcFaturaPorDesmembramento").AsString() == "S";
  bool Sucesso = true;
  int Copiados = 0;
  for (W.First(); !W.Eof() && Sucesso; W.Next()) {
    if (FLeiturasGeracao) FLeiturasGeracao->ItensPorCopiar = W.RecordCount() - Copiados++;
    const auto C = [&W](const char* Campo) -> const TField& { return W.FieldByName(Campo); };
    // A new item takes its key from the generator as it is appended.
    if (Agrupa && LocalizaItemIgualPedido(I, W))
      I.Edit();
    else
      I.Append();
    for (const auto& [Destino, Origem] : CamposSomadosPedido)
      I.FieldByName(Destino).SetAsBCD(I.FieldByName(Destino).AsBCD() + C(Origem).AsBCD());
    for (const auto& [Destino, Origem] : CamposAtribuidosPedido) I.FieldByName(Destino).SetValue(C(Origem).Value());
    Produto.AtualizaExibicao();
    CalculaValorTotalItem();
    const int CodigoItem = C("CalcCodigoItem").AsInteger();
    const bool DoPedido = CodigoItem < 1000;
    if (DoPedido) {
      I.FieldByName("NUMEROPEDIDOCLIENTE").SetAsString(C("CalcNumeroPedidoCliente").AsString());
      I.FieldByName("ITEMPEDIDOCLIENTE").SetAsInteger(CodigoItem);
    }
    RegistraMensagemNatureza(C("CalcFK_MensagemNatureza").AsInteger(), C("CalcFK_TipoMensagemNatureza").AsInteger());
    I.FieldByName("FK_MENSAGEMPADRAO").SetAsInteger(C("CalcFK_MensagemProduto").AsInteger());
    I.FieldByName("REFERENCIAMENSAGEM").SetAsString(C("CalcReferenciaMensagemProduto").AsString());
    RegistraMensagemItem();
    const int Item = I.FieldByName("PK").AsInteger();
    const int ItemPedido = C("CalcPk").AsInteger();
    for (L.First(); !L.Eof(); L.Next()) {
      if (L.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != ItemPedido) continue;
      cdsMovtoLoteProduto.Append();
      cdsMovtoLoteProduto.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      for (const char* Campo :
           {"FK_LOTEPRODUTO", "FK_ESTOQUE", "QUANTIDADE", "NUMERO", "VALIDADE", "OBSERVACAO", "ENTRADASAIDA"})
        cdsMovtoLoteProduto.FieldByName(Campo).SetValue(L.FieldByName(Campo).Value());
      cdsMovtoLoteProduto.FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
      cdsMovtoLoteProduto.Post();
    }
    for (S.First(); !S.Eof(); S.Next()) {
      if (S.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != ItemPedido) continue;
      cdsMovtoNumeroSerie.Append();
      cdsMovtoNumeroSerie.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
      cdsMovtoNumeroSerie.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      for (const char* Campo : {"FK_GRADEPRODUTO", "FK_NUMEROSERIEPRODUTO", "NUMEROSERIE"})
        cdsMovtoNumeroSerie.FieldByName(Campo).SetValue(S.FieldByName(Campo).Value());
      cdsMovtoNumeroSerie.Post();
    }
    if (!VerificaSaldoEstoqueItem(I.FieldByName("QUANTIDADEITEM").AsBCD())) {
      Sucesso = false;
      break;
    }
    CalculaValorTotalItem();
    RecalculaImpostosItem();
    ConverteQuantidadeEstoque();
    CalculaPesoItem();
    if (C("CalcFK_PedidoVenda").AsInteger() > 0 && DoPedido) {
      cdsEntregaPedido.Append();
      cdsEntregaPedido.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Item);
      cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").SetAsBCD(C("CalcQuantidade").AsBCD());
      cdsEntregaPedido.FieldByName("FK_PEDIDOVENDA").SetAsInteger(C("CalcFK_PedidoVenda").AsInteger());
      if (const int Desmembro = C("CalcFK_DesmembroItensPedVenda").AsInteger(); Desmembra && Desmembro != 0)
        cdsEntregaPedido.FieldByName("FK_DESMEMBROITENSPEDVENDA").SetAsInteger(Desmembro);
      else
        cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(C("CalcPkItensPedido").AsInteger());
      cdsEntregaPedido.Post();
    }
    I.Post();
    W.Edit();
    W.FieldByName("CalcFK_ItensNotaFiscal").SetAsInteger(Item);
    W.Post();
  }
  if (FLeiturasGeracao) FLeiturasGeracao->ItensPorCopiar = 1;
  if (I.EmEdicao()) I.Cancel();
  I.First();
  return Sucesso;
}

void TCadNotaFiscalSaida::CopiaVendedoresPedidos() {
  TDadosTrabalhoPedido& Trabalho = DadosPedidos();
  TKvClientDataSet& W = Trabalho.cdsDadosVendedoresPedido;
  TKvClientDataSet& Itens = Trabalho.cdsDadosItensPedido;
  TKvClientDataSet& V = cdsVendedores();
  TKvClientDataSet& IV = cdsItensPorVendedor;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  int Vendedor = 0;
  TDecimal Base, Valor;
  const auto FechaVendedor = [&] {
    if (Vendedor == 0) return;
    V.Edit();
    V.FieldByName("BASECOMISSAO").SetAsBCD(Base);
    V.FieldByName("VALORCOMISSAO").SetAsBCD(Valor);
    V.Post();
    Base = Valor = TDecimal();
  };
  for (W.First(); !W.Eof(); W.Next()) {
    const int Este = W.FieldByName("CalcFK_Vendedor").AsInteger();
    if (Este == 0) continue;
    if (Este != Vendedor) {
      FechaVendedor();
      Vendedor = Este;
      V.Append();
      V.FieldByName("PK").SetAsInteger(LeGenerator("G_VENDEDORNOTAFISCAL"));
      V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
      V.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(W.FieldByName("CalcPercentualComissaoVend").AsBCD());
      if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCFK_VENDEDORVendedores")))
        Combo->AtualizaExibicao();
      V.Post();
    }
    if (!Itens.Locate("CalcPk", {TValor::Inteiro32(W.FieldByName("CalcFK_Itens").AsInteger())}, 0)) continue;
    if (!I.Locate("PK", {TValor::Inteiro32(Itens.FieldByName("CalcFK_ItensNotaFiscal").AsInteger())}, 0)) continue;
    if (I.FieldByName("FATURAMENTO").AsString() != "S") continue;
    const TDecimal Percentual = W.FieldByName("CalcPercentualComissao").AsBCD();
    // Base and value at the cents of their columns, so the seller's sums are those of the rows.
    const TDecimal BaseItem = RegrasItemNota::ValorLiquidoItem(I.FieldByName("VALORTOTAL").AsBCD(),
                                                               I.FieldByName("DESCONTOPROPORCIONAL").AsBCD())
                                  .ComEscala(2);
    const TDecimal ValorItem = TDecimal::Percentual(Percentual, BaseItem, 2);
    IV.Append();
    IV.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(I.FieldByName("PK").AsInteger());
    IV.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(Percentual);
    IV.FieldByName("BASECOMISSAO").SetAsBCD(BaseItem);
    IV.FieldByName("VALORCOMISSAO").SetAsBCD(ValorItem);
    for (const char* Campo : {"CODITEM", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      IV.FieldByName(Campo).SetValue(I.FieldByName(Campo).Value());
    IV.Post();
    Base += BaseItem;
    Valor += ValorItem;
  }
  FechaVendedor();
  I.First();
}

void TCadNotaFiscalSaida::VinculaPedidosNota() {
  TKvClientDataSet& P = DadosPedidos().cdsDadosPedido;
  const int Atual = P.RecNo();
  for (P.First(); !P.Eof(); P.Next()) {
    if (P.FieldByName("CalcPk").AsInteger() <= 0) continue;
    cdsNotasPedidoVenda.Append();
    cdsNotasPedidoVenda.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(DataSet().FieldByName("PK").AsInteger());
    cdsNotasPedidoVenda.FieldByName("FK_PEDIDOVENDA").SetAsInteger(P.FieldByName("CalcPk").AsInteger());
    cdsNotasPedidoVenda.FieldByName("CREDITOUTILIZADO").SetAsBCD(P.FieldByName("CalcCreditoUtilizado").AsBCD());
    cdsNotasPedidoVenda.Post();
  }
  if (Atual > 0) P.SetRecNo(Atual);
}

void TCadNotaFiscalSaida::GeraParcelasDoPedido() {
  TDadosTrabalhoPedido& Trabalho = DadosPedidos();
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& Plano = Trabalho.cdsDadosDefParcelasPedido;
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& T = cdsTitulosReceber();
  EditaTituloReceber();
  T.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(P.FieldByName("CalcFK_CondicaoPagamento").AsInteger());
  T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(P.FieldByName("CalcFK_TipoPagamento").AsInteger());
  T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(P.FieldByName("CalcNumeroParcelas").AsInteger());
  T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  T.FieldByName("DATAEMISSAO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger();
  const auto AtualizaCondicao = [this] {
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCondicaoPagamento")))
      Combo->AtualizaExibicao();
    TituloReceber.GeraParcelasCondicao(false, 0);
  };
  if (T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 && T.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0) {
    if (const int Condicao = ClienteGeracaoPedido(Cliente).CondicaoPagamento; Condicao != 0) {
      T.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
      return AtualizaCondicao();
    }
  }
  const bool Antecipacao = LojaNotaSim("GeraTituloAntecipacaoPedido");
  TDecimal Credito;
  if (Antecipacao)
    for (cdsNotasPedidoVenda.First(); !cdsNotasPedidoVenda.Eof(); cdsNotasPedidoVenda.Next())
      Credito += cdsNotasPedidoVenda.FieldByName("CREDITOUTILIZADO").AsBCD();
  // The counting rows' values by installment number, in ascending order.
  std::map<int, std::vector<std::pair<int, TDecimal>>> Numeros;
  TDecimal TotalPlano;
  for (Plano.First(); !Plano.Eof(); Plano.Next()) {
    const int Tipo = Plano.FieldByName("CalcFK_TipoPagamentoRecebimento").AsInteger();
    if (Antecipacao && Tipo == 11) continue;
    Numeros[Plano.FieldByName("CalcNumeroParcela").AsInteger()].push_back(
        {Plano.FieldByName("CalcQtdeDiasParcela").AsInteger(), Plano.FieldByName("CalcValor").AsBCD()});
  }
  if (Credito > TDecimal()) {
    T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(static_cast<int>(Numeros.size()));
    T.FieldByName("VALORCREDITO").SetAsBCD(Credito);
    T.FieldByName("FK_CONDICAOPAGAMENTO").Clear();
  }
  TituloReceber.GeraParcelasCondicao(true, 0);
  // Nothing to finance: no title, no installments to fill.
  if (T.IsEmpty()) return;
  TKvClientDataSet& Parcelas = cdsParcelasReceber();
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    Parcelas.Edit();
    for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
      Parcelas.FieldByName(Campo).SetAsBCD(TDecimal());
    Parcelas.Post();
  }
  int Contador = 0;
  for (const auto& Numero : Numeros) {
    const auto& Linhas = Numero.second;
    ++Contador;
    for (const auto& [Dias, Valor] : Linhas) {
      TotalPlano += Valor;
      if (!Parcelas.Locate("NUMERODAPARCELA", {TValor::Inteiro32(Contador)}, 0)) continue;
      const TDateTime Vencimento = AjustaVencimentoCliente(T.FieldByName("DATAEMISSAO").AsDateTime() + Dias, Cliente);
      Parcelas.Edit();
      for (const char* Campo : {"DATAVENCIMENTO", "DATAPRAZODESCONTO", "DATAPRAZOMULTA"})
        Parcelas.FieldByName(Campo).SetAsDateTime(Vencimento);
      Parcelas.FieldByName("DATAPREVISAO").SetAsDateTime(ProximoDiaUtilEmpresa(Vencimento));
      const TDecimal Soma = Parcelas.FieldByName("VALORPARCELA").AsBCD() + Valor;
      for (const char* Campo : {"VALORPARCELA", "VALORTOTAL", "VALOREMABERTOPARCELA"})
        Parcelas.FieldByName(Campo).SetAsBCD(Soma);
      Parcelas.Post();
    }
  }
  if (T.FieldByName("VALORTOTAL").AsBCD() != TotalPlano &&
      T.FieldByName("QUANTIDADEPARCELAS").AsInteger() > 0) {
    auto Q = ConsultaTela("Faturamento.ImpostosNaPrimeiraParcela");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    Q->Abre();
    const std::string IcmsST = Q->IsEmpty() ? "" : Q->FieldByName("ICMSST1APARCELA").AsString();
    const std::string Ipi = Q->IsEmpty() ? "" : Q->FieldByName("IPI1APARCELA").AsString();
    RecalculaValoresParcelas(
        Parcelas, T.FieldByName("QUANTIDADEPARCELAS").AsInteger(), IcmsST, TotalPlano, T.FieldByName("VALORTOTAL").AsBCD(),
        N.FieldByName("VALORICMSSUBSTTRIB").AsBCD() + N.FieldByName("VALORFCPST").AsBCD(), Ipi,
        N.FieldByName("TOTALIPI").AsBCD());
  }
  AtualizaCondicao();
}
