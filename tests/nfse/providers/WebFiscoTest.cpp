/*
 * Drives the WebFisco provider from a filled note to the HTTP request, and from a canned SOAP
 * answer back to the response objects and notes of the component. The fixture selects the
 * municipality first, and Responde places an answer in the fake service before a call. The
 * provider then sends, and the test reads Recebidas for what arrived and the component's response
 * for what was understood. Component, responses and received requests live through a whole test,
 * so the table-driven tests clear notes, restore fields or count requests between cases.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/providers/WebFisco/WebFisco.h"
#include "tests/nfse/providers/AmbienteProprios.h"

using namespace NFSe;

namespace {
namespace TesteWebFisco {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/WebFisco/";

// Removes line feeds alone, so a fixture can be broken into lines for reading and still match XML
// written without breaks; spaces and indentation are kept and would make the comparison fail.
std::string SemQuebras(std::string Texto) {
  TrocaTodos(Texto, "\n", "");
  return Texto;
}

// A SOAP answer whose return item holds Conteudo.
std::string Resposta(const std::string& Conteudo) {
  // Conteudo is spliced in unescaped: it has to be well-formed XML, and an ampersand meant for the
  // field's text must already be escaped by the caller.
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><ns1:Resposta xmlns:ns1=\"urn:teste\"><return><item "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"tns:Nfe\">" +
         Conteudo + "</item></return></ns1:Resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class ProvedorWebFisco : public AmbienteProprios {
protected:
  void SetUp() override {
    // The base environment has to exist before a municipality can be selected on it; tests that
    // need another city or environment call Cidade again.
    AmbienteProprios::SetUp();
    Cidade(CidadeWebFisco);
  }

  // The fixture note: RPS 42 of two service lines, Simples Nacional.
  static void Preenche(TNFSe& N) {
    // The totals agree with the lines: 100 + 50.5 gives ValorServicos 150.5, and 2.5 is the mean
    // of the rates 2 and 3. Service and incidence are both in 3106200, which the cases on loc
    // change one at a time. The ampersand in the customer's name makes the writer escape it and
    // the reader restore it.
    N.IdentificacaoRps.Numero = "42";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.OptanteSimplesNacional = TnfseSimNao::snSim;
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
    N.Prestador.Endereco.CodigoMunicipio = "3106200";
    N.Prestador.ReceitaBrutaSimples = 120000;
    N.Prestador.AnexoSimples = "III";
    N.Prestador.InicioSimples = EncodeDate(2020, 3, 1);
    TDadosTomador& T = N.Tomador;
    T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
    T.IdentificacaoTomador.InscricaoEstadual = "123456789";
    T.IdentificacaoTomador.InscricaoMunicipal = "998877";
    T.RazaoSocial = "Tomadora & Filhos";
    T.Endereco.Endereco = "Rua Um";
    T.Endereco.Numero = "10";
    T.Endereco.Complemento = "Sala 2";
    T.Endereco.Bairro = "Centro";
    T.Endereco.xMunicipio = "Belo Horizonte";
    T.Endereco.UF = "MG";
    T.Endereco.CEP = "30110000";
    T.Contato.Telefone = "3133334444";
    T.Contato.Email = "t@t.com.br";
    TDadosServico& S = N.Servico;
    S.ItemListaServico = "0107";
    S.CodigoMunicipio = "3106200";
    S.MunicipioIncidencia = 3106200;
    Linha(N, "0107", 2, 100, "Desenvolvimento");
    Linha(N, "0108", 3, 50.5, "Suporte");
    TValores& V = S.Valores;
    V.IssRetido = TnfseSituacaoTributaria::stNormal;
    V.ValorServicos = 150.5;
    V.ValorIss = 3.51;
    V.DescontoIncondicionado = 1;
    V.DescontoCondicionado = 0.5;
    V.ValorInss = 2;
    V.ValorPis = 0.98;
    V.ValorCofins = 4.52;
    V.Aliquota = 2.5;
  }
  static void Linha(TNFSe& N, const char* Item, double Aliquota, double Valor,
                    const char* Descricao) {
    // Quantity is fixed at 1, so the unit value and the total of a line are the same number. Lines
    // are appended, so their order decides which numbered tags they fill.
    TItemServicoCollectionItem& L = N.Servico.ItemServico.AdicionaItem();
    L.ItemListaServico = Item;
    L.Aliquota = Aliquota;
    L.ValorUnitario = Valor;
    L.ValorTotal = Valor;
    L.Quantidade = 1;
    L.Descricao = Descricao;
  }

  std::string Escreve(TNFSe& N, std::string* Alertas = nullptr) {
    std::string Xml, A;
    // The result of GeraXmlRps is not looked at here; tests judge the XML itself and ask for the
    // alerts when they matter.
    Provedor().GeraXmlRps(N, Xml, A);
    if (Alertas) *Alertas = A;
    return Xml;
  }

  TNotaFiscal& NovaNota() {
    // The note is filled in place inside the component, so changes made through the returned
    // reference are seen by the next emission or query.
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    Preenche(Nota.NFSe);
    return Nota;
  }

  TNFSeEmiteResponse& Emite() {
    // The returned reference is the component's own response object, which a second emission in
    // the same test writes again.
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
};

TEST_F(ProvedorWebFisco, EnvNfeIgualAoArquivo) {
  TNFSe N;
  Preenche(N);
  const std::string Xml = Escreve(N);
  // Both sides lose their line breaks, so this comparison says nothing of breaks in the XML
  // written; the queries further down compare the sent text as it is.
  EXPECT_EQ(SemQuebras(Xml), SemQuebras(LeArquivo(Fixtures + "envnfe-42.xml")));
  size_t Tipados = 0;
  // Counts the typed tags by resuming one character past each match until find gives npos. A field
  // added to or dropped from the message changes the exact count of 154.
  for (size_t P = Xml.find(" xsi:type=\"xsd:string\""); P != std::string::npos;
       P = Xml.find(" xsi:type=\"xsd:string\"", P + 1))
    ++Tipados;
  EXPECT_EQ(Tipados, 154u);
}

TEST_F(ProvedorWebFisco, EnvNfeCasosDeBorda) {
  const struct {
    const char* Caso;
    std::function<void(TNFSe&)> Ajusta;
    bool Homologacao;
    std::vector<std::pair<const char*, const char*>> Esperados;
  } Casos[] = {
      {"quatro linhas",
       [](TNFSe& N) {
         // Added to the two lines of Preenche, these make four. The third fills item3, aliq3 and
         // val3, while item4 stays blank and aliq4 is 0.00: the fourth line does not reach the
         // numbered tags.
         Linha(N, "0109", 4, 10, "C");
         Linha(N, "0110", 5, 20, "D");
       },
       false,
       {{"item1", "0107"}, {"item2", "0108"}, {"item3", "0109"}, {"item4", ""},
        {"aliq3", "4.00"}, {"val3", "10.00"}, {"aliq4", "0.00"}}},
      {"uma linha",
       [](TNFSe& N) {
         // The lines of Preenche go first, leaving one. Unused positions are still written, the
         // item as empty text and the rate and value as 0.00, so the message keeps its shape.
         N.Servico.ItemServico.Clear();
         Linha(N, "0107", 2, 100, "Uma");
       },
       false,
       {{"item2", ""}, {"item3", ""}, {"aliq2", "0.00"}, {"aliq3", "0.00"}, {"val2", "0.00"},
        {"val3", "0.00"}, {"txt", "Uma"}}},
      {"fora do Simples",
       [](TNFSe& N) { N.OptanteSimplesNacional = TnfseSimNao::snNao; }, false,
       {{"iteser1", ""}, {"alqser1", "0.00"}, {"valser1", "0.00"}, {"ssrecbr", "0.00"},
        {"ssanexo", ""}, {"ssdtini", " "}, {"usr", "12.345.678/0001-95"}}},
      {"homologação fora do Simples",
       [](TNFSe& N) { N.OptanteSimplesNacional = TnfseSimNao::snNao; }, true,
       {{"prf", "00.000.000/0000-00"}, {"usr", "57.657.017/0001-33"}}},
      {"homologação no Simples", [](TNFSe&) {}, true,
       {{"prf", "00.000.000/0000-00"}, {"usr", "44.232.272/0001-92"}}},
      {"incidência em outra cidade",
       [](TNFSe& N) {
         // Together with the next case this shows that loc follows the incidence: 3304557 is
         // written when the incidence is there, but 0000 when only CodigoMunicipio is 3304557 and
         // the incidence remains in the city.
         N.Servico.MunicipioIncidencia = 3304557;
         N.Servico.CodigoMunicipio = "3304557";
       },
       false, {{"loc", "3304557"}}},
      {"prestação fora, incidência na cidade",
       [](TNFSe& N) { N.Servico.CodigoMunicipio = "3304557"; }, false, {{"loc", "0000"}}},
      {"retido e outros descontos",
       [](TNFSe& N) {
         // The discount is written as 2.50 when given but as empty text when zero, unlike the
         // rates and values of unused lines, which become 0.00.
         N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
         N.Servico.Valores.OutrosDescontos = 2.5;
       },
       false, {{"ret", "SIM"}, {"descoutros", "2.50"}}},
      {"sem outros descontos", [](TNFSe&) {}, false, {{"ret", "NAO"}, {"descoutros", ""}}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // The environment is set before writing because it changes the content: in homologation prf
    // and usr carry fixed test numbers, and the one in usr depends on whether the note is under
    // the Simples.
    Cidade(CidadeWebFisco, Caso.Homologacao);
    TNFSe N;
    Preenche(N);
    // Each case starts from a newly filled note, so an adjustment does not carry over to the next
    // one.
    Caso.Ajusta(N);
    const TArvoreXml Doc = TArvoreXml::Le(Escreve(N));
    for (const auto& [Tag, Valor] : Caso.Esperados) {
      const TElementoXml No = Doc.Raiz().Filho(Tag);
      // Many expected values are empty, so a missing tag must be told from an empty one. The fatal
      // assertion leaves the test at once, and later cases do not run.
      ASSERT_TRUE(No) << Tag;
      EXPECT_EQ(No.Texto(), Valor) << Tag;
    }
  }
}

TEST_F(ProvedorWebFisco, AlertaDeTamanhoNaoMostraASenha) {
  // A password of nine characters is long enough to raise the size alert for the pass tag, which
  // is what puts its value at risk of being shown.
  C->Configuracoes().Geral().Emitente.WSSenha = "segredo99";
  TNFSe N;
  Preenche(N);
  std::string Alertas;
  const std::string Xml = Escreve(N, &Alertas);
  EXPECT_NE(Alertas.find("pass"), std::string::npos) << Alertas;
  // The alert shows eight asterisks for the nine characters. The XML must still carry the password
  // whole, neither masked nor cut, as the last check demands.
  EXPECT_NE(Alertas.find("Tamanho maior que o máximo permitido [********]"), std::string::npos)
      << Alertas;
  EXPECT_EQ(Alertas.find("segredo99"), std::string::npos) << Alertas;
  EXPECT_NE(Xml.find(">segredo99<"), std::string::npos);
}

TEST_F(ProvedorWebFisco, EmissaoPorAmbienteEProvedor) {
  const struct {
    int Cidade;
    bool Homologacao;
    const char *Caminho, *Acao;
  } Casos[] = {
      {CidadeWebFisco, false, "/webfisco",
       "https://webfisco.provedor.nfse/issqn/wservice/wsnfeenvia.php/EnvNfe"},
      {CidadeWebFisco, true, "/webfisco/hom",
       "https://webfisco.provedor.nfse/issqn/wservice/wsnfe_teste_homologacao.php/EnvNfe"},
      {CidadePriMax, false, "/primax",
       "https://primax.provedor.nfse/issqn/wservice/wsnfeenvia.php/EnvNfe"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Acao);
    Cidade(Caso.Cidade, Caso.Homologacao);
    // One note per emission: without this, item 0 would be the note of the previous case.
    C->NotasFiscais().Clear();
    Responde("POST", Caso.Caminho, Resposta("<okk>OK</okk>"));
    NovaNota();
    // Requests pile up over the cases, so the size before the call is what proves that exactly one
    // was sent.
    const size_t Antes = Recebidas().size();
    const TNFSeEmiteResponse& R = Emite();
    // The text after the assertion is evaluated only when it fails, so item 0 of an empty error
    // list is not asked for on success.
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.Situacao, "OK");
    EXPECT_TRUE(R.XmlEnvio.starts_with("<EnvNfe><usuario")) << R.XmlEnvio.substr(0, 80);
    // The answer holds nothing but OK, so the note is accepted without receiving a number; the
    // number comes from a later query.
    EXPECT_TRUE(C->NotasFiscais().PegaItem(0).NFSe.Numero.empty());
    const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
    ASSERT_EQ(Enviadas.size(), Antes + 1);
    const TRequisicaoRecebida& Ultima = Enviadas.back();
    EXPECT_EQ(Ultima.Caminho, Caso.Caminho);
    EXPECT_EQ(Ultima.SoapAction, Caso.Acao);
    EXPECT_TRUE(Ultima.CertificadoCliente.empty());
    // The envelope has to declare xsi and xsd because the message opens with a bare EnvNfe while
    // its tags use xsi:type with xsd:string; without both the prefixes would be unbound.
    EXPECT_NE(Ultima.Corpo.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
              std::string::npos);
    EXPECT_NE(Ultima.Corpo.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""),
              std::string::npos);
    // The message sits directly in the SOAP body as elements, after an empty header, not as
    // escaped text.
    EXPECT_NE(Ultima.Corpo.find("<soapenv:Header/><soapenv:Body>" + R.XmlEnvio),
              std::string::npos)
        << Ultima.Corpo;
  }
}

TEST_F(ProvedorWebFisco, RespostaDaEmissaoComErro) {
  // An okk other than OK on emission is itself the error message; the service gives no code, so
  // the code stays empty.
  Responde("POST", "/webfisco", Resposta("<okk>Usuario invalido</okk>"));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Usuario invalido");
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "");
}

TEST_F(ProvedorWebFisco, ConsultasECancelamentoIguaisAosArquivos) {
  const std::string Acao = "https://webfisco.provedor.nfse/issqn/wservice/";
  // The three blocks check the requests only, so the same answer does for all of them and its
  // outcome is not examined.
  Responde("POST", "/webfisco", Resposta("<okk>www.link</okk>"));
  {
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = "42";
    Provedor().ConsultaNFSeporRps();
    // Only the fixture loses its breaks here, so the message sent must contain none.
    EXPECT_EQ(R.XmlEnvio, SemQuebras(LeArquivo(Fixtures + "consulta-rps-42.xml")));
    EXPECT_EQ(Recebidas().back().SoapAction, Acao + "wsnfeconsultaxml.php/ConsultaNfe");
  }
  {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    // The query by number takes the first number of the range; after the call Metodo names the
    // operation chosen for it.
    R.InfConsultaNFSe().NumeroIniNFSe = "555";
    Provedor().ConsultaNFSe();
    EXPECT_EQ(R.XmlEnvio, SemQuebras(LeArquivo(Fixtures + "consulta-nfse-555.xml")));
    EXPECT_EQ(R.Metodo, TOperacaoNFSe::opConsultarNFSe);
    EXPECT_EQ(Recebidas().back().SoapAction, Acao + "wsnfeconsultaxml.php/ConsultaNfe");
  }
  {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "555";
    // The ampersand and angle brackets must arrive escaped, otherwise they would break the
    // message; the last check of this block finds the same text unchanged in the request body.
    R.InfCancelamento().MotivoCancelamento = "Erro & correção <2>";
    Provedor().CancelaNFSe();
    EXPECT_EQ(R.XmlEnvio, SemQuebras(LeArquivo(Fixtures + "cancela-555.xml")));
    EXPECT_EQ(Recebidas().back().SoapAction, Acao + "wsnfecancela.php/CancelaNfe");
    EXPECT_NE(Recebidas().back().Corpo.find(R.XmlEnvio), std::string::npos);
  }
}

// Each operation must stop at its first missing field. Most cases blank two neighbouring fields,
// and the expected code shows which is checked first: number, reason, CNPJ, user, password, then
// the city hall's CNPJ. With user and password both blank, for instance, X119 for the user must
// come and not X120.
TEST_F(ProvedorWebFisco, ConferenciasNaOrdem) {
  enum class Operacao { PorRps, PorNumero, Cancela };
  const struct {
    Operacao Op;
    std::function<void(TVEZuNFSeX&)> Ajusta;
    const char* Codigo;
  } Casos[] = {
      {Operacao::PorRps, [](TVEZuNFSeX& C) { C.WebService().ConsultaNFSeporRps.NumeroRps = ""; },
       "X102"},
      {Operacao::PorNumero, [](TVEZuNFSeX& C) {
         C.WebService().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "";
       }, "X108"},
      {Operacao::Cancela, [](TVEZuNFSeX& C) {
         C.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "";
         C.WebService().CancelaNFSe.InfCancelamento().MotivoCancelamento = "";
       }, "X108"},
      {Operacao::Cancela, [](TVEZuNFSeX& C) {
         C.WebService().CancelaNFSe.InfCancelamento().MotivoCancelamento = "";
         C.Configuracoes().Geral().Emitente.CNPJ = "";
       }, "X110"},
      {Operacao::PorRps, [](TVEZuNFSeX& C) {
         // A single space counts as missing, here for the CNPJ and in the next case for the user.
         C.Configuracoes().Geral().Emitente.CNPJ = " ";
         C.Configuracoes().Geral().Emitente.WSUser = "";
       }, "X130"},
      {Operacao::PorNumero, [](TVEZuNFSeX& C) {
         C.Configuracoes().Geral().Emitente.WSUser = " ";
         C.Configuracoes().Geral().Emitente.WSSenha = "";
       }, "X119"},
      {Operacao::Cancela, [](TVEZuNFSeX& C) {
         C.Configuracoes().Geral().Emitente.WSSenha = "";
         C.Configuracoes().Geral().CNPJPrefeitura = "";
       }, "X120"},
      {Operacao::PorRps, [](TVEZuNFSeX& C) { C.Configuracoes().Geral().CNPJPrefeitura = ""; },
       "X133"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    TGeralConfNFSe& Geral = C->Configuracoes().Geral();
    // Every field a case may blank is restored first, since the component is shared; a value left
    // blank by the previous case would bring up an earlier code than the one expected.
    Geral.CNPJPrefeitura = "11.222.333/0001-81";
    Geral.Emitente.CNPJ = "12.345.678/0001-95";
    Geral.Emitente.WSUser = "usr01";
    Geral.Emitente.WSSenha = "s3nh4";
    C->WebService().ConsultaNFSeporRps.NumeroRps = "42";
    C->WebService().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "555";
    C->WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "555";
    C->WebService().CancelaNFSe.InfCancelamento().MotivoCancelamento = "Motivo";
    Caso.Ajusta(*C);
    const size_t Antes = Recebidas().size();
    // The switch has a branch for each value of Operacao, so the pointer is set before it is used.
    TNFSeWebserviceResponse* R = nullptr;
    switch (Caso.Op) {
      case Operacao::PorRps:
        Provedor().ConsultaNFSeporRps();
        R = &C->WebService().ConsultaNFSeporRps;
        break;
      case Operacao::PorNumero:
        Provedor().ConsultaNFSe();
        R = &C->WebService().ConsultaNFSe;
        break;
      case Operacao::Cancela:
        Provedor().CancelaNFSe();
        R = &C->WebService().CancelaNFSe;
        break;
    }
    // The response objects are reused, the cancellation one by three cases, so a count of one also
    // requires each call to drop the errors of the call before.
    ASSERT_EQ(R->Erros.Count(), 1u);
    EXPECT_EQ(R->Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_TRUE(R->XmlEnvio.empty());
    // A refused operation writes no message and contacts no service.
    EXPECT_EQ(Recebidas().size(), Antes);
  }
}

TEST_F(ProvedorWebFisco, RespostasDasConsultas) {
  // The link is escaped twice: parsing the XML leaves one escaped ampersand, and a second decoding
  // gives the plain one expected below. The first invoice number is empty and the second is 2,
  // from which no instalment may result.
  const std::string Nota =
      "<okk>OK</okk><nfenumerorps>{RPS}</nfenumerorps><nfenumero>555</nfenumero>"
      "<nfedata>2024-05-02</nfedata><nfehora>10:11:12</nfehora>"
      "<nfeautenticacao>AB12</nfeautenticacao><nfestatus>sim</nfestatus>"
      "<nfelink>https://x.br/n?a=1&amp;amp;b=2</nfelink>"
      "<nfenumfatura1></nfenumfatura1><nfenumfatura2>2</nfenumfatura2>"
      "<nfevalor>150.50</nfevalor><nfevalpis>1.00</nfevalpis><nfevalcofins>2.00</nfevalcofins>"
      "<nfeitemserv1>0107</nfeitemserv1><nfealiqserv1>2</nfealiqserv1>"
      "<nfevalserv1>150.50</nfevalserv1><nfedescricaoservicos>A;B</nfedescricaoservicos>";
  // The number returned decides the note, not the one asked for, which is 42 throughout. With 42
  // the first note matches. With no RPS the NFS-e number 555 is tried as RPS and finds the second.
  // With 77 neither number matches, so a note is appended at index 1.
  const struct {
    const char* Caso;
    const char* RpsRetornado;
    bool ComNota555;
    size_t NotasDepois;
    size_t Indice;
  } Casos[] = {{"achada pelo RPS", "42", true, 2, 0},
               {"achada pelo número da NFS-e como RPS", "", true, 2, 1},
               {"nenhuma: acrescentada", "77", false, 2, 1}};
  // The fake gives its answers in turn.
  for (const auto& Caso : Casos) {
    std::string Corpo = Nota;
    TrocaTodos(Corpo, "{RPS}", Caso.RpsRetornado);
    Responde("POST", "/webfisco", Resposta(Corpo));
  }
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    NovaNota();
    if (Caso.ComNota555) NovaNota().NFSe.IdentificacaoRps.Numero = "555";
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = "42";
    Provedor().ConsultaNFSeporRps();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Codigo << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.NumeroNota, "555");
    EXPECT_EQ(R.CodigoVerificacao, "AB12");
    // The status sim in the answer means cancelled, both in the response's description and in the
    // note's situation.
    EXPECT_EQ(R.DescSituacao, "NFSe Cancelada");
    EXPECT_EQ(R.Link, "https://x.br/n?a=1&b=2");
    EXPECT_EQ(R.Data, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0));
    ASSERT_EQ(C->NotasFiscais().Count(), Caso.NotasDepois);
    const TNFSe& N = C->NotasFiscais().PegaItem(Caso.Indice).NFSe;
    EXPECT_EQ(N.Numero, "555");
    EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(N.Link, "https://x.br/n?a=1&b=2");
    EXPECT_EQ(N.CondicaoPagamento.Parcelas.Count(), 0u);
    EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 150.5);
    // Federal withholdings are the sum of the PIS and COFINS returned, 1.00 + 2.00 = 3.
    EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 3);
    EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalNotaFiscal, 150.5);
  }
}

TEST_F(ProvedorWebFisco, ConsultaSemSucessoCarregaANota) {
  Responde("POST", "/webfisco",
           Resposta("<okk>Nota nao encontrada</okk><nfenumerorps>42</nfenumerorps>"
                    "<nfenumero>555</nfenumero>"));
  // This note has RPS 42, the number in the answer, so it receives 555 even though the okk text
  // makes the query fail.
  NovaNota();
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.InfConsultaNFSe().NumeroIniNFSe = "555";
  Provedor().ConsultaNFSe();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u) << R.Erros.PegaItem(1).Codigo << R.Erros.PegaItem(1).Descricao;
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Nota nao encontrada");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "555");
}

TEST_F(ProvedorWebFisco, RespostasDoCancelamento) {
  const struct {
    const char *Okk, *Link;
    bool Sucesso;
    const char* Confirmacao;
  } Casos[] = {{"www.cidade.br/nota?a=1&amp;amp;b=2", "www.cidade.br/nota?a=1&b=2", true, "SIM"},
               {"https://cidade.br/n", "https://cidade.br/n", true, "SIM"},
               {"http:/cidade.br", "http:/cidade.br", true, "SIM"},
               {"Nota ja cancelada", "", false, "NÃO"}};
  for (const auto& Caso : Casos)
    Responde("POST", "/webfisco", Resposta(std::string("<okk>") + Caso.Okk + "</okk>"));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Okk);
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().MotivoCancelamento = "Motivo";
    Provedor().CancelaNFSe();
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.RetCancelamento().Link, Caso.Link);
    EXPECT_EQ(R.RetCancelamento().Sucesso, Caso.Confirmacao);
  }
}

TEST_F(ProvedorWebFisco, EnvNfeLidoDeVoltaEhRps) {
  TNFSe Escrita;
  Preenche(Escrita);
  const std::string Xml = Escreve(Escrita);
  TNFSe Lida;
  std::string XmlLido;
  // Starts with the opposite value, so the test passes only if the reader recognises the message
  // as an RPS and sets the type.
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlNFSe;
  ASSERT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Lida.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(Lida.Tomador.RazaoSocial, "Tomadora & Filhos");
  EXPECT_EQ(Lida.Tomador.Endereco.xMunicipio, "Belo Horizonte");
  EXPECT_EQ(Lida.DataEmissao, EncodeDate(2024, 5, 2));
  EXPECT_EQ(Lida.Prestador.InicioSimples, EncodeDate(2020, 3, 1));
  EXPECT_DOUBLE_EQ(Lida.Prestador.ReceitaBrutaSimples, 120000);
  // The round trip loses the city: with the incidence at home loc is written as 0000, and that is
  // what comes back instead of 3106200.
  EXPECT_EQ(Lida.Servico.CodigoMunicipio, "0000");
  EXPECT_EQ(Lida.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorServicos, 150.5);
  EXPECT_DOUBLE_EQ(Lida.Servico.Valores.Aliquota, 2.5);
  ASSERT_EQ(Lida.Servico.ItemServico.Count(), 2u);
  EXPECT_EQ(Lida.Servico.ItemServico.PegaItem(0).Descricao, "Desenvolvimento");
  EXPECT_DOUBLE_EQ(Lida.Servico.ItemServico.PegaItem(1).ValorUnitario, 50.5);
}

TEST_F(ProvedorWebFisco, SenhaNuncaGravadaNemRegistrada) {
  // Saving is turned on for both groups of files so that there is something to search. The minimum
  // of three files keeps the loop from passing over an empty list.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Responde("POST", "/webfisco", Resposta("<okk>OK</okk>"));
  NovaNota();
  ASSERT_EQ(Emite().Erros.Count(), 0u);
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "555";
  R.InfCancelamento().MotivoCancelamento = "Motivo";
  Provedor().CancelaNFSe();
  const std::vector<std::string> Arquivos = ArquivosGravados();
  EXPECT_GE(Arquivos.size(), 3u);
  for (const std::string& Texto : Arquivos) EXPECT_EQ(Texto.find("s3nh4"), std::string::npos);
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("s3nh4"), std::string::npos);
  // The password must have been in the message sent; otherwise its absence from files and log
  // would prove nothing.
  EXPECT_NE(Recebidas().back().Corpo.find(">s3nh4<"), std::string::npos);
}

namespace {

// A service that demands a client certificate: WebFisco never presents one.
class ProvedorWebFiscoComServicoExigente : public ProvedorWebFisco {
protected:
  // Set in the constructor because GoogleTest runs SetUp after it, so the flag is already in place
  // when the environment is built.
  ProvedorWebFiscoComServicoExigente() { ExigeCertificadoCliente = true; }
};

TEST_F(ProvedorWebFiscoComServicoExigente, NaoApresentaCertificadoDoCliente) {
  Responde("POST", "/webfisco", Resposta("<okk>OK</okk>"));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  // Without a certificate the exchange ends before any HTTP request is delivered: the failure is
  // reported as X999 and the fake has recorded nothing.
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_TRUE(Recebidas().empty());
}

}  // namespace

}  // namespace TesteWebFisco
}  // namespace
