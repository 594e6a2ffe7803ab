/*
 * Tests the ISSFortaleza provider: its envelopes, the service namespace in each environment, and
 * the cancellation message and its answer. The two cancellation steps are called directly on the
 * provider through member pointers, each with its own response object, so they run without a
 * request being sent. The other tests go through the fixture, which records requests and plays
 * back answers. Schema namespaces are built from one base address that the fixture sets up.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ISSFortaleza.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSFortaleza {

// The root of the expected namespaces. SetUp stores this same value under "EsquemaGinfes", so the
// expected texts and the provider's configuration agree.
const char* const Base = "http://esquemaginfes.teste";

class ISSFortaleza : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    // Has to be in place before a test calls Municipio, which is when the city is chosen.
    ValoresPapeis["EsquemaGinfes"] = Base;
  }
};

// Gives the test the provider's cancellation steps.
struct TAcessoISSFortaleza : TVEZuNFSeProviderISSFortaleza {
  // Naming the steps through the derived struct is what gives access to them. The pointer still
  // has the type of the class that declares the member, so it can be applied to the provider
  // itself, and no TAcessoISSFortaleza object is ever created.
  static auto Prepara() { return &TAcessoISSFortaleza::PreparaCancelaNFSe; }
  static auto Trata() { return &TAcessoISSFortaleza::TrataRetornoCancelaNFSe; }
};

TEST_F(ISSFortaleza, QualquerVersao) {
  // Versions of both families lead to the same class.
  for (const char* Versao : {"1.00", "2.02"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSFortaleza", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderISSFortaleza*>(C->Provider()), nullptr);
  }
}

TEST_F(ISSFortaleza, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // The table is walked one case at a time, because the element holding the answer is named after
  // the answer and so differs for each operation.
  const TCasoEnvelope Casos[] = {
      {O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  // The answer element holds the escaped answer of the same name.
  for (const TCasoEnvelope& Caso : Casos) ConfereEnvelopes("ISSFortaleza", "1.00", Caso.Resposta, {Caso});
}

TEST_F(ISSFortaleza, NamespaceDoServicoPorAmbiente) {
  // The namespace expected for the "ns1" prefix is looked up with the same flag that was given to
  // Municipio, so a provider that ignored the environment would fail wherever the two values
  // differ.
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("ISSFortaleza", "1.00", Homologacao);
    Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
    const auto W = ServicoWeb(TOperacaoNFSe::opCancelarNFSe);
    Chama(*W, TOperacaoNFSe::opCancelarNFSe, "", "<m/>");
    EXPECT_NE(Recebidas().back().Corpo.find("<ns1:CancelarNfse xmlns:ns1=\"" +
                                            ValorPapel("ServicoISSFortaleza", Homologacao) + "\">"),
              std::string::npos);
  }
}

TEST_F(ISSFortaleza, PedidoDeCancelamento) {
  const std::string Declaracoes = std::string(" xmlns:ns3=\"") + Base +
                                  "/servico_cancelar_nfse_envio\" xmlns:ns4=\"" + Base + "/tipos\"";
  // The CNPJ loses its punctuation while the municipal registration keeps its dot, and an empty
  // registration drops the whole element. Without a note number nothing is built: the request text
  // stays empty and X108 is reported.
  const struct {
    const char* Numero;
    const char* InscMun;
    std::string Enviado;  // empty: refused with X108
  } Casos[] = {
      {"123", "12.345",
       "<ns3:CancelarNfseEnvio" + Declaracoes + "><ns3:Prestador><ns4:Cnpj>12345678000195"
       "</ns4:Cnpj><ns4:InscricaoMunicipal>12.345</ns4:InscricaoMunicipal></ns3:Prestador>"
       "<ns3:NumeroNfse>123</ns3:NumeroNfse></ns3:CancelarNfseEnvio>"},
      {"123", "",
       "<ns3:CancelarNfseEnvio" + Declaracoes + "><ns3:Prestador><ns4:Cnpj>12345678000195"
       "</ns4:Cnpj></ns3:Prestador><ns3:NumeroNfse>123</ns3:NumeroNfse></ns3:CancelarNfseEnvio>"},
      {"", "12.345", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Enviado);
    Municipio("ISSFortaleza", "1.00");
    TEmitenteConfNFSe& Emitente = C->Configuracoes().Geral().Emitente;
    Emitente.CNPJ = "12.345.678/0001-95";
    Emitente.InscMun = Caso.InscMun;
    // The reference cast throws if another provider was selected, which ends the test instead of
    // calling the step on the wrong class.
    auto& P = dynamic_cast<TVEZuNFSeProviderISSFortaleza&>(Provedor());
    TNFSeCancelaNFSeResponse Resposta;
    Resposta.InfCancelamento().NumeroNFSe = Caso.Numero;
    // The code and the reason are filled in on purpose: neither appears in the expected message,
    // which holds only the issuer and the note number.
    Resposta.InfCancelamento().CodigoCancelamento = "2";
    Resposta.InfCancelamento().MotivoCancelamento = "Erro";
    (P.*TAcessoISSFortaleza::Prepara())(Resposta);
    EXPECT_EQ(Resposta.XmlEnvio, Caso.Enviado);
    if (Caso.Enviado.empty()) {
      ASSERT_EQ(Resposta.Erros.Count(), 1u);
      EXPECT_EQ(Resposta.Erros.PegaItem(0).Codigo, "X108");
    } else {
      EXPECT_EQ(Resposta.Erros.Count(), 0u);
    }
  }
  // Preparing the message must not send it, whichever case ran.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ISSFortaleza, RetornoDoCancelamento) {
  // Success follows from the absence of errors and not from the "Sucesso" element: an empty answer
  // element succeeds although its text reads "False" and its date stays 0. An empty text gives
  // X201, and one that is not well formed gives X999. In both of these the text stays empty, as
  // the answer was never read.
  const struct {
    const char* Retorno;
    bool Sucesso;
    const char* Texto;
    TDateTime DataHora;
    const char* Erro;
  } Casos[] = {
      {"<CancelarNfseResposta><Sucesso>true</Sucesso><DataHora>2021-03-04T10:00:00</DataHora>"
       "</CancelarNfseResposta>",
       true, "True", EncodeDate(2021, 3, 4) + EncodeTime(10, 0, 0, 0), ""},
      {"<CancelarNfseResposta/>", true, "False", 0, ""},
      {"<CancelarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
       "<Mensagem>Nota inexistente</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
       "<Sucesso>false</Sucesso></CancelarNfseResposta>",
       false, "False", 0, "E1"},
      {"", false, "", 0, "X201"},
      {"<CancelarNfseResposta>", false, "", 0, "X999"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Retorno);
    Municipio("ISSFortaleza", "1.00");
    auto& P = dynamic_cast<TVEZuNFSeProviderISSFortaleza&>(Provedor());
    TNFSeCancelaNFSeResponse Resposta;
    Resposta.XmlRetorno = Caso.Retorno;
    (P.*TAcessoISSFortaleza::Trata())(Resposta);
    EXPECT_EQ(Resposta.Sucesso, Caso.Sucesso);
    EXPECT_EQ(Resposta.RetCancelamento().Sucesso, Caso.Texto);
    EXPECT_EQ(Resposta.RetCancelamento().DataHora, Caso.DataHora);
    // An empty string in the table means that no error is expected.
    if (*Caso.Erro) {
      // Only the first error is compared, so the step may add more after it.
      ASSERT_GE(Resposta.Erros.Count(), 1u);
      EXPECT_EQ(Resposta.Erros.PegaItem(0).Codigo, Caso.Erro);
    } else {
      EXPECT_EQ(Resposta.Erros.Count(), 0u);
    }
  }
}

// The characters reach the reader as they came.
TEST_F(ISSFortaleza, RespostaComAcentos) {
  Municipio("ISSFortaleza", "1.00");
  // The bytes C3 A7 and C3 A3 are ç and ã in UTF-8. They are spelled as hex escapes on both sides,
  // so the comparison does not depend on how this source is encoded.
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ns1:ConsultarNfseV3Response xmlns:ns1=\"http://s\"><ConsultarNfseResposta>"
        "&lt;ConsultarNfseResposta&gt;&lt;Discriminacao&gt;a\xC3\xA7\xC3\xA3o&lt;/Discriminacao&gt;"
        "&lt;/ConsultarNfseResposta&gt;</ConsultarNfseResposta></ns1:ConsultarNfseV3Response>"
        "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
  EXPECT_EQ(Chama(*W, TOperacaoNFSe::opConsultarNFSe, "", "<m/>"),
            "<ConsultarNfseResposta><Discriminacao>a\xC3\xA7\xC3\xA3o</Discriminacao>"
            "</ConsultarNfseResposta>");
}

// Its line-break mark is ";" itself: the RPS keeps it, and a reading makes
// it a line break.
TEST_F(ISSFortaleza, QuebraDeLinha) {
  Municipio("ISSFortaleza", "1.00");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "A;B";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ns4:Discriminacao>A;B</ns4:Discriminacao>"), std::string::npos) << Xml;
  // The list is emptied so that item 0 below is the note read back from the text and not the one
  // built above.
  C->NotasFiscais().Clear();
  ASSERT_TRUE(C->NotasFiscais().CarregaXml(Xml));
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Servico.Discriminacao, "A\r\nB");
}

}  // namespace TesteISSFortaleza
}  // namespace
