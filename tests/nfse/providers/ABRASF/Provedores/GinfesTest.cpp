#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/Ginfes.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteGinfes {

class Ginfes : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["EsquemaGinfes"] = "http://esquemaginfes.teste";
  }
};

// Gives the test the provider's cancellation preparation.
struct TAcessoGinfes : TVEZuNFSeProviderGinfes {
  static auto Prepara() { return &TAcessoGinfes::PreparaCancelaNFSe; }
};

const char* const Base = "http://esquemaginfes.teste";

TEST_F(Ginfes, QualquerVersao) {
  for (const char* Versao : {"1.00", "2.02"}) {
    SCOPED_TRACE(Versao);
    Municipio("Ginfes", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderGinfes*>(C->Provider()), nullptr);
  }
}

TEST_F(Ginfes, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "Ginfes", "1.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"}});
}

TEST_F(Ginfes, NamespaceDoServicoPorAmbiente) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("Ginfes", "1.00", Homologacao);
    Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>");
    EXPECT_NE(Recebidas().back().Corpo.find("<ns1:RecepcionarLoteRpsV3 xmlns:ns1=\"" +
                                            ValorPapel("ServicoGinfes", Homologacao) + "\">"),
              std::string::npos);
  }
}

TEST_F(Ginfes, CabecalhoENamespacesDoEsquema) {
  Municipio("Ginfes", "1.00");
  const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
  EXPECT_EQ(M.DadosCabecalho, std::string("<ns2:cabecalho versao=\"3\" xmlns:ns2=\"") + Base +
                                  "/cabecalho_v03.xsd\"><versaoDados>3</versaoDados>"
                                  "</ns2:cabecalho>");
  EXPECT_EQ(M.XmlRps.xmlns, std::string(Base) + "/tipos_v03.xsd");
  EXPECT_EQ(M.LoteRps.xmlns, std::string(Base) + "/servico_enviar_lote_rps_envio_v03.xsd");
}

TEST_F(Ginfes, Cancelamento) {
  const struct {
    const char* Codigo;
    const char* Enviado;  // empty: refused with X109
  } Casos[] = {{"2", "0002"}, {"x", "0001"}, {"", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    Municipio("Ginfes", "1.00");
    auto& P = dynamic_cast<TVEZuNFSeProviderGinfes&>(Provedor());
    TNFSeCancelaNFSeResponse Resposta;
    Resposta.InfCancelamento().NumeroNFSe = "77";
    Resposta.InfCancelamento().CodigoCancelamento = Caso.Codigo;
    (P.*TAcessoGinfes::Prepara())(Resposta);
    EXPECT_EQ(P.PegaConfigMsgDados().Prefixo, "ns3");
    EXPECT_EQ(P.PegaConfigMsgDados().PrefixoTS, "ns4");
    if (*Caso.Enviado == 0) {
      ASSERT_EQ(Resposta.Erros.Count(), 1u);
      EXPECT_EQ(Resposta.Erros.PegaItem(0).Codigo, "X109");
      EXPECT_EQ(Resposta.XmlEnvio, "");
      continue;
    }
    EXPECT_EQ(Resposta.Erros.Count(), 0u);
    EXPECT_EQ(Resposta.XmlEnvio,
              std::string("<CancelarNfseEnvio xmlns=\"") + Base +
                  "/servico_cancelar_nfse_envio_v03.xsd\" xmlns:xsd=\"http://www.w3.org/2001/"
                  "XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Pedido "
                  "xmlns=\"\"><InfPedidoCancelamento xmlns=\"" + Base +
                  "/tipos_v03.xsd\"><IdentificacaoNfse><Numero>77</Numero><Cnpj>11222333000181"
                  "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>" +
                  Provedor().PegaConfigGeral().CodIBGE + "</CodigoMunicipio></IdentificacaoNfse>"
                  "<CodigoCancelamento>" + Caso.Enviado +
                  "</CodigoCancelamento></InfPedidoCancelamento></Pedido></CancelarNfseEnvio>");
  }
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Ginfes, RespostaPorRpsRenomeada) {
  const std::string Corpo =
      "<ns3:ConsultarNfseResposta xmlns:ns3=\"http://r\"><ok/></ns3:ConsultarNfseResposta>";
  const struct {
    TOperacaoNFSe Servico;
    const char* Op;
    const char* Lido;
  } Casos[] = {
      {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNfsePorRpsV3",
       "<ConsultarNfseRpsResposta xmlns:ns3=\"http://r\"><ok/></ConsultarNfseRpsResposta>"},
      {TOperacaoNFSe::opConsultarNFSe, "ConsultarNfseV3",
       "<ConsultarNfseResposta xmlns:ns3=\"http://r\"><ok/></ConsultarNfseResposta>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("Ginfes", "1.00");
    std::string Escapado;
    for (char Letra : Corpo)
      Escapado += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    const std::string Op = Caso.Op;
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ns1:" +
             Op + "Response xmlns:ns1=\"http://s\"><return>" + Escapado + "</return></ns1:" + Op +
             "Response></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    EXPECT_EQ(Chama(*W, Caso.Servico, "", "<m/>"), Caso.Lido);
  }
}

TEST_F(Ginfes, RpsComPrefixoQuebraEAliquota) {
  Municipio("Ginfes", "1.00");
  const struct {
    TnfseSimNao Simples;
    bool Aliquota;
  } Casos[] = {{TnfseSimNao::snSim, true}, {TnfseSimNao::snNao, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Aliquota);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = 0;
    Nota.NFSe.Servico.Discriminacao = "A;B";
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ns4:Aliquota>") != std::string::npos, Caso.Aliquota) << Xml;
    EXPECT_NE(Xml.find("<ns4:Discriminacao>A\\nB</ns4:Discriminacao>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.rfind(std::string("<ns4:Rps xmlns:ns4=\"") + Base + "/tipos_v03.xsd\">", 0),
              0u)
        << Xml;
  }
}

}  // namespace TesteGinfes
}  // namespace
