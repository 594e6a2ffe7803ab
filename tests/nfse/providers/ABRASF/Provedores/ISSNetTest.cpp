/*
 * Exercises the ISSNet providers: version 1.00, whose messages carry prefixes, and version 2.04,
 * whose messages carry none. Envelopes and answers go through the bench's web service. Request and
 * reply steps are also run on their own, by member pointers, on a response object that the test
 * fills; XmlEnvio or the fields read are then compared with the expected text. Each step works on
 * what the one before left in that object, so prepare, sign and validate must run in this order.
 * The link query also depends on a global clock, which its test sets and gives back.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/Relogio.h"
#include "nfse/providers/ABRASF/Provedores/ISSNet.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSNet {

class ISSNet : public TBancadaABRASF {};

// Gives the test the provider's request steps.
struct TAcessoISSNet : TVEZuNFSeProviderISSNet {
  // Pointers taken through this class may belong to TVEZuNFSeProviderISSNet itself, so callers
  // cast the provider to that class before applying them.
  static auto Valida() { return &TAcessoISSNet::ValidaSchema; }
  static auto Cancela() { return &TAcessoISSNet::PreparaCancelaNFSe; }
  static auto Assina() { return &TAcessoISSNet::AssinaCancelaNFSe; }
};

// The request steps of any provider.
struct TAcesso : TVEZuNFSeXProvider {
  // These are applied to the provider with no cast; where a step is virtual, the override of the
  // provider in use is the one that runs.
  static auto Cancela() { return &TAcesso::PreparaCancelaNFSe; }
  static auto Lote() { return &TAcesso::PreparaConsultaLoteRps; }
  static auto PorRps() { return &TAcesso::PreparaConsultaNFSeporRps; }
  static auto Consulta() { return &TAcesso::PreparaConsultaNFSe; }
  static auto Link() { return &TAcesso::PreparaConsultaLinkNFSe; }
  static auto RetornoLink() { return &TAcesso::TrataRetornoConsultaLinkNFSe; }
};

// Namespace expected in the 2.04 messages. The cancellation declares it twice, on the outer
// element and on InfPedidoCancelamento.
const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

// Common start of the three schema addresses that the 1.00 cancellation declares; the test appends
// each file name to it.
const std::string Base = "http://issnet.teste/webserviceabrasf/vsd";

// Resumes one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa". An empty Trecho matches at each position, the end included, and gives the length plus
// one.
size_t Ocorrencias(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

TEST_F(ISSNet, LinhasDoRegistro) {
  // Versions are matched exactly: 2.03 is not taken to its neighbour 2.04 and leaves the provider
  // null.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.04", true}, {"2.03", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("ISSNet", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(ISSNet, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // The calls keep a spelling of their own, such as ConsultaSituacaoLoteRPS and
  // ConsultarNFSePorRPS, beside response elements in another form. A change of case in either
  // column breaks the match.
  ConfereEnvelopes(
      "ISSNet", "1.00", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultaSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNFSePorRPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

TEST_F(ISSNet, CpfCnpjDaIdentificacao) {
  // Only the first document is wrapped, and the group takes the document alone: InscricaoMunicipal
  // stays outside. In the second case Cpf 1 is wrapped and the Cnpj 3 after it stays bare. A
  // document already in its group, one that belongs to an RPS, and a text without any document
  // come back unchanged, so applying the function twice does no more than applying it once.
  const struct {
    const char* Nome;
    std::string Antes, Depois;
  } Casos[] = {
      {"cnpj e inscrição", "<a><tc:Cnpj>1</tc:Cnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal>"
                           "</a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>2"
       "</tc:InscricaoMunicipal></a>"},
      {"cpf sem inscrição", "<a><tc:Cpf>1</tc:Cpf><b/><tc:Cnpj>3</tc:Cnpj></a>",
       "<a><tc:CpfCnpj><tc:Cpf>1</tc:Cpf></tc:CpfCnpj><b/><tc:Cnpj>3</tc:Cnpj></a>"},
      {"já no grupo", "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj></a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj></a>"},
      {"do RPS", "<a><tc:Rps><tc:Cnpj>1</tc:Cnpj></tc:Rps></a>",
       "<a><tc:Rps><tc:Cnpj>1</tc:Cnpj></tc:Rps></a>"},
      {"sem documento", "<a><b/></a>", "<a><b/></a>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    EXPECT_EQ(EnvolveCpfCnpjISSNet(Caso.Antes), Caso.Depois);
  }
}

// The batch reaches validation with the batch's own document wrapped and
// the RPS's untouched.
TEST_F(ISSNet, LoteComCpfCnpjAntesDaValidacao) {
  Municipio("ISSNet", "1.00");
  NovaNota();
  // A reference, not a copy: GeraLote takes the mode and batch number from this object and leaves
  // the XML and the errors in it.
  TNFSeEmiteResponse& R = C->WebService().GerarLote;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  C->ProvedorSelecionado().GeraLote();
  // The message after the assertion is evaluated only when it fails, that is, when there is at
  // least one error for item 0 to return. The same form is used in the tests below.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The batch's own document in the group; the RPS's provider and taker
  // were already written in theirs.
  EXPECT_NE(R.XmlEnvio.find("</tc:NumeroLote><tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj>"
                            "</tc:CpfCnpj><tc:InscricaoMunicipal>12345"),
            std::string::npos)
      << R.XmlEnvio;
  // One group each for the batch, the provider and the taker; a fourth would mean that some
  // document was wrapped twice.
  EXPECT_EQ(Ocorrencias(R.XmlEnvio, "<tc:CpfCnpj>"), 3u);
  EXPECT_NE(R.XmlEnvio.find("<tc:Prestador><tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj>"
                            "</tc:CpfCnpj><tc:InscricaoMunicipal>"),
            std::string::npos)
      << R.XmlEnvio;
  // Validation runs on text that is already wrapped and must give it back unchanged, neither
  // wrapping again nor reaching into the RPS.
  const std::string Validado = R.XmlEnvio;
  auto& P = dynamic_cast<TVEZuNFSeProviderISSNet&>(Provedor());
  (P.*TAcessoISSNet::Valida())(R, TOperacaoNFSe::opRecepcionar);
  EXPECT_EQ(R.XmlEnvio, Validado);
}

TEST_F(ISSNet, CancelamentoSobP1) {
  Municipio("ISSNet", "1.00");
  // A cast to a reference throws when the provider is of another class, so the test cannot go on
  // with the wrong one.
  auto& P = dynamic_cast<TVEZuNFSeProviderISSNet&>(Provedor());
  TNFSeCancelaNFSeResponse R;
  // Three steps follow in a fixed order: Cancela writes the "Pedido" from these fields, Assina
  // signs it, and Valida wraps it in the "p1" element. The signature has to be verified between
  // the last two, because the wrapping moves the namespace declarations away from the signed
  // element.
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  (P.*TAcessoISSNet::Cancela())(R);
  (P.*TAcessoISSNet::Assina())(R);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The signature covers the "Pedido" as signed, before it is wrapped.
  const std::filesystem::path Arquivo = FPasta / "cancelamento.xml";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program reads it. Binary mode keeps the signed bytes as they are.
  std::ofstream(Arquivo, std::ios::binary) << R.XmlEnvio;
  std::string Saida;
  // Needs xmlsec1 installed at this path. Exit code 0 means that the signature verifies and that
  // its certificate chains to the test authority; the program's output is kept for the failure
  // message.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                             CertificadosTeste().CA().string(), Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  // Kept because validation rewrites XmlEnvio in place, and the last check builds its expected
  // text from the signed one.
  const std::string Assinado = R.XmlEnvio;
  (P.*TAcessoISSNet::Valida())(R, TOperacaoNFSe::opCancelarNFSe);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Alertas.Count(), 0u);
  // The leading space belongs to the text: it follows an element name directly, and the length of
  // the whole string is used below to cut it out.
  const std::string Declaracoes = " xmlns:ts=\"" + Base + "/tipos_simples.xsd\" xmlns:tc=\"" +
                                  Base + "/tipos_complexos.xsd\" xmlns:p1=\"" + Base +
                                  "/servico_cancelar_nfse_envio.xsd\"";
  EXPECT_EQ(P.NamespacesCancelamento(), Declaracoes);
  const std::string Inicio = "<p1:CancelarNfseEnvio" + Declaracoes +
                             "><Pedido><tc:InfPedidoCancelamento><tc:IdentificacaoNfse>"
                             "<tc:Numero>77</tc:Numero><tc:Cnpj>11222333000181</tc:Cnpj>"
                             "<tc:InscricaoMunicipal>12345</tc:InscricaoMunicipal>"
                             "<tc:CodigoMunicipio>" +
                             std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) +
                             "</tc:CodigoMunicipio></tc:IdentificacaoNfse><tc:CodigoCancelamento>"
                             "1</tc:CodigoCancelamento></tc:InfPedidoCancelamento>";
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the message begins with Inicio.
  EXPECT_EQ(R.XmlEnvio.rfind(Inicio, 0), 0u) << R.XmlEnvio;
  // The signed text starts with "<Pedido", 7 characters, followed by the declarations. The
  // expected text keeps those 7, skips as many characters as Declaracoes has and takes the rest.
  // So the declarations move to the outer element while everything else, the signature included,
  // stays as it was, character for character.
  EXPECT_EQ(R.XmlEnvio, "<p1:CancelarNfseEnvio" + Declaracoes + ">" +
                           Assinado.substr(0, 7) + Assinado.substr(7 + Declaracoes.size()) +
                           "</p1:CancelarNfseEnvio>");
}

TEST_F(ISSNet, AliquotaPorParametro) {
  // A rate of 5 is divided by 100 unless the parameter says otherwise. Both texts start right
  // after the tag, so "0.05" cannot pass for "5" or the reverse.
  const struct {
    const char* Params;
    const char* Aliquota;
  } Casos[] = {{"", "<tc:Aliquota>0.05"}, {"NaoDividir100:1", "<tc:Aliquota>5"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("ISSNet", "1.00", false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 5;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Aliquota), std::string::npos) << Xml;
  }
}

TEST_F(ISSNet, EnderecosDoServicoEDoTomador) {
  // Alerta tells whether the missing service municipality is reported. In the second case the
  // element is still written, empty, and the alert goes with it; the taker's 9999999 and "EX" are
  // written like any other city and state.
  const struct {
    const char *Nome, *MunicipioServico, *MunicipioTomador, *UF;
    std::string Servico, Tomador;
    bool Alerta;
  } Casos[] = {
      {"no país", "3550308", "3550308", "SP",
       "<tc:MunicipioPrestacaoServico>3550308</tc:MunicipioPrestacaoServico></tc:Servico>",
       "<tc:Cidade>3550308</tc:Cidade><tc:Estado>SP</tc:Estado><tc:Cep>", false},
      {"no exterior, sem município do serviço", "", "9999999", "EX",
       "<tc:MunicipioPrestacaoServico/></tc:Servico>",
       "<tc:Cidade>9999999</tc:Cidade><tc:Estado>EX</tc:Estado><tc:Cep>", true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "1.00");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.CodigoMunicipio = Caso.MunicipioServico;
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.MunicipioTomador;
    Nota.NFSe.Tomador.Endereco.UF = Caso.UF;
    // The country is filled in both cases, so its absence from the XML is the writer's doing and
    // not the result of an empty field.
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    std::string Xml, Alertas;
    // Called directly instead of through Rps because the alerts are wanted along with the XML.
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    EXPECT_NE(Xml.find(Caso.Servico), std::string::npos) << Xml;
    EXPECT_NE(Xml.find(Caso.Tomador), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
    // The municipalities must appear as MunicipioPrestacaoServico and Cidade, so the usual element
    // name may not occur anywhere in this RPS.
    EXPECT_EQ(Xml.find("<tc:CodigoMunicipio>"), std::string::npos) << Xml;
    EXPECT_EQ(Alertas.find("Nenhum valor informado") != std::string::npos, Caso.Alerta)
        << Alertas;
  }
}

TEST_F(ISSNet, RespostaSemPrefixosNemQuebras) {
  Municipio("ISSNet", "1.00");
  // The input has a prefix on each element, line breaks between elements and one inside a value.
  // The reading must drop them all: "AB", a break and "C" become the code "ABC".
  const std::string Xml =
      "<ns2:CompNfse xmlns:ns2=\"http://x\"><ns2:Nfse><ns2:InfNfse>\n<ns2:Numero>42</ns2:Numero>"
      "\n<ns2:CodigoVerificacao>AB\r\nC</ns2:CodigoVerificacao></ns2:InfNfse></ns2:Nfse>"
      "</ns2:CompNfse>";
  TNFSe Nota;
  std::string Lido;
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlNFSe;
  ASSERT_TRUE(Provedor().LeXmlNota(Xml, Nota, Lido, Tipo));
  EXPECT_EQ(Nota.Numero, "42");
  EXPECT_EQ(Nota.CodigoVerificacao, "ABC");
}

TEST_F(ISSNet, Envelopes204EResposta) {
  using O = TOperacaoNFSe;
  // The replacement row is the only one whose answer is a "Result" element instead of a "Resposta"
  // one.
  ConfereEnvelopes(
      "ISSNet", "2.04", "",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opConsultarLinkNFSe, "ConsultarUrlNfse", "ConsultarUrlNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult"}});
}

// The replacement answer is taken under "SubstituirNfseResult" only: an
// ABRASF response element is not sought.
TEST_F(ISSNet, Substituicao204SobResult) {
  // In the first case the sought element exists and is returned alone, without its parent. In the
  // second it does not, and the whole content of the SOAP body comes back, the outer
  // SubstituirNfseResponse included.
  const struct {
    const char *Corpo, *Lido;
  } Casos[] = {
      {"<SubstituirNfseResponse><SubstituirNfseResult><a/></SubstituirNfseResult>"
       "</SubstituirNfseResponse>",
       "<SubstituirNfseResult><a/></SubstituirNfseResult>"},
      {"<SubstituirNfseResponse><SubstituirNfseResposta><a/></SubstituirNfseResposta>"
       "</SubstituirNfseResponse>",
       "<SubstituirNfseResponse><SubstituirNfseResposta><a/></SubstituirNfseResposta>"
       "</SubstituirNfseResponse>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Corpo);
    Municipio("ISSNet", "2.04");
    // Copied into a std::string so that it can be joined to the literals with +, which does not
    // work between character pointers. The lambda refers to it, so it must last until Chama
    // returns.
    const std::string Corpo = Caso.Corpo;
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
             Corpo + "</s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opSubstituirNFSe);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opSubstituirNFSe, "<c/>", "<m/>"), Caso.Lido);
  }
}

// The cancellation's municipality is the configured one in production and
// the service's test one elsewhere, in a message without prefixes.
TEST_F(ISSNet, Cancelamento204PorAmbiente) {
  for (const bool Homologacao : {true, false}) {
    SCOPED_TRACE(Homologacao);
    Municipio("ISSNet", "2.04", Homologacao);
    const std::string Configurado = std::to_string(C->Configuracoes().Geral().CodigoMunicipio());
    // Guards the test itself: if the bench were configured with the service's test municipality,
    // both environments would give the same message and the loop would prove nothing.
    ASSERT_NE(Configurado, "5002704");
    TNFSeCancelaNFSeResponse R;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    (Provedor().*TAcesso::Cancela())(R);
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    // The Id joins "Canc_", the CNPJ 11222333000181, the registration 12345 and the note number
    // 77, with no separator between them.
    EXPECT_EQ(R.XmlEnvio,
              "<CancelarNfseEnvio xmlns=\"" + Abrasf2 +
                  "\"><Pedido><InfPedidoCancelamento Id=\"Canc_112223330001811234577\" xmlns=\"" +
                  Abrasf2 + "\"><IdentificacaoNfse><Numero>77</Numero>"
                  "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345"
                  "</InscricaoMunicipal><CodigoMunicipio>" +
                  (Homologacao ? std::string("5002704") : Configurado) +
                  "</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1"
                  "</CodigoCancelamento></InfPedidoCancelamento></Pedido></CancelarNfseEnvio>");
  }
}

// The queries without prefixes, their criteria inside "Pedido" (the batch
// query excepted), the services taken asked by the "Consulente".
TEST_F(ISSNet, Consultas204ComPedido) {
  const std::string Ns = " xmlns=\"" + Abrasf2 + "\"";
  // The same issuer identifies each query. Only the element around it changes, "Consulente" for
  // the services taken and "Prestador" for the others.
  const std::string Emitente =
      "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345"
      "</InscricaoMunicipal>";
  // The messages are compared whole, so an extra element, a changed order or a stray prefix fails
  // the case.
  const struct {
    const char* Nome;
    int Tipo;  // 0 batch, -1 by RPS, else the kind of NFS-e query
    std::string Esperado;
  } Casos[] = {
      {"lote", 0,
       "<ConsultarLoteRpsEnvio" + Ns + "><Prestador>" + Emitente +
           "</Prestador><Protocolo>9&amp;9</Protocolo></ConsultarLoteRpsEnvio>"},
      {"por RPS", -1,
       "<ConsultarNfseRpsEnvio" + Ns + "><Pedido><IdentificacaoRps><Numero>123</Numero><Serie>A"
           "</Serie><Tipo>1</Tipo></IdentificacaoRps><Prestador>" + Emitente +
           "</Prestador></Pedido></ConsultarNfseRpsEnvio>"},
      {"faixa", 1,
       "<ConsultarNfseFaixaEnvio" + Ns + "><Pedido><Prestador>" + Emitente +
           "</Prestador><Faixa><NumeroNfseInicial>5</NumeroNfseInicial><NumeroNfseFinal>9"
           "</NumeroNfseFinal></Faixa><Pagina>2</Pagina></Pedido></ConsultarNfseFaixaEnvio>"},
      {"prestados", 3,
       "<ConsultarNfseServicoPrestadoEnvio" + Ns + "><Pedido><Prestador>" + Emitente +
           "</Prestador><NumeroNfse>5</NumeroNfse><Pagina>2</Pagina></Pedido>"
           "</ConsultarNfseServicoPrestadoEnvio>"},
      {"tomados", 4,
       "<ConsultarNfseServicoTomadoEnvio" + Ns + "><Pedido><Consulente>" + Emitente +
           "</Consulente><NumeroNfse>5</NumeroNfse><Pagina>2</Pagina></Pedido>"
           "</ConsultarNfseServicoTomadoEnvio>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "2.04");
    TVEZuNFSeXProvider& P = Provedor();
    std::string Xml;
    if (Caso.Tipo == 0) {
      TNFSeConsultaLoteRpsResponse R;
      // The ampersand has to reach the message escaped, as the expected protocol shows.
      R.Protocolo = "9&9";
      // The batch number is filled as well, yet the expected message carries the protocol alone.
      R.NumeroLote = "15";
      (P.*TAcesso::Lote())(R);
      Xml = R.XmlEnvio;
    } else if (Caso.Tipo < 0) {
      TNFSeConsultaNFSeporRpsResponse R;
      R.NumeroRps = "123";
      R.SerieRps = "A";
      R.TipoRps = "1";
      (P.*TAcesso::PorRps())(R);
      Xml = R.XmlEnvio;
    } else {
      TNFSeConsultaNFSeResponse R;
      // The same numbers, 5 to 9, and page 2 go to the three kinds of query. Only the range query
      // writes both ends; the two service queries write the first number, as NumeroNfse, and
      // ignore the last.
      R.InfConsultaNFSe().tpConsulta = static_cast<uint8_t>(Caso.Tipo);
      R.InfConsultaNFSe().NumeroIniNFSe = "5";
      R.InfConsultaNFSe().NumeroFinNFSe = "9";
      R.InfConsultaNFSe().Pagina = 2;
      (P.*TAcesso::Consulta())(R);
      ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      Xml = R.XmlEnvio;
    }
    EXPECT_EQ(Xml, Caso.Esperado);
  }
}

TEST_F(ISSNet, EscritaDo204PorNota) {
  // Iss tells whether a zero rate and a zero ISS are still written: the Simples option or the MEI
  // regime is enough by itself. Pais tells whether the service carries its country: a taker in
  // municipality 9999999 or in state "EX" is enough. Each condition is tried without its
  // companion, so a rule that needed both would fail.
  const struct {
    const char* Nome;
    TnfseSimNao Simples;
    TnfseRegimeEspecialTributacao Regime;
    const char *MunicipioTomador, *UF;
    bool Iss, Pais;
  } Casos[] = {
      {"comum", TnfseSimNao::snNao, TnfseRegimeEspecialTributacao::retNenhum, "3550308", "SP",
       false, false},
      {"simples", TnfseSimNao::snSim, TnfseRegimeEspecialTributacao::retNenhum, "3550308", "SP",
       true, false},
      {"MEI", TnfseSimNao::snNao, TnfseRegimeEspecialTributacao::retMicroempresarioIndividual,
       "3550308", "SP", true, false},
      {"tomador em 9999999", TnfseSimNao::snNao, TnfseRegimeEspecialTributacao::retNenhum,
       "9999999", "SP", false, true},
      {"tomador em EX", TnfseSimNao::snNao, TnfseRegimeEspecialTributacao::retNenhum, "3550308",
       "EX", false, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "2.04");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.RegimeEspecialTributacao = Caso.Regime;
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.MunicipioTomador;
    Nota.NFSe.Tomador.Endereco.UF = Caso.UF;
    // Both countries are filled in each case, so only the taker's municipality and state can
    // decide whether one is written.
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    Nota.NFSe.Servico.CodigoPais = 1058;
    // No rate and no ISS: written only when always required.
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ValorIss>0.00</ValorIss>") != std::string::npos, Caso.Iss) << Xml;
    EXPECT_EQ(Xml.find("<Aliquota>0.00</Aliquota>") != std::string::npos, Caso.Iss) << Xml;
    // The service's country after its municipality, never the taker's own
    // element (a foreign address group carries its country by itself).
    const size_t Fim = Xml.find("</Servico>");
    ASSERT_NE(Fim, std::string::npos) << Xml;
    // Cut at the end of the service group, so that a country code written after it is not counted
    // as the service's.
    const std::string Servico = Xml.substr(0, Fim);
    EXPECT_EQ(Servico.find("</CodigoMunicipio><CodigoPais>1058</CodigoPais><ExigibilidadeISS>") !=
                  std::string::npos,
              Caso.Pais)
        << Xml;
    // The search above proves the position; the count proves that the service has no second
    // country code elsewhere.
    EXPECT_EQ(Ocorrencias(Servico, "<CodigoPais>"), Caso.Pais ? 1u : 0u) << Xml;
    EXPECT_EQ(Xml.find("</Cep><CodigoPais>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("</ItemListaServico><Discriminacao>"), std::string::npos) << Xml;
  }
}

TEST_F(ISSNet, Resposta204Decodificada) {
  // In the first case the line break and blank between tags go away and the escaped markup turns
  // into an element. In the second the decoding would leave a bare ampersand, which is not valid
  // XML, so it has to come back escaped, as it arrived.
  const struct {
    const char *Resposta, *Lido;
  } Casos[] = {{"<GerarNfseResposta>\r\n <M>&lt;b/&gt;</M></GerarNfseResposta>",
                "<GerarNfseResposta><M><b/></M></GerarNfseResposta>"},
               {"<GerarNfseResposta><M>x &amp; y</M></GerarNfseResposta>",
                "<GerarNfseResposta><M>x &amp; y</M></GerarNfseResposta>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Resposta);
    Municipio("ISSNet", "2.04");
    const std::string Resposta = Caso.Resposta;
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
             Resposta + "</s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opGerarNFSe);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opGerarNFSe, "", "<m/>"), Caso.Lido);
  }
}

TEST_F(ISSNet, NaturezasDo204) {
  Municipio("ISSNet", "2.04");
  using N = TnfseNaturezaOperacao;
  // Six natures have a text of their own here. The third is left out on purpose of this table and
  // is compared below with the text that version 1.00 gives.
  const struct {
    N Valor;
    const char* Texto;
  } Casos[] = {{N::no1, "1 - Exigível"},
               {N::no2, "2 - Não Incidência"},
               {N::no4, "4 - Exportação"},
               {N::no5, "5 - Imunidade"},
               {N::no6, "6 - Exigibilidade Suspensa por Decisão Judicial"},
               {N::no7, "7 - Exigibilidade Suspensa por Processo Administrativo"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto);
    EXPECT_EQ(Provedor().DescreveNaturezaOperacao(Caso.Valor), Caso.Texto);
  }
  // Any other nature keeps the framework's description.
  Municipio("ISSNet", "1.00");
  // Held in a string of its own, since the next Municipio sets up the other version before the
  // comparison.
  const std::string Comum = Provedor().DescreveNaturezaOperacao(N::no3);
  Municipio("ISSNet", "2.04");
  EXPECT_EQ(Provedor().DescreveNaturezaOperacao(N::no3), Comum);
}

// The link query's checks, in order, the first failure alone, and the
// first criterion given; the current month's competence ends today.
TEST_F(ISSNet, ConsultaLink204) {
  // Fixes the present at 12 June 2024, 15:00, which makes the periods below predictable. A
  // competence covers its whole month, so 10 February 2024 gives the 1st to the 29th in that leap
  // year; one in June stops at the 12th instead of the 30th.
  RelogioNFSe() = [] { return EncodeDate(2024, 6, 12) + EncodeTime(15, 0, 0, 0); };
  const std::string Inicio =
      "<ConsultarUrlNfseEnvio xmlns=\"" + Abrasf2 +
      "\"><Pedido><Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
      "<InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>";
  const std::string Fim = "<Pagina>1</Pagina></Pedido></ConsultarUrlNfseEnvio>";
  // Each case fills either Erro or Criterio. The order of the checks shows in the cases with two
  // faults: without CNPJ and with page 0 the result is "X130", not the "X132" of the page alone.
  // The order of the criteria shows likewise: the note number wins over the RPS, and the issue
  // date over the competence.
  const struct {
    const char* Nome;
    // Receives a valid query and the configured issuer and alters them, so each case is described
    // by its difference from one that would pass.
    std::function<void(TInfConsultaLinkNFSe&, TEmitenteConfNFSe&)> Preenche;
    std::string Erro, Criterio;
  } Casos[] = {
      {"sem CNPJ nem página", [](auto& I, auto& E) { E.CNPJ.clear(); I.NumeroPagina = 0; },
       "X130", ""},
      {"sem inscrição", [](auto&, auto& E) { E.InscMun.clear(); }, "X129", ""},
      {"sem critério", [](auto& I, auto&) { I.NumeroNFSe.clear(); }, "X108", ""},
      {"RPS sem série", [](auto& I, auto&) { I.NumeroNFSe.clear(); I.NumeroRps = 5; I.SerieRps.clear(); },
       "X103", ""},
      {"RPS sem tipo", [](auto& I, auto&) { I.NumeroNFSe.clear(); I.NumeroRps = 5; I.TipoRps.clear(); },
       "X104", ""},
      {"página 0 com critério", [](auto& I, auto&) { I.NumeroPagina = 0; }, "X132", ""},
      {"nota e RPS", [](auto& I, auto&) { I.NumeroRps = 5; }, "", "<NumeroNfse>42</NumeroNfse>"},
      {"RPS", [](auto& I, auto&) { I.NumeroNFSe.clear(); I.NumeroRps = 5; }, "",
       "<IdentificacaoRps><Numero>5</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"},
      {"emissão e competência",
       [](auto& I, auto&) {
         // The note number has to go first, or it would be the criterion used. A single issue date
         // serves as both ends of the period, and its time, 10:00, is dropped: 2024-02-29 to
         // 2024-02-29.
         I.NumeroNFSe.clear();
         I.DtEmissao = EncodeDate(2024, 2, 29) + EncodeTime(10, 0, 0, 0);
         I.Competencia = EncodeDate(2024, 1, 1);
       },
       "",
       "<PeriodoEmissao><DataInicial>2024-02-29</DataInicial><DataFinal>2024-02-29</DataFinal>"
       "</PeriodoEmissao>"},
      {"competência passada",
       [](auto& I, auto&) { I.NumeroNFSe.clear(); I.Competencia = EncodeDate(2024, 2, 10); }, "",
       "<PeriodoCompetencia><DataInicial>2024-02-01</DataInicial><DataFinal>2024-02-29"
       "</DataFinal></PeriodoCompetencia>"},
      {"competência do mês",
       [](auto& I, auto&) { I.NumeroNFSe.clear(); I.Competencia = EncodeDate(2024, 6, 1); }, "",
       "<PeriodoCompetencia><DataInicial>2024-06-01</DataInicial><DataFinal>2024-06-12"
       "</DataFinal></PeriodoCompetencia>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "2.04");
    TEmitenteConfNFSe& Emitente = C->Configuracoes().Geral().Emitente;
    // Emitente refers to the live configuration, and this is a copy. A case that clears the CNPJ
    // or the registration changes the configuration itself, so it is put back right after the
    // step, before an assertion can leave the test.
    const TEmitenteConfNFSe Configurado = Emitente;
    TNFSeConsultaLinkNFSeResponse R;
    TInfConsultaLinkNFSe& I = R.InfConsultaLinkNFSe();
    I.NumeroNFSe = "42";
    I.SerieRps = "A";
    I.TipoRps = "1";
    I.NumeroPagina = 1;
    Caso.Preenche(I, Emitente);
    (Provedor().*TAcesso::Link())(R);
    Emitente = Configurado;
    if (Caso.Erro.empty()) {
      ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      EXPECT_EQ(R.XmlEnvio, Inicio + Caso.Criterio + Fim);
    } else {
      // A refused query must also leave XmlEnvio empty, so that no partial message remains to be
      // sent.
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
      EXPECT_EQ(R.XmlEnvio, "");
    }
  }
  // Empties the clock function set at the start, so that the fixed date does not reach the tests
  // that run later.
  RelogioNFSe() = nullptr;
}

TEST_F(ISSNet, RetornoLink204) {
  const struct {
    const char* Nome;
    std::string Xml;
    // Success is not the same as having no errors: a list without links keeps it true while
    // reporting "X203". An empty answer gives "X201" and the service's own messages are passed on,
    // both with success false.
    bool Sucesso;
    // In the first case the blanks around 10 are trimmed and the reading ends at the second link,
    // which has no note, so note 12 of the third is not collected.
    std::vector<std::string> Notas, Erros;
    const char *Link, *Serie;
  } Casos[] = {
      {"três links, o segundo sem nota",
       "<ConsultarUrlNfseResposta><ListaLinks><Links><IdentificacaoNfse><Numero> 10 </Numero>"
       "</IdentificacaoNfse><IdentificacaoRps><Numero>5</Numero><Serie>A</Serie>"
       "</IdentificacaoRps><UrlVisualizacaoNfse>http://a/10</UrlVisualizacaoNfse></Links>"
       "<Links><IdentificacaoRps><Numero>6</Numero></IdentificacaoRps></Links><Links>"
       "<IdentificacaoNfse><Numero>12</Numero></IdentificacaoNfse></Links></ListaLinks>"
       "</ConsultarUrlNfseResposta>",
       true, {"10"}, {}, "http://a/10", "A"},
      {"nota sem RPS",
       "<ConsultarUrlNfseResposta><ListaLinks><Links><IdentificacaoNfse><Numero>10</Numero>"
       "</IdentificacaoNfse><UrlVisualizacaoNfse>http://a/10</UrlVisualizacaoNfse></Links>"
       "</ListaLinks></ConsultarUrlNfseResposta>",
       true, {"10"}, {}, "http://a/10", ""},
      {"mensagens",
       "<ConsultarUrlNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
       "<Mensagem>Falhou</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
       "</ConsultarUrlNfseResposta>",
       false, {}, {"E1"}, "", ""},
      {"lista sem links", "<ConsultarUrlNfseResposta><ListaLinks/></ConsultarUrlNfseResposta>",
       true, {}, {"X203"}, "", ""},
      {"vazia", "", false, {}, {"X201"}, "", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "2.04");
    TNFSeConsultaLinkNFSeResponse R;
    R.XmlRetorno = Caso.Xml;
    (Provedor().*TAcesso::RetornoLink())(R);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    std::vector<std::string> Notas, Erros;
    for (size_t N = 0; N < R.Resumos.Count(); ++N) Notas.push_back(R.Resumos.PegaItem(N).NumeroNota);
    for (size_t N = 0; N < R.Erros.Count(); ++N) Erros.push_back(R.Erros.PegaItem(N).Codigo);
    EXPECT_EQ(Notas, Caso.Notas);
    EXPECT_EQ(Erros, Caso.Erros);
    // Link and series come from the first link; where the answer has no RPS, no link or no list at
    // all, they stay empty.
    EXPECT_EQ(R.Link, Caso.Link);
    EXPECT_EQ(R.SerieRps, Caso.Serie);
    // The response repeats the first summary in its own fields. The guard is needed because a case
    // without notes has no item 0 to read.
    if (!Caso.Notas.empty()) {
      EXPECT_EQ(R.NumeroNota, Caso.Notas[0]);
      EXPECT_EQ(R.Resumos.PegaItem(0).Link, Caso.Link);
    }
  }
}

}  // namespace TesteISSNet
}  // namespace
