#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteFisco {

using O = TOperacaoNFSe;

class Fisco : public TBancadaABRASF {
protected:
  // The message the last request carried inside its CDATA section.
  std::string DadosEnviados() const {
    const std::string Corpo = Recebidas().back().Corpo;
    const size_t Inicio = Corpo.find("<nfse:xml><![CDATA[") + 19;
    return Corpo.substr(Inicio, Corpo.find("]]></nfse:xml>") - Inicio);
  }
  // A returned note read through the provider.
  TNFSe LeNota(const std::string& InfNfse) {
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo;
    const std::string Xml = "<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse "
                            "versao=\"2.03\"><InfNfse Id=\"n1\"><Numero>9</Numero>" +
                            InfNfse + "</InfNfse></Nfse></CompNfse>";
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
    return Lida;
  }
};

const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

TEST_F(Fisco, LinhaDoRegistro) {
  for (const char* Versao : {"2.03", "2.04", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Fisco", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.03");
    EXPECT_EQ(Provedor().PegaConfigWebServices().AtribVerLote, "versao");
    EXPECT_TRUE(Provedor().PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal);
    EXPECT_EQ(Provedor().FormatoDataRecebimento, tcxDataBR);
    EXPECT_EQ(Provedor().FormatoDataEmissao, tcxDataBR);
    EXPECT_EQ(Provedor().FormatoDataHora, tcxDataBR);
  }
}

// The message as markup in CDATA under "nfse:{Op}"; the answer under "{Op}Result".
TEST_F(Fisco, Envelopes) {
  ConfereEnvelopes("Fisco", "2.03", "{Op}Result",
                   {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
                    {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono",
                     "EnviarLoteRpsResposta"},
                    {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
                    {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
                    {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa",
                     "ConsultarNfseFaixaResposta"},
                    {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
                    {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
                     "ConsultarNfseServicoPrestadoResposta"},
                    {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
                     "ConsultarNfseServicoTomadoResposta"},
                    {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
                    {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}});
}

// SOAP 1.2: the action in the content type, no header of its own.
TEST_F(Fisco, AcaoNoTipoDeConteudo) {
  Municipio("Fisco", "2.03");
  Responde([](O) { return std::string("<r/>"); });
  const auto W = ServicoWeb(O::opConsultarLote);
  Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
  const TRequisicaoRecebida Recebida = Recebidas().back();
  EXPECT_EQ(Recebida.MimeType.rfind("application/soap+xml", 0), 0u) << Recebida.MimeType;
  EXPECT_NE(Recebida.MimeType.find("action=\"http://fisco.teste/wsnfseabrasf/"
                                   "ServicosNFSEAbrasf.asmx/consultarLoteRps\""),
            std::string::npos)
      << Recebida.MimeType;
  EXPECT_EQ(Recebida.Cabecalho("SOAPAction"), "");
}

// The synchronous batch travels as markup without a single ABRASF 2
// declaration, and its answer is read under "recepcionarLoteRpsSincronoResult"
// with the receipt date day first.
TEST_F(Fisco, LoteSemNamespaceEDataDiaPrimeiro) {
  Municipio("Fisco", "2.03");
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
        "<recepcionarLoteRpsSincronoResponse><recepcionarLoteRpsSincronoResult>"
        "&lt;EnviarLoteRpsResposta&gt;&lt;NumeroLote&gt;15&lt;/NumeroLote&gt;"
        "&lt;DataRecebimento&gt;05/03/2024&lt;/DataRecebimento&gt;&lt;Protocolo&gt;P7"
        "&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;</recepcionarLoteRpsSincronoResult>"
        "</recepcionarLoteRpsSincronoResponse></s:Body></s:Envelope>");
  });
  C->Emite("15", TModoEnvioNFSe::envLoteSincrono, false);
  // Read up to the missing list of notes.
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X202");
  EXPECT_EQ(R.Protocolo, "P7");
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 5));
  const std::string Dados = DadosEnviados();
  EXPECT_EQ(Dados.rfind("<EnviarLoteRpsSincronoEnvio>", 0), 0u) << Dados;
  EXPECT_NE(Dados.find("<InfDeclaracaoPrestacaoServico"), std::string::npos) << Dados;
  EXPECT_EQ(Dados.find("xmlns=\"" + Abrasf2 + "\""), std::string::npos) << Dados;
  EXPECT_EQ(Dados.find("&lt;"), std::string::npos) << Dados;
}

// The note's dates are day first; an empty one reads no date.
TEST_F(Fisco, DatasDaNotaDiaPrimeiro) {
  Municipio("Fisco", "2.03");
  const TNFSe Lida = LeNota("<DataEmissao>05/03/2024</DataEmissao><Competencia></Competencia>");
  EXPECT_EQ(Lida.DataEmissao, EncodeDate(2024, 3, 5));
  EXPECT_EQ(Lida.Competencia, 0);
  const TNFSe ComCompetencia = LeNota("<Competencia>01/03/2024</Competencia>");
  EXPECT_EQ(ComCompetencia.Competencia, EncodeDate(2024, 3, 1));
}

// Rates are written with two places.
TEST_F(Fisco, AliquotaDuasCasas) {
  Municipio("Fisco", "2.03");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Aliquota>5.00</Aliquota>"), std::string::npos) << Xml;
}

}  // namespace TesteFisco
}  // namespace
