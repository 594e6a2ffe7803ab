/*
 * Checks three ABRASF providers on a shared test bench: a test selects a city setup, builds a note
 * or calls a service, and compares the XML written or the request recorded. Envelope tests hand
 * the bench a table of operation, request name and answer name. The other tests pin what sets a
 * provider apart, such as action names per environment, text escaping, or fields left out. The
 * city has to be set before a note is rendered or a service is requested, because both depend on
 * the provider it selects.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSistemas4RSisPMJPSintese {

using O = TOperacaoNFSe;

// Three empty fixtures over one bench, so that each provider gets its own suite name while the
// helpers stay shared.
class Sistemas4R : public TBancadaABRASF {};
class SisPMJP : public TBancadaABRASF {};
class Sintese : public TBancadaABRASF {};

using R = TnfseRegimeEspecialTributacao;

// Only four operations are listed; the remaining six are expected to throw in
// SeisServicosNaoImplementados, so an operation gained here has to leave that list.
TEST_F(Sistemas4R, Envelopes) {
  ConfereEnvelopes(
      "Sistemas4R", "2.00", "Resposta",
      {{O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono.Execute",
        "EnviarLoteRpsSincronoResposta"},
       {O::opConsultarLote, "ConsultarLoteRps.Execute", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps.Execute", "ConsultarNfseRpsResposta"},
       {O::opCancelarNFSe, "CancelarNfse.Execute", "CancelarNfseResposta"}});
}

TEST_F(Sistemas4R, NomesEAcoesPorAmbiente) {
  // Two things vary independently. The environment adds "h" to the element and "H" to the action,
  // while the service picks the namespace and the action's separator: cancelling in homologation
  // gives "hCancelarNfse.Execute" with "Abrasf2action/AHCANCELARNFSE.Execute", but the batch query
  // has no slash after "AbrasfNFSeaction".
  const struct {
    bool Homologacao;
    O Servico;
    std::string Elemento, Acao;
  } Casos[] = {
      {true, O::opCancelarNFSe, "<hCancelarNfse.Execute xmlns=\"Abrasf2\">",
       "Abrasf2action/AHCANCELARNFSE.Execute"},
      {false, O::opCancelarNFSe, "<CancelarNfse.Execute xmlns=\"Abrasf2\">",
       "Abrasf2action/ACANCELARNFSE.Execute"},
      {true, O::opConsultarLote, "<hConsultarLoteRps.Execute xmlns=\"AbrasfNFSe\">",
       "AbrasfNFSeactionAHCONSULTARLOTERPS.Execute"},
      {false, O::opConsultarLote, "<ConsultarLoteRps.Execute xmlns=\"AbrasfNFSe\">",
       "AbrasfNFSeactionACONSULTARLOTERPS.Execute"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Acao);
    Municipio("Sistemas4R", "2.00", Caso.Homologacao);
    // The answer is a bare envelope because this test looks only at the request that went out.
    Responde([](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r/>"
             "</s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    Chama(*W, Caso.Servico, "<c/>", "<m/>");
    const TRequisicaoRecebida Pedido = Recebidas().back();
    EXPECT_EQ(Pedido.SoapAction, Caso.Acao);
    // The element must follow the Body tag directly, and the message "<m/>" must sit inside
    // "Entrada" as escaped text, not as child XML.
    EXPECT_NE(Pedido.Corpo.find("<soapenv:Body>" + Caso.Elemento + "<Entrada>&lt;m/&gt;</Entrada>"),
              std::string::npos)
        << Pedido.Corpo;
    // The header argument "<c/>" has to be dropped: this service takes the message alone.
    EXPECT_EQ(Pedido.Corpo.find("&lt;c/&gt;"), std::string::npos) << Pedido.Corpo;
  }
}

TEST_F(Sistemas4R, SeisServicosNaoImplementados) {
  Municipio("Sistemas4R", "2.00");
  for (const O Servico : {O::opRecepcionar, O::opGerarNFSe, O::opConsultarNFSePorFaixa,
                          O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado,
                          O::opSubstituirNFSe})
    EXPECT_THROW(ServicoWeb(Servico), std::exception) << static_cast<int>(Servico);
}

TEST_F(Sistemas4R, Rps) {
  Municipio("Sistemas4R", "2.00");
  TNotaFiscal& Nota = NovaNota();
  // The semicolon is the line separator under test; the expected "Discriminacao" below shows what
  // becomes of it.
  Nota.NFSe.Servico.Discriminacao = "Linha 1;Linha 2";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Rps Id=\"Rps_123A\">"), std::string::npos) << Xml;
  // The dates as the schema's xsd:date.
  EXPECT_NE(Xml.find("<DataEmissao>2024-03-15</DataEmissao>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Competencia>2024-03-01</Competencia>"), std::string::npos) << Xml;
  // The break is escaped twice: ";" turns into "<br>", then "&lt;br&gt;", and the "&" of that is
  // escaped again to "&amp;lt;br&amp;gt;". One XML parse therefore yields "&lt;br&gt;" as text,
  // not a tag.
  EXPECT_NE(Xml.find("<Discriminacao>Linha 1&amp;lt;br&amp;gt;Linha 2</Discriminacao>"),
            std::string::npos)
      << Xml;
}

TEST_F(SisPMJP, Envelopes) {
  ConfereEnvelopes(
      "SisPMJP", "2.02", "outputXML",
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

// "ValorIss" by the note's Simples Nacional option and regime, note by note.
TEST_F(SisPMJP, ValorIssPeloRegime) {
  // A Simples Nacional note never writes the field here, whatever its regime. Without it, the two
  // small-company regimes write it and "retEstimativa" does not. The last row repeats an earlier
  // one right after an omission, which proves that no state carries over from note to note.
  const struct {
    TnfseSimNao Simples;
    R Regime;
    bool Escreve;
  } Casos[] = {{TnfseSimNao::snSim, R::retMicroempresaMunicipal, false},
               {TnfseSimNao::snSim, R::retNenhum, false},
               {TnfseSimNao::snNao, R::retMicroempresaMunicipal, true},
               {TnfseSimNao::snNao, R::retMicroempresarioEmpresaPP, true},
               {TnfseSimNao::snNao, R::retEstimativa, false},
               {TnfseSimNao::snNao, R::retMicroempresaMunicipal, true}};
  Municipio("SisPMJP", "2.02");
  TNotaFiscal& Nota = NovaNota();
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Regime));
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.RegimeEspecialTributacao = Caso.Regime;
    // The amounts run against the expected result: 5 where the field must be missing and 0 where
    // it must appear as "0.00". This shows that option and regime decide, not the amount.
    Nota.NFSe.Servico.Valores.ValorIss = Caso.Simples == TnfseSimNao::snSim ? 5 : 0;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ValorIss>") != std::string::npos, Caso.Escreve) << Xml;
    if (Caso.Escreve) {
      EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
    }
  }
  // The note still holds the last row's values; the item code is expected as digits only, without
  // a dot.
  EXPECT_NE(Rps(Nota.NFSe).find("<ItemListaServico>101</ItemListaServico>"), std::string::npos);
}

TEST_F(Sintese, Envelopes) {
  // The role's address is filled in before the envelopes are checked, since the setup made inside
  // that call needs it.
  ValoresPapeis["Sintese"] = "http://sintese.teste";
  ConfereEnvelopes(
      "Sintese", "2.04", "outputXML",
      {{O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfseEnvio", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"}});
}

TEST_F(Sintese, TomadorServicoSemCodigoPais) {
  Municipio("Sintese", "2.04");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  // A country code is given on purpose, so that its absence from the XML comes from the provider
  // and not from an empty field.
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  // This check carries the next one: if the taker element were missing, the search would start at
  // npos, find nothing, and the absence of "CodigoPais" would pass for the wrong reason.
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  const size_t Tomador = Xml.find("<TomadorServico>");
  EXPECT_EQ(Xml.find("CodigoPais", Tomador), std::string::npos) << Xml;
}

}  // namespace TesteSistemas4RSisPMJPSintese
}  // namespace
