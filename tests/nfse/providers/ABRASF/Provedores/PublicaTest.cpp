/*
 * Follows the Publica provider from the messages it builds to the fields it fills from scripted
 * answers: the limit of notes, padded numbers, a cancelled note and instalments. The fixture adds
 * only a helper that wraps an answer the way the service returns it. The tests that send something
 * select the municipality first, turn validation off on that provider, script the answer, fill the
 * request fields and call the provider; they then compare both the XML sent and the response
 * object.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TestePublica {

using O = TOperacaoNFSe;

class Publica : public TBancadaABRASF {
protected:
  // Escapes "<" and ">" but leaves "&" alone, so an entity written in Resposta loses one level
  // when the envelope is read and needs a second level to survive until the inner XML is read.
  void RespondeRetorno(const std::string& Op, const std::string& Resposta) {
    std::string Escapada;
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    // Captures by value because the answer is produced later, when a request arrives, and Escapada
    // and the parameters are gone by then.
    Responde([=](O) {
      return "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
             "<ns2:" + Op + "Response xmlns:ns2=\"http://servicopublica.teste/\"><return>" +
             Escapada + "</return></ns2:" + Op + "Response></S:Body></S:Envelope>";
    });
  }
};

TEST_F(Publica, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("Publica", Versao);
    // A null provider makes the cast null as well, so a missing registration fails here instead of
    // crashing.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The message in CDATA of "XML"; the by-RPS answer under "ConsultarNfseResposta".
TEST_F(Publica, EnvelopesEResposta) {
  ConfereEnvelopes(
      "Publica", "1.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseResposta"},
       {O::opConsultarNFSe, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// More notes than the maximum: "X003" and nothing built; within it the RPS
// list goes in "GerarNfseEnvio" of the Publica namespace, signed on "InfRps".
TEST_F(Publica, GerarNfse) {
  Municipio("Publica", "1.00");
  Provedor().PegaConfigSchemas().Validar = false;
  // Lowered to 1 so that the two notes added next already exceed it.
  Provedor().PegaConfigGeral().NumMaxRpsGerar = 1;
  NovaNota();
  NovaNota().NFSe.IdentificacaoRps.Numero = "124";
  Responde([](O) { return std::string("<r/>"); });
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_TRUE(R.XmlEnvio.empty());
  // The refusal comes before the network: the server has seen no request at all.
  EXPECT_TRUE(Recebidas().empty());

  // The two refused notes are still in the list and would break the limit of 1 again.
  C->NotasFiscais().Clear();
  NovaNota();
  // The answer names RPS 123, and the last check of the test expects its number 77 in the note at
  // position 0.
  RespondeRetorno("GerarNfse", "<GerarNfseResposta><ListaNfse><CompNfse><Nfse><InfNfse>"
                               "<Numero>77</Numero><IdentificacaoRps><Numero>123</Numero>"
                               "</IdentificacaoRps></InfNfse></Nfse></CompNfse></ListaNfse>"
                               "</GerarNfseResposta>");
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  // R and G are bound to the same response member, which is why the checks on R stand before this
  // second Emite.
  const TNFSeEmiteResponse& G = C->WebService().Emite;
  ASSERT_EQ(G.Erros.Count(), 0u) << G.Erros.PegaItem(0).Descricao;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // id value that follows is left open.
  EXPECT_EQ(G.XmlEnvio.rfind("<GerarNfseEnvio xmlns=\"http://publica.teste/\"><Rps><InfRps id=\"", 0),
            0u)
      << G.XmlEnvio;
  EXPECT_NE(G.XmlEnvio.find("<Signature"), std::string::npos);
  EXPECT_TRUE(G.Sucesso);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "77");
}

// The note number of a cancellation and the range of a query go with 15
// digits, the range also left so in the response; the range query is the
// NFS-e query service's whatever its kind.
TEST_F(Publica, NumerosCom15Digitos) {
  Municipio("Publica", "1.00");
  Provedor().PegaConfigSchemas().Validar = false;
  RespondeRetorno("CancelarNfse", "<CancelarNfseResposta/>");
  TNFSeCancelaNFSeResponse& Canc = C->WebService().CancelaNFSe;
  Canc.InfCancelamento().NumeroNFSe = "123";
  Canc.InfCancelamento().CodigoCancelamento = "1";
  Canc.InfCancelamento().MotivoCancelamento = "Erro";
  Provedor().CancelaNFSe();
  // "123" has three digits, so twelve zeros go in front.
  EXPECT_NE(Canc.XmlEnvio.find("<Numero>000000000000123</Numero>"), std::string::npos)
      << Canc.XmlEnvio;

  // Both kinds of query must produce the same message and end in the same SOAP operation.
  for (int Tipo : {0, 1}) {
    SCOPED_TRACE(Tipo);
    RespondeRetorno("ConsultarNfseFaixa", "<ConsultarNfseFaixaResposta/>");
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = Tipo;
    // Set again on every pass because the provider writes the padded numbers back here: "5" comes
    // out as fourteen zeros and a 5, and the second pass would otherwise start from that.
    R.InfConsultaNFSe().NumeroIniNFSe = "5";
    R.InfConsultaNFSe().NumeroFinNFSe = "9";
    Provedor().ConsultaNFSe();
    EXPECT_NE(R.XmlEnvio.find("<Prestador><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345"
                              "</InscricaoMunicipal></Prestador><Faixa><NumeroNfseInicial>"
                              "000000000000005</NumeroNfseInicial><NumeroNfseFinal>"
                              "000000000000009</NumeroNfseFinal></Faixa>"),
              std::string::npos)
        << R.XmlEnvio;
    EXPECT_EQ(R.InfConsultaNFSe().NumeroIniNFSe, "000000000000005");
    EXPECT_EQ(R.InfConsultaNFSe().NumeroFinNFSe, "000000000000009");
    EXPECT_NE(Recebidas().back().Corpo.find("<ns2:ConsultarNfseFaixa>"), std::string::npos);
  }
}

// A cancelled note of the by-RPS answer: its cancellation, "Nota Cancelada",
// its emission date and link; "ComplNfse" of the root when there is no list.
TEST_F(Publica, ConsultaPorRps) {
  const std::string Nfse =
      "<Nfse><InfNfse id=\"n77\"><Numero>77</Numero><CodigoVerificacao>CV7</CodigoVerificacao>"
      "<DataEmissao>2024-03-15T10:21:00</DataEmissao><LinkVisualizacaoNfse>http://l?a=1&amp;amp;b=2"
      "</LinkVisualizacaoNfse></InfNfse></Nfse><NfseCancelamento><Confirmacao><DataHora>"
      "2024-03-20T08:00:00</DataHora></Confirmacao></NfseCancelamento>";
  // The same note is placed once in the list and once under the root, and both places must give
  // identical results.
  const struct {
    const char* Nome;
    std::string Resposta;
  } Casos[] = {
      {"lista", "<ConsultarNfseResposta><ListaNfse><CompNfse>" + Nfse +
                    "</CompNfse></ListaNfse></ConsultarNfseResposta>"},
      {"raiz", "<ConsultarNfseResposta><ComplNfse><tcCompNfse>" + Nfse +
                   "</tcCompNfse></ComplNfse></ConsultarNfseResposta>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("Publica", "1.00");
    Provedor().PegaConfigSchemas().Validar = false;
    RespondeRetorno("ConsultarNfsePorRps", Caso.Resposta);
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = "123";
    R.SerieRps = "A";
    R.TipoRps = "1";
    Provedor().ConsultaNFSeporRps();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    // This text is nowhere in the answer; the provider supplies it on finding the cancellation
    // group.
    EXPECT_EQ(R.DescSituacao, "Nota Cancelada");
    EXPECT_EQ(R.Cancelamento().DataHora, EncodeDate(2024, 3, 20) + EncodeTime(8, 0, 0, 0));
    EXPECT_EQ(R.Data, EncodeDate(2024, 3, 15) + EncodeTime(10, 21, 0, 0));
    EXPECT_EQ(R.IdNota, "n77");
    EXPECT_EQ(R.NumeroNota, "77");
    EXPECT_EQ(R.CodigoVerificacao, "CV7");
    EXPECT_EQ(R.Link, "http://l?a=1&b=2");
    // Also 1 in the second case, although the test itself does not empty the list between cases.
    ASSERT_EQ(C->NotasFiscais().Count(), 1u);
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "77");
  }
}

// Every instalment is written, the eleventh with the "Máximo 10" alert, and
// read back; no instalment, no group.
TEST_F(Publica, Parcelas) {
  Municipio("Publica", "1.00");
  TNotaFiscal& Nota = NovaNota();
  // Has to run before the loop below, while the note has no instalments.
  EXPECT_EQ(Rps(Nota.NFSe).find("CondicaoPagamento"), std::string::npos);
  // N is both the instalment's number and its day in April, so each one can be told apart after
  // reading back.
  for (int N = 1; N <= 11; ++N) {
    TParcelasCollectionItem& P = Nota.NFSe.CondicaoPagamento.Parcelas.AdicionaItem();
    P.Condicao = TnfseCondicaoPagamento::cpAPrazo;
    P.Parcela = std::to_string(N);
    P.Valor = 10;
    P.DataVencimento = EncodeDate(2024, 4, N);
  }
  std::string Xml, Alertas;
  // The alert comes back in its own string and does not stop the XML from being written.
  Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
  size_t Parcelas = 0;
  // Restarting one character further on finds the next group. The closing bracket in the search
  // text keeps "<Parcela>" from being counted, and "</Parcelas>" does not match either.
  for (size_t P = Xml.find("<Parcelas>"); P != std::string::npos; P = Xml.find("<Parcelas>", P + 1))
    ++Parcelas;
  EXPECT_EQ(Parcelas, 11u);
  EXPECT_NE(Alertas.find("Máximo 10"), std::string::npos) << Alertas;
  EXPECT_NE(Xml.find("<Parcela>1</Parcela><Valor>10.00</Valor><DataVencimento>2024-04-01"
                     "</DataVencimento></Parcelas>"),
            std::string::npos)
      << Xml;
  TNFSe Lida;
  std::string XmlLido;
  TTipoXmlNFSe Tipo{};
  // Reads the XML just written into a fresh note, so the checks below cover writer and reader
  // together.
  ASSERT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
  ASSERT_EQ(Lida.CondicaoPagamento.Parcelas.Count(), 11u);
  // Index 10 is the eleventh instalment, the one past the alert's limit, and it must survive the
  // round trip.
  EXPECT_EQ(Lida.CondicaoPagamento.Parcelas.PegaItem(10).Parcela, "11");
  EXPECT_EQ(Lida.CondicaoPagamento.Parcelas.PegaItem(0).DataVencimento, EncodeDate(2024, 4, 1));
}

}  // namespace TestePublica
}  // namespace
