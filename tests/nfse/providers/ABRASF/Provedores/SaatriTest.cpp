/*
 * Checks the Saatri provider: which versions exist, the envelopes it exchanges, the identifiers it
 * writes into an RPS, and how it treats the password in its token. The fixture sets a user and a
 * password before each test; Municipio then selects the version, and requests go to the fake
 * server, whose received bodies are inspected afterwards. The password test follows one query
 * through the sent body, the saved XML files and the log lines, and ends with an address that must
 * be refused.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Saatri : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    // The password contains characters that XML must escape, so missing or double escaping shows
    // up in the sent token.
    E.WSSenha = "p&<ss>";
  }
};

}  // namespace

TEST_F(Saatri, LinhasDoRegistro) {
  // Lists versions that must not give a provider beside those that must, so an entry that accepted
  // too many versions would fail here as well.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"2.01", true}, {"2.03", true}, {"2.02", false}, {"1.00", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Saatri", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

// Both versions send the same token, 2.03 without asking for the login; the
// range query is answered under its own element.
TEST_F(Saatri, EnvelopesEResposta) {
  const TCasoEnvelope CasosAbrasf2[] = {
      {TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {TOperacaoNFSe::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
       "EnviarLoteRpsSincronoResposta"},
      {TOperacaoNFSe::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {TOperacaoNFSe::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {TOperacaoNFSe::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  for (const char* Versao : {"2.01", "2.03"}) {
    // Each version gets its own copy of the shared cases, to which the range query is added. Its
    // answer element is ConsultarNfsePorFaixaResposta, repeating the operation's name.
    std::vector<TCasoEnvelope> Casos(std::begin(CasosAbrasf2), std::end(CasosAbrasf2));
    Casos.push_back({TOperacaoNFSe::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa",
                     "ConsultarNfsePorFaixaResposta"});
    ConfereEnvelopes("Saatri", Versao, "outputXML", Casos);
    // The data version follows the selected one, while the login flag tells them apart: required
    // in 2.01, not required in 2.03.
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, Versao);
    EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
    EXPECT_EQ(Provedor().PegaConfigGeral().Autenticacao.RequerLogin,
              std::string(Versao) == "2.01");
  }
}

TEST_F(Saatri, IdentificadoresDoRpsEDaDeclaracao) {
  Municipio("Saatri", "2.01");
  TNotaFiscal& Nota = NovaNota();
  // The Id keeps the digits of the number, then the series, then the type code: "A-12" and "1"
  // give rps121 followed by Tipo.
  Nota.NFSe.IdentificacaoRps.Numero = "A-12";
  Nota.NFSe.IdentificacaoRps.Serie = "1";
  Nota.NFSe.Prestador.IdentificacaoPrestador.CpfCnpj = "11.222.333/0001-81";
  const std::string Tipo = Provedor().CodificaTipoRps(Nota.NFSe.IdentificacaoRps.Tipo);
  // An empty code would let the Id check below pass without proving that the type is part of it,
  // so the test stops here in that case.
  ASSERT_FALSE(Tipo.empty());
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Rps Id=\"rps121" + Tipo + "\">"), std::string::npos) << Xml;
  // The declaration's Id uses the digits of the CNPJ alone: 11.222.333/0001-81 becomes
  // 11222333000181.
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico Id=\"Declaracao_11222333000181\">"),
            std::string::npos)
      << Xml;
  // The tax value was not set in this test, yet its element must be written, with two decimals.
  EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
}

// The password travels escaped once in the token, is blanked from every saved
// copy and log line, and never goes to an address that is not HTTPS.
TEST_F(Saatri, SenhaDoToken) {
  Municipio("Saatri", "2.03");
  Provedor().PegaConfigSchemas().Validar = false;
  // Saving has to be on before the query, or there would be no files to search for the password.
  C->Configuracoes().Geral().Salvar = true;
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ConsultarLoteRpsResponse><outputXML>&lt;ConsultarLoteRpsResposta&gt;"
        "&lt;Situacao&gt;2&lt;/Situacao&gt;&lt;/ConsultarLoteRpsResposta&gt;"
        "</outputXML></ConsultarLoteRpsResponse></s:Body></s:Envelope>");
  });
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_FALSE(Recebidas().empty());
  const std::string Corpo = Recebidas().back().Corpo;
  // Escaped once, the ampersand becomes &amp; and the angle brackets become &lt; and &gt;. A
  // second pass would turn &lt; into &amp;lt; and this search would fail.
  EXPECT_NE(Corpo.find("#PasswordText\">p&amp;&lt;ss&gt;</wsse:Password>"), std::string::npos)
      << Corpo;
  const std::string Senha = C->Configuracoes().Geral().Emitente.WSSenha;
  int Arquivos = 0;
  // Walks the test's folder with its subfolders and reads the XML files in binary, so the bytes
  // are searched as they were saved.
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
    ++Arquivos;
    std::ifstream Arquivo(Entrada.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    SCOPED_TRACE(Entrada.path().string());
    // Searching for the raw password alone would miss an escaped or otherwise transformed copy, so
    // each form given by FormasDoSegredo is tried.
    for (const std::string& Forma : FormasDoSegredo(Senha))
      EXPECT_EQ(Texto.find(Forma), std::string::npos) << Forma;
  }
  // Guards against an empty search: with no files saved, the loop above would pass without having
  // checked anything.
  EXPECT_GT(Arquivos, 1);
  for (const std::string& Linha : Log)
    for (const std::string& Forma : FormasDoSegredo(Senha))
      EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;

  const size_t Antes = Recebidas().size();
  const auto W = ServicoWeb(TOperacaoNFSe::opConsultarLote);
  // The service object gets a plain HTTP address on the local machine. Chama must throw, and the
  // unchanged count below shows that the fake server received nothing.
  W->URL = "http://127.0.0.1:9/ConsultarLote";
  EXPECT_THROW(Chama(*W, TOperacaoNFSe::opConsultarLote, "<c/>", "<m/>"), EVEZuNFSeException);
  EXPECT_EQ(Recebidas().size(), Antes);
}
