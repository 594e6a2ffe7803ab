/*
 * Runs the ISSe, GovDigital and Giss providers on one ABRASF bench. ISSe brings its own table of
 * operations, while the other two share the one from Abrasf, and ConfereEnvelopes takes these
 * tables through the requests and answers. Further tests call a single web service and inspect the
 * request received, or write an RPS and prepare a batch without sending it. Settings changed by a
 * test are changed after Municipio, on the provider it has just loaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSeGovDigitalGiss {

using O = TOperacaoNFSe;

// Opens PreparaEmite to the tests: the address is taken within a derived class, where access is
// allowed, and the resulting pointer works on the provider that Municipio loaded. The struct
// itself is never instantiated.
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
};

class Bancada : public TBancadaABRASF {
 protected:
  // Faixa is the root of the answer to the query by range; the request name in that row is fixed.
  // It is the only entry that a caller chooses.
  static std::vector<TCasoEnvelope> Abrasf(const std::string& Faixa) {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", Faixa},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

class ISSe : public Bancada {};
class GovDigital : public Bancada {};
class Giss : public Bancada {};

// The asynchronous batch is answered under the synchronous element too.
TEST_F(ISSe, Envelopes) {
  // The first two rows differ in the request, EnviarLoteRps against EnviarLoteRpsSincrono, but
  // expect the same answer root.
  ConfereEnvelopes(
      "ISSe", "2.01", "return",
      {{O::opRecepcionar, "EnviarLoteRps", "EnviarLoteRpsSincronoResposta"},
       {O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// A table without SoapAction: "#" and the element, "ws" declared empty.
TEST_F(ISSe, SemSoapActionNaTabela) {
  Municipio("ISSe", "2.01");
  // A reference, so clearing the action changes the provider's own settings and not a copy. It is
  // done before ServicoWeb is asked for the service.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  W.Producao.SoapAction.clear();
  Responde([](O) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<CancelarNfseResponse><return>&lt;CancelarNfseResposta/&gt;</return>"
           "</CancelarNfseResponse></s:Body></s:Envelope>";
  });
  const auto Servico = ServicoWeb(O::opCancelarNFSe);
  // The call returns the text of the return element with its entities decoded, ready to be read as
  // XML.
  EXPECT_EQ(Chama(*Servico, O::opCancelarNFSe, "", "<m/>"), "<CancelarNfseResposta/>");
  const TRequisicaoRecebida Recebida = Recebidas().back();
  // With nothing in the table to put in front, the action is just "#" followed by the operation's
  // element.
  EXPECT_EQ(Recebida.SoapAction, "#CancelarNfse");
  EXPECT_NE(Recebida.Corpo.find("xmlns:ws=\"\""), std::string::npos) << Recebida.Corpo;
}

TEST_F(ISSe, EscritaEAssinaturas) {
  Municipio("ISSe", "2.01");
  TNotaFiscal& Nota = NovaNota();
  // The dot is removed on writing, so "14.01" leaves as "1401".
  Nota.NFSe.Servico.ItemListaServico = "14.01";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ItemListaServico>1401</ItemListaServico>"), std::string::npos) << Xml;
  // The note was given neither rate nor amounts, so these elements must appear unfilled.
  for (const char* Tag : {"<Aliquota>", "<ValorIss>", "<ValorPis>", "<ValorCofins>",
                          "<ValorInss>", "<ValorIr>", "<ValorCsll>"})
    EXPECT_NE(Xml.find(Tag), std::string::npos) << Tag << " " << Xml;
  const TConfigAssinar& A = Provedor().PegaConfigAssinar();
  // The flags are separate: the plain Rps one is off while the one for an RPS in GerarNFSe is on,
  // so neither can be derived from the other.
  EXPECT_FALSE(A.Rps);
  EXPECT_TRUE(A.LoteRps && A.RpsGerarNFSe && A.CancelarNFSe);
}

TEST_F(GovDigital, Envelopes) {
  // Both versions must pass the same table, with the same element names and answers.
  for (const char* Versao : {"2.00", "2.01"})
    ConfereEnvelopes("GovDigital", Versao, "outputXML", Abrasf("ConsultarNfsePorFaixaResposta"));
}

// Rates as fractions unless "NaoDividir100"; 2.01 keeps the 2.00 versions.
TEST_F(GovDigital, AliquotaEVersoes) {
  // A rate of 2 becomes 2 / 100 = 0.02 by default and stays 2 when the parameter is present.
  const struct {
    const char* Versao;
    const char* Params;
    const char* Aliquota;
  } Casos[] = {{"2.00", "", "<Aliquota>0.02"},
               {"2.00", "NaoDividir100:", "<Aliquota>2"},
               {"2.01", "", "<Aliquota>0.02"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Versao) + Caso.Params);
    // The parameter goes in with the load, so each case starts from a freshly loaded provider.
    Municipio("GovDigital", Caso.Versao, false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 2;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Aliquota), std::string::npos) << Xml;
    // The fraction must be present exactly when the case expects it, so the undivided case also
    // proves that 0.02 is absent.
    EXPECT_EQ(Xml.find("<Aliquota>0.02") != std::string::npos,
              std::string(Caso.Aliquota) == "<Aliquota>0.02")
        << Xml;
    // The batch is prepared by hand to read its version attribute; nothing is sent.
    TNFSeEmiteResponse Lote;
    Lote.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    Lote.NumeroLote = "15";
    Lote.MaxRps = 50;
    (Provedor().*TAcesso::PreparaLote())(Lote);
    // Holds for the 2.01 case too: batch and header both go on saying 2.00.
    EXPECT_NE(Lote.XmlEnvio.find(" versao=\"2.00\""), std::string::npos) << Lote.XmlEnvio;
    EXPECT_NE(Provedor().PegaConfigMsgDados().DadosCabecalho.find("versao=\"2.00\""),
              std::string::npos);
  }
  Municipio("GovDigital", "2.02");
  // A version that GovDigital does not have leaves the component without a provider, so code that
  // follows such a load must not use it.
  EXPECT_EQ(C->Provider(), nullptr);
}

TEST_F(Giss, Envelopes) {
  // No step decodes the bench's escaped answer: "return" comes back whole.
  std::vector<TCasoEnvelope> Casos = Abrasf("ConsultarNfsePorFaixaResposta");
  // The expected text is set for each row, replacing the bench's usual expectation: the return
  // element is kept, with the escaped answer inside it.
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<return>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" + Caso.Resposta +
                    "&gt;</return>";
  ConfereEnvelopes("Giss", "2.04", "return", Casos);
}

// The action travels in the content type, with no header of its own; the
// answer is read under "return", "outputXML".
TEST_F(Giss, AcaoNoTipoDeConteudo) {
  Municipio("Giss", "2.04");
  // This answer uses the SOAP 1.2 envelope namespace and holds real elements, not escaped text.
  Responde([](O) {
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
           "<ConsultarLoteRpsResponse><return><outputXML><ConsultarLoteRpsResposta><Situacao>4"
           "</Situacao></ConsultarLoteRpsResposta></outputXML></return>"
           "</ConsultarLoteRpsResponse></s:Body></s:Envelope>";
  });
  const auto W = ServicoWeb(O::opConsultarLote);
  // Both wrappers, return and outputXML, must be gone from the result, leaving the answer's own
  // root.
  EXPECT_EQ(Chama(*W, O::opConsultarLote, "<c/>", "<m/>"),
            "<ConsultarLoteRpsResposta><Situacao>4</Situacao></ConsultarLoteRpsResposta>");
  const TRequisicaoRecebida Recebida = Recebidas().back();
  // SOAP 1.2 has its own media type and carries the action as a parameter of it. Only the start is
  // compared here, as parameters follow.
  EXPECT_EQ(Recebida.MimeType.rfind("application/soap+xml", 0), 0u) << Recebida.MimeType;
  EXPECT_NE(Recebida.MimeType.find("action=\"http://nfse.abrasf.org.br/ConsultarLoteRps\""),
            std::string::npos)
      << Recebida.MimeType;
  // An empty value here stands for a header that was not sent.
  EXPECT_EQ(Recebida.Cabecalho("SOAPAction"), "");
}

}  // namespace TesteISSeGovDigitalGiss
}  // namespace
