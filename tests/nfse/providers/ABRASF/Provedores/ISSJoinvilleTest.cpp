/*
 * Checks the ISSJoinville provider of version 2.04: its envelopes, the reading of batch answers,
 * the schema folder and the addresses of each environment. Batch answers are handed as text
 * straight to the reply step by Le, with no web call, and land in the one response object that the
 * fixture keeps. That object lives through the whole test, so a second reading needs it cleared
 * first. The environment test runs the request step and then the web service, changing the
 * configuration between passes.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSJoinville {

using O = TOperacaoNFSe;

// Naming the steps through a derived class is what gives access to protected members. A call
// through such a pointer still reaches the actual provider's override when the method is virtual.
struct TAcesso : TVEZuNFSeXProvider {
  static auto RetornoLote() { return &TAcesso::TrataRetornoConsultaLoteRps; }
  static auto PreparaConsultaLote() { return &TAcesso::PreparaConsultaLoteRps; }
  static auto PastaSchemas() { return &TAcesso::MontaPathSchema; }
};

class ISSJoinville : public TBancadaABRASF {
 protected:
  // Returns a reference to FResposta, not a copy: a later Le or Limpa also changes what an earlier
  // result shows.
  TNFSeConsultaLoteRpsResponse& Le(const std::string& Retorno) {
    FResposta.XmlRetorno = Retorno;
    (Provedor().*TAcesso::RetornoLote())(FResposta);
    return FResposta;
  }
  TNFSeConsultaLoteRpsResponse FResposta;
};

// NumeroRps is the key that ties the answer to a loaded note; Numero is what the test looks for
// afterwards.
std::string CompNfse(const std::string& Numero, const std::string& Rps) {
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero + "</Numero><NumeroRps>" + Rps +
         "</NumeroRps></InfNfse></Nfse></CompNfse>";
}

TEST_F(ISSJoinville, Envelopes) {
  ConfereEnvelopes("ISSJoinville", "2.04", "",
                   {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
                    {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
                    {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
                    {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// Each "CompNfse" goes to the note of its RPS number, a new note when none
// has it, and is saved.
TEST_F(ISSJoinville, LoteComNotasPorNumeroDoRps) {
  Municipio("ISSJoinville", "2.04");
  // Saving is turned on because the end of the test looks for the files.
  C->Configuracoes().Geral().Salvar = true;
  // Notes 10 and 11 are loaded. The answer also brings RPS 77, which neither has, so the count
  // goes from two to three and note 503 is the new one.
  NovaNota().NFSe.IdentificacaoRps.Numero = "10";
  NovaNota().NFSe.IdentificacaoRps.Numero = "11";
  const TNFSeConsultaLoteRpsResponse& R =
      Le("<ConsultarLoteRpsResposta><Situacao>4</Situacao><ListaNfse>" + CompNfse("501", "10") +
         CompNfse("502", "11") + CompNfse("503", "77") + "</ListaNfse></ConsultarLoteRpsResposta>");
  EXPECT_EQ(R.Erros.Count(), 0u);
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Situacao, "4");
  TNotasFiscais& Notas = C->NotasFiscais();
  ASSERT_EQ(Notas.Count(), 3u);
  EXPECT_NE(Notas.BuscaPorNumeroRps("10")->XmlNFSe().find("<Numero>501</Numero>"), std::string::npos);
  EXPECT_NE(Notas.BuscaPorNumeroRps("11")->XmlNFSe().find("<Numero>502</Numero>"), std::string::npos);
  EXPECT_NE(Notas.BuscaPorNumeroNFSe("503"), nullptr);
  // Indexes 0 and 1 only: each must have a file name recorded and the file on disk.
  for (size_t I = 0; I < 2; ++I) {
    const std::string& Arquivo = Notas.PegaItem(I).NomeArq;
    EXPECT_TRUE(!Arquivo.empty() && std::filesystem::exists(Arquivo)) << Arquivo;
  }
}

// A batch still in process: its messages, its situation and "X202".
TEST_F(ISSJoinville, LoteEmProcessamento) {
  Municipio("ISSJoinville", "2.04");
  const TNFSeConsultaLoteRpsResponse& R = Le(
      "<ConsultarLoteRpsResposta><Situacao>2</Situacao><ListaMensagemRetornoLote>"
      "<MensagemRetornoLote><Codigo>E4</Codigo><Mensagem>Em processamento</Mensagem>"
      "</MensagemRetornoLote></ListaMensagemRetornoLote></ConsultarLoteRpsResposta>");
  // The answer's own "E4" comes first and the provider's "X202" is added after it, so the
  // service's message is not lost.
  ASSERT_EQ(R.Erros.Count(), 2u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E4");
  EXPECT_EQ(R.Erros.PegaItem(1).Codigo, "X202");
  EXPECT_EQ(R.Situacao, "2");
  EXPECT_FALSE(R.Sucesso);
  // Clears the object that R also refers to, so that item 0 below belongs to the second reading:
  // an empty note list and no situation give "X203".
  FResposta.Limpa();
  EXPECT_EQ(Le("<ConsultarLoteRpsResposta><ListaNfse/></ConsultarLoteRpsResposta>")
                .Erros.PegaItem(0).Codigo,
            "X203");
}

TEST_F(ISSJoinville, SchemasNaPastaDoAmbiente) {
  // Only the end of the path is compared, which leaves its root open.
  for (const bool Homologacao : {true, false}) {
    Municipio("ISSJoinville", "2.04", Homologacao);
    const std::string Pasta = (Provedor().*TAcesso::PastaSchemas())();
    EXPECT_TRUE(Pasta.ends_with(Homologacao ? "/ISSJoinville/2.04/Homologacao/"
                                            : "/ISSJoinville/2.04/Producao/"))
        << Pasta;
  }
}

// The message namespace, the SOAP namespace and the action all follow the
// environment of each request.
TEST_F(ISSJoinville, AmbienteTrocadoNoMesmoProvedor) {
  Municipio("ISSJoinville", "2.04");
  Responde([](O) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<ConsultarLoteRpsResposta/></s:Body></s:Envelope>";
  });
  // Ambiente changes in place, without a new Municipio, so an address kept from the first pass
  // would show up in the second.
  for (const bool Homologacao : {true, false}) {
    SCOPED_TRACE(Homologacao);
    C->Configuracoes().WebServices().Ambiente = Homologacao ? taHomologacao : taProducao;
    TNFSeConsultaLoteRpsResponse Q;
    Q.Protocolo = "9";
    (Provedor().*TAcesso::PreparaConsultaLote())(Q);
    // The test addresses of the two environments differ by ".hom" alone, so one string serves the
    // three checks.
    const std::string Hom = Homologacao ? ".hom" : "";
    EXPECT_NE(Q.XmlEnvio.find("xmlns=\"http://issjoinvillemensagem" + Hom + ".teste/\""),
              std::string::npos)
        << Q.XmlEnvio;
    const auto W = ServicoWeb(O::opConsultarLote);
    Chama(*W, O::opConsultarLote, "", "<m/>");
    const TRequisicaoRecebida Recebida = Recebidas().back();
    // The action ends in the name of the request element, "ConsultarLoteRpsEnvio", not in that of
    // the operation.
    EXPECT_EQ(Recebida.SoapAction, "http://issjoinvilleacao" + Hom + ".teste/ConsultarLoteRpsEnvio");
    EXPECT_NE(Recebida.Corpo.find("xmlns=\"http://issjoinvilleservico" + Hom + ".teste/\""),
              std::string::npos);
  }
}

}  // namespace TesteISSJoinville
}  // namespace
