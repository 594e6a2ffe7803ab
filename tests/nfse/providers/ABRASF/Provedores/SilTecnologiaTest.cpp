/*
 * Checks the SilTecnologia provider in versions 1.00 and 2.03: which versions exist, the
 * operations and answers of each, and how 2.03 treats the return element when a batch is refused.
 * The last test sends nothing: it places a reply in the response object, calls the emission reply
 * step of the provider through a member pointer and reads the resulting error list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/Provedores/SilTecnologia.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class SilTecnologia : public TBancadaABRASF {};

// Gives the test the emission reply step of the provider.
struct TAcessoSil : TVEZuNFSeProviderSilTecnologia203 {
  // The pointer has to be formed through the derived class to reach a protected step. It is
  // applied to the real provider, and no TAcessoSil object is ever created.
  static auto Passo() { return &TAcessoSil::TrataRetornoEmite; }
};

}  // namespace

TEST_F(SilTecnologia, LinhasDoRegistro) {
  // The middle version 2.02 creates no provider, although 1.00 and 2.03 on either side of it do.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.03", true}, {"2.02", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("SilTecnologia", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(SilTecnologia, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // Version 1.00 has its own names: consultarNFSePorRPS here is consultarNfsePorRps in 2.03. Its
  // cancellation row has a fourth field, the text expected, because the wrapper stays around the
  // answer.
  ConfereEnvelopes(
      "SilTecnologia", "1.00", "return",
      {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "consultarSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "consultarNFSePorRPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "consultarNfse", "ConsultarNfseResposta"},
       // The cancellation answer is "return" itself.
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta",
        "<return><CancelarNfseResposta><ok/></CancelarNfseResposta></return>"}});
  // In 2.03 the cancellation follows the same rule as the others. The two service queries,
  // provided and taken, share the answer ConsultarNfseResposta.
  ConfereEnvelopes(
      "SilTecnologia", "2.03", "return",
      {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
        "ConsultarNfseResposta"},
       {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(SilTecnologia, ErroDoReturnNaEmissao203) {
  const std::string Mensagens =
      "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Falha</Mensagem>"
      "</MensagemRetorno></ListaMensagemRetorno>";
  // A plain return adds its text as an error after the listed message. With ns2:return first, the
  // prefix is ignored and only that first element counts, so "segundo" is missing. RETURN in
  // capitals is not recognised and only "Falha" remains.
  const struct {
    const char* Nome;
    std::string Retorno;
    std::vector<std::string> Descricoes;
  } Casos[] = {
      {"return", "<EnviarLoteRpsResposta>" + Mensagens + "<return>detalhe</return>"
                 "</EnviarLoteRpsResposta>",
       {"Falha", "detalhe"}},
      {"com prefixo primeiro", "<EnviarLoteRpsResposta>" + Mensagens +
                                   "<ns2:return>primeiro</ns2:return><return>segundo</return>"
                                   "</EnviarLoteRpsResposta>",
       {"Falha", "primeiro"}},
      {"maiúsculas", "<EnviarLoteRpsResposta>" + Mensagens + "<RETURN>x</RETURN>"
                     "</EnviarLoteRpsResposta>",
       {"Falha"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("SilTecnologia", "2.03");
    // The member pointer needs the type of the 2.03 provider. The cast to a reference throws if
    // the municipality yields another one, which ends the test.
    auto& P = dynamic_cast<TVEZuNFSeProviderSilTecnologia203&>(Provedor());
    TNFSeEmiteResponse Resposta;
    Resposta.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    Resposta.XmlRetorno = Caso.Retorno;
    (P.*TAcessoSil::Passo())(Resposta);
    EXPECT_FALSE(Resposta.Sucesso);
    std::vector<std::string> Descricoes;
    for (size_t I = 0; I < Resposta.Erros.Count(); ++I)
      Descricoes.push_back(Resposta.Erros.PegaItem(I).Descricao);
    EXPECT_EQ(Descricoes, Caso.Descricoes);
    // An error taken from return has no code. With two descriptions the last one is that error, so
    // the code is empty; with one, it is the listed message with E1.
    EXPECT_EQ(Resposta.Erros.PegaItem(Resposta.Erros.Count() - 1).Codigo,
              Caso.Descricoes.size() == 2 ? "" : "E1");
  }
}
