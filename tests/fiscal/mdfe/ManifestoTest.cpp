/*
 * Exercises a manifest from creation through signing, validation and loading to the name of its
 * saved file. The fixture gives each test its own component and temporary folder, and the
 * manifests it adds stay in that component's list until the test ends. Signing results are checked
 * with outside programs, xmlsec1 and openssl, as well as with the project's own library. The
 * loading tests read into a second component, so nothing they find can be left over from the
 * manifest that produced the text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/FormaCanonica.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/mdfe/Manifestos.h"

namespace fs = std::filesystem;
using namespace MDFe;

namespace {

// Cuts out the element alone, without an XML declaration, so that it can be nested in another
// document or checked against a schema. The 7 is the length of the closing tag, which is kept. The
// search is case sensitive, so a surrounding mdfeProc is not mistaken for the start. The text must
// contain the element: if the opening tag is missing, substr throws std::out_of_range.
std::string ElementoMDFe(const std::string& Xml) {
  const size_t Inicio = Xml.find("<MDFe");
  return Xml.substr(Inicio, Xml.find("</MDFe>") + 7 - Inicio);
}

class ManifestoMDFe : public testing::Test {
protected:
  void SetUp() override {
    // The counter lasts for the whole process and the process id is part of the name, so tests in
    // one run, or in several runs at once, do not share a folder. The first two tests of process
    // 4711 get names ending in 4711_1 and 4711_2.
    static std::atomic<int> Contador = 0;
    FPasta = fs::temp_directory_path() /
             ("kv_mdfe_man_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
    TConfiguracoesMDFe& C = Componente.Configuracoes();
    C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
    C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_MDFE);
    C.WebServices().AtribuiUF("SP");
    C.WebServices().Ambiente = taHomologacao;
    const TCertificadosTeste& T = CertificadosTeste();
    C.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // Each call adds one more manifest to the same component, always numbered 1234 by the filler. A
  // test that needs two different keys has to change a field itself.
  Manifesto& NovoRodoviario() {
    Manifesto& Item = Componente.Manifestos().AdicionaManifesto();
    Rodoviario(Item.MDFe);
    return Item;
  }

  // Returns the message of the component's own exception, or an empty string if the action ends
  // normally. Other exception types are not caught here and make the test fail, so an unrelated
  // error cannot pass for the expected refusal.
  static std::string Falha(const std::function<void()>& Acao) {
    try {
      Acao();
    } catch (const EVEZuMDFeException& E) {
      return E.what();
    }
    return {};
  }

  // Declared before the component on purpose: members are built in this order and destroyed in
  // reverse, so the time zone mode is in force for the component's whole life.
  FusoDosEstados Fusos;
  fs::path FPasta;
  TVEZuMDFe Componente;
};

}  // namespace

TEST_F(ManifestoMDFe, ValoresIniciaisDaConfiguracao) {
  // Set before the manifest is added, because the expectations below are about what a new item
  // takes from the configuration when it is created.
  Componente.Configuracoes().Geral().FormaEmissao = teContingencia;
  const Manifesto& Item = Componente.Manifestos().AdicionaManifesto();
  EXPECT_EQ(Item.MDFe.ide.mod, "58");
  EXPECT_DOUBLE_EQ(Item.MDFe.infMDFe.Versao, 3.00);
  EXPECT_EQ(Item.MDFe.ide.verProc, "VEZuMDFe");
  EXPECT_EQ(Item.MDFe.ide.tpAmb, taHomologacao);
  EXPECT_EQ(Item.MDFe.ide.tpEmis, teContingencia);

  TVEZuDFe OutroComponente;
  try {
    TManifestos Lista(OutroComponente);
    // Reached only if the constructor accepts the wrong owner. It records the failure and returns
    // without throwing, so the catch below cannot hide it.
    FAIL();
  } catch (const EVEZuMDFeException& E) {
    EXPECT_STREQ(E.what(), "AOwner deve ser do tipo TVEZuMDFe");
  }
}

TEST_F(ManifestoMDFe, AssinaComQRCodeNaEmissaoNormal) {
  Manifesto& Item = NovoRodoviario();
  Item.Assina();

  const std::string Chave = Item.LeNumeroId();
  ASSERT_EQ(Chave.size(), 44u);
  EXPECT_EQ(Item.MDFe.infMDFeSupl.qrCodMDFe,
            "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave + "&tpAmb=2");
  EXPECT_EQ(Item.XmlOriginal, Item.XmlAssinado);
  EXPECT_TRUE(Item.XmlAssinado.starts_with(DeclaracaoXmlUtf8));
  // The order matters: the supplement stands between the signed infMDFe and the Signature. CDATA
  // lets the bare ampersand of the address stay as it is instead of being escaped.
  EXPECT_TRUE(Contem(Item.XmlAssinado, "<infMDFeSupl><qrCodMDFe><![CDATA[" +
                                           Item.MDFe.infMDFeSupl.qrCodMDFe +
                                           "]]></qrCodMDFe></infMDFeSupl><Signature"));
  EXPECT_FALSE(Item.MDFe.Signature.DigestValue.empty());
  // The reference names only the infMDFe element by its Id, which is the key with MDFe in front.
  // That is why the supplement outside that element does not disturb the check below.
  EXPECT_EQ(Item.MDFe.Signature.URI, "#MDFe" + Chave);
  EXPECT_EQ(VerificaComXmlsec(Item.XmlAssinado, "infMDFe"), "");
  EXPECT_EQ(ValidaMDFe(ElementoMDFe(Item.XmlAssinado), "mdfe_v3.00.xsd"), "");
  EXPECT_NO_THROW(Item.Valida());
  // Saved under the dated MDF-e folder as it was signed.
  const std::string Arquivo = Item.CalculaNomeArquivoCompleto("", "");
  EXPECT_TRUE(Arquivo.starts_with((FPasta / "docs").string()));
  EXPECT_EQ(LeArquivo(Arquivo), Item.XmlAssinado);
}

// The manifest is signed from what the writer wrote, with the signature the
// XML signature library makes from the written text.
TEST_F(ManifestoMDFe, AssinaturaIgualADaBibliotecaDeAssinatura) {
  for (const TSSLDgst Resumo : {dgstSHA1, dgstSHA256}) {
    SCOPED_TRACE(Resumo);
    Componente.SSL().SSLDgst = Resumo;
    Manifesto& Item = NovoRodoviario();
    // Canonical XML escapes the ampersand and the angle brackets in text but leaves quotes and
    // apostrophes bare. This text therefore shows whether what was digested during writing differs
    // from the canonical form.
    Item.MDFe.infAdic.infCpl = "\"CARGA\" D'AGUA & <CIA>";
    Item.Assina();
    // Kept as a copy because the item's own signature is cleared further down to write the
    // manifest unsigned again.
    TSignature Feita;
    Feita.Copia(Item.MDFe.Signature);
    // Written again with the QR code, the block names the algorithms it was made with.
    EXPECT_EQ(VerificaComXmlsec(Item.XmlAssinado, "infMDFe"), "");
    EXPECT_EQ(ExtraiUriDoElemento(Item.XmlAssinado, "DigestMethod", "Algorithm"),
              AlgoritmosAssinatura(Resumo).Resumo);

    // Signature and QR code both go, so the manifest is written as it was before signing and the
    // library gets a text without a signature to sign.
    Item.MDFe.Signature.Copia(TSignature());
    Item.MDFe.infMDFeSupl.qrCodMDFe.clear();
    TFormaCanonica Forma("MDFe", "infMDFe", ResumoAssinatura(Resumo));
    {
      // The inner block limits the life of this object to a single writing, so the GeraXml call
      // that feeds the library is not followed as well.
      const TAcompanhaEscrita Acompanha(Item.MDFeW.Gerador, &Forma);
      Item.MDFeW.GeraXml();
    }
    EXPECT_TRUE(Forma.Pronta());
    const std::string PelaBiblioteca = Componente.SSL().Assina(Item.GeraXml(), "MDFe", "infMDFe");
    EXPECT_EQ(Feita.URI, "#" + Item.MDFe.infMDFe.ID);
    EXPECT_EQ(Feita.DigestValue, ConteudoSemCaixa(PelaBiblioteca, "DigestValue"));
    // Equality can be expected because the same key signs the same digested bytes with the same
    // algorithm.
    EXPECT_EQ(Feita.SignatureValue, ConteudoSemCaixa(PelaBiblioteca, "SignatureValue"));
    EXPECT_EQ(Feita.X509Certificate, ConteudoSemCaixa(PelaBiblioteca, "X509Certificate"));
  }
}

TEST_F(ManifestoMDFe, QRCodeAssinadoNaContingencia) {
  Manifesto& Item = NovoRodoviario();
  Item.MDFe.ide.tpEmis = teContingencia;
  Item.Assina();

  const std::string& QRCode = Item.MDFe.infMDFeSupl.qrCodMDFe;
  const std::string Chave = Item.LeNumeroId();
  const std::string Inicio =
      "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave + "&tpAmb=2&sign=";
  // Fatal on failure, since the signature is taken by cutting this exact prefix off the code.
  ASSERT_TRUE(QRCode.starts_with(Inicio)) << QRCode;
  const auto Assinatura = DecodificaBase64(QRCode.substr(Inicio.size()));
  ASSERT_TRUE(Assinatura.has_value());
  // What was signed is the 44 digit key alone, not the address. One extra byte in this file, such
  // as a line break, would make openssl reject the signature.
  GravaArquivo(FPasta / "chave.txt", Chave);
  GravaArquivo(FPasta / "assinatura.bin", *Assinatura);
  std::string Saida;
  // openssl dgst verifies with a public key, not with a certificate, so the key is first extracted
  // from the client certificate.
  ASSERT_EQ(ExecutaPrograma({"/usr/bin/openssl", "x509", "-in",
                             CertificadosTeste().ClienteCertificado().string(), "-pubkey", "-noout",
                             "-out", (FPasta / "publica.pem").string()},
                            &Saida),
            0)
      << Saida;
  // openssl exits with 0 only when the signature matches the file, so the status is the whole
  // verdict and its output serves just to explain a failure.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/openssl", "dgst", "-sha1", "-verify",
                             (FPasta / "publica.pem").string(), "-signature",
                             (FPasta / "assinatura.bin").string(), (FPasta / "chave.txt").string()},
                            &Saida),
            0)
      << Saida;
  EXPECT_EQ(VerificaComXmlsec(Item.XmlAssinado, "infMDFe"), "");
}

TEST_F(ManifestoMDFe, EmitenteDeOutraRaizRecusado) {
  Manifesto& Item = NovoRodoviario();
  Item.MDFe.emit.CNPJCPF = CnpjOutro;
  EXPECT_EQ(Falha([&] { Item.Assina(); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // Both texts are still empty, which shows that the refusal comes before anything is stored in
  // the item.
  EXPECT_TRUE(Item.XmlAssinado.empty());
  EXPECT_TRUE(Item.XmlOriginal.empty());
}

TEST_F(ManifestoMDFe, ValidacaoDoModalEDosDados) {
  // Each case breaks one thing only: the one without modal keeps the valid SP, and the one with XX
  // keeps its modal. The 1234 in the messages is the number set by PreencheBase.
  const struct {
    const char* Nome;
    bool SemModal;
    const char* UFIni;
    const char* Texto;
    const char* Erro;
  } Casos[] = {
      {"sem modal", true, "SP", "Falha na validação do Modal do Manifesto: 1234\r\n",
       "Modal não encontrado no XML"},
      {"UF inválida", false, "XX", "Falha na validação dos dados do Manifesto: 1234\r\n", "UFIni"},
  };
  for (const auto& C : Casos)
    for (const bool Completo : {true, false}) {
      SCOPED_TRACE(std::string(C.Nome) + (Completo ? " completo" : " curto"));
      Componente.Configuracoes().Geral().ExibirErroSchema = Completo;
      Manifesto& Item = NovoRodoviario();
      Item.MDFe.ide.UFIni = C.UFIni;
      std::string Xml = Item.GeraXml();
      // Troca replaces one occurrence, so the opening and closing tags each need a call. Renaming
      // both keeps the XML well formed and leaves the modal as the only thing missing.
      if (C.SemModal) Xml = Troca(Troca(Xml, "<rodo>", "<rodox>"), "</rodo>", "</rodox>");
      Item.AtribuiXmlOriginal(Xml);

      const std::string Erro = Falha([&] { Item.Valida(); });
      EXPECT_TRUE(Item.ErroValidacao.starts_with(C.Texto)) << Item.ErroValidacao;
      EXPECT_TRUE(Item.ErroValidacaoCompleto.starts_with(Item.ErroValidacao + "\r\n"));
      EXPECT_TRUE(Contem(Item.ErroValidacaoCompleto, C.Erro)) << Item.ErroValidacaoCompleto;
      // The setting changes only which text the exception carries. The item keeps both, the full
      // one being the short one, a line break and the detail.
      EXPECT_EQ(Erro, Completo ? Item.ErroValidacaoCompleto : Item.ErroValidacao);
      EXPECT_EQ(Item.XmlOriginal, Xml);
    }
}

TEST_F(ManifestoMDFe, CarregaTextoComProcessadoESimples) {
  Manifesto& Primeiro = NovoRodoviario();
  Primeiro.Assina();
  const std::string Chave = Primeiro.LeNumeroId();
  const std::string Processado =
      "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">" +
      ElementoMDFe(Primeiro.XmlAssinado) +
      "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chMDFe>" +
      Chave +
      "</chMDFe><dhRecbto>2024-05-31T12:14:24-03:00</dhRecbto><nProt>935240000012345</nProt>"
      "<digVal>" +
      Primeiro.MDFe.Signature.DigestValue +
      "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt>"
      "</protMDFe></mdfeProc>";
  // Checks the hand-built text itself first, so a later loading failure cannot come from a badly
  // assembled sample.
  EXPECT_EQ(ValidaMDFe(Processado, "procMDFe_v3.00.xsd"), "");
  Manifesto& Segundo = NovoRodoviario();
  // The only difference from the first manifest, 1235 against 1234, and it tells the two apart
  // after loading.
  Segundo.MDFe.ide.nMDF = 1235;
  Segundo.GeraXml();
  // This is not one well-formed document: two root elements follow a single declaration, so the
  // loader has to split the text.
  const std::string Texto =
      std::string(DeclaracaoXmlUtf8) + Processado + "\n" + ElementoMDFe(Segundo.XmlOriginal);

  TVEZuMDFe Outro;
  TManifestos& Lista = Outro.Manifestos();
  ASSERT_TRUE(Lista.CarregaTexto(Texto));
  // Fatal on failure, because the lines below fetch items 0 and 1.
  ASSERT_EQ(Lista.Quantidade(), 2u);
  EXPECT_EQ(Lista.PegaItem(0).LeNumeroId(), Chave);
  EXPECT_EQ(Lista.PegaItem(0).MDFe.procMDFe.nProt, "935240000012345");
  EXPECT_FALSE(Lista.PegaItem(0).XmlAssinado.empty());
  EXPECT_EQ(Lista.PegaItem(1).MDFe.ide.nMDF, 1235);
  EXPECT_TRUE(Lista.PegaItem(1).XmlAssinado.empty());

  // The bare one first: it does not swallow the processed one after it.
  TVEZuMDFe Invertido;
  // Here the declaration falls in the middle of the text, after the first manifest.
  ASSERT_TRUE(Invertido.Manifestos().CarregaTexto(ElementoMDFe(Segundo.XmlOriginal) + "\n" +
                                                  std::string(DeclaracaoXmlUtf8) + Processado));
  ASSERT_EQ(Invertido.Manifestos().Quantidade(), 2u);
  EXPECT_EQ(Invertido.Manifestos().PegaItem(0).MDFe.ide.nMDF, 1235);
  EXPECT_EQ(Invertido.Manifestos().PegaItem(1).MDFe.procMDFe.nProt, "935240000012345");

  TVEZuMDFe Vazio;
  // The closing MDFe tag is missing. Loading answers false instead of throwing, and no half-read
  // item stays in the list.
  EXPECT_FALSE(Vazio.Manifestos().CarregaTexto("<MDFe><infMDFe></infMDFe>"));
  EXPECT_EQ(Vazio.Manifestos().Quantidade(), 0u);
}

// A manifest that declares an entity is refused before it is read.
TEST_F(ManifestoMDFe, TextoQueDeclaraEntidadeRecusado) {
  Manifesto& Origem = NovoRodoviario();
  Origem.GeraXml();
  const std::string Texto =
      std::string(DeclaracaoXmlUtf8) + "<!DOCTYPE MDFe [<!ENTITY e \"x\">]>" + ElementoMDFe(Origem.XmlOriginal);
  TVEZuMDFe Outro;
  std::string Erro;
  // Catches any standard exception, as only the message matters here. If nothing is thrown, Erro
  // stays empty and the comparison fails.
  try {
    Outro.Manifestos().CarregaTexto(Texto);
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  EXPECT_EQ(Erro, "XML inválido: o documento declara entidades, que não são aceitas.");
}

TEST_F(ManifestoMDFe, NovaChaveMudaONomeDoArquivoNaMesmaPasta) {
  Manifesto& Item = NovoRodoviario();
  Item.GeraXml();
  // The name deliberately does not follow the key, so a rename is easy to notice.
  const fs::path Arquivo = FPasta / "guardados" / "manifesto.xml";
  fs::create_directories(Arquivo.parent_path());
  GravaArquivo(Arquivo, Item.XmlOriginal);

  TVEZuMDFe Outro;
  TManifestos& Lista = Outro.Manifestos();
  ASSERT_TRUE(Lista.CarregaArquivo(Arquivo.string()));
  Manifesto& Carregado = Lista.PegaItem(0);
  EXPECT_EQ(Carregado.NomeArquivo, Arquivo.string());
  // Nothing changed, so the key is the same and the loaded name survives being written again.
  Carregado.GeraXml();
  EXPECT_EQ(Carregado.NomeArquivo, Arquivo.string());
  // The number is part of the access key. Going from 1234 to 4321 gives a new key, and the file
  // name follows it while the folder stays.
  Carregado.MDFe.ide.nMDF = 4321;
  Carregado.GeraXml();
  EXPECT_EQ(Carregado.NomeArquivo,
            (Arquivo.parent_path() / (Carregado.LeNumeroId() + "-mdfe.xml")).string());
  EXPECT_NE(Carregado.LeNumeroId(), Item.LeNumeroId());
}
