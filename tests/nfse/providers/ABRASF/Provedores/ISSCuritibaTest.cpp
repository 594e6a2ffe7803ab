/*
 * Tests the ISSCuritiba provider: its class for two versions, its SOAP 1.2 envelopes, and the RPS
 * fields it formats in its own way. Envelope cases are built as a table and handed to
 * ConfereEnvelopes, while the message test sends one query and inspects the request that the
 * fixture recorded. Municipio has to run before the provider, a service or an RPS is asked for.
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

class ISSCuritiba : public TBancadaABRASF {};

}  // namespace

TEST_F(ISSCuritiba, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSCuritiba", Versao);
    // dynamic_cast gives null for another class and for a missing provider, so this one check
    // covers both.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The message goes as markup; no header travels. The answer of "{Op}Result"
// is taken whole: escaped, it stays as the element's text.
TEST_F(ISSCuritiba, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  // The expected text keeps the wrapper and the escapes. For CancelarNfse it is
  // <CancelarNfseResult> around &lt;CancelarNfseResposta&gt;&lt;ok/&gt; and the escaped closing
  // tag.
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<" + Caso.Op + "Result>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" +
                    Caso.Resposta + "&gt;</" + Caso.Op + "Result>";
  ConfereEnvelopes("ISSCuritiba", "1.00", "{Op}Result", Casos);
}

// SOAP 1.2: the action travels in the content type, no "SOAPAction" header;
// the message's elements are the operation element's children.
TEST_F(ISSCuritiba, Soap12ComMensagemComoMarcacao) {
  Municipio("ISSCuritiba", "1.00");
  Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
  // The &amp; in the sample shows whether the message is escaped a second time on its way into the
  // envelope.
  const std::string Mensagem =
      "<ConsultarNfseEnvio xmlns=\"http://leiauteisscuritiba.teste/\">"
      "<Prestador><Cnpj>1 &amp; 2</Cnpj></Prestador></ConsultarNfseEnvio>";
  const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
  Chama(*W, TOperacaoNFSe::opConsultarNFSe, "<cabecalho/>", Mensagem);
  const TRequisicaoRecebida R = Recebidas().back();
  EXPECT_EQ(R.MimeType,
            "application/soap+xml;action=\"http://isscuritiba.teste/ConsultarNfse\"");
  // SoapAction is the action as the fixture reports it; the next check looks for a real header of
  // that name, which must be absent.
  EXPECT_EQ(R.SoapAction, "http://isscuritiba.teste/ConsultarNfse");
  EXPECT_EQ(R.Cabecalho("SOAPAction"), "");
  EXPECT_NE(R.Corpo.find("<ConsultarNfse xmlns=\"http://isscuritiba.teste/\">" + Mensagem +
                         "</ConsultarNfse>"),
            std::string::npos)
      << R.Corpo;
  // Parsing undoes exactly one level of escaping, so "1 & 2" proves that the message went in once,
  // as markup.
  const TArvoreXml Envelope = TArvoreXml::Le(R.Corpo);
  EXPECT_EQ(Envelope.Raiz().LocalizaLocal("Cnpj").Texto(), "1 & 2");
}

TEST_F(ISSCuritiba, ItemSoDigitosEAliquotaEmFracao) {
  Municipio("ISSCuritiba", "1.00");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRps.xmlns, "http://leiauteisscuritiba.teste/");
  TNotaFiscal& Nota = NovaNota();
  // The rate is given as a percentage and written as a fraction: 5 becomes 0.05. The search leaves
  // the tag open, so further decimals such as 0.0500 also pass.
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ItemListaServico>0101</ItemListaServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>0.05"), std::string::npos) << Xml;
}
