/*
 * Checks how requests travel to a city's web service and how answers come back, using a local fake
 * HTTPS server that records what it receives. The fixture writes a small ini file with two cities,
 * registers a provider for each and fills in a client certificate and distinct credentials. A test
 * typically sets an answer with Responde, builds a transport with Novo, runs it and compares the
 * recorded request, the returned text or the saved files. Responde has to come before Novo,
 * because it changes Url and Novo reads Url when it builds the transport. The later tests describe
 * requests by profile rows and follow the credentials to the wire, the saved copies and the log.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fiscal/core/DFeException.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/nfse/comum/ProvedorTeste.h"

using namespace NFSe;

namespace {

constexpr int Cidade = 9900001;
// Holds a quote and a backslash on purpose, so that a missing JSON escape or a search for only the
// plain form shows up in the tests.
const char* const Senha = "se\"n\\ha";
const char* const Frase = "frase-secreta-77";
const char* const ChaveAcesso = "chave-acesso-55";
const char* const ChaveAutoriz = "chave-autoriz-33";

// Splits at CR LF only. Text that ends with a line break yields a final empty string, which is why
// the expected multipart lists end with one.
std::vector<std::string> Linhas(const std::string& Texto) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  // The step expression runs after the body, so each search starts from the new Inicio, just past
  // the break that was found.
  for (size_t P = Texto.find("\r\n"); P != std::string::npos; P = Texto.find("\r\n", Inicio)) {
    R.push_back(Texto.substr(Inicio, P - Inicio));
    Inicio = P + 2;
  }
  R.push_back(Texto.substr(Inicio));
  return R;
}

// Compares names exactly, including case, so callers must spell the header as it was sent.
bool TemCabecalho(const TRequisicaoRecebida& R, const std::string& Nome) {
  for (const auto& [N, V] : R.Cabecalhos)
    if (N == Nome) return true;
  return false;
}

constexpr int CidadeDasLinhas = 9900002;

// A provider whose web services are the rows of its profile.
class TProvedorPorLinhas : public TProvedorTeste {
public:
  using TProvedorTeste::TProvedorTeste;
  using TVEZuNFSeXProvider::CriaServicoWebDoPerfil;
};

// The profile is a function-level static, built on first use. Its address goes to the provider
// factory, so it has to stay valid for as long as providers may use it.
const TPerfilProvedor& PerfilPorLinhas() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P = PerfilTeste;
    TPerfilServicoWeb Recepcao;
    Recepcao.Operacao = TOperacaoNFSe::opRecepcionar;
    Recepcao.SoapAction = "RecepcionarLoteRps";
    // The action is appended to the ProSoapAction of the city's ini section. The batch query row
    // leaves this out, so its action is sent as written.
    Recepcao.AcaoSobreBase = true;
    Recepcao.Forma = TFormaMensagemWS::fmTextoEscapado;
    Recepcao.ElementoOperacao = "nfse:RecepcionarLoteRps";
    Recepcao.NamespaceOperacao = "http://nfse.teste";
    Recepcao.ParametroCabecalho = "nfseCabecMsg";
    Recepcao.ParametroMensagem = "nfseDadosMsg";
    Recepcao.TagsRetorno = {"outputXML"};
    TPerfilServicoWeb Lote;
    Lote.Operacao = TOperacaoNFSe::opConsultarLote;
    Lote.Transporte = TTransporteWS::twSoap12;
    Lote.ContentType = "application/soap+xml";
    Lote.SoapAction = "urn:ConsultarLote";
    Lote.Forma = TFormaMensagemWS::fmCData;
    Lote.ElementoOperacao = "ConsultarLote";
    Lote.NamespaceOperacao = "http://nfse.teste";
    Lote.ParametroMensagem = "xml";
    Lote.Namespaces = {"xmlns:t=\"http://t\""};
    // The tags are followed one inside the other: first return, then Resposta within it.
    Lote.TagsRetorno = {"return", "Resposta"};
    // The content of return arrives as escaped text, so Resposta can be found only after it has
    // been unescaped.
    Lote.Ajuste = TAjusteRetornoWS::arDesescapa;
    P.ServicosWeb = {Recepcao, Lote};
    // Belongs to the whole profile and not to one row, so it applies to answers after the row has
    // extracted them.
    P.AjusteRetorno = {PassoSubstitui("Antigo", "Novo")};
    return P;
  }();
  return Perfil;
}

// A component of a synthetic municipality whose web service is the fake
// HTTPS service, with the client certificate of the tests and every secret
// of the emitter set.
class ServicoWeb : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    // The process id separates test programs running at the same time, and the counter separates
    // fixtures within one process.
    FPasta = fs::temp_directory_path() /
             ("kv_nfse_ws_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the component reads it. The fake server must already exist, as its addresses are
    // written into the ini.
    std::ofstream(FPasta / "municipios.ini")
        << "[" << Cidade << "]\nNome=Cidade Falsa\nUF=MG\nProvedor=Betha\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/nfse") << "\n"
        << "[" << CidadeDasLinhas << "]\nNome=Cidade das Linhas\nUF=MG\nProvedor=Tinus\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/rec") << "\nProConsultarLote="
        << Falso->Url("/lote") << "\nProSoapAction=http://nfse.teste/\n";
    FRegistro.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(FRoteiro));
    FRegistro.Registra(TnfseProvedor::proTinus,
                       FabricaTeste<TProvedorPorLinhas>(FRoteiro, &PerfilPorLinhas()));
    C = std::make_unique<TVEZuNFSeX>(&FRegistro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (FPasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((FPasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
    Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    // The fake server's certificate comes from the test CA, so the component must be told to
    // accept that CA or the HTTPS connection would fail.
    Conf.Certificados().AtribuiArquivoCA(T.CA().string());
    Conf.WebServices().Ambiente = taProducao;
    Conf.Geral().AtribuiCodigoMunicipio(Cidade);
    // Only the tests about files turn saving on; the others leave no copies behind.
    Conf.Geral().Salvar = false;
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.WSUser = "usuario1";
    E.WSSenha = Senha;
    E.WSFraseSecr = Frase;
    E.WSChaveAcesso = ChaveAcesso;
    E.WSChaveAutoriz = ChaveAutoriz;
    C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    // Read back from the selected provider, so the ini file, the city and the environment must all
    // be set first. It remains the default address until a test calls Responde.
    Url = C->ProvedorSelecionado().PegaConfigWebServices().Producao.Recepcionar;
  }
  void TearDown() override {
    // The log callback writes to Log, which is declared after C and would be destroyed before it,
    // so the component is released here first.
    C.reset();
    fs::remove_all(FPasta);
  }

  // Asks for the selected provider on each call, so it follows a later change of city.
  TConfigGeral& Geral() { return C->ProvedorSelecionado().PegaConfigGeral(); }

  // Builds a transport for the current Url, always for opRecepcionar, which is why saved files are
  // named "-env-lot" and "-rec". A later Responde does not move a transport that already exists.
  // PastaSalvar is set by hand because no provider creates the object here.
  template <class TTransporte>
  std::unique_ptr<TTransporte> Novo(const std::string& ContentType = "text/xml") {
    auto W = std::make_unique<TTransporte>(*C, ContentType, "POST", Url,
                                           TOperacaoNFSe::opRecepcionar);
    W->PastaSalvar = (FPasta / "salvar").string();
    return W;
  }

  // The answer of a new address of the fake, which Url becomes.
  void Responde(const std::string& Corpo, int Status = 200,
                const std::string& Tipo = "text/xml; charset=utf-8") {
    TRespostaFalsa R;
    R.Status = Status;
    R.Corpo = Corpo;
    R.MimeType = Tipo;
    // Each answer gets its own path, /nfse1 first, so an answer set earlier is not replaced and
    // the plain /nfse of the ini stays apart.
    const std::string Caminho = "/nfse" + std::to_string(++FRotas);
    Falso->Responde("POST", Caminho, "", R);
    Url = Falso->Url(Caminho);
  }
  int FRotas = 0;

  // The message of what the call raised; empty when it did not.
  template <class TChamada>
  static std::string Erro(TChamada Chamada) {
    // Lets a test compare error texts as values. An exception that does not derive from
    // std::exception passes through and fails the test.
    try {
      Chamada();
    } catch (const std::exception& E) {
      return E.what();
    }
    return {};
  }

  fs::path FPasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRoteiroTeste FRoteiro;
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
  std::string Url;
};

TEST_F(ServicoWeb, EnvelopesSoap) {
  Responde("<r/>");
  // An empty header gives a self-closing Header element, and extra namespaces go on the Envelope
  // after its own. SOAP 1.1 and 1.2 differ here only in the envelope namespace.
  const struct {
    bool Soap12;
    const char* Cabecalho;
    std::vector<std::string> Namespaces;
    const char* Enviado;
  } Casos[] = {
      {false, "", {},
       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
       "<soapenv:Header/><soapenv:Body><m>ç</m></soapenv:Body></soapenv:Envelope>"},
      {false, "<cab/>", {"xmlns:ns=\"http://ns\""},
       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
       "xmlns:ns=\"http://ns\"><soapenv:Header><cab/></soapenv:Header><soapenv:Body><m>ç</m>"
       "</soapenv:Body></soapenv:Envelope>"},
      {true, "", {},
       "<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\">"
       "<soapenv:Header/><soapenv:Body><m>ç</m></soapenv:Body></soapenv:Envelope>"},
  };
  for (size_t I = 0; I < std::size(Casos); ++I) {
    const auto& Caso = Casos[I];
    SCOPED_TRACE(I);
    std::unique_ptr<TVEZuNFSeXWebservice> W;
    if (Caso.Soap12)
      W = Novo<TVEZuNFSeXWebserviceSoap12>("application/soap+xml");
    else
      W = Novo<TVEZuNFSeXWebserviceSoap11>();
    W->ExecutaEnvio("urn:Recepcionar", Caso.Cabecalho, "<m>ç</m>", {}, Caso.Namespaces);
    const TRequisicaoRecebida R = Falso->Recebidas().back();
    EXPECT_EQ(R.Corpo, Caso.Enviado);
    if (Caso.Soap12) {
      // SOAP 1.2 has no SOAPAction header; the action travels as a parameter of the content type.
      // In 1.1 it is a header and the content type stays bare.
      EXPECT_EQ(R.MimeType, "application/soap+xml;action=\"urn:Recepcionar\"");
      EXPECT_FALSE(TemCabecalho(R, "SOAPAction"));
    } else {
      EXPECT_EQ(R.Cabecalho("SOAPAction"), "urn:Recepcionar");
      EXPECT_EQ(R.MimeType, "text/xml");
    }
  }
}

TEST_F(ServicoWeb, AcaoVaziaVaiComoCabecalhoVazio) {
  Responde("<r/>");
  std::unique_ptr<TVEZuNFSeXWebservice> W = Novo<TVEZuNFSeXWebserviceSoap11>();
  W->ExecutaEnvio("", "", "<m/>", {});
  // "Name;" is libcurl's empty header; the fake service does not record one.
  EXPECT_EQ(W->Http.Cabecalhos, std::vector<std::string>{"SOAPAction;"});
  EXPECT_EQ(Falso->Recebidas().back().SoapAction, "");
}

TEST_F(ServicoWeb, MensagemSemEnvelope) {
  Responde("<r/>");
  // The ampersand is already escaped. The message must go out byte for byte, since a second escape
  // would change its meaning for the service.
  const char* Mensagem = "<m>ação &amp; mais</m>";
  Novo<TVEZuNFSeXWebserviceNoSoap>("application/xml")->Executa("", Mensagem, {});
  TRequisicaoRecebida R = Falso->Recebidas().back();
  EXPECT_EQ(R.Corpo, Mensagem);
  EXPECT_EQ(R.Cabecalho("SOAPAction"), "");

  Novo<TVEZuNFSeXWebserviceRest>("application/xml")->Executa("", "<m>ç</m>", {});
  R = Falso->Recebidas().back();
  // This transport sends Latin-1: the two UTF-8 bytes of the accented letter become the single
  // byte E7. The one above kept the message in UTF-8.
  EXPECT_EQ(R.Corpo, "<m>\xE7</m>");
  EXPECT_FALSE(TemCabecalho(R, "SOAPAction"));
  EXPECT_FALSE(TemCabecalho(R, "Authorization"));
  EXPECT_EQ(R.MimeType, "application/xml");
}

TEST_F(ServicoWeb, RestComCredenciaisEmJsonValido) {
  Responde("<r/>");
  Novo<TVEZuNFSeXWebserviceRest2>("application/json")
      ->Executa("", "<m a=\"1\">\r\nx</m>", {});
  const std::string Corpo = Falso->Recebidas().back().Corpo;
  // These 26 characters are the opening of the JSON object with the whole xml value: the quotes
  // inside are escaped and the line break is gone. The credentials must begin right at position
  // 26, which is checked below.
  EXPECT_EQ(Corpo.substr(0, 26), "{\"xml\": \"<m a=\\\"1\\\">x</m>\"");
  // Parsing the body proves that it is valid JSON and that the password, with its quote and
  // backslash, comes back unchanged.
  const nlohmann::json Lido = nlohmann::json::parse(Corpo);
  EXPECT_EQ(Lido["xml"], "<m a=\"1\">x</m>");
  EXPECT_EQ(Lido["usuario"], "usuario1");
  EXPECT_EQ(Lido["senha"], Senha);
  EXPECT_EQ(Corpo.find(", \"usuario\": \"usuario1\", \"senha\": "), 26u);

  // A user made only of blanks counts as not informed, and the error must name the missing setting
  // before anything is sent.
  C->Configuracoes().Geral().Emitente.WSUser = " ";
  EXPECT_EQ(Erro([&] { Novo<TVEZuNFSeXWebserviceRest2>()->Executa("", "<m/>", {}); }),
            "O provedor Betha necessita que a propriedade: "
            "Configuracoes.Geral.Emitente.WSUser seja informada.");
}

TEST_F(ServicoWeb, FormulariosMultipart) {
  Responde("<r/>");
  auto M1 = Novo<TVEZuNFSeXWebserviceMulti1>();
  // The prefix becomes part of the file name inside the form, here "77-env-lot.xml".
  M1->PrefixoArquivo = "77";
  M1->Executa("", "<m>ç</m>", {});
  // The boundary is read from the transport and only its length is checked; the exact text is then
  // used to build the expected lines.
  EXPECT_EQ(M1->Boundary.size(), 25u);
  TRequisicaoRecebida R = Falso->Recebidas().back();
  EXPECT_EQ(R.MimeType, "multipart/form-data; boundary=\"" + M1->Boundary + "\"");
  const std::string B = "--" + M1->Boundary;
  // A blank line must separate the headers of each part from its content, and the closing boundary
  // carries two extra hyphens. This form sends user and password as separate fields before the
  // file.
  EXPECT_EQ(Linhas(M1->Envelope),
            (std::vector<std::string>{B, "Content-Disposition: form-data; name=\"login\"", "",
                                      "usuario1", B,
                                      "Content-Disposition: form-data; name=\"senha\"", "", Senha,
                                      B,
                                      "Content-Disposition: form-data; name=\"f1\"; "
                                      "filename=\"77-env-lot.xml\"",
                                      "Content-Type: text/xml", "", "<m>ç</m>", B + "--", ""}));

  auto M2 = Novo<TVEZuNFSeXWebserviceMulti2>();
  M2->PrefixoArquivo = "77";
  M2->Executa("", "<m/>", {});
  // The fixed start takes 13 characters, leaving 8 that vary for the total of 21.
  EXPECT_EQ(M2->Boundary.substr(0, 13), "----=_Part_3_");
  EXPECT_EQ(M2->Boundary.size(), 21u);
  EXPECT_EQ(Falso->Recebidas().back().MimeType,
            "multipart/form-data; boundary=\"" + M2->Boundary + "\"");
  const std::string B2 = "--" + M2->Boundary;
  // Unlike the first form, this one has a single part with the message and carries no credentials.
  EXPECT_EQ(Linhas(M2->Envelope),
            (std::vector<std::string>{
                B2, "Content-Type: text/xml; charset=Cp1252; name=77-env-lot.xml",
                "Content-Transfer-Encoding: binary",
                "Content-Disposition: form-data; name=\"77-env-lot.xml\"; "
                "filename=\"77-env-lot.xml\"",
                "", "<m/>", B2 + "--", ""}));
}

TEST_F(ServicoWeb, AutorizacaoECertificadoSoQuandoOProvedorPede) {
  Responde("<r/>");
  for (const bool Usa : {false, true}) {
    SCOPED_TRACE(Usa);
    // The flag alone decides whether the authorization key goes out. The client certificate is
    // presented in both passes, so the two settings are independent.
    Geral().UseAuthorizationHeader = Usa;
    Novo<TVEZuNFSeXWebserviceRest>()->Executa("", "<m/>", {});
    const TRequisicaoRecebida R = Falso->Recebidas().back();
    EXPECT_EQ(TemCabecalho(R, "Authorization"), Usa);
    if (Usa) {
      EXPECT_EQ(R.Cabecalho("Authorization"), ChaveAutoriz);
    }
    EXPECT_FALSE(R.CertificadoCliente.empty());
  }
  // The fake asks for a client certificate: without one the handshake fails.
  Geral().UseCertificateHTTP = false;
  // Requests from the loop are already recorded, so the count is compared before and after. An
  // unchanged count shows that the connection ended before any request arrived.
  const size_t Antes = Falso->Recebidas().size();
  const std::string Mensagem = Erro([&] { Novo<TVEZuNFSeXWebserviceRest>()->Executa("", "<m/>", {}); });
  EXPECT_EQ(Mensagem.substr(0, 14), "Erro Interno: ") << Mensagem;
  // A code other than 0 marks a failure of the transport itself; errors reported over a working
  // connection show 0, as in FalhasSoapEErrosHttp.
  EXPECT_EQ(Mensagem.find("Erro Interno: 0"), std::string::npos) << Mensagem;
  EXPECT_EQ(Falso->Recebidas().size(), Antes);
}

TEST_F(ServicoWeb, CertificadoVencido) {
  // Replaces the valid certificate of the fixture with an expired one. Validity is checked before
  // connecting, so the server must receive nothing.
  C->Configuracoes().Certificados().AtribuiArquivoPFX(
      CertificadosTeste().ClienteVencidoPfx().string());
  const std::string Mensagem =
      Erro([&] { Novo<TVEZuNFSeXWebserviceSoap11>()->Executa("", "<m/>", {}); });
  const std::string Inicio = "Data de Validade do Certificado já expirou: ";
  EXPECT_EQ(Mensagem.substr(0, Inicio.size()), Inicio);
  // Only the shape of the date is checked, ten characters with a slash after the day, because the
  // date itself depends on the generated certificate.
  EXPECT_EQ(Mensagem.size(), Inicio.size() + 10) << Mensagem;
  EXPECT_EQ(Mensagem[Inicio.size() + 2], '/');
  EXPECT_TRUE(Falso->Recebidas().empty());
}

TEST_F(ServicoWeb, ExtracaoDaResposta) {
  // Tags are followed in order and the last one found wins: with {"d", "f"} the d element is
  // returned although f is absent. When nothing matches, or the answer is not XML, it comes back
  // whole. A root named a is also returned whole, while the same child under r is extracted.
  const struct {
    const char* Resposta;
    std::vector<std::string> Tags;
    // When false, only the text inside the element is returned and not the element itself.
    bool ComoXml;
    const char* Resultado;
  } Casos[] = {
      {"<a><b>x</b></a>", {"b"}, true, "<a><b>x</b></a>"},
      {"<r><b>x</b></r>", {"b"}, true, "<b>x</b>"},
      {"<r><b>x</b></r>", {"b"}, false, "x"},
      {"<r><c><d>y</d></c></r>", {"c", "d"}, true, "<d>y</d>"},
      {"<r><c><e/></c><d>z</d></r>", {"d", "f"}, true, "<d>z</d>"},
      {"<r><q/></r>", {"d"}, true, "<r><q/></r>"},
      {"texto puro", {"d"}, true, "texto puro"},
      {"<r><b>x</b></r>", {}, true, "<r><b>x</b></r>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Resposta);
    Responde(Caso.Resposta);
    auto W = Novo<TVEZuNFSeXWebserviceNoSoap>();
    W->ExtrairComoXml = Caso.ComoXml;
    EXPECT_EQ(W->Executa("", "<m/>", Caso.Tags), Caso.Resultado);
  }
}

TEST_F(ServicoWeb, FalhasSoapEErrosHttp) {
  // SOAP 1.1 and 1.2 name their fault elements differently, so both are covered. The first has no
  // fault code, for which the message shows 999; the second has no detail, which leaves the
  // separator at its end.
  const std::string Fault11 =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
      "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
      "<faultstring>Falha</faultstring></s:Fault></s:Body></s:Envelope>";
  const std::string Fault12 =
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
      "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code>"
      "<soap:Reason><soap:Text>R</soap:Text></soap:Reason></soap:Fault></soap:Body>"
      "</soap:Envelope>";
  // The last two are wrapped by the HTTP error text.
  const struct {
    std::string Corpo;
    int Status;
    std::string Erro;
  } Casos[] = {
      {Fault11, 200, "999 - Falha"},
      {Fault12, 200, "soap:Sender - R - "},
      {Fault11, 500, "999 - Falha"},
      {"", 200, "WebService retornou um XML vazio."},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Erro);
    Responde(Caso.Corpo, Caso.Status);
    // Responde has just replaced Url, so the expected text must be put together after it.
    const std::string Inicio = "Erro Interno: 0\r\nErro HTTP: " + std::to_string(Caso.Status) +
                               "\r\nURL: " + Url + "\r\n";
    // An empty body counts as an HTTP error even with status 200. A fault that arrives with status
    // 200 is reported by its own text alone, and with status 500 the same text follows the HTTP
    // lines.
    const bool DoHttp = Caso.Status != 200 || Caso.Corpo.empty();
    const std::string Esperado = DoHttp ? Inicio + "\r\n" + Caso.Erro : Caso.Erro;
    EXPECT_EQ(Erro([&] { Novo<TVEZuNFSeXWebserviceSoap11>()->Executa("", "<m/>", {"x"}); }),
              Esperado);
  }
  // Nothing is expected to listen on this port, so the connection itself fails and the internal
  // code is no longer 0.
  Url = "https://127.0.0.1:1/nfse";
  const std::string Recusada = Erro([&] { Novo<TVEZuNFSeXWebserviceSoap11>()->Executa("", "<m/>", {}); });
  EXPECT_EQ(Recusada.find("Erro Interno: 0"), std::string::npos) << Recusada;
  EXPECT_EQ(Recusada.substr(0, 14), "Erro Interno: ");
}

TEST_F(ServicoWeb, FalhaSoapNaoMostraSegredos) {
  // The ampersand makes the password look different inside the XML and in the decoded error text,
  // so masking has to cover what the user finally reads.
  C->Configuracoes().Geral().Emitente.WSSenha = "s&nh@";
  const std::string Falha =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
      "<faultcode>s&amp;nh@</faultcode><faultstring>senha s&amp;nh@ recusada</faultstring>"
      "</s:Fault></s:Body></s:Envelope>";
  // With 200 the message is built from the fault alone, with 500 through the HTTP error text. The
  // password must be masked on both paths, in the code and in the description.
  for (const int Status : {200, 500}) {
    SCOPED_TRACE(Status);
    Responde(Falha, Status);
    const std::string Texto =
        Erro([&] { Novo<TVEZuNFSeXWebserviceSoap11>()->Executa("", "<m/>", {"x"}); });
    EXPECT_EQ(Texto.find("s&nh@"), std::string::npos) << Texto;
    EXPECT_NE(Texto.find("******** - senha ******** recusada"), std::string::npos) << Texto;
  }
}

TEST_F(ServicoWeb, TransmissaoDaAplicacaoERetentativa) {
  std::vector<std::string> Enviados;
  int CodigoInterno = 0;
  // When the application supplies this callback it replaces the HTTP request. It must fill in the
  // answer, the HTTP status and the internal code, and the fake server receives nothing.
  C->OnTransmit = [&](const std::string& Dados, const std::string&, const std::string& Acao,
                      const std::string&, std::string& Resposta, int& Http, int& Interno) {
    Enviados.push_back(Acao + ":" + Dados);
    Resposta = "<r><codigo_html>&lt;b class=&quot;x&quot;&gt;oi&lt;/b&gt;</codigo_html></r>";
    Http = 200;
    Interno = CodigoInterno;
  };
  auto W = Novo<TVEZuNFSeXWebserviceNoSoap>();
  EXPECT_EQ(W->Executa("acao", "<m/>", {"x"}),
            "<r><codigo_html>&lt;b class=\"x\"&gt;oi&lt;/b&gt;</codigo_html></r>");
  EXPECT_EQ(Enviados, std::vector<std::string>{"acao:<m/>"});
  // The HTML block is stored apart in fully unescaped form, while in the returned XML the angle
  // brackets stay escaped so that it remains well formed.
  EXPECT_EQ(W->HtmlRetorno, "<codigo_html><b class=\"x\">oi</b></codigo_html>");
  EXPECT_TRUE(Falso->Recebidas().empty());

  // The callback holds this variable by reference, so the change reaches it. A code other than 0
  // makes the transmission fail even though the HTTP status is 200.
  CodigoInterno = 7;
  EXPECT_EQ(Erro([&] { Novo<TVEZuNFSeXWebserviceNoSoap>()->Executa("", "<m/>", {}); }),
            "Erro ao Transmitir");

  // Retried once, then handled.
  C->OnTransmit = nullptr;
  Url = "https://127.0.0.1:1/nfse";
  int Chamadas = 0;
  C->OnTransmitError = [&](int, int Interno, const std::string&, const std::string&,
                           const std::string&, bool& Retentar, bool& Tratado) {
    EXPECT_NE(Interno, 0);
    ++Chamadas;
    // Only the first error asks for another attempt. Tratado is set both times, so the retry must
    // take precedence over it; the second error counts as handled and nothing is raised.
    Retentar = Chamadas == 1;
    Tratado = true;
  };
  EXPECT_EQ(Erro([&] { Novo<TVEZuNFSeXWebserviceNoSoap>()->Executa("", "<m/>", {}); }), "");
  EXPECT_EQ(Chamadas, 2);
}

TEST_F(ServicoWeb, RetentativaEnviaDeNovo) {
  // An empty answer is an error although the status is 200, which triggers the error callback
  // without breaking the connection.
  Responde("");
  int Chamadas = 0;
  C->OnTransmitError = [&](int Http, int, const std::string&, const std::string&,
                           const std::string&, bool& Retentar, bool& Tratado) {
    EXPECT_EQ(Http, 200);
    ++Chamadas;
    Retentar = Chamadas == 1;
    Tratado = Chamadas > 1;
  };
  Novo<TVEZuNFSeXWebserviceNoSoap>()->Executa("", "<m/>", {});
  // The retry must send the request again in full and not just read the answer once more, so the
  // server sees two.
  EXPECT_EQ(Falso->Recebidas().size(), 2u);
}

TEST_F(ServicoWeb, ArquivosSalvosSemSegredos) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  const fs::path Pasta = FPasta / "salvar";
  Responde("<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ret><x>" +
           std::string(Frase) + "</x></ret></s:Body></s:Envelope>");
  auto W = Novo<TVEZuNFSeXWebserviceSoap11>();
  // Punctuation is dropped from the prefix, giving "1234567". A slash left in place would point to
  // a subfolder.
  W->PrefixoArquivo = "12.345/6-7";
  W->Executa("", std::string("<m>") + ChaveAcesso + "</m>", {"x"});
  // One call leaves four files: the message, the envelope around it, the extracted answer and the
  // answer as received.
  for (const char* Nome : {"1234567-env-lot.xml", "1234567-env-lot-soap.xml", "1234567-rec.xml",
                           "1234567-rec-soap.xml"}) {
    SCOPED_TRACE(Nome);
    EXPECT_TRUE(fs::exists(Pasta / Nome));
  }
  EXPECT_NE(LeArquivo(Pasta / "1234567-rec.xml").find("<x>********</x>"), std::string::npos);

  // Every transport, with the four secrets in the message and the answer.
  const std::string Todos = std::string(Senha) + " " + Frase + " " + ChaveAcesso + " " + ChaveAutoriz;
  Responde("<r>" + Todos + "</r>");
  Geral().UseAuthorizationHeader = true;
  // Takes ownership of the transport, which is released after each call. The prefix differs per
  // transport so that no file overwrites another, which the count below needs.
  const auto Chama = [&](std::unique_ptr<TVEZuNFSeXWebservice> T, const char* Prefixo) {
    T->PrefixoArquivo = Prefixo;
    T->Executa("", "<m>" + Todos + "</m>", {"r"});
  };
  Chama(Novo<TVEZuNFSeXWebserviceSoap11>(), "s11");
  Chama(Novo<TVEZuNFSeXWebserviceSoap12>(), "s12");
  Chama(Novo<TVEZuNFSeXWebserviceNoSoap>(), "nos");
  Chama(Novo<TVEZuNFSeXWebserviceRest>(), "res");
  Chama(Novo<TVEZuNFSeXWebserviceRest2>(), "re2");
  Chama(Novo<TVEZuNFSeXWebserviceMulti1>(), "mu1");
  Chama(Novo<TVEZuNFSeXWebserviceMulti2>(), "mu2");
  size_t Arquivos = 0;
  for (const auto& Entrada : fs::directory_iterator(Pasta)) {
    ++Arquivos;
    const std::string Conteudo = LeArquivo(Entrada.path());
    // The password is also searched for as it looks in JSON and with its quote escaped for XML,
    // since a masked plain form says nothing about those.
    for (const char* Segredo : {Senha, Frase, ChaveAcesso, ChaveAutoriz, "se\\\"n\\\\ha", "se&quot;n\\ha"}) {
      SCOPED_TRACE(Entrada.path().filename().string() + " " + Segredo);
      EXPECT_EQ(Conteudo.find(Segredo), std::string::npos);
    }
  }
  // Four files from the first call plus four from each of seven transports make 32. Without the
  // count, the search would also pass if no files had been written.
  EXPECT_EQ(Arquivos, 4u + 7 * 4);
  for (const std::string& Linha : Log)
    for (const char* Segredo : {Senha, Frase, ChaveAcesso, ChaveAutoriz})
      EXPECT_EQ(Linha.find(Segredo), std::string::npos) << Linha;
}

TEST_F(ServicoWeb, FormatosDeArquivoEPrefixoDeData) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // The four kinds of file have separate formats, and each format sets the extension. In JSON and
  // text files the XML declaration is left out, as the contents below show.
  Geral().FormatoArqEnvio = TFormatoArq::tfaJson;
  Geral().FormatoArqEnvioSoap = TFormatoArq::tfaTxt;
  Geral().FormatoArqRetorno = TFormatoArq::tfaTxt;
  Geral().FormatoArqRetornoSoap = TFormatoArq::tfaTxt;
  const fs::path Pasta = FPasta / "salvar";
  Responde("<?xml version=\"1.0\"?><r>1</r>");
  auto W = Novo<TVEZuNFSeXWebserviceRest>();
  W->PrefixoArquivo = "p";
  W->Executa("", "<?xml version=\"1.0\"?><m/>", {"x"});
  EXPECT_EQ(LeArquivo(Pasta / "p-env-lot.json"), "<m/>");
  EXPECT_EQ(LeArquivo(Pasta / "p-env-lot-soap.txt"), "<m/>");
  EXPECT_EQ(LeArquivo(Pasta / "p-rec.txt"), "<r>1</r>");
  EXPECT_EQ(LeArquivo(Pasta / "p-rec-soap.txt"), "<r>1</r>");

  // Contains bytes that are not valid UTF-8. The saved answer must equal them exactly, so a binary
  // answer may not go through text conversion.
  const std::string Pdf = "%PDF-1.4\n\x80\xFF fim";
  Responde(Pdf, 200, "application/pdf");
  auto P = Novo<TVEZuNFSeXWebserviceRest>();
  P->PrefixoArquivo = "pdf";
  P->Executa("", "<m/>", {});
  EXPECT_EQ(LeArquivo(Pasta / "pdf-rec.txt"), Pdf);

  // Removes the earlier files so that the loop sees only those of the next request. The folder has
  // to be created again on saving.
  fs::remove_all(Pasta);
  Responde("<r/>");
  Novo<TVEZuNFSeXWebserviceRest>()->Executa("", "<m/>", {});
  size_t Datados = 0;
  for (const auto& Entrada : fs::directory_iterator(Pasta)) {
    const std::string Nome = Entrada.path().filename().string();
    // Without a prefix the name starts with date and time, 14 digits such as 20240502103000, so
    // the first hyphen sits at position 14.
    EXPECT_EQ(Nome.find('-'), 14u) << Nome;
    EXPECT_EQ(Nome.substr(0, 2), "20") << Nome;
    ++Datados;
  }
  EXPECT_EQ(Datados, 4u);
}

TEST_F(ServicoWeb, LinhasDoPerfilDescrevemAsRequisicoes) {
  Falso->Responde("POST", "/rec", "", TRespostaFalsa{200,
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<RecepcionarLoteRpsResponse><outputXML>&lt;Ret/&gt;</outputXML>"
      "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>", "text/xml; charset=utf-8"});
  Falso->Responde("POST", "/lote", "", TRespostaFalsa{200,
      "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
      "<ConsultarLoteResponse><return>&lt;Resposta&gt;&lt;ListaNfse&gt;ok&lt;/ListaNfse&gt;"
      "&lt;/Resposta&gt;</return></ConsultarLoteResponse></s:Body></s:Envelope>",
      "application/soap+xml; charset=utf-8"});
  // Selects the city whose ini section points to /rec and /lote, the two paths answered above.
  C->Configuracoes().Geral().AtribuiCodigoMunicipio(CidadeDasLinhas);
  auto& P = dynamic_cast<TProvedorPorLinhas&>(C->ProvedorSelecionado());
  // In the first row the message travels as escaped text, so its escaped ampersand is escaped once
  // more; in the second, CDATA carries it untouched. An operation name with a prefix declares that
  // prefix, and one without declares a default namespace. The second row names no header
  // parameter, so the header is not sent.
  const struct {
    TOperacaoNFSe Operacao;
    const char* Caminho;
    const char* Corpo;
    const char* Acao;
    const char* MimeType;
    const char* Resultado;
  } Casos[] = {
      {TOperacaoNFSe::opRecepcionar, "/rec",
       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
       "<soapenv:Header/><soapenv:Body><nfse:RecepcionarLoteRps xmlns:nfse=\"http://nfse.teste\">"
       "<nfseCabecMsg>&lt;cab/&gt;</nfseCabecMsg><nfseDadosMsg>&lt;m a=\"1\"&gt;A &amp;amp; B"
       "&lt;/m&gt;</nfseDadosMsg></nfse:RecepcionarLoteRps></soapenv:Body></soapenv:Envelope>",
       "http://nfse.teste/RecepcionarLoteRps", "text/xml", "<outputXML>&lt;Ret/&gt;</outputXML>"},
      {TOperacaoNFSe::opConsultarLote, "/lote",
       "<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\" "
       "xmlns:t=\"http://t\"><soapenv:Header/><soapenv:Body><ConsultarLote "
       "xmlns=\"http://nfse.teste\"><xml><![CDATA[<m a=\"1\">A &amp; B</m>]]></xml>"
       "</ConsultarLote></soapenv:Body></soapenv:Envelope>",
       "urn:ConsultarLote", "application/soap+xml;action=\"urn:ConsultarLote\"",
       "<Resposta><ListaNfse>ok</ListaNfse></Resposta>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caminho);
    auto W = P.CriaServicoWebDoPerfil(Caso.Operacao);
    const std::string Resultado = Caso.Operacao == TOperacaoNFSe::opRecepcionar
                                      ? W->Recepcionar("<cab/>", "<m a=\"1\">A &amp; B</m>")
                                      : W->ConsultarLote("<cab/>", "<m a=\"1\">A &amp; B</m>");
    const TRequisicaoRecebida R = Falso->Recebidas().back();
    EXPECT_EQ(R.Caminho, Caso.Caminho);
    EXPECT_EQ(R.Corpo, Caso.Corpo);
    // The recorded action is filled for both versions, although in SOAP 1.2 it comes from the
    // content type and not from a header.
    EXPECT_EQ(R.SoapAction, Caso.Acao);
    EXPECT_EQ(R.MimeType, Caso.MimeType);
    EXPECT_EQ(Resultado, Caso.Resultado);
  }
  // The profile has no row for cancelling, so the error comes when the service is created and not
  // when it is called.
  EXPECT_THROW(P.CriaServicoWebDoPerfil(TOperacaoNFSe::opCancelarNFSe), EVEZuDFeException);
}

TEST_F(ServicoWeb, LinhasDoPerfilPassamPelosAjustesDoRetorno) {
  Falso->Responde("POST", "/rec", "", TRespostaFalsa{200,
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<outputXML>Antigo</outputXML></s:Body></s:Envelope>", "text/xml; charset=utf-8"});
  C->Configuracoes().Geral().AtribuiCodigoMunicipio(CidadeDasLinhas);
  auto& P = dynamic_cast<TProvedorPorLinhas&>(C->ProvedorSelecionado());
  // The row extracts the element with "Antigo" in it, and the profile's replacement then runs on
  // that result before it is returned.
  EXPECT_EQ(P.CriaServicoWebDoPerfil(TOperacaoNFSe::opRecepcionar)->Recepcionar("<cab/>", "<m/>"),
            "<outputXML>Novo</outputXML>");
}

TEST_F(ServicoWeb, HostDoEndereco) {
  // The result runs up to and including the first slash after the scheme, if there is one. Without
  // a slash the whole text is returned, and an empty address gives an empty host.
  const struct {
    const char* Url;
    const char* Host;
  } Casos[] = {{"https://a.b:8/x/y", "https://a.b:8/"}, {"a.b/x", "a.b/"}, {"a.b", "a.b"}, {"", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Url);
    TVEZuNFSeXWebserviceSoap11 W(*C, "", "POST", Caso.Url, TOperacaoNFSe::opRecepcionar);
    EXPECT_EQ(W.PegaHostUrl(), Caso.Host);
  }
}

}  // namespace

namespace {

// The request of the row whose message closes with the user and password block.
TRequisicaoOperacao ComCredenciais(const TPerfilServicoWeb& Linha) {
  // Starts from the request the row describes and adds a block of two elements, each tied to the
  // setting that supplies its value.
  TRequisicaoOperacao R = RequisicaoDaLinha(Linha);
  R.Forma.Credenciais = {TBlocoCredenciais{
      "Credenciais",
      {{"Usuario", TFonteCredencial::fcWSUser}, {"Senha", TFonteCredencial::fcWSSenha}}}};
  // Places the block inside the message parameter, next to the batch, so it is escaped together
  // with the message when that travels as text.
  R.Forma.CredenciaisNosDados = true;
  return R;
}

}  // namespace

TEST_F(ServicoWeb, CredenciaisEscapadasUmaVezEOcultasNasCopias) {
  const std::string SenhaBloco = "p&<ss>";
  C->Configuracoes().Geral().Emitente.WSSenha = SenhaBloco;
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // The password as typed, escaped once and escaped twice. All three must be absent from the saved
  // files and from the log.
  const std::vector<std::string> Formas = {SenhaBloco, "p&amp;&lt;ss&gt;",
                                           "p&amp;amp;&amp;lt;ss&amp;gt;"};
  const struct {
    const char* Nome;
    TFormaMensagemWS Forma;
    // As child XML the password is escaped once. As escaped text it is escaped twice, first as a
    // value and then along with the whole message.
    const char* NoFio;  // the password's bytes in the body
  } Casos[] = {
      {"filho XML", TFormaMensagemWS::fmFilhoXml, "<Senha>p&amp;&lt;ss&gt;</Senha>"},
      {"texto escapado", TFormaMensagemWS::fmTextoEscapado,
       "&lt;Senha&gt;p&amp;amp;&amp;lt;ss&amp;gt;&lt;/Senha&gt;"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TPerfilServicoWeb Linha;
    Linha.Forma = Caso.Forma;
    Linha.ElementoOperacao = "RecepcionarLoteRps";
    Linha.ParametroMensagem = "nfseDadosMsg";
    Linha.TagsRetorno = {"outputXML"};
    Responde("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<outputXML>eco p&amp;&lt;ss&gt;</outputXML></s:Body></s:Envelope>");
    TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11> W(*C, ComCredenciais(Linha), Url);
    W.PastaSalvar = (FPasta / "salvar").string();
    // The number of the form keeps the files of the two cases apart, so two times four files
    // remain to be counted.
    W.PrefixoArquivo = std::to_string(static_cast<int>(Caso.Forma));
    // The service echoes the password and the caller receives it unchanged. Masking applies to the
    // copies and must not alter the real answer.
    EXPECT_EQ(W.Recepcionar("", "<Lote>1</Lote>"), "<outputXML>eco p&amp;&lt;ss&gt;</outputXML>");

    const std::string Corpo = Falso->Recebidas().back().Corpo;
    EXPECT_NE(Corpo.find(Caso.NoFio), std::string::npos) << Corpo;
    const TArvoreXml Envelope = TArvoreXml::Le(Corpo);
    const TElementoXml Dados = Envelope.Raiz().LocalizaLocal("nfseDadosMsg");
    ASSERT_TRUE(Dados);
    // For escaped text, Texto() already removes one level of escaping; for child XML the inner XML
    // is taken as it is. Both then hold the same fragment.
    const std::string Interno =
        Caso.Forma == TFormaMensagemWS::fmFilhoXml ? Dados.XmlInterno() : Dados.Texto();
    // The fragment has two top-level elements, the batch and the credentials, so it needs a root
    // before it can be parsed. Parsing removes the last level and must give back the exact
    // password.
    const TArvoreXml Documento = TArvoreXml::Le("<r>" + Interno + "</r>");
    EXPECT_EQ(Documento.Raiz().LocalizaLocal("Senha").Texto(), SenhaBloco) << Interno;
  }
  size_t Arquivos = 0;
  for (const auto& Entrada : fs::directory_iterator(FPasta / "salvar")) {
    ++Arquivos;
    const std::string Conteudo = LeArquivo(Entrada.path());
    // Every copy must show the mask, which proves that the password was there and was replaced,
    // not merely missing.
    EXPECT_NE(Conteudo.find("********"), std::string::npos) << Entrada.path();
    for (const std::string& Forma : Formas)
      EXPECT_EQ(Conteudo.find(Forma), std::string::npos) << Entrada.path() << " " << Forma;
  }
  EXPECT_EQ(Arquivos, 8u);
  for (const std::string& Linha : Log)
    for (const std::string& Forma : Formas) EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
}

TEST_F(ServicoWeb, CredenciaisSoPorHttps) {
  // Built without certificates, so this server answers over plain HTTP.
  TServicoFalso Aberto;
  Aberto.Responde("POST", "/ws", "", TRespostaFalsa{200, "<outputXML/>"});
  TPerfilServicoWeb Linha;
  Linha.Forma = TFormaMensagemWS::fmFilhoXml;
  Linha.ElementoOperacao = "RecepcionarLoteRps";
  Linha.ParametroMensagem = "nfseDadosMsg";
  TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11> W(*C, ComCredenciais(Linha),
                                                             Aberto.Url("/ws"));
  // The request carries a credential block and the address is not HTTPS, so the call is refused
  // before anything is sent, as the empty list of received requests confirms.
  EXPECT_EQ(Erro([&] { W.Recepcionar("", "<Lote>1</Lote>"); }),
            "O provedor Betha envia credenciais e exige endereço HTTPS.");
  EXPECT_TRUE(Aberto.Recebidas().empty());
}
