// The incoming invoice form's definition, the making of its datasets and its
// open routine.
#include <memory>

#include "forms/compras/CadNotaFiscalEntrada.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/compras/CadNotaFiscalEntradaRegras.h"
#include "platform/data/Field.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace CT = CamposTela;
namespace RNS = RegrasNotaSaida;
namespace RNE = RegrasCadNotaFiscalEntrada;

namespace {

DefinicaoCampo LookupEntrada(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                             bool MesmaLinha = false) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, false, MesmaLinha);
  C.Nome = Nome;
  return C;
}
DefinicaoCampo Nomeado(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
DefinicaoCampo ValorEntrada(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha);
}

TValor TextoEntrada(std::string Texto) { return TValor::Texto(std::move(Texto)); }

DefinicaoCampo Nomeado(DefinicaoCampo Campo, const char* Nome, int TamanhoDigitado) {
  Campo.Nome = Nome;
  Campo.TamanhoDigitado = TamanhoDigitado;
  return Campo;
}
DefinicaoCampo ItemLookup(const char* Campo, const char* Caption, const char* Lookup, const char* Nome, bool MesmaLinha,
                          std::vector<DefinicaoParametroLookup> Parametros = {}) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, false, MesmaLinha);
  C.Nome = Nome;
  C.ParametrosLookup = std::move(Parametros);
  return C;
}
DefinicaoCampo ItemNumero(const char* Campo, const char* Caption, const char* Nome, const char* Picture,
                          bool MesmaLinha = true) {
  return Nomeado(CT::Numero(Campo, Caption, Picture, MesmaLinha), Nome);
}
// The product by the operation of the invoice.
DefinicaoCampo ItemProduto() {
  DefinicaoCampo C = CT::Obrigatorio(CT::Lookup("FK_GRADEPRODUTO", "Produto", "GradeProdutosNotaEntrada"));
  C.Nome = "DbLCBCodProduto";
  C.TamanhoDigitado = 16;  // the whole variant code
  C.ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};
  return C;
}
DefinicaoCampo TituloEntrada(DefinicaoCampo Campo) { return CT::NaLinha("TitulosPagar", std::move(Campo)); }
DefinicaoCampo ValorTituloEntrada(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha = true) {
  return TituloEntrada(Nomeado(CT::Numero(Campo, Caption, "9.999.999,99", MesmaLinha), Nome));
}

// Shown while the store setting is "S" (and Exceto, if any, is not).
DefinicaoCampo ComCondicao(DefinicaoCampo Campo, const char* Configuracao, const char* Exceto = nullptr) {
  Campo.Visivel = [Configuracao, Exceto] {
    return CampoConfiguracaoLoja(Configuracao).AsString() == "S" &&
           !(Exceto && CampoConfiguracaoLoja(Exceto).AsString() == "S");
  };
  return Campo;
}

// The apportionment lists' grids, low enough for their tabs to be no taller than "Parcelas".
constexpr int AlturaGridApropriacoesEntrada = 80;

}  // namespace

extern const DefinicaoTela CadNotaFiscalEntrada{
    .Classe = "TCadNotaFiscalEntrada",
    .Caption = "Nota Fiscal de Entrada",
    .Rotina = "AbreCadNotaFiscalEntrada",
    .Modulo = "DMCadNotaEntrada",
    .Provedor = "dspCadNotaEntrada",
    .DataSet = "cdsNotaFiscalEntrada",
    .Barra = {.Tabela = "NOTAFISCALENTRADA",
              .Generator = "G_NOTAFISCALENTRADA",
              .CampoChave = "CODIGONOTA",
              .RotinaImpressao = "AbreSelRelNotasEntrada",
              .CamposPesquisa = "CODIGONOTA|Código Nota;DATAEMISSAO|Data de Emissão;DATALANCAMENTO|Data de Lançamento;"
                                "NOME|Fornecedor;PEDIDOFORNECEDOR|Pedido Fornecedor;SERIENOTA|Série Nota;"
                                "VALORTOTAL|Valor Total;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGONOTA", .Caption = "Nº Nota", .Tipo = TTipoCampo::Numero, .Nome = "DBEDCodigoNota",
                .Digitos = 10},
               Nomeado(CT::Mascara("SERIENOTA", "Série", 5, "99999", true), "DBEDSerieNota"),
               Nomeado(CT::Texto("MODELONOTAFISCAL", "Modelo", 2, true), "DBEDModeloNota"),
               Nomeado(CT::Texto("ESPECIE", "Espécie", 5, true), "DBEDEspecie"),
               Nomeado(CT::Data("DATAEMISSAO", "Emissão", true), "DBEDDataEmissao"),
               Nomeado(CT::Data("DATALANCAMENTO", "Entrada", true), "DBEDDataLancamento"),
               LookupEntrada("FK_OPNOTAFISCAL", "Tipo de Nota", "OpNotaEntrada", "DbLCBOpNotaFiscal"),
               LookupEntrada("FK_ENTIDADES", "Fornecedor", "FornecedoresNotaEntrada", "DbLCBFornecedores"),
               {.Campo = "CalcFaturados",
                .Caption = "Faturados",
                .Tipo = TTipoCampo::Texto,
                .Nome = "DBECPedidos",
                .Tamanho = 100,
                .Cores = [](const TClientDataSet& Linha) -> TCoresLinha {
                  const RNS::TFaixa F = RNS::Faixa(Linha.FieldByName("STATUSNOTA").AsString(),
                                                   Linha.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                                                   Linha.FieldByName("PEDIDOSCOMPRA").AsString());
                  return {.Cor = F.Cor ? *F.Cor : clBtnFace};
                }},
               Nomeado(CT::Texto("CalcNfeTransitidaLiteral", "Status", 15, true), "DBECStatusNota")},
    .Paginas = {{.Nome = "TSPrincipal",
                 .Caption = "Nota Fiscal",
                 .Campos = {LookupEntrada("FK_TIPOCALCULOICMS", "Cálculo ICMS", "TipoCalculoIcms",
                                          "DBLCBTipoCalculoIcms"),
                            ComCondicao(LookupEntrada("FK_CENTROCUSTO", "Centro de Custo", "CentroCusto",
                                                      "DBLCBCentroCustoNota"),
                                        "ApropEstoqueCentroCusto"),
                            LookupEntrada("FK_ENTIDADESESTOQUETERC", "Cliente Estoque Terc.", "Clientes",
                                          "DBLCBClienteEstTerc"),
                            Nomeado(CT::Texto("PEDIDOFORNECEDOR", "Pedido Fornecedor", 20, true),
                                    "DBEDPedidoFornecedor"),
                            Nomeado(CT::SimNao("FRETESEGURODESPACESSBASEIPI", "Outras Desp. Base IPI"),
                                    "DBCBFreteSeguroDespAcessBaseIpi"),
                            Nomeado(CT::SimNao("SUBSTTRIBPORTOTAIS", "S.Trib. por Totais", true),
                                    "DBCBSubstTribPorTotais")}},
                {.Nome = "TSTotais",
                 .Caption = "Totais / Impostos",
                 .Campos = {ValorEntrada("BASEICMS", "Base ICMS"), ValorEntrada("TOTALICMS", "Valor ICMS", true),
                            ValorEntrada("BASEICMSSUBTRIBUT", "Base ICMS ST", true),
                            ValorEntrada("VALORICMSSUBTRIBUT", "Valor ICMS ST", true),
                            ValorEntrada("BASEFCPST", "Base FCP ST", true),
                            ValorEntrada("VALORFCPST", "Valor FCP ST"), ValorEntrada("BASEIPI", "Base IPI", true),
                            ValorEntrada("TOTALIPI", "Valor IPI", true), ValorEntrada("VALORPISMERCADORIAS", "PIS", true),
                            ValorEntrada("VALORCOFINSMERCADORIAS", "COFINS", true),
                            ValorEntrada("VALORICMSSIMPLES", "Crédito ICMS Simples"),
                            ValorEntrada("VALORFRETE", "Frete", true), ValorEntrada("VALORSEGURO", "Seguro", true),
                            ValorEntrada("VALORDESPACESSORIA", "Outras Despesas", true),
                            CT::Numero("PERCDESCONTO", "% Desconto", "999,99", true),
                            ValorEntrada("VALORDESCONTO", "Desconto"), ValorEntrada("VALORISS", "ISS", true),
                            ValorEntrada("VALORIR", "IR", true), ValorEntrada("VALORINSS", "INSS", true),
                            ValorEntrada("VALOROUTROSIMPSERV", "Outros Imp. Serv.", true),
                            ValorEntrada("VALORMERCADORIAS", "Valor Mercadorias"),
                            ValorEntrada("VALORSERVICO", "Valor Serviços", true),
                            ValorEntrada("VALORTOTAL", "Valor Total", true)}},
                {.Nome = "TSFinanceiro",
                 .Caption = "Títulos",
                 .Campos = {TituloEntrada(LookupEntrada("FK_CONDICAOPAGAMENTO", "Condição Pagamento",
                                                        "CondicaoPagamentoPagar", "DbLCBCondicaoPagamento")),
                            TituloEntrada({.Campo = "QUANTIDADEPARCELAS", .Caption = "Parcelas",
                                           .Tipo = TTipoCampo::Numero, .Nome = "DBEDQuantidadeParcelas",
                                           .Digitos = 3, .MesmaLinha = true}),
                            TituloEntrada(LookupEntrada("FK_TIPOPAGAMENTORECEBIMENTO", "Tipo Pagamento",
                                                        "TipoPagamentoRecebimento", "DbLCBTipoPagamento", true)),
                            TituloEntrada(LookupEntrada("FK_TIPODOCUMENTO", "Tipo Documento", "TipoDocumento",
                                                        "DbLCBTipoDocumento")),
                            TituloEntrada(LookupEntrada("FK_HISTORICOS", "Histórico", "HistoricosPagar",
                                                        "DbLCBHistorico", true)),
                            TituloEntrada(Nomeado(CT::Obrigatorio(CT::Texto("DESCRICAOHISTORICO", "Descrição", 120,
                                                                            false, 50)),
                                                  "DbECHistorico")),
                            // The templates of the apportionment tabs, the cost centres' unless they follow the items.
                            TituloEntrada(ComCondicao(
                                LookupEntrada("FK_RATEIOCENTROCUSTO", "Rateio Centro de Custos", "RateioCentroCusto",
                                              "DbLCBRateioCentroCusto", true),
                                "UtilizaRateioCentroCusto", "ApropEstoqueCentroCusto")),
                            ValorTituloEntrada("VALORORIGINAL", "Valor Original", "DBENValorOriginalTitulo", false),
                            ValorTituloEntrada("VALORDESCONTO", "Desconto", "DBENValorDescontoTitulo"),
                            ValorTituloEntrada("VALORCREDITO", "Crédito", "DBENValorCreditoTitulo"),
                            ValorTituloEntrada("VALORTOTAL", "Valor Total", "DBENValorTotalTitulo"),
                            TituloEntrada(ComCondicao(LookupEntrada("FK_RATEIOAREASEMPRESA", "Rateio Áreas",
                                                                    "RateioAreasEmpresa", "DbLCBRateioAreas", true),
                                                      "UtilizaRateioAreas"))},
                 .Botoes = {{"BtnParcelamento", "&Parcelamento"}}},
                {.Nome = "TSParcelas", .Caption = "Parcelas"},
                PaginaApropriacao("TSApropClassFinanceira", "Apropriação Classif.Financeira",
                                  "UtilizaClassFinanceira"),
                PaginaApropriacao("TSApropCentroCusto", "Apropriação Centro de Custos", "UtilizaRateioCentroCusto"),
                PaginaApropriacao("TSApropAreas", "Apropriação Áreas", "UtilizaRateioAreas"),
                {.Nome = "TSTransporte",
                 .Caption = "Transporte",
                 .Campos = {LookupEntrada("FK_TIPOFRETE", "Tipo Frete", "TipoFrete", "DBLCBTipoFrete"),
                            LookupEntrada("FK_ENTIDADETRANSPORTADORA", "Transportadora", "Transportadoras",
                                          "DbLCBTransportadora"),
                            CT::Numero("TOTALPESOBRUTO", "Peso Bruto", "999.999.999,999"),
                            CT::Numero("TOTALPESOLIQUIDO", "Peso Líquido", "999.999.999,999", true),
                            CT::Numero("TOTALVOLUMES", "Volumes", "999999", true),
                            {.Campo = "ESPECIEVOLUME", .Caption = "Espécie", .Tamanho = 60, .TamanhoDigitado = 20},
                            {.Campo = "MARCAVOLUME", .Caption = "Marca", .Tamanho = 60, .TamanhoDigitado = 20,
                             .MesmaLinha = true},
                            {.Campo = "NUMEROVOLUME", .Caption = "Numeração", .Tamanho = 60, .TamanhoDigitado = 20,
                             .MesmaLinha = true}}},
                {.Nome = "TSComplemento",
                 .Caption = "Complemento",
                 .Campos = {Nomeado(CT::Memo("MENSAGEM", "Mensagem", 600, 60), "DBMMensagem")}},
                {.Nome = "TSDadosNFe",
                 .Caption = "Dados NF-e",
                 .Campos = {Nomeado(CT::Mascara("CHAVENFE", "Chave NF-e", 54,
                                                "9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999"),
                                    "DBEDChaveNFe"),
                            Nomeado(CT::Texto("PROTOCOLONFE", "Protocolo", 50), "DBEDProtocoloNFe"),
                            Nomeado(CT::Data("DATARECEBIMENTONFE", "Recebimento", true), "DBEDDataRecebimentoNFe")},
                 .Botoes = {{"BtnConsultaNFe", "Consulta NFe"}, {"BtnImprimeDanfe", "Imprime Danfe"}}}},
    .Colunas = {{.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "SERIENOTA", .Titulo = "Série", .Largura = 5},
                {.Campo = "CODIGONOTA", .Titulo = "Numero Nota", .Largura = 10},
                {.Campo = "NOME", .Titulo = "Fornecedor", .Largura = 40},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total ", .Largura = 14},
                {.Campo = "PEDIDOSCOMPRA", .Titulo = "Pedidos", .Largura = 30}},
    .Detalhes = DetalhesApropriacao({{.Nome = "ItensNota",
                  .Caption = "Itens",
                  .DataSet = "cdsItensNota",
                  .CampoAninhado = "QItensNota",
                  .Generator = "G_ITENSNOTAENTRADA",
                  .CampoNumeracao = "CODITEM",
                  .CampoChave = "FK_GRADEPRODUTO",
                  .Colunas = {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                              {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                              {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                              {.Campo = "QUANTIDADEITEM", .Titulo = "Quant.", .Largura = 12},
                              {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 14},
                              {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}},
                  .Botoes = {{"BtnLancaGrade", "Seleção Grade"}, {"BtnTributacao", "Tributação"}},
                  .Paginas = {{.Nome = "TSItemPrincipal",
                               .Caption = "Principal",
                               .Campos = {ItemProduto(),
                                          Nomeado(CT::Obrigatorio(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048, true)),
                                                  "DBEDDescricaoProduto", 34),
                                          ItemLookup("FK_UNIDADEMEDIDA", "Unidade", "UnidadeMedidaVenda", "DbLCBUnidade", false),
                                          ItemNumero("QUANTIDADEITEM", "Quantidade", "DbENQuantidadeItem", "999.999.999,999"),
                                          ItemNumero("QUANTIDADEESTOQUE", "Qtde p/ Estoque", "DbENQuantidadeEstoque",
                                                     "999.999.999,999"),
                                          ItemNumero("VALORUNITARIOBRUTO", "Valor Bruto", "DbENValorUnitarioBruto",
                                                     "999.999.999,99", false),
                                          ItemNumero("PERCENTUALDESCONTO", "% Desc.", "DbENPercentualDesconto", "999,99"),
                                          ItemNumero("VALORUNITARIO", "Valor Unitário", "DbENValorUnitario",
                                                     "999.999.999,99"),
                                          ItemNumero("VALORTOTAL", "Valor Total", "DbENValorTotal", "999.999.999,99"),
                                          ItemLookup("FK_NATUREZAFISCAL", "Natureza", "NaturezasFiscaisNota", "DBLCBNatureza",
                                                     false),
                                          ItemLookup("CLASSIFICACAOIPI", "NCM", "NcmPorCodigo", "DbLCBClassFiscal", true)}},
                              {.Nome = "TSItemImpostos",
                               .Caption = "Impostos",
                               .Campos = {ItemNumero("BASEICMS", "Base ICMS", "DbENBaseIcms", "999.999.999,99", false),
                                          ItemNumero("VALORICMS", "ICMS", "DbENValorIcms", "999.999.999,99"),
                                          ItemNumero("BASEICMSSUBSTTRIB", "Base ST", "DbENBaseIcmsST", "999.999.999,99"),
                                          ItemNumero("VALORICMSSUBSTTRIB", "ICMS ST", "DbENValorIcmsST", "999.999.999,99"),
                                          ItemNumero("BASEIPI", "Base IPI", "DbENBaseIpi", "999.999.999,99", false),
                                          ItemNumero("VALORIPI", "IPI", "DbENValorIpi", "999.999.999,99"),
                                          ItemNumero("VALORPIS", "PIS", "DbENValorPis", "999.999.999,99"),
                                          ItemNumero("VALORCOFINS", "COFINS", "DbENValorCofins", "999.999.999,99")}},
                              {.Nome = "TSItemInfAdicionais",
                               .Caption = "Informações Adicionais",
                               .Campos = {ItemLookup("FK_UNIDADETRIBUTAVEL", "Unid. Tributável", "UnidadeMedida",
                                                     "DbLCBUnidadeTributavel", false),
                                          ItemNumero("QUANTIDADETRIBUTAVEL", "Qtde Tributável", "DBENQuantidadeTributavel",
                                                     "999.999.999,999"),
                                          ItemNumero("VALORUNITARIOTRIBUTAVEL", "Valor Unit. Tributável",
                                                     "DBENValorUnitarioTributavel", "999.999.999,99"),
                                          ComCondicao(ItemLookup("FK_CENTROCUSTO", "Centro de Custo", "CentroCusto",
                                                                 "DBLCBCentroCustosItem", false),
                                                      "ApropEstoquePorItemCompra"),
                                          ComCondicao(ItemLookup("FK_ORDEMPRODUCAO", "Ordem Produção", "OrdensProducao",
                                                                 "DbLCBOrdemProducao", true),
                                                      "ApropriaCompraPorOP"),
                                          Nomeado(CT::Texto("PEDIDOFORNECEDOR", "Pedido Fornecedor", 20, false),
                                                  "DBEDPedidoFornecedorItem"),
                                          Nomeado(CT::Texto("INFORMACOESADICIONAIS", "Informações Adicionais", 500, true),
                                                  "DBEDInformacoesAdicionais", 50)}}}},
                 {.Nome = "ParcelasPagar",
                  .Caption = "Parcelas",
                  .DataSet = "cdsParcelasPagar",
                  .CampoAninhado = "QParcelasPagar",
                  .Mestre = "TitulosPagar",
                  .Pagina = "TSParcelas",
                  .SoNavega = true,
                  .Colunas = {{.Campo = "DOCUMENTOPARCELA", .Titulo = "Documento", .Largura = 15},
                              {.Campo = "DATAVENCIMENTO", .Titulo = "Vencimento", .Largura = 10},
                              {.Campo = "DATAPREVISAO", .Titulo = "Previsão", .Largura = 10},
                              {.Campo = "VALORPARCELA", .Titulo = "Valor Parcela", .Largura = 14},
                              {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14},
                              {.Campo = "STATUSATUAL", .Titulo = "Status", .Largura = 20}}}},
                                     "TitulosPagar", AlturaGridApropriacoesEntrada),
    .Linhas = {{.Nome = "TitulosPagar",
                .DataSet = "cdsTitulosPagar",
                .CampoAninhado = "QTitulosPagar",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnGeraNota", "Gera Nota"}, {"BtnEtiquetas", "Etiquetas"}},
    .Eventos = TApropriacoesTitulo::ComEventos(
        {{"cdsNotaFiscalEntrada", "BeforeOpen", RNE::AtribuiParametros},
                {"cdsNotaFiscalEntrada", "AfterInsert", RNE::NovaNota},
                {"BtnInclue", "OnClick", RNE::IniciaInclusao},
                {"BtnAltera", "OnClick", RNE::ConfereAlteracao},
                {"BtnExclue", "OnClick", RNE::ConfereExclusao},
                {"BtnGrava", "OnClick", RNE::ConfereGravacao},
                {"BtnGrava", "BeforePost", RNE::AntesDeGravar},
                {"BtnLancaGrade", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).SelecaoGradeItens(); }},
                {"cdsItensNota", "FK_UNIDADETRIBUTAVEL.OnChange",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).MostraUnidadeTributavel(); }},
                {"BtnGravaItensNota", "OnAfterClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).CalculaTotaisNota(false); }},
                {"BtnExclueItensNota", "OnAfterClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).CalculaTotaisNota(false); }},
                {"BtnGravaItensNota", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).ConfereGravacaoItem(); }},
                {"BtnInclueItensNota", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).ConfereInclusaoItem(); }},
                {"BtnEtiquetas", "OnClick", RNE::Etiquetas},
                {"BtnGeraNota", "OnClick", RNE::GeraNota},
                {"BtnTributacao", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalEntrada&>(T).TributacaoItem(); }},
                {"BtnConsultaNFe", "OnClick", RNE::ConsultaNFe},
                {"BtnImprimeDanfe", "OnClick", RNE::ImprimeDanfe}},
        [](TTelaGenerica& T) -> TApropriacoesTitulo& { return dynamic_cast<TCadNotaFiscalEntrada&>(T).Apropriacoes; }),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadNotaFiscalEntrada(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      return AbreCadNotaFiscalEntrada(Dono, Valores.empty() ? 0 : Valores.front());
    },
    .Calculados = {{.Campo = "CalcFaturados",
                    .Tamanho = 100,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          return TextoEntrada(RNS::Faixa(Linha.FieldByName("STATUSNOTA").AsString(),
                                                         Linha.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                                                         Linha.FieldByName("PEDIDOSCOMPRA").AsString())
                                                  .Texto.substr(0, 100));
                        }},
                   {.Campo = "CalcNfeTransitidaLiteral",
                    .Tamanho = 15,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          return TextoEntrada(RNS::LiteralStatusNFe(Linha.FieldByName("STATUSNOTA").AsString()));
                        }}},
};

TCadNotaFiscalEntrada::TCadNotaFiscalEntrada(TComponent* Dono)
    : TTelaGenerica(Dono, CadNotaFiscalEntrada),
      cdsTitulosPagar(Linha("TitulosPagar")->DataSet),
      cdsParcelasPagar(Detalhe("ParcelasPagar")->DataSet),
      cdsApropriacaoClassFinanceira(Detalhe("ApropriacaoClassFinanceira")->DataSet),
      cdsApropriacaoCentroCustos(Detalhe("ApropriacaoCentroCustos")->DataSet),
      cdsApropriacaoAreas(Detalhe("ApropriacaoAreas")->DataSet),
      Apropriacoes(
          *this, "TitulosPagar", "D",
          [this] {
            if (!cdsTitulosPagar.EmEdicao()) cdsTitulosPagar.Edit();
          },
          true) {
  DataSet().SetIndexFieldNames("CODIGONOTA");
  DataSet().RetentaApplyUpdates = true;
  cdsItensNota().SetIndexFieldNames("CODITEM");
  cdsParcelasPagar.SetIndexFieldNames("NUMERODAPARCELA");
  cdsMudaStatusPedido.RemoteServer = &Modulo();
  cdsMudaStatusPedido.ProviderName = "dspStatusPedidoNotaEntrada";
  auto Abertura = DataSet().AfterOpen;
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    LigaAninhados();
  };
  for (const char* Campo : {"CalcFaturados", "CalcNfeTransitidaLiteral", "PROTOCOLONFE", "DATARECEBIMENTONFE"})
    HabilitaEdicao(ControleDoCampo(Campo), false);
  auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
  Grava->BeforeCommit = [this](TComponent*) { RNE::RecalculaPedidos(*this); };
  auto* Exclue = dynamic_cast<TBtnExclue*>(Barra().BotaoExclue());
  Exclue->BeforeCommit = [this](TComponent*) { RNE::RecalculaPedidos(*this); };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    RNE::ModoEdicao(*this);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    RNE::ModoConsulta(*this);
  };
  LigaCabecalho();
  LigaItens();
  LigaTotais();
  LigaTitulo();
  Apropriacoes.Liga();
}

TKvClientDataSet& TCadNotaFiscalEntrada::cdsItensNota() { return Detalhe("ItensNota")->DataSet; }

void TCadNotaFiscalEntrada::LigaAninhados() {
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  Liga(cdsEntregaPedido, cdsItensNota(), "QEntregaPedido");
  Liga(cdsMovtoLoteProduto, cdsItensNota(), "QMovtoLoteProduto");
  Liga(cdsMovtoNumeroSerie, cdsItensNota(), "QMovtoNumeroSerie");
  Liga(cdsItensDevolvidos, cdsItensNota(), "QItensDevolvidos");
  Liga(cdsNotasPedidoCompra, DataSet(), "QNotasPedidoCompra");
}

void TCadNotaFiscalEntrada::ListaPedidosNota() {
  TKvClientDataSet& I = cdsItensNota();
  if (!I.Active()) return;
  for (I.First(); !I.Eof(); I.Next())
    for (cdsEntregaPedido.First(); !cdsEntregaPedido.Eof(); cdsEntregaPedido.Next()) {
      const std::string Chave = cdsEntregaPedido.FieldByName("FK_PEDIDOCOMPRA").AsString() + ";";
      if (Chave != ";" && (";" + PedidosDaNota).find(";" + Chave) == std::string::npos) PedidosDaNota += Chave;
    }
}

bool TCadNotaFiscalEntrada::ExistemParcelasBaixadas() {
  if (!cdsTitulosPagar.Active()) return false;
  for (cdsTitulosPagar.First(); !cdsTitulosPagar.Eof(); cdsTitulosPagar.Next())
    for (cdsParcelasPagar.First(); !cdsParcelasPagar.Eof(); cdsParcelasPagar.Next())
      if (!cdsParcelasPagar.FieldByName("FK_STATUS").IsNull() && cdsParcelasPagar.FieldByName("FK_STATUS").AsInteger() != 1)
        return true;
  return false;
}

std::string TCadNotaFiscalEntrada::ColunaOperacao(const std::string& Coluna, int Operacao) {
  if (Operacao == 0) Operacao = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
  if (Operacao == 0) return {};
  const TValor V = ValorCampoPorPk("OPNOTAFISCAL", Coluna, Operacao);
  if (V.EhInteiro()) return std::to_string(V.ComoInteiro());
  return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string();
}

bool TCadNotaFiscalEntrada::OperacaoDevolucao(int Operacao) {
  return ColunaOperacao("FK_FINALIDADEEMISSAONF", Operacao) == "4" ||
         ColunaOperacao("OPERACAOBENEFICIAMENTO", Operacao) == "S";
}

int AbreCadNotaFiscalEntrada(TComponent* Dono, int PkNota) {
  RecarregaConfiguracaoLoja();
  auto Tela = std::make_unique<TCadNotaFiscalEntrada>(Dono);
  Tela->Apropriacoes.AplicaMascaraClassFinanceira();
  if (!Tela->Abre(PkNota)) return 0;
  ExibeModal(*Tela);
  return Tela->Barra().PkRetorno;
}
