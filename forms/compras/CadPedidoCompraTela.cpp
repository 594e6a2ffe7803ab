// The purchase order form's definition, the making of its datasets and its
// open routine.
#include <memory>

#include "forms/compras/CadPedidoCompra.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/compras/CadPedidoCompraRegras.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace CT = CamposTela;
namespace RPC = RegrasCadPedidoCompra;

namespace {

// Works on its own copy of the definition and hands it back, so calls can be nested inside the
// table below. The names matter: the header rules and the event table find the controls by them,
// and a renamed field would lose its rule without any error.
DefinicaoCampo NomeadoPedido(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
// Amounts with two decimals. They continue the current line unless the last argument is false,
// which starts a new one, as VALORDESPACESSORIA does after the insurance.
DefinicaoCampo ValorPedido(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha = true) {
  return NomeadoPedido(CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha), Nome);
}
DefinicaoCampo LookupPedido(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                            bool MesmaLinha = false, bool Obrigatorio = false) {
  // The two flags change places here: this helper takes the same-line flag before the mandatory
  // one, while CT::Lookup takes mandatory first. Both are plain bools, so a swap would compile and
  // go unnoticed.
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, Obrigatorio, MesmaLinha);
  C.Nome = Nome;
  return C;
}
// Takes the picture from the caller because the items mix precisions: the quantity has three
// decimals and the prices have two.
DefinicaoCampo ItemPedido(const char* Campo, const char* Caption, const char* Nome, const char* Picture,
                          bool MesmaLinha = true) {
  return NomeadoPedido(CT::Numero(Campo, Caption, Picture, MesmaLinha), Nome);
}
// Shown while the store setting is "S".
DefinicaoCampo PelaConfiguracao(DefinicaoCampo Campo, const char* Configuracao) {
  // The setting is read whenever visibility is asked for, not when the table is built. The lambda
  // keeps only the pointer to the setting's name, so a string literal has to be passed.
  Campo.Visivel = [Configuracao] { return CampoConfiguracaoLoja(Configuracao).AsString() == "S"; };
  return Campo;
}
// The products the order's operation may buy.
DefinicaoCampo ProdutoPedido() {
  DefinicaoCampo C = CT::Obrigatorio(CT::Lookup("FK_GRADEPRODUTOS", "Produto", "GradeProdutosNotaEntrada"));
  C.Nome = "DbLCBProduto";
  C.TamanhoDigitado = 16;
  // The lookup's parameter is taken from the order's record, not from the item's. This is why
  // ConfereInclusaoItem refuses a new item while the order has no operation.
  C.ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};
  return C;
}

}  // namespace

// The form as data: the pieces are joined by name. Details and pages meet through Pagina, the
// payment line and its instalments through DefTitulo, and nested datasets through CampoAninhado.
// Eventos binds a component or dataset and an event to a rule, so a misspelt name is not caught by
// the compiler. On the buttons, OnClick holds the checks that can interrupt the action and
// OnAfterClick the effects that follow it. Items accept repeated products, so a product does not
// identify a line. The extern keyword is needed because a const at namespace scope would otherwise
// be private to its source file.
extern const DefinicaoTela CadPedidoCompra{
    .Classe = "TCadPedidoCompra",
    .Caption = "Pedido de Compra",
    .Rotina = "AbreCadPedidoCompra",
    .Modulo = "DMCadPedidoCompra",
    .Provedor = "dspCadPedidoCompra",
    .DataSet = "cdsPedidoCompra",
    .Barra = {.Nome = "TBarPedidoCompra",
              .Tabela = "PEDIDOCOMPRA",
              .Generator = "G_PEDIDOCOMPRA",
              .Numeracao = "PEDIDO COMPRA",
              .CampoChave = "CODIGOPEDIDO",
              .RotinaImpressao = "AbreSelEmissaoPedidoCompra",
              .CamposPesquisa = "CODIGOPEDIDO|Código;DATAEMISSAO|Data de Emissão;NOMEFORNECEDOR|Fornecedor;"
                                "PEDIDOFORNECEDOR|Pedido do Fornecedor;DESCRICAOSITUACAOPEDIDO|Situação do Pedido;"
                                "CONTATO|Contato;TOTALBRUTO|Total Bruto;TOTALLIQUIDO|Total Líquido;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGOPEDIDO", .Caption = "Pedido", .Tipo = TTipoCampo::Numero, .Nome = "DBEDCodigoPedido",
                .Digitos = 9, .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               NomeadoPedido(CT::Obrigatorio(CT::Data("DATAEMISSAO", "Emissão", true)), "DBEDDataEmissao"),
               NomeadoPedido(CT::Data("DATAENTREGA", "Entrega", true), "DBEDDataEntrega"),
               NomeadoPedido(CT::Texto("DESCRICAOSITUACAOPEDIDO", "Situação", 20, true), "DBEDSituacao"),
               LookupPedido("FK_OPNOTAFISCAL", "Tipo Pedido", "OpPedidoCompra", "DbLCBOpNotaFiscal", false, true),
               LookupPedido("FK_ENTIDADES", "Fornecedor", "FornecedoresPedidoCompra", "DbLCBFornecedor", true, true),
               {.Campo = "FK_ENTIDADESCONTATO",
                .Caption = "Contato",
                .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBContato",
                .Lookup = "ContatosEntidade",
                .ParametrosLookup = {{"FK_ENTIDADES"}}},
               NomeadoPedido(CT::Texto("PEDIDOFORNECEDOR", "Pedido Fornec.", 20, true), "DBEDPedidoFornecedor"),
               NomeadoPedido(CT::Texto("NOMEUSUARIO", "Usuário", 40, true, 20), "DBEDUsuario")},
    .Paginas = {{.Nome = "TabPedido",
                 .Caption = "Pedido",
                 .Campos = {LookupPedido("FK_TIPOFRETE", "Tipo Frete", "TipoFrete", "DbLCBTipoFrete"),
                            LookupPedido("FK_TIPOCALCULOICMS", "Tipo Calculo do Icms", "TipoCalculoIcms",
                                         "DbLCBTipoCalculoIcms", true),
                            PelaConfiguracao(LookupPedido("FK_CENTROCUSTO", "Centro de Custo", "CentroCusto",
                                                          "DbLCBCentroCusto"),
                                             "ApropEstoqueCentroCusto"),
                            NomeadoPedido(CT::Texto("COTACOESPEDIDO", "Cotações", 200, true, 30), "DBEDCotacoes"),
                            NomeadoPedido(CT::Numero("DESCONTOPERCENTUAL", "Desconto %", "999,99"),
                                          "DBEDDescontoPercentual"),
                            ValorPedido("DESCONTOVALOR", "Desconto", "DBEDDescontoValor"),
                            ValorPedido("VALORFRETE", "Frete", "DBEDValorFrete"),
                            ValorPedido("VALORSEGURO", "Seguro", "DBEDValorSeguro"),
                            ValorPedido("VALORDESPACESSORIA", "Outras Despesas", "DBEDValorDespAcessoria", false),
                            NomeadoPedido(CT::SimNao("FRETESEGURODESPACESSBASEIPI", "Outras Desp. p/ IPI", true),
                                          "DBCBFreteSeguroDespAcessBaseIpi"),
                            NomeadoPedido(CT::SimNao("SUBSTTRIBPORTOTAIS", "S.Trib. por Totais", true),
                                          "DBCBSubstTribPorTotais"),
                            ValorPedido("BASEICMS", "Base ICMS", "DBEDBaseIcms", false),
                            ValorPedido("TOTALICMS", "Valor ICMS", "DBEDTotalIcms"),
                            ValorPedido("BASEICMSSUBSTTRIB", "Base ICMS ST", "DBEDBaseIcmsSubstTrib"),
                            ValorPedido("VALORICMSSUBSTTRIB", "Valor ICMS ST", "DBEDValorIcmsSubstTrib"),
                            ValorPedido("BASEFCPST", "Base FCP ST", "DBEDBaseFcpST", false),
                            ValorPedido("VALORFCPST", "Valor FCP ST", "DBEDValorFcpST"),
                            ValorPedido("BASEIPI", "Base IPI", "DBEDBaseIpi"),
                            ValorPedido("TOTALIPI", "Valor IPI", "DBEDTotalIpi"),
                            NomeadoPedido(CT::Numero("PESOBRUTO", "Peso Bruto", "999.999.999,999"), "DBEDPesoBruto"),
                            ValorPedido("TOTALBRUTO", "Total Bruto", "DBEDTotalBruto"),
                            ValorPedido("TOTALLIQUIDO", "Total Líquido", "DBEDTotalLiquido")}},
                {.Nome = "TabItens", .Caption = "Itens"},
                {.Nome = "TabDefinicaoPagamento",
                 .Caption = "Definição do Pagamento",
                 .Campos = {CT::NaLinha("DefTitulo", LookupPedido("FK_CONDICAOPAGAMENTO", "Condição de Pagamento",
                                                                  "CondicaoPagamentoPagar", "DbLCBCondicaoPagamento")),
                            CT::NaLinha("DefTitulo", {.Campo = "NUMEROPARCELAS",
                                                      .Caption = "Nro.Parcelas",
                                                      .Tipo = TTipoCampo::Numero,
                                                      .Nome = "DBEDNumeroParcelas",
                                                      .Digitos = 2,
                                                      .MesmaLinha = true}),
                            CT::NaLinha("DefTitulo", LookupPedido("FK_TIPOPAGAMENTORECEBIMENTO", "Forma Pagamento",
                                                                  "TipoPagamentoContasPagar", "DbLCBTipoPagamento")),
                            CT::NaLinha("DefTitulo", NomeadoPedido(CT::SimNao("PARCELASAPARTIRPEDIDO",
                                                                              "Parcelas a partir da emissão do pedido",
                                                                              true),
                                                                   "DBCBParcelasAPartirPedido")),
                            CT::NaLinha("DefTitulo", LookupPedido("FK_CLASSFINANCEIRA", "Classificação Financeira",
                                                                  "ClassFinanceira", "DbLCBClassFinanceira"))},
                 .Botoes = {{"BtnParcelamento", "&Parcelamento"}}},
                {.Nome = "TabMensagem",
                 .Caption = "Mensagem",
                 .Campos = {NomeadoPedido(CT::Memo("MENSAGEM", "Mensagem", 8192, 60), "DBMMensagem")}}},
    .Colunas = {{.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "CODIGOPEDIDO", .Titulo = "Pedido", .Largura = 9},
                {.Campo = "NOMEFORNECEDOR", .Titulo = "Fornecedor", .Largura = 45},
                {.Campo = "TOTALLIQUIDO", .Titulo = "Total Liquido", .Largura = 14},
                {.Campo = "DESCRICAOSITUACAOPEDIDO", .Titulo = "Situação Pedido", .Largura = 20}},
    .Detalhes = {{.Nome = "ItensPedido",
                  .Caption = "Itens",
                  .DataSet = "cdsItensPedidoCompra",
                  .CampoAninhado = "QItensPedido",
                  .Pagina = "TabItens",
                  .Generator = "G_ITENSPEDIDOCOMPRA",
                  .CampoNumeracao = "CODIGOITEM",
                  .CampoChave = "FK_GRADEPRODUTOS",
                  .AceitaRepetidos = true,
                  .Colunas = {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                              {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                              {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                              {.Campo = "QUANTIDADE", .Titulo = "Quant.", .Largura = 12},
                              {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 14},
                              {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}},
                  .Botoes = {{"BtnLancaGrade", "Seleção Grade"},
                             {"BtnTributacao", "Tributação"},
                             {"BtnProgramacaoEntrega", "Progamação de Entrega"}},
                  .Paginas = {{.Nome = "TSItemPrincipal",
                               .Caption = "Principal",
                               .Campos = {ProdutoPedido(),
                                          NomeadoPedido(CT::Obrigatorio(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048,
                                                                                  false, 34)),
                                                        "DBEDDescricaoProduto"),
                                          LookupPedido("FK_UNIDADEMEDIDA", "Unidade", "UnidadeMedidaVenda",
                                                       "DbLCBUnidade"),
                                          ItemPedido("QUANTIDADE", "Quantidade", "DBEDQuantidade", "999.999.999,999", false),
                                          ItemPedido("VALORUNITARIOBRUTO", "Valor Bruto", "DBEDValorUnitarioBruto",
                                                     "999.999.999,99"),
                                          ItemPedido("PERCENTUALDESCONTO", "% Desc.", "DBEDPercentualDesconto",
                                                     "999,99", false),
                                          ItemPedido("VALORUNITARIO", "Valor Unitário", "DBEDValorUnitario",
                                                     "999.999.999,99"),
                                          ItemPedido("VALORTOTAL", "Valor Total", "DBEDValorTotal", "999.999.999,99", false),
                                          LookupPedido("FK_NATUREZAFISCAL", "Natureza Fiscal", "NaturezasFiscaisNota",
                                                       "DbLCBNatureza")}},
                              {.Nome = "TSItemOutros",
                               .Caption = "Outras Informações",
                               .Campos = {PelaConfiguracao(LookupPedido("FK_CENTROCUSTO", "Centro de Custo",
                                                                        "CentroCusto", "DbLCBCentroCustoItem"),
                                                           "ApropEstoquePorItemCompra"),
                                          LookupPedido("FK_ORDEMPRODUCAO", "Ord. Produção", "OrdensProducao",
                                                       "DbLCBOrdemProducao", true)}}}},
                 {.Nome = "DefParcelas",
                  .Caption = "Parcelas",
                  .DataSet = "cdsDefParcelasPedido",
                  .CampoAninhado = "QParcelasPedido",
                  .Mestre = "DefTitulo",
                  .Pagina = "TabDefinicaoPagamento",
                  .Generator = "G_DEFINICAOPARCELASPEDIDO",
                  .Campos = {{.Campo = "QTDEDIASPARCELA",
                              .Caption = "Qtde dias ",
                              .Tipo = TTipoCampo::Numero,
                              .Nome = "DBEDQtdeDiasParcela",
                              .Obrigatorio = true,
                              .Digitos = 3},
                             ItemPedido("VALOR", "Valor", "DBEDValorParcela", "99.999.999,99"),
                             LookupPedido("FK_TIPOPAGAMENTORECEBIMENTO", "Forma Pagamento", "TipoPagamentoContasPagar",
                                          "DbLCBTipoPagamentoParcela", true)},
                  .Colunas = {{.Campo = "NUMEROPARCELA", .Titulo = "Parc.", .Largura = 5},
                              {.Campo = "QTDEDIASPARCELA", .Titulo = "Dias", .Largura = 5},
                              {.Campo = "DATAVENCIMENTO", .Titulo = "Vencimento", .Largura = 10},
                              {.Campo = "VALOR", .Titulo = "Valor", .Largura = 14},
                              {.Campo = "DESCRICAO", .Titulo = "Forma Pagamento", .Largura = 20}}}},
    .Linhas = {{.Nome = "DefTitulo",
                .DataSet = "cdsDefTituloPedido",
                .CampoAninhado = "QTituloPedido",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnGeraPedido", "Gera Pedido"}, {"BtnOutrasOpcoes", "Outras Opções"}},
    .Eventos = {{"cdsPedidoCompra", "BeforeOpen", RPC::AtribuiParametros},
                {"cdsPedidoCompra", "AfterInsert", RPC::NovoPedido},
                {"cdsPedidoCompra", "FK_ENTIDADESCONTATO.OnChange", RPC::CopiaContato},
                {"cdsPedidoCompra", "FK_TIPOFRETE.OnChange", RPC::MudaTipoFrete},
                {"cdsPedidoCompra", "SUBSTTRIBPORTOTAIS.OnChange", RPC::MudaSubstTribPorTotais},
                {"BtnAltera", "OnClick", RPC::ConfereAlteracao},
                {"BtnAltera", "OnAfterClick", RPC::AlteracaoAceita},
                {"BtnExclue", "OnClick", RPC::ConfereExclusao},
                {"BtnInclue", "OnClick", [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).NovoPedidoGravado = false; }},
                {"BtnGrava", "OnClick", RPC::ConfereGravacao},
                {"BtnGrava", "OnAfterClick", RPC::PedidoGravado},
                {"DBEDCodigoPedido", "OnExit", RPC::ConfereNumero},
                {"BtnInclueItensPedido", "OnClick", RPC::ConfereInclusaoItem},
                {"BtnGravaItensPedido", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).ConfereGravacaoItem(); }},
                {"BtnTributacao", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).TributacaoItem(); }},
                {"BtnLancaGrade", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).SelecaoGrade(); }},
                {"BtnProgramacaoEntrega", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).ProgramacaoEntrega(); }},
                {"cdsPedidoCompra", "FRETESEGURODESPACESSBASEIPI.OnChange", RPC::RecalculaTotais},
                {"cdsPedidoCompra", "FK_TIPOCALCULOICMS.OnChange", RPC::RecalculaTotais},
                {"BtnGeraPedido", "OnClick", RPC::GeraPedido},
                {"BtnParcelamento", "OnClick",
                 [](TTelaGenerica& T) { dynamic_cast<TCadPedidoCompra&>(T).Parcelamento(); }},
                {"BtnOutrasOpcoes", "OnClick", RPC::OutrasOpcoes}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPedidoCompra(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // The first value is the key of the order to show; an empty list passes 0.
      return AbreCadPedidoCompra(Dono, Valores.empty() ? 0 : Valores.front());
    },
};

// The base class builds controls and datasets from the definition first, and everything below
// relies on finding them. What the table cannot express is added here: indexes, datasets outside
// the definition, locked fields, wrapped events and visibility by store setting.
TCadPedidoCompra::TCadPedidoCompra(TComponent* Dono) : TTelaGenerica(Dono, CadPedidoCompra) {
  DataSet().SetIndexFieldNames("CODIGOPEDIDO");
  // The index also fixes the order in which the rules walk the items, for example when label
  // requests are gathered.
  cdsItensPedidoCompra().SetIndexFieldNames("CODIGOITEM");
  cdsDefParcelasPedido().SetIndexFieldNames("NUMEROPARCELA");
  // These two datasets are not in the definition, so they get their server and provider by hand.
  // This one is opened by FinanceiroAntesDaConfirmacao during the save.
  cdsFinanceiroPeloPedido.RemoteServer = &Modulo();
  cdsFinanceiroPeloPedido.ProviderName = "dspFinanceiroPeloPedido";
  cdsRequisicao.RemoteServer = &Modulo();
  cdsRequisicao.ProviderName = "dspRequisicaoCompra";
  // The handler already in place is kept and called first; assigning over it would drop what the
  // base class does on opening.
  auto Abertura = DataSet().AfterOpen;
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    // Done after each opening, because the nested field it attaches to must exist by then.
    LigaAninhados();
  };
  // Results and descriptions that the user never types are locked once, here. The freight, the
  // insurance and the two substitution tax fields are missing from the list on purpose: they open
  // and close with the freight type and with SUBSTTRIBPORTOTAIS.
  for (const char* Campo : {"DESCRICAOSITUACAOPEDIDO", "NOMEUSUARIO", "COTACOESPEDIDO", "BASEICMS", "TOTALICMS",
                            "BASEFCPST", "VALORFCPST", "BASEIPI", "TOTALIPI", "PESOBRUTO", "TOTALBRUTO", "TOTALLIQUIDO"})
    HabilitaEdicao(ControleDoCampo(Campo), false);
  // These belong to the item's page and are found by control name. The unit value and the total
  // stay locked, while quantity, gross value and discount percentage remain open for typing.
  for (const char* Nome : {"DBEDValorUnitario", "DBEDValorTotal"})
    HabilitaEdicao(dynamic_cast<TControl*>(FindComponent(Nome)), false);
  auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
  // Both steps run inside the save, before it is committed. The order matters: a financial refusal
  // throws, so GravaRequisicoes is not reached and the requisitions are not written for an order
  // that is rolled back.
  Grava->BeforeCommit = [this](TComponent*) {
    RPC::FinanceiroAntesDaConfirmacao(*this);
    GravaRequisicoes();
  };
  // A saved order stays shown; the next one starts only by "Inclue".
  Barra().SetInclusaoEmLote(false);
  // The button may be missing. Its click is replaced, not chained, so printing goes only through
  // ImprimePedido, which refreshes the record first.
  if (TCustomButton* Imprime = Barra().BotaoImprime())
    Imprime->OnClick = [this](TComponent*) { RPC::ImprimePedido(*this); };
  // The previous handler is copied before the assignment, since the new one calls it and would
  // otherwise find itself.
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    // Runs after the earlier handler, so that the locks of this form have the last word over the
    // general switch to editing.
    RPC::ModoEdicao(*this);
  };
  // Wrapped the same way as the editing event; here the form's own step turns the two menu buttons
  // on and frees the supplier again.
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    RPC::ModoConsulta(*this);
  };
  // Called once the controls exist, because the header's wiring looks its fields up by name and
  // silently passes over those it does not find.
  LigaCabecalho();
  LigaItens();
  LigaPagamento();
  // The per-item schedule, or the order's delivery date.
  const bool PrazoPorItem = CampoConfiguracaoLoja("PrazoEntregaEntrada").AsString() == "S";
  // The same setting decides what ConfereGravacao does: with "S" the user plans each item's
  // deliveries with this button, and otherwise the save writes one delivery per item from the
  // order's date. Button and date field are therefore never shown together.
  if (auto* Botao = dynamic_cast<TControl*>(FindComponent("BtnProgramacaoEntrega"))) Botao->SetVisible(PrazoPorItem);
  // The grid selection is offered only to stores that work with product grids, by the same "S"
  // convention.
  if (auto* Botao = dynamic_cast<TControl*>(FindComponent("BtnLancaGrade")))
    Botao->SetVisible(CampoConfiguracaoLoja("GradeProduto").AsString() == "S");
  if (TWinControl* Entrega = ControleDoCampo("DATAENTREGA")) {
    Entrega->SetVisible(!PrazoPorItem);
    // The caption is a separate label among the parent's controls, recognised by its focus
    // control. Without this step it would stay on the page beside a hidden field.
    if (Entrega->Parent())
      for (TControl* C : Entrega->Parent()->Controls())
        if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Entrega) L->SetVisible(!PrazoPorItem);
  }
}

// Looked up by the detail's name in the definition on each call, so the name here and the one in
// the table must change together. The same goes for the two accessors below.
TKvClientDataSet& TCadPedidoCompra::cdsItensPedidoCompra() { return Detalhe("ItensPedido")->DataSet; }
// The payment definition is a single line edited in place and is declared under Linhas, so it
// comes from Linha, whereas its instalments are a detail and come from Detalhe.
TKvClientDataSet& TCadPedidoCompra::cdsDefTituloPedido() { return Linha("DefTitulo")->DataSet; }
TKvClientDataSet& TCadPedidoCompra::cdsDefParcelasPedido() { return Detalhe("DefParcelas")->DataSet; }

void TCadPedidoCompra::LigaAninhados() {
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    // Attached only when the field differs from the one already in use, so opening again with the
    // same field object does not disturb the link.
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  // The schedule sits two levels down, order to items to deliveries. Its master is the items'
  // dataset, so moving to another item changes the rows it shows; the loops over the deliveries in
  // the rules depend on this.
  Liga(cdsPrazoEntregaItens, cdsItensPedidoCompra(), "QPrazoEntrega");
}

// Reads one column of the order's operation and always gives text, so callers can compare flags
// and codes alike. Integers are converted, 1 to "1"; a null or a value of another type gives an
// empty string.
std::string TCadPedidoCompra::ColunaOperacao(const std::string& Coluna) {
  // A closed dataset is treated like an order without an operation, which makes the method usable
  // before the form has opened its data.
  const int Operacao = DataSet().Active() ? DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger() : 0;
  if (Operacao == 0) return {};
  const TValor V = ValorCampoPorPk("OPNOTAFISCAL", Coluna, Operacao);
  if (V.EhInteiro()) return std::to_string(V.ComoInteiro());
  return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string();
}

// The supplier's twin of ColunaOperacao, reading the key from the record being edited.
// SaiFornecedor relies on the text form when it compares the situation with "2".
std::string TCadPedidoCompra::ColunaFornecedor(const std::string& Coluna) {
  const int Fornecedor = DataSet().Active() ? DataSet().FieldByName("FK_ENTIDADES").AsInteger() : 0;
  // No supplier chosen returns before the lookup, so an empty string can mean no supplier as well
  // as no value.
  if (Fornecedor == 0) return {};
  const TValor V = ValorCampoPorPk("ENTIDADES", Coluna, Fornecedor);
  if (V.EhInteiro()) return std::to_string(V.ComoInteiro());
  return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string();
}

int AbreCadPedidoCompra(TComponent* Dono, int PkPedido) {
  // Comes before the form is made, because the constructor reads the settings to decide which
  // buttons and fields to show.
  RecarregaConfiguracaoLoja();
  // The form is released when this function returns, even if opening or showing it throws.
  auto Tela = std::make_unique<TCadPedidoCompra>(Dono);
  // When the opening fails, no window is shown and the caller gets 0, the same value this unit
  // uses for no order.
  if (!Tela->Abre(PkPedido)) return 0;
  ExibeModal(*Tela);
  // The key is read while the form still exists; the form is destroyed only after the return value
  // has been taken.
  return Tela->Barra().PkRetorno;
}
