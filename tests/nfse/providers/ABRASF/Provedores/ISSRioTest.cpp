/*
 * Runs the ISSRio provider on the shared ABRASF bench, with most of the weight on GerarNfse: the
 * namespaces of its request and the way the returned notes reach the component's list. Gera loads
 * the provider, adds numbered notes, sets the escaped answer and emits. The tests then look at the
 * response it returns and at the notes in C, which share the state of that one emission. Comp
 * builds the returned notes, with or without the RPS number that ties them to a note sent.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSRio {

using O = TOperacaoNFSe;

const std::string Abrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

class ISSRio : public TBancadaABRASF {
protected:
  // GerarNfse of the notes 1 to N in the provider, with the answer given.
  const TNFSeEmiteResponse& Gera(const char* Provedor, int Notas, const std::string& Resposta) {
    // Notes of an earlier emission would otherwise be counted and sent with the new ones.
    C->NotasFiscais().Clear();
    Municipio(Provedor, "1.00");
    // With schema validation off, the bare notes of the bench go through to the send, which is
    // what these tests look at.
    Provedor_().PegaConfigSchemas().Validar = false;
    // Leaves room for the tests that send two notes in one GerarNfse.
    Provedor_().PegaConfigGeral().NumMaxRpsGerar = 5;
    for (int N = 1; N <= Notas; ++N) NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(N);
    std::string Escapada;
    // The provider gets its answer as text inside outputXML, so the brackets are turned into
    // entities here and the callers can write plain XML.
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    // Escapada is captured by reference and ends with this method; the Emite below uses it in
    // time, and a later send needs its own Responde.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<GerarNfseResponse><outputXML>" + Escapada +
             "</outputXML></GerarNfseResponse></s:Body></s:Envelope>";
    });
    C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
    return C->WebService().Emite;
  }
  // Needed because Gera has a parameter called Provedor, which hides the inherited method there.
  TVEZuNFSeXProvider& Provedor_() { return Provedor(); }
};

std::string Comp(const std::string& Numero, const std::string& Rps) {
  // With an empty Rps the note has no IdentificacaoRps at all, the case that
  // NotaSemRpsEncerraALeitura relies on.
  const std::string Identificacao =
      Rps.empty() ? std::string() : "<IdentificacaoRps><Numero>" + Rps + "</Numero></IdentificacaoRps>";
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero + "</Numero>" + Identificacao +
         "</InfNfse></Nfse></CompNfse>";
}

TEST_F(ISSRio, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSRio", Versao);
    // Version 2.03 must give the v1 class too; a null provider would fail the same check.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

TEST_F(ISSRio, EnvelopesEResposta) {
  ConfereEnvelopes(
        "ISSRio", "1.00", "outputXML",
        {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
         {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
         {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
         {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
         {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
         {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
         {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// ISSRio's GerarNfse leaves validation in the layout's namespace, every
// "InfRps" back in the ABRASF one; its answer's notes are loaded.
TEST_F(ISSRio, GerarNfseNoNamespaceDoLeiaute) {
  // The answer lists RPS 2 before RPS 1 on purpose. Item 0 was sent as RPS 1 and must end with
  // number 901, item 1 with 902, which a match by position would swap.
  const TNFSeEmiteResponse& R =
      Gera("ISSRio", 2, "<GerarNfseResposta><ListaNfse>" + Comp("902", "2") + Comp("901", "1") +
                            "</ListaNfse></GerarNfseResposta>");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // The request is parsed, as a namespace inherited from the root cannot be seen in the text of a
  // child element.
  const TArvoreXml Envio = TArvoreXml::Le(R.XmlEnvio);
  EXPECT_EQ(Envio.Raiz().NomeLocal(), "GerarNfseEnvio");
  EXPECT_EQ(Envio.Raiz().Namespace(), "http://leiauteissrio.teste/");
  const auto Rps = Envio.Raiz().Filhos("Rps");
  // An assertion that stops the test: with no Rps found, the loop below would check nothing and
  // still pass.
  ASSERT_EQ(Rps.size(), 2u);
  for (const TElementoXml& Um : Rps) {
    EXPECT_EQ(Um.Namespace(), "http://leiauteissrio.teste/");
    EXPECT_EQ(Um.FilhoLocal("InfRps").Namespace(), Abrasf1);
  }
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "901");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "902");
  // The batch is not rewritten.
  C->NotasFiscais().Clear();
  NovaNota();
  // The answer only has to be well formed, since just the request is checked after this.
  Responde([](O) { return std::string("<r/>"); });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  EXPECT_NE(C->WebService().Emite.XmlEnvio.find("xmlns=\"" + Abrasf1 + "\""), std::string::npos);
  EXPECT_EQ(C->WebService().Emite.XmlEnvio.find("leiauteissrio"), std::string::npos);
}

// Rio's GerarNfse answer holds its one "CompNfse" directly under the root:
// the note issued, read with its number and verification code.
TEST_F(ISSRio, RespostaDoMunicipioComANotaNaRaiz) {
  // Binary mode hands over the bytes of the fixture without line end conversion.
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/ISSRio/1.00/GerarNfseResposta.xml",
                        std::ios::binary);
  std::stringstream Resposta;
  Resposta << Arquivo.rdbuf();
  // A file that cannot be opened leaves the stream empty, so the test stops here and not later
  // with a misleading error.
  ASSERT_FALSE(Resposta.str().empty());
  const TNFSeEmiteResponse& R = Gera("ISSRio", 1, Resposta.str());
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // The count is asserted before item 0 is read; it also shows that the answer filled the note
  // sent and added no second one.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNotaFiscal& Nota = C->NotasFiscais().PegaItem(0);
  EXPECT_EQ(Nota.NFSe.Numero, "4512");
  EXPECT_EQ(Nota.NFSe.CodigoVerificacao, "QW3E-R5TY");
}

// A returned note without its RPS ends ISSRio's reading with "X999".
TEST_F(ISSRio, NotaSemRpsEncerraALeitura) {
  // The first note matches RPS 1 and is fine by itself, yet the second one, without RPS, is enough
  // to make the whole emission fail with a single error.
  const TNFSeEmiteResponse& R =
      Gera("ISSRio", 2, "<GerarNfseResposta><ListaNfse>" + Comp("901", "1") + Comp("905", "") +
                            "</ListaNfse></GerarNfseResposta>");
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_FALSE(R.Sucesso);
}

// ISSRio's line break in long texts.
TEST_F(ISSRio, QuebraDeLinha) {
  Municipio("ISSRio", "1.00");
  // The setting holds the five characters of the entity, not a line feed.
  EXPECT_EQ(Provedor().PegaConfigGeral().QuebradeLinha, "&#xA;");
}

}  // namespace TesteISSRio
}  // namespace
