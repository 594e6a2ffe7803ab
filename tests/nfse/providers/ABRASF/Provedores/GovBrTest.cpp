#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class GovBr : public TBancadaABRASF {};

}  // namespace

TEST_F(GovBr, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("GovBR", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// Generation and cancellation on one interface, the queries on the other;
// no header travels.
TEST_F(GovBr, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  // No adjustment of its own: an escaped answer stays as the text of
  // "outputXML".
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<outputXML>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" + Caso.Resposta +
                    "&gt;</outputXML>";
  ConfereEnvelopes("GovBR", "1.00", "outputXML", Casos);
}

// "ValorIssRetido" after "ValorIss", as the 1.00 schema orders it, and only
// when filled; "Aliquota" always.
TEST_F(GovBr, IssRetidoDepoisDoValorIss) {
  const struct {
    TnfseSituacaoTributaria Retido;
    double Valor;
  } Casos[] = {{TnfseSituacaoTributaria::stNormal, 0},
               {TnfseSituacaoTributaria::stRetencao, 5}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Valor);
    Municipio("GovBR", "1.00");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
    Nota.NFSe.Servico.Valores.ValorIss = Nota.NFSe.Servico.Valores.ValorIssRetido = Caso.Valor;
    Nota.NFSe.Servico.Valores.ValorLiquidoNfse = 95;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("</ValorLiquidoNfse><ValorIssRetido>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("<ValorIssRetido>") != std::string::npos, Caso.Valor != 0) << Xml;
    if (Caso.Valor != 0) {
      EXPECT_NE(Xml.find("</ValorIss><ValorIssRetido>5.00</ValorIssRetido>"), std::string::npos) << Xml;
    }
    EXPECT_NE(Xml.find("<Aliquota>"), std::string::npos) << Xml;
  }
}
