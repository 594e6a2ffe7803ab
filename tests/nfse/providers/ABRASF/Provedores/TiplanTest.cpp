/*
 * Checks the "Tiplan" provider in its two version lines, 1.00 and 2.03: which versions are
 * registered, which server method and answer root belong to an operation, and how the RPS of 2.03
 * is written. The fixture adds nothing to the shared bench, which selects the provider, plays the
 * server and compares the envelopes.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Tiplan : public TBancadaABRASF {};

}  // namespace

TEST_F(Tiplan, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.03", true}, {"2.02", false}};
  // 2.02 yields no provider although 2.03 does, so versions are matched one by one and not by
  // their major number.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Tiplan", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(Tiplan, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "Tiplan", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  // The situation query is part of the 1.00 list and not of this one, which adds the synchronous
  // batch, single generation, range, service and replacement operations. Both read the answer from
  // "outputXML".
  ConfereEnvelopes(
      "Tiplan", "2.03", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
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
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(Tiplan, Rps203DeclaraONamespaceNaDeclaracaoEQuebraDeLinha) {
  Municipio("Tiplan", "2.03");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "Linha 1;Linha 2";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"), std::string::npos)
      << Xml;
  // The namespace is repeated here although "Rps" already declares it. The text sought stops
  // before ">", so other attributes may follow.
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico xmlns=\"http://www.abrasf.org.br/nfse.xsd\""),
            std::string::npos)
      << Xml;
  // The ";" becomes four visible characters, backslash, "s", backslash, "n", and not a real line
  // break.
  EXPECT_NE(Xml.find("<Discriminacao>Linha 1\\s\\nLinha 2</Discriminacao>"), std::string::npos)
      << Xml;
}
