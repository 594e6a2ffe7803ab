/*
 * Runs the provider chosen for Belem against canned answers at /belem and checks both the XML it
 * posts and what it reads back. A test registers its answers, adds a note, makes the call and then
 * looks at the response object and at the recorded requests. The response objects belong to the
 * component C and are reused by later calls, so results are checked before the next call of the
 * same kind.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/providers/Siat/Siat.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {

class ProvedorSiat : public AmbienteISSDSF {
protected:
  void SetUp() override {
    AmbienteISSDSF::SetUp();
    Cidade(Belem);
  }
  // Returns a reference to the component's own send response, not a copy, so the next Emite
  // changes what an earlier reference shows.
  TNFSeEmiteResponse& Emite(TModoEnvioNFSe Modo = TModoEnvioNFSe::envAutomatico) {
    C->Emite("1", Modo, false);
    return C->WebService().Emite;
  }
};

// The send's answer: the batch's header and keys, with the layout's prefix.
const std::string RetornoEnvio =
    "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\">"
    "<Cabecalho><Sucesso>true</Sucesso><NumeroLote>77</NumeroLote></Cabecalho>"
    "<ChavesNFSeRPS><ChaveNFSeRPS><ChaveNFe><NumeroNFe>901</NumeroNFe></ChaveNFe>"
    "</ChaveNFSeRPS></ChavesNFSeRPS></ns1:RetornoEnvioLoteRPS>";

TEST_F(ProvedorSiat, EnvioPadraoEscapadoEmMensagemXml) {
  Responde("/belem", Envelope("enviar", RetornoEnvio));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  // The streamed text is evaluated only when the assertion fails, so PegaItem(0) is not reached
  // with an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const std::string& Corpo = Enviadas[0].Corpo;
  EXPECT_NE(Corpo.find("<dsf:enviar><mensagemXml>"), std::string::npos) << Corpo;
  EXPECT_EQ(Corpo.find("enviarSincrono"), std::string::npos);
  // The batch travels as escaped text inside mensagemXml, so no raw Cabecalho tag may appear.
  // Parsing undoes one level of escaping and must give back XmlEnvio exactly; its "&amp;" is
  // therefore escaped twice in the body.
  EXPECT_NE(Corpo.find("&lt;Cabecalho&gt;"), std::string::npos);
  EXPECT_EQ(Corpo.find("<Cabecalho>"), std::string::npos);
  EXPECT_NE(Corpo.find("xmlns:dsf=\"" + NameSpaceBelem + "\""), std::string::npos);
  // From here on this local hides the Envelope() helper used above.
  const TArvoreXml Envelope = TArvoreXml::Le(Corpo);
  EXPECT_EQ(Envelope.Raiz().LocalizaLocal("mensagemXml").Texto(), R.XmlEnvio);
  EXPECT_NE(R.XmlEnvio.find("Acao &amp; Cia"), std::string::npos);

  EXPECT_NE(R.XmlRetorno.find("ns1:RetornoEnvioLoteRPS"), std::string::npos) << R.XmlRetorno;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Protocolo, "77");
  EXPECT_EQ(R.NumeroNota, "901");
}

// The answers as the ISSDSF reply steps expect them and as Siat's reply
// paths extract them; a missing element leaves no notes and no success.
TEST_F(ProvedorSiat, RespostasNasDuasFormas) {
  // The first answer has no Sucesso element and still counts as success, with lot number 78 as
  // protocol. The last one gives neither success nor an error.
  const struct {
    const char* Caso;
    std::string Resposta;
    bool Sucesso;
    const char* Protocolo;
  } Envios[] = {
      {"caminho do Siat",
       Envelope("enviar", "<ReqEnvioLoteRPS><Cabecalho><NumeroLote>78</NumeroLote></Cabecalho>"
                          "</ReqEnvioLoteRPS>"),
       true, "78"},
      {"retorno do ISSDSF", Envelope("enviar", RetornoEnvio), true, "77"},
      {"sem retorno", Envelope("enviar", "<Outro/>"), false, ""},
  };
  const struct {
    const char* Caso;
    std::string Resposta;
    bool Sucesso;
    size_t Notas;
  } Consultas[] = {
      {"caminho do Siat",
       Envelope("consultarNota",
                "<ns1:RetornoConsultaNotas xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\">"
                "<Cabecalho/><Notas><Nota><ChaveNFe><NumeroNFe>901</NumeroNFe></ChaveNFe>"
                "<NumeroNota>901</NumeroNota></Nota></Notas></ns1:RetornoConsultaNotas>"),
       true, 2},
      {"sem retorno", Envelope("consultarNota", "<Outro/>"), false, 2},
  };
  NovaNota();
  // Answers are registered in the order in which the loops below use them: three sends, then two
  // queries.
  for (const auto& Caso : Envios) Responde("/belem", Caso.Resposta);
  for (const auto& Caso : Consultas) Responde("/belem", Caso.Resposta);
  for (const auto& Caso : Envios) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeEmiteResponse& R = Emite();
    EXPECT_EQ(R.Erros.Count(), 0u);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.Protocolo, Caso.Protocolo);
  }
  for (const auto& Caso : Consultas) {
    SCOPED_TRACE(Caso.Caso);
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.Limpa();
    R.InfConsultaNFSe().DataInicial = EncodeDate(2024, 5, 1);
    R.InfConsultaNFSe().DataFinal = EncodeDate(2024, 5, 31);
    Provedor().ConsultaNFSe();
    EXPECT_EQ(R.Erros.Count(), 0u);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // NovaNota added one note and the first query adds the one it read, which makes 2. The second
    // answer holds no note, so the count stays at 2.
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
    EXPECT_NE(Recebidas().back().Corpo.find("<dsf:consultarNota>"), std::string::npos);
  }
}

TEST_F(ProvedorSiat, ServicosQueNaoOferece) {
  Responde("/belem", Envelope("enviar", RetornoEnvio));
  NovaNota();
  const std::string Mensagem = "Erro de Conexão: Serviço não implementado para este provedor.";
  // Both modes are refused with one error each, so errors do not pile up between calls. The
  // registered answer goes unused, as the final check on Recebidas() shows.
  for (TModoEnvioNFSe Modo : {TModoEnvioNFSe::envLoteSincrono, TModoEnvioNFSe::envTesteEnvio}) {
    SCOPED_TRACE(static_cast<int>(Modo));
    const TNFSeEmiteResponse& R = Emite(Modo);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Mensagem);
  }
  TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
  PorRps.Limpa();
  PorRps.NumeroRps = "42";
  PorRps.SerieRps = "NF";
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(PorRps.Erros.Count(), 1u);
  EXPECT_EQ(PorRps.Erros.PegaItem(0).Descricao, Mensagem);
  TNFSeConsultarSeqRpsResponse& Seq = C->WebService().ConsultarSeqRps;
  Seq.Limpa();
  Provedor().ConsultaSeqRps();
  ASSERT_EQ(Seq.Erros.Count(), 1u);
  EXPECT_EQ(Seq.Erros.PegaItem(0).Descricao, Mensagem);
  EXPECT_TRUE(Recebidas().empty());
}

}  // namespace
