/*
 * Runs the Infisc provider through the shared fixture and compares the XML it sends and reads with
 * expected text. A test first selects the city and version with Municipio, since Provedor() and C
 * answer for the latest selection. It then sets a canned answer with Responde and makes the call.
 * The RPS test goes through a whole emission and hands the signed request to the external xmlsec1
 * program; the others look at envelopes, the header, a malformed answer and the accepted versions.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class InfiscAbrasf : public TBancadaABRASF {
protected:
  // The request of a GerarNfse of the fixture note RPS 15, series A.
  std::string GerarNfse(const std::string& Versao) {
    Municipio("Infisc", Versao);
    // Schema validation is switched off, so the callers judge the generated text alone and no
    // schema decides whether the request is built.
    Provedor().PegaConfigSchemas().Validar = false;
    // RpsDasVersoes calls this twice on the same component, so the list is emptied first and the
    // request carries just the one note added below.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.IdentificacaoRps.Numero = "15";
    // An empty response element is enough here: the callers read only the request, and the result
    // of the emission is not checked.
    Responde([](TOperacaoNFSe) {
      return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<s:Body><GerarNfseResposta/></s:Body></s:Envelope>");
    });
    C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
    return C->WebService().Emite.XmlEnvio;
  }
  // Checks the signature with xmlsec1, which exits with 0 on success. With no DTD the program
  // cannot know that Id is an identifier, so --id-attr names the element that holds it; without
  // that the reference in the signature would not resolve. The signer's certificate must chain to
  // the test CA.
  void Verifica(const std::string& Xml) {
    const std::filesystem::path Arquivo = FPasta / "assinado.xml";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // xmlsec1 opens it. Binary mode keeps the bytes as they were signed.
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id",
                               "InfDeclaracaoPrestacaoServico", "--trusted-pem",
                               CertificadosTeste().CA().string(), Arquivo.string()},
                              &Saida),
              0)
        << Saida;
  }
};

}  // namespace

TEST_F(InfiscAbrasf, EnvelopesDasOperacoes) {
  const std::vector<TCasoEnvelope> Casos = {
      {TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {TOperacaoNFSe::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
       "EnviarLoteRpsSincronoResposta"},
      {TOperacaoNFSe::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSePorFaixa, "ConsultarNfseFaixa",
       "ConsultarNfseFaixaResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {TOperacaoNFSe::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {TOperacaoNFSe::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  // The order matters: 2.03 runs last and stays selected, and the first header check after the
  // loop relies on it.
  for (const char* Versao : {"2.01", "2.03"}) {
    ConfereEnvelopes("Infisc", Versao, "", Casos);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Versao);
  }
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.03\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
            "<versaoDados>2.03</versaoDados></cabecalho>");
  // Selecting 2.01 again is needed to read its header, which, unlike that of 2.03, has no
  // namespace.
  Municipio("Infisc", "2.01");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.01\"><versaoDados>2.01</versaoDados></cabecalho>");
}

TEST_F(InfiscAbrasf, RpsDasVersoes) {
  // Number 15 and series A give the identifier rps15A in 2.01 and Dec_15A in 2.03. The two flags
  // say whether the country code and the signature must appear.
  const struct {
    const char *Versao, *Id;
    bool PaisBrasileiro, Assinado;
  } Casos[] = {{"2.01", "Id=\"rps15A\"", true, false}, {"2.03", "Id=\"Dec_15A\"", false, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    const std::string Xml = GerarNfse(Caso.Versao);
    EXPECT_NE(Xml.find(Caso.Id), std::string::npos) << Xml;
    // Comparing presence with the flag covers both directions: the element must be there when the
    // flag is true and missing when it is false.
    EXPECT_EQ(Xml.find("<CodigoPais>") != std::string::npos, Caso.PaisBrasileiro) << Xml;
    EXPECT_EQ(Xml.find("<Signature") != std::string::npos, Caso.Assinado) << Xml;
    if (Caso.Assinado) Verifica(Xml);
    // 2.01 declares the envelope's namespace after validation.
    EXPECT_NE(Xml.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos) << Xml;
  }
}

TEST_F(InfiscAbrasf, RespostaDaFaixaReparada) {
  Municipio("Infisc", "2.03");
  // The answer has a second opening ConsultarNfseFaixaResposta tag where the closing one belongs,
  // so it is not well-formed XML as received.
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConsultarNfseFaixaResponse><ConsultarNfseFaixaResposta><ListaNfse><CompNfse><Nfse>"
        "<InfNfse><Numero>31</Numero></InfNfse></Nfse></CompNfse></ListaNfse>"
        "<ConsultarNfseFaixaResposta></ConsultarNfseFaixaResponse></s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSePorFaixa);
  const std::string Retorno = Chama(*W, TOperacaoNFSe::opConsultarNFSePorFaixa, "<c/>", "<m/>");
  // The match runs from the note's number to the closing tag, which shows that the tag was mended
  // and the list before it kept.
  EXPECT_NE(Retorno.find("<Numero>31</Numero></InfNfse></Nfse></CompNfse></ListaNfse>"
                         "</ConsultarNfseFaixaResposta>"),
            std::string::npos)
      << Retorno;
}

TEST_F(InfiscAbrasf, LinhasDoRegistro) {
  // Version 2.02 lies between two accepted versions and still gives no provider, so acceptance
  // does not follow a range.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"1.01", true}, {"2.01", true}, {"2.03", true}, {"2.02", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Infisc", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}
