// The outgoing invoice form's definition and the making of its datasets.
#include <memory>

#include "forms/faturamento/CadNotaFiscalSaida.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/DadosClienteNotaSaida.h"
#include "forms/faturamento/FiltroNFSaida.h"
#include "forms/faturamento/PainelEnderecoNota.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace CT = CamposTela;
namespace RNS = RegrasNotaSaida;
namespace RCN = RegrasCadNotaFiscalSaida;

namespace {

// A header lookup under the component name the invoice's routines use.
DefinicaoCampo LookupNota(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                          bool MesmaLinha = false) {
  // The common builder makes the lookup, and this helper adds the one thing the builder takes no
  // argument for, the component name. MesmaLinha defaults to false, so a lookup starts a new line
  // of the page unless the caller passes true.
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, false, MesmaLinha);
  // The name is what other parts of the definition refer to. The apportionment lookup built here
  // as DbLCBRateioAreas is the component named by the OnEnter and OnExit entries of .Eventos.
  // These are plain strings, so a name changed on one side still compiles and merely stops
  // matching.
  C.Nome = Nome;
  return C;
}
// Binds a field to the receivable title's row instead of the invoice's own record. The same row
// name goes to DetalhesApropriacao, to the Apropriacoes member and to ControleDaLinha in the
// constructor, so the string has to change in all of these together.
DefinicaoCampo Titulo(DefinicaoCampo Campo) { return CT::NaLinha("TitulosReceber", std::move(Campo)); }
// Money fields share this mask of nine whole digits and two decimals, so the largest amount it
// shows is 999.999.999,99. Inside .Abertura a local lambda of the same name hides this helper.
DefinicaoCampo Valor(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CT::Numero(Campo, Caption, "999.999.999,99", MesmaLinha);
}
// Weights take the same nine whole digits as money but three decimals, so 12,345 keeps its last
// digit here where the money mask has no place for it.
DefinicaoCampo Peso(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return CT::Numero(Campo, Caption, "999.999.999,999", MesmaLinha);
}

// Despite its name this serves fields of several kinds: masks, numbers, yes/no boxes, options and
// memo-sized texts alike pass through builders that take no component name. The field arrives by
// value, so naming it changes a copy and never a definition the caller still holds.
DefinicaoCampo TextoNota(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}

// The invoice a complementary invoice completes: of the origin series and the invoice's customer.
DefinicaoCampo NotaOrigem() {
  // The last argument puts this lookup on the line of the field before it, the origin series on
  // the "Complemento" tab, which is also the first value the list depends on.
  DefinicaoCampo C = LookupNota("FK_NFORGIGEMNFCOMPLEMNETAR", "NF Origem - NF Complementar", "NotaOrigemComplementar",
                                "DbLCBNFOrigem", true);
  // Each pair feeds one parameter of the lookup's query from a field of the invoice. The series is
  // FK_SERIENFORIGEM, the one of the invoice being completed, and not FK_SERIENOTA, the series of
  // the invoice on screen. FK_ENTIDADES comes from the header, so the customer and the origin
  // series together decide which invoices can be picked.
  C.ParametrosLookup = {{.Parametro = "iFK_SerieNota", .Campo = "FK_SERIENFORIGEM"},
                        {.Parametro = "iFK_Entidades", .Campo = "FK_ENTIDADES"}};
  return C;
}

}  // namespace

// Builds one address group that can be repeated for several rows. It stands between the two
// unnamed namespaces and so has external linkage, which lets other sources call it. Linha must be
// the name of an entry in .Linhas, such as EnderecoEntrega, while Painel is the suffix of the
// component names and Nome is the group's own name, so the three are not interchangeable.
DefinicaoGrupo PainelEndereco(const char* Nome, const char* Caption, const char* Linha, const std::string& Painel,
                              bool Obrigatorio, bool ComCnpj) {
  // The three panels use identical column names, CEP, ENDERECO, UF and so on. Two things keep them
  // apart: the row each field is bound to and the suffix on its component name. With Painel
  // "Entrega" the postal code becomes DbECCepEntrega and the state DbLCBUFEntrega. The lambda
  // holds Linha and Painel by reference, which is fine because it is used up before the function
  // returns.
  const auto No = [&](DefinicaoCampo C, const std::string& Prefixo, bool Requerido) {
    C.Nome = Prefixo + Painel;
    // Overrides whatever the builder decided, so the requirement depends on this argument alone.
    C.Obrigatorio = Requerido;
    return CT::NaLinha(Linha, std::move(C));
  };
  DefinicaoGrupo G{.Nome = Nome, .Caption = Caption};
  // Obrigatorio covers the whole panel except the complement, which passes a fixed false and stays
  // optional even for billing. Billing is built with true. Delivery and service are built with
  // false, so an invoice can be saved without them, and a half-filled one is not stopped by these
  // flags.
  G.Campos = {No(CT::Mascara("CEP", "CEP", 9, "99999-999"), "DbECCep", Obrigatorio),
              No(CT::Texto("ENDERECO", "Endereço", 40, true), "DbECEndereco", Obrigatorio),
              No(CT::Texto("NUMERO", "Número", 6, true), "DbECNumero", Obrigatorio),
              No(CT::Texto("COMPLEMENTO", "Complemento", 20), "DbECComplemento", false),
              No(CT::Texto("BAIRRO", "Bairro", 20, true), "DbECBairro", Obrigatorio),
              No(CT::Texto("CIDADE", "Cidade", 20, true), "DbECMunicipio", Obrigatorio),
              No(CT::Lookup("UF", "UF", "SiglasEstados"), "DbLCBUF", Obrigatorio),
              No(CT::Lookup("CODIGOMUNICIPIO", "Município", "MunicipiosCorreio", false, true), "DBLCBCodigoMunicipio",
                 Obrigatorio)};
  // The CNPJ does not go through the lambda above: its component name is fixed and carries no
  // panel suffix, and its requirement stays as the mask builder set it. Two panels built with
  // ComCnpj on one form would therefore share a component name. Here the delivery panel is the one
  // that asks for it.
  if (ComCnpj) {
    DefinicaoCampo Cnpj = CT::NaLinha(Linha, CT::Mascara("CNPJENTREGA", "CNPJ", 18, "99.999.999/9999-99", true));
    Cnpj.Nome = "DBECCnpjEntrega";
    G.Campos.push_back(std::move(Cnpj));
  }
  return G;
}

namespace {

// A field of the import declaration's row under its component name.
DefinicaoCampo DeclaracaoImportacao(DefinicaoCampo Campo, const char* Nome) {
  // Names the field and binds it to the declaration's row in one step. The binding matters because
  // NUMERO is also a column of the address rows. DESPESASADUANEIRAS sits on the same tab but is
  // built with TextoNota, so it is stored in the invoice itself and not in the declaration.
  Campo.Nome = Nome;
  return CT::NaLinha("DeclaracaoImportacao", std::move(Campo));
}

// Wraps a text for the .Calculados entries, whose functions return a TValor.
TValor TextoDe(std::string Texto) { return TValor::Texto(std::move(Texto)); }

// Function key codes run in sequence, so F12 is F1 plus 11; in the Windows numbering that is 0x70
// + 11 = 0x7B.
constexpr uint16_t TeclaF12 = Teclas::VK_F1 + 11;

// The definition's handlers receive the generic form and reach the invoice's own members through
// this cast. A cast to a reference cannot yield null: with a form of another class it throws
// std::bad_cast. That does not arise for forms made by .Fabrica, which creates exactly this class.
TCadNotaFiscalSaida& Nota(TTelaGenerica& Tela) { return dynamic_cast<TCadNotaFiscalSaida&>(Tela); }

// The customer data of the invoice shown.
void MostraDadosCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // The tests go from left to right, so emptiness is asked of an open dataset and the key is read
  // from an existing row. While the invoice is being edited the button does nothing and gives no
  // message.
  if (D.Active() && !D.IsEmpty() && !D.EmEdicao()) AbreDadosClienteNotaSaida(&Tela, D.FieldByName("PK").AsInteger());
}

// An incoming item picked to be given back: its invoice, the invoice to
// generate and what the return item takes from it.
TFieldDefs ItensNotasEntrada() {
  using FT = TFieldType;
  // This one list describes the buffer in two places, the .Memorias entry and the class's
  // CamposItensNotasEntrada, so both have the same layout. A field added here reaches both.
  TFieldDefs Campos;
  // Appends a run of fields that share a type and a size, in the order written. Size matters for
  // the strings, where it is the greatest length; the integer, float and date runs pass 0.
  const auto De = [&Campos](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) Campos.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  // Two of these keys are used by name elsewhere. CalcPkNotaEntrada is the buffer's index in
  // .Memorias, which keeps the rows of one incoming invoice together, and CalcPkItensNota is what
  // the BeforeDelete handler of cdsItensDevolvidos searches by. Renaming either means changing
  // those strings as well.
  De(FT::ftInteger, 0,
     {"CalcPkNotaEntrada", "CalcPkItensNota", "CalcFK_OpNotaFiscal", "CalcPkFornecedor", "CalcCodigoNota"});
  // The invoice's series, model and date stand beside the item's data because the buffer holds one
  // row per item and no separate header. Two items of one incoming invoice repeat them, so code
  // that builds a header must take them once per CalcPkNotaEntrada.
  De(FT::ftString, 3, {"CalcSerieNota"});
  De(FT::ftString, 2, {"CalcModeloNota"});
  De(FT::ftDate, 0, {"CalcDataEmissao"});
  De(FT::ftFloat, 0, {"CalcValorTotal"});
  // An NF-e key has 44 digits. Written in groups of four it has 11 groups and 10 dots between
  // them, 44 + 10 = 54, the same length as the masked key field of the referenced documents. A
  // size of 44 would cut a key held with its dots.
  De(FT::ftString, 54, {"CalcChaveNFe"});
  De(FT::ftInteger, 0, {"CalcTotalVolumes"});
  De(FT::ftString, 60, {"CalcEspecieVolume", "CalcMarcaVolume", "CalcNumeroVolume"});
  De(FT::ftFloat, 0, {"CalcPesoBruto", "CalcPesoLiquido"});
  De(FT::ftInteger, 0, {"CalcFK_GradeProduto"});
  De(FT::ftString, 500, {"CalcDescricaoProduto"});
  De(FT::ftString, 10, {"CalcClassificacaoIpi"});
  De(FT::ftFloat, 0, {"CalcQuantidade"});
  De(FT::ftInteger, 0, {"CalcFK_UnidadeMedida"});
  De(FT::ftFloat, 0, {"CalcValorUnitario", "CalcPercentualDesconto", "CalcValorDesconto"});
  De(FT::ftInteger, 0, {"CalcFK_SituacaoTributariaIcms", "CalcFK_SituacaoTributariaIpi", "CalcFK_EnquadramentoIpi"});
  De(FT::ftFloat, 0,
     {"CalcAliquotaIcms", "CalcReducaoIcms", "CalcAliquotaIpi", "CalcBaseIcmsSubstTrib", "CalcValorIcmsSubstTrib",
      "CalcAliquotaIcmsSubstTrib", "CalcReducaoIcmsSubstTrib", "CalcIvaSubstTrib"});
  De(FT::ftInteger, 0, {"CalcFK_OrigemMercadoria", "CalcFK_UnidadeTributavel"});
  // The taxable quantity and unit price are kept apart from CalcQuantidade and CalcValorUnitario,
  // as is their unit CalcFK_UnidadeTributavel. An item may be sold in one unit and taxed in
  // another, so neither pair can stand in for the other.
  De(FT::ftFloat, 0, {"CalcQuantidadeTributavel", "CalcValorUnitarioTributavel"});
  return Campos;
}

}  // namespace

// The whole form as data, which the constructor hands to TTelaGenerica. The explicit extern is
// needed because a const at namespace scope is otherwise private to its source file. Parts refer
// to each other by strings: a detail's .Pagina names a page, an event names a component or
// dataset. The initialisers must follow the members' declaration order. The object is filled at
// program start by calling helpers of other sources, so those helpers must not rely on globals
// that are themselves initialised at run time elsewhere.
extern const DefinicaoTela CadNotaFiscalSaida{
    .Classe = "TCadNotaFiscalSaida",
    .Caption = "Nota Fiscal de Saida",
    .Rotina = "AbreCadNotaFiscalSaida",
    .Argumentos = "chave, locação, tipo da nota de locação",
    .Modulo = "DMCadNotaSaida",
    .Provedor = "dspCadNotaSaida",
    .DataSet = "cdsNotaFiscalSaida",
    .Barra = {.Tabela = "NOTAFISCALSAIDA",
              .Generator = "G_NOTAFISCALSAIDA",
              .CampoChave = "CODIGONOTA",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelEmissaoNotaSaida",
              .CamposPesquisa = "CODIGONOTA|Código Nota;DATAEMISSAO|Emissão;NOMECLIENTES|Nome Cliente;"
                                "CodigoCliente|Código Cliente;CNPJCliente|CNPJ Cliente;"
                                "TOTALMERCADORIAS|Total Mercadorias;VALORSERVICO|Valor Serviço;TOTALICMS|Total Icms;"
                                "TOTALIPI|Total Ipi;TOTALNOTASAIDA|Total Nota;StatusNota|Status Nota;"
                                "NotaComplementar|Nota Complementar;DescricaoOpNota|Tipo de Nota;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CalcFaturados",
                .Tipo = TTipoCampo::Texto,
                .Nome = "DBECPedidos",
                .Tamanho = 2048,
                .TamanhoDigitado = 100,
                .Cores = [](const TClientDataSet& Linha) -> TCoresLinha {
                  // The colour comes from the same function and the same three fields as the text
                  // calculated for CalcFaturados in .Calculados, so the band's words and its
                  // colour always describe the same state. Change the arguments in both places or
                  // they drift apart.
                  const RNS::TFaixa F =
                      RNS::Faixa(Linha.FieldByName("STATUSNOTA").AsString(),
                                 Linha.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                                 Linha.FieldByName("PEDIDOSVENDA").AsString());
                  // A band may have no colour of its own; it then takes the button face colour and
                  // blends into the form.
                  return {.Cor = F.Cor ? *F.Cor : clBtnFace};
                }},
               LookupNota("FK_SERIENOTA", "Série", "SerieNotaProdutosAtiva", "DbLCBSerieNota"),
               {.Campo = "CODIGONOTA", .Caption = "Nº Nota", .Tipo = TTipoCampo::Numero, .Nome = "DBEDCodigoNota",
                .Digitos = 9, .MesmaLinha = true},
               {.Campo = "DATAEMISSAO", .Caption = "Emissão", .Tipo = TTipoCampo::Data, .Nome = "DBEDDataEmissao",
                .MesmaLinha = true},
               {.Campo = "DATASAIDA", .Caption = "Saída", .Tipo = TTipoCampo::Data, .Nome = "DBEDDataSaida",
                .MesmaLinha = true},
               TextoNota(CT::Mascara("HORASAIDA", "Hora", 5, "99:99", true), "DBEDHoraSaida"),
               CT::Texto("CalcNfeTransitidaLiteral", "NF-e", 15, true),
               CT::Texto("CalcFormaEmissaoNFeLiteral", "Emissão NF-e", 50, true, 20),
               LookupNota("FK_OPNOTAFISCAL", "Operação", "OpNotaFiscalSaida", "DbLCBOpNotaFiscal"),
               LookupNota("FK_ENTIDADES", "Cliente", "ClientesNotaSaida", "DbLCBCliente", true)},
    .Paginas = {{.Nome = "TSPrincipal",
                 .Caption = "Nota Fiscal",
                 .Campos = {LookupNota("FK_TABELAPRECOVENDA", "Tabela Preço", "TabelaPrecoVendaAtiva",
                                       "DBLCBTabelaPreco"),
                            LookupNota("FK_TIPOCALCULOICMS", "Cálculo ICMS", "TipoCalculoIcms",
                                       "DBLCBTipoCalculoIcms", true),
                            LookupNota("FK_INTEGRADORMARKETPLACE", "Intermediador", "IntegradorMarketplace",
                                       "DBLCBIntegradorMarketplace"),
                            CT::Opcoes("ENTRADASAIDA", "Nota de", {{"Entrada", "E"}, {"Saída", "S"}}, false, true),
                            CT::Texto("PEDIDOCLIENTE", "Pedido Cliente", 20),
                            TextoNota(CT::SimNao("SERVICONOMUNICIPIO", "Serv.no Munic.", true),
                                      "DbCBServicoNoMunicipio"),
                            TextoNota(CT::Numero("PERCENTUALISS", "% ISS", "999,99", true), "DbENPercentualISS"),
                            TextoNota(CT::SimNao("FRETESEGURODESPACESSBASEIPI", "Frete/Seguro/Desp. na Base do IPI"),
                                      "DBCBOutrasDespBaseIpi"),
                            CT::SimNao("INIBELCTOESTOQUE", "Não Lança Estoque", true)}},
                {.Nome = "TSItens", .Caption = "Itens"},
                {.Nome = "TSTransporte",
                 .Caption = "Transporte",
                 .Campos = {LookupNota("FK_TIPOFRETE", "Frete", "TipoFrete", "DBLCBTipoFrete"),
                            LookupNota("FK_ENTIDADETRANSPORTADORA", "Transportadora", "Transportadoras",
                                       "DbLCBTransportadora", true),
                            CT::Maiusculo("PLACAVEICULO", "Placa", 8),
                            LookupNota("UFPLACAVEICULO", "UF", "SiglasEstados", "DbLCBUFVeiculo", true),
                            CT::Texto("RNTCVEICULO", "RNTC", 20, true),
                            CT::Maiusculo("PLACAREBOQUE", "Placa Reboque", 8),
                            LookupNota("UFPLACAREBOQUE", "UF", "SiglasEstados", "DBLCBUFReboque", true),
                            CT::Texto("RNTCREBOQUE", "RNTC", 20, true),
                            {.Campo = "TOTALVOLUMES", .Caption = "Volumes", .Tipo = TTipoCampo::Numero, .Digitos = 6},
                            CT::Texto("ESPECIECOMPLEMENTO", "Espécie", 60, true, 20),
                            CT::Texto("MARCACOMPLEMENTO", "Marca", 60, true, 20),
                            CT::Texto("NUMEROCOMPLEMENTO", "Numeração", 60, true, 20),
                            Peso("TOTALPESOBRUTO", "Peso Bruto"),
                            Peso("TOTALPESOLIQUIDO", "Peso Líquido", true),
                            TextoNota(Valor("VALORFRETE", "Frete"), "DbENValorFrete"),
                            TextoNota(Valor("VALORSEGURO", "Seguro", true), "DbENValorSeguro")}},
                {.Nome = "TSEnderecos",
                 .Caption = "Endereços",
                 .Grupos = {PainelEndereco("PEnderecoFatura", "Faturamento", "EnderecoFaturamento", "Faturamento",
                                           true, false),
                            PainelEndereco("PEnderecoEntrega", "Entrega / Retirada", "EnderecoEntrega", "Entrega",
                                           false, true),
                            PainelEndereco("Panel1", "Prestação de Serviço", "EnderecoServico", "Servico", false,
                                           false)},
                 .Botoes = {{"BtnSelEndFaturamento", "Seleciona"},
                            {"BtnSelEndEntrega", "Seleciona"},
                            {"BtnSelEndServico", "Seleciona"}}},
                {.Nome = "TSTotais",
                 .Caption = "Totais",
                 .Campos = {Valor("TOTALMERCADORIAS", "Mercadorias"), Valor("BASEICMS", "Base ICMS"), Valor("TOTALICMS", "ICMS", true),
                            Valor("BASEICMSSUBSTTRIB", "Base ICMS ST", true),
                            Valor("VALORICMSSUBSTTRIB", "ICMS ST", true), Valor("BASEIPI", "Base IPI"),
                            Valor("TOTALIPI", "IPI", true), Valor("VALORSERVICO", "Serviços", true),
                            Valor("VALORISS", "ISS", true), Valor("BASEINSS", "Base INSS"),
                            Valor("VALORINSS", "INSS", true), Valor("BASEIR", "Base IR", true),
                            Valor("VALORIRRETIDO", "IR", true), Valor("VALORPISRETIDO", "PIS Retido"),
                            Valor("VALORCOFINSRETIDO", "COFINS Retido", true), Valor("VALORCSLL", "CSLL", true),
                            Valor("VALOROUTROSIMPSERV", "Total Retido", true), Valor("VALORTOTALDESCONTO", "Desconto"),
                            Valor("VALORTOTALIMPOSTOS", "Total Impostos", true),
                            Valor("TOTALNOTASAIDA", "Total da Nota", true)},
                 .Botoes = {{"BtnTotalizaNota", "Totaliza Valores da Nota"},
                            {"BtnRecalculaImpostos", "Recalcula Impostos"},
                            {"BitBtn1", "Recalcula Valores Proporcionais"}}},
                {.Nome = "TSComplemento",
                 .Caption = "Complemento",
                 .Campos = {TextoNota(CT::Numero("PERCPRIMEIRODESCONT", "% Desconto 1", "999,9999"),
                                      "DBENPercDesconto1"),
                            TextoNota(Valor("VALORPRIMEIRODESC", "Desconto 1", true), "DBENValorDesconto1"),
                            TextoNota(CT::Numero("PERCSEGUNDODESCONTO", "% Desconto 2", "999,9999"),
                                      "DBENPercDesconto2"),
                            TextoNota(Valor("VALORSEGUNDODESCONT", "Desconto 2", true), "DBENValorDesconto2"),
                            TextoNota(Valor("VALORDESPACESSORIA", "Desp. Acessórias"), "DBENValorDespAcessoria"),
                            LookupNota("FK_SERIENFORIGEM", "Série Origem", "SerieNotaOrigem", "DBLCBSerieNFOrigem"),
                            NotaOrigem()},
                 .Grupos = {{.Nome = "GrpCompraGovernamental",
                             .Caption = "Compra Governamental",
                             .Campos = {{.Campo = "ENTEGOVERNAMENTAL", .Caption = "Ente", .Tipo = TTipoCampo::Lista,
                                         .Nome = "DBCBEnteGovernamental", .TamanhoDigitado = 20,
                                         .ItensFixos = {"1 - União", "2 - Estados", "3 - Distrito Federal",
                                                        "4 - Municípios"}},
                                        TextoNota(CT::Numero("PERCREDUTORCOMPRAGOV", "% Redutor", "999,9999", true),
                                                  "DBENPercRedutorCompraGov"),
                                        {.Campo = "OPERACAOGOVERNAMENTAL", .Caption = "Operação",
                                         .Tipo = TTipoCampo::Lista, .Nome = "DBCBOperacaoGovernamental",
                                         .TamanhoDigitado = 28,
                                         .ItensFixos = {"1 - Fornecimento", "2 - Recebimento do Pagamento"},
                                         .MesmaLinha = true}}}}},
                {.Nome = "TSFinanceiro",
                 .Caption = "Financeiro",
                 .Campos = CamposTituloReceber(),
                 .Botoes = {{"BtnParcelas", "Parcelas"},
                            {"BtnEmiteDuplicatas", "Duplicatas"},
                            {"BtnEmiteBoletos", "Boletos"},
                            {"BtnRecebimento", "Recebimento"}}},
                PaginaApropriacao("TSApropClassFinanceira", "Aprop. Classif.Financeira", "UtilizaClassFinanceira"),
                PaginaApropriacao("TSApropAreas", "Aprop. Áreas", "UtilizaRateioAreas",
                                  {Titulo(LookupNota("FK_RATEIOAREASEMPRESA", "Tabela de Rateio",
                                                     "RateioAreasEmpresa", "DbLCBRateioAreas"))}),
                PaginaApropriacao("TSApropCentroCusto", "Aprop. Centro de Custo", "UtilizaRateioCentroCusto",
                                  {Titulo(LookupNota("FK_RATEIOCENTROCUSTO", "Tabela de Rateio",
                                                     "RateioCentroCusto", "DbLCBRateioCentroCusto"))}),
                PaginaVendedoresNota(),
                {.Nome = "TSNFsReferenciadas",
                 .Caption = "Notas Referenciadas",
                 .Botoes = {{"BtnConsultaNFe", "Consulta NFe"}}},
                {.Nome = "TSMensagens",
                 .Caption = "Mensagens",
                 .Campos = {LookupNota("FK_MENSAGEMCALCULADA", "Mensagem Calculada", "MensagemCalculadaNota",
                                       "DBLCBMensagemCalculada"),
                            CT::Memo("MENSAGEMFISCAL", "Mensagem Fiscal", 8192, 60),
                            CT::Memo("MENSAGEMADICIONAL", "Mensagem Adicional", 8192, 60)}},
                {.Nome = "TSNFe",
                 .Caption = "NF-e",
                 .Campos = {TextoNota(CT::Texto("CHAVENFE", "Chave NF-e", 44), "DBECChaveNFe")},
                 .Botoes = {{"BtnCopiaChaveNFe", "Copiar Chave da NF-e"},
                            {"BtnEmailNFe", "Enviar NF-e por Email"},
                            {"BtnCartaCorrecao", "Carta Correção"},
                            {"BtnAbreCartaCorrecao", "Abre Carta"}}},
                {.Nome = "TSExportacao",
                 .Caption = "Exportação",
                 .Campos = {LookupNota("EXPORTACAOUFEMBARQUE", "UF Embarque", "SiglasEstados", "DBLCBUfLocalEmbarque"),
                            CT::Texto("EXPORTACAOLOCALEMBARQUE", "Local Embarque", 60, true, 30),
                            LookupNota("EXPORTACAOUFSAIDA", "UF Saída do País", "SiglasEstados", "DBLCBUFlSaidaPais"),
                            CT::Texto("EXPORTACAOLOCALSAIDA", "Local Saída", 60, true, 30),
                            CT::Texto("EXPORTACAOLOCALDESPACHO", "Local Despacho", 60, false, 30)}},
                {.Nome = "TSDI",
                 .Caption = "D.I.",
                 .Campos = {DeclaracaoImportacao(CT::Texto("NUMERO", "Número DI / DIRE", 15), "DBECNumeroDI"),
                            DeclaracaoImportacao(CT::Data("DATA", "Data DI", true), "DBEDDataDI"),
                            DeclaracaoImportacao(CT::Opcoes("COMPLETASIMPLIFICADA", "Tipo da Importação",
                                                            {{"Completa", "C"}, {"Simplificada", "S"}}, false, true),
                                                 "DBRGCompletaSimplificada"),
                            DeclaracaoImportacao(CT::Texto("LOCALDESEMBARACO", "Local Desembaraço", 60, false, 40),
                                                 "DBECLocalDesembaraco"),
                            DeclaracaoImportacao(CT::Lookup("UFDESEMBARACO", "UF", "SiglasEstados", false, true),
                                                 "DBLCBUFDesembaraco"),
                            DeclaracaoImportacao(CT::Data("DATADESEMBARACO", "Data Desembaraço", true),
                                                 "DBEDDataDesembaraco"),
                            DeclaracaoImportacao(CT::Lookup("FK_VIATRANSPORTE", "Via Transporte", "ViaTransporte"),
                                                 "DBLCBViaTransporte"),
                            DeclaracaoImportacao(Valor("VALORAFRMM", "Valor AFRMM", true), "DBENValorAFRMM"),
                            DeclaracaoImportacao(CT::Lookup("FK_FORMAIMPORTACAO", "Forma Importação", "FormaImportacao"),
                                                 "DBLCBFormaImportacao"),
                            DeclaracaoImportacao(CT::Mascara("CNPJTERCEIRO", "CNPJ Adquirente", 18,
                                                             "99.999.999/9999-99", true),
                                                 "DBECCnpjTerceiro"),
                            DeclaracaoImportacao(CT::Lookup("UFTERCEIRO", "UF Adquirente", "SiglasEstados", false, true),
                                                 "DBLCBUFTerceiro"),
                            TextoNota(Valor("DESPESASADUANEIRAS", "Despesas Aduaneiras"), "DBENDespAduaneiras")}}},
    .Colunas = {{.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "CODSERIENOTA", .Titulo = "Série", .Largura = 5},
                {.Campo = "CODIGONOTA", .Titulo = "Nº Nota", .Largura = 9},
                {.Campo = "NOMECLIENTES", .Titulo = "Nome Cliente", .Largura = 40},
                {.Campo = "TOTALNOTASAIDA", .Titulo = "Valor Nota Fiscal", .Largura = 14},
                {.Campo = "NOTACOMPLEMENTAR", .Titulo = "Compl.", .Largura = 6},
                {.Campo = "STATUSNOTA", .Titulo = "Status", .Largura = 6}},
    .Detalhes = DetalhesApropriacao({DetalheVendedoresNota(),
                 {.Nome = "NFsRefManual",
                  .Caption = "Documentos Referenciados",
                  .DataSet = "cdsNFsRefManual",
                  .CampoAninhado = "QNFRefManual",
                  .Pagina = "TSNFsReferenciadas",
                  .CampoChave = "NUMERONOTA",
                  .Campos = {TextoNota(CT::Opcoes("NOTACUPOM", "Documento", {{"Nota", "N"}, {"Cupom", "C"}}),
                                       "DBRGDocumento"),
                             TextoNota(CT::Mascara("CHAVENFE", "Chave NF-e", 54,
                                                   "9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999", true),
                                       "DBECChaveNFeRef"),
                             TextoNota(CT::Texto("MODELONF", "Modelo", 3), "DBECModeloNF"),
                             TextoNota(CT::Texto("SERIENF", "Série", 3, true), "DbECSerieNota"),
                             CT::Obrigatorio({.Campo = "NUMERONOTA", .Caption = "Número", .Tipo = TTipoCampo::Numero,
                                              .Nome = "DBENNFReferenciada", .Digitos = 9, .MesmaLinha = true}),
                             CT::Obrigatorio(TextoNota(CT::Data("DATAEMISSAO", "Emissão", true), "DbEDDataEmissaoNFRef")),
                             TextoNota(CT::Numero("VALORTOTALNOTA", "Valor", "999.999.999,99", true), "DBENValorNFRef"),
                             CT::Obrigatorio(TextoNota(CT::Texto("NUMEROECF", "Nº ECF", 20, true), "DBECNumeroECF")),
                             TextoNota(CT::Lookup("FK_ENTIDADES", "Emitente", "Entidades", true), "DBLCBEntidadesNFRef")},
                  .Colunas = {{.Campo = "NOTACUPOM", .Titulo = "Tipo", .Largura = 4},
                              {.Campo = "CHAVENFE", .Titulo = "Chave NF-e", .Largura = 46},
                              {.Campo = "NUMERONOTA", .Titulo = "Número", .Largura = 9},
                              {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10}}},
                 DetalheParcelasReceber("TSFinanceiro")},
                                     "TitulosReceber"),
    .Linhas = {LinhaTituloReceber(),
               {.Nome = "EnderecoFaturamento",
                .DataSet = "cdsEnderecoFaturamento",
                .CampoAninhado = "QEnderecosFaturamento",
                .CriaAoDigitar = true},
               {.Nome = "EnderecoEntrega",
                .DataSet = "cdsEnderecoEntrega",
                .CampoAninhado = "QEnderecoEntrega",
                .CriaAoDigitar = true},
               {.Nome = "EnderecoServico",
                .DataSet = "cdsEnderecoServico",
                .CampoAninhado = "QEnderecoServico",
                .CriaAoDigitar = true},
               {.Nome = "DeclaracaoImportacao",
                .DataSet = "cdsDeclaracaoImportacao",
                .CampoAninhado = "QDeclaracaoImportacao",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnEstoque", "Estoque"}, {"BtnGeraNota", "Gera Nota"}, {"BtnDadosCliente", "Dados Cliente"},
               {"BtnNFe", "NF-e"}, {"BtnTributacao", "Tributação"}},
    .Eventos = TApropriacoesTitulo::ComEventos(TTituloReceberNota::ComEventos({{"cdsNotaFiscalSaida", "BeforeOpen", RCN::AtribuiParametros},
                {"cdsNotaFiscalSaida", "AfterInsert", RCN::NovaNota},
                {"cdsNFsRefManual", "AfterInsert",
                 [](TTelaGenerica& Tela) { Nota(Tela).cdsNFsRefManual().FieldByName("NOTACUPOM").SetAsString("N"); }},
                {"DbLCBRateioAreas", "OnEnter", [](TTelaGenerica& Tela) { Nota(Tela).Apropriacoes.EntraRateioAreas(); }},
                {"DbLCBRateioAreas", "OnExit", [](TTelaGenerica& Tela) { Nota(Tela).Apropriacoes.SaiRateioAreas(); }},
                {"BtnParcelas", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).TituloReceber.AbreParcelasTitulo(); }},
                {"BtnEmiteDuplicatas", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnEmiteDuplicatasClick(); }},
                {"BtnEmiteBoletos", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnEmiteBoletosClick(); }},
                {"BtnRecebimento", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnRecebimentoClick(); }},
                {"BitBtn1", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).RateiaValoresProporcionais(); }},
                {"BtnConsultaNFe", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnConsultaNFeClick(); }},
                {"BtnCopiaChaveNFe", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnCopiaChaveNFeClick(); }},
                {"BtnEmailNFe", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).BtnEmailNFeClick(); }},
                {"BtnCartaCorrecao", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).AbreCartaCorrecao(true); }},
                {"BtnAbreCartaCorrecao", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).AbreCartaCorrecao(false); }},
                {"BtnTotalizaNota", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).TotalizaNota(false, false, false); }},
                {"BtnRecalculaImpostos", "OnClick",
                 [](TTelaGenerica& Tela) { Nota(Tela).TotalizaNota(true, false, true); }},
                {"BtnInclue", "OnClick", RCN::IniciaInclusao},
                {"BtnAltera", "OnClick", RCN::ConfereAlteracao},
                {"BtnExclue", "OnClick", RCN::ConfereExclusao},
                {"BtnGrava", "OnClick", RCN::ConfereGravacao},
                {"BtnGrava", "BeforePost", RCN::AntesDeGravar},
                {"BtnGrava", "OnAfterClick", RCN::DepoisDeGravar},
                {"BtnCancela", "OnClick", RCN::IniciaCancelamento},
                {"BtnEstoque", "OnClick", RCN::ConsultaEstoque},
                {"BtnGeraNota", "OnClick", RCN::GeraNota},
                {"BtnNFe", "OnClick", RCN::EmiteNFe},
                {"BtnDadosCliente", "OnClick", MostraDadosCliente},
                {"BtnTributacao", "OnClick", [](TTelaGenerica& Tela) { Nota(Tela).CalculaTributosItem(); }},
                {"BtnCancela", "OnAfterClick", RCN::TerminaCancelamento},
                {"TCadNotaFiscalSaida", "OnShow", RCN::AplicaConfiguracoes},
                {.Componente = "TCadNotaFiscalSaida", .Evento = "OnKeyDown", .Executa = RCN::PressionaEstoque,
                 .Tecla = TeclaF12}},
                                                 [](TTelaGenerica& Tela) -> TTituloReceberNota& {
                                                   // The definition is a constant that exists before
                                                   // any form does, so it cannot point at a form's
                                                   // title object. Instead it carries this function,
                                                   // which finds the object from the form it is given.
                                                   // Two forms open together thus each reach their own
                                                   // TituloReceber.
                                                   return Nota(Tela).TituloReceber;
                                                 }),
                                                 [](TTelaGenerica& Tela) -> TApropriacoesTitulo& {
                                                   // The same arrangement for the outer wrapper, which
                                                   // takes the event list already wrapped for the title
                                                   // and adds to it a way to reach the form's
                                                   // apportionments.
                                                   return Nota(Tela).Apropriacoes;
                                                 }),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadNotaFiscalSaida(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // Reads an argument by position and gives 0 for one that was not passed, so callers may send
      // a shorter list. {120} opens key 120 with rental 0. {0, 57, 2} gives key 0, rental 57 and
      // "RETORNO". The kind is "REMESSA" for a third value of 1 and equally for 0, an absent one
      // or any number other than 2, so it carries meaning only together with a rental.
      const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
      // The rental form passes 1 for a shipment and 2 for a return.
      return AbreCadNotaFiscalSaida(Dono, Valor(0), Valor(1), Valor(2) == 2 ? "RETORNO" : "REMESSA");
    },
    .Calculados = {{.Campo = "CalcFaturados",
                    .Tamanho = 2048,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          // Takes the text half of the band; the colour half is taken by the
                          // .Cores function of the same field. Both the field and this entry are
                          // sized 2048, and the two sizes should move together.
                          return TextoDe(RNS::Faixa(Linha.FieldByName("STATUSNOTA").AsString(),
                                                    Linha.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(),
                                                    Linha.FieldByName("PEDIDOSVENDA").AsString())
                                             .Texto);
                        }},
                   {.Campo = "CalcNfeTransitidaLiteral",
                    .Tamanho = 15,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          // Calculated from the stored status for each row, so nothing extra is
                          // saved with the invoice and the words follow STATUSNOTA whenever it
                          // changes. The constructor locks the control, since there is no column
                          // to type into.
                          return TextoDe(RNS::LiteralStatusNFe(Linha.FieldByName("STATUSNOTA").AsString()));
                        }},
                   {.Campo = "CalcFormaEmissaoNFeLiteral",
                    .Tamanho = 50,
                    .Calcula =
                        [](const TClientDataSet& Linha) {
                          return TextoDe(RNS::LiteralFormaEmissaoNFe(Linha.FieldByName("FORMAEMISSAONFE").AsInteger()));
                        }}},
    // The incoming items picked to be given back, one row each.
    .Memorias = {{.DataSet = "cdsItensNotasEntrada", .Campos = ItensNotasEntrada(), .Indice = "CalcPkNotaEntrada"}},
};

// Lets other sources have the buffer's layout, which they cannot get from the function itself
// because that one is private to this source by its unnamed namespace.
TFieldDefs TCadNotaFiscalSaida::CamposItensNotasEntrada() { return ItensNotasEntrada(); }

// The base is built first, from the definition, so Linha can already find the declaration's row;
// its result is used without a test, so the name must stay equal to the one in .Linhas. The
// callbacks capture the form and run later, when they read the invoice as it is then and not as it
// was at creation. Members are initialised in the order the class declares them, not the order
// written here, and TituloReceber receives Apropriacoes.
TCadNotaFiscalSaida::TCadNotaFiscalSaida(TComponent* Dono)
    : TTelaGenerica(Dono, CadNotaFiscalSaida),
      cdsDeclaracaoImportacao(Linha("DeclaracaoImportacao")->DataSet),
      Apropriacoes(*this, "TitulosReceber", "C", [this] { EditaTituloReceber(); }),
      TituloReceber(*this, Apropriacoes,
                    {.ValorFinanciado = [this] { return ValorFinanciadoNota(); },
                     .GeraFinanceiro = [this] { return NotaGeraFinanceiro(); },
                     .HistoricoOperacao = [this] { return static_cast<int>(NumeroOperacao("FK_HISTORICO")); }}),
      VendedoresNota(*this, {.Itens = cdsItensNotaFiscalSaida,
                             .ItensPorVendedor = cdsItensPorVendedor,
                             .ItensTemp = cdsItensNFTemp,
                             .PaginaVendedorUnico = "TSComplemento"}) {
  // Lists the invoices by series first and number second, because numbers repeat between series.
  DataSet().SetIndexFieldNames("CODSERIENOTA;CODIGONOTA");
  DataSet().RetentaApplyUpdates = true;
  cdsItensNotaFiscalSaida.SetIndexFieldNames("CODITEM");
  // Rows whose product key is 0 are hidden, not deleted. A walk, a count or a search over this
  // dataset passes them by, so code that must see them has to lift the filter and put it back.
  cdsItensNotaFiscalSaida.SetFilter("FK_GRADEPRODUTOS <> 0");
  cdsItensNotaFiscalSaida.SetFiltered(true);
  // The two extra columns are added while the form is being built, before the invoice is opened
  // and LigaAninhados connects the nested datasets. The percentage is a float and the labour value
  // a BCD with two decimals, since it is money.
  cdsItensNotaFiscalSaida.CriaCampo("CalcPercMatPrimaBenef", TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  cdsItensNotaFiscalSaida.CriaCampo("CalcValorMaoObraBenef", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2);
  // The handler ignores its argument because CalculaCamposItem takes none and works on the items'
  // current row. It can run very often, whenever a row is recalculated, so what it calls should
  // not move that dataset or open dialogs.
  cdsItensNotaFiscalSaida.OnCalcFields = [this](TClientDataSet&) { CalculaCamposItem(); };
  cdsMovtoLoteProduto.SetIndexFieldNames("Numero");
  cdsMovtoNumeroSerie.SetIndexFieldNames("NumeroSerie");
  cdsItensPorVendedor.SetIndexFieldNames("CODITEM");
  cdsParcelasReceber().SetIndexFieldNames("NUMERODAPARCELA");
  // TituloReceber was built with a reference to Apropriacoes, so the apportionments are connected
  // before the title that uses them.
  Apropriacoes.Liga();
  TituloReceber.Liga();
  cdsCartaCorrecao.SetIndexFieldNames("NUMEROSEQUENCIACCE");
  cdsVendedores().SetIndexFieldNames("CODIGOVENDEDOR");
  // The sum of the batch rows' quantities, kept by the dataset itself: batches of 4 and 6 give 10.
  // It can be compared with the item's quantity without walking the rows and losing the current
  // position.
  cdsMovtoLoteProduto.CriaAgregado("CalcQtdeTotalLancada", {TFuncaoAgregado::Soma, "QUANTIDADE", ""});
  // Serial numbers are counted instead of summed, because each row stands for one unit. Three rows
  // give 3, whatever their numbers are, and so the count needs no field name.
  cdsMovtoNumeroSerie.CriaAgregado("CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
  // Gives a dataset a handler that draws the new row's key as soon as the row is inserted, not at
  // saving, so other rows can refer to it beforehand. It assigns AfterInsert and therefore
  // replaces a handler set earlier on the same dataset. The generator's name is captured as a bare
  // pointer, so pass a string literal or something else that outlives the dataset.
  const auto ChaveDoGenerator = [](TKvClientDataSet& D, const char* Generator) {
    D.AfterInsert = [Generator](TClientDataSet& Linha) {
      Linha.FieldByName("PK").SetAsInteger(LeGenerator(Generator));
    };
  };
  // Items ask ChaveNovoItem for their key instead of using the helper above. An invoice generated
  // from orders has a reserve of keys from G_ITENSNOTAFISCALSAIDA, held in TLeiturasGeracao, and a
  // fixed read of the generator at this point would go around it.
  cdsItensNotaFiscalSaida.AfterInsert = [this](TClientDataSet& Linha) {
    Linha.FieldByName("PK").SetAsInteger(ChaveNovoItem());
  };
  ChaveDoGenerator(cdsItensPorVendedor, "G_ITENSVENDEDORNOTA");
  // A returned item's row leaves with its buffered incoming item.
  cdsItensDevolvidos.BeforeDelete = [this](TClientDataSet& Linha) {
    TKvClientDataSet& Entrada = cdsItensNotasEntrada();
    // ExcluiItemEntradaDevolvido is the switch for code that removes returned rows but wants the
    // incoming items kept: set to false, the deletion goes on and the buffer is left alone. A
    // closed buffer is also passed over, since it cannot be searched.
    if (!ExcluiItemEntradaDevolvido || !Entrada.Active()) return;
    // Matches the returned row's FK_ITENSNOTAENTRADA with the buffer's CalcPkItensNota. This has
    // to happen before the deletion, while the row still has its key to read. If no match is
    // found, nothing leaves the buffer and the returned row is deleted all the same. The buffer's
    // current row moves as a result of the search.
    if (Entrada.Locate("CalcPkItensNota", {Linha.FieldByName("FK_ITENSNOTAENTRADA").Value()}, 0)) Entrada.Delete();
  };

  // The parent connection is set when the client data module exists. Without it the form can still
  // be built, with these two connections left without a parent; the datasets tied to them are
  // merely configured here, not opened.
  if (TDMClient* Cliente = DMClient()) {
    ShcProcedures.ParentConnection = &Cliente->SCGeralLoja;
    ShCMensagemPadrao.ParentConnection = &Cliente->SCGeralLoja;
  }
  ShcProcedures.ChildName = "DMProcedures";
  ShCMensagemPadrao.ChildName = "DMCadMensagemPadrao";
  // Pairs a dataset with its connection and its provider and does not open it. Provider names are
  // plain strings resolved when the dataset is used, so a wrong one is not noticed here. The
  // dataset keeps the connection's address, so the connection must live at least as long.
  const auto Liga = [](TKvClientDataSet& D, TKvSharedConnection& Conexao, const char* Provedor) {
    D.RemoteServer = &Conexao;
    D.ProviderName = Provedor;
  };
  // This first group uses the form's own connection, for the server module the definition names,
  // DMCadNotaSaida. A provider added to another server module must be tied to that module's
  // connection instead.
  Liga(cdsAutenticacaoDigital, Modulo(), "dspAutenticacaoDigital");
  Liga(cdsMudaStatusPedido, Modulo(), "dspStatusPedidoNotaSaida");
  Liga(cdsSetaTituloVendedorNF, Modulo(), "dspSetaTituloVendedorNF");
  Liga(cdsAjustaItensVendedorNota, Modulo(), "dspAjustaItensVendedorNota");
  // Dataset and provider names do not always mirror each other: cdsLotesComSaldoProduto uses
  // dspLotesProdutoComSaldo, and further down cdsConverteUnidadeMedida uses
  // dspConverteUnidadeEstoque. Copy the provider's name, do not derive it.
  Liga(cdsLotesComSaldoProduto, Modulo(), "dspLotesProdutoComSaldo");
  Liga(cdsLotesProdutoNota, Modulo(), "dspLotesProdutoNota");
  Liga(cdsSerieNF, Modulo(), "dspSerieNF");
  // From here on the queries go through ShcProcedures, whose child module is DMProcedures. They
  // serve prices, stock balances, earlier withholdings and addresses, and not the invoice's own
  // records.
  Liga(cdsPrecoVendaProduto, ShcProcedures, "dspPrecoVendaProduto");
  Liga(cdsSaldoEstoqueProduto, ShcProcedures, "dspSaldoEstoqueProduto");
  Liga(cdsRetencoesAnterioresNFS, ShcProcedures, "dspRetencoesAnterioresNFS");
  Liga(cdsAliquotaIcmsSimples, ShcProcedures, "dspAliquotaIcmsSimples");
  Liga(cdsLeEnderecosEntidade, ShcProcedures, "dspLeEnderecosEntidade");
  Liga(cdsInformacoesProdutoNF, ShcProcedures, "dspInformacoesProdutoNF");
  Liga(cdsConverteUnidadeMedida, ShcProcedures, "dspConverteUnidadeEstoque");
  Liga(cdsMensagemPadrao, ShCMensagemPadrao, "dspCadMensagemPadrao");
  cdsMensagemPadrao.SetIndexFieldNames("CodigoMensagem");

  // Keeps the handler already installed, so that the new one adds to it. Assigning without this
  // copy would drop whatever the earlier handler does at opening.
  auto Abertura = DataSet().AfterOpen;
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    // The earlier handler may be empty, hence the test. It runs first, and the nested datasets are
    // connected after it. This repeats at each opening, so LigaAninhados must bear being called
    // more than once.
    if (Abertura) Abertura(D);
    LigaAninhados();
  };
  // These controls show what the program works out: the three calculated texts, the invoice's
  // number and access key, the ISS rate, the withheld taxes and the discount and tax totals. Other
  // totals of the same tab, such as BASEICMS and TOTALNOTASAIDA, are not in the list and this loop
  // leaves them as they were. Controls are found by field name, so a field renamed in the
  // definition has to be renamed here.
  for (const char* Campo : {"CalcFaturados", "CalcNfeTransitidaLiteral", "CalcFormaEmissaoNFeLiteral", "CODIGONOTA",
                            "CHAVENFE", "PERCENTUALISS", "BASEINSS", "VALORINSS", "BASEIR", "VALORIRRETIDO", "VALORPISRETIDO",
                            "VALORCOFINSRETIDO", "VALORCSLL", "VALOROUTROSIMPSERV", "VALORTOTALDESCONTO",
                            "VALORTOTALIMPOSTOS"})
    HabilitaEdicao(ControleDoCampo(Campo), false);
  // The title's two values belong to the TitulosReceber row, not to the invoice's record, so their
  // controls are sought through the row.
  for (const char* Campo : {"VALORORIGINAL", "VALORTOTAL"}) HabilitaEdicao(ControleDaLinha("TitulosReceber", Campo), false);

  // The cast reaches BeforeCommit, a hook of the concrete button class. Its result is used at
  // once, so the toolbar's save button must be a TBtnGrava; the delete and filter buttons below
  // rely on their classes in the same way.
  auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
  Grava->BeforeCommit = [this](TComponent*) { RCN::AntesDoCommit(*this); };
  auto* Exclue = dynamic_cast<TBtnExclue*>(Barra().BotaoExclue());
  // Deleting has a hook of its own because the work around it differs from that of a save. As with
  // the save, it runs before the transaction is confirmed, so what it changes stands or falls with
  // the deletion.
  Exclue->BeforeCommit = [this](TComponent*) { RCN::AntesDoCommitExclusao(*this); };
  auto* Filtro = dynamic_cast<TBtnFiltro*>(Barra().BotaoFiltro());
  // The answer returns through the reference parameter. It needs nothing from the form, so nothing
  // is captured.
  Filtro->OnTemFiltro = [](TComponent*, bool& Filtrado) { Filtrado = RCN::TemFiltro(); };
  // The button's pointer is captured and FiltroAtivo is read at the moment of the click, so the
  // dialog gets the state of that moment. What the dialog returns goes into Alterado, by which the
  // button learns whether the filter changed.
  Filtro->OnSelecionaFiltro = [this, Filtro](TComponent*, bool& Alterado) {
    Alterado = AbreFiltroNFSaida(this, Filtro->FiltroAtivo);
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  // The toolbar's earlier handler runs first and the invoice's rules after it, so a control that
  // both of them set ends as the rules leave it. Swapping the two calls would let the general
  // handling undo the invoice's.
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    RCN::ModoEdicao(*this);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  // The counterpart for the return to consultation, chained in the same order and for the same
  // reason. A control that ModoEdicao changes should have its state settled again in ModoConsulta.
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    RCN::ModoConsulta(*this);
  };
  LigaTotais();
  // The definition declares the page TSItens with a name and a caption alone, without fields,
  // buttons or groups, so what it shows has to be made in code.
  CriaItens();
  LigaNatureza();
  // A generated invoice being inserted keeps the rows' percentages.
  VendedoresNota.CriaControles([this] { return NotaGeradaDePedido && DataSet().State() == TDataSetState::dsInsert; });
  LigaBotoesFinanceiro();
  LigaCabecalho();
  LigaOperacao();
  LigaEnderecos();
  LigaDeclaracaoImportacao();
  LigaDocumentosReferenciados();
  LigaDetalhesItem();
  LigaAcoesNFe();
  // The pages are adjusted last, after the steps above have created and connected the controls, so
  // a new step that adds controls to a page belongs before this call.
  AjustaPaginas();
}
