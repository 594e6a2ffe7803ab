// The NF-e issued to the company fetched from the fake national
// distribution service over HTTPS (test CA, client certificate) by the
// operations form over the real module: the rows and events stored and the
// full documents filed under the incoming folder; the query form driven
// through its buttons over the same service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/fiscal/ConsultaDFe.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeUtil.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Segredos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/ChaveDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// Used twice by each fake server: as the address written to the services file and as the route
// answered, so both have to come from this one constant.
const char* const CaminhoDistribuicao = "/ws/NFeDistribuicaoDFe";
// A 44-digit access key read by position: state 35, year and month 2405, issuer 11222333000181,
// model 55, series 001, number 000001234, emission type 1, code 00001234, check digit 5. The tests
// expect the stored CODIGO 1234 and issuer 11.222.333/0001-81 that these digits carry.
const std::string ChaveResumo = "35240511222333000181550010000012341000012345";
// The key written inside procNFe.xml. It serves as the text NFeCompleta replaces and, left as it
// is, as a second document different from ChaveResumo.
const std::string ChaveOutra = "35240599888777000166550010000004561000004567";

// Reads the file whole and in binary, so its bytes reach the answer unchanged. A file that does
// not open gives an empty string, not an error.
std::string Fixture(const std::string& Nome) {
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/fiscal/distribuicao/" + Nome, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

// The full NF-e of the fixture under another key.
std::string NFeCompleta(const std::string& Chave) {
  // Just the key's text is swapped; number, issuer and the other fields of the XML stay those of
  // the fixture. Passing ChaveOutra gives the fixture back as it is.
  std::string Xml = Fixture("procNFe.xml");
  TrocaTodos(Xml, ChaveOutra, Chave);
  return Xml;
}

// One document of a distribution lot: the XML is compressed first and then written in Base64, the
// order the receiver undoes. The NSU is padded to 15 digits, so 7 becomes 000000000000007, and the
// schema name tells a summary, an event and a full document apart.
std::string DocZip(int NSU, const char* Schema, const std::string& Xml) {
  // Fifteen digits and the terminating zero.
  char Numero[16];
  std::snprintf(Numero, sizeof Numero, "%015d", NSU);
  return std::string("<docZip NSU=\"") + Numero + "\" schema=\"" + Schema + "\">" + CodificaBase64(Compacta(Xml)) +
         "</docZip>";
}

// Builds the service's answer around the docZip elements given. ultNSU and maxNSU carry the same
// number, which in this service means that nothing is left to fetch, so one answer completes a
// query. The environment is 2, in step with the AMBIENTEPRODUCAONFE 'N' that SetUp stores.
std::string Resposta(const std::string& Documentos, int UltimoNSU) {
  char Numero[16];
  std::snprintf(Numero, sizeof Numero, "%015d", UltimoNSU);
  return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
         "<verAplic>1.7.6</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
         "<dhResp>2024-06-03T10:15:42-03:00</dhResp><ultNSU>" +
         std::string(Numero) + "</ultNSU><maxNSU>" + Numero + "</maxNSU><loteDistDFeInt>" + Documentos +
         "</loteDistDFeInt></retDistDFeInt>";
}

// Joins a database session, a temporary folder and a fake HTTPS authority. A test first prepares
// the answer with Responde or RespondeManifestacao, then runs the form, then reads what was
// stored, filed and requested. Each preparation puts a new server in Autoridade, so the requests
// of an earlier step must be checked before the next one is prepared.
class DistribuicaoDFe : public ::testing::Test {
protected:
  // The transport is a parameter so that a derived fixture can run the same tests' setup over TCP.
  explicit DistribuicaoDFe(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  // Everything the module reads from configuration is pointed at the temporary folder and the test
  // certificates before a form exists.
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    Pasta = fs::temp_directory_path() / ("kv_distribuicao_dfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "esquemas");
    // DIRETORIOSCHEMAS names the parent folder, with the schemas under its NF-e entry. A link
    // avoids a copy, and remove_all in TearDown deletes the link without following it.
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    // The certificate's password is stored encrypted, so it has to be written with the key from
    // the file ArquivoChaveSegredos names.
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    // These rows go in first: the billing configuration below is changed by a plain update, which
    // does nothing when company 1 has no row yet, unlike the two "update or insert" statements.
    Sessao.Executa(Cadastros);
    Sessao.Executa({"update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + (Pasta / "xml").string() +
                        "', AMBIENTEPRODUCAONFE = 'N', SENHACERTIFICADODIGITAL = '" +
                        GravaSegredo(TCertificadosTeste::Senha, Chave) + "' where FK_EMPRESAS = 1",
                    "update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA) values"
                    " (1, 1, '" + Entrada().string() + "') matching (FK_EMPRESAS)"});
    // The client certificate and the CA are read from the client's ini, not from the database. The
    // CA given here is the one handed to the fake servers too.
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  }
  // The services file is removed by itself because its path does not come from Pasta; left behind,
  // it would keep the address of a server that no longer runs. Removing a file that does not exist
  // is no error, which covers the tests that prepare no answer.
  void TearDown() override {
    fs::remove(ArquivoServicos());
    fs::remove_all(Pasta);
  }

  // The path is asked of a new component's own configuration instead of being spelled out here, so
  // the tests follow it if the default changes.
  static fs::path ArquivoServicos() { return TVEZuNFe().Configuracoes().Arquivos().IniServicos(); }
  // SetUp stores this path in the purchases configuration but does not create the folder. A file
  // found under it was therefore put there by the code under test.
  fs::path Entrada() const { return Pasta / "entrada"; }

  // The next query answered with the documents by a new fake authority.
  void Responde(const std::string& Documentos, int UltimoNSU) {
    // The answer is checked against its schema before it is served, so a mistake in a fixture
    // shows here and not as a puzzling failure of the module.
    const std::string Ret = Resposta(Documentos, UltimoNSU);
    EXPECT_EQ(ValidaContraEsquema(Ret, "retDistDFeInt_v1.01.xsd"), "");
    const TCertificadosTeste& T = CertificadosTeste();
    // Assigning the new server destroys the previous one together with its list of requests, so
    // counts start again from zero.
    Autoridade = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // Rewrites the whole file, so after this call no event address is left and a manifestation
    // needs RespondeManifestacao first. The temporary stream closes at the end of the statement,
    // which puts the contents on disk before a form reads them.
    std::ofstream(ArquivoServicos()) << "[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=" + Autoridade->Url(CaminhoDistribuicao)
                                     << "\n";
    Autoridade->Responde("POST", CaminhoDistribuicao, "", {200, Envelope("nfeResultMsg", Ret)});
  }
  // The next manifestation answered with that event status, and the
  // document's fetch by key with Documentos, by a new fake authority.
  void RespondeManifestacao(int Status, const char* Tipo, const std::string& Documentos = "") {
    const TCertificadosTeste& T = CertificadosTeste();
    Autoridade = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // The event address is given in both sections, so the event reaches this server whether the
    // module looks it up under AN or under SP.
    std::ofstream(ArquivoServicos()) << "[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=" + Autoridade->Url(CaminhoDistribuicao)
                                     << "\nRecepcaoEvento_4.00=" << Autoridade->Url(CaminhoEvento)
                                     << "\n[NFe_SP_H]\nRecepcaoEvento_4.00=" << Autoridade->Url(CaminhoEvento) << "\n";
    // The event's answer names ChaveResumo and sequence 1 whatever was sent, so the document
    // manifested in a test has to be that one. The tests use status 135 for a registered event and
    // 573 for a duplicate.
    Autoridade->Responde("POST", CaminhoEvento, "",
                         {200, Envelope("nfeResultMsg", RetornoEventos(RespostaEvento(ChaveResumo, 1, Status, Tipo)))});
    // The lot's last NSU is fixed at 9, which is why the documents passed here are built with NSU
    // 9. With no documents the fetch by key gets an empty lot.
    Autoridade->Responde("POST", CaminhoDistribuicao, "", {200, Envelope("nfeResultMsg", Resposta(Documentos, 9))});
  }
  // The manifestation of the stored document, the pauses asked kept.
  bool Manifesta(int Tipo, std::string& Caminho, std::vector<int>& Pausas, std::string& Log) {
    // A new form for each call, so nothing but the database and the files carries over from one
    // manifestation to the next.
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    // Records the seconds and returns at once; without it a confirmation would really wait its 10
    // seconds.
    Form.Pausa = [&](int Segundos) { Pausas.push_back(Segundos); };
    Form.cdsEmpresa.Reabre();
    // Expects exactly one row in DISTRIBUICAODFE, since the key is selected without a filter. Tipo
    // is the operation, not the event type stored: 4 is the acknowledgement and is stored as 1, 3
    // is the confirmation and is stored as 2, 6 is the operation not carried out.
    const bool Resultado =
        Form.ManifestaDocumentoDistribuido(std::stoi(Sessao.Valor("select PK from DISTRIBUICAODFE")), Tipo, Caminho);
    // Copied out here because the memo is gone with the form when the method returns.
    Log = Form.mmDFe->Text();
    return Resultado;
  }
  // What envConfRecebto and xmlsec1 say of the event lots received.
  std::string ConfereEventos() const {
    // Errors of all the events are joined, so one failure shows every problem at once. An empty
    // result also comes back when no event arrived, so the tests check the stored rows or the log
    // beside it.
    std::string Erros;
    for (const TRequisicaoRecebida& R : Autoridade->Recebidas()) {
      // A manifestation may also fetch the document from the same server, and those requests are
      // no event lots.
      if (R.Caminho != CaminhoEvento) continue;
      const std::string Dados = ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or("");
      Erros += ValidaContraEsquema(Dados, "envConfRecebto_v1.00.xsd");
      // 91 is the code of the national environment, which receives the recipient's events, and not
      // that of a state.
      if (Dados.find("<cOrgao>91</cOrgao>") == std::string::npos) Erros += "cOrgao: " + Dados;
      const fs::path Arquivo = Pasta / "evento.xml";
      // The temporary stream is closed by the end of this line, before xmlsec1 opens the file.
      std::ofstream(Arquivo) << Dados;
      std::string Saida;
      // Without a DTD, xmlsec1 does not know which attribute is an identifier, so it is told that
      // Id of infEvento is one; otherwise the signature's reference would not resolve. The signing
      // certificate must also chain to the test CA.
      if (ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infEvento", "--trusted-pem",
                           CertificadosTeste().CA().string(), Arquivo.string()},
                          &Saida) != 0)
        Erros += "xmlsec1: " + Saida;
    }
    return Erros;
  }
  // Each event as type:protocol:length of its key, in the order stored. A null protocol shows as
  // "-" and an empty one as nothing: "1:135240000010001:52" is a registered acknowledgement,
  // "1::52" one refused as a duplicate. The 52 characters are 6 of the event code, 44 of the
  // document's key and 2 of the sequence.
  std::string EventosGuardados() {
    return Sessao.Valor("select list(FK_TIPOEVENTODISTRIBUICAODFE || ':' || coalesce(PROTOCOLO, '-') || ':' ||"
                        " char_length(coalesce(CHAVEEVENTO, '')), '|') from (select * from EVENTODISTRIBUICAODFE"
                        " order by PK)");
  }

  // One query after the last NSU answered with the documents.
  void Busca(const std::string& Documentos, int UltimoNSU) {
    // The server has to be in place before the form asks. The form is new each time, so the NSU it
    // asks after comes from what is stored.
    Responde(Documentos, UltimoNSU);
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    Form.BuscaDocumentosDistribuidos("");
  }
  // The last request's message.
  std::string UltimoPedido() const {
    // Needs at least one request received by the current server; a request without nfeDadosMsg
    // gives an empty string.
    return ConteudoSemCaixa(Autoridade->Recebidas().back().Corpo, "nfeDadosMsg").value_or("");
  }
  // All documents in one string, in the order stored, so that one comparison shows an added, lost
  // or changed row. An empty table gives "null". A null in one of these columns makes the whole
  // row's text null, and list leaves it out.
  std::string Documentos() {
    return Sessao.Valor("select list(NSU || ':' || CODIGO || ':' || CHAVE || ':' || CNPJEMITENTE || ':' ||"
                        " ENTRADASAIDA || ':' || STATUSDFE, '|') from (select * from DISTRIBUICAODFE order by PK)");
  }
  // The number of events and the highest type among them: "2/2" is two events with 2 as the
  // highest type, "0/0" an empty table.
  std::string Eventos() {
    return Sessao.Valor("select count(*) || '/' || coalesce(max(FK_TIPOEVENTODISTRIBUICAODFE), 0)"
                        " from EVENTODISTRIBUICAODFE");
  }

  // Declared first, so it is destroyed last: the fake server stops before the session ends.
  TSessaoTelas Sessao;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Autoridade;
};

}  // namespace

// Follows one document from summary to full XML through the last-NSU query and then the query by
// key, checking at each step what may change in its row, its events and its file.
TEST_F(DistribuicaoDFe, ResumoDepoisDocumentoCompleto) {
  // The row the summary must leave, in the order of Documentos: NSU 1, number 1234, the key in
  // groups of four, the issuer's CNPJ, then ENTRADASAIDA and STATUSDFE.
  const std::string Linha = "1:1234:3524.0511.2223.3300.0181.5500.1000.0012.3410.0001.2345:11.222.333/0001-81:S:A";
  Busca(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  // With nothing stored yet the query starts from zero.
  EXPECT_NE(UltimoPedido().find("<ultNSU>000000000000000</ultNSU>"), std::string::npos) << UltimoPedido();
  EXPECT_EQ(ValidaContraEsquema(UltimoPedido(), "distDFeInt_v1.01.xsd"), "");
  EXPECT_EQ(Documentos(), Linha);
  EXPECT_EQ(Eventos(), "0/0");

  // The same key's summary again, and another key at a stored NSU: nothing changes.
  Busca(DocZip(2, "resNFe_v1.01.xsd", Fixture("resNFe.xml")) +
            DocZip(1, "procNFe_v4.00.xsd", NFeCompleta(ChaveOutra)) +
            DocZip(3, "resEvento_v1.01.xsd", Fixture("resEvento.xml")),
        3);
  // The second query starts after NSU 1, the one stored by the first.
  EXPECT_NE(UltimoPedido().find("<ultNSU>000000000000001</ultNSU>"), std::string::npos) << UltimoPedido();
  EXPECT_EQ(Documentos(), Linha);
  // The other key's full document came at an NSU already stored, so it must not be filed either.
  EXPECT_FALSE(fs::exists(Entrada() / "Recebidas"));

  // Its full document: NSU and situation, one type-2 event, the file; twice, one event.
  const fs::path Arquivo = Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml");
  for (int NSU : {4, 5}) {
    SCOPED_TRACE(NSU);
    Busca(DocZip(NSU, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), NSU);
    // The row takes the NSU of the latest full document while the event count stays at one.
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
  // Unlike the repeated delivery by NSU above, the fetch by key adds an event each time: the count
  // goes from 1 to 2.
  EXPECT_EQ(Eventos(), "2/2");
  std::ifstream Lido(Arquivo);
  std::stringstream Texto;
  Texto << Lido.rdbuf();
  EXPECT_NE(Texto.str().find("<nfeProc"), std::string::npos);
}

// Takes a stored summary through a cancelled, a registered, a duplicated and a confirmed
// manifestation. The steps build on each other: the rows expected at the end include those left by
// the earlier ones.
TEST_F(DistribuicaoDFe, Manifestacao) {
  Busca(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  std::string Caminho, Log;
  std::vector<int> Pausas;

  // A short justification asks again; cancelling sends nothing.
  RespondeManifestacao(135, "210240");
  {
    TRoteiroInteracao Roteiro;
    // Ten characters, under the minimum of 15: one message, then a second prompt, which the next
    // line cancels. Hence the two prompts expected.
    Roteiro.RespondeTexto("Curta 10ch");
    Roteiro.CancelaTexto();
    EXPECT_FALSE(Manifesta(6, Caminho, Pausas, Log));
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"A Justificativa ter no mínimo 15 caracteres."});
    ASSERT_EQ(Roteiro.PerguntasTexto().size(), 2u);
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Titulo, "Operação não realizada");
  }
  // The server was prepared although nothing should reach it; a request sent too early would be
  // counted here.
  EXPECT_EQ(Autoridade->QuantasRecebidas(), 0u);

  // "Ciência da Emissão" registered, then answered 573: the row again, the log, false.
  RespondeManifestacao(135, "210210");
  EXPECT_TRUE(Manifesta(4, Caminho, Pausas, Log));
  EXPECT_EQ(ConfereEventos(), "");
  EXPECT_EQ(Log, "");
  EXPECT_EQ(EventosGuardados(), "1:135240000010001:52");
  // The event's key is its code, the document's key and a two-digit sequence: 6 + 44 + 2 = 52
  // characters. The file's name drops the first 8, the code and the state's "35", and keeps the
  // other 44.
  const std::string ChaveEvento = "210210" + ChaveResumo + "01";
  EXPECT_TRUE(fs::exists(Entrada() / "Eventos" / (ChaveEvento.substr(8) + ".xml")));
  RespondeManifestacao(573, "210210");
  EXPECT_FALSE(Manifesta(4, Caminho, Pausas, Log));
  // The duplicate leaves a second row of the same type without a protocol; the first row keeps its
  // own.
  EXPECT_EQ(EventosGuardados(), "1:135240000010001:52|1::52");
  EXPECT_GT(fs::file_size(Entrada() / "Eventos" / (ChaveEvento.substr(8) + ".xml")), 0u);
  EXPECT_NE(Log.find("Evento...........: Ciência da Emissão\r"), std::string::npos) << Log;
  EXPECT_NE(Log.find("Nota / Protocolo.: 000001234 / \r"), std::string::npos) << Log;
  EXPECT_NE(Log.find("Status...........: 573 - Rejeição: Duplicidade de Evento\r"), std::string::npos) << Log;
  // An acknowledgement asks for no pause, whether it is registered or refused.
  EXPECT_TRUE(Pausas.empty());

  // A confirmation waits 10 seconds and fetches the full document by key.
  RespondeManifestacao(135, "210200", DocZip(9, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)));
  EXPECT_TRUE(Manifesta(3, Caminho, Pausas, Log));
  EXPECT_EQ(Pausas, std::vector<int>{10});
  EXPECT_EQ(Caminho, (Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")).string());
  EXPECT_EQ(Sessao.Valor("select NSU from DISTRIBUICAODFE"), "9");
  // The two acknowledgements, then the confirmation and the arrival of the full document, both
  // stored as type 2.
  EXPECT_EQ(Sessao.Valor("select list(FK_TIPOEVENTODISTRIBUICAODFE, '') from (select * from EVENTODISTRIBUICAODFE"
                         " order by PK)"),
            "1122");
}

// Here the document is not stored beforehand, so the manifestation starts from a key and the
// outcome depends on whether the fetch brings a row for the event to belong to.
TEST_F(DistribuicaoDFe, ManifestacaoPorChave) {
  TForm Dono(nullptr);
  std::vector<int> Pausas;
  // Hides the fixture's method of the same name, which needs a stored row to take the PK from.
  const auto Manifesta = [&](int Tipo, std::string& Log) {
    TOperacoesDFe Form(&Dono);
    Form.Pausa = [&](int Segundos) { Pausas.push_back(Segundos); };
    Form.cdsEmpresa.Reabre();
    // The key goes in with its dots, as the forms show it, and the event is still expected to be
    // valid.
    const bool Resultado = Form.ManifestaDocumentoPorChave(FormataChaveDFe(ChaveResumo, "."), Tipo);
    Log = Form.mmDFe->Text();
    return Resultado;
  };
  const fs::path ArquivoEvento = Entrada() / "Eventos" / (("210210" + ChaveResumo + "01").substr(8) + ".xml");

  // The fetch by key brings nothing: no row, the event's file, the log, true.
  RespondeManifestacao(135, "210210");
  std::string Log;
  EXPECT_TRUE(Manifesta(4, Log));
  EXPECT_EQ(ConfereEventos(), "");
  // No row at all: list over an empty table is null, which the session returns as this word.
  EXPECT_EQ(Documentos(), "null");
  EXPECT_EQ(Eventos(), "0/0");
  EXPECT_TRUE(fs::exists(ArquivoEvento));
  EXPECT_NE(Log.find("Evento...........: Ciência da Emissão\r"), std::string::npos) << Log;
  EXPECT_NE(Log.find("Status...........: 135 - "), std::string::npos) << Log;

  // Answered 573 without its document: false, the answer logged once.
  RespondeManifestacao(573, "210210");
  EXPECT_FALSE(Manifesta(4, Log));
  EXPECT_EQ(Eventos(), "0/0");
  const size_t Status = Log.find("Status...........: 573 - ");
  ASSERT_NE(Status, std::string::npos) << Log;
  // Searches again from just after the first match, so a second status line in the log would be
  // found.
  EXPECT_EQ(Log.find("Status...........: ", Status + 1), std::string::npos) << Log;

  // A confirmation whose document comes: the event row goes to it, then the
  // pause and the second fetch.
  RespondeManifestacao(135, "210200", DocZip(9, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)));
  EXPECT_TRUE(Manifesta(3, Log));
  EXPECT_EQ(Log, "");
  EXPECT_EQ(Pausas, std::vector<int>{10});
  EXPECT_EQ(Sessao.Valor("select NSU || ':' || CODIGO from DISTRIBUICAODFE"), "9:1234");
  // In order: the first fetch stores the document with its type-2 event, the confirmation follows
  // with its protocol, and the fetch after the pause adds another type-2 event. The two that come
  // from fetches have no protocol.
  EXPECT_EQ(Sessao.Valor("select list(FK_TIPOEVENTODISTRIBUICAODFE || ':' || coalesce(PROTOCOLO, '-'), '|') from"
                         " (select * from EVENTODISTRIBUICAODFE order by PK)"),
            "2:-|2:135240000010001|2:-");
}

// Downloading by NSU only files the XML: although the full document arrives, the row and the
// events must stay as the summary left them.
TEST_F(DistribuicaoDFe, DocumentoPorNSU) {
  Busca(DocZip(7, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 7);
  const std::string Antes = Documentos();
  const int Pk = std::stoi(Sessao.Valor("select PK from DISTRIBUICAODFE"));
  Responde(DocZip(7, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), 7);
  TForm Dono(nullptr);
  {
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    EXPECT_EQ(Form.BaixaDocumentoPorNSU(Pk), (Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")).string());
  }
  // The row's own NSU, 7, is asked for in its 15-digit form, not the last NSU of the company.
  EXPECT_NE(UltimoPedido().find("<consNSU><NSU>000000000000007</NSU></consNSU>"), std::string::npos)
      << UltimoPedido();
  EXPECT_EQ(ValidaContraEsquema(UltimoPedido(), "distDFeInt_v1.01.xsd"), "");
  EXPECT_EQ(Documentos(), Antes);
  EXPECT_EQ(Eventos(), "0/0");

  TRoteiroInteracao Roteiro;
  TOperacoesDFe Form(&Dono);
  Form.cdsEmpresa.Reabre();
  // One past the only PK stored, so no row is found: an empty path and the message, which the
  // script created above receives.
  EXPECT_EQ(Form.BaixaDocumentoPorNSU(Pk + 1), "");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Documento não localizado."});
}

namespace {

using DriverDFe = TDriverSemJanela;

// The query form over the documents of the company.
class ConsultaDFeTela : public DistribuicaoDFe {
protected:
  explicit ConsultaDFeTela(TTransporte Transporte = TTransporte::Padrao) : DistribuicaoDFe(Transporte) {}
  void SetUp() override {
    DistribuicaoDFe::SetUp();
    // The routines the form would open are recorded as "routine:first value" instead of being
    // opened. The first value has to be a string, or std::get throws.
    DefineAberturaRotinas([this](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
      Abertas.push_back(Rotina + ":" + (Valores.empty() ? "" : std::get<std::string>(Valores.at(0))));
      return 0;
    });
  }
  void TearDown() override {
    // The recorder holds this fixture's address, so it is taken out before the fixture goes away.
    DefineAberturaRotinas(nullptr);
    DistribuicaoDFe::TearDown();
  }
  // Document Pk issued that many days ago, with events of those types.
  void Documento(int Pk, int DiasAtras, std::vector<int> Eventos = {}, bool ComNota = false) {
    // NSU and number derive from Pk, so document 2 has NSU 2 and number 1002. The key is
    // ChaveResumo for all of them, which makes the file expected for each the same.
    std::vector<std::string> Sql{
        "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, CODIGO, EMISSAO, CHAVE) values (" + std::to_string(Pk) +
        ", 1, " + std::to_string(Pk) + ", " + std::to_string(1000 + Pk) + ", date '" +
        FormatDateTime("yyyy-mm-dd", Date() - DiasAtras) + "', '" + FormataChaveDFe(ChaveResumo, ".") + "')"};
    // The generator gives rising keys, so the last type in the list is the document's latest
    // event.
    for (int Tipo : Eventos)
      Sql.push_back("insert into EVENTODISTRIBUICAODFE (PK, FK_DISTRIBUICAODFE, FK_TIPOEVENTODISTRIBUICAODFE) values"
                    " (gen_id(G_EVENTODISTRIBUICAODFE, 1), " + std::to_string(Pk) + ", " + std::to_string(Tipo) + ")");
    // The comma joins both insertions under this one condition. The invoice is written with
    // "update or insert" because row 1 may already be there from an earlier case of the same test.
    if (ComNota)
      Sql.push_back("update or insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS) values (1, 1) matching (PK)"),
          Sql.push_back("update DISTRIBUICAODFE set FK_NOTAFISCALENTRADA = 1 where PK = " + std::to_string(Pk));
    Sessao.Executa(Sql);
  }
  std::unique_ptr<TConsultaDFe> Abre() {
    auto Tela = std::make_unique<TConsultaDFe>(nullptr);
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The enabled ones of the row's buttons.
  static std::string Habilitados(TConsultaDFe& Tela) {
    // The order is that of the array and each name, without its "Btn", is followed by a space; the
    // expected strings need that trailing space.
    std::string Lista;
    for (const char* Nome : {"BtnCiencia", "BtnConfirmacao", "BtnDesconhecimento", "BtnOperNaoRealizada",
                             "BtnDownloadXML", "BtnImportaNF"})
      if (dynamic_cast<TControl&>(*Tela.FindComponent(Nome)).Enabled()) Lista += std::string(Nome + 3) + " ";
    return Lista;
  }
  static std::vector<std::string> Numeros(TConsultaDFe& Tela) {
    std::vector<std::string> Lista;
    TKvClientDataSet& D = Tela.DataSet();
    // Walks the dataset and leaves it past the last record, so a test that needs a current row
    // must position it again.
    for (D.First(); !D.Eof(); D.Next()) Lista.push_back(D.FieldByName("Codigo").AsString());
    return Lista;
  }
  static void Clica(TConsultaDFe& Tela, const char* Nome) {
    DriverDFe::Clica(dynamic_cast<TControl&>(*Tela.FindComponent(Nome)));
  }
  std::vector<std::string> Abertas;
  TDriverSemJanela Janelas;
};

}  // namespace

// The latest event decides the buttons and the colours, and the invoice already made takes away
// just the import: compare the two cases with events 1 and 2. The first case has no event at all.
TEST_F(ConsultaDFeTela, BotoesECoresPeloUltimoEvento) {
  const struct {
    std::vector<int> Eventos;
    bool ComNota;
    const char* Botoes;
    const char* NF;
    TColor Cor, CorSelecionada;
  } Casos[] = {
      {{}, false, "Ciencia Confirmacao Desconhecimento OperNaoRealizada ", "N", clDefault, clDefault},
      {{1}, false, "Confirmacao Desconhecimento OperNaoRealizada ", "N", clNavy, 0xFFB3B3},
      {{1, 2}, false, "Desconhecimento OperNaoRealizada DownloadXML ImportaNF ", "N", clGreen, clLime},
      {{1, 2}, true, "Desconhecimento OperNaoRealizada DownloadXML ", "S", clGreen, clLime},
      {{3}, false, "Confirmacao OperNaoRealizada ", "N", clPurple, 0xFF80FF},
      {{4}, false, "Confirmacao Desconhecimento ", "N", clRed, 0x9D9DFF},
  };
  const DefinicaoTela& Definicao = TelaDaClasse("TConsultaDFe");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Botoes);
    // Events go before the documents they refer to. Each case then starts with one document, which
    // is the form's current row.
    Sessao.Executa({"delete from EVENTODISTRIBUICAODFE", "delete from DISTRIBUICAODFE"});
    Documento(1, 0, Caso.Eventos, Caso.ComNota);
    auto Tela = Abre();
    EXPECT_EQ(Habilitados(*Tela), Caso.Botoes);
    EXPECT_EQ(Tela->DataSet().FieldByName("CalcNFGerada").AsString(), Caso.NF);
    EXPECT_EQ(Tela->EdChaveDFe->Text(), FormataChaveDFe(ChaveResumo, "."));
    EXPECT_EQ(Definicao.CoresGrid(Tela->DataSet(), "Codigo", false).CorFonte, Caso.Cor);
    EXPECT_EQ(Definicao.CoresGrid(Tela->DataSet(), "Codigo", true).CorFonte, Caso.CorSelecionada);
  }
}

// Document 2 is 61 days old, one day outside the 60 days the form opens with, so it shows that
// limit exactly; document 3 is far outside it.
TEST_F(ConsultaDFeTela, DatasVaziasListamTodos) {
  Documento(1, 0);
  Documento(2, 61);
  Documento(3, 400);
  auto Tela = Abre();
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", Tela->EdEmissaoInicial->LeValorData()),
            FormatDateTime("dd/mm/yyyy", Date() - 60));
  EXPECT_EQ(Numeros(*Tela), std::vector<std::string>{"1001"});
  for (TKvEditDate* Edit : {Tela->EdEmissaoInicial, Tela->EdEmissaoFinal}) {
    DriverDFe::Clica(*Edit);
    Edit->SelectAll();
    DriverDFe::Pressiona(Teclas::VK_BACK);
    // Moving to the other date leaves the edit just emptied, so the form takes the change as it
    // does for a user.
    Tela->FocusControl(Tela->EdEmissaoFinal == Edit ? Tela->EdEmissaoInicial : Tela->EdEmissaoFinal);
  }
  EXPECT_EQ(Numeros(*Tela), (std::vector<std::string>{"1001", "1002", "1003"}));
}

TEST_F(ConsultaDFeTela, CienciaPeloBotaoAtualizaALista) {
  Busca(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  // The fixture's issue date lies outside the form's initial 60 days; without this the list would
  // open empty.
  Sessao.Executa({"update DISTRIBUICAODFE set EMISSAO = current_date"});
  auto Tela = Abre();
  RespondeManifestacao(135, "210210");
  TRoteiroInteracao Roteiro;
  // Answers are queued before the click, since the question comes up while the click is being
  // handled.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCiencia");
  ASSERT_FALSE(Roteiro.Mostradas().empty());
  EXPECT_EQ(Roteiro.Textos().front(),
            "Tipo de Manifestação solicitada: Ciência da Emissão\nConfirma a Manifestação do DF-e ?");
  EXPECT_EQ(ConfereEventos(), "");
  EXPECT_EQ(Eventos(), "1/1");
  // The acknowledgement's button is gone without the form being reopened, which shows that the
  // list was refreshed.
  EXPECT_EQ(Habilitados(*Tela), "Confirmacao Desconhecimento OperNaoRealizada ");
  // Declined, nothing is sent.
  const size_t Pedidos = Autoridade->QuantasRecebidas();
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnConfirmacao");
  EXPECT_EQ(Autoridade->QuantasRecebidas(), Pedidos);
}

// A confirmation by its button: the pause asked for, the document fetched,
// the import offered on its path, the buttons of a confirmed document.
TEST_F(ConsultaDFeTela, ConfirmacaoOfereceAImportacao) {
  std::vector<int> Pausas;
  const auto Anterior = TOperacoesDFe::PausaInicial();
  // The button makes its own operations form, out of the test's reach, so the pause is replaced in
  // the default that new forms start with.
  TOperacoesDFe::PausaInicial() = [&Pausas](int Segundos) { Pausas.push_back(Segundos); };
  Busca(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  Sessao.Executa({"update DISTRIBUICAODFE set EMISSAO = current_date"});
  auto Tela = Abre();
  RespondeManifestacao(135, "210200", DocZip(9, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)));
  TRoteiroInteracao Roteiro;
  // One answer for the manifestation and one for the import offered after it.
  Roteiro.Responde("Sim");
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnConfirmacao");
  // Put back right after the click: the replacement refers to the local Pausas, and later tests
  // share this default.
  TOperacoesDFe::PausaInicial() = Anterior;
  EXPECT_EQ(Pausas, std::vector<int>{10});
  EXPECT_EQ(Roteiro.Textos(),
            (std::vector<std::string>{
                "Tipo de Manifestação solicitada: Confirmação da Operação\nConfirma a Manifestação do DF-e ?",
                "Deseja importar a Nota Fiscal pelo XML ?"}));
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreGeraNFEntradaPeloXML:" +
                                               (Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")).string()});
  EXPECT_EQ(Habilitados(*Tela), "Desconhecimento OperNaoRealizada DownloadXML ImportaNF ");
}

// "Download XML": the import offered while no invoice was made from the
// document, else the download told.
TEST_F(ConsultaDFeTela, DownloadComSeusDoisDesfechos) {
  for (const bool ComNota : {false, true}) {
    SCOPED_TRACE(ComNota);
    Sessao.Executa({"delete from EVENTODISTRIBUICAODFE", "delete from DISTRIBUICAODFE"});
    Documento(1, 0, {1, 2}, ComNota);
    auto Tela = Abre();
    Responde(DocZip(1, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), 1);
    TRoteiroInteracao Roteiro;
    // With an invoice already made there is just a message, so no answer is queued.
    if (!ComNota) Roteiro.Responde("Não");
    Clica(*Tela, "BtnDownloadXML");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{ComNota ? "Download realizado com sucesso."
                                                                 : "Download realizado. Deseja importar a Nota Fiscal"
                                                                   " pelo XML ?"});
    EXPECT_TRUE(fs::exists(Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")));
    // Nothing opens in either case: the import was declined or not offered.
    EXPECT_TRUE(Abertas.empty());
  }
}

// Declining the download still opens the import, with the path where the document's XML would be
// filed. No file exists there in this test, so the path must be worked out from the document
// itself.
TEST_F(ConsultaDFeTela, ImportaPeloCatalogoNoCaminhoEsperado) {
  Documento(1, 0, {1, 2});
  auto Tela = Abre();
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnImportaNF");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Arquivo XML não localizado. Deseja realizar o download ?"});
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreGeraNFEntradaPeloXML:" +
                                               (Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")).string()});
}

// "Importa NF" through the real catalogue: the incoming invoice's XML dialog
// opens with the document's path in its file field.
TEST_F(ConsultaDFeTela, ImportaNFAbreODialogoDoXML) {
  // Takes the place of the recorder set in SetUp, so the routine's name goes through the real
  // catalogue; TearDown clears either one.
  DefineAberturaRotinas(AbreRotinaPorNome);
  Documento(1, 0, {1, 2});
  auto Tela = Abre();
  std::string Aberta, Arquivo;
  // Set before the click that opens the dialog. It reads the file field while the dialog exists
  // and then closes it by its own button.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Aberta = F.Name();
    Arquivo = DriverDFe::Procura<TCustomEdit>(F, "ECArquivoXML")->Text();
    DriverDFe::Clica(*DriverDFe::Procura<TControl>(F, "BtnSair"));
  });
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnImportaNF");
  EXPECT_EQ(Aberta, "GeraNFEntradaPeloXML");
  EXPECT_EQ(Arquivo, (Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml")).string());
}

namespace {

// The query form with the server on 127.0.0.1.
class ConsultaDFeTelaTcp : public ConsultaDFeTela {
protected:
  ConsultaDFeTelaTcp() : ConsultaDFeTela(TTransporte::Tcp) {}
};

}  // namespace

// A distribution answer of one summary asked for on the form over TCP, the
// document acknowledged by its button (the event valid and signed), then its
// full XML downloaded and filed.
TEST_F(ConsultaDFeTelaTcp, ResumoManifestadoEBaixadoPeloServidor) {
  // Stops the test if the session is not over TCP, as the rest would then prove nothing about the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  auto Tela = Abre();
  // Both dates are emptied because the summary keeps the fixture's issue date here and the initial
  // range would hide it.
  for (TKvEditDate* Edit : {Tela->EdEmissaoInicial, Tela->EdEmissaoFinal}) {
    DriverDFe::Clica(*Edit);
    Edit->SelectAll();
    DriverDFe::Pressiona(Teclas::VK_BACK);
  }
  // Leaves the final date, the last one emptied; the click on it had already left the initial one.
  Tela->FocusControl(Tela->EdEmissaoInicial);
  Responde(DocZip(1, "resNFe_v1.01.xsd", Fixture("resNFe.xml")), 1);
  Clica(*Tela, "BtnVerificaNotas");
  // Read before the next answer is prepared, which replaces the server and its requests.
  EXPECT_EQ(ValidaContraEsquema(UltimoPedido(), "distDFeInt_v1.01.xsd"), "");
  ASSERT_EQ(Numeros(*Tela), std::vector<std::string>{"1234"});

  RespondeManifestacao(135, "210210");
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCiencia");
  EXPECT_EQ(ConfereEventos(), "");
  EXPECT_EQ(EventosGuardados(), "1:135240000010001:52");
  EXPECT_EQ(Tela->DataSet().FieldByName("DescricaoTipoEvento").AsString(), "Ciência da Emissão");

  // The same NSU 1, now answered with the full document: the download asks by the row's NSU, not
  // for what comes after it.
  Responde(DocZip(1, "procNFe_v4.00.xsd", NFeCompleta(ChaveResumo)), 1);
  const fs::path Arquivo = Entrada() / "Recebidas" / (ChaveResumo + "-nfe.xml");
  EXPECT_EQ(ConsultaDFePorNSU(Tela.get(), Tela->DataSet().FieldByName("PK").AsInteger()), Arquivo.string());
  EXPECT_NE(UltimoPedido().find("<consNSU><NSU>000000000000001</NSU></consNSU>"), std::string::npos);
  std::ifstream Lido(Arquivo);
  const std::string Xml((std::istreambuf_iterator<char>(Lido)), std::istreambuf_iterator<char>());
  EXPECT_NE(Xml.find("<nfeProc"), std::string::npos);
}
