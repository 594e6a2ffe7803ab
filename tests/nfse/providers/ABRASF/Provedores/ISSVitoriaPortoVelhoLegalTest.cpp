/*
 * Runs three ABRASF version 2 providers, ISSVitoria, ISSPortoVelho and ISSLegal, on one bench with
 * a shared table of operations. The envelope tests fill that table with the name each provider
 * gives the query by range. The others look at what sets a provider apart: version and amounts in
 * ISSVitoria, regime codes in ISSPortoVelho, and the authorization header in ISSLegal. Batches are
 * prepared without being sent, through a pointer to a method that the tests cannot call directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSVitoriaPortoVelhoLegal {

using O = TOperacaoNFSe;
using R = TnfseRegimeEspecialTributacao;

// PreparaEmite is not open to the tests, but a derived class may take its address through its own
// name. The pointer keeps the type of the class that declares the method, so it can be applied to
// the loaded provider; no TAcesso is ever created.
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
};

class Bancada : public TBancadaABRASF {
 protected:
  // Faixa is the request name of the query by range, the one entry that differs:
  // ConsultarNfseFaixa for ISSVitoria, ConsultarNfsePorFaixa for the other two. The root of its
  // answer is the same for all three.
  static std::vector<TCasoEnvelope> Operacoes(const std::string& Faixa) {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, Faixa, "ConsultarNfseFaixaResposta"},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

class ISSVitoria : public Bancada {};
class ISSPortoVelho : public Bancada {};
class ISSLegal : public Bancada {};

TEST_F(ISSVitoria, Envelopes) {
  ConfereEnvelopes("ISSVitoria", "2.01", "{Op}Result", Operacoes("ConsultarNfseFaixa"));
}

TEST_F(ISSVitoria, VersaoERetencoesSempre) {
  Municipio("ISSVitoria", "2.01");
  // NovaNota also puts the note in the component's list, which gives the batch prepared below its
  // content.
  const std::string Xml = Rps(NovaNota().NFSe);
  // Preparing the batch by hand needs the mode, a number and a limit, which are set here because
  // no Emite call does it.
  TNFSeEmiteResponse Lote;
  Lote.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  Lote.NumeroLote = "15";
  Lote.MaxRps = 50;
  (Provedor().*TAcesso::PreparaLote())(Lote);
  EXPECT_NE(Lote.XmlEnvio.find(" versao=\"2.01\""), std::string::npos) << Lote.XmlEnvio;
  // No amount was set on the note, so these elements must be written even when unfilled.
  for (const char* Tag : {"<ValorPis>", "<ValorCofins>", "<ValorInss>", "<ValorIr>",
                          "<ValorCsll>", "<ValorIss>"})
    EXPECT_NE(Xml.find(Tag), std::string::npos) << Tag << " " << Xml;
}

TEST_F(ISSPortoVelho, Envelopes) {
  ConfereEnvelopes("ISSPortoVelho", "2.00", "outputXML", Operacoes("ConsultarNfsePorFaixa"));
}

// Its own codes; "RegimeEspecialTributacao" left out for a regime it has no
// code for, as the schema has no empty one.
TEST_F(ISSPortoVelho, RegimeEspecialTributacao) {
  // The null cases are regimes without a code of this provider, for which the element must be
  // missing and not empty.
  const struct {
    R Regime;
    const char* Escrito;  // null: no element
  } Casos[] = {{R::retMicroempresarioIndividual, "<RegimeEspecialTributacao>7<"},
               {R::retMovimentoMensal, "<RegimeEspecialTributacao>1<"},
               {R::retMicroempresarioEmpresaPP, "<RegimeEspecialTributacao>6<"},
               {R::retMicroempresaMunicipal, nullptr},
               {R::retNenhum, nullptr}};
  Municipio("ISSPortoVelho", "2.00");
  // One note serves all the cases, so the regime is the only thing that changes between passes.
  TNotaFiscal& Nota = NovaNota();
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Regime));
    Nota.NFSe.RegimeEspecialTributacao = Caso.Regime;
    std::string Xml, Alertas;
    // Called directly because the alerts are needed as well as the XML.
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    if (Caso.Escrito)
      EXPECT_NE(Xml.find(Caso.Escrito), std::string::npos) << Xml;
    else
      EXPECT_EQ(Xml.find("RegimeEspecialTributacao"), std::string::npos) << Xml;
    // Leaving the element out must not raise the alert for a missing value either.
    EXPECT_EQ(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  }
  EXPECT_EQ(Provedor().DescreveRegimeEspecialTributacao(R::retMicroempresarioIndividual),
            "7 - Microempresário Individual (MEI)");
  EXPECT_EQ(Provedor().DescreveRegimeEspecialTributacao(R::retMicroempresaMunicipal), "");
  // Ok starts as true, so the false after "5" shows that the decoder clears it, and the true after
  // "9" that it sets it again.
  bool Ok = true;
  EXPECT_EQ(Provedor().DecodificaRegimeEspecialTributacao(Ok, "5"), R::retNenhum);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Provedor().DecodificaRegimeEspecialTributacao(Ok, "9"), R::retISSQNSociedade);
  EXPECT_TRUE(Ok);
}

TEST_F(ISSLegal, Envelopes) {
  ConfereEnvelopes("ISSLegal", "2.03", "outputXML", Operacoes("ConsultarNfsePorFaixa"));
}

// The key goes on every request, an empty one included, and never to a log.
TEST_F(ISSLegal, AutorizacaoEmTodaRequisicao) {
  // The first key holds characters that XML would escape; the header must carry them as they are.
  for (const std::string Chave : {"ch&ve<1>", ""}) {
    SCOPED_TRACE(Chave);
    Municipio("ISSLegal", "2.03");
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Chave;
    // With this setting off, the header found below cannot be put down to it.
    ASSERT_FALSE(Provedor().PegaConfigGeral().UseAuthorizationHeader);
    Responde([](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<outputXML>&lt;ConsultarLoteRpsResposta/&gt;</outputXML></s:Body></s:Envelope>";
    });
    // Drops the lines logged so far, so the search covers this call alone.
    Log.clear();
    const auto W = ServicoWeb(O::opConsultarLote);
    Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
    const TRequisicaoRecebida Recebida = Recebidas().back();
    bool Tem = false;
    for (const auto& [Nome, Valor] : Recebida.Cabecalhos)
      if (Nome == "Authorization") {
        Tem = true;
        EXPECT_EQ(Valor, Chave);
      }
    // An empty value leaves as an empty header, which the test server drops.
    EXPECT_EQ(Tem, !Chave.empty());
    EXPECT_EQ(Recebida.Corpo.find("nfse:ConsultarLoteRpsRequest") != std::string::npos, true);
    // An empty text is found at position 0 of any line, so the log can be searched only for a key
    // that is not empty.
    if (!Chave.empty()) {
      for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(Chave), std::string::npos) << Linha;
    }
  }
}

}  // namespace TesteISSVitoriaPortoVelhoLegal
}  // namespace
