#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TestePronim {

class Pronim : public TBancadaABRASF {};

const std::string Abrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

TEST_F(Pronim, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.02", true}, {"2.03", true}, {"2.01", false}, {"2.04", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Pronim", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(Pronim, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "Pronim", "1.00", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  for (const char* Versao : {"2.02", "2.03"}) {
    ConfereEnvelopes(
        "Pronim", Versao, "{Op}Result",
        {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
         {O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
         {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
         {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
         {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"},
         {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
          "ConsultarNfseServicoTomadoResposta"},
         {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
         {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
    ConfereEnvelopes("Pronim", Versao, "GerarNfseResponseResult",
                     {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"}});
    ConfereEnvelopes("Pronim", Versao, "ConsultarNfseResult",
                     {{O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa",
                       "ConsultarNfseFaixaResposta"}});
  }
}

TEST_F(Pronim, CabecalhoEVersoes) {
  const struct {
    const char *Versao, *Dados, *Atributo;
  } Casos[] = {{"1.00", "1.00", "1.00"}, {"2.02", "2.02", "202"}, {"2.03", "2.03", "203"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Pronim", Caso.Versao);
    EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
              std::string("<tem:cabecalho versao=\"") + Caso.Atributo + "\"><tem:versaoDados>" +
                  Caso.Dados + "</tem:versaoDados></tem:cabecalho>");
    if (*Caso.Versao == '2') {
      EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Caso.Dados);
      EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoAtrib, Caso.Atributo);
    }
  }
}

TEST_F(Pronim, ValoresDoRps100) {
  const struct {
    TnfseSituacaoTributaria Retido;
    bool ComRetido;
  } Casos[] = {{TnfseSituacaoTributaria::stNormal, false},
               {TnfseSituacaoTributaria::stRetencao, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.ComRetido);
    Municipio("Pronim", "1.00");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
    Nota.NFSe.Servico.Valores.ValorIssRetido = Caso.ComRetido ? 5 : 0;
    Nota.NFSe.Servico.Valores.ValorLiquidoNfse = 95;
    const std::string Xml = Rps(Nota.NFSe);
    for (const char* Zero : {"<ValorPis>0.00</ValorPis>", "<ValorCofins>0.00</ValorCofins>",
                             "<ValorInss>0.00</ValorInss>", "<ValorIr>0.00</ValorIr>",
                             "<ValorCsll>0.00</ValorCsll>", "<ValorIss>0.00</ValorIss>",
                             "<OutrasRetencoes>0.00</OutrasRetencoes>",
                             "<BaseCalculo>0.00</BaseCalculo>", "<Aliquota>0"})
      EXPECT_NE(Xml.find(Zero), std::string::npos) << Zero << "\n" << Xml;
    EXPECT_EQ(Xml.find("</ValorIss><ValorIssRetido>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("</ValorLiquidoNfse><ValorIssRetido>5.00</ValorIssRetido>") !=
                  std::string::npos,
              Caso.ComRetido)
        << Xml;
    EXPECT_EQ(Xml.find("<ValorIssRetido>") != std::string::npos, Caso.ComRetido) << Xml;
  }
}

TEST_F(Pronim, RegrasDoRps202) {
  const struct {
    const char* Nome;
    double Valor;
    TnfseSituacaoTributaria Retido;
    TnfseSimNao Simples;
    const char* MunicipioTomador;
    std::vector<std::string> Com, Sem;
  } Casos[] = {
      {"inteiro, sem retenção", 150, TnfseSituacaoTributaria::stNormal, TnfseSimNao::snNao,
       "3550308", {"<ValorServicos>150</ValorServicos>"},
       {"<ResponsavelRetencao>", "<Aliquota>", "<CodigoPais>1058"}},
      {"centavos, retido", 150.5, TnfseSituacaoTributaria::stRetencao, TnfseSimNao::snNao,
       "3550308", {"<ValorServicos>150.50</ValorServicos>", "<ResponsavelRetencao>1"},
       {"<Aliquota>"}},
      {"substituição não é retenção", 150, TnfseSituacaoTributaria::stSubstituicao,
       TnfseSimNao::snNao, "3550308", {}, {"<ResponsavelRetencao>"}},
      {"simples", 150, TnfseSituacaoTributaria::stNormal, TnfseSimNao::snSim, "3550308",
       {"<Aliquota>0</Aliquota>"}, {}},
      {"tomador no exterior", 150, TnfseSituacaoTributaria::stNormal, TnfseSimNao::snNao,
       "9999999", {"<CodigoPais>1058</CodigoPais>"}, {}},
  };
  for (const char* Versao : {"2.02", "2.03"})
    for (const auto& Caso : Casos) {
      SCOPED_TRACE(std::string(Versao) + " " + Caso.Nome);
      Municipio("Pronim", Versao);
      TNotaFiscal& Nota = NovaNota();
      Nota.NFSe.Servico.Valores.ValorServicos = Caso.Valor;
      Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
      Nota.NFSe.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
      Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
      Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.MunicipioTomador;
      Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
      const std::string Xml = Rps(Nota.NFSe);
      for (const std::string& Trecho : Caso.Com)
        EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
      for (const std::string& Trecho : Caso.Sem)
        EXPECT_EQ(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
    }
}

// After validation the default namespace of the family is gone from every
// element, exactly as written; a prefixed declaration stays.
TEST_F(Pronim, SemNamespacePadraoAposValidar) {
  const struct {
    const char* Versao;
    std::string Uri;
  } Casos[] = {{"1.00", Abrasf1}, {"2.02", Abrasf2}, {"2.03", Abrasf2}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Pronim", Caso.Versao);
    const auto& Reescritas = Provedor().Perfil()->Reescritas;
    const std::string Validado = "<a xmlns=\"" + Caso.Uri + "\"><b xmlns=\"" + Caso.Uri +
                                 "\"/><c xmlns:p=\"" + Caso.Uri + "\"/><d xmlns=\"" +
                                 (Caso.Uri == Abrasf1 ? Abrasf2 : Abrasf1) +
                                 "\"/><e xmlns=\"HTTP://WWW.ABRASF.ORG.BR/nfse.xsd\"/></a>";
    const std::string Enviado = "<a><b/><c xmlns:p=\"" + Caso.Uri + "\"/><d xmlns=\"" +
                                (Caso.Uri == Abrasf1 ? Abrasf2 : Abrasf1) +
                                "\"/><e xmlns=\"HTTP://WWW.ABRASF.ORG.BR/nfse.xsd\"/></a>";
    EXPECT_EQ(AplicaReescritas(Reescritas, TOperacaoNFSe::opRecepcionar, true, Validado),
              Validado);
    EXPECT_EQ(AplicaReescritas(Reescritas, TOperacaoNFSe::opCancelarNFSe, false, Validado),
              Enviado);
  }
}

// The 1.x batch, signed, reaches the service without the declaration.
TEST_F(Pronim, LoteEnviadoSemNamespacePadrao) {
  Municipio("Pronim", "1.00");
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<RecepcionarLoteRpsResponse><RecepcionarLoteRpsResult>&lt;EnviarLoteRpsResposta&gt;"
        "&lt;NumeroLote&gt;1&lt;/NumeroLote&gt;&lt;DataRecebimento&gt;2024-03-15T10:30:00"
        "&lt;/DataRecebimento&gt;&lt;Protocolo&gt;P1&lt;/Protocolo&gt;"
        "&lt;/EnviarLoteRpsResposta&gt;</RecepcionarLoteRpsResult>"
        "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "P1");
  const std::string Corpo = Recebidas().back().Corpo;
  EXPECT_NE(Corpo.find("<tem:xmlEnvio>&lt;EnviarLoteRpsEnvio&gt;&lt;LoteRps"), std::string::npos)
      << Corpo;
  EXPECT_EQ(Corpo.find(" xmlns=\"" + Abrasf1 + "\""), std::string::npos) << Corpo;
  EXPECT_NE(Corpo.find("&lt;Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""),
            std::string::npos)
      << Corpo;
  EXPECT_NE(Corpo.find("<soapenv:Header><tem:cabecalho versao=\"1.00\">"), std::string::npos)
      << Corpo;
}

}  // namespace TestePronim
}  // namespace
