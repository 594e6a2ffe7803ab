/*
 * Checks the SigCorp provider in versions 2.03 and 2.04: which versions exist, the operation names
 * and answers of each, the date formats chosen by parameter, the namespace of each environment and
 * the reading of cancellations. Municipio selects version, environment and parameters, so each
 * test calls it before touching the provider. The cancellation tests run the whole operation: they
 * fill the response object of the component, call CancelaNFSe on the selected provider and read
 * errors and returned data from the same object.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSigCorp {

using O = TOperacaoNFSe;

class SigCorp : public TBancadaABRASF {
protected:
  // Reads a minimal note whose only variable part is the issue date, using the date format of the
  // municipality selected last. A failed read is reported by EXPECT_TRUE but does not stop the
  // test, and the note comes back anyway.
  TNFSe LeNota(const std::string& DataEmissao) {
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo;
    const std::string Xml =
        "<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse versao=\"2.03\"><InfNfse>"
        "<Numero>9</Numero><DataEmissao>" + DataEmissao + "</DataEmissao></InfNfse></Nfse>"
        "</CompNfse>";
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
    return Lida;
  }
};

std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(SigCorp, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    const char* Dados;  // empty: no provider
  } Casos[] = {{"2.03", "2.03"}, {"2.04", "2.04"}, {"2.02", ""}, {"1.00", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("SigCorp", Caso.Versao);
    // Versions 2.02 and 1.00 have no provider, so the row ends here; the checks below need one.
    if (*Caso.Dados == '\0') {
      EXPECT_EQ(C->Provider(), nullptr);
      continue;
    }
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Caso.Dados);
    EXPECT_EQ(Provedor().PegaConfigGeral().QuebradeLinha, "|");
    EXPECT_NE(Provedor().PegaConfigMsgDados().DadosCabecalho.find(
                  std::string("<versaoDados>") + Caso.Dados + "</versaoDados>"),
              std::string::npos);
  }
}

TEST_F(SigCorp, Envelopes) {
  std::vector<TCasoEnvelope> Comuns = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  // Both versions start from the seven common rows and add three that differ. The synchronous
  // batch is answered by EnviarLoteRpsResposta in 2.03 and EnviarLoteRpsSincronoResposta in 2.04;
  // the query by range is ConsultarNfsePorFaixa or ConsultarNfseFaixa; the cancellation is
  // CancelaNota or CancelarNfse.
  std::vector<TCasoEnvelope> V203 = Comuns, V204 = Comuns;
  V203.insert(V203.end(),
              {{O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsResposta"},
               {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
               {O::opCancelarNFSe, "CancelaNota", "CancelarNfseResposta"}});
  V204.insert(V204.end(), {{O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
                            "EnviarLoteRpsSincronoResposta"},
                           {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa",
                            "ConsultarNfseFaixaResposta"},
                           {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  // The path depends on the operation: with CancelaNota the answer is looked for in
  // CancelaNotaResult, as in the cancellation answers further down.
  ConfereEnvelopes("SigCorp", "2.03", "{Op}Result", V203);
  ConfereEnvelopes("SigCorp", "2.04", "{Op}Result", V204);
}

// "FormatoData" chooses the order of the note's dates, month first winning;
// the receipt date is month first whatever it says.
TEST_F(SigCorp, FormatoData203) {
  // The third row gives both orders and month first wins. The fourth shows that the case of the
  // value does not matter. Without the parameter the date is read in the ISO form with time.
  const struct {
    const char* Params;
    const char* Data;
    TipoCampoXml Emissao;
  } Casos[] = {{"", "2023-12-25T00:00:00", tcxDataHora},
               {"FormatoData:NFSeDDMMAAAA", "25/12/2023", tcxDataBR},
               {"FormatoData:NFSeDDMMAAAA,NFSeMMDDAAAA", "12/25/2023",
                TipoCampoXml::DataMesPrimeiro},
               {"FormatoData:nfsemmddaaaa", "12/25/2023", TipoCampoXml::DataMesPrimeiro}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("SigCorp", "2.03", false, true, Caso.Params);
    EXPECT_EQ(Provedor().FormatoDataEmissao, Caso.Emissao);
    EXPECT_EQ(Provedor().FormatoDataRecebimento, TipoCampoXml::DataMesPrimeiro);
    EXPECT_EQ(Provedor().FormatoDataHora, tcxDataHora);
    // Every row describes 25 December 2023. As 25 cannot be a month, a date read in the wrong
    // order could not give this result.
    EXPECT_EQ(LeNota(Caso.Data).DataEmissao, EncodeDate(2023, 12, 25));
  }
  // The cancellation option changes only the format of date and time; the issue date keeps its
  // default. The two options are independent.
  Municipio("SigCorp", "2.03", false, true, "FormatoData:CancDDMMAAAA");
  EXPECT_EQ(Provedor().FormatoDataHora, tcxDataBR);
  EXPECT_EQ(Provedor().FormatoDataEmissao, tcxDataHora);
}

// 2.04 declares and acts on the namespace of the environment; a "]]>" of
// the message is split so that the service reads the same text.
TEST_F(SigCorp, NamespaceECData204) {
  // The namespace expected is looked up for each environment, so the same call must yield a
  // different declaration and action when production and test namespaces differ.
  for (const bool Homologacao : {true, false}) {
    SCOPED_TRACE(Homologacao);
    Municipio("SigCorp", "2.04", Homologacao);
    Responde([](O) { return std::string("<r/>"); });
    const auto W = ServicoWeb(O::opConsultarLote);
    // A "]]>" inside the message would close a CDATA section early, so it cannot go out there in
    // one piece.
    Chama(*W, O::opConsultarLote, "<c/>", "<m>a]]>b</m>");
    const std::string N = ValorPapel("NameSpace", Homologacao);
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_EQ(R.SoapAction, N + "#ConsultarLoteRps");
    EXPECT_NE(R.Corpo.find("xmlns:ws=\"" + N + "\""), std::string::npos) << R.Corpo;
    // The body is parsed and the text of the element compared, because the split leaves the
    // message in pieces in the raw body. The parser joins them again, as the service would.
    const TArvoreXml Documento = TArvoreXml::Le(R.Corpo);
    const TElementoXml Xml = Documento.Raiz().LocalizaLocal("xml");
    ASSERT_TRUE(Xml) << R.Corpo;
    EXPECT_EQ(Xml.Texto(), "<m>a]]>b</m>");
  }
}

// A cancellation answer without "RetCancelamento" keeps its messages.
TEST_F(SigCorp, CancelamentoSemRetorno) {
  Municipio("SigCorp", "2.03");
  // With validation off, the request is not held back by a schema check and the test reaches the
  // answer.
  Provedor().PegaConfigSchemas().Validar = false;
  Responde([](O) {
    return Envelope(
        "<CancelaNotaResponse><CancelaNotaResult>&lt;CancelarNfseResposta&gt;"
        "&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;&lt;Codigo&gt;E1&lt;/Codigo&gt;"
        "&lt;Mensagem&gt;Nota inexistente&lt;/Mensagem&gt;&lt;/MensagemRetorno&gt;"
        "&lt;/ListaMensagemRetorno&gt;&lt;/CancelarNfseResposta&gt;</CancelaNotaResult>"
        "</CancelaNotaResponse>");
  });
  // R belongs to the component: it carries the input of the cancellation here and its outcome
  // after the call.
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  C->ProvedorSelecionado().CancelaNFSe();
  // E1 comes from the message list of the answer and stays first; X209 is added after it because
  // there is no RetCancelamento. Both must remain, and the operation counts as failed.
  ASSERT_EQ(R.Erros.Count(), 2u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E1");
  EXPECT_EQ(R.Erros.PegaItem(1).Codigo, "X209");
  EXPECT_FALSE(R.Sucesso);
}

// A confirmed cancellation: its time by "FormatoData", its request read.
TEST_F(SigCorp, CancelamentoConfirmado) {
  Municipio("SigCorp", "2.03", false, true, "FormatoData:CancDDMMAAAA");
  Provedor().PegaConfigSchemas().Validar = false;
  Responde([](O) {
    return Envelope(
        "<CancelaNotaResponse><CancelaNotaResult>&lt;CancelarNfseResposta&gt;"
        "&lt;RetCancelamento&gt;&lt;NfseCancelamento&gt;&lt;Cancelamento&gt;&lt;Confirmacao&gt;"
        "&lt;Pedido&gt;&lt;InfPedidoCancelamento Id=\"C1\"&gt;&lt;IdentificacaoNfse&gt;"
        "&lt;Numero&gt;77&lt;/Numero&gt;&lt;Cnpj&gt;11222333000181&lt;/Cnpj&gt;"
        "&lt;InscricaoMunicipal&gt;12345&lt;/InscricaoMunicipal&gt;&lt;CodigoMunicipio&gt;"
        "3550308&lt;/CodigoMunicipio&gt;&lt;/IdentificacaoNfse&gt;&lt;CodigoCancelamento&gt;2"
        "&lt;/CodigoCancelamento&gt;&lt;/InfPedidoCancelamento&gt;&lt;/Pedido&gt;"
        "&lt;DataHoraCancelamento&gt;05/03/2024&lt;/DataHoraCancelamento&gt;&lt;/Confirmacao&gt;"
        "&lt;/Cancelamento&gt;&lt;/NfseCancelamento&gt;&lt;/RetCancelamento&gt;"
        "&lt;/CancelarNfseResposta&gt;</CancelaNotaResult></CancelaNotaResponse>");
  });
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "2";
  C->ProvedorSelecionado().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  const TRetCancelamento& Ret = R.RetCancelamento();
  // 05/03/2024 is valid in either order, so the check is meaningful: read day first, as the
  // parameter asks, it is 5 March; month first would give 3 May.
  EXPECT_EQ(Ret.DataHora, EncodeDate(2024, 3, 5));
  // This ID appears only in the answer and not in the input above, so the request was read back
  // from what the service returned.
  EXPECT_EQ(Ret.Pedido.InfID.ID, "C1");
  EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "2");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "77");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Cnpj, "11222333000181");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "3550308");
}

}  // namespace TesteSigCorp
}  // namespace
