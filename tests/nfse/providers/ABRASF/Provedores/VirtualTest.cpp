/*
 * Checks the "Virtual" provider: it exists for any of the versions tried, wraps its messages in
 * elements named after the operation plus "Request", digs the synchronous answer out of nested
 * elements, and writes an RPS with a fixed identifier and zero values included. The bench plays
 * the server for the envelope and answer tests, while the RPS test calls the writer directly and
 * sends nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteVirtual {

class Virtual : public TBancadaABRASF {};

using O = TOperacaoNFSe;

TEST_F(Virtual, LinhaDeQualquerVersao) {
  for (const char* Versao : {"1.00", "2.02", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("Virtual", Versao);
    EXPECT_NE(C->Provider(), nullptr);
  }
}

TEST_F(Virtual, Envelopes) {
  ConfereEnvelopes(
      "Virtual", "2.02", "",
      {{O::opRecepcionar, "RecepcionarLoteRpsRequest", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincronoRequest",
        "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfseRequest", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsRequest", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixaRequest",
        "ConsultarNfsePorFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRpsRequest", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoRequest",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoRequest",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfseRequest", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfseRequest", "SubstituirNfseResposta"}});
}

// The synchronous batch's answer comes from return, outputXML and its response.
TEST_F(Virtual, LoteSincronoSobReturnEOutputXml) {
  Municipio("Virtual", "2.02");
  // The inner answer is plain markup here, not escaped text. The "outro" element stands beside
  // "outputXML" to show that the rest of "return" does not leak into the result.
  Responde([](TOperacaoNFSe) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<RecepcionarLoteRpsSincronoResponse><return><outputXML>"
           "<EnviarLoteRpsSincronoResposta><Protocolo>7</Protocolo>"
           "</EnviarLoteRpsSincronoResposta></outputXML><outro/></return>"
           "</RecepcionarLoteRpsSincronoResponse></s:Body></s:Envelope>";
  });
  const auto W = ServicoWeb(O::opRecepcionarSincrono);
  EXPECT_EQ(Chama(*W, O::opRecepcionarSincrono, "", "<m/>"),
            "<EnviarLoteRpsSincronoResposta><Protocolo>7</Protocolo>"
            "</EnviarLoteRpsSincronoResposta>");
  // The operation is in capitals and without the "Request" that its element carries.
  EXPECT_EQ(Recebidas().back().SoapAction,
            "http://nfse.abrasf.org.br/action/awsnfsebarradogarcas.RECEPCIONARLOTERPSSINCRONO");
}

// Every note carries the same identifier, two double quotes; the values the
// provider requires are written even when zero.
TEST_F(Virtual, IdentificadorFixoEValoresSempreEscritos) {
  Municipio("Virtual", "2.02");
  // Primeira is still used after the second NovaNota, so adding a note must not move those already
  // in the component.
  TNotaFiscal& Primeira = NovaNota();
  TNotaFiscal& Segunda = NovaNota();
  // Another number and series, so an identifier built from them would differ from the first
  // note's.
  Segunda.NFSe.IdentificacaoRps.Numero = "456";
  Segunda.NFSe.IdentificacaoRps.Serie = "B";
  for (TNotaFiscal* Nota : {&Primeira, &Segunda}) {
    std::string Xml, Alertas;
    EXPECT_TRUE(Provedor().GeraXmlRps(Nota->NFSe, Xml, Alertas));
    // "&quot;&quot;" is the escaped form of the two quotes; the note itself keeps them unescaped,
    // as the check after this one shows.
    EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico Id=\"&quot;&quot;\">"), std::string::npos)
        << Xml;
    EXPECT_EQ(Nota->NFSe.InfID.ID, "\"\"");
    for (const char* Tag : {"DescontoIncondicionado", "DescontoCondicionado", "ValorPis",
                            "ValorIss", "Aliquota", "OutrasRetencoes", "MunicipioIncidencia"})
      EXPECT_NE(Xml.find(std::string("<") + Tag + ">"), std::string::npos) << Tag << "\n" << Xml;
    // Besides the zeros, this fixes the order: the unconditional discount comes first, with the
    // conditional one right behind it.
    EXPECT_NE(Xml.find("<DescontoIncondicionado>0.00</DescontoIncondicionado>"
                       "<DescontoCondicionado>0.00</DescontoCondicionado>"),
              std::string::npos)
        << Xml;
  }
}

}  // namespace TesteVirtual
}  // namespace
