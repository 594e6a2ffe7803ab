/*
 * Checks the Sigep provider: its configuration, its envelopes, the credentials it puts in each
 * message, and its own changes to the query by RPS, to the cancellation and to the RPS. SetUp
 * fills in user, password and access key for all tests, and a test that needs other values changes
 * them before the call. Tests of the messages call Prepara first, run the operation and read
 * XmlEnvio; the answer they receive is a bare element, so they say nothing about the outcome.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSigep {

using O = TOperacaoNFSe;

class Sigep : public TBancadaABRASF {
protected:
  void SetUp() override {
    // The base goes first, since the lines below already use the component C.
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = "senha1";
    E.WSChaveAcesso = "chave1";
  }
  // Selects the municipality, turns the schema check off and answers every request with an empty r
  // element, which is enough for tests that only look at the message sent.
  void Prepara() {
    Municipio("Sigep", "2.00");
    Provedor().PegaConfigSchemas().Validar = false;
    Responde([](O) {
      return std::string(
          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r/>"
          "</s:Body></s:Envelope>");
    });
  }
  // Runs a complete cancellation of note 77 and returns the message built for it. Errors caused by
  // the empty answer are left in the response object and ignored; Prepara must have run before.
  std::string Cancelamento(const std::string& Motivo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    R.InfCancelamento().CodigoVerificacao = "CV9";
    R.InfCancelamento().MotivoCancelamento = Motivo;
    C->ProvedorSelecionado().CancelaNFSe();
    return R.XmlEnvio;
  }
};

const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";
// The block as expected with the values of SetUp, in fixed order: user, password, key. Tests that
// change a credential write out their own text.
const std::string Credenciais =
    "<credenciais><usuario>usuario</usuario><senha>senha1</senha>"
    "<chavePrivada>chave1</chavePrivada></credenciais>";

TEST_F(Sigep, LinhaDoRegistro) {
  // All three versions must create a provider with the same settings, 1.00 included.
  for (const char* Versao : {"2.00", "2.02", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Sigep", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_EQ(G.Identificador, "");
    EXPECT_FALSE(G.ConsultaNFSe);
    EXPECT_TRUE(G.CancPreencherMotivo && G.CancPreencherCodVerificacao);
    EXPECT_TRUE(G.Autenticacao.RequerLogin && G.Autenticacao.RequerChaveAcesso);
    const TVEZuNFSeXServicosDispobilizados& S = G.ServicosDisponibilizados;
    // One service switched on is enough to make the whole condition true and the check fail.
    EXPECT_FALSE(S.EnviarLoteAssincrono || S.ConsultarFaixaNfse || S.ConsultarServicoPrestado ||
                 S.ConsultarServicoTomado || S.SubstituirNfse);
    EXPECT_FALSE(Provedor().PegaConfigAssinar().UsarIdentificador);
  }
}

// Each message escaped in the inner element of its operation, the action
// the table's; the answer under each row's two-step path.
TEST_F(Sigep, EnvelopesEResposta) {
  // The two steps are the outer and the inner element of the answer. They are not always equal:
  // the generation answer lies in GerarNfseRetorno, and the batch query returns an
  // EnviarLoteRpsSincronoResposta.
  const struct {
    O Servico;
    const char *Op, *Passo1, *Passo2;
  } Casos[] = {
      {O::opRecepcionarSincrono, "enviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta",
       "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "gerarNfse", "GerarNfseRetorno", "GerarNfseResposta"},
      {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta",
       "EnviarLoteRpsSincronoResposta"},
      {O::opConsultarNFSeRps, "consultarNfseRps", "ConsultarNfseRpsResposta",
       "ConsultarNfseRpsResposta"},
      {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta", "CancelarNfseResposta"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("Sigep", "2.00");
    // The text expected starts at the second step and includes that element; the outer one is
    // dropped.
    const std::string Interno = std::string("<") + Caso.Passo2 + "><ok/></" + Caso.Passo2 + ">";
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<r><" + std::string(Caso.Passo1) + "><" + Caso.Passo2 + "><ok/></" + Caso.Passo2 +
             "></" + Caso.Passo1 + "></r></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    // The header has an attribute in quotes and the message an accented letter, so the recorded
    // request also shows how both are escaped and encoded.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Interno);
    EXPECT_EQ(Gravada(), Golden("Sigep", "2.00", Caso.Op));
  }
}

// The first missing credential stops the request before it is checked or sent.
TEST_F(Sigep, CredenciaisExigidas) {
  const struct {
    // The user is checked before the password: with both empty only X119 appears, and X120 needs a
    // user to be present. In no row are two errors reported.
    const char *Usuario, *Senha, *Codigo, *Texto;
  } Casos[] = {{"", "", "X119", "Emitente.WSUser não informado."},
               {"", "senha1", "X119", "Emitente.WSUser não informado."},
               {"usuario", "", "X120", "Emitente.WSSenha não informada."}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    Prepara();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = Caso.Usuario;
    E.WSSenha = Caso.Senha;
    // The number of requests is taken after Prepara and compared at the end, so the check holds
    // whatever was received earlier.
    const size_t Antes = Recebidas().size();
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Texto);
    EXPECT_EQ(R.XmlEnvio.find("credenciais"), std::string::npos);
    EXPECT_EQ(Recebidas().size(), Antes);
  }
}

TEST_F(Sigep, CredenciaisPrimeiroNaRaiz) {
  Prepara();
  // Unlike user and password, an empty access key is no error: the message goes on with an empty
  // chavePrivada element.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso.clear();
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // The match is anchored at position 0, so the credentials must be the first child of the root,
  // ahead of Prestador.
  EXPECT_EQ(R.XmlEnvio.rfind("<ConsultarLoteRpsEnvio xmlns=\"" + Abrasf2 +
                                 "\"><credenciais><usuario>usuario</usuario><senha>senha1"
                                 "</senha><chavePrivada></chavePrivada></credenciais><Prestador>",
                             0),
            0u)
      << R.XmlEnvio;
}

// The query by RPS loses the series and keeps number and type.
TEST_F(Sigep, ConsultaPorRpsSemSerie) {
  Prepara();
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "123";
  R.SerieRps = "A";
  R.TipoRps = "R1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  // A series was given above, yet Tipo must follow Numero directly. An element between them would
  // break the match.
  EXPECT_NE(R.XmlEnvio.find("<ConsultarNfseRpsEnvio xmlns=\"" + Abrasf2 + "\">" + Credenciais +
                            "<IdentificacaoRps><Numero>123</Numero><Tipo>R1</Tipo>"
                            "</IdentificacaoRps>"),
            std::string::npos)
      << R.XmlEnvio;
}

// The reason tags renamed; the municipality and what follows it up to the
// verification code removed.
TEST_F(Sigep, CancelamentoComMotivo) {
  Prepara();
  const std::string Xml = Cancelamento("Erro de digitação");
  EXPECT_NE(Xml.find("<DescricaoCancelamento>Erro de digitação</DescricaoCancelamento>"),
            std::string::npos)
      << Xml;
  // The old name is searched without angle brackets, so neither its opening nor its closing tag
  // may be left behind.
  EXPECT_EQ(Xml.find("MotivoCancelamento"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("CodigoMunicipio"), std::string::npos) << Xml;
  // The two tags side by side show the removal has the right extent: nothing remains between them,
  // and the verification code itself survives.
  EXPECT_NE(Xml.find("</InscricaoMunicipal><CodigoVerificacao>CV9</CodigoVerificacao>"),
            std::string::npos)
      << Xml;
  EXPECT_EQ(Xml.find("<CancelarNfseEnvio xmlns=\"" + Abrasf2 + "\">" + Credenciais), 0u) << Xml;
}

TEST_F(Sigep, RpsStatusETipoFixos) {
  Municipio("Sigep", "2.00");
  // A normal and a cancelled RPS must give the same XML here: Status is CO and Tipo is R1 in both.
  for (const TStatusRPS Status : {TStatusRPS::srNormal, TStatusRPS::srCancelado}) {
    SCOPED_TRACE(static_cast<int>(Status));
    // Each pass starts from an empty list, so the note of the previous status is gone.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.StatusRps = Status;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find("<Status>CO</Status>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<Tipo>R1</Tipo>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("<Serie>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("<Competencia>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<ExigibilidadeISS>01</ExigibilidadeISS>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<DataEmissao>2024-03-15T10:20:30</DataEmissao>"), std::string::npos)
        << Xml;
  }
}

}  // namespace TesteSigep
}  // namespace
