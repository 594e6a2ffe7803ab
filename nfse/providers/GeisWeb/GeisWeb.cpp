/*
 * Connects the program's notes to the GeisWeb service, with a profile holding the data and a
 * writer, a reader and a provider doing the work. The writer builds an Rps tree from a note,
 * TrocaRaizRps rebuilds its root and the provider wraps it in a request, which the profile says
 * how to envelope. Answers go through LeRetorno, which sets Sucesso, and the returned notes are
 * matched to the component's notes by RPS number, read and saved. Writer and reader work on the
 * TNFSe they were created with and ask the provider for the regime codes.
 */
#include "nfse/providers/GeisWeb/GeisWeb.h"

#include <exception>
#include <variant>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using R = TnfseRegimeEspecialTributacao;

// Builds the profile by value, so the caller owns the result; PerfilGeisWeb keeps the one copy in
// use. Its parts refer to each other by name: a role such as "Urn" has to be spelled alike in
// Uris, Envoltorios, Namespaces and Acao.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
  TVEZuNFSeXServicosDispobilizados S;
  // The four services enabled here are the four that have a row in Elementos, PorServico and
  // Linhas. Enabling another one takes a row in each of those tables.
  S.EnviarLoteSincrono = S.ConsultarLote = S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;

  // The two Urn templates differ by environment: production includes the alias of the city,
  // homologation uses the fixed folder "modelo". Both join the web address directly to the folder
  // name, so the configured address has to end with a slash.
  P.Uris = {{"NameSpace", TFonteUri::fuNameSpace},
            {"EnderecoWeb", TFonteUri::fuSecao},
            // "urn:", the web address and the environment's path.
            {"Urn", TFonteUri::fuConstante, "urn:",
             "{Uri:EnderecoWeb}producao/{AliasCidade}/webservice/GeisWebServiceImpl.php",
             "{Uri:EnderecoWeb}homologacao/modelo/webservice/GeisWebServiceImpl.php"},
            {"Xsi", TFonteUri::fuConstante, Uris::XmlSchemaInstancia},
            {"Xsd", TFonteUri::fuConstante, Uris::XmlSchema}};
  P.Mensagens.PapelNameSpace = "NameSpace";
  // The request names repeat the operation names in Linhas, such as ConsultaLoteRps, and Pedido
  // opens its outer element with the DocElemento configured here.
  P.Mensagens.Elementos = {
      {&TConfigMsgDados::XmlRps, std::nullopt, "Rps", "Rps"},
      {&TConfigMsgDados::LoteRpsSincrono, std::nullopt, "", "EnviaLoteRps"},
      {&TConfigMsgDados::ConsultarLote, std::nullopt, "", "ConsultaLoteRps"},
      {&TConfigMsgDados::ConsultarNFSe, std::nullopt, "", "ConsultaNfse"},
      {&TConfigMsgDados::CancelarNFSe, std::nullopt, "", "CancelaNfse"}};
  // Only the Rps document is listed for signing; the batch around it, the queries and the
  // cancellation are not.
  P.Assinatura.Assina = {&TConfigAssinar::Rps};
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&TConfigSchemas::RecepcionarSincrono, "envio_lote_rps.xsd"},
                          {&TConfigSchemas::ConsultarLote, "consulta_lote_rps.xsd"},
                          {&TConfigSchemas::ConsultarNFSe, "consulta_nfse.xsd"},
                          {&TConfigSchemas::CancelarNFSe, "cancela_nfse.xsd"}};
  P.Schemas.Validar = true;
  P.Schemas.DaInstalacao = true;

  // The codes skip 3 and 5, so they can't be computed from the position in the list. GeraXml
  // writes Regime and LeNfse reads it back through the provider's conversions; retImune, for
  // example, corresponds to "4".
  P.Conversoes = {{TTabelaConversao::tcRegimeEspecialTributacao,
                   {{static_cast<int>(R::retSimplesNacional), "1"},
                    {static_cast<int>(R::retMicroempresarioIndividual), "2"},
                    {static_cast<int>(R::retImune), "4"},
                    {static_cast<int>(R::retOutros), "6"}}}};
  // The number that opens each description repeats the code in Conversoes. A change to one table
  // has to be made in the other as well.
  P.DescricoesRegime = TTabelaCodigos{
      {static_cast<int>(R::retSimplesNacional), "1 - Simples Nacional"},
      {static_cast<int>(R::retMicroempresarioIndividual), "2 - Microempresário Individual (MEI)"},
      {static_cast<int>(R::retImune), "4 - Imune"},
      {static_cast<int>(R::retOutros), "6 - Outros/Sem Vinculo"}};

  // Each operation "geis:{Op}", RPC-encoded, holding "{Op}" typed as a
  // string whose text is the message escaped.
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  // The wrappers are listed from the outside in. For a batch, geis:EnviaLoteRps holds an element
  // EnviaLoteRps without prefix, and the message goes inside that one.
  Op.Forma.Envoltorios = {
      {"{Op}", "geis", "Urn", TLocalNamespace::lnNenhum,
       {std::string("soapenv:encodingStyle=\"") + Uris::CodificacaoSoap + "\""}},
      {"{Op}", "", "", TLocalNamespace::lnNenhum, {"xsi:type=\"xsd:string\""}}};
  // The parameter is declared as a string, so the tags of the message must travel as escaped text.
  // Unescaped, they would become child elements of the parameter.
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  // The wrappers write the prefixes geis, xsi and xsd as plain text. Dropping one of these
  // declarations would leave an unbound prefix in the envelope.
  Op.Namespaces = {{"xsi", "Xsi"}, {"xsd", "Xsd"}, {"geis", "Urn"}};
  // The action is based on the same Urn role as the geis namespace, so both change together with
  // the environment.
  Op.Acao = {TOrigemAcao::oaPapel, "Urn", "#"};
  // The response name appears twice because the answer mirrors the request: for a cancellation,
  // the text is in a CancelaNfseResposta inside another CancelaNfseResposta.
  Op.Caminho = {"{Resposta}", "{Resposta}"};
  // The second column supplies {Op} and the third {Resposta} in the templates above.
  Op.Linhas = {{TOperacaoNFSe::opRecepcionarSincrono, "EnviaLoteRps", "EnviaLoteRpsResposta"},
               {TOperacaoNFSe::opConsultarLote, "ConsultaLoteRps", "ConsultaLoteRpsResposta"},
               {TOperacaoNFSe::opConsultarNFSe, "ConsultaNfse", "ConsultaNfseResposta"},
               {TOperacaoNFSe::opCancelarNFSe, "CancelaNfse", "CancelaNfseResposta"}};
  // Unescaping has to come first. The answer arrives as escaped text, and the step that removes
  // spaces between tags finds no tags until the entities are turned back into characters.
  P.AjusteRetorno = {PassoDesescapaEntidades(), PassoRemoveEspacosEntreTags(),
                     PassoLimpaQuebrasDeLinha()};

  // A Msg item gives its code in Erro and its text in Status, and there is no element for a
  // correction. LeRetorno dereferences this rule without testing it, so the profile must have it
  // set.
  TRegraMensagens M;
  M.Item = {"Msg", ""};
  M.Codigo = {"Erro", ""};
  M.Descricao = {"Status", ""};
  M.Correcao = {"", ""};
  M.MensagemVazia = true;
  P.LeituraMensagens = M;
  return P;
}

}  // namespace

// The static is built on the first call, and C++ guarantees a single initialization even with
// concurrent callers. The reference stays valid until the program ends.
const TPerfilProvedor& PerfilGeisWeb() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

void TNFSeW_GeisWeb::Texto(TElementoXml Pai, const char* Tag, int Max, const std::string& Valor) {
  // AdicionaNo may give back an empty element, which tests false; nothing is attached then. The
  // numbers before the value are the minimum length, the maximum length and the occurrences.
  if (TElementoXml E = AdicionaNo(tcxTexto, "", Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

// Same pattern as Texto, for amounts and rates with two decimals and a fixed limit of 13.
void TNFSeW_GeisWeb::Decimal(TElementoXml Pai, const char* Tag, double Valor) {
  if (TElementoXml E = AdicionaNo(tcxDecimal2, "", Tag, 1, 13, 1, Valor)) Pai.Adiciona(E);
}

// Attaches the new element before it has content. The returned handle points at the node in the
// tree, so children added later appear there, and a group that receives none still stays in the
// document. Calls can be nested to open two levels at once, as with PrestadorServico.
TElementoXml TNFSeW_GeisWeb::Grupo(TElementoXml Pai, const char* Tag) {
  TElementoXml No = CriaNo(Tag);
  Pai.Adiciona(No);
  return No;
}

// Starts from a clean state on each call: the alerts are cleared and the tree is replaced, so
// generating twice doesn't duplicate content. Provider may be null; the namespace and the regime
// are then empty and the line break option keeps its setting.
bool TNFSeW_GeisWeb::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  const std::string NameSpace =
      Provider ? Provider->PegaConfigMsgDados().LoteRpsSincrono.xmlns : std::string();
  TElementoXml Raiz = CriaNo("Rps", NameSpace);
  Documento.DefineRaiz(Raiz);
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;

  // Here the field is made first and the group only if there is a field, so IdentificacaoRps is
  // left out rather than written empty.
  if (TElementoXml E = AdicionaNo(tcxInteiro, "", "NumeroRps", 1, 8, 1, N.IdentificacaoRps.Numero))
    Grupo(Raiz, "IdentificacaoRps").Adiciona(E);
  // Zero marks a date that was not set. It is passed as empty text, because formatting it would
  // print the calendar's starting day as if it were real. The format yields exactly the ten
  // characters allowed.
  Texto(Raiz, "DataEmissao", 10,
        N.DataEmissao == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", N.DataEmissao));

  TElementoXml Servico = Grupo(Raiz, "Servico");
  TElementoXml Valores = Grupo(Servico, "Valores");
  Decimal(Valores, "ValorServicos", V.ValorServicos);
  Decimal(Valores, "BaseCalculo", V.BaseCalculo);
  Decimal(Valores, "Aliquota", V.Aliquota);
  // The code goes without punctuation to fit four characters: "14.01" becomes "1401".
  Texto(Servico, "CodigoServico", 4, SomenteDigitos(N.Servico.ItemListaServico));
  Texto(Servico, "TipoLancamento", 1, ConverteTipoLancamentoParaCodigo(N.Servico.TipoLancamento));
  Texto(Servico, "Discriminacao", 1500, N.Servico.Discriminacao);
  Texto(Servico, "MunicipioPrestacaoServico", 100, N.Servico.MunicipioPrestacaoServico);

  TElementoXml Prestador = Grupo(Grupo(Raiz, "PrestadorServico"), "IdentificacaoPrestador");
  Texto(Prestador, "CnpjCpf", 14, N.Prestador.IdentificacaoPrestador.CpfCnpj);
  Texto(Prestador, "InscricaoMunicipal", 16, N.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  // The regime goes out as the one-character code from the profile's table, which only the
  // provider can look up.
  Texto(Prestador, "Regime", 1,
        Provider ? Provider->CodificaRegimeEspecialTributacao(N.RegimeEspecialTributacao) : "");

  TElementoXml Tomador = Grupo(Raiz, "TomadorServico");
  Texto(Grupo(Tomador, "IdentificacaoTomador"), "CnpjCpf", 14,
        N.Tomador.IdentificacaoTomador.CpfCnpj);
  Texto(Tomador, "RazaoSocial", 100, N.Tomador.RazaoSocial);
  TElementoXml Endereco = Grupo(Tomador, "Endereco");
  const TEndereco& E = N.Tomador.Endereco;
  Texto(Endereco, "Rua", 60, E.Endereco);
  Texto(Endereco, "Numero", 10, E.Numero);
  Texto(Endereco, "Bairro", 50, E.Bairro);
  // Cidade carries the code of the municipality here, not its name.
  Texto(Endereco, "Cidade", 40, E.CodigoMunicipio);
  Texto(Endereco, "Estado", 2, E.UF);
  Texto(Endereco, "Cep", 11, E.CEP);

  TElementoXml Orgao = Grupo(Raiz, "OrgaoGerador");
  Texto(Orgao, "CodigoMunicipio", 10, N.Servico.CodigoMunicipio);
  Texto(Orgao, "Uf", 2, N.Servico.UFPrestacao);

  // These five amounts are the ones LeOutrosImpostos reads back under the same names.
  TElementoXml Outros = Grupo(Raiz, "OutrosImpostos");
  Decimal(Outros, "Pis", V.ValorPis);
  Decimal(Outros, "Cofins", V.ValorCofins);
  Decimal(Outros, "Csll", V.ValorCsll);
  Decimal(Outros, "Irrf", V.ValorIr);
  Decimal(Outros, "Inss", V.ValorInss);
  return true;
}

// Reader.

bool TNFSeR_GeisWeb::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The search is case-sensitive and covers the whole text, so it also matches inside a longer
  // name such as IdentificacaoNfse. None of the tags written by GeraXml contains it, which is what
  // tells the two layouts apart.
  if (Arquivo.find("Nfse") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeNfse(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeRps(Raiz);
  }
  return true;
}

void TNFSeR_GeisWeb::LeNfse(TElementoXml Raiz) {
  if (const TElementoXml Id = Raiz.FilhoLocal("IdentificacaoNfse")) {
    NFSe.Numero = TextoDoFilho(Id, "Numero");
    // The note's number can come under either of two names; NumeroNfse is tried only when Numero
    // gives nothing.
    if (NFSe.Numero.empty()) NFSe.Numero = TextoDoFilho(Id, "NumeroNfse");
    NFSe.CodigoVerificacao = TextoDoFilho(Id, "CodigoVerificacao");
    NFSe.IdentificacaoRps.Numero = TextoDoFilho(Id, "NumeroRps");
  }
  // Read after IdentificacaoNfse, so when this group exists its RPS number is the one that stays.
  if (const TElementoXml Id = Raiz.FilhoLocal("IdentificacaoRps"))
    NFSe.IdentificacaoRps.Numero = TextoDoFilho(Id, "NumeroRps");
  NFSe.DataEmissao = DataDoFilho(Raiz, "DataEmissao");
  NFSe.dhRecebimento = DataDoFilho(Raiz, "DataLancamento");
  NFSe.Competencia = DataDoFilho(Raiz, "Competencia");
  bool Ok = false;
  // Decoding belongs to the provider; without one the note keeps the regime it had.
  if (Provider)
    NFSe.RegimeEspecialTributacao =
        Provider->DecodificaRegimeEspecialTributacao(Ok, TextoDoFilho(Raiz, "Regime"));
  LeGrupos(Raiz);
  NFSe.Link = SemEntidadeEComercial(TextoDoFilho(Raiz, "LinkConsulta"));
}

// An Rps has no number, verification code or link of the note yet, so only the date and the RPS
// number are read before the common groups.
void TNFSeR_GeisWeb::LeRps(TElementoXml Raiz) {
  NFSe.DataEmissao = DataDoFilho(Raiz, "DataEmissao");
  if (const TElementoXml Id = Raiz.FilhoLocal("IdentificacaoRps"))
    NFSe.IdentificacaoRps.Numero = TextoDoFilho(Id, "NumeroRps");
  LeGrupos(Raiz);
}

// Shared by both layouts. A group that is missing arrives as an empty element and its method
// returns at once, leaving those fields of the note as they were.
void TNFSeR_GeisWeb::LeGrupos(TElementoXml Raiz) {
  LeServico(Raiz.FilhoLocal("Servico"));
  LePrestadorServico(Raiz.FilhoLocal("PrestadorServico"));
  LeTomadorServico(Raiz.FilhoLocal("TomadorServico"));
  LeOrgaoGerador(Raiz.FilhoLocal("OrgaoGerador"));
  LeOutrosImpostos(Raiz.FilhoLocal("OutrosImpostos"));
  // The net value and the total once every tax is known.
  TValores& V = NFSe.Servico.Valores;
  // Has to follow LeServico and LeOutrosImpostos, which supply the operands. With services of
  // 1000, INSS of 110 and withheld ISS of 50, the net value is 840.
  V.ValorLiquidoNfse = V.ValorServicos - V.ValorInss - V.ValorIssRetido;
  // This reader fills neither discount, so the total equals the services unless the note already
  // held one.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_GeisWeb::LeServico(TElementoXml No) {
  if (!No) return;
  TDadosServico& S = NFSe.Servico;
  if (const TElementoXml Valores = No.FilhoLocal("Valores")) {
    S.Valores.ValorServicos = DecimalDoFilho(Valores, "ValorServicos");
    S.Valores.BaseCalculo = DecimalDoFilho(Valores, "BaseCalculo");
    S.Valores.Aliquota = DecimalDoFilho(Valores, "Aliquota");
    S.Valores.ValorIss = DecimalDoFilho(Valores, "IssDevido");
    S.Valores.ValorIssRetido = DecimalDoFilho(Valores, "IssRetido");
  }
  S.ItemListaServico = TextoDoFilho(No, "CodigoServico");
  // The description is looked up by the code, which therefore has to be read first; both are
  // copied below as the municipal tax code and its description.
  S.xItemListaServico = DescricaoItemServico(S.ItemListaServico);
  S.Discriminacao = RestauraQuebras(TextoDoFilho(No, "Discriminacao"));
  // Takes no argument: it works on the note itself, so Discriminacao must already be stored with
  // its line breaks restored.
  LeItensDiscriminacao();
  S.CodigoMunicipio = TextoDoFilho(No, "MunicipioPrestacaoServico");
  S.CodigoTributacaoMunicipio = S.ItemListaServico;
  S.xCodigoTributacaoMunicipio = S.xItemListaServico;
  bool Ok = false;
  S.TipoLancamento = ConverteCodigoParaTipoLancamento(Ok, TextoDoFilho(No, "TipoLancamento"));
  // The cancellation is known only from the launch type: tlgC means cancelled, and whatever else
  // comes out of the conversion counts as normal. Without a Servico group the status isn't
  // touched.
  NFSe.SituacaoNfse = S.TipoLancamento == TTipoLancamentoGeisWeb::tlgC ? TStatusNFSe::snCancelado
                                                                      : TStatusNFSe::snNormal;
}

// GeraXml writes only the identification of the issuer. The name, address and contact are read for
// the documents the service returns, where each of these groups may be absent.
void TNFSeR_GeisWeb::LePrestadorServico(TElementoXml No) {
  if (!No) return;
  TDadosPrestador& P = NFSe.Prestador;
  if (const TElementoXml Id = No.FilhoLocal("IdentificacaoPrestador")) {
    P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(Id, "CnpjCpf");
    P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(Id, "InscricaoMunicipal");
  }
  P.RazaoSocial = TextoDoFilho(No, "RazaoSocial");
  if (const TElementoXml E = No.FilhoLocal("Endereco")) {
    P.Endereco.Endereco = TextoDoFilho(E, "Rua");
    P.Endereco.Numero = TextoDoFilho(E, "Numero");
    P.Endereco.Bairro = TextoDoFilho(E, "Bairro");
    P.Endereco.xMunicipio = TextoDoFilho(E, "Cidade");
    P.Endereco.UF = TextoDoFilho(E, "Estado");
    P.Endereco.CEP = TextoDoFilho(E, "Cep");
  }
  if (const TElementoXml C = No.FilhoLocal("Contato")) {
    P.Contato.Telefone = TextoDoFilho(C, "Telefone");
    P.Contato.Email = TextoDoFilho(C, "Email");
  }
}

// The tax number is inside IdentificacaoTomador, but the name is a direct child of the group, as
// in GeraXml.
void TNFSeR_GeisWeb::LeTomadorServico(TElementoXml No) {
  if (!No) return;
  TDadosTomador& T = NFSe.Tomador;
  if (const TElementoXml Id = No.FilhoLocal("IdentificacaoTomador"))
    T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Id, "CnpjCpf");
  T.RazaoSocial = TextoDoFilho(No, "RazaoSocial");
  if (const TElementoXml E = No.FilhoLocal("Endereco")) {
    T.Endereco.Endereco = TextoDoFilho(E, "Rua");
    T.Endereco.Numero = TextoDoFilho(E, "Numero");
    T.Endereco.Bairro = TextoDoFilho(E, "Bairro");
    T.Endereco.xMunicipio = SomenteDigitos(TextoDoFilho(E, "Cidade"));
    T.Endereco.UF = TextoDoFilho(E, "Estado");
    T.Endereco.CEP = TextoDoFilho(E, "Cep");
  }
}

void TNFSeR_GeisWeb::LeOrgaoGerador(TElementoXml No) {
  if (!No) return;
  NFSe.OrgaoGerador.CodigoMunicipio = TextoDoFilho(No, "CodigoMunicipio");
  NFSe.OrgaoGerador.Uf = TextoDoFilho(No, "Uf");
}

void TNFSeR_GeisWeb::LeOutrosImpostos(TElementoXml No) {
  if (!No) return;
  TValores& V = NFSe.Servico.Valores;
  V.ValorPis = DecimalDoFilho(No, "Pis");
  V.ValorCofins = DecimalDoFilho(No, "Cofins");
  V.ValorCsll = DecimalDoFilho(No, "Csll");
  V.ValorIr = DecimalDoFilho(No, "Irrf");
  V.ValorInss = DecimalDoFilho(No, "Inss");
  // The sum needs the five amounts just read. For example, 6.50, 30, 10, 15 and 110 give 171.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorCsll + V.ValorIr + V.ValorInss;
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderGeisWeb::CriaEscritor(TNFSe& NFSe) {
  // Passing this as the provider gives the writer the namespace, the line break mark and the
  // regime codes.
  return std::make_unique<TNFSeW_GeisWeb>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderGeisWeb::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_GeisWeb>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderGeisWeb::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // No class of its own is needed for the service: the operation's row in the profile determines
  // its wrapper, action and response path.
  return CriaServicoWebDoPerfil(Servico);
}

// Keeps what is between the first opening Rps tag and the last closing one, and puts it in a new
// root. Attributes of the old opening tag are dropped. A text without a complete Rps comes back
// unchanged.
std::string TVEZuNFSeProviderGeisWeb::TrocaRaizRps(const std::string& Xml) {
  // Tags are searched in a lower-cased copy so that their case doesn't matter, but the cut is made
  // in the original. This relies on both texts having the same byte positions.
  const std::string Minusculo = Utf8::Minusculas(Xml);
  const size_t Abre = Minusculo.find("<rps");
  // When there is no opening tag, the not-found value is carried on to the test below instead of
  // being used as a search position.
  const size_t Inicio = Abre == std::string::npos ? Abre : Xml.find('>', Abre);
  const size_t Fim = Minusculo.rfind("</rps>");
  if (Inicio == std::string::npos || Fim == std::string::npos || Fim < Inicio) return Xml;
  // The cut excludes both tags. If the opening tag ends at offset 19 and the closing one starts at
  // 119, it takes 99 characters from offset 20.
  return TMensagemXml()
      .Abre("", "Rps", DeclaracaoNamespacePadrao(PegaConfigMsgDados().XmlRps.xmlns))
      .Pronto(Xml.substr(Inicio + 1, Fim - Inicio - 1))
      .Fecha("", "Rps")
      .Xml();
}

// Shared by the queries and the cancellation. The issuer's number appears twice, in the outer
// element as sender and in the inner one as service provider. Conteudo is inserted as it is, so it
// must already be XML, which is why callers build it with TMensagemXml.
std::string TVEZuNFSeProviderGeisWeb::Pedido(const TDocElement& Elemento,
                                             const std::string& Interno,
                                             const std::string& Conteudo) {
  const std::string Cnpj = CaracteresCpfCnpj(Componente().Configuracoes().Geral().Emitente.CNPJ);
  return TMensagemXml()
      .Abre("", Elemento.DocElemento, ParametrosDe(Elemento).NameSpace)
      .Campo("", "CnpjCpf", Cnpj)
      .Abre("", Interno)
      .Campo("", "CnpjCpfPrestador", Cnpj)
      .Pronto(Conteudo)
      .Fecha("", Interno)
      .Fecha("", Elemento.DocElemento)
      .Xml();
}

// The batch has no inner element like the one in Pedido: the issuer, the batch number and the
// finished Rps documents in Params.Xml are direct children of the request.
void TVEZuNFSeProviderGeisWeb::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                 TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio =
      TMensagemXml()
          .Abre("", Params.TagEnvio, Params.NameSpace)
          .Campo("", "CnpjCpf", CaracteresCpfCnpj(Componente().Configuracoes().Geral().Emitente.CNPJ))
          .Campo("", "NumeroLote", Resposta.NumeroLote)
          .Pronto(Params.Xml)
          .Fecha("", Params.TagEnvio)
          .Xml();
}

std::optional<TArvoreXml> TVEZuNFSeProviderGeisWeb::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  // Set before anything is read, so that an early return or an exception leaves the response
  // marked as failed.
  Resposta.Sucesso = false;
  // The NFSe:: qualifier selects the free function of the namespace. Without it the name would
  // resolve to this very method, which would call itself endlessly.
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensPorRegra(*PerfilGeisWeb().LeituraMensagens, Doc->Raiz(), Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderGeisWeb::CarregaNotas(TElementoXml Raiz,
                                            TNFSeWebserviceResponse& Resposta) {
  const std::vector<TElementoXml> Notas = Raiz.Filhos("Nfse");
  if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
  for (const TElementoXml& No : Notas) {
    const std::string NumeroRps = TextoDoFilho(No.FilhoLocal("IdentificacaoNfse"), "NumeroRps");
    // XmlExterno hands over the element with its own tag. The text thus contains "Nfse", and the
    // reader takes the path for an issued note.
    SalvaArquivoNFSe(CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(NumeroRps),
                                    No.XmlExterno()));
  }
}

void TVEZuNFSeProviderGeisWeb::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const std::vector<TElementoXml> Notas = Doc->Raiz().Filhos("Nfse");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      // LeRetorno set Sucesso from the messages alone, so an answer without messages and without
      // notes has to be turned into a failure here.
      Resposta.Sucesso = false;
      return;
    }
    for (const TElementoXml& No : Notas) {
      // The response has one set of these fields, so after the loop they describe the last note.
      // The values of each note are kept in the note itself.
      Resposta.Data = DataDoFilho(No, "DataLancamento");
      Resposta.Link = SemEntidadeEComercial(TextoDoFilho(No, "LinkConsulta"));
      const TElementoXml Id = No.FilhoLocal("IdentificacaoNfse");
      // Without an identification there is no RPS number to find the note by, so the item is
      // passed over.
      if (!Id) continue;
      Resposta.NumeroRps = TextoDoFilho(Id, "NumeroRps");
      Resposta.NumeroNota = TextoDoFilho(Id, "NumeroNfse");
      Resposta.CodigoVerificacao = TextoDoFilho(Id, "CodigoVerificacao");
      TNotaFiscal& Nota = CarregaNotaXml(
          Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroRps), No.XmlExterno());
      // The number and the code of the answer are put over what the reader found, and this must
      // happen before the note is saved.
      Nota.NFSe.Numero = Resposta.NumeroNota;
      Nota.NFSe.CodigoVerificacao = Resposta.CodigoVerificacao;
      SalvaArquivoNFSe(Nota);
    }
  } catch (const std::exception& E) {
    // A failure while reading becomes an error in the response instead of reaching the caller.
    // Notes handled before it stay loaded.
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGeisWeb::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  // Without a batch number only the error is recorded and XmlEnvio is not filled.
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().ConsultarLote, "Consulta",
                             TMensagemXml().Campo("", "NumeroLote", Resposta.NumeroLote).Xml());
}

void TVEZuNFSeProviderGeisWeb::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const std::vector<TElementoXml> Lista = Doc->Raiz().Filhos("Rps");
    if (Lista.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumRpsRetornado);
    for (const TElementoXml& No : Lista) {
      std::string NumeroRps = TextoDoFilho(No.FilhoLocal("IdentificacaoNfse"), "NumeroRps");
      // The RPS number may be in either group; the second is consulted only when the first gives
      // nothing.
      if (NumeroRps.empty()) NumeroRps = TextoDoFilho(No.FilhoLocal("IdentificacaoRps"), "NumeroRps");
      SalvaArquivoNFSe(CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(NumeroRps),
                                      No.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGeisWeb::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.NumeroIniNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  // Equal limits mean a single note. The comparison looks at digits only, and clearing the final
  // number, which changes the response's own data, makes the test for a range below come out
  // false.
  if (SomenteDigitos(Info.NumeroIniNFSe) == SomenteDigitos(Info.NumeroFinNFSe))
    Info.NumeroFinNFSe.clear();
  TMensagemXml Selecao;
  if (Info.DataInicial == 0 && Info.DataFinal == 0) {
    // One note by its number, or a range by its digits.
    const bool Faixa = !Info.NumeroFinNFSe.empty();
    // All five elements are written, the unused ones empty. For 10 to 20, NumeroInicial is 10,
    // NumeroFinal is 20 and NumeroNfse is empty; for 12 alone, NumeroNfse is 12 and the others are
    // empty.
    Selecao.Campo("", "NumeroNfse", Faixa ? "" : Info.NumeroIniNFSe)
        .Campo("", "DtInicial", "")
        .Campo("", "DtFinal", "")
        .Campo("", "NumeroInicial", Faixa ? SomenteDigitos(Info.NumeroIniNFSe) : "")
        .Campo("", "NumeroFinal", Faixa ? SomenteDigitos(Info.NumeroFinNFSe) : "");
  }
  Resposta.XmlEnvio =
      Pedido(PegaConfigMsgDados().ConsultarNFSe, "Consulta",
             Selecao.Campo("", "Pagina", std::to_string(Info.Pagina)).Xml());
}

void TVEZuNFSeProviderGeisWeb::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    CarregaNotas(Doc->Raiz(), Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGeisWeb::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfCancelamento().NumeroNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().CancelarNFSe, "Cancela",
                             TMensagemXml().Campo("", "NumeroNfse", Numero).Xml());
}

void TVEZuNFSeProviderGeisWeb::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    Resposta.NumeroLote = TextoDoFilho(Doc->Raiz(), "NumeroLote");
    // The returned notes are read again, so one that comes back with the cancelled launch type
    // gets its new status from LeServico.
    CarregaNotas(Doc->Raiz(), Resposta);
    // A cancellation that returns no note is not confirmed.
    if (Doc->Raiz().Filhos("Nfse").empty()) Resposta.Sucesso = false;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
