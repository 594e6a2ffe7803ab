/*
 * Checks three ABRASF providers, ADPM, Adm and Actcon, on one shared table of services. Each test
 * selects a city with Municipio, sets a canned answer with Responde where it needs one, calls the
 * service and inspects the recorded request or the returned text. For Adm the request is also
 * completed with a block of credentials, which Completa exercises without any sending. Other tests
 * cover HTTPS, log lines and saved files, and Actcon's versions, homologation settings and date
 * format.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteADPMAdmActcon {

using O = TOperacaoNFSe;

// Member pointers formed through the derived class reach inherited provider methods, and are
// applied to the provider object with the member-pointer operator.
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
  static auto Valida() { return &TAcesso::ValidaSchema; }
  static auto PastaSchemas() { return &TAcesso::MontaPathSchema; }
};

class Bancada : public TBancadaABRASF {
 protected:
  // Each entry is the service, its operation and the root of its answer. The order counts: the
  // envelope test of Adm overrides entries 4 and 5 by index.
  static std::vector<TCasoEnvelope> Abrasf() {
    return {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

class ADPM : public Bancada {};
class Adm : public Bancada {
 protected:
  // Usuario, Acesso and Autorizacao end up in the RequestId, Key and Auth elements of the block,
  // in that order.
  void Credenciais(const std::string& Usuario, const std::string& Acesso,
                   const std::string& Autorizacao) {
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = Usuario;
    E.WSChaveAcesso = Acesso;
    E.WSChaveAutoriz = Autorizacao;
  }
  // The request of the service through validation and completion.
  TNFSeEmiteResponse& Completa(O Servico, const std::string& Xml) {
    // XmlEnvio is both input and output: the completed request replaces the text given. The object
    // is shared by all calls, so a returned reference holds only until the next one.
    FResposta.Limpa();
    FResposta.XmlEnvio = Xml;
    // The fragments used here are not whole requests, so the schema check is switched off and the
    // completion is what gets tested.
    Provedor().PegaConfigSchemas().Validar = false;
    (Provedor().*TAcesso::Valida())(FResposta, Servico);
    return FResposta;
  }
  TNFSeEmiteResponse FResposta;
};
class Actcon : public Bancada {};

TEST_F(ADPM, Envelopes) { ConfereEnvelopes("ADPM", "2.03", "outputXML", Abrasf()); }

// The key goes in "Authorization" over HTTPS and never to a log line.
TEST_F(ADPM, AutorizacaoSoPorHttps) {
  Municipio("ADPM", "2.03");
  // The ampersand shows that the header carries the key as it is, without XML escaping.
  C->Configuracoes().Geral().Emitente.WSChaveAutoriz = "s3gr&do";
  Responde([](O) { return Envelope("<outputXML>&lt;CancelarNfseResposta/&gt;</outputXML>"); });
  // Leaves only the lines of the call below to be searched.
  Log.clear();
  const auto W = ServicoWeb(O::opCancelarNFSe);
  Chama(*W, O::opCancelarNFSe, "<c/>", "<m/>");
  EXPECT_EQ(Recebidas().back().Cabecalho("Authorization"), "s3gr&do");
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("s3gr&do"), std::string::npos) << Linha;
  TConfigWebServices& Enderecos = Provedor().PegaConfigWebServices();
  // A reference into the provider's configuration, so the edit takes effect for the web service
  // created afterwards. Replacing the first 5 characters, "https", with "http" leaves the rest of
  // the address intact.
  std::string& Url = Enderecos.Producao.CancelarNFSe;
  Url.replace(0, 5, "http");
  // Counted before the call, so an unchanged number proves that no request went out.
  const size_t Antes = Recebidas().size();
  // Refused before anything is sent.
  EXPECT_THROW(Chama(*ServicoWeb(O::opCancelarNFSe), O::opCancelarNFSe, "<c/>", "<m/>"),
               std::exception);
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(Adm, Envelopes) {
  std::vector<TCasoEnvelope> Casos = Abrasf();
  // Entry 4 is the query by range and entry 5 the query by RPS, both of which Adm names
  // differently from the table.
  Casos[4].Resposta = "ConsultarNfsePorFaixaResposta";
  Casos[5] = {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfsePorRpsResposta"};
  // No step decodes the bench's escaped answer: the result element comes
  // back whole. The by-RPS one is named after the operation's long name.
  for (size_t I = 0; I < Casos.size(); ++I) {
    // Its result element is ConsultarNfsePorRpsResult while its operation is ConsultarNfseRps, so
    // the pattern built below would not fit; it is checked after the loop.
    if (I == 5) continue;
    SCOPED_TRACE(Casos[I].Op);
    TCasoEnvelope Caso = Casos[I];
    // For CancelarNfse this is a CancelarNfseResult element whose content is the still escaped
    // CancelarNfseResposta.
    Caso.Esperado = "<" + Caso.Op + "Result>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" +
                    Caso.Resposta + "&gt;</" + Caso.Op + "Result>";
    ConfereEnvelopes("Adm", "2.01", "{Op}Result", {Caso});
  }
  Responde([](O) {
    return Envelope("<ConsultarNfsePorRpsResponse><ConsultarNfsePorRpsResult>&lt;"
                    "ConsultarNfsePorRpsResposta/&gt;</ConsultarNfsePorRpsResult>"
                    "</ConsultarNfsePorRpsResponse>");
  });
  const auto W = ServicoWeb(O::opConsultarNFSeRps);
  EXPECT_EQ(Chama(*W, O::opConsultarNFSeRps, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
            "<ConsultarNfsePorRpsResult>&lt;ConsultarNfsePorRpsResposta/&gt;</ConsultarNfsePorRpsResult>");
  // The recorded request, with its accented letter, must equal the stored golden one.
  EXPECT_EQ(Gravada(), Golden("Adm", "2.01", "ConsultarNfseRps"));
}

// Only the first missing credential, the request unchanged.
TEST_F(Adm, CredencialAusente) {
  // The check goes user, access key, authorization key. With all three empty only X119 is
  // reported; each further row fills one more and moves on to the next code.
  const struct {
    const char *Usuario, *Acesso, *Autorizacao, *Codigo;
  } Casos[] = {{"", "", "", "X119"}, {"u", "", "", "X124"}, {"u", "a", "", "X125"}};
  Municipio("Adm", "2.01");
  const std::string Lote = "<LoteRps><QuantidadeRps>1</QuantidadeRps><ListaRps></ListaRps></LoteRps>";
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    Credenciais(Caso.Usuario, Caso.Acesso, Caso.Autorizacao);
    const TNFSeEmiteResponse& R = Completa(O::opRecepcionar, Lote);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.XmlEnvio, Lote);
  }
}

// The credentials are required on every service, also where no block goes.
TEST_F(Adm, CredencialExigidaEmTodoServico) {
  Municipio("Adm", "2.01");
  // The authorization key is the one left out, hence X125 for each service below.
  Credenciais("u", "a", "");
  const std::string Xml = "<G><QuantidadeRps>1</QuantidadeRps></G>";
  for (const O Servico : {O::opGerarNFSe, O::opSubstituirNFSe, O::opConsultarLote}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    const TNFSeEmiteResponse& R = Completa(Servico, Xml);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X125");
    EXPECT_EQ(R.XmlEnvio, Xml);
  }
}

// The block by service, its values escaped once.
TEST_F(Adm, BlocoPorServico) {
  // The expected block for the credentials set below: in the key, the ampersand and both angle
  // brackets are escaped, once each.
  const std::string Bloco = "<Key>p&amp;&lt;ss&gt;</Key><Auth>au</Auth><RequestId>us</RequestId>";
  const struct {
    O Servico;
    // KEY marks where the block belongs. A batch takes it first inside LoteRps and also gains
    // Resposta after QuantidadeRps; a query takes it last inside Prestador; a cancellation takes
    // it just before CodigoMunicipio. GerarNfse stays as it was.
    const char *Antes, *Depois;
  } Casos[] = {
      {O::opRecepcionar, "<LoteRps><QuantidadeRps>1</QuantidadeRps><ListaRps></ListaRps></LoteRps>",
       "<LoteRps>KEY<QuantidadeRps>1</QuantidadeRps><Resposta>1</Resposta><ListaRps></ListaRps></LoteRps>"},
      {O::opConsultarLote, "<C><Prestador><Cnpj>1</Cnpj></Prestador></C>",
       "<C><Prestador><Cnpj>1</Cnpj>KEY</Prestador></C>"},
      {O::opCancelarNFSe, "<P><Numero>1</Numero><CodigoMunicipio>3</CodigoMunicipio></P>",
       "<P><Numero>1</Numero>KEY<CodigoMunicipio>3</CodigoMunicipio></P>"},
      {O::opGerarNFSe, "<G><QuantidadeRps>1</QuantidadeRps></G>",
       "<G><QuantidadeRps>1</QuantidadeRps></G>"}};
  Municipio("Adm", "2.01");
  Credenciais("us", "p&<ss>", "au");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Antes);
    std::string Esperado = Caso.Depois;
    // Swaps the 3 characters of the marker for the block; a row without a marker is compared as it
    // stands.
    if (const size_t P = Esperado.find("KEY"); P != std::string::npos) Esperado.replace(P, 3, Bloco);
    const TNFSeEmiteResponse& R = Completa(Caso.Servico, Caso.Antes);
    EXPECT_EQ(R.Erros.Count(), 0u);
    EXPECT_EQ(R.XmlEnvio, Esperado);
  }
}

// The completed request reaches the web service only over HTTPS, its keys
// blanked in the saved copies and logs.
TEST_F(Adm, ChavesOcultasESoPorHttps) {
  Municipio("Adm", "2.01");
  Credenciais("us", "p&<ss>", "a_u7");
  // Makes the component write its copies to disk, which the loop over the folder then searches.
  C->Configuracoes().Geral().Salvar = true;
  Responde([](O) {
    return Envelope("<ConsultarLoteRpsResponse><ConsultarLoteRpsResult>&lt;"
                    "ConsultarLoteRpsResposta/&gt;</ConsultarLoteRpsResult>"
                    "</ConsultarLoteRpsResponse>");
  });
  const TNFSeEmiteResponse& R =
      Completa(O::opConsultarLote, "<C><Prestador><Cnpj>1</Cnpj></Prestador></C>");
  Log.clear();
  const auto W = ServicoWeb(O::opConsultarLote);
  Chama(*W, O::opConsultarLote, "<c/>", R.XmlEnvio);
  const std::string Corpo = Recebidas().back().Corpo;
  // Here the key is escaped twice: once as a value in the block, and again because the whole
  // request travels as text in the envelope. Its ampersand goes from & to &amp; and then to
  // &amp;amp;.
  EXPECT_NE(Corpo.find("&lt;Key&gt;p&amp;amp;&amp;lt;ss&amp;gt;&lt;/Key&gt;"), std::string::npos)
      << Corpo;
  for (const std::string& Linha : Log) {
    EXPECT_EQ(Linha.find("p&amp;amp;&amp;lt;ss"), std::string::npos) << Linha;
    EXPECT_EQ(Linha.find("a_u7"), std::string::npos) << Linha;
  }
  // The iterator throws if the folder does not exist, so the test cannot pass without it.
  for (const auto& Arquivo : std::filesystem::recursive_directory_iterator(FPasta / "salvar")) {
    if (!Arquivo.is_regular_file()) continue;
    std::ifstream Entrada(Arquivo.path());
    const std::string Texto((std::istreambuf_iterator<char>(Entrada)), {});
    EXPECT_EQ(Texto.find("a_u7"), std::string::npos) << Arquivo.path();
    // Looks for the tail of the key in its twice escaped form, so a copy blanked only in part is
    // noticed too.
    EXPECT_EQ(Texto.find("ss&amp;gt;"), std::string::npos) << Arquivo.path();
  }
  // Turns "https" into "http" in the configuration before a new web service is created; the call
  // must then fail with no further request recorded.
  Provedor().PegaConfigWebServices().Producao.ConsultarLote.replace(0, 5, "http");
  const size_t Antes = Recebidas().size();
  EXPECT_THROW(Chama(*ServicoWeb(O::opConsultarLote), O::opConsultarLote, "<c/>", R.XmlEnvio),
               std::exception);
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(Actcon, Envelopes) {
  for (const char* Versao : {"2.01", "2.02"})
    ConfereEnvelopes("Actcon", Versao, "outputXML", Abrasf());
}

TEST_F(Actcon, LinhasHomologacaoEDeclaracao) {
  // Actcon has no entry for these two versions, so selecting one leaves the component without a
  // provider.
  for (const char* Versao : {"2.00", "2.03"}) {
    Municipio("Actcon", Versao);
    EXPECT_EQ(C->Provider(), nullptr) << Versao;
  }
  // The third argument selects homologation, whose namespaces, SOAP action and schema folder are
  // checked from here on.
  Municipio("Actcon", "2.01", true);
  EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRps.xmlns, "http://xmlnamespace.hom.teste/");
  const std::string Pasta = (Provedor().*TAcesso::PastaSchemas())();
  EXPECT_TRUE(Pasta.ends_with("/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) +
                              "/Homologacao/"))
      << Pasta;
  // The same answer without and with an XML declaration: both have to come back unescaped and with
  // no declaration.
  for (const char* Saida :
       {"&lt;CancelarNfseResposta/&gt;", "&lt;?xml version=\"1.0\" encoding=\"ISO-8859-1\"?&gt;&lt;CancelarNfseResposta/&gt;"}) {
    SCOPED_TRACE(Saida);
    Responde([&](O) {
      return Envelope(std::string("<CancelarNfseResponse><outputXML>") + Saida +
                      "</outputXML></CancelarNfseResponse>");
    });
    const auto W = ServicoWeb(O::opCancelarNFSe);
    EXPECT_EQ(Chama(*W, O::opCancelarNFSe, "<c/>", "<m/>"), "<CancelarNfseResposta/>");
    const TRequisicaoRecebida Recebida = Recebidas().back();
    EXPECT_EQ(Recebida.SoapAction, "http://soapaction.hom.teste/CancelarNfse");
    EXPECT_NE(Recebida.Corpo.find("xmlns:nfse=\"http://namespace.hom.teste/\""), std::string::npos);
  }
  // The reverse step puts a UTF-8 declaration in front of a text that has none.
  EXPECT_EQ(PassoDeclaracaoUtf8().Aplica("<a/>"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>");
}

// 2.02 writes the issue date with time unless "DataEmissao" says "Date".
TEST_F(Actcon, DataDeEmissao202) {
  // Params is the provider parameter text of the city and Data the element expected in the RPS.
  const struct {
    const char* Params;
    const char* Data;
  } Casos[] = {{"", "<DataEmissao>2024-03-15T10:20:30</DataEmissao>"},
               {"DataEmissao:Date", "<DataEmissao>2024-03-15</DataEmissao>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    // Selected again for each row, so that the parameters are in force before the note is written.
    Municipio("Actcon", "2.02", false, true, Caso.Params);
    const std::string Xml = Rps(NovaNota().NFSe);
    EXPECT_NE(Xml.find(Caso.Data), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<Tomador>"), std::string::npos) << Xml;
  }
}

}  // namespace TesteADPMAdmActcon
}  // namespace
