/*
 * Runs the AEG provider against canned SOAP replies and compares the requests it sends and the
 * answers it reads with expected text. The fixture puts two access keys in the issuer's
 * configuration, and Municipio then selects the provider under test. RespondeResultados installs
 * the reply, a call on the provider or its web service records a request, and DadosEnviados
 * recovers the message from the last one recorded. The reply therefore has to be installed before
 * the call, and the recorded request read after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteAEG {

using O = TOperacaoNFSe;

class AEG : public TBancadaABRASF {
protected:
  // The base SetUp runs first because C is used right after it. The two key values reappear in the
  // closing block that ConsultaPorFaixa expects.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSChaveAcesso = "acesso1";
    E.WSChaveAutoriz = "autoriz1";
  }
  // Validation is switched off on the provider that Municipio has just selected, so the order of
  // the two lines matters.
  void Prepara() {
    Municipio("AEG", "2.02");
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // The lambda captures the text by copy, since it runs later, after the parameter has gone out of
  // scope. An empty argument gives an empty DocumentElement, enough for tests that look at the
  // request alone.
  void RespondeResultados(const std::string& Resultados) {
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<r><return><DocumentElement>" + Resultados +
             "</DocumentElement></return></r></s:Body></s:Envelope>";
    });
  }
  // The data the last request carried, unescaped once.
  std::string DadosEnviados() const {
    const std::string Corpo = Recebidas().back().Corpo;
    // 14 is the length of the opening nfseDadosMsg tag, so Inicio points at the first character of
    // the content. At least one request must have been recorded before this runs.
    const size_t Inicio = Corpo.find("<nfseDadosMsg>") + 14;
    std::string T = Corpo.substr(Inicio, Corpo.find("</nfseDadosMsg>") - Inicio);
    // The ampersand entity comes last, so a doubly escaped less-than sign loses one level and
    // stays an entity. Each search resumes after the replaced text, which keeps a new ampersand
    // from being read again.
    for (const auto& [De, Para] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                   {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
      for (size_t P = T.find(De); P != std::string::npos; P = T.find(De, P + Para.size()))
        T.replace(P, De.size(), Para);
    return T;
  }
};

const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

// Builds the block expected just before the closing root tag. Raiz is the root element's name,
// repeated as VersaoMetodo, and an empty key still gives an opening and closing tag pair.
std::string Metodo(const std::string& Raiz, const std::string& Acesso,
                   const std::string& Autoriz) {
  return "<MetodoInfo><Seguranca><ChaveAcesso>" + Acesso + "</ChaveAcesso><ChaveAutorizacao>" +
         Autoriz + "</ChaveAutorizacao></Seguranca><Versao><VersaoNumero>2.02</VersaoNumero>"
         "<VersaoMetodo>" + Raiz + "</VersaoMetodo></Versao></MetodoInfo>";
}

TEST_F(AEG, LinhaDoRegistro) {
  // Asking for 2.00 or 1.00 also yields a provider, and its data version stays 2.02.
  for (const char* Versao : {"2.02", "2.00", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("AEG", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.02");
    const TVEZuNFSeXAutenticacao& A = Provedor().PegaConfigGeral().Autenticacao;
    EXPECT_FALSE(A.RequerCertificado);
    EXPECT_TRUE(A.RequerChaveAcesso && A.RequerChaveAutorizacao);
    EXPECT_TRUE(Provedor().PegaConfigMsgDados().GerarNSLoteRps);
  }
}

// Only the escaped message, on the URN; the answer is "DocumentElement" under "return".
TEST_F(AEG, EnvelopesEResposta) {
  const struct {
    O Servico;
    const char* Op;
  } Casos[] = {{O::opRecepcionar, "RecepcionarLoteRps"},
               {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
               {O::opConsultarLote, "ConsultarLoteRps"},
               {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
               {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
               {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"},
               {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
               {O::opGerarNFSe, "GerarNfse"},
               {O::opCancelarNFSe, "CancelarNfse"},
               {O::opSubstituirNFSe, "SubstituirNfse"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("AEG", "2.02");
    RespondeResultados("<ok/>");
    const auto W = ServicoWeb(Caso.Servico);
    // The expected result keeps the DocumentElement tags: what stands under return is handed back
    // with its root, not just the inner ok.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              "<DocumentElement><ok/></DocumentElement>");
    EXPECT_EQ(Gravada(), Golden("AEG", "2.02", Caso.Op));
  }
}

// A batch leaves in the ABRASF 2 default namespace, closed by the keys and
// the method; the former prefix and attributes go.
TEST_F(AEG, LoteCompletado) {
  Prepara();
  // The keys are emptied after the provider was selected, and the message is still expected to
  // carry empty key elements, so they must be read when the message is built.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso.clear();
  C->Configuracoes().Geral().Emitente.WSChaveAutoriz.clear();
  Provedor().PegaConfigMsgDados().Prefixo = "ns1";
  RespondeResultados("");
  NovaNota();
  TNFSeEmiteResponse& R = C->WebService().Emite;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  C->ProvedorSelecionado().Emite();
  const std::string Dados = DadosEnviados();
  // rfind with position 0 matches at the start alone, so this is a starts-with test. The root has
  // lost the ns1 prefix while LoteRps inside it keeps it.
  EXPECT_EQ(Dados.rfind("<EnviarLoteRpsEnvio xmlns=\"" + Abrasf2 + "\"><ns1:LoteRps", 0), 0u)
      << Dados;
  const std::string Fim = Metodo("EnviarLoteRpsEnvio", "", "") + "</EnviarLoteRpsEnvio>";
  // Without this guard the unsigned subtraction below would wrap when the message is shorter than
  // the expected ending.
  ASSERT_GE(Dados.size(), Fim.size());
  EXPECT_EQ(Dados.substr(Dados.size() - Fim.size()), Fim) << Dados;
  EXPECT_EQ(Dados.find("</ns1:EnviarLoteRpsEnvio>"), std::string::npos) << Dados;
}

// The range query keeps the family's content under the table's root.
TEST_F(AEG, ConsultaPorFaixa) {
  Prepara();
  RespondeResultados("");
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  // Kind 1 with numbers 1 to 5 is expected to produce the root ConsultarNfsePorFaixaEnvio with a
  // Faixa element inside.
  R.InfConsultaNFSe().tpConsulta = 1;
  R.InfConsultaNFSe().NumeroIniNFSe = "1";
  R.InfConsultaNFSe().NumeroFinNFSe = "5";
  R.InfConsultaNFSe().Pagina = 1;
  C->ProvedorSelecionado().ConsultaNFSe();
  const std::string Dados = DadosEnviados();
  EXPECT_EQ(Dados.rfind("<ConsultarNfsePorFaixaEnvio xmlns=\"" + Abrasf2 + "\"><Prestador>", 0),
            0u)
      << Dados;
  EXPECT_NE(Dados.find("<Faixa>"), std::string::npos) << Dados;
  EXPECT_NE(Dados.find(Metodo("ConsultarNfsePorFaixaEnvio", "acesso1", "autoriz1") +
                       "</ConsultarNfsePorFaixaEnvio>"),
            std::string::npos)
      << Dados;
}

// Every "Resultado" is an error, in order, without correction.
TEST_F(AEG, ResultadosComoErros) {
  Prepara();
  RespondeResultados(
      "<Resultado><ResultadoCodigo>E1</ResultadoCodigo><ResultadoErro>Primeiro</ResultadoErro>"
      "</Resultado><Resultado><ResultadoCodigo>E2</ResultadoCodigo><ResultadoErro>Segundo"
      "</ResultadoErro></Resultado>");
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // At least two errors are required before items 0 and 1 are read; further ones after them would
  // not fail the test.
  ASSERT_GE(R.Erros.Count(), 2u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E1");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Primeiro");
  EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "");
  EXPECT_EQ(R.Erros.PegaItem(1).Codigo, "E2");
  EXPECT_EQ(R.Erros.PegaItem(1).Descricao, "Segundo");
  EXPECT_FALSE(R.Sucesso);
}

}  // namespace TesteAEG
}  // namespace
