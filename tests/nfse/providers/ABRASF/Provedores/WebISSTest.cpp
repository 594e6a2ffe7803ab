/*
 * Drives the WebISS entries of the provider table through class selection, envelope exchange and
 * RPS writing in layouts 1.00 and 2.02. A test configures the shared component C first, through
 * Municipio or through ConfereEnvelopes, which takes the same provider and version names. The
 * writing tests then take a note from NovaNota, change the fields under test and search the text
 * that Rps returns for it.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class WebISS : public TBancadaABRASF {};

}  // namespace

// The version decides the provider class. For 2.03 both casts must give null, which holds for a
// null provider as well as for one of another class, because dynamic_cast of a null pointer is
// null.
TEST_F(WebISS, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Versao1, Versao2;
  } Casos[] = {{"1.00", true, false}, {"2.02", false, true}, {"2.03", false, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("WebISS", Caso.Versao);
    IVEZuNFSeXProvider* P = C->Provider();
    EXPECT_EQ(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(P) != nullptr, Caso.Versao1);
    EXPECT_EQ(dynamic_cast<TVEZuNFSeProviderABRASFv2*>(P) != nullptr, Caso.Versao2);
  }
}

TEST_F(WebISS, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "WebISS", "1.00", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  // Unlike 1.00, this layout answers under one fixed element name for all its operations. The last
  // column is needed because the answer's root can't be derived from the operation:
  // RecepcionarLoteRps is answered by EnviarLoteRpsResposta.
  ConfereEnvelopes(
      "WebISS", "2.02", "outputXML",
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

// A zero rate is written only for a note under Simples Nacional; otherwise the tag needs a nonzero
// rate, so 2 gives 2.0000 and 0 gives no tag.
TEST_F(WebISS, AliquotaDoSimplesNa202) {
  Municipio("WebISS", "2.02");
  const struct {
    TnfseSimNao Simples;
    double Aliquota;
    const char* Escrita;  // empty: not written
  } Casos[] = {
      {TnfseSimNao::snSim, 0, "<Aliquota>0.0000</Aliquota>"},
      {TnfseSimNao::snNao, 0, ""},
      {TnfseSimNao::snNao, 2, "<Aliquota>2.0000</Aliquota>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Escrita);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    const std::string Xml = Rps(Nota.NFSe);
    // With an empty Escrita the check turns round and looks for the bare opening tag, so a rate of
    // whatever value would fail it.
    if (*Caso.Escrita)
      EXPECT_NE(Xml.find(Caso.Escrita), std::string::npos) << Xml;
    else
      EXPECT_EQ(Xml.find("<Aliquota>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<ItemListaServico>0101</ItemListaServico>"), std::string::npos) << Xml;
  }
}

TEST_F(WebISS, ItemEmDigitosEAliquotaSempreEmFracaoNa100) {
  Municipio("WebISS", "1.00");
  TNotaFiscal& Nota = NovaNota();
  // The rate is set as a percentage and leaves as a fraction: 5 becomes 0.05. The searched text
  // has no closing tag, so the number of decimals stays open.
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ItemListaServico>0101</ItemListaServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>0.05"), std::string::npos) << Xml;
  // Only the rate changes on the same note before it is written again, which shows that 1.00 keeps
  // the tag at zero where 2.02 can drop it.
  Nota.NFSe.Servico.Valores.Aliquota = 0;
  Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Aliquota>0"), std::string::npos) << Xml;
}
