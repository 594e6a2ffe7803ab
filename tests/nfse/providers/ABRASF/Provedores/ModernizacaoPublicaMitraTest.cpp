/*
 * Checks two version 2 providers, ModernizacaoPublica and Mitra, that share one table of ten
 * operations and differ in the suffix of the names and in the answer to the range query. The table
 * feeds ConfereEnvelopes in both Envelopes tests. The other tests cover the RPS identifier and
 * rate, error items in a format of their own, a cancellation stopped before sending, and the
 * namespace in Mitra's configuration. The error test sets XmlRetorno itself and calls the reading
 * step through TAcesso, so no request is made there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteModernizacaoPublicaMitra {

using O = TOperacaoNFSe;

// The ten operations named with the suffix, the range answered Faixa.
class Abrasf2 : public TBancadaABRASF {
protected:
  // The suffix is added to the operation only: with Request, GerarNfse becomes GerarNfseRequest
  // and is still answered by GerarNfseResposta. Faixa is passed whole because the two providers
  // name that response element differently.
  static std::vector<TCasoEnvelope> Operacoes(const std::string& Sufixo,
                                              const std::string& Faixa) {
    return {{O::opRecepcionar, "RecepcionarLoteRps" + Sufixo, "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono" + Sufixo,
             "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse" + Sufixo, "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps" + Sufixo, "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa" + Sufixo, Faixa},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps" + Sufixo, "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado" + Sufixo,
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado" + Sufixo,
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse" + Sufixo, "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse" + Sufixo, "SubstituirNfseResposta"}};
  }
};

class ModernizacaoPublica : public Abrasf2 {};
class Mitra : public Abrasf2 {};

// Deriving from the provider gives access to its protected members. The pointer keeps the type of
// the declaring class, so it can be used on the object Provedor() returns.
struct TAcesso : TVEZuNFSeXProvider {
  static auto RetornoEmite() { return &TAcesso::TrataRetornoEmite; }
};

TEST_F(ModernizacaoPublica, Envelopes) {
  // The braces stand for the operation's name, so the answer to GerarNfse is looked for in
  // GerarNfseReturn.
  ConfereEnvelopes("ModernizacaoPublica", "2.02", "{Op}Return",
                   Operacoes("", "ConsultarNfseFaixaResposta"));
}

TEST_F(ModernizacaoPublica, IdDoRpsEAliquotaInteira) {
  Municipio("ModernizacaoPublica", "2.02");
  TNotaFiscal& Nota = NovaNota();
  // The identifier must drop the hyphen and keep the leading zeros. Of the two letters A in number
  // and series only one remains in it.
  Nota.NFSe.IdentificacaoRps.Numero = "0012-A";
  Nota.NFSe.IdentificacaoRps.Serie = "A1";
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Rps Id=\"rps0012A11\">"), std::string::npos) << Xml;
  // The rate 5 is written as it is, neither divided by 100 nor padded with decimals.
  EXPECT_NE(Xml.find("<Aliquota>5</Aliquota>"), std::string::npos) << Xml;
}

TEST_F(ModernizacaoPublica, MensagensDosItensErro) {
  // The first case shows that order is kept, that a missing solution reads as empty and that the
  // spaces around the third message are trimmed. The second has its item directly under the
  // response, without a list. In the third, messages in the ABRASF format give neither errors nor
  // alerts.
  const struct {
    const char* Nome;
    std::string Retorno;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"três Erro em ordem",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><Erro><ErroID>1</ErroID><ErroMensagem>Um"
       "</ErroMensagem><ErroSolucao>S1</ErroSolucao></Erro><Erro><ErroID>2</ErroID>"
       "<ErroMensagem>Dois</ErroMensagem></Erro><Erro><ErroID>3</ErroID><ErroMensagem> Três "
       "</ErroMensagem><ErroSolucao>S3</ErroSolucao></Erro></ListaMensagemRetorno>"
       "</EnviarLoteRpsResposta>",
       {"1|Um|S1", "2|Dois|", "3|Três|S3"}},
      {"sem a lista, na própria resposta",
       "<EnviarLoteRpsResposta><Erro><ErroID>4</ErroID><ErroMensagem>Quatro</ErroMensagem></Erro>"
       "</EnviarLoteRpsResposta>",
       {"4|Quatro|"}},
      {"mensagens ABRASF não contam",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
       "<Mensagem>Falha</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
       "<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>Alerta"
       "</Mensagem></MensagemRetorno></ListaMensagemAlertaRetorno></EnviarLoteRpsResposta>",
       {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ModernizacaoPublica", "2.02");
    // A new response for each case keeps errors of an earlier one out of the comparison.
    TNFSeEmiteResponse R;
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.XmlRetorno = Caso.Retorno;
    (Provedor().*TAcesso::RetornoEmite())(R);
    std::vector<std::string> Erros;
    for (size_t I = 0; I < R.Erros.Count(); ++I) {
      const auto& E = R.Erros.PegaItem(I);
      // Joining code, description and correction makes one comparison cover the count, the order
      // and all three fields. A message without a solution ends in a bar, as in 2|Dois|.
      Erros.push_back(E.Codigo + "|" + E.Descricao + "|" + E.Correcao);
    }
    EXPECT_EQ(Erros, Caso.Erros);
    EXPECT_EQ(R.Alertas.Count(), 0u);
  }
}

TEST_F(ModernizacaoPublica, CancelamentoSemMotivoNaoEnviado) {
  Municipio("ModernizacaoPublica", "2.02");
  // The note's number and the cancellation code are given but the reason is not, so the single
  // error expected below comes from that gap.
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  C->ProvedorSelecionado().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X110");
  // The refusal must come before the web service is called, so no request may be recorded.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Mitra, Envelopes) {
  // Mitra adds Request to each operation and answers the range query with PorFaixa in the
  // element's name.
  ConfereEnvelopes("Mitra", "2.00", "", Operacoes("Request", "ConsultarNfsePorFaixaResposta"));
}

TEST_F(Mitra, MensagensECabecalhoNoNamespaceMitra) {
  Municipio("Mitra", "2.00");
  // Messages and header share this one namespace, and its last part is also the schema file name
  // checked at the end.
  const std::string Uri = "http://mitra.teste/cruzeiro/nfse/xsd/rps_importacao_manual.xsd";
  const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
  EXPECT_EQ(M.LoteRps.xmlns, Uri);
  EXPECT_EQ(M.CancelarNFSe.xmlns, Uri);
  // The whole header is compared, so the version must appear both in the attribute and in the
  // inner element.
  EXPECT_EQ(M.DadosCabecalho, "<cabecalho versao=\"2.00\" xmlns=\"" + Uri +
                                  "\"><versaoDados>2.00</versaoDados></cabecalho>");
  EXPECT_EQ(Provedor().PegaConfigSchemas().GerarNFSe, "rps_importacao_manual.xsd");
}

}  // namespace TesteModernizacaoPublicaMitra
}  // namespace
