/*
 * Checks how the SSInformatica provider is created, what requests it sends, how it unwraps
 * answers, and above all the security token it puts in the SOAP header. The fixture replaces the
 * random draw with a fixed number and sets the time zone, so that a header can be predicted to the
 * letter. A test first selects the provider with Municipio, then Consulta sends a query to the
 * fake server, CabecalhoRecebido cuts the header out of the received body and Valor picks single
 * fields from it. The token's digest is compared with one computed by the openssl program, so the
 * expected value doesn't come from the code being tested.
 */
#include <string>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/CabecalhoSeguranca.h"
#include "nfse/core/NotasFiscais.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

// Holds the fixed draw and time zone for the tests below. The draw and the detection mode are put
// back in TearDown, so a test may change either without restoring it itself.
class SSInformatica : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.Geral().Emitente.WSUser = "usuario";
    Conf.WebServices().AtribuiUF("SP");
    Conf.WebServices().TimeZoneConf.AtribuiModoDeteccao(tzPCN);
    // The draw must be asked for a limit of 99999999, and the answer is the same 12345678 at each
    // call. The nonce is therefore predictable: the Base64 text of those eight digits is
    // MTIzNDU2Nzg=, which a later test expects.
    SorteioNFSe() = [](uint32_t Limite) {
      EXPECT_EQ(Limite, 99999999u);
      return 12345678u;
    };
  }
  void TearDown() override {
    // Both settings are reached through functions and not through the fixture, so they are reset
    // here, before the base class tears down; otherwise the fixed draw could carry over into the
    // next test.
    SorteioNFSe() = nullptr;
    ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema);
    TBancadaABRASF::TearDown();
  }

  // The SOAP header of the request the fake received last.
  std::string CabecalhoRecebido() const {
    // Needs at least one received request, since back() on an empty list is undefined. The body is
    // copied, so the later cuts don't depend on the list.
    const std::string Corpo = Recebidas().back().Corpo;
    const size_t Inicio = Corpo.find("<soapenv:Header>"), Fim = Corpo.find("</soapenv:Header>");
    if (Inicio == std::string::npos || Fim == std::string::npos) return {};
    // 16 is the length of the opening tag, so the result starts just after it and ends just before
    // the closing one. A body without either tag has already given an empty string.
    return Corpo.substr(Inicio + 16, Fim - Inicio - 16);
  }
  // Returns the text between the first Antes and the next Depois after it. If Antes is missing the
  // result is empty; if Depois is missing, Fim is npos and substr stops at the end of the text, so
  // the rest of Xml comes back.
  std::string Valor(const std::string& Xml, const std::string& Antes, const std::string& Depois) {
    const size_t Inicio = Xml.find(Antes);
    if (Inicio == std::string::npos) return {};
    const size_t Fim = Xml.find(Depois, Inicio + Antes.size());
    return Xml.substr(Inicio + Antes.size(), Fim - Inicio - Antes.size());
  }
  // One query through the driver, answered.
  void Consulta() {
    // The answer carries its XML as escaped text inside outputXML, the way the provider expects
    // it.
    Responde([](TOperacaoNFSe) {
      return std::string(
          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
          "<ConsultarLoteRpsResponse><outputXML>&lt;ConsultarLoteRpsResposta&gt;"
          "&lt;Situacao&gt;2&lt;/Situacao&gt;&lt;/ConsultarLoteRpsResposta&gt;"
          "</outputXML></ConsultarLoteRpsResponse></s:Body></s:Envelope>");
    });
    // Provedor() is the provider in force, so Municipio must have been called before Consulta.
    // Schema validation is switched off so the query doesn't depend on schema files.
    Provedor().PegaConfigSchemas().Validar = false;
    C->WebService().ConsultaLoteRps.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
  }
};

// The digest as openssl computes it from the three texts.
std::string DigestOpenssl(const std::string& Texto) {
  std::string Saida;
  // The text is handed to the shell as $0 and not pasted into the command, so quotes or dollar
  // signs in it aren't interpreted. printf '%s' adds no newline, which would otherwise be hashed
  // too and change the digest.
  EXPECT_EQ(ExecutaPrograma({"/bin/sh", "-c",
                             "printf '%s' \"$0\" | openssl dgst -sha1 -binary | base64", Texto},
                            &Saida),
            0);
  while (!Saida.empty() && (Saida.back() == '\n' || Saida.back() == '\r')) Saida.pop_back();
  // The trailing newline written by base64 has been removed, so the result can be compared
  // directly with a header field.
  return Saida;
}

}  // namespace

TEST_F(SSInformatica, LinhasDoRegistro) {
  for (const char* Versao : {"2.03", "2.02", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("SSInformatica", Versao);
    EXPECT_NE(C->Provider(), nullptr);
  }
}

TEST_F(SSInformatica, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // GerarNfse is left out of this list because its answer is nested one element deeper; the next
  // test covers it.
  ConfereEnvelopes(
      "SSInformatica", "2.03", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
  // Reads the provider that ConfereEnvelopes left selected, as this test makes no Municipio call
  // of its own.
  TVEZuNFSeXProvider& P = Provedor();
  EXPECT_EQ(P.PegaConfigWebServices().AtribVerLote, "versao");
  EXPECT_TRUE(P.PegaConfigGeral().Autenticacao.RequerLogin);
  EXPECT_NE(P.PegaConfigMsgDados().DadosCabecalho.find("<versaoDados>2.03</versaoDados>"),
            std::string::npos);
}

// GerarNfse's answer is one level deeper, under nfseDadosMsg.
TEST_F(SSInformatica, GerarNfseRespondidoEmNfseDadosMsg) {
  Municipio("SSInformatica", "2.03");
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<GerarNfseResponse><outputXML>&lt;nfseDadosMsg&gt;&lt;GerarNfseResposta&gt;&lt;ok/&gt;"
        "&lt;/GerarNfseResposta&gt;&lt;/nfseDadosMsg&gt;</outputXML></GerarNfseResponse>"
        "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opGerarNFSe);
  // The expected result shows that two wrappers are removed: outputXML, whose text is unescaped,
  // and then nfseDadosMsg inside it. The accented letter in the message makes the recorded request
  // depend on the character encoding as well.
  EXPECT_EQ(Chama(*W, TOperacaoNFSe::opGerarNFSe, "<cabecalho versao=\"1\">x</cabecalho>",
                  "<m>á</m>"),
            "<GerarNfseResposta><ok/></GerarNfseResposta>");
  EXPECT_EQ(Gravada(), Golden("SSInformatica", "2.03", "GerarNfse"));
}

// The digest of the golden header is openssl's over the same three texts.
TEST_F(SSInformatica, DigestConfereComOpenssl) {
  // The local variable hides the fixture's method of the same name, even in its own initializer,
  // so the call has to be qualified.
  const std::string Golden = TBancadaABRASF::Golden("SSInformatica", "2.03", "ConsultarLoteRps");
  const std::string Nonce = Valor(Golden, "#Base64Binary\">", "<");
  const std::string Criado = Valor(Golden, "<wsu:Created>", "<");
  const std::string Senha = Valor(Golden, "#PasswordText\">", "<");
  // The digest isn't in a field of its own: it follows the "UsernameToken-" prefix in the token's
  // Id. The nonce enters the hash as its Base64 text, not as the decoded digits, followed by the
  // creation time and the password with no separators.
  EXPECT_EQ(Valor(Golden, "wsu:Id=\"UsernameToken-", "\""),
            DigestOpenssl(Nonce + Criado + Senha));
  // Without CNPJ the password is empty and the digest covers the other two.
  const TTokenDigest Token = CalculaTokenDigest("", 12345678, EncodeDate(2024, 3, 15), "-03:00");
  EXPECT_EQ(Token.Senha, "");
  EXPECT_EQ(Token.Digest, DigestOpenssl(Token.Nonce + Token.Criado));
}

// A token for every request: with the system's draw two requests differ.
TEST_F(SSInformatica, TokenNovoACadaRequisicao) {
  // Removes the fixed draw set by SetUp. With it, both requests would carry the same nonce and
  // their difference could not be tested.
  SorteioNFSe() = nullptr;
  Municipio("SSInformatica", "2.03");
  Consulta();
  const std::string Primeiro = CabecalhoRecebido();
  Consulta();
  const std::string Segundo = CabecalhoRecebido();
  const std::string Id1 = Valor(Primeiro, "wsu:Id=\"", "\""), Id2 = Valor(Segundo, "wsu:Id=\"", "\"");
  EXPECT_TRUE(Id1.starts_with("UsernameToken-")) << Id1;
  EXPECT_TRUE(Id2.starts_with("UsernameToken-")) << Id2;
  // The Id contains the digest, so a new nonce must change it as well; the next check looks at the
  // nonce itself.
  EXPECT_NE(Id1, Id2);
  EXPECT_NE(Valor(Primeiro, "#Base64Binary\">", "<"), Valor(Segundo, "#Base64Binary\">", "<"));
}

TEST_F(SSInformatica, UsuarioECnpjVaziosEFusoManual) {
  Municipio("SSInformatica", "2.03");
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  // Cleared after the municipality is chosen and before the query, so the header has to be built
  // from the settings in force when the request is made.
  Conf.Geral().Emitente.WSUser.clear();
  Conf.Geral().Emitente.CNPJ.clear();
  // In manual mode the offset comes from the given text, which is why the creation time below ends
  // in -05:00.
  Conf.WebServices().TimeZoneConf.AtribuiModoDeteccao(tzManual);
  Conf.WebServices().TimeZoneConf.AtribuiTimeZoneStr("-05:00");
  Consulta();
  const std::string Cabecalho = CabecalhoRecebido();
  // An empty user and an empty password must still leave their elements in the header, present but
  // without text.
  EXPECT_NE(Cabecalho.find("<wsse:Username></wsse:Username>"), std::string::npos) << Cabecalho;
  EXPECT_NE(Cabecalho.find("#PasswordText\"></wsse:Password>"), std::string::npos) << Cabecalho;
  const std::string Criado = Valor(Cabecalho, "<wsu:Created>", "<");
  EXPECT_EQ(Criado, "2024-03-15T10:20:30-05:00");
  const std::string Nonce = Valor(Cabecalho, "#Base64Binary\">", "<");
  EXPECT_EQ(Nonce, "MTIzNDU2Nzg=");
  // With an empty password only the nonce and the creation time are left to hash.
  EXPECT_EQ(Valor(Cabecalho, "wsu:Id=\"UsernameToken-", "\""), DigestOpenssl(Nonce + Criado));
}
