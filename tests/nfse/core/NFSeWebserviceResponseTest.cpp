/*
 * Checks the state that the response objects start with and return to after Limpa, and that the
 * set of web services holds separate responses. Suja fills fields of the common base, so one loop
 * can fill, clear and compare several response types through base pointers; fields peculiar to one
 * type are compared after the loop.
 */
#include "nfse/core/NFSeWebserviceResponse.h"

#include <iterator>
#include <set>

#include <gtest/gtest.h>

using namespace NFSe;

namespace {

void Suja(TNFSeWebserviceResponse& R) {
  R.Sucesso = true;
  R.Situacao = "4";
  R.NumeroLote = "12";
  R.Data = 45000;
  R.DataCanc = 45001;
  R.nSeqEvento = 3;
  R.Erros.AdicionaItem().Codigo = "X202";
  R.Erros.AdicionaItem();
  R.Alertas.AdicionaItem();
  R.Resumos.AdicionaItem().NumeroNota = "5";
  R.XmlEnvio = "<a/>";
  R.XmlRetorno = "<b/>";
  R.EnvelopeEnvio = "<e/>";
  R.HtmlRetorno = "<html/>";
}

TEST(NFSeWebserviceResponse, LimpaVoltaAosPadroesEGuardaDataCanc) {
  TNFSeEmiteResponse Emite;
  TNFSeConsultarEventoResponse Evento;
  TNFSeConsultarDFeResponse DFe;
  TNFSeConsultaNFSeResponse Consulta;
  TNFSeConsultarParamResponse Param;
  TNFSeWebserviceResponse* Respostas[] = {&Emite, &Evento, &DFe, &Consulta, &Param};
  for (TNFSeWebserviceResponse* R : Respostas) {
    Suja(*R);
    R->Limpa();
    EXPECT_FALSE(R->Sucesso);
    // The counts are unsigned, so a sum of 0 means that the three lists are empty; the joined
    // texts below work the same way.
    EXPECT_EQ(R->Erros.Count() + R->Alertas.Count() + R->Resumos.Count(), 0u);
    EXPECT_EQ(R->Situacao + R->NumeroLote + R->XmlEnvio + R->XmlRetorno + R->EnvelopeEnvio +
                  R->HtmlRetorno,
              "");
    EXPECT_EQ(R->Data, 0);
    // The cancellation date outlives the reset, unlike Data, so a response that is reused still
    // carries the earlier 45001.
    EXPECT_EQ(R->DataCanc, 45001);
  }
  EXPECT_EQ(Emite.ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_EQ(Evento.tpEvento, TTipoEventoNFSe::tevNenhum);
  // The numeric value is fixed too: tevNenhum is 16 and not 0, so a zero-initialised event type
  // would not mean that there is no event.
  EXPECT_EQ(static_cast<int>(Evento.tpEvento), 16);
  EXPECT_EQ(Evento.nSeqEvento, 0);
  EXPECT_EQ(DFe.NSU, -1);
  EXPECT_EQ(Consulta.Metodo, TOperacaoNFSe::opConsultarNFSe);
  EXPECT_EQ(Consulta.InfConsultaNFSe().Pagina, 1);
  EXPECT_EQ(Param.TipoParametro, TGrupoParametroMunicipal::gpmConvenio);
}

TEST(NFSeWebserviceResponse, NovasRespostasTemOsPadroes) {
  const TNFSeConsultarDFeResponse DFe;
  const TNFSeConsultarEventoResponse Evento;
  const TNFSeConsultaLinkNFSeResponse Link;
  const TNFSeEmiteResponse Emite;
  EXPECT_EQ(DFe.NSU, -1);
  EXPECT_EQ(Evento.tpEvento, TTipoEventoNFSe::tevNenhum);
  EXPECT_EQ(Link.Metodo, TOperacaoNFSe::opConsultarLinkNFSe);
  EXPECT_EQ(Emite.ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_FALSE(Emite.Sucesso);
}

TEST(NFSeWebserviceResponse, LimparOCancelamentoCriaPedidoEResultadoNovos) {
  TNFSeSubstituiNFSeResponse Resposta;
  Resposta.InfCancelamento().NumeroNFSe = "10";
  Resposta.InfCancelamento().NumeroRps = 7;
  Resposta.RetCancelamento().Situacao = "Cancelada";
  Resposta.PedCanc = "<Pedido/>";
  // The cancellation data and its result go back to empty, but PedCanc keeps its text and has to
  // be overwritten by whoever reuses the response.
  Resposta.Limpa();
  EXPECT_EQ(Resposta.InfCancelamento().NumeroNFSe, "");
  EXPECT_EQ(Resposta.InfCancelamento().NumeroRps, 0);
  EXPECT_EQ(Resposta.RetCancelamento().Situacao, "");
  EXPECT_EQ(Resposta.PedCanc, "<Pedido/>");
}

TEST(NFSeWebserviceResponse, ParametrosDaMensagemSeEsvaziam) {
  TNFSeParamsResponse P;
  P.Xml = "<x/>";
  P.Prefixo = "ns1";
  P.CodigoVerificacao = "9";
  P.Limpa();
  EXPECT_EQ(P.Xml + P.Prefixo + P.CodigoVerificacao, "");
}

TEST(NFSeWebserviceResponse, OConjuntoTemUmaRespostaDeCadaServico) {
  TWebServices W;
  const TNFSeWebserviceResponse* Respostas[] = {
      &W.GerarLote,       &W.Emite,          &W.ConsultaSituacao, &W.ConsultaLoteRps,
      &W.ConsultaNFSeporRps, &W.ConsultaNFSe, &W.ConsultaLinkNFSe, &W.CancelaNFSe,
      &W.SubstituiNFSe,   &W.GerarToken,     &W.EnviarEvento,     &W.ConsultarEvento,
      &W.ConsultarDFe,    &W.ConsultarParam, &W.ConsultarSeqRps};
  // A set drops equal pointers, so 15 entries prove that no two services share one response
  // object.
  std::set<const TNFSeWebserviceResponse*> Distintas(std::begin(Respostas), std::end(Respostas));
  EXPECT_EQ(Distintas.size(), 15u);
  // An error added to one response has to stay there: the loop expects 1 for CancelaNFSe and 0 for
  // the other fourteen.
  W.CancelaNFSe.Erros.AdicionaItem();
  for (size_t I = 0; I < std::size(Respostas); ++I) {
    SCOPED_TRACE(I);
    const TNFSeWebserviceResponse* R = Respostas[I];
    EXPECT_FALSE(R->Sucesso);
    EXPECT_EQ(R->Erros.Count(), R == &W.CancelaNFSe ? 1u : 0u);
  }
  EXPECT_EQ(W.GerarLote.ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_EQ(W.ConsultarDFe.NSU, -1);
}

}  // namespace
