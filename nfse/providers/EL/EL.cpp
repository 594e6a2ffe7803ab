/*
 * Talks to a municipal NFS-e service over SOAP, wrapping each emission in a login session. Emite
 * opens the session, keeps the identifier the service returns, lets the base class send the batch
 * with it, and closes the session on both the normal and the exception path. Queries and
 * cancellation need no session: each Prepara method checks its input and fills XmlEnvio, and the
 * matching Trata method reads the reply into the response object. The web service class sends the
 * messages and masks the password and the session identifier, which the provider hands to each
 * instance it creates.
 */
#include "nfse/providers/EL/EL.h"

#include <exception>
#include <optional>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

// The two keys under Uris are looked up elsewhere by these exact strings: ELEsquema as the message
// namespace and in the batch document, ELServico as the namespace given to each web service
// object. Renaming one means changing its users too.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.NumMaxRpsEnviar = 5;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = S.ConsultarRps =
      S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  // The schema's namespace and the service's: the published hosts, from the table.
  P.Uris = {{"ELEsquema", TFonteUri::fuSecao, "", "/nfse/xsd/el-nfse.xsd"},
            {"ELServico", TFonteUri::fuSecao, "", "/el-issonline/"}};
  P.Mensagens.PapelNameSpace = "ELEsquema";
  P.Schemas.Todos = "el-nfse.xsd";
  // The schema file is named, but validation is switched off in this profile.
  P.Schemas.Validar = false;
  // Not processed, with errors, with warnings, with success; the special
  // regimes "0" to "6"; not withheld "1", withheld "2".
  P.Conversoes = {
      {TTabelaConversao::tcSituacaoLoteRps, {{1, "1"}, {2, "2"}, {4, "3"}, {3, "4"}}},
      {TTabelaConversao::tcRegimeEspecialTributacao,
       {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}}},
      {TTabelaConversao::tcSituacaoTributaria, {{1, "1"}, {0, "2"}}}};
  return P;
}

// The operations whose requests carry the password or the session's identifier.
bool LevaSegredo(O Servico) {
  return Servico == O::opAbrirSessao || Servico == O::opRecepcionar ||
         Servico == O::opFecharSessao;
}

// The errors of a session step that the emission's response keeps: every
// one, or only the component's own (coded).
void CopiaErros(const TNFSeWebserviceResponse& De, TNFSeWebserviceResponse& Para,
                bool SoCodificados) {
  for (size_t I = 0; I < De.Erros.Count(); ++I) {
    const TNFSeEventoCollectionItem& E = De.Erros.PegaItem(I);
    if (SoCodificados && E.Codigo.empty()) continue;
    TNFSeEventoCollectionItem& Novo = Para.Erros.AdicionaItem();
    Novo = E;
  }
}

// The reply values of an NFS-e entry.
void LeNota(TElementoXml No, TNFSeWebserviceResponse& Resposta) {
  Resposta.Data = DataHoraDoFilhoEL(No, "dataProcessamento");
  Resposta.IdNota = TextoDoFilho(No, "idNota");
  Resposta.NumeroNota = TextoDoFilho(No, "numero");
  Resposta.Situacao = TextoDoFilho(No, "situacao");
}

// The element of that name inside the RPS, with its tags; empty when absent.
std::string Copiado(const std::string& Rps, const char* Nome) {
  return ExtraiConteudoTagNFSe(Rps, Nome, true, true);
}

}  // namespace

const TPerfilProvedor& PerfilEL() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static runs once even with several threads.
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Web service.

TVEZuNFSeXWebserviceEL::TVEZuNFSeXWebserviceEL(TVEZuNFSeX& Componente, const std::string& URL,
                                               TOperacaoNFSe Operacao, std::string NamespaceWS)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", URL, Operacao),
      FNamespaceWS(std::move(NamespaceWS)) {}

// Expects the complete request, whose root uses the el prefix; the namespace for that prefix is
// declared here, from FNamespaceWS. MensagemOriginal is filled only when still empty, which lets
// AbrirSessao put a version without the password there first.
std::string TVEZuNFSeXWebserviceEL::Executar(const std::string& Mensagem) {
  if (MensagemOriginal.empty()) MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {}, {AtributoNamespace("el", FNamespaceWS)});
}

// The unnamed first argument is ignored here and in the sibling operations, which differ only in
// the name the base class calls: Executar passes an empty string in that place.
std::string TVEZuNFSeXWebserviceEL::Recepcionar(const std::string&, const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::ConsultarLote(const std::string&,
                                                  const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::ConsultarSituacao(const std::string&,
                                                      const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::ConsultarNFSePorRps(const std::string&,
                                                        const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::ConsultarNFSe(const std::string&,
                                                  const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::Cancelar(const std::string&, const std::string& Mensagem) {
  return Executar(Mensagem);
}

// The request is sent whole, but the copy in MensagemOriginal loses the password: a senha element
// holding abc becomes an empty senha element. This must happen before Executar, which would
// otherwise store the full message. The erase runs only when both tags are found in the right
// order.
std::string TVEZuNFSeXWebserviceEL::AbrirSessao(const std::string&, const std::string& Mensagem) {
  const std::string Abertura = AberturaXml("", "senha");
  const size_t Inicio = Mensagem.find(Abertura);
  const size_t Fim = Mensagem.find(FechamentoXml("", "senha"));
  MensagemOriginal = Mensagem;
  if (Inicio != std::string::npos && Fim != std::string::npos && Fim > Inicio)
    MensagemOriginal.erase(Inicio + Abertura.size(), Fim - Inicio - Abertura.size());
  // The identifier the reply carries is a secret of the session.
  SegredosNoRetorno = {"return"};
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::FecharSessao(const std::string&,
                                                 const std::string& Mensagem) {
  return Executar(Mensagem);
}

std::string TVEZuNFSeXWebserviceEL::AjustaXmlRetorno(const std::string& Retorno) {
  // Decoding is listed before the removal of the XML declaration, since a declaration that arrives
  // written with entities can be recognised as one only after decoding. The list holds no per-call
  // state, so one static copy serves all instances.
  static const TAjusteRetorno Passos = {PassoDecodificaEntidadesHtml(),
                                        PassoRemoveDeclaracaoXml()};
  return AplicaAjusteRetorno(Passos, Retorno, [this](const std::string& Texto) {
    return TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Texto);
  });
}

// Adds the session identifier to whatever the base class already masks. Each form given by
// FormasDoSegredo is replaced, not just the plain value, as the text may hold the identifier in
// another notation. With no identifier set, the base result is returned unchanged.
std::string TVEZuNFSeXWebserviceEL::OcultaSegredos(std::string Texto) const {
  Texto = TVEZuNFSeXWebserviceSoap11::OcultaSegredos(std::move(Texto));
  if (!HashIdentificador.empty())
    for (const std::string& Forma : FormasDoSegredo(HashIdentificador))
      Texto = SubstituiTexto(Texto, Forma, "********");
  return Texto;
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderEL::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_EL>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderEL::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_EL>(NFSe, this);
}

// Creates a separate object per operation. The URL is checked before the object exists, so an
// operation that carries a secret does not get a client for an address refused by the https check.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderEL::CriaServicoWeb(TOperacaoNFSe Servico) {
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Homologacao);
  if (LevaSegredo(Servico)) ExigeHttpsParaCredenciais(URL, "EL");
  auto Servicos =
      std::make_unique<TVEZuNFSeXWebserviceEL>(Componente(), URL, Servico, Uri("ELServico"));
  // Copied at creation time, so an object made before the session was opened would not know its
  // identifier. It serves the masking in OcultaSegredos; the request itself gets the identifier
  // from the provider.
  Servicos->HashIdentificador = FHashIdentificador;
  return Servicos;
}

// The attributes can go because the RPS is placed inside LoteRps, whose root declares the default
// namespace for its content in GeraMsgDadosEmite.
std::string TVEZuNFSeProviderEL::TrocaRaizRps(const std::string& Xml) {
  return ElementoSemAtributos(Xml, "Rps");
}

std::string TVEZuNFSeProviderEL::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  using M = TMensagemNFSe;
  // These keys are enum values, not the codes the service sends, and the two cross over at the
  // end: code "3" is converted by the profile to 4 and described as processed with warnings, while
  // code "4" becomes 3, processed with success. Change this list and the profile's table together.
  return DescricaoSituacao(static_cast<int>(Valor), {{1, M::sitLoteNaoProcessado},
                                                     {2, M::sitLoteProcessadoErro},
                                                     {3, M::sitLoteProcessadoSucesso},
                                                     {4, M::sitLoteProcessadoAviso}});
}

std::string TVEZuNFSeProviderEL::DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) {
  switch (Valor) {
    case TnfseSituacaoTributaria::stRetencao: return "Retido";
    case TnfseSituacaoTributaria::stNormal: return "Não Retido";
    default: return "";
  }
}

// Keeps only the characters that belong to a CPF or CNPJ, so punctuation in the configuration does
// not reach the requests. GeraMsgDadosEmite also relies on this when it tells the two apart by
// length.
std::string TVEZuNFSeProviderEL::CnpjEmitente() const {
  return CaracteresCpfCnpj(Componente().Configuracoes().Geral().Emitente.CNPJ);
}

// Builds the common request shape: the issuer first, then one value under the element named by
// Campo. Pedido("ConsultarLoteRpsEnvio", "123", "numeroProtocolo") gives an
// el:ConsultarLoteRpsEnvio element with identificacaoPrestador followed by numeroProtocolo holding
// 123. Despite its name, Numero can be any text; PreparaAbreSessao passes the password in it.
std::string TVEZuNFSeProviderEL::Pedido(const char* Nome, const std::string& Numero,
                                        const char* Campo) const {
  return TMensagemXml()
      .Abre("el:", Nome)
      .Campo("", "identificacaoPrestador", CnpjEmitente())
      .Campo("", Campo, Numero)
      .Fecha("el:", Nome)
      .Xml();
}

// Sessions.

void TVEZuNFSeProviderEL::Emite() {
  TNFSeEmiteResponse& R = PegaRespostaEmite();
  // A copy, not a reference: TrataRetornoEmite overwrites NumeroLote in this same response with
  // the value from the reply, and the session has to be closed under the number it was opened
  // with.
  const std::string Lote = R.NumeroLote;
  // Without a session the batch is never built or sent. AbreSessao has already copied the reasons
  // into the emission's response, so only the failure flag is left to set.
  if (!AbreSessao(Lote)) {
    R.Sucesso = false;
    return;
  }
  try {
    TVEZuNFSeProviderProprio::Emite();
  } catch (const std::exception&) {
    // Closes the session before passing the original exception on, so a failed emission does not
    // leave it open at the service.
    FechaSessao(Lote);
    throw;
  }
  FechaSessao(Lote);
}

// Runs the opening as a request of its own, with its own response object, and returns whether the
// batch may go ahead. On success, the result that matters is FHashIdentificador, filled by
// TrataRetornoAbreSessao.
bool TVEZuNFSeProviderEL::AbreSessao(const std::string& Lote) {
  TNFSeEmiteResponse& Emissao = PegaRespostaEmite();
  Componente().AtribuiStatus(StatusAbrindoSessao);
  TNFSeAbreSessaoResponse Sessao;
  Sessao.NumeroLote = Lote;
  PreparaAbreSessao(Sessao);
  // Envia is not reached if the preparation recorded an error, since XmlEnvio is then empty. The
  // else branch covers both a refused preparation and a failed sending.
  if (Sessao.Erros.Count() == 0 &&
      Envia(Sessao, O::opAbrirSessao, &TVEZuNFSeXWebservice::AbrirSessao, Lote, "",
            StatusEnviando, false))
    TrataRetornoAbreSessao(Sessao);
  else
    Sessao.Sucesso = false;
  Componente().AtribuiStatus(StatusOcioso);
  if (!Sessao.Sucesso) CopiaErros(Sessao, Emissao, false);
  return Sessao.Sucesso;
}

// Stops at the first missing item, so the user sees one error at a time: batch number, then CNPJ,
// then password. XmlEnvio is filled only if all three are present.
void TVEZuNFSeProviderEL::PreparaAbreSessao(TNFSeAbreSessaoResponse& Sessao) {
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  if (Sessao.NumeroLote.empty()) {
    AdicionaErro(Sessao, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  if (Emitente.CNPJ.empty()) {
    AdicionaErro(Sessao, TMensagemNFSe::msgSemCnpj);
    return;
  }
  if (Emitente.WSSenha.empty()) {
    AdicionaErro(Sessao, TMensagemNFSe::msgSemWSSenha);
    return;
  }
  Sessao.XmlEnvio = Pedido("autenticarContribuinte", Emitente.WSSenha, "senha");
}

void TVEZuNFSeProviderEL::TrataRetornoAbreSessao(TNFSeAbreSessaoResponse& Sessao) {
  // Starts as failed, so a reply that cannot be read, or an exception during reading, leaves the
  // session refused. LeRetornoComMensagens raises the flag when the reply brings no errors.
  Sessao.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetornoComMensagens(Sessao);
    if (!Doc) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("return");
    // Kept in the provider because three later steps take it from there: the batch message, the
    // masking in each new web service object, and the closing request. Surrounding spaces are
    // trimmed so that the value sent back is the bare identifier.
    FHashIdentificador = Retorno ? Utf8::Apara(Retorno.Texto()) : std::string();
    Sessao.HashIdentificador = FHashIdentificador;
  } catch (const std::exception& E) {
    ErroLeitura(Sessao, E);
  }
}

// Must run after the batch, while FHashIdentificador still holds the value from the opening. A
// failure here never changes the emission's Sucesso: the batch has had its answer by then, and
// only errors with a code are added to its list.
void TVEZuNFSeProviderEL::FechaSessao(const std::string& Lote) {
  Componente().AtribuiStatus(StatusFechandoSessao);
  TNFSeFechaSessaoResponse Sessao;
  Sessao.NumeroLote = Lote;
  Sessao.HashIdentificador = FHashIdentificador;
  PreparaFechaSessao(Sessao);
  if (Envia(Sessao, O::opFecharSessao, &TVEZuNFSeXWebservice::FecharSessao, Lote, "",
            StatusEnviando, false))
    TrataRetornoFechaSessao(Sessao);
  Componente().AtribuiStatus(StatusOcioso);
  CopiaErros(Sessao, PegaRespostaEmite(), true);
}

void TVEZuNFSeProviderEL::PreparaFechaSessao(TNFSeFechaSessaoResponse& Sessao) {
  Sessao.XmlEnvio = TMensagemXml()
                        .Abre("el:", "finalizarSessao")
                        .Campo("", "hashIdentificador", Sessao.HashIdentificador)
                        .Fecha("el:", "finalizarSessao")
                        .Xml();
}

void TVEZuNFSeProviderEL::TrataRetornoFechaSessao(TNFSeFechaSessaoResponse& Sessao) {
  Sessao.Sucesso = false;
  try {
    // The returned document is not needed; the call is made for its effect on Erros and Sucesso.
    LeRetornoComMensagens(Sessao);
  } catch (const std::exception& E) {
    ErroLeitura(Sessao, E);
  }
}

// Messages.

void TVEZuNFSeProviderEL::LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                                             const std::string& ListaTag,
                                             const std::string& RaizTag) {
  // Accepts both layouts: messages inside a RaizTag child, or directly under the node received.
  // When that child is missing, the search goes on in the original node.
  if (const TElementoXml Raiz = No.FilhoLocal(RaizTag)) No = Raiz;
  for (const TElementoXml& Entrada : No.Filhos(ListaTag)) {
    // The text is taken from a mensagens child if it has any, otherwise from the entry itself.
    std::string Texto = TextoDoFilho(Entrada, "mensagens");
    if (Texto.empty()) Texto = Utf8::Apara(Entrada.Texto());
    // An empty entry carries no message.
    if (!Texto.empty()) AdicionaErro(Resposta, "", Texto);
  }
}

// Common start of most reply readers. Sucesso is set from the whole error list after the messages
// are added, so an error recorded earlier also makes it false. Callers that add an error
// afterwards must lower the flag themselves, as the batch query does. An empty result means there
// is no document to read, and the caller should stop.
std::optional<TArvoreXml> TVEZuNFSeProviderEL::LeRetornoComMensagens(
    TNFSeWebserviceResponse& Resposta) {
  std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensRetorno(Doc->Raiz(), Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

// Emission.

void TVEZuNFSeProviderEL::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                            TNFSeParamsResponse& Params) {
  const std::string& Lote = Resposta.NumeroLote;
  const std::string Cnpj = CnpjEmitente();
  // Escaped by hand because it is joined into the xsi:schemaLocation attribute as raw text.
  const std::string Esquema = EscapaTextoXml(Uri("ELEsquema"));
  const std::string Documento =
      TMensagemXml()
          .Abre("", "LoteRps",
                DeclaracaoNamespacePadrao(Uri("ELEsquema")) + DeclaracaoNamespace("xsi", Uris::XmlSchemaInstancia) +
                    DeclaracaoNamespace("xsd", Uris::XmlSchema) + " xsi:schemaLocation=\"" + Esquema +
                    " el-nfse.xsd \"")
          .Campo("", "Id", Utf8::Tamanho(Lote) > 12 ? Lote : CompletaEsquerda(Lote, 13, '0'))
          .Campo("", "NumeroLote", Lote)
          .Campo("", "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count()))
          .Abre("", "IdentificacaoPrestador")
          .Campo("", "CpfCnpj", Cnpj)
          .Campo("", "IndicacaoCpfCnpj", Cnpj.size() == 14 ? "2" : "1")
          .Campo("", "InscricaoMunicipal", SomenteDigitos(Componente().Configuracoes().Geral().Emitente.InscMun))
          .Fecha("", "IdentificacaoPrestador")
          .Abre("", "ListaRps")
          .Pronto(Params.Xml)
          .Fecha("", "ListaRps")
          .Fecha("", "LoteRps")
          .Xml();
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("el:", "EnviarLoteRpsEnvio")
                          .Campo("", "identificacaoPrestador", Cnpj)
                          .Campo("", "hashIdentificador", FHashIdentificador)
                          .Abre("", "arquivo")
                          .Pronto(EnvolveCData(Documento))
                          .Fecha("", "arquivo")
                          .Fecha("el:", "EnviarLoteRpsEnvio")
                          .Xml();
}

void TVEZuNFSeProviderEL::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    // Uses LeRetorno directly instead of LeRetornoComMensagens, so that Sucesso can depend on the
    // return element as well: a reply without it stays failed, even if it lists no error.
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Retorno = Doc->Raiz().FilhoLocal("return");
    if (!Retorno) return;
    LeMensagensRetorno(Doc->Raiz(), Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    Resposta.Data = DataHoraDoFilhoEL(Retorno, "dataRecebimento");
    Resposta.NumeroLote = TextoDoFilho(Retorno, "numeroLote");
    // The protocol is what the situation and batch queries later require; both refuse to run
    // without it.
    Resposta.Protocolo = TextoDoFilho(Retorno, "numeroProtocolo");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Queries and cancellation.

void TVEZuNFSeProviderEL::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  Resposta.XmlEnvio =
      Pedido("ConsultarSituacaoLoteRpsEnvio", Resposta.Protocolo, "numeroProtocolo");
}

void TVEZuNFSeProviderEL::TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetornoComMensagens(Resposta);
    if (!Doc) return;
    // The lot number and situation stay untouched when there is no return element; the description
    // below is worked out from Situacao in either case.
    if (const TElementoXml Retorno = Doc->Raiz().FilhoLocal("return")) {
      Resposta.NumeroLote = TextoDoFilho(Retorno, "numeroLote");
      Resposta.Situacao = TextoDoFilho(Retorno, "situacaoLoteRps");
    }
    bool Ok = false;
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEL::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  Resposta.XmlEnvio = Pedido("ConsultarLoteRpsEnvio", Resposta.Protocolo, "numeroProtocolo");
}

// Fills the response from the reply and, for an entry whose RPS number equals that of a loaded
// note, builds the note's XML, loads it into that note and saves it. If no notes are loaded, only
// the general fields are filled and no summary is created.
void TVEZuNFSeProviderEL::TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetornoComMensagens(Resposta);
    if (!Doc) return;
    TElementoXml No = Doc->Raiz().FilhoLocal("return");
    // The note data may sit directly in return or one level down in notasFiscais. The search is
    // textual and matches only a tag without attributes.
    if (No && No.XmlExterno().find("<notasFiscais>") != std::string::npos)
      No = No.FilhoLocal("notasFiscais");
    if (!No) return;
    LeNota(No, Resposta);
    Resposta.NumeroRps = TextoDoFilho(No, "rpsNumero");
    TNotasFiscais& Notas = Componente().NotasFiscais();
    if (Notas.Count() == 0) return;
    const std::vector<TElementoXml> Entradas = No.Filhos("nfeRpsNotaFiscal");
    // With no entries, the values read from the outer node stand for a single note and become the
    // one summary. If they lack a note number too, there is nothing to report but an error.
    if (Entradas.empty()) {
      if (Resposta.NumeroNota.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        // Needed because LeRetornoComMensagens set the flag before this error was added.
        Resposta.Sucesso = false;
        return;
      }
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.IdNota = Resposta.IdNota;
      Resumo.NumeroNota = Resposta.NumeroNota;
      Resumo.Data = Resposta.Data;
      Resumo.Situacao = Resposta.Situacao;
      Resumo.NumeroRps = Resposta.NumeroRps;
      return;
    }
    for (const TElementoXml& Entrada : Entradas) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.IdNota = TextoDoFilho(Entrada, "idNota");
      Resumo.NumeroNota = TextoDoFilho(Entrada, "numero");
      Resumo.Data = DataHoraDoFilhoEL(Entrada, "dataProcessamento");
      Resumo.Situacao = TextoDoFilho(Entrada, "situacao");
      Resumo.NumeroRps = TextoDoFilho(Entrada, "rpsNumero");
      for (size_t I = 0; I < Notas.Count(); ++I) {
        TNotaFiscal& Nota = Notas.PegaItem(I);
        if (Nota.NFSe.IdentificacaoRps.Numero != Resumo.NumeroRps) continue;
        // Prefers the stored RPS and falls back on the note's generated XML, as MontaNFSeRetornada
        // needs an Rps element to copy from.
        const std::string Rps =
            !Nota.XmlRps.empty() ? Nota.XmlRps : Nota.XmlNFSeComDeclaracao();
        SalvaArquivoNFSe(CarregaNotaXml(&Nota, MontaNFSeRetornada(Rps, Entrada)));
        return;
      }
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// The reply entry brings only identifiers and status, so the note is put together from two
// sources: Id, number and RPS number from the entry, the rest copied from the RPS that was sent.
// Serie is always "NFS-e", not the RPS series. Elements the RPS lacks are skipped.
std::string TVEZuNFSeProviderEL::MontaNFSeRetornada(const std::string& XmlRps,
                                                    TElementoXml Entrada) const {
  const std::string Rps = ExtraiConteudoTagNFSe(XmlRps, "Rps", false, true);
  // As the entry holds it, escaped.
  const std::string Numero = ExtraiConteudoTagNFSe(Entrada.XmlExterno(), "rpsNumero", false, true);
  TMensagemXml M;
  M.Abre("", "notasFiscais", DeclaracaoNamespacePadrao(Uri("ELEsquema")))
      .Abre("", "Nfse")
      .Campo("", "Id", TextoDoFilho(Entrada, "idNota"));
  for (const char* Nome : {"LocalPrestacao", "IssRetido", "DataEmissao"}) M.Pronto(Copiado(Rps, Nome));
  M.Abre("", "IdentificacaoNfse")
      .Campo("", "Numero", TextoDoFilho(Entrada, "numero"))
      .Abre("", "NumeroRps")
      .Pronto(Numero)
      .Fecha("", "NumeroRps")
      .Campo("", "Serie", "NFS-e")
      .Pronto(Copiado(Rps, "Tipo"))
      .Fecha("", "IdentificacaoNfse");
  for (const char* Nome : {"DadosPrestador", "DadosTomador", "Servicos", "Valores", "Status"})
    M.Pronto(Copiado(Rps, Nome));
  return M.Fecha("", "Nfse").Fecha("", "notasFiscais").Xml();
}

// Written out instead of using Pedido, because here the RPS number comes before the issuer, the
// reverse of the order Pedido gives.
void TVEZuNFSeProviderEL::PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("el:", "ConsultarNfseRpsEnvio")
                          .Campo("", "identificacaoRps", Resposta.NumeroRps)
                          .Campo("", "identificacaoPrestador", CnpjEmitente())
                          .Fecha("el:", "ConsultarNfseRpsEnvio")
                          .Xml();
}

// Reads a reply about a single note. With Entrada set, it steps into nfeRpsNotaFiscal when the
// reply has one and otherwise reads return itself; without it, the values are always taken from
// return. The query by RPS and the cancellation use the first form, the query by note number the
// second.
void TVEZuNFSeProviderEL::LeRetornoNota(TNFSeWebserviceResponse& Resposta, bool Entrada) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetornoComMensagens(Resposta);
    if (!Doc) return;
    TElementoXml No = Doc->Raiz().FilhoLocal("return");
    if (Entrada && No && No.XmlExterno().find("<nfeRpsNotaFiscal>") != std::string::npos)
      No = No.FilhoLocal("nfeRpsNotaFiscal");
    if (No) LeNota(No, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEL::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  LeRetornoNota(Resposta, true);
}

// Handles only query type 1 and leaves the others to the base class. The request has room for one
// number, so just the start of the range is sent: a query from 10 to 20 asks for note 10.
void TVEZuNFSeProviderEL::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.tpConsulta != 1) {
    TVEZuNFSeProviderProprio::PreparaConsultaNFSeporFaixa(Resposta);
    return;
  }
  Resposta.Metodo = O::opConsultarNFSe;
  if (Info.NumeroIniNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.XmlEnvio = Pedido("ConsultarNfseEnvio", Info.NumeroIniNFSe, "numeroNfse");
}

// Only the query by number reaches the service.
void TVEZuNFSeProviderEL::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  LeRetornoNota(Resposta, false);
}

// Only the note number goes into the request; no other cancellation data is sent.
void TVEZuNFSeProviderEL::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfCancelamento().NumeroNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.XmlEnvio = Pedido("CancelarNfseEnvio", Numero, "numeroNfse");
}

// The reply to a cancellation is read like the one to a query by RPS, so Situacao and the other
// note fields show what the service reports after the request.
void TVEZuNFSeProviderEL::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  LeRetornoNota(Resposta, true);
}

}  // namespace NFSe
