/*
 * Checks which versions of the Abaco provider exist, the envelopes of each, the namespaces and
 * identifiers of a generated batch, and the services that 2.04 refuses to create. Lote does the
 * shared work: it rebuilds the provider for a version, generates a batch from one note without
 * sending it, and returns the request text. Tests that need no batch select the municipality
 * themselves and render a single RPS or ask for a web service directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteAbaco {

class Abaco : public TBancadaABRASF {
protected:
  // The batch of one fixture note, unvalidated.
  std::string Lote(const std::string& Versao, const std::string& Identificador = "id") {
    // Notes left by an earlier call would join the batch, so the list is emptied before the new
    // note is added.
    C->NotasFiscais().Clear();
    Municipio("Abaco", Versao);
    Provedor().PegaConfigSchemas().Validar = false;
    // Set after Municipio, on the provider just selected. An empty value makes the id attribute of
    // the batch disappear, as LoteSemIdentificador checks.
    Provedor().PegaConfigGeral().Identificador = Identificador;
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.IdentificacaoRps.Numero = "12-3";
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.NumeroLote = "15";
    C->ProvedorSelecionado().GeraLote();
    // The description is streamed only when the comparison fails, that is, when item 0 exists.
    EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    return R.XmlEnvio;
  }
};

// Compared as a whole string for both 1.00 and 1.01, so a change in attribute order or spacing
// would fail the test too.
const std::string Cabecalho =
    "<cabecalho versao=\"201001\" xmlns=\"http://abaco.teste/\"><versaoDados>V2010</versaoDados>"
    "</cabecalho>";

TEST_F(Abaco, LinhasDoRegistro) {
  // Version 2.02 lies between versions that exist, yet selecting it must leave no provider instead
  // of falling back to a neighbour.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"1.01", true}, {"2.04", true}, {"2.02", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Abaco", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(Abaco, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // Both 1.x versions share one table of actions and answers. In 2.04 the actions gain the A24_
  // prefix, the status query is gone, and the plain NFS-e query gives way to the range,
  // services-provided and services-taken queries.
  for (const char* Versao : {"1.00", "1.01"})
    ConfereEnvelopes(
        "Abaco", Versao, "Outputxml",
        {{O::opRecepcionar, "RecepcionarLoteRPS.Execute", "EnviarLoteRpsResposta"},
         {O::opConsultarLote, "ConsultarLoteRps.Execute", "ConsultarLoteRpsResposta"},
         {O::opConsultarSituacao, "ConsultarSituacaoLoteRps.Execute",
          "ConsultarSituacaoLoteRpsResposta"},
         {O::opConsultarNFSeRps, "ConsultarNfsePorRps.Execute", "ConsultarNfseRpsResposta"},
         {O::opConsultarNFSe, "ConsultarNfse.Execute", "ConsultarNfseResposta"},
         {O::opCancelarNFSe, "CancelarNfse.Execute", "CancelarNfseResposta"}});
  ConfereEnvelopes(
      "Abaco", "2.04", "Outputxml",
      {{O::opRecepcionar, "A24_RecepcionarLoteRPS.Execute", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "A24_ConsultarLoteRps.Execute", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "A24_ConsultarNfsePorFaixa.Execute",
        "ConsultarNfsePorFaixaResposta"},
       {O::opConsultarNFSeRps, "A24_ConsultarNfsePorRps.Execute", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "A24_ConsultarNfseServicoPrestado.Execute",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "A24_ConsultarNfseServicoTomado.Execute",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "A24_CancelarNfse.Execute", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "A24_SubstituirNfse.Execute", "SubstituirNfseResposta"}});
}

// 1.01 is 1.00 without message namespaces; both headers declare Abaco's.
TEST_F(Abaco, NamespacesDasVersoes1) {
  const struct {
    const char* Versao;
    bool ComNamespace;
  } Casos[] = {{"1.00", true}, {"1.01", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    const std::string Xml = Lote(Caso.Versao);
    EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho, Cabecalho);
    // The batch number 15 set in Lote becomes the id L15. Matching at position 0 also fixes that
    // nothing precedes the root.
    EXPECT_EQ(Xml.rfind(Caso.ComNamespace
                            ? "<EnviarLoteRpsEnvio xmlns=\"http://abaco.teste/\"><LoteRps id=\"L15\">"
                            : "<EnviarLoteRpsEnvio><LoteRps id=\"L15\">",
                        0),
              0u)
        << Xml;
    // The search covers the rest of the message as well as the root, so for 1.01 the namespace
    // must not turn up on an inner element either.
    EXPECT_EQ(Xml.find("xmlns=\"http://abaco.teste/\"", 1) != std::string::npos,
              Caso.ComNamespace)
        << Xml;
    // Lote sets the number 12-3; the id keeps its digits, 123, followed by the letter A.
    EXPECT_NE(Xml.find("<InfRps id=\"123A\">"), std::string::npos) << Xml;
  }
}

TEST_F(Abaco, LoteSemIdentificador) {
  const std::string Xml = Lote("1.00", "");
  // With no identifier name the element is written bare, and the value L15 must not survive under
  // another attribute.
  EXPECT_NE(Xml.find("<LoteRps>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("\"L15\""), std::string::npos) << Xml;
}

TEST_F(Abaco, Versao204) {
  Municipio("Abaco", "2.04");
  TNotaFiscal& Nota = NovaNota();
  // The taker has a country code set, yet the RPS must leave it out; the same city code makes
  // Betha 2.02 write it.
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("<CodigoPais>1058"), std::string::npos) << Xml;
  for (const TOperacaoNFSe Servico :
       {TOperacaoNFSe::opRecepcionarSincrono, TOperacaoNFSe::opGerarNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    // Creating the service must already throw, before any message is sent. Reaching ADD_FAILURE
    // means it did not, and the message text is compared exactly.
    try {
      ServicoWeb(Servico);
      ADD_FAILURE() << "serviço criado";
    } catch (const EVEZuNFSeException& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

}  // namespace TesteAbaco
}  // namespace
