/*
 * Checks the "Tinus" provider: which versions exist, how the envelope is built, and how the root
 * name, namespace and action change with version and environment. EnviaLote selects the
 * municipality, adds a note, emits a batch and returns the response object of C, while the fake
 * server keeps the request for the tests to inspect. The rate test sends nothing and looks at the
 * XML of a single RPS.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteTinus {

using O = TOperacaoNFSe;

class Tinus : public TBancadaABRASF {
protected:
  // The batch of one note sent in the version and environment.
  const TNFSeEmiteResponse& EnviaLote(const char* Versao, bool Homologacao) {
    // Without this the notes of earlier cases would stay in the component and go out in the batch
    // again.
    C->NotasFiscais().Clear();
    Municipio("Tinus", Versao, Homologacao);
    Provedor().PegaConfigSchemas().Validar = false;
    NovaNota();
    // The answer carries no data and still must not count as an error, since the caller asserts an
    // empty error list.
    Responde([](O) { return std::string("<r/>"); });
    C->Emite("15", TModoEnvioNFSe::envLoteAssincrono, false);
    return C->WebService().Emite;
  }
};


// 1.00, 1.01 and 1.02 have a provider; 1.03 none.
TEST_F(Tinus, Versoes) {
  for (const char* Versao : {"1.00", "1.01", "1.02"}) {
    SCOPED_TRACE(Versao);
    Municipio("Tinus", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
  // A version outside the list leaves the component with no provider instead of falling back to a
  // neighbouring one.
  Municipio("Tinus", "1.03");
  EXPECT_EQ(C->Provider(), nullptr);
}

// The message as markup of "tin:{Op}"; the answer of "{Op}Result" whole.
TEST_F(Tinus, EnvelopesEResposta) {
  for (const char* Versao : {"1.00", "1.02"}) {
    std::vector<TCasoEnvelope> Casos = {
        {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
        {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
        {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
        {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
        {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
        {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
    // The result element itself is part of the text expected, with its content still escaped. For
    // the cancellation this is
    // "<CancelarNfseResult>&lt;CancelarNfseResposta&gt;&lt;ok/&gt;&lt;/CancelarNfseResposta&gt;</CancelarNfseResult>".
    for (TCasoEnvelope& Caso : Casos)
      Caso.Esperado = "<" + Caso.Op + "Result>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" +
                      Caso.Resposta + "&gt;</" + Caso.Op + "Result>";
    ConfereEnvelopes("Tinus", Versao, "{Op}Result", Casos);
  }
}

// 1.00 sends its root as "Arg", in the namespace of the environment while
// the action keeps the production form; 1.01 keeps its root; 1.02 is in
// the ABRASF 2 namespace.
TEST_F(Tinus, RaizENamespaceDoAmbiente) {
  // The action is the namespace, a "/" and the operation. The production namespace already ends in
  // "/", hence the "//" of 1.00 and 1.01; that of 1.02 does not, so it has one.
  const struct {
    const char* Versao;
    bool Homologacao;
    const char* Raiz;
    const char* Namespace;
    const char* Acao;
  } Casos[] = {
      {"1.00", true, "Arg", "http://tinus.hom.teste/",
       "http://tinus.teste//WSNFSE.RecepcionarLoteRps.RecepcionarLoteRps"},
      {"1.00", false, "Arg", "http://tinus.teste/",
       "http://tinus.teste//WSNFSE.RecepcionarLoteRps.RecepcionarLoteRps"},
      {"1.01", true, "EnviarLoteRpsEnvio", "http://tinus.hom.teste/",
       "http://tinus.teste//WSNFSE.RecepcionarLoteRps.RecepcionarLoteRps"},
      {"1.02", true, "EnviarLoteRpsEnvio", "http://www.abrasf.org.br/nfse.xsd",
       "http://www.abrasf.org.br/nfse.xsd/WSNFSE.RecepcionarLoteRps.RecepcionarLoteRps"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Versao) + (Caso.Homologacao ? " hom" : " pro"));
    const TNFSeEmiteResponse& R = EnviaLote(Caso.Versao, Caso.Homologacao);
    // Stops here on an error, because the lines below parse the request. The text after "<<" is
    // evaluated on failure, so PegaItem(0) is not reached with an empty list.
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    const TArvoreXml Envio = TArvoreXml::Le(R.XmlEnvio);
    EXPECT_EQ(Envio.Raiz().NomeLocal(), Caso.Raiz);
    EXPECT_EQ(Envio.Raiz().Namespace(), Caso.Namespace);
    // The inner element is checked too: a root with the right namespace does not prove that its
    // descendants are in it.
    EXPECT_EQ(Envio.Raiz().FilhoLocal("LoteRps").FilhoLocal("ListaRps").FilhoLocal("Rps")
                  .FilhoLocal("InfRps").Namespace(),
              Caso.Namespace);
    const TRequisicaoRecebida Recebida = Recebidas().back();
    EXPECT_EQ(Recebida.SoapAction, Caso.Acao);
    EXPECT_NE(Recebida.Corpo.find(std::string("xmlns:tin=\"") + Caso.Namespace + "\""),
              std::string::npos);
    // The "<" straight after the operation shows the message is nested as markup, not escaped. The
    // space after the root name shows that attributes follow it.
    EXPECT_NE(Recebida.Corpo.find(std::string("<tin:RecepcionarLoteRps><") + Caso.Raiz + " "),
              std::string::npos)
        << Recebida.Corpo;
  }
}

// "Aliquota" always for the Simples Nacional (a rate not given written as
// zero, as the family writes its decimals), else only when filled.
TEST_F(Tinus, AliquotaNoSimplesNacional) {
  Municipio("Tinus", "1.00");
  for (const TnfseSimNao Simples : {TnfseSimNao::snSim, TnfseSimNao::snNao}) {
    SCOPED_TRACE(static_cast<int>(Simples));
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Simples;
    Nota.NFSe.Servico.Valores.Aliquota = 0;
    std::string Xml, Alertas;
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    if (Simples == TnfseSimNao::snSim) {
      // A prefix is searched, so the number of decimals is left open: "0.00" and "0.0000" would
      // both do.
      EXPECT_NE(Xml.find("<Aliquota>0"), std::string::npos) << Xml;
    } else {
      // Searched without "<", so an empty or self-closed element would fail as well.
      EXPECT_EQ(Xml.find("Aliquota"), std::string::npos) << Xml;
    }
  }
}

}  // namespace TesteTinus
}  // namespace
