#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteGestaoISSFuturize {

using O = TOperacaoNFSe;


struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
};

// The operations of both, the synchronous batch answered by its own element.
class Bancada202 : public TBancadaABRASF {
 protected:
  static std::vector<TCasoEnvelope> Operacoes(const std::string& RespostaSincrono) {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
          {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", RespostaSincrono},
          {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
          {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
          {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
          {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
          {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
           "ConsultarNfseServicoPrestadoResposta"},
          {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
           "ConsultarNfseServicoTomadoResposta"},
          {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
          {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

class GestaoISS : public Bancada202 {};
class Futurize : public Bancada202 {};

std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(GestaoISS, Envelopes) {
  ConfereEnvelopes("GestaoISS", "2.02", "outputXML", Operacoes("EnviarLoteRpsSincronoResposta"));
}

// "Aliquota" always for a Simples Nacional taxpayer, zero included; only
// when filled otherwise. The item code as its digits.
TEST_F(GestaoISS, AliquotaNoSimplesEItemEmDigitos) {
  const struct {
    TnfseSimNao Simples;
    double Aliquota;
    bool Escreve;
  } Casos[] = {{TnfseSimNao::snSim, 0, true},
               {TnfseSimNao::snNao, 0, false},
               {TnfseSimNao::snSim, 2, true},
               {TnfseSimNao::snNao, 2, true}};
  Municipio("GestaoISS", "2.02");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.ItemListaServico = "14.01";
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(Caso.Simples)) + " " +
                 std::to_string(Caso.Aliquota));
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<Aliquota>") != std::string::npos, Caso.Escreve) << Xml;
    EXPECT_NE(Xml.find("<ItemListaServico>1401</ItemListaServico>"), std::string::npos) << Xml;
  }
}

TEST_F(GestaoISS, RespostaEscapadaDecodificada) {
  Municipio("GestaoISS", "2.02");
  Responde([](TOperacaoNFSe) {
    return Envelope(
        "<ConsultarLoteRpsResponse><outputXML>&lt;?xml version=\"1.0\"?&gt;"
        "&lt;ConsultarLoteRpsResposta&gt;\n  &lt;Situacao&gt;4&lt;/Situacao&gt;"
        "&lt;/ConsultarLoteRpsResposta&gt;</outputXML></ConsultarLoteRpsResponse>");
  });
  const auto W = ServicoWeb(O::opConsultarLote);
  EXPECT_EQ(Chama(*W, O::opConsultarLote, "<c/>", "<m/>"),
            "<ConsultarLoteRpsResposta><Situacao>4</Situacao></ConsultarLoteRpsResposta>");
}

// The bench's escaped answers are not decoded: "outputXML" comes back whole.
TEST_F(Futurize, Envelopes) {
  std::vector<TCasoEnvelope> Casos = Operacoes("EnviarLoteRpsResposta");
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<outputXML>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" + Caso.Resposta +
                    "&gt;</outputXML>";
  ConfereEnvelopes("Futurize", "2.02", "outputXML", Casos);
}

// The synchronous batch keeps the asynchronous root.
TEST_F(Futurize, LoteSincronoComRaizAssincrona) {
  for (const TModoEnvioNFSe Modo :
       {TModoEnvioNFSe::envLoteAssincrono, TModoEnvioNFSe::envLoteSincrono}) {
    SCOPED_TRACE(static_cast<int>(Modo));
    Municipio("Futurize", "2.02");
    NovaNota();
    TNFSeEmiteResponse R;
    R.ModoEnvio = Modo;
    R.NumeroLote = "15";
    R.MaxRps = 50;
    (Provedor().*TAcesso::PreparaLote())(R);
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.XmlEnvio.rfind("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">", 0),
              0u)
        << R.XmlEnvio;
    EXPECT_EQ(R.XmlEnvio.find("EnviarLoteRpsSincronoEnvio"), std::string::npos) << R.XmlEnvio;
  }
}

// No entity decoding: an answer in CDATA is read, an escaped one outside
// CDATA stays escaped.
TEST_F(Futurize, RespostaSemDecodificacao) {
  const struct {
    const char* Saida;
    const char* Esperado;
  } Casos[] = {
      {"<![CDATA[<EnviarLoteRpsResposta><Protocolo>9</Protocolo></EnviarLoteRpsResposta>]]>",
       "<EnviarLoteRpsResposta><Protocolo>9</Protocolo></EnviarLoteRpsResposta>"},
      {"&lt;EnviarLoteRpsResposta&gt;&lt;Protocolo&gt;9&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;",
       "<outputXML>&lt;EnviarLoteRpsResposta&gt;&lt;Protocolo&gt;9&lt;/Protocolo&gt;&lt;/"
       "EnviarLoteRpsResposta&gt;</outputXML>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Saida);
    Municipio("Futurize", "2.02");
    const std::string Saida = Caso.Saida;
    Responde([&](TOperacaoNFSe) {
      return Envelope("<RecepcionarLoteRpsSincronoResponse><outputXML>" + Saida +
                      "</outputXML></RecepcionarLoteRpsSincronoResponse>");
    });
    const auto W = ServicoWeb(O::opRecepcionarSincrono);
    EXPECT_EQ(Chama(*W, O::opRecepcionarSincrono, "<c/>", "<m/>"), Caso.Esperado);
  }
}

}  // namespace TesteGestaoISSFuturize
}  // namespace
