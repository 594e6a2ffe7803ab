/*
 * Checks the ISSNatal provider on the shared bench: the versions that create it, the unwrapping of
 * answers, the namespace declared for each environment, the header and two values of the RPS. Each
 * test first configures the provider, through Municipio or through ConfereEnvelopes, which is
 * given the same name and version. Requests are then read back from the bench, while RPS values
 * are searched in the XML written for a note.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class ISSNatal : public TBancadaABRASF {};

}  // namespace

TEST_F(ISSNatal, QualquerVersaoDaAFamilia1) {
  // A null cast, whether from no provider or from one outside the version 1 family, fails the
  // version named in the trace.
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSNatal", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The answer, escaped in "outputXML", is decoded and read as markup.
TEST_F(ISSNatal, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "ISSNatal", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// "wsn" is the service address of the environment; nothing else changes.
TEST_F(ISSNatal, NamespaceDoAmbiente) {
  // Index 0 holds the production body and index 1 the other, in loop order; the comparison after
  // the loop relies on it.
  std::vector<std::string> Corpos;
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("ISSNatal", "1.00", Homologacao);
    Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
    const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
    Chama(*W, TOperacaoNFSe::opConsultarNFSe, "<c/>", "<m/>");
    Corpos.push_back(Recebidas().back().Corpo);
    const std::string Declaracao =
        "xmlns:wsn=\"" + ValorPapel("ServicoISSNatal", Homologacao) + "\"";
    EXPECT_NE(Corpos.back().find(Declaracao), std::string::npos) << Corpos.back();
  }
  const std::string Producao = ValorPapel("ServicoISSNatal", false);
  const std::string Homologacao = ValorPapel("ServicoISSNatal", true);
  std::string Trocado = Corpos[0];
  // Only the first occurrence is replaced, so a second place that held the address would make the
  // comparison fail.
  Trocado.replace(Trocado.find(Producao), Producao.size(), Homologacao);
  EXPECT_EQ(Trocado, Corpos[1]);
}

TEST_F(ISSNatal, CabecalhoDaVersao1EBaseDeCalculo) {
  Municipio("ISSNatal", "1.00");
  // The header carries version "1", although "1.00" is the version configured.
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"1\" xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\">"
            "<versaoDados>1</versaoDados></cabecalho>");
  // The test sets just the rate: the base must still be written, as 0.00, and 5 must come out as
  // 0.05.
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<BaseCalculo>0.00</BaseCalculo>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>0.05"), std::string::npos) << Xml;
}
