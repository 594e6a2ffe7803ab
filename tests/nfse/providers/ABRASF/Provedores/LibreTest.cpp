/*
 * Checks the Libre provider at version 2.04: its envelopes, its reading of error answers, its
 * batch and query messages and the operations it does not offer. Some tests call the provider's
 * preparation and reading steps directly through TAcesso, filling by hand the response fields
 * those steps need. The error tests go through Emite, which sends a canned answer across the web
 * service layer and then has the provider read it into FResposta.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteLibre {

using O = TOperacaoNFSe;

// A derived class may form pointers to protected members it inherits, provided they are named
// through itself. The pointers keep the type of the class that declares the member, so they can be
// applied to Provedor(), which is no TAcesso; no object of this type is needed.
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
  static auto RetornoLote() { return &TAcesso::TrataRetornoEmite; }
  static auto PreparaConsultaLote() { return &TAcesso::PreparaConsultaLoteRps; }
};

class Libre : public TBancadaABRASF {
 protected:
  // The batch answer the web service gives for Saida, escaped in "return".
  TNFSeEmiteResponse& Emite(const std::string& Saida) {
    Municipio("Libre", "2.04");
    std::string Escapada;
    // The ampersand is escaped too, so entities already in Saida survive the single unescaping of
    // the return element. Quotes can stay as they are in element text.
    for (char Letra : Saida)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;"
                                                                              : std::string(1, Letra);
    // Escapada is captured by reference, so this answer serves only calls made before the method
    // returns.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<RecepcionarLoteRpsResponse><return>" +
             Escapada + "</return></RecepcionarLoteRpsResponse></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(O::opRecepcionar);
    // The returned text is stored first because the reading step takes its input from XmlRetorno.
    FResposta.XmlRetorno = Chama(*W, O::opRecepcionar, "", "<m/>");
    (Provedor().*TAcesso::RetornoLote())(FResposta);
    return FResposta;
  }
  // Emite returns a reference to this member, so a further call changes what an earlier reference
  // shows.
  TNFSeEmiteResponse FResposta;
};

TEST_F(Libre, Envelopes) {
  ConfereEnvelopes(
      "Libre", "2.04", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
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

// The error answer of its own becomes one message of the list, its texts
// kept whole whatever they hold.
TEST_F(Libre, RespostaDeErroComoMensagem) {
  // The second text is escaped once here and once more by Emite. It must therefore be unescaped
  // twice, by the web service layer and by the XML reader, to end as A & B < C.
  const struct {
    const char* Mensagem;  // as the answer's text
    const char* Lida;
  } Casos[] = {{"Lote invalido", "Lote invalido"},
               {"A &amp; B &lt; C", "A & B < C"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mensagem);
    // Both cases share FResposta, so it is emptied to make the count of one below concern the
    // current answer alone.
    FResposta.Limpa();
    const TNFSeEmiteResponse& R =
        Emite(std::string("<ErroWebServiceResposta><CodigoErro>E12</CodigoErro><MensagemErro>") +
              Caso.Mensagem +
              "</MensagemErro><ListaMensagemRetorno></ListaMensagemRetorno>"
              "</ErroWebServiceResposta>");
    ASSERT_EQ(R.Erros.Count(), 1u) << R.XmlRetorno;
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E12");
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Lida);
    // The answer has no correction, which must read as empty text.
    EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "");
  }
}

// With a list of messages the family reads the answer as it is.
TEST_F(Libre, CodigoErroComListaLidaPelaFamilia) {
  const TNFSeEmiteResponse& R = Emite(
      "<EnviarLoteRpsResposta><CodigoErro>E1</CodigoErro><ListaMensagemRetorno><MensagemRetorno>"
      "<Codigo>E160</Codigo><Mensagem>Prestador</Mensagem><Correcao>C</Correcao>"
      "</MensagemRetorno></ListaMensagemRetorno></EnviarLoteRpsResposta>");
  // The outer code E1 adds no message of its own when the list is filled: only E160 is counted.
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E160");
  EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "C");
}

// No Id on the batch or the RPS, no version on the batch, the provider in
// the batch and in its query.
TEST_F(Libre, LoteSemIdNemVersaoComPrestador) {
  Municipio("Libre", "2.04");
  NovaNota();
  TNFSeEmiteResponse R;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  R.MaxRps = 50;
  (Provedor().*TAcesso::PreparaLote())(R);
  // The text after the check is evaluated only on failure, when the count is not zero and item 0
  // exists.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // LoteRps closes its tag at once, which excludes attributes on the batch, the version included,
  // and the provider must follow the batch number directly.
  EXPECT_NE(R.XmlEnvio.find("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><LoteRps><NumeroLote>15</NumeroLote><Prestador>"),
            std::string::npos)
      << R.XmlEnvio;
  // The leading space limits the search to an attribute with exactly this name; both spellings are
  // searched because XML names are case-sensitive.
  EXPECT_EQ(R.XmlEnvio.find(" Id="), std::string::npos) << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find(" id="), std::string::npos) << R.XmlEnvio;
  TNFSeConsultaLoteRpsResponse Q;
  Q.Protocolo = "99";
  (Provedor().*TAcesso::PreparaConsultaLote())(Q);
  EXPECT_NE(Q.XmlEnvio.find("<Prestador>"), std::string::npos) << Q.XmlEnvio;
}

TEST_F(Libre, SemLoteSincronoNemGerarNfse) {
  Municipio("Libre", "2.04");
  // Asking for the service object is enough to throw, before any message exists.
  for (const O Servico : {O::opRecepcionarSincrono, O::opGerarNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    EXPECT_THROW(ServicoWeb(Servico), std::exception);
  }
}

}  // namespace TesteLibre
}  // namespace
