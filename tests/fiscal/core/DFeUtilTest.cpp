#include "fiscal/core/DFeUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CalcDigito.h"
#include "fiscal/core/DFeException.h"
#include "platform/base/DataHora.h"

namespace {

const TDateTime Maio2024 = EncodeDate(2024, 5, 31);

std::string AnoCorrente(int Deslocamento) {
  return PreencheComZerosAEsquerda((DecodeDate(Date()).Ano + Deslocamento) % 100, 2);
}

constexpr int Recusados8[] = {0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
                              77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
                              56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

}  // namespace

TEST(DFeUtil, MontaChaveAcesso) {
  const std::string Chave =
      MontaChaveAcesso(35, "12.345.678/0001-95", 1, Maio2024, 1, 1, 1, 55, -1);
  EXPECT_EQ(Chave, "35240512345678000195550010000000011000000013");
  EXPECT_TRUE(ValidaChaveAcesso(Chave));
  // -1 and below are the code 0, not a random one.
  EXPECT_EQ(MontaChaveAcesso(35, "12345678000195", 1, Maio2024, 1, 1, -1, 55).substr(35, 8),
            "00000000");
  EXPECT_EQ(MontaChaveAcesso(35, "12345678000195", 1, Maio2024, 1, 1, -7, 55).substr(35, 8),
            "00000000");
  // A CPF issuer is written with 14 digits, a longer text keeps its first 14.
  EXPECT_EQ(MontaChaveAcesso(35, "123.456.789-09", 1, Maio2024, 1, 1, 1, 55).substr(6, 14),
            "00012345678909");
  EXPECT_EQ(MontaChaveAcesso(35, "1234567800019599", 1, Maio2024, 1, 1, 1, 55).substr(6, 14),
            "12345678000195");

  const std::string ComExtra = MontaChaveAcesso(35, "12345678000195", 1, Maio2024, 1, 1, 0, 55, 3);
  EXPECT_EQ(ComExtra.substr(35, 1), "3");
  EXPECT_TRUE(ValidaChaveAcesso(ComExtra));
}

// An alphanumeric CNPJ keeps its letters, upper-cased, in the key.
TEST(DFeUtil, ChaveComCnpjAlfanumerico) {
  const std::string Chave = MontaChaveAcesso(35, "12.abc.345/01de-35", 1, Maio2024, 1, 1, 1, 58);
  EXPECT_EQ(Chave, "35240512ABC34501DE35580010000000011000000014");
  EXPECT_TRUE(ValidaChaveAcesso(Chave));
}

TEST(DFeUtil, CodigoNumericoAleatorio) {
  for (int I = 0; I < 300; ++I) {
    const std::string Chave =
        MontaChaveAcesso(35, "12345678000195", 1, Maio2024, 12345678, 1, 0, 55);
    ASSERT_TRUE(ValidaChaveAcesso(Chave)) << Chave;
    const int Codigo = std::stoi(Chave.substr(35, 8));
    EXPECT_NE(Codigo, 12345678);
    EXPECT_EQ(std::count(std::begin(Recusados8), std::end(Recusados8), Codigo), 0) << Codigo;
  }
  for (int I = 0; I < 300; ++I) {
    const int Codigo = GeraCodigoNumericoAleatorio(5, 7);
    EXPECT_GE(Codigo, 0);
    EXPECT_LT(Codigo, 9999999);
    EXPECT_NE(Codigo, 5);
    EXPECT_NE(Codigo, 1234567);
  }
  EXPECT_THROW(GeraCodigoNumericoAleatorio(1, 6), std::out_of_range);
}

TEST(DFeUtil, FormasImpressas) {
  EXPECT_EQ(FormataNumeroDocumentoFiscal("123"), "000.000.123");
  EXPECT_EQ(FormataNumeroDocumentoFiscal(" 123456789 "), "123.456.789");
  EXPECT_EQ(FormataNumeroDocumentoFiscal("1234567890"), "123.456.789");
  EXPECT_EQ(FormataChaveAcessoEspacada("35240512345678000195550010000000011000000013"),
            "3524 0512 3456 7800 0195 5500 1000 0000 0110 0000 0013");
  EXPECT_EQ(FormataChaveAcessoEspacada("123456"), "1234 56");
}

TEST(DFeUtil, RegistroDeExportacao) {
  const struct {
    std::string Nre;
    bool Valido;
  } Casos[] = {
      {"", true},
      {"000000000000", true},
      {AnoCorrente(0) + "0000000" + "001", true},
      {AnoCorrente(-1) + "1234567" + "999", true},
      {AnoCorrente(1) + "1234567" + "010", true},
      {AnoCorrente(-3) + "1234567" + "001", false},
      {AnoCorrente(0) + "1234567" + "000", false},
      {AnoCorrente(0) + "123456" + "001", false},
      {AnoCorrente(0) + "12345A7" + "001", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nre);
    EXPECT_EQ(ValidaNumeroRegistroExportacao(C.Nre), C.Valido);
  }
}

TEST(DFeUtil, Drawback) {
  const std::string Base = AnoCorrente(-2) + "123456";
  const std::string Numero = Base + CalculaDigitoModulo11(Base, 2, 9);
  const std::string Errado =
      Base + std::to_string((std::stoi(CalculaDigitoModulo11(Base, 2, 9)) + 1) % 10);
  const std::string Antigo = AnoCorrente(-3) + "123456";
  const struct {
    std::string Numero;
    bool Valido;
  } Casos[] = {
      {Numero, true},
      {"20" + Numero, true},  // 11 digits lose the first two
      {Numero.substr(0, 2) + "." + Numero.substr(2), true},
      {Errado, false},
      {Antigo + CalculaDigitoModulo11(Antigo, 2, 9), false},
      {Numero.substr(1), false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(ValidaNumeroDrawback(C.Numero), C.Valido);
  }
}

TEST(DFeUtil, Recopi) {
  const std::string Base = "201504210123456789";
  const std::string Com19 = Base + CalculaDigitoModulo11(Base, 1, 18);
  const std::string Numero = Com19 + CalculaDigitoModulo11(Com19, 1, 19);
  EXPECT_TRUE(ValidaNumeroRecopi(Numero));
  std::string Alterado = Numero;
  Alterado[5] = Alterado[5] == '9' ? '8' : static_cast<char>(Alterado[5] + 1);
  EXPECT_FALSE(ValidaNumeroRecopi(Alterado));
  EXPECT_FALSE(ValidaNumeroRecopi(Numero.substr(0, 19)));
}

TEST(DFeUtil, CodigoNve) {
  EXPECT_TRUE(ValidaCodigoNve("AB1234"));
  EXPECT_TRUE(ValidaCodigoNve("zz0000"));
  EXPECT_FALSE(ValidaCodigoNve("A11234"));
  EXPECT_FALSE(ValidaCodigoNve("AB123"));
  EXPECT_FALSE(ValidaCodigoNve("AB12345"));
  EXPECT_FALSE(ValidaCodigoNve("AB12C4"));
}

TEST(DFeUtil, XmlAssinado) {
  EXPECT_TRUE(VerificaXmlAssinado("<NFe><infNFe/><Signature xmlns=\"x\"/></NFe>"));
  EXPECT_TRUE(VerificaXmlAssinado("<NFe><SIGNATURE/></NFe>"));
  EXPECT_FALSE(VerificaXmlAssinado("<NFe><infNFe/></NFe>"));
  EXPECT_TRUE(VerificaXmlAssinado("<signature"));
  EXPECT_TRUE(VerificaXmlAssinado("<NFe><sigNature/></NFe><!-- fim -->"));
  EXPECT_FALSE(VerificaXmlAssinado("<NFe><infNFe>&lt;signature</infNFe><Signatur"));
  EXPECT_FALSE(VerificaXmlAssinado(""));
}

TEST(DFeUtil, XmlUtf8Declarado) {
  const std::string Utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const struct {
    std::string Xml, Esperado;
  } Casos[] = {
      {"<a>Ação</a>", Utf8 + "<a>Ação</a>"},
      {"<a>A\xE7\xE3o \x80</a>", Utf8 + "<a>Ação €</a>"},
      {"<?xml version='1.0' encoding='utf-8'?><a>Ação</a>",
       "<?xml version='1.0' encoding='utf-8'?><a>Ação</a>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>A\xE7\xE3o</a>", Utf8 + "<a>Ação</a>"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>A\xE7\xE3o</a>",
       Utf8 + "<a>Ação</a>"},
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>x</a>", Utf8 + "<a>x</a>"},
      {"", Utf8},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Xml);
    EXPECT_EQ(XmlUtf8Declarado(C.Xml), C.Esperado);
    EXPECT_EQ(XmlUtf8Declarado(std::string(C.Xml)), C.Esperado);
  }
}

TEST(DFeUtil, ElementoDeAssinatura) {
  EXPECT_EQ(
      MontaElementoAssinatura("NFe1", true, " Id=\"Ass\"", dgstSHA1),
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
      "<Reference URI=\"#NFe1\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
      "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
      "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
      "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");

  const std::string Sha256 = MontaElementoAssinatura("", false, "", dgstSHA256);
  EXPECT_NE(Sha256.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_NE(Sha256.find("<KeyInfo></KeyInfo>"), std::string::npos);
  EXPECT_NE(Sha256.find("\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\""),
            std::string::npos);
  EXPECT_NE(Sha256.find("\"http://www.w3.org/2001/04/xmlenc#sha256\""), std::string::npos);
  const std::string Sha512 = MontaElementoAssinatura("x", false, "", dgstSHA512);
  EXPECT_NE(Sha512.find("\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512\""),
            std::string::npos);
  EXPECT_NE(Sha512.find("\"http://www.w3.org/2001/04/xmlenc#sha512\""), std::string::npos);
  EXPECT_EQ(MontaElementoAssinatura("x", false, "", dgstMD5),
            MontaElementoAssinatura("x", false, "", dgstSHA1));
}

TEST(DFeUtil, UriDoElemento) {
  const char* const Xml = "<NFe><infNFe versao=\"4.00\" Id=\"NFe123\"><ide/></infNFe></NFe>";
  EXPECT_EQ(ExtraiUriDoElemento(Xml, "infNFe"), "NFe123");
  EXPECT_EQ(ExtraiUriDoElemento(Xml, ""), "NFe123");
  EXPECT_EQ(ExtraiUriDoElemento(Xml, "infNFe", "versao"), "4.00");
  EXPECT_EQ(ExtraiUriDoElemento(Xml, "infEvento"), "");
  EXPECT_EQ(ExtraiUriDoElemento("<a x=\"1\"/>", "a"), "");
  try {
    ExtraiUriDoElemento("<infNFe Id=NFe123>", "infNFe");
    ADD_FAILURE() << "no error";
  } catch (const EVEZuDFeException& E) {
    EXPECT_STREQ(E.what(), "Não encontrei inicio do URI: aspas inicial");
  }
  try {
    ExtraiUriDoElemento("<infNFe Id=\"NFe123>", "infNFe");
    ADD_FAILURE() << "no error";
  } catch (const EVEZuDFeException& E) {
    EXPECT_STREQ(E.what(), "Não encontrei inicio do URI: aspas final");
  }
}

TEST(DFeUtil, HashCsrt) {
  // The worked example of the technical note on the technical responsible.
  EXPECT_EQ(CalculaHashCsrt("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
                            "41180678393592000146558900000006041028190697"),
            "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
  const std::string Hash = CalculaHashCsrt("", "");
  EXPECT_EQ(Hash.size(), 28u);
  EXPECT_EQ(Hash.back(), '=');
}

TEST(DFeUtil, ElementoComNamespace) {
  const std::string Declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string Ns = "http://www.portalfiscal.inf.br/nfe";
  EXPECT_EQ(ExtraiElementoComNamespace(
                Declaracao + "<nfeProc><NFe xmlns=\"" + Ns + "\"><a/></NFe><protNFe/></nfeProc>",
                "NFe", Ns),
            Declaracao + "<NFe xmlns=\"" + Ns + "\"><a/></NFe>");
  EXPECT_EQ(ExtraiElementoComNamespace("<x><ns2:NFe><a/></ns2:NFe></x>", "NFe", Ns),
            "<NFe xmlns=\"" + Ns + "\"><a/></NFe>");
  EXPECT_EQ(ExtraiElementoComNamespace("<x><nfe versao=\"1\"><a/></nfe></x>", "NFe", Ns),
            "<NFe xmlns=\"" + Ns + "\"><a/></NFe>");
  EXPECT_EQ(ExtraiElementoComNamespace("<x><NFeProc/></x>", "NFe", Ns), "");
}
