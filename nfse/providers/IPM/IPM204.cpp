// IPM 2.04: ABRASF 2.04 whose every message travels as the content of its
// root inside "net:" + the operation's root name in a SOAP 1.1 body, with
// the user and password in a Basic authorisation.
#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/IPM/IPM.h"
#include "platform/base/Texto.h"

namespace NFSe {

using RespostaABRASF::PrimeiroDe;
using RespostaABRASF::Texto;

namespace {

using O = TOperacaoNFSe;

// "<retorno><msg>" with its "code" and "msg" as the family's message list.
TPassoAjusteRetorno PassoRetornoMsg() {
  // The marker is matched as exact text, so a reply with white space between the two tags, or with
  // other tags, goes through unchanged. That lets this step sit in the same list as the JSON step.
  return {[](std::string_view Retorno) -> std::string {
    if (Retorno.find("<retorno><msg>") == std::string_view::npos) return std::string(Retorno);
    // Takes the first content found under the name. A missing element gives an empty text, so
    // front() is not reached on an empty vector and a message without its code is still reported.
    const auto Primeiro = [&Retorno](const char* Nome) {
      const std::vector<std::string> Conteudos = ConteudosDoElemento(Retorno, Nome);
      return Conteudos.empty() ? std::string() : Conteudos.front();
    };
    return ListaDeUmaMensagem(Primeiro("code"), Primeiro("msg"));
  }};
}

TPerfilProvedor MontaPerfil204() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.QuebradeLinha = "\r\n";
  G.Identificador = "";
  G.ConsultaPorFaixaPreencherNumNfseFinal = true;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerLogin = true;
  G.Autenticacao = Autenticacao;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = S.ConsultarServicoPrestado = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  G.ServicosDisponibilizados = S;
  P.Versoes = {"2.04", "2.04", ""};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  // The service namespace is the table's.
  P.Uris = {{"IPM", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The "IPM" here and in Op.Acao below is the key registered in P.Uris above; rename it in the
  // three places together.
  Op.Forma.Envoltorios = {{"{Op}", "net", "IPM", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"", TConteudoParte::cpConteudoRaiz};
  Op.Acao = {TOrigemAcao::oaPapel, "IPM", "#"};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Cabecalhos = {CabecalhoAutorizacaoBasic()};
  Op.Linhas = {{O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
               {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio",
                "EnviarLoteRpsSincronoResposta"},
               {O::opGerarNFSe, "GerarNfseEnvio", "GerarNfseResposta"},
               {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
               {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNFSePorRpsResposta"},
               {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio",
                "ConsultarNfseFaixaResposta"},
               {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
                "ConsultarNfseServicoPrestadoResposta"},
               {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
               {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"}};
  // The order matters. The first two steps turn error replies into the ABRASF message list.
  // Decoding the HTML entities can leave a bare ampersand, which is not valid XML, so the
  // ampersand step has to come last.
  P.AjusteRetorno = {PassoRetornoJsonIPM("ListaMensagemRetorno", "MensagemRetorno", "Codigo"),
                     PassoRetornoMsg(), PassoDecodificaEntidadesHtml(), PassoEscapaEComercial()};
  // The password travels in every request.
  P.SoHttps = true;
  return P;
}

}  // namespace

// The profile is built on the first call and kept for the rest of the program, so callers may hold
// on to the reference. C++ guarantees that the static is initialised once even when threads race
// for it.
const TPerfilProvedor& PerfilIPM204() {
  static const TPerfilProvedor Perfil = MontaPerfil204();
  return Perfil;
}

// Reader.

bool TNFSeR_IPM204::LeXmlNfse(TElementoXml No) {
  // Three shapes are accepted: Nfse inside an "item" wrapper, Nfse directly under No, and No being
  // itself the Nfse.
  const TElementoXml Item = No.FilhoLocal("item");
  TElementoXml Nfse = Item ? Item.FilhoLocal("Nfse") : TElementoXml();
  if (!Nfse) Nfse = No.FilhoLocal("Nfse");
  LeInfNfse(Nfse ? Nfse : No);
  // Cancellation and substitution are looked up from No, not from the Nfse found above, because
  // they are not part of the note's own element.
  LeNfseCancelamento(No);
  LeNfseSubstituicao(No);
  MontaLinkNFSe();
  return true;
}

// The marker is a carriage return escaped twice: "A&amp;#13;B" becomes A and B on two lines.
// Trimming runs after the replacement, so it sees the real line breaks.
std::string TNFSeR_IPM204::AjustaTextoLimpo(std::string Limpo) const {
  return Utf8::Apara(SubstituiTexto(Limpo, "&amp;#13;", "\r\n"));
}

// Provider.

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderIPM204::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_IPM204>(NFSe, this);
}

// Unwraps "item" as the reader does, but does not fall back to the node itself: without an Nfse
// the result is an empty element, which both callers test.
TElementoXml TVEZuNFSeProviderIPM204::NfseDe(TElementoXml CompNfse) {
  const TElementoXml Item = CompNfse.FilhoLocal("item");
  return (Item ? Item : CompNfse).FilhoLocal("Nfse");
}

// Returns false, with Resposta untouched, unless the note holds a full service declaration. The
// declaration may sit under either of two parent names.
bool TVEZuNFSeProviderIPM204::CarregaNotaEmitida(TElementoXml CompNfse,
                                                 TNFSeEmiteResponse& Resposta) {
  const TElementoXml Nfse = NfseDe(CompNfse);
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  const TElementoXml Declaracao = PrimeiroDe(Inf, {"DeclaracaoPrestacaoServico", "Rps"});
  const TElementoXml InfDeclaracao =
      Declaracao ? Declaracao.FilhoLocal("InfDeclaracaoPrestacaoServico") : TElementoXml();
  if (!InfDeclaracao) return false;
  const TElementoXml Rps = InfDeclaracao.FilhoLocal("Rps");
  // An Rps that is present must identify itself; one that is absent is accepted.
  if (Rps && !Rps.FilhoLocal("IdentificacaoRps")) return false;
  Resposta.NumeroNota = Texto(Inf, "Numero");
  Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  // Without an Rps the response still gets its number and verification code and the result is
  // true, but no note is loaded through CarregaNFSe.
  if (Rps) CarregaNFSe(Nfse, CompNfse, Resposta, tcxDataHora, true);
  return true;
}

bool TVEZuNFSeProviderIPM204::CarregaNotaConsultada(TElementoXml CompNfse,
                                                    TNFSeConsultaNFSeResponse& Resposta) {
  const TElementoXml Nfse = NfseDe(CompNfse);
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  // The number is required up front, so an entry without InfNfse or Numero is refused before
  // CarregaPorNumero sees it.
  if (!Inf || !Inf.FilhoLocal("Numero")) return false;
  // CarregaPorNumero needs this argument; its content is not used here.
  std::string Numero;
  return CarregaPorNumero(CompNfse, Resposta, Numero);
}

}  // namespace NFSe
