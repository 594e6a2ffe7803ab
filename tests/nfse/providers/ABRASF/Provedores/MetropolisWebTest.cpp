/*
 * Checks the MetropolisWeb provider, which uses the version 1 family whatever the version asked
 * for. The tests compare its envelopes, the text it returns from canned answers with correct and
 * doubly encoded accents, and the rate it writes in the RPS.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class MetropolisWeb : public TBancadaABRASF {};

}  // namespace

TEST_F(MetropolisWeb, QualquerVersaoDaAFamilia1) {
  // Versions 2.02 and 2.04 must also give the family 1 class; with no provider the cast would give
  // null and fail as well.
  for (const char* Versao : {"1.00", "2.02", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("MetropolisWeb", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

TEST_F(MetropolisWeb, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "MetropolisWeb", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// A service that sends UTF-8 declared as Latin-1 is read as UTF-8; any
// other text is kept.
TEST_F(MetropolisWeb, RespostaEmUtf8LidaComo8Bits) {
  // In the first case each UTF-8 byte was encoded again: C3 A7 became C3 83 C2 A7 and must be
  // turned back. The second is already right; its characters taken as single bytes, E7 E3, are not
  // valid UTF-8, so it stays. In the third, one level of escaping belongs to the outputXML element
  // and only that level is removed.
  const struct {
    const char* Recebido;
    const char* Lido;
  } Casos[] = {
      {"Presta\xC3\x83\xC2\xA7\xC3\x83\xC2\xA3o", "Presta\xC3\xA7\xC3\xA3o"},
      {"Presta\xC3\xA7\xC3\xA3o", "Presta\xC3\xA7\xC3\xA3o"},
      {"P &amp;amp; Q", "P &amp; Q"},
  };
  Municipio("MetropolisWeb", "1.00");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Lido);
    // Caso is captured by reference, and the call that uses it is made in the same iteration.
    Responde([&](TOperacaoNFSe) {
      return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
                         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                         "<ConsultarNfseResponse><outputXML>&lt;ConsultarNfseResposta&gt;"
                         "&lt;Discriminacao&gt;") +
             Caso.Recebido +
             "&lt;/Discriminacao&gt;&lt;/ConsultarNfseResposta&gt;</outputXML>"
             "</ConsultarNfseResponse></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opConsultarNFSe, "", "<m/>"),
              std::string("<ConsultarNfseResposta><Discriminacao>") + Caso.Lido +
                  "</Discriminacao></ConsultarNfseResposta>");
  }
}

TEST_F(MetropolisWeb, AliquotaSempreEmFracao) {
  Municipio("MetropolisWeb", "1.00");
  // The rate is divided by 100, so 5 is written as 0.05, while zero still gives an element. The
  // texts stop before the closing tag, so further decimals are accepted.
  const struct {
    double Aliquota;
    const char* Escrita;
  } Casos[] = {{5, "<Aliquota>0.05"}, {0, "<Aliquota>0"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Escrita);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Escrita), std::string::npos) << Xml;
  }
}
