/*
 * Prepares the requests of providers that have their own message layout. PreparaEmite and
 * PreparaSubstituiNFSe check the notes, settle namespaces and prefixes, let PreparaRps turn each
 * note into RPS text and hand the parts to a GeraMsgDados step in a TNFSeParamsResponse. NFS-e
 * queries are routed by tpConsulta, once when preparing and again when reading the reply, and the
 * two switches must agree. Services that a provider does not override mostly end in
 * NaoImplementado, which throws.
 */
#include "nfse/core/VEZuNFSeProviderProprio.h"

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

std::string ComDoisPontos(const std::string& Prefixo) {
  return Prefixo.empty() ? Prefixo : Prefixo + ":";
}

}  // namespace

void TVEZuNFSeProviderProprio::ConfiguraProvedor() {
  TVEZuNFSeXProvider::ConfiguraProvedor();
  PegaConfigGeral().Layout = TLayout::loProprio;
  // Runs last, so what the profile sets lands on top of the base configuration and of loProprio.
  AplicaPerfil();
}

void TVEZuNFSeProviderProprio::NaoImplementado() {
  // The status goes back to idle before the throw, since no later step here could do it.
  Componente().AtribuiStatus(StatusOcioso);
  throw EVEZuNFSeException(TextoServicoNaoImplementado);
}

#define PREPARA_NAO_IMPLEMENTADO(Servico, TResposta) \
  void TVEZuNFSeProviderProprio::Prepara##Servico(TResposta&) { NaoImplementado(); }
#define MENSAGEM_NAO_IMPLEMENTADA(Servico, TResposta)                                  \
  void TVEZuNFSeProviderProprio::GeraMsgDados##Servico(TResposta&, TNFSeParamsResponse&) { \
    NaoImplementado();                                                                 \
  }
// SubstituiNFSe appears only among the message steps, because its prepare step is written below. A
// provider that lacks it therefore gets the exception only at the handover, when the note's RPS
// has already been written and saved.
PREPARA_NAO_IMPLEMENTADO(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(CancelaNFSe, TNFSeCancelaNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(GeraToken, TNFSeGerarTokenResponse)
PREPARA_NAO_IMPLEMENTADO(EnviaEvento, TNFSeEnviarEventoResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaEvento, TNFSeConsultarEventoResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaDFe, TNFSeConsultarDFeResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaParametros, TNFSeConsultarParamResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeporChave, TNFSeConsultaNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeporPeriodo, TNFSeConsultaNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeporFaixa, TNFSeConsultaNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeServicoPrestado, TNFSeConsultaNFSeResponse)
PREPARA_NAO_IMPLEMENTADO(ConsultaNFSeServicoTomado, TNFSeConsultaNFSeResponse)
MENSAGEM_NAO_IMPLEMENTADA(GeraToken, TNFSeGerarTokenResponse)
MENSAGEM_NAO_IMPLEMENTADA(EnviaEvento, TNFSeEnviarEventoResponse)
MENSAGEM_NAO_IMPLEMENTADA(ConsultaEvento, TNFSeConsultarEventoResponse)
MENSAGEM_NAO_IMPLEMENTADA(ConsultaDFe, TNFSeConsultarDFeResponse)
MENSAGEM_NAO_IMPLEMENTADA(ConsultaParametros, TNFSeConsultarParamResponse)
MENSAGEM_NAO_IMPLEMENTADA(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse)
MENSAGEM_NAO_IMPLEMENTADA(SubstituiNFSe, TNFSeSubstituiNFSeResponse)
#undef PREPARA_NAO_IMPLEMENTADO
#undef MENSAGEM_NAO_IMPLEMENTADA

// Text helpers.

std::string TVEZuNFSeProviderProprio::ConverteXmlParaUtf8(const std::string& Xml) const {
  if (DeclaraUtf8(Xml)) return Xml;
  return std::string(DeclaracaoXmlUtf8) + Xml;
}

std::string TVEZuNFSeProviderProprio::TrocaQuebraDeLinha(const std::string& Texto,
                                                        const std::string& Troca) {
  if (Texto.find_first_not_of(" \t\r\n") == std::string::npos) return Texto;
  std::string Resultado;
  Resultado.reserve(Texto.size());
  for (size_t I = 0; I < Texto.size(); ++I) {
    if (Texto[I] == '\r') {
      // Skipping the LF of a CR LF pair makes a single break of it: "a\r\nb\rc" becomes "a\nb\nc",
      // and with an empty Troca "abc".
      if (I + 1 < Texto.size() && Texto[I + 1] == '\n') ++I;
      Resultado += '\n';
    } else {
      Resultado += Texto[I];
    }
  }
  if (Troca != "\n") TrocaTodos(Resultado, "\n", Troca);
  return Resultado;
}

// Does nothing by default; a provider that calls it must override it to get the messages of a
// reply.
void TVEZuNFSeProviderProprio::ProcessaMensagensErro(const std::string&,
                                                     TNFSeWebserviceResponse&,
                                                     const std::string&, const std::string&) {}

// Batch and replacement.

bool TVEZuNFSeProviderProprio::ExigeMinimoRps(TModoEnvioNFSe Modo) const {
  // Only envGerarNFSe is free of the minimum; the maximum is checked in every mode.
  return Modo != TModoEnvioNFSe::envGerarNFSe;
}

const TDocElement& TVEZuNFSeProviderProprio::ElementoDoLote(TModoEnvioNFSe Modo) {
  TConfigMsgDados& M = PegaConfigMsgDados();
  switch (Modo) {
    case TModoEnvioNFSe::envLoteSincrono:
      return M.LoteRpsSincrono;
    case TModoEnvioNFSe::envGerarNFSe:
      return M.GerarNFSe;
    default:
      return M.LoteRps;
  }
}

bool TVEZuNFSeProviderProprio::AssinaRpsDoLote(TModoEnvioNFSe Modo) {
  const TConfigAssinar& A = PegaConfigAssinar();
  // Two separate switches: Rps covers the synchronous and asynchronous batches, RpsGerarNFSe only
  // envGerarNFSe. In any other mode the RPS stays unsigned.
  return (A.Rps && (Modo == TModoEnvioNFSe::envLoteAssincrono ||
                    Modo == TModoEnvioNFSe::envLoteSincrono)) ||
         (A.RpsGerarNFSe && Modo == TModoEnvioNFSe::envGerarNFSe);
}

// Prefixo and PrefixoTS come in bare and are changed in place, so callers pass copies of the
// configured ones. With prefixes "a" and "b" and different namespaces for request, batch and RPS,
// both namespaces are declared and the prefixes come back as "a:" and "b:". If the RPS shares the
// batch's namespace, only the request's is declared, yet "b" still becomes "b:".
std::string TVEZuNFSeProviderProprio::MontaNamespaces(const TDocElement& Envio,
                                                      const TDocElement& Lote,
                                                      std::string& Prefixo,
                                                      std::string& PrefixoTS) {
  std::string NameSpace;
  if (!Envio.xmlns.empty()) {
    // The declaration needs the bare prefix, so the colon is added only afterwards.
    NameSpace = DeclaracaoNamespace(Prefixo, Envio.xmlns);
    if (!Prefixo.empty()) Prefixo += ":";
  }
  const std::string& NameSpaceRps = PegaConfigMsgDados().XmlRps.xmlns;
  if (NameSpaceRps.empty()) {
    PrefixoTS.clear();
  } else if (NameSpaceRps != Lote.xmlns && (!Prefixo.empty() || !PrefixoTS.empty())) {
    // Reached only if at least one prefix is set: with none, this would be a second default
    // namespace, and an XML element can hold just one.
    NameSpace += DeclaracaoNamespace(PrefixoTS, NameSpaceRps);
    if (!PrefixoTS.empty()) PrefixoTS += ":";
  } else {
    PrefixoTS = ComDoisPontos(PrefixoTS);
  }
  return NameSpace;
}

TNFSeParamsResponse TVEZuNFSeProviderProprio::ParametrosDe(const TDocElement& Elemento) {
  const TConfigMsgDados& M = PegaConfigMsgDados();
  TNFSeParamsResponse Params;
  Params.Prefixo = M.Prefixo;
  Params.Prefixo2 = M.PrefixoTS;
  // The element stands for both request and batch, so the RPS namespace is declared separately
  // only when it differs from the element's own.
  Params.NameSpace = MontaNamespaces(Elemento, Elemento, Params.Prefixo, Params.Prefixo2);
  Params.TagEnvio = Elemento.DocElemento;
  return Params;
}

std::string TVEZuNFSeProviderProprio::PreparaRps(TNotaFiscal& Nota, bool Assinar,
                                                const std::string& PrefixoTS) {
  Nota.GeraXml();
  // Line breaks are dealt with before signing, because changing signed content afterwards would no
  // longer match its digest.
  std::string Xml = TrataQuebraLinhaRps(ConverteXmlParaUtf8(Nota.XmlRps), "");
  if (Assinar) {
    const TDocElement& Rps = PegaConfigMsgDados().XmlRps;
    const std::string IdAttr = PegaConfigAssinar().UsarIdentificador
                                   ? PegaConfigGeral().Identificador
                                   : std::string("ID");
    // PrefixoTS must already have its colon: "b:" and "Rps" give the element name "b:Rps".
    Xml = Componente().SSL().Assina(Xml, PrefixoTS + Rps.DocElemento, Rps.InfElemento, "",
                                    IdAttr);
  }
  // The note and its saved file keep the XML declaration and the root as signed. Only the returned
  // list item loses the declaration, which XML allows only at the start of a document, and goes
  // through TrocaRaizRps.
  Nota.XmlRps = Xml;
  SalvaArquivoRps(Nota);
  return TrocaRaizRps(SemDeclaracaoXml(Nota.XmlRps));
}

bool TVEZuNFSeProviderProprio::ConfereQuantidadeRps(TNFSeEmiteResponse& Resposta) {
  const size_t N = Componente().NotasFiscais().Count();
  ConfereMaximoNotas(Resposta, N, Resposta.MaxRps);
  // With MinRps 2 and one note, envLoteAssincrono gets the error while envGerarNFSe does not,
  // unless a provider overrides ExigeMinimoRps.
  if (static_cast<int64_t>(N) < Resposta.MinRps && ExigeMinimoRps(Resposta.ModoEnvio))
    AdicionaErroQuantidade(Resposta, TMensagemNFSe::msgMinimoRps, Resposta.MinRps, N);
  // Counts every error in the response, so one added before this call stops the batch as well.
  return Resposta.Erros.Count() == 0;
}

void TVEZuNFSeProviderProprio::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  if (!ConfereQuantidadeRps(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const size_t N = Notas.Count();

  const TConfigMsgDados& M = PegaConfigMsgDados();
  const TDocElement& Envio = ElementoDoLote(Resposta.ModoEnvio);
  std::string Prefixo = M.Prefixo, PrefixoTS = M.PrefixoTS;
  // Has to come before the loop below, which passes PrefixoTS on to the signature. The RPS
  // namespace is compared with that of LoteRps in every mode, even when Envio is another element.
  const std::string NameSpace = MontaNamespaces(Envio, M.LoteRps, Prefixo, PrefixoTS);

  const bool Assinar = AssinaRpsDoLote(Resposta.ModoEnvio);
  std::string Lista;
  for (size_t I = 0; I < N; ++I) Lista += PreparaRps(Notas.PegaItem(I), Assinar, PrefixoTS);

  TNFSeParamsResponse Params;
  Params.Xml = TrataQuebraLinhaRps(Lista, "");
  Params.TagEnvio = Envio.DocElemento;
  Params.Prefixo = Prefixo;
  Params.Prefixo2 = PrefixoTS;
  Params.NameSpace = NameSpace;
  Params.NameSpace2 = M.GerarNSLoteRps ? NameSpace : std::string();
  Params.IdAttr = MontaAtributoIdLote(Resposta.NumeroLote);
  const std::string& AtribVerLote = PegaConfigWebServices().AtribVerLote;
  // The leading space lets the attribute follow a tag name: "versao" and "2.00" give "
  // versao="2.00"". Without an attribute name, Versao is not set.
  if (!AtribVerLote.empty())
    Params.Versao = " " + AtribVerLote + "=\"" + PegaConfigWebServices().VersaoDados + "\"";
  GeraMsgDadosEmite(Resposta, Params);
}

void TVEZuNFSeProviderProprio::PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  // The cancellation request must already be in PedCanc; without it no note is touched.
  if (Resposta.PedCanc.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemPedidoCancelamento);
    return;
  }
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const size_t N = Notas.Count();
  // The limit is 1 because only the first note is used below.
  ConfereMaximoNotas(Resposta, N, 1);
  if (Resposta.Erros.Count() > 0) return;

  const TConfigMsgDados& M = PegaConfigMsgDados();
  std::string Prefixo = M.Prefixo, PrefixoTS = M.PrefixoTS;
  const std::string NameSpace =
      MontaNamespaces(M.SubstituirNFSe, M.SubstituirNFSe, Prefixo, PrefixoTS);
  TNotaFiscal& Nota = Notas.PegaItem(0);
  const std::string Rps = PreparaRps(Nota, PegaConfigAssinar().RpsSubstituirNFSe, PrefixoTS);

  TNFSeParamsResponse Params;
  Params.Xml = Rps;
  Params.TagEnvio = M.SubstituirNFSe.DocElemento;
  Params.Prefixo = Prefixo;
  Params.Prefixo2 = PrefixoTS;
  Params.NameSpace = NameSpace;
  const std::string& Id = PegaConfigGeral().Identificador;
  // With Identificador "Id" and RPS number "12" the attribute is " Id="Sub_12"".
  if (!Id.empty())
    Params.IdAttr =
        " " + Id + "=\"Sub_" + SomenteDigitos(Nota.NFSe.IdentificacaoRps.Numero) + "\"";
  GeraMsgDadosSubstituiNFSe(Resposta, Params);
}

// The NFS-e query by kind.

void TVEZuNFSeProviderProprio::PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  // Metodo is set before each step runs, so it already names the operation if that step throws.
  // Kinds 1 and 2 share the range query.
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 0:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
      PreparaConsultaNFSeporPeriodo(Resposta);
      break;
    case 1:
    case 2:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
      PreparaConsultaNFSeporFaixa(Resposta);
      break;
    case 3:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoPrestado;
      PreparaConsultaNFSeServicoPrestado(Resposta);
      break;
    case 4:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoTomado;
      PreparaConsultaNFSeServicoTomado(Resposta);
      break;
    case 6:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorChave;
      PreparaConsultaNFSeporChave(Resposta);
      break;
    default:
      // An unlisted kind, such as 5, is reported as an error in the response, not as an exception
      // like NaoImplementado.
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  }
}

void TVEZuNFSeProviderProprio::AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  // Queries by key are signed with a switch and an element of their own; the other kinds keep the
  // base class's signing.
  if (Resposta.InfConsultaNFSe().tpConsulta == 6)
    AssinaConsultaNFSeporChave(Resposta);
  else
    TVEZuNFSeXProvider::AssinaConsultaNFSe(Resposta);
}

void TVEZuNFSeProviderProprio::AssinaConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) {
  AssinaRequisicao(Resposta, PegaConfigAssinar().ConsultarNFSePorChave,
                   PegaConfigMsgDados().ConsultarNFSePorChave);
}

void TVEZuNFSeProviderProprio::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  // Groups the kinds as PreparaConsultaNFSe does, so a new kind needs a case in both. An unlisted
  // one already got its error there and is passed over here.
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 0:
      TrataRetornoConsultaNFSeporPeriodo(Resposta);
      break;
    case 1:
    case 2:
      TrataRetornoConsultaNFSeporFaixa(Resposta);
      break;
    case 3:
      TrataRetornoConsultaNFSeServicoPrestado(Resposta);
      break;
    case 4:
      TrataRetornoConsultaNFSeServicoTomado(Resposta);
      break;
    case 6:
      TrataRetornoConsultaNFSeporChave(Resposta);
      break;
    default:
      break;
  }
}

}  // namespace NFSe
