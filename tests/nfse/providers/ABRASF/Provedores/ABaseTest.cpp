/*
 * Checks the ABase provider at version 2.01: the envelopes of its services, the services it
 * refuses, and how it reads the answer to a query by RPS. The last part skips the web service: the
 * fixture puts an answer text in the response object and calls the provider's handler directly,
 * with the effects seen in the component's list of notes.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteABase {

using O = TOperacaoNFSe;

// Naming the inherited handler through a derived class yields a member pointer that can then be
// applied to the provider itself.
struct TAcesso : TVEZuNFSeXProvider {
  static auto RetornoRps() { return &TAcesso::TrataRetornoConsultaNFSeporRps; }
};

class ABase : public TBancadaABRASF {
 protected:
  // Every call clears and refills the same FResposta, so a reference kept from an earlier call
  // shows the latest answer. Read what is needed before calling again.
  TNFSeConsultaNFSeporRpsResponse& Le(const std::string& Retorno) {
    FResposta.Limpa();
    FResposta.XmlRetorno = Retorno;
    (Provedor().*TAcesso::RetornoRps())(FResposta);
    return FResposta;
  }
  TNFSeConsultaNFSeporRpsResponse FResposta;
};

TEST_F(ABase, Envelopes) {
  ConfereEnvelopes("ABase", "2.01", "{Op}Result",
                   {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
                    {O::opConsultarLote, "ConsultaLoteRps", "ConsultarLoteRpsResposta"},
                    {O::opConsultarNFSeRps, "ConsultaNfseRps", "ConsultarNfseRpsResposta"},
                    {O::opCancelarNFSe, "CancelaNfse", "CancelarNfseResposta"}});
  // ABase does not offer these services; asking for one has to throw.
  for (const O Servico : {O::opRecepcionarSincrono, O::opGerarNFSe, O::opConsultarNFSePorFaixa,
                          O::opSubstituirNFSe})
    EXPECT_THROW(ServicoWeb(Servico), std::exception);
}

// The RPS identification directly under "InfNfse"; the endings without a
// note loaded and without an error.
TEST_F(ABase, RetornoDaConsultaPorRps) {
  Municipio("ABase", "2.01");
  // The loaded note has RPS 31, as the answer does, so the answer is matched to it and the count
  // stays 1.
  NovaNota().NFSe.IdentificacaoRps.Numero = "31";
  const std::string Nota =
      "<Nfse><InfNfse><Numero>700</Numero><CodigoVerificacao>AB12</CodigoVerificacao>"
      "<DataEmissao>2024-03-15T10:00:00</DataEmissao><IdentificacaoRps><Numero>31</Numero>"
      "</IdentificacaoRps></InfNfse></Nfse>";
  const TNFSeConsultaNFSeporRpsResponse& R =
      Le("<ConsultarNfseRpsResposta><CompNfse>" + Nota + "</CompNfse></ConsultarNfseRpsResposta>");
  EXPECT_EQ(R.Erros.Count(), 0u);
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "700");
  EXPECT_EQ(R.CodigoVerificacao, "AB12");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_NE(C->NotasFiscais().PegaItem(0).XmlNFSe().find("<Numero>700</Numero>"),
            std::string::npos);

  // Unknown by NFS-e and RPS number: appended.
  Le("<ConsultarNfseRpsResposta><ListaNfse><CompNfse><Nfse><InfNfse><Numero>701</Numero>"
     "<IdentificacaoRps><Numero>99</Numero></IdentificacaoRps></InfNfse></Nfse></CompNfse>"
     "</ListaNfse></ConsultarNfseRpsResposta>");
  EXPECT_EQ(C->NotasFiscais().Count(), 2u);

  // A cancellation without its confirmation: nothing loaded, no error.
  const TNFSeConsultaNFSeporRpsResponse& Cancelada =
      Le("<ConsultarNfseRpsResposta><CompNfse><Nfse><InfNfse><Numero>702</Numero></InfNfse>"
         "</Nfse><NfseCancelamento><Outro/></NfseCancelamento></CompNfse>"
         "</ConsultarNfseRpsResposta>");
  EXPECT_EQ(Cancelada.Erros.Count(), 0u);
  EXPECT_TRUE(Cancelada.Sucesso);
  EXPECT_EQ(C->NotasFiscais().Count(), 2u);

  // An empty list, unlike the unconfirmed cancellation, is an error.
  EXPECT_EQ(Le("<ConsultarNfseRpsResposta><ListaNfse/></ConsultarNfseRpsResposta>")
                .Erros.PegaItem(0).Codigo,
            "X203");
}

}  // namespace TesteABase
}  // namespace
