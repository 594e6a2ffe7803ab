/*
 * Checks the SafeWeb provider: its versions, envelopes, declared features and signing flags, the
 * header it builds for each request, the services it refuses and the RPS it writes. Tests select
 * the provider with Municipio before reading its configuration or sending anything. For the
 * header, the expected text is built locally, escaped by Escapado and compared with what
 * CabecalhoRecebido cuts from the last body the fake server received.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

// Adds to the common bench a way to read the header still escaped, so a test can check the exact
// number of escaping passes.
class SafeWeb : public TBancadaABRASF {
protected:
  // The header of the request the fake received last, as it travelled.
  std::string CabecalhoRecebido() const {
    // At least one request must have been received before this call. The 11 below is the length of
    // the opening tag; a body without the tags gives an empty string.
    const std::string Corpo = Recebidas().back().Corpo;
    const size_t Inicio = Corpo.find("<cabecalho>"), Fim = Corpo.find("</cabecalho>");
    if (Inicio == std::string::npos || Fim == std::string::npos) return {};
    return Corpo.substr(Inicio + 11, Fim - Inicio - 11);
  }
};

// Works in a single pass over the input, so the ampersands it writes are not escaped again. One
// that is already there is: "A&amp;B" becomes "A&amp;amp;B". Quotes stay as they are.
std::string Escapado(const std::string& Texto) {
  std::string R;
  for (char Letra : Texto)
    R += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;" : std::string(1, Letra);
  return R;
}

}  // namespace

TEST_F(SafeWeb, LinhasDoRegistro) {
  for (const char* Versao : {"2.00", "1.00", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("SafeWeb", Versao);
    EXPECT_NE(C->Provider(), nullptr);
  }
}

TEST_F(SafeWeb, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // In the answer the wrapper's name depends on the operation, for example ConsultarLoteRpsResult,
  // unlike a fixed name shared by all of them. Synchronous batches and GerarNfse are absent
  // because the provider refuses them, as tested further down.
  ConfereEnvelopes(
      "SafeWeb", "2.00", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(SafeWeb, ConfiguracaoDoProvedor) {
  Municipio("SafeWeb", "2.00");
  const TConfigGeral& G = Provedor().PegaConfigGeral();
  // The sending mode has to agree with the services declared below: the asynchronous batch is the
  // one way of sending that is enabled.
  EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
  EXPECT_TRUE(G.Autenticacao.RequerLogin);
  const TVEZuNFSeXServicosDispobilizados& S = G.ServicosDisponibilizados;
  EXPECT_TRUE(S.EnviarLoteAssincrono);
  EXPECT_FALSE(S.EnviarLoteSincrono);
  EXPECT_FALSE(S.EnviarUnitario);
  EXPECT_FALSE(S.ConsultarServicoPrestado);
  EXPECT_FALSE(S.ConsultarServicoTomado);
  EXPECT_TRUE(S.ConsultarRps && S.ConsultarLote && S.ConsultarFaixaNfse && S.CancelarNfse &&
              S.SubstituirNfse);
  // One expression covers the five signing flags, so a failure here means that at least one of
  // them is off.
  const TConfigAssinar& A = Provedor().PegaConfigAssinar();
  EXPECT_TRUE(A.Rps && A.LoteRps && A.CancelarNFSe && A.RpsGerarNFSe && A.RpsSubstituirNFSe);
}

// The header follows the environment, user and municipality in force at
// each request, on the same provider object.
TEST_F(SafeWeb, CabecalhoDeCadaRequisicao) {
  Municipio("SafeWeb", "2.00", true);
  Provedor().PegaConfigSchemas().Validar = false;
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.Geral().Emitente.WSUser = "11222333000181";
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConsultarLoteRpsResponse><ConsultarLoteRpsResult>&lt;ConsultarLoteRpsResposta&gt;"
        "&lt;Situacao&gt;2&lt;/Situacao&gt;&lt;/ConsultarLoteRpsResposta&gt;"
        "</ConsultarLoteRpsResult></ConsultarLoteRpsResponse></s:Body></s:Envelope>");
  });
  const std::string Codigo = std::to_string(Conf.Geral().CodigoMunicipio());
  // Builds the whole header and then escapes it, because it travels as text. The Cnpj argument
  // must therefore already be valid XML content, with its own characters escaped once.
  const auto Cabecalho = [&](const char* Ambiente, const std::string& Cnpj) {
    return Escapado("<CabecalhoEnvio versao=\"2\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                    "<versaoDados>2</versaoDados><TpAmb>" + std::string(Ambiente) +
                    "</TpAmb><Cnpj>" + Cnpj + "</Cnpj><CodigoIbge>" + Codigo +
                    "</CodigoIbge></CabecalhoEnvio>");
  };
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_FALSE(Recebidas().empty());
  EXPECT_EQ(CabecalhoRecebido(), Cabecalho("2", "11222333000181"));

  // Environment and user change with no new Municipio call, so the provider object stays the same;
  // a header kept from the first request would still show environment 2 and the old user.
  Conf.WebServices().Ambiente = taProducao;
  Conf.Geral().Emitente.WSUser = "A&B";
  // Set again so the second query starts from the same input, whatever the first one did to the
  // response object.
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // The user "A&B" is escaped twice: as element content it is "A&amp;B", and as part of the header
  // text it travels as "A&amp;amp;B".
  EXPECT_EQ(CabecalhoRecebido(), Cabecalho("1", "A&amp;B"));
}

TEST_F(SafeWeb, SemLoteSincronoNemGerarNfse) {
  Municipio("SafeWeb", "2.00");
  for (const TOperacaoNFSe Servico :
       {TOperacaoNFSe::opRecepcionarSincrono, TOperacaoNFSe::opGerarNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    try {
      // The refusal must come when the service object is created, before any message is built. If
      // creation succeeds, the next line records a failure, since otherwise the test would pass
      // without an exception.
      ServicoWeb(Servico);
      ADD_FAILURE() << "criou o serviço";
    } catch (const EVEZuNFSeException& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

TEST_F(SafeWeb, IdentificadoresDoRps) {
  Municipio("SafeWeb", "2.00");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.IdentificacaoRps.Numero = "A-12";
  Nota.NFSe.IdentificacaoRps.Serie = "1";
  const std::string Xml = Rps(Nota.NFSe);
  // The number's digits and the series form the Id, "A-12" and "1" giving rps121, with no type
  // code after them. The declaration below must carry no Id at all.
  EXPECT_NE(Xml.find("<Rps Id=\"rps121\">"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<DataEmissao>2024-03-15T10:20:30</DataEmissao>"), std::string::npos) << Xml;
  // The issue date keeps its day and time, while the competence is written as the first day of the
  // month at midnight.
  EXPECT_NE(Xml.find("<Competencia>2024-03-01T00:00:00</Competencia>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>0.00</Aliquota>"), std::string::npos) << Xml;
}
