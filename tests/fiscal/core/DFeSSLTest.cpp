/*
 * Drives TDFeSSL through signing, schema validation, certificate loading and sending. The
 * certificate source and password are set first and opened later, when a signature or a
 * certificate fact is asked for, so a wrong password shows up at Assina and not in the setter.
 * Signatures are checked by the separate xmlsec1 program as well as by VerificaAssinaturaXml. An
 * invalid document makes Valida return false with a text in Erros, while a missing resource or an
 * unavailable library raises EVEZuDFeException.
 */
#include "fiscal/core/DFeSSL.h"

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"

namespace {

const std::string Esquemas = KV_ESQUEMAS_NFE;

void UsaCertificado(TDFeSSL& S, const fs::path& Pfx) {
  S.AtribuiArquivoPFX(Pfx.string());
  S.AtribuiSenha(TCertificadosTeste::Senha);
}

// Returns the exit code of xmlsec1, zero when the signature verifies, with its output in Saida.
// Without a DTD the program does not know that Id is an identifier, so --id-attr names the element
// that carries it; otherwise the "#ID..." reference would not resolve. The same file is
// overwritten by each call.
int VerificaComXmlSec1(const std::string& Xml, const char* Elemento, std::string& Saida) {
  const fs::path Arquivo = CertificadosTeste().Pasta() / "dfe-assinado.xml";
  GravaArquivo(Arquivo, Xml);
  return ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", Elemento, "--trusted-pem",
                          CertificadosTeste().CA().string(), Arquivo.string()},
                         &Saida);
}

}  // namespace

TEST(DFeSSL, AssinaturaConfereComXmlSec1EComOSchema) {
  const struct {
    TSSLDgst Resumo;
    bool ValidaNoSchema;  // the NF-e schemas know RSA-SHA1 only
  } Casos[] = {{dgstSHA1, true}, {dgstSHA256, false}, {dgstSHA512, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resumo);
    TDFeSSL S;
    UsaCertificado(S, CertificadosTeste().ClientePfx());
    S.SSLDgst = C.Resumo;
    const std::string Assinado = S.Assina(Inutilizacao, "inutNFe", "infInut");
    // The reference must point at the Id of infInut, or the signature would cover something else.
    EXPECT_NE(Assinado.find("<Reference URI=\"#ID35249988877700016655001000000001000000010\">"),
              std::string::npos);
    std::string Saida;
    EXPECT_EQ(VerificaComXmlSec1(Assinado, "infInut", Saida), 0) << Saida;
    std::string Erros;
    EXPECT_EQ(S.Valida(Assinado, Esquemas + "/inutNFe_v4.00.xsd", Erros), C.ValidaNoSchema)
        << Erros;

    std::string Alterado = Assinado;
    // Changes one signed digit from 10 to 11, leaving the signature untouched. The digest no
    // longer matches, so both checkers must refuse it.
    Alterado.replace(Alterado.find("<nNFFin>10"), 10, "<nNFFin>11");
    EXPECT_NE(VerificaComXmlSec1(Alterado, "infInut", Saida), 0);
    EXPECT_FALSE(VerificaAssinaturaXml(Alterado, "Id", Saida));
  }
}

TEST(DFeSSL, AntesDeAssinarPodeMudarOXml) {
  TDFeSSL S;
  UsaCertificado(S, CertificadosTeste().ClientePfx());
  std::string Visto;
  // Xml is a mutable reference, and the hook runs before the digest is computed. What it changes
  // is therefore what gets signed, and the final verification would fail if the order were
  // reversed.
  S.AntesDeAssinar = [&](std::string& Xml, const std::string& Doc, const std::string& Inf,
                         const std::string& IdAssinatura) {
    Visto = Doc + "/" + Inf + "/" + IdAssinatura;
    Xml.replace(Xml.find("Numeracao"), 9, "Sequencia");
  };
  const std::string Assinado = S.Assina(Inutilizacao, "inutNFe", "infInut", "Assinatura1");
  EXPECT_EQ(Visto, "inutNFe/infInut/Assinatura1");
  EXPECT_NE(Assinado.find("Sequencia pulada"), std::string::npos);
  EXPECT_NE(
      Assinado.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Assinatura1\">"),
      std::string::npos);
  std::string Motivo;
  EXPECT_TRUE(VerificaAssinaturaXml(Assinado, "Id", Motivo)) << Motivo;
}

TEST(DFeSSL, ValidacaoApontaOElementoQueFalha) {
  TDFeSSL S;
  const std::string Esquema = Esquemas + "/consStatServ_v4.00.xsd";
  const std::string Valido =
      "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
      "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
  std::string Erros;
  EXPECT_TRUE(S.Valida(Valido, Esquema, Erros)) << Erros;
  std::string Invalido = Valido;
  // The document stays well formed, so only the schema can reject it. The error text must name the
  // element, here cUF.
  Invalido.replace(Invalido.find("<cUF>35"), 7, "<cUF>XX");
  EXPECT_FALSE(S.Valida(Invalido, Esquema, Erros));
  EXPECT_NE(Erros.find("cUF"), std::string::npos) << Erros;

  // A schema that is not given or not found is a setup error, so it is thrown instead of being
  // reported as an invalid document. ADD_FAILURE is reached only when nothing is thrown.
  try {
    S.Valida(Valido, "", Erros);
    ADD_FAILURE();
  } catch (const EVEZuDFeException& E) {
    EXPECT_EQ(std::string(E.what()), "Arquivo de Schema não especificado");
  }
  try {
    S.Valida(Valido, "/nenhum/x.xsd", Erros);
    ADD_FAILURE();
  } catch (const EVEZuDFeException& E) {
    EXPECT_EQ(std::string(E.what()), "Arquivo\r\n/nenhum/x.xsd\r\nNão encontrado");
  }
}

TEST(DFeSSL, RecursosDoWindowsDaoErroClaro) {
  // Each row prepares one reason for Assina to fail and gives a piece of the message that must
  // explain it. The library rows load a good certificate first, so the chosen library is the only
  // thing left to fail.
  const struct {
    const char* Nome;
    std::function<void(TDFeSSL&)> Ajusta;
    const char* Trecho;
  } Casos[] = {
      {"repositório", [](TDFeSSL& S) { S.AtribuiNumeroSerie("3A4B"); },
       "repositório de certificados do Windows"},
      {"nenhum certificado", [](TDFeSSL&) {}, "Certificado Digital não informado."},
      {"capicom",
       [](TDFeSSL& S) {
         UsaCertificado(S, CertificadosTeste().ClientePfx());
         S.SSLCryptLib = cryCapicom;
       },
       "cryCapicom"},
      {"msxml",
       [](TDFeSSL& S) {
         UsaCertificado(S, CertificadosTeste().ClientePfx());
         S.SSLXmlSignLib = xsMsXml;
       },
       "xsMsXml"},
      {"senha errada",
       [](TDFeSSL& S) {
         S.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
         S.AtribuiSenha("errada");
       },
       "Senha do certificado digital inválida."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDFeSSL S;
    C.Ajusta(S);
    try {
      S.Assina(Inutilizacao, "inutNFe", "infInut");
      ADD_FAILURE() << "assinou";
    } catch (const EVEZuDFeException& E) {
      EXPECT_NE(std::string(E.what()).find(C.Trecho), std::string::npos) << E.what();
    }
  }
  // Sending has its own library choice, so it is tested apart from the table, whose loop only
  // signs.
  TDFeSSL S;
  S.SSLHttpLib = httpWinINet;
  EXPECT_THROW(S.Envia("<a/>", "https://127.0.0.1:9/", ""), EVEZuDFeException);
}

TEST(DFeSSL, FatosDoCertificadoETrocaDeArquivo) {
  TDFeSSL S;
  UsaCertificado(S, CertificadosTeste().ClientePfx());
  EXPECT_EQ(S.CertCNPJ(), TCertificadosTeste::Cnpj);
  EXPECT_GT(S.DataVencimento(), Now());
  // Changing the file must discard the certificate already loaded; if it were kept, the expiry
  // date would still lie in the future. An expired certificate can still be opened and read.
  UsaCertificado(S, CertificadosTeste().ClienteVencidoPfx());
  EXPECT_LT(S.DataVencimento(), Now());
  // Clears the path so that the bytes given next are the only source. The password set before
  // remains in force.
  S.AtribuiArquivoPFX("");
  S.AtribuiDadosPFX(LeArquivo(CertificadosTeste().ClienteAntigoPfx()));
  EXPECT_EQ(S.CertCNPJ(), TCertificadosTeste::Cnpj);
}

TEST(DFeSSL, CertificadoBaixadoDoEndereco) {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso Servidor({T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
  Servidor.Responde("GET", "/certificado.pfx", "",
                    {200, LeArquivo(T.ClientePfx()), "application/x-pkcs12"});
  TDFeSSL S;
  // The server presents a test certificate, so the client needs the test CA before it connects.
  S.ArquivoCA = T.CA().string();
  S.AtribuiURLPFX(Servidor.Url("/certificado.pfx"));
  S.AtribuiSenha(T.Senha);
  EXPECT_EQ(S.CertCNPJ(), T.Cnpj);
  // Setting the address, setting the password and reading the CNPJ cost a single download in
  // total.
  ASSERT_EQ(Servidor.Recebidas().size(), 1u);
  EXPECT_EQ(Servidor.Recebidas()[0].Metodo, "GET");
}

// The web service's answer is refused past the limit the component set.
TEST(DFeSSL, RespostaAlemDoLimiteDoServico) {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso Servidor({T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
  Servidor.Responde("POST", "/ws", "", {200, std::string(5000, 'x'), "text/xml"});
  TDFeSSL S;
  S.ArquivoCA = T.CA().string();
  // The limit is inclusive: a body of 5000 bytes passes at 5000 and is refused at 4999, with the
  // limit quoted in the message.
  S.TamanhoMaximoResposta = 5000;
  EXPECT_EQ(S.Envia("<a/>", Servidor.Url("/ws"), "").size(), 5000u);
  S.TamanhoMaximoResposta = 4999;
  try {
    S.Envia("<a/>", Servidor.Url("/ws"), "");
    ADD_FAILURE() << "aceitou a resposta longa";
  } catch (const EVEZuDFeException& E) {
    EXPECT_NE(std::string(E.what()).find("Resposta do servidor maior que o limite de 4999 bytes."),
              std::string::npos)
        << E.what();
  }
}
