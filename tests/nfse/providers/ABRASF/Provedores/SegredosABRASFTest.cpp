// The credential-carrying ABRASF providers: every secret reaches the
// service exactly as configured, leaves no trace in saved files or log
// lines in any form, and never goes to a plain "http://" address.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/NotasFiscais.h"
#include "platform/base/Texto.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSegredosABRASF {

using O = TOperacaoNFSe;

// Each value contains characters that XML must escape or that have other encoded forms, and all
// five differ, so a value placed in the wrong element is noticed. The tables below keep pointers
// to these strings.
const std::string Usuario = "usuário&1", Senha = "p&<ss>\"'", Frase = "f<r>&",
                  Acesso = "Ch@ve&Acesso", Autoriz = "Aut<&>";

// Gives the providers a full set of credentials, runs one service through its driver and searches
// what was left on disk and in the log. The same fixture serves all the providers, whichever of
// the credentials each one uses.
class Segredos : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = Usuario;
    E.WSSenha = Senha;
    E.WSFraseSecr = Frase;
    E.WSChaveAcesso = Acesso;
    E.WSChaveAutoriz = Autoriz;
  }

  // Hides the base method of the same name, so the base call must be qualified. The answer has an
  // empty body element: these tests look at what was sent, and an answer that can't be used may
  // well produce errors.
  void Responde() {
    TBancadaABRASF::Responde([](O) {
      return std::string(
          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r/>"
          "</s:Body></s:Envelope>");
    });
  }

  // The service run through its driver; the errors it reported.
  std::string Executa(O Servico) {
    // Each branch fills its own response object and leaves its address here, so the errors can be
    // collected in one place at the end. The objects belong to the component and outlive the call.
    TNFSeWebserviceResponse* R = nullptr;
    switch (Servico) {
      case O::opConsultarLote: {
        TNFSeConsultaLoteRpsResponse& L = C->WebService().ConsultaLoteRps;
        L.Protocolo = "99";
        L.NumeroLote = "15";
        C->ProvedorSelecionado().ConsultaLoteRps();
        R = &L;
        break;
      }
      case O::opConsultarNFSeRps: {
        TNFSeConsultaNFSeporRpsResponse& P = C->WebService().ConsultaNFSeporRps;
        P.NumeroRps = "123";
        P.SerieRps = "A";
        P.TipoRps = "1";
        C->ProvedorSelecionado().ConsultaNFSeporRps();
        R = &P;
        break;
      }
      // A cancellation needs the note's number, code, verification code and reason; they are fixed
      // because the tests are about credentials.
      case O::opCancelarNFSe: {
        TNFSeCancelaNFSeResponse& Ca = C->WebService().CancelaNFSe;
        Ca.InfCancelamento().NumeroNFSe = "77";
        Ca.InfCancelamento().CodigoCancelamento = "1";
        Ca.InfCancelamento().CodigoVerificacao = "CV";
        Ca.InfCancelamento().MotivoCancelamento = "Erro";
        C->ProvedorSelecionado().CancelaNFSe();
        R = &Ca;
        break;
      }
      default: {
        // The component is reused across the cases of a test, so notes from an earlier emission
        // are removed first and a single new one is sent.
        C->NotasFiscais().Clear();
        NovaNota();
        TNFSeEmiteResponse& E = C->WebService().Emite;
        // Services not named above are treated as an emission: opGerarNFSe sends the single note,
        // and any other value, such as opRecepcionar, sends an asynchronous batch.
        E.ModoEnvio = Servico == O::opGerarNFSe ? TModoEnvioNFSe::envGerarNFSe
                                                : TModoEnvioNFSe::envLoteAssincrono;
        E.NumeroLote = "15";
        C->ProvedorSelecionado().Emite();
        R = &E;
      }
    }
    std::string Erros;
    // Joins code and description of each error, one per line. The callers use the text as a
    // failure message or search it for a word; an empty string means that no error was reported.
    for (size_t I = 0; I < R->Erros.Count(); ++I)
      Erros += R->Erros.PegaItem(I).Codigo + " " + R->Erros.PegaItem(I).Descricao + "\n";
    return Erros;
  }

  // Every form a secret may take in a text.
  static std::vector<std::string> Formas() {
    std::vector<std::string> F;
    // The user name is left out: it is sent as a credential too, but its appearance in a file or
    // log line is not checked.
    for (const std::string* S : {&Senha, &Frase, &Acesso, &Autoriz})
      for (const std::string& Forma : FormasDoSegredo(*S)) {
        F.push_back(Forma);
        // Lower case is added because a copy may have been changed before it was written:
        // "Ch@ve&Acesso" is also searched for as "ch@ve&acesso".
        F.push_back(Utf8::Minusculas(Forma));
      }
    return F;
  }

  // Looks through all regular files below the test's folder, whatever their extension, and then
  // through the log lines. It checks what has accumulated so far, so it belongs after the
  // requests.
  void ConfereSemSegredos() {
    int Arquivos = 0;
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
      if (!Entrada.is_regular_file()) continue;
      ++Arquivos;
      std::ifstream Arquivo(Entrada.path(), std::ios::binary);
      const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
      for (const std::string& Forma : Formas())
        EXPECT_EQ(Texto.find(Forma), std::string::npos) << Entrada.path() << ": " << Forma;
    }
    // Without at least one file the search would have proved nothing. The callers therefore have
    // to switch saving on before they run a service.
    EXPECT_GT(Arquivos, 0);
    for (const std::string& Linha : Log)
      for (const std::string& Forma : Formas())
        EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
  }
};

// Pairs an element's local name with the value it must contain. It points to the string without
// owning it, so the string must live as long as the table; the namespace constants do.
struct TValor {
  const char* Elemento;
  const std::string* Valor;
};

// Runs each provider and service in the table against the fake server and compares the received
// credentials after parsing. Because parsing undoes the escaping, a value escaped too few or too
// many times comes out different or fails to parse.
TEST_F(Segredos, ValoresExatosENenhumRastro) {
  const struct {
    const char *Provedor, *Versao;
    O Servico;
    const char* Interno;  // the element whose text is the request; none: markup
    std::vector<TValor> Valores;
  } Casos[] = {
      {"Fiorilli", "2.00", O::opConsultarLote, "", {{"username", &Usuario}, {"password", &Senha}}},
      {"Fiorilli", "2.00", O::opCancelarNFSe, "", {{"username", &Usuario}, {"password", &Senha}}},
      {"Fiorilli", "2.00", O::opGerarNFSe, "", {{"username", &Usuario}, {"password", &Senha}}},
      {"ISSDigital", "2.00", O::opConsultarNFSeRps, "xml",
       {{"Senha", &Senha}, {"FraseSecreta", &Frase}}},
      {"ISSDigital", "2.00", O::opConsultarLote, "xml",
       {{"Senha", &Senha}, {"FraseSecreta", &Frase}}},
      {"ISSDigital", "2.00", O::opRecepcionar, "xml",
       {{"Senha", &Senha}, {"FraseSecreta", &Frase}}},
      {"Sigep", "2.00", O::opConsultarLote, "ConsultarLoteRpsEnvio",
       {{"usuario", &Usuario}, {"senha", &Senha}, {"chavePrivada", &Acesso}}},
      {"Sigep", "2.00", O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio",
       {{"usuario", &Usuario}, {"senha", &Senha}, {"chavePrivada", &Acesso}}},
      {"Sigep", "2.00", O::opCancelarNFSe, "CancelarNfseEnvio",
       {{"usuario", &Usuario}, {"senha", &Senha}, {"chavePrivada", &Acesso}}},
      {"Sigep", "2.00", O::opGerarNFSe, "GerarNfseEnvio",
       {{"usuario", &Usuario}, {"senha", &Senha}, {"chavePrivada", &Acesso}}},
      {"AEG", "2.02", O::opConsultarLote, "nfseDadosMsg",
       {{"ChaveAcesso", &Acesso}, {"ChaveAutorizacao", &Autoriz}}},
      {"AEG", "2.02", O::opCancelarNFSe, "nfseDadosMsg",
       {{"ChaveAcesso", &Acesso}, {"ChaveAutorizacao", &Autoriz}}},
      {"AEG", "2.02", O::opRecepcionar, "nfseDadosMsg",
       {{"ChaveAcesso", &Acesso}, {"ChaveAutorizacao", &Autoriz}}},
      {"Asten", "2.02", O::opConsultarLote, "nfseDadosMsg", {{"Token", &Autoriz}}},
      {"Asten", "2.02", O::opCancelarNFSe, "nfseDadosMsg", {{"Token", &Autoriz}}},
      {"Asten", "2.02", O::opGerarNFSe, "nfseDadosMsg", {{"Token", &Autoriz}}},
      {"DataSmart", "2.02", O::opGerarNFSe, "",
       {{"Username", &Usuario}, {"Password", &Senha}}},
      {"DataSmart", "2.02", O::opConsultarNFSeRps, "",
       {{"Username", &Usuario}, {"Password", &Senha}}},
      {"DataSmart", "2.02", O::opCancelarNFSe, "",
       {{"Username", &Usuario}, {"Password", &Senha}}},
      {"EloTech", "2.03", O::opConsultarLote, "", {{"Senha", &Senha}}},
      {"EloTech", "2.03", O::opCancelarNFSe, "", {{"Senha", &Senha}}},
      {"EloTech", "2.03", O::opRecepcionar, "", {{"Senha", &Senha}}},
      {"PublicSoft", "2.03", O::opConsultarLote, "", {{"codigoCidade", &Senha}}},
      {"PublicSoft", "2.03", O::opGerarNFSe, "", {{"codigoCidade", &Senha}}},
  };
  // Switched on before the first case, so each request can leave files for the search at the end.
  C->Configuracoes().Geral().Salvar = true;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " " + std::to_string(static_cast<int>(Caso.Servico)));
    Municipio(Caso.Provedor, Caso.Versao);
    Provedor().PegaConfigSchemas().Validar = false;
    Responde();
    // The list of received requests grows from case to case, so the test counts from here. Exactly
    // one more must arrive; otherwise back() below would return the request of an earlier case.
    const size_t Antes = Recebidas().size();
    const std::string Erros = Executa(Caso.Servico);
    ASSERT_EQ(Recebidas().size(), Antes + 1) << Erros;
    const TArvoreXml Soap = TArvoreXml::Le(Recebidas().back().Corpo);
    // Declared outside the block so the inner document lives as long as Onde, which may refer to
    // an element of it.
    std::optional<TArvoreXml> Interno;
    TElementoXml Onde = Soap.Raiz();
    if (*Caso.Interno) {
      const TElementoXml Elemento = Soap.Raiz().LocalizaLocal(Caso.Interno);
      ASSERT_TRUE(Elemento) << Recebidas().back().Corpo;
      // Texto() gives the element's content with one level of escaping undone, and that content is
      // parsed as a document of its own. The credentials are then looked for there and not in the
      // outer envelope.
      Interno = TArvoreXml::Le(Elemento.Texto());
      Onde = Interno->Raiz();
    }
    for (const TValor& V : Caso.Valores) {
      SCOPED_TRACE(V.Elemento);
      // The element sought can be the starting one itself, so its own name is compared before the
      // search for an element inside it.
      const TElementoXml E =
          Onde.NomeLocal() == V.Elemento ? Onde : Onde.LocalizaLocal(V.Elemento);
      ASSERT_TRUE(E) << Recebidas().back().Corpo;
      EXPECT_EQ(E.Texto(), *V.Valor);
    }
  }
  // One search after the loop covers the files and log lines of all the cases together.
  ConfereSemSegredos();
}

// A plain "http://" address is refused before anything is sent.
TEST_F(Segredos, SoHttps) {
  for (const char* Nome : {"Fiorilli", "ISSDigital", "Sigep", "AEG", "Asten", "DataSmart",
                           "EloTech", "PublicSoft", "iiBrasil"}) {
    SCOPED_TRACE(Nome);
    Municipio(Nome, "2.02");
    Provedor().PegaConfigSchemas().Validar = false;
    // The address is replaced for both production and homologation, so the result doesn't depend
    // on which environment is in force.
    for (TWebserviceInfo* Info : {&Provedor().PegaConfigWebServices().Producao,
                                  &Provedor().PegaConfigWebServices().Homologacao})
      *Info->Endereco(O::opConsultarNFSeRps) = "http://127.0.0.1:9/rps";
    const size_t Antes = Recebidas().size();
    const std::string Erros = Executa(O::opConsultarNFSeRps);
    EXPECT_NE(Erros.find("HTTPS"), std::string::npos) << Erros;
    // The error text alone wouldn't show that nothing left the program; the unchanged count does.
    EXPECT_EQ(Recebidas().size(), Antes);
  }
}

// The token a PublicSoft service issues is blanked like the configured
// secrets, in the token exchange and in the requests that carry it.
TEST_F(Segredos, TokenRecebidoOculto) {
  // Contains angle brackets and an ampersand, so it has to survive both levels of escaping in the
  // answer, plus the plain fragment t_0k, which no XML escaping alters.
  const std::string Token = "Bearer t_0k<e>n&1";
  C->Configuracoes().Geral().Salvar = true;
  Municipio("PublicSoft", "2.03");
  Provedor().PegaConfigSchemas().Validar = false;
  Responde();
  std::string Escapado;
  // Escapes twice, because the token sits in a document that is itself text in the envelope. A "<"
  // is written as "&amp;lt;"; the envelope's parser makes it "&lt;", and the inner parser gives
  // back "<".
  for (char Letra : Token)
    Escapado += Letra == '<' ? "&amp;lt;" : Letra == '>' ? "&amp;gt;" : Letra == '&' ? "&amp;amp;"
                                                                                    : std::string(1, Letra);
  TRespostaFalsa R;
  R.MimeType = "text/xml; charset=utf-8";
  R.Corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r><return>"
            "&lt;EnviarLoteRpsResposta&gt;&lt;Mensagem&gt;" + Escapado +
            "&lt;/Mensagem&gt;&lt;/EnviarLoteRpsResposta&gt;</return></r></s:Body></s:Envelope>";
  // Registers a separate answer for posts to the token path; the empty answer set up by Responde()
  // serves the query made later.
  Falso->Responde("POST", "/token", "", R);
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  // Both environments point to the fake server's token path, and this must be done before
  // GeraToken, which uses the address.
  W.Producao.GerarToken = W.Homologacao.GerarToken = Falso->Url("/token");
  C->ProvedorSelecionado().GeraToken();
  // Stops here if the token was not read back exactly, since the rest of the test would then be
  // searching for a value that was never received.
  ASSERT_EQ(C->WebService().GerarToken.Token, Token);
  // Sends an ordinary query afterwards, so the files and log lines searched below come from both
  // the exchange and a request carrying the token.
  Executa(O::opConsultarLote);
  const TArvoreXml Soap = TArvoreXml::Le(Recebidas().back().Corpo);
  EXPECT_EQ(Soap.Raiz().LocalizaLocal("token").Texto(), Token);
  // This search knows just the configured secrets. The token was issued at run time and isn't
  // among them, so the loops below look for it separately.
  ConfereSemSegredos();
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    if (!Entrada.is_regular_file()) continue;
    std::ifstream Arquivo(Entrada.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    // The fragment reads the same raw, escaped once or escaped twice, so a single search finds a
    // copy of the token in any of these forms.
    EXPECT_EQ(Texto.find("t_0k"), std::string::npos) << Entrada.path();
  }
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("t_0k"), std::string::npos) << Linha;
}

}  // namespace TesteSegredosABRASF
}  // namespace
