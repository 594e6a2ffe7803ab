/*
 * Describes one SOAP service in a profile built once, and on top of it builds the requests and
 * reads the answers for issuing, querying by RPS and cancelling. Each request starts with
 * Abertura, which heads it with the registration, the file version and the key, and ends up in
 * XmlEnvio. Each answer goes first through the two-argument LeRetorno, which reads the validation
 * list and sets Sucesso; the handler then copies the entries and may still turn success into
 * failure. Exceptions raised while reading are handed to ErroLeitura. ConfiguraProvedor has to run
 * before any request, since it loads the file version.
 */
#include "nfse/providers/Governa/Governa.h"

#include <exception>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"

namespace NFSe {

namespace {

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.UseCertificateHTTP = false;
  // The batch goes out asynchronously, so EnviarLoteAssincrono below has to stay enabled with it;
  // the two other services are the query by RPS and the cancellation.
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaLote = false;
  G.ConsultaNFSe = false;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAcesso = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarRps = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  // The role name "GovernaWS" ties the parts together: the message namespace, the "tem" prefix and
  // the SOAP action below all refer to this entry, so a new name has to be changed in each of
  // them.
  P.Uris = {{"GovernaWS", TFonteUri::fuSecao, "http://tempuri.org/"}};
  P.Mensagens.PapelNameSpace = "GovernaWS";
  P.Schemas.Validar = false;
  // The access key travels in every message.
  P.SoHttps = true;

  // "tem:{Op}" holding the message escaped in "tem:pArquivoXML".
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  // {Op} stands for the operation name in Linhas. For opRecepcionar the call is
  // "tem:RecepcionarLoteRps", and the answer is looked for in "RecepcionarLoteRpsResult" and then
  // in "tcRetornoLoteRps".
  Op.Forma.Envoltorios = {{"{Op}", "tem", "", TLocalNamespace::lnNenhum}};
  Op.Forma.Dados = {"tem:pArquivoXML", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"tem", "GovernaWS"}};
  Op.Acao = {TOrigemAcao::oaPapel, "GovernaWS", ""};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "tcRetornoLoteRps"},
      {TOperacaoNFSe::opConsultarNFSeRps, "RecepcionarConsultaRPS", "tcRetornoConsultaRPS"},
      {TOperacaoNFSe::opCancelarNFSe, "RecepcionarLoteNotasCanceladas",
       "tcRetornoLoteCancelamento"}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};

  // Each entry of the validation list named by the caller.
  TRegraMensagens M;
  // The rule is incomplete here: it names no Item, because each answer has its own list name.
  // RegraDasEntradas supplies it, and replaces the flag where the entries use another one.
  M.ProprioNo = true;
  M.Codigo = {"tsFlgEtt", ""};
  M.Descricao = {"tsDesOco", ""};
  M.Correcao = {"", ""};
  M.TextoDoItemComoDescricao = true;
  // "V" is the one flag that does not make an entry an error.
  M.CodigosIgnorados = {"V"};
  P.LeituraMensagens = M;
  return P;
}

// The profile's reading for the entries named Item, flagged in Flag.
TRegraMensagens RegraDasEntradas(const std::string& Item, const char* Flag) {
  // Works on a copy, so the shared profile keeps its general rule. The dereference relies on
  // MontaPerfil having filled LeituraMensagens, and calling this from MontaPerfil would re-enter
  // the initialisation of the static profile.
  TRegraMensagens Regra = *PerfilGoverna().LeituraMensagens;
  Regra.Item = {Item, ""};
  Regra.Codigo = {Flag, ""};
  return Regra;
}

}  // namespace

const TPerfilProvedor& PerfilGoverna() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Provider.

void TVEZuNFSeProviderGoverna::ConfiguraProvedor() {
  // The base configuration runs first; the version is then read once and kept for the header of
  // each later request.
  TVEZuNFSeProviderProprio::ConfiguraProvedor();
  FVersaoArquivo = PegaConfigGeral().Params.LeValor("VersaoArquivo");
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderGoverna::CriaEscritor(TNFSe& NFSe) {
  // The writer receives this provider because it takes the namespace, the line-break setting and
  // the print version from its configuration.
  return std::make_unique<TNFSeW_Governa>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderGoverna::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Governa>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderGoverna::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProviderGoverna::TrocaRaizRps(const std::string& Xml) {
  // The writer may give tcRps a namespace; inside the batch the element has to stand without
  // attributes.
  return ElementoSemAtributos(Xml, "tcRps");
}

void TVEZuNFSeProviderGoverna::Abertura(TMensagemXml& Xml, const char* Raiz) const {
  // Leaves Raiz open on purpose: the caller appends its content and must close the same name. The
  // registration is cut down to its digits, so "12.345-6" is sent as "123456".
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Xml.Abre("", Raiz)
      .Campo("", "tsCodCadBic", SomenteDigitos(Emitente.InscMun))
      .Campo("", "tsVrsArq", FVersaoArquivo)
      .Campo("", "tsChvAcs", Emitente.WSChaveAcesso);
}

void TVEZuNFSeProviderGoverna::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                 TNFSeParamsResponse& Params) {
  TMensagemXml Xml;
  Abertura(Xml, "tcLoteRps");
  // Params.Xml already holds finished RPS elements, so it goes in as it is, between the header and
  // the closing tag.
  Resposta.XmlEnvio = Xml.Pronto(Params.Xml).Fecha("", "tcLoteRps").Xml();
}

void TVEZuNFSeProviderGoverna::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // Stops at the first missing field, with one error added and XmlEnvio left unset. The query
  // needs both the RPS number and the verification code.
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  if (Resposta.CodigoVerificacao.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
    return;
  }
  TMensagemXml Xml;
  Abertura(Xml, "tcConsultaRPS");
  Resposta.XmlEnvio = Xml.Abre("", "tcInfConsultaRPS")
                          .Campo("", "tsNumRPS", Resposta.NumeroRps)
                          .Campo("", "tsCodVer", Resposta.CodigoVerificacao)
                          .Fecha("", "tcInfConsultaRPS")
                          .Fecha("", "tcConsultaRPS")
                          .Xml();
}

void TVEZuNFSeProviderGoverna::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // Number, verification code and reason are all required, checked in that order; the first one
  // missing ends the method before a message is built.
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.CodigoVerificacao.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  TMensagemXml Xml;
  Abertura(Xml, "tcLoteCancelamento");
  // One request cancels a single note: one tcNotCan with one tcInfNotCan inside the batch root.
  Resposta.XmlEnvio = Xml.Abre("", "tcNotCan")
                          .Abre("", "tcInfNotCan")
                          .Campo("", "tsNumNot", Info.NumeroNFSe)
                          .Campo("", "tsCodVer", Info.CodigoVerificacao)
                          .Campo("", "tsDesMotCan", Info.MotivoCancelamento)
                          .Fecha("", "tcInfNotCan")
                          .Fecha("", "tcNotCan")
                          .Fecha("", "tcLoteCancelamento")
                          .Xml();
}

void TVEZuNFSeProviderGoverna::LeMensagensRetorno(TElementoXml Raiz,
                                                  TNFSeWebserviceResponse& Resposta,
                                                  const std::string& Lista) {
  LeMensagensPorRegra(RegraDasEntradas(Lista, "tsFlgEtt"), Raiz, Resposta);
}

std::optional<TArvoreXml> TVEZuNFSeProviderGoverna::LeRetorno(TNFSeWebserviceResponse& Resposta,
                                                              const char* Lista) {
  // Failure is the starting state, so an empty answer, which returns below without a document, is
  // not taken for a success.
  Resposta.Sucesso = false;
  // The qualified name reaches the namespace's own function; unqualified, the lookup would stop at
  // this two-argument member.
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensRetorno(Doc->Raiz(), Resposta, Lista);
  // Errors already in Resposta count too. A list whose entries are all flagged "V" adds none and
  // so leaves Sucesso true.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

// An answer without the operation's return is no success, even without errors.
void TVEZuNFSeProviderGoverna::SemRetorno(TNFSeWebserviceResponse& Resposta) {
  // The general error is added only when the answer brought no message of its own, so that a
  // specific reason is not buried under it.
  if (Resposta.Erros.Count() == 0) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
  Resposta.Sucesso = false;
}

void TVEZuNFSeProviderGoverna::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "tcValidaLoteRps");
    if (!Doc) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("tcRetRps");
    if (!Retorno) return SemRetorno(Resposta);
    const std::vector<TElementoXml> Entradas = Retorno.Filhos("tcInfRetRps");
    // An empty return element counts as an error here, and the last line of the block turns it
    // into a failure.
    if (Entradas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    // Second reading, over the RPS entries and their own flag: a refused RPS becomes an error even
    // if the validation list was clear. That is why Sucesso is worked out again after the loop.
    LeMensagensPorRegra(RegraDasEntradas("tcInfRetRps", "tsFlgRet"), Retorno, Resposta);
    for (const TElementoXml& Entrada : Entradas) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      // Each entry gets its own summary, while the response's single fields are overwritten each
      // time and keep the last one. With notes 10 and 11 there are two summaries and NumeroNota
      // ends as "11".
      Resumo.NumeroRps = Resposta.NumeroRps = TextoDoFilho(Entrada, "tsNumRps");
      Resumo.NumeroNota = Resposta.NumeroNota = TextoDoFilho(Entrada, "tsNumNot");
      Resumo.CodigoVerificacao = Resposta.CodigoVerificacao = TextoDoFilho(Entrada, "tsCodVer");
      Resumo.Situacao = Resposta.Situacao = TextoDoFilho(Entrada, "tsFlgRet");
      Resumo.DescSituacao = Resposta.DescSituacao = TextoDoFilho(Entrada, "tsDesOco");
    }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGoverna::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "tcValidaConsultaRPS");
    if (!Doc) return;
    const TElementoXml Inf =
        Doc->Raiz().FilhoLocal("tcRetConsultaRPS").FilhoLocal("tcInfRetConsultaRPS");
    // One test covers both levels, since a missing outer element also leaves Inf empty.
    if (!Inf) return SemRetorno(Resposta);
    Resposta.NumeroRps = TextoDoFilho(Inf, "tsNumRps");
    Resposta.NumeroNota = TextoDoFilho(Inf, "tsNumNot");
    Resposta.CodigoVerificacao = TextoDoFilho(Inf, "tsCodVer");
    // Here the flag is only reported as the situation; it adds no error, and Sucesso stays as
    // LeRetorno set it.
    Resposta.Situacao = TextoDoFilho(Inf, "tsFlgRet");
    Resposta.DescSituacao = TextoDoFilho(Inf, "tsDesOco");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGoverna::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "tcValidaLoteCancelamento");
    if (!Doc) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("tcRetNotCan");
    if (!Retorno) return SemRetorno(Resposta);
    const std::vector<TElementoXml> Entradas = Retorno.Filhos("tcInfRetNotCan");
    if (Entradas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      // LeRetorno has already set Sucesso from the earlier error count, so the error just added
      // has to clear it by hand.
      Resposta.Sucesso = false;
    }
    // The flags are the notes' situations, not errors.
    for (const TElementoXml& Entrada : Entradas) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroNota = Resposta.NumeroNota = TextoDoFilho(Entrada, "tsNumNot");
      Resumo.CodigoVerificacao = Resposta.CodigoVerificacao = TextoDoFilho(Entrada, "tsCodVer");
      Resumo.Situacao = Resposta.Situacao = TextoDoFilho(Entrada, "tsFlgRet");
      Resumo.DescSituacao = Resposta.DescSituacao = TextoDoFilho(Entrada, "tsDesOco");
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
