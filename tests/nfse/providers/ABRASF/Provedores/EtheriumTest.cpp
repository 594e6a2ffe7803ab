/*
 * Checks the "Etherium" provider in versions 2.03 and 2.04 against canned SOAP answers. A test
 * selects a city with Municipio, which decides what Provedor() and ServicoWeb return, so that call
 * comes before either is used. Responde then installs the answer, Chama or Emite sends the
 * message, and the assertions look at the returned text, the recorded request or the response
 * object. The two versions differ in date format, operation names, response elements and
 * namespace, so most tests fix a single version.
 */
#include <exception>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEtherium {

using O = TOperacaoNFSe;

// Adds nothing to the bench; deriving from it gives the tests below their own suite name.
class Etherium : public TBancadaABRASF {};

// Corpo goes in exactly as given, so a caller that needs an escaped payload must pass it already
// escaped.
std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(Etherium, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    const char* Dados;  // empty: no provider
  } Casos[] = {{"2.03", "2.03"}, {"2.04", "2.04"}, {"2.02", ""}, {"1.00", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Etherium", Caso.Versao);
    // Versions 2.02 and 1.00 must leave Provider() null, and Provedor() is not touched for them.
    if (*Caso.Dados == '\0') {
      EXPECT_EQ(C->Provider(), nullptr);
      continue;
    }
    // ASSERT rather than EXPECT, because the following lines work on the provider and cannot go on
    // without one.
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Caso.Dados);
    EXPECT_TRUE(Provedor().PegaConfigAssinar().Rps && Provedor().PegaConfigAssinar().LoteRps &&
                Provedor().PegaConfigAssinar().CancelarNFSe);
  }
  // The loop ends on 1.00, which has no provider, so a version has to be selected again before
  // Provedor() is used.
  Municipio("Etherium", "2.03");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.03\" xmlns=\"http://etherium.teste/\"><versaoDados>2.03"
            "</versaoDados></cabecalho>");
  EXPECT_EQ(Provedor().FormatoDataEmissao, TipoCampoXml::DataMesPrimeiro);
  Municipio("Etherium", "2.04");
  EXPECT_TRUE(Provedor().PegaConfigMsgDados().GerarPrestadorLoteRps);
  EXPECT_EQ(Provedor().FormatoDataEmissao, tcxDataHora);
}

TEST_F(Etherium, Envelopes203) {
  // Each row gives the operation, its name in the request and the root element expected in the
  // answer. In 2.03 the synchronous batch and the range query answer with the bare operation name,
  // without "Resposta"; 2.04 uses a "Resposta" name for both.
  ConfereEnvelopes(
      "Etherium", "2.03", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincrono"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixa"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
  // The queries of services rendered and taken are not offered.
  const TVEZuNFSeXServicosDispobilizados& S =
      Provedor().PegaConfigGeral().ServicosDisponibilizados;
  // Joined with "||", so one flag left on is enough to fail; the next line uses "&&" so that both
  // must be on.
  EXPECT_FALSE(S.ConsultarServicoPrestado || S.ConsultarServicoTomado);
  EXPECT_TRUE(S.ConsultarFaixaNfse && S.CancelarNfse);
  for (const O Servico : {O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado}) {
    // The refusal is expected from ServicoWeb itself, before a message is sent. ADD_FAILURE marks
    // the case where it returns normally, which would otherwise pass unnoticed.
    try {
      ServicoWeb(Servico);
      ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

TEST_F(Etherium, Envelopes204) {
  // Compared with 2.03, the range query is "ConsultarNfseFaixa" instead of
  // "ConsultarNfsePorFaixa", and the two service queries refused there are present here.
  ConfereEnvelopes(
      "Etherium", "2.04", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// Only an answer of the synchronous result is renamed.
TEST_F(Etherium, RespostaSincronaRenomeada) {
  Municipio("Etherium", "2.03");
  const std::string Lote =
      "&lt;EnviarLoteRpsResposta&gt;&lt;Protocolo&gt;P1&lt;/Protocolo&gt;"
      "&lt;/EnviarLoteRpsResposta&gt;";
  // Both operations get the same escaped payload and differ only in their wrapper names, so a
  // difference between the two results comes from the operation. Lote is captured by reference and
  // must outlive the calls below.
  Responde([&](O Servico) {
    const std::string Op = Servico == O::opRecepcionarSincrono ? "RecepcionarLoteRpsSincrono"
                                                               : "RecepcionarLoteRps";
    return Envelope("<" + Op + "Response><" + Op + "Result>" + Lote + "</" + Op + "Result></" +
                    Op + "Response>");
  });
  // The payload's root is EnviarLoteRpsResposta, yet the text returned has
  // RecepcionarLoteRpsSincrono as its root, with Protocolo unchanged.
  const auto Sincrono = ServicoWeb(O::opRecepcionarSincrono);
  EXPECT_EQ(Chama(*Sincrono, O::opRecepcionarSincrono, "<c/>", "<m/>"),
            "<RecepcionarLoteRpsSincrono><Protocolo>P1</Protocolo></RecepcionarLoteRpsSincrono>");
  // The counterpart: the asynchronous call keeps the root it received.
  const auto Assincrono = ServicoWeb(O::opRecepcionar);
  EXPECT_EQ(Chama(*Assincrono, O::opRecepcionar, "<c/>", "<m/>"),
            "<EnviarLoteRpsResposta><Protocolo>P1</Protocolo></EnviarLoteRpsResposta>");
}

// 2.03 reads the answers' dates month first.
TEST_F(Etherium, DataMesPrimeiro) {
  Municipio("Etherium", "2.03");
  // Validation is a setting of the selected provider, so it is turned off after Municipio and
  // before Emite.
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  // 03/05/2024 is a valid date in both orders: 5 March read month first, 3 May read day first. A
  // wrong order would therefore give a wrong date rather than a reading error, and only the
  // comparison with EncodeDate(2024, 3, 5) shows it.
  Responde([](O) {
    return Envelope(
        "<RecepcionarLoteRpsResponse><RecepcionarLoteRpsResult>"
        "&lt;EnviarLoteRpsResposta&gt;&lt;NumeroLote&gt;1&lt;/NumeroLote&gt;&lt;DataRecebimento"
        "&gt;03/05/2024&lt;/DataRecebimento&gt;&lt;Protocolo&gt;P2&lt;/Protocolo&gt;"
        "&lt;/EnviarLoteRpsResposta&gt;</RecepcionarLoteRpsResult>"
        "</RecepcionarLoteRpsResponse>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  // The streamed text is evaluated only when the assertion fails, that is, when at least one error
  // exists, so PegaItem(0) is not reached with an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "P2");
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 5));
}

// 2.04 declares and acts on the namespace of the environment.
TEST_F(Etherium, NamespaceDoAmbiente204) {
  for (const bool Homologacao : {true, false}) {
    SCOPED_TRACE(Homologacao);
    Municipio("Etherium", "2.04", Homologacao);
    Responde([](O) { return std::string("<r/>"); });
    const auto W = ServicoWeb(O::opConsultarLote);
    // The result is ignored on purpose; the call is made so that the bench records a request to
    // inspect.
    Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
    // The expected namespace is looked up for the same environment as the city, so a provider
    // using one namespace for both would fail if the two values differ.
    const std::string N = ValorPapel("NameSpace", Homologacao);
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_EQ(R.SoapAction, N + "#ConsultarLoteRps");
    EXPECT_NE(R.Corpo.find("xmlns:ws=\"" + N + "\""), std::string::npos) << R.Corpo;
  }
}

// 2.04: "Cep" always, the taker as "TomadorServico" without "CodigoPais".
TEST_F(Etherium, Tomador204) {
  Municipio("Etherium", "2.04");
  TNotaFiscal& Nota = NovaNota();
  // With no value to write, the element must still appear as "<Cep/>", and the gap is reported in
  // Alertas while GeraXmlRps still returns true.
  Nota.NFSe.Tomador.Endereco.CEP.clear();
  // A nonzero code is set so that the missing "<CodigoPais>" below cannot be explained by an empty
  // field.
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  std::string Xml, Alertas;
  ASSERT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas)) << Alertas;
  EXPECT_NE(Xml.find("<Cep/>"), std::string::npos) << Xml;
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("<CodigoPais>"), std::string::npos) << Xml;
}

}  // namespace TesteEtherium
}  // namespace
