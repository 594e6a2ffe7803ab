/*
 * Checks two ABRASF providers, SystemPro and Sudoeste, through a shared bench fixture. A test
 * selects the provider with Municipio, then either renders an RPS and searches its text, or calls
 * the web service against a canned answer. The envelope tables go to ConfereEnvelopes, while the
 * error cases skip the service and hand the answer straight to the provider's reader through
 * TAcesso. Municipio has to run before Rps, ServicoWeb or Provedor, which work on the provider it
 * selected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSystemProSudoeste {

using O = TOperacaoNFSe;

class SystemPro : public TBancadaABRASF {};
class Sudoeste : public TBancadaABRASF {};

// Gives the test the family's reading of a send's answer.
struct TAcesso : TVEZuNFSeXProvider {
  // The member is named through the derived struct, as C++ demands when a protected member is
  // taken by address outside its class. An inherited member still yields a pointer of the base
  // type, so it applies to what Provedor() returns without a cast.
  static auto RetornoEmite() { return &TAcesso::TrataRetornoEmite; }
};

// The inner "Rps" group of the declaration, when there is one.
bool TemGrupoRps(const std::string& Xml) {
  // Searching from the declaration onwards skips an outer "<Rps". When the declaration is absent,
  // the inner find gives npos, the outer search starts there and the result is false. The match is
  // by prefix, so a longer tag name beginning with "Rps" counts too.
  return Xml.find("<Rps", Xml.find("<InfDeclaracaoPrestacaoServico")) != std::string::npos;
}

TEST_F(SystemPro, Envelopes) {
  // Each row holds the operation, its name in the request and the root of its answer; the argument
  // before the rows names the element that wraps the answer.
  ConfereEnvelopes(
      "SystemPro", "2.01", "return",
      {{O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(SystemPro, GrupoRpsSoComOParametro) {
  const struct {
    const char* Params;
    bool Grupo;
  } Casos[] = {{"", false}, {"GerarGrupoRps:1", true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    // Selected anew in each pass, because the parameters under test are given along with the
    // municipality.
    Municipio("SystemPro", "2.01", false, true, Caso.Params);
    // Keeps the note of the previous pass out of this one; the reference below is taken after the
    // clearing.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(TemGrupoRps(Xml), Caso.Grupo) << Xml;
    // Zero amounts are still written for these two tags, while ValorTTS is left out until it has a
    // value.
    EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<ValorCsll>0.00</ValorCsll>"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("ValorTTS"), std::string::npos) << Xml;
    Nota.NFSe.Servico.Valores.ValorTaxaTurismo = 3;
    Nota.NFSe.Servico.Valores.QuantDiarias = 2;
    const std::string ComTaxa = Rps(Nota.NFSe);
    // One string covers both tags, so it also fixes their order, with nothing between them, and
    // the two decimals: 3 becomes 3.00 and 2 becomes 2.00.
    EXPECT_NE(ComTaxa.find("<ValorTTS>3.00</ValorTTS><QuantDiarias>2.00</QuantDiarias>"),
              std::string::npos)
        << ComTaxa;
  }
}

TEST_F(SystemPro, CincoServicos) {
  Municipio("SystemPro", "2.01");
  // These are the operations missing from the envelope table above. Asking for the service is
  // enough to throw; no request is made.
  for (const O Servico : {O::opRecepcionar, O::opConsultarLote, O::opConsultarNFSeRps,
                          O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado})
    EXPECT_THROW(ServicoWeb(Servico), std::exception) << static_cast<int>(Servico);
}

TEST_F(Sudoeste, Envelopes) {
  // "{Op}" stands for the request name of each row, as in RecepcionarLoteRpsReturn. The answer
  // root needs its own column because it doesn't follow from that name: ConsultarNfsePorFaixa is
  // answered by ConsultarNfseFaixaResposta.
  ConfereEnvelopes(
      "Sudoeste", "2.02", "{Op}Return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(Sudoeste, RespostaSemOMarcador) {
  Municipio("Sudoeste", "2.02");
  Responde([](TOperacaoNFSe) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<RecepcionarLoteRpsResponse><RecepcionarLoteRpsReturn>"
           "&lt;ns2:EnviarLoteRpsResposta&gt; &lt;ns2:Protocolo&gt;9&lt;/ns2:Protocolo&gt;"
           "&lt;/ns2:EnviarLoteRpsResposta&gt;@@RETORNO   </RecepcionarLoteRpsReturn>"
           "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>";
  });
  const auto W = ServicoWeb(O::opRecepcionar);
  // Four things are gone from the answer: the escaping, the "ns2:" prefixes, the blank between the
  // tags and the "@@RETORNO" tail with its spaces.
  EXPECT_EQ(Chama(*W, O::opRecepcionar, "", "<m/>"),
            "<EnviarLoteRpsResposta><Protocolo>9</Protocolo></EnviarLoteRpsResposta>");
}

TEST_F(Sudoeste, MensagensDosItensErro) {
  const struct {
    const char* Nome;
    std::string Retorno;
    // One "code|description|correction" per expected error; a missing part leaves its place empty,
    // so "||" is an error with nothing filled in.
    std::vector<std::string> Erros;
  } Casos[] = {
      {"dois Erro, um só com os nomes alternativos",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><Erro><ErroID>E1</ErroID>"
       "<ErroMensagem>Um</ErroMensagem></Erro><Erro><Codigo>E2</Codigo><Mensagem>Dois</Mensagem>"
       "<Correcao>Corrija</Correcao></Erro></ListaMensagemRetorno>"
       "<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>Alerta"
       "</Mensagem></MensagemRetorno></ListaMensagemAlertaRetorno></EnviarLoteRpsResposta>",
       {"E1|Um|", "E2|Dois|Corrija"}},
      {"Erro vazio conta", "<EnviarLoteRpsResposta><ListaMensagemRetorno><Erro/>"
                           "</ListaMensagemRetorno></EnviarLoteRpsResposta>",
       {"||"}},
      {"lista sem Erro com a mensagem direta",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><ErroID>E3</ErroID>"
       "<ErroMensagem>Três</ErroMensagem><ErroSolucao>Veja</ErroSolucao></ListaMensagemRetorno>"
       "</EnviarLoteRpsResposta>",
       {"E3|Três|Veja"}},
      {"lista sem Erro nem mensagem",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><Codigo>E4</Codigo></ListaMensagemRetorno>"
       "</EnviarLoteRpsResposta>",
       {}},
      {"Erro na própria resposta", "<EnviarLoteRpsResposta><Erro><ErroID>E5</ErroID>"
                                   "<ErroMensagem>Cinco</ErroMensagem></Erro>"
                                   "</EnviarLoteRpsResposta>",
       {"E5|Cinco|"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("Sudoeste", "2.02");
    TNFSeEmiteResponse R;
    // Set by hand, since no send runs before the reader is called.
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.XmlRetorno = Caso.Retorno;
    (Provedor().*TAcesso::RetornoEmite())(R);
    std::vector<std::string> Erros;
    for (size_t I = 0; I < R.Erros.Count(); ++I) {
      const auto& E = R.Erros.PegaItem(I);
      Erros.push_back(E.Codigo + "|" + E.Descricao + "|" + E.Correcao);
    }
    // Comparing whole vectors checks the number and order of the errors as well as their texts.
    EXPECT_EQ(Erros, Caso.Erros);
    // Holds for the first case too, whose answer carries alert A1: that list yields neither an
    // alert nor an error here.
    EXPECT_EQ(R.Alertas.Count(), 0u);
  }
}

TEST_F(Sudoeste, RpsComIdEAliquotaEmFracao) {
  Municipio("Sudoeste", "2.02");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Rps Id=\"Rps_123A\">"), std::string::npos) << Xml;
  // The rate is given as a percentage and written as a fraction: 5 / 100 = 0.05.
  EXPECT_NE(Xml.find("<Aliquota>0.05</Aliquota>"), std::string::npos) << Xml;
}

}  // namespace TesteSystemProSudoeste
}  // namespace
