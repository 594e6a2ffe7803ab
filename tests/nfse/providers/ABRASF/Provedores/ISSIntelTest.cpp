/*
 * Drives the ISSIntel provider through the shared bench and checks both directions: the envelope,
 * action and namespace of what is sent, and the errors filled from what comes back. Municipio
 * configures the provider, Responde scripts the reply, Chama sends through the object that
 * ServicoWeb gives, and Recebidas returns the request that arrived. Municipio has to run before
 * the provider or service is used, since the later calls work on what it configured. The rate test
 * skips the service and searches the XML written for a note.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class ISSIntel : public TBancadaABRASF {};

// Gives the test the family's batch reply step.
struct TAcessoV1 : TVEZuNFSeProviderABRASFv1 {
  // The method is named through the derived class because C++ lets a subclass take the address of
  // an inherited protected member only that way. The pointer's type names the class that declares
  // the method, so it can be applied to a provider that is not a TAcessoV1.
  static auto RetornoLote() { return &TAcessoV1::TrataRetornoEmite; }
};

}  // namespace

TEST_F(ISSIntel, QualquerVersaoDaAFamilia1) {
  // Both versions must give a provider derived from the version 1 class. The cast yields null for
  // a missing provider as well as for one of another family, so either fails.
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSIntel", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// No header; the answer is the response element itself.
TEST_F(ISSIntel, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // Call and response names follow no single pattern: RecepcionarLoteRps answers in
  // EnviarLoteRpsResposta and ConsultarNfsePorRps in ConsultarNfseRpsResposta. Each pair is
  // therefore spelled out.
  ConfereEnvelopes(
      "ISSIntel", "1.00", "",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

// "urn" and the action base follow the table's values of the environment;
// an empty action base leaves the bare operation name.
TEST_F(ISSIntel, NamespaceEAcaoDoAmbiente) {
  // AcaoVazia is paired with production only, because the loop empties the action base of Producao
  // and leaves the other environment alone.
  struct {
    bool Homologacao, AcaoVazia;
    std::string Acao;
  } const Casos[] = {
      {false, false, ValorPapel("SoapAction", false) + "ConsultarNfse"},
      {true, false, ValorPapel("SoapAction", true) + "ConsultarNfse"},
      {false, true, "ConsultarNfse"},
  };
  for (const auto& Caso : Casos) {
    // The two flags print as digits: "01" is production with the action base emptied.
    SCOPED_TRACE(std::to_string(Caso.Homologacao) + std::to_string(Caso.AcaoVazia));
    Municipio("ISSIntel", "1.00", Caso.Homologacao);
    // Emptied after Municipio has configured the provider and before the service object is made,
    // so the change holds whichever later step reads it.
    if (Caso.AcaoVazia) Provedor().PegaConfigWebServices().Producao.SoapAction.clear();
    Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
    const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
    Chama(*W, TOperacaoNFSe::opConsultarNFSe, "<c/>", "<m/>");
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_EQ(R.SoapAction, Caso.Acao);
    const std::string Declaracao =
        "xmlns:urn=\"" + ValorPapel("NameSpace", Caso.Homologacao) + "\"";
    EXPECT_NE(R.Corpo.find(Declaracao), std::string::npos) << R.Corpo;
    // The "<c/>" given to Chama is the header; this provider sends none, so it must not surface in
    // the body.
    EXPECT_EQ(R.Corpo.find("<c/>"), std::string::npos) << R.Corpo;
  }
}

// "Aliquota" always for the Simples Nacional, else only when filled; the
// rate as a fraction.
TEST_F(ISSIntel, AliquotaNoSimplesNacional) {
  // Esperado is the text to find, or null when the element may not appear. The last one stops
  // after "0.05", so the number of decimals is left open.
  struct {
    TnfseSimNao Simples;
    double Aliquota;
    const char* Esperado;
  } const Casos[] = {
      {TnfseSimNao::snSim, 0, "<Aliquota>"},
      {TnfseSimNao::snNao, 0, nullptr},
      {TnfseSimNao::snNao, 5, "<Aliquota>0.05"},
  };
  Municipio("ISSIntel", "1.00");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::to_string(Caso.Aliquota) +
                 (Caso.Simples == TnfseSimNao::snSim ? " simples" : ""));
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    const std::string Xml = Rps(Nota.NFSe);
    // The absence check looks for the bare word, which also catches an empty element.
    if (Caso.Esperado)
      EXPECT_NE(Xml.find(Caso.Esperado), std::string::npos) << Xml;
    else
      EXPECT_EQ(Xml.find("Aliquota"), std::string::npos) << Xml;
  }
}

// The family's reading and then the lower-case one of the named list; an
// "&" the decoding leaves bare is escaped again before parsing.
TEST_F(ISSIntel, MensagensEmMinusculas) {
  // Erros is flat, three strings a message, so six strings are two errors and a missing correction
  // is "". With both spellings in one message the upper-case one comes first. Under
  // ListaMensagemRetornoLote only the upper-case message is read, hence the single "L1".
  struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;  // code, description and correction of each
  } const Casos[] = {
      {"minusculas",
       "<ListaMensagemRetorno><MensagemRetorno><codigo>E1</codigo>"
       "<mensagem>Valor &amp; taxa</mensagem><correcao>Corrija</correcao>"
       "</MensagemRetorno></ListaMensagemRetorno>",
       {"E1", "Valor & taxa", "Corrija"}},
      {"as duas formas",
       "<ListaMensagemRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>Primeira</Mensagem>"
       "<codigo>a1</codigo><mensagem>segunda</mensagem></MensagemRetorno>"
       "</ListaMensagemRetorno>",
       {"A1", "Primeira", "", "a1", "segunda", ""}},
      {"so a lista do lote",
       "<ListaMensagemRetornoLote><MensagemRetorno><Codigo>L1</Codigo><Mensagem>Lote</Mensagem>"
       "<codigo>l1</codigo><mensagem>lote</mensagem></MensagemRetorno>"
       "</ListaMensagemRetornoLote>",
       {"L1", "Lote", ""}},
      {"sem lista", "<Protocolo>99</Protocolo>", {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSIntel", "1.00");
    // The lambda below captures this by reference, so it has to live until Chama has run.
    const std::string Corpo = Caso.Corpo;
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<EnviarLoteRpsResposta>" + Corpo + "</EnviarLoteRpsResposta></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    TNFSeEmiteResponse Resposta;
    Resposta.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    Resposta.XmlRetorno = Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>");
    (dynamic_cast<TVEZuNFSeProviderABRASFv1&>(Provedor()).*TAcessoV1::RetornoLote())(Resposta);
    // Flattened into the same triples as the expected list, so one comparison catches a missing,
    // extra or reordered message.
    std::vector<std::string> Erros;
    for (size_t I = 0; I < Resposta.Erros.Count(); ++I) {
      const auto& E = Resposta.Erros.PegaItem(I);
      Erros.insert(Erros.end(), {E.Codigo, E.Descricao, E.Correcao});
    }
    EXPECT_EQ(Erros, Caso.Erros) << Resposta.XmlRetorno;
  }
}
