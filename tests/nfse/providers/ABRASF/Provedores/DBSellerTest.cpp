/*
 * Checks the DBSeller provider in versions 1.00 and 2.04, and Contass, which shares its behaviour,
 * from registry lines to requests, replies and generated XML. Requests go to a local fake server
 * whose address becomes part of the 1.x namespace, so the fixture replaces that address before
 * comparing with golden files. Tests of a single step skip the network: they fill a response
 * object, call the provider's step through a member pointer and read the same object afterwards.
 * Municipio comes before such calls because it selects the provider they act on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/DBSeller.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class DBSeller : public TBancadaABRASF {
protected:
  // The answer of every operation: Corpo inside "return".
  void RespondeComRetorno(const std::string& Corpo) {
    // Corpo is captured by value because the handler runs when a request arrives, after this
    // function has returned and its argument may be gone.
    Responde([Corpo](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<r><return>" + Corpo + "</return></r></s:Body></s:Envelope>";
    });
  }
  // The last request with the fake's address shown as "https://servico.teste/".
  std::string GravadaSemEndereco() const {
    std::string G = Gravada();
    const std::string Host = Falso->Url("/");
    // The search resumes at P, on the text just inserted. It ends because that text does not
    // contain the fake's own address.
    for (size_t P = G.find(Host); P != std::string::npos; P = G.find(Host, P))
      G.replace(P, Host.size(), "https://servico.teste/");
    return G;
  }
};

// Gives the test the provider's reply step.
struct TAcessoDBSeller : TVEZuNFSeXProvider {
  // TrataRetornoEmite is named through the derived struct, as C++ demands for a pointer to a
  // protected member.
  static auto RetornoLote() { return &TAcessoDBSeller::TrataRetornoEmite; }
};
// This step is reached through the 2.04 class, not the common base, so the test that uses the
// pointer casts Provedor() to TVEZuNFSeProviderDBSeller204 first.
struct TAcessoDBSeller204 : TVEZuNFSeProviderDBSeller204 {
  static auto Prestado() { return &TAcessoDBSeller204::PreparaConsultaNFSeServicoPrestado; }
};

}  // namespace

TEST_F(DBSeller, LinhasDoRegistro) {
  // An unregistered pair such as DBSeller "2.02" leaves Provider() null, and Municipio itself
  // still returns normally.
  const struct {
    const char *Provedor, *Versao;
    bool Cria;
  } Casos[] = {{"DBSeller", "1.00", true},  {"DBSeller", "2.04", true},
               {"DBSeller", "2.02", false}, {"Contass", "1.00", true},
               {"Contass", "2.04", true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " " + Caso.Versao);
    Municipio(Caso.Provedor, Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(DBSeller, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // Version 1.00 is checked by hand instead of with ConfereEnvelopes, because the recorded request
  // needs its address replaced before it can match the golden file.
  const struct {
    O Servico;
    const char *Op, *Resposta;
  } Casos100[] = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  // The namespace holds the fake's address, shown in the golden files as
  // "https://servico.teste/".
  for (const auto& Caso : Casos100) {
    SCOPED_TRACE(Caso.Op);
    Municipio("DBSeller", "1.00");
    const std::string Resposta = std::string("<") + Caso.Resposta + "><ok/></" + Caso.Resposta + ">";
    RespondeComRetorno(Resposta);
    const auto W = ServicoWeb(Caso.Servico);
    // The content of "return" must come back without its wrapper. The "á" in the message makes the
    // golden comparison cover the encoding of non-ASCII text too.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Resposta);
    EXPECT_EQ(GravadaSemEndereco(), Golden("DBSeller", "1.00", Caso.Op));
  }
  // These four cases give no expected answer of their own. The loop below does, because there the
  // "return" element itself stays around the result.
  ConfereEnvelopes(
      "DBSeller", "2.04", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  // The answer of the other operations is "return" itself, its entities decoded.
  for (const auto& [Servico, Op] : std::vector<std::pair<O, std::string>>{
           {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
           {O::opGerarNFSe, "GerarNfse"},
           {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
           {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
           {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
           {O::opSubstituirNFSe, "SubstituirNfse"}})
    ConfereEnvelopes("DBSeller", "2.04", "return",
                     {{Servico, Op, "X",
                       "<return><X><ok/></X></return>"}});
}

TEST_F(DBSeller, HostDaUrl) {
  const struct {
    const char *Url, *Host;
  } Casos[] = {{"https://a.teste/ws/nfse", "https://a.teste/"},
               {"https://a.teste:8443/x", "https://a.teste:8443/"},
               {"https://a.teste", "https://a.teste"},
               {"", ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Url);
    EXPECT_EQ(HostDaUrl(Caso.Url), Caso.Host);
  }
}

// The 1.x namespace follows the address of each request and the environment.
TEST_F(DBSeller, NamespaceDoEndereco) {
  // A second server gives an address different from the bench's own, so a namespace taken from the
  // wrong place would not match.
  TServicoFalso Outro(TServicoFalso::TTls{CertificadosTeste().ServidorCertificado().string(),
                                          CertificadosTeste().ServidorChave().string(), ""});
  TRespostaFalsa R;
  R.MimeType = "text/xml; charset=utf-8";
  R.Corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
            "<return><ok/></return></r></s:Body></s:Envelope>";
  // "/" is registered as well because the last case uses an address without a path, and HTTP then
  // requests "/".
  Outro.Responde("POST", "/", "", R);
  Outro.Responde("POST", "/caminho/lote", "", R);
  // The namespace is the host followed by "/webservice/index/" and the environment. An address
  // with a path yields a host ending in a slash, so the namespace has two slashes in a row there;
  // the address without a path yields one.
  const struct {
    bool Homologacao;
    std::string Endereco, Namespace;
  } Casos[] = {
      {false, Outro.Url("/caminho/lote"), Outro.Url("/") + "/webservice/index/producao"},
      {true, Outro.Url("/caminho/lote"), Outro.Url("/") + "/webservice/index/homologacao"},
      {false, Outro.Url(""), Outro.Url("") + "/webservice/index/producao"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Endereco + (Caso.Homologacao ? " homologação" : ""));
    // The address is written after Municipio has selected the provider and before ServicoWeb and
    // Chama use it. Homologacao picks which of the two address sets receives it.
    Municipio("DBSeller", "1.00", Caso.Homologacao);
    TConfigWebServices& W = Provedor().PegaConfigWebServices();
    (Caso.Homologacao ? W.Homologacao : W.Producao).Recepcionar = Caso.Endereco;
    const auto Servico = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    Chama(*Servico, TOperacaoNFSe::opRecepcionar, "", "<m/>");
    const std::string Corpo = Outro.Recebidas().back().Corpo;
    EXPECT_NE(Corpo.find("xmlns:e=\"" + Caso.Namespace + "\""), std::string::npos) << Corpo;
  }
}

TEST_F(DBSeller, MensagensDoRetorno) {
  const std::string Lista =
      "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Da lista</Mensagem>"
      "</MensagemRetorno></ListaMensagemRetorno>";
  // Messages in the standard list win: with both present, the provider's own error 9 is not added.
  // Alone, it is reported with its text trimmed, so " Falhou " becomes "9 Falhou". With an empty
  // message it yields no error at all, even though a code is present.
  const struct {
    const char* Nome;
    std::string Retorno;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"lista e erro próprio", "<EnviarLoteRpsResposta>" + Lista +
                                   "<ErroWebServiceResposta><CodigoErro>9</CodigoErro>"
                                   "<MensagemErro>Próprio</MensagemErro></ErroWebServiceResposta>"
                                   "</EnviarLoteRpsResposta>",
       {"E1 Da lista"}},
      {"erro próprio", "<EnviarLoteRpsResposta><ErroWebServiceResposta><CodigoErro>9</CodigoErro>"
                       "<MensagemErro> Falhou </MensagemErro></ErroWebServiceResposta>"
                       "</EnviarLoteRpsResposta>",
       {"9 Falhou"}},
      {"erro próprio sem mensagem",
       "<EnviarLoteRpsResposta><ErroWebServiceResposta><CodigoErro>9</CodigoErro><MensagemErro/>"
       "</ErroWebServiceResposta><Protocolo>P</Protocolo></EnviarLoteRpsResposta>",
       {}},
  };
  for (const char* Versao : {"1.00", "2.04"})
    for (const auto& Caso : Casos) {
      SCOPED_TRACE(std::string(Versao) + " " + Caso.Nome);
      Municipio("DBSeller", Versao);
      TNFSeEmiteResponse R;
      R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
      // The reply is put straight into the response object, so RetornoLote is tested without a web
      // request.
      R.XmlRetorno = Caso.Retorno;
      (Provedor().*TAcessoDBSeller::RetornoLote())(R);
      // Comparing complete lists also checks the number and order of the errors, not just their
      // presence.
      std::vector<std::string> Erros;
      for (size_t I = 0; I < R.Erros.Count(); ++I)
        Erros.push_back(R.Erros.PegaItem(I).Codigo + " " + R.Erros.PegaItem(I).Descricao);
      EXPECT_EQ(Erros, Caso.Erros);
    }
}

TEST_F(DBSeller, RpsDaVersao204) {
  Municipio("DBSeller", "2.04");
  TNotaFiscal& Nota = NovaNota();
  // The country is filled in for both the service and the customer, so the missing tag shows that
  // the 2.04 writer leaves it out, not that there was nothing to write.
  Nota.NFSe.Servico.CodigoPais = 1058;
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  // The deduction is written as 0.00 instead of being left out.
  EXPECT_NE(Xml.find("<ValorDeducoes>0.00</ValorDeducoes>"), std::string::npos) << Xml;
}

TEST_F(DBSeller, ServicosPrestadosSemPagina) {
  Municipio("DBSeller", "2.04");
  TNFSeConsultaNFSeResponse R;
  R.InfConsultaNFSe().NumeroIniNFSe = "5";
  R.InfConsultaNFSe().NumeroFinNFSe = "9";
  // A page is asked for on purpose: the final check requires that it does not reach the request.
  R.InfConsultaNFSe().Pagina = 3;
  (dynamic_cast<TVEZuNFSeProviderDBSeller204&>(Provedor()).*TAcessoDBSeller204::Prestado())(R);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The prefix pins the extra ConsultarNfseEnvio level inside the root and the place of Prestador
  // as its first child; the next check pins how both levels close.
  EXPECT_EQ(R.XmlEnvio.rfind("<ConsultarNfseServicoPrestadoEnvio xmlns=\"http://www.abrasf.org.br/"
                             "ABRASF/arquivos/nfse.xsd\"><ConsultarNfseEnvio><Prestador><CpfCnpj>"
                             "<Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345"
                             "</InscricaoMunicipal></Prestador>",
                             0),
            0u)
      << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("</ConsultarNfseEnvio></ConsultarNfseServicoPrestadoEnvio>"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find("Pagina"), std::string::npos) << R.XmlEnvio;
}

// A Contass municipality with a DBSeller one's values sends the same bytes.
TEST_F(DBSeller, ContassIgualAoDBSeller) {
  std::vector<std::string> Enviados;
  for (const char* Provedor : {"DBSeller", "Contass"}) {
    SCOPED_TRACE(Provedor);
    Municipio(Provedor, "1.00");
    RespondeComRetorno("<EnviarLoteRpsResposta/>");
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    Chama(*W, TOperacaoNFSe::opRecepcionar, "<c/>", "<m>á</m>");
    Enviados.push_back(GravadaSemEndereco());
  }
  // Index 0 is DBSeller and 1 is Contass, following the order of the loop.
  EXPECT_EQ(Enviados[0], Enviados[1]);
  // EnvelopesEResposta compares against this same golden file with a different header text. Both
  // tests can pass only if the header does not appear in the 1.00 request.
  EXPECT_EQ(Enviados[1], Golden("DBSeller", "1.00", "RecepcionarLoteRps"));
}
