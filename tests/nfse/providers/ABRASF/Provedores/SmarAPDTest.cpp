/*
 * Checks the SmarAPD provider in versions 2.03 and 2.04, which share operations but differ in name
 * case, message wrapping, signing flags and fields written. Most tests loop over both versions,
 * select one through the fixture, and derive the expected text from it. The flow runs from a note
 * or query through the provider to the recorded request, and back from a canned answer to the
 * parsed response. The bench object outlives a loop pass, so notes and answers are set anew where
 * a pass depends on them.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSmarAPD {

using O = TOperacaoNFSe;

// The actions and the nfse prefix under the role's default, the ABRASF
// service namespace.
class SmarAPDAbrasf : public TBancadaABRASF {
protected:
  // The base setup runs first, and the role value is added on top of it before any test selects a
  // city.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["Abrasf"] = "";
  }
  // Selecting the city comes first because it determines the provider whose schema validation is
  // then switched off. The order matters again for every version change.
  void Prepara(const char* Versao) {
    Municipio("SmarAPD", Versao);
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // Hides the bench's helper of the same name, which takes a note. The rate and both country codes
  // are filled in so that a test can tell a field the provider leaves out from one that was never
  // set. A failed generation is reported but does not stop the caller, which then gets whatever
  // XML was produced.
  std::string Rps(const char* Versao) {
    Prepara(Versao);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 5;
    Nota.NFSe.Servico.CodigoPais = 1058;
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    std::string Xml, Alertas;
    EXPECT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas)) << Alertas;
    return Xml;
  }
  // Holds the 2.03 spelling, with a lower-case first letter. It returns a new vector on each call,
  // so the 2.04 variant can be edited without touching this table.
  static std::vector<TCasoEnvelope> Operacoes203() {
    return {
        {O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
        {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
        {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
        {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
        {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
        {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
        {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
         "ConsultarNfseServicoPrestadoResposta"},
        {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
         "ConsultarNfseServicoTomadoResposta"},
        {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
        {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}};
  }
};

// Version 2.02 must yield no provider at all, and 1.00 is only checked to have one; the settings
// are compared for 2.03 and 2.04. Keep "2.04" last in the list, because the header check after the
// loop reads the provider that the final pass left selected.
TEST_F(SmarAPDAbrasf, LinhasDoRegistro) {
  for (const char* Versao : {"2.02", "1.00", "2.03", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("SmarAPD", Versao);
    if (std::string(Versao) == "2.02") {
      EXPECT_EQ(C->Provider(), nullptr);
      continue;
    }
    ASSERT_NE(C->Provider(), nullptr);
    if (std::string(Versao) == "1.00") continue;
    // Flags tied to this value change sides between the versions: 2.04 signs the single RPS and
    // uses the identifier, while 2.03 signs the query by RPS and fills the final number of a
    // range.
    const bool V204 = std::string(Versao) == "2.04";
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Versao);
    const TConfigAssinar& A = Provedor().PegaConfigAssinar();
    EXPECT_EQ(A.Rps, V204);
    EXPECT_TRUE(A.LoteRps);
    EXPECT_TRUE(A.RpsGerarNFSe);
    EXPECT_TRUE(A.CancelarNFSe);
    EXPECT_TRUE(A.SubstituirNFSe);
    EXPECT_EQ(A.ConsultarNFSeRps, !V204);
    EXPECT_EQ(A.UsarIdentificador, V204);
    EXPECT_EQ(Provedor().PegaConfigMsgDados().GerarPrestadorLoteRps, V204);
    EXPECT_EQ(Provedor().PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal, !V204);
    EXPECT_TRUE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  }
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.04\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
            "<versaoDados>2.04</versaoDados></cabecalho>");
}

TEST_F(SmarAPDAbrasf, Envelopes) {
  ConfereEnvelopes("SmarAPD", "2.03", "return", Operacoes203());
  std::vector<TCasoEnvelope> Operacoes204 = Operacoes203();
  // Raises just the first letter, so "recepcionarLoteRps" becomes "RecepcionarLoteRps"; the answer
  // names stay the same in both versions.
  for (TCasoEnvelope& Caso : Operacoes204) Caso.Op[0] = static_cast<char>(std::toupper(Caso.Op[0]));
  ConfereEnvelopes("SmarAPD", "2.04", "outputXML", Operacoes204);
}

// The batch bodies with the real message: CDATA with an empty action, and
// the header and the message escaped with the action on the ABRASF namespace.
TEST_F(SmarAPDAbrasf, LoteAssincrono) {
  for (const char* Versao : {"2.03", "2.04"}) {
    SCOPED_TRACE(Versao);
    Prepara(Versao);
    // Without clearing, the second pass would send a batch of two notes, as the list survives the
    // change of version.
    C->NotasFiscais().Clear();
    NovaNota();
    const std::string Op = std::string(Versao) == "2.04" ? "RecepcionarLoteRps" : "recepcionarLoteRps";
    const std::string Caminho = std::string(Versao) == "2.04" ? "outputXML" : "return";
    // The captured names live for one pass only, so the answer is registered again in each pass.
    // The result travels as escaped text inside the version's own return element.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
             "Response><" + Caminho + ">&lt;EnviarLoteRpsResposta&gt;&lt;Protocolo&gt;P-1&lt;"
             "/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;</" + Caminho + "></" + Op +
             "Response></s:Body></s:Envelope>";
    });
    C->Emite("15", TModoEnvioNFSe::envLoteAssincrono, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    // The error text after "<<" is evaluated only when the assertion fails, so item 0 is read only
    // if the list differs from empty.
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.Protocolo, "P-1");
    const TRequisicaoRecebida Enviada = Recebidas().back();
    if (std::string(Versao) == "2.03") {
      EXPECT_EQ(Enviada.SoapAction, "");
      // Inside CDATA the message goes out byte for byte, hence the comparison with the unescaped
      // "XmlEnvio".
      EXPECT_TRUE(Enviada.Corpo.find("<nfse:recepcionarLoteRps><xml><![CDATA[" + R.XmlEnvio +
                                     "]]></xml></nfse:recepcionarLoteRps>") != std::string::npos)
          << Enviada.Corpo;
      // The taxpayer number follows the batch number directly here, whereas 2.04 wraps it in
      // "Prestador", in line with "GerarPrestadorLoteRps".
      EXPECT_NE(R.XmlEnvio.find("<NumeroLote>15</NumeroLote><CpfCnpj>"), std::string::npos)
          << R.XmlEnvio;
    } else {
      EXPECT_EQ(Enviada.SoapAction, "http://nfse.abrasf.org.br/RecepcionarLoteRps");
      std::string Cabecalho, Dados;
      // Works character by character, so an "&" it has just written is not escaped again: "<a>"
      // gives "&lt;a&gt;" and an existing "&lt;" gives "&amp;lt;". Quotes stay as they are, which
      // the expected header relies on.
      const auto Escapa = [](const std::string& T) {
        std::string E;
        for (char L : T) E += L == '<' ? "&lt;" : L == '>' ? "&gt;" : L == '&' ? "&amp;" : std::string(1, L);
        return E;
      };
      EXPECT_TRUE(Enviada.Corpo.find(
                      "<nfse:RecepcionarLoteRpsRequest><nfseCabecMsg>" +
                      Escapa(Provedor().PegaConfigMsgDados().DadosCabecalho) +
                      "</nfseCabecMsg><nfseDadosMsg>" + Escapa(R.XmlEnvio) +
                      "</nfseDadosMsg></nfse:RecepcionarLoteRpsRequest>") != std::string::npos)
          << Enviada.Corpo;
      EXPECT_NE(R.XmlEnvio.find("<NumeroLote>15</NumeroLote><Prestador><CpfCnpj>"),
                std::string::npos)
          << R.XmlEnvio;
    }
    EXPECT_NE(R.XmlEnvio.find("<Signature"), std::string::npos);
  }
}

// The rate with two places without "Aliquota2Casas"; 2.04 names the taker
// "TomadorServico" and writes neither country code.
TEST_F(SmarAPDAbrasf, Rps) {
  for (const char* Versao : {"2.03", "2.04"}) {
    SCOPED_TRACE(Versao);
    const bool V204 = std::string(Versao) == "2.04";
    const std::string Xml = Rps(Versao);
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    EXPECT_EQ(Doc.Raiz().LocalizaLocal("Aliquota").Texto(), "5.00") << Xml;
    EXPECT_EQ(static_cast<bool>(Doc.Raiz().LocalizaLocal("TomadorServico")), V204) << Xml;
    const TElementoXml Servico = Doc.Raiz().LocalizaLocal("Servico");
    ASSERT_TRUE(Servico) << Xml;
    EXPECT_FALSE(Servico.FilhoLocal("CodigoPais")) << Xml;
    const TElementoXml Tomador =
        Doc.Raiz().LocalizaLocal(V204 ? "TomadorServico" : "Tomador");
    ASSERT_TRUE(Tomador) << Xml;
    // The taker's country code is asserted absent for 2.04 only; the test makes no claim about it
    // under 2.03.
    if (V204) {
      EXPECT_FALSE(Tomador.LocalizaLocal("CodigoPais")) << Xml;
    }
  }
}

TEST_F(SmarAPDAbrasf, FaixaComNumeroFinal) {
  for (const char* Versao : {"2.03", "2.04"}) {
    SCOPED_TRACE(Versao);
    Prepara(Versao);
    // The answer carries no usable result, since only the query that was written is examined.
    Responde([](O) { return std::string("<r/>"); });
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = 1;
    R.InfConsultaNFSe().NumeroIniNFSe = "10";
    // Start and end are equal, so the range covers one note. Version 2.03 still writes the end
    // number, while 2.04 leaves it out and sends "NumeroNfseInicial" alone.
    R.InfConsultaNFSe().NumeroFinNFSe = "10";
    R.InfConsultaNFSe().Pagina = 1;
    Provedor().ConsultaNFSe();
    EXPECT_EQ(R.XmlEnvio.find("<NumeroNfseFinal>10</NumeroNfseFinal>") != std::string::npos,
              std::string(Versao) == "2.03")
        << R.XmlEnvio;
    EXPECT_NE(R.XmlEnvio.find("<NumeroNfseInicial>10</NumeroNfseInicial>"), std::string::npos);
  }
}

// The same bytes read as UTF-8 under 2.04 and left as they are under 2.03.
TEST_F(SmarAPDAbrasf, AcentosDaResposta) {
  for (const char* Versao : {"2.03", "2.04"}) {
    SCOPED_TRACE(Versao);
    const bool V204 = std::string(Versao) == "2.04";
    Prepara(Versao);
    const std::string Op = V204 ? "ConsultarLoteRps" : "consultarLoteRps";
    const std::string Caminho = V204 ? "outputXML" : "return";
    // The accents are sent already misread: the two UTF-8 bytes of "ç", C3 A7, appear as the two
    // characters "Ã" and "§". Version 2.04 folds each such pair back into one letter and 2.03
    // hands the text through.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
             "Response><" + Caminho + ">&lt;ConsultarLoteRpsResposta&gt;aÃ§Ã£o&lt;"
             "/ConsultarLoteRpsResposta&gt;</" + Caminho + "></" + Op +
             "Response></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(O::opConsultarLote);
    EXPECT_EQ(Chama(*W, O::opConsultarLote, "<c/>", "<m/>"),
              std::string("<ConsultarLoteRpsResposta>") + (V204 ? "ação" : "aÃ§Ã£o") +
                  "</ConsultarLoteRpsResposta>");
  }
}

}  // namespace TesteSmarAPD
}  // namespace
