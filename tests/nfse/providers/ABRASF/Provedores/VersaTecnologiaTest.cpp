/*
 * Checks the "VersaTecnologia" provider, whose SOAP action is built from addresses given as
 * municipality parameters and whose requests are rewritten between validation and sending. Tests
 * select a version and environment with those parameters, then look at the provider's
 * configuration, the recorded request or the XML kept in the response object. ConsultaLote is the
 * short way to a complete batch query and returns its final XML. Versions 2.00, 2.01 and 2.02
 * differ in namespace, paths and taker tag, so most checks run from tables by version.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteVersaTecnologia {

using O = TOperacaoNFSe;

const std::string Enderecos = "URLProducao:versa.teste/pmx|URLHomologacao:versa.hom.teste/pmx";

class VersaTecnologia : public TBancadaABRASF {
protected:
  // One list serves the three versions, whose operations and answer roots are the same.
  static std::vector<TCasoEnvelope> Casos() {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
             "EnviarLoteRpsSincronoResposta"},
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
  // The batch query sent, its request as validated and rewritten.
  std::string ConsultaLote() {
    Responde([](O) { return std::string("<r/>"); });
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    // Set before the query is made, since the request takes its "Protocolo" from here.
    R.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
    return R.XmlEnvio;
  }
};

TEST_F(VersaTecnologia, LinhasDoRegistro) {
  // A null Dados marks a version that must have no provider. The attribute drops its dot in 2.01
  // and 2.02, "201" and "202", but keeps it in 2.00.
  const struct {
    const char *Versao, *Dados, *Atributo;
  } Casos[] = {{"2.00", "2.00", "2.00"},
               {"2.01", "2.01", "201"},
               {"2.02", "2.02", "202"},
               {"2.03", nullptr, nullptr},
               {"1.00", nullptr, nullptr}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("VersaTecnologia", Caso.Versao, false, true, Enderecos);
    if (!Caso.Dados) {
      EXPECT_EQ(C->Provider(), nullptr);
      // Leaves before the lines below, which need a provider.
      continue;
    }
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Caso.Dados);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoAtrib, Caso.Atributo);
    EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
    EXPECT_TRUE(Provedor().PegaConfigAssinar().LoteRps);
  }
}

// 2.01 and 2.02: the header of the server's namespace, the namespaces of the
// production XMLNameSpace, the schemas of the municipality's folder.
TEST_F(VersaTecnologia, NamespacesESchemas) {
  const struct {
    const char *Versao, *Schema;
  } Casos[] = {{"2.01", "nfse_v201.xsd"}, {"2.02", "nfse_v202.xsd"}};
  for (const auto& Caso : Casos)
    for (const bool Homologacao : {false, true}) {
      SCOPED_TRACE(std::string(Caso.Versao) + (Homologacao ? " hom" : " pro"));
      Municipio("VersaTecnologia", Caso.Versao, Homologacao, true, Enderecos);
      const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
      // Taken from production, the false argument, in both environments, whereas the header below
      // follows the environment under test.
      EXPECT_EQ(M.XmlRps.xmlns, ValorPapel("XMLNameSpace", false));
      EXPECT_NE(M.DadosCabecalho.find("xmlns=\"" + ValorPapel("NameSpace", Homologacao) + "\""),
                std::string::npos)
          << M.DadosCabecalho;
      EXPECT_EQ(Provedor().PegaConfigSchemas().Recepcionar, Caso.Schema);
      const std::string Pasta = Provedor().MontaPathSchema();
      const std::string Codigo =
          std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/";
      // Compares the end of the folder with the code and its "/": for a code of 7 digits, the last
      // 8 characters. A folder shorter than that makes substr throw, which fails the test too.
      EXPECT_EQ(Pasta.substr(Pasta.size() - Codigo.size()), Codigo) << Pasta;
    }
}

TEST_F(VersaTecnologia, Envelopes) {
  for (const char* Versao : {"2.00", "2.01", "2.02"})
    ConfereEnvelopes("VersaTecnologia", Versao, "outputXML", Casos(), Enderecos);
}

// The base follows the environment's parameter; a missing one is empty.
TEST_F(VersaTecnologia, AcaoPorAmbiente) {
  const struct {
    const char *Versao, *Params;
    bool Homologacao;
    const char* Acao;
  } Casos[] = {
      {"2.00", "URLProducao:h.teste/a", false,
       "http://h.teste/a/webservices/2.02/servicos#ConsultarLoteRps"},
      {"2.02", "URLProducao:h.teste/a|URLHomologacao:t.teste/b", true,
       "http://t.teste/b/webservices/2.02/servicos#ConsultarLoteRps"},
      {"2.01", "URLProducao:h.teste/a", false,
       "http://h.teste/a/webservice/servicos#ConsultarLoteRps"},
      {"2.01", "URLProducao:h.teste/a", true, "http:///webservice/servicos#ConsultarLoteRps"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Versao) + " " + Caso.Params);
    Municipio("VersaTecnologia", Caso.Versao, Caso.Homologacao, true, Caso.Params);
    Responde([](O) { return std::string("<r/>"); });
    const auto W = ServicoWeb(O::opConsultarLote);
    Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
    EXPECT_EQ(Recebidas().back().SoapAction, Caso.Acao);
  }
}

// After its validation the request's root takes the server's namespace,
// without its first "/webservice" on 2.01.
TEST_F(VersaTecnologia, RaizDoServidor) {
  const struct {
    const char *Versao, *Raiz;
  } Casos[] = {{"2.01", "<ConsultarLoteRpsEnvio xmlns=\"http://servidor.teste/nfse\">"},
               {"2.02", "<ConsultarLoteRpsEnvio xmlns=\"http://servidor.teste/webservice/nfse\">"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("VersaTecnologia", Caso.Versao, false, true, Enderecos);
    Provedor().PegaConfigSchemas().Validar = false;
    // Set after Municipio, on the provider it selected, and in production because the case runs in
    // that environment.
    Provedor().PegaConfigWebServices().Producao.NameSpace =
        "http://servidor.teste/webservice/nfse";
    const std::string Xml = ConsultaLote();
    // rfind with position 0 can match at the start alone, so this asks that the XML begin with the
    // root.
    EXPECT_EQ(Xml.rfind(Caso.Raiz, 0), 0u) << Xml;
    // The rewriting of the root must leave the content and the closing tag in place.
    EXPECT_NE(Xml.find("<Protocolo>99</Protocolo></ConsultarLoteRpsEnvio>"), std::string::npos)
        << Xml;
    // The body that was really sent is checked too, not just the XML kept in the response.
    EXPECT_EQ(Recebidas().back().Corpo.find("xmlnamespace.teste"), std::string::npos);
  }
}

// A root without the exact production declaration becomes an empty root.
TEST_F(VersaTecnologia, RaizSemDeclaracaoExata) {
  Municipio("VersaTecnologia", "2.00", false, true, Enderecos);
  Provedor().PegaConfigSchemas().Validar = false;
  // The whole text is compared, so nothing may stand between the two tags.
  EXPECT_EQ(ConsultaLote(),
            "<ConsultarLoteRpsEnvio xmlns=\"" + ValorPapel("NameSpace", false) +
                "\"></ConsultarLoteRpsEnvio>");
}

TEST_F(VersaTecnologia, TomadorECancelamento) {
  // Namespace2 says whether the opening tag of "InfPedidoCancelamento" declares a namespace of its
  // own.
  const struct {
    const char *Versao, *Tomador;
    bool Namespace2;
  } Casos[] = {{"2.01", "<TomadorServico>", false}, {"2.02", "<Tomador>", true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("VersaTecnologia", Caso.Versao, false, true, Enderecos);
    Provedor().PegaConfigSchemas().Validar = false;
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 5;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Tomador), std::string::npos) << Xml;
    // The rate is written as a fraction with four places: 5 percent is 0.0500.
    EXPECT_NE(Xml.find("<Aliquota>0.0500</Aliquota>"), std::string::npos) << Xml;
    // This value is expected in the XML although the test sets none.
    EXPECT_NE(Xml.find("<ValorPis>0.00</ValorPis>"), std::string::npos) << Xml;
    Responde([](O) { return std::string("<r/>"); });
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    C->ProvedorSelecionado().CancelaNFSe();
    const size_t Inf = R.XmlEnvio.find("<InfPedidoCancelamento");
    // Needed before the cut below, because substr throws when the start is npos.
    ASSERT_NE(Inf, std::string::npos) << R.XmlEnvio;
    // Keeps the text from "<InfPedidoCancelamento" up to its first ">", so a declaration on an
    // element inside it is not counted.
    const std::string Abertura = R.XmlEnvio.substr(Inf, R.XmlEnvio.find('>', Inf) - Inf);
    EXPECT_EQ(Abertura.find("xmlns") != std::string::npos, Caso.Namespace2) << Abertura;
  }
}

}  // namespace TesteVersaTecnologia
}  // namespace
