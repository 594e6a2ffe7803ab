/*
 * Checks the "Thema" provider against a fake server, by what was sent and what was made of the
 * answer. A test picks the municipality, which selects the provider in the component C, and then
 * sets up notes and settings and sends. Envia joins these steps for a batch: it fills the notes,
 * wraps the given answer in a SOAP envelope and emits. The outcome is read from shared state: the
 * response object of C, the requests the fake recorded and the notes C holds.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteThema {

using O = TOperacaoNFSe;

class Thema : public TBancadaABRASF {
protected:
  // The notes 1 to N, the batch sent in the mode with the answer given.
  const TNFSeEmiteResponse& Envia(TModoEnvioNFSe Modo, int Notas, const std::string& Resposta) {
    // Notes left from an earlier call would add to the count, and the reception is chosen by that
    // count.
    C->NotasFiscais().Clear();
    Municipio("Thema", "1.00");
    // Set after Municipio because the setting belongs to the provider that call selects.
    Provedor().PegaConfigSchemas().Validar = false;
    // The RPS numbers run from 1, so an answer built with Comp("902", "2") belongs to the second
    // note, item 1.
    for (int N = 1; N <= Notas; ++N) NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(N);
    std::string Escapada;
    // The answer travels as text inside "return", so its markup is escaped: "<a>" becomes
    // "&lt;a&gt;". An "&" is copied as it is, so answers given here must not hold one.
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    // The wrapper has one name for both receptions, so the answer must be found whichever of them
    // was called. Escapada is captured by reference: a request made after this method returns
    // needs its own Responde first.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<ns1:recepcionarLoteRpsResponse xmlns:ns1=\"urn:t\"><return>" + Escapada +
             "</return></ns1:recepcionarLoteRpsResponse></s:Body></s:Envelope>";
    });
    C->Emite("15", Modo, false);
    return C->WebService().Emite;
  }
};

// One entry of the answer's list: the number of the issued note and, in "IdentificacaoRps", the
// number of the RPS it came from, by which it is matched to a note of the component.
std::string Comp(const std::string& Numero, const std::string& Rps) {
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero +
         "</Numero><CodigoVerificacao>CV</CodigoVerificacao><IdentificacaoRps><Numero>" + Rps +
         "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
}

TEST_F(Thema, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("Thema", Versao);
    // The cast also gives null when there is no provider, so this covers both the existence and
    // the family, for 2.03 as well.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// With no note in the component the reception is the limited one.
TEST_F(Thema, EnvelopesEResposta) {
  ConfereEnvelopes(
      "Thema", "1.00", "return",
      {{O::opRecepcionar, "recepcionarLoteRpsLimitado", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "consultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "consultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"}});
}

// Up to 3 notes go to the limited reception, more to the plain one, in
// both batch modes; the synchronous batch is the ABRASF 1 batch under
// "EnviarLoteRpsEnvio" and its answer's notes are loaded.
TEST_F(Thema, RecepcaoPeloNumeroDeNotas) {
  // 3 and 4 are the two sides of the limit, tried in both modes to show that the mode plays no
  // part in the choice.
  const struct {
    TModoEnvioNFSe Modo;
    int Notas;
    const char* Op;
  } Casos[] = {
      {TModoEnvioNFSe::envLoteAssincrono, 3, "recepcionarLoteRpsLimitado"},
      {TModoEnvioNFSe::envLoteAssincrono, 4, "recepcionarLoteRps"},
      {TModoEnvioNFSe::envLoteSincrono, 3, "recepcionarLoteRpsLimitado"},
      {TModoEnvioNFSe::envLoteSincrono, 4, "recepcionarLoteRps"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Op) + " " + std::to_string(static_cast<int>(Caso.Modo)));
    const TNFSeEmiteResponse& R =
        Envia(Caso.Modo, Caso.Notas,
              "<EnviarLoteRpsResposta><Protocolo>P1</Protocolo><ListaNfse>" + Comp("901", "1") +
                  "</ListaNfse></EnviarLoteRpsResposta>");
    const TRequisicaoRecebida Recebida = Recebidas().back();
    EXPECT_EQ(Recebida.SoapAction, std::string("urn:") + Caso.Op);
    // The message goes as text inside "xml", so its root appears as "&lt;EnviarLoteRpsEnvio" and
    // not as an element.
    EXPECT_NE(Recebida.Corpo.find(std::string("<") + Caso.Op +
                                  " xmlns=\"http://servicothema.teste/\"><xml>&lt;"
                                  "EnviarLoteRpsEnvio"),
              std::string::npos)
        << Recebida.Corpo;
    EXPECT_EQ(R.Protocolo, "P1");
    const TArvoreXml Lote = TArvoreXml::Le(R.XmlEnvio);
    EXPECT_EQ(Lote.Raiz().NomeLocal(), "EnviarLoteRpsEnvio");
    const TElementoXml L = Lote.Raiz().FilhoLocal("LoteRps");
    ASSERT_TRUE(L);
    // "15" is the batch number that Envia passes to Emite.
    EXPECT_EQ(L.Atributo("id"), "Lote_15");
    EXPECT_EQ(std::string(L.FilhoLocal("QuantidadeRps").Texto()), std::to_string(Caso.Notas));
    EXPECT_EQ(L.FilhoLocal("ListaRps").Filhos("Rps").size(), static_cast<size_t>(Caso.Notas));
    // Comp names RPS 1, so the number 901 lands in item 0. The asynchronous cases get the same
    // answer but are checked up to the protocol.
    if (Caso.Modo == TModoEnvioNFSe::envLoteSincrono) {
      EXPECT_TRUE(R.Sucesso);
      EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "901");
    }
  }
}

// A synchronous answer whose list holds no note reports "X203"; a note
// without its RPS path is skipped while the others load.
TEST_F(Thema, RespostaSincrona) {
  const TNFSeEmiteResponse& Vazia = Envia(TModoEnvioNFSe::envLoteSincrono, 1,
                                          "<EnviarLoteRpsResposta><ListaNfse></ListaNfse>"
                                          "</EnviarLoteRpsResposta>");
  // Vazia and the R below refer to the same response object of C, so these checks must come before
  // the second Envia.
  ASSERT_EQ(Vazia.Erros.Count(), 1u);
  EXPECT_EQ(Vazia.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_EQ(Vazia.Erros.PegaItem(0).Descricao, "Não foi retornado nenhuma NFSe.");
  EXPECT_FALSE(Vazia.Sucesso);

  // The first entry has a number but no "IdentificacaoRps", so 900 reaches no note and raises no
  // error, while 902 still loads into item 1.
  const TNFSeEmiteResponse& R = Envia(
      TModoEnvioNFSe::envLoteSincrono, 2,
      "<EnviarLoteRpsResposta><ListaNfse><CompNfse><Nfse><InfNfse><Numero>900</Numero>"
      "</InfNfse></Nfse></CompNfse>" + Comp("902", "2") + "</ListaNfse></EnviarLoteRpsResposta>");
  EXPECT_EQ(R.Erros.Count(), 0u);
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "902");
}

// The group is written and read as "ContrucaoCivil"; "ConstrucaoCivil" is ignored.
TEST_F(Thema, ContrucaoCivil) {
  Municipio("Thema", "1.00");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.ConstrucaoCivil.CodigoObra = "OB1";
  Nota.NFSe.ConstrucaoCivil.Art = "ART9";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<ContrucaoCivil><CodigoObra>OB1</CodigoObra><Art>ART9</Art>"
                     "</ContrucaoCivil>"),
            std::string::npos)
      << Xml;
  EXPECT_EQ(Xml.find("ConstrucaoCivil"), std::string::npos);
  for (const char* Grupo : {"ContrucaoCivil", "ConstrucaoCivil"}) {
    SCOPED_TRACE(Grupo);
    std::string Lido = Xml;
    // 14 is the length of "ContrucaoCivil". Going on from P + 1 ends the loop even when the name
    // is replaced by itself, and the longer name does not contain the shorter one.
    for (size_t P = Lido.find("ContrucaoCivil"); P != std::string::npos;
         P = Lido.find("ContrucaoCivil", P + 1))
      Lido.replace(P, 14, Grupo);
    // A fresh note, so a value found in it can come from the XML alone.
    TNFSe NFSe;
    std::string XmlLido;
    TTipoXmlNFSe Tipo{};
    ASSERT_TRUE(Provedor().LeXmlNota(Lido, NFSe, XmlLido, Tipo));
    EXPECT_EQ(NFSe.ConstrucaoCivil.CodigoObra, std::string(Grupo) == "ContrucaoCivil" ? "OB1" : "");
  }
}

// The two natures of its own, and the framework's for the others.
TEST_F(Thema, NaturezasDescritas) {
  Municipio("Thema", "1.00");
  using N = TnfseNaturezaOperacao;
  // The texts are compared exactly, accents included: 6.3 has "Tributação" and 6.4 "Tributacao".
  EXPECT_EQ(Provedor().DescreveNaturezaOperacao(N::no63),
            "6.3 - Tributação fora do municipio com retenção de ISS");
  EXPECT_EQ(Provedor().DescreveNaturezaOperacao(N::no64),
            "6.4 - Tributacao fora do municipio sem retenção de ISS");
  EXPECT_EQ(Provedor().DescreveNaturezaOperacao(N::no1),
            "1 - Tributação no município");
}

}  // namespace TesteThema
}  // namespace
