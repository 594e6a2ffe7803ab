/*
 * Returns the response objects to their starting state so that one object can serve successive
 * operations. Each derived Limpa runs the base version first and then resets what its own class
 * adds. Nested request and result objects are replaced, not emptied, so a reference obtained
 * before the call is left dangling.
 */
#include "nfse/core/NFSeWebserviceResponse.h"

namespace NFSe {

void TNFSeWebserviceResponse::Limpa() {
  Situacao.clear();
  DescSituacao.clear();
  NumeroLote.clear();
  Sucesso = false;
  NumeroNota.clear();
  SerieNota.clear();
  CodigoVerificacao.clear();
  Data = 0;
  IdNota.clear();
  Link.clear();
  Protocolo.clear();
  NumeroRps.clear();
  idEvento.clear();
  // Value initialisation gives the enumerator whose value is zero.
  tpEvento = TTipoEventoNFSe{};
  nSeqEvento = 0;
  Alertas.Clear();
  Erros.Clear();
  Resumos.Clear();
  EnvelopeEnvio.clear();
  EnvelopeRetorno.clear();
  XmlEnvio.clear();
  XmlRetorno.clear();
  HtmlRetorno.clear();
}

void TNFSeEmiteResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  MaxRps = 0;
  MinRps = 0;
  ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  NomeArq.clear();
}

void TNFSeConsultaNFSeporRpsResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  SerieRps.clear();
  TipoRps.clear();
  NumeroNotaSubstituidora.clear();
  FCancelamento = std::make_unique<TNFSeCancelamento>();
}

void TNFSeConsultaNFSeResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  Metodo = TOperacaoNFSe::opConsultarNFSe;
  FInfConsultaNFSe = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaLinkNFSeResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  Metodo = TOperacaoNFSe::opConsultarLinkNFSe;
  SerieRps.clear();
  FInfConsultaLinkNFSe = std::make_unique<TInfConsultaLinkNFSe>();
}

void TNFSeCancelaNFSeResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  // The caller's request goes too, so it must be filled in after this call.
  FInfCancelamento = std::make_unique<TInfCancelamento>();
  FRetCancelamento = std::make_unique<TRetCancelamento>();
}

void TNFSeConsultarSeqRpsResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  CodCid.clear();
  IMPrestador.clear();
  CPFCNPJRemetente.clear();
  NroUltimoRps = 0;
}

void TNFSeGerarTokenResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  Token.clear();
  DataExpiracao = 0;
}

void TNFSeConsultarEventoResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  ChaveNFSe.clear();
  // Must follow the base call, which sets the same inherited field to its zero value.
  tpEvento = TTipoEventoNFSe::tevNenhum;
  nSeqEvento = 0;
}

void TNFSeConsultarDFeResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  // Starts at -1, unlike the other numbers, which keeps "not set" distinct from an NSU of 0.
  NSU = -1;
  ChaveNFSe.clear();
}

void TNFSeConsultarParamResponse::Limpa() {
  TNFSeWebserviceResponse::Limpa();
  TipoParametro = TGrupoParametroMunicipal::gpmConvenio;
  CodigoMunicipio = 0;
  CodigoServico.clear();
  Competencia = 0;
  NumeroBeneficio.clear();
  Parametros.clear();
}

}  // namespace NFSe
