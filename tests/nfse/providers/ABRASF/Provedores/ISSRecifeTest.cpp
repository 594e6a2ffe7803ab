/*
 * Runs the ISSRecife provider on the shared ABRASF bench and checks the class that Municipio
 * loads, the envelopes, the namespaces of the GerarNfse request and the fields written for an RPS.
 * Municipio comes first in a test, since it loads the provider whose settings and messages are
 * then used. Responde sets the answer before anything is sent, and Recebidas gives back the
 * request as it arrived. Gera chains these steps for GerarNfse, with answers built from the note
 * fragments of Comp.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSRecife {

using O = TOperacaoNFSe;

const std::string Abrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

class ISSRecife : public TBancadaABRASF {
protected:
  // GerarNfse of the notes 1 to N in the provider, with the answer given.
  const TNFSeEmiteResponse& Gera(const char* Provedor, int Notas, const std::string& Resposta) {
    // The list starts empty, so the request carries just the notes added below.
    C->NotasFiscais().Clear();
    Municipio(Provedor, "1.00");
    // Changed after Municipio, as these settings belong to the provider it loads.
    Provedor_().PegaConfigSchemas().Validar = false;
    Provedor_().PegaConfigGeral().NumMaxRpsGerar = 5;
    // The notes are numbered from "1", so an answer can point back to them by RPS number.
    for (int N = 1; N <= Notas; ++N) NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(N);
    std::string Escapada;
    // The answer must sit in outputXML as text and not as child elements, so its angle brackets
    // become entities; other characters are copied unchanged.
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    // The lambda refers to the local Escapada, so this answer serves the Emite below and no later
    // one: a test that sends again calls Responde first.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<GerarNfseResponse><outputXML>" + Escapada +
             "</outputXML></GerarNfseResponse></s:Body></s:Envelope>";
    });
    C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
    // This is the component's own response object, so its values should be checked before another
    // Emite changes them.
    return C->WebService().Emite;
  }
  // Inside Gera the parameter Provedor hides the bench's method of the same name; this wrapper
  // keeps the method within reach.
  TVEZuNFSeXProvider& Provedor_() { return Provedor(); }
};

// An empty Rps leaves out the whole IdentificacaoRps element instead of writing an empty number.
std::string Comp(const std::string& Numero, const std::string& Rps) {
  const std::string Identificacao =
      Rps.empty() ? std::string() : "<IdentificacaoRps><Numero>" + Rps + "</Numero></IdentificacaoRps>";
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero + "</Numero>" + Identificacao +
         "</InfNfse></Nfse></CompNfse>";
}

TEST_F(ISSRecife, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSRecife", Versao);
    // The cast gives null both for another class and for no provider at all, so one check covers
    // the two.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

TEST_F(ISSRecife, EnvelopesEResposta) {
  ConfereEnvelopes(
      "ISSRecife", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// ISSRecife keeps the ABRASF default namespace in the request and sends it
// as "ns2" beside the layout's default; its other messages go unchanged.
TEST_F(ISSRecife, DeclaraNs2NoEnvio) {
  const TNFSeEmiteResponse& R = Gera("ISSRecife", 1, "<GerarNfseResposta><ListaNfse>" +
                                                         Comp("901", "1") +
                                                         "</ListaNfse></GerarNfseResposta>");
  // The first error is read only if the assertion fails, so an empty list is not indexed.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // A search backwards from position 0 can match only at the start, which makes this a "starts
  // with" check.
  EXPECT_EQ(R.XmlEnvio.rfind("<GerarNfseEnvio xmlns=\"" + Abrasf1 + "\">", 0), 0u) << R.XmlEnvio;
  const std::string Corpo = Recebidas().back().Corpo;
  EXPECT_NE(Corpo.find("<inputXML>&lt;GerarNfseEnvio xmlns:ns2=\"" + Abrasf1 +
                       "\" xmlns=\"http://leiauteissrecife.teste/\"&gt;"),
            std::string::npos)
      << Corpo;
  // A batch sent by the same provider shows that the ns2 declaration is tied to GerarNfse.
  C->NotasFiscais().Clear();
  NovaNota();
  Responde([](O) { return std::string("<r/>"); });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  EXPECT_EQ(Recebidas().back().Corpo.find("xmlns:ns2"), std::string::npos);
}

// ISSRecife's amounts always written, the rate only when filled.
TEST_F(ISSRecife, Valores) {
  Municipio("ISSRecife", "1.00");
  TNotaFiscal& Nota = NovaNota();
  const std::string Xml = Rps(Nota.NFSe);
  for (const char* Sempre : {"ValorPis", "ValorCofins", "ValorInss", "ValorIr", "ValorCsll",
                             "ValorIss", "ValorTotalRecebido"})
    EXPECT_NE(Xml.find(std::string("<") + Sempre + ">"), std::string::npos) << Sempre;
  // The note was given no rate, so the element must be missing, while the amounts above appear
  // without being set.
  EXPECT_EQ(Xml.find("<Aliquota>"), std::string::npos);
  EXPECT_NE(Xml.find("<ItemListaServico>0101</ItemListaServico>"), std::string::npos) << Xml;
}

}  // namespace TesteISSRecife
}  // namespace
