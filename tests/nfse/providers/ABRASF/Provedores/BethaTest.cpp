#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Betha : public TBancadaABRASF {};

// Gives the test the provider's batch attribute.
struct TAcessoLote : TVEZuNFSeXProvider {
  static auto Atributo() { return &TAcessoLote::MontaAtributoIdLote; }
};

}  // namespace

TEST_F(Betha, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"2.02", true}, {"2.01", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Betha", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(Betha, EnvelopesEResposta202) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "Betha", "2.02", "return",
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

TEST_F(Betha, CabecalhoNoNamespaceDaBetha202) {
  Municipio("Betha", "2.02");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"http://betha.teste/e-nota-contribuinte-ws\">"
            "<versaoDados>2.02</versaoDados></cabecalho>");
}

TEST_F(Betha, RegrasPorNota202) {
  Municipio("Betha", "2.02");
  const struct {
    const char* Cidade;
    TnfseSituacaoTributaria Retido;
    bool CodigoPais, Responsavel;
  } Casos[] = {
      {"9999999", TnfseSituacaoTributaria::stNormal, true, false},
      {"3550308", TnfseSituacaoTributaria::stNormal, false, false},
      {"3550308", TnfseSituacaoTributaria::stRetencao, false, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Cidade) + (Caso.Responsavel ? " retido" : ""));
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.Cidade;
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
    Nota.NFSe.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<CodigoPais>1058</CodigoPais>") != std::string::npos, Caso.CodigoPais)
        << Xml;
    EXPECT_EQ(Xml.find("<ResponsavelRetencao>") != std::string::npos, Caso.Responsavel) << Xml;
  }
}

TEST_F(Betha, Identificadores202) {
  Municipio("Betha", "2.02");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.IdentificacaoRps.Numero = "12-3";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico Id=\"rps123\">"), std::string::npos) << Xml;
  EXPECT_EQ((Provedor().*TAcessoLote::Atributo())("15"), " Id=\"lote15\"");
  Provedor().PegaConfigGeral().Identificador.clear();
  EXPECT_EQ((Provedor().*TAcessoLote::Atributo())("15"), "");
}

TEST_F(Betha, EComercialDaRespostaViraQuebra202) {
  Municipio("Betha", "2.02");
  Responde([](TOperacaoNFSe) {
    return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                       "<RecepcionarLoteRpsResponse><return>&lt;EnviarLoteRpsResposta&gt;&lt;x&gt;"
                       "A &amp; B&lt;/x&gt;&lt;/EnviarLoteRpsResposta&gt;</return>"
                       "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
  EXPECT_EQ(Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>"),
            "<EnviarLoteRpsResposta><x>A \\s\\n B</x></EnviarLoteRpsResposta>");
}
