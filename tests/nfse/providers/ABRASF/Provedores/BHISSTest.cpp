/*
 * Exercises the BHISS provider, which belongs to the ABRASF 1 family but writes its messages in
 * the ABRASF 2 namespace. Gera carries the issuing tests: it selects the provider, adds numbered
 * notes, installs an escaped reply and sends them through the component. The query test calls the
 * provider directly and watches the list of received requests to tell whether something was sent.
 * The service address and the punctuated registration set in SetUp come back in the expected
 * action and messages.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteBHISS {

using O = TOperacaoNFSe;

class BHISS : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    // Base of the SOAP action; the query test expects it followed by /ConsultarNfse.
    ValoresPapeis["ServicoBHISS"] = "http://servicobhiss.teste";
    // Written with dots on purpose for the checks below, where the messages must carry 12345.
    C->Configuracoes().Geral().Emitente.InscMun = "1.234.5";
  }
  void RespondeRetorno(const std::string& Resposta) {
    std::string Escapada;
    // Escapes angle brackets alone. An ampersand would pass through unchanged, so the replies
    // given here contain none.
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<GerarNfseResponse><outputXML>" + Escapada +
             "</outputXML></GerarNfseResponse></s:Body></s:Envelope>";
    });
  }
  // Returns a reference to the component's own response, the same object on each call. A later
  // Gera overwrites what an earlier reference shows, so results have to be checked before the next
  // call.
  const TNFSeEmiteResponse& Gera(int Notas, const std::string& Resposta) {
    C->NotasFiscais().Clear();
    Municipio("BHISS", "1.00");
    Provedor().PegaConfigSchemas().Validar = false;
    for (int N = 1; N <= Notas; ++N) NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(N);
    RespondeRetorno(Resposta);
    C->Emite("15", TModoEnvioNFSe::envGerarNFSe, false);
    return C->WebService().Emite;
  }
};

// An issued note numbered 901 that answers RPS number 1, the number Gera gives to the first note.
const std::string Nota1 =
    "<ListaNfse><CompNfse><Nfse><InfNfse><Numero>901</Numero><IdentificacaoRps><Numero>1"
    "</Numero></IdentificacaoRps></InfNfse></Nfse></CompNfse></ListaNfse>";

TEST_F(BHISS, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("BHISS", Versao);
    // The cast also yields null when no provider was selected, so this covers both existence and
    // family. Version 2.03 must still give the version 1 class.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// Header and message in CDATA, the action the service's and the action name.
TEST_F(BHISS, EnvelopesEResposta) {
  ConfereEnvelopes(
      "BHISS", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRpsRequest", "EnviarLoteRpsResposta"},
       {O::opGerarNFSe, "GerarNfseRequest", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsRequest", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsRequest",
        "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRpsRequest", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfsePorFaixaRequest", "ConsultarNfseFaixaResposta"},
       {O::opCancelarNFSe, "CancelarNfseRequest", "CancelarNfseResposta"}});
}

TEST_F(BHISS, CabecalhoDoNamespaceAbrasf2) {
  Municipio("BHISS", "1.00");
  const std::string& Cabecalho = Provedor().PegaConfigMsgDados().DadosCabecalho;
  EXPECT_NE(Cabecalho.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos)
      << Cabecalho;
  // The data version stays 1.00 although the namespace is that of ABRASF 2.
  EXPECT_NE(Cabecalho.find("<versaoDados>1.00</versaoDados>"), std::string::npos) << Cabecalho;
}

// Three notes go in a signed "LoteRps" of the batch's number with the
// registration's digits; a fourth is "X003"; the answer's verification code.
TEST_F(BHISS, GerarNfseComLote) {
  const TNFSeEmiteResponse& R =
      Gera(3, "<GerarNfseResposta><Protocolo>P1</Protocolo><CodigoVerificacao>CV9"
              "</CodigoVerificacao>" + Nota1 + "</GerarNfseResposta>");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The request is parsed instead of compared as text, so attribute order and prefixes do not
  // affect the checks.
  const TArvoreXml Envio = TArvoreXml::Le(R.XmlEnvio);
  EXPECT_EQ(Envio.Raiz().NomeLocal(), "GerarNfseEnvio");
  EXPECT_EQ(Envio.Raiz().Namespace(), "http://www.abrasf.org.br/nfse.xsd");
  const TElementoXml Lote = Envio.Raiz().FilhoLocal("LoteRps");
  ASSERT_TRUE(Lote);
  EXPECT_EQ(Lote.Atributo("Id"), "Lote_15");
  EXPECT_EQ(Lote.Atributo("versao"), "1.00");
  EXPECT_EQ(std::string(Lote.FilhoLocal("NumeroLote").Texto()), "15");
  EXPECT_EQ(std::string(Lote.FilhoLocal("InscricaoMunicipal").Texto()), "12345");
  EXPECT_EQ(std::string(Lote.FilhoLocal("QuantidadeRps").Texto()), "3");
  EXPECT_EQ(Lote.FilhoLocal("ListaRps").Filhos("Rps").size(), 3u);
  // The signature must be a direct child of the root, beside LoteRps and not inside it.
  EXPECT_TRUE(Envio.Raiz().FilhoLocal("Signature"));
  EXPECT_EQ(R.CodigoVerificacao, "CV9");
  EXPECT_TRUE(R.Sucesso);

  // Same response object as above: the empty code also shows that CV9 from the previous call has
  // not remained. A missing code is no error.
  const TNFSeEmiteResponse& SemCodigo = Gera(1, "<GerarNfseResposta>" + Nota1 +
                                                    "</GerarNfseResposta>");
  EXPECT_EQ(SemCodigo.Erros.Count(), 0u);
  EXPECT_EQ(SemCodigo.CodigoVerificacao, "");
  EXPECT_TRUE(SemCodigo.Sucesso);

  // Four notes exceed the limit of three. The one error is X003, and the request text must be
  // empty even though the previous call had filled it.
  const TNFSeEmiteResponse& Quatro = Gera(4, "");
  ASSERT_EQ(Quatro.Erros.Count(), 1u);
  EXPECT_EQ(Quatro.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_TRUE(Quatro.XmlEnvio.empty());
}

// The NFS-e query as a paged range query to the NFS-e query service,
// unsigned; the range and services-taken kinds are "X001", nothing sent.
TEST_F(BHISS, ConsultaPorFaixa) {
  // Kinds 0 and 2 both end in the same range request; kinds 1 and 4 must be refused.
  const struct {
    int Tipo;
    bool Enviada;
  } Casos[] = {{0, true}, {2, true}, {1, false}, {4, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Tipo);
    Municipio("BHISS", "1.00");
    Provedor().PegaConfigSchemas().Validar = false;
    Responde([](O) { return std::string("<r/>"); });
    // The received list grows over the iterations, so each case compares with the count taken just
    // before its own call.
    const size_t Antes = Recebidas().size();
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = Caso.Tipo;
    R.InfConsultaNFSe().NumeroIniNFSe = "100";
    R.InfConsultaNFSe().NumeroFinNFSe = "120";
    R.InfConsultaNFSe().Pagina = 2;
    Provedor().ConsultaNFSe();
    if (!Caso.Enviada) {
      // Exactly one error also shows that those of the previous case were not carried over.
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X001");
      EXPECT_EQ(Recebidas().size(), Antes);
      continue;
    }
    EXPECT_EQ(R.XmlEnvio,
              "<ConsultarNfseFaixaEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Prestador>"
              "<Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
              "</Prestador><Faixa><NumeroNfseInicial>100</NumeroNfseInicial><NumeroNfseFinal>120"
              "</NumeroNfseFinal></Faixa><Pagina>2</Pagina></ConsultarNfseFaixaEnvio>");
    ASSERT_EQ(Recebidas().size(), Antes + 1);
    // Takes the last segment of the path, from the final slash on. Its spelling, ConsultarNFSe,
    // differs in case from the ConsultarNfse of the SOAP action below.
    EXPECT_EQ(Recebidas().back().Caminho.substr(Recebidas().back().Caminho.rfind('/')),
              "/ConsultarNFSe");
    EXPECT_EQ(Recebidas().back().SoapAction, "http://servicobhiss.teste/ConsultarNfse");
  }
}

}  // namespace TesteBHISS
}  // namespace
