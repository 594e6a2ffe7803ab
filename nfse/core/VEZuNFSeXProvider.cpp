/*
 * Runs the web services of a municipality's provider through one sequence: prepare the message,
 * sign it, check it against its schema, send it and read the answer, stopping as soon as a step
 * leaves an error in the response. ConfiguraProvedor loads the settings and the service table, and
 * AplicaPerfil then lays the optional profile over them, so that order matters. The responses live
 * in the component, where the caller puts the input and finds the result. GeraLote follows the
 * same steps but saves the batch instead of sending it. Signing, schema paths, identifiers, file
 * saving and the writing and reading of notes serve this sequence.
 */
#include "nfse/core/VEZuNFSeXProvider.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

void TrocaExtensaoXml(std::string& Nome, const std::string& Nova) {
  TrocaTodos(Nome, ".xml", Nova);
}

// Empty or non-numeric text counts as 0, so a missing note number still gives a file prefix of
// full width in ConsultaNFSe.
int64_t InteiroOuZero(const std::string& Texto) {
  return TentaLeInteiroEstrito(Texto).value_or(0);
}

// Pads but never cuts: 42 in width 6 gives "000042", while a longer number keeps all its digits.
std::string ZerosEsquerda(int64_t Valor, size_t Largura) {
  std::string Texto = std::to_string(Valor);
  if (Texto.size() < Largura) Texto.insert(0, Largura - Texto.size(), '0');
  return Texto;
}

// The response objects outlive a call and the same one may serve several, as in the status loop of
// the component's Emite. Errors left from the former run would make the first TemErros test end
// the new one.
void LimpaListas(TNFSeWebserviceResponse& Resposta) {
  Resposta.Erros.Clear();
  Resposta.Alertas.Clear();
  Resposta.Resumos.Clear();
}

bool TemErros(const TNFSeWebserviceResponse& Resposta) { return Resposta.Erros.Count() > 0; }

// An answer that carries an error is never a success, whatever its reader
// made of the rest.
void SemSucessoComErros(TNFSeWebserviceResponse& Resposta) {
  if (TemErros(Resposta)) Resposta.Sucesso = false;
}

// The default also takes envGerarNFSe and an envAutomatico not yet replaced, so GeraLote and Emite
// settle the automatic mode before they ask for the service.
TOperacaoNFSe ServicoDoModo(TModoEnvioNFSe Modo) {
  switch (Modo) {
    case TModoEnvioNFSe::envLoteAssincrono:
      return TOperacaoNFSe::opRecepcionar;
    case TModoEnvioNFSe::envLoteSincrono:
      return TOperacaoNFSe::opRecepcionarSincrono;
    case TModoEnvioNFSe::envTesteEnvio:
      return TOperacaoNFSe::opTesteEnvio;
    default:
      return TOperacaoNFSe::opGerarNFSe;
  }
}

// A profile that lists its web services, as operation rows or service rows,
// offers only those.
bool ForaDoPerfil(const TPerfilProvedor* Perfil, TOperacaoNFSe Servico) {
  if (!Perfil || (Perfil->Operacoes.Linhas.empty() && Perfil->ServicosWeb.empty())) return false;
  return !Perfil->Operacoes.Linha(Servico) && !Perfil->ServicoWeb(Servico);
}

// The table's key that gives the role, in the environment of the prefix
// ("Pro" or "Hom"); none for a role the table does not give.
std::string ChaveDoPapel(const TPapelUri& Papel, const std::string& Ambiente) {
  // With "Hom" and a role named Dados, fuSecao gives "UriDados", fuSecaoPorAmbiente "HomUriDados"
  // and fuNameSpace "HomNameSpace". The empty result makes ConfereTabelaMunicipio skip the role.
  switch (Papel.Fonte) {
    case TFonteUri::fuSecao:
    case TFonteUri::fuAliasDominio:
      return "Uri" + Papel.Nome;
    case TFonteUri::fuSecaoPorAmbiente:
      return Ambiente + "Uri" + Papel.Nome;
    case TFonteUri::fuNameSpace:
      return Ambiente + "NameSpace";
    case TFonteUri::fuXMLNameSpace:
      return Ambiente + "XMLNameSpace";
    case TFonteUri::fuSoapAction:
      return Ambiente + "SoapAction";
    default:
      return {};
  }
}

// The operations that DefineSchemas and DefineNamespaces walk through. One left out of the list
// would keep its former schema and namespace when a common value is set for all.
constexpr TOperacaoNFSe TodasOperacoes[] = {
    TOperacaoNFSe::opRecepcionar,
    TOperacaoNFSe::opConsultarSituacao,
    TOperacaoNFSe::opConsultarLote,
    TOperacaoNFSe::opConsultarNFSeRps,
    TOperacaoNFSe::opConsultarNFSe,
    TOperacaoNFSe::opConsultarNFSePorFaixa,
    TOperacaoNFSe::opConsultarNFSeServicoPrestado,
    TOperacaoNFSe::opConsultarNFSeServicoTomado,
    TOperacaoNFSe::opCancelarNFSe,
    TOperacaoNFSe::opGerarNFSe,
    TOperacaoNFSe::opGerarLote,
    TOperacaoNFSe::opRecepcionarSincrono,
    TOperacaoNFSe::opSubstituirNFSe,
    TOperacaoNFSe::opAbrirSessao,
    TOperacaoNFSe::opFecharSessao,
    TOperacaoNFSe::opTesteEnvio,
    TOperacaoNFSe::opTodos,
    TOperacaoNFSe::opGerarToken,
    TOperacaoNFSe::opEnviarEvento,
    TOperacaoNFSe::opConsultarEvento,
    TOperacaoNFSe::opConsultarDFe,
    TOperacaoNFSe::opConsultarParam,
    TOperacaoNFSe::opConsultarSeqRps,
    TOperacaoNFSe::opConsultarLinkNFSe,
    TOperacaoNFSe::opConsultarNFSePorChave,
};

// Copies a profile value only when the profile gives one; otherwise the default or the value read
// from the table stays.
template <class T>
void Aplica(T& Destino, const std::optional<T>& Valor) {
  if (Valor) Destino = *Valor;
}

}  // namespace

// The configuration objects start with defaults and are filled by ConfiguraProvedor and
// AplicaPerfil. Perfil may be null, for a provider that works without a profile; it is kept as a
// pointer, so the profile must outlive the provider, as must the component.
TVEZuNFSeXProvider::TVEZuNFSeXProvider(TVEZuNFSeX& Componente, const TPerfilProvedor* Perfil)
    : FConfigGeral(std::make_unique<TConfigGeral>()),
      FConfigWebServices(std::make_unique<TConfigWebServices>()),
      FConfigMsgDados(std::make_unique<TConfigMsgDados>()),
      FConfigAssinar(std::make_unique<TConfigAssinar>()),
      FConfigSchemas(std::make_unique<TConfigSchemas>()),
      FComponente(Componente),
      FPerfil(Perfil),
      FTabelas(TabelasConversaoPadrao()) {}

TVEZuNFSeXProvider::~TVEZuNFSeXProvider() = default;

// Set-up.

void TVEZuNFSeXProvider::ConfiguraProvedor() {
  // Rebuilds the configuration from the component's settings. The general, message and signing
  // blocks are replaced by fresh defaults, so a repeated set-up does not keep values of the former
  // municipality. AplicaPerfil has to run afterwards, since it changes what is set here.
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  TGeralConfNFSe& Geral = Conf.Geral();
  *FConfigGeral = TConfigGeral();
  FConfigGeral->Provedor = Geral.Provedor;
  FConfigGeral->Versao = Geral.Versao;
  FConfigGeral->xMunicipio = Geral.xMunicipio();
  FConfigGeral->IniTabServicos = Conf.Arquivos().IniTabServicos();
  // Environment code 1 becomes 0 and any other code becomes 1, the form the note writers and
  // readers receive as Ambiente.
  FConfigGeral->Ambiente = Conf.WebServices().AmbienteCodigo() == 1 ? 0 : 1;
  FConfigGeral->CodIBGE = std::to_string(Geral.CodigoMunicipio());

  *FConfigMsgDados = TConfigMsgDados();
  *FConfigAssinar = TConfigAssinar();
  FConfigAssinar->Assinaturas = Geral.Assinaturas;
  DefineSchemas("nfse.xsd");
  // FConfigWebServices is not replaced like the blocks above, so a batch attribute set by an
  // earlier profile is removed by hand.
  FConfigWebServices->AtribVerLote.clear();
  CarregaUrlsServicos();
}

// Reads the service table twice: first the section of the municipality's code, then the provider's
// section, mainly for what is still empty. The municipality's values come first, and the
// provider's serve as common defaults.
void TVEZuNFSeXProvider::CarregaUrlsServicos() {
  TGeralConfNFSe& Geral = FComponente.Configuracoes().Geral();
  const TTabelaServicos& Tabela = Geral.PIniParams();
  TConfigWebServices& W = *FConfigWebServices;
  const std::string Cidade = std::to_string(Geral.CodigoMunicipio());
  W.CarregaUrlsProducao(Tabela, Cidade);
  W.CarregaUrlsHomologacao(Tabela, Cidade);
  W.CarregaLinkUrlProducao(Tabela, Cidade);
  W.CarregaLinkUrlHomologacao(Tabela, Cidade);
  W.CarregaXMLNameSpaceProducao(Tabela, Cidade);
  W.CarregaXMLNameSpaceHomologacao(Tabela, Cidade);
  W.CarregaNameSpaceProducao(Tabela, Cidade);
  W.CarregaNameSpaceHomologacao(Tabela, Cidade);
  W.CarregaSoapActionProducao(Tabela, Cidade);
  W.CarregaSoapActionHomologacao(Tabela, Cidade);
  FConfigGeral->CarregaParams(Tabela, Cidade);
  // Noted before the second pass, because the parameters come whole from one section or the other
  // and are not merged.
  const bool ParamsDaCidade = !FConfigGeral->Params.Texto().empty();

  const std::string Provedor = Geral.xProvedor();
  const bool Nacional = FConfigGeral->Provedor == TnfseProvedor::proPadraoNacional;
  // An empty Recepcionar stands for a municipality without addresses of its own; when it is
  // filled, the provider's addresses are not loaded, even if other services are blank. The
  // national standard loads the provider's addresses in either case.
  if (W.Producao.Recepcionar.empty() || Nacional) W.CarregaUrlsProducao(Tabela, Provedor);
  if (W.Homologacao.Recepcionar.empty() || Nacional) W.CarregaUrlsHomologacao(Tabela, Provedor);
  if (W.Producao.LinkURL.empty() || Nacional) W.CarregaLinkUrlProducao(Tabela, Provedor);
  if (W.Homologacao.LinkURL.empty() || Nacional) W.CarregaLinkUrlHomologacao(Tabela, Provedor);
  // Each of these texts is tested by itself, so a municipality may give its namespace and take the
  // SOAP action from the provider.
  if (W.Producao.XMLNameSpace.empty()) W.CarregaXMLNameSpaceProducao(Tabela, Provedor);
  if (W.Homologacao.XMLNameSpace.empty()) W.CarregaXMLNameSpaceHomologacao(Tabela, Provedor);
  if (W.Producao.NameSpace.empty()) W.CarregaNameSpaceProducao(Tabela, Provedor);
  if (W.Homologacao.NameSpace.empty()) W.CarregaNameSpaceHomologacao(Tabela, Provedor);
  if (W.Producao.SoapAction.empty()) W.CarregaSoapActionProducao(Tabela, Provedor);
  if (W.Homologacao.SoapAction.empty()) W.CarregaSoapActionHomologacao(Tabela, Provedor);
  if (!ParamsDaCidade) FConfigGeral->CarregaParams(Tabela, Provedor);
}

// Lays the profile over the configuration. It reads the table's namespaces and parameters and
// overwrites defaults, so it needs ConfiguraProvedor to have run. Settings the profile leaves
// unset keep their value, and without a profile nothing changes.
void TVEZuNFSeXProvider::AplicaPerfil() {
  if (!FPerfil) return;
  const TPerfilProvedor& P = *FPerfil;
  TConfigGeral& G = *FConfigGeral;
  const TPerfilGeral& PG = P.Geral;
  Aplica(G.Identificador, PG.Identificador);
  Aplica(G.QuebradeLinha, PG.QuebradeLinha);
  Aplica(G.UseCertificateHTTP, PG.UseCertificateHTTP);
  Aplica(G.UseAuthorizationHeader, PG.UseAuthorizationHeader);
  Aplica(G.NumMaxRpsGerar, PG.NumMaxRpsGerar);
  Aplica(G.NumMaxRpsEnviar, PG.NumMaxRpsEnviar);
  Aplica(G.NumMinRpsEnviar, PG.NumMinRpsEnviar);
  Aplica(G.ModoEnvio, PG.ModoEnvio);
  Aplica(G.ConsultaSitLote, PG.ConsultaSitLote);
  Aplica(G.ConsultaLote, PG.ConsultaLote);
  Aplica(G.ConsultaNFSe, PG.ConsultaNFSe);
  Aplica(G.CancPreencherMotivo, PG.CancPreencherMotivo);
  Aplica(G.CancPreencherSerieNfse, PG.CancPreencherSerieNfse);
  Aplica(G.CancPreencherCodVerificacao, PG.CancPreencherCodVerificacao);
  Aplica(G.ConsultaPorFaixaPreencherNumNfseFinal, PG.ConsultaPorFaixaPreencherNumNfseFinal);
  Aplica(G.DetalharServico, PG.DetalharServico);
  Aplica(G.FormatoArqEnvio, PG.FormatoArqEnvio);
  Aplica(G.FormatoArqRetorno, PG.FormatoArqRetorno);
  Aplica(G.FormatoArqEnvioSoap, PG.FormatoArqEnvioSoap);
  Aplica(G.FormatoArqRetornoSoap, PG.FormatoArqRetornoSoap);
  Aplica(G.FormatoArqRps, PG.FormatoArqRps);
  Aplica(G.FormatoArqNFSe, PG.FormatoArqNFSe);
  Aplica(G.FormatoArqEvento, PG.FormatoArqEvento);
  Aplica(G.Autenticacao, PG.Autenticacao);
  Aplica(G.ServicosDisponibilizados, PG.ServicosDisponibilizados);

  // Set before the header below, since MontaCabecalho writes both versions into it.
  Aplica(FConfigWebServices->VersaoDados, P.Versoes.VersaoDados);
  Aplica(FConfigWebServices->VersaoAtrib, P.Versoes.VersaoAtrib);
  Aplica(FConfigWebServices->AtribVerLote, P.Versoes.AtribVerLote);

  const TPerfilMensagens& PM = P.Mensagens;
  TConfigMsgDados& M = *FConfigMsgDados;
  // A fixed namespace is applied first, and one found under PapelNameSpace then replaces it. An
  // empty value there leaves the fixed one in force.
  if (PM.NameSpace) DefineNamespaces(*PM.NameSpace);
  if (!PM.PapelNameSpace.empty())
    if (const std::string Uri = ValorUri(P.Uris, PM.PapelNameSpace, ContextoUris()); !Uri.empty())
      DefineNamespaces(Uri);
  Aplica(M.Prefixo, PM.Prefixo);
  Aplica(M.PrefixoTS, PM.PrefixoTS);
  // Single elements come after the common namespace, because DefineNamespaces writes to all of
  // them and would undo their own.
  for (const TPerfilElemento& E : PM.Elementos) {
    TDocElement& Elemento = M.*E.Elemento;
    if (E.PapelXmlns.empty()) {
      Aplica(Elemento.xmlns, E.xmlns);
    } else if (const std::string Uri = ValorUri(P.Uris, E.PapelXmlns, ContextoUris());
               !Uri.empty()) {
      // The role's value is the base and the element's own xmlns a suffix: "base/" with "a.xsd"
      // gives "base/a.xsd". When the role has no value, the suffix is not written alone and the
      // common namespace stays.
      Elemento.xmlns = Uri + E.xmlns.value_or("");
    }
    Aplica(Elemento.InfElemento, E.InfElemento);
    Aplica(Elemento.DocElemento, E.DocElemento);
  }
  Aplica(M.GerarNSLoteRps, PM.GerarNSLoteRps);
  Aplica(M.GerarPrestadorLoteRps, PM.GerarPrestadorLoteRps);
  Aplica(M.UsarNumLoteConsLote, PM.UsarNumLoteConsLote);
  // Uses the namespaces and versions settled above. A form other than these three leaves the
  // header as it was.
  if (PM.FormaCabecalho == TFormaCabecalho::fcAbrasf)
    M.DadosCabecalho = MontaCabecalho(PM.NameSpace.value_or(""));
  else if (PM.FormaCabecalho == TFormaCabecalho::fcTexto)
    M.DadosCabecalho = ComUris(PM.TextoCabecalho);
  else if (PM.FormaCabecalho == TFormaCabecalho::fcVazio)
    M.DadosCabecalho.clear();

  // The profile lists flags as pointers to members and can only switch signing on; a flag not
  // listed keeps its default.
  for (bool TConfigAssinar::*Flag : P.Assinatura.Assina) FConfigAssinar.get()->*Flag = true;
  Aplica(FConfigAssinar->UsarIdentificador, P.Assinatura.UsarIdentificador);

  // The common name comes first, then the exceptions by service, and Validar last, because
  // DefineSchemas turns validation on and would override a profile that turns it off.
  if (P.Schemas.Todos) DefineSchemas(*P.Schemas.Todos);
  for (const auto& [Campo, Nome] : P.Schemas.PorServico) FConfigSchemas.get()->*Campo = Nome;
  Aplica(FConfigSchemas->Validar, P.Schemas.Validar);

  for (const auto& [Tabela, Codigos] : P.Conversoes) FTabelas[static_cast<size_t>(Tabela)] = Codigos;

  // These formats are resolved now against the loaded parameters, so a later change of the
  // parameters does not reach them.
  const TVEZuNFSeXConfigParams& Params = FConfigGeral->Params;
  if (P.Datas.FormatoDataRecebimento)
    FormatoDataRecebimento = P.Datas.FormatoDataRecebimento->Resolve(Params);
  if (P.Datas.FormatoDataEmissao) FormatoDataEmissao = P.Datas.FormatoDataEmissao->Resolve(Params);
  if (P.Datas.FormatoDataHora) FormatoDataHora = P.Datas.FormatoDataHora->Resolve(Params);
}

// Starts from the general format and lets the parameters change it. The choices are tested in
// order without stopping, so when the parameter contains two of the listed texts the later one
// wins.
TipoCampoXml TFormatoData::Resolve(const TVEZuNFSeXConfigParams& Params) const {
  TipoCampoXml Codigo = Tipo;
  for (const auto& [Texto, Escolha] : Escolhas)
    if (Params.ParametroContem(Parametro, Texto)) Codigo = Escolha;
  return Codigo;
}

// Resolves at each call, unlike the formats AplicaPerfil stores; Padrao is returned when the
// profile says nothing of this date.
TipoCampoXml TVEZuNFSeXProvider::FormatoDataLeitor(TDataLeitor Data, TipoCampoXml Padrao) {
  if (!FPerfil) return Padrao;
  const std::optional<TFormatoData>& Formato = FPerfil->Datas.Leitor[static_cast<size_t>(Data)];
  return Formato ? Formato->Resolve(FConfigGeral->Params) : Padrao;
}

// Responses.

#define RESPOSTA(Nome, TResposta, Campo) \
  TResposta& TVEZuNFSeXProvider::PegaResposta##Nome() { return FComponente.WebService().Campo; }
// Each line makes a getter that returns the component's own response object by reference. The
// caller fills it before the service and reads the result from it afterwards, so it must not be
// replaced by a copy.
RESPOSTA(GeraLote, TNFSeEmiteResponse, GerarLote)
RESPOSTA(Emite, TNFSeEmiteResponse, Emite)
RESPOSTA(ConsultaSituacao, TNFSeConsultaSituacaoResponse, ConsultaSituacao)
RESPOSTA(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse, ConsultaLoteRps)
RESPOSTA(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, ConsultaNFSeporRps)
RESPOSTA(ConsultaNFSe, TNFSeConsultaNFSeResponse, ConsultaNFSe)
RESPOSTA(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse, ConsultaLinkNFSe)
RESPOSTA(CancelaNFSe, TNFSeCancelaNFSeResponse, CancelaNFSe)
RESPOSTA(SubstituiNFSe, TNFSeSubstituiNFSeResponse, SubstituiNFSe)
RESPOSTA(GeraToken, TNFSeGerarTokenResponse, GerarToken)
RESPOSTA(EnviaEvento, TNFSeEnviarEventoResponse, EnviarEvento)
RESPOSTA(ConsultaEvento, TNFSeConsultarEventoResponse, ConsultarEvento)
RESPOSTA(ConsultaDFe, TNFSeConsultarDFeResponse, ConsultarDFe)
RESPOSTA(ConsultaParametros, TNFSeConsultarParamResponse, ConsultarParam)
RESPOSTA(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse, ConsultarSeqRps)
#undef RESPOSTA

// Helpers.

std::string TVEZuNFSeXProvider::PegaUrlServico(TOperacaoNFSe Servico) const {
  const TWebserviceInfo& Info = FComponente.Configuracoes().WebServices().AmbienteCodigo() == 2
                                    ? FConfigWebServices->Homologacao
                                    : FConfigWebServices->Producao;
  const std::string* Endereco = Info.Endereco(Servico);
  // "*" marks a service the municipality has no address for.
  return Endereco && *Endereco != "*" ? *Endereco : std::string();
}

// Builds the web service object for one operation from the profile. An operation row is used when
// there is one, a plain service row otherwise; with neither, the service counts as not implemented
// and the method raises.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeXProvider::CriaServicoWebDoPerfil(
    TOperacaoNFSe Servico) {
  const bool Homologacao = FComponente.Configuracoes().WebServices().AmbienteCodigo() == 2;
  const TWebserviceInfo& Info =
      Homologacao ? FConfigWebServices->Homologacao : FConfigWebServices->Producao;
  const TLinhaOperacao* Operacao = FPerfil ? FPerfil->Operacoes.Linha(Servico) : nullptr;
  const std::string URL = PegaUrlServico(Servico);
  TRequisicaoOperacao Requisicao;
  if (Operacao) {
    ExigeUrlServico(URL, Homologacao);
    TContextoUris Contexto = ContextoUris();
    Contexto.UrlServico = URL;
    // Worked on as a copy: RegraLinha may change the row according to the number of loaded notes,
    // and the profile's own row has to stay as it is for the next request.
    TLinhaOperacao Linha = *Operacao;
    if (FPerfil->Operacoes.RegraLinha)
      FPerfil->Operacoes.RegraLinha(Linha, FComponente.NotasFiscais().Count());
    Requisicao = ResolveRequisicao(FPerfil->Operacoes, Linha, FPerfil->Uris, Contexto,
                                   FConfigGeral->Params);
  } else {
    const TPerfilServicoWeb* Linha = FPerfil ? FPerfil->ServicoWeb(Servico) : nullptr;
    if (!Linha) throw EVEZuNFSeException(TextoServicoNaoImplementado);
    ExigeUrlServico(URL, Homologacao);
    Requisicao = RequisicaoDaLinha(*Linha, Info.SoapAction);
  }
  // FPerfil cannot be null from here on, since both branches need a row found in it.
  if (FPerfil->SoHttps) ExigeHttpsParaCredenciais(URL, NomeProvedor(FConfigGeral->Provedor));
  Requisicao.Passos = FPerfil->AjusteRetorno;
  // The key is added only to the final address, after the checks, which get the address without
  // it. It is trimmed and encoded so that it stays one value of the query.
  std::string Endereco = URL;
  if (!FPerfil->ParametroChaveNaUrl.empty())
    Endereco += "?" + FPerfil->ParametroChaveNaUrl + "=" +
                CodificaParteUrl(Utf8::Apara(FComponente.Configuracoes().Geral().Emitente.WSChaveAutoriz));
  return CriaServicoWebPorRequisicao(FComponente, std::move(Requisicao), Endereco);
}

// Checks that the service table has what the provider needs for this municipality before any
// request is made. The component calls it right after creating the provider and drops the provider
// if it raises.
void TVEZuNFSeXProvider::ConfereTabelaMunicipio() const {
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TGeralConfNFSe& Geral = Conf.Geral();
  const bool Homologacao = Conf.WebServices().AmbienteCodigo() == 2;
  const std::string Ambiente = Homologacao ? "Hom" : "Pro";
  const std::string Cidade = std::to_string(Geral.CodigoMunicipio());
  const std::string Municipio =
      "CodIBGE/Município: [" + Cidade + "/" + Geral.xMunicipio() + "]";
  const std::string Arquivo = Conf.Arquivos().IniServicos();
  // An address in either environment is enough to pass; only a municipality with none at all is
  // refused.
  if (!FConfigWebServices->Producao.TemEndereco() &&
      !FConfigWebServices->Homologacao.TemEndereco())
    RecusaMunicipio(Municipio + " não tem os endereços do provedor " + Geral.xProvedor() + ".",
                    Ambiente + "Recepcionar", Cidade, Arquivo);
  if (!FPerfil) return;
  const TContextoUris Contexto = ContextoUris();
  for (const std::string& Nome : PapeisUsados(*FPerfil)) {
    const auto Papel = std::find_if(FPerfil->Uris.begin(), FPerfil->Uris.end(),
                                    [&Nome](const TPapelUri& P) { return P.Nome == Nome; });
    if (Papel == FPerfil->Uris.end() || Papel->PodeVazio) continue;
    // The key is worked out so that the refusal can name the entry to fill, such as
    // "ProNameSpace". Roles without a key, or with a value already, are skipped.
    const std::string Chave = ChaveDoPapel(*Papel, Ambiente);
    if (Chave.empty() || !ValorUri(FPerfil->Uris, Nome, Contexto).empty()) continue;
    RecusaMunicipio(Municipio + " não tem o namespace " + Nome + " do provedor " +
                        Geral.xProvedor() + ".",
                    Chave, Geral.xProvedor(), Arquivo);
  }
}

// Gathers what the lookup of a namespace role needs: the block of the active environment, the
// table, the provider's name and the parameters. It is built anew at each use, so it follows the
// present settings.
TContextoUris TVEZuNFSeXProvider::ContextoUris() const {
  const bool Homologacao = FComponente.Configuracoes().WebServices().AmbienteCodigo() == 2;
  TGeralConfNFSe& Geral = FComponente.Configuracoes().Geral();
  TContextoUris Contexto{Homologacao ? FConfigWebServices->Homologacao
                                     : FConfigWebServices->Producao,
                         Homologacao, Geral.PIniParams(), Geral.xProvedor(), Geral.xProvedor()};
  Contexto.AliasCidade = FConfigGeral->Params.LeValor("AliasCidade");
  Contexto.Params = &FConfigGeral->Params;
  return Contexto;
}

// Fills the marks {Uri:Name} in a text with the value of each role. In "a{Uri:X}b" the mark starts
// at 1 and ends at 7, so the name is the one character at 6 and seven characters are replaced. The
// value is escaped, as it lands inside XML.
std::string TVEZuNFSeXProvider::ComUris(std::string Texto) const {
  const std::vector<TPapelUri> Nenhum;
  const std::vector<TPapelUri>& Papeis = FPerfil ? FPerfil->Uris : Nenhum;
  for (size_t P = Texto.find("{Uri:"); P != std::string::npos; P = Texto.find("{Uri:", P)) {
    const size_t Fim = Texto.find('}', P);
    // A mark without its closing brace stays in the text as written.
    if (Fim == std::string::npos) break;
    const std::string Valor =
        EscapaTextoXml(ValorUri(Papeis, Texto.substr(P + 5, Fim - P - 5), ContextoUris()));
    Texto.replace(P, Fim - P + 1, Valor);
    // Goes on behind the inserted value, so a value that itself contains the mark is not expanded
    // again and cannot keep the loop running.
    P += Valor.size();
  }
  return Texto;
}

std::string TVEZuNFSeXProvider::UriProducao(const std::string& Papel) const {
  TContextoUris Producao = ContextoUris();
  Producao.Homologacao = false;
  return ValorUri(FPerfil ? FPerfil->Uris : std::vector<TPapelUri>(), Papel, Producao);
}

std::string TVEZuNFSeXProvider::Uri(const std::string& Papel) const {
  return ResolveUri(FPerfil ? FPerfil->Uris : std::vector<TPapelUri>(), Papel, ContextoUris());
}

// Gives the services one schema file and turns validation on as a side effect, so whoever wants it
// off has to set Validar after this call. Operations without a schema field are skipped.
void TVEZuNFSeXProvider::DefineSchemas(const std::string& Nome) {
  for (TOperacaoNFSe Servico : TodasOperacoes)
    if (std::string* Schema = FConfigSchemas->Schema(Servico)) *Schema = Nome;
  FConfigSchemas->Validar = true;
}

void TVEZuNFSeXProvider::DefineNamespaces(const std::string& NameSpace) {
  FConfigMsgDados->XmlRps.xmlns = NameSpace;
  for (TOperacaoNFSe Servico : TodasOperacoes)
    if (TDocElement* Elemento = FConfigMsgDados->Elemento(Servico)) Elemento->xmlns = NameSpace;
  FNameSpaceProvedor = NameSpace;
}

std::string TVEZuNFSeXProvider::MontaCabecalho(const std::string& NameSpace) const {
  // Without a namespace given, the one of the RPS is used, so DefineNamespaces has to run first,
  // as in AplicaPerfil.
  const std::string& N = NameSpace.empty() ? FConfigMsgDados->XmlRps.xmlns : NameSpace;
  return CabecalhoVersaoXml("", "", FConfigWebServices->VersaoAtrib,
                            FConfigWebServices->VersaoDados, "xmlns", N);
}

std::string TVEZuNFSeXProvider::MontaTagCnpjCpf(const std::string& Documento,
                                                const std::string& Prefixo) {
  // The length decides the element: 14 characters make a Cnpj, any other number a Cpf. An empty
  // document gives no element at all, not an empty one.
  const std::string Caracteres = CaracteresCpfCnpj(Documento);
  if (Caracteres.empty()) return {};
  return TMensagemXml().Campo(Prefixo, Caracteres.size() == 14 ? "Cnpj" : "Cpf", Caracteres).Xml();
}

std::string TVEZuNFSeXProvider::MontaTagInscricaoMunicipal(const std::string& Valor,
                                                           const std::string& Prefixo) {
  if (Valor.empty()) return {};
  return TMensagemXml().Campo(Prefixo, "InscricaoMunicipal", Valor).Xml();
}

// Replaces the root's opening tag, with its attributes, by a plain Rps under PrefixoTS. Everything
// up to the first ">" is dropped and the rest, closing tag included, is copied, so the text must
// begin with the root and not with an XML declaration. Text without ">" comes back unchanged.
std::string TVEZuNFSeXProvider::TrocaRaizRps(const std::string& Xml) {
  if (FPerfil && FPerfil->Mensagens.MantemRaizRps) return Xml;
  const size_t Fim = Xml.find('>');
  if (Fim == std::string::npos) return Xml;
  const std::string& P = FConfigMsgDados->PrefixoTS;
  return TMensagemXml().Abre(P.empty() ? P : P + ":", "Rps").Pronto(Xml.substr(Fim + 1)).Xml();
}

// Collects the values an identifier rule may draw on. Without a note the RPS and provider fields
// stay at their defaults, and the year is the current one, not the year of issue.
TValoresId TVEZuNFSeXProvider::ValoresId(const std::string& Numero, TNFSe* NFSe) {
  TValoresId V;
  V.Numero = Numero;
  V.DocEmitente = FComponente.Configuracoes().Geral().Emitente.CNPJ;
  V.Ano = DecodeDate(Agora()).Ano;
  if (NFSe) {
    V.NumeroRps = NFSe->IdentificacaoRps.Numero;
    V.SerieRps = NFSe->IdentificacaoRps.Serie;
    V.TipoRps = CodificaTipoRps(NFSe->IdentificacaoRps.Tipo);
    V.DocPrestador = NFSe->Prestador.IdentificacaoPrestador.CpfCnpj;
  }
  return V;
}

// The leading space lets the result stand directly after an element name: Identificador "Id" and
// batch 15 give Id="Lote_15". A profile rule comes first; without one, an empty Identificador
// means no attribute.
std::string TVEZuNFSeXProvider::MontaAtributoIdLote(const std::string& Lote) {
  const std::string& Id = FConfigGeral->Identificador;
  if (FPerfil && FPerfil->Identificadores.Lote)
    return AtributoId(*FPerfil->Identificadores.Lote, Id, ValoresId(Lote));
  if (Id.empty()) return {};
  return " " + Id + "=\"Lote_" + EscapaTextoXml(Lote) + "\"";
}

// The profile rule receives A as the issuer's document and C as the number and does not see B. The
// default form joins the three, so "1", "2" and "3" give the value "Canc_123".
std::string TVEZuNFSeXProvider::MontaAtributoIdCancelamento(const std::string& A,
                                                            const std::string& B,
                                                            const std::string& C) {
  const std::string& Id = FConfigGeral->Identificador;
  if (FPerfil && FPerfil->Identificadores.Cancelamento) {
    TValoresId V = ValoresId(C);
    V.DocEmitente = A;
    return AtributoId(*FPerfil->Identificadores.Cancelamento, Id, V);
  }
  if (Id.empty()) return {};
  return " " + Id + "=\"Canc_" + EscapaTextoXml(A + B + C) + "\"";
}

// Joins schema folder, provider name and version, then the municipality's code and last the
// environment when the profile asks for them. The folders on disk have to be nested in this same
// order.
std::string TVEZuNFSeXProvider::MontaPathSchema() {
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  std::string Pasta = ComDelimitador(Conf.Arquivos().PathSchemas()) +
                      ComDelimitador(Conf.Geral().xProvedor()) +
                      ComDelimitador(ConverteVersaoNFSeParaTexto(Conf.Geral().Versao));
  if (!FPerfil) return Pasta;
  if (FPerfil->Schemas.PastaPorMunicipio)
    Pasta += ComDelimitador(std::to_string(Conf.Geral().CodigoMunicipio()));
  if (FPerfil->Schemas.PastaPorAmbiente)
    Pasta += ComDelimitador(Conf.WebServices().AmbienteCodigo() == 2 ? "Homologacao" : "Producao");
  return Pasta;
}

// With a note given, only its XML is replaced. Otherwise the text is loaded into the component's
// list and the last item is returned, which relies on CarregaXml adding the note at the end. The
// list keeps ownership.
TNotaFiscal& TVEZuNFSeXProvider::CarregaNotaXml(TNotaFiscal* Nota, const std::string& Xml) {
  if (Nota) {
    Nota->AtribuiXmlNFSe(Xml);
    return *Nota;
  }
  TNotasFiscais& Notas = FComponente.NotasFiscais();
  Notas.CarregaXml(Xml, false);
  return Notas.PegaItem(Notas.Count() - 1);
}

// Writer and reader.

bool TVEZuNFSeXProvider::GeraXmlRps(TNFSe& NFSe, std::string& Xml, std::string& Alertas) {
  // Writes one RPS with a writer made for this call alone. The writer's own parameters come first,
  // then the profile's adjustments and rules, then the component's settings, so a later step wins
  // where two set the same thing.
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
  const std::unique_ptr<TNFSeWClass> Escritor = CriaEscritor(NFSe);
  Escritor->Provider = this;
  Escritor->ConfiguraParametros();
  if (FPerfil) {
    for (const TAjusteEscritor& Ajuste : FPerfil->Escritor) Escritor->AplicaAjuste(Ajuste);
    const TRegrasEscritor& Regras = FPerfil->RegrasEscritor;
    AplicaRegrasEscritor(Regras, FConfigGeral->Params, NFSe, *Escritor);
    if (!Regras.NamespaceDeclaracao.empty())
      Escritor->XmlnsDeclaracao = Uri(Regras.NamespaceDeclaracao);
    const TIdentificadores& Ids = FPerfil->Identificadores;
    if (Ids.Rps) Escritor->IdRpsPerfil = MontaId(*Ids.Rps, ValoresId(NFSe.Numero, &NFSe));
    if (Ids.Declaracao)
      Escritor->IdDeclaracaoPerfil = MontaId(*Ids.Declaracao, ValoresId(NFSe.Numero, &NFSe));
  }
  Escritor->Ambiente = FConfigGeral->Ambiente;
  Escritor->CodMunEmit = Conf.Geral().CodigoMunicipio();
  Escritor->CNPJPrefeitura = Conf.Geral().CNPJPrefeitura;
  Escritor->Usuario = Emitente.WSUser;
  Escritor->Senha = Emitente.WSSenha;
  Escritor->ChaveAcesso = Emitente.WSChaveAcesso;
  Escritor->ChaveAutoriz = Emitente.WSChaveAutoriz;
  Escritor->FraseSecreta = Emitente.WSFraseSecr;
  Escritor->Provedor = FConfigGeral->Provedor;
  Escritor->VersaoNFSe = FConfigGeral->Versao;
  Escritor->IniParams = &Conf.Geral().PIniParams();
  ObtemConfFusoHorario().Copia(Conf.WebServices().TimeZoneConf);
  TVEZuXmlWriterOptions& Opcoes = Escritor->PegaOpcoes();
  Opcoes.FormatoAlerta = Conf.Geral().FormatoAlerta();
  Opcoes.RetirarAcentos = Conf.Geral().RetirarAcentos;
  Opcoes.RetirarEspacos = Conf.Geral().RetirarEspacos;
  Opcoes.IdentarXML = Conf.Geral().IdentarXML;
  const bool Ok = Escritor->GeraXml();
  // Text and alerts are handed over even when GeraXml returns false, so the caller gets whatever
  // they hold beside the result.
  Xml = Escritor->TextoGerado();
  Alertas = Escritor->TextoAlertas();
  return Ok;
}

bool TVEZuNFSeXProvider::LeXmlNota(const std::string& Xml, TNFSe& NFSe, std::string& XmlLido,
                                   TTipoXmlNFSe& Tipo) {
  const std::unique_ptr<TNFSeRClass> Leitor = CriaLeitor(NFSe);
  Leitor->Provider = this;
  Leitor->ConfiguraParametros();
  Leitor->Arquivo = Xml;
  Leitor->Ambiente = FConfigGeral->Ambiente;
  Leitor->Provedor = FConfigGeral->Provedor;
  Leitor->IniParams = &FComponente.Configuracoes().Geral().PIniParams();
  const bool Ok = Leitor->LeXml();
  // Taken after LeXml, so the caller gets the text as the reader left it; the move is possible
  // because the reader is dropped on return.
  XmlLido = std::move(Leitor->Arquivo);
  Tipo = Leitor->tpXML;
  return Ok;
}

// Files.

std::string TVEZuNFSeXProvider::PastaNotas() {
  // FPastaNotasDoRetorno has three states: unset outside ComPastaNotasUnica, when the folder is
  // worked out at each call; set but empty at its start; and filled by the first call, after which
  // the same folder is returned.
  if (FPastaNotasDoRetorno && !FPastaNotasDoRetorno->empty()) return *FPastaNotasDoRetorno;
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  std::string Pasta = ComDelimitador(
      Conf.Arquivos().PastaNotas(Now(), E.CNPJ, E.DadosEmitente.InscricaoEstadual));
  if (FPastaNotasDoRetorno) *FPastaNotasDoRetorno = Pasta;
  return Pasta;
}

// Runs the reading of one answer with a single notes folder, so that the files of its notes land
// together even if the date changes meanwhile.
template <class TTrata>
void TVEZuNFSeXProvider::ComPastaNotasUnica(TTrata Trata) {
  // Clears the folder on leaving, also when Trata raises; otherwise later answers would go to the
  // old folder.
  struct TEsquecePasta {
    std::optional<std::string>& Pasta;
    ~TEsquecePasta() { Pasta.reset(); }
  } Esquece{FPastaNotasDoRetorno};
  FPastaNotasDoRetorno.emplace();
  Trata();
}

std::string TVEZuNFSeXProvider::PastaEventos() {
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  return ComDelimitador(
      Conf.Arquivos().PastaEventos(Now(), E.CNPJ, E.DadosEmitente.InscricaoEstadual));
}

namespace {

// Written as given, under the rules of the document save routine.
void GravaTexto(TVEZuNFSeX& Componente, const std::string& Caminho, const std::string& Texto) {
  try {
    const std::filesystem::path Arquivo(Caminho);
    if (Arquivo.has_parent_path()) std::filesystem::create_directories(Arquivo.parent_path());
    std::ofstream Saida(Arquivo, std::ios::binary | std::ios::trunc);
    Saida << Texto;
    // Closed before the test, because buffered bytes may fail only when they are flushed, and a
    // full disk would go unnoticed.
    Saida.close();
    if (!Saida) throw EInOutError("Não foi possível gravar o arquivo " + Caminho);
  } catch (const std::exception& E) {
    Componente.TrataErro(ErroAoSalvar, &E);
  }
}

// The emitter's secrets that a layout writes as element contents, blanked.
std::string SemSegredos(const TEmitenteConfNFSe& Emitente, std::string Xml) {
  // Each secret is searched in the written forms FormasDoSegredo gives and only as the whole
  // content of an element: secret 12 blanks a content of 12 but leaves 3125 alone. Xml is a copy,
  // so the request to be sent keeps its credentials.
  for (const std::string* Segredo : {&Emitente.WSSenha, &Emitente.WSFraseSecr,
                                     &Emitente.WSChaveAcesso, &Emitente.WSChaveAutoriz})
    for (const std::string& Forma : FormasDoSegredo(*Segredo))
      TrocaTodos(Xml, ">" + Forma + "<", "><");
  return Xml;
}

}  // namespace

void TVEZuNFSeXProvider::SalvaArquivoRps(TNotaFiscal& Nota) {
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  if (!Conf.Geral().Salvar) return;
  if (Nota.NomeArqRps.empty()) Nota.NomeArqRps = Nota.CaminhoArquivoRps();
  const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
  if (FConfigGeral->FormatoArqRps == TFormatoArq::tfaXml) {
    FComponente.SalvaArquivoXml(Nota.NomeArqRps, SemSegredos(Emitente, Nota.XmlRps));
    return;
  }
  // A format other than XML drops the declaration from the note's own XmlRps too, not only from
  // the file, while the blanked secrets concern the file alone.
  Nota.XmlRps = SemDeclaracaoXml(Nota.XmlRps);
  TrocaExtensaoXml(Nota.NomeArqRps, ExtensaoDoFormato(FConfigGeral->FormatoArqRps));
  GravaTexto(FComponente, Nota.NomeArqRps, SemSegredos(Emitente, Nota.XmlRps));
}

void TVEZuNFSeXProvider::SalvaArquivoNFSe(TNotaFiscal& Nota) {
  Nota.NomeArq = PastaNotas() + FComponente.MontaIdentificadorNota(&Nota.NFSe) + "-nfse.xml";
  // The name and the received mark are set even when nothing is saved, because the component's
  // Emite prints only notes that carry the mark.
  Nota.NFSeRecebida = true;
  if (!FComponente.Configuracoes().Geral().Salvar) return;
  if (FConfigGeral->FormatoArqNFSe == TFormatoArq::tfaXml) {
    FComponente.SalvaArquivoXml(Nota.NomeArq, Nota.XmlNFSeComDeclaracao());
    return;
  }
  const std::string Texto = SemDeclaracaoXml(Nota.XmlNFSeComDeclaracao());
  Nota.AtribuiXmlNFSe(Texto);
  TrocaExtensaoXml(Nota.NomeArq, ExtensaoDoFormato(FConfigGeral->FormatoArqNFSe));
  GravaTexto(FComponente, Nota.NomeArq, Texto);
}

void TVEZuNFSeXProvider::SalvaPdfNFSe(const std::string& Nome, const std::string& Bytes) {
  // A refused name is logged and the PDF skipped; no error is added to a response.
  if (!NomeArquivoSeguro(Nome)) {
    bool Tratado = false;
    FComponente.DisparaGerarLog("PDF da NFS-e não salvo: nome de arquivo recusado: " + Nome,
                                Tratado);
    return;
  }
  GravaTexto(FComponente, PastaNotas() + Nome + "-nfse.pdf", Bytes);
}

void TVEZuNFSeXProvider::SalvaArquivoEvento(const std::string& Nome, const std::string& Conteudo) {
  if (!FComponente.Configuracoes().Geral().Salvar) return;
  if (!NomeArquivoSeguro(Nome)) {
    bool Tratado = false;
    FComponente.DisparaGerarLog("Evento não salvo: nome de arquivo recusado: " + Nome, Tratado);
    return;
  }
  // Only XML files keep the declaration; the other formats get the bare text and their own
  // extension.
  const TFormatoArq Formato = FConfigGeral->FormatoArqEvento;
  GravaTexto(FComponente, PastaEventos() + Nome + ExtensaoDoFormato(Formato),
             Formato == TFormatoArq::tfaXml ? Conteudo : SemDeclaracaoXml(Conteudo));
}

// Validation and signing.

void TVEZuNFSeXProvider::ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) {
  if (!FPerfil) {
    ValidaNoSchema(Resposta, Servico);
    return;
  }
  const TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TOrigemCredenciais Origem{Conf.Geral().Emitente, Conf.Geral().CodigoMunicipio(),
                                  Conf.WebServices().AmbienteCodigo() == 2, FConfigGeral->Params};
  // A required credential missing stops the request before anything is checked.
  for (const TReescrita& R : FPerfil->Reescritas) {
    // Looks only at rules that insert credentials and either apply to this service, in one of the
    // two stages, or demand them for every service.
    if (!R.AplicaComBloco || !(R.ExigeEmTodos || ReescritaDoServico(R, Servico, true) ||
                               ReescritaDoServico(R, Servico, false)))
      continue;
    // The first empty required credential is reported and the method returns before rewriting, so
    // XmlEnvio is still the message it received.
    if (const TElementoCredencial* E = PrimeiroExigidoVazio(R.Credenciais, Origem)) {
      AdicionaErro(Resposta, *E->Exigido);
      return;
    }
  }
  const TMontaBloco Monta = [&Origem](const TBlocoCredenciais& Bloco) {
    return MontaBlocoCredenciais(Bloco, Origem).Xml;
  };
  // Rewrites marked for before the check become part of what the schema sees; those made below
  // come after it, so the schema does not judge them.
  Resposta.XmlEnvio =
      AplicaReescritas(FPerfil->Reescritas, Servico, true, Resposta.XmlEnvio, Monta);
  ValidaNoSchema(Resposta, Servico);
  Resposta.XmlEnvio =
      AplicaReescritas(FPerfil->Reescritas, Servico, false, Resposta.XmlEnvio, Monta);
}

void TVEZuNFSeXProvider::ValidaNoSchema(TNFSeWebserviceResponse& Resposta,
                                        TOperacaoNFSe Servico) {
  if (!FConfigSchemas->Validar) return;
  const std::string* Schema = FConfigSchemas->Schema(Servico);
  const std::string Nome = Schema ? *Schema : FConfigSchemas->Teste;
  // Three asterisks in place of a file name mark a service the provider does not offer.
  if (Nome == "***") {
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
    return;
  }
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const std::string Arquivo =
      (Conf.Geral().MontarPathSchema ? MontaPathSchema()
                                     : ComDelimitador(Conf.Arquivos().PathSchemas())) +
      Nome;
  // For a profile marked DaInstalacao a missing file is only an alert, which does not count for
  // TemErros, so the request goes on. In other cases Valida is called with the path as it is.
  if (FPerfil && FPerfil->Schemas.DaInstalacao && !std::filesystem::exists(Arquivo)) {
    TNFSeEventoCollectionItem& Alerta = Resposta.Alertas.AdicionaItem();
    Alerta.Descricao = "Schema não encontrado, requisição enviada sem validação: " + Arquivo;
    return;
  }
  std::string Mensagens;
  if (!FComponente.SSL().Valida(Resposta.XmlEnvio, Arquivo, Mensagens))
    AdicionaErro(Resposta, TMensagemNFSe::msgErroValidacao, Mensagens);
}

// The attribute a signature refers to: the configured identifier, or "ID" when UsarIdentificador
// is off. Signing, verifying and signing again must use the same one, hence the single method.
std::string TVEZuNFSeXProvider::AtributoIdAssinatura() const {
  return FConfigAssinar->UsarIdentificador ? FConfigGeral->Identificador : std::string("ID");
}

void TVEZuNFSeXProvider::ValidaSchemaAssinado(TNFSeWebserviceResponse& Resposta,
                                              TOperacaoNFSe Servico) {
  // Kept to find out whether the rewrites in ValidaSchema changed the message, since a change to
  // signed content breaks the signature.
  const std::string Assinado = Resposta.XmlEnvio;
  ValidaSchema(Resposta, Servico);
  if (TemErros(Resposta) || Resposta.XmlEnvio.find("Signature") == std::string::npos) return;
  // A signature made before the request reached its final form (an RPS
  // signed on its own, then placed in the message) is made anew too.
  std::string Motivo;
  // The cheap comparison runs first. A signature is kept only when the text is untouched and it
  // still verifies.
  if (Resposta.XmlEnvio == Assinado &&
      VerificaAssinaturaXml(Resposta.XmlEnvio, AtributoIdAssinatura(), Motivo))
    return;
  try {
    Resposta.XmlEnvio = FComponente.SSL().Reassina(Resposta.XmlEnvio, AtributoIdAssinatura());
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroAssinatura, E.what());
  }
}

void TVEZuNFSeXProvider::AssinaRequisicao(TNFSeWebserviceResponse& Resposta, bool Assinar,
                                          const TDocElement& Elemento,
                                          const std::string& PrefixoInf) {
  if (!Assinar) return;
  const std::string IdAttr = AtributoIdAssinatura();
  const std::string& Prefixo = FConfigMsgDados->Prefixo;
  const std::string P = Prefixo.empty() ? std::string() : Prefixo + ":";
  try {
    // The document element takes the general prefix, while InfElemento takes the one passed by the
    // caller: Prefixo "a" and DocElemento "Lote" give "a:Lote". A failure becomes an error of the
    // response, so the caller's TemErros test ends the service.
    Resposta.XmlEnvio = FComponente.SSL().Assina(Resposta.XmlEnvio, P + Elemento.DocElemento,
                                                 PrefixoInf + Elemento.InfElemento, "", IdAttr);
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroAssinatura, E.what());
  }
}

// The mode picks the flag, the element and the prefix of InfElemento: none for asynchronous and
// test batches, Prefixo for synchronous ones, PrefixoTS for the rest. Emite and GeraLote replace
// envAutomatico first, as the default branch would take it.
void TVEZuNFSeXProvider::AssinaEmite(TNFSeEmiteResponse& Resposta) {
  const TConfigMsgDados& M = *FConfigMsgDados;
  switch (Resposta.ModoEnvio) {
    case TModoEnvioNFSe::envLoteAssincrono:
    case TModoEnvioNFSe::envTesteEnvio:
      AssinaRequisicao(Resposta, FConfigAssinar->LoteRps, M.LoteRps);
      break;
    case TModoEnvioNFSe::envLoteSincrono:
      AssinaRequisicao(Resposta, FConfigAssinar->LoteRps, M.LoteRpsSincrono,
                       M.Prefixo.empty() ? std::string() : M.Prefixo + ":");
      break;
    default:
      AssinaRequisicao(Resposta, FConfigAssinar->LoteGerarNFSe, M.GerarNFSe,
                       M.PrefixoTS.empty() ? std::string() : M.PrefixoTS + ":");
  }
}

#define ASSINA(Servico, TResposta, Flag, Elemento)                      \
  void TVEZuNFSeXProvider::Assina##Servico(TResposta& Resposta) {       \
    AssinaRequisicao(Resposta, FConfigAssinar->Flag, FConfigMsgDados->Elemento); \
  }
// Each line makes a signing step with the parameters ExecutaServico expects, tying one flag to the
// element of the same service. InfElemento gets the default prefix of AssinaRequisicao. Emission
// and note queries are written out, because there the element depends on the request.
ASSINA(ConsultaSituacao, TNFSeConsultaSituacaoResponse, ConsultarSituacao, ConsultarSituacao)
ASSINA(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse, ConsultarLote, ConsultarLote)
ASSINA(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, ConsultarNFSeRps, ConsultarNFSeRps)
ASSINA(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse, ConsultarLinkNFSe, ConsultarLinkNFSe)
ASSINA(CancelaNFSe, TNFSeCancelaNFSeResponse, CancelarNFSe, CancelarNFSe)
ASSINA(SubstituiNFSe, TNFSeSubstituiNFSeResponse, SubstituirNFSe, SubstituirNFSe)
ASSINA(GeraToken, TNFSeGerarTokenResponse, GerarToken, GerarToken)
ASSINA(EnviaEvento, TNFSeEnviarEventoResponse, EnviarEvento, EnviarEvento)
ASSINA(ConsultaEvento, TNFSeConsultarEventoResponse, ConsultarEvento, ConsultarEvento)
ASSINA(ConsultaDFe, TNFSeConsultarDFeResponse, ConsultarDFe, ConsultarDFe)
ASSINA(ConsultaParametros, TNFSeConsultarParamResponse, ConsultarParam, ConsultarParam)
ASSINA(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse, ConsultarSeqRps, ConsultarSeqRps)
#undef ASSINA

void TVEZuNFSeXProvider::AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  const TConfigAssinar& A = *FConfigAssinar;
  const TConfigMsgDados& M = *FConfigMsgDados;
  // The type is read as it stands after preparation. ConsultaNFSe derives it from Metodo only
  // after signing, so PreparaConsultaNFSe or the caller has to have set it.
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 1:
    case 2:
      AssinaRequisicao(Resposta, A.ConsultarNFSePorFaixa, M.ConsultarNFSePorFaixa);
      break;
    case 3:
      AssinaRequisicao(Resposta, A.ConsultarNFSeServicoPrestado, M.ConsultarNFSeServicoPrestado);
      break;
    case 4:
      AssinaRequisicao(Resposta, A.ConsultarNFSeServicoTomado, M.ConsultarNFSeServicoTomado);
      break;
    default:
      AssinaRequisicao(Resposta, A.ConsultarNFSe, M.ConsultarNFSe);
  }
}

// Drivers.

bool TVEZuNFSeXProvider::Envia(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico,
                               TOperacaoWS Operacao, const std::string& Prefixo,
                               const std::string& Pasta, int StatusEnvio, bool CopiaHtml) {
  FComponente.AtribuiStatus(StatusEnvio);
  // Declared outside the try so that the handler can still copy the envelopes of a call that
  // failed.
  std::unique_ptr<TVEZuNFSeXWebservice> Servicos;
  auto CopiaEnvelopes = [&] {
    Resposta.EnvelopeEnvio = Servicos->Envelope;
    Resposta.EnvelopeRetorno = Servicos->RetornoWS;
    if (CopiaHtml) Resposta.HtmlRetorno = Servicos->HtmlRetorno;
  };
  try {
    Servicos = CriaServicoWeb(Servico);
    // An empty prefix or folder leaves the web service with its own.
    if (!Prefixo.empty()) Servicos->PrefixoArquivo = Prefixo;
    if (!Pasta.empty()) Servicos->PastaSalvar = Pasta;
    Resposta.XmlRetorno =
        ((*Servicos).*Operacao)(FConfigMsgDados->DadosCabecalho, Resposta.XmlEnvio);
    // At this point success means only that an answer came. The reader of the answer may change
    // it, and SemSucessoComErros has the last word.
    Resposta.Sucesso = true;
    CopiaEnvelopes();
  } catch (const std::exception& E) {
    // Servicos is null when creating it raised; then there is no envelope to keep.
    if (Servicos) CopiaEnvelopes();
    Resposta.Sucesso = false;
    // A failure to create the service or to call it becomes a connection error and false, so the
    // caller does not read an answer that never came.
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    return false;
  }
  if (Resposta.Sucesso) FComponente.AtribuiStatus(StatusProcessando);
  return Resposta.Sucesso;
}

// The common course of a service with fixed steps. Each step reports through Resposta.Erros and
// the next runs only while that list is empty, so Prepara has to leave either the message in
// XmlEnvio or an error. Running it as a lambda lets a step leave with a plain return while
// ExecutaComStatus handles the status around it.
template <class TResposta>
void TVEZuNFSeXProvider::ExecutaServico(TResposta& Resposta, int Status, TOperacaoNFSe Servico,
                                        void (TVEZuNFSeXProvider::*Prepara)(TResposta&),
                                        void (TVEZuNFSeXProvider::*Assina)(TResposta&),
                                        void (TVEZuNFSeXProvider::*TrataRetorno)(TResposta&),
                                        TOperacaoWS Operacao, const std::string& Prefixo,
                                        const std::string& Pasta) {
  ExecutaComStatus(FComponente, Status, StatusOcioso, [&] {
    LimpaListas(Resposta);
    (this->*Prepara)(Resposta);
    if (TemErros(Resposta)) return;
    (this->*Assina)(Resposta);
    if (TemErros(Resposta)) return;
    ValidaSchemaAssinado(Resposta, Servico);
    if (TemErros(Resposta)) return;
    if (Envia(Resposta, Servico, Operacao, Prefixo, Pasta, StatusEnviando, false))
      ComPastaNotasUnica([&] { (this->*TrataRetorno)(Resposta); });
    SemSucessoComErros(Resposta);
  });
}

// Goes through the steps of Emite up to validation, but on its own response object, and then saves
// the batch instead of sending it.
void TVEZuNFSeXProvider::GeraLote() {
  TNFSeEmiteResponse& R = PegaRespostaGeraLote();
  ExecutaComStatus(FComponente, StatusEmitindo, StatusOcioso, [&] {
    LimpaListas(R);
    // Settled first, because the limit of RPS, the service and the signed element all follow from
    // the mode.
    if (R.ModoEnvio == TModoEnvioNFSe::envAutomatico) R.ModoEnvio = FConfigGeral->ModoEnvio;
    R.MaxRps = R.ModoEnvio == TModoEnvioNFSe::envGerarNFSe ? FConfigGeral->NumMaxRpsGerar
                                                           : FConfigGeral->NumMaxRpsEnviar;
    if (ModoNaoOferecido(R)) return;
    PreparaEmite(R);
    if (TemErros(R)) return;
    AssinaEmite(R);
    if (TemErros(R)) return;
    ValidaSchemaAssinado(R, ServicoDoModo(R.ModoEnvio));
    if (TemErros(R)) return;
    // Only the file name: the batch number must not lead out of the folder.
    R.NomeArq = std::filesystem::path(R.NumeroLote + "-env-lot.xml").filename().string();
    FComponente.SalvaArquivoXml(R.NomeArq,
                                SemSegredos(FComponente.Configuracoes().Geral().Emitente,
                                            R.XmlEnvio));
    // The full path is put together only after saving, which was given the bare name; the caller
    // finds it in NomeArq.
    R.NomeArq = ComDelimitador(FComponente.Configuracoes().Arquivos().PathSalvar()) + R.NomeArq;
  });
}

// Returns true when the profile lists its services and the one of this mode is not among them,
// having added the error; the caller then leaves before preparing anything.
bool TVEZuNFSeXProvider::ModoNaoOferecido(TNFSeEmiteResponse& Resposta) {
  if (!ForaDoPerfil(FPerfil, ServicoDoModo(Resposta.ModoEnvio))) return false;
  AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  return true;
}

// Sends the notes in the chosen mode. Service, operation and signed element depend on a mode
// settled only at run time, so it does not go through ExecutaServico, but it keeps the same steps
// and the same stops.
void TVEZuNFSeXProvider::Emite() {
  TNFSeEmiteResponse& R = PegaRespostaEmite();
  ExecutaComStatus(FComponente, StatusEmitindo, StatusOcioso, [&] {
    LimpaListas(R);
    if (R.ModoEnvio == TModoEnvioNFSe::envAutomatico) R.ModoEnvio = FConfigGeral->ModoEnvio;
    R.MinRps = FConfigGeral->NumMinRpsEnviar;
    R.MaxRps = R.ModoEnvio == TModoEnvioNFSe::envGerarNFSe ? FConfigGeral->NumMaxRpsGerar
                                                           : FConfigGeral->NumMaxRpsEnviar;
    if (ModoNaoOferecido(R)) return;
    PreparaEmite(R);
    if (TemErros(R)) return;
    AssinaEmite(R);
    if (TemErros(R)) return;
    const TOperacaoNFSe Servico = ServicoDoModo(R.ModoEnvio);
    ValidaSchemaAssinado(R, Servico);
    if (TemErros(R)) return;
    // Must match ServicoDoModo: the service picks schema and address, the operation the method
    // called on the web service. GerarNFSe is the counterpart of its default.
    TOperacaoWS Operacao = &TVEZuNFSeXWebservice::GerarNFSe;
    if (Servico == TOperacaoNFSe::opRecepcionar)
      Operacao = &TVEZuNFSeXWebservice::Recepcionar;
    else if (Servico == TOperacaoNFSe::opRecepcionarSincrono)
      Operacao = &TVEZuNFSeXWebservice::RecepcionarSincrono;
    else if (Servico == TOperacaoNFSe::opTesteEnvio)
      Operacao = &TVEZuNFSeXWebservice::TesteEnvio;
    // The batch number prefixes the saved files, and the HTML answer is copied only for
    // opGerarNFSe.
    if (Envia(R, Servico, Operacao, R.NumeroLote, "", StatusEnviando,
              Servico == TOperacaoNFSe::opGerarNFSe))
      ComPastaNotasUnica([&] { TrataRetornoEmite(R); });
    SemSucessoComErros(R);
  });
}

// The component's Emite may call this repeatedly on one response; between the calls the protocol
// and batch number stay and only the lists are cleared.
void TVEZuNFSeXProvider::ConsultaSituacao() {
  TNFSeConsultaSituacaoResponse& R = PegaRespostaConsultaSituacao();
  ExecutaServico(R, StatusConsultandoSituacao, TOperacaoNFSe::opConsultarSituacao,
                 &TVEZuNFSeXProvider::PreparaConsultaSituacao,
                 &TVEZuNFSeXProvider::AssinaConsultaSituacao,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaSituacao,
                 &TVEZuNFSeXWebservice::ConsultarSituacao, R.Protocolo);
}

void TVEZuNFSeXProvider::ConsultaLoteRps() {
  TNFSeConsultaLoteRpsResponse& R = PegaRespostaConsultaLoteRps();
  ExecutaServico(R, StatusConsultando, TOperacaoNFSe::opConsultarLote,
                 &TVEZuNFSeXProvider::PreparaConsultaLoteRps,
                 &TVEZuNFSeXProvider::AssinaConsultaLoteRps,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaLoteRps,
                 &TVEZuNFSeXWebservice::ConsultarLote, R.Protocolo);
}

void TVEZuNFSeXProvider::ConsultaNFSeporRps() {
  TNFSeConsultaNFSeporRpsResponse& R = PegaRespostaConsultaNFSeporRps();
  // Number and series joined name the files: "12" and "A" give "12A". This text is built before
  // the preparation runs.
  ExecutaServico(R, StatusConsultando, TOperacaoNFSe::opConsultarNFSeRps,
                 &TVEZuNFSeXProvider::PreparaConsultaNFSeporRps,
                 &TVEZuNFSeXProvider::AssinaConsultaNFSeporRps,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaNFSeporRps,
                 &TVEZuNFSeXWebservice::ConsultarNFSePorRps, R.NumeroRps + R.SerieRps);
}

// The service comes from R.Metodo, which has to be final once PreparaConsultaNFSe is done: it
// selects schema, address and operation. That is why the steps are written out here instead of
// going through ExecutaServico.
void TVEZuNFSeXProvider::ConsultaNFSe() {
  TNFSeConsultaNFSeResponse& R = PegaRespostaConsultaNFSe();
  ExecutaComStatus(FComponente, StatusConsultando, StatusOcioso, [&] {
    LimpaListas(R);
    PreparaConsultaNFSe(R);
    if (TemErros(R)) return;
    AssinaConsultaNFSe(R);
    if (TemErros(R)) return;
    ValidaSchemaAssinado(R, R.Metodo);
    if (TemErros(R)) return;
    TInfConsultaNFSe& Inf = R.InfConsultaNFSe();
    // With both dates the prefix is the period, start and end as year, month and day. Otherwise it
    // is the range: numbers 5 and 9 on page 1 give 5 padded to 15 digits, 9 padded to 15 and
    // "000001". One date alone is not enough for the first form.
    const std::string Prefixo =
        Inf.DataInicial > 0 && Inf.DataFinal > 0
            ? FormatDateTime("yyyymmdd", Inf.DataInicial) +
                  FormatDateTime("yyyymmdd", Inf.DataFinal)
            : ZerosEsquerda(InteiroOuZero(Inf.NumeroIniNFSe), 15) +
                  ZerosEsquerda(InteiroOuZero(Inf.NumeroFinNFSe), 15) +
                  ZerosEsquerda(Inf.Pagina, 6);
    TOperacaoWS Operacao = &TVEZuNFSeXWebservice::ConsultarNFSe;
    // Operation and query type are set together, so TrataRetornoConsultaNFSe finds in tpConsulta
    // the kind that was sent. A method without a case counts as the general query, with type 0.
    switch (R.Metodo) {
      case TOperacaoNFSe::opConsultarNFSePorFaixa:
        Inf.tpConsulta = 1;
        Operacao = &TVEZuNFSeXWebservice::ConsultarNFSePorFaixa;
        break;
      case TOperacaoNFSe::opConsultarNFSeServicoPrestado:
        Inf.tpConsulta = 3;
        Operacao = &TVEZuNFSeXWebservice::ConsultarNFSeServicoPrestado;
        break;
      case TOperacaoNFSe::opConsultarNFSeServicoTomado:
        Inf.tpConsulta = 4;
        Operacao = &TVEZuNFSeXWebservice::ConsultarNFSeServicoTomado;
        break;
      case TOperacaoNFSe::opConsultarNFSePorChave:
        Inf.tpConsulta = 6;
        Operacao = &TVEZuNFSeXWebservice::ConsultarNFSePorChave;
        break;
      default:
        Inf.tpConsulta = 0;
    }
    if (Envia(R, R.Metodo, Operacao, Prefixo, "", StatusEnviando, true))
      ComPastaNotasUnica([&] { TrataRetornoConsultaNFSe(R); });
    SemSucessoComErros(R);
  });
}

void TVEZuNFSeXProvider::ConsultaLinkNFSe() {
  TNFSeConsultaLinkNFSeResponse& R = PegaRespostaConsultaLinkNFSe();
  ExecutaComStatus(FComponente, StatusConsultando, StatusOcioso, [&] {
    LimpaListas(R);
    PreparaConsultaLinkNFSe(R);
    if (TemErros(R)) return;
    AssinaConsultaLinkNFSe(R);
    if (TemErros(R)) return;
    ValidaSchemaAssinado(R, R.Metodo);
    if (TemErros(R)) return;
    // The status stays at StatusConsultando while sending, and the answer is read without a fixed
    // notes folder.
    if (Envia(R, R.Metodo, &TVEZuNFSeXWebservice::ConsultarLinkNFSe, R.Protocolo, "",
              StatusConsultando, false))
      TrataRetornoConsultaLinkNFSe(R);
    SemSucessoComErros(R);
  });
}

void TVEZuNFSeXProvider::CancelaNFSe() {
  TNFSeCancelaNFSeResponse& R = PegaRespostaCancelaNFSe();
  TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  const TInfCancelamento& Inf = R.InfCancelamento();
  // The files take the note's number or, when it is empty, its key, and go to the cancellations
  // folder worked out from the current time and the issuer.
  ExecutaServico(R, StatusCancelando, TOperacaoNFSe::opCancelarNFSe,
                 &TVEZuNFSeXProvider::PreparaCancelaNFSe, &TVEZuNFSeXProvider::AssinaCancelaNFSe,
                 &TVEZuNFSeXProvider::TrataRetornoCancelaNFSe, &TVEZuNFSeXWebservice::Cancelar,
                 Inf.NumeroNFSe.empty() ? Inf.ChaveNFSe : Inf.NumeroNFSe,
                 Conf.Arquivos().PastaCancelamentos(Now(), E.CNPJ,
                                                    E.DadosEmitente.InscricaoEstadual));
}

// A replacement carries the cancellation of the old note. That one is prepared and signed first,
// with the same methods CancelaNFSe uses, and its content is then handed to the replacement
// through PedCanc.
void TVEZuNFSeXProvider::SubstituiNFSe() {
  TNFSeSubstituiNFSeResponse& R = PegaRespostaSubstituiNFSe();
  ExecutaComStatus(FComponente, StatusSubstituindo, StatusOcioso, [&] {
    LimpaListas(R);
    // A local object, so the component's own cancellation response keeps its content.
    TNFSeCancelaNFSeResponse Cancelamento;
    const TInfCancelamento& De = R.InfCancelamento();
    TInfCancelamento& Para = Cancelamento.InfCancelamento();
    // Only these fields reach the cancellation; a preparation that needs another one needs it
    // copied here as well.
    Para.NumeroNFSe = De.NumeroNFSe;
    Para.SerieNFSe = De.SerieNFSe;
    Para.CodigoCancelamento = De.CodigoCancelamento;
    Para.MotivoCancelamento = De.MotivoCancelamento;
    Para.NumeroLote = De.NumeroLote;
    Para.CodigoVerificacao = De.CodigoVerificacao;
    // The errors of the embedded cancellation end the replacement.
    auto RepassaErros = [&] {
      for (size_t I = 0; I < Cancelamento.Erros.Count(); ++I)
        R.Erros.AdicionaItem() = Cancelamento.Erros.PegaItem(I);
      return TemErros(Cancelamento);
    };
    PreparaCancelaNFSe(Cancelamento);
    if (RepassaErros()) return;
    AssinaCancelaNFSe(Cancelamento);
    if (RepassaErros()) return;
    // Taken from the text after AssinaCancelaNFSe, so a signature is included, and before
    // PreparaSubstituiNFSe, so that it is there when the message is built.
    R.PedCanc = ExtraiConteudoTagNFSe(Cancelamento.XmlEnvio, "CancelarNfseEnvio", false, true);

    PreparaSubstituiNFSe(R);
    if (TemErros(R)) return;
    AssinaSubstituiNFSe(R);
    if (TemErros(R)) return;
    ValidaSchemaAssinado(R, TOperacaoNFSe::opSubstituirNFSe);
    if (TemErros(R)) return;
    // The number of the replaced note prefixes the files. Unlike in ExecutaServico, the answer is
    // read without a fixed notes folder.
    if (Envia(R, TOperacaoNFSe::opSubstituirNFSe, &TVEZuNFSeXWebservice::SubstituirNFSe,
              De.NumeroNFSe, "", StatusEnviando, false))
      TrataRetornoSubstituiNFSe(R);
    SemSucessoComErros(R);
  });
}

// The empty prefix leaves the files of a token request with the web service's own.
void TVEZuNFSeXProvider::GeraToken() {
  ExecutaServico(PegaRespostaGeraToken(), StatusTokenEvento, TOperacaoNFSe::opGerarToken,
                 &TVEZuNFSeXProvider::PreparaGeraToken, &TVEZuNFSeXProvider::AssinaGeraToken,
                 &TVEZuNFSeXProvider::TrataRetornoGeraToken, &TVEZuNFSeXWebservice::GerarToken,
                 "");
}

// The event's Id names the files, which go to the events folder. Preparation shows
// StatusTokenEvento, and Envia then changes it to StatusEnviando.
void TVEZuNFSeXProvider::EnviaEvento() {
  TNFSeEnviarEventoResponse& R = PegaRespostaEnviaEvento();
  ExecutaServico(R, StatusTokenEvento, TOperacaoNFSe::opEnviarEvento,
                 &TVEZuNFSeXProvider::PreparaEnviaEvento, &TVEZuNFSeXProvider::AssinaEnviaEvento,
                 &TVEZuNFSeXProvider::TrataRetornoEnviaEvento,
                 &TVEZuNFSeXWebservice::EnviarEvento, R.InfEvento.pedRegEvento.Id,
                 PastaEventos());
}

void TVEZuNFSeXProvider::ConsultaEvento() {
  TNFSeConsultarEventoResponse& R = PegaRespostaConsultaEvento();
  ExecutaServico(R, StatusConsultandoEvento, TOperacaoNFSe::opConsultarEvento,
                 &TVEZuNFSeXProvider::PreparaConsultaEvento,
                 &TVEZuNFSeXProvider::AssinaConsultaEvento,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaEvento,
                 &TVEZuNFSeXWebservice::ConsultarEvento, R.ChaveNFSe);
}

// ConsultaDFePorNSU arrives here with an empty key, so its files keep the web service's own
// prefix; a query by key uses the key.
void TVEZuNFSeXProvider::ConsultaDFe() {
  TNFSeConsultarDFeResponse& R = PegaRespostaConsultaDFe();
  ExecutaServico(R, StatusConsultandoDFe, TOperacaoNFSe::opConsultarDFe,
                 &TVEZuNFSeXProvider::PreparaConsultaDFe, &TVEZuNFSeXProvider::AssinaConsultaDFe,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaDFe,
                 &TVEZuNFSeXWebservice::ConsultarDFe, R.ChaveNFSe);
}

// Code and parameter group joined by a hyphen keep the files of one municipality's groups apart:
// code 123 gives "123-" followed by the group's text.
void TVEZuNFSeXProvider::ConsultaParametros() {
  TNFSeConsultarParamResponse& R = PegaRespostaConsultaParametros();
  ExecutaServico(R, StatusConsultandoParametros, TOperacaoNFSe::opConsultarParam,
                 &TVEZuNFSeXProvider::PreparaConsultaParametros,
                 &TVEZuNFSeXProvider::AssinaConsultaParametros,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaParametros,
                 &TVEZuNFSeXWebservice::ConsultarParam,
                 std::to_string(R.CodigoMunicipio) + "-" +
                     ConverteGrupoServicoParaTexto(R.TipoParametro));
}

// Takes the common course without a file prefix, like GeraToken; its input comes from the response
// the caller filled.
void TVEZuNFSeXProvider::ConsultaSeqRps() {
  ExecutaServico(PegaRespostaConsultaSeqRps(), StatusConsultandoSeqRps,
                 TOperacaoNFSe::opConsultarSeqRps, &TVEZuNFSeXProvider::PreparaConsultaSeqRps,
                 &TVEZuNFSeXProvider::AssinaConsultaSeqRps,
                 &TVEZuNFSeXProvider::TrataRetornoConsultaSeqRps,
                 &TVEZuNFSeXWebservice::ConsultarSeqRps, "");
}

}  // namespace NFSe
