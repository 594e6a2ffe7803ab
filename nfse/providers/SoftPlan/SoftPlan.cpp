/*
 * Carries each operation with the SoftPlan service through three stages. A Prepara method checks
 * the input and fills Resposta.XmlEnvio and Requisicao, CriaServicoWeb turns Requisicao into a web
 * service object, and a TrataRetorno method reads Resposta.XmlRetorno back into the response.
 * Requisicao is shared between operations, so a service must be created after its own Prepara step
 * and before another one overwrites it. The token has to be obtained first, because the other
 * calls send it as their bearer credential. Problems collect in Resposta.Erros, and an answer that
 * was read through succeeds when that list is empty.
 */
#include "nfse/providers/SoftPlan/SoftPlan.h"

#include <exception>
#include <regex>
#include <vector>

#include <nlohmann/json.hpp>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

using json = nlohmann::json;

constexpr const char* Asteriscos = "********";

// An absent date arrives here as empty text and becomes 0, so a note that was not cancelled gets
// DataCanc 0 rather than a conversion error.
TDateTime Data(const std::string& Conteudo) {
  if (Conteudo.empty()) return 0;
  return std::get<TDataHoraCampoXml>(LeConteudoTipado("", Conteudo, tcxData)).Valor;
}

// Strings come back without their JSON quotes and other values as JSON text: "12" and 12 both give
// 12. A missing or null field gives empty text, so callers need no presence check of their own.
std::string TextoJson(const json& Objeto, const char* Nome) {
  const auto It = Objeto.find(Nome);
  if (It == Objeto.end() || It->is_null()) return {};
  return It->is_string() ? It->get<std::string>() : It->dump();
}

bool Vazio(const std::string& Texto) {
  return Texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A loose test: one of each bracket anywhere in the text is enough. It only chooses which parser
// gets the answer; malformed XML is left for the parser to reject.
bool PareceXml(const std::string& Texto) {
  return Texto.find('<') != std::string::npos && Texto.find('>') != std::string::npos;
}

// Tells a JSON object from other answers, skipping leading blanks. A top-level array, which starts
// with a square bracket, does not pass.
bool ComecaComChave(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of(" \t\r\n");
  return Inicio != std::string::npos && Texto[Inicio] == '{';
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.ConsultaNFSe = false;
  G.Identificador = "";
  TVEZuNFSeXAutenticacao A;
  // The four credentials serve different calls: login, access key and secret phrase go into the
  // token request, and the authorization key is written into the documents as the AEDF number.
  A.RequerLogin = A.RequerChaveAcesso = A.RequerFraseSecreta = A.RequerChaveAutorizacao = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarNfse = S.CancelarNfse = S.SubstituirNfse = S.GerarToken =
      S.ConsultarDFe = true;
  G.ServicosDisponibilizados = S;
  // These names must match the root elements written by the layout code and by PreparaCancelaNFSe,
  // since they are what the signing step receives as its target.
  P.Mensagens.Elementos = {
      {&TConfigMsgDados::XmlRps, std::nullopt, "xmlProcessamentoNfpse", "xmlProcessamentoNfpse"},
      {&TConfigMsgDados::CancelarNFSe, std::nullopt, "xmlCancelamentoNfpse",
       "xmlCancelamentoNfpse"},
      {&TConfigMsgDados::SubstituirNFSe, std::nullopt, "xmlProcessamentoNfpseSubstituta",
       "xmlProcessamentoNfpseSubstituta"}};
  // Substitution is not listed here because PreparaSubstituiNFSe asks for the signature itself,
  // whatever the configuration says.
  P.Assinatura.Assina = {&TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::CancelarNFSe};
  P.Schemas.Validar = false;
  return P;
}

}  // namespace

// The profile is built on the first call and kept until the program ends, so the reference stays
// valid for callers. Initialization of a local static is thread-safe in C++11 and later.
const TPerfilProvedor& PerfilSoftPlan() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Web service.

std::string TVEZuNFSeXWebserviceSoftPlan::Envia(TOperacaoNFSe Metodo,
                                                const std::string& Mensagem) {
  // FMetodo has to be set before Executa, because IncluiAutorizacao chooses the credentials by it.
  FMetodo = Metodo;
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

// Each generated method ignores its header argument, as this service takes no message header, and
// differs from the others only in the operation it hands to Envia.
#define OPERACAO_SOFTPLAN(Nome, Metodo)                                                \
  std::string TVEZuNFSeXWebserviceSoftPlan::Nome(const std::string&,                   \
                                                 const std::string& Mensagem) {        \
    return Envia(TOperacaoNFSe::Metodo, Mensagem);                                     \
  }
OPERACAO_SOFTPLAN(GerarToken, opGerarToken)
OPERACAO_SOFTPLAN(GerarNFSe, opGerarNFSe)
OPERACAO_SOFTPLAN(SubstituirNFSe, opSubstituirNFSe)
OPERACAO_SOFTPLAN(Cancelar, opCancelarNFSe)
OPERACAO_SOFTPLAN(ConsultarNFSe, opConsultarNFSe)
OPERACAO_SOFTPLAN(ConsultarDFe, opConsultarDFe)
#undef OPERACAO_SOFTPLAN

void TVEZuNFSeXWebserviceSoftPlan::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  if (FMetodo == TOperacaoNFSe::opGerarToken) {
    // Basic authentication joins client id and secret with a colon before Base64: id "ab" and
    // secret "cd" are encoded as "ab:cd". The text is converted to Windows-1252 first, so accented
    // characters are encoded from their single-byte form.
    Cabecalhos.push_back("Authorization: Basic " +
                         CodificaBase64(Utf8ParaWindows1252(E.WSChaveAcesso + ":" +
                                                            E.WSFraseSecr)));
    return;
  }
  // The token is read from the last GerarToken response at the moment of the call, so a renewed
  // token is picked up without recreating anything.
  Cabecalhos.push_back("Authorization: Bearer " + FComponente.WebService().GerarToken.Token);
  Cabecalhos.push_back("Connection: keep-alive");
  Cabecalhos.push_back("Accept: */*");
}

std::string TVEZuNFSeXWebserviceSoftPlan::OcultaSegredos(std::string Texto) const {
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  // The token form carries these values URL-encoded, where a secret such as "a&b" appears as
  // "a%26b" and a search for the plain text would miss it. Empty secrets are skipped, as there is
  // nothing to look for.
  for (const std::string* Segredo : {&E.WSSenha, &E.WSFraseSecr, &E.WSChaveAcesso})
    if (!Segredo->empty()) TrocaTodos(Texto, CodificaParteUrl(*Segredo), Asteriscos);
  Texto = TVEZuNFSeXWebservice::OcultaSegredos(std::move(Texto));
  const std::string& Token = FComponente.WebService().GerarToken.Token;
  if (!Token.empty()) TrocaTodos(Texto, Token, Asteriscos);
  // Covers an answer whose token is not yet stored in GerarToken and so escapes the replacement
  // above. Group 1 keeps the key and the opening quote: "access_token":"xyz" becomes
  // "access_token":"********". The mask must not begin with a digit, or the replacement would read
  // it as part of the group number after the dollar sign.
  static const std::regex TokenDaResposta(R"re(("access_token"\s*:\s*")[^"]*")re");
  return std::regex_replace(Texto, TokenDaResposta, std::string("$1") + Asteriscos + "\"");
}

// Provider: factories.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSoftPlan::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SoftPlan>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSoftPlan::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SoftPlan>(NFSe, this);
}

// Reads what the preceding Prepara step left in Requisicao: content type, HTTP method and path.
// The address is resolved from the service's configured URL and the environment code.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSoftPlan::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const int Ambiente = Componente().Configuracoes().WebServices().AmbienteCodigo();
  return std::make_unique<TVEZuNFSeXWebserviceSoftPlan>(
      Componente(), Requisicao.MimeType, Requisicao.MetodoRequisicao,
      Requisicao.Url(PegaUrlServico(Servico), Ambiente), Servico);
}

// The component's status is the only sign that a cancellation is running as part of a
// substitution.
bool TVEZuNFSeProviderSoftPlan::Substituindo() const {
  return Componente().Status() == StatusSubstituindo;
}

// Messages.

void TVEZuNFSeProviderSoftPlan::LeMensagensRetorno(TElementoXml Raiz,
                                                   TNFSeWebserviceResponse& Resposta) {
  // The mere presence of the element counts as an error, which in turn makes TrataRetornoDocumento
  // report failure. The service sends no separate code here, so the code stays empty.
  const TElementoXml Mensagem = Raiz.FilhoLocal("message");
  if (Mensagem) AdicionaErro(Resposta, "", Utf8::Apara(Mensagem.Texto()));
}

void TVEZuNFSeProviderSoftPlan::LeErroJson(const json& Json, TNFSeWebserviceResponse& Resposta) {
  AdicionaErro(Resposta, TextoJson(Json, "error"), TextoJson(Json, "error_description"));
}

// Emission and substitution.

void TVEZuNFSeProviderSoftPlan::PreparaRpsAssinados(TNFSeWebserviceResponse& Resposta,
                                                    bool Assinar, const TDocElement& Elemento) {
  TNotasFiscais& Notas = Componente().NotasFiscais();
  std::string Mensagem;
  // XmlEnvio doubles as the work area for signing: it holds one note at a time and receives the
  // joined text only after the loop. Two notes signed as A and B leave XmlEnvio as AB, while each
  // note keeps its own signed XML in XmlRps.
  for (size_t I = 0; I < Notas.Count(); ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    Nota.GeraXml();
    // Line breaks go before signing; removing them afterwards would change the signed content and
    // invalidate the signature.
    Resposta.XmlEnvio = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Nota.XmlRps), "");
    AssinaRequisicao(Resposta, Assinar, Elemento);
    // The first signing error ends the loop. Notes before it are already stored and saved, and
    // XmlEnvio does not receive the joined text.
    if (Resposta.Erros.Count() > 0) return;
    Nota.XmlRps = Resposta.XmlEnvio;
    SalvaArquivoRps(Nota);
    Mensagem += Nota.XmlRps;
  }
  Resposta.XmlEnvio = Mensagem;
}

void TVEZuNFSeProviderSoftPlan::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  const size_t N = Componente().NotasFiscais().Count();
  ConfereMaximoNotas(Resposta, N, Resposta.MaxRps);
  if (Resposta.Erros.Count() > 0) return;
  // Both conditions are needed: the configuration must ask for the signature and the sending mode
  // must be the single-note one.
  const bool Assinar =
      PegaConfigAssinar().RpsGerarNFSe && Resposta.ModoEnvio == TModoEnvioNFSe::envGerarNFSe;
  PreparaRpsAssinados(Resposta, Assinar, PegaConfigMsgDados().XmlRps);
  Requisicao.Define("/processamento/notas/processa", "POST");
  Requisicao.MimeType = "application/xml";
}

void TVEZuNFSeProviderSoftPlan::PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  const size_t N = Componente().NotasFiscais().Count();
  // One substitution carries exactly one replacing note at most, so the limit is fixed instead of
  // coming from the response.
  ConfereMaximoNotas(Resposta, N, 1);
  if (Resposta.Erros.Count() > 0) return;
  PreparaRpsAssinados(Resposta, true, PegaConfigMsgDados().SubstituirNFSe);
  Requisicao.Define("/processamento/notas/processa-substituta", "POST");
  Requisicao.MimeType = "application/xml";
}

// Sorts the answer into blank, JSON or XML. A blank or JSON answer is a failure; an XML answer
// succeeds unless it holds a message element. Only then are the fields copied and the note loaded
// and saved. Parser exceptions end in the catch and become a reading error, so callers see them in
// Resposta.
void TVEZuNFSeProviderSoftPlan::TrataRetornoDocumento(TNFSeWebserviceResponse& Resposta,
                                                      const char* NumeroDe) {
  try {
    if (Vazio(Resposta.XmlRetorno)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    // The service reports authentication-style errors as JSON with error and error_description, so
    // text without angle brackets is parsed that way. If it is not JSON either, json::parse throws
    // into the catch below.
    if (!PareceXml(Resposta.XmlRetorno)) {
      LeErroJson(json::parse(Resposta.XmlRetorno), Resposta);
      Resposta.Sucesso = false;
      return;
    }
    const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Doc.Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (!Resposta.Sucesso) return;
    Resposta.CodigoVerificacao = TextoDoFilho(Raiz, "codigoVerificacao");
    Resposta.Data = Data(TextoDoFilho(Raiz, "dataEmissao"));
    Resposta.DataCanc = Data(TextoDoFilho(Raiz, "dataCancelamento"));
    Resposta.DescSituacao = TextoDoFilho(Raiz, "motivoCancelamento");
    Resposta.NumeroNota = TextoDoFilho(Raiz, NumeroDe);
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroNota);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetornoDocumento(Resposta, "numeroSerie");
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  TrataRetornoDocumento(Resposta, "numeroSerie");
}

// Cancellation.

void TVEZuNFSeProviderSoftPlan::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // While substituting, XmlEnvio and Requisicao stay as they are, so the substitution's own
  // request is not overwritten by a cancellation.
  if (Substituindo()) return;
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  const std::string& Aedf = Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz;
  // The chain reports only the first missing value. With both the reason and the note number
  // empty, the user sees just the error about the reason.
  if (Info.MotivoCancelamento.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  else if (Aedf.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSChaveAutoriz);
  else if (Info.NumeroNFSe.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  else if (Info.CodigoVerificacao.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
  if (Resposta.Erros.Count() > 0) return;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "xmlCancelamentoNfpse")
                          .Campo("", "motivoCancelamento", Info.MotivoCancelamento)
                          .Campo("", "nuAedf", Aedf)
                          .Campo("", "nuNotaFiscal", Info.NumeroNFSe)
                          .Campo("", "codigoVerificacao", Info.CodigoVerificacao)
                          .Fecha("", "xmlCancelamentoNfpse")
                          .Xml();
  Requisicao.Define("/cancelamento/notas/cancela", "POST");
  Requisicao.MimeType = "application/xml";
}

void TVEZuNFSeProviderSoftPlan::AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // No cancellation XML was built during a substitution, so there is nothing to sign.
  if (!Substituindo()) TVEZuNFSeProviderProprio::AssinaCancelaNFSe(Resposta);
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // The number is taken from a different element than in emission and substitution, which read
  // numeroSerie.
  TrataRetornoDocumento(Resposta, "identificacao");
}

// Token.

void TVEZuNFSeProviderSoftPlan::PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) {
  // Must come first: clearing later would wipe the form about to be written, and not clearing
  // would leave an earlier token or error in the response.
  Resposta.Limpa();
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  // The password grant's form: the secrets travel in the body, never in the address.
  Resposta.XmlEnvio = "grant_type=password&username=" + CodificaParteUrl(E.WSUser) +
                      "&password=" + CodificaParteUrl(E.WSSenha) +
                      "&client_id=" + CodificaParteUrl(E.WSChaveAcesso) +
                      "&client_secret=" + CodificaParteUrl(E.WSFraseSecr);
  Requisicao.Define("/autenticacao/oauth/token", "POST");
  Requisicao.MimeType = "application/x-www-form-urlencoded";
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) {
  try {
    // A proxy page or plain-text failure is caught before parsing, and the raw answer is kept in
    // Correcao so the user can see what came back.
    if (!ComecaComChave(Resposta.XmlRetorno)) {
      ErroLeitura(Resposta, TMensagemNFSe::msgNenhumJson).Correcao = Resposta.XmlRetorno;
      return;
    }
    const json Json = json::parse(Resposta.XmlRetorno);
    Resposta.Token = TextoJson(Json, "access_token");
    const std::string Erro = TextoJson(Json, "error");
    if (!Erro.empty())
      AdicionaErro(Resposta, TMensagemNFSe::msgErroProvedor, Erro).Correcao =
          TextoJson(Json, "error_description");
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Queries.

void TVEZuNFSeProviderSoftPlan::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  // Despite the period in the method's name, the service is queried by one note number, and only
  // the initial number is used.
  const std::string& Numero = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  // A GET has no body, so XmlEnvio holds the path itself, and the same text goes to Requisicao.
  Resposta.XmlEnvio = "/consultas/notas/numero/" + CodificaParteUrl(Numero);
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  try {
    if (Vazio(Resposta.XmlRetorno)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    if (!ComecaComChave(Resposta.XmlRetorno)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumJson);
      Resposta.Sucesso = false;
      return;
    }
    const json Raiz = json::parse(Resposta.XmlRetorno);
    const auto Notas = Raiz.find("notas");
    // Accepts both shapes of answer: {"notas":[{...}]} gives the first entry, while a bare note
    // object, or an empty list, gives the root.
    const json& Nota = Notas != Raiz.end() && Notas->is_array() && !Notas->empty()
                           ? Notas->front()
                           : Raiz;
    const auto Id = Nota.find("id");
    const int32_t Identificador =
        Id != Nota.end() && Id->is_number_integer() ? Id->get<int32_t>() : 0;
    Resposta.CodigoVerificacao = TextoJson(Nota, "cdVerificacao");
    // Keeps only the date: "2024-03-05T10:20:30" becomes "2024-03-05". An empty value is fine too,
    // since substr from position 0 is valid on empty text.
    Resposta.Data = Data(TextoJson(Nota, "dataEmissao").substr(0, 10));
    Resposta.DataCanc = Data(TextoJson(Nota, "dataCancelamento").substr(0, 10));
    Resposta.DescSituacao = TextoJson(Nota, "motivoCancelamento");
    Resposta.NumeroNota = TextoJson(Nota, "numero");
    // The JSON gives only a summary, so a second query fetches the note's XML by its id, passed as
    // the NSU. It runs its own Prepara step and overwrites Requisicao, which is harmless here
    // because this query's answer has already arrived.
    Componente().ConsultaDFePorNSU(Identificador);
    const TNFSeConsultarDFeResponse& DFe = Componente().WebService().ConsultarDFe;
    // The XML replaces the JSON only when the inner query succeeded; otherwise XmlRetorno keeps
    // the JSON answer.
    if (DFe.Sucesso && DFe.Erros.Count() == 0) Resposta.XmlRetorno = DFe.XmlRetorno;
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSoftPlan::PreparaConsultaDFe(TNFSeConsultarDFeResponse& Resposta) {
  // -1 stands for an NSU that was not given; 0 passes this check.
  if (Resposta.NSU == -1) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNSU);
    return;
  }
  const std::string& InscMun = Componente().Configuracoes().Geral().Emitente.InscMun;
  // With NSU 15 and registration "12.345-6" the path is /consultas/notas/xml/15/123456. Both
  // values are positional, so their order matters.
  Resposta.XmlEnvio = "/consultas/notas/xml/" + CodificaParteUrl(std::to_string(Resposta.NSU)) +
                      "/" + CodificaParteUrl(SomenteDigitos(InscMun));
  Requisicao.Define(Resposta.XmlEnvio, "GET");
  Requisicao.MimeType = "application/xml";
}

void TVEZuNFSeProviderSoftPlan::TrataRetornoConsultaDFe(TNFSeConsultarDFeResponse& Resposta) {
  try {
    if (Vazio(Resposta.XmlRetorno)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    } else if (!PareceXml(Resposta.XmlRetorno)) {
      // Text without angle brackets is not parsed for an error description here; it is taken to
      // mean that no note was found.
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    } else {
      const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
      TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroNota);
      SalvaArquivoNFSe(CarregaNotaXml(Nota, Doc.Raiz().XmlExterno()));
    }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
