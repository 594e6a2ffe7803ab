// The NF-e issued to the company fetched from the fake national
// distribution service over HTTPS (test CA, client certificate) by the
// operations form over the real module: the rows and events stored and the
// full documents filed under the incoming folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeUtil.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Segredos.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

const char* const CaminhoDistribuicao = "/ws/NFeDistribuicaoDFe";
const std::string ChaveResumo = "35240511222333000181550010000012341000012345";
const std::string ChaveOutra = "35240599888777000166550010000004561000004567";

std::string Fixture(const std::string& Nome) {
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/fiscal/distribuicao/" + Nome, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

// The full NF-e of the fixture under another key.
std::string NFeCompleta(const std::string& Chave) {
  std::string Xml = Fixture("procNFe.xml");
  TrocaTodos(Xml, ChaveOutra, Chave);
  return Xml;
}

std::string DocZip(int NSU, const char* Schema, const std::string& Xml) {
  char Numero[16];
  std::snprintf(Numero, sizeof Numero, "%015d", NSU);
  return std::string("<docZip NSU=\"") + Numero + "\" schema=\"" + Schema + "\">" + CodificaBase64(Compacta(Xml)) +
         "</docZip>";
}

std::string Resposta(const std::string& Documentos, int UltimoNSU) {
  char Numero[16];
  std::snprintf(Numero, sizeof Numero, "%015d", UltimoNSU);
  return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
         "<verAplic>1.7.6</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
         "<dhResp>2024-06-03T10:15:42-03:00</dhResp><ultNSU>" +
         std::string(Numero) + "</ultNSU><maxNSU>" + Numero + "</maxNSU><loteDistDFeInt>" + Documentos +
         "</loteDistDFeInt></retDistDFeInt>";
}

class DistribuicaoDFe : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_distribuicao_dfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "esquemas");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    Sessao.Executa(Cadastros);
    Sessao.Executa({"update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + (Pasta / "xml").string() +
                        "', AMBIENTEPRODUCAONFE = 'N', SENHACERTIFICADODIGITAL = '" +
                        GravaSegredo(TCertificadosTeste::Senha, Chave) + "' where FK_EMPRESAS = 1",
                    "update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA) values"
                    " (1, 1, '" + Entrada().string() + "') matching (FK_EMPRESAS)"});
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  }
  void TearDown() override {
    fs::remove(ArquivoServicos());
    fs::remove_all(Pasta);
  }

  static fs::path ArquivoServicos() { return TVEZuNFe().Configuracoes().Arquivos().IniServicos(); }
  fs::path Entrada() const { return Pasta / "entrada"; }

  // The next query answered with the documents by a new fake authority.
  void Responde(const std::string& Documentos, int UltimoNSU) {
    const std::string Ret = Resposta(Documentos, UltimoNSU);
    EXPECT_EQ(ValidaContraEsquema(Ret, "retDistDFeInt_v1.01.xsd"), "");
    const TCertificadosTeste& T = CertificadosTeste();
    Autoridade = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    std::ofstream(ArquivoServicos()) << "[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=" + Autoridade->Url(CaminhoDistribuicao)
                                     << "\n";
    Autoridade->Responde("POST", CaminhoDistribuicao, "", {200, Envelope("nfeResultMsg", Ret)});
  }
  // One query after the last NSU answered with the documents.
  void Busca(const std::string& Documentos, int UltimoNSU) {
    Responde(Documentos, UltimoNSU);
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    Form.BuscaDocumentosDistribuidos("");
  }
  // The last request's message.
  std::string UltimoPedido() const {
    return ConteudoSemCaixa(Autoridade->Recebidas().back().Corpo, "nfeDadosMsg").value_or("");
  }
  std::string Documentos() {
    return Sessao.Valor("select list(NSU || ':' || CODIGO || ':' || CHAVE || ':' || CNPJEMITENTE || ':' ||"
                        " ENTRADASAIDA || ':' || STATUSDFE, '|') from (select * from DISTRIBUICAODFE order by PK)");
  }
  std::string Eventos() {
    return Sessao.Valor("select count(*) || '/' || coalesce(max(FK_TIPOEVENTODISTRIBUICAODFE), 0)"
                        " from EVENTODISTRIBUICAODFE");
  }

  TSessaoTelas Sessao;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Autoridade;
};

}  // namespace

TEST_F(DistribuicaoDFe, ResumoDepoisDocumentoCompleto) {
  const std::string Linha = "1:1234:3524.0511.2223.3300.0181.5500.1000.0012.3410.0001.2345:11.222.333/0001-81:S:A";
  Busca(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  EXPECT_NE(UltimoPedido().find("<ultNSU>000000000000000</ultNSU>"), std::string::npos) << UltimoPedido();
  EXPECT_EQ(ValidaContraEsquema(UltimoPedido(), "distDFeInt_v1.01.xsd"), "");
  EXPECT_EQ(Documentos(), Linha);
  EXPECT_EQ(Eventos(), "0/0");

  // The same key's summary again, and another key at a stored NSU: nothing changes.
  Busca(DocZip(2, "resNFe_v1.01.xsd", Fixture("resNFe.xml")) +
            DocZip(1, "procNFe_v4.00.xsd", NFeCompleta(ChaveOutra)) +
            DocZip(3, "resEvento_v1.01.xsd", Fixture("resEvento.xml")),
        3);
  EXPECT_NE(UltimoPedido().find("<ultNSU>000000000000001</ultNSU>"), std::string::npos) << UltimoPedido();
  EXPECT_EQ(Documentos(), Linha);
  EXPECT_FALSE(fs::exists(Entrada() / "Recebidas"));

  // Its full document: NSU and situation, one type-2 event, the file; twice, one event.
  const fs::path Arquivo = Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml");
  for (int NSU : {4, 5}) {
    SCOPED_TRACE(NSU);
    Busca(DocZip(NSU, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), NSU);
    EXPECT_EQ(Sessao.Valor("select NSU || ':' || CODIGO from DISTRIBUICAODFE"), std::to_string(NSU) + ":1234");
    EXPECT_EQ(Eventos(), "1/2");
    ASSERT_TRUE(fs::exists(Arquivo));
  }

  // By key: the full document stored with one more type-2 event, its path returned.
  Responde(DocZip(6, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), 6);
  {
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    EXPECT_EQ(Form.BuscaDocumentoPorChave(ChaveResumo), Arquivo.string());
  }
  EXPECT_NE(UltimoPedido().find("<chNFe>" + ChaveResumo + "</chNFe>"), std::string::npos) << UltimoPedido();
  EXPECT_EQ(ValidaContraEsquema(UltimoPedido(), "distDFeInt_v1.01.xsd"), "");
  EXPECT_EQ(Sessao.Valor("select NSU from DISTRIBUICAODFE"), "6");
  EXPECT_EQ(Eventos(), "2/2");
  std::ifstream Lido(Arquivo);
  std::stringstream Texto;
  Texto << Lido.rdbuf();
  EXPECT_NE(Texto.str().find("<nfeProc"), std::string::npos);
}
