/*
 * Checks four ABRASF 2 providers against a simulated web service: the operation names and answer
 * roots, the SOAP action and namespace sent, and the provider's own deviations in the RPS. Tests
 * of a request call Municipio, register an answer with Responde, create the service and then send
 * with Chama, after which Recebidas holds what went out. Tests of the writer need just Municipio,
 * a note from NovaNota and Rps.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteeReceitaDigifredDesenvolveDeISS {

using O = TOperacaoNFSe;

// Holds the operation table that Digifred and DeISS share. eReceita and Desenvolve spell out their
// own because their operation names or range of services differ, so a change to Abrasf() doesn't
// reach them.
class Bancada : public TBancadaABRASF {
 protected:
  static std::vector<TCasoEnvelope> Abrasf() {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

// Corpo goes in as it stands, so a caller that wants the inner answer as text has to escape it
// before the call.
std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

// The four fixtures add nothing to the base. TEST_F takes the suite name from the class, so they
// keep the results of the providers apart and let two suites both have a test called Envelopes.
class eReceita : public Bancada {};
class Digifred : public Bancada {};
class Desenvolve : public Bancada {};
class DeISS : public Bancada {};

TEST_F(eReceita, Envelopes) {
  // Differs from the common table in the range query, called ConsultarNfseFaixa here, and in
  // having no queries for services provided or taken.
  ConfereEnvelopes(
      "eReceita", "2.02", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// Both the namespace and the action base follow the environment.
TEST_F(eReceita, AmbienteEServicosTomados) {
  for (const bool Homologacao : {true, false}) {
    SCOPED_TRACE(Homologacao);
    Municipio("eReceita", "2.02", Homologacao);
    // The answer has to be in place before Chama sends the request.
    Responde([](O) { return Envelope("<outputXML>&lt;GerarNfseResposta/&gt;</outputXML>"); });
    const auto W = ServicoWeb(O::opGerarNFSe);
    Chama(*W, O::opGerarNFSe, "<c/>", "<m/>");
    // The last request received is the one this pass has just sent.
    const TRequisicaoRecebida Recebida = Recebidas().back();
    // The environment's part sits inside the host name: with Homologacao true the action's host
    // reads ereceitaacao.hom.teste, with false ereceitaacao.teste.
    const std::string Hom = Homologacao ? ".hom" : "";
    EXPECT_EQ(Recebida.SoapAction, "http://ereceitaacao" + Hom + ".teste/GerarNfse");
    EXPECT_NE(Recebida.Corpo.find("xmlns:nfs=\"http://ereceita" + Hom +
                                  ".teste/soap/NfseWebService\""),
              std::string::npos)
        << Recebida.Corpo;
    // A service that isn't offered is refused when it is created, so these two need neither an
    // answer nor a call to Chama.
    for (const O Servico : {O::opConsultarNFSeServicoTomado, O::opConsultarNFSeServicoPrestado})
      EXPECT_THROW(ServicoWeb(Servico), std::exception);
  }
  // The component is still set to production here, from the loop's second pass.
  TNotaFiscal& Nota = NovaNota();
  // The leading zero goes but the dot stays: 01.07 is written as 1.07.
  Nota.NFSe.Servico.ItemListaServico = "01.07";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ItemListaServico>1.07</ItemListaServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>"), std::string::npos) << Xml;
}

TEST_F(Digifred, Envelopes) { ConfereEnvelopes("Digifred", "2.00", "outputXML", Abrasf()); }

// The dates as the schema's xsd:date; no country codes.
TEST_F(Digifred, DatasSemHoraSemPais) {
  Municipio("Digifred", "2.00");
  TNotaFiscal& Nota = NovaNota();
  // Both codes are filled in, so their absence below shows that the writer leaves them out and not
  // that there was nothing to write.
  Nota.NFSe.Servico.CodigoPais = 1058;
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<DataEmissao>2024-03-15</DataEmissao>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Competencia>2024-03-01</Competencia>"), std::string::npos) << Xml;
  // Searches the bare name, without angle brackets, so a tag with a prefix or attributes would be
  // found too.
  EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
}

TEST_F(Desenvolve, Envelopes) {
  // The operations have names of their own, starting in lower case and ending in Envio, while the
  // answers keep the ABRASF roots. The four services missing from this table are those refused in
  // the next test.
  ConfereEnvelopes(
      "Desenvolve", "2.03", "return",
      {{O::opRecepcionar, "enviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "enviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "gerarNfseEnvio", "GerarNfseResposta"},
       {O::opConsultarLote, "consultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "consultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
       {O::opCancelarNFSe, "cancelarNfseEnvio", "CancelarNfseResposta"}});
}

TEST_F(Desenvolve, ServicosNaoOferecidos) {
  Municipio("Desenvolve", "2.03");
  for (const O Servico : {O::opConsultarNFSePorFaixa, O::opConsultarNFSeServicoPrestado,
                          O::opConsultarNFSeServicoTomado, O::opSubstituirNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    // A try block instead of EXPECT_THROW, because the message is compared as well. ADD_FAILURE
    // records the case in which nothing was thrown.
    try {
      ServicoWeb(Servico);
      ADD_FAILURE();
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

TEST_F(DeISS, Envelopes) { ConfereEnvelopes("DeISS", "2.03", "outputXML", Abrasf()); }

// The homologation entries of the table, and the bare operation without a
// SoapAction.
TEST_F(DeISS, AcaoENamespaceDaTabela) {
  // The first row takes action and namespace from the homologation entries. The second runs in
  // production with the action's base emptied, which leaves the operation name alone as the
  // action, while the namespace still comes from the table.
  const struct {
    bool Homologacao, SemAcao;
    const char* Acao;
    const char* Namespace;
  } Casos[] = {{true, false, "http://soapaction.hom.teste/CancelarNfse", "http://namespace.hom.teste/"},
               {false, true, "CancelarNfse", "http://namespace.teste/"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Acao);
    Municipio("DeISS", "2.03", Caso.Homologacao);
    // Has to stand after Municipio, which selects the provider being changed, and before the
    // service is created. Clearing the production entry is enough because the row with SemAcao
    // runs with Homologacao false.
    if (Caso.SemAcao) Provedor().PegaConfigWebServices().Producao.SoapAction.clear();
    Responde([](O) { return Envelope("<outputXML>&lt;CancelarNfseResposta/&gt;</outputXML>"); });
    const auto W = ServicoWeb(O::opCancelarNFSe);
    Chama(*W, O::opCancelarNFSe, "<c/>", "<m/>");
    const TRequisicaoRecebida Recebida = Recebidas().back();
    EXPECT_EQ(Recebida.SoapAction, Caso.Acao);
    EXPECT_NE(Recebida.Corpo.find(std::string("xmlns:tns=\"") + Caso.Namespace + "\""),
              std::string::npos)
        << Recebida.Corpo;
  }
}

// "ValorIss" always, zero included, unless "NaoGerarTag" names it.
TEST_F(DeISS, ValorIssPorParametro) {
  // The third row has the parameter present but naming another tag, so it is the name that
  // suppresses ValorIss and not the parameter's mere presence.
  const struct {
    const char* Params;
    bool Escreve;
  } Casos[] = {{"", true}, {"NaoGerarTag:ValorIss", false}, {"NaoGerarTag:Outra", true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("DeISS", "2.03", false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    // Set to zero on purpose: a writer that drops zero values would fail the two rows that expect
    // the tag.
    Nota.NFSe.Servico.Valores.ValorIss = 0;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ValorIss>") != std::string::npos, Caso.Escreve) << Xml;
  }
}

}  // namespace TesteeReceitaDigifredDesenvolveDeISS
}  // namespace
