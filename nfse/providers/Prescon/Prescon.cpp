/*
 * Builds the SOAP requests of the Prescon provider, sends them and turns the replies into response
 * fields and errors. For an operation, a preparing method checks its inputs and fills XmlEnvio,
 * the web service object sends it and tidies the answer, and a TrataRetorno method reads
 * XmlRetorno. Replies to the SOAP requests share LeRetorno and LeMensagensRetorno, which judge
 * success by the wording of retorno; the query by RPS is a GET whose answer is the note itself.
 * Emitente.WSChaveAutoriz must be filled before issuing, querying or cancelling, and notes need
 * their numbers before they are issued.
 */
#include "nfse/providers/Prescon/Prescon.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/Prescon/PresconLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

constexpr const char* CodificacaoSoap = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* XmlSchemaInstancia = "http://www.w3.org/2001/XMLSchema-instance";

// A string parameter of a request: a value, or a whole document carried as
// escaped text as the framework's escaped parts are.
struct TParametro {
  const char* Nome;
  std::string Valor;
  bool Documento = false;
};

// The request element with its string parameters.
std::string Pedido(const char* Nome, std::initializer_list<TParametro> Parametros) {
  // The xsi prefix used here is declared by Envia when it sends the message, so an element built
  // by Pedido is not complete XML on its own.
  constexpr const char* TipoTexto = " xsi:type=\"xsd:string\"";
  TMensagemXml Xml;
  Xml.Abre("", Nome, std::string(" soapenv:encodingStyle=\"") + CodificacaoSoap + "\"");
  for (const TParametro& P : Parametros)
    if (P.Documento)
      Xml.Abre("", P.Nome, TipoTexto).Pronto(EscapaConteudoXml(P.Valor)).Fecha("", P.Nome);
    else
      Xml.Campo("", P.Nome, P.Valor, TipoTexto);
  return Xml.Fecha("", Nome).Xml();
}

std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

// The text after Marca up to the next blank, trimmed; empty without Marca.
std::string Apos(const std::string& Texto, const std::string& Marca) {
  // With the text "Sucesso Nota: 15 cod.Autenticação:AB12" and the mark "Nota:", the rest is
  // trimmed to "15 cod.Autenticação:AB12" and cut at the first blank, giving "15". If no blank
  // follows, find returns npos and substr keeps the whole rest.
  const size_t P = Texto.find(Marca);
  if (P == std::string::npos) return {};
  const std::string Resto = Utf8::Apara(Texto.substr(P + Marca.size()));
  return Resto.substr(0, Resto.find(' '));
}

// Text that is not an integer counts as 0, so empty text, words, "0" and negative numbers are all
// refused.
bool NumeroPositivo(const std::string& Texto) {
  return TentaLeInteiroEstrito(Texto).value_or(0) > 0;
}

// A token is 32 characters without blanks.
bool EhToken(const std::string& Texto) {
  return Utf8::Tamanho(Texto) == 32 && Texto.find(' ') == std::string::npos;
}

}  // namespace

const TPerfilProvedor& PerfilPrescon() {
  // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe; later
  // calls return the same constant object.
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
    P.Geral.CancPreencherMotivo = true;
    P.Geral.FormatoArqRps = TFormatoArq::tfaJson;
    P.Geral.FormatoArqNFSe = TFormatoArq::tfaJson;
    TVEZuNFSeXAutenticacao A;
    A.RequerLogin = A.RequerChaveAutorizacao = true;
    P.Geral.Autenticacao = A;
    TVEZuNFSeXServicosDispobilizados S;
    // Keep these flags in step with the operations this provider implements: issuing, query by
    // RPS, query by range, cancellation and token.
    S.EnviarLoteSincrono = S.ConsultarRps = S.ConsultarFaixaNfse = S.CancelarNfse =
        S.GerarToken = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Schemas.Validar = false;
    return P;
  }();
  return Perfil;
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderPrescon::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Prescon>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderPrescon::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Prescon>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderPrescon::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // Environment code 2 selects the homologation address; with another code the flag is false.
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return std::make_unique<TVEZuNFSeXWebservicePrescon>(
      Componente(), ExigeUrlServico(PegaUrlServico(Servico), Homologacao), Servico);
}

// The RPS is written as JSON, so there is no XML root to replace and the text passes through
// untouched.
std::string TVEZuNFSeProviderPrescon::TrocaRaizRps(const std::string& Xml) { return Xml; }

// Callers must stop when this returns false: the error is already recorded, and going on would
// build a request with an empty strToken.
bool TVEZuNFSeProviderPrescon::ExigeToken(TNFSeWebserviceResponse& Resposta) {
  if (!Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz.empty()) return true;
  AdicionaErro(Resposta, TMensagemNFSe::msgSemWSChaveAutoriz);
  return false;
}

void TVEZuNFSeProviderPrescon::LeMensagensRetorno(TElementoXml Raiz,
                                                  TNFSeWebserviceResponse& Resposta,
                                                  const std::string& Elemento) {
  const std::string Email = PegaConfigGeral().Params.LeValor("EmailSuporte");
  for (const TElementoXml& Resp : Raiz.Filhos(Elemento)) {
    const std::string Retorno = Texto(Resp, "retorno");
    // The service reports success and failure in the same retorno text, so whatever is not a known
    // success form becomes an error. A bare token or a bare number is accepted just for the
    // request that asks for one: "57" is a success for getNextInvoiceResponse but an error for
    // setInvoiceResponse, and "0" is an error for both.
    const bool Ok = Retorno.starts_with("Sucesso") || Retorno == "Notas canceladas com sucesso" ||
                    Retorno.starts_with("[{") || Retorno.starts_with("{\"") ||
                    (Elemento == "getTokenResponse" && EhToken(Retorno)) ||
                    (Elemento == "getNextInvoiceResponse" && NumeroPositivo(Retorno));
    if (Ok) continue;
    TNFSeEventoCollectionItem& Item = Resposta.Erros.AdicionaItem();
    // The service's whole text serves as the code; an empty retorno also ends up here, with an
    // empty code.
    Item.Codigo = Retorno;
    Item.Descricao = DescreveErro(Retorno, Email);
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderPrescon::LeRetorno(TNFSeWebserviceResponse& Resposta,
                                                              const std::string& Elemento) {
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  // Inside "grupo" the reply element is a child of the root, which is where Filhos and the
  // callers' FilhoLocal look for it. Read without the wrapper, it would be the root itself and
  // would not be found.
  TArvoreXml Doc = TArvoreXml::Le(TMensagemXml().Envolve("", "grupo", Resposta.XmlRetorno).Xml());
  // A reply without the expected element adds no error here, so each caller checks for the element
  // itself.
  LeMensagensRetorno(Doc.Raiz(), Resposta, Elemento);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderPrescon::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                 TNFSeParamsResponse& Params) {
  // Cleared, the response is back to the asynchronous batch: sent by Recepcionar.
  Resposta.Limpa();
  TNotasFiscais& Notas = Componente().NotasFiscais();
  // The service expects notes that already carry their number, which the query by range can
  // supply. The first note without a positive number ends the preparation, before XmlEnvio is
  // filled.
  for (size_t I = 0; I < Notas.Count(); ++I)
    if (!NumeroPositivo(Notas.PegaItem(I).NFSe.Numero)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNumeroNFSePorFaixa);
      return;
    }
  if (!ExigeToken(Resposta)) return;
  Resposta.XmlEnvio =
      Pedido("setInvoice",
             {{"strJsonInvoice", Params.Xml, true},
              {"strToken", Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz}});
}

void TVEZuNFSeProviderPrescon::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "setInvoiceResponse");
    if (!Doc) return;
    const TElementoXml Resp = Doc->Raiz().FilhoLocal("setInvoiceResponse");
    if (!Resp) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    // The marks are searched only in a successful text, so nothing is taken from an error message
    // that happens to contain them.
    if (!Resposta.Sucesso) return;
    const std::string Retorno = Texto(Resp, "retorno");
    const std::string Numero = Apos(Retorno, "Nota:");
    // A number that is not positive leaves NumeroNota as it was, while the verification code is
    // assigned in any case and is empty when its mark is absent.
    if (NumeroPositivo(Numero)) Resposta.NumeroNota = Numero;
    Resposta.CodigoVerificacao = Apos(Retorno, "cod.Autenticação:");
    if (!Resposta.NumeroNota.empty() && !Resposta.CodigoVerificacao.empty())
      Resposta.Link =
          Componente().MontaLinkNFSe(Resposta.NumeroNota, Resposta.CodigoVerificacao, "", "");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderPrescon::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  Resposta.Limpa();
  if (!ExigeToken(Resposta)) return;
  // Set after Limpa, so that clearing the response cannot undo it.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  Resposta.XmlEnvio =
      Pedido("getNextInvoice",
             {{"strToken", Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz}});
}

void TVEZuNFSeProviderPrescon::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "getNextInvoiceResponse");
    if (!Doc) return;
    const TElementoXml Resp = Doc->Raiz().FilhoLocal("getNextInvoiceResponse");
    if (!Resp) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumToken);
      return;
    }
    if (Resposta.Erros.Count() > 0) return;
    Resposta.NumeroNota = Texto(Resp, "retorno");
    // The number comes back as text for the caller to use; this method does not assign it to a
    // note.
    Resposta.Sucesso = !Resposta.NumeroNota.empty();
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// No XmlEnvio is built here: ConsultarNFSePorRps puts the verification code in the address, so a
// missing code has to be caught at this point.
void TVEZuNFSeProviderPrescon::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (!ExigeToken(Resposta)) return;
  if (Resposta.CodigoVerificacao.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
}

void TVEZuNFSeProviderPrescon::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    // LeRetorno is not used because this answer is the note document, with neither a reply element
    // nor a retorno to judge.
    const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Doc.Raiz();
    if (!Raiz) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemInformacoes);
      Resposta.Sucesso = false;
      return;
    }
    const TElementoXml Numero = Raiz.LocalizaLocal("numeroNota");
    TNotaFiscal* Nota =
        Numero ? Componente().NotasFiscais().BuscaPorNumeroRps(Utf8::Apara(Numero.Texto())) : nullptr;
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderPrescon::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  // The checks run in order and stop at the first failure, so one missing value is reported at a
  // time and XmlEnvio is filled only when number, reason, token and municipal registration are all
  // present.
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  if (!ExigeToken(Resposta)) return;
  if (Emitente.InscMun.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemInscMun);
    return;
  }
  // ordered_json keeps the keys in insertion order, where the plain json type would sort them by
  // name.
  nlohmann::ordered_json Nota;
  Nota["im"] = Emitente.InscMun;
  Nota["numeroNota"] = Info.NumeroNFSe;
  Nota["motivoCancelamento"] = Info.MotivoCancelamento;
  // The service takes a list even for one note, for example
  // [{"im":"123","numeroNota":"15","motivoCancelamento":"Erro"}].
  nlohmann::ordered_json Lista = nlohmann::ordered_json::array();
  Lista.push_back(std::move(Nota));
  // dump throws when a string is not valid UTF-8, so the reason and the numbers must already be in
  // that encoding.
  Resposta.XmlEnvio = Pedido("setCancelNfeOnly", {{"strJsonCancelInvoice", Lista.dump(), true},
                                                  {"strToken", Emitente.WSChaveAutoriz}});
}

void TVEZuNFSeProviderPrescon::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "setCancelNfeOnlyResponse");
    if (!Doc) return;
    const TElementoXml Resp = Doc->Raiz().FilhoLocal("setCancelNfeOnlyResponse");
    if (!Resp) {
      // Without the reply element the cancellation counts as not confirmed, which is reported
      // differently from a refusal by the service.
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
      return;
    }
    if (Resposta.Sucesso) Resposta.RetCancelamento().Situacao = Texto(Resp, "retorno");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// ExigeToken is not called, since this request is the one that obtains the token; the municipal
// registration and the password identify the issuer instead.
void TVEZuNFSeProviderPrescon::PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) {
  Resposta.Limpa();
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  if (Emitente.InscMun.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemInscMun);
    return;
  }
  if (Emitente.WSSenha.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
    return;
  }
  Resposta.XmlEnvio = Pedido("getToken", {{"strInscricaoMunicipal", Emitente.InscMun},
                                          {"strSenha", Emitente.WSSenha}});
}

void TVEZuNFSeProviderPrescon::TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, "getTokenResponse");
    if (!Doc) return;
    const TElementoXml Resp = Doc->Raiz().FilhoLocal("getTokenResponse");
    if (!Resp) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumToken);
      return;
    }
    if (Resposta.Erros.Count() > 0) return;
    // The token is placed in the response only. The other requests read Emitente.WSChaveAutoriz,
    // so it has to be put there before they can use it.
    Resposta.Token = Texto(Resp, "retorno");
    Resposta.Sucesso = !Resposta.Token.empty();
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Web service.

TVEZuNFSeXWebservicePrescon::TVEZuNFSeXWebservicePrescon(TVEZuNFSeX& Componente, std::string URL,
                                                         TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao) {}

std::string TVEZuNFSeXWebservicePrescon::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  // Declares the xsi prefix that the xsi:type attributes written by Pedido rely on; without a
  // declaration the message would not be valid namespaced XML.
  return ExecutaEnvio("", "", Mensagem, {},
                      {std::string("xmlns:xsi=\"") + XmlSchemaInstancia + "\""});
}

std::string TVEZuNFSeXWebservicePrescon::Recepcionar(const std::string&,
                                                     const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebservicePrescon::ConsultarNFSePorFaixa(const std::string&,
                                                               const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebservicePrescon::Cancelar(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebservicePrescon::GerarToken(const std::string&,
                                                    const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebservicePrescon::ConsultarNFSePorRps(const std::string&,
                                                             const std::string& Mensagem) {
  // Method and address must both be set before ExecutaEnvio. URL is extended in place, so this
  // should run once per object, starting from the bare address given by CriaServicoWeb.
  MetodoHttp = "GET";
  URL += "?codigo=" +
         CodificaParteUrl(FComponente.WebService().ConsultaNFSeporRps.CodigoVerificacao) +
         "&nome=xml";
  MensagemOriginal = Mensagem;
  return ExecutaEnvio("", "", Mensagem, {});
}

std::string TVEZuNFSeXWebservicePrescon::AjustaXmlRetorno(const std::string& Retorno) {
  // The GET answers with the bare note, outside a SOAP envelope, so the base class's handling is
  // skipped when either spelling of the note's header tag is found.
  const bool Nota = Retorno.find("<NfeCabecario>") != std::string::npos ||
                    Retorno.find("<NfeCabecalho>") != std::string::npos;
  const std::string Corpo = Nota ? Retorno : TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno);
  // The calls run from the inside out. Declarations are removed after the entities are decoded,
  // because a document carried as escaped text may bring its own, and an XML declaration inside
  // the "grupo" wrapper of LeRetorno would make the text unreadable.
  return Utf8::Apara(SemDeclaracoesXml(
      DecodificaEntidadesNFSe(LimpaQuebrasDeLinha(RemoveEspacosEntreTags(Corpo)))));
}

std::string TVEZuNFSeXWebservicePrescon::SemToken(const std::string& Retorno) const {
  if (Operacao != TOperacaoNFSe::opGerarToken) return Retorno;
  std::string R = Retorno;
  // The search omits the closing bracket so that an opening tag with attributes is found too; the
  // next '>' then marks where its content begins. An element that is not closed ends the loop.
  for (size_t P = R.find("<retorno"); P != std::string::npos; P = R.find("<retorno", P + 1)) {
    const size_t Inicio = R.find('>', P);
    const size_t Fim = R.find("</retorno>", P);
    if (Inicio == std::string::npos || Fim == std::string::npos || Fim < Inicio) break;
    const std::string Token = Utf8::Apara(R.substr(Inicio + 1, Fim - Inicio - 1));
    // Just a value shaped like a token is masked, so an error message in retorno stays readable in
    // the saved copy. A 32-character token becomes eight asterisks wherever it occurs in the text.
    if (EhToken(Token)) TrocaTodos(R, Token, "********");
  }
  return R;
}

// The mask is applied to the copy handed to the base class for saving; the caller's text is
// unchanged, so TrataRetornoGeraToken can still read the real token.
void TVEZuNFSeXWebservicePrescon::SalvaRetornoSoap(const std::string& Retorno) {
  TVEZuNFSeXWebserviceSoap11::SalvaRetornoSoap(SemToken(Retorno));
}

void TVEZuNFSeXWebservicePrescon::SalvaRetorno(const std::string& Retorno) {
  TVEZuNFSeXWebserviceSoap11::SalvaRetorno(SemToken(Retorno));
}

}  // namespace NFSe
