#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class geNFe : public TBancadaABRASF {};

}  // namespace

TEST_F(geNFe, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("geNFe", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The batch's operation is "RecepcionarLoteRPS", the others write "Rps";
// "ns1" is declared on the request element; no header travels.
TEST_F(geNFe, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRPS", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  // No adjustment of its own: an escaped answer stays as the text of
  // "outputXML".
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<outputXML>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" + Caso.Resposta +
                    "&gt;</outputXML>";
  ConfereEnvelopes("geNFe", "1.00", "outputXML", Casos);
}
