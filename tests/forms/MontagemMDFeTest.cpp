// The MDF-e built from a stored manifest's rows, read through the
// operations form's datasets from a real database: the signed manifest
// checked against the official schemas and by xmlsec1, the record's codes
// mapped as a table of cases, and CarregaMDFe's choice between the filed XML
// and a new build.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/mdfe/Manifestos.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/xml/EsquemaXml.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/MontagemMDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/ManifestoMDFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Fixture that runs the real chain: rows go into the database, the operations form reads them, and
// the manifest is built inside the form's MDFe component. The tests change rows through Sessao and
// then read the component's first manifest, so a row change shows up only after the form opens the
// manifest again.
class MontagemMDFe : public ::testing::Test {
protected:
  MontagemMDFe() : Sessao("ADMINISTRADOR") {}

  void SetUp() override {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder, which TearDown removes whole.
    Pasta = std::filesystem::temp_directory_path() / ("kv_montagem_mdfe_" + std::to_string(getpid()));
    std::filesystem::create_directories(Pasta);
    Sessao.Executa(ManifestoBase);
    // Matching on FK_EMPRESAS updates the company's settings row if there is one and inserts it
    // otherwise. The folder stored here is the root of the path that CaminhoXMLMDFe returns.
    Sessao.Executa({"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIOMDFEARQUIVOSXML)"
                    " values (1, 1, '" + (Pasta / "mdfe").string() + "') matching (FK_EMPRESAS)"});
    KvAmbiente().Versao = "1.0";
    MDFe::TConfiguracoesMDFe& C = Form.MDFe.Configuracoes();
    C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
    C.Arquivos().AtribuiPathSchemas(std::string(KV_ESQUEMAS_DFE) + "/MDFe");
    C.Arquivos().AtribuiPathSalvar((Pasta / "docs").string());
    C.Geral().Salvar = false;
  }
  void TearDown() override { std::filesystem::remove_all(Pasta); }

  // The manifest read again and built as the component's only one.
  MDFe::Manifesto& Monta() {
    // AbreMDF has to come first, since it brings row changes made after the previous opening into
    // the datasets. With true, CarregaMDFe would prefer a filed XML. No file is written under the
    // mdfe folder before Monta is called, so it builds from the rows even when the record has a
    // key. Don't keep the returned reference across another load, which replaces the manifest.
    Form.AbreMDF(1);
    Form.CarregaMDFe(true);
    return Form.MDFe.Manifestos().PegaItem(0);
  }

  // The programs' answers on the file, empty when they accept it.
  std::string ConfereComProgramas(const std::string& Xml, const std::vector<std::string>& Argumentos) {
    const std::filesystem::path Arquivo = Pasta / "conferido.xml";
    // Each call overwrites the same file, and its path goes last on the command line, after the
    // options.
    GravaArquivo(Arquivo, Xml);
    std::vector<std::string> Comando = Argumentos;
    Comando.push_back(Arquivo.string());
    std::string Saida;
    // The program's name is part of the answer, so a failure that prints nothing still differs
    // from the empty string the tests expect.
    return ExecutaPrograma(Comando, &Saida) == 0 ? std::string() : Comando.front() + ": " + Saida;
  }

  // Declaration order matters: the session is constructed before the form and destroyed after it,
  // and Form goes before its owner Dono.
  std::filesystem::path Pasta;
  TSessaoTelas Sessao;
  TForm Dono{nullptr};
  TOperacoesDFe Form{&Dono};
};

std::string Esquema(const char* Nome) { return std::string(KV_ESQUEMAS_DFE) + "/MDFe/" + Nome; }

}  // namespace

TEST_F(MontagemMDFe, ManifestoAssinadoValeNosEsquemasOficiais) {
  MDFe::Manifesto& M = Monta();
  M.Assina();
  EXPECT_NO_THROW(M.Valida()) << M.ErroValidacaoCompleto;
  const std::string& Xml = M.XmlAssinado;
  std::string Erros;
  EXPECT_TRUE(ValidaXmlPorEsquema(Xml, Esquema("mdfe_v3.00.xsd"), Erros)) << Erros;
  EXPECT_EQ("", ConfereComProgramas(Xml, {"/usr/bin/xmllint", "--noout", "--schema", Esquema("mdfe_v3.00.xsd")}));
  // The road group has a schema of its own, so it is cut out and checked as a separate document.
  // The 6 is the length of "<rodo>": the cut takes only the content, and the new opening tag
  // declares the namespace that the group inherited from its ancestors in the full XML.
  const size_t Inicio = Xml.find("<rodo>"), Fim = Xml.find("</rodo>");
  ASSERT_NE(std::string::npos, Inicio);
  const std::string Rodo = "<rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\">" +
                           Xml.substr(Inicio + 6, Fim - Inicio - 6) + "</rodo>";
  EXPECT_EQ("", ConfereComProgramas(Rodo, {"/usr/bin/xmllint", "--noout", "--schema",
                                           Esquema("mdfeModalRodoviario_v3.00.xsd")}));
  // Without a DTD, xmlsec1 doesn't know that Id on infMDFe is an identifier. The option tells it,
  // so the signature's reference can be resolved. The test CA is given as the root for the signing
  // certificate.
  EXPECT_EQ("", ConfereComProgramas(Xml, {"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infMDFe",
                                          "--trusted-pem", CertificadosTeste().CA().string()}));
  const MDFe::TMDFe& D = M.MDFe;
  EXPECT_EQ(2u, D.ide.infMunCarrega.Quantidade());
  EXPECT_EQ("PR", D.ide.infPercurso.PegaItem(0).UFPer);
  EXPECT_EQ(2u, D.infDoc.infMunDescarga.Quantidade());
  EXPECT_EQ(2u, D.rodo.veicTracao.condutor.Quantidade());
  EXPECT_EQ("11144477735", D.rodo.veicTracao.condutor.PegaItem(0).CPF);
  EXPECT_EQ(MDFe::tmeCargaPropria, D.ide.tpEmit);
}

namespace {

using TLeituraMDFe = std::function<std::string(const MDFe::TMDFe&, const std::string& Xml)>;

// One row of the table: Mudancas alters the base rows before the build, and Le reduces the result
// to a text compared with Esperado. Le gets both the fields and the XML, because some cases check
// that a value is left out of the XML.
struct TCasoMDFe {
  const char* Caso;
  std::vector<std::string> Mudancas;  // run over the base manifest
  TLeituraMDFe Le;
  std::string Esperado;
};

// First transport unit of the first document in the first unloading municipality.
const MDFe::TinfUnidTranspCollectionItem& Transporte(const MDFe::TMDFe& M) {
  return M.infDoc.infMunDescarga.PegaItem(0).infNFe.PegaItem(0).infUnidTransp.PegaItem(0);
}

}  // namespace

TEST_F(MontagemMDFe, CodigosDoRegistroNosCamposDoMDFe) {
  const std::vector<TCasoMDFe> Casos = {
      {"tração tipo 1", {}, [](const MDFe::TMDFe& M, const std::string&) {
         return ConverteTpRodEmTexto(M.rodo.veicTracao.tpRod); }, "01"},
      {"tração tipo 6", {"update VEICULOSMDF set FK_TIPOVEICULO = 6 where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return ConverteTpRodEmTexto(M.rodo.veicTracao.tpRod); }, "06"},
      {"tração sem tipo", {"update VEICULOSMDF set FK_TIPOVEICULO = null where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return ConverteTpRodEmTexto(M.rodo.veicTracao.tpRod); }, "00"},
      {"carroceria 2", {}, [](const MDFe::TMDFe& M, const std::string&) {
         return ConverteTpCarEmTexto(M.rodo.veicTracao.tpCar); }, "02"},
      {"carroceria vazia", {"update VEICULOSMDF set FK_TIPOCARROCERIA = null where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return ConverteTpCarEmTexto(M.rodo.veicTracao.tpCar); }, "00"},
      {"KG", {}, [](const MDFe::TMDFe& M, const std::string&) { return ConverteUnidadeCargaEmTexto(M.tot.cUnid); },
       "01"},
      {"kg", {"update MDF set UNIDADEMEDIDA = 'kg' where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return ConverteUnidadeCargaEmTexto(M.tot.cUnid); }, "00"},
      {"modalidade vazia", {"update MDF set FK_MODALIDADETRANSPORTE = null where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return MDFe::ConverteModalMDFeEmTexto(M.ide.modal); }, "1"},
      {"reboque", {}, [](const MDFe::TMDFe& M, const std::string&) {
         // Of the two vehicles one is the traction and the other the trailer, so the count that
         // opens the text is 1.
         const auto& R = M.rodo.veicReboque.PegaItem(0);
         return std::to_string(M.rodo.veicReboque.Quantidade()) + "|" + R.placa + "|" + R.RENAVAM + "|" +
                ConverteTpCarEmTexto(R.tpCar) + "|" + M.rodo.veicTracao.RENAVAM + "|" + M.rodo.veicTracao.cInt;
       }, "1|DEF5678|98765432109|03|12345678901|CAV01"},
      {"unidades", {}, [](const MDFe::TMDFe& M, const std::string&) {
         const auto& T = Transporte(M);
         return T.idUnidTransp + "|" + ConverteTpUnidTranspEmTexto(T.tpUnidTransp) + "|" +
                T.infUnidCarga.PegaItem(0).idUnidCarga + ":" + ConverteTpUnidCargaEmTexto(T.infUnidCarga.PegaItem(0).tpUnidCarga) +
                "|" + T.infUnidCarga.PegaItem(1).idUnidCarga + ":" +
                ConverteTpUnidCargaEmTexto(T.infUnidCarga.PegaItem(1).tpUnidCarga);
       }, "ABC1234|1|CONT001:1|PAL002:3"},
      {"chave sem pontuação", {}, [](const MDFe::TMDFe& M, const std::string&) {
         // The key has 57 in its model digits, yet it is read from the infNFe list, under the
         // second unloading municipality. The expected text is the bare 44 digits.
         return M.infDoc.infMunDescarga.PegaItem(1).infNFe.PegaItem(0).chNFe; },
       "35240512345678000195570010000000021000000025"},
      {"saída vazia", {"update MDF set DATASAIDA = null, HORASAIDA = null where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string& Xml) {
         // Two flags, each 1 when true: the field holds zero, the empty date, and the XML has no
         // dhIniViagem tag at all.
         return std::to_string(M.ide.dhIniViagem == 0) + std::to_string(Xml.find("<dhIniViagem>") == std::string::npos);
       }, "11"},
      {"saída", {}, [](const MDFe::TMDFe& M, const std::string&) {
         // DATASAIDA and HORASAIDA come together in this one field; nn stands for minutes in the
         // format.
         return FormatDateTime("yyyy-mm-dd hh:nn", M.ide.dhIniViagem); }, "2024-05-20 11:00"},
      {"RNTRC da tração fora do leiaute 3.00", {}, [](const MDFe::TMDFe& M, const std::string& Xml) {
         // The field keeps the value while the XML omits it. Searching for the value with its
         // closing tag ignores an RNTRC element holding another number.
         return M.rodo.RNTRC + "|" + std::to_string(Xml.find("12345678</RNTRC>") == std::string::npos); },
       "12345678|1"},
      {"código da chave guardada", {"update MDF set CHAVEMDFE = '" + ChaveManifestoTeste(1) + "' where PK = 1"},
       [](const MDFe::TMDFe& M, const std::string&) { return std::to_string(M.ide.cMDF); }, "12345678"},
      {"emitente", {}, [](const MDFe::TMDFe& M, const std::string&) {
         // CEP is a number, so the postal code 01001000 loses its leading zero and reads 1001000.
         return M.emit.CNPJCPF + "|" + M.emit.IE + "|" + std::to_string(M.emit.enderEmit.CEP) + "|" +
                M.emit.enderEmit.fone; }, "12345678000195|111222333444|1001000|1133334444"},
      {"série e modelo", {}, [](const MDFe::TMDFe& M, const std::string&) {
         return M.ide.mod + "|" + std::to_string(M.ide.serie) + "|" + std::to_string(M.ide.nMDF) + "|" +
                FormatDateTime("yyyy-mm-dd hh:nn", M.ide.dhEmi); }, "58|1|77|2024-05-20 10:30"},
  };
  for (const TCasoMDFe& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    Sessao.Executa(Caso.Mudancas);
    MDFe::Manifesto& M = Monta();
    // GeraXml finishes before Le runs, so Le sees the fields as they stand after the XML was
    // generated.
    EXPECT_EQ(Caso.Esperado, Caso.Le(M.MDFe, M.GeraXml()));
    // Puts the base rows back so that no change leaks into the next case. EXPECT_EQ doesn't leave
    // the loop, so this also runs after a mismatch.
    Sessao.Executa({"delete from MDF", "delete from SERIENOTA", "delete from VEICULOS"});
    Sessao.Executa(ManifestoBase);
  }
}

TEST_F(MontagemMDFe, CarregaOXmlArquivadoQuandoExiste) {
  Sessao.Executa({"update MDF set CHAVEMDFE = '" + ChaveManifestoTeste(1) + "' where PK = 1"});
  // Opened after the update, because the path is made from the key and date of the record that was
  // read.
  Form.AbreMDF(1);
  const std::string Arquivo = Form.CaminhoXMLMDFe();
  EXPECT_EQ(MontaCaminhoXMLMDFe((Pasta / "mdfe").string(), EncodeDate(2024, 5, 20), ChaveManifestoTeste(1)), Arquivo);
  Form.CarregaMDFe(true);
  MDFe::Manifesto& Construido = Form.MDFe.Manifestos().PegaItem(0);
  // The row says 77, so 555 can only come from the filed XML and tells the two sources apart.
  Construido.MDFe.ide.nMDF = 555;
  std::filesystem::create_directories(std::filesystem::path(Arquivo).parent_path());
  GravaArquivo(Arquivo, Construido.GeraXml());
  Form.CarregaMDFe(true);
  EXPECT_EQ(555, Form.MDFe.Manifestos().PegaItem(0).MDFe.ide.nMDF);
  // Loading again replaces the manifest instead of adding a second one.
  EXPECT_EQ(1u, Form.MDFe.Manifestos().Quantidade());
  // With false the filed XML is ignored, although it still exists, and the number is 77 again.
  Form.CarregaMDFe(false);
  EXPECT_EQ(77, Form.MDFe.Manifestos().PegaItem(0).MDFe.ide.nMDF);
  // A three-digit key gives no path, so the result is empty rather than a file name made from it.
  Sessao.Executa({"update MDF set CHAVEMDFE = '123' where PK = 1"});
  Form.AbreMDF(1);
  EXPECT_EQ("", Form.CaminhoXMLMDFe());
}
