/*
 * Tests the ISSCamacari provider through the shared ABRASF fixture: which data version its
 * registration yields, how operations are named on the wire, and how the answer inside "outputXML"
 * is unwrapped. A test selects the city with Municipio first, since the provider, the service
 * object and the RPS writer are all reached through that choice. Where an answer is needed,
 * Responde installs it before Chama sends the request.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class ISSCamacari : public TBancadaABRASF {};

}  // namespace

TEST_F(ISSCamacari, LinhaDoRegistro) {
  // The version asked for does not reach the data version: "1.00" and "2.03" still yield "2.01".
  for (const char* Versao : {"2.01", "2.03", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSCamacari", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.01");
    EXPECT_EQ(Provedor().PegaConfigWebServices().AtribVerLote, "versao");
  }
}

// The range query goes as "ConsultarNfsePorFaixaRequest" and is answered
// under "ConsultarNfseFaixaResposta".
TEST_F(ISSCamacari, EnvelopesEResposta) {
  ConfereEnvelopes(
      "ISSCamacari", "2.01", "outputXML",
      {{TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {TOperacaoNFSe::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
        "EnviarLoteRpsSincronoResposta"},
       {TOperacaoNFSe::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {TOperacaoNFSe::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa",
        "ConsultarNfseFaixaResposta"},
       {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {TOperacaoNFSe::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {TOperacaoNFSe::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {TOperacaoNFSe::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {TOperacaoNFSe::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// Answers wrapped in CDATA lose the markers; accented letters, raw or as
// entities, read back as UTF-8.
TEST_F(ISSCamacari, RespostaEmCDataComAcentos) {
  const std::string Esperada =
      "<ConsultarLoteRpsResposta><Mensagem>Ação inválida</Mensagem></ConsultarLoteRpsResposta>";
  const struct {
    const char* Nome;
    std::string Conteudo;
  } Casos[] = {
      {"cdata", "<![CDATA[" + Esperada + "]]>"},
      {"escapada", "&lt;ConsultarLoteRpsResposta&gt;&lt;Mensagem&gt;A&#231;&#227;o "
                   "inv&#225;lida&lt;/Mensagem&gt;&lt;/ConsultarLoteRpsResposta&gt;"},
      {"cdata escapada", "&lt;![CDATA[" + Esperada + "]]&gt;"},
  };
  // All three forms must come out as the same text. The first and third carry raw accents, the
  // second spells them as entities (&#231; is ç), and the third also has its CDATA markers
  // escaped, so they appear only after one unescaping.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSCamacari", "2.01");
    // The lambda holds Caso by reference, which is sound because the call happens within the same
    // turn of the loop.
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<ConsultarLoteRpsResponse><outputXML>" +
             Caso.Conteudo + "</outputXML></ConsultarLoteRpsResponse></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opConsultarLote);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opConsultarLote, "<c/>", "<m/>"), Esperada);
  }
}

TEST_F(ISSCamacari, CodigoDoItemSemMudanca) {
  // Neither form is normalised: "01.07" keeps its dot and "0107" does not gain one.
  for (const char* Item : {"01.07", "14.01", "0107"}) {
    SCOPED_TRACE(Item);
    Municipio("ISSCamacari", "2.01");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.ItemListaServico = Item;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find("<ItemListaServico>" + std::string(Item) + "</ItemListaServico>"),
              std::string::npos)
        << Xml;
  }
}
