/*
 * Checks two providers, MegaSoft and Link3, both at version 2.00. For MegaSoft the tests look at
 * the reduced RPS, follow a query by RPS from the response object to the recorded request, and
 * confirm that refused operations send nothing. For Link3 they cover the full set of operations
 * and the RPS declaration. Requests made through ProvedorSelecionado() take their input from the
 * response objects in C->WebService() and leave their errors there too.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteMegaSoftLink3 {

using O = TOperacaoNFSe;

// Each provider has its own fixture class, which lets both have a test called Envelopes without a
// clash of names.
class MegaSoft : public TBancadaABRASF {};
class Link3 : public TBancadaABRASF {};

// Corpo goes in as it is, so a caller that wants a message carried as text must escape it
// beforehand.
std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(MegaSoft, Envelopes) {
  ValoresPapeis["MegaSoft"] = "http://megasoft.teste";
  ConfereEnvelopes("MegaSoft", "2.00", "outputXML",
                   {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
                    {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"}});
}

// The reduced RPS of version 1.00 in its own namespace.
TEST_F(MegaSoft, RpsReduzido) {
  Municipio("MegaSoft", "2.00");
  TNotaFiscal& Nota = NovaNota();
  // Phone, e-mail and CNAE are filled in so that their absence below comes from the writer and not
  // from missing data.
  Nota.NFSe.Tomador.Contato.Telefone = "1133334444";
  Nota.NFSe.Tomador.Contato.Email = "a@b.teste";
  Nota.NFSe.Servico.CodigoCnae = "6201501";
  // An empty description must still produce its element, together with an alert.
  Nota.NFSe.Servico.Discriminacao = "";
  std::string Xml, Alertas;
  // GeraXmlRps is called directly because the test needs the alerts as well as the XML. It returns
  // true although an alert is raised, so an alert does not stop generation.
  EXPECT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas));
  EXPECT_NE(Xml.find("<Rps xmlns=\"http://esquemamegasoft.teste/xsd/nfse_v01.xsd\">"),
            std::string::npos)
      << Xml;
  // The number is the only part of the identification, and the issue date is the last element of
  // the RPS.
  EXPECT_NE(Xml.find("<IdentificacaoRps><Numero>123</Numero></IdentificacaoRps>"
                     "<DataEmissao>2024-03-15T10:20:30</DataEmissao></Rps>"),
            std::string::npos)
      << Xml;
  // Names without brackets match anywhere, even inside longer names. The closing bracket in the
  // last entry keeps a name such as ValorIssRetido from matching.
  for (const char* Tag : {"Competencia", "ItemListaServico", "CodigoCnae", "Status", "Contato",
                          "Telefone", "RegimeEspecialTributacao", "OptanteSimplesNacional",
                          "IncentivoFiscal", "ExigibilidadeISS", "<Uf>", "<Cep>", "ValorIss>"})
    EXPECT_EQ(Xml.find(Tag), std::string::npos) << Tag << "\n" << Xml;
  EXPECT_NE(Xml.find("<IssRetido>2</IssRetido><CodigoMunicipio>3550308</CodigoMunicipio>"
                     "<Discriminacao/>"),
            std::string::npos)
      << Xml;
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
}

// The query by RPS is validated and sent with the number alone.
TEST_F(MegaSoft, ConsultaPorRpsSoComONumero) {
  Municipio("MegaSoft", "2.00");
  Responde([](TOperacaoNFSe) {
    return Envelope("<r><outputXML>&lt;ConsultarNfseRpsResposta/&gt;</outputXML></r>");
  });
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  // Series and type are given as well, so that the checks can show they are left out of the
  // message.
  R.NumeroRps = "10";
  R.SerieRps = "A";
  R.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_NE(R.XmlEnvio.find("<IdentificacaoRps><Numero>10</Numero></IdentificacaoRps><Prestador>"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find("Serie"), std::string::npos) << R.XmlEnvio;
  // The recorded body holds the message escaped, so it travels as text inside the envelope.
  EXPECT_NE(Recebidas().back().Corpo.find(
                "&lt;IdentificacaoRps&gt;&lt;Numero&gt;10&lt;/Numero&gt;&lt;/IdentificacaoRps&gt;"),
            std::string::npos)
      << Recebidas().back().Corpo;
}

TEST_F(MegaSoft, OutrosServicosRecusadosNaValidacao) {
  Municipio("MegaSoft", "2.00");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "99";
  Lote.NumeroLote = "15";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // Further errors may follow the first, so only a minimum is required before item 0 is read.
  ASSERT_GE(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X001");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "77";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  C->ProvedorSelecionado().CancelaNFSe();
  ASSERT_GE(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X001");
  // One check at the end covers both operations: neither the batch query nor the cancellation
  // reached the web service.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Link3, Envelopes) {
  // The operation names start with a small letter, while the response elements keep their capital.
  ConfereEnvelopes(
      "Link3", "2.00", "",
      {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"},
       {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}});
}

// The declaration carries its identifier, which the RPS signature names.
TEST_F(Link3, RpsComIdNaDeclaracao) {
  Municipio("Link3", "2.00");
  TNotaFiscal& Nota = NovaNota();
  const std::string Xml = Rps(Nota.NFSe);
  // The match ends at the opening quote: the attribute must exist, but its value is left open.
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico Id=\""), std::string::npos) << Xml;
  // Zero amounts are written and not omitted, the tax with two decimals and the rate with four.
  EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>0.0000</Aliquota>"), std::string::npos) << Xml;
}

}  // namespace TesteMegaSoftLink3
}  // namespace
