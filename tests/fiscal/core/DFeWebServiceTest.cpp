#include "fiscal/core/DFeWebService.h"

#include <gtest/gtest.h>

#include <regex>

#include "fiscal/core/ConsStatServ.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Codificacao.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Base64.h"
#include "platform/interacao/Interacao.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/AmbienteDFe.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/core/IntegradorFalso.h"

namespace {

const char* const Caminho = "/ws/NFeStatusServico4.asmx";

// The service status request as a concrete service sends it; the knobs
// change one step each.
class TStatusTeste : public TDFeWebService {
public:
  TStatusTeste(TVEZuDFe& Componente, std::string Endereco)
      : TDFeWebService(Componente), Endereco(std::move(Endereco)) {
    ElementoCabecalho.clear();
  }
  std::string Endereco;
  std::string Acao = "urn:teste/wsdl/NFeStatusServico4/nfeStatusServicoNF";
  bool Assinar = false;
  int cStat = 0;

protected:
  void DefineUrl() override {
    URL = Endereco;
    VersaoServico = "4.00";
  }
  void DefineServicoEAcao() override {
    Servico = MontaNamespaceWsdl() + "NFeStatusServico4";
    SoapAction = Acao;
  }
  void DefineDadosMsg() override {
    if (Assinar) {
      AssinaDadosMsg(Inutilizacao, "inutNFe", "infInut", "Falha na assinatura");
      return;
    }
    TConsStatServ Pedido("4.00", "xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "", true);
    CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
    Pedido.tpAmb = taHomologacao;
    Pedido.cUF = Configuracoes.WebServices().UFCodigo();
    Pedido.GeraXml();
    DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
  }
  void DefineDadosIntegrador() override {
    TDFeWebService::DefineDadosIntegrador();
    Componente.Integrador()->DefineNomeMetodo("NfeStatusServico2Soap12", true);
  }
  std::string GeraVersaoDadosSoap() override { return "<versaoDados>4.00</versaoDados>"; }
  bool TrataResposta() override {
    RetWS = ConteudoSemCaixa(RetornoWS, "nfeResultMsg").value_or("");
    VerificaSemResposta();
    TRetConsStatServ Retorno("");
    Retorno.Leitor.Arquivo = RetWS;
    Retorno.LeXml();
    cStat = Retorno.cStat;
    Msg = Retorno.xMotivo;
    return cStat == 107;
  }
  std::string GeraMensagemLog() const override { return "Status: " + std::to_string(cStat); }
  std::string GeraMensagemErro(const std::exception&) const override {
    return "WebService Consulta Status serviço:";
  }
  std::string GeraPrefixoArquivo() const override { return "status"; }
};

std::string RespostaStatus() {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><retConsStatServ "
         "versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
         "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Serviço em Operação"
         "</xMotivo><cUF>35</cUF><dhRecbto>2024-06-03T10:15:42-03:00</dhRecbto><tMed>1</tMed>"
         "</retConsStatServ></nfeResultMsg></soap:Body></soap:Envelope>";
}

class DFeWebService : public AmbienteDFe {
protected:
  void SetUp() override {
    AmbienteDFe::SetUp();
    Componente = std::make_unique<TDFeTeste>(FPasta);
    UsaCertificado(Componente->Configuracoes(), CertificadosTeste().ClientePfx());
    Componente->OnGerarLog = [this](const std::string& Linha, bool& Tratado) {
      Log.push_back(Linha);
      Tratado = Tratar;
    };
  }

  static TServicoFalso::TTls Autoridade() {
    const TCertificadosTeste& T = CertificadosTeste();
    return {T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()};
  }

  // The message of the exception Executa raises; empty when it raises none.
  static std::string Falha(TDFeWebService& Servico) {
    try {
      Servico.Executa();
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }

  std::unique_ptr<TDFeTeste> Componente;
  std::vector<std::string> Log;
  bool Tratar = false;
};

}  // namespace

TEST_F(DFeWebService, ConsultaComSucessoPorHttps) {
  TServicoFalso Autoridade_(Autoridade());
  Autoridade_.Responde("POST", Caminho, "", {200, RespostaStatus()});
  TStatusTeste Servico(*Componente, Autoridade_.Url(Caminho));
  ASSERT_TRUE(Servico.Executa());
  EXPECT_EQ(Servico.Msg, "Serviço em Operação");
  EXPECT_EQ(Servico.cStat, 107);

  const std::vector<TRequisicaoRecebida> Recebidas = Autoridade_.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const TRequisicaoRecebida& R = Recebidas[0];
  EXPECT_EQ(R.Corpo,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
            "<nfeDadosMsg xmlns=\"urn:teste/wsdl/NFeStatusServico4\"><consStatServ "
            "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
            "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body>"
            "</soap12:Envelope>");
  EXPECT_EQ(R.SoapAction, Servico.Acao);
  EXPECT_EQ(R.CertificadoCliente, std::string("EMPRESA DE TESTE LTDA:") + TCertificadosTeste::Cnpj);
  EXPECT_EQ(
      ValidaContraEsquema(*ConteudoSemCaixa(R.Corpo, "nfeDadosMsg"), "consStatServ_v4.00.xsd"), "");
  EXPECT_EQ(Log, (std::vector<std::string>{"Inicio TStatusTeste", "Status: 107"}));
}

// An answer that declares an entity is refused before it is read.
TEST_F(DFeWebService, RespostaQueDeclaraEntidadeRecusada) {
  std::string Resposta = RespostaStatus();
  const std::string Motivo = "Serviço em Operação";
  Resposta.replace(Resposta.find(Motivo), Motivo.size(), "&m;");
  Resposta.insert(Resposta.find("?>") + 2, "<!DOCTYPE soap:Envelope [<!ENTITY m \"" + Motivo + "\">]>");
  TServicoFalso Autoridade_(Autoridade());
  Autoridade_.Responde("POST", Caminho, "", {200, Resposta});
  TStatusTeste Servico(*Componente, Autoridade_.Url(Caminho));
  EXPECT_EQ(Falha(Servico),
            "WebService Consulta Status serviço:\r\n"
            "XML inválido: o documento declara entidades, que não são aceitas.");
  EXPECT_EQ(Servico.cStat, 0);
  EXPECT_EQ(Autoridade_.Recebidas().size(), 1u);
}

TEST_F(DFeWebService, EnvelopeComCabecalhoEAcoes) {
  std::string Enviado, Acao, Tipo;
  Componente->OnTransmit = [&](const std::string& Dados, const std::string&, const std::string& A,
                               const std::string& MimeType, std::string& Resposta, int&, int&) {
    Enviado = Dados;
    Acao = A;
    Tipo = MimeType;
    Resposta = RespostaStatus();
  };
  TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
  Servico.ElementoCabecalho = "nfeCabecMsg";
  Servico.Acao = "*";
  Servico.MimeType = "application/soap+xml";
  ASSERT_TRUE(Servico.Executa());
  EXPECT_NE(
      Enviado.find("<soap12:Header><nfeCabecMsg xmlns=\"urn:teste/wsdl/NFeStatusServico4\">"
                   "<cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg></soap12:Header>"
                   "<soap12:Body>"),
      std::string::npos)
      << Enviado;
  EXPECT_EQ(Acao, "");
  EXPECT_EQ(Tipo, "application/soap+xml");

  Servico.Acao = "";
  EXPECT_EQ(Falha(Servico), "SoapAction não definido para: TStatusTeste");
  Servico.Endereco = "";
  EXPECT_EQ(Falha(Servico), "URL não definida para: TStatusTeste");
  TDFeWebService Base(*Componente);
  EXPECT_EQ(Falha(Base), "DefinirURL não implementado para: TDFeWebService");
}

TEST_F(DFeWebService, ResumoMostradoQuandoVisualizar) {
  Componente->OnTransmit = [](const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string& Resposta, int&,
                              int&) { Resposta = RespostaStatus(); };
  TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
  TRoteiroInteracao Roteiro;
  ASSERT_TRUE(Servico.Executa());
  EXPECT_TRUE(Roteiro.Textos().empty());
  Componente->Configuracoes().WebServices().Visualizar = true;
  ASSERT_TRUE(Servico.Executa());
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Status: 107"}));
  Tratar = true;  // a handler that takes the line keeps it off the screen
  ASSERT_TRUE(Servico.Executa());
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
}

TEST_F(DFeWebService, EnvelopeAssinadoVaiComoFoiMontado) {
  int AntesDeAssinar = 0;
  Componente->AtribuiOnAntesDeAssinar(
      [&](std::string&, const std::string&, const std::string&, const std::string&) {
        ++AntesDeAssinar;
      });
  ASSERT_TRUE(Componente->LeOnAntesDeAssinar());
  std::string Enviado;
  Componente->OnTransmit = [&](const std::string& Dados, const std::string&, const std::string&,
                               const std::string&, std::string& Resposta, int&, int&) {
    Enviado = Dados;
    Resposta = RespostaStatus();
  };
  TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
  Servico.Assinar = true;
  ASSERT_TRUE(Servico.Executa());
  EXPECT_EQ(Enviado, Servico.EnvelopeSoap);
  EXPECT_TRUE(Enviado.starts_with("<soap12:Envelope "));
  EXPECT_EQ(AntesDeAssinar, 1);
  std::string Motivo;
  EXPECT_TRUE(VerificaAssinaturaXml(Servico.DadosMsg, "Id", Motivo)) << Motivo;

  // A signing failure reports the service's message first.
  Componente->Configuracoes().Certificados().AtribuiSenha("errada");
  EXPECT_EQ(Falha(Servico), "Falha na assinatura\r\nSenha do certificado digital inválida.");
}

TEST_F(DFeWebService, FalhasDeTransmissao) {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso Autoridade_(Autoridade());
  Autoridade_.Responde("POST", "/erro", "", {500, "<Fault>indisponível</Fault>"});
  Autoridade_.Responde("POST", "/lento", "", {200, RespostaStatus(), "text/xml", 5000});
  TServicoFalso Estranho({T.EstranhoCertificado().string(), T.EstranhoChave().string(), ""});
  Estranho.Responde("POST", Caminho, "", {200, RespostaStatus()});
  // The time of the answers that come at once, which a loaded machine may
  // take well over a second to give (its handshake included).
  constexpr int Folga = 60000;
  const struct {
    const char* Nome;
    std::string Url;
    bool PorThread;
    int TimeOut;  // short only where the time is to run out
    std::string Inicio;
  } Casos[] = {
      {"HTTP 500", Autoridade_.Url("/erro"), false, Folga,
       "WebService Consulta Status serviço:\r\nErro Interno: 0\r\nErro HTTP: 500\r\nURL: " +
           Autoridade_.Url("/erro") + "\r\n<Fault>indisponível</Fault>"},
      {"tempo esgotado", Autoridade_.Url("/lento"), false, 300,
       "WebService Consulta Status serviço:\r\nErro Interno: 28\r\nErro HTTP: 0\r\nURL: "},
      {"tempo esgotado na thread", Autoridade_.Url("/lento"), true, 300,
       "WebService Consulta Status serviço:\r\nTimeout - Não foi possível obter a resposta do "
       "servidor"},
      {"servidor fora da cadeia", Estranho.Url(Caminho), false, Folga,
       "WebService Consulta Status serviço:\r\nErro Interno: 60\r\nErro HTTP: 0\r\nURL: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Componente->Configuracoes().WebServices().AtribuiTimeOut(C.TimeOut);
    Componente->Configuracoes().WebServices().AtribuiTimeOutPorThread(C.PorThread);
    TStatusTeste Servico(*Componente, C.Url);
    const std::string Mensagem = Falha(Servico);
    EXPECT_TRUE(Mensagem.starts_with(C.Inicio)) << Mensagem;
    EXPECT_EQ(Log.back(), "ERRO: " + Mensagem);
  }
  EXPECT_TRUE(Estranho.Recebidas().empty());

  // Handled by the log handler, the request answers false.
  Tratar = true;
  Componente->Configuracoes().WebServices().AtribuiTimeOut(Folga);
  TStatusTeste Servico(*Componente, Autoridade_.Url("/erro"));
  EXPECT_FALSE(Servico.Executa());
}

TEST_F(DFeWebService, FalhaTratadaNaoSegueAdiante) {
  TServicoFalso Autoridade_(Autoridade());
  Tratar = true;
  TStatusTeste Servico(*Componente, "");
  EXPECT_FALSE(Servico.Executa());
  EXPECT_EQ(Log.back(), "ERRO: URL não definida para: TStatusTeste");
  EXPECT_TRUE(Servico.EnvelopeSoap.empty());
}

TEST_F(DFeWebService, OnTransmitErrorRetentaOuAbsorve) {
  TServicoFalso Autoridade_(Autoridade());
  Autoridade_.Responde("POST", Caminho, "", {503, "fora"});
  int Chamadas = 0;
  bool Absorver = false;
  std::vector<int> Codigos;
  Componente->OnTransmitError = [&](int Http, int Interno, const std::string& Url,
                                    const std::string& Dados, const std::string&, bool& Retentar,
                                    bool& Tratado) {
    Codigos.push_back(Http);
    EXPECT_EQ(Interno, 0);
    EXPECT_EQ(Url, Autoridade_.Url(Caminho));
    EXPECT_FALSE(Dados.empty());
    Retentar = ++Chamadas < 3;
    Tratado = Absorver;
  };
  TStatusTeste Servico(*Componente, Autoridade_.Url(Caminho));
  EXPECT_TRUE(Falha(Servico).find("Erro HTTP: 503") != std::string::npos);
  EXPECT_EQ(Autoridade_.Recebidas().size(), 3u);
  EXPECT_EQ(Codigos, (std::vector<int>{503, 503, 503}));

  Chamadas = 3;
  Absorver = true;
  EXPECT_EQ(Falha(Servico),
            "WebService Consulta Status serviço:\r\nErro ao obter resposta do webservice.");
  EXPECT_EQ(Autoridade_.Recebidas().size(), 4u);
}

TEST_F(DFeWebService, OnTransmitComErroInterno) {
  Componente->OnTransmit = [](const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string& Resposta, int& Http, int& Interno) {
    Resposta = "parcial";
    Http = 0;
    Interno = 7;
  };
  TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
  EXPECT_EQ(Falha(Servico), "WebService Consulta Status serviço:\r\nErro ao Transmitir");
}

TEST_F(DFeWebService, CertificadoVencido) {
  UsaCertificado(Componente->Configuracoes(), CertificadosTeste().ClienteVencidoPfx());
  TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
  const std::string Mensagem = Falha(Servico);
  EXPECT_TRUE(std::regex_match(Mensagem, std::regex("WebService Consulta Status serviço:\r\n"
                                                    "Data de Validade do Certificado já expirou: "
                                                    "[0-9]{2}/[0-9]{2}/[0-9]{4}")))
      << Mensagem;
  Componente->Configuracoes().Certificados().VerificarValidade = false;
  Componente->OnTransmit = [](const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string& Resposta, int&,
                              int&) { Resposta = RespostaStatus(); };
  EXPECT_TRUE(Servico.Executa());
}

TEST_F(DFeWebService, ArquivosDoPedidoEDaResposta) {
  Componente->OnTransmit = [](const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string& Resposta, int&,
                              int&) { Resposta = RespostaStatus(); };
  const struct {
    const char* Nome;
    bool Geral, WebServices;
    const char* ArqEnv;
    std::vector<std::string> Arquivos;
  } Casos[] = {
      {"todos",
       true,
       true,
       "ped-sta",
       {"status-ped-sta-soap.xml", "status-ped-sta.xml", "status-sta-soap.xml", "status-sta.xml"}},
      {"só os SOAP", false, true, "ped-sta", {"status-ped-sta-soap.xml", "status-sta-soap.xml"}},
      {"sem sufixo do pedido", true, true, "", {"status-sta-soap.xml", "status-sta.xml"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    fs::remove_all(FPasta / "docs");
    Componente->Configuracoes().Geral().Salvar = C.Geral;
    Componente->Configuracoes().WebServices().Salvar = C.WebServices;
    TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
    Servico.ArqEnv = C.ArqEnv;
    Servico.ArqResp = "sta";
    ASSERT_TRUE(Servico.Executa());
    std::vector<std::string> Gravados;
    for (const auto& Item : fs::directory_iterator(FPasta / "docs"))
      Gravados.push_back(Item.path().filename().string());
    std::sort(Gravados.begin(), Gravados.end());
    EXPECT_EQ(Gravados, C.Arquivos);
  }
  EXPECT_EQ(LeArquivo(FPasta / "docs" / "status-sta.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                *ConteudoSemCaixa(RespostaStatus(), "nfeResultMsg"));
}

TEST_F(DFeWebService, PeloIntegrador) {
  fs::create_directories(FPasta / "in");
  fs::create_directories(FPasta / "out");
  TVEZuIntegrador Integrador;
  Integrador.AtribuiPastaInput((FPasta / "in").string());
  Integrador.AtribuiPastaOutput((FPasta / "out").string());
  Integrador.ComandoIntegrador().EsperaMinima = std::chrono::milliseconds(2000);
  Componente->AtribuiIntegrador(&Integrador);
  std::string Campos, Dados;
  TIntegradorFalso Falso(
      FPasta / "in", FPasta / "out", [&](int Sessao, const std::string& Comando) {
        std::smatch D;
        std::regex_search(Comando, D, std::regex("<Nome>dados</Nome><Valor>([^<]*)</Valor>"));
        Dados = D[1];
        return RespostaIntegrador(Sessao, "<retorno>" + Campos + "</retorno>");
      });
  const struct {
    const char* Nome;
    std::string Campos;
    std::string Erro;  // empty: success
  } Casos[] = {
      {"resposta em Base64", "0|1|2|3|4|5|" + CodificaBase64(Utf8ParaWindows1252(RespostaStatus())),
       ""},
      {"resposta em texto", "0|1|2|3|4|5|" + RespostaStatus(), ""},
      {"um campo só", "erro", "Resposta do Integrador inválida"},
      {"erro no campo 2", "0|1|Rejeição: falha|3", "Rejeição: falha"},
      {"dois campos", "0|só dois", "só dois"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Campos = C.Campos;
    TStatusTeste Servico(*Componente, "https://127.0.0.1:9/ws");
    if (C.Erro.empty()) {
      EXPECT_TRUE(Servico.Executa());
      EXPECT_EQ(Servico.Msg, "Serviço em Operação");
      EXPECT_EQ(*DecodificaBase64(Dados), Utf8ParaWindows1252(Servico.EnvelopeSoap));
      EXPECT_NE(std::find(Integrador.Parametros.begin(), Integrador.Parametros.end(), "cUF=35"),
                Integrador.Parametros.end());
    } else {
      EXPECT_EQ(Falha(Servico), "WebService Consulta Status serviço:\r\n" + C.Erro);
    }
  }
}

TEST_F(DFeWebService, IntegradorDestruidoDeixaDeSerUsado) {
  {
    TVEZuIntegrador Integrador;
    Componente->AtribuiIntegrador(&Integrador);
    EXPECT_EQ(Componente->Integrador(), &Integrador);
  }
  EXPECT_EQ(Componente->Integrador(), nullptr);
}
