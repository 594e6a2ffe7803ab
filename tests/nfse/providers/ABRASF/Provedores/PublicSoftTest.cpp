/*
 * Drives the PublicSoft provider against a fake server and checks its registration, its envelopes,
 * the life of its access token and its handling of plain-text answers. The fixture fills the
 * emitter's credentials, scripts the token service and cuts the token back out of the last
 * recorded request. The token tests depend on order: select the municipality, turn validation off,
 * script the answers, ask for the token, then send a batch query whose header shows what the
 * provider kept.
 */
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TestePublicSoft {

using O = TOperacaoNFSe;

class PublicSoft : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    // The ampersand is markup in XML, so a message that carried this password unescaped would not
    // be well formed.
    E.WSSenha = "s&nha";
    E.WSChaveAcesso = "ch@ve";
  }
  // The token service of the municipality answering Corpo.
  void RespondeToken(const std::string& Corpo) {
    TRespostaFalsa R;
    R.MimeType = "text/xml; charset=utf-8";
    R.Corpo = Corpo;
    // Each call takes a fresh route, "/token1" and then "/token2", so a second answer in one test
    // never shares a path with the first.
    const std::string Rota = "/token" + std::to_string(++FTokens);
    Falso->Responde("POST", Rota, "", R);
    // Writes into the configuration of the provider selected now, so Municipio must run first.
    // Both environments get the address, which lets the token call reach the fake server whichever
    // one is active.
    TConfigWebServices& W = Provedor().PegaConfigWebServices();
    W.Producao.GerarToken = W.Homologacao.GerarToken = Falso->Url(Rota);
  }
  // Texto ends up inside XML that is already escaped once, so it must be plain words without
  // markup characters. The code "T1" is there for a good token too: only the text tells a token
  // from an error.
  static std::string Mensagem(const std::string& Texto) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r><return>"
           "&lt;EnviarLoteRpsResposta&gt;&lt;ListaMensagemRetorno&gt;&lt;MensagemRetorno&gt;"
           "&lt;Codigo&gt;T1&lt;/Codigo&gt;&lt;Mensagem&gt;" + Texto +
           "&lt;/Mensagem&gt;&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;"
           "&lt;/EnviarLoteRpsResposta&gt;</return></r></s:Body></s:Envelope>";
  }
  // Hands back a reference to the web service's own response, not a copy, so check it before
  // asking for another token.
  TNFSeGerarTokenResponse& GeraToken() {
    C->ProvedorSelecionado().GeraToken();
    return C->WebService().GerarToken;
  }
  // The token the last request's header carried.
  std::string TokenEnviado() const {
    // Needs a request already received and a token element in its header. The result is what lies
    // between the tags: "Bearer abc" gives a length of 10, an empty element gives "".
    const std::string Corpo = Recebidas().back().Corpo;
    const std::string Abre = "<token xsi:type=\"xsd:string\">";
    const size_t Inicio = Corpo.find(Abre) + Abre.size();
    return Corpo.substr(Inicio, Corpo.find("</token>") - Inicio);
  }
  // Serves only to carry the header: the tests using it look at the token sent, not at the answer
  // to the query.
  void ConsultaLote() {
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
  }
  // Incremented before use, so the first route is number 1; a new fixture object per test starts
  // it again from 0.
  int FTokens = 0;
};

TEST_F(PublicSoft, LinhaDoRegistro) {
  for (const char* Versao : {"2.03", "2.00", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("PublicSoft", Versao);
    // Stops the test on a missing provider, before Provedor() is used below.
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_TRUE(G.Autenticacao.RequerLogin && G.Autenticacao.RequerChaveAcesso);
    EXPECT_TRUE(G.ServicosDisponibilizados.GerarToken);
  }
}

// The synchronous batch and GerarNfse are answered under "EnviarLoteRpsResposta".
TEST_F(PublicSoft, EnvelopesEResposta) {
  ConfereEnvelopes(
      "PublicSoft", "2.03", "return",
      {{O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsResposta"},
       {O::opGerarNFSe, "GerarNfseEnvio", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"}});
}

// The token request is the empty operation with the access key as token;
// a "Bearer" answer is the token of the next requests of this provider.
TEST_F(PublicSoft, TokenRecebidoEEnviado) {
  Municipio("PublicSoft", "2.03");
  Provedor().PegaConfigSchemas().Validar = false;
  Responde([](O) { return Mensagem("ok"); });
  ConsultaLote();
  // Before a token is requested the header still has the token element, only empty.
  EXPECT_EQ(TokenEnviado(), "");
  RespondeToken(Mensagem("Bearer abc"));
  TNFSeGerarTokenResponse& R = GeraToken();
  EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Token, "Bearer abc");
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(Gravada(), Golden("PublicSoft", "2.03", "GerarToken"));
  ConsultaLote();
  // The token travels whole, with its "Bearer " prefix.
  EXPECT_EQ(TokenEnviado(), "Bearer abc");

  // An error answer reports its list and is no token.
  RespondeToken(Mensagem("Chave invalida"));
  TNFSeGerarTokenResponse& Erro = GeraToken();
  ASSERT_EQ(Erro.Erros.Count(), 1u);
  EXPECT_EQ(Erro.Erros.PegaItem(0).Codigo, "T1");
  EXPECT_EQ(Erro.Token, "");
  EXPECT_FALSE(Erro.Sucesso);
  // The failed request also discards "Bearer abc": the next header goes out empty instead of
  // repeating the earlier token.
  ConsultaLote();
  EXPECT_EQ(TokenEnviado(), "");
}

// Another provider object, or the emitter's document or the environment
// changed, starts without the token.
TEST_F(PublicSoft, TokenDoObjeto) {
  // The index shown in a failure names the change: 0 is the provider object, 1 the document, 2 the
  // environment.
  const std::function<void()> Mudancas[] = {
      [&] { Municipio("PublicSoft", "2.03"); },
      [&] { C->Configuracoes().Geral().Emitente.CNPJ = "99888777000166"; },
      [&] { C->Configuracoes().WebServices().Ambiente = taHomologacao; },
  };
  for (size_t I = 0; I < std::size(Mudancas); ++I) {
    SCOPED_TRACE(I);
    // Put back on every pass because the second change replaces it. The environment change comes
    // last, so no later pass has to undo it.
    C->Configuracoes().Geral().Emitente.CNPJ = "11222333000181";
    Municipio("PublicSoft", "2.03");
    Provedor().PegaConfigSchemas().Validar = false;
    Responde([](O) { return Mensagem("ok"); });
    RespondeToken(Mensagem("Bearer xyz"));
    GeraToken();
    ConsultaLote();
    // Proves the token was in use before the change; without this the empty token at the end would
    // show nothing.
    ASSERT_EQ(TokenEnviado(), "Bearer xyz");
    Mudancas[I]();
    // Selecting the municipality again brings another provider object, so its validation is turned
    // off and its answer scripted anew.
    Provedor().PegaConfigSchemas().Validar = false;
    Responde([](O) { return Mensagem("ok"); });
    ConsultaLote();
    EXPECT_EQ(TokenEnviado(), "");
  }
}

TEST_F(PublicSoft, ProducaoPeloAmbiente) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("PublicSoft", "2.03", Homologacao);
    Responde([](O) { return Mensagem("ok"); });
    const auto W = ServicoWeb(O::opConsultarLote);
    // Calls the service directly with a dummy message, since only the header flag matters:
    // Homologacao true must give "false" in "producao".
    Chama(*W, O::opConsultarLote, "", "<m/>");
    EXPECT_NE(Recebidas().back().Corpo.find(
                  std::string("<producao xsi:type=\"xsd:boolean\">") +
                  (Homologacao ? "false" : "true") + "</producao>"),
              std::string::npos);
  }
}

// A plain-text answer is one error without code holding the text as it came.
TEST_F(PublicSoft, RespostaEmTexto) {
  for (const std::string Texto : {"Servico indisponivel", "A & B < C", "Falha &amp; erro"}) {
    SCOPED_TRACE(Texto);
    Municipio("PublicSoft", "2.03");
    Provedor().PegaConfigSchemas().Validar = false;
    Responde([&](O) { return Texto; });
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
    // Accepts further errors after the first; only the first one is checked.
    ASSERT_GE(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "");
    // One level of escaping is undone, so "Falha &amp; erro" arrives as "Falha & erro", while the
    // bare "&" and "<" of "A & B < C" stay as they are.
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao,
              Texto == "Falha &amp; erro" ? std::string("Falha & erro") : Texto);
  }
}

}  // namespace TestePublicSoft
}  // namespace
