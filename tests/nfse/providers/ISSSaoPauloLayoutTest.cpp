/*
 * Checks the São Paulo layout without sending a request: the text signed for an RPS and its
 * signature, the XML written for the RPS, and the reading of RPS and returned notes. Most tests
 * fill the same sample RPS, adjust a few fields and compare the result with literals or fixture
 * files. The signature is verified with the public key of the test certificate, independently of
 * the provider's signing code. Writing and reading are also joined in a round trip, which shows
 * the values that come back in another form.
 */
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/Relogio.h"
#include "nfse/providers/ISSSaoPaulo/ISSSaoPaulo.h"
#include "nfse/providers/ISSSaoPaulo/ISSSaoPauloLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Certificado.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TesteISSSaoPauloLayout {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSSaoPaulo/";

// Whether Base64 is the RSA PKCS#1 v1.5 signature of the SHA-1 digest of
// the text's Windows-1252 bytes by the test client certificate's key.
bool AssinaturaConfere(const std::string& Texto, const std::string& Base64) {
  const TCertificadosTeste& T = CertificadosTeste();
  const TCertificado Certificado = TCertificado::DeArquivoPkcs12(T.ClientePfx(), T.Senha);
  const std::optional<std::string> Assinatura = DecodificaBase64(Base64);
  // Text that is not valid Base64 counts as a signature that does not match, so the calling test
  // fails with its own message.
  if (!Assinatura) return false;
  // The conversion has to come before the check: an accented letter takes two bytes in UTF-8 but
  // one in Windows-1252, so the digests would differ.
  const std::string Bytes = Utf8ParaWindows1252(Texto);
  // The smart pointer frees the OpenSSL context on each way out of the function.
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Contexto(EVP_MD_CTX_new(),
                                                                       EVP_MD_CTX_free);
  // X509_get0_pubkey lends the key without passing on ownership, so Certificado has to live until
  // the check is done. Both calls are compared with 1 because OpenSSL reports failure with zero or
  // with negative values, and a failed start skips the verification.
  return EVP_DigestVerifyInit_ex(Contexto.get(), nullptr, "SHA1", nullptr, nullptr,
                                 X509_get0_pubkey(Certificado.Certificado()), nullptr) == 1 &&
         EVP_DigestVerify(Contexto.get(), reinterpret_cast<const unsigned char*>(Assinatura->data()),
                          Assinatura->size(), reinterpret_cast<const unsigned char*>(Bytes.data()),
                          Bytes.size()) == 1;
}

// The text with its line breaks and the blanks between tags removed, and
// the value of Assinatura made "*".
std::string Normaliza(const std::string& Xml) {
  // The pattern [^<]* cannot run past the closing tag, so only the value is replaced. A document
  // without the Assinatura element still differs from one that has it.
  return std::regex_replace(RemoveEspacosEntreTags(SemDeclaracaoXml(Xml)),
                            std::regex("<Assinatura>[^<]*</Assinatura>"),
                            "<Assinatura>*</Assinatura>");
}

// Fixture for the city of São Paulo. Its helpers give the signed text, the XML and single elements
// of it, so that a table case needs only an adjustment and an expected string.
class LayoutISSSaoPaulo : public AmbienteISSDSF {
protected:
  void SetUp() override {
    AmbienteISSDSF::SetUp();
    Cidade(SaoPaulo);
  }

  TVEZuNFSeProviderISSSaoPaulo& SP() {
    // The cast to a reference throws if the city loaded another provider, so a wrong setup shows
    // up at once instead of as a null pointer.
    return dynamic_cast<TVEZuNFSeProviderISSSaoPaulo&>(Provedor());
  }

  // RPS 42 of series "A" issued on 02/05/2024, taxed in the city, of 150
  // for service 07.01 at 5 %, to a company.
  static void Preenche(TNFSe& N) {
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345678";
    N.IdentificacaoRps.Serie = "A";
    N.IdentificacaoRps.Numero = "42";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
    N.StatusRps = TStatusRPS::srNormal;
    N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
    N.Servico.Valores.ValorServicos = 150;
    N.Servico.Valores.ValorPis = 1.5;
    N.Servico.Valores.Aliquota = 5;
    N.Servico.ItemListaServico = "07.01";
    N.Servico.Discriminacao = "Servico de teste";
    N.Servico.CodigoMunicipio = "3550308";
    // The punctuation here, in the municipal registration and in the CEP is deliberate, since the
    // layout takes digits only: 12.345.678/0001-95 has to become 12345678000195 and 8.765.432-1
    // has to become 87654321.
    N.Tomador.IdentificacaoTomador.CpfCnpj = "12.345.678/0001-95";
    N.Tomador.IdentificacaoTomador.InscricaoMunicipal = "8.765.432-1";
    N.Tomador.RazaoSocial = "Tomadora Teste";
    N.Tomador.Endereco.Endereco = "Rua Um";
    N.Tomador.Endereco.Numero = "10";
    N.Tomador.Endereco.Bairro = "Centro";
    N.Tomador.Endereco.CodigoMunicipio = "3550308";
    N.Tomador.Endereco.UF = "SP";
    N.Tomador.Endereco.CEP = "01001-000";
    N.Tomador.Contato.Email = "tomadora@teste.com.br";
  }

  // The taxation code comes from the provider and is handed to the function that builds the text.
  // A kind without a code therefore contributes nothing and shortens the text by one character, as
  // the Simples Nacional case shows.
  std::string Texto(const TNFSe& N) {
    return TextoAssinaturaRpsISSSaoPaulo(N, Provedor().CodificaTipoTributacaoRPS(N.TipoTributacaoRPS));
  }

  // The RPS of the note and the writer's alerts.
  std::string Rps(TNFSe& N, std::string* Alertas = nullptr) {
    std::string Xml, Lidos;
    EXPECT_TRUE(Provedor().GeraXmlRps(N, Xml, Lidos));
    // The alerts are copied out only on request; most callers need just the XML. A failed
    // generation is reported without ending the test.
    if (Alertas) *Alertas = Lidos;
    return Xml;
  }

  // Reads the text of a direct child of the root. A missing element gives "<ausente>", which keeps
  // it apart from an element that is present but empty.
  static std::string Filho(const std::string& Xml, const char* Nome) {
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    const TElementoXml No = Doc.Raiz().FilhoLocal(Nome);
    return No ? No.Texto() : "<ausente>";
  }
};

TEST_F(LayoutISSSaoPaulo, TextoDaAssinaturaEValorAssinado) {
  // Fixed positions without separators: registration 12345678, series A filled with blanks to 5,
  // number 42 filled with zeros to 12, date 20240502, three letters starting with the taxation
  // code and the RPS status, 150.00 in cents as 000000000015000, fifteen zeros, service 00701, the
  // digit 2 and the 14 digits of the CNPJ. That is 8 + 5 + 12 + 8 + 3 + 15 + 15 + 5 + 1 + 14 = 86.
  const std::string Base = "12345678A    00000000004220240502TNN000000000015000000000000000000"
                           "00701212345678000195";
  // The digit before the taker's document is 2 for the CNPJ, and 3 both without a document and for
  // one of nine digits. The document itself is filled with zeros on the left to 14, so 123456789
  // becomes 00000123456789.
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFSe&);
    std::string Texto;
  } Casos[] = {
      {"nota comum", [](TNFSe&) {}, Base},
      {"centavos", [](TNFSe& N) { N.Servico.Valores.ValorServicos = 150.5; },
       "12345678A    00000000004220240502TNN00000000001505000000000000000000701212345678000195"},
      {"sem documento do tomador", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = ""; },
       "12345678A    00000000004220240502TNN000000000015000000000000000000007013" +
           std::string(14, '0')},
      {"CPF de nove digitos",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "123456789"; },
       "12345678A    00000000004220240502TNN00000000001500000000000000000000701300000123456789"},
      {"intermediario retido",
       [](TNFSe& N) {
         // An intermediary appends 16 characters to the common text: the digit 2, the 14 digits of
         // its CNPJ and S for the withheld tax.
         N.Intermediario.Identificacao.CpfCnpj = "11.222.333/0001-81";
         N.Intermediario.IssRetido = TnfseSimNao::snSim;
       },
       Base + "211222333000181S"},
      {"Simples Nacional",
       [](TNFSe& N) { N.TipoTributacaoRPS = TTipoTributacaoRPS::ttSimplesNacional; },
       "12345678A    00000000004220240502NN00000000001500000000000000000000701212345678000195"},
      {"RPS cancelado", [](TNFSe& N) { N.StatusRps = TStatusRPS::srCancelado; },
       "12345678A    00000000004220240502TCN000000000015000000000000000000007012123456780001"
       "95"},
      {"inscricao e serie longas",
       [](TNFSe& N) {
         // The blanks go before the cut to 8 characters, otherwise the field would start with a
         // blank. The series is cut from 7 characters to 5.
         N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = " 123456789 ";
         N.IdentificacaoRps.Serie = "ABCDEFG";
       },
       "12345678ABCDE00000000004220240502TNN000000000015000000000000000000007012123456780001"
       "95"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFSe N;
    Preenche(N);
    C.Ajusta(N);
    EXPECT_EQ(Texto(N), C.Texto);
    SP().CalculaAssinaturaRps(N);
    // Verified against the literal of the table and not against the result of Texto, so a provider
    // that signs some other text fails here.
    EXPECT_TRUE(AssinaturaConfere(C.Texto, N.Assinatura)) << N.Assinatura;
  }
  EXPECT_EQ(Base.size(), 86u);
}

TEST_F(LayoutISSSaoPaulo, RpsIgualAoArquivo) {
  TNFSe N;
  Preenche(N);
  // Normaliza masks the signature on both sides, so its value does not affect the comparison; only
  // the element has to be there.
  N.Assinatura = "QUJD";
  std::string Alertas;
  EXPECT_EQ(Normaliza(Rps(N, &Alertas)), Normaliza(LeArquivo(Fixtures + "rps.xml")));
  // The sample RPS is complete, so the writer must have nothing to warn about.
  EXPECT_EQ(Alertas, "");
}

// Each case builds a fresh RPS and looks at a single element of it. Rates are percentages in the
// note and fractions in the XML, so 2.5 becomes 0.025. Amounts lose their decimals only when
// whole: 150 stays "150" while 150.5 becomes "150.50". An expected empty string means that the
// element is written without a value.
TEST_F(LayoutISSSaoPaulo, ValoresTributacaoEIntermediario) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFSe&);
    const char* Elemento;
    const char* Valor;  // "<ausente>": not written
  } Casos[] = {
      {"aliquota 5", [](TNFSe&) {}, "AliquotaServicos", "0.05"},
      {"aliquota 2,5", [](TNFSe& N) { N.Servico.Valores.Aliquota = 2.5; }, "AliquotaServicos",
       "0.025"},
      {"aliquota zero", [](TNFSe& N) { N.Servico.Valores.Aliquota = 0; }, "AliquotaServicos",
       "0"},
      {"servicos inteiros", [](TNFSe&) {}, "ValorServicos", "150"},
      {"servicos com centavos", [](TNFSe& N) { N.Servico.Valores.ValorServicos = 150.5; },
       "ValorServicos", "150.50"},
      {"tributado no municipio", [](TNFSe&) {}, "MunicipioPrestacao", "<ausente>"},
      {"tributado fora",
       [](TNFSe& N) { N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMun; },
       "MunicipioPrestacao", "3550308"},
      {"suspensa no municipio",
       [](TNFSe& N) { N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMunSuspensa; },
       "MunicipioPrestacao", "3550308"},
      {"ISS retido", [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao; },
       "ISSRetido", "true"},
      {"ISS por substituicao",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao; },
       "ISSRetido", ""},
      {"sem intermediario", [](TNFSe&) {}, "ISSRetidoIntermediario", "<ausente>"},
      {"CPF curto do tomador", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "123456789"; },
       "CPFCNPJTomador", "00123456789"},
      {"tomador sem documento", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = ""; },
       "CPFCNPJTomador", "<ausente>"},
      {"Simples Nacional",
       [](TNFSe& N) { N.TipoTributacaoRPS = TTipoTributacaoRPS::ttSimplesNacional; },
       "TributacaoRPS", ""},
      {"cupom", [](TNFSe& N) { N.IdentificacaoRps.Tipo = TTipoRps::trCupom; }, "TipoRPS",
       "RPS-C"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFSe N;
    Preenche(N);
    C.Ajusta(N);
    EXPECT_EQ(Filho(Rps(N), C.Elemento), C.Valor);
  }

  // Without an intermediary its four elements have to be missing altogether, not written empty.
  TNFSe Sem;
  Preenche(Sem);
  const std::string SemIntermediario = Rps(Sem);
  for (const char* Nome : {"CPFCNPJIntermediario", "InscricaoMunicipalIntermediario",
                           "ISSRetidoIntermediario", "EmailIntermediario"}) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(Filho(SemIntermediario, Nome), "<ausente>");
  }

  // This layout has no code for the Simples Nacional kind. The element stays empty and the writer
  // raises an alert, yet the generation still succeeds, as the check inside Rps requires.
  TNFSe Simples;
  Preenche(Simples);
  Simples.TipoTributacaoRPS = TTipoTributacaoRPS::ttSimplesNacional;
  std::string Alertas;
  Rps(Simples, &Alertas);
  EXPECT_NE(Alertas.find("TributacaoRPS"), std::string::npos) << Alertas;
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
}

// Writes an RPS and reads it back through the component. Some values return in the form of the
// layout: the service 07.01 as 0701, and documents, registration and CEP as bare digits.
TEST_F(LayoutISSSaoPaulo, RpsEscritoLidoDeVolta) {
  TNFSe Original;
  Preenche(Original);
  Original.Assinatura = "QUJD";
  // Taxed outside the city, because MunicipioPrestacao is not written for the ordinary kind; it
  // accounts for the incidence city 3550308 expected after reading.
  Original.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMun;
  Original.Servico.Valores.Aliquota = 2.5;
  Original.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  Original.Servico.Valores.ValorDeducoes = 10.25;
  // Has to survive both the escaping and the parsing unchanged.
  Original.Servico.Discriminacao = "A < B & C";
  Original.Intermediario.Identificacao.CpfCnpj = "11222333000181";
  Original.Intermediario.Identificacao.InscricaoMunicipal = "1234";
  Original.Intermediario.IssRetido = TnfseSimNao::snSim;
  Original.Intermediario.Contato.Email = "inter@teste.com.br";
  Original.ConstrucaoCivil.CodigoCEI = "CEI1";
  Original.ConstrucaoCivil.MatriculaObra = "OBRA1";
  Original.Servico.ValorTotalRecebido = 99.9;

  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  ASSERT_TRUE(Nota.LeXml(Rps(Original)));
  const TNFSe& L = Nota.NFSe;
  EXPECT_EQ(L.Assinatura, "QUJD");
  EXPECT_EQ(L.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345678");
  EXPECT_EQ(L.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(L.IdentificacaoRps.Numero, "42");
  // The identifier is not an element set by the test: the number 42 and the series A joined give
  // 42A.
  EXPECT_EQ(L.InfID.ID, "42A");
  EXPECT_EQ(L.DataEmissao, EncodeDate(2024, 5, 2));
  EXPECT_EQ(L.StatusRps, TStatusRPS::srNormal);
  EXPECT_EQ(L.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribforaMun);
  EXPECT_DOUBLE_EQ(L.Servico.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(L.Servico.Valores.ValorDeducoes, 10.25);
  EXPECT_DOUBLE_EQ(L.Servico.Valores.ValorPis, 1.5);
  // Written as 0.025 and turned back into a percentage by the reader.
  EXPECT_DOUBLE_EQ(L.Servico.Valores.Aliquota, 2.5);
  EXPECT_EQ(L.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_EQ(L.Servico.ItemListaServico, "0701");
  EXPECT_EQ(L.Servico.Discriminacao, "A < B & C");
  EXPECT_EQ(L.Servico.MunicipioIncidencia, 3550308);
  EXPECT_DOUBLE_EQ(L.Servico.ValorTotalRecebido, 99.9);
  EXPECT_EQ(L.Tomador.IdentificacaoTomador.CpfCnpj, "12345678000195");
  EXPECT_EQ(L.Tomador.IdentificacaoTomador.InscricaoMunicipal, "87654321");
  EXPECT_EQ(L.Tomador.RazaoSocial, "Tomadora Teste");
  EXPECT_EQ(L.Tomador.Endereco.Endereco, "Rua Um");
  EXPECT_EQ(L.Tomador.Endereco.Numero, "10");
  EXPECT_EQ(L.Tomador.Endereco.Bairro, "Centro");
  EXPECT_EQ(L.Tomador.Endereco.CodigoMunicipio, "3550308");
  // Original has only the city code, so the name must have been looked up from it.
  EXPECT_EQ(L.Tomador.Endereco.xMunicipio, "São Paulo");
  EXPECT_EQ(L.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(L.Tomador.Endereco.CEP, "01001000");
  EXPECT_EQ(L.Tomador.Contato.Email, "tomadora@teste.com.br");
  EXPECT_EQ(L.Intermediario.Identificacao.CpfCnpj, "11222333000181");
  EXPECT_EQ(L.Intermediario.Identificacao.InscricaoMunicipal, "1234");
  EXPECT_EQ(L.Intermediario.IssRetido, TnfseSimNao::snSim);
  EXPECT_EQ(L.Intermediario.Contato.Email, "inter@teste.com.br");
  EXPECT_EQ(L.ConstrucaoCivil.CodigoCEI, "CEI1");
  EXPECT_EQ(L.ConstrucaoCivil.MatriculaObra, "OBRA1");
}

TEST_F(LayoutISSSaoPaulo, NotaDevolvidaLidaInteira) {
  // The reading stamps the note with the current time, so the clock is fixed at noon of 1 June
  // 2024, half a day past midnight, to make dhRecebimento predictable.
  RelogioNFSe() = [] { return EncodeDate(2024, 6, 1) + 0.5; };
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  const bool Lida = Nota.LeXml(LeArquivo(Fixtures + "nfe.xml"));
  // The clock is put back before the result is asserted. A failed ASSERT leaves the test at once,
  // and the fixed time would then stay in force for the tests that follow.
  RelogioNFSe() = [] { return Now(); };
  ASSERT_TRUE(Lida);
  const TNFSe& N = Nota.NFSe;
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(N.dhRecebimento, EncodeDate(2024, 6, 1) + 0.5);
  EXPECT_EQ(N.NumeroLote, "9001");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 5, 3) + EncodeTime(10, 20, 30, 0));
  EXPECT_EQ(N.Competencia, N.DataEmissao);
  EXPECT_EQ(N.DataEmissaoRps, EncodeDate(2024, 5, 2));
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(N.NfseCancelamento.DataHora, EncodeDate(2024, 5, 10) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(N.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribforaMun);
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snNao);
  // In a returned note the service code has five digits, while reading an RPS gives four.
  EXPECT_EQ(N.Servico.ItemListaServico, "00701");
  EXPECT_EQ(N.Servico.Discriminacao, "Linha um\r\nlinha dois");
  EXPECT_DOUBLE_EQ(V.ValorServicos, 1000);
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 1000);
  EXPECT_DOUBLE_EQ(V.Aliquota, 5);
  EXPECT_DOUBLE_EQ(V.ValorIss, 50);
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 72.5);
  // The net value is 1000 - 72.5 = 927.5. The ISS of 50, which is 5 % of 1000, is marked as
  // withheld but is not part of this subtraction.
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 927.5);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 1000);
  EXPECT_DOUBLE_EQ(N.ValoresNfse.ValorLiquidoNfse, 927.5);
  EXPECT_DOUBLE_EQ(N.ValoresNfse.Aliquota, 5);
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora Teste");
  EXPECT_EQ(N.Prestador.Contato.Email, "prestadora@teste.com.br");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345678");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
  EXPECT_EQ(N.Prestador.Endereco.Endereco, "Rua Dois");
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "São Paulo");
  EXPECT_EQ(N.Prestador.Endereco.UF, "SP");
  EXPECT_EQ(N.Numero, "555");
  EXPECT_EQ(N.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Tomador Teste");
  EXPECT_EQ(N.Tomador.Contato.Email, "tomador@teste.com.br");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Campinas");
  // Taxed elsewhere: the tax is due where the taker is.
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 3509502);
  EXPECT_EQ(N.Servico.CodigoMunicipio, "3509502");
  EXPECT_EQ(N.ConstrucaoCivil.NumeroEncapsulamento, "77");
  EXPECT_DOUBLE_EQ(N.Servico.ValorTotalRecebido, 990.5);
}

// Covers two decisions of the reader: how a service code is completed and whether a document is an
// RPS or a note.
TEST_F(LayoutISSSaoPaulo, CodigoDeServicoETipoDoDocumento) {
  const struct {
    const char* Codigo;
    const char* Item;
  } Codigos[] = {{"7", "00701"}, {"1401", "01401"}, {"0701", "00701"}, {"", "00001"}};
  // The results fit one scheme: a short code gets 01 appended, then zeros on the left fill it to
  // five digits. So 7 becomes 701 and then 00701, an empty code becomes 00001, and 1401 only gains
  // a zero.
  for (const auto& Caso : Codigos) {
    SCOPED_TRACE(Caso.Codigo);
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    // A root with this single child is enough for the reading to succeed; the other fields may be
    // missing.
    ASSERT_TRUE(Nota.LeXml(std::string("<NFe><CodigoServico>") + Caso.Codigo +
                           "</CodigoServico></NFe>"));
    EXPECT_EQ(Nota.NFSe.Servico.ItemListaServico, Caso.Item);
  }

  TNFSe Rps0;
  Preenche(Rps0);
  // The description mentions NFe on purpose. The document must still be taken for an RPS, so its
  // kind cannot depend on that word merely appearing in the text.
  Rps0.Servico.Discriminacao = "Conforme NFe 123";
  TNotaFiscal& ComoRps = C->NotasFiscais().AdicionaNota();
  ASSERT_TRUE(ComoRps.LeXml(Rps(Rps0)));
  EXPECT_EQ(ComoRps.NFSe.Servico.Discriminacao, "Conforme NFe 123");
  EXPECT_EQ(ComoRps.NFSe.IdentificacaoRps.Numero, "42");
  // The number 42 belongs to the RPS; a note number exists only after the city has issued one, so
  // this field stays empty.
  EXPECT_TRUE(ComoRps.NFSe.Numero.empty());
}

}  // namespace TesteISSSaoPauloLayout
}  // namespace
