/*
 * Runs the Coplan 2.01 and Citta 2.03 providers against the bench's fake service and checks what
 * they send and how they read the answer. Each test first picks provider and version, through
 * Municipio or ConfereEnvelopes. After that it either calls the web service and looks at the
 * request or the returned text, or it writes an RPS or a batch and searches the XML.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteCoplanCitta {

using O = TOperacaoNFSe;
using S = TnfseSituacaoTributaria;

// C++ lets a derived class take a pointer to a protected base member only when it names the member
// through itself. The pointer still has the type of the class that declares the method, so a test
// can apply it to Provedor() without a cast.
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
  static auto Valida() { return &TAcesso::ValidaSchema; }
};

class Coplan : public TBancadaABRASF {};
class Citta : public TBancadaABRASF {};

// No step decodes the bench's escaped answer: "outputXML" comes back whole.
TEST_F(Coplan, Envelopes) {
  // The list is not const because the loop below fills in Esperado from Resposta.
  std::vector<TCasoEnvelope> Casos = {{O::opRecepcionar, "Recepcionarloterps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "Recepcionarloterpssincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "Gerarnfse", "GerarNfseResposta"},
       {O::opConsultarLote, "Consultarloterps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "Consultarnfseporfaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "Consultarnfseporrps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "Consultarnfseservicoprestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "Consultarnfseservicotomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "Cancelarnfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "Substituirnfse", "SubstituirNfseResposta"}};
  // For "GerarNfseResposta" this gives
  // <outputXML>&lt;GerarNfseResposta&gt;&lt;ok/&gt;&lt;/GerarNfseResposta&gt;</outputXML>.
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<outputXML>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" + Caso.Resposta +
                    "&gt;</outputXML>";
  ConfereEnvelopes("Coplan", "2.01", "outputXML", Casos);
}

// The answer under "{R}response", "outputXML", in CDATA.
TEST_F(Coplan, RespostaEmCData) {
  Municipio("Coplan", "2.01");
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<Consultarloterpsresponse><outputXML><![CDATA[<ConsultarLoteRpsResposta><Situacao>4"
        "</Situacao></ConsultarLoteRpsResposta>]]></outputXML></Consultarloterpsresponse>"
        "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(O::opConsultarLote);
  // With CDATA the wrapper is gone and the inner document comes back alone, unlike the escaped
  // answer in Envelopes, which keeps "outputXML".
  EXPECT_EQ(Chama(*W, O::opConsultarLote, "<c/>", "<m/>"),
            "<ConsultarLoteRpsResposta><Situacao>4</Situacao></ConsultarLoteRpsResposta>");
}

TEST_F(Coplan, SegundoNamespaceNaHomologacao) {
  Municipio("Coplan", "2.01", true);
  // An empty body is enough here: the result of Chama is dropped and the request alone is
  // examined.
  Responde([](O) { return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>"); });
  const auto W = ServicoWeb(O::opConsultarLote);
  Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
  // The closing ">" in the sought text requires "trib1" to follow "trib" directly and to be the
  // last attribute of its tag.
  EXPECT_NE(Recebidas().back().Corpo.find(
                " xmlns:trib=\"Tributario\" xmlns:trib1=\"TributarioGx16New\">"),
            std::string::npos)
      << Recebidas().back().Corpo;
}

// "ResponsavelRetencao" only for a withheld ISS.
TEST_F(Coplan, ResponsavelSoComRetencao) {
  // ResponsavelRetencao stays rtTomador in all three cases, so IssRetido alone decides whether the
  // tag is written. Substitution counts as withheld.
  const struct {
    S Retido;
    bool Escreve;
  } Casos[] = {{S::stNormal, false}, {S::stRetencao, true}, {S::stSubstituicao, true}};
  Municipio("Coplan", "2.01");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Retido));
    Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ResponsavelRetencao>") != std::string::npos, Caso.Escreve) << Xml;
  }
}

TEST_F(Citta, Envelopes) {
  // Operation and answer names do not always match: "ConsultarNfsePorFaixa" is answered by
  // "ConsultarNfseFaixaResposta", and "ConsultarNfsePorRps" by "ConsultarNfseRpsResposta".
  const std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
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
  ConfereEnvelopes("Citta", "2.03", "", Casos);
}

// After validation the batch's root and RPS take the web service's names,
// with no ABRASF default declaration left.
TEST_F(Citta, LoteRenomeadoAposValidacao) {
  Municipio("Citta", "2.03");
  NovaNota();
  // One response object goes through both steps: PreparaLote leaves the batch in R.XmlEnvio and
  // Valida rewrites that same text, so their order matters.
  TNFSeEmiteResponse R;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  R.MaxRps = 50;
  (Provedor().*TAcesso::PreparaLote())(R);
  // GoogleTest evaluates the streamed message only on failure, so PegaItem(0) is reached only when
  // there is an error to show.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The renaming asserted below must take place even with Validar off.
  Provedor().PegaConfigSchemas().Validar = false;
  (Provedor().*TAcesso::Valida())(R, O::opRecepcionar);
  // rfind with position 0 tries the start of the text alone, so this is a prefix test.
  EXPECT_EQ(R.XmlEnvio.rfind("<nfse:RecepcionarLoteRpsEnvio>", 0), 0u) << R.XmlEnvio;
  EXPECT_TRUE(R.XmlEnvio.ends_with("</nfse:RecepcionarLoteRpsEnvio>")) << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("<rps><InfDeclaracaoPrestacaoServico"), std::string::npos) << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("</rps>"), std::string::npos) << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos)
      << R.XmlEnvio;
}

TEST_F(Citta, RetencaoLidaPorSeusCodigos) {
  // Reading and writing use different code sets. A "2" read from the service is stSubstituicao,
  // while stNormal is written as "2" and stSubstituicao as "3", so neither direction can be
  // derived from the other.
  const struct {
    const char* Codigo;
    S Lida;
  } Casos[] = {{"1", S::stRetencao}, {"0", S::stNormal}, {"2", S::stSubstituicao}, {"", S::stNenhum}};
  Municipio("Citta", "2.03");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    // Starts false, so a true value can only come from the call.
    bool Ok = false;
    EXPECT_EQ(Provedor().DecodificaSituacaoTributaria(Ok, Caso.Codigo), Caso.Lida);
    EXPECT_TRUE(Ok);
  }
  EXPECT_EQ(Provedor().CodificaSituacaoTributaria(S::stNormal), "2");
  EXPECT_EQ(Provedor().CodificaSituacaoTributaria(S::stSubstituicao), "3");
}

}  // namespace TesteCoplanCitta
}  // namespace
