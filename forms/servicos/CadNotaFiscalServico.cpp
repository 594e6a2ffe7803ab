// The service invoice form's definition, the making of its datasets and its
// open routine.
#include "forms/servicos/CadNotaFiscalServico.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/DadosClienteNotaSaida.h"
#include "forms/faturamento/PainelEnderecoNota.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "forms/servicos/CadNotaFiscalServicoRegras.h"
#include "forms/servicos/FiltroNFServico.h"
#include "forms/servicos/OperacoesNFSe.h"
#include "forms/servicos/SelRPSRetorno.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/servicos/HoraRPS.h"

namespace CT = CamposTela;
namespace RCS = RegrasCadNotaFiscalServico;

namespace {

// The template is taken by value, so only this copy gets the control name. That name is how the
// control is found later, by FindComponent and by the control events in the definition:
// "DbLCBCliente" set here is the string looked up in ClienteEscolhido. Renaming a control means
// changing both places.
DefinicaoCampo CampoServico(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
// The mask is fixed at nine whole digits and two decimals for every caller, the discount
// percentage included. A value needing another mask, as PERCENTUALISS does with "999,99", is built
// with CT::Numero directly.
DefinicaoCampo ValorServico(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha = false) {
  return CampoServico(CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha), Nome);
}

// The status panel: cancelled, denied, complementary, adjustment, else the invoice's orders.
RegrasNotaSaida::TFaixa FaixaNotaServico(const TClientDataSet& Linha) {
  // Takes the row rather than the form, so the same rule serves the panel's colour and the text of
  // CalcFaturados. Both are worked out from the same three columns and so cannot disagree.
  return RegrasNotaSaida::Faixa(Linha.FieldByName("STATUSNOTA").AsString(),
                                Linha.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                                Linha.FieldByName("PEDIDOSVENDA").AsString());
}

// The items of "Gera Nota": each opens its routine, the form moving to the
// invoice it answers; the orders (no routine) are copied by the form.
struct ItemGeraNotaServico {
  const char* Item;
  const char* Caption;
  // Null marks the item the form handles itself: GeraNota turns it into an empty string and calls
  // PedidoDeVenda instead of opening a routine by name.
  const char* Rotina;
};
// The routine names are also compared as text in GeraNota to choose the arguments:
// "AbreSelDuplicaNFSaida" gets the series and key of the current invoice,
// "AbreFaturaPeriodosLocacao" gets 1, and any other routine gets an empty list. A name changed
// here without changing it there would open the routine with no arguments.
constexpr ItemGeraNotaServico ItensGeraNotaServico[] = {
    {"imPreNota", "Pré Nota", "AbreSelPreNotaFaturamento"},
    {"imPedidoVenda", "Pedido de Venda", nullptr},
    {"imDuplicaNota", "Duplica Nota", "AbreSelDuplicaNFSaida"},
    {"imLocacao", "Locação", "AbreFaturaPeriodosLocacao"}};

// The totals the recalculation writes and the status panel, shown only.
constexpr const char* TotaisCalculados[] = {
    "VALORSERVICO",      "VALORISS",          "BASEINSS",     "VALORINSS",        "VALORVTSERVICO",
    "VALOREQUIPTOSSERVICO", "BASEIR",         "VALORIRRETIDO", "VALORPISRETIDO",  "VALORCOFINSRETIDO",
    "VALORCSLL",         "VALOROUTROSIMPSERV", "VALORTOTALDESCONTO", "TOTALNOTASAIDA", "VALORTOTAL",
    "CalcFaturados", "MENSAGEMCALCULADA"};

// The template of a title's apportionment list.
DefinicaoCampo RateioTitulo(const char* Campo, const char* Lookup, const char* Nome) {
  // The field is tied to the "TitulosReceber" row, not to the invoice's. It is the same row name
  // that the constructor hands to Apropriacoes and that DetalhesApropriacao receives below, so the
  // three must stay equal.
  return CT::NaLinha("TitulosReceber", CampoServico(CT::Lookup(Campo, "Tabela de Rateio", Lookup), Nome));
}

// The cast is to a reference, so a form of another class raises std::bad_cast instead of giving
// null. The handlers below can rely on it because Fabrica creates this very class.
TCadNotaFiscalServico& NotaServico(TTelaGenerica& T) { return dynamic_cast<TCadNotaFiscalServico&>(T); }

}  // namespace

// The const object needs extern to be visible outside this unit, since a namespace-scope const is
// otherwise local to it. The definition is joined to the code by strings: an event fires for the
// dataset, field or control named in its first two columns, and page, detail and row names are
// looked up again in the constructor. Recalcula hangs on the issue date, the ISS percentage and
// both discount fields, so a change to any of them works the totals out again. The two ComEventos
// wrappers receive this form's events and a way to reach its title and apportionment helpers.
extern const DefinicaoTela CadNotaFiscalServico{
    .Classe = "TCadNotaFiscalServico",
    .Caption = "Nota Fiscal de Serviços",
    .Rotina = "AbreCadNotaFiscalServico",
    .Modulo = "DMCadNotaSaida",
    .Provedor = "dspCadNotaSaida",
    .DataSet = "cdsNotaFiscalSaida",
    .Barra = {.Nome = "TBarNotaFiscalServico",
              .Tabela = "NOTAFISCALSAIDA",
              .Generator = "G_NOTAFISCALSAIDA",
              .CampoChave = "CODIGONOTA",
              .SelectPrimeiro = true,
              .CamposPesquisa = "CODIGONOTA|Código da Nota;DATAEMISSAO|Emissão Nota;CODIGORPS|Código RPS;"
                                "DataEmissaoRPS|Emissão RPS;NOMECLIENTES|Nome Cliente;CodigoCliente|Código Cliente;"
                                "CNPJCliente|CNPJ Cliente;VALORSERVICO|Valor do Serviço;VALORISS|Valor ISS;"
                                "ValorINSS|Valor INSS;ValorIR|Valor IR;ValorPis|Valor Pis;"
                                "ValorCofins|Valor Cofins;ValorCSLL|Valor CSLL;TOTALNOTASAIDA|Total Nota Fiscal;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {CampoServico(CT::Lookup("FK_SERIENOTA", "Série", "SerieNotaServicoAtiva", true), "DbLCBSerieNota"),
               {.Campo = "CODIGONOTA", .Caption = "Nº Nota", .Tipo = TTipoCampo::Numero, .Nome = "DbENNumeroNota",
                .Digitos = 9, .MesmaLinha = true},
               {.Campo = "CODIGORPS", .Caption = "Nº RPS", .Tipo = TTipoCampo::Numero, .Nome = "DbENNumeroRPS",
                .Digitos = 9, .MesmaLinha = true},
               CampoServico(CT::Data("DATAEMISSAO", "Emissão", true), "DbEDtDataEmissao"),
               CampoServico(CT::Data("DATAEMISSAORPS", "Emissão RPS", true), "DbEDtDataEmissaoRPS"),
               CampoServico(CT::Mascara("HORAEMISSAORPS", "Hora RPS", 8, "99:99:99", true), "DbECHoraEmissaoRPS"),
               CampoServico(CT::Data("DATAREFERENCIA", "Mês Referência", true), "DBEDMesReferencia"),
               CampoServico(CT::Lookup("FK_OPNOTAFISCAL", "Operação", "OpNotaSaidaServicos", true),
                            "DbLCBOpNotaFiscal"),
               CampoServico(CT::Lookup("FK_ENTIDADES", "Cliente", "ClientesNotaSaida", true, true), "DbLCBCliente"),
               CampoServico(CT::Texto("PEDIDOCLIENTE", "Pedido Cliente", 20), "DbECPedidoCliente"),
               {.Campo = "CalcFaturados",
                .Tipo = TTipoCampo::Texto,
                .Nome = "DBECPedidos",
                .Tamanho = 200,
                .TamanhoDigitado = 60,
                .MesmaLinha = true,
                .Cores = [](const TClientDataSet& Linha) -> TCoresLinha {
                  // A row for which the rule gives no colour falls back to the button face, so the
                  // panel then looks like the form's background instead of a highlighted strip.
                  const std::optional<int> Cor = FaixaNotaServico(Linha).Cor;
                  return {.Cor = Cor ? *Cor : clBtnFace};
                }}},
    .Paginas = {{.Nome = "TSItens", .Caption = "Itens"},
                {.Nome = "TSFinanceiro",
                 .Caption = "Financeiro",
                 .Campos = CamposTituloReceber(),
                 .Botoes = {{"BtnParcelamento", "&Parcelas"},
                            {"BtnEmiteDuplicatas", "Duplicatas"},
                            {"BtnEmiteBoletos", "Boletos"}}},
                PaginaVendedoresNota(),
                PaginaApropriacao("TSApropClassFinanceira", "Aprop. Classif.Financeira", "UtilizaClassFinanceira"),
                PaginaApropriacao("TSApropAreas", "Aprop. Áreas", "UtilizaRateioAreas",
                                  {RateioTitulo("FK_RATEIOAREASEMPRESA", "RateioAreasEmpresa", "DbLCBRateioAreas")}),
                PaginaApropriacao("TSApropCentroCusto", "Aprop. Centro de Custo", "UtilizaRateioCentroCusto",
                                  {RateioTitulo("FK_RATEIOCENTROCUSTO", "RateioCentroCusto", "DbLCBRateioCentroCusto")}),
                {.Nome = "TSMensagens",
                 .Caption = "Mensagens",
                 .Grupos = {{.Nome = "GbMensagemFiscal",
                             .Caption = "Mensagem Fiscal",
                             .Campos = {CampoServico(CT::Memo("MENSAGEMFISCAL", "", 8192, 90), "DbMObservacaoFiscal")}},
                            {.Nome = "GbMensagemFixa",
                             .Caption = "Mensagem Fixa",
                             .Campos = {CampoServico(CT::Memo("MENSAGEMADICIONAL", "", 8192, 90), "DbMObservacao")}},
                            {.Nome = "GbMensagemCalculada",
                             .Caption = "Mensagem Calculada",
                             .Campos = {CampoServico(CT::Lookup("FK_MENSAGEMCALCULADA", "", "MensagemCalculadaNota"),
                                                     "DBLCBMensagemCalculada"),
                                        CampoServico(CT::Memo("MENSAGEMCALCULADA", "", 8192, 90),
                                                     "DBMMMensagemCalculada")}}}},
                {.Nome = "TSEnderecos",
                 .Caption = "Endereços",
                 .Grupos = {PainelEndereco("PEnderecoFatura", "Faturamento", "EnderecoFaturamento", "Faturamento",
                                           false, false),
                            PainelEndereco("Panel1", "Prestação de Serviço", "EnderecoServico", "Servico", false,
                                           false)},
                 .Botoes = {{"BtnSelEndFaturamento", "Seleciona"}, {"BtnSelEndServico", "Seleciona"}}},
                {.Nome = "TSTotais",
                 .Caption = "Totais",
                 .Campos = {CampoServico(CT::Opcoes("SERVICONOMUNICIPIO", "Serviço executado no município do:",
                                                    {{"Prestador", "S"}, {"Tomador", "N"}}),
                                         "DBGBServicoNoMunicipio"),
                            CampoServico(CT::Numero("PERCENTUALISS", "% ISS", "999,99", true), "DbENPercentualISS"),
                            CampoServico(CT::Lookup("FK_SITUACAOTRIBUTARIAISS", "Situação ISS", "SituacaoTributariaIss",
                                                    true, true),
                                         "DBLCBSituacaoTributariaIss"),
                            ValorServico("VALORSERVICO", "Serviços", "DbENValorServico"),
                            ValorServico("VALORISS", "ISS", "DbENValorISS", true),
                            ValorServico("PERCPRIMEIRODESCONT", "% Desconto", "DBENPercDesconto1"),
                            ValorServico("VALORPRIMEIRODESC", "Desconto", "DBENValorDesconto1", true),
                            ValorServico("VALORTOTALDESCONTO", "Total Desconto", "DbENValorTotalDesconto", true),
                            ValorServico("BASEINSS", "Base INSS", "DbENBaseINSS"),
                            ValorServico("VALORINSS", "INSS", "DbENValorINSS", true),
                            ValorServico("VALORVTSERVICO", "Vale Transporte", "DbENValorVTServico", true),
                            ValorServico("VALOREQUIPTOSSERVICO", "Equipamentos", "DbENValorEquiptosServico", true),
                            ValorServico("BASEIR", "Base IR", "DbENBaseIR"),
                            ValorServico("VALORIRRETIDO", "IR", "DbENValorIR", true),
                            ValorServico("VALORPISRETIDO", "PIS", "DbENValorPisRetido"),
                            ValorServico("VALORCOFINSRETIDO", "COFINS", "DbENValorCofinsRetido", true),
                            ValorServico("VALORCSLL", "CSLL", "DbENValorCSLL", true),
                            ValorServico("VALOROUTROSIMPSERV", "PIS+COFINS+CSLL", "DbENValorOutrosImpServ", true),
                            ValorServico("TOTALNOTASAIDA", "Total da Nota", "DbENTotalNotaSaida")}}},
    .Colunas = {{.Campo = "CODSERIENOTA", .Titulo = "Série", .Largura = 6},
                {.Campo = "CODIGONOTA", .Titulo = "Nº Nota", .Largura = 10},
                {.Campo = "CODIGORPS", .Titulo = "Nº RPS", .Largura = 10},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NOMECLIENTES", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "TOTALNOTASAIDA", .Titulo = "Total Nota", .Largura = 14}},
    .Detalhes = DetalhesApropriacao({DetalheVendedoresNota(),
                 {.Nome = "ItensNota",
                  .Caption = "Itens",
                  .DataSet = "cdsItensNotaFiscalSaida",
                  .CampoAninhado = "QItensNota",
                  .Pagina = "TSItens",
                  .Generator = "G_ITENSNOTAFISCALSAIDA",
                  .CampoNumeracao = "CODITEM",
                  .CampoChave = "FK_GRADEPRODUTOS",
                  .AceitaRepetidos = true,
                  .Campos = {[] {
                               // Built in a lambda called on the spot because the lookup parameter
                               // has to be added after CT::Lookup has made the field, which an
                               // initialiser list alone cannot do.
                               DefinicaoCampo C = CampoServico(
                                   CT::Lookup("FK_GRADEPRODUTOS", "Serviço", "GradeProdutosNotaServico", true),
                                   "DbLCBCodProduto");
                               // The services offered depend on the operation, and that value is
                               // taken from the invoice (DoMestre), not from the item being typed.
                               // The operation is therefore needed before the service list is
                               // useful.
                               C.ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};
                               return C;
                             }(),
                             CampoServico(CT::Lookup("FK_NATUREZAFISCAL", "CFOP", "NaturezasFiscaisNota", false, true),
                                          "DBLCBNatureza"),
                             CampoServico(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048, false, 60),
                                          "DBECDescricaoProduto"),
                             CampoServico(CT::Lookup("FK_UNIDADEMEDIDA", "Unidade", "UnidadeMedida", false, true),
                                          "DbLCBUnidade"),
                             CampoServico(CT::Numero("QUANTIDADEITEM", "Quantidade", "99.999.999,99"),
                                          "DbENQuantidadeItem"),
                             CampoServico(CT::Numero("VALORUNITARIO", "Valor Unitário", "999.999.999,99", true),
                                          "DbENValorUnitario"),
                             CampoServico(CT::Numero("VALORTOTAL", "Valor Total", "999.999.999,99", true),
                                          "DbENValorTotal"),
                             CampoServico(CT::SimNao("TRIBUTADOINSS", "Tributado INSS", true), "DbCBTributadoInss")},
                  .Colunas = {{.Campo = "CODITEM", .Titulo = "Item", .Largura = 5},
                              {.Campo = "CODIGOPRODUTO", .Titulo = "Serviço", .Largura = 14},
                              {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 40},
                              {.Campo = "QUANTIDADEITEM", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 14},
                              {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14}}},
                 DetalheParcelasReceber("TSFinanceiro")},
                                    "TitulosReceber"),
    .Linhas = {LinhaTituloReceber(),
               {.Nome = "EnderecoFaturamento",
                .DataSet = "cdsEnderecoFaturamento",
                .CampoAninhado = "QEnderecosFaturamento",
                .CriaAoDigitar = true},
               {.Nome = "EnderecoServico",
                .DataSet = "cdsEnderecoServico",
                .CampoAninhado = "QEnderecoServico",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnGeraNota", "Gera Nota"},
               {"BtnGeraNFS", "Envia NFS-e"},
               {"BtnEmail", "E-mail"},
               {"BtnEmiteGuias", "Guias"},
               {"BtnTributacao", "Tributação"},
               {"SBCartaCorrecao", "Carta de Correção"},
               {"SBDadosCliente", "Dados Cliente"}},
    .Eventos = TApropriacoesTitulo::ComEventos(TTituloReceberNota::ComEventos({{"TCadNotaFiscalServico", "OnShow", RCS::AplicaConfiguracoes},
                {"cdsEnderecoFaturamento", "AfterInsert", [](TTelaGenerica& T) { RCS::NovoEndereco(T, "EnderecoFaturamento", 2); }},
                {"cdsEnderecoServico", "AfterInsert", [](TTelaGenerica& T) { RCS::NovoEndereco(T, "EnderecoServico", 6); }},
                {"cdsNotaFiscalSaida", "BeforeOpen", RCS::AtribuiParametros},
                {"cdsNotaFiscalSaida", "AfterInsert", RCS::NovaNota},
                {"cdsNotaFiscalSaida", "FK_OPNOTAFISCAL.OnChange", RCS::OperacaoEscolhida},
                {"cdsNotaFiscalSaida", "FK_SERIENOTA.OnChange", RCS::SerieEscolhida},
                {"DbLCBSerieNota", "OnExit", RCS::SaiSerie},
                {"cdsNotaFiscalSaida", "FK_ENTIDADES.OnChange", RCS::ClienteEscolhido},
                {"cdsNotaFiscalSaida", "DATAEMISSAO.OnChange", RCS::Recalcula},
                {"cdsNotaFiscalSaida", "PERCENTUALISS.OnChange", RCS::Recalcula},
                {"cdsNotaFiscalSaida", "FK_MENSAGEMCALCULADA.OnChange",
                 [](TTelaGenerica& T) { dynamic_cast<TCadNotaFiscalServico&>(T).AtualizaMensagemCalculada(); }},
                {"cdsNotaFiscalSaida", "SERVICONOMUNICIPIO.OnChange", RCS::MunicipioEscolhido},
                {"DBLCBSituacaoTributariaIss", "OnEnter", RCS::EntraSituacaoIss},
                {"DBLCBSituacaoTributariaIss", "OnExit", RCS::SaiSituacaoIss},
                {"cdsItensNotaFiscalSaida", "FK_NATUREZAFISCAL.OnChange", RCS::NaturezaEscolhida},
                {"cdsItensNotaFiscalSaida", "FK_UNIDADEMEDIDA.OnChange", RCS::UnidadeEscolhida},
                {"cdsNotaFiscalSaida", "PERCPRIMEIRODESCONT.OnChange", RCS::Recalcula},
                {"cdsNotaFiscalSaida", "VALORPRIMEIRODESC.OnChange", RCS::Recalcula},
                {"BtnInclueItensNota", "OnClick", RCS::IniciaItem},
                {"cdsItensNotaFiscalSaida", "AfterInsert", RCS::NovoItem},
                {"cdsItensNotaFiscalSaida", "AfterScroll", RCS::ItemMostrado},
                {"cdsItensNotaFiscalSaida", "FK_GRADEPRODUTOS.OnChange", RCS::ServicoEscolhido},
                {"DbENQuantidadeItem", "OnExit", RCS::QuantidadeDigitada},
                {"DbENValorUnitario", "OnExit", RCS::PrecoDigitado},
                {"BtnTributacao", "OnClick", RCS::TributacaoDoItem},
                {"BtnGravaItensNota", "OnAfterClick", RCS::ItemGravado},
                {"BtnExclueItensNota", "OnAfterClick", RCS::ItemExcluido},
                {"BtnAltera", "OnClick", RCS::ConfereAlteracao},
                {"BtnExclue", "OnClick", RCS::ConfereExclusao},
                {"BtnGrava", "OnClick", RCS::ConfereGravacao},
                {"BtnGrava", "OnAfterClick", RCS::NotaGravada},
                {"BtnInclue", "OnClick", RCS::IniciaNota},
                {"BtnParcelamento", "OnClick", [](TTelaGenerica& T) { NotaServico(T).TituloReceber.AbreParcelasTitulo(); }},
                {"DbLCBRateioAreas", "OnEnter", [](TTelaGenerica& T) { NotaServico(T).Apropriacoes.EntraRateioAreas(); }},
                {"DbLCBRateioAreas", "OnExit", [](TTelaGenerica& T) { NotaServico(T).Apropriacoes.SaiRateioAreas(); }},
                {"DbLCBRateioCentroCusto", "OnEnter",
                 [](TTelaGenerica& T) { NotaServico(T).Apropriacoes.EntraRateioCentroCusto(); }},
                {"DbLCBRateioCentroCusto", "OnExit",
                 [](TTelaGenerica& T) { NotaServico(T).Apropriacoes.SaiRateioCentroCusto(); }}},
                [](TTelaGenerica& T) -> TTituloReceberNota& { return NotaServico(T).TituloReceber; }),
                [](TTelaGenerica& T) -> TApropriacoesTitulo& { return NotaServico(T).Apropriacoes; }),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadNotaFiscalServico(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // Without values the form opens with key 0, the case in which AbreCadNotaFiscalServico also
      // checks the billing date. Of several values just the first is used.
      return AbreCadNotaFiscalServico(Dono, Valores.empty() ? 0 : Valores.front());
    },
    .Calculados = {{.Campo = "CalcFaturados",
                    .Tamanho = 200,
                    .Calcula = [](const TClientDataSet& Linha) { return TValor::Texto(FaixaNotaServico(Linha).Texto); }}},
};

// The base class builds the controls, details and rows from the definition first; what follows
// looks them up by name and attaches behaviour. The helpers receive lambdas rather than values, so
// the financed amount, the operation's history and the title's edit state are asked for when
// needed and not at construction. Apropriacoes can thus call TituloReceber, although TituloReceber
// is itself given Apropriacoes. Where a handler already exists on the bar or dataset, it is kept
// and called first by the new one; dropping that call would lose the generic form's behaviour.
TCadNotaFiscalServico::TCadNotaFiscalServico(TComponent* Dono)
    : TTelaGenerica(Dono, CadNotaFiscalServico),
      Apropriacoes(*this, "TitulosReceber", "C", [this] { TituloReceber.Edita(); }),
      TituloReceber(*this, Apropriacoes,
                    {.ValorFinanciado = [this] { return ValorFinanciado(); },
                     .GeraFinanceiro = [this] { return NotaGeraFinanceiro(); },
                     .HistoricoOperacao = [this] { return std::atoi(ColunaOperacao("FK_HISTORICO").c_str()); },
                     .BotaoParcelas = "BtnParcelamento",
                     .DocumentoPeloRps = true}),
      VendedoresNota(*this, {.Itens = cdsItensNotaFiscalSaida(),
                             .ItensPorVendedor = cdsItensPorVendedor,
                             .ItensTemp = cdsItensNFTemp,
                             .PaginaVendedorUnico = "TSTotais"}) {
  // Keeps the rows of each seller in the order of the invoice's items.
  cdsItensPorVendedor.SetIndexFieldNames("CODITEM");
  cdsItensPorVendedor.AfterInsert = [](TClientDataSet& Linha) {
    // The key is drawn as soon as the row is inserted, so the row already has its identity before
    // it is posted or sent to the server.
    Linha.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSVENDEDORNOTA"));
  };
  cdsParcelasReceber().SetIndexFieldNames("NUMERODAPARCELA");
  // Both helpers are connected here, in the constructor's body, because by then every member
  // exists and the callbacks they were given can be run.
  Apropriacoes.Liga();
  TituloReceber.Liga();
  // The RPS number comes last to order invoices that have no number yet. In one series, two
  // invoices with CODIGONOTA 0 and RPS 11 and 12 are told apart by the RPS alone.
  DataSet().SetIndexFieldNames("CODSERIENOTA;CODIGONOTA;CODIGORPS");
  DataSet().RetentaApplyUpdates = true;
  cdsItensNotaFiscalSaida().SetIndexFieldNames("CODITEM");
  // The filter acts on navigation too: a loop over the items, such as the one in ListaPedidosNota,
  // passes over a row whose service key is 0. Code that must see those rows has to turn the filter
  // off first.
  cdsItensNotaFiscalSaida().SetFilter("FK_GRADEPRODUTOS <> 0");
  cdsItensNotaFiscalSaida().SetFiltered(true);
  // The three datasets below reach their providers through DMProcedures, a child module on the
  // shop's general connection, and not through the form's own module. Without a client data module
  // the parent connection is left unset.
  if (TDMClient* Cliente = DMClient()) ShcProcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShcProcedures.ChildName = "DMProcedures";
  cdsRetencoesAnterioresNFS.RemoteServer = &ShcProcedures;
  cdsRetencoesAnterioresNFS.ProviderName = "dspRetencoesAnterioresNFS";
  cdsInformacoesProdutoNF.RemoteServer = &ShcProcedures;
  cdsInformacoesProdutoNF.ProviderName = "dspInformacoesProdutoNF";
  cdsLeEnderecosEntidade.RemoteServer = &ShcProcedures;
  cdsLeEnderecosEntidade.ProviderName = "dspLeEnderecosEntidade";
  // For the providers that live in the module this form was opened with ("DMCadNotaSaida" in the
  // definition). A dataset set up this way uses the form's module, while those above use
  // ShcProcedures; giving a provider name to the wrong one leaves it unresolved.
  const auto NoModulo = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &Modulo();
    D.ProviderName = Provedor;
  };
  NoModulo(cdsEmpresas, "dspEmpresas");
  NoModulo(cdsMudaStatusPedido, "dspStatusPedidoNotaSaida");
  NoModulo(cdsSetaTituloVendedorNF, "dspSetaTituloVendedorNF");
  NoModulo(cdsAjustaItensVendedorNota, "dspAjustaItensVendedorNota");
  NoModulo(cdsAutenticacaoDigital, "dspAutenticacaoDigital");
  for (const char* Campo : TotaisCalculados) HabilitaEdicao(ControleDoCampo(Campo), false);
  // The item's total is looked up in the detail's own control map, where the key is the field
  // name, because the loop above goes through the form's ControleDoCampo. It uses find because
  // operator[] would add an empty entry for a missing field.
  if (Detalhe("ItensNota"))
    if (auto I = Detalhe("ItensNota")->Controles.find("VALORTOTAL"); I != Detalhe("ItensNota")->Controles.end())
      HabilitaEdicao(I->second, false);
  // The discount no greater than the services and goods.
  if (auto* Desconto = dynamic_cast<TKvDbEditNum*>(ControleDoCampo("VALORPRIMEIRODESC")))
    Desconto->SetOnValida([this, Desconto](TComponent*, bool& Valido) {
      // Services and goods are added and brought to two decimals, the precision of the typed
      // discount. With services of 100.00 and goods of 50.00, a discount of 150.00 is accepted and
      // one of 150.01 is refused.
      const TDecimal Total =
          (DataSet().FieldByName("VALORSERVICO").AsBCD() + DataSet().FieldByName("TOTALMERCADORIAS").AsBCD()).ComEscala(2);
      // Compares what is in the control, not the dataset's field, because validation is about the
      // value just typed. An equal value passes, so a discount of the whole total is allowed.
      if (Desconto->LeAsBCD() <= Total) return;
      Mensagem("O valor do desconto não pode ser maior que o total das mercadorias", 1);
      Valido = false;
    });
  // A number typed, of the invoice or of the RPS: no RPS time; the invoice's number not another's.
  for (const char* Campo : {"CODIGONOTA", "CODIGORPS"})
    if (auto* Numero = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo)))
      Numero->SetOnValida([this, Numero, DaNota = std::string(Campo) == "CODIGONOTA"](TComponent*, bool& Valido) {
        // The same handler serves both number controls. DaNota is worked out when the handler is
        // made, since the loop's Campo has moved on by the time the handler runs.
        const int Valor = static_cast<int>(Numero->LeAsBCD().ParaReal());
        // A zero leaves the time alone, and so does a form that is only being browsed. Once
        // cleared and disabled here, the time opens again at the next entry into edit mode, in
        // OnAfterModoEdicao below.
        if (Valor != 0 && DataSet().EmEdicao()) {
          ControleDoCampo("HORAEMISSAORPS")->SetEnabled(false);
          DataSet().FieldByName("HORAEMISSAORPS").Clear();
        }
        // When the RPS number is typed, the number checked is still the invoice's, read from the
        // dataset. Typing 150 as the invoice number checks 150; typing 150 as the RPS of an
        // invoice numbered 0 checks 0, which NumeroNotaDuplicado accepts without a query.
        Valido = !NumeroNotaDuplicado(DaNota ? Valor : DataSet().FieldByName("CODIGONOTA").AsInteger(),
                                      DataSet().FieldByName("FK_SERIENOTA").AsInteger());
      });
  // The text is passed as typed, because HoraRPSAceita has to judge strings that are not a valid
  // time and could not be read from a date field.
  if (auto* Hora = dynamic_cast<TKvDbEditChar*>(ControleDoCampo("HORAEMISSAORPS")))
    Hora->SetOnValida([this, Hora](TComponent*, bool& Valido) { Valido = HoraRPSAceita(Hora->Text()); });
  // Buttons are looked up by the names given in the definition, and one that is not found is
  // simply left without a handler.
  if (auto* Gera = dynamic_cast<TControl*>(FindComponent("BtnGeraNota")))
    Gera->OnClick = [this](TComponent*) { GeraNota(); };
  if (TCustomButton* BotaoImprime = Barra().BotaoImprime())
    BotaoImprime->OnClick = [this](TComponent*) { Imprime(); };
  if (auto* Email = dynamic_cast<TControl*>(FindComponent("BtnEmail")))
    Email->OnClick = [this](TComponent*) { EnviaEmail(); };
  if (auto* NFSe = dynamic_cast<TControl*>(FindComponent("BtnGeraNFS")))
    NFSe->OnClick = [this](TComponent*) { EnviaNFSe(); };
  // An address of the client's list chosen as the billing address or the place of service.
  for (const auto& [Botao, Linha, Tipo, Letra] : {std::tuple{"BtnSelEndFaturamento", "EnderecoFaturamento", 2, "F"},
                                                  std::tuple{"BtnSelEndServico", "EnderecoServico", 6, "S"}})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao)))
      B->OnClick = [this, Linha, Tipo, Letra](TComponent*) {
        // The this-> is required: the loop variable Linha hides the method of the same name. The
        // types 2 and 6 are the same codes given to NovoEndereco and used by
        // CopiaEnderecosCliente, so the rows keep one type however they were filled.
        if (TLinha* Endereco = this->Linha(Linha))
          SelecionaEnderecoEntidadeNota(this, DataSet(), Endereco->DataSet, Tipo, Letra);
      };
  CriaSeletorMensagemFiscal(*this, [this](int Chave) { IncluiMensagemFiscal(Chave); });
  // The client's data as the invoice keeps them.
  if (auto* Dados = dynamic_cast<TControl*>(FindComponent("SBDadosCliente")))
    Dados->OnClick = [this](TComponent*) {
      if (DataSet().Active() && !DataSet().IsEmpty()) AbreDadosClienteNotaSaida(this, DataSet().Pk());
    };
  if (auto* Boletos = dynamic_cast<TControl*>(FindComponent("BtnEmiteBoletos")))
    Boletos->OnClick = [this](TComponent*) { EmiteBoletos(); };
  if (auto* Duplicatas = dynamic_cast<TControl*>(FindComponent("BtnEmiteDuplicatas")))
    Duplicatas->OnClick = [this](TComponent*) { EmiteDuplicatas(); };
  // A new correction letter of the invoice, its series and key given.
  if (auto* Carta = dynamic_cast<TControl*>(FindComponent("SBCartaCorrecao")))
    Carta->OnClick = [this](TComponent*) {
      if (!DataSet().Active() || DataSet().IsEmpty()) return;
      AbreRotinaNomeada("AbreCadCartaCorrecao", this,
                        std::vector<TValorRotina>{0, DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().Pk()});
    };
  // The tax guides of the invoice's series and key.
  if (auto* Guias = dynamic_cast<TControl*>(FindComponent("BtnEmiteGuias")))
    Guias->OnClick = [this](TComponent*) {
      AbreRotinaNomeada("AbreSelEmissaoGuiasNotaSaida", this,
                        std::vector<TValorRotina>{DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().Pk()});
    };
  // The CFOPs of the client's place.
  if (auto* Natureza = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCBNatureza"))) {
    Natureza->Params.ParamByName("sPreFixo").Value = TValor::Texto("");
    // The prefix is worked out each time the list is about to be activated, because the client may
    // have been changed since the form was built. The handler already on the combo is kept in
    // Anterior and runs first.
    Natureza->OnBeforeAtivaSelect = [this, Natureza, Anterior = Natureza->OnBeforeAtivaSelect](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      auto Local = ConsultaTela("Faturamento.LocalDoCliente");
      Local->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
      Local->Abre();
      // A client that is not found gives a default place, so PrefixoNatureza is called in every
      // case and the parameter never keeps the prefix of the client before. Otherwise the client's
      // country and state are weighed against the company's state.
      const RegrasCabecalhoNota::TLocalCliente Cliente =
          Local->IsEmpty() ? RegrasCabecalhoNota::TLocalCliente{}
                           : RegrasCabecalhoNota::TLocalCliente{.Pais = Local->FieldByName("FK_PAISES").AsInteger(),
                                                                .Estado = Local->FieldByName("FK_ESTADOS").AsInteger()};
      Natureza->Params.ParamByName("sPreFixo").Value =
          TValor::Texto(RegrasCabecalhoNota::PrefixoNatureza(Cliente, KvAmbiente().PkEstadoEmpresa, false));
    };
  }
  // Saving has three hooks: ConfereGravacao on the button's click, this one before the commit, and
  // NotaGravada after the click. Work that must stand or fall with the invoice belongs here, not
  // in the last one.
  dynamic_cast<TBtnGrava*>(Barra().BotaoGrava())->BeforeCommit = [this](TComponent*) { RCS::AntesDoCommit(*this); };
  dynamic_cast<TBtnExclue*>(Barra().BotaoExclue())->BeforeCommit = [this](TComponent*) {
    RCS::MudaStatusPedidos(*this);
  };
  auto* Filtro = dynamic_cast<TBtnFiltro*>(Barra().BotaoFiltro());
  // Either setting is enough to count as a filter: 30 last days with series 0 is filtered, and so
  // is 0 days with a series chosen. Both values are read again each time the bar asks.
  Filtro->OnTemFiltro = [](TComponent*, bool& Filtrado) {
    Filtrado = LeFiltroEmpresa(NomeFiltroNFServico, "iUltimosDias") != 0 ||
               LeFiltroEmpresa(NomeFiltroNFServico, "iPkSerieNF") != 0;
  };
  Filtro->OnSelecionaFiltro = [this, Filtro](TComponent*, bool& Alterado) {
    Alterado = AbreFiltroNFServico(this, Filtro->FiltroAtivo);
  };
  auto Abertura = DataSet().AfterOpen;
  // The nested datasets are tied here because their parent fields can be looked up once the
  // invoice is open. There are two levels: the order deliveries sit inside the items and the
  // seller's items inside the sellers, while the order notes hang directly on the invoice.
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    // The comparison avoids tying the dataset again at every reopening when it already points to
    // the same field. If the parent's fields were rebuilt, the addresses differ and the link is
    // made anew.
    if (cdsEntregaPedido.DataSetField() != &cdsItensNotaFiscalSaida().FieldByName("QEntregaPedido"))
      cdsEntregaPedido.SetDataSetField(&cdsItensNotaFiscalSaida().FieldByName("QEntregaPedido"));
    if (cdsNotasPedidoVenda.DataSetField() != &DataSet().FieldByName("QNotasPedidoVenda"))
      cdsNotasPedidoVenda.SetDataSetField(&DataSet().FieldByName("QNotasPedidoVenda"));
    TKvClientDataSet& Vendedores = VendedoresNota.Vendedores();
    if (cdsItensPorVendedor.DataSetField() != &Vendedores.FieldByName("QItensVendedor"))
      cdsItensPorVendedor.SetDataSetField(&Vendedores.FieldByName("QItensVendedor"));
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    // The operation is remembered as it stands on entering edit mode, so that a later change can
    // be recognised against it.
    OperacaoTributada = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
    // Mode 1 is inclusion, where there is no earlier total and zero is kept. For a change, the
    // total before any edit is kept: an invoice of 1,000.00 edited to 1,200.00 still has 1,000.00
    // here. It has to be read now, before recalculation overwrites the field.
    TotalAoAlterar = Barra().Modo() == 1 ? TDecimal() : DataSet().FieldByName("TOTALNOTASAIDA").AsBCD();
    AjustaNumeracao();
    RCS::AjustaServicoNoMunicipio(*this);
    // The ISS percentage can be typed only when the service is done in the client's municipality
    // ("N", Tomador). For "S" the control stays closed.
    ControleDoCampo("PERCENTUALISS")->SetEnabled(DataSet().FieldByName("SERVICONOMUNICIPIO").AsString() == "N");
    // Open again until a number is typed.
    ControleDoCampo("HORAEMISSAORPS")->SetEnabled(true);
    HabilitaBotoesNotaGravada(false);
    AjustaFinanceiroOperacao();
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    // Cleared on leaving edit mode so that the next invoice typed by hand is not taken for one
    // made from an order by the sellers' callback below.
    NotaGeradaDePedido = false;
    // Closed so that the earlier retentions of one invoice are not reused for the next; the
    // following calculation has to open them again.
    cdsRetencoesAnterioresNFS.Close();
    HabilitaBotoesNotaGravada(true);
    TituloReceber.HabilitaFinanceiro(false);
    HabilitaPaginasFinanceiro(true);
  };
  // The condition is a lambda because it changes during the form's life. It holds only while an
  // invoice made from an order is still being inserted; once that invoice is saved and changed
  // later, it is false.
  VendedoresNota.CriaControles([this] { return NotaGeradaDePedido && DataSet().State() == TDataSetState::dsInsert; });
  // Either setting at "S" means one invoice can need more than one seller, or commission by item,
  // so the single seller's control is hidden. It is decided once, as the form is built.
  if (CampoConfiguracaoLoja("VariosVendedoresNotaPedido").AsString() == "S" ||
      CampoConfiguracaoLoja("CalculaComissaoPorItem").AsString() == "S")
    VendedoresNota.EscondeVendedorUnico();
  AjustaPaginas();
}

// The buttons that act on the saved invoice: only in browse mode.
void TCadNotaFiscalServico::HabilitaBotoesNotaGravada(bool Habilitado) {
  // BtnTributacao, SBCartaCorrecao and BtnParcelamento are not in this list, so their state is not
  // changed here. A new button that needs a saved invoice must be added by its control name; a
  // name that is not found is skipped.
  for (const char* Nome :
       {"BtnEmiteDuplicatas", "BtnEmiteBoletos", "BtnEmiteGuias", "BtnGeraNota", "BtnGeraNFS",
        "BtnImprime", "BtnEmail", "SBDadosCliente"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilitado);
}

// The detail is looked up by name and used without a test, so the definition must keep a detail
// called "ItensNota". The constructor already calls this while initialising VendedoresNota, which
// works because the base class has built the details by then.
TKvClientDataSet& TCadNotaFiscalServico::cdsItensNotaFiscalSaida() { return Detalhe("ItensNota")->DataSet; }
// The title and installment datasets belong to TituloReceber, so these two accessors can be used
// only once that member has been built.
TKvClientDataSet& TCadNotaFiscalServico::cdsTitulosReceber() { return TituloReceber.Titulo(); }
TKvClientDataSet& TCadNotaFiscalServico::cdsParcelasReceber() { return TituloReceber.Parcelas(); }

// A bar without a filter button counts as having no filter, instead of failing.
bool TCadNotaFiscalServico::FiltroAtivo() const {
  const auto* Filtro = dynamic_cast<TBtnFiltro*>(Barra().BotaoFiltro());
  return Filtro && Filtro->FiltroAtivo;
}

// The company is read on the first call and the dataset stays open, so later calls cost no trip to
// the server. An absent company gives 0, which no comparison with a real municipality code will
// match.
int TCadNotaFiscalServico::MunicipioEmpresa() {
  if (!cdsEmpresas.Active()) {
    // The parameters have to be fetched from the provider before ParamByName can find one to fill,
    // so this order must be kept.
    cdsEmpresas.FetchParams();
    cdsEmpresas.Params.ParamByName("iPkEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsEmpresas.Open();
  }
  return cdsEmpresas.IsEmpty() ? 0 : cdsEmpresas.FieldByName("CODIGOMUNICIPIO").AsInteger();
}

// A null status counts as open, the same as status 1. Installments with null, 1 and 1 give false;
// 1 and 3 give true at the second. The search moves the cursors of both datasets and leaves them
// where it stopped, so a caller that depends on the current title or installment has to position
// it again.
bool TCadNotaFiscalServico::ExistemParcelasNaoAbertas() {
  if (!cdsTitulosReceber().Active() || !cdsParcelasReceber().Active()) return false;
  for (cdsTitulosReceber().First(); !cdsTitulosReceber().Eof(); cdsTitulosReceber().Next())
    for (cdsParcelasReceber().First(); !cdsParcelasReceber().Eof(); cdsParcelasReceber().Next())
      if (!cdsParcelasReceber().FieldByName("FK_STATUS").IsNull() && cdsParcelasReceber().FieldByName("FK_STATUS").AsInteger() != 1)
        return true;
  return false;
}

std::string TCadNotaFiscalServico::ModeloSerie() { return ColunaSerie("CODIGO"); }

// Queries the series on every call, so a series changed in the invoice is seen at once. No series
// chosen and a series not found both give an empty string, which makes tests such as ModeloSerie()
// == "999" simply false.
std::string TCadNotaFiscalServico::ColunaSerie(const char* Coluna) {
  const int Serie = DataSet().FieldByName("FK_SERIENOTA").AsInteger();
  if (Serie == 0) return {};
  auto Q = ConsultaTela("Faturamento.Serie");
  Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(Serie);
  Q->Abre();
  return Q->IsEmpty() ? std::string() : Q->FieldByName(Coluna).AsString();
}

void TCadNotaFiscalServico::Imprime() {
  // The row is read again first, because the numbers tested below may have been filled in on the
  // server since it was loaded.
  Barra().AtualizaRegistroAtual();
  TKvClientDataSet& N = DataSet();
  // Both conditions are needed for the RPS route. An invoice of model "999" still numbered 0 goes
  // to the general print routine below, as do invoices of other models.
  if (ModeloSerie() == "999" && N.FieldByName("CODIGONOTA").AsInteger() != 0) {
    AbreSelRPSRetornoImpressao(this, ColunaSerie("SERIERPS"), N.FieldByName("CODIGORPS").AsInteger());
    return;
  }
  AbreRotinaNomeada("AbreSelEmissaoNotaSaida", this,
                    std::vector<TValorRotina>{N.FieldByName("FK_SERIENOTA").AsInteger(), N.Pk(), N.Pk()});
}

void TCadNotaFiscalServico::CopiaEnderecosCliente() {
  // The address rows are part of the invoice, so nothing is copied unless it is being inserted or
  // changed.
  if (!DataSet().EmEdicao()) return;
  TKvClientDataSet& E = cdsLeEnderecosEntidade;
  // An open dataset would keep the addresses of the client before; closing it makes Open run again
  // with the new parameter.
  E.Close();
  E.FetchParams();
  E.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
  E.Open();
  for (E.First(); !E.Eof(); E.Next()) {
    const int Tipo = E.FieldByName("FK_TIPOENDERECOS").AsInteger();
    // Types 1 and 2 both feed the billing row and are stored as 2; type 6 feeds the place of
    // service and stays 6. Another type, such as 3, has no row and is passed over. A client having
    // both 1 and 2 sends both to the same row, in the order the provider returns them.
    const char* Linha = Tipo == 1 || Tipo == 2 ? "EnderecoFaturamento" : Tipo == 6 ? "EnderecoServico" : nullptr;
    if (TLinha* Endereco = Linha ? this->Linha(Linha) : nullptr)
      CopiaEnderecoEntidadeNota(E, Endereco->DataSet, DataSet().Pk(), Tipo == 6 ? 6 : 2);
  }
}

void TCadNotaFiscalServico::ClienteEscolhido() {
  TKvClientDataSet& N = DataSet();
  const std::pair<int, int> NotaCliente{N.Pk(), N.FieldByName("FK_ENTIDADES").AsInteger()};
  // The pair of invoice and client stops the routine from running twice for one choice, which
  // would append the client's fiscal message a second time. Just the last pair is kept: choosing
  // A, then B, then A again runs it three times, while choosing A twice in a row runs it once.
  if (!N.EmEdicao() || NotaCliente.second == 0 || NotaCliente == FMensagemDoCliente) return;
  // Recorded before the work starts, so that a change event raised by the steps below for the same
  // client returns at once.
  FMensagemDoCliente = NotaCliente;
  // The client's record is offered for updating before the addresses and message are read, so that
  // what the user corrects there already reaches this invoice. The combo is then refreshed, since
  // it may still show the old name.
  if (CampoConfiguracaoLoja("ConfirmaDadosClienteNaNota").AsString() == "S") {
    AbreRotinaNomeada("AbreAtualizacaoCadCliente", this, NotaCliente.second);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCliente"))) Combo->AtualizaExibicao();
  }
  CopiaEnderecosCliente();
  auto Q = ConsultaTela("Faturamento.ClienteDaNota");
  Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(NotaCliente.second);
  Q->Abre();
  const std::string Fiscal = Q->IsEmpty() ? std::string() : Q->FieldByName("MENSAGEMFISCAL").AsString();
  // The client's message is added as a line to what the invoice already has, which keeps messages
  // from the operation or typed by hand. An empty one is skipped and leaves the field untouched.
  if (!Fiscal.empty())
    N.FieldByName("MENSAGEMFISCAL").SetAsString(
        RegrasCabecalhoNota::AcrescentaLinha(N.FieldByName("MENSAGEMFISCAL").AsString(), Fiscal));
  VendedorDoCliente();
  MudaClienteTitulo();
}

void TCadNotaFiscalServico::GeraNota() {
  auto* Menu = dynamic_cast<TPopupMenu*>(FindComponent("pmGeraNota"));
  // The menu is made at the first click and found by name afterwards. Creating it each time would
  // repeat a component name in the form.
  if (!Menu) {
    Menu = Cria<TPopupMenu>(*this, "pmGeraNota");
    for (const ItemGeraNotaServico& I : ItensGeraNotaServico)
      AcrescentaItemMenu(*this, *Menu, I.Item, I.Caption, [this, Rotina = std::string(I.Rotina ? I.Rotina : "")] {
        // The empty name stands for the null routine of the table. Rotina is held as a string of
        // the handler's own, so a null pointer is never turned into a string.
        if (Rotina.empty()) return PedidoDeVenda();
        std::vector<TValorRotina> Valores;
        if (Rotina == "AbreSelDuplicaNFSaida") {
          // Duplicating needs a source invoice, so an empty dataset ends here. The other routines
          // start a new invoice from something else and can be opened without one.
          if (DataSet().IsEmpty()) return;
          Barra().AtualizaRegistroAtual();
          Valores = {DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().Pk()};
        } else if (Rotina == "AbreFaturaPeriodosLocacao") {
          Valores = {1};  // one period
        }
        // A routine answers the key of the invoice it made, and the bar moves to it. An answer of
        // 0 means there is none to show, and the form stays where it was.
        if (const int Nota = AbreRotinaNomeada(Rotina, this, Valores); Nota != 0) Barra().VaiParaRegistro(Nota, true);
      });
  }
  MostraMenuBotao(dynamic_cast<TControl*>(FindComponent("BtnGeraNota")), Menu);
}

void TCadNotaFiscalServico::EnviaNFSe() {
  Barra().AtualizaRegistroAtual();
  // Nothing is sent unless the answer is 6; any other answer leaves before the waiting window
  // appears.
  if (Mensagem("Deseja transmitir NFS-e / Imprimir DANFSe ?", 3) != 6) return;
  // The key is copied before the waiting window starts, so the transmission works on the confirmed
  // invoice whatever happens to the dataset's cursor meanwhile.
  const int Nota = DataSet().Pk();
  ExecutaAguardandoMetodo(this, "Transmitindo NFS-e.", [this, Nota] { AbreOperacoesNFSe(this, Nota, teNormal, true); });
  // The operation works from the invoice's key and not through this dataset, so the row is read
  // again to show what it changed.
  Barra().AtualizaRegistroAtual();
}

void TCadNotaFiscalServico::EnviaEmail() {
  // Leaves without a message unless the series has model "999" and the invoice is marked as
  // issued. The RPS number sent is read after the refresh.
  if (ModeloSerie() != "999" || DataSet().FieldByName("NOTAEMITIDA").AsString() != "S") return;
  Barra().AtualizaRegistroAtual();
  AbreSelRPSRetornoEmail(this, ColunaSerie("SERIERPS"), DataSet().FieldByName("CODIGORPS").AsInteger());
}

void TCadNotaFiscalServico::AjustaNumeracao() {
  const bool Inclusao = Barra().Modo() == 1;
  // The series can be chosen only while including. Once the invoice is saved, its number belongs
  // to that series and to the duplicate check made with it.
  ControleDoCampo("FK_SERIENOTA")->SetEnabled(Inclusao);
  bool Digitado = false;
  if (Inclusao && ModeloSerie() == "999") {
    auto Q = ConsultaTela("Faturamento.Serie");
    Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(DataSet().FieldByName("FK_SERIENOTA").AsInteger());
    Q->Abre();
    // The number is typed by hand in one case: a new invoice, model "999", whose series does not
    // have SEQUENCIAL at "S". With "S", with another model or when changing a saved invoice, the
    // control stays closed.
    Digitado = !Q->IsEmpty() && Q->FieldByName("SEQUENCIAL").AsString() != "S";
  }
  TWinControl* Numero = ControleDoCampo("CODIGONOTA");
  Numero->SetEnabled(Digitado);
  HabilitaEdicao(Numero, Digitado);
}

void TCadNotaFiscalServico::CarregaTributacaoProduto(bool Forca) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  // An item with no service has nothing to look up, so a row just inserted keeps the values it
  // has.
  if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
  // Forca is handed on as ForcaImpostos; the other two options are fixed because items on this
  // form are services, with the unit of the service.
  CopiaInformacoesProduto(DataSet(), I, cdsInformacoesProdutoNF, "FK_GRADEPRODUTOS",
                          {.ForcaImpostos = Forca, .UnidadeDeServico = true, .ItemServico = true});
}

bool TCadNotaFiscalServico::NumeroNotaDuplicado(int Numero, int Serie) {
  TKvClientDataSet& N = DataSet();
  // A number of 0 means not numbered yet, and many invoices may share it, so it is never a
  // duplicate. Without a series there is nothing to compare within.
  if (Numero == 0 || Serie == 0) return false;
  auto Q = ConsultaTela("Faturamento.OutraNotaComONumero");
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(Serie);
  Q->Params.ParamByName("NUMERO").Value = TValor::Inteiro32(Numero);
  // The invoice's own key goes into the query so that a saved invoice can keep its number when it
  // is changed. The message is shown here, and the caller has only to refuse the value.
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(N.Pk());
  Q->Abre();
  if (Q->IsEmpty()) return false;
  Mensagem("Nota já lançada.", 1);
  return true;
}

void TCadNotaFiscalServico::TributacaoItem(bool Exibe) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  if (!I.Active() || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
  TArgumentosTributacao Operacao;
  // The setting can force the window open even when the caller asked for a silent calculation; it
  // cannot hide a window the caller asked to show.
  Operacao.Exibe = Exibe || CampoConfiguracaoLoja("ExibeTelaTributacaoSaida").AsString() == "S";
  // Starts with no tax calculated, so an invoice with no operation, or one not found, calculates
  // none. IPI is not turned on again below: for services it stays off whatever the operation says.
  Operacao.CalculaIcms = Operacao.CalculaIpi = Operacao.CalculaPis = Operacao.CalculaCofins = false;
  if (const int Pk = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(); Pk != 0) {
    auto Op = ConsultaTela("Faturamento.OperacaoDaNota");
    Op->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
    Op->Abre();
    if (!Op->IsEmpty()) {
      const auto Sim = [&Op](const char* Coluna) { return Op->FieldByName(Coluna).AsString() == "S"; };
      // The company's tax regime comes before the operation: with SimplesNacional at "S", ICMS is
      // off even when the operation has CALCULAICMS at "S". PIS and COFINS follow the operation
      // alone.
      Operacao.CalculaIcms = CampoConfiguracaoLoja("SimplesNacional").AsString() != "S" && Sim("CALCULAICMS");
      Operacao.CalculaPis = Sim("CALCULAPIS");
      Operacao.CalculaCofins = Sim("CALCULACOFINS");
      Operacao.BasePisCofinsManual = Sim("BASEPISCOFINSMANUAL") ? "S" : "N";
      Operacao.RecalculoAutomaticoImpostos = Op->FieldByName("RECALCULOAUTOMATICOIMPOSTOS").AsString();
    }
  }
  Operacao.Quantidade = I.FieldByName("QUANTIDADEITEM").AsFloat();
  Operacao.ValorMercadoria = I.FieldByName("VALORTOTAL").AsFloat();
  Operacao.TipoCalculoIcms = DataSet().FieldByName("FK_TIPOCALCULOICMS").AsInteger();
  // The third argument is true when the item is not being edited, so the same window serves for
  // consulting and for changing. The item's fields are handed over through
  // CamposTributacaoNFSaida, which ties the window to the current row.
  AbreTributacaoNFSaida(this, true, !I.EmEdicao(), {.Operacao = Operacao, .Campos = CamposTributacaoNFSaida(I)});
}

bool TCadNotaFiscalServico::HoraRPSAceita(const std::string& Texto) {
  TKvClientDataSet& N = DataSet();
  // The time is checked only while editing and only for the series and municipality accepted by
  // RpsDeUmItem. Elsewhere any text passes, an incomplete time included.
  if (!N.EmEdicao() || !RpsDeUmItem()) return true;
  const std::optional<TDateTime> Hora = RegrasNotaServico::HoraRPS(Texto);
  if (!Hora) {
    Mensagem("Hora inválida", 1);
    return false;
  }
  // An invoice that already has its number skips the comparison with its neighbours; the format
  // has still been checked above.
  if (N.FieldByName("CODIGONOTA").AsInteger() != 0) return true;
  const bool Inclusao = Barra().Modo() == 1;
  const int Rps = N.FieldByName("CODIGORPS").AsInteger();
  // Looks within the same series and RPS issue date, giving the invoice's own key as well. It
  // answers 0 when there is no neighbour or the neighbour has no time, and 0 is also what stands
  // for a missing later limit below.
  const auto HoraVizinha = [&](const char* Consulta, int Numero) -> TDateTime {
    auto Q = ConsultaTela(Consulta);
    Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(N.FieldByName("FK_SERIENOTA").AsInteger());
    Q->Params.ParamByName("DATA").Value = TValor::Data(N.FieldByName("DATAEMISSAORPS").AsDateTime());
    Q->Params.ParamByName("RPS").Value = TValor::Inteiro32(Numero);
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(N.Pk());
    Q->Abre();
    return Q->IsEmpty() || Q->FieldByName("HORA").IsNull() ? 0 : Q->FieldByName("HORA").AsDateTime();
  };
  // A new RPS follows every RPS of the day; a changed one stays between its neighbours.
  const TDateTime Anterior = HoraVizinha("Faturamento.HoraRPSAnterior", Inclusao ? std::numeric_limits<int>::max() : Rps);
  // For a new RPS the search backwards starts from the largest integer, so it finds the last of
  // the day, and there is no later limit. For a changed RPS 11, with RPS 10 at 09:00 and RPS 12 at
  // 10:00, the limits are 09:00 and 10:00.
  const TDateTime Posterior = Inclusao ? 0 : HoraVizinha("Faturamento.HoraRPSPosterior", Rps);
  // The rule answers with the text of the refusal, and an empty text means accepted, so the same
  // string serves as result and as message.
  const std::string Recusa = RegrasNotaServico::RecusaHoraRPS(*Hora, Anterior, Posterior);
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

void TCadNotaFiscalServico::ListaPedidosNota(bool Zera) {
  // With Zera the list is built again from the items; without it, the orders found are joined to
  // those already listed, which keeps orders whose items have since been removed.
  if (Zera) PedidosDaNota.clear();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  if (!I.Active() || !cdsEntregaPedido.Active()) return;
  // Posts or drops the pending edit before the loop moves the cursor, so the walk starts from
  // settled rows.
  I.CheckBrowseMode();
  std::vector<int> Pedidos;
  // The position is kept because the loop ends on the last item. The controls are cut off
  // meanwhile so the grid does not scroll, and are joined again only after the row is back in
  // place.
  const int Atual = I.RecNo();
  I.DisableControls();
  // The deliveries are nested in the item, so the inner loop sees just those of the current one.
  // Two items from order 51 and one from 52 give 51, 51, 52; joining them to the list is left to
  // AcrescentaPedidos.
  for (I.First(); !I.Eof(); I.Next())
    for (cdsEntregaPedido.First(); !cdsEntregaPedido.Eof(); cdsEntregaPedido.Next())
      Pedidos.push_back(cdsEntregaPedido.FieldByName("FK_PEDIDOVENDA").AsInteger());
  if (Atual > 0) I.SetRecNo(Atual);
  I.EnableControls();
  PedidosDaNota = RegrasNotaSaida::AcrescentaPedidos(PedidosDaNota, Pedidos);
}

// The model is tested first, so the company is not read from the server for series of other
// models. A company not found gives 0 and makes this false.
bool TCadNotaFiscalServico::RpsDeUmItem() { return ModeloSerie() == "999" && MunicipioEmpresa() == 3505708; }

int AbreCadNotaFiscalServico(TComponent* Dono, int PkNota) {
  // The form is held by a unique_ptr, so it is destroyed on every way out, including a failed
  // opening.
  auto Tela = std::make_unique<TCadNotaFiscalServico>(Dono);
  Tela->Apropriacoes.AplicaMascaraClassFinanceira();
  // A form that could not open answers 0, the same value GeraNota and other callers of routines
  // treat as no invoice.
  if (!Tela->Abre(PkNota)) return 0;
  RecarregaConfiguracaoLoja();
  // The billing date is checked only when the form opens without an invoice. Opening a given one,
  // to look at it for instance, skips the check.
  if (PkNota == 0) VerificaDataFaturamento();
  ExibeModal(*Tela);
  // Read after the modal window closes and before the form is destroyed, which is why it is taken
  // from the form here and returned by value.
  return Tela->Barra().PkRetorno;
}
