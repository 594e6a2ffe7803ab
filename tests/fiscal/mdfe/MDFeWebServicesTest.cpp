#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/mdfe/Manifestos.h"

namespace fs = std::filesystem;
using namespace MDFe;

namespace {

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
const std::string AcaoStatus =
    "http://www.portalfiscal.inf.br/mdfe/wsdl/"
    "MDFeStatusServico/mdfeStatusServicoMDF";

TRespostaFalsa Envelope(const std::string& Elemento, const std::string& Servico,
                        const std::string& Conteudo) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
          "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
              Elemento + " xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/" + Servico + "\">" +
              Conteudo + "</" + Elemento + "></soap:Body></soap:Envelope>"};
}

const std::string RetornoStatus =
    "<retConsStatServMDFe versao=\"3.00\" "
    "xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"
    "<tpAmb>2</tpAmb><verAplic>RS20240710</verAplic><cStat>107</cStat>"
    "<xMotivo>Servico em Operacao</xMotivo><cUF>43</cUF>"
    "<dhRecbto>2026-12-17T10:15:42-03:00</dhRecbto><tMed>2</tMed>"
    "<xObs>Sem pendencias</xObs></retConsStatServMDFe>";

std::string DocZip(const std::string& NSU, const std::string& Esquema, const std::string& Xml) {
  return "<docZip NSU=\"" + NSU + "\" schema=\"" + Esquema + "\">" + CodificaBase64(Compacta(Xml)) +
         "</docZip>";
}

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

class MDFeWebServices : public testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    FPasta = fs::temp_directory_path() /
             ("kv_mdfe_ws_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
    Componente = std::make_unique<TVEZuMDFe>();
    TConfiguracoesMDFe& C = Componente->Configuracoes();
    C.ArquivoChave = (FPasta / "chave").string();
    C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
    C.Arquivos().AtribuiIniServicos((FPasta / "servicos.ini").string());
    C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_MDFE);
    C.WebServices().AtribuiUF("RS");
    C.WebServices().Ambiente = taHomologacao;
    const TCertificadosTeste& T = CertificadosTeste();
    C.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(T.CA().string());
    Componente->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    Componente->OnStatusChange = [this] { Estados.push_back(Componente->Status()); };
    Autoridade = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    ApontaServicos(Autoridade->Url(""));
  }
  void TearDown() override {
    Componente.reset();
    fs::remove_all(FPasta);
  }

  // The homologation section of RS pointing every service at Base.
  void ApontaServicos(const std::string& Base) {
    std::ofstream(FPasta / "servicos.ini")
        << "[MDFe_RS_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\nMDFeStatusServico_3."
           "00="
        << Base << CaminhoStatus << "\nMDFeConsNaoEnc_3.00=" << Base << CaminhoNaoEnc
        << "\nMDFeRetRecepcao_3.00=" << Base << CaminhoRetRecepcao
        << "\nMDFeDistDFeInt_1.00=" << Base << CaminhoDist << "\n";
  }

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

  static std::string Falha(TDFeWebService& Servico) {
    try {
      Servico.Executa();
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }

  fs::path FPasta;
  std::unique_ptr<TVEZuMDFe> Componente;
  std::unique_ptr<TServicoFalso> Autoridade;
  std::vector<std::string> Log;
  std::vector<int> Estados;
};

}  // namespace

TEST_F(MDFeWebServices, StatusDoServico) {
  ASSERT_EQ(ValidaMDFe(RetornoStatus, "retConsStatServMDFe_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoStatus, AcaoStatus,
                       Envelope("mdfeStatusServicoMDFResult", "MDFeStatusServico", RetornoStatus));
  Componente->Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
  TMDFeStatusServico& Status = Componente->WebServices().StatusServico;

  ASSERT_TRUE(Status.Executa());
  EXPECT_EQ(Status.cStat, 107);
  EXPECT_EQ(Status.cUF, 43);
  EXPECT_EQ(Status.verAplic, "RS20240710");
  EXPECT_EQ(Status.Msg, "Servico em Operacao\r\nSem pendencias");
  EXPECT_EQ(Componente->Configuracoes().WebServices().AguardarConsultaRet, 2000u);
  EXPECT_EQ(Estados, (std::vector<int>{1, 0}));
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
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

TEST_F(MDFeWebServices, StatusComServicoForaDoAr) {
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
  EXPECT_EQ(Estados, (std::vector<int>{1, 0}));
  EXPECT_EQ(Componente->Status(), stMDFeIdle);
}

TEST_F(MDFeWebServices, ManifestosNaoEncerrados) {
  const std::string Resposta = LeFixtureMDFe("retConsMDFeNaoEnc.xml");
  ASSERT_EQ(ValidaMDFe(Resposta, "retConsMDFeNaoEnc_v3.00.xsd"), "");
  Autoridade->Responde("POST", CaminhoNaoEnc, AcaoNaoEnc,
                       Envelope("mdfeConsNaoEncResult", "MDFeConsNaoEnc", Resposta));
  TMDFeConsultaMDFeNaoEnc& Consulta = Componente->WebServices().ConsultaMDFeNaoEnc;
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
  ASSERT_TRUE(Consulta.Executa());
  EXPECT_EQ(Consulta.InfMDFe.Quantidade(), 2u);
}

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
    EXPECT_EQ(Envio.Versao, C.Versao);
    EXPECT_EQ(Envio.Resposta,
              "<mdfeConsultaMDFResult "
              "xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/"
              "MDFeConsulta\"><retorno/></mdfeConsultaMDFResult>");
    EXPECT_EQ(Estados, (std::vector<int>{9, 0}));
    const std::vector<TRequisicaoRecebida> Pedidos = Recebidas("/generico");
    ASSERT_FALSE(Pedidos.empty());
    const TRequisicaoRecebida& R = Pedidos.back();
    EXPECT_EQ(R.SoapAction, Acao);
    EXPECT_NE(R.Corpo.find("<mdfeCabecMsg xmlns=\"" + Acao + "\"><cUF>43</cUF><versaoDados>" +
                           C.Versao + "</versaoDados></mdfeCabecMsg>"),
              std::string::npos)
        << R.Corpo;
    EXPECT_EQ(ConteudoSemCaixa(R.Corpo, "mdfeDadosMsg").value_or(""), C.Xml);
  }
}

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
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, AcaoRetRecepcao);
  ConfereEnvelope(Pedidos[0], "MDFeRetRecepcao", "3.00");
  const std::string Pedido = ConteudoSemCaixa(Pedidos[0].Corpo, "mdfeDadosMsg").value_or("");
  EXPECT_NE(Pedido.find("<nRec>431000012345678</nRec>"), std::string::npos) << Pedido;
  EXPECT_EQ(ValidaMDFe(Pedido, "consReciMDFe_v3.00.xsd"), "") << Pedido;
}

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
  Autoridade->Responde("POST", CaminhoDist, AcaoDist,
                       Envelope("mdfeDistDFeInteresseResult", "MDFeDistribuicaoDFe", Resposta));
  Autoridade->Responde("POST", CaminhoDist, AcaoDist,
                       Envelope("mdfeDistDFeInteresseResult", "MDFeDistribuicaoDFe", Vazia));
  TConfiguracoesMDFe& C = Componente->Configuracoes();
  C.Arquivos().DownloadDFe.PathDownload = (FPasta / "down").string();
  TDistribuicaoDFe& Distribuicao = Componente->WebServices().DistribuicaoDFe;
  Distribuicao.CNPJCPF = "11222333000181";
  Distribuicao.ultNSU = "000000000000000";

  ASSERT_TRUE(Distribuicao.Executa());
  EXPECT_EQ(Distribuicao.Msg, "Documento(s) localizado(s)");
  EXPECT_EQ(Distribuicao.ArquivosSalvos,
            (std::vector<std::string>{Chave + "-mdfe.xml",
                                      SomenteDigitos(IdEvento) + "-procEventoMDFe.xml"}));
  ASSERT_EQ(Distribuicao.RetDistDFeInt->docZip.Quantidade(), 3u);
  EXPECT_EQ(Distribuicao.RetDistDFeInt->docZip.LeItem(2).NomeArq, "");
  const fs::path Manifesto = FPasta / "down" / (Chave + "-mdfe.xml");
  const fs::path Evento = FPasta / "down" / (SomenteDigitos(IdEvento) + "-procEventoMDFe.xml");
  EXPECT_EQ(Distribuicao.RetDistDFeInt->docZip.LeItem(0).NomeArq, Manifesto.string());
  ASSERT_TRUE(fs::exists(Manifesto));
  ASSERT_TRUE(fs::exists(Evento));
  std::ifstream Arquivo(Manifesto);
  const std::string Gravado((std::istreambuf_iterator<char>(Arquivo)), {});
  EXPECT_NE(Gravado.find("<nProt>935240000012345</nProt>"), std::string::npos) << Gravado;
  EXPECT_FALSE(fs::exists("/tmp/kv_fora_da_pasta-mdfe.xml"));
  size_t Arquivos = 0;
  for (const auto& E : fs::recursive_directory_iterator(FPasta / "down"))
    Arquivos += E.is_regular_file();
  EXPECT_EQ(Arquivos, 2u);
  EXPECT_EQ(Estados, (std::vector<int>{8, 0}));

  Distribuicao.ultNSU.clear();
  Distribuicao.NSU = "000000000000002";
  ASSERT_TRUE(Distribuicao.Executa());
  EXPECT_TRUE(Distribuicao.ArquivosSalvos.empty());

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoDist);
  ASSERT_EQ(Pedidos.size(), 2u);
  for (const TRequisicaoRecebida& R : Pedidos) {
    EXPECT_EQ(R.SoapAction, AcaoDist);
    ConfereEnvelope(R, "MDFeDistribuicaoDFe", "1.00");
    const std::string Pedido = ConteudoSemCaixa(R.Corpo, "mdfeDadosMsg").value_or("");
    EXPECT_EQ(ValidaMDFe(Pedido, "distDFeInt_v1.00.xsd"), "") << Pedido;
  }
  EXPECT_NE(Pedidos[0].Corpo.find("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"),
            std::string::npos);
  EXPECT_NE(Pedidos[1].Corpo.find("<consNSU><NSU>000000000000002</NSU></consNSU>"),
            std::string::npos);
}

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
    EXPECT_EQ(Componente.LeServicoDaConfiguracao(C.Servico, Versao), C.Url);
    EXPECT_DOUBLE_EQ(Versao, C.Versao);
  }
}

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
  EXPECT_EQ(Componente.MontaArquivoSchemaModal(Casos[0].Xml, 0), "");
  EXPECT_EQ(Componente.MontaArquivoSchemaServico(smRecepcao, 3), Pasta + "mdfe_v3.00.xsd");
  EXPECT_EQ(Componente.MontaArquivoSchemaServico(smDistDFe, 3), Pasta + "distDFeInt_v1.00.xsd");
}
