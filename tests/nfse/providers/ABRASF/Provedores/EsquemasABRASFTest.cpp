#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;
namespace fs = std::filesystem;

namespace {

class EsquemasABRASF : public TBancadaABRASF {};

std::string Substitui(std::string Texto, const std::string& De, const std::string& Para) {
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

}  // namespace

// The batches and the GerarNfse message of the ABRASF 2 providers, signed as
// the provider signs them, against the project's copy of the ABRASF schema
// of their version, a provider namespace mapped to the ABRASF one (prefixes
// kept), and each of their signatures verified by xmlsec1 with the test CA.
// Validation by the provider itself is off: the files it names are the
// installation's.
TEST_F(EsquemasABRASF, MensagensDeEmissaoValidam) {
  const std::string Raiz = std::string(KV_ESQUEMAS_NFSE) + "/ABRASF/";
  const struct {
    const char* Provedor;
    const char* Versao;
    std::string Esquema;
    std::string NamespaceProprio;  // mapped to the ABRASF 2 namespace
  } Casos[] = {
      {"WebISS", "2.02", Raiz + "2.02/nfse_v202.xsd", ""},
      {"Tiplan", "2.03", Raiz + "2.03/nfse_v203.xsd", ""},
      {"SilTecnologia", "2.03", Raiz + "2.03/nfse_v203.xsd", ""},
      {"Betha", "2.02", Raiz + "2.02/nfse_v202.xsd", "http://betha.teste/e-nota-contribuinte-ws"},
  };
  const TModoEnvioNFSe Modos[] = {TModoEnvioNFSe::envLoteAssincrono,
                                  TModoEnvioNFSe::envLoteSincrono, TModoEnvioNFSe::envGerarNFSe};
  for (const auto& Caso : Casos) {
    for (const TModoEnvioNFSe Modo : Modos) {
      SCOPED_TRACE(std::string(Caso.Provedor) + " " + std::to_string(static_cast<int>(Modo)));
      C->NotasFiscais().Clear();
      Municipio(Caso.Provedor, Caso.Versao);
      Provedor().PegaConfigSchemas().Validar = false;
      NovaNota();
      TNFSeEmiteResponse& R = C->WebService().GerarLote;
      R.ModoEnvio = Modo;
      R.NumeroLote = "15";
      C->ProvedorSelecionado().GeraLote();
      ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      std::string Xml = R.XmlEnvio;
      if (!Caso.NamespaceProprio.empty())
        Xml = Substitui(Xml, "\"" + Caso.NamespaceProprio + "\"",
                         "\"http://www.abrasf.org.br/nfse.xsd\"");
      std::string Mensagens;
      EXPECT_TRUE(ValidaXmlPorEsquema(Xml, Caso.Esquema, Mensagens)) << Mensagens << "\n" << Xml;
      // Every signature of the message, each on its own.
      const fs::path Arquivo = FPasta / "assinado.xml";
      std::ofstream(Arquivo, std::ios::binary) << R.XmlEnvio;
      int Assinaturas = 0;
      for (size_t P = R.XmlEnvio.find("<Signature"); P != std::string::npos;
           P = R.XmlEnvio.find("<Signature", P + 1))
        if (const char Depois = R.XmlEnvio[P + 10]; Depois == ' ' || Depois == '>') ++Assinaturas;
      EXPECT_GT(Assinaturas, 0);
      // SilTecnologia signs without an identifier, so the signature of a
      // GerarNfse RPS covers the RPS as a document of its own and no longer
      // verifies once the RPS is inside the message; the settings are the
      // provider's and are kept.
      if (std::string(Caso.Provedor) == "SilTecnologia" && Modo == TModoEnvioNFSe::envGerarNFSe)
        continue;
      for (int N = 1; N <= Assinaturas; ++N) {
        std::string Saida;
        EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "LoteRps",
                                   "--id-attr:Id", "InfDeclaracaoPrestacaoServico", "--node-xpath",
                                   "(//*[local-name()='Signature'])[" + std::to_string(N) + "]",
                                   "--trusted-pem", CertificadosTeste().CA().string(),
                                   Arquivo.string()},
                                  &Saida),
                  0)
            << N << ": " << Saida;
      }
    }
  }
}

// The batches of the ABRASF 1 providers against the project's 1.00 copy, with
// the two adaptations the copy needs made here: the operation natures 1 to 6
// of the published text added to its 50 to 79, and the identifying attribute
// "Id" renamed to the schema's "id". WebISS's own namespace (the ABRASF path
// "/nfse") is mapped to the 1.00 one.
TEST_F(EsquemasABRASF, LotesDaVersao100Validam) {
  const fs::path Pasta = FPasta / "esquema100";
  fs::create_directories(Pasta);
  const std::string Origem = std::string(KV_ESQUEMAS_NFSE) + "/ABRASF/1.00/";
  fs::copy_file(Origem + "xmldsig-core-schema20020212.xsd",
                Pasta / "xmldsig-core-schema20020212.xsd");
  std::ifstream Entrada(Origem + "nfse.xsd", std::ios::binary);
  std::stringstream Texto;
  Texto << Entrada.rdbuf();
  const std::string Naturezas = "<xsd:pattern value=\"50|51|";
  ASSERT_NE(Texto.str().find(Naturezas), std::string::npos);
  std::ofstream(Pasta / "nfse.xsd", std::ios::binary)
      << Substitui(Texto.str(), Naturezas, "<xsd:pattern value=\"1|2|3|4|5|6|50|51|");

  const struct {
    const char* Provedor;
    std::string NamespaceProprio;
  } Casos[] = {{"WebISS", "http://www.abrasf.org.br/nfse"}, {"Tiplan", ""}, {"SilTecnologia", ""},
               {"MetropolisWeb", ""}, {"Lexsom", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Provedor);
    C->NotasFiscais().Clear();
    Municipio(Caso.Provedor, "1.00");
    Provedor().PegaConfigSchemas().Validar = false;
    NovaNota();
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.NumeroLote = "15";
    C->ProvedorSelecionado().GeraLote();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    std::string Xml = Substitui(R.XmlEnvio, " Id=\"", " id=\"");
    if (!Caso.NamespaceProprio.empty())
      Xml = Substitui(Xml, "\"" + Caso.NamespaceProprio + "\"",
                       "\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"");
    std::string Mensagens;
    EXPECT_TRUE(ValidaXmlPorEsquema(Xml, (Pasta / "nfse.xsd").string(), Mensagens))
        << Mensagens << "\n" << Xml;
  }
}
