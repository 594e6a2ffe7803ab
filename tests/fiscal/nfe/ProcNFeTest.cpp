#include "fiscal/nfe/ProcNFe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "tests/fiscal/core/EsquemaXml.h"

namespace fs = std::filesystem;

namespace {

const std::string ChaveProc = "35240612345678000195550010000001031000001033";
const std::string Declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string AbreNfeProc =
    "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">";
const std::string DigestoNota = "KTr6gUkJ56mg+Yg5uqO2iIZYWnM=";

std::string Fixture(const std::string& Caminho) {
  return std::string(KV_PASTA_FIXTURES) + "/" + Caminho;
}

const std::string NotaFixture = "fiscal/nfe/" + ChaveProc + "-nfe.xml";
const std::string ReciboFixture = "fiscal/respostas/retConsReciNFe.xml";

// The NFe element as the file holds it.
std::string ElementoNFe() {
  const std::string Texto = LeFixture(NotaFixture);
  const size_t Inicio = Texto.find("<NFe xmlns");
  return Texto.substr(Inicio, Texto.rfind("</NFe>") + 6 - Inicio);
}

std::string Alertas(const TProcNFe& Proc) {
  std::string Texto;
  for (const auto& A : Proc.Gerador.ListaDeAlertas) Texto += A + "\n";
  return Texto;
}

class ProcNFeTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string Modelo = (fs::temp_directory_path() / "procnfe-XXXXXX").string();
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
    ObtemConfFusoHorario().AtribuiModoDeteccao(tzPCN);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  std::string Grava(const std::string& Nome, const std::string& Texto) {
    const fs::path Caminho = FPasta / Nome;
    std::ofstream(Caminho, std::ios::binary) << Texto;
    return Caminho.string();
  }

  // The fixture note under another access key.
  std::string NotaComChave(const std::string& Outra) {
    std::string Texto = LeFixture(NotaFixture);
    Texto.replace(Texto.find(ChaveProc), ChaveProc.size(), Outra);
    return Grava(Outra + "-nfe.xml", Texto);
  }

  fs::path FPasta;
};

}  // namespace

TEST(ExtraiTagCompleta, ElementoOuElementoVazio) {
  EXPECT_EQ(ExtraiTagCompleta("cStat", "<r><cStat>104</cStat><p><cStat>100</cStat></p></r>"),
            "<cStat>104</cStat>");
  EXPECT_EQ(ExtraiTagCompleta("xMsg", "<r><cStat>104</cStat></r>"), "<xMsg></xMsg>");
}

// The protocol of the note's key is taken, whatever nProt held before; the
// groups visited before it leave no alert behind.
TEST_F(ProcNFeTest, ProtocoloDoReciboDoLote) {
  const std::string Resposta = LeFixture(ReciboFixture);
  const size_t Inicio = Resposta.rfind("<protNFe", Resposta.find("<chNFe>" + ChaveProc));
  const std::string Protocolo =
      Resposta.substr(Inicio, Resposta.find("</protNFe>", Inicio) + 10 - Inicio);
  ASSERT_NE(Protocolo.find("<nProt>135240000000103</nProt>"), std::string::npos);

  for (const char* Anterior : {"", "135240000000101"}) {
    SCOPED_TRACE(Anterior);
    TProcNFe Proc;
    Proc.CaminhoNFe = Fixture(NotaFixture);
    Proc.CaminhoRetornoRecibo = Fixture(ReciboFixture);
    Proc.versao = "4.00";
    Proc.nProt = Anterior;
    ASSERT_TRUE(Proc.GeraXml()) << Alertas(Proc);
    EXPECT_EQ(Proc.chNFe, ChaveProc);
    EXPECT_EQ(Proc.nProt, "135240000000103");
    EXPECT_EQ(Proc.XmlProtocolo, Protocolo);
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML,
              Declaracao + AbreNfeProc + ElementoNFe() + Protocolo + "</nfeProc>");
  }
}

TEST_F(ProcNFeTest, ReciboSemProtocoloDaNota) {
  TProcNFe Proc;
  Proc.CaminhoNFe = NotaComChave("35240612345678000195550010000009991000009990");
  Proc.CaminhoRetornoRecibo = Fixture(ReciboFixture);
  Proc.versao = "4.00";
  EXPECT_FALSE(Proc.GeraXml());
  EXPECT_EQ(Proc.Gerador.ListaDeAlertas,
            std::vector<std::string>(
                3, "TAG: ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado."));
  EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML, "");
}

TEST_F(ProcNFeTest, ProtocoloDosCampos) {
  const std::string Chave13 = "13240612345678000195550010000001031000001030";
  const struct {
    std::string Chave;
    const char* verAplic;
    const char* versao;
    const char* nProt;
    const char* Recebimento;
    const char* Id;
  } Casos[] = {
      {ChaveProc, "SP_NFE_PL009_V4", "4.00", "135240000000103", "2024-06-03T10:19:59-03:00",
       "ID135240000000103"},
      {Chave13, "AM4.00", "4.00", "113240000000001", "2024-06-03T10:19:59-04:00",
       "ID113240000000001"},
      // A contingency authoriser keeps its own zone, not the issuer state's.
      {Chave13, "SVRS202401251", "4.00", "113240000000001", "2024-06-03T10:19:59-03:00",
       "ID113240000000001"},
      {ChaveProc, "SP_NFE_PL008i2", "3.00", "135240000000103", "2024-06-03T10:19:59",
       "ID135240000000103"},
      {ChaveProc, "SP_NFE_PL009_V4", "4.00", "ID135240000000103", "2024-06-03T10:19:59-03:00",
       "ID135240000000103"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.verAplic) + " " + C.versao + " " + C.nProt);
    TProcNFe Proc;
    Proc.CaminhoNFe = C.Chave == ChaveProc ? Fixture(NotaFixture) : NotaComChave(C.Chave);
    Proc.tpAmb = taHomologacao;
    Proc.verAplic = C.verAplic;
    Proc.dhRecbto = EncodeDate(2024, 6, 3) + EncodeTime(10, 19, 59, 0);
    Proc.nProt = C.nProt;
    Proc.digVal = DigestoNota;
    Proc.cStat = 100;
    Proc.xMotivo = "Autorizado o uso da NF-e";
    Proc.versao = C.versao;
    ASSERT_TRUE(Proc.GeraXml()) << Alertas(Proc);
    EXPECT_EQ(Proc.XmlProtocolo,
              std::string("<protNFe versao=\"") + C.versao + "\"><infProt Id=\"" + C.Id +
                  "\"><tpAmb>2</tpAmb><verAplic>" + C.verAplic + "</verAplic><chNFe>" + C.Chave +
                  "</chNFe><dhRecbto>" + C.Recebimento + "</dhRecbto><nProt>" + C.nProt +
                  "</nProt><digVal>" + DigestoNota +
                  "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                  "</infProt></protNFe>");
    EXPECT_TRUE(Proc.Gerador.ArquivoFormatoXML.ends_with(Proc.XmlProtocolo + "</nfeProc>"));
  }
}

// The optional message pair only when the authority sent one.
TEST_F(ProcNFeTest, DocumentoDosCamposValidoNoEsquema) {
  for (const char* Mensagem : {"", "Verifique a numeração & a série"}) {
    SCOPED_TRACE(Mensagem);
    TProcNFe Proc;
    Proc.CaminhoNFe = Fixture(NotaFixture);
    Proc.tpAmb = taHomologacao;
    Proc.verAplic = "SP_NFE_PL009_V4";
    Proc.dhRecbto = EncodeDate(2024, 6, 3) + EncodeTime(10, 19, 59, 0);
    Proc.nProt = "135240000000103";
    Proc.digVal = DigestoNota;
    Proc.cStat = 100;
    Proc.xMotivo = "Autorizado o uso da NF-e";
    Proc.versao = "4.00";
    if (*Mensagem) {
      Proc.cMsg = 2;
      Proc.xMsg = Mensagem;
    }
    ASSERT_TRUE(Proc.GeraXml()) << Alertas(Proc);
    EXPECT_EQ(Proc.XmlProtocolo.find("<cMsg>") != std::string::npos, *Mensagem != 0);
    if (*Mensagem) {
      EXPECT_NE(Proc.XmlProtocolo.find(
                    "<cMsg>2</cMsg><xMsg>Verifique a numeração &amp; a série</xMsg></infProt>"),
                std::string::npos);
    }
    EXPECT_EQ(ValidaContraEsquema(Proc.Gerador.ArquivoFormatoXML, "procNFe_v4.00.xsd"), "");
  }
}

TEST_F(ProcNFeTest, ProtocoloDaConsultaDeSituacao) {
  const std::string Autorizada =
      "<retConsSitNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
      "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>100</cStat>"
      "<xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>35</cUF>"
      "<dhRecbto>2024-06-10T09:00:00-03:00</dhRecbto><chNFe>" +
      ChaveProc +
      "</chNFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
      ChaveProc +
      "</chNFe><dhRecbto>2024-06-03T10:19:59-03:00</dhRecbto><nProt>135240000000103</nProt>"
      "<digVal>" +
      DigestoNota +
      "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
      "</protNFe></retConsSitNFe>";
  // Older layout: the cancellation answered in "retCancNFe".
  const std::string CanceladaAntiga =
      "<retConsSitNFe versao=\"2.01\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_006q</verAplic>"
      "<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo><cUF>35</cUF>"
      "<chNFe>" +
      ChaveProc + "</chNFe><protNFe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + ChaveProc +
      "</chNFe><dhRecbto>2011-05-02T10:00:00</dhRecbto><nProt>135110000000001</nProt>"
      "<digVal>" +
      DigestoNota +
      "</digVal><cStat>100</cStat></infProt></protNFe><retCancNFe versao=\"2.00\"><infCanc>"
      "<tpAmb>2</tpAmb><cStat>101</cStat><chNFe>" +
      ChaveProc +
      "</chNFe><dhRecbto>2011-05-03T11:00:00</dhRecbto><nProt>135110000000099</nProt>"
      "</infCanc></retCancNFe></retConsSitNFe>";
  // Since cancellation is an event, the answer keeps the authorisation in infProt.
  const std::string CanceladaPorEvento =
      "<retConsSitNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
      "<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo><cUF>35</cUF>"
      "<chNFe>" +
      ChaveProc + "</chNFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + ChaveProc +
      "</chNFe><dhRecbto>2024-06-03T10:19:59-03:00</dhRecbto><nProt>135240000000103</nProt>"
      "<digVal>" +
      DigestoNota +
      "</digVal><cStat>100</cStat></infProt></protNFe><procEventoNFe versao=\"1.00\">"
      "<retEvento><infEvento><dhRegEvento>2024-06-04T08:00:00-03:00</dhRegEvento>"
      "<nProt>135240000000200</nProt></infEvento></retEvento></procEventoNFe>"
      "</retConsSitNFe>";

  const struct {
    const char* Nome;
    std::string Resposta;
    const char* Id;
    const char* Recebimento;
    const char* Status;
  } Casos[] = {
      {"autorizada", Autorizada, "ID135240000000103", "2024-06-03T10:19:59-03:00", "100"},
      {"cancelada 2.00", CanceladaAntiga, "ID135110000000099", "2011-05-03T11:00:00", "101"},
      {"cancelada 4.00", CanceladaPorEvento, "ID135240000000103", "2024-06-03T10:19:59-03:00",
       "101"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TProcNFe Proc;
    Proc.CaminhoNFe = Fixture(NotaFixture);
    Proc.CaminhoRetornoConsulta = Grava("sit.xml", C.Resposta);
    Proc.versao = "4.00";
    ASSERT_TRUE(Proc.GeraXml()) << Alertas(Proc);
    const std::string N = std::string(C.Id).substr(2);
    EXPECT_EQ(Proc.XmlProtocolo,
              std::string("<protNFe versao=\"4.00\"><infProt Id=\"") + C.Id +
                  "\"><tpAmb>2</tpAmb>" + ExtraiTagCompleta("verAplic", C.Resposta) + "<chNFe>" +
                  ChaveProc + "</chNFe><dhRecbto>" + C.Recebimento + "</dhRecbto><nProt>" + N +
                  "</nProt><digVal>" + DigestoNota + "</digVal><cStat>" + C.Status + "</cStat>" +
                  ExtraiTagCompleta("xMotivo", C.Resposta) + "</infProt></protNFe>");
  }

  TProcNFe Proc;
  Proc.CaminhoNFe = Fixture(NotaFixture);
  Proc.CaminhoRetornoConsulta = Grava("sit.xml", Autorizada);
  Proc.versao = "4.00";
  ASSERT_TRUE(Proc.GeraXml());
  EXPECT_EQ(ValidaContraEsquema(Proc.Gerador.ArquivoFormatoXML, "procNFe_v4.00.xsd"), "");
}

TEST_F(ProcNFeTest, FalhasDeixamSaidaVaziaEAlertas) {
  const std::string Recibo = Fixture(ReciboFixture);
  const std::string Nota = Fixture(NotaFixture);
  const std::string Ausente = (FPasta / "ausente.xml").string();
  const std::string NaoConsta =
      Grava("217.xml",
            "<retConsSitNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>217</cStat><xMotivo>Rejeição: "
            "NF-e não consta na base de dados da SEFAZ</xMotivo></retConsSitNFe>");
  const std::string SemProtocolo =
      "TAG: ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado.";
  const struct {
    const char* Nome;
    std::string CaminhoNFe, CaminhoRetornoRecibo, CaminhoRetornoConsulta, nProt;
    std::vector<std::string> Alertas;
  } Casos[] = {
      {"nota ausente",
       Ausente,
       "",
       "",
       "135240000000103",
       {"TAG: ID:XR04/NFE() - Arquivo não encontrado.",
        "TAG: ID:XR01/ID/NFE(Numero da chave da NFe) - Nenhum valor informado."}},
      {"nota ausente e nenhum protocolo",
       Ausente,
       "",
       "",
       "",
       {"TAG: ID:XR04/NFE() - Arquivo não encontrado.",
        "TAG: ID:XR01/ID/NFE(Numero da chave da NFe) - Nenhum valor informado.",
        "TAG: ID:XR06/RECIBO/SITUAÇÃO() - Arquivo não encontrado."}},
      {"recibo ausente",
       Nota,
       Ausente,
       "",
       "",
       {"TAG: ID:XR06/PROTOCOLO() - Arquivo não encontrado."}},
      {"consulta ausente",
       Nota,
       "",
       Ausente,
       "",
       {"TAG: ID:XR06/SITUAÇÃO() - Arquivo não encontrado."}},
      {"nota que não consta", Nota, "", NaoConsta, "", {SemProtocolo}},
      {"recibo e consulta juntos", Nota, Recibo, NaoConsta, "", {SemProtocolo}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TProcNFe Proc;
    Proc.CaminhoNFe = C.CaminhoNFe;
    Proc.CaminhoRetornoRecibo = C.CaminhoRetornoRecibo;
    Proc.CaminhoRetornoConsulta = C.CaminhoRetornoConsulta;
    Proc.nProt = C.nProt;
    Proc.versao = "4.00";
    EXPECT_FALSE(Proc.GeraXml());
    EXPECT_EQ(Proc.Gerador.ListaDeAlertas, C.Alertas);
    EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML, "");
  }
}

// Texts already set are used as they are; no file is read.
TEST_F(ProcNFeTest, TextosJaPreparados) {
  const std::string Protocolo =
      "<protNFe versao=\"4.00\"><infProt><nProt>135240000000103</nProt></infProt></protNFe>";
  TProcNFe Proc;
  Proc.CaminhoNFe = (FPasta / "ausente.xml").string();
  Proc.XmlNFe = LeFixture(NotaFixture);
  Proc.XmlProtocolo = Protocolo;
  Proc.versao = "4.00";
  ASSERT_TRUE(Proc.GeraXml()) << Alertas(Proc);
  EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML,
            Declaracao + AbreNfeProc + ElementoNFe() + Protocolo + "</nfeProc>");

  Proc.XmlNFe = "<nota/>";
  EXPECT_FALSE(Proc.GeraXml());
  EXPECT_EQ(Proc.Gerador.ListaDeAlertas,
            std::vector<std::string>{"TAG: ID:XR01/NFE(NF-e) - Nenhum valor informado."});
  EXPECT_EQ(Proc.Gerador.ArquivoFormatoXML, "");

  Proc.XmlNFe = LeFixture(NotaFixture);
  Proc.XmlProtocolo.clear();
  EXPECT_FALSE(Proc.GeraXml());
  EXPECT_EQ(Proc.Gerador.ListaDeAlertas,
            std::vector<std::string>{
                "TAG: ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado."});
}
