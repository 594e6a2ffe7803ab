/*
 * Drives the MDF-e web services of TVEZuMDFe against a fake TLS server in the test process and
 * checks both directions: what the component sends and what it makes of the answer. The fixture
 * builds a component in a temporary folder, writes a service table that points at the server, and
 * records log lines and status changes through callbacks. A typical test queues an answer with
 * Responde, runs a service, then compares result fields, saved files, status sequence and the
 * recorded request. Answers must be queued before the call that consumes them, and manifests
 * signed before protocols are built from their digest. The plain TEST cases need no server and
 * cover the built-in table, status classes, e-mail and schema names.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/mdfe/Manifestos.h"

namespace fs = std::filesystem;
using namespace MDFe;

namespace {

// Path and SOAP action of a service go in pairs: ApontaServicos writes the path into the service
// table, and Responde registers the answer under both. A path changed in one place only would
// leave the component calling an address with no answer.
const char* const CaminhoStatus = "/ws/MDFeStatusServico/MDFeStatusServico.asmx";
const char* const CaminhoRetRecepcao = "/ws/MDFeRetRecepcao/MDFeRetRecepcao.asmx";
const std::string AcaoRetRecepcao =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRetRecepcao/mdfeRetRecepcao";
const char* const CaminhoDist = "/ws/MDFeDistribuicaoDFe/MDFeDistribuicaoDFe.asmx";
const std::string AcaoDist =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/"
    "MDFeDistribuicaoDFe/mdfeDistDFeInteresse";
const char* const CaminhoNaoEnc = "/ws/MDFeConsNaoEnc/MDFeConsNaoEnc.asmx";
const std::string AcaoNaoEnc =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsNaoEnc/mdfeConsNaoEnc";
const char* const CaminhoRecepcao = "/ws/MDFeRecepcao/MDFeRecepcao.asmx";
const std::string AcaoRecepcao =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcao/mdfeRecepcaoLote";
const char* const CaminhoRecepcaoSinc = "/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx";
const std::string AcaoRecepcaoSinc =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoSinc/mdfeRecepcao";
const char* const CaminhoConsulta = "/ws/MDFeConsulta/MDFeConsulta.asmx";
const std::string AcaoConsulta =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsulta/mdfeConsultaMDF";
const char* const CaminhoEvento = "/ws/MDFeRecepcaoEvento/MDFeRecepcaoEvento.asmx";
const std::string AcaoEvento =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoEvento/mdfeRecepcaoEvento";
const std::string AcaoStatus =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/"
    "MDFeStatusServico/mdfeStatusServicoMDF";

// Wraps a canned body as the server would send it, with status 200. The prefix here is soap while
// the component's requests use soap12, so reading the answer cannot rest on the prefix. Conteudo
// goes in as raw XML, not escaped.
TRespostaFalsa Envelope(const std::string& Elemento, const std::string& Servico,
                        const std::string& Conteudo) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
          "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
              Elemento + " xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/" + Servico + "\">" +
              Conteudo + "</" + Elemento + "></soap:Body></soap:Envelope>"};
}

// The tMed of 2 and the xObs text are both checked later: the first becomes the wait before a
// receipt query, the second is appended to Msg.
const std::string RetornoStatus =
    "<retConsStatServMDFe versao=\"3.00\" "
    "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
    "<tpAmb>2</tpAmb><verAplic>RS20240710</verAplic><cStat>107</cStat>"
    "<xMotivo>Servico em Operacao</xMotivo><cUF>43</cUF>"
    "<dhRecbto>2026-12-17T10:15:42-03:00</dhRecbto><tMed>2</tMed>"
    "<xObs>Sem pendencias</xObs></retConsStatServMDFe>";

// Packs a document the way the distribution service delivers it: compressed first, then Base64.
// The component must undo these in the opposite order.
std::string DocZip(const std::string& NSU, const std::string& Esquema, const std::string& Xml) {
  return "<docZip NSU=\"" + NSU + "\" schema=\"" + Esquema + "\">" + CodificaBase64(Compacta(Xml)) +
         "</docZip>";
}

// A small processed manifest with just the parts the distribution test looks at; it is unsigned
// and would not serve as a complete manifest. Id is inserted as given, which lets a test pass one
// that holds path separators.
std::string ManifestoProcessado(const std::string& Id) {
  return "<mdfeProc versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><MDFe>"
         "<infMDFe Id=\"" +
         Id +
         "\" "
         "versao=\"3.00\"><ide><dhEmi>2024-06-02T12:00:00-03:00</dhEmi></"
         "ide><emit>"
         "<CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>TRANSPORTES "
         "../TESTE</xNome>"
         "</emit></infMDFe></MDFe><protMDFe "
         "versao=\"3.00\"><infProt><cStat>100</cStat>"
         "<nProt>935240000012345</nProt></infProt></protMDFe></mdfeProc>";
}

// The event counterpart of ManifestoProcessado. Id and Chave are separate arguments, so the caller
// must build the Id from the same key, as in ID110111 + key + 01.
std::string EventoProcessado(const std::string& Id, const std::string& Chave) {
  return "<procEventoMDFe versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
         "<eventoMDFe versao=\"3.00\"><infEvento Id=\"" +
         Id +
         "\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</"
         "CNPJ><chMDFe>" +
         Chave +
         "</chMDFe><dhEvento>2024-06-03T12:00:00-03:00</"
         "dhEvento><tpEvento>110111</tpEvento>"
         "<nSeqEvento>1</nSeqEvento></infEvento></eventoMDFe></procEventoMDFe>";
}

// Ready to paste as an attribute into an opening tag; the answers built below and the check of the
// lot's opening tag share it.
const std::string Namespace = "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"";

// The authorisation protocol of a manifest.
std::string Protocolo(const Manifesto& Item, int cStat, const std::string& xMotivo,
                      const std::string& digVal) {
  // The protocol number depends on the manifest number, so tests can tell manifests apart: nMDF
  // 1234 gives 10000 + 1234 = 11234 and nProt 935240000011234. The sum keeps five digits for
  // numbers up to 89999, which holds nProt at 15 digits.
  return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe935240000012345\"><tpAmb>2</tpAmb>"
         "<verAplic>SVRS202406</verAplic><chMDFe>" +
         Item.LeNumeroId() +
         "</chMDFe><dhRecbto>2024-06-03T10:20:00-03:00</dhRecbto><nProt>9352400000" +
         std::to_string(10000 + Item.MDFe.ide.nMDF) + "</nProt><digVal>" + digVal +
         "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + xMotivo +
         "</xMotivo></infProt></protMDFe>";
}

// Takes the digest from the manifest's own signature, so the manifest must already be signed; the
// component compares this value when it joins the protocol to the manifest.
std::string Autorizado(const Manifesto& Item) {
  return Protocolo(Item, 100, "Autorizado o uso do MDF-e", Item.MDFe.Signature.DigestValue);
}

// The receipt number is fixed and equals the one the retEnviMDFe.xml fixture hands out, so the two
// answers belong to one lot. Without Protocolos the answer suits a lot still being processed.
std::string RetornoRecibo(int cStat, const std::string& xMotivo,
                          const std::string& Protocolos = "") {
  return "<retConsReciMDFe versao=\"3.00\" " + Namespace +
         "><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><nRec>351000000123456</nRec><cStat>" +
         std::to_string(cStat) + "</cStat><xMotivo>" + xMotivo + "</xMotivo><cUF>35</cUF>" +
         Protocolos + "</retConsReciMDFe>";
}

// An MDF-e event of the type for the key, written and signed.
std::string EventoAssinado(TdfTpEvento Tipo, const std::string& Chave) {
  // E is a reference into Lote, so filling it fills the lot that GeraXml writes. Half a day added
  // to the date sets the time to noon.
  TEventoMDFe Lote;
  Lote.Versao = "3.00";
  TInfEvento& E = Lote.Evento.CriaItem().InfEvento;
  E.tpAmb = taHomologacao;
  E.CNPJCPF = CnpjEmitente;
  E.chMDFe = Chave;
  E.dhEvento = EncodeDate(2024, 6, 3) + 0.5;
  E.tpEvento = Tipo;
  E.nSeqEvento = 1;
  E.detEvento.nProt = "935240000012345";
  E.detEvento.xJust = "Cancelamento por erro de digitacao";
  // The XML has to be generated before the signing below: it provides the text to sign, and E.Id,
  // which is not set here, is needed as the signature's reference.
  EXPECT_TRUE(Lote.GeraXml());
  return AssinaEvento(Lote.Gerador.ArquivoFormatoXML, E.Id);
}

// The answer of the event fixture, for the key and type.
std::string RespostaEvento(const std::string& Fixture, const std::string& Chave,
                           const std::string& Codigo) {
  // Adapts a stored answer to the manifest under test. The fixture's key is replaced wherever it
  // occurs, and its event type is read from the text first, so the same fixture can answer for
  // another type: the closing answer serves a cancellation with Codigo 110111.
  std::string Texto = LeFixtureMDFe(Fixture);
  Texto = Troca(Texto, "35240511222333000181580010000012341123456780", Chave);
  const std::string Tipo(TextoEntre(Texto, "<tpEvento>", "</tpEvento>"));
  return Troca(Texto, "<tpEvento>" + std::string(Tipo) + "</tpEvento>",
               "<tpEvento>" + Codigo + "</tpEvento>");
}

// The files under a folder whose names end in Fim.
std::vector<fs::path> Arquivos(const fs::path& Pasta, const std::string& Fim) {
  // A missing folder gives an empty list, because the directory iterator would throw on it; tests
  // that expect nothing saved rely on this. The ending is matched against the whole path, so Fim
  // may include the key as well as the suffix.
  std::vector<fs::path> Lista;
  if (!fs::exists(Pasta)) return Lista;
  for (const auto& E : fs::recursive_directory_iterator(Pasta))
    if (E.is_regular_file() && E.path().string().ends_with(Fim)) Lista.push_back(E.path());
  return Lista;
}

// Gives each test its own folder, component and server, so saved files, queued answers and
// recorded requests do not leak between tests. The default setting is RS in homologation, which is
// where the cUF 43 and tpAmb 2 expected in most requests come from.
class MDFeWebServices : public testing::Test {
protected:
  void SetUp() override {
    // The process id separates test processes running side by side, and the counter separates
    // tests within one process, so no two live fixtures share a folder.
    static std::atomic<int> Contador = 0;
    FPasta = fs::temp_directory_path() /
             ("kv_mdfe_ws_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
    Componente = std::make_unique<TVEZuMDFe>();
    TConfiguracoesMDFe& C = Componente->Configuracoes();
    C.ArquivoChave = (FPasta / "chave").string();
    C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
    C.Arquivos().AtribuiIniServicos((FPasta / "servicos.ini").string());
    // The schema folder comes from the build as a macro and is the only path here that lies
    // outside FPasta.
    C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_MDFE);
    C.WebServices().AtribuiUF("RS");
    C.WebServices().Ambiente = taHomologacao;
    const TCertificadosTeste& T = CertificadosTeste();
    // The server is started with the same CA further down, so the component can check the server's
    // certificate and present its own, as the real service requires of its clients.
    C.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(T.CA().string());
    // The handled flag is left untouched here, so errors keep reaching the test as exceptions;
    // ErroTratadoInterrompeAOperacao replaces this callback to set it.
    Componente->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    Componente->OnStatusChange = [this] { Estados.push_back(Componente->Status()); };
    // The server must exist before the service table is written, because its address is known only
    // once it is running.
    Autoridade = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    ApontaServicos(Autoridade->Url(""));
  }
  void TearDown() override {
    // The callbacks write to Log and Estados, which are declared after Componente and would be
    // destroyed before it. Releasing the component here ends it while they still exist, and before
    // its folder is removed.
    Componente.reset();
    fs::remove_all(FPasta);
  }

  // The homologation section of RS pointing every service at Base.
  void ApontaServicos(const std::string& Base) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends and is
    // complete on return. Opening it truncates the old table, which is how a test can point the
    // services elsewhere. RS and SP both redirect to the SVRS section, so a call for either state
    // reaches the same server.
    std::ofstream(FPasta / "servicos.ini")
        << "[MDFe_RS_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\nMDFeStatusServico_3."
           "00="
        << Base << CaminhoStatus << "\nMDFeConsNaoEnc_3.00=" << Base << CaminhoNaoEnc
        << "\nMDFeRetRecepcao_3.00=" << Base << CaminhoRetRecepcao
        << "\nMDFeDistDFeInt_1.00=" << Base << CaminhoDist << "\nMDFeRecepcao_3.00=" << Base
        << CaminhoRecepcao << "\nMDFeRecepcaoSinc_3.00=" << Base << CaminhoRecepcaoSinc
        << "\nMDFeConsultaProtocolo_3.00=" << Base << CaminhoConsulta
        << "\nRecepcaoEvento_3.00=" << Base << CaminhoEvento
        << "\nURL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"
        << "\n[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n";
  }

  // A signed road manifest of number Numero, in the component's list.
  Manifesto& Assinado(int Numero) {
    // The reference points into the component's list, so it is good only until that list is
    // cleared. The number is set before signing because the signature covers it.
    Manifesto& Item = Componente->Manifestos().AdicionaManifesto();
    Rodoviario(Item.MDFe);
    Item.MDFe.ide.nMDF = Numero;
    Item.Assina();
    return Item;
  }

  // The mdfeDadosMsg of every request to the path.
  std::vector<std::string> Mensagens(const std::string& Caminho) const {
    // A request without mdfeDadosMsg contributes an empty string instead of being skipped, so
    // positions match those of Recebidas for the same path.
    std::vector<std::string> Lista;
    for (const TRequisicaoRecebida& R : Recebidas(Caminho))
      Lista.push_back(ConteudoSemCaixa(R.Corpo, "mdfeDadosMsg").value_or(""));
    return Lista;
  }

  // Returns copies filtered by path, in the order the server holds them. The server keeps requests
  // for the whole test, so loops that send several times must look at the last one or compare
  // counts.
  std::vector<TRequisicaoRecebida> Recebidas(const std::string& Caminho) const {
    std::vector<TRequisicaoRecebida> Lista;
    for (const TRequisicaoRecebida& R : Autoridade->Recebidas())
      if (R.Caminho == Caminho) Lista.push_back(R);
    return Lista;
  }

  // The SOAP header and the message of a recorded request.
  static void ConfereEnvelope(const TRequisicaoRecebida& R, const std::string& Servico,
                              const std::string& Versao) {
    EXPECT_NE(R.Corpo.find("<soap12:Envelope"), std::string::npos) << R.Corpo;
    // The cUF is fixed at 43 because the fixture configures RS. A request that carries another
    // state's code, such as a query by key, cannot be checked with this helper.
    EXPECT_NE(R.Corpo.find("<soap12:Header><mdfeCabecMsg "
                           "xmlns=\"http://www.portalfiscal.inf.br/"
                           "mdfe/wsdl/" +
                           Servico + "\"><cUF>43</cUF><versaoDados>" + Versao +
                           "</versaoDados></mdfeCabecMsg></soap12:Header>"),
              std::string::npos)
        << R.Corpo;
    EXPECT_NE(R.Corpo.find("<soap12:Body><mdfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/"
                           "mdfe/wsdl/" +
                           Servico + "\">"),
              std::string::npos)
        << R.Corpo;
  }

  // Runs the service and hands back the exception text. An empty string means nothing was thrown;
  // exceptions of other types pass through and fail the test.
  static std::string Falha(TDFeWebService& Servico) {
    try {
      Servico.Executa();
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }

  // Holds the key file, the service table, saved documents and downloads, so removing it cleans up
  // after the test.
  fs::path FPasta;
  std::unique_ptr<TVEZuMDFe> Componente;
  std::unique_ptr<TServicoFalso> Autoridade;
  // Log lines in the order written, kept whole so that tests can compare the exact layout,
  // including its line breaks.
  std::vector<std::string> Log;
  // The status read at each change. A finished operation leaves a pair, its own number and then 0
  // for idle, so {2, 0, 3, 0} means a lot was sent and its receipt then queried.
  std::vector<int> Estados;
};

}  // namespace

// Follows a status query through parsing, configuration, log, status changes and request.
TEST_F(MDFeWebServices, StatusDoServico) {
  // The canned answer is checked against the official schema first; a mistake in the test's own
  // XML then stops the test here rather than looking like a parsing failure.
  ASSERT_EQ(ValidaMDFe(RetornoStatus, "retConsStatServMDFe_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoStatus, AcaoStatus,
                       Envelope("mdfeStatusServicoMDFResult", "MDFeStatusServico", RetornoStatus));
  // Lets the server's average time set the wait before a receipt query. With tMed 2 the value
  // becomes 2 seconds, the 2000 milliseconds expected below.
  Componente->Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
  TMDFeStatusServico& Status = Componente->WebServices().StatusServico;

  ASSERT_TRUE(Status.Executa());
  EXPECT_EQ(Status.cStat, 107);
  EXPECT_EQ(Status.cUF, 43);
  EXPECT_EQ(Status.verAplic, "RS20240710");
  // Msg joins xMotivo and xObs with a line break.
  EXPECT_EQ(Status.Msg, "Servico em Operacao\r\nSem pendencias");
  EXPECT_EQ(Componente->Configuracoes().WebServices().AguardarConsultaRet, 2000u);
  EXPECT_EQ(Estados, (std::vector<int>{1, 0}));
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
  // Only the start of the entry is compared, up to the date of receipt; the time after it is left
  // out of the comparison. UF: RS is derived from the cUF 43 of the answer.
  EXPECT_NE(std::find_if(Log.begin(), Log.end(),
                         [](const std::string& L) {
                           return L.starts_with(
                               "Versão Layout: 3.00 \r\nAmbiente: 2\r\nVersão Aplicativo: "
                               "RS20240710 \r\nStatus Código: 107\r\nStatus Descrição: "
                               "Servico em "
                               "Operacao\r\nUF: RS\r\nRecebimento: 17/12/2026");
                         }),
            Log.end());

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoStatus);
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoStatus);
  // The server records the subject name of the certificate it received, which shows that the
  // component presented the configured one.
  EXPECT_EQ(Pedidos[0].CertificadoCliente,
            std::string("EMPRESA DE TESTE LTDA:") + TCertificadosTeste::Cnpj);
  ConfereEnvelope(Pedidos[0], "MDFeStatusServico", "3.00");
  const std::string Pedido = ConteudoSemCaixa(Pedidos[0].Corpo, "mdfeDadosMsg").value_or("");
  EXPECT_EQ(Pedido,
            "<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
            "versao=\"3.00\">"
            "<tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServMDFe>");
  EXPECT_EQ(ValidaMDFe(Pedido, "consStatServMDFe_v3.00.xsd"), "");
}

// A server that cannot be reached must give the service's own message and still return the
// component to idle.
TEST_F(MDFeWebServices, StatusComServicoForaDoAr) {
  // The port is read before the server is destroyed; the table is then rewritten to an address
  // where this test no longer listens.
  const int Porta = Autoridade->Porta();
  Autoridade.reset();
  ApontaServicos("https://127.0.0.1:" + std::to_string(Porta));
  TMDFeStatusServico& Status = Componente->WebServices().StatusServico;

  const std::string Erro = Falha(Status);
  EXPECT_NE(Erro.find("WebService Consulta Status serviço:\r\n- Inativo ou "
                      "Inoperante tente "
                      "novamente."),
            std::string::npos)
      << Erro;
  // The closing 0 shows that idle is restored on the exception path too; a component left busy
  // would report a wrong status on the next call.
  EXPECT_EQ(Estados, (std::vector<int>{1, 0}));
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
}

// Queries the manifests still open for a taxpayer and checks that the result list holds one answer
// at a time.
TEST_F(MDFeWebServices, ManifestosNaoEncerrados) {
  const std::string Resposta = LeFixtureMDFe("retConsMDFeNaoEnc.xml");
  ASSERT_EQ(ValidaMDFe(Resposta, "retConsMDFeNaoEnc_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoNaoEnc, AcaoNaoEnc,
                       Envelope("mdfeConsNaoEncResult", "MDFeConsNaoEnc", Resposta));
  TMDFeConsultaMDFeNaoEnc& Consulta = Componente->WebServices().ConsultaMDFeNaoEnc;
  // The number is given with punctuation on purpose: the request must carry digits only, as
  // 11222333000181, or it would not pass the schema.
  Consulta.CNPJCPF = "11.222.333/0001-81";

  ASSERT_TRUE(Consulta.Executa());
  EXPECT_EQ(Consulta.cStat, 111);
  EXPECT_EQ(Consulta.cUF, 35);
  ASSERT_EQ(Consulta.InfMDFe.Quantidade(), 2u);
  EXPECT_EQ(Consulta.InfMDFe.PegaItem(1).chMDFe, "35240511222333000181580010000012351123456787");
  EXPECT_EQ(Consulta.InfMDFe.PegaItem(1).nProt, "935240000012346");
  EXPECT_EQ(Estados, (std::vector<int>{4, 0}));
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "Versão Layout: 3.00 \r\nAmbiente: 2 \r\nVersão "
                      "Aplicativo: SVRS202406 "
                      "\r\nStatus Código: 111 \r\nStatus Descrição: Consulta "
                      "nao encerrados "
                      "localizou MDF-e nessa situacao \r\nUF: SP \r\n"),
            Log.end());

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoNaoEnc);
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoNaoEnc);
  ConfereEnvelope(Pedidos[0], "MDFeConsNaoEnc", "3.00");
  const std::string Pedido = ConteudoSemCaixa(Pedidos[0].Corpo, "mdfeDadosMsg").value_or("");
  EXPECT_NE(Pedido.find("<CNPJ>11222333000181</CNPJ>"), std::string::npos) << Pedido;
  EXPECT_EQ(ValidaMDFe(Pedido, "consMDFeNaoEnc_v3.00.xsd"), "") << Pedido;

  // A second query starts from an empty list.
  Autoridade->Responde("POST", CaminhoNaoEnc, AcaoNaoEnc,
                       Envelope("mdfeConsNaoEncResult", "MDFeConsNaoEnc", Resposta));
  // The same service object is reused. Two entries after the second run show that the list was
  // cleared first; appending would give four.
  ASSERT_TRUE(Consulta.Executa());
  EXPECT_EQ(Consulta.InfMDFe.Quantidade(), 2u);
}

// The generic service sends XML supplied by the caller to an address and action supplied by the
// caller, without the service table.
TEST_F(MDFeWebServices, EnvioGenerico) {
  const std::string Acao = "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsulta/mdfeConsultaMDF";
  const struct {
    const char* Nome;
    std::string Xml;
    std::string Versao;
  } Casos[] = {
      {"com versao",
       "<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
       "versao=\"3.00\"><tpAmb>2"
       "</tpAmb><xServ>CONSULTAR</"
       "xServ><chMDFe>35240511222333000181580010000012341123456780"
       "</chMDFe></consSitMDFe>",
       "3.00"},
      {"sem versao", "<pedido><valor>1</valor></pedido>", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Autoridade->Responde("POST", "/generico", Acao,
                         Envelope("mdfeConsultaMDFResult", "MDFeConsulta", "<retorno/>"));
    TMDFeEnvioWebService& Envio = Componente->WebServices().EnvioWebService;
    Envio.XmlEnvio = C.Xml;
    Envio.UrlEnvio = Autoridade->Url("/generico");
    Envio.SoapActionEnvio = Acao;
    Estados.clear();

    ASSERT_TRUE(Envio.Executa());
    // The version is taken from the XML itself: the first case yields 3.00 from its versao
    // attribute, the second has none and yields an empty string, which then also appears as an
    // empty versaoDados.
    EXPECT_EQ(Envio.Versao, C.Versao);
    // Here the answer is the result element with its wrapper, not just its content, unlike the
    // services that parse a known answer.
    EXPECT_EQ(Envio.Resposta,
              "<mdfeConsultaMDFResult "
              "xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/"
              "MDFeConsulta\"><retorno/></mdfeConsultaMDFResult>");
    EXPECT_EQ(Estados, (std::vector<int>{9, 0}));
    const std::vector<TRequisicaoRecebida> Pedidos = Recebidas("/generico");
    ASSERT_FALSE(Pedidos.empty());
    // The server still holds the first case's request during the second, so only the last one
    // belongs to the current case.
    const TRequisicaoRecebida& R = Pedidos.back();
    EXPECT_EQ(R.SoapAction, Acao);
    // The header's namespace is the full action, method name included, whereas the fixed services
    // use the service address without it. That is why ConfereEnvelope is not used here.
    EXPECT_NE(R.Corpo.find("<mdfeCabecMsg xmlns=\"" + Acao + "\"><cUF>43</cUF><versaoDados>" +
                           C.Versao + "</versaoDados></mdfeCabecMsg>"),
              std::string::npos)
        << R.Corpo;
    // The caller's XML must arrive unchanged.
    EXPECT_EQ(ConteudoSemCaixa(R.Corpo, "mdfeDadosMsg").value_or(""), C.Xml);
  }
}

// Uses ConsultaRecibo, which asks once about a receipt number the caller already has. No manifest
// is loaded, so the protocol is read from the answer alone.
TEST_F(MDFeWebServices, ReciboConsultadoUmaVez) {
  const std::string Chave = "35240511222333000181580010000012341123456780";
  const std::string Resposta =
      "<retConsReciMDFe versao=\"3.00\" "
      "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
      "<tpAmb>2</tpAmb><verAplic>RS20240710</verAplic><nRec>431000012345678</"
      "nRec>"
      "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>43</cUF>"
      "<protMDFe versao=\"3.00\"><infProt "
      "Id=\"MDFe943240000012345\"><tpAmb>2</tpAmb>"
      "<verAplic>RS20240710</verAplic><chMDFe>" +
      Chave +
      "</chMDFe><dhRecbto>2024-06-02T12:00:00-03:00</"
      "dhRecbto><nProt>943240000012345</nProt>"
      "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
      "<xMotivo>Autorizado o uso do "
      "MDF-e</xMotivo></infProt></protMDFe></retConsReciMDFe>";
  ASSERT_EQ(ValidaMDFe(Resposta, "retConsReciMDFe_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoRetRecepcao, AcaoRetRecepcao,
                       Envelope("mdfeRetRecepcaoResult", "MDFeRetRecepcao", Resposta));
  TMDFeRecibo& Recibo = Componente->WebServices().ConsultaRecibo;
  Recibo.Recibo = "431000012345678";

  ASSERT_TRUE(Recibo.Executa());
  EXPECT_EQ(Recibo.cStat, 104);
  EXPECT_EQ(Recibo.Msg, "Lote processado");
  ASSERT_EQ(Recibo.RetConsReciDFe->ProtDFe.Quantidade(), 1u);
  EXPECT_EQ(Recibo.RetConsReciDFe->ProtDFe.LeItem(0).chDFe, Chave);
  EXPECT_EQ(Recibo.RetConsReciDFe->ProtDFe.LeItem(0).nProt, "943240000012345");
  EXPECT_EQ(Estados, (std::vector<int>{5, 0}));
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "Versão Layout: 3.00 \r\nAmbiente: 2 \r\nVersão "
                      "Aplicativo: RS20240710 "
                      "\r\nRecibo: 431000012345678 \r\nStatus Código: 104 "
                      "\r\nStatus Descrição: "
                      "Lote processado \r\nUF: RS \r\n"),
            Log.end());

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoRetRecepcao);
  // A single request shows that this service does not repeat the query the way RetRecepcao does.
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoRetRecepcao);
  ConfereEnvelope(Pedidos[0], "MDFeRetRecepcao", "3.00");
  const std::string Pedido = ConteudoSemCaixa(Pedidos[0].Corpo, "mdfeDadosMsg").value_or("");
  EXPECT_NE(Pedido.find("<nRec>431000012345678</nRec>"), std::string::npos) << Pedido;
  EXPECT_EQ(ValidaMDFe(Pedido, "consReciMDFe_v3.00.xsd"), "") << Pedido;
}

// Two queries against the distribution service: the first returns three compressed documents to be
// saved, the second returns none.
TEST_F(MDFeWebServices, DistribuicaoSalvaOsDocumentos) {
  const std::string Chave = "35240511222333000181580010000012341123456780";
  const std::string IdEvento = "ID110111" + Chave + "01";
  const std::string Resposta =
      "<retDistDFeInt versao=\"1.00\" "
      "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
      "<tpAmb>2</tpAmb><verAplic>1.0.0</verAplic><cStat>137</cStat>"
      "<xMotivo>Documento(s) "
      "localizado(s)</xMotivo><dhResp>2024-06-03T12:30:00</dhResp>"
      "<ultNSU>000000000000003</ultNSU><maxNSU>000000000000003</"
      "maxNSU><loteDistDFeInt>" +
      DocZip("000000000000001", "procMDFe_v3.00.xsd", ManifestoProcessado("MDFe" + Chave)) +
      DocZip("000000000000002", "procEventoMDFe_v3.00.xsd", EventoProcessado(IdEvento, Chave)) +
      DocZip("000000000000003", "procMDFe_v3.00.xsd",
             ManifestoProcessado("MDFe../../../../../../tmp/kv_fora_da_pasta")) +
      "</loteDistDFeInt></retDistDFeInt>";
  ASSERT_EQ(ValidaMDFe(Resposta, "retDistDFeInt_v1.00.xsd"), "");
  const std::string Vazia =
      "<retDistDFeInt versao=\"1.00\" "
      "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
      "<tpAmb>2</tpAmb><verAplic>1.0.0</verAplic><cStat>138</cStat>"
      "<xMotivo>Nenhum documento "
      "localizado</xMotivo><dhResp>2024-06-03T12:30:00</dhResp>"
      "<ultNSU>000000000000003</ultNSU><maxNSU>000000000000003</maxNSU></"
      "retDistDFeInt>";
  ASSERT_EQ(ValidaMDFe(Vazia, "retDistDFeInt_v1.00.xsd"), "");
  // Answers for the same path and action are consumed in the order registered: the full one goes
  // to the first query, the empty one to the second.
  Autoridade->Responde("POST", CaminhoDist, AcaoDist,
                       Envelope("mdfeDistDFeInteresseResult", "MDFeDistribuicaoDFe", Resposta));
  Autoridade->Responde("POST", CaminhoDist, AcaoDist,
                       Envelope("mdfeDistDFeInteresseResult", "MDFeDistribuicaoDFe", Vazia));
  TConfiguracoesMDFe& C = Componente->Configuracoes();
  // Downloads go to their own subfolder, so the file count below sees nothing but what this
  // service wrote.
  C.Arquivos().DownloadDFe.PathDownload = (FPasta / "down").string();
  TDistribuicaoDFe& Distribuicao = Componente->WebServices().DistribuicaoDFe;
  Distribuicao.CNPJCPF = "11222333000181";
  Distribuicao.ultNSU = "000000000000000";

  ASSERT_TRUE(Distribuicao.Executa());
  EXPECT_EQ(Distribuicao.Msg, "Documento(s) localizado(s)");
  // File names come from the key or event Id inside each document. SomenteDigitos drops the ID
  // prefix, so the event is saved as 110111 + key + 01-procEventoMDFe.xml. This list holds bare
  // names, while NomeArq of a document holds the full path.
  EXPECT_EQ(Distribuicao.ArquivosSalvos,
            (std::vector<std::string>{Chave + "-mdfe.xml",
                                      SomenteDigitos(IdEvento) + "-procEventoMDFe.xml"}));
  ASSERT_EQ(Distribuicao.RetDistDFeInt->docZip.Quantidade(), 3u);
  // The third document's Id contains path separators instead of a key. It stays in the parsed
  // list, so the count is 3, but has no file name and nothing is written for it.
  EXPECT_EQ(Distribuicao.RetDistDFeInt->docZip.LeItem(2).NomeArq, "");
  // This name hides the type Manifesto, and the counter further down hides the helper Arquivos,
  // for the rest of the test.
  const fs::path Manifesto = FPasta / "down" / (Chave + "-mdfe.xml");
  const fs::path Evento = FPasta / "down" / (SomenteDigitos(IdEvento) + "-procEventoMDFe.xml");
  EXPECT_EQ(Distribuicao.RetDistDFeInt->docZip.LeItem(0).NomeArq, Manifesto.string());
  ASSERT_TRUE(fs::exists(Manifesto));
  ASSERT_TRUE(fs::exists(Evento));
  std::ifstream Arquivo(Manifesto);
  const std::string Gravado((std::istreambuf_iterator<char>(Arquivo)), {});
  EXPECT_NE(Gravado.find("<nProt>935240000012345</nProt>"), std::string::npos) << Gravado;
  EXPECT_FALSE(fs::exists("/tmp/kv_fora_da_pasta-mdfe.xml"));
  // Counts regular files only, at any depth, by adding the boolean result; subfolders add 0.
  size_t Arquivos = 0;
  for (const auto& E : fs::recursive_directory_iterator(FPasta / "down"))
    Arquivos += E.is_regular_file();
  EXPECT_EQ(Arquivos, 2u);
  EXPECT_EQ(Estados, (std::vector<int>{8, 0}));

  // The two fields select the kind of query: with ultNSU set the request asks for what follows it
  // in distNSU, and with ultNSU empty and NSU set it asks for that one document in consNSU.
  Distribuicao.ultNSU.clear();
  Distribuicao.NSU = "000000000000002";
  ASSERT_TRUE(Distribuicao.Executa());
  // The list of saved files is per call; names from the first query must not remain after one that
  // returned nothing.
  EXPECT_TRUE(Distribuicao.ArquivosSalvos.empty());

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoDist);
  ASSERT_EQ(Pedidos.size(), 2u);
  for (const TRequisicaoRecebida& R : Pedidos) {
    EXPECT_EQ(R.SoapAction, AcaoDist);
    // The distribution service has its own layout version, 1.00, while the others here use 3.00.
    ConfereEnvelope(R, "MDFeDistribuicaoDFe", "1.00");
    const std::string Pedido = ConteudoSemCaixa(R.Corpo, "mdfeDadosMsg").value_or("");
    EXPECT_EQ(ValidaMDFe(Pedido, "distDFeInt_v1.00.xsd"), "") << Pedido;
  }
  EXPECT_NE(Pedidos[0].Corpo.find("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"),
            std::string::npos);
  EXPECT_NE(Pedidos[1].Corpo.find("<consNSU><NSU>000000000000002</NSU></consNSU>"),
            std::string::npos);
}

// Reads addresses and versions without giving the component a service table of its own. Different
// states resolve to the SVRS addresses, with the environment choosing between the homologation and
// production hosts.
TEST(TabelaServicosMDFe, TodosOsEstadosPeloSVRS) {
  const struct {
    const char* UF;
    TdfTipoAmbiente Ambiente;
    TServicoMDFe Servico;
    const char* Url;
    double Versao;
  } Casos[] = {
      {"SP", taHomologacao, smStatusServico,
       "https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeStatusServico/"
       "MDFeStatusServico.asmx",
       3},
      {"AC", taProducao, smRecepcaoSinc,
       "https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx", 3},
      {"TO", taProducao, smEvento,
       "https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcaoEvento/"
       "MDFeRecepcaoEvento.asmx",
       3},
      {"RS", taHomologacao, smDistDFe,
       "https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeDistribuicaoDFe/"
       "MDFeDistribuicaoDFe.asmx",
       1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + ConverteServicoMDFeEmTexto(C.Servico));
    TVEZuMDFe Componente;
    TConfiguracoesMDFe& Config = Componente.Configuracoes();
    Config.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_MDFE);
    Config.WebServices().AtribuiUF(C.UF);
    Config.WebServices().Ambiente = C.Ambiente;
    double Versao = 0;
    // The call returns the address and fills Versao through its reference argument; starting at 0
    // makes sure the value compared below was really set.
    EXPECT_EQ(Componente.LeServicoDaConfiguracao(C.Servico, Versao), C.Url);
    EXPECT_DOUBLE_EQ(Versao, C.Versao);
  }
}

// Fixes how result codes are grouped. In these cases a confirmed code also counts as processed,
// 110, 301 and 302 are processed without being confirmed, and cancelled codes belong to neither
// group. 135 falls in no group at all.
TEST(VEZuMDFe, TestesDeStatus) {
  const struct {
    int cStat;
    bool Confirmado, Processado, Cancelado;
  } Casos[] = {
      {100, true, true, false},  {150, true, true, false},  {110, false, true, false},
      {301, false, true, false}, {302, false, true, false}, {101, false, false, true},
      {151, false, false, true}, {155, false, false, true}, {135, false, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cStat);
    EXPECT_EQ(TVEZuMDFe::VerificaStatusConfirmado(C.cStat), C.Confirmado);
    EXPECT_EQ(TVEZuMDFe::VerificaStatusProcessado(C.cStat), C.Processado);
    EXPECT_EQ(TVEZuMDFe::VerificaStatusCancelado(C.cStat), C.Cancelado);
  }
}

// Without an e-mail component the call must fail with a clear message, and the status must still
// go to 6 and back to 0.
TEST(VEZuMDFe, EmailSemComponenteDeEmail) {
  TVEZuMDFe Componente;
  std::vector<int> Estados;
  Componente.OnStatusChange = [&] { Estados.push_back(Componente.Status()); };
  try {
    Componente.EnviaEmail("cliente@exemplo.com", "MDF-e");
    // Reached only if nothing was thrown, which must count as a failure; without it the test would
    // pass this point silently.
    ADD_FAILURE() << "sent";
  } catch (const EVEZuDFeException& E) {
    EXPECT_STREQ(E.what(), "Componente VEZuMail não associado");
  }
  EXPECT_EQ(Estados, (std::vector<int>{6, 0}));
}

// The transport mode is recognised from the tag inside infModal, and the schema file name follows
// from it. Text without that group gives schErro.
TEST(VEZuMDFe, EsquemasDoModalEDoServico) {
  const struct {
    const char* Xml;
    TSchemaMDFe Schema;
  } Casos[] = {
      {"<MDFe><infModal "
       "versaoModal=\"3.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal></MDFe>",
       schmdfeModalRodoviario},
      {"<infModal><aereo><nac>1</nac></aereo></infModal>", schmdfeModalAereo},
      // The road tag after the group does not count.
      {"<infModal><aquav><irin>1</irin></aquav></infModal><rodo>", schmdfeModalAquaviario},
      {"<infModal><ferrov><xPref>A</xPref></ferrov></infModal>", schmdfeModalFerroviario},
      {"<MDFe></MDFe>", schErro},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Xml);
    EXPECT_EQ(TVEZuMDFe::IdentificaSchemaModal(C.Xml), C.Schema);
  }
  TVEZuMDFe Componente;
  Componente.Configuracoes().Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_MDFE);
  const std::string Pasta = std::string(KV_ESQUEMAS_MDFE) + "/";
  EXPECT_EQ(Componente.MontaArquivoSchemaModal(Casos[0].Xml, 3),
            Pasta + "mdfeModalRodoviario_v3.00.xsd");
  // A version of 0 gives no file name, rather than one built from a version that does not exist.
  EXPECT_EQ(Componente.MontaArquivoSchemaModal(Casos[0].Xml, 0), "");
  EXPECT_EQ(Componente.MontaArquivoSchemaServico(smRecepcao, 3), Pasta + "mdfe_v3.00.xsd");
  // Version 3 is asked for but the 1.00 file comes back: the distribution schema does not follow
  // the manifest's version.
  EXPECT_EQ(Componente.MontaArquivoSchemaServico(smDistDFe, 3), Pasta + "distDFeInt_v1.00.xsd");
}

// The full asynchronous path: the lot is sent, the receipt it yields is queried until processing
// ends, and the protocol is joined to the manifest, which is saved.
TEST_F(MDFeWebServices, LoteAssincronoAteOProtocolo) {
  Manifesto& Item = Assinado(1234);
  // Removes a copy that signing may have saved under the same name, so the file read at the end
  // can only come from the transmission.
  fs::remove(Item.CalculaNomeArquivoCompleto("", ""));
  const std::string Recebido = LeFixtureMDFe("retEnviMDFe.xml");
  const std::string Processando = RetornoRecibo(105, "Lote em processamento");
  const std::string Processado = RetornoRecibo(104, "Lote processado", Autorizado(Item));
  ASSERT_EQ(ValidaMDFe(Recebido, "retEnviMDFe_v3.00.xsd"), "");
  ASSERT_EQ(ValidaMDFe(Processando, "retConsReciMDFe_v3.00.xsd"), "");
  ASSERT_EQ(ValidaMDFe(Processado, "retConsReciMDFe_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoRecepcao, AcaoRecepcao,
                       Envelope("mdfeRecepcaoLoteResult", "MDFeRecepcao", Recebido));
  // Two answers of 105 and one of 104 make three queries, with a wait after each of the first two.
  for (const std::string* R : {&Processando, &Processando, &Processado})
    Autoridade->Responde("POST", CaminhoRetRecepcao, AcaoRetRecepcao,
                         Envelope("mdfeRetRecepcaoResult", "MDFeRetRecepcao", *R));
  std::vector<uint32_t> Esperas;
  TWebServices& Servicos = Componente->WebServices();
  // Replaces the real wait with a recorder, so the test runs at once and can check the durations
  // asked for.
  Servicos.RetRecepcao.Aguarda = [&](uint32_t Ms) { Esperas.push_back(Ms); };

  ASSERT_TRUE(Servicos.EnviaLoteMDFe(77, false));
  EXPECT_EQ(Servicos.Recepcao.Recibo, "351000000123456");
  EXPECT_EQ(Esperas, (std::vector<uint32_t>{1000, 1000}));
  EXPECT_EQ(Estados, (std::vector<int>{2, 0, 3, 0}));
  EXPECT_EQ(Servicos.RetRecepcao.Protocolo, "935240000011234");
  EXPECT_EQ(Servicos.RetRecepcao.ChaveMDFe, Item.LeNumeroId());
  EXPECT_EQ(Item.MDFe.procMDFe.cStat, 100);
  EXPECT_EQ(Item.MDFe.procMDFe.nProt, "935240000011234");
  // The manifest held in memory becomes the processed document, with declaration and protocol
  // around the signed XML, and the file must hold exactly this text.
  EXPECT_TRUE(Item.XmlOriginal.starts_with(std::string(DeclaracaoXmlUtf8) + "<mdfeProc"));
  EXPECT_EQ(ValidaMDFe(Item.XmlOriginal, "procMDFe_v3.00.xsd"), "");
  const std::string Arquivo = Item.CalculaNomeArquivoCompleto("", "");
  EXPECT_TRUE(Arquivo.ends_with("/" + Item.LeNumeroId() + "-mdfe.xml"));
  EXPECT_EQ(Item.NomeArquivo, Arquivo);
  EXPECT_EQ(LeArquivo(Arquivo), Item.XmlOriginal);

  const std::vector<TRequisicaoRecebida> Lote = Recebidas(CaminhoRecepcao);
  ASSERT_EQ(Lote.size(), 1u);
  EXPECT_EQ(Lote[0].SoapAction, AcaoRecepcao);
  ConfereEnvelope(Lote[0], "MDFeRecepcao", "3.00");
  const std::string Envio = Mensagens(CaminhoRecepcao)[0];
  EXPECT_TRUE(
      Envio.starts_with("<enviMDFe " + Namespace + " versao=\"3.00\"><idLote>77</idLote><MDFe"))
      << Envio;
  EXPECT_EQ(ValidaMDFe(Envio, "enviMDFe_v3.00.xsd"), "");
  const std::vector<std::string> Pedidos = Mensagens(CaminhoRetRecepcao);
  ASSERT_EQ(Pedidos.size(), 3u);
  for (const std::string& Pedido : Pedidos) {
    EXPECT_TRUE(Contem(Pedido, "<nRec>351000000123456</nRec>")) << Pedido;
    EXPECT_EQ(ValidaMDFe(Pedido, "consReciMDFe_v3.00.xsd"), "");
  }
}

// A lot that never finishes: the queries must stop after the configured attempts and report the
// server's last reason. One registered answer serves every query here.
TEST_F(MDFeWebServices, LoteSempreEmProcessamento) {
  Assinado(1234);
  Autoridade->Responde(
      "POST", CaminhoRecepcao, AcaoRecepcao,
      Envelope("mdfeRecepcaoLoteResult", "MDFeRecepcao", LeFixtureMDFe("retEnviMDFe.xml")));
  Autoridade->Responde("POST", CaminhoRetRecepcao, AcaoRetRecepcao,
                       Envelope("mdfeRetRecepcaoResult", "MDFeRetRecepcao",
                                RetornoRecibo(105, "Lote em processamento")));
  TWebServicesConf& W = Componente->Configuracoes().WebServices();
  W.AtribuiTentativas(3);
  // An interval of 500 is requested but waits of 1000 are expected below, so one second acts as
  // the lower limit.
  W.AtribuiIntervaloTentativas(500);
  // This wait comes once, before the first query, which explains the leading 2500 in the list.
  W.AguardarConsultaRet = 2500;
  std::vector<uint32_t> Esperas;
  TWebServices& Servicos = Componente->WebServices();
  Servicos.RetRecepcao.Aguarda = [&](uint32_t Ms) { Esperas.push_back(Ms); };

  std::string Erro;
  try {
    Servicos.TransmiteLote("78", false);
  } catch (const EVEZuDFeException& E) {
    Erro = E.what();
  }
  EXPECT_EQ(Erro, "Lote em processamento");
  // Three attempts mean three repeats after the first query, so four requests, with three waits of
  // 1000 between them.
  EXPECT_EQ(Recebidas(CaminhoRetRecepcao).size(), 4u);
  EXPECT_EQ(Esperas, (std::vector<uint32_t>{2500, 1000, 1000, 1000}));
  EXPECT_EQ(Estados, (std::vector<int>{2, 0, 3, 0}));
  EXPECT_EQ(Servicos.RetRecepcao.cStat, 105);
}

// One lot with two outcomes: the call succeeds, yet each manifest keeps its own result.
TEST_F(MDFeWebServices, LoteDeDoisComUmDenegado) {
  Manifesto& Primeiro = Assinado(1234);
  Manifesto& Segundo = Assinado(1235);
  const std::string Processado =
      RetornoRecibo(104, "Lote processado",
                    Autorizado(Primeiro) + Protocolo(Segundo, 110, "Uso Denegado",
                                                     Segundo.MDFe.Signature.DigestValue));
  // The official schemas hold one manifest in a lot and one protocol in its
  // answer; the lot of two and its answer are checked one protocol at a time.
  EXPECT_EQ(ValidaMDFe(RetornoRecibo(104, "Lote processado", Autorizado(Primeiro)),
                       "retConsReciMDFe_v3.00.xsd"),
            "");
  Autoridade->Responde(
      "POST", CaminhoRecepcao, AcaoRecepcao,
      Envelope("mdfeRecepcaoLoteResult", "MDFeRecepcao", LeFixtureMDFe("retEnviMDFe.xml")));
  Autoridade->Responde("POST", CaminhoRetRecepcao, AcaoRetRecepcao,
                       Envelope("mdfeRetRecepcaoResult", "MDFeRetRecepcao", Processado));
  TWebServices& Servicos = Componente->WebServices();
  Servicos.RetRecepcao.Aguarda = [](uint32_t) {};

  ASSERT_TRUE(Servicos.TransmiteLote("79", false));
  // Only the unconfirmed manifest is listed, as number, code and reason: 1235, 110 and Uso
  // Denegado. A denial therefore does not raise an exception, and callers have to look at Msg or
  // at each manifest.
  EXPECT_EQ(Servicos.RetRecepcao.Msg,
            "Manifesto(s) não confirmado(s):\r\n1235->110-Uso Denegado\r\n");
  EXPECT_TRUE(Primeiro.VerificaAutorizacaoMDFe());
  EXPECT_EQ(Segundo.MDFe.procMDFe.cStat, 110);
  EXPECT_TRUE(Contem(Primeiro.XmlOriginal, "<mdfeProc"));
  // The denied manifest receives the protocol's data but its XML is not turned into a processed
  // document.
  EXPECT_FALSE(Contem(Segundo.XmlOriginal, "<mdfeProc"));
  const std::string Envio = Mensagens(CaminhoRecepcao)[0];
  EXPECT_TRUE(Contem(Envio, "<idLote>79</idLote><MDFe"));
  EXPECT_TRUE(Contem(Envio, "</MDFe><MDFe"));
}

// The synchronous service answers with the protocol itself, so there is no receipt and no second
// request.
TEST_F(MDFeWebServices, EnvioSincronoDeUmManifesto) {
  Manifesto& Item = Assinado(1234);
  const std::string Resposta = "<retMDFe versao=\"3.00\" " + Namespace +
                               "><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SVRS202406</verAplic>"
                               "<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>" +
                               Autorizado(Item) + "</retMDFe>";
  ASSERT_EQ(ValidaMDFe(Resposta, "retMDFe_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoRecepcaoSinc, AcaoRecepcaoSinc,
                       Envelope("mdfeRecepcaoResult", "MDFeRecepcaoSinc", Resposta));
  TWebServices& Servicos = Componente->WebServices();

  ASSERT_TRUE(Servicos.TransmiteLote("80", true));
  EXPECT_EQ(Servicos.Recepcao.cStat, 100);
  EXPECT_EQ(Servicos.Recepcao.Protocolo, "935240000011234");
  EXPECT_EQ(Estados, (std::vector<int>{2, 0}));
  EXPECT_TRUE(Recebidas(CaminhoRetRecepcao).empty());
  EXPECT_EQ(ValidaMDFe(Item.XmlOriginal, "procMDFe_v3.00.xsd"), "");
  EXPECT_EQ(LeArquivo(Item.CalculaNomeArquivoCompleto("", "")), Item.XmlOriginal);

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoRecepcaoSinc);
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoRecepcaoSinc);
  ConfereEnvelope(Pedidos[0], "MDFeRecepcaoSinc", "3.00");
  // This message is not plain XML: it is the manifest compressed and then encoded in Base64,
  // without the enviMDFe wrapper of the lot service. It must be unpacked before it can be compared
  // with the schema.
  const auto Compactado = DecodificaBase64(Mensagens(CaminhoRecepcaoSinc)[0]);
  ASSERT_TRUE(Compactado.has_value());
  const std::string Corpo = Descompacta(*Compactado, 10'000'000);
  EXPECT_TRUE(Corpo.starts_with("<MDFe")) << Corpo;
  EXPECT_EQ(ValidaMDFe(Corpo, "mdfe_v3.00.xsd"), "");
}

// Limits and settings are checked before anything goes out, so in these cases the server must have
// seen no request.
TEST_F(MDFeWebServices, EnvioRecusadoAntesDaRequisicao) {
  const struct {
    const char* Nome;
    int Manifestos;
    bool Sincrono;
    bool OutroAmbiente;
    size_t Complemento;
    const char* Erro;
  } Casos[] = {
      {"dois no síncrono", 2, true, false, 0,
       "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: 2"},
      {"acima de 1024 KB", 1, false, false, 1100000,
       "Tamanho do XML de Dados superior a 1024 Kbytes. Tamanho atual: "},
      {"outro ambiente", 1, false, true, 0,
       "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
       "(Configuracoes.WebServices.Ambiente)"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TManifestos& Lista = Componente->Manifestos();
    // The list is shared by the cases; without clearing it the previous case's manifests would
    // count towards the limit of one.
    Lista.Limpa();
    for (int N = 0; N < C.Manifestos; ++N) {
      // Manifests are added unsigned here, since preparing them is part of what TransmiteLote
      // does.
      Manifesto& Item = Lista.AdicionaManifesto();
      Rodoviario(Item.MDFe);
      Item.MDFe.ide.nMDF = 1234 + N;
      Item.MDFe.infAdic.infCpl = std::string(C.Complemento, 'A');
      if (C.OutroAmbiente) Item.MDFe.ide.tpAmb = taProducao;
    }
    Estados.clear();

    std::string Erro;
    try {
      Componente->WebServices().TransmiteLote("81", C.Sincrono);
    } catch (const EVEZuDFeException& E) {
      Erro = E.what();
    }
    EXPECT_TRUE(Contem(Erro, C.Erro)) << Erro;
    EXPECT_TRUE(Autoridade->Recebidas().empty());
    EXPECT_EQ(Componente->Status(), stMDFeIdle);
    // The environment is compared before the status changes and before the XML is written, so
    // neither leaves a trace in this case.
    if (C.OutroAmbiente) {
      EXPECT_TRUE(Estados.empty());
      EXPECT_TRUE(Lista.PegaItem(0).XmlOriginal.empty());
    }
  }
}

// A protocol whose digest is not the manifest's refers to other content. It must raise an error
// and must not be joined or saved, even though its code is 100.
TEST_F(MDFeWebServices, DigestDiferenteNaoGravaOManifesto) {
  Manifesto& Item = Assinado(1234);
  const std::string Arquivo = Item.CalculaNomeArquivoCompleto("", "");
  // The file is deleted first, so its absence at the end shows that the failed transmission did
  // not write it.
  fs::remove(Arquivo);
  Autoridade->Responde(
      "POST", CaminhoRecepcao, AcaoRecepcao,
      Envelope("mdfeRecepcaoLoteResult", "MDFeRecepcao", LeFixtureMDFe("retEnviMDFe.xml")));
  Autoridade->Responde("POST", CaminhoRetRecepcao, AcaoRetRecepcao,
                       Envelope("mdfeRetRecepcaoResult", "MDFeRetRecepcao",
                                RetornoRecibo(104, "Lote processado",
                                              Protocolo(Item, 100, "Autorizado o uso do MDF-e",
                                                        "AAAAAAAAAAAAAAAAAAAAAAAAAAA="))));
  Componente->WebServices().RetRecepcao.Aguarda = [](uint32_t) {};

  std::string Erro;
  try {
    Componente->WebServices().TransmiteLote("82", false);
  } catch (const EVEZuDFeException& E) {
    Erro = E.what();
  }
  EXPECT_TRUE(Contem(Erro, "DigestValue do documento " + Item.LeNumeroId() + " não confere."))
      << Erro;
  EXPECT_FALSE(fs::exists(Arquivo));
  EXPECT_TRUE(Arquivos(FPasta / "docs", "-mdfe.xml").empty());
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
}

// Queries a manifest by key when the answer holds both its authorisation and a later cancellation
// event. The event decides the protocol and message reported, and both the query's result and the
// event are saved.
TEST_F(MDFeWebServices, SituacaoComEventoDeCancelamento) {
  Manifesto& Item = Assinado(1234);
  const std::string Chave = Item.LeNumeroId();
  const std::string Evento =
      ProcEventoMDFe(EventoAssinado(evCancelamento, Chave),
                     RespostaEvento("retEventoMDFe-encerramento.xml", Chave, "110111"));
  ASSERT_EQ(ValidaMDFe(Evento, "procEventoMDFe_v3.00.xsd"), "");
  const std::string Inicio = "<retConsSitMDFe versao=\"3.00\" " + Namespace +
                             "><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><cStat>101</cStat>"
                             "<xMotivo>Cancelamento de MDF-e homologado</xMotivo><cUF>35</cUF>" +
                             Autorizado(Item);
  // The authority's answer carries the event's two elements in
  // procEventoMDFe, where the official schema accepts one: the answer is
  // checked without it and the event on its own.
  ASSERT_EQ(ValidaMDFe(Inicio + "</retConsSitMDFe>", "retConsSitMDFe_v3.00.xsd"), "");
  const std::string Resposta = Inicio + Evento + "</retConsSitMDFe>";
  Autoridade->Responde("POST", CaminhoConsulta, AcaoConsulta,
                       Envelope("mdfeConsultaMDFResult", "MDFeConsulta", Resposta));
  TMDFeConsulta& Consulta = Componente->WebServices().Consulta;
  // The key is given in its spaced display form, and the request must still pass the schema, so
  // the spaces are removed on the way.
  Consulta.AtribuiChave(FormataChaveAcessoEspacada(Chave));
  Consulta.SalvarEventos = true;

  ASSERT_TRUE(Consulta.Executa());
  EXPECT_EQ(Consulta.cStat, 101);
  // This number and the message after it come from the event's answer, not from the authorisation,
  // whose protocol would be 935240000011234.
  EXPECT_EQ(Consulta.Protocolo, "935240000054321");
  EXPECT_EQ(Consulta.Msg, "Evento registrado e vinculado a MDF-e");
  EXPECT_EQ(Estados, (std::vector<int>{4, 0}));
  // The loaded manifest takes the cancelled code from the query, but without a protocol number and
  // without its XML becoming a processed document.
  EXPECT_EQ(Item.MDFe.procMDFe.cStat, 101);
  EXPECT_EQ(Item.MDFe.procMDFe.nProt, "");
  EXPECT_FALSE(Contem(Item.XmlOriginal, "<mdfeProc"));
  const std::vector<fs::path> Retorno = Arquivos(FPasta / "docs", Chave + "-MDFeDFe.xml");
  ASSERT_EQ(Retorno.size(), 1u);
  EXPECT_TRUE(Contem(LeArquivo(Retorno[0]), "<MDFeDFe><procMDFe versao=\"3.00\">"));
  const std::vector<fs::path> Eventos = Arquivos(FPasta / "docs", "-procEventoMDFe.xml");
  ASSERT_EQ(Eventos.size(), 1u);
  EXPECT_EQ(Eventos[0].filename().string(), "110111" + Chave + "01-procEventoMDFe.xml");
  EXPECT_EQ(ValidaMDFe(LeArquivo(Eventos[0]), "procEventoMDFe_v3.00.xsd"), "");

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoConsulta);
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoConsulta);
  // The header carries 35, the state of the key being queried, and not the configured RS; the
  // envelope helper looks for 43, so the fields are checked directly.
  EXPECT_TRUE(Contem(Pedidos[0].Corpo, "<cUF>35</cUF><versaoDados>3.00</versaoDados>"));
  EXPECT_EQ(ValidaMDFe(Mensagens(CaminhoConsulta)[0], "consSitMDFe_v3.00.xsd"), "");
}

// Sends single events of three types and checks what the component fills in before sending: key,
// taxpayer, sequence number and, for a cancellation, the protocol.
TEST_F(MDFeWebServices, EventosRegistrados) {
  const struct {
    const char* Nome;
    TdfTpEvento Tipo;
    const char* Codigo;
    const char* Fixture;
    bool ChaveVazia;
    const char* Detalhe;
  } Casos[] = {
      {"cancelamento sem protocolo", evCancelamento, "110111", "retEventoMDFe-encerramento.xml",
       false, "<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>935240000011234</nProt>"},
      {"encerramento com chave de pontuação", evEncerramento, "110112",
       "retEventoMDFe-encerramento.xml", true,
       "<evEncMDFe><descEvento>Encerramento</descEvento><nProt>935240000099999</nProt>"},
      {"inclusão de condutor", evInclusaoCondutor, "110114", "retEventoMDFe-condutor.xml", false,
       "<condutor><xNome>Joao Motorista</xNome>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Componente->Manifestos().Limpa();
    Manifesto& Item = Assinado(1234);
    const std::string Chave = Item.LeNumeroId();
    const std::string Situacao = "<retConsSitMDFe versao=\"3.00\" " + Namespace +
                                 "><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic>"
                                 "<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>"
                                 "<cUF>35</cUF>" +
                                 Autorizado(Item) + "</retConsSitMDFe>";
    ASSERT_EQ(ValidaMDFe(Situacao, "retConsSitMDFe_v3.00.xsd"), "");
    const std::string Resposta = RespostaEvento(C.Fixture, Chave, C.Codigo);
    ASSERT_EQ(ValidaMDFe(Resposta, "retEventoMDFe_v3.00.xsd"), "");
    // A cancellation without a protocol makes the component query the manifest first and use the
    // number found, 935240000011234. The closing event brings its own number, and the driver event
    // also goes out without a query.
    const bool Consultou = C.Tipo == evCancelamento;
    if (Consultou)
      Autoridade->Responde("POST", CaminhoConsulta, AcaoConsulta,
                           Envelope("mdfeConsultaMDFResult", "MDFeConsulta", Situacao));
    // Requests from earlier cases are still recorded, so these counts serve as the baseline for
    // the checks after the call.
    const size_t Consultas = Recebidas(CaminhoConsulta).size();
    const size_t Envios = Recebidas(CaminhoEvento).size();
    Autoridade->Responde("POST", CaminhoEvento, AcaoEvento,
                         Envelope("mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento", Resposta));
    TEventoMDFe& Lote = Componente->EventoMDFe();
    Lote.Evento.Limpa();
    TInfEvento& Evento = Lote.Evento.CriaItem().InfEvento;
    // The punctuation holds no digit, so the key counts as empty and is taken from the loaded
    // manifest, which the check after the call confirms.
    Evento.chMDFe = C.ChaveVazia ? " . - / " : Chave;
    Evento.dhEvento = EncodeDate(2024, 6, 3) + 0.5;
    Evento.tpEvento = C.Tipo;
    // The same details are filled for all three types; each event writes only those its type uses,
    // which the schema check of the request confirms.
    Evento.detEvento.xJust = "Cancelamento por erro de digitacao";
    Evento.detEvento.nProt = C.Tipo == evEncerramento ? "935240000099999" : "";
    Evento.detEvento.dtEnc = EncodeDate(2024, 6, 3);
    Evento.detEvento.cUF = 41;
    Evento.detEvento.cMun = 4106902;
    Evento.detEvento.xNome = "Joao Motorista";
    Evento.detEvento.CPF = CpfValido;
    Estados.clear();

    ASSERT_TRUE(Componente->EnviaEventoMDFe(5));
    EXPECT_EQ(Evento.chMDFe, Chave);
    EXPECT_EQ(Evento.CNPJCPF, CnpjEmitente);
    EXPECT_EQ(Evento.nSeqEvento, 1);
    const TRetInfEvento& Retorno = Lote.Evento.PegaItem(0).RetInfEvento;
    EXPECT_EQ(Retorno.cStat, 135);
    EXPECT_TRUE(Retorno.NomeArquivo.ends_with(SomenteDigitos(Evento.Id) + "-procEventoMDFe.xml"));
    EXPECT_EQ(ValidaMDFe(LeArquivo(Retorno.NomeArquivo), "procEventoMDFe_v3.00.xsd"), "");
    // The signature is verified on the file as saved, so a change to the signed infEvento while
    // the event and its answer were joined would show up here.
    EXPECT_EQ(VerificaComXmlsec(LeArquivo(Retorno.NomeArquivo), "infEvento"), "");
    EXPECT_EQ(Recebidas(CaminhoConsulta).size(), Consultas + (Consultou ? 1 : 0));
    // With the extra query the sequence is 4, 0, 7, 0; without it only the event's own pair
    // appears.
    EXPECT_EQ(Estados, Consultou ? (std::vector<int>{4, 0, 7, 0}) : (std::vector<int>{7, 0}));

    const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoEvento);
    ASSERT_EQ(Pedidos.size(), Envios + 1);
    EXPECT_EQ(Pedidos.back().SoapAction, AcaoEvento);
    const std::string Pedido = Mensagens(CaminhoEvento).back();
    EXPECT_TRUE(Contem(Pedido, C.Detalhe)) << Pedido;
    EXPECT_EQ(ValidaMDFe(Pedido, "eventoMDFe_v3.00.xsd"), "");
  }
}

// Event lots that must be refused before any request: an empty one, one with two events, a key
// with no loaded manifest and a type that does not pass validation.
TEST_F(MDFeWebServices, EventosRecusados) {
  Manifesto& Item = Assinado(1234);
  // A well-formed key of another manifest, so the refusal comes from its not being loaded and not
  // from its format.
  const std::string OutraChave = ChaveValida("58", 99);
  const struct {
    const char* Nome;
    int Eventos;
    std::string Chave;
    TdfTpEvento Tipo;
    std::string Erro;
  } Casos[] = {
      {"nenhum evento", 0, "", evEncerramento, "ERRO: Nenhum Evento adicionado ao Lote"},
      {"dois eventos", 2, Item.LeNumeroId(), evEncerramento,
       "ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: 2"},
      {"chave não carregada", 1, OutraChave, evEncerramento,
       "Não existe MDFe com a chave [" + OutraChave + "] carregado"},
      {"tipo fora dos sete", 1, Item.LeNumeroId(), evEncerramentoFisco,
       "Falha na validação dos dados do Evento: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TEventoMDFe& Lote = Componente->EventoMDFe();
    Lote.Evento.Limpa();
    for (int N = 0; N < C.Eventos; ++N) {
      TInfEvento& Evento = Lote.Evento.CriaItem().InfEvento;
      Evento.chMDFe = C.Chave;
      Evento.dhEvento = EncodeDate(2024, 6, 3) + 0.5;
      Evento.tpEvento = C.Tipo;
      Evento.detEvento.nProt = "935240000099999";
    }
    std::string Erro;
    try {
      Componente->EnviaEventoMDFe(6);
    } catch (const EVEZuDFeException& E) {
      Erro = E.what();
    }
    // Only the start is compared, since the validation message goes on with details after the
    // colon.
    EXPECT_TRUE(Erro.starts_with(C.Erro)) << Erro;
    EXPECT_TRUE(Autoridade->Recebidas().empty());
    EXPECT_EQ(Componente->Status(), stMDFeIdle);
  }
}

// When the log callback marks an error as handled, the operation returns false instead of
// throwing, but it still stops before any request.
TEST_F(MDFeWebServices, ErroTratadoInterrompeAOperacao) {
  Componente->OnGerarLog = [this](const std::string& Linha, bool& Tratado) {
    Log.push_back(Linha);
    // Sets the flag on error lines only. It is passed by reference, which is how the component
    // learns the decision.
    Tratado = Linha.starts_with("ERRO: ");
  };
  // Two manifests exceed the limit of one for a synchronous send, and no event was ever added, so
  // both calls below fail.
  for (int N = 0; N < 2; ++N) Assinado(1234 + N);

  EXPECT_FALSE(Componente->WebServices().TransmiteLote("83", true));
  EXPECT_FALSE(Componente->EnviaEventoMDFe(7));
  EXPECT_TRUE(Autoridade->Recebidas().empty());
  // The prefix appears twice because the message already starts with ERRO: and the log adds its
  // own.
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "ERRO: ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. "
                      "Quantidade atual: 2"),
            Log.end());
  EXPECT_NE(std::find(Log.begin(), Log.end(), "ERRO: ERRO: Nenhum Evento adicionado ao Lote"),
            Log.end());
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
}
