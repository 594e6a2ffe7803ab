/*
 * Checks the DSF provider in versions 1.00, 2.00 and 2.03, mainly how namespace declarations are
 * rewritten and how that interacts with signing. Some tests drive a full emission through C->Emite
 * and inspect the recorded request, while others call a preparation and a signing step directly on
 * a response object. Signatures are verified by running the external xmlsec1 program on a file in
 * the bench's folder. Municipio comes before the steps because it selects the provider, and
 * preparing comes before signing because the signing step works on the prepared XML.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteDSF {

class DSF : public TBancadaABRASF {};

// Gives the test the provider's request steps.
struct TAcessoDSF : TVEZuNFSeXProvider {
  // Pointers to protected steps must be named through the derived struct. They are used in pairs
  // on one response object, Prepara first and then Assina.
  static auto PreparaLote() { return &TAcessoDSF::PreparaEmite; }
  static auto AssinaLote() { return &TAcessoDSF::AssinaEmite; }
  static auto PreparaConsulta() { return &TAcessoDSF::PreparaConsultaLoteRps; }
  static auto AssinaConsulta() { return &TAcessoDSF::AssinaConsultaLoteRps; }
};

const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

// Corpo is inserted as it is, so the caller must pass well-formed XML or text already escaped.
std::string EnvelopeResposta(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(DSF, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.00", true}, {"2.03", true}, {"2.01", false}, {"2.02", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("DSF", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(DSF, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // In 1.00 the operation names carry a "V3" suffix that the answer names lack.
  ConfereEnvelopes(
      "DSF", "1.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"}});
  // Versions 2.00 and 2.03 share one table; the suffix is gone and the range query is called
  // "ConsultarNfseFaixa".
  for (const char* Versao : {"2.00", "2.03"})
    ConfereEnvelopes(
        "DSF", Versao, "",
        {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
         {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
         {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
         {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
         {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
         {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
         {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"},
         {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
          "ConsultarNfseServicoTomadoResposta"},
         {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
         {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// The 1.x batch is sent with the single-slash namespace in "arg1", the
// header unchanged in "arg0" and the envelope's declaration as published.
TEST_F(DSF, Lote100ComNamespaceDeUmaBarra) {
  Municipio("DSF", "1.00");
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  // The reply is escaped inside "return", so reading "P1" below also proves that it was decoded
  // before parsing.
  Responde([](TOperacaoNFSe) {
    return EnvelopeResposta(
        "<r><return>&lt;EnviarLoteRpsResposta&gt;&lt;Protocolo&gt;P1&lt;/Protocolo&gt;"
        "&lt;/EnviarLoteRpsResposta&gt;</return></r>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  // Emite leaves its outcome in the shared WebService object, which is where the test reads errors
  // and protocol.
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "P1");
  const std::string Corpo = Recebidas().back().Corpo;
  const std::string UmaBarra = "http:/www.abrasf.org.br/nfse.xsd";
  // The text is matched as one unbroken piece, which fixes the order of "arg0" and "arg1", their
  // CDATA sections and the one-slash namespace in both.
  EXPECT_NE(Corpo.find("<nfse:RecepcionarLoteRpsV3><arg0><![CDATA[<ns2:cabecalho versao=\"3\" "
                       "xmlns:ns2=\"" + UmaBarra + "\"><versaoDados>3</versaoDados>"
                       "</ns2:cabecalho>]]></arg0><arg1><![CDATA[<EnviarLoteRpsEnvio xmlns=\"" +
                       UmaBarra + "\"><LoteRps"),
            std::string::npos)
      << Corpo;
  // The search starts at "arg1" because the envelope's own declaration, checked next, uses the
  // two-slash form and would be found if the whole body were searched.
  const size_t Arg1 = Corpo.find("<arg1>");
  EXPECT_EQ(Corpo.find(Abrasf2, Arg1), std::string::npos) << Corpo;
  EXPECT_NE(Corpo.find("xmlns:nfse=\"" + Abrasf2 + "\""), std::string::npos) << Corpo;
}

TEST_F(DSF, PrimeiraDeclaracaoRemovida) {
  Municipio("DSF", "2.00");
  // Root and child carry the same declaration. Just the first occurrence goes, so <a> loses it
  // while <b> keeps its own.
  const std::string Validado = "<a xmlns=\"" + Abrasf2 + "\"><b xmlns=\"" + Abrasf2 + "\"/></a>";
  EXPECT_EQ(AplicaReescritas(Provedor().Perfil()->Reescritas, TOperacaoNFSe::opConsultarLote,
                             false, Validado),
            "<a><b xmlns=\"" + Abrasf2 + "\"/></a>");
}

TEST_F(DSF, RespostaDecodificada) {
  // Escaped angle brackets turn into real markup, so "&lt;b/&gt;" becomes the element <b/>.
  // "&amp;" stays escaped, since a bare ampersand would make the result malformed XML.
  const struct {
    const char *Resposta, *Lido;
  } Casos[] = {{"<EnviarLoteRpsResposta><M>&lt;b/&gt;</M></EnviarLoteRpsResposta>",
                "<EnviarLoteRpsResposta><M><b/></M></EnviarLoteRpsResposta>"},
               {"<EnviarLoteRpsResposta><M>x &amp; y</M></EnviarLoteRpsResposta>",
                "<EnviarLoteRpsResposta><M>x &amp; y</M></EnviarLoteRpsResposta>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Resposta);
    Municipio("DSF", "2.00");
    const std::string Resposta = Caso.Resposta;
    // Capturing by reference works because Resposta outlives the Chama call made in the same pass.
    Responde([&](TOperacaoNFSe) { return EnvelopeResposta(Resposta); });
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>"), Caso.Lido);
  }
}

// The signed 2.00 batch verifies, and what is sent is that text without the
// first declaration, its signatures (the RPS's and the batch's) made anew
// over it, so that both verify as sent.
TEST_F(DSF, Lote200AssinadoEEnviadoSemDeclaracao) {
  Municipio("DSF", "2.00");
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  // This separate object holds the signed batch before any rewriting. The later C->Emite fills the
  // shared response with the text actually sent.
  TNFSeEmiteResponse Assinado;
  Assinado.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  Assinado.NumeroLote = "1";
  Assinado.MaxRps = 50;
  (Provedor().*TAcessoDSF::PreparaLote())(Assinado);
  (Provedor().*TAcessoDSF::AssinaLote())(Assinado);
  ASSERT_EQ(Assinado.Erros.Count(), 0u) << Assinado.Erros.PegaItem(0).Descricao;
  const std::filesystem::path Arquivo = FPasta / "lote.xml";
  // A signature covers exact content, hence binary mode. The temporary stream closes at the end of
  // the statement, so the file is complete before xmlsec1 opens it.
  std::ofstream(Arquivo, std::ios::binary) << Assinado.XmlEnvio;
  std::string Saida;
  // The --id-attr option tells xmlsec1 that Id on LoteRps is an identifier, without which the
  // signature's reference could not be resolved. The XPath takes the last Signature, the batch's.
  // Exit code 0 means it verified.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "LoteRps",
                             "--node-xpath", "(//*[local-name()='Signature'])[last()]",
                             "--trusted-pem", CertificadosTeste().CA().string(),
                             Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  Responde([](TOperacaoNFSe) {
    return EnvelopeResposta("<EnviarLoteRpsResposta><Protocolo>P1</Protocolo>"
                            "</EnviarLoteRpsResposta>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  ASSERT_EQ(C->WebService().Emite.Erros.Count(), 0u)
      << C->WebService().Emite.Erros.PegaItem(0).Descricao;
  const std::string& Enviado = C->WebService().Emite.XmlEnvio;
  EXPECT_EQ(Enviado.find(Abrasf2), std::string::npos) << Enviado;
  // The recorded body must hold exactly the text kept in XmlEnvio, so verifying Enviado below
  // verifies what went over the wire.
  EXPECT_NE(Recebidas().back().Corpo.find("<nfse:RecepcionarLoteRps>" + Enviado +
                                          "</nfse:RecepcionarLoteRps>"),
            std::string::npos)
      << Recebidas().back().Corpo;
  // Overwrites the earlier file. The numbers 1 and 2 are positions in document order, the RPS
  // signature coming before the batch's, so InfDeclaracaoPrestacaoServico must now be declared as
  // an Id holder too.
  std::ofstream(Arquivo, std::ios::binary) << Enviado;
  for (const char* N : {"1", "2"})
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "LoteRps",
                               "--id-attr:Id", "InfDeclaracaoPrestacaoServico", "--node-xpath",
                               std::string("(//*[local-name()='Signature'])[") + N + "]",
                               "--trusted-pem", CertificadosTeste().CA().string(),
                               Arquivo.string()},
                              &Saida),
              0)
        << N << ": " << Saida;
}

TEST_F(DSF, ConsultaDa203AssinadaSemNamespace) {
  Municipio("DSF", "2.03");
  TNFSeConsultaLoteRpsResponse R;
  R.Protocolo = "99";
  R.NumeroLote = "15";
  (Provedor().*TAcessoDSF::PreparaConsulta())(R);
  (Provedor().*TAcessoDSF::AssinaConsulta())(R);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The ">" right after the name requires a root without any attribute, so no declaration can sit
  // there.
  EXPECT_EQ(R.XmlEnvio.rfind("<ConsultarLoteRpsEnvio>", 0), 0u) << R.XmlEnvio;
  // The signature keeps its own XML-DSig namespace; the ABRASF one is what must be absent, already
  // at the end of the signing step.
  EXPECT_NE(R.XmlEnvio.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find(Abrasf2), std::string::npos) << R.XmlEnvio;
}

}  // namespace TesteDSF
}  // namespace
